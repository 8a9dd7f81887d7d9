// The XML forms of POINTAPI, RECTWH, EDITRECT, CROP_PARAM, FILTER_PARAM, KEYPOINT, CONNECTLINE,
// CAMERAPOINT and of Int32 and Single arrays.
#include "editor/project/records/XmlForms.h"

#include "editor/foundation/CommonValues.h"
#include "editor/foundation/LocalXml.h"
#include "editor/project/records/RecordErrors.h"
#include "platform/framework/LeadingNumber.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <cmath>
#include <string>
#include <system_error>

namespace Local {
namespace {

QString S(const char* latin1) { return QString::fromLatin1(latin1); }

// Looked up by the name's own characters: the fields of every key point are read this way.
int32_t Int(const core::XmlNode& node, const char* name) { return XmlInt(node.AttributeView(QLatin1StringView(name))); }
float Single(const core::XmlNode& node, const char* name) { return XmlSingle(node.AttributeView(QLatin1StringView(name))); }

// The characters that can make up a decimal number, from the start of the text after blanks.
std::string LeadingNumberChars(QStringView text) {
    // Gathers candidates only and does not check that they form a number: "  12.5px" gives "12.5",
    // but "1-2" is taken whole and the parser in XmlSingle decides where the number ends.
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
    std::string chars;
    // The cap of 400 keeps a very long text from being copied whole; characters after it have no
    // part in the value.
    for (; i < text.size() && chars.size() < 400; ++i) {
        const char16_t c = text[i].unicode();
        const bool part = (c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E' || c == u'+' || c == u'-';
        if (!part) break;
        // Only ASCII characters get past the test above, so narrowing to char loses nothing.
        chars.push_back(char(c));
    }
    return chars;
}

}  // namespace

// The second argument only completes the message, which is why some callers pass phrases: "of a
// point" gives "the element of a point is missing".
const core::XmlNode& Required(const core::XmlNode* element, const char* what) {
    if (!element) throw RecordReadError(std::string("the element ") + what + " is missing");
    return *element;
}

QString XmlText(int32_t value) { return QString::number(value); }

// Without a precision, to_chars gives the shortest text that reads back as the same float, with a
// point as decimal sign in every locale: 0.1f becomes "0.1". It adds no terminating zero, so the
// length comes from the end pointer.
QString XmlText(float value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof(text), value);
    return QString::fromLatin1(text, result.ptr - text);
}

// Reads the number at the start of the text and ignores what follows it: "-2.5e1 px" gives -25.
// Text with no number gives 0, while a number too large for a float throws RecordReadError.
float XmlSingle(QStringView text) {
    const std::string chars = LeadingNumberChars(text);
    const char* begin = chars.data();
    const char* end = begin + chars.size();
    bool negative = false;
    // The sign is taken off by hand because from_chars accepts a leading minus but no plus.
    if (begin != end && (*begin == '+' || *begin == '-')) {
        negative = *begin == '-';
        ++begin;
    }
    // Without this test from_chars would accept the second minus, and "--5" would come out as 5.
    if (begin != end && (*begin == '+' || *begin == '-')) return 0;  // a second sign: no number
    float value = 0;
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    // Reached for an empty text too, so a blank attribute reads as 0.
    if (result.ec == std::errc::invalid_argument) return 0;
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the Singles one way or the other: a number too small to hold reads as zero.
        static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
        // Ends at result.ptr, where the matched number stops, and gives strtod_l the terminating
        // zero it needs.
        const std::string number(begin, result.ptr);
        // from_chars reports too large and too small by the same code and leaves the value unset,
        // so the number is parsed again as a double to tell them apart: "1e-60" is below 1 and
        // reads as 0, "1e60" throws. A number beyond even a double comes back as infinity and
        // throws as well. The "C" locale keeps the point as decimal sign whatever the process has
        // set.
        if (!(std::fabs(strtod_l(number.c_str(), nullptr, c)) < 1)) throw RecordReadError("a number is too large for a Single");
        value = 0;
    }
    if (!std::isfinite(value)) throw RecordReadError("a number is not finite");
    return negative ? -value : value;
}

int32_t XmlTruncated(QStringView text) { return core::ValInteger32(text); }

// ---- Writers.

void WriteXML_POINTAPI(const QString& name, const POINTAPI& value, core::XmlNode& parent) {
    core::XmlNode& e = CreateChildXmlNode(name, parent);
    e.SetAttribute(S("x"), XmlText(value.x));
    e.SetAttribute(S("y"), XmlText(value.y));
}

void WriteXML_RECTWH(const QString& name, const RECTWH& value, core::XmlNode& parent) {
    core::XmlNode& e = CreateChildXmlNode(name, parent);
    e.SetAttribute(S("x"), XmlText(value.x));
    e.SetAttribute(S("y"), XmlText(value.y));
    e.SetAttribute(S("w"), XmlText(value.w));
    e.SetAttribute(S("h"), XmlText(value.h));
}

void WriteXML_EDITRECT(const QString& name, const EDITRECT& value, core::XmlNode& parent) {
    core::XmlNode& e = CreateChildXmlNode(name, parent);
    e.SetAttribute(S("x1"), XmlText(value.x1));
    e.SetAttribute(S("y1"), XmlText(value.y1));
    e.SetAttribute(S("x2"), XmlText(value.x2));
    e.SetAttribute(S("y2"), XmlText(value.y2));
}

void WriteXML_CROPPARAM(const QString& name, const CROP_PARAM& value, core::XmlNode& parent) {
    core::XmlNode& e = CreateChildXmlNode(name, parent);
    e.SetAttribute(S("Aspect"), XmlText(value.Aspect));
    e.SetAttribute(S("Scape"), XmlText(value.Scape));
    e.SetAttribute(S("Rotate"), XmlText(value.Rotate));
    e.SetAttribute(S("Flip"), XmlText(value.Flip));
    // The zone is the only child, and ReadXML_CROPPARAM takes it as child 0.
    WriteXML_EDITRECT(S("Zone"), value.Zone, e);
}

void WriteXML_FILTERPARAM(const QString& name, const FILTER_PARAM& value, core::XmlNode& parent) {
    core::XmlNode& e = CreateChildXmlNode(name, parent);
    e.SetAttribute(S("Total"), XmlText(value.Total));
    // Every block is written, whatever Total says, because a block's place among the children is
    // its index when read back.
    for (const FILTER_BLOCK& block : value.Blocks) {
        core::XmlNode& b = CreateChildXmlNode(S("FilterBlock"), e);
        b.SetAttribute(S("Type"), XmlText(block.Type));
        b.SetAttribute(S("Visible"), XmlText(block.Visible));
        b.SetAttribute(S("Param"), XmlText(block.Param));
    }
}

void WriteXML_KEYPOINT(const QString& name, const KEYPOINT& value, core::XmlNode& parent) {
    core::XmlNode& e = CreateChildXmlNode(name, parent);
    e.SetAttribute(S("x"), XmlText(value.x));
    e.SetAttribute(S("y"), XmlText(value.y));
    e.SetAttribute(S("Status"), XmlText(value.Status));
    e.SetAttribute(S("LineGroup"), XmlText(value.LineGroup));
    e.SetAttribute(S("LineIndex"), XmlText(value.LineIndex));
    e.SetAttribute(S("Selected"), XmlText(value.Selected));
}

void WriteXML_CONNECTLINE(const QString& name, const CONNECTLINE& value, core::XmlNode& parent) {
    core::XmlNode& e = CreateChildXmlNode(name, parent);
    e.SetAttribute(S("Dot0"), XmlText(value.Dot0));
    e.SetAttribute(S("Dot1"), XmlText(value.Dot1));
    e.SetAttribute(S("Selected"), XmlText(value.Selected));
}

// Unlike the writers above, this one creates no element: the caller makes it and the six values
// become its attributes.
void WriteXML_CameraPoint(const CAMERAPOINT& value, core::XmlNode& element) {
    element.SetAttribute(S("OffsetX"), XmlText(value.OffsetX));
    element.SetAttribute(S("OffsetY"), XmlText(value.OffsetY));
    element.SetAttribute(S("ScaleX"), XmlText(value.ScaleX));
    element.SetAttribute(S("ScaleY"), XmlText(value.ScaleY));
    element.SetAttribute(S("Rotate"), XmlText(value.Rotate));
    element.SetAttribute(S("Aspect"), XmlText(value.Aspect));
}

// The items carry no index; their order alone says which value is which, so zeros and unused
// entries must be written too.
void WriteXML_ArrayInt(const QString& name, std::span<const int32_t> values, core::XmlNode& parent) {
    core::XmlNode& e = CreateChildXmlNode(name, parent);
    for (int32_t value : values) WriteXML_ChildItem(XmlText(value), e);
}

void WriteXML_Child(const QString& name, const QString& text, core::XmlNode& parent) {
    CreateChildXmlNode(name, parent).AppendText(text);
}

void WriteXML_ChildItem(const QString& text, core::XmlNode& parent) { WriteXML_Child(S("Item"), text, parent); }

// Takes finished text rather than numbers, so the caller settles the formatting; the track writer
// passes its floats through RecordIO::Finite first.
void WriteXML_ChildPoint(const QString& x, const QString& y, core::XmlNode& parent) {
    core::XmlNode& e = CreateChildXmlNode(S("Item"), parent);
    e.SetAttribute(S("x"), x);
    e.SetAttribute(S("y"), y);
}

// ---- Readers.

POINTAPI ReadXML_POINTAPI(const core::XmlNode* element) {
    const core::XmlNode& e = Required(element, "of a point");
    POINTAPI p;
    p.x = XmlTruncated(e.AttributeView(QLatin1StringView("x")));
    p.y = XmlTruncated(e.AttributeView(QLatin1StringView("y")));
    return p;
}

RECTWH ReadXML_RECTWH(const core::XmlNode* element) {
    const core::XmlNode& e = Required(element, "of a rectangle");
    RECTWH r;
    r.x = Int(e, "x");
    r.y = Int(e, "y");
    r.w = Int(e, "w");
    r.h = Int(e, "h");
    return r;
}

EDITRECT ReadXML_EDITRECT(const core::XmlNode* element) {
    const core::XmlNode& e = Required(element, "of a zone");
    EDITRECT r;
    r.x1 = Single(e, "x1");
    r.y1 = Single(e, "y1");
    r.x2 = Single(e, "x2");
    r.y2 = Single(e, "y2");
    return r;
}

CROP_PARAM ReadXML_CROPPARAM(const core::XmlNode* element) {
    const core::XmlNode& e = Required(element, "of a crop");
    CROP_PARAM c;
    c.Aspect = int16_t(Int(e, "Aspect"));
    c.Scape = int16_t(Int(e, "Scape"));
    c.Rotate = int16_t(Int(e, "Rotate"));
    c.Flip = int16_t(Int(e, "Flip"));
    c.Zone = ReadXML_EDITRECT(e.Child(0));
    return c;
}

FILTER_PARAM ReadXML_FILTERPARAM(const core::XmlNode* element) {
    const core::XmlNode& e = Required(element, "of a filter chain");
    FILTER_PARAM f;
    // Total is taken as stored and is not compared with the number of blocks found.
    f.Total = Int(e, "Total");
    // Stops at whichever ends first. Blocks without a child keep their defaults, children beyond
    // kBlocks are ignored, and the bound on ChildCount is what allows Child(i) to be dereferenced.
    for (qsizetype i = 0; i < FILTER_PARAM::kBlocks && i < e.ChildCount(); ++i) {
        const core::XmlNode& b = *e.Child(i);
        FILTER_BLOCK& block = f.Blocks[i];
        block.Type = Common::CByte(Int(b, "Type"));
        block.Visible = Common::CByte(Int(b, "Visible"));
        block.Param = int16_t(Int(b, "Param"));
    }
    return f;
}

KEYPOINT ReadXML_KEYPOINT(const core::XmlNode* element) {
    const core::XmlNode& e = Required(element, "of a dot");
    KEYPOINT k;
    k.x = Single(e, "x");
    k.y = Single(e, "y");
    k.Status = Common::CByte(Int(e, "Status"));
    k.LineGroup = Common::CByte(Int(e, "LineGroup"));
    k.LineIndex = Common::CByte(Int(e, "LineIndex"));
    k.Selected = Common::CByte(Int(e, "Selected"));
    return k;
}

CONNECTLINE ReadXML_CONNECTLINE(const core::XmlNode* element) {
    const core::XmlNode& e = Required(element, "of a connect line");
    CONNECTLINE c;
    c.Dot0 = int16_t(Int(e, "Dot0"));
    c.Dot1 = int16_t(Int(e, "Dot1"));
    c.Selected = Common::CByte(Int(e, "Selected"));
    return c;
}

CAMERAPOINT ReadXML_CameraPoint(const core::XmlNode* element) {
    const core::XmlNode& e = Required(element, "of a camera key");
    CAMERAPOINT k;
    k.OffsetX = Single(e, "OffsetX");
    k.OffsetY = Single(e, "OffsetY");
    k.ScaleX = Single(e, "ScaleX");
    k.ScaleY = Single(e, "ScaleY");
    k.Rotate = Single(e, "Rotate");
    // Aspect goes through XmlTruncated, as the coordinates of ReadXML_POINTAPI do, and not through
    // XmlInt like the other 16-bit fields here.
    k.Aspect = int16_t(XmlTruncated(e.AttributeView(QLatin1StringView("Aspect"))));
    return k;
}

namespace {

// Shared by the Int32 and Single arrays, which differ only in how an item's text becomes a value.
// The caller's span sets the size: surplus items are ignored, and entries without an item keep
// what they held. With one item "12" for the two StayFrames, the first becomes 12 and the second
// stays as it was.
template <typename T, typename Reading>
void ReadArray(const core::XmlNode* element, std::span<T> values, Reading reading) {
    const core::XmlNode& e = Required(element, "of an array");
    const qsizetype n = std::min<qsizetype>(e.ChildCount(), qsizetype(values.size()));
    for (qsizetype i = 0; i < n; ++i) {
        const core::XmlNode& item = *e.Child(i);
        // An item without text is refused, since the parsing of Singles would turn it into 0 and
        // hide the gap. Items before it have been stored by then.
        if (!item.HasText()) throw RecordReadError("an array item holds no text");
        values[size_t(i)] = reading(item.Text());
    }
}

}  // namespace

void ReadXML_IntArray(const core::XmlNode* element, std::span<int32_t> values) {
    ReadArray(element, values, [](const QString& text) { return XmlInt(text); });
}

void ReadXML_SingleArray(const core::XmlNode* element, std::span<float> values) {
    ReadArray(element, values, [](const QString& text) { return XmlSingle(text); });
}

}  // namespace Local
