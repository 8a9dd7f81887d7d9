// The sample pictures: people, children, a baby, a cat, a dog, a cheetah, two butterflies, cut-out
// figures for the layered samples and two landscapes.
#include "tools/samples/sample_pictures.h"

#include <functional>
#include <stdexcept>

namespace samples {

namespace {

// Holds the fixed catalogue of sample pictures, each a file name with the shape numbers it is
// drawn from. Person and Animal start a head from default numbers and hand it to a callback that
// changes some of them. MakePictures appends the entries in an order that matters, because the
// cut-out figures copy heads found earlier in the same list. Pictures builds the list on its first
// call and keeps it, and PictureNamed searches that list. Points and Lines choose by the kind of
// shape held, so that the index pairs of one fit the dots of the other.
HeadShape Person(const std::function<void(HeadShape&)>& change) {
    HeadShape h;
    change(h);
    return h;
}

// Sets the numbers the animals share, then runs change last so that a picture's own values win.
// The cat's callback, for one, leaves jaw and the eye numbers alone and so keeps those given here.
HeadShape Animal(Species species, const std::function<void(HeadShape&)>& change) {
    HeadShape h;
    h.species = species;
    h.hair = Hair::None;
    // A person's default centre is 30 pixels higher. Ears need the room: the cat's tips lie 1.7
    // half heights above the centre, at 320 - 1.7 * 130 = 99.
    h.centre = {240, 320};
    h.halfWidth = 140;
    h.halfHeight = 140;
    h.jaw = 0.45;
    h.eyeLevel = 0.14;
    h.eyeSpacing = 0.42;
    h.eyeSize = 0.28;
    h.eyeOpen = 0.55;
    h.browLift = 0.18;
    h.noseLength = 0.36;
    h.noseWidth = 0.12;
    h.mouthLevel = 0.5;
    h.mouthWidth = 0.22;
    h.lips = QColor(120, 60, 60);
    change(h);
    return h;
}

// Searches the list as built so far. PictureNamed cannot do this job inside MakePictures, since it
// goes through Pictures(), whose static list is still being initialised at that moment.
size_t Index(const std::vector<SamplePicture>& pictures, const QString& file) {
    for (size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i].file == file) return i;
    // An unknown name, or one added further down, ends here instead of giving an index past the
    // end.
    throw std::out_of_range("no sample picture " + file.toStdString());
}

// The list's order is also the order in which make_sample_pictures draws and saves the files.
std::vector<SamplePicture> MakePictures() {
    std::vector<SamplePicture> p;
    // Kept in a variable because the shadow below starts from the same numbers.
    const HeadShape girl = Person([](HeadShape& h) {
        h.hair = Hair::Long;
        h.halfWidth = 112;
        h.halfHeight = 148;
        h.jaw = 0.5;
        h.eyeSize = 0.25;
        h.eyeOpen = 0.5;
        h.noseLength = 0.3;
        h.noseWidth = 0.13;
        h.mouthWidth = 0.3;
        h.smile = 0.02;
        h.skin = QColor(240, 200, 175);
        h.hairColour = QColor(120, 70, 35);
        h.iris = QColor(60, 130, 110);
        h.lips = QColor(210, 100, 110);
        h.backTop = QColor(250, 220, 225);
        h.backBottom = QColor(190, 120, 150);
        h.clothes = QColor(230, 230, 240);
    });
    p.push_back({QStringLiteral("Girl.jpg"), girl});
    // Her shadow on the wall behind her: the same head a little larger, lower and to the right.
    HeadShape shadow = girl;
    shadow.silhouette = true;
    // Features are placed relative to the centre and half sizes, so they move and grow with the
    // head. The centre goes from (240, 290) to (262, 304) and the half sizes from 112 x 148 to
    // about 121 x 157.
    shadow.centre += QPointF(22, 14);
    shadow.halfWidth *= 1.08;
    shadow.halfHeight *= 1.06;
    p.push_back({QStringLiteral("Girl Shadow.jpg"), shadow});
    // Numbers not set here keep the defaults of HeadShape, such as the centre (240, 290) and
    // mouthOpen 0.05. Changing a default therefore changes each picture that leaves it alone.
    p.push_back({QStringLiteral("Woman.jpg"), Person([](HeadShape& h) {
                     h.hair = Hair::Long;
                     h.halfWidth = 122;
                     h.halfHeight = 165;
                     h.jaw = 0.62;
                     h.eyeSize = 0.21;
                     h.eyeOpen = 0.42;
                     h.smile = 0.035;
                     h.skin = QColor(245, 210, 185);
                     h.hairColour = QColor(215, 175, 95);
                     h.iris = QColor(110, 75, 40);
                     h.lips = QColor(200, 70, 80);
                     h.backTop = QColor(200, 225, 245);
                     h.backBottom = QColor(80, 120, 170);
                     h.clothes = QColor(150, 40, 60);
                 })});
    p.push_back({QStringLiteral("Dream 1.jpg"), Person([](HeadShape& h) {
                     h.hair = Hair::Curls;
                     h.halfWidth = 116;
                     h.halfHeight = 155;
                     h.jaw = 0.55;
                     // Eye height is a share of eye width, not of the head: with the default
                     // eyeSize the eye is 0.2 * 116 = 23.2 wide and 0.3 * 23.2, about 7 pixels,
                     // high.
                     h.eyeOpen = 0.3;
                     h.smile = 0.03;
                     h.skin = QColor(238, 205, 190);
                     h.hairColour = QColor(170, 60, 30);
                     h.iris = QColor(70, 120, 60);
                     h.backTop = QColor(120, 90, 170);
                     h.backBottom = QColor(30, 20, 70);
                     h.clothes = QColor(240, 220, 120);
                 })});
    p.push_back({QStringLiteral("Dream 2.jpg"), Person([](HeadShape& h) {
                     h.hair = Hair::Short;
                     h.halfWidth = 132;
                     h.halfHeight = 165;
                     h.jaw = 0.25;
                     h.eyeSize = 0.19;
                     h.eyeOpen = 0.38;
                     h.noseWidth = 0.19;
                     h.noseLength = 0.36;
                     h.mouthWidth = 0.36;
                     h.skin = QColor(200, 150, 115);
                     h.hairColour = QColor(30, 25, 20);
                     h.iris = QColor(60, 40, 25);
                     h.lips = QColor(160, 90, 80);
                     h.backTop = QColor(60, 80, 160);
                     h.backBottom = QColor(10, 15, 50);
                     h.clothes = QColor(40, 50, 70);
                 })});
    p.push_back({QStringLiteral("Head 1.jpg"), Person([](HeadShape& h) {
                     h.hair = Hair::Short;
                     h.halfWidth = 128;
                     h.halfHeight = 170;
                     h.jaw = 0.3;
                     h.eyeSize = 0.18;
                     h.eyeOpen = 0.4;
                     h.browLift = 0.13;
                     h.noseWidth = 0.18;
                     h.noseLength = 0.38;
                     h.mouthWidth = 0.33;
                     h.skin = QColor(225, 180, 150);
                     h.hairColour = QColor(70, 50, 35);
                     h.iris = QColor(80, 110, 140);
                     h.lips = QColor(170, 100, 95);
                     h.backTop = QColor(225, 225, 215);
                     h.backBottom = QColor(140, 140, 125);
                     h.clothes = QColor(50, 60, 110);
                 })});
    p.push_back({QStringLiteral("Head 2.jpg"), Person([](HeadShape& h) {
                     // A head without hair still gets five crown points, on an ellipse 1.08 times
                     // its half sizes, so its dot count and dot order equal those of a head with
                     // hair.
                     h.hair = Hair::None;
                     h.halfWidth = 124;
                     h.halfHeight = 178;
                     h.jaw = 0.42;
                     h.eyeSize = 0.17;
                     h.eyeOpen = 0.33;
                     h.browLift = 0.12;
                     h.noseWidth = 0.2;
                     h.noseLength = 0.42;
                     h.mouthWidth = 0.3;
                     // A negative smile lowers the corners of the mouth, here by 0.01 * 178 = 1.78
                     // pixels.
                     h.smile = -0.01;
                     h.skin = QColor(160, 110, 80);
                     h.hairColour = QColor(200, 200, 200);
                     h.iris = QColor(50, 35, 25);
                     h.lips = QColor(130, 75, 65);
                     h.backTop = QColor(230, 210, 170);
                     h.backBottom = QColor(150, 110, 70);
                     h.clothes = QColor(110, 40, 30);
                 })});
    p.push_back({QStringLiteral("Miss 1.jpg"), Person([](HeadShape& h) {
                     h.hair = Hair::Long;
                     h.halfWidth = 114;
                     h.halfHeight = 158;
                     h.jaw = 0.58;
                     h.eyeSize = 0.23;
                     h.smile = 0.04;
                     // The dark gap between the lips is this share of the half height: 0.08 * 158,
                     // about 12.6 pixels, against 7.9 with the default.
                     h.mouthOpen = 0.08;
                     h.skin = QColor(215, 170, 130);
                     h.hairColour = QColor(25, 20, 20);
                     h.iris = QColor(55, 35, 20);
                     h.lips = QColor(190, 60, 70);
                     h.backTop = QColor(250, 235, 200);
                     h.backBottom = QColor(220, 150, 80);
                     h.clothes = QColor(30, 30, 30);
                 })});
    p.push_back({QStringLiteral("Miss 2.jpg"), Person([](HeadShape& h) {
                     h.hair = Hair::Curls;
                     h.halfWidth = 120;
                     h.halfHeight = 152;
                     h.jaw = 0.48;
                     h.eyeSize = 0.22;
                     h.smile = 0.025;
                     h.skin = QColor(250, 215, 195);
                     h.hairColour = QColor(140, 50, 25);
                     h.iris = QColor(50, 110, 170);
                     h.lips = QColor(220, 110, 120);
                     h.backTop = QColor(200, 240, 230);
                     h.backBottom = QColor(70, 150, 140);
                     h.clothes = QColor(240, 240, 240);
                 })});
    p.push_back({QStringLiteral("Portrait.jpg"), Person([](HeadShape& h) {
                     h.hair = Hair::Long;
                     h.halfWidth = 112;
                     h.halfHeight = 160;
                     h.jaw = 0.55;
                     h.eyeSize = 0.2;
                     h.eyeOpen = 0.36;
                     // Brows are measured from the eyes, not from the centre: the eyes lie at 290
                     // - 0.18 * 160 = 261.2 and the brows 0.2 * 160 = 32 pixels above them.
                     h.browLift = 0.2;
                     h.mouthWidth = 0.28;
                     h.smile = 0.018;
                     h.skin = QColor(215, 175, 110);
                     h.hairColour = QColor(50, 35, 20);
                     h.iris = QColor(60, 45, 25);
                     h.lips = QColor(170, 100, 70);
                     h.backTop = QColor(120, 130, 80);
                     h.backBottom = QColor(40, 45, 25);
                     h.clothes = QColor(45, 40, 25);
                 })});
    // The loop below reads these four arrays with the same index, so entry i of each belongs to
    // child i + 1. Raising the loop's bound needs a further entry in all four.
    const QColor childHair[4] = {QColor(230, 200, 120), QColor(90, 50, 25), QColor(30, 25, 20), QColor(180, 80, 35)};
    const QColor childSkin[4] = {QColor(250, 215, 190), QColor(225, 180, 145), QColor(150, 100, 70), QColor(245, 205, 180)};
    const QColor childBack[4] = {QColor(255, 230, 150), QColor(170, 230, 170), QColor(160, 200, 250), QColor(250, 180, 170)};
    const Hair childHairStyle[4] = {Hair::Short, Hair::Long, Hair::Curls, Hair::Short};
    for (int i = 0; i < 4; ++i) {
        // The callback captures i and the arrays by reference, which works because Person runs it
        // before returning and does not keep it.
        p.push_back({QStringLiteral("Child %1.jpg").arg(i + 1), Person([&](HeadShape& h) {
                         h.hair = childHairStyle[i];
                         h.centre = {240, 300};
                         // From the first child to the last the head grows from 112 x 138 to 124 x
                         // 153, while the chin narrows, the eyes shrink from 0.25 to 0.22 and the
                         // smile flattens from 0.05 to 0.02.
                         h.halfWidth = 112 + 4 * i;
                         h.halfHeight = 138 + 5 * i;
                         h.jaw = 0.25 + 0.08 * i;
                         h.eyeLevel = 0.1;
                         h.eyeSize = 0.25 - 0.01 * i;
                         h.eyeOpen = 0.55;
                         h.noseLength = 0.28 + 0.02 * i;
                         h.noseWidth = 0.13;
                         h.mouthLevel = 0.45;
                         h.mouthWidth = 0.28;
                         h.smile = 0.05 - 0.01 * i;
                         // DrawPersonMouth paints an open mouth above 0.04 and a single line
                         // otherwise, so children 1 and 3 have parted lips and children 2 and 4
                         // closed ones.
                         h.mouthOpen = i % 2 ? 0.03 : 0.1;
                         h.skin = childSkin[i];
                         h.hairColour = childHair[i];
                         h.iris = QColor(60 + 30 * i, 90, 150 - 30 * i);
                         h.lips = QColor(215, 110, 110);
                         h.backTop = childBack[i];
                         h.backBottom = childBack[i].darker(170);
                         // Colour parts must stay within 0 to 255. The last child gets (180, 140,
                         // 100); at i = 5 the red part would be 300 and the colour invalid.
                         h.clothes = QColor(60 * i, 140, 220 - 40 * i);
                     })});
    }
    p.push_back({QStringLiteral("Baby.jpg"), Person([](HeadShape& h) {
                     h.hair = Hair::None;
                     h.centre = {240, 300};
                     h.halfWidth = 140;
                     h.halfHeight = 150;
                     h.jaw = 0.1;
                     // Puts the eyes almost at the middle of the face, at 300 - 0.06 * 150 = 291;
                     // the default level would put them at 273.
                     h.eyeLevel = 0.06;
                     h.eyeSpacing = 0.4;
                     h.eyeSize = 0.22;
                     h.eyeOpen = 0.6;
                     h.browLift = 0.15;
                     h.noseLength = 0.26;
                     h.noseWidth = 0.12;
                     h.mouthLevel = 0.42;
                     h.mouthWidth = 0.2;
                     h.mouthOpen = 0.02;
                     h.skin = QColor(252, 218, 196);
                     h.hairColour = QColor(200, 160, 100);
                     h.iris = QColor(80, 130, 200);
                     h.lips = QColor(230, 130, 130);
                     h.backTop = QColor(215, 235, 255);
                     h.backBottom = QColor(150, 190, 235);
                     h.clothes = QColor(250, 250, 200);
                 })});
    p.push_back({QStringLiteral("Cat.jpg"), Animal(Species::Cat, [](HeadShape& h) {
                     h.halfWidth = 145;
                     h.halfHeight = 130;
                     h.skin = QColor(215, 150, 80);
                     h.hairColour = QColor(150, 85, 35);
                     h.iris = QColor(140, 190, 60);
                     h.backTop = QColor(240, 235, 220);
                     h.backBottom = QColor(160, 140, 120);
                 })});
    p.push_back({QStringLiteral("Dog.jpg"), Animal(Species::Dog, [](HeadShape& h) {
                     h.halfWidth = 125;
                     h.halfHeight = 150;
                     h.jaw = 0.3;
                     h.eyeSize = 0.22;
                     h.eyeOpen = 0.7;
                     h.noseWidth = 0.2;
                     h.noseLength = 0.44;
                     // The nose tip comes to 299 + 0.44 * 150 = 365 and the mouth to 320 + 0.6 *
                     // 150 = 410. The shared level of 0.5 would leave 30 pixels between them
                     // instead of 45.
                     h.mouthLevel = 0.6;
                     h.mouthWidth = 0.3;
                     h.skin = QColor(185, 135, 85);
                     h.hairColour = QColor(90, 60, 35);
                     h.iris = QColor(70, 45, 25);
                     h.backTop = QColor(190, 225, 170);
                     h.backBottom = QColor(80, 140, 70);
                 })});
    p.push_back({QStringLiteral("Cheetah.jpg"), Animal(Species::Cheetah, [](HeadShape& h) {
                     // With ears shorter than the cat's, the tips lie 1.3 half heights up, at 300
                     // - 1.3 * 158, about 95, even with this higher centre and taller head.
                     h.centre = {240, 300};
                     h.halfWidth = 128;
                     h.halfHeight = 158;
                     h.jaw = 0.5;
                     h.eyeLevel = 0.18;
                     h.eyeSize = 0.23;
                     h.eyeOpen = 0.45;
                     h.noseLength = 0.34;
                     h.mouthLevel = 0.5;
                     h.mouthWidth = 0.26;
                     h.skin = QColor(225, 175, 95);
                     h.hairColour = QColor(35, 25, 15);
                     h.iris = QColor(200, 150, 40);
                     h.backTop = QColor(235, 215, 150);
                     h.backBottom = QColor(150, 120, 60);
                 })});
    // The layered samples: figures cut out of their backgrounds over a landscape from day to dusk.
    const auto cutout = [&p](const QString& from, const QString& name, QPointF centre, double scale) {
        // Works on a copy, so the picture named by from stays as it is. That picture must already
        // be in the list and must be a head: std::get throws for another kind of shape.
        HeadShape h = std::get<HeadShape>(p[Index(p, from)].shape);
        h.cutout = true;
        h.centre = centre;
        // One factor for both half sizes keeps the proportions, and the features follow as shares
        // of them. The centre is given outright and is not scaled.
        h.halfWidth *= scale;
        h.halfHeight *= scale;
        p.push_back({name, h});
    };
    // The .png ending matters: make_sample_pictures chooses the format by it, and a JPEG would
    // lose the transparent ground.
    cutout(QStringLiteral("Girl.jpg"), QStringLiteral("Girl Cutout.png"), {240, 300}, 0.8);
    cutout(QStringLiteral("Woman.jpg"), QStringLiteral("Woman Cutout.png"), {240, 300}, 0.8);
    // The children stand 105 pixels left or right of the middle. At this scale the face of child 1
    // spans about 73 to 197 and that of child 3 spans 279 to 411, so the two do not meet.
    cutout(QStringLiteral("Child 1.jpg"), QStringLiteral("Child 1 Left.png"), {135, 330}, 0.55);
    cutout(QStringLiteral("Child 2.jpg"), QStringLiteral("Child 2 Left.png"), {135, 330}, 0.55);
    cutout(QStringLiteral("Child 3.jpg"), QStringLiteral("Child 3 Right.png"), {345, 345}, 0.55);
    cutout(QStringLiteral("Child 4.jpg"), QStringLiteral("Child 4 Right.png"), {345, 345}, 0.55);
    p.push_back({QStringLiteral("Meadow.jpg"), SceneShape()});
    // Starts from the same defaults as the meadow, so whatever is not assigned below is equal in
    // both landscapes.
    SceneShape dusk;
    dusk.hills = {0.6, 0.6, 0.56, 0.53, 0.55, 0.58, 0.6};
    dusk.sun = {110, 300};
    dusk.sunRadius = 55;
    dusk.skyTop = QColor(60, 40, 110);
    dusk.skyBottom = QColor(250, 140, 70);
    dusk.sunColour = QColor(255, 120, 50);
    dusk.hillColour = QColor(60, 70, 60);
    dusk.groundColour = QColor(30, 40, 35);
    p.push_back({QStringLiteral("Sunset.jpg"), dusk});
    ButterflyShape monarch;
    p.push_back({QStringLiteral("Butterfly 1.jpg"), monarch});
    // The first butterfly is the plain default shape; this one changes its numbers but stays the
    // same kind, so both share one set of lines.
    ButterflyShape blue;
    blue.span = 185;
    blue.foreLift = 0.7;
    blue.hindDrop = 0.95;
    blue.hindWidth = 0.85;
    blue.bodyLength = 130;
    blue.wing = QColor(60, 120, 230);
    blue.edge = QColor(20, 25, 60);
    blue.spots = QColor(210, 240, 255);
    blue.backTop = QColor(250, 240, 200);
    blue.backBottom = QColor(230, 170, 90);
    p.push_back({QStringLiteral("Butterfly 2.jpg"), blue});
    return p;
}

}  // namespace

std::vector<QPointF> SamplePicture::Points() const {
    if (const auto* head = std::get_if<HeadShape>(&shape)) return PointsOf(*head).All();
    if (const auto* butterfly = std::get_if<ButterflyShape>(&shape)) return PointsOf(*butterfly).All();
    // Whatever is neither a head nor a butterfly is taken for a landscape. A further kind of shape
    // needs its own branch here and in Lines, or std::get throws.
    return PointsOf(std::get<SceneShape>(shape));
}

// The pairs depend on the kind of shape and not on its numbers. They index the list Points
// returns: in a head the outline is 0 to 15 and the left eye starts at 16, so reordering one side
// without the other joins the wrong dots.
std::vector<std::pair<int, int>> SamplePicture::Lines() const {
    if (std::holds_alternative<HeadShape>(shape)) return HeadLines();
    if (std::holds_alternative<ButterflyShape>(shape)) return ButterflyLines();
    return SceneLines();
}

const std::vector<SamplePicture>& Pictures() {
    // Built once, on the first call. The list is const and lives until the program ends, so
    // references to its entries stay valid; if building throws, the next call tries again.
    static const std::vector<SamplePicture> pictures = MakePictures();
    return pictures;
}

// The name must match exactly, ending and letter case included: "Girl.jpg" is found, "Girl" is
// not. The first match wins, so a second entry of the same name would never be returned.
const SamplePicture& PictureNamed(const QString& file) {
    for (const SamplePicture& p : Pictures())
        if (p.file == file) return p;
    throw std::out_of_range("no sample picture " + file.toStdString());
}

}  // namespace samples
