// The editor Blendivore: makes the application object and runs its event loop. Until the start-up
// sequence exists, the loop quits as soon as it starts.
#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
