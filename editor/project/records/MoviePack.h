// The movie record: what holds for every sequence of a project (project type, sequence count, movie
// size and its mode, the seven movie layers, crop, filter chain, caption, playback flags) and the
// editor's view when the project was saved; in its binary form and its XML form "Movie". The live
// movie extends it and supplies, when written, the main window's view mode and magnifier value.
#pragma once

#include "editor/foundation/records/LocalFilterParam.h"
#include "editor/foundation/records/LocalPoints.h"
#include "editor/foundation/records/LocalRects.h"
#include "editor/project/records/CaptionPack.h"
#include "editor/project/records/RefFileTable.h"
#include "editor/project/records/StuffPack.h"
#include "platform/framework/BinaryStream.h"
#include "platform/framework/XmlDocument.h"

#include <array>
#include <cstdint>
#include <memory>

class MoviePack {
public:
    static constexpr int kStuffSlots = 7;  // 5 the colour layer, 6 the sound

    virtual ~MoviePack() = default;

    bool AutoAll = false;
    bool AutoLoop = false;
    bool AutoReverse = false;
    bool AutoSwitch = false;
    int32_t ProjectType = 0;                 // 0 sequences one after another, 1 layers
    int32_t SeqTotal = 0;                    // sequence records that follow; at most 32767
    int32_t SizeMode = 0;                    // Local::MOVIESIZE_MODE
    int32_t mpMag = 0;                       // the magnifier value read from a file
    int16_t mpSeqNo = 0;                     // the current sequence read from a file, 0..SeqTotal - 1

    int32_t Width() const { return mSize.x; }
    void Width(int32_t width) { mSize.x = width; }
    int32_t Height() const { return mSize.y; }
    void Height(int32_t height) { mSize.y = height; }

    // More sequences than the 16-bit count holds throws RecordWriteError.
    void WriteToFile(core::BinaryStream& stream) const;
    // Layers and the caption without content read back as none; mNowSeqNo stays as it was.
    void ReadFromFile(core::BinaryStream& stream);
    // Appends the element "Movie"; layers register their files with the project.
    void WriteToFile(core::XmlNode& parent, RefFileTable& project) const;
    // Reads the "Movie" element itself.
    void ReadFromFile(const core::XmlNode* element, const RefFileResolver& files);

    // Whether the slot's layer, as read from a file, is worth keeping.
    static bool KeepsStuff(int slot, const StuffPack& stuff);

    std::shared_ptr<CaptionPack> mCaption;
    Local::RECTWH mCrop;
    Local::POINTAPI mCustomSize;              // the size of size mode 3; 0 not set
    Local::FILTER_PARAM mFilter;
    int32_t mNowSeqNo = 0;
    Local::POINTAPI mSize;
    std::array<std::shared_ptr<StuffPack>, kStuffSlots> mStuff;

protected:
    // What the writers take from the running editor; without one, the values last read.
    virtual int32_t SkinViewMode() const { return mReadViewMode; }
    virtual int32_t MagnifierValue() const { return mpMag; }

private:
    void ReadStuffSlot(int slot, std::shared_ptr<StuffPack> stuff);
    void ClampSeqNo();

    int32_t mReadViewMode = 0;
};
