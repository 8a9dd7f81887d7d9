// zorSASM: the regularised fit of pose and shape parameters together: Gauss-Newton steps on a
// weighted least-squares cost with a Gaussian prior on the shape parameters and a halving line search.
#include "engine/zor/zorASM.h"

#include "engine/zor/zorMatrix.h"
#include "engine/zor/zorSVD.h"

#include <cmath>

namespace {

// p[0] is stored as an offset from 1, so all-zero pose parameters mean the identity with scale 1.
// For p[0] = 2 and p[1] = 4 the scale is sqrt(9 + 16) = 5.
float Scale(const float* p) {
    float s = std::sqrt((p[0] + 1) * (p[0] + 1) + p[1] * p[1]);
    return s > 0 ? s : 1.0f;  // a collapsed pose measures in image units rather than dividing by 0
}

// Model points from the shape parameters, image points placed with the pose of p.
void Place(const ZORpca* model, const float* p, float* shapeVector, ZORpointf* modelPoints, ZORpointf* imagePoints) {
    // The shape vector holds 2n floats for n points, and the shape parameters start at p + 4,
    // behind the four of the pose. The three output buffers are overwritten on each call, so they
    // describe the p placed last.
    int32_t n = model->n / 2;
    zorReconPCA(shapeVector, model, p + 4, model->m);
    zorVectorToPoints(shapeVector, n, modelPoints);
    float pose[4] = {p[0] + 1, p[1], p[2], p[3]};
    zorAffinePointsBack(n, modelPoints, imagePoints, pose);
}

}  // namespace

// zorUpdateA2matSASM squares weight times parameter, so a mode adds b * b / (lambda * m) to the
// cost. With lambda = 4 and m = 4 the weight is 0.25, and a parameter of 4 adds 1.
void zorGetModPaWeSASM(const float* eigenvalues, int32_t m, float* modeWeights) {
    for (int32_t k = 0; k < m; ++k) {
        float lambda = eigenvalues[k];
        // A mode without variance gets no prior rather than an infinite one.
        modeWeights[k] = lambda > 0 ? std::sqrt((1.0f / lambda) / float(m)) : 0.0f;
    }
}

// Status 1 marks a searched point, 2 a held one, and others weigh 0. Each of the two groups gets
// half of dataWeight squared: searched points by score, held ones equally. With dataWeight 2, two
// held points weigh 1 each, and scores 1 and 3 give squared weights 0.5 and 1.5. The half of a
// group without points is not handed to the other.
void zorGetPntDistWeSASM(float dataWeight, int32_t n, const int32_t* status, const float* scores,
                         float* pointWeights) {
    int32_t searched = 0, held = 0;
    float sum = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (status[i] == 1) ++searched, sum += scores[i];
        else if (status[i] == 2) ++held;
    }
    for (int32_t i = 0; i < n; ++i) {
        float w = 0;
        if (status[i] == 2) {
            w = std::sqrt(0.5f / float(held)) * dataWeight;
        } else if (status[i] == 1 && sum > 0) {
            float share = scores[i] / sum;
            // A negative score must not reach the square root, which would give NaN.
            w = share > 0 ? std::sqrt(0.5f * share) * dataWeight : 0.0f;
        }
        pointWeights[2 * i] = pointWeights[2 * i + 1] = w;
    }
}

// Fills the m prior rows at the top of the system, one weight a row from column 4 on. The pose
// columns stay 0, so the pose is not regularised. zorSASM rewrites only the rows below these, so
// they must be filled before it runs.
void zorInitA1matSASM(const float* modeWeights, int32_t m, ZORarr* system) {
    for (int32_t k = 0; k < m && k < system->height; ++k) {
        float* row = zorRow(system, k);
        for (int32_t j = 0; j < system->width; ++j) row[j] = 0;
        if (4 + k < system->width) row[4 + k] = modeWeights[k];
    }
}

// Writes the negated weighted residuals, prior rows first and then x and y of each point in turn,
// and returns their sum of squares. A point at x = 12 with target 10 and weight 0.5 gives -1 and
// adds 1 to the cost.
float zorUpdateA2matSASM(const float* modeWeights, int32_t m, int32_t n, const float* parameters,
                         const ZORpointf* targets, const ZORpointf* current, const int32_t* status,
                         const float* pointWeights, ZORarr* rhs) {
    float cost = 0;
    for (int32_t k = 0; k < m; ++k) {
        float v = -modeWeights[k] * parameters[4 + k];
        zorRow(rhs, k)[0] = v;
        cost += v * v;
    }
    for (int32_t i = 0; i < n; ++i) {
        float vx = 0, vy = 0;
        if (status[i]) {
            vx = -(current[i].x - targets[i].x) * pointWeights[2 * i];
            vy = -(current[i].y - targets[i].y) * pointWeights[2 * i + 1];
        }
        zorRow(rhs, m + 2 * i)[0] = vx;
        zorRow(rhs, m + 2 * i + 1)[0] = vy;
        cost += vx * vx + vy * vy;
    }
    return cost;
}

// Derivatives of x = A u + B v + p[2] and y = A v - B u + p[3], where u, v is the model point. The
// weights count as constants here, although zorSASM divides them by the pose's scale; its line
// search judges each step by the full cost.
void zorGetDdDpSASM(const ZORarr* eigenvectors, const float* parameters, const ZORpointf* modelPoints,
                    const float* pointWeights, const int32_t* status, ZORarr* jacobian) {
    for (int32_t r = 0; r < jacobian->height; ++r)
        for (int32_t j = 0; j < jacobian->width; ++j) zorRow(jacobian, r)[j] = 0;
    if (eigenvectors->height < 2) return;
    int32_t n = eigenvectors->height / 2, m = eigenvectors->width;
    if (jacobian->height < 2 * n || jacobian->width < m + 4) return;
    float A = parameters[0] + 1, B = parameters[1];
    for (int32_t i = 0; i < n; ++i) {
        if (!status[i]) continue;
        float u = modelPoints[i].x, v = modelPoints[i].y;
        float wx = pointWeights[2 * i], wy = pointWeights[2 * i + 1];
        // Eigenvector rows hold the x of all points and then the y of all points, while the
        // Jacobian alternates x and y. Hence n + i here against 2 * i + 1 below.
        const float* X = zorRow(eigenvectors, i);
        const float* Y = zorRow(eigenvectors, n + i);
        float* xr = zorRow(jacobian, 2 * i);
        float* yr = zorRow(jacobian, 2 * i + 1);
        xr[0] = u * wx, xr[1] = v * wx, xr[2] = wx, xr[3] = 0;
        yr[0] = v * wy, yr[1] = -u * wy, yr[2] = 0, yr[3] = wy;
        for (int32_t k = 0; k < m; ++k) {
            xr[4 + k] = (A * X[k] + B * Y[k]) * wx;
            yr[4 + k] = (A * Y[k] - B * X[k]) * wy;
        }
    }
}

// On entry modelPoints and imagePoints must already belong to parameters, since the first cost and
// Jacobian read them before anything is placed. Returns the number of accepted steps; 0 also
// stands for arrays of the wrong shape.
int32_t zorSASM(float dataWeight, const ZORpointf* targets, const float* scores, const int32_t* status,
                ZORpca* model, float* parameters, const float* modeWeights, int32_t maxIterations,
                int32_t stepCount, const float* stepFactors, float* shapeVector, ZORpointf* modelPoints,
                ZORpointf* imagePoints, float* step, float* candidate, float* baseWeights, float* scaledWeights,
                ZORarr* system, ZORarr* rhs) {
    int32_t n = model->n / 2, m = model->m, unknowns = m + 4, equations = m + 2 * n;
    if (n <= 0 || system->width != unknowns || system->height != equations || rhs->height != equations ||
        rhs->width != 1)
        return 0;
    zorGetPntDistWeSASM(dataWeight, n, status, scores, baseWeights);
    float s = Scale(parameters);
    // Dividing by the scale measures distances in model units, so the size of the shape in the
    // image does not shift the balance with the prior: 10 pixels at scale 5 count as 2.
    for (int32_t i = 0; i < 2 * n; ++i) scaledWeights[i] = baseWeights[i] / s;
    float cost = zorUpdateA2matSASM(modeWeights, m, n, parameters, targets, imagePoints, status, scaledWeights, rhs);

    // Searched points whose scores sum to zero carry no information: no step is taken.
    int32_t searched = 0;
    float scoreSum = 0;
    for (int32_t i = 0; i < n; ++i)
        if (status[i] == 1) ++searched, scoreSum += scores[i];
    bool informative = searched == 0 || scoreSum != 0;

    ZORarr eigen = zorMatrix(2 * n, m, model->eigenvectors);
    // A view of the system's rows below the prior, so filling the Jacobian fills the system in
    // place.
    ZORarr jacobian = zorMatrix(2 * n, unknowns, zorRow(system, m));
    ZORarr stepArr = zorMatrix(unknowns, 1, step);
    int32_t accepted = 0;
    // At the top of each pass rhs, scaledWeights and the placed points all belong to parameters,
    // because an accepted candidate left them so.
    while (informative && accepted < maxIterations) {
        zorGetDdDpSASM(&eigen, parameters, modelPoints, scaledWeights, status, &jacobian);
        for (int32_t k = 0; k < unknowns; ++k) step[k] = 0;
        zorSolve(system, rhs, &stepArr);
        bool lowered = false;
        // The factors are tried in the caller's order and the first that lowers the cost wins, not
        // the best one.
        for (int32_t f = 0; f < stepCount && !lowered; ++f) {
            for (int32_t k = 0; k < unknowns; ++k) candidate[k] = parameters[k] + stepFactors[f] * step[k];
            Place(model, candidate, shapeVector, modelPoints, imagePoints);
            float cs = Scale(candidate);
            for (int32_t i = 0; i < 2 * n; ++i) scaledWeights[i] = baseWeights[i] / cs;
            float c = zorUpdateA2matSASM(modeWeights, m, n, candidate, targets, imagePoints, status, scaledWeights, rhs);
            // The comparison is strict, and a NaN cost fails it too, so such a candidate is never
            // taken.
            if (c < cost) {
                for (int32_t k = 0; k < unknowns; ++k) parameters[k] = candidate[k];
                cost = c;
                lowered = true;
            }
        }
        // The buffers now hold a rejected candidate, and another pass would start from the wrong
        // state.
        if (!lowered) break;
        ++accepted;
    }
    // Brings shapeVector, modelPoints and imagePoints back to the accepted parameters after a
    // failed search. The weights and rhs keep the values of the last candidate.
    Place(model, parameters, shapeVector, modelPoints, imagePoints);
    return accepted;
}
