// The editor Blendivore: the application object runs the start-up sequence and, once the main
// window is up, the event loop until the window closes. The arguments are documents to open.
#include "editor/app/Application.h"
#include "editor/app/ConfigAttach.h"
#include "editor/app/EditorAttach.h"
#include "editor/app/EditorProjectAttach.h"
#include "editor/app/MenuMain.h"
#include "editor/app/WizardAttach.h"
#include "editor/app/clsSequenceList.h"

int main(int argc, char** argv) {
    App::EditorApplication app(argc, argv);
    QStringList documents = QCoreApplication::arguments();
    documents.removeFirst();
    App::AttachEditController();
    App::AttachSequenceList();
    App::AttachMenuBar();
    App::AttachProjectLifeCycle();
    App::AttachConfigWindow();
    App::AttachProjectWizard();
    App::Startup startup(documents);
    const int status = startup.Start();
    if (status >= 0) return status;
    return QCoreApplication::exec();
}
