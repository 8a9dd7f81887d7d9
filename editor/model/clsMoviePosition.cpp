// The play position in its forms: the play slider's value, the frame of the playing range and the
// fractions the renderer takes; and the positions of frames for the export.
#include "editor/model/clsMovie.h"

#include "editor/foundation/LocalGlobals.h"

#include <algorithm>
#include <cmath>

int32_t clsMovie::PlayingRange() const {
    if (!Local::NOWSEQ) throw std::logic_error("no current sequence");
    const int32_t sequenceRange = Local::NOWSEQ->FullFrames();
    return AutoAll ? mFrames : sequenceRange;
}

void clsMovie::pos(int32_t v) {
    const int32_t range = PlayingRange();
    mPos = v;
    mPercent = mPosMax != 0 ? float(double(v) / double(mPosMax)) : 0.0f;
    mFrame = int32_t(std::floor(double(range - 1) * double(mPercent)));
    SeqSwitchCheck();
}

void clsMovie::PosFrame(int32_t v) {
    const int32_t range = PlayingRange();
    mFrame = v;
    mPercent = range > 1 ? float(double(v) / double(range - 1)) : 0.0f;
    mPos = int32_t(double(mPercent) * double(mPosMax));
    SeqSwitchCheck();
}

void clsMovie::PosSeqPercent(float x) {
    const int32_t range = PlayingRange();
    const clsSequence& s = *Local::NOWSEQ;
    const int32_t start = SeqStartFrame();
    mFrame = int32_t(std::trunc(double(s.Frames()) * double(x) + start + s.StayFrames[0])) - 1;
    mPercent = range > 1 ? float(double(mFrame) / double(range - 1)) : 0.0f;
    mPercent = std::clamp(mPercent, 0.0f, 1.0f);
    mPos = int32_t(double(mPercent) * double(mPosMax));
}

float clsMovie::PosFramePercent(int32_t n) const {
    const int32_t start = ProjectType == 0 ? StartOfCurrent() : 0;
    return mFrames > 1 ? float(double(n + start) / double(mFrames - 1)) : 0.0f;
}
