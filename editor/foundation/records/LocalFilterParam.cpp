// Filter blocks by index, and the byte image of a chain: Total, then each block's Param.
#include "editor/foundation/records/LocalFilterParam.h"

#include "editor/foundation/records/LocalRecordImage.h"

#include <array>

namespace Local {
namespace {

using RecordImage::NumberField;

// Gives bounds-checked access to the blocks of a filter chain and converts single blocks and whole
// chains between byte orders. The tables built here at compile time list only Total and the 16-bit
// Param of each block; Type and Visible are single bytes and need no entry. Every swap and image
// passes one of these tables to RecordImage.
constexpr NumberField kBlock[] = {{2, 2}};

constexpr std::array<NumberField, FILTER_PARAM::kBlocks> BlockParams() {
    std::array<NumberField, FILTER_PARAM::kBlocks> fields{};
    // Blocks start at byte 4, after Total, and Param lies 2 bytes into its 4-byte block: i = 0
    // gives offset 6, i = 9 gives 42, the last two bytes of the 44.
    for (size_t i = 0; i < fields.size(); ++i) fields[i] = {4 + 4 * i + 2, 2};
    return fields;
}

constexpr std::array<NumberField, FILTER_PARAM::kBlocks + 1> ChainFields() {
    std::array<NumberField, FILTER_PARAM::kBlocks + 1> fields{};
    fields[0] = {0, 4};
    const auto params = BlockParams();
    for (size_t i = 0; i < params.size(); ++i) fields[i + 1] = params[i];
    return fields;
}

constexpr auto kBlockParams = BlockParams();
constexpr auto kChain = ChainFields();

bool InRange(int32_t index) { return index >= 0 && index < FILTER_PARAM::kBlocks; }

}  // namespace

void FILTER_BLOCK::EndianSwap() { RecordImage::EndianSwap(this, kBlock); }

FILTER_BLOCK FILTER_PARAM::Filter(int32_t index) const { return InRange(index) ? Blocks[index] : FILTER_BLOCK{}; }

bool FILTER_PARAM::Filter(int32_t index, const FILTER_BLOCK& block) {
    if (!InRange(index)) return false;
    Blocks[index] = block;
    return true;
}

// Leaves Total alone, unlike EndianSwap; calling both on one chain turns every Param back.
void FILTER_PARAM::FilterEndianSwap() { RecordImage::EndianSwap(this, kBlockParams); }

QByteArray FILTER_PARAM::StringValue(bool le) const { return RecordImage::Read(this, sizeof *this, kChain, le); }
bool FILTER_PARAM::StringValue(bool le, const QByteArray& image) { return RecordImage::Assign(this, sizeof *this, kChain, le, image); }
void FILTER_PARAM::EndianSwap() { RecordImage::EndianSwap(this, kChain); }

}  // namespace Local
