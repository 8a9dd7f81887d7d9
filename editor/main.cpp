// The editor Blendivore: makes the application object and the user settings, and runs its event
// loop; when it ends, the settings are written back. Until the start-up sequence exists, the loop
// quits as soon as it starts.
#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/clsProfile.h"
#include "editor/ui/UINeighbours.h"

#include <QApplication>
#include <QTimer>

#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The language tables before anything can fail, so every start-up message has its text.
    Local::LAN = std::make_shared<clsLanguage>();
    // The engine's graphics next: without the engine library the editor cannot run, and says so.
    if (!Declares::StartEngine([](const QString& text) { Common::ErrInfoMsgBox(text); })) return 1;
    Local::PROF = std::make_shared<clsProfile>();
    // What the language tables and the common helpers ask of the settings.
    Local::Neighbours.GetLanguage = [] { return Local::PROF ? Local::PROF->Language() : QString(); };
    Local::Neighbours.SetLanguage = [](const QString& name) {
        if (Local::PROF) Local::PROF->Language(name);
    };
    Local::Neighbours.GetAutoOpen = [] { return Local::PROF && Local::PROF->AutoOpen(); };
    Local::Neighbours.SetExportPath = [](const core::FolderItem& folder) {
        if (Local::PROF) Local::PROF->ExportPath(folder);
    };
    UI::FillFoundationNeighbours();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    const int result = app.exec();
    Local::PROF->WriteBack();
    Local::PROF.reset();
    Local::LAN.reset();
    try {
        Declares::libGraphQuit();
    } catch (const Declares::BindingFailure&) {
        // The library went away while the editor ran; there is nothing left to stop.
    }
    return result;
}
