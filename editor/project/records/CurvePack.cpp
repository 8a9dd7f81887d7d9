// The timing curve's copies, its default shapes and its two forms.
#include "editor/project/records/CurvePack.h"

#include "editor/foundation/LocalXml.h"
#include "editor/project/records/RecordErrors.h"
#include "editor/project/records/RecordIO.h"
#include "editor/project/records/XmlForms.h"

namespace {

// Builds, copies and stores timing curves, with Point as the number of points in use and XY as
// their store. The writers refuse a curve whose XY is shorter than Point; the readers set Point
// first and fill XY only when there are points. A curve read without points may therefore still
// hold old elements in XY, and KeptCurve lets holders drop it.
void RequirePoints(size_t held, int32_t count) {
    if (count > 0 && held < size_t(count)) throw RecordWriteError("a curve holds fewer points than its count");
}

}  // namespace

std::shared_ptr<CurvePack> CurvePack::Clone() const {
    auto copy = std::make_shared<CurvePack>();
    copy->Restore(*this);
    return copy;
}

// XY ends up with exactly Point elements: surplus ones are cut, missing ones are added as default
// points, and a negative Point gives none.
void CurvePack::Restore(const CurvePack& other) {
    Point = other.Point;
    Style = other.Style;
    const size_t n = size_t(std::max(Point, 0));
    XY.assign(other.XY.begin(), other.XY.begin() + std::min(n, other.XY.size()));
    XY.resize(n);
}

// Type 0 runs from (0, 255) to (255, 255), and other types from (0, 0) to (255, 255). Style
// returns to 0 in both cases.
void CurvePack::Reset(int32_t curveType) {
    Point = 2;
    XY.assign(2, {});
    XY[0] = {0, uint8_t(curveType == 0 ? 255 : 0)};
    XY[1] = {255, 255};
    Style = 0;
}

void CurvePack::WriteToFile(core::BinaryStream& stream) const {
    const uint8_t count = RecordIO::CountByte(Point, "curve points");
    RequirePoints(XY.size(), Point);
    stream.WriteUInt8(count);
    // Only the low byte of Style is stored, whereas the XML form writes the whole number.
    stream.WriteUInt8(uint8_t(Style));
    RecordIO::WriteListHead(stream, count);
    for (int32_t i = 0; i < count; ++i) {
        stream.WriteUInt8(XY[size_t(i)].x);
        stream.WriteUInt8(XY[size_t(i)].y);
    }
}

void CurvePack::ReadFromFile(core::BinaryStream& stream) {
    Point = stream.ReadUInt8();
    Style = stream.ReadUInt8();
    RecordIO::SkipListHead(stream, Point);
    if (Point == 0) return;
    // Two bytes for each point, x and then y, so 10 points need 20 bytes left in the stream.
    RecordIO::RequireElements(stream, Point, 2);
    XY.resize(size_t(Point));
    for (Local::BYTEPOINT& p : XY) {
        p.x = stream.ReadUInt8();
        p.y = stream.ReadUInt8();
    }
}

void CurvePack::WriteToFile(core::XmlNode& parent) const {
    RequirePoints(XY.size(), Point);
    core::XmlNode& e = Local::CreateChildXmlNode(QStringLiteral("Curve"), parent);
    e.SetAttribute(QStringLiteral("PointNum"), Local::XmlText(Point));
    e.SetAttribute(QStringLiteral("Style"), Local::XmlText(Style));
    core::XmlNode& list = Local::CreateChildXmlNode(QStringLiteral("PointList"), e);
    for (int32_t i = 0; i < Point; ++i) {
        core::XmlNode& p = Local::CreateChildXmlNode(QStringLiteral("Point"), list);
        p.SetAttribute(QStringLiteral("x"), Local::XmlText(XY[size_t(i)].x));
        p.SetAttribute(QStringLiteral("y"), Local::XmlText(XY[size_t(i)].y));
    }
}

void CurvePack::ReadFromFile(const core::XmlNode* element) {
    const core::XmlNode& e = Local::Required(element, "Curve");
    Point = Local::GetAttrInt_XML(QStringLiteral("PointNum"), e);
    Style = Local::GetAttrInt_XML(QStringLiteral("Style"), e);
    // A zero or negative count ends the reading before the list is looked for, so such a curve
    // needs no PointList.
    if (Point < 1) return;
    const core::XmlNode& list = Local::Required(e.Child(0), "PointList");
    if (list.ChildCount() < Point) throw RecordReadError("a curve has fewer points than its count");
    XY.resize(size_t(Point));
    for (int32_t i = 0; i < Point; ++i) {
        const core::XmlNode& p = *list.Child(i);
        // XML can hold numbers beyond the byte grid; they are held to its edge, so 300 becomes 255
        // and -5 becomes 0.
        XY[size_t(i)].x = RecordIO::ClampedByte(Local::GetAttrInt_XML(QStringLiteral("x"), p));
        XY[size_t(i)].y = RecordIO::ClampedByte(Local::GetAttrInt_XML(QStringLiteral("y"), p));
    }
}

std::shared_ptr<CurvePack> KeptCurve(std::shared_ptr<CurvePack> curve) {
    if (curve && curve->Point > 0) return curve;
    return nullptr;
}
