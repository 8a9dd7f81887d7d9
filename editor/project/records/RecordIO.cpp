// Texts, Singles, list heads and counts of the binary record forms.
#include "editor/project/records/RecordIO.h"

#include "editor/foundation/CommonBString.h"
#include "editor/project/records/RecordErrors.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace RecordIO {

// Wraps the stream's calls with checks, so that values a record cannot hold surface as
// RecordWriteError or RecordReadError. Here the length error of the string writer is translated,
// its message kept.
void WriteText(core::BinaryStream& stream, const QString& text) {
    try {
        Common::WriteBString(stream, text);
    } catch (const std::length_error& e) {
        throw RecordWriteError(e.what());
    }
}

float Finite(float value) {
    if (!std::isfinite(value)) throw RecordWriteError("a number is not finite");
    return value;
}

void WriteSingle(core::BinaryStream& stream, float value) { stream.WriteSingle(Finite(value)); }

float ReadSingle(core::BinaryStream& stream) {
    const float value = stream.ReadSingle();
    // Tested here instead of through Finite, which would report a write error.
    if (!std::isfinite(value)) throw RecordReadError("a number is not finite");
    return value;
}

void WriteListHead(core::BinaryStream& stream, int32_t count) {
    // A list of 3 takes 2 + 4 + 4 = 10 bytes, an empty one 2; SkipListHead relies on these sizes
    // and needs the same count from its caller.
    if (count > 0) {
        stream.WriteInt16(1);
        stream.WriteInt32(count);
        stream.WriteInt32(0);
    } else {
        stream.WriteInt16(0);
    }
}

void SkipListHead(core::BinaryStream& stream, int32_t count) { stream.Skip(count > 0 ? 10 : 2); }

uint8_t CountByte(int32_t count, const char* what) {
    if (count < 0 || count > 255) throw RecordWriteError(std::string("too many ") + what + " for the file");
    return uint8_t(count);
}

int16_t CountInt16(int32_t count, const char* what) {
    if (count < 0 || count > 32767) throw RecordWriteError(std::string("too many ") + what + " for the file");
    return int16_t(count);
}

// Out-of-range values are bent, not refused: -5 gives 0 and 300 gives 255.
uint8_t ClampedByte(int32_t value) { return uint8_t(value < 0 ? 0 : value > 255 ? 255 : value); }

void RequireElements(const core::BinaryStream& stream, int64_t count, int64_t size) {
    // The product is taken in 64 bits, so a large 32-bit count times a record size does not wrap.
    if (count < 0 || count * size > stream.BytesLeft()) throw RecordReadError("the data ends early");
}

}  // namespace RecordIO
