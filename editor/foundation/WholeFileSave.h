// A whole file written in one piece: a sibling temporary file, every byte checked as it is
// written, then renamed over the old file. A failure at any point (a full disk, a missing folder)
// leaves the old file as it was and no temporary file behind.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>
#include <memory>

namespace Common {

// True when the file now holds exactly `bytes`; else false, with the system's reason in `reason`
// when one is asked for ("Permission denied", "No space left on device").
bool SaveWholeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// The same for a file too large to hold whole: `write` puts the bytes on the device it is given
// (gathered into large blocks for the file; its size() is the count written so far) and answers
// whether they are to be kept. Nothing is committed when it answers false, when the file refuses a
// block (false, with the system's reason) or when it throws (which passes through).
bool SaveWholeFileFrom(const QString& path, const std::function<bool(QIODevice& out)>& write, QString* reason = nullptr);

// The same for a writer that puts the bytes on the device over many calls of its own: the working
// file is made by Open and put in place by Commit; dropped before, it goes and the old file stays.
class WholeFileOut {
public:
    explicit WholeFileOut(const QString& path);
    ~WholeFileOut();
    WholeFileOut(const WholeFileOut&) = delete;
    WholeFileOut& operator=(const WholeFileOut&) = delete;

    // False, with the system's reason, when the working file cannot be made (or the path is empty).
    bool Open(QString* reason = nullptr);
    // Where the bytes go after Open, gathered into large blocks; its size() is the count written.
    QIODevice& Device();
    // True when the file refused a block, with the system's reason; every write fails from then on.
    bool Refused(QString* reason = nullptr) const;
    // Puts the file in place. False, with the system's reason, when it refused a block or could not
    // be put in place; the old file then stays.
    bool Commit(QString* reason = nullptr);

private:
    struct Parts;
    std::unique_ptr<Parts> mParts;
};

}  // namespace Common
