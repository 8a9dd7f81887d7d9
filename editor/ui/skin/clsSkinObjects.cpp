// Computing a skin object's rectangle for the current view mode, with the panel limits.
#include "editor/ui/skin/clsSkin.h"

#include <algorithm>

void clsSkin::ComputeFaceObject(int32_t i, const ExpressionObserver& observe) {
    OBJ_SET& object = OBJ.at(size_t(i));
    const OBJ_POS_STR& ps = object.PosStr.at(size_t(mViewMode));
    const QString section = QStringLiteral("DIM%1/").arg(mViewMode) + OBJSTR[size_t(i)];
    auto v = [&](const QString& entry, const QString& expression) {
        const int32_t value = GetExpValue(expression);
        if (observe) observe(entry, expression, value);
        return value;
    };
    object.Width = v(section + QStringLiteral(" w"), ps.w);
    object.Height = v(section + QStringLiteral(" h"), ps.h);
    // An upper limit below the lower one gives way to it.
    auto hold = [&](int32_t& size, const QString& key, const QString& low, const QString& high) {
        const int32_t lo = v(QStringLiteral("DIM0/") + key + QStringLiteral(" min"), low);
        if (size < lo) size = lo;
        const int32_t hi = std::max(lo, v(QStringLiteral("DIM0/") + key + QStringLiteral(" max"), high));
        if (size > hi) size = hi;
    };
    const bool editPanel = i == Skin::OBJ_ES || i == Skin::OBJ_ED;
    if (editPanel && (mViewMode == 0 || mViewMode == 1 || mViewMode == 4)) {
        hold(object.Width, QStringLiteral("ESWMinMax"), ESWMin, ESWMax);
        if (mViewMode == 0) hold(object.Height, QStringLiteral("ESHMinMax"), ESHMin, ESHMax);
    }
    if (i == Skin::OBJ_PV && mViewMode == 0) hold(object.Width, QStringLiteral("PVWMinMax"), PVWMin, PVWMax);
    // The origin is added modulo 2^32, as whole pixels of 32 bits add.
    object.Left = int32_t(uint32_t(UI.x) + uint32_t(v(section + QStringLiteral(" x"), ps.x)));
    object.Top = int32_t(uint32_t(UI.y) + uint32_t(v(section + QStringLiteral(" y"), ps.y)));
}
