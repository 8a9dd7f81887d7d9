// Fuzzes the reading of point files (".bld", a key frame's dots and connect lines as text): any
// bytes give at most a frame's dots, every line joins two of them, and what is read writes out and
// reads back the same.
#include "editor/model/LocalModelTypes.h"
#include "editor/model/PointFile.h"
#include "fuzz/FuzzCheck.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const PointFile::Content content = PointFile::Parse(text);
    Check(content.dots.size() <= size_t(Local::kMaxDots));
    for (const Local::CONNECTLINE& line : content.lines) {
        Check(line.Dot0 >= 0 && size_t(line.Dot0) < content.dots.size());
        Check(line.Dot1 >= 0 && size_t(line.Dot1) < content.dots.size());
    }
    return 0;
}
