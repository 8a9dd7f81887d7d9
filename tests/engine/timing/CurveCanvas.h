// A caller's drawing target for the curve, track and camera editors' drawing tests: zeroed pixels,
// flipped to top-left coordinates as the editor brackets its drawing, and probes on the result.
#pragma once

#include "engine/Blendivore.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace curvetest {

struct Canvas {
    Canvas(int w, int h) : width(w), height(h), px(size_t(w) * h, 0u) {
        target = {reinterpret_cast<uint8_t*>(px.data()), w, h, w * 4, nullptr};
        FaceGraphDrawBegin(&target, h);
    }
    ~Canvas() { DrawTargetRelease(&target); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Ends the top-left bracket: the drawing is done.
    void Done() { FaceGraphDrawEnd(&target); }

    // Pixel (x, y) from the top left; 0 outside.
    uint32_t At(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0u : px[size_t(y) * width + x];
    }
    // Whether a pixel within `reach` of (x, y) satisfies the test.
    template <typename Test>
    bool Near(int x, int y, int reach, Test test) const {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (test(At(x + dx, y + dy))) return true;
        return false;
    }
    bool NearColour(int x, int y, int reach, uint32_t colour) const {
        return Near(x, y, reach, [colour](uint32_t p) { return p == colour; });
    }
    // Groups of touching pixels (8 neighbours) of exactly this colour.
    int Clusters(uint32_t colour) const {
        std::vector<char> seen(px.size(), 0);
        int groups = 0;
        for (int start = 0; start < width * height; ++start) {
            if (seen[start] || px[start] != colour) continue;
            ++groups;
            std::vector<int> todo{start};
            seen[start] = 1;
            while (!todo.empty()) {
                int i = todo.back();
                todo.pop_back();
                int x = i % width, y = i / width;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                        int j = ny * width + nx;
                        if (!seen[j] && px[j] == colour) {
                            seen[j] = 1;
                            todo.push_back(j);
                        }
                    }
            }
        }
        return groups;
    }
    int Count(uint32_t colour) const {
        int n = 0;
        for (uint32_t p : px) n += p == colour;
        return n;
    }
    bool Blank() const {
        for (uint32_t p : px)
            if (p) return false;
        return true;
    }

    int width, height;
    std::vector<uint32_t> px;
    BVDrawTarget target;
};

// Channel by channel within `tolerance`.
inline bool Close(uint32_t a, uint32_t b, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
    return true;
}

}  // namespace curvetest
