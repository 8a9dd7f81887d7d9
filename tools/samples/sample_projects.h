// The sample projects of the File menu: for each its kind and its sequences with the dots and
// connect lines of both key frames, on the sample pictures.
#pragma once

#include <QPointF>
#include <QString>

#include <utility>
#include <vector>

namespace samples {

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
