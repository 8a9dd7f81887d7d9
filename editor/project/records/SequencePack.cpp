// The sequence record's two forms and the keeping rules of its sub-records.
#include "editor/project/records/SequencePack.h"

#include "editor/foundation/CommonBString.h"
#include "editor/foundation/CommonValues.h"
#include "editor/foundation/LocalXml.h"
#include "editor/project/records/RecordErrors.h"
#include "editor/project/records/RecordIO.h"
#include "editor/project/records/XmlForms.h"

namespace {

QString S(const char* latin1) { return QString::fromLatin1(latin1); }

// The binary form puts y before x, while the XML form names its attributes; ReadRect has to keep
// the same order, or each zone comes back with its corner transposed. One rectangle takes 4 * 4 =
// 16 bytes, the 16 that kLeastBinaryBytes counts for each of the three zones.
void WriteRect(core::BinaryStream& stream, const Local::RECTWH& r) {
    stream.WriteInt32(r.y);
    stream.WriteInt32(r.x);
    stream.WriteInt32(r.w);
    stream.WriteInt32(r.h);
}

Local::RECTWH ReadRect(core::BinaryStream& stream) {
    Local::RECTWH r;
    r.y = stream.ReadInt32();
    r.x = stream.ReadInt32();
    r.w = stream.ReadInt32();
    r.h = stream.ReadInt32();
    return r;
}

// The filter goes out with no length in front of it. ReadFilter takes exactly
// sizeof(Local::FILTER_PARAM) bytes, so the written string must be that long, or the caption and
// camera after it would be read from the wrong place.
void WriteFilter(core::BinaryStream& stream, const Local::FILTER_PARAM& filter) {
    stream.Write(filter.StringValue(true));
}

Local::FILTER_PARAM ReadFilter(core::BinaryStream& stream) {
    Local::FILTER_PARAM filter;
    filter.StringValue(true, stream.Read(sizeof(Local::FILTER_PARAM)));
    return filter;
}

// Stands in for a sub-record the sequence does not hold, so that a writer still fills its place:
// both forms find sub-records by position. The blank is one shared constant for each Pack type,
// and the keeping rules turn it into none again on reading.
template <typename Pack> const Pack& OrNew(const std::shared_ptr<Pack>& pack) {
    static const Pack blank;
    return pack ? *pack : blank;
}

}  // namespace

// Slots 5 to 7 are judged by their switch and parameters, the others by their file alone, even
// when switched on. The excluded numbers count as untouched: slot 6 switched off with Para1 0 is
// dropped for Para2 306 or 0 but kept for 300. Slot 7 compares the pair as a whole, so 0 with 20
// is kept although each number occurs in an excluded pair. A dropped slot is written next time as
// a blank pack, whose zeros are dropped again.
bool SequencePack::KeepsStuff(int slot, const StuffPack& s) {
    switch (slot) {
    case 5: return s.On || s.Para1 != 0 || s.Para2 != 0;
    case 6: return s.On || s.Para1 != 0 || (s.Para2 != 306 && s.Para2 != 0);
    case 7: return s.On || !((s.Para1 == 0 && s.Para2 == 0) || (s.Para1 == 0x40FFFFFF && s.Para2 == 20));
    default: return !s.File.IsNull();
    }
}

// View 2 is the preview and must be answered first: it has no key frame, and HasKeyFrame by
// default indexes EditNo, which has entries only for 0 and 1.
int32_t SequencePack::WrittenViewMode(int view) const {
    if (view == 2) return PreviewViewMode();
    return HasKeyFrame(view) ? KeyFrameViewMode(view) : 0;
}

float SequencePack::WrittenViewScale(int view) const {
    if (view == 2) return PreviewViewScale();
    return HasKeyFrame(view) ? KeyFrameViewScale(view) : 0.0f;
}

// The order of these writes is the format; ReadFromFile takes the same fields back with nothing to
// mark them, so a change here needs the same change there.
void SequencePack::WriteToFile(core::BinaryStream& stream) const {
    RecordIO::WriteText(stream, Description);
    stream.WriteInt16(Visible ? 1 : 0);
    // Frame counts beyond the 16-bit fields fail the save rather than wrap into other lengths.
    stream.WriteInt16(RecordIO::CountInt16(mFrames, "frames"));
    stream.WriteInt16(RecordIO::CountInt16(StayFrames[0], "held frames"));
    stream.WriteInt16(RecordIO::CountInt16(StayFrames[1], "held frames"));
    stream.WriteInt32(WrittenEditNo(0));
    stream.WriteInt32(WrittenEditNo(1));
    for (int view = 0; view < 3; ++view) WriteRect(stream, ShownZone(view));
    for (int view = 0; view < 3; ++view) stream.WriteInt16(int16_t(WrittenViewMode(view)));
    for (int view = 0; view < 3; ++view) RecordIO::WriteSingle(stream, WrittenViewScale(view));
    // The cast loses nothing for the documented values: the highest type with both flags is 6 +
    // 512 + 1024 = 1542.
    stream.WriteInt16(int16_t(mMorphType));
    // Three curves, one track and eight layers are written whether held or not, because the reader
    // expects fixed numbers of them.
    for (const auto& curve : mCurve) OrNew(curve).WriteToFile(stream);
    OrNew(mTrack).WriteToFile(stream);
    for (const auto& stuff : mSeqStuff) OrNew(stuff).WriteToFile(stream);
    WriteFilter(stream, mFilter);
    OrNew(mCaption).WriteToFile(stream);
    OrNew(mCamera).WriteToFile(stream);
}

void SequencePack::ReadFromFile(core::BinaryStream& stream) {
    Description = Common::ReadBString(stream);
    Visible = stream.ReadInt16() != 0;
    mFrames = stream.ReadInt16();
    StayFrames[0] = stream.ReadInt16();
    StayFrames[1] = stream.ReadInt16();
    EditNo[0] = stream.ReadInt32();
    EditNo[1] = stream.ReadInt32();
    for (auto& zone : EditZone) zone = ReadRect(stream);
    for (auto& mode : EditViewMode) mode = stream.ReadInt16();
    for (auto& scale : EditViewScale) scale = RecordIO::ReadSingle(stream);
    mMorphType = stream.ReadInt16();
    ReadSubRecordsFrom(stream);
}

// Each holder is emptied before its sub-record is read, so a read that throws leaves none there
// rather than the value from before. The new pack is stored only after it was read in full.
void SequencePack::ReadSubRecordsFrom(core::BinaryStream& stream) {
    for (auto& curve : mCurve) {
        curve.reset();
        auto read = std::make_shared<CurvePack>();
        read->ReadFromFile(stream);
        curve = KeptCurve(read);
    }
    mTrack.reset();
    auto track = std::make_shared<TrackCurvePack>();
    track->ReadFromFile(stream);
    mTrack = KeptTrack(track);
    for (int slot = 0; slot < kStuffSlots; ++slot) {
        mSeqStuff[size_t(slot)].reset();
        auto stuff = std::make_shared<StuffPack>();
        stuff->ReadFromFile(stream);
        // The layer is judged only after its bytes are consumed: even one that is dropped has to
        // move the stream on to the next slot.
        if (KeepsStuff(slot, *stuff)) mSeqStuff[size_t(slot)] = stuff;
    }
    mFilter = ReadFilter(stream);
    mCaption.reset();
    auto caption = std::make_shared<CaptionPack>();
    caption->ReadFromFile(stream);
    mCaption = KeptCaption(caption);
    mCamera.reset();
    auto camera = std::make_shared<CameraPack>();
    camera->ReadFromFile(stream);
    mCamera = KeptCamera(camera);
}

// The reader finds the children by index, so the order in which they are appended is part of the
// format: StayFrames is 0, EditNo 1, EditZone 2, EditViewMode 3, EditViewScale 4, Curves 5, the
// track 6, StuffList 7, FilterParam 8, the caption 9 and the camera 10. A new child can go only
// after these without shifting them.
void SequencePack::WriteToFile(core::XmlNode& parent, RefFileTable& project) const {
    core::XmlNode& e = Local::CreateChildXmlNode(S("Sequence"), parent);
    e.SetAttribute(S("Description"), Description);
    e.SetAttribute(S("Visible"), Visible ? S("True") : S("False"));
    e.SetAttribute(S("Frames"), Local::XmlText(mFrames));
    e.SetAttribute(S("MorphType"), Local::XmlText(mMorphType));
    Local::WriteXML_ArrayInt(S("StayFrames"), StayFrames, e);
    // Built from the written values, not from EditNo itself, so a key frame that HasKeyFrame
    // denies is stored as -1 whatever number the record still holds.
    const int32_t editNo[2] = {WrittenEditNo(0), WrittenEditNo(1)};
    Local::WriteXML_ArrayInt(S("EditNo"), editNo, e);
    core::XmlNode& zones = Local::CreateChildXmlNode(S("EditZone"), e);
    for (int view = 0; view < 3; ++view) Local::WriteXML_RECTWH(S("RECTWH"), ShownZone(view), zones);
    const int32_t modes[3] = {WrittenViewMode(0), WrittenViewMode(1), WrittenViewMode(2)};
    Local::WriteXML_ArrayInt(S("EditViewMode"), modes, e);
    core::XmlNode& scales = Local::CreateChildXmlNode(S("EditViewScale"), e);
    for (int view = 0; view < 3; ++view) Local::WriteXML_ChildItem(Local::XmlText(RecordIO::Finite(WrittenViewScale(view))), scales);
    core::XmlNode& curves = Local::CreateChildXmlNode(S("Curves"), e);
    for (const auto& curve : mCurve) OrNew(curve).WriteToFile(curves);
    OrNew(mTrack).WriteToFile(e);
    core::XmlNode& stuffList = Local::CreateChildXmlNode(S("StuffList"), e);
    for (const auto& stuff : mSeqStuff) OrNew(stuff).WriteToFile(stuffList, project);
    Local::WriteXML_FILTERPARAM(S("FilterParam"), mFilter, e);
    OrNew(mCaption).WriteToFile(e);
    OrNew(mCamera).WriteToFile(e);
}

// Attributes are looked up by name but children by position; the names given to Required serve
// only its error message. Any missing element that is required ends the read with RecordReadError,
// with the fields read so far already replaced.
void SequencePack::ReadFromFile(const core::XmlNode* element, const RefFileResolver& files) {
    const core::XmlNode& e = Local::Required(element, "Sequence");
    Description = e.Attribute(S("Description"));
    Visible = Common::CBoolStr(e.Attribute(S("Visible")));
    mFrames = Local::GetAttrInt_XML(S("Frames"), e);
    Local::ReadXML_IntArray(&Local::Required(e.Child(0), "StayFrames"), StayFrames);
    Local::ReadXML_IntArray(&Local::Required(e.Child(1), "EditNo"), EditNo);
    const core::XmlNode& zones = Local::Required(e.Child(2), "EditZone");
    for (int view = 0; view < 3; ++view) EditZone[size_t(view)] = Local::ReadXML_RECTWH(zones.Child(view));
    Local::ReadXML_IntArray(&Local::Required(e.Child(3), "EditViewMode"), EditViewMode);
    Local::ReadXML_SingleArray(&Local::Required(e.Child(4), "EditViewScale"), EditViewScale);
    mMorphType = Local::GetAttrInt_XML(S("MorphType"), e);

    const core::XmlNode& curves = Local::Required(e.Child(5), "Curves");
    for (int i = 0; i < kCurves; ++i) {
        mCurve[size_t(i)].reset();
        auto read = std::make_shared<CurvePack>();
        read->ReadFromFile(curves.Child(i));
        mCurve[size_t(i)] = KeptCurve(read);
    }
    mTrack.reset();
    auto track = std::make_shared<TrackCurvePack>();
    // Passed on unchecked, because the track's own reader refuses a null element.
    track->ReadFromFile(e.Child(6));
    mTrack = KeptTrack(track);
    const core::XmlNode& stuffList = Local::Required(e.Child(7), "StuffList");
    for (int slot = 0; slot < kStuffSlots; ++slot) {
        mSeqStuff[size_t(slot)].reset();
        auto stuff = std::make_shared<StuffPack>();
        stuff->ReadFromFile(stuffList.Child(slot), files);
        if (KeepsStuff(slot, *stuff)) mSeqStuff[size_t(slot)] = stuff;
    }
    mFilter = Local::ReadXML_FILTERPARAM(e.Child(8));
    mCaption.reset();
    auto caption = std::make_shared<CaptionPack>();
    caption->ReadFromFile(e.Child(9));
    mCaption = KeptCaption(caption);
    mCamera.reset();
    auto camera = std::make_shared<CameraPack>();
    camera->ReadFromFile(e.Child(10));
    mCamera = KeptCamera(camera);
}
