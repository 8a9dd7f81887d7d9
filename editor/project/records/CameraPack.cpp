// The camera record's default, copies and two forms.
#include "editor/project/records/CameraPack.h"

#include "editor/foundation/LocalXml.h"
#include "editor/project/records/RecordErrors.h"
#include "editor/project/records/RecordIO.h"
#include "editor/project/records/XmlForms.h"

namespace {

// Copies camera keys and moves them to and from a binary stream and an XML tree. Point, not the
// length of TSR, says how many keys are in use, so both writers first make sure that TSR holds
// that many and then loop up to Point. The timing curve comes after the keys in both forms; a
// camera without one writes an empty curve, which KeptCurve turns back into none on reading. Each
// reader must take things in the order its writer puts them.
void RequireKeys(size_t held, int32_t count) {
    if (count > 0 && held < size_t(count)) throw RecordWriteError("a camera holds fewer keys than its count");
}

Local::CAMERAPOINT ReadKey(core::BinaryStream& stream) {
    Local::CAMERAPOINT key;
    key.OffsetX = RecordIO::ReadSingle(stream);
    key.OffsetY = RecordIO::ReadSingle(stream);
    key.ScaleX = RecordIO::ReadSingle(stream);
    key.ScaleY = RecordIO::ReadSingle(stream);
    key.Rotate = RecordIO::ReadSingle(stream);
    key.Aspect = stream.ReadInt16();
    return key;
}

void WriteKey(core::BinaryStream& stream, const Local::CAMERAPOINT& key) {
    RecordIO::WriteSingle(stream, key.OffsetX);
    RecordIO::WriteSingle(stream, key.OffsetY);
    RecordIO::WriteSingle(stream, key.ScaleX);
    RecordIO::WriteSingle(stream, key.ScaleY);
    RecordIO::WriteSingle(stream, key.Rotate);
    stream.WriteInt16(key.Aspect);
}

// Passes the five floats through RecordIO::Finite before the XML helper gets the whole key; Aspect
// is an integer and needs no such check.
void CheckFinite(const Local::CAMERAPOINT& key) {
    for (float v : {key.OffsetX, key.OffsetY, key.ScaleX, key.ScaleY, key.Rotate}) RecordIO::Finite(v);
}

}  // namespace

void CameraPack::Reset() {
    Point = 2;
    Tension = 10;
    Local::CAMERAPOINT key;
    key.ScaleX = 1;
    key.ScaleY = 1;
    TSR.assign(2, key);
    Curve.reset();
}

std::shared_ptr<CameraPack> CameraPack::Clone() const {
    auto copy = std::make_shared<CameraPack>();
    copy->Restore(*this);
    return copy;
}

// A negative Point counts as no keys. With Point 3, five keys held give the first three, while two
// held give those two and one default key. The range goes through a local vector, so it is copied
// before TSR changes, even when a camera restores from itself.
void CameraPack::Restore(const CameraPack& other) {
    Point = other.Point;
    Tension = other.Tension;
    const size_t n = size_t(std::max(Point, 0));
    const std::vector<Local::CAMERAPOINT> keys(other.TSR.begin(), other.TSR.begin() + std::min(n, other.TSR.size()));
    TSR = keys;
    TSR.resize(n);
    Curve = other.Curve ? other.Curve->Clone() : nullptr;
}

void CameraPack::WriteToFile(core::BinaryStream& stream) const {
    // Both checks come before the first byte, so a camera refused for its keys leaves nothing in
    // the stream.
    const uint8_t count = RecordIO::CountByte(Point, "camera keys");
    RequireKeys(TSR.size(), Point);
    stream.WriteUInt8(count);
    stream.WriteUInt8(RecordIO::ClampedByte(Tension));
    RecordIO::WriteListHead(stream, count);
    for (int32_t i = 0; i < count; ++i) WriteKey(stream, TSR[size_t(i)]);
    (Curve ? *Curve : CurvePack()).WriteToFile(stream);
}

void CameraPack::ReadFromFile(core::BinaryStream& stream) {
    Point = stream.ReadUInt8();
    Tension = stream.ReadUInt8();
    RecordIO::SkipListHead(stream, Point);
    if (Point > 0) {
        // A key takes 22 bytes: five 4-byte singles and a 2-byte Aspect. Checking before the
        // reserve stops a count the stream cannot fill.
        RecordIO::RequireElements(stream, Point, 22);
        std::vector<Local::CAMERAPOINT> keys;
        keys.reserve(size_t(Point));
        for (int32_t i = 0; i < Point; ++i) keys.push_back(ReadKey(stream));
        TSR = std::move(keys);
    }
    // The old curve goes first, so a curve that fails to read leaves none behind instead of one
    // belonging to the earlier keys.
    Curve.reset();
    auto curve = std::make_shared<CurvePack>();
    curve->ReadFromFile(stream);
    Curve = KeptCurve(curve);
}

// The list element is written even without keys, because the reader finds the curve by its place
// as the second child. Unlike the binary form, Tension is written here without being held to a
// byte.
void CameraPack::WriteToFile(core::XmlNode& parent) const {
    RequireKeys(TSR.size(), Point);
    core::XmlNode& e = Local::CreateChildXmlNode(QStringLiteral("Camera"), parent);
    e.SetAttribute(QStringLiteral("PointNum"), Local::XmlText(Point));
    e.SetAttribute(QStringLiteral("Tension"), Local::XmlText(Tension));
    core::XmlNode& list = Local::CreateChildXmlNode(QStringLiteral("CameraPointList"), e);
    for (int32_t i = 0; i < Point; ++i) {
        CheckFinite(TSR[size_t(i)]);
        Local::WriteXML_CameraPoint(TSR[size_t(i)], Local::CreateChildXmlNode(QStringLiteral("CameraPoint"), list));
    }
    (Curve ? *Curve : CurvePack()).WriteToFile(e);
}

void CameraPack::ReadFromFile(const core::XmlNode* element) {
    const core::XmlNode& e = Local::Required(element, "Camera");
    Point = Local::GetAttrInt_XML(QStringLiteral("PointNum"), e);
    Tension = Local::GetAttrInt_XML(QStringLiteral("Tension"), e);
    if (Point >= 1) {
        const core::XmlNode& list = Local::Required(e.Child(0), "CameraPointList");
        // Checked before the reserve, so a count far beyond the list costs no memory. Children
        // past Point are ignored.
        if (list.ChildCount() < Point) throw RecordReadError("a camera has fewer keys than its count");
        std::vector<Local::CAMERAPOINT> keys;
        keys.reserve(size_t(Point));
        for (int32_t i = 0; i < Point; ++i) keys.push_back(Local::ReadXML_CameraPoint(list.Child(i)));
        TSR = std::move(keys);
    }
    Curve.reset();
    auto curve = std::make_shared<CurvePack>();
    curve->ReadFromFile(e.Child(1));
    Curve = KeptCurve(curve);
}

// A zero or negative Point, which the XML form can deliver, both give none.
std::shared_ptr<CameraPack> KeptCamera(std::shared_ptr<CameraPack> camera) {
    if (camera && camera->Point > 0) return camera;
    return nullptr;
}
