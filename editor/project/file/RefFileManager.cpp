// Reading embeddable files, and writing unpacked ones with openat, O_EXCL and O_NOFOLLOW.
#include "editor/project/file/RefFileManager.h"

#include "editor/foundation/CommonBString.h"
#include "editor/foundation/CommonFolders.h"
#include "editor/foundation/FileReason.h"
#include "editor/foundation/settings/CommonTemporaryFolder.h"
#include "editor/project/file/IProjectFile.h"
#include "editor/project/records/RefFileTable.h"
#include "platform/imageio/PictureDecoder.h"
#include "platform/media/SoundProbe.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads and tests files to be embedded, and unpacks embedded ones into a folder of their own.
// ReadFile and CheckFile share the same tests, first of size and kind, then of content. For
// unpacking, MakeFolder comes first, then SaveFile for each file with one shared `used` set, then
// SaveReferences, whose list ReadReferences can load later. Failures are thrown as
// std::runtime_error, except in ReadReferences, which leaves out what it cannot use.
constexpr qsizetype kMaxNameBytes = 200;

// Owns one file descriptor and closes it on every way out, exceptions included; a negative number
// stands for a failed open and is left alone.
class Descriptor {
public:
    explicit Descriptor(int fd) : mFd(fd) {}
    ~Descriptor() {
        if (mFd >= 0) ::close(mFd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return mFd; }
    // Gives up ownership, so the caller can close the descriptor and see the result without the
    // destructor closing the same number again.
    int release() { return std::exchange(mFd, -1); }

private:
    int mFd;
};

// One write may take only part of the bytes: if 4 of 10 are taken, the next call starts at offset
// 4 with 6 left. An interrupted call is repeated, and a result of 0 counts as failure so that the
// loop cannot spin.
void WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) throw std::runtime_error("an embedded file cannot be written");
        done += put;
    }
}

}  // namespace

QString RefFileManager::EmbeddedName(const QString& reference) {
    QString name = reference;
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char('_');
    }
    // The limit counts UTF-8 bytes, not characters, as file systems commonly do. A 300-byte name
    // ending in ".jpg" keeps its 4-byte extension and gets at most 196 bytes before it.
    if (name.toUtf8().size() > kMaxNameBytes) {
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        // A dot in first place starts no extension. An ending over 16 bytes is not kept as one
        // either; the name is then cut as a whole.
        QString extension = dot > 0 ? name.mid(dot) : QString();
        if (extension.toUtf8().size() > 16) extension.clear();
        const QByteArray head = Common::Utf8Prefix(name.left(dot > 0 && !extension.isEmpty() ? dot : name.size()),
                                                   kMaxNameBytes - extension.toUtf8().size());
        name = QString::fromUtf8(head) + extension;
    }
    // "." and ".." would name the folder itself and its parent.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) name = QStringLiteral("file");
    return name;
}

namespace {

// Each refusal names the file, then why: "PATH: reason", the reason in the system's words where it
// gave some.
std::runtime_error Refused(const core::FolderItem& file, const QString& reason) {
    return std::runtime_error(Common::FileReason(file.NativePath(), reason).toStdString());
}

// A regular file of an embeddable size: its size.
qint64 PlainFileSize(const core::FolderItem& file) {
    struct stat info {};
    if (file.IsNull()) throw std::runtime_error("a referenced file has no name");
    if (::stat(file.EncodedPath().constData(), &info) != 0) throw Refused(file, Common::SystemReason(errno));
    // stat follows links, so a link to a plain file passes. Folders, pipes and devices stop here,
    // before an open that could block on a pipe.
    if (!S_ISREG(info.st_mode)) throw Refused(file, QStringLiteral("not a plain file"));
    if (info.st_size > ProjectFileLimits::kMaxEmbeddedFileBytes) throw Refused(file, QStringLiteral("the file is too large"));
    return info.st_size;
}

// A picture by its first bytes (every format's signature lies within them), or a sound.
void RequirePictureOrSound(const core::FolderItem& file, const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    if (imageio::SniffFormat({data, size_t(bytes.size())}) != imageio::PictureFormat::Unknown) return;
    // The sound test opens the file by its path and does not use the bytes passed in.
    if (media::SoundReadable(file.NativePath().toStdString())) return;
    throw Refused(file, QStringLiteral("neither a picture nor a sound"));
}

}  // namespace

QByteArray RefFileManager::ReadFile(const core::FolderItem& file) const {
    const qint64 size = PlainFileSize(file);
    QFile in(file.NativePath());
    if (!in.open(QIODevice::ReadOnly)) throw Refused(file, in.errorString());
    const QByteArray bytes = in.read(size);
    // Fewer bytes than the measured size mean the file shrank; bytes left after them mean it grew.
    // Either way the copy might mix two states of the file.
    if (bytes.size() != size || !in.atEnd()) throw Refused(file, QStringLiteral("the file changes while it is read"));
    RequirePictureOrSound(file, bytes);
    return bytes;
}

qint64 RefFileManager::CheckFile(const core::FolderItem& file) const {
    const qint64 size = PlainFileSize(file);
    QFile in(file.NativePath());
    if (!in.open(QIODevice::ReadOnly)) throw Refused(file, in.errorString());
    // At most 64 bytes are read, fewer when the file is shorter.
    RequirePictureOrSound(file, in.read(std::min<qint64>(size, 64)));
    return size;
}

core::FolderItem RefFileManager::MakeFolder() const {
    const core::FolderItem temporary = Common::TemporaryFolder();
    if (temporary.IsNull()) throw std::runtime_error("the temporary folder cannot be made");
    QByteArray pattern = temporary.EncodedPath() + "/xml-XXXXXX";
    // mkdtemp replaces the six X in the buffer itself, so `pattern` holds the real folder name
    // afterwards. kFolderPattern must keep matching this form.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("a folder for the embedded files cannot be made");
    return core::FolderItem(QFile::decodeName(pattern));
}

core::FolderItem RefFileManager::SaveFile(const core::FolderItem& folder, const QString& reference, const QByteArray& bytes,
                                          std::set<QString>& used) const {
    // Files are created relative to this descriptor, so they land in the folder opened here even
    // if its path is later made to point elsewhere. A folder path that is itself a link is
    // refused.
    Descriptor dir(::open(folder.EncodedPath().constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (dir.get() < 0) throw std::runtime_error("the folder of the embedded files cannot be opened");
    const QString base = EmbeddedName(reference);
    for (int n = 1;; ++n) {
        // The first try uses the plain name and later ones count from 2: with "face.jpg" taken,
        // "face-2.jpg" is tried next.
        const QString name = n == 1 ? base : NumberedReference(base, n);
        if (used.count(name)) continue;
        Descriptor out(::openat(dir.get(), QFile::encodeName(name).constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (out.get() < 0) {
            // The folder can hold a name that `used` lacks, for instance "Face.jpg" against
            // "face.jpg" where the file system ignores case. O_EXCL then refuses instead of
            // overwriting, and the name is remembered and the next number tried.
            if (errno == EEXIST) {
                used.insert(name);
                continue;
            }
            throw std::runtime_error("an embedded file cannot be created");
        }
        used.insert(name);
        WriteAll(out.get(), bytes);
        // Closing can report a write error that the writes themselves did not, so its result
        // decides whether the file counts as written.
        if (::close(out.release()) != 0) throw std::runtime_error("an embedded file cannot be written");
        return folder.Child(name);
    }
}

void RefFileManager::SaveReferences(const core::FolderItem& folder, const std::map<QString, QString>& references) const {
    QJsonObject list;
    for (const auto& [name, reference] : references) list.insert(name, reference);
    Descriptor dir(::open(folder.EncodedPath().constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (dir.get() < 0) throw std::runtime_error("the folder of the embedded files cannot be opened");
    // O_EXCL makes this fail when the folder already has an entry of that name, so the list is
    // written once per folder.
    Descriptor out(::openat(dir.get(), QFile::encodeName(kReferencesName).constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (out.get() < 0) throw std::runtime_error("the list of the embedded files cannot be created");
    WriteAll(out.get(), QJsonDocument(list).toJson(QJsonDocument::Compact));
    if (::close(out.release()) != 0) throw std::runtime_error("the list of the embedded files cannot be written");
}

std::map<QString, QString> RefFileManager::ReadReferences(const core::FolderItem& folder) const {
    // As long as any list of the names of a folder of embedded files may be.
    constexpr qint64 kMaxListBytes = 16 << 20;
    std::map<QString, QString> references;
    const QFileInfo info(folder.Child(kReferencesName).NativePath());
    // isFile also answers true for a link to a file, hence the separate link test.
    if (info.isSymLink() || !info.isFile() || info.size() > kMaxListBytes) return references;
    QFile in(info.filePath());
    if (!in.open(QIODevice::ReadOnly)) return references;
    // Text that is not a JSON object gives an empty object here, and so an empty result, not an
    // error.
    const QJsonObject list = QJsonDocument::fromJson(in.read(kMaxListBytes)).object();
    for (auto it = list.begin(); it != list.end(); ++it) {
        const QString name = it.key();
        // Names are joined to the folder's path below, so one that could lead out of the folder,
        // or names the list itself, is skipped while the others are still taken.
        if (!it.value().isString() || name.isEmpty() || name == kReferencesName || name.contains(QLatin1Char('/')) ||
            name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        const QFileInfo file(folder.Child(name).NativePath());
        // Entries whose file has since gone, or is now a link, are dropped.
        if (file.isSymLink() || !file.isFile()) continue;
        references[name] = it.value().toString();
    }
    return references;
}

void RefFileManager::RemoveFolder(const core::FolderItem& folder) const {
    if (!folder.IsNull()) Common::DeleteFolder(folder);
}
