// Running the detector once for a face-cache entry.
#include "editor/face/FaceDetect.h"

#include "editor/bindings/DeclaresFace.h"
#include "editor/face/FaceFitRoad.h"
#include "editor/face/FacePickBox.h"

#include <QApplication>

#include <algorithm>
#include <vector>

namespace Face {

namespace {

// Of several faces, the one the shape fits best: each box is fitted, and the entry keeps the box and
// the points of the fit with the lowest error. The fitter is left prepared on the box taken.
void TakeBestFit(FACEBASE& e, int64_t keyFrame) {
    float best = -1;
    for (int32_t i = 0; i < e.FaceTotal; ++i) {
        const Local::RECTWH& r = e.FaceRectList[size_t(i)];
        const Local::RECTWH box = Rect(r.x - e.FrameZone.x, r.y - e.FrameZone.y, r.w, r.h);
        if (box.w < 1) continue;
        Declares::libFFSetAndPrepare(keyFrame, box.x, box.y, box.w, box.h);
        std::vector<float> work(size_t(kShapeValues), 0.0f);
        Declares::libFFSearchKernel(work);
        const float error = Declares::libFFFitError();
        if (error < 0 || (best >= 0 && error >= best)) continue;
        best = error;
        e.FaceZone = box;
        std::copy_n(work.begin(), kShapeValues, e.DotXY.begin());
    }
    if (best < 0) return;
    e.RefineFlags.fill(false);
    e.Located = true;
    NoteFitDoubt(e, best);
    PrepareFaceFit(e, keyFrame);
}

}  // namespace

BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

void DetectOnce(FACEBASE& e, int64_t keyFrame) {
    if (e.Detected) return;
    BusyCursor busy;
    int32_t x = 0, y = 0, w = 0, h = 0;
    const int32_t total = Declares::libFDDetect(keyFrame, x, y, w, h);
    e.Guessed = total >= 1 && Declares::libFDFound() == 0;
    e.FaceTotal = std::clamp(total, 0, kMaxFaces);
    e.FaceZone = Rect(x, y, w, h);
    if (e.FaceTotal > 1) {
        for (int32_t i = 0; i < e.FaceTotal; ++i) {
            int32_t fx = 0, fy = 0, fw = 0, fh = 0;
            Declares::libFDGetFace(i, fx, fy, fw, fh);
            e.FaceRectList[size_t(i)] = Rect(fx + e.FrameZone.x, fy + e.FrameZone.y, fw, fh);
        }
        TakeBestFit(e, keyFrame);
    }
    e.Detected = true;
}

void FitOnce(FACEBASE& e) {
    if (e.Located) return;
    std::vector<float> work(e.DotXY.begin(), e.DotXY.end());
    Declares::libFFSearchKernel(work);
    std::copy_n(work.begin(), kShapeValues, e.DotXY.begin());
    e.RefineFlags.fill(false);
    e.Located = true;
    NoteFitDoubt(e);
}

void LocateOnce(FACEBASE& e, int64_t keyFrame) {
    if (e.Located || e.FaceZone.w < 1) return;
    BusyCursor busy;
    PrepareFaceFit(e, keyFrame);
    FitOnce(e);
}

}  // namespace Face
