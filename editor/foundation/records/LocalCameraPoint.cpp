// Byte image of a camera key: five Singles, then the Int16 flag.
#include "editor/foundation/records/LocalCameraPoint.h"

#include "editor/foundation/records/LocalRecordImage.h"

namespace Local {
namespace {

using RecordImage::NumberField;

constexpr NumberField kCameraPoint[] = {{0, 4}, {4, 4}, {8, 4}, {12, 4}, {16, 4}, {20, 2}};

}  // namespace

QByteArray CAMERAPOINT::StringValue(bool le) const { return RecordImage::Read(this, sizeof *this, kCameraPoint, le); }
bool CAMERAPOINT::StringValue(bool le, const QByteArray& image) { return RecordImage::Assign(this, sizeof *this, kCameraPoint, le, image); }
void CAMERAPOINT::EndianSwap() { RecordImage::EndianSwap(this, kCameraPoint); }

}  // namespace Local
