// A sample head (a person, a cat, a dog or a cheetah) as a few numbers, and the feature points that
// follow from them. The drawing traces these points and the sample projects put their dots on them,
// so a dot sits on the eye, nose, mouth or outline it names.
#pragma once

#include <QColor>
#include <QPointF>

#include <utility>
#include <vector>

namespace samples {

enum class Species { Person, Cat, Dog, Cheetah };
enum class Hair { None, Short, Long, Curls };

struct HeadShape {
    Species species = Species::Person;
    Hair hair = Hair::Short;
    QPointF centre{240, 290};   // middle of the face
    double halfWidth = 120;
    double halfHeight = 160;
    double jaw = 0.5;            // 0 round chin, 1 narrow pointed chin
    double eyeLevel = 0.18;      // eyes above the centre, in half heights
    double eyeSpacing = 0.42;    // eye centres from the middle, in half widths
    double eyeSize = 0.2;        // eye width, in half widths
    double eyeOpen = 0.45;       // eye height against its width
    double browLift = 0.16;      // brows above the eyes, in half heights
    double noseLength = 0.32;    // nose tip below the eyes, in half heights
    double noseWidth = 0.16;     // in half widths
    double mouthLevel = 0.5;     // mouth below the centre, in half heights
    double mouthWidth = 0.34;    // half the mouth, in half widths
    double smile = 0.0;          // corners raised, in half heights
    double mouthOpen = 0.05;     // lips apart, in half heights
    QColor skin{232, 190, 160};
    QColor hairColour{90, 55, 30};
    QColor iris{70, 110, 160};
    QColor lips{190, 90, 90};
    QColor backTop{170, 200, 230};
    QColor backBottom{60, 90, 140};
    QColor clothes{60, 120, 90};
    bool silhouette = false;     // the head as a shadow: one dark shape on a light wall
    bool cutout = false;         // the figure alone on a transparent ground, for a layer above others
};

// The feature points of a head, in this order.
struct HeadPoints {
    static constexpr int kOutline = 16;   // clockwise from the top of the head
    static constexpr int kEye = 4;        // outer corner, top, inner corner, bottom
    static constexpr int kBrow = 3;       // outer end, middle, inner end
    static constexpr int kNose = 4;       // bridge, left wing, tip, right wing
    static constexpr int kMouth = 4;      // left corner, top, right corner, bottom
    static constexpr int kCrown = 5;      // round the hair (or ears) from the left side over the top
    static constexpr int kShoulders = 2;  // left, right
    static constexpr int kCount = kOutline + 2 * kEye + 2 * kBrow + kNose + kMouth + kCrown + kShoulders;

    std::vector<QPointF> outline, leftEye, rightEye, leftBrow, rightBrow, nose, mouth, crown, shoulders;

    // Every point in the order above (left means the picture's left).
    std::vector<QPointF> All() const;
};

HeadPoints PointsOf(const HeadShape& head);

// Dot index pairs that the sample projects join with connect lines: the outline, both eyes and
// the mouth closed round, the brows, the nose and the crown as open runs.
std::vector<std::pair<int, int>> HeadLines();

}  // namespace samples
