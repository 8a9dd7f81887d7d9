// The face model dialog's editing rules.
#include "editor/face/FaceModelEdit.h"

#include <algorithm>

namespace Face {

namespace {

// Edits the kinds and lines of a face model while keeping the two in step. ModelArrays holds
// references, so passing it by value still changes the caller's model. Count, not the vector's
// size, says how many lines hold, and entries beyond it are ignored. Switching a point off goes
// through DotDel, and finishing a line switches its end points on.
constexpr int32_t kDots = 112;

bool Joined(const ModelArrays& m, int32_t a, int32_t b) {
    for (int32_t i = 0; i < m.Count && size_t(i) < m.Lines.size(); ++i) {
        const Local::CONNECTLINE& l = m.Lines[size_t(i)];
        if ((l.Dot0 == a && l.Dot1 == b) || (l.Dot0 == b && l.Dot1 == a)) return true;
    }
    return false;
}

void Append(ModelArrays& m, int32_t a, int32_t b) {
    Local::CONNECTLINE line;
    line.Dot0 = int16_t(a);
    line.Dot1 = int16_t(b);
    line.Selected = 0;
    // Dropping entries beyond Count makes the new line land at index Count, where the raised count
    // covers it.
    m.Lines.resize(size_t(m.Count));
    m.Lines.push_back(line);
    ++m.Count;
}

}  // namespace

int32_t PickModelDot(const std::vector<float>& shape, float x, float y, float r) {
    if (shape.size() < size_t(2 * kDots)) return -1;
    for (int32_t i = 0; i < kDots; ++i) {
        const float px = shape[size_t(i)], py = shape[size_t(kDots + i)];
        // The lowest index wins when several points lie in the square, even if a later one is
        // nearer.
        if (x - r <= px && px <= x + r && y - r <= py && py <= y + r) return i;
    }
    return -1;
}

void SwitchDotKind(ModelArrays m, int32_t dot) {
    if (dot < 0 || dot >= kDots || size_t(dot) >= m.Kinds.size()) return;
    uint8_t& k = m.Kinds[size_t(dot)];
    k = k == 2 ? 1 : 2;
}

bool ToggleDot(ModelArrays m, int32_t dot) {
    if (dot < 0 || dot >= kDots || size_t(dot) >= m.Kinds.size()) return false;
    uint8_t& k = m.Kinds[size_t(dot)];
    k = k > 1 ? 0 : uint8_t(1 - k);
    if (k == 0) DotDel(m, dot);
    return true;
}

bool FinishLine(ModelArrays m, int32_t start, int32_t end) {
    if (start < 0 || start >= kDots || end < 0 || end >= kDots) return false;
    // Kinds are raised before the duplicate test, so a call that returns false may still have
    // switched a point on.
    if (size_t(start) < m.Kinds.size() && m.Kinds[size_t(start)] == 0) m.Kinds[size_t(start)] = 1;
    if (size_t(end) < m.Kinds.size() && m.Kinds[size_t(end)] == 0) m.Kinds[size_t(end)] = 1;
    if (start == end || Joined(m, start, end)) return false;
    Append(m, start, end);
    return true;
}

void DotDel(ModelArrays m, int32_t d) {
    if (d > kDots - 1 || m.Count <= 0) return;
    int32_t n = 0;
    int32_t ends[2] = {-1, -1};
    const int32_t count = std::min<int32_t>(m.Count, int32_t(m.Lines.size()));
    for (int32_t i = 0; i < count; ++i) {
        Local::CONNECTLINE& l = m.Lines[size_t(i)];
        l.Selected = 0;
        if (l.Dot0 == d || l.Dot1 == d) {
            l.Selected = 1;
            if (n < 2) ends[n] = l.Dot0 == d ? l.Dot1 : l.Dot0;
            ++n;
        }
    }
    if (n == 0) return;
    std::vector<Local::CONNECTLINE> kept;
    for (int32_t i = 0; i < count; ++i)
        if (m.Lines[size_t(i)].Selected == 0) kept.push_back(m.Lines[size_t(i)]);
    // The shortened list and its count are stored first because Joined and Append below work on
    // them.
    m.Lines = kept;
    m.Count = int32_t(kept.size());
    // A line from the point to itself (read from a file) gives no neighbour to join.
    if (n == 2 && ends[0] != d && ends[1] != d && ends[0] != ends[1] && !Joined(m, ends[0], ends[1]))
        Append(m, ends[0], ends[1]);
}

void LineDel(ModelArrays m, int32_t n) {
    if (n < 0 || n > m.Count - 1 || size_t(n) >= m.Lines.size()) return;
    --m.Count;
    m.Lines.erase(m.Lines.begin() + n);
}

}  // namespace Face
