// One key of the settings file as the settings object knows it: where it lives, when it is
// written, how its entry is read into the object and what text the object writes for it.
#pragma once

#include "editor/foundation/ini/clsPreferences.h"

#include <QString>

#include <functional>
#include <optional>

class clsProfile;

enum class ProfileWritten {
    AtExit,  // by the write-back at exit
    AtOnce,  // by its setter, into the store and the file at once
    Never,   // read at start only
};

struct ProfileKey {
    QString Section;
    QString Key;
    ProfileWritten Written;
    // Reads the entry, at which the store's section and key already point, into the object,
    // with the key's defaults, range and rules of its own.
    std::function<void(clsProfile&, const clsPreferences&)> Read;
    // The entry's text from the object's current value; none leaves the stored entry as it is.
    std::function<std::optional<QString>(const clsProfile&)> Text;
};
