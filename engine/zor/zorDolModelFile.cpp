// zorDolModelFile: the detector's model folder read into a nested cascade. The folder is outside
// input: every count, size, range and rectangle is checked, and nothing is allocated for more
// classifiers than its files can hold.
#include "engine/zor/zorDol.h"
#include "engine/zor/zorTextFile.h"

#include <cstdio>
#include <vector>

namespace {

constexpr int32_t kMaxLayers = 1024;
constexpr int32_t kMaxWindow = 1 << 16;
constexpr int32_t kMaxBins = 1 << 16;

// "<folder>/<k>.<ext>" in a 512-byte buffer; false when it does not fit.
bool LayerPath(char (&path)[512], const char* folder, int32_t k, const char* ext) {
    int n = std::snprintf(path, sizeof(path), "%s/%d.%s", folder, k, ext);
    return n > 0 && size_t(n) < sizeof(path);
}

bool Exists(const char* path) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

// A file's text, freed when it goes.
struct Text {
    char* data = nullptr;
    int64_t size = 0;
    Text() = default;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    Text(Text&& o) noexcept : data(o.data), size(o.size) { o.data = nullptr; }
    ~Text() { zorFree(data); }
};

}  // namespace

ZORnestcas* zorDolLoadCascadeFromFile(const char* folder) {
    zor::DolTrace("zorDolLoadCascadeFromFile");
    if (!folder) return nullptr;
    char path[512];

    // The layers: the consecutive layer files from 0 on, each "count threshold".
    std::vector<int32_t> counts;
    std::vector<float> thresholds;
    for (int32_t k = 0;; ++k) {
        if (!LayerPath(path, folder, k, "lay")) return nullptr;
        if (!Exists(path)) break;
        if (k == kMaxLayers) return nullptr;
        Text text;
        text.data = zor::ReadTextFile(path, &text.size);
        if (!text.data) return nullptr;
        zor::Tokens tokens(text.data, text.data + text.size);
        int32_t count = 0;
        float threshold = 0;
        if (!tokens.Int(&count) || !tokens.Float(&threshold) || count < 1) return nullptr;
        counts.push_back(count);
        thresholds.push_back(threshold);
    }
    if (counts.empty()) return nullptr;
    const int32_t layers = int32_t(counts.size());

    // The classifier files, whole, and the window and bins of the first record.
    std::vector<Text> files;
    for (int32_t k = 0; k < layers; ++k) {
        if (!LayerPath(path, folder, k, "btm")) return nullptr;
        Text text;
        text.data = zor::ReadTextFile(path, &text.size);
        if (!text.data) return nullptr;
        files.push_back(std::move(text));
    }
    int32_t window = 0, bins = 0;
    {
        zor::Tokens first(files[0].data, files[0].data + files[0].size);
        if (!first.Int(&window) || !first.Int(&bins)) return nullptr;
    }
    if (window < 1 || window > kMaxWindow || bins < 1 || bins > kMaxBins) return nullptr;
    // A record holds 10 + bins numbers, each at least a digit and a separator: a file too short for
    // the count its layer claims is refused before the cascade is allocated.
    for (int32_t k = 0; k < layers; ++k)
        if ((int64_t(counts[size_t(k)]) * (10 + bins) * 2 - 1) > files[size_t(k)].size) return nullptr;

    ZORnestcas* cascade = zorMakeNestCas(window, bins, layers, counts.data(), thresholds.data());
    if (!cascade) return nullptr;
    std::vector<float> row(static_cast<size_t>(bins));
    int32_t i = 0;
    bool ok = true;
    for (int32_t k = 0; ok && k < layers; ++k) {
        zor::Tokens tokens(files[size_t(k)].data, files[size_t(k)].data + files[size_t(k)].size);
        for (int32_t j = 0; ok && j < counts[size_t(k)]; ++j, ++i) {
            int32_t recordWindow = 0, recordBins = 0, spec[5];
            float ignored = 0, min = 0, max = 0;
            ok = tokens.Int(&recordWindow) && tokens.Int(&recordBins) && tokens.Float(&ignored) &&
                 recordWindow == window && recordBins == bins;
            for (int32_t s = 0; ok && s < 5; ++s) ok = tokens.Int(&spec[s]);
            ok = ok && tokens.Float(&min) && tokens.Float(&max);
            for (int32_t b = 0; ok && b < bins; ++b) ok = tokens.Float(&row[size_t(b)]);
            ok = ok && zor::DolSetClassifier(cascade, i, spec, min, max, row.data());
        }
    }
    if (!ok) zorFreeNestCas(&cascade);
    return cascade;
}
