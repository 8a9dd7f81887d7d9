// Reading, range tests and written forms of the settings file's value kinds.
#include "editor/foundation/settings/ProfileValueKinds.h"

#include "editor/foundation/CommonColors.h"
#include "editor/foundation/CommonValues.h"
#include "platform/framework/LeadingNumber.h"

#include <QDir>

#include <charconv>

namespace ProfileKinds {
namespace {

// Only a text that is blank after trimming gives deflt; a text without a number still goes to
// ValInteger32.
int32_t NumberOf(const QString& text, int32_t deflt) {
    return text.trimmed().isEmpty() ? deflt : core::ValInteger32(text);
}

}  // namespace

// The 64-bit minimum widens the lower test, so a minimum below the int32_t range switches it off.
// With 10 to 10000 and default 200, 10 stays and 10001 becomes 200; deflt itself is not tested.
void ValidateValue(int32_t& value, int64_t minimum, int32_t maximum, int32_t deflt) {
    if (value < minimum || value > maximum) value = deflt;
}

// Reads whichever entry the store stands on, so Section and Key must be set first, as
// clsProfile::ReadEveryKey does.
int32_t Number(const clsPreferences& store, int32_t deflt) { return NumberOf(store.Content(), deflt); }

int32_t Field(const clsPreferences& store, int32_t index, int32_t deflt) {
    return NumberOf(store.MultiContent(index), deflt);
}

bool Flag(const clsPreferences& store) { return Common::CBool(store.Value()); }

bool FieldFlag(const clsPreferences& store, int32_t index) { return Common::CBool(store.MultiValue(index)); }

uint32_t Colour(const QString& text, uint32_t deflt) {
    const uint32_t colour = Common::ColorValue(text);
    return colour != 0 ? colour : deflt;
}

float Single(const QString& text) { return float(core::Val(text)); }

// The fields are read in the order RectText writes them: "10,20,300,200" is x 10, y 20, w 300, h
// 200. Change both together, or stored rectangles come back with their parts swapped.
Local::RECTWH Rect(const clsPreferences& store) {
    Local::RECTWH r;
    r.x = store.MultiValue(0);
    r.y = store.MultiValue(1);
    r.w = store.MultiValue(2);
    r.h = store.MultiValue(3);
    return r;
}

Local::POINTAPI Point(const clsPreferences& store) { return {store.MultiValue(0), store.MultiValue(1)}; }

QString AbsolutePath(const QString& text) {
    return !text.isEmpty() && QDir::isAbsolutePath(text) ? text : QString();
}

QString FlagText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

QString ColourText(uint32_t colour) { return QString::number(colour, 16).toUpper(); }

QString SingleText(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the length must come from the end it returns; the
    // shortest form of a float fits easily in the 32 characters.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return QString::fromLatin1(buffer, end - buffer);
}

QString RectText(const Local::RECTWH& rect) {
    return QStringLiteral("%1,%2,%3,%4").arg(rect.x).arg(rect.y).arg(rect.w).arg(rect.h);
}

QString PointText(const Local::POINTAPI& point) { return QStringLiteral("%1,%2").arg(point.x).arg(point.y); }

}  // namespace ProfileKinds
