// Fuzzes the reading of curve files (".bcv"): any bytes give either no curve, the record left as it
// was, or one of 2 to 99 points whose x values rise strictly, which writes out and reads back the
// same.
#include "editor/effects/CurveFile.h"
#include "fuzz/FuzzCheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    CurvePack curve;
    if (!CurveFile::Read(bytes, curve).isEmpty()) {
        Check(curve.Point == 0 && curve.Style == 0 && curve.XY.empty());
        return 0;
    }
    Check(curve.Point >= CurveFile::kMinPoints && curve.Point <= CurveFile::kMaxPoints);
    Check(curve.XY.size() == size_t(curve.Point));
    for (size_t i = 1; i < curve.XY.size(); ++i) Check(curve.XY[i].x > curve.XY[i - 1].x);
    const QByteArray written = CurveFile::Write(curve);
    Check(written.size() == CurveFile::kHeadSize + 2 * curve.Point);
    CurvePack again;
    Check(CurveFile::Read(written, again).isEmpty());
    Check(CurveFile::Write(again) == written);
    return 0;
}
