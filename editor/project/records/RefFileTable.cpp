// Registration of referenced files, the references of unpacked copies and the folders in use, the
// copies a save by path takes of them, and the user's own files the autosave names in their place.
#include "editor/project/records/RefFileTable.h"

#include "editor/foundation/FileReason.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/project/records/RecordProfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <cerrno>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

namespace {

std::map<QString, QString>& Extracted() {
    static std::map<QString, QString> files;
    return files;
}

std::vector<core::FolderItem>& InUse() {
    static std::vector<core::FolderItem> folders;
    return folders;
}

bool Inside(const core::FolderItem& file, const core::FolderItem& folder) {
    return file.NativePath().startsWith(folder.NativePath() + QLatin1Char('/'));
}

// The open copies scope: where the copies go, which file became which copy, the names taken, and
// whether the scope made the folder.
struct Copies {
    core::FolderItem Folder;
    std::map<QString, core::FolderItem> Made;
    std::map<QString, QString> Taken;  // name -> the source whose copy has it
    std::vector<core::FolderItem> Created;  // the files this save wrote
    bool MadeFolder = false;
    bool Originals = false;  // an OriginalsScope: nothing is copied
};
std::optional<Copies>& OpenCopies() {
    static std::optional<Copies> copies;
    return copies;
}

// Two plain files of the same bytes.
bool SameBytes(const core::FolderItem& a, const core::FolderItem& b) {
    const QFileInfo ia(a.NativePath()), ib(b.NativePath());
    if (!ia.isFile() || !ib.isFile() || ia.size() != ib.size()) return false;
    QFile fa(a.NativePath()), fb(b.NativePath());
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
    constexpr qint64 kBlock = 1 << 20;
    while (!fa.atEnd()) {
        const QByteArray ba = fa.read(kBlock);
        if (ba.isEmpty() || ba != fb.read(kBlock)) return false;
    }
    return fb.atEnd();
}

// The name of the copy a save by path takes of an unpacked file: the name of the file its reference
// names ("face.jpg" for "/home/u/Pictures/face.jpg"), the name the user gave the picture; the
// unpacked file's own name where the reference ends in no plain name of at most 200 bytes.
QString CopyName(const core::FolderItem& file) {
    QString reference = ExtractedFiles::ReferenceOf(file);
    reference.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString name = reference.mid(reference.lastIndexOf(QLatin1Char('/')) + 1);
    const bool control =
        std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
    const bool plain = !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
                       name.toUtf8().size() <= 200 && !control;
    return plain ? name : file.Name();
}

}  // namespace

QString NumberedReference(const QString& reference, int n) {
    const qsizetype slash = reference.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = reference.lastIndexOf(QLatin1Char('.'));
    const qsizetype at = dot > slash + 1 ? dot : reference.size();
    return reference.left(at) + QLatin1Char('-') + QString::number(n) + reference.mid(at);
}

const core::FolderItem* RefFileTable::Find(const QString& reference) const {
    for (const auto& entry : mRefFiles) {
        if (entry.first == reference) return &entry.second;
    }
    return nullptr;
}

QString RefFileTable::Register(const QString& reference, const core::FolderItem& file) {
    QString candidate = reference;
    for (int n = 2;; ++n) {
        const core::FolderItem* registered = Find(candidate);
        if (!registered) break;
        if (*registered == file) return candidate;
        candidate = NumberedReference(reference, n);
    }
    mRefFiles.emplace_back(candidate, file);
    return candidate;
}

QString XmlFileReference(const core::FolderItem& file) {
    const QString extracted = ExtractedFiles::ReferenceOf(file);
    return extracted.isEmpty() ? RecordIO::Profile().GetTempPosFileName(file) : extracted;
}

QString ShownFilePath(const core::FolderItem& file) {
    if (file.IsNull()) return {};
    const QString reference = ExtractedFiles::ReferenceOf(file);
    if (reference.isEmpty()) return file.NativePath();
    const core::FolderItem named = Local::PROF ? Local::PROF->GetFullPosFile(reference) : core::FolderItem();
    return named.IsNull() ? reference : named.NativePath();
}

namespace ExtractedFiles {

void Add(const core::FolderItem& file, const QString& reference) { Extracted()[file.NativePath()] = reference; }

void AddFolder(const core::FolderItem& folder) {
    if (!folder.IsNull() && std::find(InUse().begin(), InUse().end(), folder) == InUse().end()) InUse().push_back(folder);
}

const std::vector<core::FolderItem>& Folders() { return InUse(); }

void ForgetFolder(const core::FolderItem& folder) {
    std::erase(InUse(), folder);
    const QString prefix = folder.NativePath() + QLatin1Char('/');
    auto& files = Extracted();
    for (auto it = files.begin(); it != files.end();) {
        it = it->first.startsWith(prefix) ? files.erase(it) : std::next(it);
    }
}

QString ReferenceOf(const core::FolderItem& file) {
    const auto found = Extracted().find(file.NativePath());
    return found == Extracted().end() ? QString() : found->second;
}

Held TakeAside() {
    Held held{std::exchange(InUse(), {}), std::exchange(Extracted(), {})};
    return held;
}

void PutBack(Held held) {
    for (const core::FolderItem& folder : held.Folders) AddFolder(folder);
    Extracted().merge(held.References);
}

CopiesScope::CopiesScope(const core::FolderItem& folder) {
    OpenCopies() = Copies{};
    OpenCopies()->Folder = folder;
}

CopiesScope::~CopiesScope() {
    if (!mKept && OpenCopies()) {
        for (const core::FolderItem& created : OpenCopies()->Created) QFile::remove(created.NativePath());
        if (OpenCopies()->MadeFolder) QDir().rmdir(OpenCopies()->Folder.NativePath());
    }
    OpenCopies().reset();
}

OriginalsScope::OriginalsScope() {
    OpenCopies() = Copies{};
    OpenCopies()->Originals = true;
}

OriginalsScope::~OriginalsScope() { OpenCopies().reset(); }

core::FolderItem SavedFile(const core::FolderItem& file) {
    std::optional<Copies>& copies = OpenCopies();
    if (!copies || file.IsNull() ||
        std::none_of(InUse().begin(), InUse().end(), [&](const core::FolderItem& f) { return Inside(file, f); }))
        return file;
    if (const auto done = copies->Made.find(file.NativePath()); done != copies->Made.end()) return done->second;
    if (copies->Originals) {
        const QString reference = ReferenceOf(file);
        const core::FolderItem own = reference.isEmpty() ? core::FolderItem() : RecordIO::Profile().GetFullPosFile(reference);
        const core::FolderItem named = !own.IsNull() && !(own == file) && SameBytes(own, file) ? own : file;
        copies->Made[file.NativePath()] = named;
        return named;
    }
    // Each refusal names the file or folder and says why, in the system's words.
    const auto refused = [](const QString& name, const QString& reason) {
        return std::runtime_error(Common::FileReason(name, reason).toStdString());
    };
    QFile in(file.NativePath());
    if (!in.open(QIODevice::ReadOnly)) throw refused(file.NativePath(), in.errorString());
    const QByteArray bytes = in.readAll();
    if (!copies->Folder.IsFolder()) {
        if (copies->Folder.IsNull()) throw std::runtime_error("the folder for the project's pictures has no name");
        if (::mkdir(QFile::encodeName(copies->Folder.NativePath()).constData(), 0777) != 0)
            throw refused(copies->Folder.NativePath(), Common::SystemReason(errno));
        copies->MadeFolder = true;
    }
    // A copy an earlier save left with the same bytes is used again; a file of other bytes is never
    // written over (an earlier project may name it), the copy takes the next free name.
    const QString base = CopyName(file);
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? base : NumberedReference(base, n);
        if (copies->Taken.count(name)) continue;
        const core::FolderItem copy = copies->Folder.Child(name);
        QFile out(copy.NativePath());
        if (out.exists()) {
            if (!out.open(QIODevice::ReadOnly) || out.readAll() != bytes) continue;
        } else {
            // A new file of the user's, not one with the private mode of the unpacked file.
            if (!out.open(QIODevice::NewOnly)) throw refused(copy.NativePath(), out.errorString());
            copies->Created.push_back(copy);
            if (out.write(bytes) != bytes.size() || !out.flush()) throw refused(copy.NativePath(), out.errorString());
        }
        copies->Taken[name] = file.NativePath();
        copies->Made[file.NativePath()] = copy;
        return copy;
    }
}

}  // namespace ExtractedFiles
