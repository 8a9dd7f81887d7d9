// The player's application object: every failure that no handler catches is dropped here without
// a message, and the player goes on running.
#pragma once

#include <QApplication>

namespace player {

class BlendivorePlayer : public QApplication {
public:
    BlendivorePlayer(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
    // Event_UnhandledException: True, the failure is dropped.
    bool Event_UnhandledException();
};

}  // namespace player
