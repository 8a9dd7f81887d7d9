// The track curve's copies, its default and its two forms.
#include "editor/project/records/TrackCurvePack.h"

#include "editor/foundation/LocalXml.h"
#include "editor/project/records/RecordErrors.h"
#include "editor/project/records/RecordIO.h"
#include "editor/project/records/XmlForms.h"

namespace {

// Guards the writers' loops, which index XY up to the count. Surplus points pass and are not
// written; a count of zero or less passes because those loops then do not run.
void RequirePoints(size_t held, int32_t count) {
    if (count > 0 && held < size_t(count)) throw RecordWriteError("a track holds fewer points than its count");
}

}  // namespace

std::shared_ptr<TrackCurvePack> TrackCurvePack::Clone() const {
    auto copy = std::make_shared<TrackCurvePack>();
    copy->Restore(*this);
    return copy;
}

// Brings XY into step with Point whatever the other track holds: with Point 3, five points are cut
// to the first three, and two points are filled up with one default point. A negative Point is
// copied as it is and leaves XY empty.
void TrackCurvePack::Restore(const TrackCurvePack& other) {
    Point = other.Point;
    Tension = other.Tension;
    const size_t n = size_t(std::max(Point, 0));
    XY.assign(other.XY.begin(), other.XY.begin() + std::min(n, other.XY.size()));
    XY.resize(n);
}

void TrackCurvePack::Reset() {
    Point = 2;
    XY.assign(2, {});
    XY[1].x = 255;
    Tension = 10;
}

void TrackCurvePack::WriteToFile(core::BinaryStream& stream) const {
    // Both checks come before the first byte, so a track that cannot be written leaves no part of
    // itself in the stream.
    const uint8_t count = RecordIO::CountByte(Point, "track points");
    RequirePoints(XY.size(), Point);
    stream.WriteUInt8(count);
    stream.WriteUInt8(RecordIO::ClampedByte(Tension));
    RecordIO::WriteListHead(stream, count);
    for (int32_t i = 0; i < count; ++i) {
        RecordIO::WriteSingle(stream, XY[size_t(i)].x);
        RecordIO::WriteSingle(stream, XY[size_t(i)].y);
    }
}

void TrackCurvePack::ReadFromFile(core::BinaryStream& stream) {
    Point = stream.ReadUInt8();
    Tension = stream.ReadUInt8();
    RecordIO::SkipListHead(stream, Point);
    // XY is left as it was here, so after a read Point alone tells how many points count.
    if (Point == 0) return;
    // One point takes 8 bytes, two Singles of 4; the largest count, 255, asks for 2040.
    RecordIO::RequireElements(stream, Point, 8);
    XY.resize(size_t(Point));
    for (Local::FLOATPOINT& p : XY) {
        p.x = RecordIO::ReadSingle(stream);
        p.y = RecordIO::ReadSingle(stream);
    }
}

void TrackCurvePack::WriteToFile(core::XmlNode& parent) const {
    // Checked before the element is created, so a failure adds no unfinished "TrackCurve" to the
    // parent. This form has no limit of 255 points.
    RequirePoints(XY.size(), Point);
    core::XmlNode& e = Local::CreateChildXmlNode(QStringLiteral("TrackCurve"), parent);
    e.SetAttribute(QStringLiteral("Point"), Local::XmlText(Point));
    e.SetAttribute(QStringLiteral("Tension"), Local::XmlText(Tension));
    core::XmlNode& list = Local::CreateChildXmlNode(QStringLiteral("XY"), e);
    for (int32_t i = 0; i < Point; ++i) {
        const Local::FLOATPOINT& p = XY[size_t(i)];
        Local::WriteXML_ChildPoint(Local::XmlText(RecordIO::Finite(p.x)), Local::XmlText(RecordIO::Finite(p.y)), list);
    }
}

void TrackCurvePack::ReadFromFile(const core::XmlNode* element) {
    const core::XmlNode& e = Local::Required(element, "TrackCurve");
    Point = Local::GetAttrInt_XML(QStringLiteral("Point"), e);
    Tension = Local::GetAttrInt_XML(QStringLiteral("Tension"), e);
    if (Point < 1) return;
    const core::XmlNode& list = Local::Required(e.Child(0), "XY");
    // Comes before the resize, so an overstated count fails without claiming memory for it, and
    // the loop below can dereference every child. Items beyond the count are ignored.
    if (list.ChildCount() < Point) throw RecordReadError("a track has fewer points than its count");
    XY.resize(size_t(Point));
    for (int32_t i = 0; i < Point; ++i) {
        const core::XmlNode& p = *list.Child(i);
        XY[size_t(i)].x = Local::XmlSingle(p.AttributeView(QLatin1StringView("x")));
        XY[size_t(i)].y = Local::XmlSingle(p.AttributeView(QLatin1StringView("y")));
    }
}

// A holder without a track writes a blank one with Point 0; this turns it back into none.
std::shared_ptr<TrackCurvePack> KeptTrack(std::shared_ptr<TrackCurvePack> track) {
    if (track && track->Point > 0) return track;
    return nullptr;
}
