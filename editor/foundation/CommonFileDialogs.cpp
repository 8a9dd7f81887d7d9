// File dialogs over QFileDialog, with filters made from the file-type table Local.fileTypes.
#include "editor/foundation/CommonFileDialogs.h"

#include "editor/foundation/CommonNames.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/LocalProjectFilter.h"
#include "editor/foundation/NeighbourServices.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

#include <algorithm>
#include <QFileInfo>

namespace Common {

namespace {

// The picture extensions that the picture decoders read (JPEG, BMP, PNG, GIF, TIFF, TGA).
const QStringList kReadablePictures = {
    QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".jpe"), QStringLiteral(".bmp"),
    QStringLiteral(".dib"), QStringLiteral(".png"), QStringLiteral(".gif"), QStringLiteral(".tif"),
    QStringLiteral(".tiff"), QStringLiteral(".tga"),
};

// The type with only the extensions that can be opened: readable pictures and the editor's own
// edit-frame and dot-data files.
core::FileType Openable(core::FileType type) {
    const QStringList own = Local::fileTypes[3].Extensions + Local::fileTypes[4].Extensions;
    type.Extensions.removeIf([&](const QString& e) {
        return !kReadablePictures.contains(e, Qt::CaseInsensitive) && !own.contains(e, Qt::CaseInsensitive);
    });
    return type;
}

QString OpenableFilter(int index) { return DialogFilter(Openable(Local::fileTypes[index])); }

// The first extension of a filter entry "Name (*.ext1 *.ext2)", with its dot; empty for none.
QString FirstExtension(const QString& entry) {
    const qsizetype open = entry.lastIndexOf(QLatin1Char('('));
    const qsizetype star = entry.indexOf(QStringLiteral("*."), open < 0 ? 0 : open);
    if (star < 0) return {};
    qsizetype end = star + 1;
    while (end < entry.size() && entry[end] != QLatin1Char(' ') && entry[end] != QLatin1Char(')')) ++end;
    return entry.mid(star + 1, end - star - 1);
}

// The extensions of a filter entry "Name (*.ext1 *.ext2)", each with its dot.
QStringList EntryExtensions(const QString& entry) {
    const qsizetype open = entry.lastIndexOf(QLatin1Char('('));
    if (open < 0) return {};
    QString patterns = entry.mid(open + 1);
    patterns.chop(patterns.endsWith(QLatin1Char(')')) ? 1 : 0);
    QStringList extensions;
    for (const QString& pattern : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (pattern.startsWith(QStringLiteral("*."))) extensions.append(pattern.mid(1));
    return extensions;
}

// The toolkit's own dialog opens narrower than its columns: the size, type and date columns are
// made as wide as their texts, the name takes the rest, and the dialog starts wide enough for all.
void ShowWholeColumns(QFileDialog& dialog) {
    constexpr int kWidth = 820, kHeight = 480;
    if (auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = files->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    dialog.resize(std::max(dialog.width(), kWidth), std::max(dialog.height(), kHeight));
}

core::FolderItem Run(QFileDialog::AcceptMode mode, QWidget* window, const core::FolderItem& initialFolder,
                     const QString& suggestedName, const QString& filter, const QString& title,
                     const QString& startEntry = {}) {
    QFileDialog dialog(window, title, NearestFolder(initialFolder.NativePath()), filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    ShowWholeColumns(dialog);
    if (mode == QFileDialog::AcceptSave) {
        // Chosen before the name: choosing a type rewrites the extension of the name shown.
        const QString entry = startEntry.isEmpty() ? EntryForName(filter, suggestedName) : startEntry;
        if (!entry.isEmpty()) dialog.selectNameFilter(entry);
    }
    if (!suggestedName.isEmpty()) dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return {};
    return core::FolderItem(mode == QFileDialog::AcceptSave ? WithTypeExtension(files.first(), dialog.selectedNameFilter())
                                                            : files.first());
}

}  // namespace

QString DialogFilter(const core::FileType& type) {
    QStringList patterns;
    for (const QString& e : type.Extensions) {
        if (e.isEmpty()) continue;
        patterns.append(QLatin1Char('*') + (e.startsWith(QLatin1Char('.')) ? e : QLatin1Char('.') + e));
    }
    if (patterns.isEmpty()) return {};
    // The name is shown as it is; brackets in it would be taken for the pattern list.
    QString name = type.Name;
    name.replace(QLatin1Char('('), QLatin1Char('[')).replace(QLatin1Char(')'), QLatin1Char(']'));
    name.remove(QStringLiteral(";;"));
    return (name.isEmpty() ? QString() : name + QLatin1Char(' ')) + QLatin1Char('(') + patterns.join(QLatin1Char(' ')) +
           QLatin1Char(')');
}

QString NearestFolder(const QString& path) {
    if (path.isEmpty()) return path;
    QString folder = QDir::cleanPath(QDir(path).absolutePath());
    while (!QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).path();
        if (parent == folder) return QDir::homePath();
        folder = parent;
    }
    return folder;
}

QString WithTypeExtension(const QString& path, const QString& filterEntry) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    // A name with an extension of its own keeps it; a name of dots alone is no extension.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (name.isEmpty() || (dot > 0 && dot < name.size() - 1)) return path;
    const QString extension = FirstExtension(filterEntry);
    if (extension.isEmpty()) return path;
    return name.endsWith(QLatin1Char('.')) ? path.chopped(1) + extension : path + extension;
}

QString EntryForName(const QString& filter, const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1) return {};
    const QString extension = name.mid(dot);
    QString best;
    qsizetype fewest = 0;
    for (const QString& entry : filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
        const QStringList extensions = EntryExtensions(entry);
        if (!extensions.contains(extension, Qt::CaseInsensitive)) continue;
        if (best.isEmpty() || extensions.size() < fewest) {
            best = entry;
            fewest = extensions.size();
        }
    }
    return best;
}

QString JoinFilters(const QStringList& filters) {
    QStringList kept;
    for (const QString& f : filters)
        if (!f.isEmpty()) kept.append(f);
    return kept.join(QStringLiteral(";;"));
}

core::FolderItem OpenFile(QWidget* window, const core::FolderItem& initialFolder, const QString& suggestedName,
                          const QString& filter, const QString& title) {
    return Run(QFileDialog::AcceptOpen, window, initialFolder, suggestedName, filter, title);
}

core::FolderItem SaveFile(QWidget* window, const core::FolderItem& initialFolder, const QString& suggestedName,
                          const QString& filter, const QString& title) {
    return Run(QFileDialog::AcceptSave, window, initialFolder, suggestedName, filter, title);
}

core::FolderItem SaveFileOfType(QWidget* window, const core::FolderItem& initialFolder, const QString& suggestedName,
                                const QString& filter, const QString& title) {
    const QString entry = EntryForName(filter, suggestedName);
    if (entry.isEmpty()) return SaveFile(window, initialFolder, suggestedName, filter, title);
    QString head, extension;
    GetNameFromString(suggestedName, head, extension);
    return Run(QFileDialog::AcceptSave, window, initialFolder, head, filter, title, entry);
}

QString GraphFileFilter(bool editFrames, bool dotData) {
    QStringList filters;
    if (!editFrames) {
        filters = {OpenableFilter(0)};
    } else if (!dotData) {
        filters = {OpenableFilter(1), OpenableFilter(3)};
    } else {
        filters = {OpenableFilter(2), OpenableFilter(3), OpenableFilter(4)};
    }
    filters.append(Local::SaveGraphFilter);
    filters.append(OpenableFilter(11));
    return JoinFilters(filters);
}

core::FolderItem OpenGraphFile(QWidget* window, const core::FolderItem& initialFolder, const QString& suggestedName,
                               const QString& title, bool editFrames, bool dotData) {
    return OpenFile(window, initialFolder, suggestedName, GraphFileFilter(editFrames, dotData), title);
}

bool OpenProject(const core::FolderItem& initialFolder, const QString& suggestedName, const QString& title,
                 core::FolderItem& chosen) {
    chosen = OpenFile(Local::Neighbours.frmMAIN, initialFolder, suggestedName, Local::GetProjectFileFilter(), title);
    return !chosen.IsNull() && chosen.Exists();
}

}  // namespace Common
