// The face mixer's kept mixes between its windows (FaceMixKept.h).
#include "editor/face/FaceMixKept.h"

#include <map>
#include <utility>

namespace FaceMix {

namespace {

struct Store {
    std::weak_ptr<clsMovie> movie;
    std::map<int32_t, KeptMixes> lists;
};

Store& Kept() {
    static Store store;
    return store;
}

bool SameMovie(const std::shared_ptr<clsMovie>& movie) {
    const std::shared_ptr<clsMovie> owner = Kept().movie.lock();
    return movie && owner == movie;
}

}  // namespace

KeptMixes KeptFor(const std::shared_ptr<clsMovie>& movie, int32_t sources) {
    if (!SameMovie(movie)) return {};
    const auto it = Kept().lists.find(sources);
    return it == Kept().lists.end() ? KeptMixes() : it->second;
}

void Keep(const std::shared_ptr<clsMovie>& movie, int32_t sources, KeptMixes mixes) {
    if (!movie) return;
    if (!SameMovie(movie)) {
        Kept().lists.clear();
        Kept().movie = movie;
    }
    bool whole = !mixes.weights.empty() && mixes.weights.size() == mixes.pictures.size();
    for (const std::vector<float>& row : mixes.weights) whole = whole && row.size() == size_t(2 * sources);
    if (!whole) {
        Kept().lists.erase(sources);
        return;
    }
    Kept().lists[sources] = std::move(mixes);
}

void ForgetKept() {
    Kept().lists.clear();
    Kept().movie.reset();
}

}  // namespace FaceMix
