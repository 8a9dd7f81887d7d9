// The English texts the program ships (resources/Language/English.lng), built into the program at
// build time: the last fallback of every text, so that a missing, damaged or partial language file
// leaves no label empty.
#pragma once

#include "editor/foundation/ini/clsINI.h"

#include <QString>

namespace Local {

// The built-in English table, read once.
clsINI& BuiltInEnglish();
// The built-in text of section and key; empty when English holds none.
QString BuiltInText(const QString& section, const QString& key);

}  // namespace Local
