// The mixes the face mixer keeps while the project is open: what its Keep list held when it closed,
// one list for each number of sources, so that closing and opening the mixer again finds them. The
// project going (a new or another project, or the movie itself) forgets them.
#pragma once

#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

class clsMovie;

namespace FaceMix {

struct KeptMixes {
    std::vector<std::vector<float>> weights;  // a row per mix: the sources' features, then their shapes
    std::vector<QImage> pictures;             // a thumbnail per mix
};

// The list a mixer of `sources` sources over this movie left; empty when none did.
KeptMixes KeptFor(const std::shared_ptr<clsMovie>& movie, int32_t sources);
// The list a mixer of `sources` sources over this movie leaves as it closes; an empty list (or one
// whose rows are not for that many sources) forgets the earlier one.
void Keep(const std::shared_ptr<clsMovie>& movie, int32_t sources, KeptMixes mixes);
// Every kept list gone, as the project goes.
void ForgetKept();

}  // namespace FaceMix
