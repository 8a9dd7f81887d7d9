// The pool of large pixel blocks: anonymous mappings of whole pages, a table of those handed out and
// a short list of those let go, under one lock.
#include "platform/imageio/PixelBlocks.h"

#include <algorithm>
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
        if (zeroed) std::memset(block.data, 0, bytes);
        return block;
    }
    void* fresh = mmap(nullptr, wanted, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (fresh == MAP_FAILED) return {};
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
