// The standalone player BlendivorePlayer: finds its package from its own path, plays it, and ends
// when its window closes or its package cannot be played. In a package it takes GStreamer's plug-ins
// from the package (Qt's come through the qt.conf beside it).
#include "player/BlendivorePlayer.h"
#include "player/PackagedRuntime.h"
#include "player/frmMAIN.h"

int main(int argc, char** argv) {
    player::UsePackagedGStreamer();
    player::BlendivorePlayer app(argc, argv);
    player::frmMAIN window(QCoreApplication::applicationFilePath());
    QObject::connect(&window, &player::frmMAIN::QuitRequested, &app, [](int code) { QCoreApplication::exit(code); },
                     Qt::QueuedConnection);
    if (!window.Event_Open()) return window.ExitCode();
    return app.exec();
}
