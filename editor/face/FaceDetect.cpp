// Running the detector once for a face-cache entry.
#include "editor/face/FaceDetect.h"

#include "editor/bindings/DeclaresFace.h"

#include <QApplication>

#include <algorithm>
#include <vector>

namespace Face {

namespace {

// The wait cursor from construction to destruction, whatever ends the work between.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

void DetectOnce(FACEBASE& e, int64_t keyFrame) {
    if (e.Detected) return;
    BusyCursor busy;
    int32_t x = 0, y = 0, w = 0, h = 0;
    const int32_t total = Declares::libFDDetect(keyFrame, x, y, w, h);
    e.Guessed = total >= 1 && Declares::libFDFound() == 0;
    e.FaceTotal = std::clamp(total, 0, kMaxFaces);
    e.FaceZone.x = x;
    e.FaceZone.y = y;
    e.FaceZone.w = w;
    e.FaceZone.h = h;
    if (e.FaceTotal > 1) {
        for (int32_t i = 0; i < e.FaceTotal; ++i) {
            int32_t fx = 0, fy = 0, fw = 0, fh = 0;
            Declares::libFDGetFace(i, fx, fy, fw, fh);
            Local::RECTWH& r = e.FaceRectList[size_t(i)];
            r.x = fx + e.FrameZone.x;
            r.y = fy + e.FrameZone.y;
            r.w = fw;
            r.h = fh;
        }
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
}

void LocateOnce(FACEBASE& e, int64_t keyFrame) {
    if (e.Located || e.FaceZone.w < 1) return;
    BusyCursor busy;
    Declares::libFFSetAndPrepare(keyFrame, e.FaceZone.x, e.FaceZone.y, e.FaceZone.w, e.FaceZone.h);
    FitOnce(e);
}

}  // namespace Face
