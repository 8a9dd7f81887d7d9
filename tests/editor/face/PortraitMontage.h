// Pictures of several real faces for the face tests: portraits of tests/data/faces/portraits drawn
// at chosen sizes and places on a grey wall, with each portrait's face box where it landed.
#pragma once

#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

namespace facetest {

// One portrait of a montage: its file in the portraits folder, the factor it is drawn at and where its
// top-left corner goes.
struct Placing {
    QString file;
    double scale;
    QPoint at;
};

// Draws the portraits on a grey picture of `size`, saves it as `path` and gives each portrait's face
// box (its teacher box from boxes.txt) where it landed, in the montage's pixels; empty when a portrait
// or its box is missing or the picture cannot be saved.
std::vector<QRectF> Montage(const QString& path, QSize size, const std::vector<Placing>& placings);

// Three portraits on a 710 x 440 wall: a middle-sized one on the left, a small one in the middle and
// the largest on the right, so that neither the first found nor the leftmost is the largest by chance.
// The boxes come back in that order: middle-sized, small, largest.
std::vector<QRectF> ThreePortraits(const QString& path);

// The first `count` portraits of the folder, in file name order.
QStringList PortraitFiles(int count);

}  // namespace facetest
