// The curve folders of both curve windows: the installed curves copied into the user's curve folder
// when it lacks them, and the Save button's dialog, file and error message.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace CurveFileFolders {

// Copies each file of the installed folder with the extension into the user's folder unless an
// item of that name is there already (a user's file under an installed name is kept as it is).
// A copy is writable by its owner. False when a copy failed; the copies made before it stay.
bool CopyInstalledCurves(const core::FolderItem& installed, const core::FolderItem& user, const QString& extension);

// The Save button of a curve window: the save dialog over the user's curve folder, suggesting the
// name after `total` listed files, then `write` on the chosen path; a failed write shows the
// "SaveError" message with the path. True only when a file was written.
bool SaveFromWindow(QWidget* window, const QString& extension, const QString& typeName, int32_t total,
                    const std::function<bool(const QString& path)>& write);

}  // namespace CurveFileFolders
