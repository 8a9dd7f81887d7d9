// Filter chains (Local.FILTER_PARAM, 44 bytes) of a key frame, a sequence or the movie: the number
// of filters in use and ten filter blocks, reached by index. The engine's FILTER has this layout.
#pragma once

#include <QByteArray>

#include <cstdint>

namespace Local {

#pragma pack(push, 1)

// One filter of a chain (4 bytes).
struct FILTER_BLOCK {
    uint8_t Type = 0;     // filter kind 1 to 22
    uint8_t Visible = 0;  // 1 applied, 0 skipped
    int16_t Param = 0;    // within the range of its kind

    void EndianSwap();
};

struct FILTER_PARAM {
    static constexpr int32_t kBlocks = 10;

    int32_t Total = 0;             // blocks 0 to Total - 1 are applied in order
    FILTER_BLOCK Blocks[kBlocks];  // reached through Filter

    // Block `index`, 0 to 9; an index outside that range reads an empty block.
    FILTER_BLOCK Filter(int32_t index) const;
    // Replaces block `index`; false, and nothing changed, for an index outside 0 to 9.
    bool Filter(int32_t index, const FILTER_BLOCK& block);
    // Swaps Param of all ten blocks.
    void FilterEndianSwap();

    QByteArray StringValue(bool littleEndian) const;
    bool StringValue(bool littleEndian, const QByteArray& image);
    void EndianSwap();
};

#pragma pack(pop)

static_assert(sizeof(FILTER_BLOCK) == 4 && sizeof(FILTER_PARAM) == 44);

}  // namespace Local
