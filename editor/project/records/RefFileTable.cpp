// Registration of referenced files, and the references of unpacked copies.
#include "editor/project/records/RefFileTable.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/project/records/RecordProfile.h"

#include <map>

namespace {

// "Project/face.jpg" with n 2 gives "Project/face-2.jpg"; the extension stays last.
QString Numbered(const QString& reference, int n) {
    const qsizetype slash = reference.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = reference.lastIndexOf(QLatin1Char('.'));
    const qsizetype at = dot > slash + 1 ? dot : reference.size();
    return reference.left(at) + QLatin1Char('-') + QString::number(n) + reference.mid(at);
}

std::map<QString, QString>& Extracted() {
    static std::map<QString, QString> files;
    return files;
}

}  // namespace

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
        candidate = Numbered(reference, n);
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

void ForgetFolder(const core::FolderItem& folder) {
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

}  // namespace ExtractedFiles
