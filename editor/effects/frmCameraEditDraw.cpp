// The camera window's pictures: the edit zone (grid, preview boxes, path, key boxes) and its pick
// handles, the preview zone while the position slider moves, the key bar and the current key's
// fields, and the refresh every edit ends with.
#include "editor/effects/frmCameraEdit.h"

#include "editor/bindings/DeclaresCamera.h"
#include "editor/bindings/DeclaresFace.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/CommonColors.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/ModelHost.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/UISlider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRegion>
#include <QSlider>

#include <cmath>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t kPreviewBoxColour = 0x30000000u;
constexpr uint32_t kKeyBoxColour = 0xFF000000u;

// Whether pixels of the one can be copied over the other's as they stand.
bool SameLayout(const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.format() == b.format() && a.bytesPerLine() == b.bytesPerLine();
}

uint32_t FeatureTrackColour() { return Local::PROF ? Local::PROF->TrackColor(3) : 0xC0FF0000u; }

// The four ratios through which the path is drawn for a frame rectangle.
struct PathView {
    float a, b, c, d;
};

PathView ViewOf(const CameraEdit::FrameRect& f, int32_t vw, int32_t vh) {
    return {float(-double(f.x) / f.w), float(-double(f.y) / f.h), float(double(vw) / f.w), float(double(vh) / f.h)};
}

}  // namespace

float frmCameraEdit::KeyPosition(int32_t index) const { return Declares::libCameraPercentCatch(CameraType, index); }

int32_t frmCameraEdit::MarkerWidth() {
    const QImage& marker = ICON_CAMPOS0();
    return marker.isNull() ? 9 : marker.width();
}

frmCameraEdit::GridKey frmCameraEdit::CanvasKey() const {
    return {mMoviePos, P->OrigiX(), P->OrigiY(), P->ScaleWidth(), P->ScaleHeight(), P->size(), P->BackColor().rgba()};
}

void frmCameraEdit::ClearToGrid() {
    Declares::EnginePicture* pic = P->Handle();
    const CameraEdit::FrameRect f = mMoviePos;
    const GridKey key = CanvasKey();
    QImage& buffer = pic->Image();
    if (GridKept(key, buffer)) {
        std::memcpy(buffer.bits(), mGridPicture.constBits(), size_t(buffer.sizeInBytes()));
        return;
    }
    P->Cls();
    // A frame shown no pixels wide or high has no grid.
    if (f.w > 0 && f.h > 0) Declares::libCameraDrawEditGrid(*pic, key.ox, key.oy, f.x, f.y, f.w, f.h, key.cw, key.ch, 1);
    mGridPicture = buffer.copy();
    mGridKey = key;
}

bool frmCameraEdit::GridKept(const GridKey& key, const QImage& buffer) const {
    return key == mGridKey && SameLayout(mGridPicture, buffer);
}

bool frmCameraEdit::LayGround() {
    // A ground still being laid, as for an edit made inside the refresh of another, ends before its
    // picture is touched; and every lay, even one that lays nothing, makes the ground before it stale.
    FinishGround(false);
    ++mGround.serial;
    Declares::EnginePicture* pic = P->Handle();
    const CameraEdit::FrameRect f = mMoviePos;
    if (!pic || f.w <= 0 || f.h <= 0) return false;
    const GridKey key = CanvasKey();
    const QImage& buffer = pic->Image();
    if (!GridKept(key, buffer)) {
        // The grid is drawn for the canvas as it is now, and kept; the edit zone covers it again.
        Declares::libFaceGraphDrawBegin(*pic, P->height());
        ClearToGrid();
        Declares::libFaceGraphDrawEnd(*pic);
    }
    if (!mGround.picture || !SameLayout(mGround.picture->Image(), buffer))
        mGround.picture = std::make_unique<Declares::EnginePicture>(buffer.width(), buffer.height());
    if (!SameLayout(mGround.picture->Image(), mGridPicture)) return false;
    mGround.key = key;
    // The task holds its own share of the grid, which the window may draw again after it.
    try {
        mGroundThread.Start([this, grid = mGridPicture, kind = CameraType, height = P->height(), ox = P->OrigiX(),
                             oy = P->OrigiY(), frames = Local::NOWSEQ->FullFrames(), f] {
            Declares::EnginePicture& ground = *mGround.picture;
            std::memcpy(ground.Image().bits(), grid.constBits(), size_t(grid.sizeInBytes()));
            Declares::libFaceGraphDrawBegin(ground, height);
            // The corners answered are those of the last frame's box, which the edit zone does not keep.
            std::vector<Local::FLOATPOINT> corners(4);
            Declares::libCameraDrawPreviewBoxes(kind, ground, ox, oy, frames, f.x, f.y, f.w, f.h, kPreviewBoxColour,
                                                corners);
            Declares::libFaceGraphDrawEnd(ground);  // a failure before this drops the picture (FinishGround)
        });
    } catch (const std::system_error&) {
        return false;  // no thread to lay it on: the edit zone draws it itself
    }
    return true;
}

void frmCameraEdit::FinishGround(bool take) {
    mGround.laid = false;
    try {
        mGroundThread.Wait();
    } catch (...) {
        // A lay that failed part way may leave its picture's drawing state open: it is made afresh.
        mGround.picture.reset();
        throw;
    }
    mGround.laid = take;
}

void frmCameraEdit::DrawEditZone() {
    // A ground laid is for this drawing only, whether or not it gets that far.
    const bool groundLaid = std::exchange(mGround.laid, false);
    Declares::EnginePicture* pic = P->Handle();
    if (!pic) return;
    Declares::libFaceGraphDrawBegin(*pic, P->height());
    QImage& buffer = pic->Image();
    const QImage* ground = mGround.picture ? &mGround.picture->Image() : nullptr;
    const bool laid = groundLaid && mGround.key == CanvasKey() && ground && SameLayout(*ground, buffer);
    if (laid)
        std::memcpy(buffer.bits(), ground->constBits(), size_t(buffer.sizeInBytes()));
    else
        ClearToGrid();
    const int32_t ox = P->OrigiX(), oy = P->OrigiY(), cw = P->ScaleWidth(), ch = P->ScaleHeight();
    const CameraEdit::FrameRect f = mMoviePos;
    std::vector<Local::FLOATPOINT> corners(4);
    // A frame shown no pixels wide or high has no boxes or path to show.
    if (f.w > 0 && f.h > 0) {
        // The boxes' corners are drawn over by the key boxes' below.
        if (!laid)
            Declares::libCameraDrawPreviewBoxes(CameraType, *pic, ox, oy, Local::NOWSEQ->FullFrames(), f.x, f.y, f.w,
                                                f.h, kPreviewBoxColour, corners);
        const PathView v = ViewOf(f, cw, ch);
        Declares::libCameraTrackDraw(CameraType, *pic, ox, oy, cw, ch, v.a, v.b, v.c, v.d, mNowPos);
        for (int32_t j = 0; j < mCamera->Point; ++j) {
            if (j + 1 == mNowPos) continue;
            Declares::libCameraDrawEditBox(*pic, ox, oy, mCamera->TSR, j, f.x, f.y, f.w, f.h, kKeyBoxColour, corners);
        }
        Declares::libCameraDrawEditBox(*pic, ox, oy, mCamera->TSR, mNowPos - 1, f.x, f.y, f.w, f.h,
                                       FeatureTrackColour(), corners);
        for (size_t k = 0; k < 4; ++k) mObjPos[k] = corners[k];
    } else {
        for (auto& c : mObjPos) c = {float(f.x), float(f.y)};
    }
    Declares::libFaceGraphDrawEnd(*pic);
    InitBlockPickPoint();
    P->Refresh();
}

void frmCameraEdit::InitBlockPickPoint() {
    const int from[4] = {2, 3, 0, 1};
    for (size_t n = 0; n < 4; ++n) {
        const Local::FLOATPOINT& c = mObjPos[size_t(from[n])];
        BlockPickPoint[n].x = int32_t(std::trunc(std::clamp(double(c.x), -1e9, 1e9)));
        BlockPickPoint[n].y = int32_t(std::trunc(std::clamp(double(c.y), -1e9, 1e9)));
    }
}

void frmCameraEdit::DrawPickBox() {
    const QColor green(0, 255, 0), black(0, 0, 0);
    for (size_t n = 0; n < 4; ++n) {
        const int32_t hx = BlockPickPoint[n].x, hy = BlockPickPoint[n].y;
        if (n < 3) {
            P->FillRect(hx - 3, hy - 3, 6, 6, green);
            P->DrawRect(hx - 3, hy - 3, 6, 6, black, 0);
        } else {
            P->FillOval(hx - 3, hy - 3, 6, 6, green);
            P->DrawOval(hx - 3, hy - 3, 6, 6, black, 0);
        }
    }
    P->Refresh();
}

void frmCameraEdit::DrawPreviewZone() {
    std::vector<Local::FLOATPOINT> position(4);
    std::vector<Local::FLOATPOINT> corners(4);
    Declares::EnginePicture* pic = P->Handle();
    if (!pic) return;
    Declares::libFaceGraphDrawBegin(*pic, P->height());
    ClearToGrid();
    const int32_t ox = P->OrigiX(), oy = P->OrigiY(), cw = P->ScaleWidth(), ch = P->ScaleHeight();
    const CameraEdit::FrameRect f = mMoviePos;
    const int32_t v = scrPos->value();
    if (f.w > 0 && f.h > 0) {
        Declares::libCameraDrawPreviewBoxes(CameraType, *pic, ox, oy, Local::NOWSEQ->FullFrames(), f.x, f.y, f.w, f.h,
                                            kPreviewBoxColour, corners);
        for (size_t k = 0; k < 4; ++k) mObjPos[k] = corners[k];
        const PathView pv = ViewOf(f, cw, ch);
        Declares::libCameraTrackDraw(CameraType, *pic, ox, oy, cw, ch, pv.a, pv.b, pv.c, pv.d, -(v - 1));
        const float q = Local::NOWSEQ->PosFramePercent(v - 1);
        Declares::libCameraDrawPreviewBox(CameraType, *pic, ox, oy, q, f.x, f.y, f.w, f.h, FeatureTrackColour(), position);
    }
    Declares::libFaceGraphDrawEnd(*pic);
    P->Refresh();
}

void frmCameraEdit::ShowPosData() {
    const Local::QuietChange quiet;
    const Local::CAMERAPOINT& k = NowKey();
    const float values[5] = {k.OffsetX, k.OffsetY, k.ScaleX, k.ScaleY, k.Rotate};
    for (size_t i = 0; i < 5; ++i) txtPos[i]->setText(CameraEdit::FieldText(values[i]));
    // The five fields repainted in one pass over the window, which paints them in their order.
    QRegion fields;
    for (TextFieldAS* t : txtPos) fields += t->geometry();
    repaint(fields);
    if (k.Aspect >= 0) {
        chkAspect->setChecked(true);
        cboAspect->setCurrentIndex(k.Aspect <= 2 ? k.Aspect : -1);
        cboAspect->setEnabled(true);
        pAspect->setVisible(true);
    } else {
        chkAspect->setChecked(false);
        cboAspect->setEnabled(false);
        pAspect->setVisible(false);
    }
}

void frmCameraEdit::ShowPosPan() {
    pPos->Cls();
    const int32_t w = MarkerWidth();
    for (int32_t i = 0; i < mCamera->Point; ++i) {
        const QImage& marker = i + 1 == mNowPos ? ICON_CAMPOS1() : ICON_CAMPOS0();
        const int32_t left = CameraEdit::MarkerLeft(kBarWidth, w, KeyPosition(i));
        if (marker.isNull())
            pPos->FillRect(left, 0, w, pPos->height(), i + 1 == mNowPos ? QColor(255, 0, 0) : QColor(160, 160, 160));
        else
            pPos->DrawPicture(marker, left, 0, 0, 0);
    }
    pPos->Refresh();
}

void frmCameraEdit::RefreshPos(bool all) {
    StoreCamera(all);
    ShowPosData();
    Local::MORPH->Preview();
}

void frmCameraEdit::StoreCamera(bool all) {
    // Into the current sequence. The camera is saved with the project; an edit that leaves its keys
    // as they were (a field left unchanged, Reset of an unchanged camera) changes nothing.
    const auto store = [this] {
        const bool changed = mStored.Changes(Local::NOWSEQ->Camera(CameraType), *mCamera);
        Local::NOWSEQ->Camera(CameraType, mCamera);
        if (changed && Local::EDIT) Local::EDIT->EditChanged();
    };
    if (!all) {
        store();
    } else {
        clsMovie& movie = *Local::MORPH;
        const int32_t current = Local::NOWSEQ->Index();
        if (std::shared_ptr<CameraPack> held = Local::NOWSEQ->Camera(CameraType)) mCamera = held;
        for (int32_t i = 0; i < movie.SeqTotal; ++i) {
            movie.SeqSwitchOnly(i);
            store();
        }
        movie.SeqSwitchOnly(current);
    }
    mStored.Keep(mCamera);
}

void frmCameraEdit::RedrawAll(bool withoutHandles) {
    DrawEditZone();
    if (!withoutHandles) DrawPickBox();
    {
        const Local::QuietChange quiet;
        const float p = KeyPosition(mNowPos - 1);
        scrPos->setValue(CameraEdit::SliderForPosition(scrPos->maximum(), p));
    }
    SyncMoviePreview();
}

void frmCameraEdit::RefreshAll(bool withoutHandles) {
    // The movie's preview is drawn once, at the end, where the position slider puts it.
    StoreCamera(false);
    // The edit zone's ground is laid beside the fields and the key bar, which neither draw on the
    // canvas nor hand the engine anything.
    const bool laying = LayGround();
    const int64_t lay = mGround.serial;
    try {
        ShowPosData();
        ShowPosPan();
    } catch (...) {
        if (laying) {
            try {
                FinishGround(false);
            } catch (...) {
                // What went wrong first is what the caller hears of.
            }
        }
        throw;
    }
    // The ground is taken only if no lay came after this one's, as one could inside the fields.
    if (laying) FinishGround(lay == mGround.serial);
    RedrawAll(withoutHandles);
}

void frmCameraEdit::SyncMoviePreview() { MovieTo(Local::MORPH->SeqStartFrame() + scrPos->value() - 1); }

void frmCameraEdit::MovieTo(int32_t frame) {
    clsMovie& movie = *Local::MORPH;
    movie.PosFrame(frame);
    {
        const Local::QuietChange quiet;
        if (Local::scrP) Local::scrP->Value(movie.pos());
    }
    // The preview surface's own render, not the movie's refresh of the picture alone: the movie has
    // moved, and the preview's position labels show where to.
    Model::Host().RenderPreview();
}

void frmCameraEdit::RefreshCurve() {
    if (std::shared_ptr<CameraPack> held = Local::NOWSEQ->Camera(CameraType)) mCamera = held;
    DrawEditZone();
    DrawPickBox();
}
