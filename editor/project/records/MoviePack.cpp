// The movie record's two forms and the keeping rules of its layers and caption.
#include "editor/project/records/MoviePack.h"

#include "editor/foundation/CommonValues.h"
#include "editor/foundation/LocalXml.h"
#include "editor/project/records/RecordErrors.h"
#include "editor/project/records/RecordIO.h"
#include "editor/project/records/XmlForms.h"

namespace {

// Writes and reads the movie record field by field, so each writer and its reader must keep the
// same order: of bytes in the binary form, of child elements in the XML form. Every layer slot and
// the caption are always written, blank when absent, which keeps positions fixed. The readers turn
// blank ones back into none through KeepsStuff and KeptCaption, then pull the saved sequence
// number into range with ClampSeqNo.
constexpr int kReservedBytes = 30;

QString S(const char* latin1) { return QString::fromLatin1(latin1); }
QString TrueFalse(bool value) { return value ? S("True") : S("False"); }

}  // namespace

bool MoviePack::KeepsStuff(int slot, const StuffPack& s) {
    // The colour layer is judged by its switch and two parameters instead of a file; a layer that
    // is off but has a nonzero parameter is still kept.
    if (slot == 5) return s.On || s.Para1 != 0 || s.Para2 != 0;
    return !s.File.IsNull();
}

void MoviePack::ReadStuffSlot(int slot, std::shared_ptr<StuffPack> stuff) {
    mStuff[size_t(slot)] = KeepsStuff(slot, *stuff) ? std::move(stuff) : nullptr;
}

void MoviePack::ClampSeqNo() {
    // With SeqTotal 3, a saved 5 becomes 2 and a saved -1 becomes 0. The SeqTotal test comes first
    // so that an empty project gives 0, not -1. SeqTotal must therefore be read before this runs.
    if (mpSeqNo < 0 || SeqTotal < 1) mpSeqNo = 0;
    else if (mpSeqNo >= SeqTotal) mpSeqNo = int16_t(SeqTotal - 1);
}

void MoviePack::WriteToFile(core::BinaryStream& stream) const {
    // Checked before the first write, so a refused count leaves the stream untouched.
    const int16_t sequences = RecordIO::CountInt16(SeqTotal, "sequences");
    static const StuffPack blankStuff;
    stream.WriteInt16(int16_t(ProjectType));
    stream.WriteInt16(sequences);
    stream.WriteInt16(int16_t(SizeMode));
    stream.Write(mSize.StringValue(true));
    stream.Write(mCustomSize.StringValue(true));
    // An empty slot still writes a full blank layer, because the reader expects kStuffSlots
    // records without any count or marker.
    for (const auto& stuff : mStuff) (stuff ? *stuff : blankStuff).WriteToFile(stream);
    stream.Write(mCrop.StringValue(true));
    stream.Write(mFilter.StringValue(true));
    (mCaption ? *mCaption : CaptionPack()).WriteToFile(stream);
    // This order differs from the order of declaration; the reader takes the four flags in the
    // same sequence.
    for (bool flag : {AutoAll, AutoSwitch, AutoLoop, AutoReverse}) stream.WriteInt16(flag ? 1 : 0);
    stream.WriteInt16(int16_t(SkinViewMode()));
    stream.WriteInt32(MagnifierValue());
    // The live number goes out here, but the readers put it into mpSeqNo and leave mNowSeqNo
    // alone.
    stream.WriteInt16(int16_t(mNowSeqNo));
    stream.Write(QByteArray(kReservedBytes, '\0'));
}

void MoviePack::ReadFromFile(core::BinaryStream& stream) {
    ProjectType = stream.ReadInt16();
    SeqTotal = stream.ReadInt16();
    // The field is a signed 16-bit number, so stored bits above 32767 arrive as negative and are
    // refused here.
    if (SeqTotal < 0) throw RecordReadError("the sequence count is negative");
    SizeMode = stream.ReadInt16();
    mSize.StringValue(true, stream.Read(sizeof(Local::POINTAPI)));
    mCustomSize.StringValue(true, stream.Read(sizeof(Local::POINTAPI)));
    for (int slot = 0; slot < kStuffSlots; ++slot) {
        // Emptied before the read, so that a throw leaves this slot empty rather than holding a
        // layer of the previous movie.
        mStuff[size_t(slot)].reset();
        auto stuff = std::make_shared<StuffPack>();
        stuff->ReadFromFile(stream);
        ReadStuffSlot(slot, std::move(stuff));
    }
    mCrop.StringValue(true, stream.Read(sizeof(Local::RECTWH)));
    mFilter.StringValue(true, stream.Read(sizeof(Local::FILTER_PARAM)));
    mCaption.reset();
    auto caption = std::make_shared<CaptionPack>();
    caption->ReadFromFile(stream);
    mCaption = KeptCaption(caption);
    AutoAll = stream.ReadInt16() != 0;
    AutoSwitch = stream.ReadInt16() != 0;
    AutoLoop = stream.ReadInt16() != 0;
    AutoReverse = stream.ReadInt16() != 0;
    // Kept apart from the virtual SkinViewMode(), whose base version returns it, so a record
    // written without an editor repeats the value it read.
    mReadViewMode = stream.ReadInt16();
    mpMag = stream.ReadInt32();
    mpSeqNo = stream.ReadInt16();
    ClampSeqNo();
    // Passing over the reserved bytes leaves the stream at the start of whatever follows the movie
    // record.
    stream.Skip(kReservedBytes);
}

void MoviePack::WriteToFile(core::XmlNode& parent, RefFileTable& project) const {
    // Called only for its range check, before the element is appended, so a refused count adds
    // nothing to the parent.
    RecordIO::CountInt16(SeqTotal, "sequences");
    static const StuffPack blankStuff;
    core::XmlNode& e = Local::CreateChildXmlNode(S("Movie"), parent);
    e.SetAttribute(S("ProjectType"), Local::XmlText(ProjectType));
    e.SetAttribute(S("SeqTotal"), Local::XmlText(SeqTotal));
    e.SetAttribute(S("SizeModel"), Local::XmlText(SizeMode));
    Local::WriteXML_POINTAPI(S("Size"), mSize, e);
    Local::WriteXML_POINTAPI(S("CustomSize"), mCustomSize, e);
    core::XmlNode& stuffList = Local::CreateChildXmlNode(S("StuffList"), e);
    for (const auto& stuff : mStuff) (stuff ? *stuff : blankStuff).WriteToFile(stuffList, project);
    Local::WriteXML_RECTWH(S("RectWH"), mCrop, e);
    Local::WriteXML_FILTERPARAM(S("FilterParam"), mFilter, e);
    (mCaption ? *mCaption : CaptionPack()).WriteToFile(e);
    e.SetAttribute(S("AutoAll"), TrueFalse(AutoAll));
    e.SetAttribute(S("AutoSwitch"), TrueFalse(AutoSwitch));
    e.SetAttribute(S("AutoLoop"), TrueFalse(AutoLoop));
    e.SetAttribute(S("AutoReverse"), TrueFalse(AutoReverse));
    e.SetAttribute(S("SkinViewMode"), Local::XmlText(SkinViewMode()));
    e.SetAttribute(S("mpMag"), Local::XmlText(MagnifierValue()));
    e.SetAttribute(S("mpSeqNo"), Local::XmlText(mNowSeqNo));
}

void MoviePack::ReadFromFile(const core::XmlNode* element, const RefFileResolver& files) {
    const core::XmlNode& e = Local::Required(element, "Movie");
    ProjectType = Local::XmlTruncated(e.Attribute(S("ProjectType")));
    SeqTotal = Local::XmlTruncated(e.Attribute(S("SeqTotal")));
    // The attribute is text and can hold more than 16 bits, so the upper limit is tested here too,
    // unlike in the binary reader.
    if (SeqTotal < 0 || SeqTotal > 32767) throw RecordReadError("the sequence count is out of range");
    SizeMode = Local::XmlTruncated(e.Attribute(S("SizeModel")));
    // Children are found by position, 0 to 5, in the order the writer appends them; a new child
    // element belongs after the caption. Attributes are found by name, so their order is free.
    mSize = Local::ReadXML_POINTAPI(e.Child(0));
    mCustomSize = Local::ReadXML_POINTAPI(e.Child(1));
    const core::XmlNode& stuffList = Local::Required(e.Child(2), "StuffList");
    for (int slot = 0; slot < kStuffSlots; ++slot) {
        mStuff[size_t(slot)].reset();
        auto stuff = std::make_shared<StuffPack>();
        stuff->ReadFromFile(stuffList.Child(slot), files);
        ReadStuffSlot(slot, std::move(stuff));
    }
    mCrop = Local::ReadXML_RECTWH(e.Child(3));
    mFilter = Local::ReadXML_FILTERPARAM(e.Child(4));
    mCaption.reset();
    auto caption = std::make_shared<CaptionPack>();
    caption->ReadFromFile(e.Child(5));
    mCaption = KeptCaption(caption);
    AutoAll = Common::CBoolStr(e.Attribute(S("AutoAll")));
    AutoSwitch = Common::CBoolStr(e.Attribute(S("AutoSwitch")));
    AutoLoop = Common::CBoolStr(e.Attribute(S("AutoLoop")));
    AutoReverse = Common::CBoolStr(e.Attribute(S("AutoReverse")));
    mReadViewMode = Local::GetAttrInt_XML(S("SkinViewMode"), e);
    mpMag = Local::GetAttrInt_XML(S("mpMag"), e);
    mpSeqNo = int16_t(Local::GetAttrInt_XML(S("mpSeqNo"), e));
    ClampSeqNo();
}
