// Fixed texts of the player: its version, the maker's copyright line and the product's web page.
#pragma once

#include <QString>

namespace player {

inline const QString kVersionText = QStringLiteral("Version 5.6.0");
inline const QString kCopyrightText = QStringLiteral("Copyright \u00A9 Korvenix. All rights reserved.");
inline const QString kWebAddress = QStringLiteral("https://www.korvenix.example/");

}  // namespace player
