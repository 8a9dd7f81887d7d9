// An XML project's document written to its file as it is made, so that it is never held whole:
// its elements handed over in the document's order go through the text writer (XmlTextWriter.h)
// into a working file beside the target, which Finish puts in place. The first failure (a file
// that cannot be made, a character XML cannot carry, a write the disk refuses) stops the writing
// and is told by Finish, after whatever the save refuses on its own before it: the save fails as
// it did when the whole document was written at its end. Dropped before Finish, it leaves the old
// file as it was and no working file.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QString>

#include <memory>
#include <string>

namespace Common {
class WholeFileOut;
}

namespace core {
class XmlNode;
class XmlTextStream;
}  // namespace core

class ProjectXmlOut {
public:
    explicit ProjectXmlOut(const core::FolderItem& file);
    ~ProjectXmlOut();
    ProjectXmlOut(const ProjectXmlOut&) = delete;
    ProjectXmlOut& operator=(const ProjectXmlOut&) = delete;

    // As XmlTextStream's; nothing once the writing has failed.
    void Begin(const core::XmlNode& element);
    void Whole(const core::XmlNode& element);
    void End();
    // Ends the document and puts the file in place: std::runtime_error with the system's reason,
    // or RecordWriteError with what was refused (also a document over `maxBytes`).
    void Finish(qint64 maxBytes);

private:
    template <typename Step>
    void Write(Step step);

    std::unique_ptr<Common::WholeFileOut> mFile;
    std::unique_ptr<core::XmlTextStream> mText;   // null when the file could not be made
    QString mReason;                              // the system's, when the file could not be made
    std::string mRefused;                         // what the text writer refused
};
