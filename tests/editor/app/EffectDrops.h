// What the effect windows' tests drop on a thumbnail: a local file as a file manager carries it, and
// a short tone to drop as the movie's sound.
#pragma once

#include "tests/support/fixtures/WaveFixture.h"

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
    return QByteArray::fromStdString(fixtures::WaveBytes(fixtures::SquareTone(44100, 22050, 6000), 1, 22050));
}

}  // namespace apptest
