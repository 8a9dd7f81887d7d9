// A whole file written in one piece: a sibling temporary file, every byte checked as it is
// written, then renamed over the old file. A failure at any point (a full disk, a missing folder)
// leaves the old file as it was and no temporary file behind.
#pragma once

#include <QByteArray>
#include <QString>

namespace Common {

// True when the file now holds exactly `bytes`; else false, with the system's reason in `reason`
// when one is asked for ("Permission denied", "No space left on device").
bool SaveWholeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

}  // namespace Common
