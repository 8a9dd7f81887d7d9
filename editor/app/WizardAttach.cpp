// The new-project wizard's start-up entry: the wizard, modal over the main window.
#include "editor/app/WizardAttach.h"

#include "editor/app/EditorHooks.h"
#include "editor/dialogs/frmProjectWizard.h"
#include "editor/foundation/NeighbourServices.h"

namespace App {

void AttachProjectWizard() {
    Hooks().ProjectWizard = [] { frmProjectWizard::ShowModal(Local::Neighbours.frmMAIN.data()); };
}

}  // namespace App
