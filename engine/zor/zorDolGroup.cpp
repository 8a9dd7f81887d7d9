// zorDolGroup: a search's hits grouped into faces. A face shows as a cluster of hits at neighbouring
// positions and sizes; a stray texture that passes the cascade gives one or two. Groups are the
// connected sets of similar hits; only groups of more than minNeighbours hits are faces.
#include "engine/zor/zorDol.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

bool Similar(const ZORrect& a, const ZORrect& b, double eps) {
    const double delta = eps * (std::min(a.width, b.width) + std::min(a.height, b.height)) * 0.5;
    return std::abs(a.x - b.x) <= delta && std::abs(a.y - b.y) <= delta &&
           std::abs(a.x + a.width - b.x - b.width) <= delta && std::abs(a.y + a.height - b.y - b.height) <= delta;
}

int32_t Root(std::vector<int32_t>& parent, int32_t i) {
    while (parent[size_t(i)] != i) {
        parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
        i = parent[size_t(i)];
    }
    return i;
}

int32_t Rounded(float v) { return int32_t(std::lrint(v)); }

}  // namespace

namespace zor {

int32_t DolGroup(const ZORrect* hits, int32_t count, int32_t minNeighbours, double eps, ZORrect* faces) {
    if (!hits || !faces || count <= 0) return 0;
    const size_t n = size_t(count);
    std::vector<int32_t> parent(n);
    for (size_t i = 0; i < n; ++i) parent[i] = int32_t(i);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (Similar(hits[i], hits[j], eps)) parent[size_t(Root(parent, int32_t(i)))] = Root(parent, int32_t(j));

    // Groups numbered in the order of their first hits; their sums and hit counts.
    std::vector<int32_t> label(n, -1), groupOf(n);
    struct Sum {
        int64_t x = 0, y = 0, w = 0, h = 0;
        int32_t hits = 0;
    };
    std::vector<Sum> sums;
    for (size_t i = 0; i < n; ++i) {
        const size_t root = size_t(Root(parent, int32_t(i)));
        if (label[root] < 0) {
            label[root] = int32_t(sums.size());
            sums.emplace_back();
        }
        Sum& s = sums[size_t(label[root])];
        s.x += hits[i].x;
        s.y += hits[i].y;
        s.w += hits[i].width;
        s.h += hits[i].height;
        ++s.hits;
    }
    // Each group's mean, in single precision and rounded to nearest, as the reference grouping does.
    std::vector<ZORrect> mean(sums.size());
    for (size_t g = 0; g < sums.size(); ++g) {
        const float k = 1.0f / float(sums[g].hits);
        mean[g] = ZORrect{Rounded(float(sums[g].x) * k), Rounded(float(sums[g].y) * k), Rounded(float(sums[g].w) * k),
                          Rounded(float(sums[g].h) * k)};
    }

    int32_t out = 0;
    for (size_t i = 0; i < sums.size(); ++i) {
        const int32_t n1 = sums[i].hits;
        if (n1 <= minNeighbours) continue;
        const ZORrect& r1 = mean[i];
        bool inside = false;
        for (size_t j = 0; j < sums.size() && !inside; ++j) {
            const int32_t n2 = sums[j].hits;
            if (j == i || n2 <= minNeighbours) continue;
            const ZORrect& r2 = mean[j];
            const int32_t dx = int32_t(std::lrint(r2.width * eps)), dy = int32_t(std::lrint(r2.height * eps));
            inside = r1.x >= r2.x - dx && r1.y >= r2.y - dy && r1.x + r1.width <= r2.x + r2.width + dx &&
                     r1.y + r1.height <= r2.y + r2.height + dy && (n2 > std::max(3, n1) || n1 < 3);
        }
        if (!inside) faces[out++] = r1;
    }
    return out;
}

}  // namespace zor
