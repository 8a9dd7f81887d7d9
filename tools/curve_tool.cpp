// Build-time tool and inspector of curve files. "install DIR" writes the curves the application
// ships (timing curves ".bcv", track curves ".btc") into DIR with the editor's own writer and reads
// each back, failing when one does not read back as written. "dump FILE" prints the points of a
// curve or track-curve file as JSON, or exits with 1 and the reason the file is refused.
#include "editor/effects/CurveFile.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct InstalledCurve {
    const char* name;
    int32_t style;
    std::vector<std::pair<int, int>> points;
};

struct InstalledTrack {
    const char* name;
    int32_t tension;
    std::vector<std::pair<float, float>> points;
};

// Timing curves: time along x, progress along y, both 0 to 255.
const std::vector<InstalledCurve>& Curves() {
    static const std::vector<InstalledCurve> curves = {
        {"Linear", 1, {{0, 0}, {255, 255}}},
        {"Ease In", 0, {{0, 0}, {64, 16}, {128, 64}, {192, 144}, {255, 255}}},
        {"Ease Out", 0, {{0, 0}, {64, 112}, {128, 192}, {192, 240}, {255, 255}}},
        {"Ease In and Out", 0, {{0, 0}, {64, 40}, {128, 128}, {192, 215}, {255, 255}}},
        {"Hold in the Middle", 0, {{0, 0}, {80, 120}, {176, 136}, {255, 255}}},
    };
    return curves;
}

// Tracks: the straight path runs from (0, 0) to (255, 0).
const std::vector<InstalledTrack>& Tracks() {
    static const std::vector<InstalledTrack> tracks = {
        {"Straight", 10, {{0, 0}, {255, 0}}},
        {"Arc", 10, {{0, 0}, {127.5f, -60}, {255, 0}}},
        {"Wave", 10, {{0, 0}, {64, -40}, {128, 0}, {192, 40}, {255, 0}}},
    };
    return tracks;
}

int Fail(const QString& text) {
    std::fprintf(stderr, "curve_tool: %s\n", text.toLocal8Bit().constData());
    return 1;
}

template <typename Pack> bool SameAs(const Pack& a, const Pack& b) {
    return CurveFile::Write(a) == CurveFile::Write(b);
}

int Install(const QString& folder) {
    if (!QDir().mkpath(folder)) return Fail(QStringLiteral("cannot make %1").arg(folder));
    for (const InstalledCurve& c : Curves()) {
        CurvePack pack;
        pack.Style = c.style;
        for (const auto& [x, y] : c.points) pack.XY.push_back({uint8_t(x), uint8_t(y)});
        pack.Point = int32_t(pack.XY.size());
        const QString path = folder + QLatin1Char('/') + QString::fromUtf8(c.name) + CurveFile::CurveExtension;
        if (!CurveFile::Save(path, pack)) return Fail(QStringLiteral("cannot write %1").arg(path));
        CurvePack back;
        const QString reason = CurveFile::Load(path, back);
        if (!reason.isEmpty() || !SameAs(pack, back)) return Fail(QStringLiteral("%1 does not read back: %2").arg(path, reason));
    }
    for (const InstalledTrack& t : Tracks()) {
        TrackCurvePack pack;
        pack.Tension = t.tension;
        for (const auto& [x, y] : t.points) pack.XY.push_back({x, y});
        pack.Point = int32_t(pack.XY.size());
        const QString path = folder + QLatin1Char('/') + QString::fromUtf8(t.name) + CurveFile::TrackExtension;
        if (!CurveFile::Save(path, pack)) return Fail(QStringLiteral("cannot write %1").arg(path));
        TrackCurvePack back;
        const QString reason = CurveFile::Load(path, back);
        if (!reason.isEmpty() || !SameAs(pack, back)) return Fail(QStringLiteral("%1 does not read back: %2").arg(path, reason));
    }
    return 0;
}

QString Number(float v) {
    // Shortest text that reads back as the same Single; JSON has no NaN, and none is ever read.
    return QString::number(double(v), 'g', 9);
}

int Dump(const QString& path) {
    CurvePack curve;
    const QString curveReason = CurveFile::Load(path, curve);
    if (curveReason.isEmpty()) {
        QString out = QStringLiteral("{\"kind\": \"curve\", \"style\": %1, \"points\": [").arg(curve.Style);
        for (int32_t i = 0; i < curve.Point; ++i)
            out += QStringLiteral("%1[%2, %3]").arg(i ? QStringLiteral(", ") : QString()).arg(curve.XY[size_t(i)].x).arg(curve.XY[size_t(i)].y);
        std::printf("%s]}\n", out.toUtf8().constData());
        return 0;
    }
    TrackCurvePack track;
    const QString trackReason = CurveFile::Load(path, track);
    if (trackReason.isEmpty()) {
        QString out = QStringLiteral("{\"kind\": \"track\", \"tension\": %1, \"points\": [").arg(track.Tension);
        for (int32_t i = 0; i < track.Point; ++i)
            out += QStringLiteral("%1[%2, %3]")
                       .arg(i ? QStringLiteral(", ") : QString(), Number(track.XY[size_t(i)].x), Number(track.XY[size_t(i)].y));
        std::printf("%s]}\n", out.toUtf8().constData());
        return 0;
    }
    // The reason of the kind the file claims to be by its magic; the curve's when it is neither.
    const QString& reason = trackReason.startsWith(QStringLiteral("not a ")) ? curveReason : trackReason;
    return Fail(QStringLiteral("%1: %2").arg(path, reason));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QString::fromLatin1(argv[1]) == QLatin1String("install")) return Install(QFile::decodeName(argv[2]));
    if (argc == 3 && QString::fromLatin1(argv[1]) == QLatin1String("dump")) return Dump(QFile::decodeName(argv[2]));
    std::fprintf(stderr, "usage: curve_tool install FOLDER | curve_tool dump FILE\n");
    return 2;
}
