// A whole file written in one piece: a sibling temporary file, every byte checked as it is
// written, then renamed over the old file. A failure at any point (a full disk, a missing folder)
// leaves the old file as it was and no temporary file behind.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

namespace Common {

// True when the file now holds exactly `bytes`; else false, with the system's reason in `reason`
// when one is asked for ("Permission denied", "No space left on device").
bool SaveWholeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// The same for a file too large to hold whole: `write` puts the bytes on the device it is given
// (gathered into large blocks for the file; its size() is the count written so far) and answers
// whether they are to be kept. Nothing is committed when it answers false, when the file refuses a
// block (false, with the system's reason) or when it throws (which passes through).
bool SaveWholeFileFrom(const QString& path, const std::function<bool(QIODevice& out)>& write, QString* reason = nullptr);

}  // namespace Common
