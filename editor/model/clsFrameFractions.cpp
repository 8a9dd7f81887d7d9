// Dot lists through the shared buffer Local::PTBuf: positions as fractions of the frame's size, so
// that dots keep their relative place between frames of different sizes; and one load in pixels.
#include "editor/model/clsFrame.h"

#include "editor/foundation/LocalGlobals.h"

#include <cmath>
#include <stdexcept>

namespace {

// A position as a fraction of a side; a frame without size gives 0.
float Fraction(float position, int32_t side) {
    if (side == 0) return 0.0f;
    const float f = float(double(position) / double(side));
    return std::isfinite(f) ? f : 0.0f;
}

// Inverse of Fraction: 0.25 of a side of 640 is 160. A product that is not finite becomes 0.
float FromFraction(float fraction, int32_t side) {
    const float p = float(double(side) * double(fraction));
    return std::isfinite(p) ? p : 0.0f;
}

// The buffer holds `count` elements from `from` on.
bool BufferHolds(int32_t from, int32_t count) {
    // The sum is taken in 64 bits, so a large from plus a large count cannot wrap around and pass.
    return from >= 0 && count >= 0 && int64_t(from) + count <= int64_t(Local::PTBuf.size());
}

}  // namespace

// A dot at 320 in a frame 640 wide is stored as 0.5, which DotsTransmit turns into 640 in a frame
// 1280 wide. Without dots the buffer keeps its former contents, so its size does not tell how many
// dots this frame has.
void clsFrame::DotsFormat() const {
    if (TotalPT <= 0) return;
    std::vector<Local::KEYPOINT>& buffer = Local::PTBuf;
    buffer.resize(size_t(TotalPT));
    for (int32_t i = 0; i < TotalPT; ++i) {
        const Local::KEYPOINT& dot = PT[size_t(i)];
        // Selected is not written, so an entry keeps the flag it had in the buffer.
        Local::KEYPOINT& e = buffer[size_t(i)];
        e.x = Fraction(dot.x, FrameWidth());
        e.y = Fraction(dot.y, FrameHeight());
        e.Status = dot.Status;
        e.LineGroup = dot.LineGroup;
        e.LineIndex = dot.LineIndex;
    }
}

// Replaces the dot list; a count of zero or less empties it. A refused count changes nothing. The
// lines are left alone, so their ends may lie past the new count until DropLinesOutsideDots runs.
bool clsFrame::DotsTransmit(int32_t count) {
    if (count <= 0) {
        TotalPT = 0;
        return true;
    }
    if (count > Local::kMaxDots || !BufferHolds(0, count)) return false;
    const int32_t before = TotalPT;
    if (PT.size() < size_t(count)) PT.resize(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        const Local::KEYPOINT& e = Local::PTBuf[size_t(i)];
        Local::KEYPOINT& dot = PT[size_t(i)];
        dot.x = FromFraction(e.x, FrameWidth());
        dot.y = FromFraction(e.y, FrameHeight());
        dot.Status = e.Status;
        dot.LineGroup = e.LineGroup;
        dot.LineIndex = e.LineIndex;
        // Dots that were there before keep their selection, while slots beyond the old count may
        // carry a flag from dots removed earlier.
        if (i >= before) dot.Selected = 0;
    }
    TotalPT = count;
    return true;
}

bool clsFrame::DotsAddPercent(int32_t count, Local::KEYPOINT_STATUS status) {
    if (count <= 0) return true;
    // Room is asked for the whole batch before the first dot goes in, so the batch is not left
    // half added.
    if (!RoomForDots(count) || !BufferHolds(0, count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        const Local::KEYPOINT& e = Local::PTBuf[size_t(i)];
        AppendDot(FromFraction(e.x, FrameWidth()), FromFraction(e.y, FrameHeight()), status);
    }
    return true;
}

// Takes a slice of the buffer beginning at from. The new dots become dummies whatever status the
// buffer holds.
bool clsFrame::DotsAppendPercent(int32_t count, int32_t from) {
    if (count <= 0) return true;
    if (!RoomForDots(count) || !BufferHolds(from, count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        const Local::KEYPOINT& e = Local::PTBuf[size_t(from + i)];
        AppendDot(FromFraction(e.x, FrameWidth()), FromFraction(e.y, FrameHeight()), Local::Dummy);
    }
    return true;
}

// Overwrites existing dots and does not lengthen the list: start 3 with count 2 needs at least
// five dots. Selection, LineGroup and LineIndex of those dots stay.
bool clsFrame::DotsSetPercent(int32_t count, int32_t start, Local::KEYPOINT_STATUS status) {
    if (count <= 0) return true;
    if (start < 0 || int64_t(start) + count > TotalPT || !BufferHolds(0, count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        const Local::KEYPOINT& e = Local::PTBuf[size_t(i)];
        Local::KEYPOINT& dot = PT[size_t(start + i)];
        dot.x = FromFraction(e.x, FrameWidth());
        dot.y = FromFraction(e.y, FrameHeight());
        dot.Status = status;
    }
    return true;
}

// Copies the entries whole, Selected included, and without scaling. A negative count is refused
// here, whereas DotsTransmit takes it as an empty list.
bool clsFrame::DotLoad(int32_t count) {
    if (count < 0 || count > Local::kMaxDots || !BufferHolds(0, count)) return false;
    if (PT.size() < size_t(count)) PT.resize(size_t(count));
    std::copy(Local::PTBuf.begin(), Local::PTBuf.begin() + count, PT.begin());
    TotalPT = count;
    DotTrans();
    return true;
}
