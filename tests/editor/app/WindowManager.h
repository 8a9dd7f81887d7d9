// openbox on the test's X server, as a desktop runs one: it frames, places and activates the
// program's windows, and gives the keyboard to each window as it opens.
#pragma once

#include <QProcess>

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

}  // namespace apptest
