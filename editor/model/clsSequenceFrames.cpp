// A sequence's lengths and positions: its full length with the held frames, what it adds to an
// export (without the frame repeated where sequences meet), and the morph position of a frame or
// of a point of its length.
#include "editor/model/clsSequence.h"

#include "editor/foundation/settings/clsProfile.h"
#include "editor/foundation/LocalGlobals.h"

namespace {

bool ReversePassExported() {
    const clsProfile& p = *Local::PROF;
    return p.ExportReverse() && p.ExportFormat() != 6 && p.ExportFormat() != 7;
}

}  // namespace

int32_t clsSequence::FullFrames() const { return StayFrames[0] + mFrames + StayFrames[1]; }

int32_t clsSequence::FullExportFrames(int32_t first, int32_t last) {
    if (!Local::PROF) throw std::logic_error("the settings are not open");
    const clsProfile& p = *Local::PROF;
    mExAVI = {0, 0};
    if (p.ExportSourceVideo()) {
        for (int k = 0; k < 2; ++k) {
            if (SF[size_t(k)] && SF[size_t(k)]->AVIFrames() > 1) mExAVI[size_t(k)] = SF[size_t(k)]->AVIFrames() - 1;
        }
    }
    int32_t count = mExAVI[0] + StayFrames[0] + mFrames + StayFrames[1] + mExAVI[1];
    mFixEnd = {0, 0};
    const bool plain = mExAVI[0] == 0 && mExAVI[1] == 0 && StayFrames[0] == 0 && StayFrames[1] == 0;
    if (p.RemoveDuplicateFrame() && plain) {
        --count;
        if (mIndex < last || ReversePassExported()) mFixEnd[0] = -1;
        const int32_t format = p.ExportFormat();
        const bool loops = ((format == 4 || format == 5) && p.FlashLooping()) || (format == 3 && p.GIFLooping());
        if (first < mIndex || loops) mFixEnd[1] = -1;
    }
    return count;
}

float clsSequence::PosFramePercent(int32_t n) const {
    const int32_t s0 = StayFrames[0];
    if (n <= s0) return 0;
    if (n >= s0 + mFrames - 1) return 1;
    return float(double(n - s0) / double(mFrames - 1));
}

float clsSequence::PosPercent(float x) const {
    const double d = double(FullFrames() - 1);
    const double s0 = StayFrames[0];
    if (d <= 0 || double(x) <= s0 / d) return 0;
    if (double(x) >= (s0 + mFrames) / d) return 1;
    const double result = (double(x) * d - s0) / double(mFrames - 1);
    return result > 1 ? 1.0f : float(result);
}
