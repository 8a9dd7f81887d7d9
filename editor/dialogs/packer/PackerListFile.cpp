// The packer's list file: bounded reading of outside lists, and whole-file writing.
#include "editor/dialogs/packer/PackerListFile.h"

#include "editor/foundation/WholeFileSave.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace Packer {

bool IsSoundLine(const QString& line) {
    const qsizetype dot = line.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : line.mid(dot + 1);
    return extension.compare(QLatin1String("wav"), Qt::CaseInsensitive) == 0 ||
           extension.compare(QLatin1String("mp3"), Qt::CaseInsensitive) == 0 ||
           extension.compare(QLatin1String("aiff"), Qt::CaseInsensitive) == 0;
}

namespace {

// The line's text when it is a usable path; empty otherwise.
QString PathOf(const QByteArray& line) {
    if (line.size() > kMaxLineBytes || line.contains('\0')) return QString();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(line);
    if (decoder.hasError() || !text.startsWith(QLatin1Char('/'))) return QString();
    return text;
}

}  // namespace

ListContent ParseList(const QByteArray& bytes) {
    ListContent content;
    // Count the lines first, so that a file of very many lines is refused before any is taken.
    int64_t lines = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\n' || (c == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) ++lines;
    }
    if (lines > kMaxListLines) return content;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
        const QByteArray line = bytes.mid(start, end - start);
        start = end + 1;  // past LF or CR
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ++start;
        if (line.isEmpty()) continue;
        const QString path = PathOf(line);
        if (path.isEmpty()) return content;
        // The path as the list will name it ("." and ".." parts and doubled separators cleaned), so
        // that what it is taken for does not change when the list is saved and read again.
        const core::FolderItem item(path);
        if (item.IsNull()) return content;
        if (IsSoundLine(item.NativePath()))
            content.Sound = item;
        else
            content.Pictures.push_back(item);
    }
    content.Complete = !content.Pictures.empty();
    return content;
}

ListContent ReadList(const core::FolderItem& file) {
    const QFileInfo info(file.NativePath());
    if (file.IsNull() || !info.isFile() || info.size() > kMaxListBytes) return {};
    QFile in(file.NativePath());
    if (!in.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = in.read(kMaxListBytes + 1);
    if (bytes.size() > kMaxListBytes || in.error() != QFileDevice::NoError) return {};
    return ParseList(bytes);
}

QByteArray ListBytes(const std::vector<core::FolderItem>& pictures, const core::FolderItem& sound) {
    QByteArray bytes;
    auto add = [&bytes](const core::FolderItem& file) {
        const QByteArray line = file.NativePath().toUtf8();
        if (line.isEmpty() || line.contains('\n') || line.contains('\r') || line.contains('\0')) return false;
        bytes += line + '\n';
        return true;
    };
    for (const core::FolderItem& picture : pictures)
        if (!add(picture)) return {};
    if (!sound.IsNull() && !add(sound)) return {};
    return bytes;
}

bool WriteList(const core::FolderItem& file, const std::vector<core::FolderItem>& pictures,
               const core::FolderItem& sound, QString* reason) {
    if (file.IsNull() || pictures.empty()) return false;
    const QByteArray bytes = ListBytes(pictures, sound);
    if (bytes.isEmpty()) return false;
    return Common::SaveWholeFile(file.NativePath(), bytes, reason);
}

}  // namespace Packer
