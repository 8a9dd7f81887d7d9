// The face locator's face-model button and its reading of the model the dialog left.
#include "editor/face/Face.h"
#include "editor/face/frmFaceLocator.h"
#include "editor/face/frmFaceModel.h"
#include "editor/foundation/LocalGlobals.h"

void frmFaceLocator::cmdFaceModel_Action() {
    frmFaceModel::ShowModal(this);
    if (!Local::ChooseCancel && FaceShown) ShowFace();
}

Face::FaceModelData frmFaceLocator::FaceModel() { return Face::CurrentFaceModel(); }
