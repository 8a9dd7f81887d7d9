// The editor Blendivore: the application object runs the start-up sequence and, once the main
// window is up, the event loop until the window closes. The arguments are documents to open.
#include "editor/app/Application.h"
#include "editor/app/ProgramAttach.h"

int main(int argc, char** argv) {
    App::EditorApplication app(argc, argv);
    QStringList documents = QCoreApplication::arguments();
    documents.removeFirst();
    App::AttachEditorParts();
    App::Startup startup(documents);
    const int status = startup.Start();
    if (status >= 0) return status;
    return QCoreApplication::exec();
}
