// The face mixer's weight rules.
#include "editor/face/FaceMixWeights.h"

#include "platform/framework/LeadingNumber.h"

#include <algorithm>
#include <cmath>

namespace FaceMix {

// Converts between weights, which are fractions of 1, and slider positions, which run in
// hundredths, and redistributes weights among the unlocked rows. The redistributing methods edit
// the vector in place and read a lock flag for each weight, so both vectors need the same length.
// One row takes the remainder, which absorbs float rounding.
int32_t Position(float weight) {
    const double p = std::trunc(double(weight) * 100.0);
    // The negated test is also true for NaN, which becomes 0.
    if (!(p > -2147483648.0)) return std::isnan(p) ? 0 : INT32_MIN;
    if (p > 2147483647.0) return INT32_MAX;
    return int32_t(p);
}

int32_t TypedPosition(const QString& text) {
    const double v = std::trunc(core::Val(text));
    if (!(v > 0)) return 0;
    return v > 100 ? 100 : int32_t(v);
}

void SliderChange(std::vector<float>& w, const std::vector<bool>& locked, int32_t b, int32_t v) {
    const size_t n = w.size();
    if (b < 0 || size_t(b) >= n) return;
    float L = 0, U = 0;
    int32_t open = 0;
    for (size_t j = 0; j < n; ++j) {
        if (j == size_t(b)) continue;
        if (locked[j]) {
            L += w[j];
        } else {
            U += w[j];
            ++open;
        }
    }
    const float D = float(1.0 - double(L));
    if (open == 0) {
        w[size_t(b)] = D;
        return;
    }
    float S = 0;
    for (size_t k = 0; k < n; ++k) {
        if (k == size_t(b) || locked[k]) continue;
        // Weights 0.5, 0.3, 0.2 with none locked and the first moved to 80: D is 1, U is 0.5, so
        // each other row changes by (1 - 0.8 - 0.5) / 2 = -0.15, giving 0.15 and 0.05.
        float wk = float(double(w[k]) + ((double(D) - double(v) / 100.0) - double(U)) / double(open));
        if (wk < 0) wk = 0;
        if (wk > D) wk = D;
        w[k] = wk;
        S += wk;
    }
    // Clamping can keep the moved row from reaching v: moving that same row to 100 leaves 0.05 and
    // 0 in the others, so it gets 0.95.
    w[size_t(b)] = D - S;
}

namespace {

// The open rows' count, sum and highest index.
struct OpenRows {
    int32_t n = 0;
    float T = 0;
    size_t last = 0;
};

OpenRows Open(const std::vector<float>& w, const std::vector<bool>& locked) {
    OpenRows r;
    for (size_t i = 0; i < w.size(); ++i) {
        if (locked[i]) continue;
        ++r.n;
        r.T += w[i];
        r.last = i;
    }
    return r;
}

}  // namespace

void Average(std::vector<float>& w, const std::vector<bool>& locked) {
    const OpenRows r = Open(w, locked);
    if (r.n == 0) return;
    const float share = float(double(r.T) / double(r.n));
    for (size_t i = 0; i < w.size(); ++i)
        if (!locked[i]) w[i] = share;
}

void Random(std::vector<float>& w, const std::vector<bool>& locked, const std::function<double()>& uniform) {
    const OpenRows r = Open(w, locked);
    if (r.n < 2) return;
    float S = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        if (locked[i] || i == r.last) continue;
        // With a sum of 1 over four open rows, each draw lies between 0 and 0.5.
        float x = float(uniform() * double(r.T) / (double(r.n) / 2.0));
        // Once the sum is used up, later rows get 0.
        if (x + S > r.T) x = r.T - S;
        if (x < 0) x = 0;
        w[i] = x;
        S += x;
    }
    w[r.last] = std::max(0.0f, r.T - S);
}

}  // namespace FaceMix
