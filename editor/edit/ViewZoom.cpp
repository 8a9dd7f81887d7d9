// Zoom factors, the ladder, the wheel steps and the zoom texts.
#include "editor/edit/ViewZoom.h"

#include "editor/foundation/CommonValues.h"
#include "editor/foundation/ShownNumbers.h"

#include <cmath>

namespace Edit {

// Turns a window's zoom mode, or the factor now in effect, into the next factor or mode, and a
// factor into its label. ModeFactor gives the factor for a layout; LadderStep moves between the
// fixed rungs and returns a mode, while FreeZoomStep returns a bare factor. The functions keep no
// state, so storing a result and laying the window out again is the caller's work. The array runs
// from largest to smallest and is indexed by mode, so zooming in means a lower index.
const std::array<float, 10> kZoomLadder{8.0f, 4.0f, 3.0f, 2.0f, 1.0f, float(2.0 / 3.0), 0.5f, float(1.0 / 3.0),
                                        0.25f, 0.125f};

namespace {

float BestFit(const ZoomInput& in) {
    const double across = double(in.windowWidth) / double(in.pictureWidth);
    const double down = double(in.windowHeight) / double(in.pictureHeight);
    return float(std::min(across, down));
}

bool Usable(float f) { return std::isfinite(f) && f > 0; }

}  // namespace

float ModeFactor(Local::VIEWSCALE_MODE mode, const ZoomInput& in) {
    float f = 0;
    if (mode >= 0 && mode <= 9) {
        f = kZoomLadder[size_t(mode)];
    } else if (mode == FIT_WIDTH) {
        f = float(double(in.windowWidth) / double(in.pictureWidth));
        // When the scaled picture is taller than the window, the vertical bar takes its width from
        // the fit: a 400 x 400 picture in 800 x 600 with a 16 pixel bar gives 2, then 784 / 400 =
        // 1.96. Usable comes first so that an infinite factor never reaches CInt.
        if (Usable(f) && in.windowHeight < Common::CInt(double(in.pictureHeight) * double(f)))
            f = float(double(in.windowWidth - in.barWidth) / double(in.pictureWidth));
    } else if (mode == FIT_HEIGHT) {
        f = float(double(in.windowHeight) / double(in.pictureHeight));
        if (Usable(f) && in.windowWidth < Common::CInt(double(in.pictureWidth) * double(f)))
            f = float(double(in.windowHeight - in.barHeight) / double(in.pictureHeight));
    } else if (mode == FREE_ZOOM) {
        f = in.stored;
    } else {
        f = BestFit(in);
    }
    return Usable(f) ? f : 1.0f;
}

std::optional<Local::VIEWSCALE_MODE> LadderStep(Local::VIEWSCALE_MODE mode, float e, int32_t step) {
    if (step != ZOOM_IN && step != ZOOM_OUT) return std::nullopt;
    const bool in = step == ZOOM_IN;
    if (mode >= 0 && mode <= 9) {
        const int32_t next = in ? mode - 1 : mode + 1;
        if (next < 0 || next > 9) return std::nullopt;
        return next;
    }
    if (!in && e > kZoomLadder[0]) return SCALE_800;
    if (in && e < kZoomLadder[9]) return SCALE_12;
    for (int32_t i = 0; i <= 8; ++i) {
        // Finds the two rungs around e, the lower one included. From 1.5 (i = 3), in gives mode 3
        // and out gives mode 4; from exactly 1, out has to pass the rung it stands on and gives
        // mode 5.
        if (!(kZoomLadder[size_t(i)] > e && e >= kZoomLadder[size_t(i + 1)])) continue;
        if (in) return i;
        if (e > kZoomLadder[size_t(i + 1)]) return i + 1;
        if (i + 1 == 9) return std::nullopt;
        return i + 2;
    }
    return std::nullopt;
}

std::optional<float> FreeZoomStep(float e, bool zoomIn) {
    if (!std::isfinite(e)) return std::nullopt;
    const int32_t h = (e < 2 || (e == 2 && !zoomIn)) ? 10 : 50;
    // The 0.1 makes up for Singles just below their decimal value: 0.7 times 100 is 69.99999,
    // which would otherwise truncate to 69.
    const double scaled = std::trunc(double(e) * 100.0 + 0.1);
    if (!(scaled < 2147483647.0 && scaled > -2147483648.0)) return std::nullopt;
    const int32_t q = int32_t(scaled) / h;
    float m = float(double(h) * double(q) / 100.0);
    if (zoomIn) {
        m = float(double(m) + h / 100.0);
        if (m > 16) return std::nullopt;
    } else {
        // Rounding down to a multiple is already the step out for a factor between steps (1.25
        // gives 1.2); only one already on a multiple goes a full step lower (1.2 gives 1.1).
        if (m == e) m = float(double(m) - h / 100.0);
        if (h / 100.0 > double(m)) return std::nullopt;
    }
    return m;
}

QString ZoomText(float factor) {
    const double v = double(factor) * 100.0;
    if (!std::isfinite(v)) return {};
    // In the user's locale: its decimal sign.
    const QLocale locale = Common::ShownLocale();
    const QString point = locale.decimalPoint(), zero = locale.zeroDigit();
    QString text = locale.toString(v, 'f', 1);
    if (text.endsWith(point + zero)) text.chop(1);
    if (text.startsWith(zero + point)) text.remove(0, zero.size());
    if (text.endsWith(point)) text.chop(point.size());
    // Five characters are three digits and a decimal, as in "133.3", which keeps only "133";
    // "66.7" is shorter and stays.
    if (text.size() == 5) text.truncate(3);
    return text;
}

QString PercentText(float fraction) {
    const double v = double(fraction) * 100.0;
    if (!std::isfinite(v)) return QStringLiteral("0%");
    return Common::ShownNumber(std::floor(v + 0.5), 0) + QLatin1Char('%');
}

}  // namespace Edit
