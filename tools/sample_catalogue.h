// The sample pictures and the sample projects made of them: what each picture shows (its shape)
// and, for each project of the File menu's samples, its kind and its sequences with the dots and
// connect lines of both key frames.
#pragma once

#include "tools/sample_shapes.h"

#include <QString>

#include <utility>
#include <variant>
#include <vector>

namespace samples {

struct SamplePicture {
    QString file;  // its name in the samples folder
    std::variant<HeadShape, ButterflyShape, SceneShape> shape;

    // The feature points the picture shows, and the lines that join them.
    std::vector<QPointF> Points() const;
    std::vector<std::pair<int, int>> Lines() const;
};

// Every picture the sample projects use.
const std::vector<SamplePicture>& Pictures();
// The picture of that file name; std::out_of_range for none.
const SamplePicture& PictureNamed(const QString& file);

struct SampleKeyFrame {
    QString picture;
    std::vector<QPointF> dots;
};

struct SampleSequence {
    SampleKeyFrame source, target;
    std::vector<std::pair<int, int>> lines;  // the same in both key frames
    int frames = 40;
    int stayBefore = 4;
    int stayAfter = 4;
    int morphType = 0;  // 0 both pictures warped and blended, 1 the same for pictures with
                        // transparency, 2 the source alone warped, 3 the target alone warped
};

struct SampleProject {
    QString name;          // the file name without ".blp": the menu caption without its "&"
    int projectType = 0;   // 0 sequences one after another, 1 layers
    std::vector<SampleSequence> sequences;
};

// The sample projects, in the order of the File menu's sample items.
const std::vector<SampleProject>& Projects();

// Further names under which a project is also written: the lower-case "girl" that the preview
// performance test and the diagnosis pages open, as a copy of "Girl".
const std::vector<std::pair<QString, QString>>& ProjectCopies();

}  // namespace samples
