// The XML container's document, its positions, and the embedded files.
#include "editor/project/file/ProjectFileXML.h"

#include "editor/project/records/RecordErrors.h"
#include "editor/project/records/XmlForms.h"
#include "platform/framework/Base64Lines.h"
#include "platform/framework/FreedMemory.h"
#include "platform/threads/Slices.h"

#include <QFile>

#include <algorithm>
#include <exception>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace {

QString S(const char* latin1) { return QString::fromLatin1(latin1); }

}  // namespace

QString ProjectFileXML::Base64Lines(const QByteArray& bytes) {
    QByteArray lines(core::Base64LinesSize(bytes.size()), Qt::Uninitialized);
    core::WriteBase64Lines(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size(), lines.data());
    return QString::fromLatin1(lines);
}

QByteArray ProjectFileXML::FromBase64Lines(const QString& text, qint64 maxBytes) {
    QByteArray whole(text.size() / 4 * 3 + 3, Qt::Uninitialized);
    const std::ptrdiff_t read = core::ReadBase64Lines(reinterpret_cast<const char16_t*>(text.utf16()), text.size(), maxBytes,
                                                      reinterpret_cast<unsigned char*>(whole.data()));
    if (read >= 0) {
        whole.truncate(read);
        return whole;
    }
    // Not in the plain form: read carefully, telling what is wrong.
    QByteArray compact(text.size(), Qt::Uninitialized);
    char* out = compact.data();
    qsizetype kept = 0;
    const auto* in = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i];
        if (c == u'\n' || c == u'\r' || c == u' ' || c == u'\t') continue;
        if (c > 0x7F) throw RecordReadError("an embedded file is not base64");
        out[kept++] = char(c);
        if (kept / 4 * 3 > maxBytes + 3) throw RecordReadError("an embedded file is too large");
    }
    compact.truncate(kept);
    auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) throw RecordReadError("an embedded file is not base64");
    if (decoded.decoded.size() > maxBytes) throw RecordReadError("an embedded file is too large");
    return decoded.decoded;
}

core::XmlNode& ProjectFileXML::Root() {
    if (!mXml) throw std::logic_error("the project file is not open");
    return mXml->Root();
}

const core::XmlNode& ProjectFileXML::RootChild(int position, const char* what) {
    return Local::Required(Root().Child(position), what);
}

// ---- Writing.

void ProjectFileXML::Create(const core::FolderItem& file, bool) {
    mXml = std::make_unique<core::XmlDocument>(S("Project"));
    mFolderItem = file;
    mOut = file.IsNull() ? nullptr : std::make_unique<ProjectXmlOut>(file);
    mSequence.reset();
    mRootHandedOver = -1;
}

void ProjectFileXML::HandOverRootChildren() {
    if (!mOut) return;
    if (mRootHandedOver < 0) {
        mOut->Begin(Root());
        mRootHandedOver = 0;
    }
    for (; mRootHandedOver < Root().ChildCount(); ++mRootHandedOver) mOut->Whole(*Root().Child(mRootHandedOver));
}

void ProjectFileXML::HandOverSequence() {
    if (!mSequence) return;
    if (mOut)
        for (qsizetype i = 0; i < mSequence->ChildCount(); ++i) mOut->Whole(*mSequence->Child(i));
    mSequence.reset();
    mCurFrameList = nullptr;
}

void ProjectFileXML::EndSequenceList() {
    HandOverSequence();
    // Begun in the file and not ended yet; nothing more goes into it once it is.
    if (!mOut || !mSeqList) return;
    mOut->End();
    mSeqList = nullptr;
}

void ProjectFileXML::WriteHead(const HeadPack& head) { head.WriteToFile(Root()); }

void ProjectFileXML::WriteThumb(const std::optional<QByteArray>& thumb) {
    core::XmlNode& e = Root().AppendChild(S("Thumb"));
    if (!thumb || thumb->isEmpty()) return;
    if (thumb->size() > ProjectFileLimits::kMaxThumbBytes) throw RecordWriteError("the thumbnail is too large");
    e.AppendText(Base64Lines(*thumb));
}

void ProjectFileXML::WriteMovie(const MoviePack& movie) { movie.WriteToFile(Root(), *this); }

void ProjectFileXML::WriteSequenceListTag() {
    EndSequenceList();
    HandOverRootChildren();
    mSeqList = &Root().AppendChild(S("SequenceList"));
    if (!mOut) return;
    // Begun in the file; the sequences go inside it one by one and never into the tree.
    mOut->Begin(*mSeqList);
    ++mRootHandedOver;
}

void ProjectFileXML::WriteSequence(const SequencePack& sequence) {
    if (!mSeqList) throw std::logic_error("the sequence list is not written");
    HandOverSequence();
    mSequence = std::make_unique<core::XmlNode>(S("SequenceList"));
    sequence.WriteToFile(*mSequence, *this);
    mCurFrameList = &mSequence->Child(mSequence->ChildCount() - 1)->AppendChild(S("FrameList"));
}

void ProjectFileXML::WriteFrame(const FramePack& frame) {
    if (!mCurFrameList) throw std::logic_error("no sequence is written");
    frame.WriteToFile(*mCurFrameList, *this);
}

void ProjectFileXML::WriteRefFiles() {
    EndSequenceList();
    core::XmlNode& list = Root().AppendChild(S("RefFiles"));
    qint64 total = 0;
    for (const auto& [reference, file] : RefFiles()) {
        total += mRefFileMgr.CheckFile(file);
        if (total * 4 / 3 > ProjectFileLimits::kMaxXmlDocumentBytes * 9 / 10)
            throw RecordWriteError("the embedded files are too large for one project file");
        core::XmlNode& e = list.AppendChild(S("File"));
        e.SetAttribute(S("Name"), reference);
        // Checked again as it is read: the file may have changed since.
        e.SetLaterBase64([this, file = file] { return mRefFileMgr.ReadFile(file); });
    }
}

void ProjectFileXML::Close() {
    if (mXml && mOut) {
        try {
            EndSequenceList();
            HandOverRootChildren();
            mOut->Finish(ProjectFileLimits::kMaxXmlDocumentBytes);
        } catch (...) {
            // Nothing of the unfinished file stays.
            mOut.reset();
            throw;
        }
    }
    mOut.reset();
    mSequence.reset();
    mXml.reset();
    mFolderItem = {};
    mSeqList = mCurFrameList = nullptr;
}

// ---- Reading.

void ProjectFileXML::LetGoOfDocument() {
    mSeqList = mCurFrameList = nullptr;
    // Hundreds of thousands of elements, freed beside the first key frames' loads; the pictures an
    // open loads next come from mappings of their own and never take the tree's place.
    std::shared_ptr<core::XmlDocument> tree(std::move(mXml));
    try {
        mLetGo.Start([tree = std::move(tree)]() mutable {
            tree.reset();
            core::GiveBackFreedMemory();
        });
    } catch (const std::system_error&) {
        // No thread beside: the task, and the tree with it, went here.
        core::GiveBackFreedMemory();
    }
}

void ProjectFileXML::Open(const core::FolderItem& file) {
    QFile in(file.NativePath());
    if (!in.open(QIODevice::ReadOnly)) throw std::runtime_error(in.errorString().toStdString());
    const qint64 size = in.size();
    if (size > ProjectFileLimits::kMaxXmlDocumentBytes) throw RecordReadError("the project file is too large");
    QString error;
    // Read to its end and parsed; its bytes go as soon as the tree is made.
    mXml = core::XmlDocument::Parse(in, {}, &error);
    if (mXml && (in.pos() != size || !in.atEnd())) {
        mXml.reset();
        throw RecordReadError("the project file changes while it is read");
    }
    if (!mXml) throw RecordReadError("the project file is not XML we read: " + error.toStdString());
    mFolderItem = {};
}

void ProjectFileXML::ReadHead(HeadPack& head) {
    head.ReadFromFile(Root().Child(0));
    mHeadVersion = head.Version;
}

void ProjectFileXML::ReadRefFiles() {
    if (mHeadVersion != HeadPack::kWrittenVersion && mHeadVersion != HeadPack::kOlderVersion)
        throw ProjectVersionError("the project's version is not read");
    RootChild(4, "RefFiles");
    core::XmlNode& list = *Root().Child(4);
    mExtraction = mRefFileMgr.MakeFolder();
    // In use from now on: whatever becomes of this open, closing the project removes it.
    ExtractedFiles::AddFolder(mExtraction);
    // The texts decoded at once on the shared workers, each let go as it is (nothing reads it again);
    // the files are written in the document's order below, so that the names numbered apart and the
    // refusal an open meets first are those of a reading in order.
    const int count = int(list.ChildCount());
    std::vector<QByteArray> files(static_cast<size_t>(count));
    std::vector<std::exception_ptr> refused(static_cast<size_t>(count));
    threads::RunInSlices(count, threads::SliceCount(count, 1, 2), [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            core::XmlNode& e = *list.Child(i);
            if (!e.HasText()) continue;
            try {
                files[size_t(i)] = FromBase64Lines(e.TakeText(), ProjectFileLimits::kMaxEmbeddedFileBytes);
            } catch (...) {
                refused[size_t(i)] = std::current_exception();
            }
        }
    });
    std::set<QString> used{RefFileManager::kReferencesName};
    std::map<QString, QString> references;
    for (int i = 0; i < count; ++i) {
        const core::XmlNode& e = *list.Child(i);
        if (!e.HasText()) throw RecordReadError("an embedded file holds no text");
        const QString reference = e.Attribute(S("Name"));
        if (refused[size_t(i)]) std::rethrow_exception(refused[size_t(i)]);
        const core::FolderItem copy = mRefFileMgr.SaveFile(mExtraction, reference, std::exchange(files[size_t(i)], {}), used);
        if (mExtracted.emplace(reference, copy).second) {
            ExtractedFiles::Add(copy, reference);
            references[copy.Name()] = reference;
        }
    }
    // Kept with the files: an autosave may name them, and the run that recovers it knows them by
    // their references again.
    mRefFileMgr.SaveReferences(mExtraction, references);
}

core::FolderItem ProjectFileXML::ResolveRefFile(const QString& reference) const {
    const auto found = mExtracted.find(reference);
    if (found != mExtracted.end()) return found->second;
    // Inside a folder that is never made, so it names nothing that exists.
    const core::FolderItem base = mExtraction.IsNull() ? core::FolderItem(QStringLiteral("/nonexistent")) : mExtraction;
    return base.Child(QStringLiteral("missing")).Child(RefFileManager::EmbeddedName(reference));
}

std::optional<QByteArray> ProjectFileXML::ReadThumb() {
    const core::XmlNode& thumb = RootChild(1, "Thumb");
    if (!thumb.HasText() || thumb.Text().trimmed().isEmpty()) return std::nullopt;
    return FromBase64Lines(thumb.Text(), ProjectFileLimits::kMaxThumbBytes);
}

void ProjectFileXML::ReadMovie(MoviePack& movie) {
    movie.ReadFromFile(Root().Child(2), *this);
    // Checked before anything is made of the movie: a document that counts thousands of sequences
    // and holds one would otherwise have them all built before it fails.
    if (movie.SeqTotal > 0 && RootChild(3, "SequenceList").ChildCount() < movie.SeqTotal)
        throw RecordReadError("the file holds fewer sequences than its movie counts");
}

void ProjectFileXML::ReadSequence(int32_t index, SequencePack& sequence) {
    if (!mSeqList) mSeqList = const_cast<core::XmlNode*>(&RootChild(3, "SequenceList"));
    const core::XmlNode* element = mSeqList->Child(index);
    sequence.ReadFromFile(element, *this);
    mCurFrameList = element->Child(11);
    mCurFrameIndex = 0;
}

const core::XmlNode* ProjectFileXML::SequenceAt(int32_t index) const {
    if (!mXml) throw std::logic_error("the project file is not open");
    return Local::Required(mXml->Root().Child(3), "SequenceList").Child(index);
}

void ProjectFileXML::ReadSequenceAt(int32_t index, SequencePack& sequence) const {
    sequence.ReadFromFile(SequenceAt(index), *this);
}

void ProjectFileXML::ReadFrameAt(int32_t index, int position, FramePack& frame) const {
    const core::XmlNode* element = SequenceAt(index);
    const core::XmlNode& frames = Local::Required(element ? element->Child(11) : nullptr, "FrameList");
    frame.ReadFromFile(frames.Child(position), *this);
}

void ProjectFileXML::ReadFrame(FramePack& frame) {
    const core::XmlNode& list = Local::Required(mCurFrameList, "FrameList");
    frame.ReadFromFile(list.Child(mCurFrameIndex), *this);
    ++mCurFrameIndex;
}
