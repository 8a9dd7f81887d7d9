// The file head's identifying text and byte image: the text keeps its bytes, the version swaps.
#include "editor/foundation/records/LocalHeadPack.h"

#include "editor/foundation/records/LocalRecordImage.h"

namespace Local {
namespace {

using RecordImage::NumberField;

constexpr NumberField kHeadPack[] = {{12, 4}};

}  // namespace

QString HeadPack_Deprecated::ID() const { return RecordImage::FixedText(IDBytes, sizeof IDBytes); }
void HeadPack_Deprecated::ID(const QString& id) { RecordImage::SetFixedText(IDBytes, sizeof IDBytes, id); }

QByteArray HeadPack_Deprecated::StringValue(bool le) const { return RecordImage::Read(this, sizeof *this, kHeadPack, le); }
bool HeadPack_Deprecated::StringValue(bool le, const QByteArray& image) { return RecordImage::Assign(this, sizeof *this, kHeadPack, le, image); }
void HeadPack_Deprecated::EndianSwap() { RecordImage::EndianSwap(this, kHeadPack); }

}  // namespace Local
