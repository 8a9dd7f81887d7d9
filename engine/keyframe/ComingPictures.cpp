// The named files in order, each decoded on a lane of its own ahead of its load: a lane whose
// picture is taken starts on the next named file at once, so that the decoding goes on beside the
// loads without waiting for a whole batch to end.
#include "engine/keyframe/ComingPictures.h"

#include "platform/threads/Aside.h"

#include <algorithm>
#include <array>
#include <deque>
#include <thread>
#include <utility>

namespace comingpictures {

namespace {

// The lanes decode the files after the one a load takes: with it, kBatch pictures at most.
constexpr size_t kLanes = kBatch - 1;

struct Coming {
    std::string identity, url;
    std::unique_ptr<PowerImage> picture;  // once decoded
    int lane = -1;                        // the lane decoding it, until the loading thread waits for it
};

// Called on the thread that loads key frames only, as the engine is. A lane touches its entry alone,
// and the loading thread leaves that entry be, and keeps it, until it has waited for the lane.
struct Files {
    std::deque<Coming> files;  // entries stay where they are while others come and go at the ends
    std::array<Coming*, kLanes> held{};
    // The work for the loading thread's waits, and that thread.
    std::deque<std::pair<const void*, std::function<void()>>> work;
    std::thread::id worker;
    std::array<threads::Aside, kLanes> lanes;  // last: each ends, waiting for its picture, before the entries go
};

Files& State() {
    static Files state;
    return state;
}

// Waits for the lane's picture, doing the next piece of the waiting work first while the lane still
// decodes; the entry is the loading thread's again.
void Finish(Files& s, int lane) {
    if (!s.work.empty() && s.worker == std::this_thread::get_id() && s.lanes[size_t(lane)].Running()) {
        const std::function<void()> piece = std::move(s.work.front().second);
        s.work.pop_front();
        try {
            piece();
        } catch (...) {
            // Work that fails here is dropped: it was only done ahead of its time.
        }
    }
    try {
        s.lanes[size_t(lane)].Wait();
    } catch (...) {
        // The decoding catches what it meets; nothing else is thrown.
    }
    s.held[size_t(lane)]->lane = -1;
    s.held[size_t(lane)] = nullptr;
}

// Decodes the entry's file. A picture that cannot be made (no memory) is left to its load, which
// decodes it itself.
void Decode(Coming& c) {
    try {
        c.picture = std::make_unique<PowerImage>(c.url.c_str());
    } catch (...) {
        c.picture.reset();
    }
}

// Starts the next named files not decoded yet on the free lanes, in order, passing over `own` (the
// one the loading thread decodes itself), while fewer than kLanes pictures are decoded or decoding.
// An entry on a lane is told by its lane alone: its picture is the lane's to write meanwhile.
void Fill(Files& s, const Coming* own) {
    const auto ahead = [](const Coming& c) { return c.lane >= 0 || c.picture != nullptr; };
    size_t outstanding =
        size_t(std::count_if(s.files.begin(), s.files.end(), [&](const Coming& c) { return &c != own && ahead(c); }));
    for (Coming& c : s.files) {
        if (outstanding >= kLanes) return;
        if (&c == own || ahead(c)) continue;
        const auto free = std::find(s.held.begin(), s.held.end(), nullptr);
        if (free == s.held.end()) return;
        const int lane = int(free - s.held.begin());
        try {
            Coming* entry = &c;
            s.lanes[size_t(lane)].Start([entry] { Decode(*entry); });
        } catch (...) {
            // No thread for the lane: the loads decode these files themselves.
            return;
        }
        c.lane = lane;
        *free = &c;
        ++outstanding;
    }
}

void FinishAll(Files& s) {
    for (size_t lane = 0; lane < kLanes; ++lane)
        if (s.held[lane]) Finish(s, int(lane));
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
    // The files passed over, and this one, are let go of: none may still be decoding.
    for (auto it = files.begin(); it != std::next(at); ++it)
        if (it->lane >= 0) Finish(s, it->lane);
    files.erase(files.begin(), at);
    Coming& front = files.front();
    if (!front.picture) {
        // The files after it start on the lanes while this thread decodes its own.
        Fill(s, &front);
        Decode(front);
    }
    std::unique_ptr<PowerImage> picture = std::move(front.picture);
    files.pop_front();
    Fill(s, nullptr);
    // Decoded on a lane's thread: its outcome becomes this thread's last read, as the load's own would.
    if (picture) PowerImage::Adopt(*picture);
    return picture;
}

std::unique_ptr<PowerImage> TakeOrRead(const std::string& identity, const char* url) {
    std::unique_ptr<PowerImage> picture = Take(identity);
    return picture ? std::move(picture) : std::make_unique<PowerImage>(url);
}

void WhileWaiting(const void* owner, std::function<void()> work) {
    Files& s = State();
    if (s.work.empty()) s.worker = std::this_thread::get_id();
    if (s.worker != std::this_thread::get_id() || !work) return;
    s.work.emplace_back(owner, std::move(work));
}

void DropWork(const void* owner) {
    std::erase_if(State().work, [owner](const auto& w) { return w.first == owner; });
}

void Forget() {
    Files& s = State();
    s.work.clear();
    FinishAll(s);
    s.files.clear();
}

size_t Named() { return State().files.size(); }

size_t Decoded() {
    Files& s = State();
    FinishAll(s);
    return size_t(std::count_if(s.files.begin(), s.files.end(), [](const Coming& c) { return c.picture != nullptr; }));
}

}  // namespace comingpictures
