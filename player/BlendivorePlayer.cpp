// The application object: its name, and the unhandled-failure handler around every event.
#include "player/BlendivorePlayer.h"

namespace player {

BlendivorePlayer::BlendivorePlayer(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Blendivore Player"));
    setOrganizationName(QStringLiteral("Korvenix"));
}

bool BlendivorePlayer::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        return Event_UnhandledException();
    }
}

bool BlendivorePlayer::Event_UnhandledException() { return true; }

}  // namespace player
