// The named files in order, decoded a batch at a time over the slice pool, the next batch beside the
// loads that take the last one's pictures.
#include "engine/keyframe/ComingPictures.h"

#include "platform/threads/Aside.h"
#include "platform/threads/Slices.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace comingpictures {

namespace {

struct Coming {
    std::string identity, url;
    std::unique_ptr<PowerImage> picture;  // once decoded
    bool decoding = false;                // in the batch that decodes beside the loads
};

// Called on the thread that loads key frames only, as the engine is. A batch's decoders touch their
// own entries alone, and the loading thread leaves those entries be until the batch has ended.
struct Files {
    std::deque<Coming> files;
    bool running = false;   // a batch decodes beside the loads
    threads::Aside beside;  // last: it ends, waiting for its batch, before the entries go
};

Files& State() {
    static Files state;
    return state;
}

// Waits for the batch decoding beside the loads, if any.
void Finish(Files& s) {
    if (!s.running) return;
    s.running = false;
    try {
        s.beside.Wait();
    } catch (...) {
        // Its pictures not made are left to their loads, as Decode leaves them.
    }
    for (Coming& c : s.files) c.decoding = false;
}

// The entries from the front not decoded yet, as many as leave `most` pictures decoded at most.
std::vector<Coming*> NextBatch(std::deque<Coming>& files, size_t most) {
    size_t waiting = 0;
    std::vector<Coming*> batch;
    for (Coming& c : files) {
        if (waiting + batch.size() >= most) break;
        if (c.picture) ++waiting;
        else batch.push_back(&c);
    }
    return batch;
}

// Decodes the batch over the slice pool. A picture that cannot be made (no memory) is left to its
// load, which decodes it itself.
void Decode(const std::vector<Coming*>& batch) {
    threads::RunInSlices(int(batch.size()), int(batch.size()), [&batch](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            try {
                batch[size_t(i)]->picture = std::make_unique<PowerImage>(batch[size_t(i)]->url.c_str());
            } catch (...) {
                batch[size_t(i)]->picture.reset();
            }
        }
    });
}

// Starts the next batch on the thread beside, once the pictures decoded and waiting are fewer than
// half a batch: the loads build their key frames from those meanwhile. The picture just taken
// counts among the kBatch.
void DecodeAhead(Files& s) {
    if (s.running) return;
    const size_t waiting = size_t(std::count_if(s.files.begin(), s.files.end(), [](const Coming& c) { return c.picture != nullptr; }));
    if (waiting >= kBatch / 2) return;
    std::vector<Coming*> batch = NextBatch(s.files, kBatch - 1);
    if (batch.empty()) return;
    for (Coming* c : batch) c->decoding = true;
    try {
        s.beside.Start([batch] { Decode(batch); });
        s.running = true;
    } catch (...) {
        // No thread beside: the loads decode their batches themselves.
        for (Coming* c : batch) c->decoding = false;
    }
}

}  // namespace

void Name(const std::string& identity, const char* url) {
    if (identity.empty() || !url) return;
    std::deque<Coming>& files = State().files;
    if (std::any_of(files.begin(), files.end(), [&](const Coming& c) { return c.identity == identity; })) return;
    files.push_back({identity, url, nullptr});
}

std::unique_ptr<PowerImage> Take(const std::string& identity) {
    Files& s = State();
    std::deque<Coming>& files = s.files;
    const auto at = std::find_if(files.begin(), files.end(), [&](const Coming& c) { return c.identity == identity; });
    if (identity.empty() || at == files.end()) return nullptr;
    if (std::any_of(files.begin(), std::next(at), [](const Coming& c) { return c.decoding; })) Finish(s);
    files.erase(files.begin(), at);
    if (!files.front().picture) {
        Finish(s);
        Decode(NextBatch(files, kBatch));
    }
    std::unique_ptr<PowerImage> picture = std::move(files.front().picture);
    files.pop_front();
    DecodeAhead(s);
    // Decoded on a worker thread: its outcome becomes this thread's last read, as the load's own would.
    if (picture) PowerImage::Adopt(*picture);
    return picture;
}

std::unique_ptr<PowerImage> TakeOrRead(const std::string& identity, const char* url) {
    std::unique_ptr<PowerImage> picture = Take(identity);
    return picture ? std::move(picture) : std::make_unique<PowerImage>(url);
}

void Forget() {
    Files& s = State();
    Finish(s);
    s.files.clear();
}

size_t Named() { return State().files.size(); }

size_t Decoded() {
    Files& s = State();
    Finish(s);
    return size_t(std::count_if(s.files.begin(), s.files.end(), [](const Coming& c) { return c.picture != nullptr; }));
}

}  // namespace comingpictures
