// Curve and track-curve files: the flat little-endian layout, written whole through a temporary
// file and read with every count, coordinate and order checked before the record is touched.
#include "editor/effects/CurveFile.h"
#include "editor/foundation/WholeFileSave.h"

#include <QFile>

#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace CurveFile {

namespace {

constexpr char kCurveMagic[4] = {'B', 'L', 'C', 'V'};
constexpr char kTrackMagic[4] = {'B', 'L', 'T', 'C'};
constexpr int32_t kCurveVersion = 1;
constexpr int32_t kTrackVersion = 2;
// The longest file of either kind that the reader takes; more bytes are not needed.
constexpr qint64 kLongestFile = kHeadSize + 8 * kMaxPoints;

void PutI16(QByteArray& out, int32_t v) {
    // Going through unsigned keeps the two's complement bits of a negative value: -2 becomes FE
    // FF, low byte first. A larger value loses its upper half, so 70000 is stored as 4464.
    const uint16_t u = uint16_t(uint32_t(v) & 0xFFFF);
    out.append(char(u & 0xFF));
    out.append(char(u >> 8));
}

void PutU32(QByteArray& out, uint32_t u) {
    for (int i = 0; i < 4; ++i) out.append(char((u >> (8 * i)) & 0xFF));
}

int32_t I16At(const QByteArray& b, qsizetype at) {
    // The cast to int16_t brings the sign back, so FE FF reads as -2. The caller must have checked
    // that both bytes exist.
    return int16_t(uint16_t(uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8)));
}

uint32_t U32At(const QByteArray& b, qsizetype at) {
    uint32_t u = 0;
    // Each byte is made unsigned and widened before the shift; a plain char of 0x80 or more could
    // otherwise spread its sign over the higher bytes.
    for (int i = 0; i < 4; ++i) u |= uint32_t(uint8_t(b[at + i])) << (8 * i);
    return u;
}

// The fields land at fixed offsets that the readers use directly: magic at 0, version at 4,
// reserved word at 6, count at 8, style or tension at 10. Together they fill kHeadSize, so a
// change here must be matched in CheckHead and both Read functions.
QByteArray Head(const char (&magic)[4], int32_t version, int32_t count, int32_t word) {
    QByteArray out;
    out.append(magic, 4);
    PutI16(out, version);
    PutI16(out, 0);
    PutI16(out, count);
    PutI16(out, word);
    return out;
}

// The head's count when the bytes start with the magic and hold the head and `pointSize` bytes a
// point; else the reason they do not.
QString CheckHead(const QByteArray& bytes, const char (&magic)[4], const QString& extension, qsizetype pointSize,
                  int32_t& count) {
    // The size is tested first, since memcmp would otherwise read past the end of a shorter array.
    if (bytes.size() < 4 || std::memcmp(bytes.constData(), magic, 4) != 0)
        return QStringLiteral("not a %1 file: the first four bytes are not \"%2\"")
            .arg(extension, QString::fromLatin1(magic, 4));
    if (bytes.size() < kHeadSize) return QStringLiteral("the file ends inside its head");
    count = I16At(bytes, 8);
    // The count is signed, so FF FF arrives as -1 and is refused here. The range also bounds the
    // size computed below and the vectors that the Read functions allocate from it.
    if (count < kMinPoints || count > kMaxPoints)
        return QStringLiteral("the point count %1 is outside %2 to %3").arg(count).arg(kMinPoints).arg(kMaxPoints);
    // Three track points of 8 bytes need 12 + 24 = 36 bytes; a longer array passes.
    if (bytes.size() < kHeadSize + pointSize * count)
        return QStringLiteral("the file ends inside its %1 points").arg(count);
    return {};
}

// Reads at most kLongestFile bytes of a regular file; the reason when it cannot.
QString ReadRegularFile(const QString& path, QByteArray& bytes) {
    if (path.isEmpty()) return QStringLiteral("no file");
    const QByteArray encoded = QFile::encodeName(path);
    // Non-blocking, so that a FIFO put in the file's place cannot hold the open.
    const int fd = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return QString::fromLocal8Bit(std::strerror(errno));
    struct stat info {};
    // The check is made on the open descriptor rather than on the path, so the file examined is
    // the very one that is read, even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return QStringLiteral("not a regular file");
    }
    bytes.resize(kLongestFile);
    qsizetype got = 0;
    // One read may return fewer bytes than asked for, so the loop goes on until the end of the
    // file or the limit of 12 + 8 * 99 = 804 bytes. An interrupted call is repeated.
    while (got < kLongestFile) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(kLongestFile - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The text is taken before the close, which may change errno.
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            return reason;
        }
        if (n == 0) break;
        got += n;
    }
    ::close(fd);
    // Cut to what really arrived, since CheckHead judges a truncated file by this size.
    bytes.resize(got);
    return {};
}

bool SaveBytes(const QString& path, const QByteArray& bytes) {
    // Empty bytes are how Write reports a refused record; stopping here keeps an existing file
    // from being replaced by an empty one.
    if (bytes.isEmpty() || path.isEmpty()) return false;
    return Common::SaveWholeFile(path, bytes);
}

}  // namespace

QByteArray Write(const CurvePack& curve) {
    if (curve.Point < kMinPoints || curve.Point > kMaxPoints || curve.XY.size() < size_t(curve.Point)) return {};
    QByteArray out = Head(kCurveMagic, kCurveVersion, curve.Point, curve.Style);
    for (int32_t i = 0; i < curve.Point; ++i) {
        out.append(char(curve.XY[size_t(i)].x));
        out.append(char(curve.XY[size_t(i)].y));
    }
    return out;
}

QByteArray Write(const TrackCurvePack& track) {
    if (track.Point < kMinPoints || track.Point > kMaxPoints || track.XY.size() < size_t(track.Point)) return {};
    QByteArray out = Head(kTrackMagic, kTrackVersion, track.Point, track.Tension);
    for (int32_t i = 0; i < track.Point; ++i) {
        const Local::FLOATPOINT& p = track.XY[size_t(i)];
        // Read refuses such a coordinate, so the whole record is refused instead of producing a
        // file that cannot be loaded.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
        uint32_t u = 0;
        // The bits are copied, not the number converted: 1.0 is stored as 00 00 80 3F.
        std::memcpy(&u, &p.x, 4);
        PutU32(out, u);
        std::memcpy(&u, &p.y, 4);
        PutU32(out, u);
    }
    return out;
}

QString Read(const QByteArray& bytes, CurvePack& curve) {
    int32_t count = 0;
    if (QString reason = CheckHead(bytes, kCurveMagic, CurveExtension, 2, count); !reason.isEmpty()) return reason;
    // The points are gathered in a local list, so that a refusal halfway leaves the caller's
    // record untouched.
    std::vector<Local::BYTEPOINT> points(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        points[size_t(i)].x = uint8_t(bytes[kHeadSize + 2 * i]);
        points[size_t(i)].y = uint8_t(bytes[kHeadSize + 2 * i + 1]);
        // The engine walks a timing curve from left to right: a point that does not lie right of
        // the one before would make time run backwards.
        if (i > 0 && points[size_t(i)].x <= points[size_t(i - 1)].x)
            return QStringLiteral("the x of point %1 does not rise above the point before").arg(i);
    }
    // Reached only after every point has passed; the count and the list are replaced together and
    // stay in step.
    curve.Point = count;
    curve.Style = I16At(bytes, 10);
    curve.XY = std::move(points);
    return {};
}

QString Read(const QByteArray& bytes, TrackCurvePack& track) {
    int32_t count = 0;
    if (QString reason = CheckHead(bytes, kTrackMagic, TrackExtension, 8, count); !reason.isEmpty()) return reason;
    const bool integers = I16At(bytes, 4) == 1;
    std::vector<Local::FLOATPOINT> points(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        float xy[2] = {};
        for (int k = 0; k < 2; ++k) {
            const uint32_t u = U32At(bytes, kHeadSize + 8 * i + 4 * k);
            if (integers) {
                // An Int32 is always finite and needs no check, but a Single holds whole numbers
                // exactly only up to 16777216; 16777217 becomes 16777216.
                xy[k] = float(int32_t(u));
            } else {
                std::memcpy(&xy[k], &u, 4);
                if (!std::isfinite(xy[k]))
                    return QStringLiteral("a coordinate of point %1 is not a finite number").arg(i);
            }
        }
        points[size_t(i)] = {xy[0], xy[1]};
    }
    track.Point = count;
    track.Tension = I16At(bytes, 10);
    track.XY = std::move(points);
    return {};
}

QString Load(const QString& path, CurvePack& curve) {
    QByteArray bytes;
    if (QString reason = ReadRegularFile(path, bytes); !reason.isEmpty()) return reason;
    return Read(bytes, curve);
}

QString Load(const QString& path, TrackCurvePack& track) {
    QByteArray bytes;
    // A file longer than the read limit still loads, because the limit covers the head and the
    // largest permitted number of points.
    if (QString reason = ReadRegularFile(path, bytes); !reason.isEmpty()) return reason;
    return Read(bytes, track);
}

bool Save(const QString& path, const CurvePack& curve) { return SaveBytes(path, Write(curve)); }

bool Save(const QString& path, const TrackCurvePack& track) { return SaveBytes(path, Write(track)); }

}  // namespace CurveFile
