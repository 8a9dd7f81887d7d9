// The face locator showing a source: detection once per cache entry (with the busy cursor however it
// ends), the fit once per entry, both beside the window's thread, the face picture of the visible
// square, the points and lines drawn over it, and the switch between fitting and manual moves. A
// source without a usable face box shows an empty canvas that edits nothing.
#include "editor/face/frmFaceLocator.h"

#include "editor/bindings/DeclaresFace.h"
#include "editor/face/Face.h"
#include "editor/face/FaceDetect.h"
#include "editor/face/FaceNote.h"
#include "editor/face/FaceFitRoad.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/CustomMouseCursor.h"

#include <QPainter>

#include <algorithm>
#include <stdexcept>

Face::FACEBASE& frmFaceLocator::Shown() { return Face::Entry(FDNo); }

void frmFaceLocator::SetCursor(int32_t cursor) {
    try {
        pHand->setCursor(Resource::LoadCustomMouseCursor(cursor));
    } catch (const std::exception&) {
        // Without its picture the canvas keeps the cursor it has.
    }
}

void frmFaceLocator::JumpToSource() {
    Strip.ShowSelected();
    const Face::LOCATORSOURCE& source = Strip.SourceData.at(size_t(Strip.SelectSource));
    if (Local::MORPH) Local::MORPH->MemoryProtect(source.SeqNo);
    FDNo = source.FDNo;
    Face::FACEBASE& e = Shown();
    const Face::BusyCursor busy;  // detecting and fitting a large picture take a moment
    // A close asked during the search leaves the canvas as it was; the window closes next.
    if (!Face::DetectOnce(e, source.KFClass)) return;
    ShowFaceNote();
    if (e.FaceZone.w >= 1) {
        Face::PrepareFaceFit(e, source.KFClass);
        DoFaceLocating();
        return;
    }
    // No face to show: an empty canvas, nothing to edit, until a face box is chosen.
    View.Reset(pHand->ScaleWidth());
    FaceImage->Image().fill(Qt::transparent);
    DragStart = false;
    MouseID = 0;
    EnableEditing(false);
    UndoClear();
    pHand->Cls();
    pHand->DrawBorder();
    pHand->Refresh();
    pHand->unsetCursor();
}

void frmFaceLocator::ShowFaceNote() { Face::ShowFaceNote(lblFaceNote, Face::FaceNote(QStringLiteral("FACELOCATOR"), Shown())); }

void frmFaceLocator::DoFaceLocating() {
    Face::FACEBASE& e = Shown();
    const int64_t keyFrame = Strip.SourceData.at(size_t(Strip.SelectSource)).KFClass;
    if (!Face::FitOnce(e, keyFrame)) return;
    View.Reset(pHand->ScaleWidth());
    FaceImage->Image().fill(Qt::transparent);
    Declares::libFFDrawFaceImage(keyFrame, *FaceImage, 0, 0, View.SHOW_SIZE, View.SHOW_SIZE, float(e.FaceZone.x),
                                 float(e.FaceZone.y), float(e.FaceZone.w), float(e.FaceZone.h));
    Declares::libFFEditSelectClear();
    DragStart = false;
    EnableEditing(true);
    UndoClear();
    ShowFace();
    MouseID = 3;
    UndoAdd();
    ShowFaceNote();  // the fit may be in doubt
}

void frmFaceLocator::RefreshViewport() {
    const Face::FACEBASE& e = Shown();
    const float k = float(e.FaceZone.w) / 256.0f;
    FaceImage->Image().fill(Qt::transparent);
    const int64_t keyFrame = Strip.SourceData.at(size_t(Strip.SelectSource)).KFClass;
    const Face::ViewRect& r = View.PScale;
    Declares::libFFDrawFaceImage(keyFrame, *FaceImage, 0, 0, View.SHOW_SIZE, View.SHOW_SIZE,
                                 float(double(e.FaceZone.x) + double(r.left * k)),
                                 float(double(e.FaceZone.y) + double(r.top * k)), r.width * k, r.height * k);
    ShowFace();
}

void frmFaceLocator::ShowFace() {
    const Face::FACEBASE& e = Shown();
    QImage& shown = mShownFace->Image();
    shown.fill(Qt::transparent);
    {
        QPainter g(&shown);
        g.drawImage(0, 0, FaceImage->Image());
    }
    const uint32_t lineColour = Local::PROF ? Local::PROF->TrackColor(0) : 0xC0FFFFFFu;
    const uint32_t selectedColour = Local::PROF ? Local::PROF->TrackColor(1) : 0xFFFF0000u;
    std::vector<float> work(e.DotXY.begin(), e.DotXY.end());
    Declares::libFaceGraphDrawBegin(*mShownFace, shown.height());
    Declares::libFFDrawFace(*mShownFace, work, View.SHOW_SCALE, View.OffsetX(), View.OffsetY(), lineColour,
                            selectedColour);
    Declares::libFFDrawDots(*mShownFace, work, View.SHOW_SCALE, View.OffsetX(), View.OffsetY());
    Declares::libFaceGraphDrawEnd(*mShownFace);
    pHand->Cls();
    pHand->DrawPicture(shown, 0, 0, 0, 0);
    pHand->DrawBorder();
    pHand->Refresh();
}

void frmFaceLocator::SwitchManualMode() {
    MoveManualMode = !MoveManualMode;
    SetCursor(MoveManualMode ? Resource::CURSOR_DOTEDITMOVE : Resource::CURSOR_DOTMOVEINT);
}
