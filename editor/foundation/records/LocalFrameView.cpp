// Byte image of the frame view: the rectangle's four Int32, the scale and the mode.
#include "editor/foundation/records/LocalFrameView.h"

#include "editor/foundation/records/LocalRecordImage.h"

namespace Local {
namespace {

using RecordImage::NumberField;

constexpr NumberField kFrameView[] = {{0, 4}, {4, 4}, {8, 4}, {12, 4}, {16, 4}, {20, 4}};

}  // namespace

QByteArray FrameView::StringValue(bool le) const { return RecordImage::Read(this, sizeof *this, kFrameView, le); }
bool FrameView::StringValue(bool le, const QByteArray& image) { return RecordImage::Assign(this, sizeof *this, kFrameView, le, image); }
void FrameView::EndianSwap() { RecordImage::EndianSwap(this, kFrameView); }

}  // namespace Local
