// The set-up window's openers: each stores its task in Local::ConfigTask, then shows the window
// modally over the main window (over nothing on the first run, before the main window exists).
#include "editor/app/ConfigAttach.h"

#include "editor/app/EditorHooks.h"
#include "editor/dialogs/config/frmConfig.h"
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/settings/clsProfile.h"

namespace App {

namespace {

constexpr int32_t kMenuTool = 7;

void Show(int32_t task) {
    Local::ConfigTask = task;
    frmConfig::ShowModal(Local::Neighbours.frmMAIN.data());
}

// The performance test needs a morph to draw: the sample project is opened first when nothing is
// previewed yet, and the test runs only once something is.
void PerformanceTest() {
    if (!Local::EDIT) return;
    if (!Local::EDIT->PreviewCreated && Local::PROF)
        Local::EDIT->ProjectOpen(Local::PROF->SamplesPath().Child(QStringLiteral("girl.blp")), false);
    if (Local::EDIT && Local::EDIT->PreviewCreated) Show(5);
}

}  // namespace

void AttachConfigWindow() {
    EditorHooks& hooks = Hooks();
    hooks.ConfigFirstRun = [] { frmConfig::ShowModal(nullptr); };
    hooks.ConfigDiagnosis = [] { frmConfig::ShowModal(Local::Neighbours.frmMAIN.data()); };
    auto& windows = Edit::CommandHooks().Windows;
    windows[{kMenuTool, 0}] = [] { Show(4); };
    windows[{kMenuTool, 1}] = [] { PerformanceTest(); };
    windows[{kMenuTool, 3}] = [] { Show(3); };
    windows[{kMenuTool, 5}] = [] { Show(6); };
    windows[{kMenuTool, 7}] = [] { Show(1); };
}

}  // namespace App
