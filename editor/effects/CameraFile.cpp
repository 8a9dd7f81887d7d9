// Camera files: the flat little-endian layout, read with every count checked against the bytes.
#include "editor/effects/CameraFile.h"
#include "editor/foundation/WholeFileSave.h"

#include <QFile>

#include <cmath>
#include <cstring>

namespace CameraFile {

namespace {

// Write puts these bytes first and Read compares them before anything else, so a file of another
// kind is told apart from a broken camera file.
constexpr char kMagic[4] = {'B', 'L', 'C', 'A'};
// Long enough for the largest file the limits allow (version 1 with its padding); more is ignored.
constexpr qint64 kLongestUseful = 32 + 22 * kMaxKeys + 2 * kMaxCurvePoints;

// Only the low byte is kept: 256 is written as 0.
void PutU8(QByteArray& out, int32_t v) { out.append(char(uint8_t(v & 0xFF))); }
void PutI16(QByteArray& out, int32_t v) {
    const uint16_t u = uint16_t(v);
    out.append(char(u & 0xFF));
    out.append(char(u >> 8));
}
void PutF32(QByteArray& out, float v) {
    uint32_t u;
    // The float's bits are copied unchanged and then sent out by shifts, so the file's byte order
    // does not depend on the machine.
    std::memcpy(&u, &v, 4);
    for (int i = 0; i < 4; ++i) out.append(char((u >> (8 * i)) & 0xFF));
}

// A cursor over the bytes that fails once it would pass their end.
class Reader {
public:
    // Keeps a reference, so the byte array has to outlive the reader.
    explicit Reader(const QByteArray& bytes) : mBytes(bytes) {}
    bool Skip(qint64 n) {
        // Tested before the cursor moves: a failed read leaves both the position and the caller's
        // value as they were. The other reads follow the same rule.
        if (mPos + n > mBytes.size()) return false;
        mPos += n;
        return true;
    }
    bool U8(int32_t& v) {
        if (mPos + 1 > mBytes.size()) return false;
        v = uint8_t(mBytes[mPos++]);
        return true;
    }
    bool I16(int32_t& v) {
        if (mPos + 2 > mBytes.size()) return false;
        // Each byte is made unsigned first, because a negative char would spill its sign into the
        // high byte. The cast to int16_t below then brings negatives back, so two 0xFF bytes read
        // as -1.
        const uint16_t u = uint16_t(uint8_t(mBytes[mPos]) | (uint8_t(mBytes[mPos + 1]) << 8));
        mPos += 2;
        v = int16_t(u);
        return true;
    }
    bool F32(float& v) {
        if (mPos + 4 > mBytes.size()) return false;
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= uint32_t(uint8_t(mBytes[mPos + i])) << (8 * i);
        mPos += 4;
        std::memcpy(&v, &u, 4);
        return true;
    }

private:
    const QByteArray& mBytes;
    qint64 mPos = 0;
};

}  // namespace

QByteArray Write(const CameraPack& camera) {
    QByteArray out;
    out.append(kMagic, 4);
    PutI16(out, 2);
    PutI16(out, 0);
    PutU8(out, camera.Point);
    PutU8(out, camera.Tension);
    // Masked like the count byte written above, so the number of keys that follow agrees with it.
    // A count beyond the keys held makes at() throw, which Save catches.
    const int32_t keys = camera.Point & 0xFF;
    for (int32_t i = 0; i < keys; ++i) {
        const Local::CAMERAPOINT& k = camera.TSR.at(size_t(i));
        PutF32(out, k.OffsetX);
        PutF32(out, k.OffsetY);
        PutF32(out, k.ScaleX);
        PutF32(out, k.ScaleY);
        PutF32(out, k.Rotate);
        PutI16(out, k.Aspect);
    }
    if (camera.Curve) {
        const CurvePack& c = *camera.Curve;
        PutU8(out, c.Point);
        PutU8(out, c.Style);
        const int32_t points = c.Point & 0xFF;
        for (int32_t i = 0; i < points; ++i) {
            PutU8(out, c.XY.at(size_t(i)).x);
            PutU8(out, c.XY.at(size_t(i)).y);
        }
    } else {
        // Laid out like a curve block, with the point count, the style and two x, y pairs, so that
        // Read finds a block even when the camera has no curve.
        const char fallback[6] = {2, 0, 0, 0, char(0xFF), char(0xFF)};
        out.append(fallback, 6);
    }
    return out;
}

ReadResult Read(const QByteArray& bytes, std::shared_ptr<CameraPack>& camera) {
    // Checked before the comparison, which would otherwise read beyond the end of a shorter array.
    if (bytes.size() < 4) return ReadResult::Damaged;
    if (std::memcmp(bytes.constData(), kMagic, 4) != 0) return ReadResult::NotCamera;
    Reader in(bytes);
    int32_t version = 0, keys = 0, tension = 0;
    if (!in.Skip(4) || !in.I16(version) || !in.Skip(2)) return ReadResult::Damaged;
    const bool first = version == 1;
    // Everything is read into a new object that is handed over at the very end, so the caller's
    // camera stays untouched on any failure.
    auto read = std::make_shared<CameraPack>();
    read->Curve = std::make_shared<CurvePack>();
    if (!in.U8(keys) || !in.U8(tension)) return ReadResult::Damaged;
    // The count is checked before the keys are allocated. At least one key is required, whereas a
    // curve may have no points.
    if (keys < 1 || keys > kMaxKeys) return ReadResult::Damaged;
    // Version 1 has ten extra bytes here and again after the curve's count and style. They explain
    // the 32 in kLongestUseful: 8 of header, 2 + 10 and 2 + 10. Any other version number is read
    // without them.
    if (first && !in.Skip(10)) return ReadResult::Damaged;
    read->Point = keys;
    read->Tension = tension;
    read->TSR.resize(size_t(keys));
    for (Local::CAMERAPOINT& k : read->TSR) {
        float v[5] = {};
        // Infinity and NaN are refused here, so they cannot reach the geometry through a loaded
        // key.
        for (float& s : v)
            if (!in.F32(s) || !std::isfinite(s)) return ReadResult::Damaged;
        int32_t aspect = 0;
        if (!in.I16(aspect)) return ReadResult::Damaged;
        k.OffsetX = v[0];
        k.OffsetY = v[1];
        k.ScaleX = v[2];
        k.ScaleY = v[3];
        k.Rotate = v[4];
        k.Aspect = int16_t(aspect);
    }
    int32_t points = 0, style = 0;
    if (!in.U8(points) || !in.U8(style)) return ReadResult::Damaged;
    if (points > kMaxCurvePoints) return ReadResult::Damaged;
    if (first && !in.Skip(10)) return ReadResult::Damaged;
    read->Curve->Point = points;
    read->Curve->Style = style;
    read->Curve->XY.resize(size_t(points));
    for (Local::BYTEPOINT& p : read->Curve->XY) {
        int32_t x = 0, y = 0;
        if (!in.U8(x) || !in.U8(y)) return ReadResult::Damaged;
        p.x = uint8_t(x);
        p.y = uint8_t(y);
    }
    // Bytes after the last curve point are not looked at, so a longer file still loads.
    camera = std::move(read);
    return ReadResult::Ok;
}

ReadResult Load(const QString& path, std::shared_ptr<CameraPack>& camera) {
    QFile file(path);
    // A missing file is reported as NotCamera, one that exists but cannot be opened as Damaged.
    if (!file.exists()) return ReadResult::NotCamera;
    if (!file.open(QIODevice::ReadOnly)) return ReadResult::Damaged;
    const QByteArray bytes = file.read(kLongestUseful);
    // A failed read can return fewer bytes, or none, so the device's error is asked for before
    // they are parsed.
    if (file.error() != QFileDevice::NoError) return ReadResult::Damaged;
    return Read(bytes, camera);
}

bool Save(const QString& path, const CameraPack& camera) {
    QByteArray bytes;
    try {
        // The whole file is built in memory first, so a throw returns before SaveWholeFile is
        // given the path.
        bytes = Write(camera);
    } catch (const std::exception&) {
        return false;  // a key count beyond the keys held
    }
    return Common::SaveWholeFile(path, bytes);
}

}  // namespace CameraFile
