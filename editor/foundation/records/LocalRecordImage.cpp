// Record images: the in-memory record holds host-order numbers; an image in the other byte order
// is the record's bytes with its listed fields reversed.
#include "editor/foundation/records/LocalRecordImage.h"

#include "editor/foundation/CommonBString.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Local::RecordImage {
namespace {

// Copies packed records to and from byte arrays, and reverses the listed fields only when the
// requested order differs from the host's. Read and Assign share that test, so an image read and
// assigned with the same flag restores the record. Fixed-length text is handled apart, since its
// bytes have no order.
bool HostIsLittleEndian() { return std::endian::native == std::endian::little; }

}  // namespace

void EndianSwap(void* record, std::span<const NumberField> fields) {
    auto* bytes = static_cast<unsigned char*>(record);
    for (const NumberField& f : fields) std::reverse(bytes + f.offset, bytes + f.offset + f.size);
}

QByteArray Read(const void* record, size_t size, std::span<const NumberField> fields, bool littleEndian) {
    QByteArray image(static_cast<const char*>(record), qsizetype(size));
    // Swaps the copy, never the caller's record.
    if (littleEndian != HostIsLittleEndian()) EndianSwap(image.data(), fields);
    return image;
}

bool Assign(void* record, size_t size, std::span<const NumberField> fields, bool littleEndian, const QByteArray& image) {
    // Checked before the copy, so a wrong length neither overruns a buffer nor leaves a
    // half-filled record.
    if (size_t(image.size()) != size) return false;
    std::memcpy(record, image.constData(), size);
    if (littleEndian != HostIsLittleEndian()) EndianSwap(record, fields);
    return true;
}

void SetFixedText(char* field, size_t size, const QString& text) {
    const QByteArray utf8 = Common::Utf8Prefix(text, qsizetype(size));
    std::memset(field, 0, size);
    std::memcpy(field, utf8.constData(), size_t(utf8.size()));
}

QString FixedText(const char* field, size_t size) {
    const void* nul = std::memchr(field, 0, size);
    // Text that fills the whole field has no terminator, so the field size bounds the read.
    const size_t n = nul ? size_t(static_cast<const char*>(nul) - field) : size;
    return QString::fromUtf8(field, qsizetype(n));
}

}  // namespace Local::RecordImage
