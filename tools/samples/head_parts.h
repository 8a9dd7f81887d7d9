// The parts of a sample head's drawing, each traced along the head's feature points: the body, the
// hair, the eyes, brows and ears of every head, the nose, mouth and cheeks of a person, and the
// markings and muzzle of an animal.
#pragma once

#include "tools/samples/head_shape.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace samples {

// A head with its points and its centre and half sizes at hand.
struct HeadFrame {
    const HeadShape& h;
    const HeadPoints& p;
    double cx, cy, hw, hh;
};

void DrawBody(QPainter& g, const HeadFrame& f, QColor colour);
void DrawEars(QPainter& g, const HeadFrame& f);
void DrawEye(QPainter& g, const HeadFrame& f, const std::vector<QPointF>& eye);
void DrawBrow(QPainter& g, const HeadFrame& f, const std::vector<QPointF>& brow);

void DrawHairBack(QPainter& g, const HeadFrame& f);
void DrawHairFront(QPainter& g, const HeadFrame& f);
void DrawPersonNose(QPainter& g, const HeadFrame& f);
void DrawPersonMouth(QPainter& g, const HeadFrame& f);
void DrawCheeks(QPainter& g, const HeadFrame& f);
// The shade round the eyes, under the brows.
void DrawEyeShadows(QPainter& g, const HeadFrame& f);

// Stripes, spots or a blaze, inside the head's outline.
void DrawMarkings(QPainter& g, const HeadFrame& f, const QPainterPath& head);
void DrawAnimalMuzzle(QPainter& g, const HeadFrame& f);

}  // namespace samples
