// Fixed texts of the player: its version (the program's), the maker's copyright line and the product's web page.
#pragma once

#include "editor/foundation/ProgramVersion.h"

#include <QString>

namespace player {

inline const QString kVersionText = Program::VersionText();
inline const QString kCopyrightText = QStringLiteral("Copyright \u00A9 Korvenix. All rights reserved.");
inline const QString kWebAddress = QStringLiteral("https://www.korvenix.example/");

}  // namespace player
