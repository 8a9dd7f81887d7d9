// What the effect windows' tests drop on a thumbnail: a local file as a file manager carries it, and
// a short tone to drop as the movie's sound.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDropEvent>
#include <QMimeData>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <cstdint>

namespace apptest {

// Drops a local file on a thumbnail as a file manager would.
inline void DropFile(QWidget* well, const QString& file) {
    QMimeData carried;
    carried.setUrls({QUrl::fromLocalFile(file)});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(well, &enter);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(well, &drop);
}

// Two seconds of a tone as 16-bit mono WAV at 22050 Hz.
inline QByteArray Tone() {
    QByteArray samples;
    for (int i = 0; i < 44100; ++i) {
        const int16_t v = int16_t((i * 440 * 2 / 22050) % 2 ? 6000 : -6000);
        samples.append(reinterpret_cast<const char*>(&v), 2);
    }
    auto le32 = [](uint32_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    auto le16 = [](uint16_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    return "RIFF" + le32(36 + uint32_t(samples.size())) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(22050) +
           le32(44100) + le16(2) + le16(16) + "data" + le32(uint32_t(samples.size())) + samples;
}

}  // namespace apptest
