// Running the detector once for a face-cache entry, and the fit once, each beside the window's thread.
#include "editor/face/FaceDetect.h"

#include "editor/bindings/DeclaresFace.h"
#include "editor/face/FaceFitRoad.h"
#include "editor/face/FacePickBox.h"
#include "editor/face/FaceSearchBeside.h"

#include <QApplication>

#include <algorithm>
#include <vector>

namespace Face {

BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

bool DetectOnce(FACEBASE& e, int64_t keyFrame) {
    if (e.Detected) return true;
    BusyCursor busy;
    // The picture is taken here, where the views read the key frame too; the search reads only that copy.
    const int64_t search = Declares::libFDDetectTake(keyFrame);
    bool kept = false;
    try {
        kept = RunBeside([search] { Declares::libFDDetectRun(search); });
    } catch (...) {
        Declares::libFDDetectDrop(search);
        throw;
    }
    if (!kept) {
        Declares::libFDDetectDrop(search);
        return false;
    }
    int32_t x = 0, y = 0, w = 0, h = 0;
    const int32_t total = Declares::libFDDetectEnd(search, x, y, w, h);
    e.Guessed = total >= 1 && Declares::libFDFound() == 0;
    e.FaceTotal = std::max(total, 0);
    e.FaceZone = Rect(x, y, w, h);  // the largest face: the others wait until the user picks one
    e.FaceRectList.clear();
    e.ChosenFace = 0;
    if (e.FaceTotal > 1) {
        e.FaceRectList.reserve(size_t(e.FaceTotal));
        for (int32_t i = 0; i < e.FaceTotal; ++i) {
            int32_t fx = 0, fy = 0, fw = 0, fh = 0;
            Declares::libFDGetFace(i, fx, fy, fw, fh);
            e.FaceRectList.push_back(Rect(fx + e.FrameZone.x, fy + e.FrameZone.y, fw, fh));
        }
        // Largest first; of equal widths the detector's order, so that the first is the box taken.
        std::stable_sort(e.FaceRectList.begin(), e.FaceRectList.end(),
                         [](const Local::RECTWH& a, const Local::RECTWH& b) { return a.w > b.w; });
    }
    e.Detected = true;
    return true;
}

namespace {

// One fit into the entry, its doubt judged. The fitter reads its own search picture, drawn when it was
// prepared.
bool Fit(FACEBASE& e) {
    std::vector<float> work(e.DotXY.begin(), e.DotXY.end());
    if (!RunBeside([&work] { Declares::libFFSearchKernel(work); })) return false;
    std::copy_n(work.begin(), kShapeValues, e.DotXY.begin());
    e.RefineFlags.fill(false);
    e.Located = true;
    NoteFitDoubt(e);
    return true;
}

}  // namespace

bool FitOnce(FACEBASE& e, int64_t keyFrame) {
    if (e.Located) return true;
    BusyCursor busy;
    const FACEBASE before = e;
    if (!Fit(e)) return false;
    Local::RECTWH box;  // only a fit in doubt has a size off its box
    if (!FittedBox(e, box)) return true;
    const FACEBASE first = e;
    e.FaceZone = box;
    e.Located = false;
    PrepareFaceFit(e, keyFrame);
    bool fitted = false;
    try {
        fitted = Fit(e);
    } catch (...) {
        e = before;
        PrepareFaceFit(e, keyFrame);
        throw;
    }
    if (fitted && !e.Doubtful) return true;
    e = fitted ? first : before;
    PrepareFaceFit(e, keyFrame);
    return fitted;
}

bool LocateOnce(FACEBASE& e, int64_t keyFrame) {
    if (e.Located || e.FaceZone.w < 1) return true;
    BusyCursor busy;
    PrepareFaceFit(e, keyFrame);
    return FitOnce(e, keyFrame);
}

}  // namespace Face
