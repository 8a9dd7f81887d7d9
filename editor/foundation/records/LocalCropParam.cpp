// Byte image of the crop record: four Int16, then the zone's four Singles.
#include "editor/foundation/records/LocalCropParam.h"

#include "editor/foundation/records/LocalRecordImage.h"

namespace Local {
namespace {

using RecordImage::NumberField;

constexpr NumberField kCropParam[] = {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 4}, {12, 4}, {16, 4}, {20, 4}};

}  // namespace

QByteArray CROP_PARAM::StringValue(bool le) const { return RecordImage::Read(this, sizeof *this, kCropParam, le); }
bool CROP_PARAM::StringValue(bool le, const QByteArray& image) { return RecordImage::Assign(this, sizeof *this, kCropParam, le, image); }
void CROP_PARAM::EndianSwap() { RecordImage::EndianSwap(this, kCropParam); }

}  // namespace Local
