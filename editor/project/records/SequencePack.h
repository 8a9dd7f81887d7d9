// The sequence record: one morph of a project with its lengths, views, morph type, curves, track,
// eight layer slots, filter chain, caption and camera; in its binary form and its XML form
// "Sequence". The live sequence of the editor extends it and supplies, when written, the values
// that live only in the editor (which key frames exist, the shown zones and the zooms).
#pragma once

#include "editor/foundation/records/LocalFilterParam.h"
#include "editor/foundation/records/LocalRects.h"
#include "editor/project/records/CameraPack.h"
#include "editor/project/records/CaptionPack.h"
#include "editor/project/records/CurvePack.h"
#include "editor/project/records/RefFileTable.h"
#include "editor/project/records/StuffPack.h"
#include "editor/project/records/TrackCurvePack.h"
#include "platform/framework/BinaryStream.h"
#include "platform/framework/XmlDocument.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class SequencePack {
public:
    static constexpr int kCurves = 3;   // 0 master, 1 feature, 2 shape
    static constexpr int kStuffSlots = 8;
    // The fewest bytes a record takes in the binary form: its fields before the sub-records (the
    // description's length, visibility, length, stays, key-frame numbers, three zones, three zoom
    // modes and factors, morph type); every sub-record takes more.
    static constexpr qint64 kLeastBinaryBytes = 2 + 2 + 2 + 2 * 2 + 2 * 4 + 3 * 16 + 3 * 2 + 3 * 4 + 2;

    virtual ~SequencePack() = default;

    QString Description;
    bool Visible = false;
    int32_t mFrames = 0;                         // 16 bits in the binary form
    std::array<int32_t, 2> StayFrames{};         // before the morph, after it
    std::array<int32_t, 2> EditNo{};             // per key frame; -1 when the sequence lacks it
    std::array<Local::RECTWH, 3> EditZone{};     // shown in edit view 1, edit view 2, the preview
    std::array<int32_t, 3> EditViewMode{};       // zoom modes of the same three views
    std::array<float, 3> EditViewScale{};        // zoom factors of the same three views
    int32_t mMorphType = 0;                      // type 0..6, 512 remove corners, 1024 retriangulate
    std::array<std::shared_ptr<CurvePack>, kCurves> mCurve;
    std::shared_ptr<TrackCurvePack> mTrack;
    std::array<std::shared_ptr<StuffPack>, kStuffSlots> mSeqStuff;
    Local::FILTER_PARAM mFilter;
    std::shared_ptr<CaptionPack> mCaption;
    std::shared_ptr<CameraPack> mCamera;

    // A written sequence says -1 for a key frame it lacks and 0 zoom for its edit view. The record
    // alone writes what it holds.
    void WriteToFile(core::BinaryStream& stream) const;
    // Empty sub-records read back as none (the keeping rules of each slot).
    void ReadFromFile(core::BinaryStream& stream);
    // Appends the element "Sequence" with its eleven children; layers register their files.
    void WriteToFile(core::XmlNode& parent, RefFileTable& project) const;
    // Reads the "Sequence" element itself; children after the eleventh are the project file's.
    void ReadFromFile(const core::XmlNode* element, const RefFileResolver& files);

    // Whether the slot's layer, as read from a file, is worth keeping.
    static bool KeepsStuff(int slot, const StuffPack& stuff);

protected:
    // What the writers take from the live sequence; these defaults give the record's own values.
    virtual bool HasKeyFrame(int index) const { return EditNo[size_t(index)] >= 0; }
    virtual Local::RECTWH ShownZone(int view) const { return EditZone[size_t(view)]; }
    virtual int32_t KeyFrameViewMode(int index) const { return EditViewMode[size_t(index)]; }
    virtual float KeyFrameViewScale(int index) const { return EditViewScale[size_t(index)]; }
    virtual int32_t PreviewViewMode() const { return EditViewMode[2]; }
    virtual float PreviewViewScale() const { return EditViewScale[2]; }

private:
    // The written values of EditNo, EditViewMode and EditViewScale.
    int32_t WrittenEditNo(int index) const { return HasKeyFrame(index) ? EditNo[size_t(index)] : -1; }
    int32_t WrittenViewMode(int view) const;
    float WrittenViewScale(int view) const;
    void ReadSubRecordsFrom(core::BinaryStream& stream);
};
