// Byte images of the rectangle records: every record here is four 4-byte numbers.
#include "editor/foundation/records/LocalRects.h"

#include "editor/foundation/records/LocalRecordImage.h"

namespace Local {
namespace {

using RecordImage::NumberField;

// Converts all four rectangle records with a single field table, since each is four packed 4-byte
// numbers. Reversing bytes does not depend on the type, so Int32 and Single members can share the
// table. A record that gains a member or changes a width needs a table of its own.
constexpr NumberField kFourNumbers[] = {{0, 4}, {4, 4}, {8, 4}, {12, 4}};

}  // namespace

// The image follows memory order, so its first four bytes hold y, not x.
QByteArray RECTWH::StringValue(bool le) const { return RecordImage::Read(this, sizeof *this, kFourNumbers, le); }
bool RECTWH::StringValue(bool le, const QByteArray& image) { return RecordImage::Assign(this, sizeof *this, kFourNumbers, le, image); }
void RECTWH::EndianSwap() { RecordImage::EndianSwap(this, kFourNumbers); }

QByteArray RECTPOS::StringValue(bool le) const { return RecordImage::Read(this, sizeof *this, kFourNumbers, le); }
bool RECTPOS::StringValue(bool le, const QByteArray& image) { return RecordImage::Assign(this, sizeof *this, kFourNumbers, le, image); }
void RECTPOS::EndianSwap() { RecordImage::EndianSwap(this, kFourNumbers); }

QByteArray EDITRECT::StringValue(bool le) const { return RecordImage::Read(this, sizeof *this, kFourNumbers, le); }
// Works on bytes alone: edges are not ordered or range-checked, so x1 may exceed x2 afterwards.
bool EDITRECT::StringValue(bool le, const QByteArray& image) { return RecordImage::Assign(this, sizeof *this, kFourNumbers, le, image); }
void EDITRECT::EndianSwap() { RecordImage::EndianSwap(this, kFourNumbers); }

QByteArray FRECT::StringValue(bool le) const { return RecordImage::Read(this, sizeof *this, kFourNumbers, le); }
bool FRECT::StringValue(bool le, const QByteArray& image) { return RecordImage::Assign(this, sizeof *this, kFourNumbers, le, image); }
// After a swap on its own the Singles are in foreign order and must not be used as numbers until
// swapped back.
void FRECT::EndianSwap() { RecordImage::EndianSwap(this, kFourNumbers); }

}  // namespace Local
