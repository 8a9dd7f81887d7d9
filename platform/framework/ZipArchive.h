// Unpacking zip archives into a folder, for the templates the editor ships (the player package).
// Every entry is checked before anything is written, so a hostile archive leaves no file behind.
#pragma once

#include <QString>

namespace core {

// Unpacks every entry of the archive into `folder`, which must exist. Entry names are relative,
// "/"-separated paths; an archive is refused as a whole, with nothing written, when an entry's name
// is absolute, holds a ".." part or a backslash, or names nothing, when an entry is a link
// or anything else but a file or a folder, or when it is encrypted. While writing, folders of the
// destination that are links are never followed, so nothing lands outside `folder`. A file with
// any executable bit in the archive's Unix attributes gets mode 0755, others 0644; an existing
// file of the same name is replaced. On failure returns false with the reason in `error`; files
// written before a failure while writing (a full disk, a damaged entry) stay.
bool ExtractZip(const QString& archive, const QString& folder, QString& error);

}  // namespace core
