// Fuzzes the reading of camera files (".bca"): any bytes give either no camera or one the camera
// window can hold (1 to 100 finite keys, at most 100 curve points), which writes out and reads back
// the same.
#include "editor/effects/CameraFile.h"
#include "fuzz/FuzzCheck.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    std::shared_ptr<CameraPack> camera;
    if (CameraFile::Read(bytes, camera) != CameraFile::ReadResult::Ok) {
        Check(!camera);
        return 0;
    }
    Check(camera && camera->Curve);
    Check(camera->Point >= 1 && camera->Point <= CameraFile::kMaxKeys);
    Check(camera->TSR.size() == size_t(camera->Point));
    Check(camera->Curve->Point <= CameraFile::kMaxCurvePoints && camera->Curve->XY.size() == size_t(camera->Curve->Point));
    for (const Local::CAMERAPOINT& k : camera->TSR)
        Check(std::isfinite(k.OffsetX) && std::isfinite(k.OffsetY) && std::isfinite(k.ScaleX) &&
              std::isfinite(k.ScaleY) && std::isfinite(k.Rotate));
    const QByteArray written = CameraFile::Write(*camera);
    std::shared_ptr<CameraPack> again;
    Check(CameraFile::Read(written, again) == CameraFile::ReadResult::Ok);
    Check(CameraFile::Write(*again) == written);
    return 0;
}
