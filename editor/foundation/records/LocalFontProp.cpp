// The font record's name field and byte image: the name keeps its bytes, the three numbers swap.
#include "editor/foundation/records/LocalFontProp.h"

#include "editor/foundation/records/LocalRecordImage.h"

namespace Local {
namespace {

using RecordImage::NumberField;

constexpr NumberField kFontProp[] = {{32, 4}, {36, 4}, {40, 4}};

}  // namespace

QString FontProp::Name() const { return RecordImage::FixedText(NameBytes, sizeof NameBytes); }
void FontProp::Name(const QString& name) { RecordImage::SetFixedText(NameBytes, sizeof NameBytes, name); }

QByteArray FontProp::StringValue(bool le) const { return RecordImage::Read(this, sizeof *this, kFontProp, le); }
bool FontProp::StringValue(bool le, const QByteArray& image) { return RecordImage::Assign(this, sizeof *this, kFontProp, le, image); }
void FontProp::EndianSwap() { RecordImage::EndianSwap(this, kFontProp); }

}  // namespace Local
