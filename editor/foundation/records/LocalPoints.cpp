// Byte images of the point records.
#include "editor/foundation/records/LocalPoints.h"

#include "editor/foundation/records/LocalRecordImage.h"

#include <cstddef>

namespace Local {
namespace {

using RecordImage::NumberField;

// Converts dots, connect lines and the two plain point records to and from byte images, and swaps
// them in place, by handing each record's field table to RecordImage. A table needs an entry for
// every member wider than one byte; one left out would keep host order inside a swapped image.
constexpr NumberField kKeyPoint[] = {{offsetof(KEYPOINT, x), 4}, {offsetof(KEYPOINT, y), 4}};
// Selected, at byte 4, is copied with the record but never reversed, so it has no entry.
constexpr NumberField kConnectLine[] = {{offsetof(CONNECTLINE, Dot0), 2}, {offsetof(CONNECTLINE, Dot1), 2}};
constexpr NumberField kFloatPoint[] = {{offsetof(FLOATPOINT, x), 4}, {offsetof(FLOATPOINT, y), 4}};
constexpr NumberField kPointApi[] = {{offsetof(POINTAPI, x), 4}, {offsetof(POINTAPI, y), 4}};

}  // namespace

QByteArray KEYPOINT::StringValue(bool le) const { return RecordImage::Read(this, sizeof *this, kKeyPoint, le); }
// An image that is not exactly 12 bytes is refused and the dot keeps its old values, so callers
// need the result.
bool KEYPOINT::StringValue(bool le, const QByteArray& image) { return RecordImage::Assign(this, sizeof *this, kKeyPoint, le, image); }
void KEYPOINT::EndianSwap() { RecordImage::EndianSwap(this, kKeyPoint); }

QByteArray CONNECTLINE::StringValue(bool le) const { return RecordImage::Read(this, sizeof *this, kConnectLine, le); }
bool CONNECTLINE::StringValue(bool le, const QByteArray& image) { return RecordImage::Assign(this, sizeof *this, kConnectLine, le, image); }
// The record does not note its current order: a Dot0 of 1 reads as 256 after one call and as 1
// again after the second.
void CONNECTLINE::EndianSwap() { RecordImage::EndianSwap(this, kConnectLine); }

QByteArray FLOATPOINT::StringValue(bool le) const { return RecordImage::Read(this, sizeof *this, kFloatPoint, le); }
bool FLOATPOINT::StringValue(bool le, const QByteArray& image) { return RecordImage::Assign(this, sizeof *this, kFloatPoint, le, image); }
void FLOATPOINT::EndianSwap() { RecordImage::EndianSwap(this, kFloatPoint); }

QByteArray POINTAPI::StringValue(bool le) const { return RecordImage::Read(this, sizeof *this, kPointApi, le); }
bool POINTAPI::StringValue(bool le, const QByteArray& image) { return RecordImage::Assign(this, sizeof *this, kPointApi, le, image); }
void POINTAPI::EndianSwap() { RecordImage::EndianSwap(this, kPointApi); }

}  // namespace Local
