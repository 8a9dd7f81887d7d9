// The caption record's comparison, its taking by a holder, and its two forms.
#include "editor/project/records/CaptionPack.h"

#include "editor/foundation/CommonBString.h"
#include "editor/foundation/LocalXml.h"
#include "editor/project/records/RecordErrors.h"
#include "editor/project/records/RecordIO.h"
#include "editor/project/records/XmlForms.h"

#include <stdexcept>

// Compares captions, hands them to holders and stores them in two forms. A holder's first caption
// is shared by pointer, not copied; after that the held object stays the same and only its fields
// change, so other pointers to it see the new values. The binary form has no field names and
// depends on its order and widths, while the XML form finds each value by attribute name. Holders
// pass what they have read through KeptCaption, which drops a caption with neither font name nor
// text.
void TakeCaption(std::shared_ptr<CaptionPack>& held, const std::shared_ptr<CaptionPack>& caption) {
    if (!held) {
        held = caption;
        return;
    }
    if (!caption) throw std::invalid_argument("no caption to take");
    held->Restore(*caption);
}

// Result 1 only means different and gives no order to sort by. The font name and the text ignore
// case, so "Title" equals "TITLE" and a change of case alone goes unnoticed. Positions are
// compared exactly, without a tolerance.
int32_t CaptionPack::Operator_Compare(const CaptionPack* other) const {
    if (!other) return -1;
    const bool same = Name.compare(other->Name, Qt::CaseInsensitive) == 0 && TSize == other->TSize &&
                      TColor == other->TColor && BSize == other->BSize && BColor == other->BColor &&
                      Style == other->Style && Alignment == other->Alignment && SDAngle == other->SDAngle &&
                      SDColor == other->SDColor && SDDistance == other->SDDistance && SDSize == other->SDSize &&
                      Text.compare(other->Text, Qt::CaseInsensitive) == 0 && XPos == other->XPos &&
                      YPos == other->YPos;
    return same ? 0 : 1;
}

// The order and widths here must match the binary ReadFromFile field by field, since a shift in
// one misreads everything after it. The 16-bit casts keep only the low bits: a TSize of 40000
// would come back as -25536. Colours keep their 32 bits.
void CaptionPack::WriteToFile(core::BinaryStream& stream) const {
    RecordIO::WriteText(stream, Name);
    stream.WriteInt16(int16_t(TSize));
    stream.WriteInt32(TColor);
    stream.WriteInt16(int16_t(BSize));
    stream.WriteInt32(BColor);
    stream.WriteInt16(int16_t(Style));
    stream.WriteInt16(int16_t(Alignment));
    stream.WriteInt16(int16_t(SDAngle));
    stream.WriteInt32(SDColor);
    stream.WriteInt16(int16_t(SDDistance));
    stream.WriteInt16(int16_t(SDSize));
    RecordIO::WriteText(stream, Text);
    RecordIO::WriteSingle(stream, XPos);
    RecordIO::WriteSingle(stream, YPos);
}

void CaptionPack::ReadFromFile(core::BinaryStream& stream) {
    Name = Common::ReadBString(stream);
    TSize = stream.ReadInt16();
    TColor = stream.ReadInt32();
    BSize = stream.ReadInt16();
    BColor = stream.ReadInt32();
    Style = stream.ReadInt16();
    Alignment = stream.ReadInt16();
    SDAngle = stream.ReadInt16();
    SDColor = stream.ReadInt32();
    SDDistance = stream.ReadInt16();
    SDSize = stream.ReadInt16();
    Text = Common::ReadBString(stream);
    XPos = RecordIO::ReadSingle(stream);
    YPos = RecordIO::ReadSingle(stream);
}

void CaptionPack::WriteToFile(core::XmlNode& parent) const {
    core::XmlNode& e = Local::CreateChildXmlNode(QStringLiteral("Caption"), parent);
    e.SetAttribute(QStringLiteral("Name"), Name);
    e.SetAttribute(QStringLiteral("TSize"), Local::XmlText(TSize));
    e.SetAttribute(QStringLiteral("TColor"), Local::XmlText(TColor));
    e.SetAttribute(QStringLiteral("BSize"), Local::XmlText(BSize));
    e.SetAttribute(QStringLiteral("BColor"), Local::XmlText(BColor));
    e.SetAttribute(QStringLiteral("Style"), Local::XmlText(Style));
    e.SetAttribute(QStringLiteral("Alignment"), Local::XmlText(Alignment));
    e.SetAttribute(QStringLiteral("SDAngle"), Local::XmlText(SDAngle));
    e.SetAttribute(QStringLiteral("SDColor"), Local::XmlText(SDColor));
    e.SetAttribute(QStringLiteral("SDDistance"), Local::XmlText(SDDistance));
    e.SetAttribute(QStringLiteral("SDSize"), Local::XmlText(SDSize));
    e.SetAttribute(QStringLiteral("Text"), Text);
    // Only the two positions are floats, so only they pass through Finite before becoming text.
    e.SetAttribute(QStringLiteral("XPos"), Local::XmlText(RecordIO::Finite(XPos)));
    e.SetAttribute(QStringLiteral("YPos"), Local::XmlText(RecordIO::Finite(YPos)));
}

// Whole numbers arrive here at full 32-bit width, so a size may be larger than the binary form can
// carry. The attributes may stand in any order.
void CaptionPack::ReadFromFile(const core::XmlNode* element) {
    const core::XmlNode& e = Local::Required(element, "Caption");
    auto number = [&e](const char* name) { return Local::GetAttrInt_XML(QString::fromLatin1(name), e); };
    Name = e.Attribute(QStringLiteral("Name"));
    TSize = number("TSize");
    TColor = number("TColor");
    BSize = number("BSize");
    BColor = number("BColor");
    Style = number("Style");
    Alignment = number("Alignment");
    SDAngle = number("SDAngle");
    SDColor = number("SDColor");
    SDDistance = number("SDDistance");
    SDSize = number("SDSize");
    Text = e.Attribute(QStringLiteral("Text"));
    XPos = Local::XmlSingle(e.AttributeView(QLatin1StringView("XPos")));
    YPos = Local::XmlSingle(e.AttributeView(QLatin1StringView("YPos")));
}

// A caption with only colours, sizes or a position is dropped. This also undoes the empty caption
// that a key frame without one writes as a placeholder.
std::shared_ptr<CaptionPack> KeptCaption(std::shared_ptr<CaptionPack> caption) {
    if (caption && caption->HasContent()) return caption;
    return nullptr;
}
