// The named files in order, decoded a batch at a time over the slice pool.
#include "engine/keyframe/ComingPictures.h"

#include "platform/threads/Slices.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace comingpictures {

namespace {

struct Coming {
    std::string identity, url;
    std::unique_ptr<PowerImage> picture;  // once decoded
};

// Called on the thread that loads key frames only, as the engine is; the batch's decoders touch
// their own entries alone.
std::deque<Coming>& Files() {
    static std::deque<Coming> files;
    return files;
}

// Decodes the entry in front and the next ones not decoded yet, kBatch pictures at most waiting.
void DecodeFromFront(std::deque<Coming>& files) {
    size_t waiting = 0;
    std::vector<Coming*> batch;
    for (Coming& c : files) {
        if (waiting + batch.size() >= kBatch) break;
        if (c.picture) ++waiting;
        else batch.push_back(&c);
    }
    if (batch.empty()) return;
    threads::RunInSlices(int(batch.size()), int(batch.size()), [&batch](int begin, int end) {
        for (int i = begin; i < end; ++i) batch[size_t(i)]->picture = std::make_unique<PowerImage>(batch[size_t(i)]->url.c_str());
    });
}

}  // namespace

void Name(const std::string& identity, const char* url) {
    if (identity.empty() || !url) return;
    std::deque<Coming>& files = Files();
    if (std::any_of(files.begin(), files.end(), [&](const Coming& c) { return c.identity == identity; })) return;
    files.push_back({identity, url, nullptr});
}

std::unique_ptr<PowerImage> Take(const std::string& identity) {
    std::deque<Coming>& files = Files();
    const auto at = std::find_if(files.begin(), files.end(), [&](const Coming& c) { return c.identity == identity; });
    if (identity.empty() || at == files.end()) return nullptr;
    files.erase(files.begin(), at);
    if (!files.front().picture) DecodeFromFront(files);
    std::unique_ptr<PowerImage> picture = std::move(files.front().picture);
    files.pop_front();
    // Decoded on a worker thread: its outcome becomes this thread's last read, as the load's own would.
    if (picture) PowerImage::Adopt(*picture);
    return picture;
}

std::unique_ptr<PowerImage> TakeOrRead(const std::string& identity, const char* url) {
    std::unique_ptr<PowerImage> picture = Take(identity);
    return picture ? std::move(picture) : std::make_unique<PowerImage>(url);
}

void Forget() { Files().clear(); }

size_t Named() { return Files().size(); }

size_t Decoded() {
    const std::deque<Coming>& files = Files();
    return size_t(std::count_if(files.begin(), files.end(), [](const Coming& c) { return c.picture != nullptr; }));
}

}  // namespace comingpictures
