// Timing curves, the track curve, the edit matrix and the geometry helpers: by-name binding of their
// exports and the curve, track and point blocks.
#include "editor/bindings/DeclaresCurve.h"

#include <algorithm>
#include <stdexcept>

namespace Declares {

namespace {

// How many points of a record go to the engine; Point beyond the record's array raises.
template <typename Element>
int32_t PointsSent(int32_t point, const std::vector<Element>& xy) {
    // The raw count is tested before it is clamped, so a record counting 120 points but holding
    // 110 raises even though only 100 would be sent. A count of zero or less skips the test, which
    // also keeps a negative number out of the unsigned cast.
    if (point > 0 && static_cast<size_t>(point) > xy.size())
        throw std::out_of_range("record holds fewer points than it counts");
    // A valid record of 130 points sends 100, and a count of -2 sends 0, so callers need to test
    // only for zero.
    return std::clamp(point, 0, kMaxCurvePoints);
}

// Two bytes a point, x then y, read by the engine as BYTEPOINT. The count should come from
// PointsSent, which keeps at() within the array.
Block CurvePointBlock(const CurvePack& curve, int32_t count) {
    Block block;
    for (int32_t i = 0; i < count; ++i) {
        block.PutByte(curve.XY.at(static_cast<size_t>(i)).x);
        block.PutByte(curve.XY.at(static_cast<size_t>(i)).y);
    }
    return block;
}

// Two floats a point, so 8 bytes each. A count beyond the vector raises from at(), and
// libTransformGet relies on that to refuse too few points before its call.
Block PointBlock(const std::vector<Local::FLOATPOINT>& points, int32_t count) {
    Block block;
    for (int32_t i = 0; i < count; ++i) {
        block.PutFloat(points.at(static_cast<size_t>(i)).x);
        block.PutFloat(points.at(static_cast<size_t>(i)).y);
    }
    return block;
}

}  // namespace

void libCurveSetPoint(int32_t kind, const CurvePack* curve, int32_t thrownPoint) {
    // A null record and one without points both end as 0, so the record is dereferenced only past
    // the branch below.
    const int32_t count = curve ? PointsSent(curve->Point, curve->XY) : 0;
    if (count == 0) {
        BV_BIND(CurveSetPoint)(kind, 0, nullptr, 0, 0);
        return;
    }
    // The block is a named local because the engine is handed a pointer into it, which must stay
    // valid for the whole call.
    Block block = CurvePointBlock(*curve, count);
    BV_BIND(CurveSetPoint)(kind, count, block.As<BYTEPOINT>(), curve->Style, thrownPoint);
}

void libCurveDraw(int32_t kind, EnginePicture& pic, int32_t x, int32_t y, int32_t width, int32_t height,
                  int32_t xRange, int32_t yRange, int32_t selected) {
    BV_BIND(CurveDraw)(kind, pic.Target(), x, y, width, height, xRange, yRange, selected);
}

void libCurveDrawThumb(EnginePicture& pic, int32_t width, int32_t height, const CurvePack* curve) {
    if (curve == nullptr) throw std::invalid_argument("nil curve passed to libCurveDrawThumb");
    // A record without points is still sent here, with count 0 and its own style; only
    // libCurveSetPoint switches to the null form.
    const int32_t count = PointsSent(curve->Point, curve->XY);
    Block block = CurvePointBlock(*curve, count);
    BV_BIND(CurveDrawThumb)(pic.Target(), width, height, count, block.As<BYTEPOINT>(), curve->Style);
}

void libTrackSetPoint(const TrackCurvePack* track) {
    const int32_t count = track ? PointsSent(track->Point, track->XY) : 0;
    // As with curves, null and empty share one call, and the tension of an empty record is not
    // passed on.
    if (count == 0) {
        BV_BIND(TrackSetPoint)(0, nullptr, 0);
        return;
    }
    Block block = PointBlock(track->XY, count);
    BV_BIND(TrackSetPoint)(count, block.As<FPOINT>(), track->Tension);
}

void libTrackDraw(EnginePicture& pic, int32_t x, int32_t y, int32_t width, int32_t height, float viewLeft,
                  float viewTop, float viewWidth, float viewHeight, int32_t selected) {
    BV_BIND(TrackDraw)(pic.Target(), x, y, width, height, viewLeft, viewTop, viewWidth, viewHeight, selected);
}

void libTrackDrawEditGrid(EnginePicture& pic, int32_t x, int32_t y, int32_t originX, int32_t originY, int32_t unit,
                          int32_t unused, int32_t width, int32_t height) {
    BV_BIND(TrackDrawEditGrid)(pic.Target(), x, y, originX, originY, unit, unused, width, height);
}

void libTrackDrawThumb(EnginePicture& pic, int32_t width, int32_t height, const TrackCurvePack* track) {
    if (track == nullptr) throw std::invalid_argument("nil track passed to libTrackDrawThumb");
    const int32_t count = PointsSent(track->Point, track->XY);
    Block block = PointBlock(track->XY, count);
    BV_BIND(TrackDrawThumb)(pic.Target(), width, height, count, block.As<FPOINT>(), track->Tension);
}

bool libTrackCheck(float x, float y, float tolerance) { return Truth(BV_BIND(TrackCheck)(x, y, tolerance)); }

int32_t libTrackCatch(float x, float y) { return BV_BIND(TrackCatch)(x, y); }

void libTransformReset() { BV_BIND(TransformReset)(); }

void libTransformSet(int32_t kind, float x, float y, float centreX, float centreY, float boxAngle) {
    BV_BIND(TransformSet)(kind, x, y, centreX, centreY, boxAngle);
}

void libTransformGet(int32_t count, const std::vector<Local::FLOATPOINT>& points,
                     std::vector<Local::FLOATPOINT>& result) {
    // A negative count would pass through PointBlock as an empty loop and reach the engine, so it
    // is refused first.
    if (count < 0) throw std::out_of_range("negative point count passed to libTransformGet");
    Block input = PointBlock(points, count);
    // Results take the same room as the input: 3 points need 24 bytes. With input and output both
    // apart from the vectors, points and result may be the same vector.
    Block output(input.Size());
    BV_BIND(TransformGet)(count, input.As<FPOINT>(), output.As<FPOINT>());
    for (int32_t j = 0; j < count; ++j) {
        Local::FLOATPOINT& to = result.at(static_cast<size_t>(j));
        // Point j starts at byte 8 * j with y four bytes on, so point 2 is read at 16 and 20.
        to.x = output.FloatAt(8 * static_cast<size_t>(j));
        to.y = output.FloatAt(8 * static_cast<size_t>(j) + 4);
    }
}

void libTransformGetMatrix(std::vector<float>& matrix) {
    // The engine writes six separate floats, so they are gathered here and the caller's vector is
    // touched only once the call is over.
    float m[6] = {};
    BV_BIND(TransformGetMatrix)(&m[0], &m[1], &m[2], &m[3], &m[4], &m[5]);
    for (size_t i = 0; i < 6; ++i) matrix.at(i) = m[i];
}

void libTransformSetMatrix(const std::vector<float>& matrix) {
    // One size test covers the six unchecked reads below; values past the sixth are ignored.
    if (matrix.size() < 6) throw std::out_of_range("matrix of fewer than six values");
    BV_BIND(TransformSetMatrix)(matrix[0], matrix[1], matrix[2], matrix[3], matrix[4], matrix[5]);
}

void libCalcRotatePoint(float centreX, float centreY, float& x, float& y, int32_t angle) {
    BV_BIND(CalcRotatePoint)(centreX, centreY, &x, &y, angle);
}

void libCalcRotateSize(float width, float height, int32_t angle, float& turnedWidth, float& turnedHeight) {
    BV_BIND(CalcRotateSize)(width, height, angle, &turnedWidth, &turnedHeight);
}

bool libCheckInEditBox(Local::FLOATPOINT p1, Local::FLOATPOINT p2, Local::FLOATPOINT p3, Local::FLOATPOINT p4,
                       float x, float y) {
    // The corners go in the order given, which is the order the path is walked; swapping two
    // neighbours would make a crossed shape with a different inside.
    Block box = PointBlock({p1, p2, p3, p4}, 4);
    return Truth(BV_BIND(CheckInEditBox)(box.As<FPOINT>(), x, y));
}

}  // namespace Declares
