// Mosaic: the picture is cut into square blocks of `blockSize` pixels, laid from the first pixel of
// line 0 (the buffer's last row), and every block is filled with its mean colour; blocks at the far
// edges are cut short by the picture. A size of 0 or 1 (or below) changes nothing; a size beyond
// the picture makes one block of the whole picture.
#include "engine/filters/processors/Processors.h"

#include <algorithm>

namespace filters {

void Mosaic::Run(const Plane& plane, int slices) const {
    if (plane.Empty() || mBlock <= 1) return;
    const int w = plane.Width(), h = plane.Height();
    const int block = std::min(mBlock, std::max(w, h));
    // Bands of block rows at once; every block lies in one band.
    threads::RunInSlices((h + block - 1) / block, slices, [&](int firstBlockRow, int endBlockRow) {
        std::vector<uint64_t> sums(size_t(w) * 3);
        for (int y0 = firstBlockRow * block; y0 < std::min(h, endBlockRow * block); y0 += block) {
            const int y1 = std::min(h, y0 + block);
            std::fill(sums.begin(), sums.end(), 0);
            for (int y = y0; y < y1; ++y) {
                const uint32_t* line = plane.Line(y);
                for (int x = 0; x < w; ++x) {
                    sums[size_t(x) * 3] += uint64_t(Red(line[x]));
                    sums[size_t(x) * 3 + 1] += uint64_t(Green(line[x]));
                    sums[size_t(x) * 3 + 2] += uint64_t(Blue(line[x]));
                }
            }
            for (int x0 = 0; x0 < w; x0 += block) {
                const int x1 = std::min(w, x0 + block);
                uint64_t r = 0, g = 0, b = 0;
                for (int x = x0; x < x1; ++x) {
                    r += sums[size_t(x) * 3];
                    g += sums[size_t(x) * 3 + 1];
                    b += sums[size_t(x) * 3 + 2];
                }
                const uint64_t n = uint64_t(x1 - x0) * uint64_t(y1 - y0);
                const int mr = int((r + n / 2) / n), mg = int((g + n / 2) / n), mb = int((b + n / 2) / n);
                for (int y = y0; y < y1; ++y) {
                    uint32_t* line = plane.Line(y);
                    for (int x = x0; x < x1; ++x) line[x] = WithColour(line[x], mr, mg, mb);
                }
            }
        }
    });
}

}  // namespace filters
