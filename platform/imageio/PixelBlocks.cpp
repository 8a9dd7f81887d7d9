// The pool of large pixel blocks: anonymous mappings of whole pages, a table of those handed out and
// a short list of those let go, under one lock.
#include "platform/imageio/PixelBlocks.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace imageio {

namespace {

struct Pool {
    std::mutex mutex;
    std::unordered_map<uint8_t*, size_t> inUse;  // mapped bytes of each block handed out
    struct Idle {
        uint8_t* data;
        size_t mapped;
    };
    std::vector<Idle> idle;
};

Pool& ThePool() {
    static Pool* pool = new Pool;  // never destroyed: pictures may be let go during exit
    return *pool;
}

size_t PageRounded(size_t bytes) {
    const long page = sysconf(_SC_PAGESIZE);
    const size_t p = page > 0 ? size_t(page) : 4096;
    return (bytes + p - 1) / p * p;
}

// A fresh mapping of `bytes` (whole pages). One below kPrefaultedBlockBytes starts on a huge-page
// boundary and asks for huge pages: its megabytes are then faulted in a few huge pages at a time
// instead of page by page, which is most of what a fresh picture costs beyond its decoding when
// several decode at once. For larger blocks (photographs of many megapixels, which the JPEG decoder
// faults in on a thread beside) huge pages cost the kernel more in finding them than they save.
// Without huge pages it is a mapping like any other.
void* MapFresh(size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr size_t kHuge = size_t(2) << 20;
    if (bytes >= kHuge && bytes < kPrefaultedBlockBytes) {
        const size_t page = PageRounded(1);
        void* over = mmap(nullptr, bytes + kHuge - page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (over == MAP_FAILED) return nullptr;
        const uintptr_t start = uintptr_t(over), aligned = (start + kHuge - 1) & ~uintptr_t(kHuge - 1);
        const uintptr_t end = start + bytes + kHuge - page;
        if (aligned > start) munmap(over, aligned - start);
        if (end > aligned + bytes) munmap(reinterpret_cast<void*>(aligned + bytes), end - (aligned + bytes));
        void* block = reinterpret_cast<void*>(aligned);
        madvise(block, bytes, MADV_HUGEPAGE);  // refused where the kernel has none: small pages then
        return block;
    }
#endif
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return block == MAP_FAILED ? nullptr : block;
}

// Zeroes the first `bytes` of a block kept idle. Pages in memory are cleared; pages that are not
// (never touched by the picture before, one that failed early, or swapped out) are given back to
// the kernel, which hands them out zeroed when next touched: clearing them here would fault in
// memory that a picture refused early never needs, seconds for a block of the pixel limit.
void ZeroIdleBlock(uint8_t* data, size_t bytes) {
    const size_t page = PageRounded(1), pages = (bytes + page - 1) / page;
    std::vector<unsigned char> resident;
    try {
        resident.resize(pages);
    } catch (...) {
        std::memset(data, 0, bytes);
        return;
    }
    if (mincore(data, pages * page, resident.data()) != 0) {
        std::memset(data, 0, bytes);
        return;
    }
    for (size_t first = 0; first < pages;) {
        const bool inMemory = resident[first] & 1;
        size_t last = first + 1;
        while (last < pages && bool(resident[last] & 1) == inMemory) ++last;
        uint8_t* from = data + first * page;
        const size_t length = std::min(last * page, bytes) - first * page;
        if (inMemory || madvise(from, (last - first) * page, MADV_DONTNEED) != 0) std::memset(from, 0, length);
        first = last;
    }
}

// An idle block of `mapped` bytes serves a request of `wanted` when it is no more than a quarter larger.
bool Fits(size_t mapped, size_t wanted) { return mapped >= wanted && mapped - wanted <= wanted / 4; }

}  // namespace

PixelBlock TakePixelBlock(size_t bytes, bool zeroed) {
    bytes = std::max<size_t>(bytes, 1);
    if (bytes < kPooledBlockBytes) {
        auto* data = static_cast<uint8_t*>(zeroed ? std::calloc(bytes, 1) : std::malloc(bytes));
        return {data, false};
    }
    const size_t wanted = PageRounded(bytes);
    Pool& pool = ThePool();
    std::vector<Pool::Idle> unfit;
    PixelBlock block;
    size_t mapped = 0;
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        auto best = pool.idle.end();
        for (auto it = pool.idle.begin(); it != pool.idle.end(); ++it)
            if (Fits(it->mapped, wanted) && (best == pool.idle.end() || it->mapped < best->mapped)) best = it;
        if (best != pool.idle.end()) {
            block = {best->data, true};
            mapped = best->mapped;
            pool.idle.erase(best);
            pool.inUse.emplace(block.data, mapped);
        } else {
            unfit.swap(pool.idle);
        }
    }
    for (const Pool::Idle& i : unfit) munmap(i.data, i.mapped);
    if (block.data) {
        if (zeroed) ZeroIdleBlock(block.data, bytes);
        return block;
    }
    void* fresh = MapFresh(wanted);
    if (!fresh) return {};
    block = {static_cast<uint8_t*>(fresh), false};  // fresh pages read as zeros
    try {
        std::lock_guard<std::mutex> lock(pool.mutex);
        pool.inUse.emplace(block.data, wanted);
    } catch (...) {
        munmap(fresh, wanted);
        return {};
    }
    return block;
}

void GivePixelBlock(uint8_t* data) {
    if (!data) return;
    Pool& pool = ThePool();
    Pool::Idle dropped{nullptr, 0};
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        const auto it = pool.inUse.find(data);
        if (it == pool.inUse.end()) {
            std::free(data);
            return;
        }
        Pool::Idle block{data, it->second};
        pool.inUse.erase(it);
        try {
            pool.idle.push_back(block);
            if (pool.idle.size() > kIdleBlocksKept) {
                dropped = pool.idle.front();  // the longest idle goes
                pool.idle.erase(pool.idle.begin());
            }
        } catch (...) {
            dropped = block;
        }
    }
    if (dropped.data) munmap(dropped.data, dropped.mapped);
}

void ReleaseIdlePixelBlocks() {
    Pool& pool = ThePool();
    std::vector<Pool::Idle> idle;
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        idle.swap(pool.idle);
    }
    for (const Pool::Idle& i : idle) munmap(i.data, i.mapped);
}

size_t IdlePixelBlocks() {
    Pool& pool = ThePool();
    std::lock_guard<std::mutex> lock(pool.mutex);
    return pool.idle.size();
}

size_t IdlePixelBlockBytes() {
    Pool& pool = ThePool();
    std::lock_guard<std::mutex> lock(pool.mutex);
    size_t bytes = 0;
    for (const Pool::Idle& i : pool.idle) bytes += i.mapped;
    return bytes;
}

}  // namespace imageio
