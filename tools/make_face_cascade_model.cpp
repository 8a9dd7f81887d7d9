// make_face_cascade_model: converts a stump-based Haar cascade in the XML form of Debian's
// opencv-data package into the face detector's model folder, and copies the file's licence notice.
//
//   make_face_cascade_model CASCADE.xml FOLDER NOTICE.txt
//
// Each stage becomes a layer (threshold less 1e-5, as the cascade's own runtime lowers it), every
// layer after the first starting with a nested classifier whose table is all zero, so each layer's
// score starts from 0. Each stump becomes a 48-bin table whose first bin edge lies exactly on the
// stump's threshold, so the converted cascade decides every window as the original does: the
// detector's feature values are the cascade's values times 1024 (a power of two, so exactly), and
// the range of each table is a few float steps wide around the edge, in powers of two, so every
// value lands on the right side of it. The folder is read back and compared value for value.
#include "engine/zor/zorDol.h"
#include "tools/FaceCascadeXml.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int32_t kBins = 48;

// The table range of a stump whose first bin must hold exactly the values below `edge`: min and max
// with max - min = 48 * d, d a power of two, min = edge - d, all three exactly floats, the range small
// enough that v - min is exact for any value inside it, and both ends surviving the model files'
// twelve decimals.
bool Range(float edge, float* min, float* max) {
    const double below = double(edge) - double(std::nextafter(edge, -INFINITY));
    for (int k = 0; k < 16; ++k) {
        const double d = std::ldexp(below, k);
        const double lo = double(edge) - d, hi = lo + 48 * d;
        if (double(float(lo)) != lo || double(float(hi)) != hi) continue;
        if (!(lo > 0 ? hi <= 2 * lo : hi < 0 && lo >= 2 * hi)) continue;  // same sign, within a factor 2
        const float flo = float(lo), fhi = float(hi);
        if (double(fhi - flo) != 48 * d || double(float(kBins) / (fhi - flo)) != 1 / d) continue;
        char text[64];
        std::snprintf(text, sizeof(text), "%.12f %.12f", lo, hi);
        float rlo = 0, rhi = 0;
        if (std::sscanf(text, "%f %f", &rlo, &rhi) != 2 || rlo != flo || rhi != fhi) continue;
        *min = flo;
        *max = fhi;
        return true;
    }
    return false;
}

int Fail(const std::string& what) {
    std::fprintf(stderr, "make_face_cascade_model: %s\n", what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Fail("usage: make_face_cascade_model CASCADE.xml FOLDER NOTICE.txt");
    facecascade::Cascade xml;
    std::string error;
    if (!facecascade::ReadCascadeXml(argv[1], &xml, &error)) return Fail(std::string(argv[1]) + ": " + error);

    // The detector's cascade, classifier by classifier, as it must read back.
    std::vector<int32_t> counts;
    std::vector<float> thresholds;
    std::vector<std::array<int32_t, 5>> specs;
    std::vector<float> mins, maxs, tables;
    for (size_t k = 0; k < xml.stages.size(); ++k) {
        const facecascade::Stage& stage = xml.stages[k];
        counts.push_back(int32_t(stage.stumps.size() + (k > 0 ? 1 : 0)));
        thresholds.push_back(stage.threshold - 1e-5f);
        if (k > 0) {
            specs.push_back({0, 0, 0, 0, 0});
            mins.push_back(-1);
            maxs.push_back(1);
            tables.insert(tables.end(), kBins, 0.0f);
        }
        for (const facecascade::Stump& stump : stage.stumps) {
            const facecascade::Feature& f = xml.features[size_t(stump.feature)];
            // Left below the threshold. A feature that is our type's negative is left above -t.
            const float scaled = float(double(stump.threshold) * kZorCascadeValueScale);
            const float edge = f.negated ? std::nextafter(-scaled, INFINITY) : scaled;
            const float first = f.negated ? stump.right : stump.left, rest = f.negated ? stump.left : stump.right;
            float min = 0, max = 0;
            if (!Range(edge, &min, &max))
                return Fail("no exact table range for the threshold " + std::to_string(stump.threshold));
            specs.push_back({f.type, f.x, f.y, f.wm1, f.hm1});
            mins.push_back(min);
            maxs.push_back(max);
            tables.push_back(first);
            tables.insert(tables.end(), kBins - 1, rest);
        }
    }

    // The folder: "k.lay" and "k.btm" per layer.
    const std::string folder = argv[2];
    size_t i = 0;
    for (size_t k = 0; k < counts.size(); ++k) {
        const std::string stem = folder + "/" + std::to_string(k);
        char text[64];
        std::snprintf(text, sizeof(text), "%d %.12f\n", counts[k], double(thresholds[k]));
        std::ofstream lay(stem + ".lay", std::ios::binary | std::ios::trunc);
        lay << text;
        if (!lay.flush()) return Fail("cannot write " + stem + ".lay");
        ZORweaklist* list = zorMakeWeakList(counts[k], kBins, xml.window, xml.window);
        if (!list) return Fail("no memory");
        for (int32_t j = 0; j < counts[k]; ++j, ++i) {
            std::memcpy(list->features[j].spec, specs[i].data(), sizeof(list->features[j].spec));
            list->min[j] = mins[i];
            list->max[j] = maxs[i];
            std::memcpy(list->table + size_t(j) * kBins, &tables[i * kBins], kBins * sizeof(float));
        }
        int32_t saved = zorSaveWeakList((stem + ".btm").c_str(), list);
        zorFreeWeakList(&list);
        if (saved != ZOR_OK) return Fail("cannot write " + stem + ".btm");
    }

    // Read back: every number exactly as meant, and every edge where it was put.
    ZORnestcas* back = zorDolLoadCascadeFromFile(folder.c_str());
    if (!back) return Fail("the folder written does not load");
    bool same = back->layers == int32_t(counts.size()) && back->total == int32_t(specs.size()) &&
                back->window == xml.window && back->bins == kBins;
    for (int32_t k = 0; same && k < back->layers; ++k)
        same = back->counts[k] == counts[size_t(k)] && back->thresholds[k] == thresholds[size_t(k)];
    for (size_t j = 0; same && j < specs.size(); ++j) {
        same = std::memcmp(back->features[j].spec, specs[j].data(), sizeof(back->features[j].spec)) == 0 &&
               back->min[j] == mins[j] && back->max[j] == maxs[j] &&
               std::memcmp(back->table + j * kBins, &tables[j * kBins], kBins * sizeof(float)) == 0;
    }
    zorFreeNestCas(&back);
    if (!same) return Fail("the folder read back differs from the cascade written");

    std::ofstream notice(argv[3], std::ios::binary | std::ios::trunc);
    notice << "The face detector's built-in cascade is converted from haarcascade_frontalface_alt.xml\n"
              "of Debian's opencv-data package. Its notice:\n\n"
           << xml.notice << "\n";
    if (!notice.flush()) return Fail(std::string("cannot write ") + argv[3]);
    std::printf("face cascade: %zu layers, %zu classifiers, window %d\n", counts.size(), specs.size(), xml.window);
    return 0;
}
