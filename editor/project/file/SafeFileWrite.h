// A whole file written in one piece: a sibling temporary file, every byte checked, then renamed
// over the old file; a failure at any point leaves the old file as it was.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QByteArray>

namespace ProjectFiles {

// std::runtime_error when any step fails.
void WriteWholeFile(const core::FolderItem& file, const QByteArray& bytes);

}  // namespace ProjectFiles
