// Every attachment of the running program, in the order the start-up needs them.
#include "editor/app/ProgramAttach.h"

#include "editor/app/ConfigAttach.h"
#include "editor/app/EditorAttach.h"
#include "editor/app/EditorProjectAttach.h"
#include "editor/app/MenuMain.h"
#include "editor/app/WizardAttach.h"
#include "editor/app/clsSequenceList.h"

namespace App {

void AttachProgram() {
    AttachEditController();
    AttachSequenceList();
    AttachMenuBar();
    AttachProjectLifeCycle();
    AttachConfigWindow();
    AttachProjectWizard();
}

}  // namespace App
