// The model point under a position and the connected figure of a picked model line.
#include "editor/face/FaceFigure.h"

#include "editor/face/Face.h"

#include <algorithm>

namespace Face {

int32_t ModelPointAt(const Shape& dots, float x, float y, float tol) {
    for (int32_t i = 0; i < kPoints; ++i) {
        if (size_t(i) >= FaceModelDot.size() || FaceModelDot[size_t(i)] == 0) continue;
        const float px = dots[size_t(i)], py = dots[size_t(kPoints + i)];
        if (x - tol <= px && px <= x + tol && y - tol <= py && py <= y + tol) return i;
    }
    return -1;
}

void CheckLineConnectedTo(int32_t dot, std::vector<int32_t>& visited, int32_t fromLine) {
    const int32_t total = std::min<int32_t>(FM_TotalCL, int32_t(FM_CLBuf.size()));
    for (int32_t j = 0; j < total; ++j) {
        if (j == fromLine) continue;
        Local::CONNECTLINE& line = FM_CLBuf[size_t(j)];
        if (line.Dot0 != dot && line.Dot1 != dot) continue;
        const int32_t other = line.Dot0 == dot ? line.Dot1 : line.Dot0;
        line.Selected = 1;
        if (std::find(visited.begin(), visited.end(), other) != visited.end()) continue;
        visited.push_back(other);
        CheckLineConnectedTo(other, visited, j);
    }
}

void SelectFigure(int32_t k, std::vector<int32_t>& points, std::vector<int32_t>& lines) {
    const int32_t total = std::min<int32_t>(FM_TotalCL, int32_t(FM_CLBuf.size()));
    for (int32_t j = 0; j < total; ++j) FM_CLBuf[size_t(j)].Selected = 0;
    points.clear();
    lines.clear();
    if (k < 0 || k >= total) return;
    Local::CONNECTLINE& picked = FM_CLBuf[size_t(k)];
    picked.Selected = 1;
    lines.push_back(k);
    points = {picked.Dot0, picked.Dot1};
    const int32_t ends[2] = {picked.Dot0, picked.Dot1};
    for (int32_t end : ends) CheckLineConnectedTo(end, points, k);
    for (int32_t j = 0; j < total; ++j)
        if (j != k && FM_CLBuf[size_t(j)].Selected == 1) lines.push_back(j);
}

}  // namespace Face
