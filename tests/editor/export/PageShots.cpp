// Chromium shots of a web page's video and their comparison with decoded frames.
#include "tests/editor/export/PageShots.h"

#include <QDir>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace exporttest {

// Runs the browser script once for all the times, turns its output lines into shots, and rates
// pictures against raw RGBA frames. Each shot's picture is converted to RGBA8888 so that its bytes
// lie in the order the PSNR reads from a frame.
std::vector<Shot> ShootPage(const QString& url, const QString& scratch, const QStringList& times) {
    QDir().mkpath(scratch);
    QProcess browser;
    browser.start(QStringLiteral("python3"), QStringList{QStringLiteral(BV_PAGE_IN_BROWSER), url, scratch + QStringLiteral("/profile"),
                                                         scratch + QStringLiteral("/shot")} + times);
    std::vector<Shot> shots;
    // Also false when the program cannot start; after a timeout the killed process is waited for
    // before its object goes.
    if (!browser.waitForFinished(60000)) {
        browser.kill();
        browser.waitForFinished();
        ADD_FAILURE() << "the browser did not finish";
        return shots;
    }
    EXPECT_EQ(browser.exitCode(), 0) << browser.readAllStandardError().toStdString();
    for (const QByteArray& line : browser.readAllStandardOutput().split('\n')) {
        if (line.trimmed().isEmpty()) continue;
        Shot shot;
        shot.state = QJsonDocument::fromJson(line).object();
        // The line's "png" value is a file path, not image data.
        shot.picture = QImage(shot.state.value(QStringLiteral("png")).toString()).convertToFormat(QImage::Format_RGBA8888);
        shots.push_back(shot);
    }
    return shots;
}

double Psnr(const QImage& picture, const std::vector<uint8_t>& frame) {
    double sum = 0;
    for (int y = 0; y < picture.height(); ++y) {
        // Rows are fetched singly because a QImage may pad them, while the frame is indexed as
        // width * 4 bytes a row.
        const uchar* row = picture.constScanLine(y);
        for (int x = 0; x < picture.width() * 4; ++x) {
            if (x % 4 == 3) continue;
            const double d = double(row[x]) - double(frame[size_t(y) * size_t(picture.width()) * 4 + size_t(x)]);
            sum += d * d;
        }
    }
    const double mse = sum / (double(picture.width()) * picture.height() * 3);
    // Equal pictures would divide by zero, hence infinity; every colour byte off by 1 gives about
    // 48.1 dB.
    return mse == 0 ? std::numeric_limits<double>::infinity() : 10 * std::log10(255.0 * 255.0 / mse);
}

Nearest NearestFrame(const QImage& picture, const std::vector<std::vector<uint8_t>>& frames) {
    Nearest nearest;
    for (size_t n = 0; n < frames.size(); ++n) {
        const double psnr = Psnr(picture, frames[n]);
        // The first frame is always taken; a tie keeps the earlier one, and no frames leave index
        // -1.
        if (nearest.index < 0 || psnr > nearest.psnr) nearest = {int(n), psnr};
    }
    return nearest;
}

}  // namespace exporttest
