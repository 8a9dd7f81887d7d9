// A skin as a folder, the form a skin author works in: "skin.ini" holds the settings text, and every
// picture file (PNG, JPEG, BMP, GIF, TIFF) is the entry named by its file name without extension.
#pragma once

#include <QByteArray>
#include <QString>

namespace Skin {

// The settings file of a skin folder.
inline const QString kSettingsFileName = QStringLiteral("skin.ini");

// The package of the folder's settings and pictures, entries in name order after "skin"; an empty
// array, with a one-line reason, when the folder or its settings file cannot be read, two pictures
// share a name, or the package would be refused.
QByteArray PackFolder(const QString& folder, QString* reason);

}  // namespace Skin
