// The key-frame record: the source picture and its size, the crop, the filter chain, the caption,
// the dots and the connect lines; in its binary form and its XML form "Frame". The key frame of
// the editor extends it with what lives only while the editor runs.
#pragma once

#include "editor/foundation/records/LocalCropParam.h"
#include "editor/foundation/records/LocalFilterParam.h"
#include "editor/foundation/records/LocalPoints.h"
#include "editor/project/records/CaptionPack.h"
#include "editor/project/records/RefFileTable.h"
#include "platform/framework/BinaryStream.h"
#include "platform/framework/FolderItem.h"
#include "platform/framework/XmlDocument.h"

#include <cstdint>
#include <memory>
#include <vector>

class FramePack {
public:
    FramePack() = default;
    // Copies hold their own caption.
    FramePack(const FramePack& other);
    FramePack& operator=(const FramePack& other);
    virtual ~FramePack() = default;

    core::FolderItem File;                    // the source picture; the empty reference for none
    Local::POINTAPI mSourceSize;              // x width, y height in pixels
    Local::CROP_PARAM mCrop;
    Local::FILTER_PARAM mFilter;
    std::shared_ptr<CaptionPack> mCaption;    // none when the frame has no caption
    int32_t TotalPT = 0;                      // dots 0 to TotalPT - 1 of PT
    std::vector<Local::KEYPOINT> PT;
    int32_t TotalCL = 0;                      // lines 0 to TotalCL - 1 of CL
    std::vector<Local::CONNECTLINE> CL;

    int32_t DotCount() const { return TotalPT; }
    // A new count resizes PT to exactly that many dots, keeping the first and adding zeroed ones.
    void DotCount(int32_t count);
    int32_t LineCount() const { return TotalCL; }
    int32_t SourceWidth() const { return mSourceSize.x; }
    // The width, and the crop zone's right edge at its left edge plus the width.
    void SourceWidth(int32_t width);
    int32_t SourceHeight() const { return mSourceSize.y; }
    // The height, and the crop zone's bottom edge at its top edge plus the height.
    void SourceHeight(int32_t height);

    // More than 32767 dots or lines, fewer held than counted, or a position that is not finite
    // throws RecordWriteError.
    virtual void WriteToFile(core::BinaryStream& stream) const;
    virtual void ReadFromFile(core::BinaryStream& stream);
    // Appends the element "Frame" to the parent and registers the source picture with the project.
    virtual void WriteToFile(core::XmlNode& parent, RefFileTable& project) const;
    // Reads the "Frame" element itself; the picture is the copy the project unpacked.
    virtual void ReadFromFile(const core::XmlNode* element, const RefFileResolver& files);
};
