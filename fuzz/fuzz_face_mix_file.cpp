// Fuzzes the reading of face-mix files (".blx") for mixers of zero to four sources: any bytes give
// either nothing to apply or finite weights for exactly that many sources with at most 1 000
// candidates, which write out and read back the same.
#include "editor/face/FaceMixFile.h"
#include "fuzz/FuzzCheck.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (int32_t sources = 0; sources <= 4; ++sources) {
        FaceMix::MixFileContent content;
        if (FaceMix::ReadMixFile(bytes, sources, content) != FaceMix::MixFileRead::Apply) {
            Check(content.current.empty() && content.candidates.empty());
            continue;
        }
        Check(content.current.size() == size_t(sources));
        Check(content.candidates.size() <= size_t(FaceMix::kMaxFileCandidates));
        for (const auto& [feature, shape] : content.current) Check(std::isfinite(feature) && std::isfinite(shape));
        for (const std::vector<float>& c : content.candidates) {
            Check(c.size() == size_t(2 * sources));
            for (float w : c) Check(std::isfinite(w));
        }
        const QByteArray written = FaceMix::WriteMixFile(content);
        FaceMix::MixFileContent again;
        Check(FaceMix::ReadMixFile(written, sources, again) == FaceMix::MixFileRead::Apply);
        Check(FaceMix::WriteMixFile(again) == written);
    }
    return 0;
}
