// The common shapes of a settings key, built over a field of the settings object: flags, numbers
// with a range, texts with a default, colours, sizes with a range, rectangles and positions written
// at once, and a flag guarded by a number. Used by the catalogue files only.
#pragma once

#include "editor/foundation/settings/ProfileValueKinds.h"
#include "editor/foundation/settings/clsProfile.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace ProfileRows {

template <typename T> using Member = T clsProfile::*;

inline std::optional<QString> FolderText(const core::FolderItem& folder) {
    if (folder.IsNull()) return std::nullopt;
    return folder.NativePath();
}

inline ProfileKey FlagKey(const QString& section, const QString& key, Member<bool> field,
                          ProfileWritten written = ProfileWritten::AtExit) {
    return {section, key, written, [field](clsProfile& p, const clsPreferences& r) { p.*field = ProfileKinds::Flag(r); },
            [field](const clsProfile& p) -> std::optional<QString> { return ProfileKinds::FlagText(p.*field); }};
}

// A number tested against minimum..maximum; a missing entry takes the default too.
inline ProfileKey NumberKey(const QString& section, const QString& key, Member<int32_t> field, int64_t minimum,
                            int32_t maximum, int32_t deflt, ProfileWritten written = ProfileWritten::AtExit) {
    return {section, key, written,
            [=](clsProfile& p, const clsPreferences& r) {
                p.*field = ProfileKinds::Number(r, deflt);
                ProfileKinds::ValidateValue(p.*field, minimum, maximum, deflt);
            },
            [field](const clsProfile& p) -> std::optional<QString> { return QString::number(p.*field); }};
}

// A number without a range.
inline ProfileKey NumberKey(const QString& section, const QString& key, Member<int32_t> field) {
    return NumberKey(section, key, field, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 0);
}

// A text; a blank entry gives the default.
inline ProfileKey TextKey(const QString& section, const QString& key, Member<QString> field, const QString& deflt,
                          ProfileWritten written = ProfileWritten::AtExit) {
    return {section, key, written,
            [=](clsProfile& p, const clsPreferences& r) {
                const QString text = r.Content();
                p.*field = text.trimmed().isEmpty() ? deflt : text;
            },
            [field](const clsProfile& p) -> std::optional<QString> { return p.*field; }};
}

// Element `index` of a colour array; a result of 0 gives the default (a default of 0 keeps 0).
template <size_t N>
ProfileKey ColourKey(const QString& section, const QString& key, Member<std::array<uint32_t, N>> field, size_t index,
                     uint32_t deflt) {
    return {section, key, ProfileWritten::AtExit,
            [=](clsProfile& p, const clsPreferences& r) { (p.*field)[index] = ProfileKinds::Colour(r.Content(), deflt); },
            [=](const clsProfile& p) -> std::optional<QString> { return ProfileKinds::ColourText((p.*field)[index]); }};
}

// A width and height "w,h", each tested against minimum..maximum on its own; a missing field takes
// the default too.
inline ProfileKey SizeKey(const QString& section, const QString& key, Member<Local::POINTAPI> field, int32_t minimum,
                          int32_t maximum, int32_t deflt) {
    return {section, key, ProfileWritten::AtExit,
            [=](clsProfile& p, const clsPreferences& r) {
                // The record is packed: test copies of its fields, not the fields.
                int32_t width = ProfileKinds::Field(r, 0, deflt), height = ProfileKinds::Field(r, 1, deflt);
                ProfileKinds::ValidateValue(width, minimum, maximum, deflt);
                ProfileKinds::ValidateValue(height, minimum, maximum, deflt);
                p.*field = {width, height};
            },
            [field](const clsProfile& p) -> std::optional<QString> { return ProfileKinds::PointText(p.*field); }};
}

// A window rectangle x, y, w, h, unchecked, written at once by its setter.
inline ProfileKey RectKey(const QString& section, const QString& key, Member<Local::RECTWH> field) {
    return {section, key, ProfileWritten::AtOnce,
            [field](clsProfile& p, const clsPreferences& r) { p.*field = ProfileKinds::Rect(r); },
            [field](const clsProfile& p) -> std::optional<QString> { return ProfileKinds::RectText(p.*field); }};
}

// A window position x, y, unchecked, written at once when the window closes.
inline ProfileKey PointKey(const QString& section, const QString& key, Member<Local::POINTAPI> field) {
    return {section, key, ProfileWritten::AtOnce,
            [field](clsProfile& p, const clsPreferences& r) { p.*field = ProfileKinds::Point(r); },
            [field](const clsProfile& p) -> std::optional<QString> { return ProfileKinds::PointText(p.*field); }};
}

template <size_t N>
ProfileKey PointKey(const QString& section, const QString& key, Member<std::array<Local::POINTAPI, N>> field,
                    size_t index) {
    return {section, key, ProfileWritten::AtOnce,
            [=](clsProfile& p, const clsPreferences& r) { (p.*field)[index] = ProfileKinds::Point(r); },
            [=](const clsProfile& p) -> std::optional<QString> { return ProfileKinds::PointText((p.*field)[index]); }};
}

// A flag and a number in one entry: the number tested against its range; a number field that
// reads 0, or is missing, turns the flag on.
inline ProfileKey GuardKey(const QString& section, const QString& key, Member<bool> flag, Member<int32_t> number,
                           int64_t minimum, int32_t maximum, int32_t deflt) {
    return {section, key, ProfileWritten::AtExit,
            [=](clsProfile& p, const clsPreferences& r) {
                p.*flag = ProfileKinds::FieldFlag(r, 0);
                p.*number = r.MultiValue(1);
                if (p.*number == 0) p.*flag = true;
                ProfileKinds::ValidateValue(p.*number, minimum, maximum, deflt);
            },
            [=](const clsProfile& p) -> std::optional<QString> {
                return ProfileKinds::FlagText(p.*flag) + QLatin1Char(',') + QString::number(p.*number);
            }};
}

}  // namespace ProfileRows
