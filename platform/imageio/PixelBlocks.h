// Large pixel blocks kept for reuse. A picture of many megabytes gets the memory of one let go
// before it, already in RAM, rather than a fresh mapping that the kernel faults in page by page and
// takes down again when the picture goes: loading one large photograph after another then costs the
// decoding, not the kernel's work on the same memory over and over. Small blocks come from malloc.
#pragma once

#include <cstddef>
#include <cstdint>

namespace imageio {

// Blocks of at least this many bytes are mapped by the pool and kept for reuse.
constexpr size_t kPooledBlockBytes = size_t(4) << 20;
// Blocks of at least this many bytes keep small pages, and the JPEG decoder faults them in on a
// thread beside its decoding (a picture turned onto its side, TurnUpright, is written into its new
// block by several threads at once, each faulting in a band of its own); smaller pooled blocks are
// mapped with huge pages where the kernel has them.
constexpr size_t kPrefaultedBlockBytes = size_t(16) << 20;
// Blocks let go are kept, for the next of about their size, up to this many; a block asked for that
// none of them fits releases them all first, so the memory kept idle never adds to a new picture's.
constexpr size_t kIdleBlocksKept = 3;

struct PixelBlock {
    uint8_t* data = nullptr;  // null when memory ran out
    // The block's pages were in memory already (a block reused): nothing to fault in ahead of use.
    bool resident = false;
};

// A block of `bytes` (at least 1): all zeros when `zeroed`, else what it held before.
PixelBlock TakePixelBlock(size_t bytes, bool zeroed);
// Lets go of a block from TakePixelBlock (null does nothing).
void GivePixelBlock(uint8_t* data);

// Unmaps the blocks kept idle.
void ReleaseIdlePixelBlocks();

// Blocks kept idle and their bytes.
size_t IdlePixelBlocks();
size_t IdlePixelBlockBytes();

}  // namespace imageio
