// Every part of the editor attached, in the order the parts build on each other.
#include "editor/app/ProgramAttach.h"

#include "editor/app/ConfigAttach.h"
#include "editor/app/EditorAttach.h"
#include "editor/app/EditorProjectAttach.h"
#include "editor/app/FoundationAttach.h"
#include "editor/app/MenuMain.h"
#include "editor/app/WizardAttach.h"
#include "editor/app/clsSequenceList.h"

namespace App {

void AttachEditorParts() {
    AttachFoundationNeighbours();
    AttachEditController();
    AttachSequenceList();
    AttachMenuBar();
    AttachProjectLifeCycle();
    AttachConfigWindow();
    AttachProjectWizard();
}

}  // namespace App
