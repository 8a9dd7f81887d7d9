// The key-frame record's counts, sizes and two forms.
#include "editor/project/records/FramePack.h"

#include "editor/foundation/CommonBString.h"
#include "editor/foundation/LocalXml.h"
#include "editor/project/records/RecordErrors.h"
#include "editor/project/records/RecordIO.h"
#include "editor/project/records/RecordProfile.h"
#include "editor/project/records/RefFileTable.h"
#include "editor/project/records/XmlForms.h"

namespace {

// Copies key frames, keeps their sizes and counts in step, and stores them in binary and XML form.
// A frame goes out as file, source size, crop, filter, caption, dots and connect lines; both
// readers depend on that order, the binary one byte by byte and the XML one by child position.
// TotalPT and TotalCL say how much of PT and CL is in use and are checked against the lists before
// writing. The caption is written even when there is none, as an empty one, so that what follows
// keeps its place. Selection marks are written but cleared on reading.
constexpr int kReservedBytes = 64;

void WriteCrop(core::BinaryStream& stream, const Local::CROP_PARAM& crop) {
    stream.WriteInt16(crop.Aspect);
    stream.WriteInt16(crop.Scape);
    stream.WriteInt16(crop.Rotate);
    stream.WriteInt16(crop.Flip);
    for (float edge : {crop.Zone.x1, crop.Zone.y1, crop.Zone.x2, crop.Zone.y2}) RecordIO::WriteSingle(stream, edge);
}

Local::CROP_PARAM ReadCrop(core::BinaryStream& stream) {
    Local::CROP_PARAM crop;
    crop.Aspect = stream.ReadInt16();
    crop.Scape = stream.ReadInt16();
    crop.Rotate = stream.ReadInt16();
    crop.Flip = stream.ReadInt16();
    crop.Zone.x1 = RecordIO::ReadSingle(stream);
    crop.Zone.y1 = RecordIO::ReadSingle(stream);
    crop.Zone.x2 = RecordIO::ReadSingle(stream);
    crop.Zone.y2 = RecordIO::ReadSingle(stream);
    return crop;
}

// The blocks go out whatever Total says, and ReadFilter reads as many as its own Blocks array
// holds. Changing the size of that array would shift everything after the filter in the binary
// form.
void WriteFilter(core::BinaryStream& stream, const Local::FILTER_PARAM& filter) {
    stream.WriteInt32(filter.Total);
    for (const Local::FILTER_BLOCK& block : filter.Blocks) {
        stream.WriteUInt8(block.Type);
        stream.WriteUInt8(block.Visible);
        stream.WriteInt16(block.Param);
    }
}

Local::FILTER_PARAM ReadFilter(core::BinaryStream& stream) {
    Local::FILTER_PARAM filter;
    filter.Total = stream.ReadInt32();
    for (Local::FILTER_BLOCK& block : filter.Blocks) {
        block.Type = stream.ReadUInt8();
        block.Visible = stream.ReadUInt8();
        block.Param = stream.ReadInt16();
    }
    return filter;
}

// A count of dots or lines as read: a negative one cannot come from a file of ours.
int32_t ReadCount(core::BinaryStream& stream) {
    const int16_t count = stream.ReadInt16();
    if (count < 0) throw RecordReadError("a count is negative");
    return count;
}

// The count comes from an attribute of the list and must lie between 0 and its number of children.
// With four children, 4 passes and 5 throws, so callers can size their vectors by it and index the
// children without further checks. Extra children are ignored.
int32_t XmlCount(const core::XmlNode& list, const char* name) {
    const int32_t count = Local::GetAttrInt_XML(QString::fromLatin1(name), list);
    if (count < 0) throw RecordReadError("a count is negative");
    if (count > list.ChildCount()) throw RecordReadError("a list has fewer elements than its count");
    return count;
}

template <typename T> void RequireHeld(const std::vector<T>& list, int32_t count) {
    if (count > 0 && list.size() < size_t(count)) throw RecordWriteError("a frame holds fewer dots or lines than its count");
}

}  // namespace

FramePack::FramePack(const FramePack& other) { *this = other; }

// Written out by hand because a plain copy would share the caption, and a change to it in one
// frame would show in the other. A field added to the class must be added here too, or copies will
// lack it; the copy constructor relies on this as well.
FramePack& FramePack::operator=(const FramePack& other) {
    if (this == &other) return *this;
    File = other.File;
    mSourceSize = other.mSourceSize;
    mCrop = other.mCrop;
    mFilter = other.mFilter;
    mCaption = other.mCaption ? other.mCaption->Clone() : nullptr;
    TotalPT = other.TotalPT;
    PT = other.PT;
    TotalCL = other.TotalCL;
    CL = other.CL;
    return *this;
}

// Growing adds default dots at the end and keeps the existing ones; shrinking drops dots from the
// end. An unchanged count returns at once and leaves PT alone.
void FramePack::DotCount(int32_t count) {
    if (count == TotalPT) return;
    TotalPT = count;
    PT.resize(size_t(std::max(count, 0)));
}

// The crop's right edge moves with the width while its left edge stays: with x1 at 10, a width of
// 640 puts x2 at 650. An x2 set earlier is overwritten, so a crop of one's own has to be set after
// the size.
void FramePack::SourceWidth(int32_t width) {
    mSourceSize.x = width;
    mCrop.Zone.x2 = float(double(mCrop.Zone.x1) + double(width));
}

// Does the same for the bottom edge, counted from y1.
void FramePack::SourceHeight(int32_t height) {
    mSourceSize.y = height;
    mCrop.Zone.y2 = float(double(mCrop.Zone.y1) + double(height));
}

void FramePack::WriteToFile(core::BinaryStream& stream) const {
    // Counts are settled and the lists checked before the first write, so a frame refused for them
    // puts no bytes in the stream.
    const int16_t dots = RecordIO::CountInt16(TotalPT, "dots");
    const int16_t lines = RecordIO::CountInt16(TotalCL, "connect lines");
    RequireHeld(PT, dots);
    RequireHeld(CL, lines);
    RecordIO::WriteText(stream, RecordIO::Profile().GetSystemPosFileName(ExtractedFiles::SavedFile(File)));
    stream.WriteInt32(mSourceSize.x);
    stream.WriteInt32(mSourceSize.y);
    WriteCrop(stream, mCrop);
    WriteFilter(stream, mFilter);
    (mCaption ? *mCaption : CaptionPack()).WriteToFile(stream);
    stream.WriteInt16(dots);
    RecordIO::WriteListHead(stream, dots);
    for (int32_t i = 0; i < dots; ++i) {
        const Local::KEYPOINT& dot = PT[size_t(i)];
        RecordIO::WriteSingle(stream, dot.x);
        RecordIO::WriteSingle(stream, dot.y);
        stream.WriteUInt8(dot.Status);
        stream.WriteUInt8(dot.LineGroup);
        stream.WriteUInt8(dot.LineIndex);
        stream.WriteUInt8(dot.Selected);
    }
    stream.WriteInt16(lines);
    RecordIO::WriteListHead(stream, lines);
    for (int32_t i = 0; i < lines; ++i) {
        const Local::CONNECTLINE& line = CL[size_t(i)];
        stream.WriteInt16(line.Dot0);
        stream.WriteInt16(line.Dot1);
        stream.WriteUInt8(line.Selected);
    }
    // These four zero bytes and the reserved block make 68 bytes, which the reader skips at the
    // end. They must stay the same length on both sides, or whatever is read next from the stream
    // starts in the wrong place.
    stream.WriteInt32(0);
    stream.Write(QByteArray(kReservedBytes, '\0'));
}

void FramePack::ReadFromFile(core::BinaryStream& stream) {
    File = RecordIO::Profile().GetFullPosFile(Common::ReadBString(stream));
    mSourceSize.x = stream.ReadInt32();
    mSourceSize.y = stream.ReadInt32();
    mCrop = ReadCrop(stream);
    mFilter = ReadFilter(stream);
    // Clearing first means a failed read cannot leave the previous frame's caption here.
    mCaption.reset();
    auto caption = std::make_shared<CaptionPack>();
    caption->ReadFromFile(stream);
    mCaption = KeptCaption(caption);

    TotalPT = ReadCount(stream);
    RecordIO::SkipListHead(stream, TotalPT);
    if (TotalPT > 0) {
        // A dot takes 12 bytes: two 4-byte singles and four single bytes. With 100 dots, 1200
        // bytes must be there before PT is resized. With no dots PT is left as it is, and only
        // TotalPT says that none are in use.
        RecordIO::RequireElements(stream, TotalPT, 12);
        PT.resize(size_t(TotalPT));
        for (int32_t i = 0; i < TotalPT; ++i) {
            Local::KEYPOINT& dot = PT[size_t(i)];
            dot.x = RecordIO::ReadSingle(stream);
            dot.y = RecordIO::ReadSingle(stream);
            dot.Status = stream.ReadUInt8();
            dot.LineGroup = stream.ReadUInt8();
            dot.LineIndex = stream.ReadUInt8();
            // The selection byte is read only to move past it; a loaded dot starts unselected.
            stream.ReadUInt8();
            dot.Selected = 0;
        }
    }
    TotalCL = ReadCount(stream);
    RecordIO::SkipListHead(stream, TotalCL);
    if (TotalCL > 0) {
        // Five bytes for each line: two 16-bit dot numbers and the selection byte, which is
        // dropped below.
        RecordIO::RequireElements(stream, TotalCL, 5);
        CL.resize(size_t(TotalCL));
        for (int32_t i = 0; i < TotalCL; ++i) {
            Local::CONNECTLINE& line = CL[size_t(i)];
            line.Dot0 = stream.ReadInt16();
            line.Dot1 = stream.ReadInt16();
            stream.ReadUInt8();
            line.Selected = 0;
        }
    }
    stream.Skip(4 + kReservedBytes);
}

void FramePack::WriteToFile(core::XmlNode& parent, RefFileTable& project) const {
    RequireHeld(PT, TotalPT);
    RequireHeld(CL, TotalCL);
    // Runs after the list checks, so a frame refused there never reaches the project's file table,
    // and before the element is created, so a failure here adds no partial Frame to the parent. A
    // null file becomes an empty reference, which the reader turns back into a null file without
    // asking the resolver.
    const QString reference = File.IsNull() ? QString() : project.SaveFrameFileToXml(XmlFileReference(File), File);
    core::XmlNode& e = Local::CreateChildXmlNode(QStringLiteral("Frame"), parent);
    e.SetAttribute(QStringLiteral("File"), reference);
    Local::WriteXML_POINTAPI(QStringLiteral("SrcSize"), mSourceSize, e);
    for (float edge : {mCrop.Zone.x1, mCrop.Zone.y1, mCrop.Zone.x2, mCrop.Zone.y2}) RecordIO::Finite(edge);
    Local::WriteXML_CROPPARAM(QStringLiteral("Crop"), mCrop, e);
    // The tag's spelling is part of the files written, while the reader here picks this element by
    // its place, as child 2.
    Local::WriteXML_FILTERPARAM(QStringLiteral("FIlter"), mFilter, e);
    (mCaption ? *mCaption : CaptionPack()).WriteToFile(e);
    core::XmlNode& dots = Local::CreateChildXmlNode(QStringLiteral("PT"), e);
    dots.SetAttribute(QStringLiteral("TotalPT"), Local::XmlText(TotalPT));
    for (int32_t i = 0; i < TotalPT; ++i) {
        RecordIO::Finite(PT[size_t(i)].x);
        RecordIO::Finite(PT[size_t(i)].y);
        Local::WriteXML_KEYPOINT(QStringLiteral("KeyPoint"), PT[size_t(i)], dots);
    }
    core::XmlNode& lines = Local::CreateChildXmlNode(QStringLiteral("CL"), e);
    lines.SetAttribute(QStringLiteral("TotalCL"), Local::XmlText(TotalCL));
    for (int32_t i = 0; i < TotalCL; ++i) Local::WriteXML_CONNECTLINE(QStringLiteral("ConnectLine"), CL[size_t(i)], lines);
}

// Children 0 to 5 are source size, crop, filter, caption, dots and lines. A new element can only
// be added after these unless the indexes change as well.
void FramePack::ReadFromFile(const core::XmlNode* element, const RefFileResolver& files) {
    const core::XmlNode& e = Local::Required(element, "Frame");
    const QString reference = e.Attribute(QStringLiteral("File"));
    File = reference.isEmpty() ? core::FolderItem() : files.ResolveRefFile(reference);
    mSourceSize = Local::ReadXML_POINTAPI(e.Child(0));
    mCrop = Local::ReadXML_CROPPARAM(e.Child(1));
    mFilter = Local::ReadXML_FILTERPARAM(e.Child(2));
    mCaption.reset();
    auto caption = std::make_shared<CaptionPack>();
    caption->ReadFromFile(e.Child(3));
    mCaption = KeptCaption(caption);

    const core::XmlNode& dots = Local::Required(e.Child(4), "PT");
    TotalPT = XmlCount(dots, "TotalPT");
    if (TotalPT > 0) {
        PT.resize(size_t(TotalPT));
        for (int32_t i = 0; i < TotalPT; ++i) {
            PT[size_t(i)] = Local::ReadXML_KEYPOINT(dots.Child(i));
            // The helper fills the whole dot, stored mark included, so the mark is cleared
            // afterwards; the lines below are treated alike.
            PT[size_t(i)].Selected = 0;
        }
    }
    const core::XmlNode& lines = Local::Required(e.Child(5), "CL");
    TotalCL = XmlCount(lines, "TotalCL");
    if (TotalCL > 0) {
        CL.resize(size_t(TotalCL));
        for (int32_t i = 0; i < TotalCL; ++i) {
            CL[size_t(i)] = Local::ReadXML_CONNECTLINE(lines.Child(i));
            CL[size_t(i)].Selected = 0;
        }
    }
}
