// The files key frames built pictures from, with those pictures held weakly.
#include "engine/keyframe/FrameShare.h"

#include "platform/imageio/PictureDecoder.h"

#include <map>
#include <mutex>

#include <sys/stat.h>

namespace frameshare {

namespace {

// Holds two process-wide tables, each behind its own mutex: identities by URL while an open runs,
// and facts and weakly held builds by identity, with one stashed picture beside them. A load gets
// its identity first, looks up facts and builds by it, and offers what it built through Keep.
// Since the references are weak, an entry is only of use while a key frame owns its pictures, and
// expired ones are swept out during later calls.
struct Weak {
    std::weak_ptr<MemImage> texture, thumb;
    int32_t textureWidth = 0, textureHeight = 0;
    uint64_t serial = 0;
};

struct File {
    Facts facts;
    std::map<std::string, Weak> builds;
};

// The one lock covers both the files and the stash, so a stashed picture and its identity change
// together.
struct Register {
    std::mutex lock;
    std::map<std::string, File> files;
    std::string stashedIdentity;
    std::unique_ptr<PowerImage> stashed;
};

Register& Files() {
    static Register r;
    return r;
}

// Drops the builds no key frame holds any more, and the file when none is left.
bool Prune(File& file) {
    // The texture alone decides: a build whose thumbnail is still held goes once its texture has.
    for (auto at = file.builds.begin(); at != file.builds.end();)
        at = at->second.texture.expired() ? file.builds.erase(at) : std::next(at);
    return file.builds.empty();
}

// The identities of the files an open named, by URL, until it is over.
struct Named {
    std::mutex lock;
    std::map<std::string, std::string> identities;  // by URL
};

Named& NamedFiles() {
    static Named n;
    return n;
}

// Empty for a null or non-file URL, a path that cannot be asked, and anything but a regular file,
// such as a directory.
std::string AskIdentity(const char* url) {
    std::string path;
    struct stat s {};
    if (!url || !imageio::PathFromFileURL(url, path) || ::stat(path.c_str(), &s) != 0 || !S_ISREG(s.st_mode)) return {};
    // The path, a NUL no path holds, then the numbers as they lie in memory.
    const int64_t numbers[] = {int64_t(s.st_dev),         int64_t(s.st_ino),          int64_t(s.st_size),
                               int64_t(s.st_mtim.tv_sec), int64_t(s.st_mtim.tv_nsec), int64_t(s.st_ctim.tv_sec),
                               int64_t(s.st_ctim.tv_nsec)};
    path.push_back('\0');
    path.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
    // The string holds raw bytes, zeros among them, so it has to travel with its length; cut at
    // the first NUL it would be the bare path.
    return path;
}

}  // namespace

std::string FileIdentity(const char* url) {
    if (!url) return {};
    {
        Named& n = NamedFiles();
        const std::lock_guard<std::mutex> hold(n.lock);
        // Outside an open the table is empty, and this spares making a string of the URL for the
        // search.
        if (!n.identities.empty()) {
            const auto at = n.identities.find(url);
            if (at != n.identities.end()) return at->second;
        }
    }
    // Asked after the lock is let go, so a slow disk does not hold up other threads.
    return AskIdentity(url);
}

std::string NameIdentity(const char* url) {
    // Called before the lock is taken: FileIdentity locks the same mutex, which is not recursive.
    std::string identity = FileIdentity(url);
    if (identity.empty()) return identity;
    Named& n = NamedFiles();
    const std::lock_guard<std::mutex> hold(n.lock);
    // An entry already there is kept, so the first identity stored for a URL stands until the
    // table is cleared.
    n.identities.emplace(url, identity);
    return identity;
}

void ForgetNamedIdentities() {
    Named& n = NamedFiles();
    const std::lock_guard<std::mutex> hold(n.lock);
    n.identities.clear();
}

bool FindFacts(const std::string& identity, Facts& facts) {
    if (identity.empty()) return false;
    Register& r = Files();
    const std::lock_guard<std::mutex> hold(r.lock);
    const auto at = r.files.find(identity);
    if (at == r.files.end()) return false;
    // Swept before the facts are read, so they are not given out once the last texture built from
    // the file is gone.
    if (Prune(at->second)) {
        r.files.erase(at);
        return false;
    }
    facts = at->second.facts;
    return true;
}

bool FindBuilt(const std::string& identity, const std::string& build, Built& built) {
    if (identity.empty()) return false;
    Register& r = Files();
    const std::lock_guard<std::mutex> hold(r.lock);
    const auto file = r.files.find(identity);
    if (file == r.files.end()) return false;
    const auto at = file->second.builds.find(build);
    if (at == file->second.builds.end()) return false;
    built.texture = at->second.texture.lock();
    built.thumb = at->second.thumb.lock();
    // Locking first makes `built` an owner, so neither picture can vanish after this test. On
    // false it may hold just one of the two.
    if (!built.texture || !built.thumb) return false;
    built.textureWidth = at->second.textureWidth;
    built.textureHeight = at->second.textureHeight;
    built.serial = at->second.serial;
    return true;
}

void Keep(const std::string& identity, const Facts& facts, const std::string& build, const Built& built) {
    if (identity.empty() || !built.texture || !built.thumb) return;
    Register& r = Files();
    const std::lock_guard<std::mutex> hold(r.lock);
    // Files no key frame builds from any more go as others come.
    for (auto at = r.files.begin(); at != r.files.end();)
        at = at->first != identity && Prune(at->second) ? r.files.erase(at) : std::next(at);
    // The sweep above passes over this identity, whose entry is reused here or made anew.
    File& file = r.files[identity];
    file.facts = facts;
    // Assigning to weak pointers adds no owner, and a build under the same key is replaced.
    file.builds[build] = {built.texture, built.thumb, built.textureWidth, built.textureHeight, built.serial};
}

void Stash(const std::string& identity, std::unique_ptr<PowerImage> picture) {
    Register& r = Files();
    const std::lock_guard<std::mutex> hold(r.lock);
    r.stashed = identity.empty() ? nullptr : std::move(picture);
    // Set after the picture, so a null picture leaves no identity behind either.
    r.stashedIdentity = r.stashed ? identity : std::string();
}

std::unique_ptr<PowerImage> TakeStashed(const std::string& identity) {
    Register& r = Files();
    const std::lock_guard<std::mutex> hold(r.lock);
    // Moved out before the comparison: with a picture of A stashed, asking for B frees it, and a
    // later call for A finds nothing.
    std::unique_ptr<PowerImage> picture = std::move(r.stashed);
    const bool same = !identity.empty() && r.stashedIdentity == identity;
    r.stashedIdentity.clear();
    return same ? std::move(picture) : nullptr;
}

}  // namespace frameshare
