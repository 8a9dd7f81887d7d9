// The XML project file: one document "Project" holding the head, the thumbnail, the movie, the
// sequences with their key frames, and a base64 copy of every file the records refer to. The
// reader finds everything by position. Opening unpacks the embedded files into a fresh folder of
// the project's own, and the records read back find their copies there.
#pragma once

#include "editor/project/file/IProjectFile.h"
#include "editor/project/file/ProjectXmlOut.h"
#include "editor/project/file/RefFileManager.h"
#include "editor/project/records/RefFileTable.h"
#include "platform/framework/XmlDocument.h"
#include "platform/threads/Aside.h"

#include <QString>

#include <map>
#include <memory>

class ProjectFileXML : public IProjectFile, public RefFileTable, public RefFileResolver {
public:
    void Close() override;
    void Create(const core::FolderItem& file, bool overwrite) override;
    void Open(const core::FolderItem& file) override;
    void PassThumbData(int32_t) override {}
    void ReadFrame(FramePack& frame) override;
    void ReadHead(HeadPack& head) override;
    void ReadMovie(MoviePack& movie) override;
    // Unpacks every embedded file; refused unless the head read has a version that is read.
    void ReadRefFiles() override;
    void ReadSequence(int32_t index, SequencePack& sequence) override;
    std::optional<QByteArray> ReadThumb() override;
    void WriteFrame(const FramePack& frame) override;
    void WriteHead(const HeadPack& head) override;
    void WriteMovie(const MoviePack& movie) override;
    // Embeds each registered file; one that may not be embedded fails the save. Each file is read
    // and its text made as Close writes the document, the text never held whole.
    void WriteRefFiles() override;
    void WriteSequence(const SequencePack& sequence) override;
    void WriteSequenceListTag() override;
    void WriteThumb(const std::optional<QByteArray>& thumb) override;

    // The copy unpacked for the reference; for a reference that embedded nothing, a file of that
    // name that does not exist.
    core::FolderItem ResolveRefFile(const QString& reference) const override;
    // Sequence `index`, and the key frame at `position` (from 0) among those its record names, read as
    // ReadSequence and the ReadFrame calls after it read them, throwing the same, but leaving the
    // reading in order where it is: several threads may read different sequences at once while the
    // document stays as it is.
    void ReadSequenceAt(int32_t index, SequencePack& sequence) const;
    void ReadFrameAt(int32_t index, int position, FramePack& frame) const;
    // Lets the document read go, every record read from it; nothing more is read but the unpacked
    // files, which stay. The tree is taken apart on a thread beside, which the container's end
    // waits for.
    void LetGoOfDocument();
    // Where ReadRefFiles unpacked the files; the empty reference before.
    const core::FolderItem& ExtractionFolder() const { return mExtraction; }

    // The bytes as base64 text in lines of 76 characters, and back (line ends and blanks ignored);
    // decoding fails with std::runtime_error on anything that is not base64 or is over `maxBytes`.
    static QString Base64Lines(const QByteArray& bytes);
    static QByteArray FromBase64Lines(const QString& text, qint64 maxBytes);

private:
    core::XmlNode& Root();
    const core::XmlNode& RootChild(int position, const char* what);
    // Element `index` of the document's sequence list (null past its end), for the reads at a place.
    const core::XmlNode* SequenceAt(int32_t index) const;
    // Writing: the root begun in the file and its children made since handed over; the sequence
    // written last handed over and let go of; the sequence list ended.
    void HandOverRootChildren();
    void HandOverSequence();
    void EndSequenceList();

    std::unique_ptr<core::XmlDocument> mXml;
    core::FolderItem mFolderItem;                 // where Close puts a created document
    // A created document goes to its file as it is made: what comes before the sequences when the
    // sequence list begins, each sequence as soon as it is whole (and then let go of), the embedded
    // files at Close. No more than one sequence's elements are held at a time.
    std::unique_ptr<ProjectXmlOut> mOut;
    std::unique_ptr<core::XmlNode> mSequence;     // the sequence being written, under a list of its own
    qsizetype mRootHandedOver = -1;               // the root's children in the file; -1: the root not begun
    core::XmlNode* mSeqList = nullptr;            // writing with a file: begun there and not yet ended
    core::XmlNode* mCurFrameList = nullptr;
    int32_t mCurFrameIndex = 0;
    int32_t mHeadVersion = -1;                    // the version ReadHead found
    RefFileManager mRefFileMgr;
    core::FolderItem mExtraction;
    std::map<QString, core::FolderItem> mExtracted;
    threads::Aside mLetGo;                        // last: it ends, taking the tree apart, first
};
