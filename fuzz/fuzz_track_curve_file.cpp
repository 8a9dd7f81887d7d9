// Fuzzes the reading of track-curve files (".btc"): any bytes give either no track, the record left
// as it was, or one of 2 to 99 finite points, which writes out and reads back the same.
#include "editor/effects/CurveFile.h"
#include "fuzz/FuzzCheck.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TrackCurvePack track;
    if (!CurveFile::Read(bytes, track).isEmpty()) {
        Check(track.Point == 0 && track.Tension == 0 && track.XY.empty());
        return 0;
    }
    Check(track.Point >= CurveFile::kMinPoints && track.Point <= CurveFile::kMaxPoints);
    Check(track.XY.size() == size_t(track.Point));
    for (const Local::FLOATPOINT& p : track.XY) Check(std::isfinite(p.x) && std::isfinite(p.y));
    const QByteArray written = CurveFile::Write(track);
    Check(written.size() == CurveFile::kHeadSize + 8 * track.Point);
    TrackCurvePack again;
    Check(CurveFile::Read(written, again).isEmpty());
    Check(CurveFile::Write(again) == written);
    return 0;
}
