// The sample projects of the File menu, made of the sample pictures.
#include "tools/samples/sample_projects.h"

#include "tools/samples/sample_pictures.h"

#include <functional>
#include <stdexcept>

namespace samples {

namespace {

std::vector<QPointF> HeadDots(const QString& picture, const std::function<void(HeadShape&)>& pose = {}) {
    HeadShape shape = std::get<HeadShape>(PictureNamed(picture).shape);
    if (pose) pose(shape);
    return PointsOf(shape).All();
}

// A morph from one picture to another, each key frame's dots on its own picture's features.
SampleSequence Morph(const QString& from, const QString& to, int frames = 40, int morphType = 0) {
    SampleSequence s;
    s.morphType = morphType;
    s.source = {from, PictureNamed(from).Points()};
    s.target = {to, PictureNamed(to).Points()};
    s.lines = PictureNamed(from).Lines();
    s.frames = frames;
    return s;
}

// A warp of one picture: both key frames show it, and one of them has its dots in another pose of
// the face. Only the key frame whose dots lie on the drawn features is drawn, warped (morph type 2
// the source, 3 the target), so a warp into a pose starts on the picture itself and a warp back
// out of it ends there: the sequences of a long warp follow on without a jump.
SampleSequence Warp(const QString& picture, const std::function<void(HeadShape&)>& from,
                    const std::function<void(HeadShape&)>& to, int frames = 24) {
    if (from && to) throw std::logic_error("a warp goes into a pose or out of it");
    SampleSequence s;
    s.source = {picture, HeadDots(picture, from)};
    s.target = {picture, HeadDots(picture, to)};
    s.lines = HeadLines();
    s.frames = frames;
    s.stayBefore = 2;
    s.stayAfter = 2;
    s.morphType = from ? 3 : 2;
    return s;
}

void Smile(HeadShape& h) {
    h.smile = 0.09;
    h.mouthWidth *= 1.2;
    h.eyeOpen *= 0.7;
}

void Surprise(HeadShape& h) {
    h.mouthOpen = 0.22;
    h.mouthWidth *= 0.8;
    h.eyeOpen *= 1.25;
    h.browLift *= 1.5;
}

std::vector<SampleProject> MakeProjects() {
    const auto children = [] {
        std::vector<SampleSequence> s;
        for (int i = 1; i < 4; ++i)
            s.push_back(Morph(QStringLiteral("Child %1.jpg").arg(i), QStringLiteral("Child %1.jpg").arg(i + 1), 30));
        return s;
    };
    std::vector<SampleProject> p;
    p.push_back({QStringLiteral("Butterfly"), 0, {Morph(QStringLiteral("Butterfly 1.jpg"), QStringLiteral("Butterfly 2.jpg"))}});
    p.push_back({QStringLiteral("Dream"), 0, {Morph(QStringLiteral("Dream 1.jpg"), QStringLiteral("Dream 2.jpg"))}});
    p.push_back({QStringLiteral("Girl"), 0, {Morph(QStringLiteral("Girl.jpg"), QStringLiteral("Woman.jpg"))}});
    // Layers: the first sequence is the top layer. Cut-out figures morph with morph type 1 (the
    // target over the source, both with their transparency) above the landscape.
    const SampleSequence landscape = Morph(QStringLiteral("Meadow.jpg"), QStringLiteral("Sunset.jpg"));
    p.push_back({QStringLiteral("Girl (Layer)"), 1,
                 {Morph(QStringLiteral("Girl Cutout.png"), QStringLiteral("Woman Cutout.png"), 40, 1), landscape}});
    p.push_back({QStringLiteral("Girl (Shadow)"), 0, {Morph(QStringLiteral("Girl.jpg"), QStringLiteral("Girl Shadow.jpg"))}});
    p.push_back({QStringLiteral("Head"), 0, {Morph(QStringLiteral("Head 1.jpg"), QStringLiteral("Head 2.jpg"))}});
    p.push_back({QStringLiteral("Cheetah"), 0, {Morph(QStringLiteral("Woman.jpg"), QStringLiteral("Cheetah.jpg"))}});
    p.push_back({QStringLiteral("Miss"), 0, {Morph(QStringLiteral("Miss 1.jpg"), QStringLiteral("Miss 2.jpg"))}});
    p.push_back({QStringLiteral("Monalisa"), 0, {Morph(QStringLiteral("Portrait.jpg"), QStringLiteral("Girl.jpg"))}});
    p.push_back({QStringLiteral("Children"), 0, children()});
    SampleSequence landscape30 = landscape;
    landscape30.frames = 30;
    p.push_back({QStringLiteral("Children (Layer)"), 1,
                 {Morph(QStringLiteral("Child 1 Left.png"), QStringLiteral("Child 2 Left.png"), 30, 1),
                  Morph(QStringLiteral("Child 3 Right.png"), QStringLiteral("Child 4 Right.png"), 30, 1), landscape30}});
    p.push_back({QStringLiteral("Cat"), 0, {Warp(QStringLiteral("Cat.jpg"), {}, Smile)}});
    p.push_back({QStringLiteral("Dog"), 0, {Warp(QStringLiteral("Dog.jpg"), {}, Surprise)}});
    p.push_back({QStringLiteral("Baby Face"), 0,
                 {Warp(QStringLiteral("Baby.jpg"), {}, Smile), Warp(QStringLiteral("Baby.jpg"), Smile, {}),
                  Warp(QStringLiteral("Baby.jpg"), {}, Surprise), Warp(QStringLiteral("Baby.jpg"), Surprise, {})}});
    return p;
}

}  // namespace

const std::vector<SampleProject>& Projects() {
    static const std::vector<SampleProject> projects = MakeProjects();
    return projects;
}

const std::vector<std::pair<QString, QString>>& ProjectCopies() {
    static const std::vector<std::pair<QString, QString>> copies = {{QStringLiteral("Girl"), QStringLiteral("girl")}};
    return copies;
}

}  // namespace samples
