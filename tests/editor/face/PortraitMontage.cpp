// Montages of the test portraits, with their teacher boxes carried along.
#include "tests/editor/face/PortraitMontage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <map>

namespace facetest {

namespace {

// Draws portrait photos onto one grey picture and works out where each photo's face box lands.
// Montage reads the box table afresh on each call, looks up photo and box by the same file name,
// and applies one scale and offset to both, so the returned boxes match the drawn pixels.
// ThreePortraits is a fixed layout passed to it.
const QString kPortraits = QStringLiteral(BV_TEST_FACES_DIR "/portraits");

// The teacher boxes of the portraits (file name to its square face box, in the photo's pixels).
std::map<QString, QRectF> TeacherBoxes() {
    std::map<QString, QRectF> boxes;
    QFile list(kPortraits + QStringLiteral("/boxes.txt"));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) return boxes;
    while (!list.atEnd()) {
        const QStringList f = QString::fromLatin1(list.readLine()).simplified().split(QLatin1Char(' '));
        // Only lines of exactly five fields count (name, left, top, width, height); a repeated
        // name keeps its last box.
        if (f.size() == 5) boxes[f[0]] = QRectF(f[1].toDouble(), f[2].toDouble(), f[3].toDouble(), f[4].toDouble());
    }
    return boxes;
}

}  // namespace

std::vector<QRectF> Montage(const QString& path, QSize size, const std::vector<Placing>& placings) {
    const std::map<QString, QRectF> teacher = TeacherBoxes();
    QImage montage(size, QImage::Format_RGB32);
    montage.fill(qRgb(128, 128, 128));
    std::vector<QRectF> faces;
    {
        // The painter lives in a block of its own so that it has finished with the picture before
        // save.
        QPainter g(&montage);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const Placing& p : placings) {
            const QImage photo(kPortraits + QLatin1Char('/') + p.file);
            const auto box = teacher.find(p.file);
            if (photo.isNull() || box == teacher.end()) return {};
            g.drawImage(QRectF(p.at, QSizeF(photo.size()) * p.scale), photo);
            const QRectF b = box->second;
            // With scale 0.55 at x 232, a box starting at 100 in the photo starts at 232 + 55 =
            // 287 here.
            faces.emplace_back(p.at.x() + b.x() * p.scale, p.at.y() + b.y() * p.scale, b.width() * p.scale,
                               b.height() * p.scale);
        }
    }
    if (!montage.save(path)) return {};
    return faces;
}

std::vector<QRectF> ThreePortraits(const QString& path) {
    return Montage(path, QSize(710, 440),
                   {{QStringLiteral("A000014.jpg"), 1.0, QPoint(0, 80)},
                    {QStringLiteral("A000022.jpg"), 0.55, QPoint(232, 170)},
                    {QStringLiteral("A000055.jpg"), 1.6, QPoint(350, 0)}});
}

QStringList PortraitFiles(int count) {
    return QDir(kPortraits).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name).mid(0, count);
}

}  // namespace facetest
