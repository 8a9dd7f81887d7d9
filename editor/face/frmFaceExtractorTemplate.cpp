// The face extractor's template: the movie frame on pHand with the pick box over it, the box set
// from the template rectangle in movie pixels, its gestures, and the rectangle written back (never
// narrower than one movie pixel) with the preview recomputed at every drag step.
#include "editor/face/frmFaceExtractor.h"

#include "editor/bindings/DeclaresFace.h"
#include "editor/face/FacePickCursor.h"
#include "editor/face/Face.h"
#include "editor/foundation/LocalDrawing.h"
#include "editor/ui/CanvasAR.h"

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <exception>

void frmFaceExtractor::InitBlockPickPoint() {
    const float s = Face::FacePickBox::Scale(Box.HandZone.w, LastMovieWidth);
    Box.EditZone = Box.ToCanvas(FaceExtractRect, s);
    Box.InitBlockPickPoint();
}

void frmFaceExtractor::DrawPickBox() {
    pHand->Cls();
    const Local::RECTWH& f = Box.HandZone;
    pHand->FillRect(f.x, f.y, f.w, f.h, QColor(0xFF, 0xFF, 0xFF));
    pHand->DrawRect(f.x, f.y, f.w, f.h, QColor(0x00, 0xFF, 0x00), 0);
    const Local::RECTWH& b = Box.EditZone;
    if (auto g = pHand->Graph()) Local::CropDrawBorder(*g, pHand->OrigiX() + b.x, pHand->OrigiY() + b.y, b.w, b.h);
    pHand->DrawRect(b.x, b.y, b.w, b.h, QColor(0, 0, 0), 0);
    if (Face::FaceEngineInited && pHand->Handle()) {
        try {
            Declares::EnginePicture& canvas = *pHand->Handle();
            Declares::libFaceGraphDrawBegin(canvas, pHand->height());
            Face::DrawFaceInitPose(canvas, b.w, b.x, b.y);
            Declares::libFaceGraphDrawEnd(canvas);
        } catch (const std::exception& e) {
            qWarning("face extractor: %s", e.what());
        }
    }
    pHand->Refresh();
}

void frmFaceExtractor::RefreshCrop() {
    DrawPickBox();
    const float s = Face::FacePickBox::Scale(Box.HandZone.w, LastMovieWidth);
    if (s <= 0.0f) return;
    FaceExtractRect = Box.ToModel(s);
    // The scale of the crop divides by the template's width.
    FaceExtractRect.w = std::max(FaceExtractRect.w, 1);
    FaceExtractRect.h = std::max(FaceExtractRect.h, 1);
    if (Strip.SelectSource >= 1 && FDNo >= 1) DoFaceExtracting();
}

void frmFaceExtractor::SetCursor(int32_t cursor) { Face::ShowPickBoxCursor(pHand, cursor); }

void frmFaceExtractor::pHand_MouseMove(int x, int y) { SetCursor(Box.CheckInPickBox(x, y)); }

void frmFaceExtractor::pHand_MouseDown(int x, int y, bool contextual) { Box.Press(x, y, contextual); }

void frmFaceExtractor::pHand_MouseDrag(int x, int y) {
    if (Box.Drag(x, y)) RefreshCrop();
}

void frmFaceExtractor::pHand_MouseUp(int x, int y) {
    (void)x;
    (void)y;
    if (Box.Release(mContextPress)) {
        DrawPickBox();
        InitBlockPickPoint();
    }
}
