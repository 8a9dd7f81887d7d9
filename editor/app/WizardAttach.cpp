// The new-project wizard's start-up entry: File > New Project Wizard, so that the wizard begins,
// after the save question, from a new project.
#include "editor/app/WizardAttach.h"

#include "editor/app/EditorHooks.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"

namespace App {

void AttachProjectWizard() {
    Hooks().ProjectWizard = [] {
        if (Local::EDIT) Local::EDIT->MenuFileFunc(0);
    };
}

}  // namespace App
