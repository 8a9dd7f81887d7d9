// The document's text on its way to the working file, and the failures kept for the end.
#include "editor/project/file/ProjectXmlOut.h"

#include "editor/foundation/WholeFileSave.h"
#include "editor/project/records/RecordErrors.h"
#include "platform/framework/XmlTextWriter.h"

#include <stdexcept>

ProjectXmlOut::ProjectXmlOut(const core::FolderItem& file) : mFile(std::make_unique<Common::WholeFileOut>(file.NativePath())) {
    if (mFile->Open(&mReason)) mText = std::make_unique<core::XmlTextStream>(mFile->Device());
}

ProjectXmlOut::~ProjectXmlOut() = default;

template <typename Step>
void ProjectXmlOut::Write(Step step) {
    if (!mText || !mRefused.empty()) return;
    // What the writer refuses stops it; anything else (a file's bytes that cannot be read as its
    // text is made) passes through.
    try {
        step(*mText);
    } catch (const std::invalid_argument& e) {
        mRefused = e.what();
    }
}

void ProjectXmlOut::Begin(const core::XmlNode& element) {
    Write([&](core::XmlTextStream& text) { text.Begin(element); });
}

void ProjectXmlOut::Whole(const core::XmlNode& element) {
    Write([&](core::XmlTextStream& text) { text.Whole(element); });
}

void ProjectXmlOut::End() {
    Write([](core::XmlTextStream& text) { text.End(); });
}

void ProjectXmlOut::Finish(qint64 maxBytes) {
    Write([](core::XmlTextStream& text) { text.Finish(); });
    if (mText && mRefused.empty() && mFile->Device().size() > maxBytes) mRefused = "the project file is too large";
    QString reason = mReason;
    const bool written = mText && !mFile->Refused(&reason) && mRefused.empty() && mFile->Commit(&reason);
    mText.reset();
    mFile.reset();
    if (written) return;
    if (!reason.isEmpty()) throw std::runtime_error(reason.toStdString());
    throw RecordWriteError(mRefused.empty() ? std::string("the file cannot be written") : mRefused);
}
