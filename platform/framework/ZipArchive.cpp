// Zip unpacking over libzip: every entry's name and kind checked first, then folders made and files
// written through directory descriptors opened without following links.
#include "platform/framework/ZipArchive.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace core {

namespace {

// Unpacks an archive in two passes, so a name, kind, encryption or compression method that must be
// refused stops the work before the destination is touched. ListEntries turns the archive's
// directory into Entry records, and WriteEntry later trusts their parts, folder flag and size
// without checking them again. ExtractZip owns the archive handle and the root descriptor, which
// outlive every entry's own handles. The helpers report through a bool and an error text, to which
// ExtractZip adds the archive's file name. A failure in the second pass ends it at that entry, and
// what was written earlier stays.
struct Entry {
    zip_uint64_t index = 0;
    std::string name;
    // Filled by SplitName: not empty, and free of "", "." and "..", so joining the parts downward
    // from the root never climbs.
    std::vector<std::string> parts;
    bool folder = false;
    bool executable = false;
    zip_uint64_t size = 0;
};

struct ArchiveDiscard {
    // Discarding closes the archive without writing anything back, which suits a handle opened
    // only for reading.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveDiscard>;

struct EntryClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using EntryFile = std::unique_ptr<zip_file_t, EntryClose>;

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : mFd(fd) {}
    ~Descriptor() {
        if (mFd >= 0) close(mFd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    // The swap hands the old descriptor to `other`, whose destructor closes it; nothing is closed
    // inside the assignment itself.
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(mFd, other.mFd);
        return *this;
    }
    int Get() const { return mFd; }
    // Closes now; false (errno set) when the close reports an error.
    bool Close() {
        const int fd = mFd;
        // Given up before the close, so that the destructor cannot close the same number again,
        // even when close reports an error.
        mFd = -1;
        return fd < 0 || close(fd) == 0;
    }

private:
    int mFd;
};

QString Quoted(const std::string& name) { return QLatin1Char('"') + QString::fromUtf8(name) + QLatin1Char('"'); }

// In Qt's words, as the program quotes every file error.
QString SystemError(int code) { return qt_error_string(code); }

// The entry name's parts, "" and "." parts dropped; false for a name that must be refused.
bool SplitName(const std::string& name, std::vector<std::string>& parts) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    size_t start = 0;
    // "<=" lets start equal the size, as after the slash of "a/"; that last part is empty and is
    // dropped. The next start is size + 1, which ends the loop.
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        if (slash == std::string::npos) slash = name.size();
        const std::string part = name.substr(start, slash - start);
        if (part == "..") return false;
        if (!part.empty() && part != ".") parts.push_back(part);
        start = slash + 1;
    }
    return !parts.empty();
}

// Reads and checks every entry; false with the reason when the archive must be refused.
bool ListEntries(zip_t* archive, std::vector<Entry>& entries, QString& error) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) {
        error = QStringLiteral("the archive's entries cannot be read");
        return false;
    }
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            error = QStringLiteral("entry %1 cannot be read").arg(i);
            return false;
        }
        Entry e;
        e.index = i;
        e.name = st.name;
        // A size the archive does not state counts as 0, and WriteEntry compares the bytes
        // unpacked with this number.
        e.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        if (!SplitName(e.name, e.parts)) {
            error = QStringLiteral("entry %1 would land outside the folder").arg(Quoted(e.name));
            return false;
        }
        // The name cannot be empty here, since SplitName has refused that. The Unix mode below may
        // still make a folder of a name without the slash.
        e.folder = e.name.back() == '/';
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive, i, 0, &system, &attributes) == 0 && system == ZIP_OPSYS_UNIX) {
            // For entries made on Unix the upper 16 bits hold the file mode: 0x81ED0000 gives
            // 0x81ED, octal 0100755, a regular file with execute bits.
            const mode_t mode = mode_t(attributes >> 16);
            switch (mode & S_IFMT) {
            case 0:  // no kind recorded: the name says it
                break;
            case S_IFDIR:
                e.folder = true;
                break;
            case S_IFREG:
                if (e.folder) {
                    error = QStringLiteral("entry %1 is a file named like a folder").arg(Quoted(e.name));
                    return false;
                }
                break;
            case S_IFLNK:
                error = QStringLiteral("entry %1 is a link").arg(Quoted(e.name));
                return false;
            default:
                error = QStringLiteral("entry %1 is neither a file nor a folder").arg(Quoted(e.name));
                return false;
            }
            e.executable = !e.folder && (mode & 0111) != 0;
        }
        // A folder's data is never read, so its encryption and compression do not matter.
        if (!e.folder) {
            if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
                error = QStringLiteral("entry %1 is encrypted").arg(Quoted(e.name));
                return false;
            }
            if ((st.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(st.comp_method, 0)) {
                error = QStringLiteral("entry %1 is compressed in a way that cannot be read").arg(Quoted(e.name));
                return false;
            }
        }
        entries.push_back(std::move(e));
    }
    return true;
}

// The folder `name` inside `parent`, made when missing; never a link.
bool EnterFolder(const Descriptor& parent, const std::string& name, Descriptor& folder) {
    // EEXIST is accepted whatever is there; the open below then fails unless it is a real folder.
    // The mode is still narrowed by the umask.
    if (mkdirat(parent.Get(), name.c_str(), 0755) != 0 && errno != EEXIST) return false;
    // WriteEntry passes an empty `folder`, so the temporary holds -1 after the swap and closes
    // nothing, which leaves errno from openat for the caller's message.
    folder = Descriptor(openat(parent.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    return folder.Get() >= 0;
}

bool WriteAll(int fd, const char* data, size_t bytes) {
    // write may take fewer bytes than asked: if 40000 of 65536 go out, the next turn starts 40000
    // further on with 25536 left. An interrupted call is simply repeated.
    while (bytes > 0) {
        const ssize_t n = write(fd, data, bytes);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        bytes -= size_t(n);
    }
    return true;
}

bool WriteEntry(zip_t* archive, const Entry& e, const Descriptor& root, QString& error) {
    // A duplicate, because the walk below replaces and closes `dir` at each step, while `root`
    // must stay open for the entries that follow.
    Descriptor dir(fcntl(root.Get(), F_DUPFD_CLOEXEC, 0));
    if (dir.Get() < 0) {
        error = SystemError(errno);
        return false;
    }
    // "a/b/c.txt" has three parts and enters two folders; the folder "a/b/" enters both of its
    // parts. Parent folders are made on the way, so the archive need not list them first.
    const size_t folders = e.folder ? e.parts.size() : e.parts.size() - 1;
    for (size_t i = 0; i < folders; ++i) {
        Descriptor next;
        if (!EnterFolder(dir, e.parts[i], next)) {
            error = QStringLiteral("the folder of entry %1 cannot be made: %2").arg(Quoted(e.name), SystemError(errno));
            return false;
        }
        // `next` now holds the parent's descriptor and closes it at the end of this turn, so the
        // depth of a name does not pile up open descriptors.
        dir = std::move(next);
    }
    if (e.folder) return true;

    const mode_t mode = e.executable ? 0755 : 0644;
    // A plain file under the name is replaced by a new one, so that no hard link to a file elsewhere
    // is written through; a link, a pipe or anything else there is refused.
    struct stat there {};
    // A failed lookup, normally because nothing is there, goes on to openat, which reports any
    // real trouble. When two entries share a name, the later one replaces the file of the earlier.
    if (fstatat(dir.Get(), e.parts.back().c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(there.st_mode) || unlinkat(dir.Get(), e.parts.back().c_str(), 0) != 0) {
            error = QStringLiteral("entry %1 cannot replace what is there").arg(Quoted(e.name));
            return false;
        }
    }
    // O_EXCL makes the open fail if the name has been taken again since the unlink, so the bytes
    // go only to a file created here.
    Descriptor out(openat(dir.Get(), e.parts.back().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    // The umask may have narrowed the mode given to openat; fchmod sets exactly 0755 or 0644.
    if (out.Get() < 0 || fchmod(out.Get(), mode) != 0) {
        error = QStringLiteral("entry %1 cannot be written: %2").arg(Quoted(e.name), SystemError(errno));
        return false;
    }
    EntryFile in(zip_fopen_index(archive, e.index, 0));
    if (!in) {
        error = QStringLiteral("entry %1 cannot be read: %2").arg(Quoted(e.name), QString::fromUtf8(zip_strerror(archive)));
        return false;
    }
    char buffer[65536];
    zip_uint64_t written = 0;
    // Reads until libzip answers 0 rather than until e.size bytes have come, because it checks the
    // checksum on reaching the end and reports a mismatch as a negative count.
    for (;;) {
        const zip_int64_t n = zip_fread(in.get(), buffer, sizeof buffer);
        if (n < 0) {
            error = QStringLiteral("entry %1 is damaged: %2")
                        .arg(Quoted(e.name), QString::fromUtf8(zip_file_strerror(in.get())));
            return false;
        }
        if (n == 0) break;
        if (!WriteAll(out.Get(), buffer, size_t(n))) {
            error = QStringLiteral("entry %1 cannot be written: %2").arg(Quoted(e.name), SystemError(errno));
            return false;
        }
        written += zip_uint64_t(n);
    }
    if (written != e.size) {
        error = QStringLiteral("entry %1 is damaged: its size does not match").arg(Quoted(e.name));
        return false;
    }
    // Closed by hand because some file systems report a failed write only at close, and the
    // destructor would drop that error.
    if (!out.Close()) {
        error = QStringLiteral("entry %1 cannot be written: %2").arg(Quoted(e.name), SystemError(errno));
        return false;
    }
    return true;
}

}  // namespace

bool ExtractZip(const QString& archivePath, const QString& folder, QString& error) {
    const QString label = QFileInfo(archivePath).fileName();
    // Always answers false, so that a failing step can set the labelled message and return in one
    // statement.
    auto fail = [&](const QString& why) {
        error = label + QStringLiteral(": ") + why;
        return false;
    };
    int code = 0;
    Archive archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code));
    if (!archive) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, code);
        const QString why = QString::fromUtf8(zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        return fail(why);
    }
    std::vector<Entry> entries;
    QString why;
    if (!ListEntries(archive.get(), entries, why)) return fail(why);

    // The destination must already exist; only folders below it are made. An archive without
    // entries still needs it to open, then succeeds with nothing written.
    const Descriptor root(open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (root.Get() < 0) return fail(QStringLiteral("the folder %1 cannot be opened: %2").arg(folder, SystemError(errno)));
    for (const Entry& e : entries)
        if (!WriteEntry(archive.get(), e, root, why)) return fail(why);
    error.clear();
    return true;
}

}  // namespace core
