// openbox on the test's X server, as a desktop runs one: it frames, places and activates the
// program's windows, and gives the keyboard to each window as it opens.
#pragma once

#include <QProcess>

class QWidget;

namespace apptest {

class WindowManager {
public:
    // Starts openbox; True once it manages the screen (it names itself on the root window).
    bool Start();
    // Ends it, when started.
    void Stop();
    ~WindowManager() { Stop(); }

private:
    QProcess mProcess;
};

// The close button of the title bar openbox draws around `window`, clicked with the X server's
// pointer (xdotool); whether openbox frames the window and the click was made.
bool ClickTitleBarClose(const QWidget& window);

}  // namespace apptest
