// The face-mix file (".blx"): the current feature and shape weight of every source and the
// candidates' weights, as text lines of numbers written and read in the C locale. A file is read
// whole and checked before anything of it is used.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <utility>
#include <vector>

namespace FaceMix {

// The most candidates a file may hold.
constexpr int32_t kMaxFileCandidates = 1000;

struct MixFileContent {
    // Feature and shape weight of each source.
    std::vector<std::pair<float, float>> current;
    // Each candidate's 2 x N weights: features of sources 0..N-1, then their shapes.
    std::vector<std::vector<float>> candidates;
};

// The file's text: N, N lines "feature,shape", M, and M blocks of N lines "feature,shape"; every
// weight as "0.0000000" (one that rounds to zero without a minus sign), every line ending in a line
// feed. A file written from what a file read gave reads back to weights that write the same bytes.
QByteArray WriteMixFile(const MixFileContent& content);

enum class MixFileRead {
    Apply,       // `out` holds the weights (and the candidates when the file has any)
    OtherCount,  // the file is for another number of sources: left alone, silently
    Bad,         // damaged: nothing of it may be used
};

// Reads a file meant for `sources` sources. Lines may end in LF or CR LF. A source or candidate line
// needs a comma and two finite numbers; the candidate count must not pass kMaxFileCandidates nor
// the lines present. A count below 1, or no count line, leaves `out.candidates` empty. For a damaged
// file, `why` (when given) takes what is wrong with it ("line 3 holds no two numbers with a comma").
MixFileRead ReadMixFile(const QByteArray& bytes, int32_t sources, MixFileContent& out, QString* why = nullptr);

}  // namespace FaceMix
