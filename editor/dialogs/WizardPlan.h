// The new-project wizard's rules that need no window: which files of the source list make which
// sequence for a list project, the frame count typed on the movie page, and the tests on a typed
// path and on the dot counts of a pairing.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace Wizard {

// The project types of the type page.
enum TASK_TYPE : int32_t { kTwoPictures = 0, kOnePicture = 1, kSequenceList = 2, kLayerList = 3 };
// The pages.
enum PAGE_TYPE : int32_t { kWelcome = 0, kType = 1, kSource = 2, kEdit = 3, kMovie = 4, kEffect = 5, kDots = 6 };

// One sequence of a list project: the list rows of its source and target key frames; target is -1
// when the sequence has only a source (the last of an odd layer list).
struct PlannedSequence {
    int32_t source = 0;
    int32_t target = -1;
    bool operator==(const PlannedSequence&) const = default;
};

// The sequences that `total` files make for a list project (types 2 and 3): a sequence morph
// chains file i to file i + 1, a layer morph takes the files in pairs. Empty below two files or for
// a picture project.
std::vector<PlannedSequence> BuildPlan(int32_t task, int32_t total);

// The movie page's frame count: the leading number of the text truncated toward zero, when it lies
// in minimum..maximum; nullopt otherwise (no number reads as 0).
std::optional<int32_t> FramesFromText(const QString& text, int32_t minimum, int32_t maximum);

// The page that Back leads to from `page`, or -1 on the first page: list projects skip the edit page.
int32_t BackTarget(int32_t page, int32_t task);

// True when a frame may hold `count` dots (the editor's dot limit).
bool DotsFit(int64_t count);

}  // namespace Wizard
