// File dialogs over QFileDialog, with filters made from the file-type table Local.fileTypes.
#include "editor/foundation/CommonFileDialogs.h"

#include "editor/foundation/CommonNames.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/LocalProjectFilter.h"
#include "editor/foundation/NeighbourServices.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>
#include <QFileInfo>

namespace Common {

namespace {

// The picture extensions that the picture decoders read (JPEG, BMP, PNG, GIF, TIFF, PSD, TGA).
const QStringList kReadablePictures = {
    QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".jpe"), QStringLiteral(".bmp"),
    QStringLiteral(".dib"), QStringLiteral(".png"), QStringLiteral(".gif"), QStringLiteral(".tif"),
    QStringLiteral(".tiff"), QStringLiteral(".psd"), QStringLiteral(".tga"),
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

// The toolkit's own dialog reads double quotes in the typed name as a list of quoted names
// ("a.png" "b.png"): `Ausgabe "q".html` became q.html, and an existing `a "b".png` was not found (its
// Open button even stayed greyed). A typed name holding a quote is taken here whole, as the one file
// it names in the dialog's folder; one that cannot be had is refused with a message naming it, as the
// toolkit refuses others.
class WholeNameDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    // The path of a name taken whole; empty when the toolkit took the name.
    QString chosen;

protected:
    void showEvent(QShowEvent* event) override {
        QFileDialog::showEvent(event);
        if (mWatching) return;
        mWatching = true;
        // After the toolkit's own look at each change of the name, and whenever it greys the button.
        if (QLineEdit* field = Field())
            connect(field, &QLineEdit::textChanged, this, [this] {
                KeepAcceptable();
                KeepSaveLabelLater();
            });
        if (QPushButton* button = AcceptButton()) button->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange && watched == AcceptButton())
            QMetaObject::invokeMethod(this, [this] { KeepAcceptable(); }, Qt::QueuedConnection);
        return QFileDialog::eventFilter(watched, event);
    }

    void accept() override {
        QLineEdit* field = Field();
        const QString typed = field ? field->text() : QString();
        if (acceptMode() == AcceptSave && !typed.isEmpty() && AskedToReplace(typed)) return;
        if (!typed.contains(QLatin1Char('"'))) {
            QFileDialog::accept();
            return;
        }
        const QString path = WholePath(typed);
        const QFileInfo info(path);
        if (info.isDir()) {
            setDirectory(path);
            field->clear();
            return;
        }
        if (acceptMode() == AcceptOpen && !info.isFile()) {
            QMessageBox::warning(this, windowTitle(),
                                 QFileDialog::tr("%1\nFile not found.\nPlease verify the correct file name was given.").arg(path));
            return;
        }
        if (acceptMode() == AcceptSave) {
            if (!QFileInfo(info.absolutePath()).isDir()) {
                QMessageBox::warning(this, windowTitle(),
                                     QFileDialog::tr("%1\nDirectory not found.\nPlease verify the correct directory name was given.")
                                         .arg(info.absolutePath()));
                return;
            }
            if (info.exists() && !testOption(DontConfirmOverwrite) &&
                QMessageBox::warning(this, windowTitle(), QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(path),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
                return;
        }
        chosen = path;
        QDialog::accept();
    }

private:
    // Whether the path is a folder named with the chosen type's extension: an output, not a folder to open.
    bool IsOutputFolder(const QFileInfo& info) const {
        const QString name = info.fileName();
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        return info.isDir() && dot > 0 && EntryExtensions(selectedNameFilter()).contains(name.mid(dot), Qt::CaseInsensitive);
    }
    // The toolkit asks before replacing only a file it sees under the typed name. An output written
    // under another name (a bare name takes the chosen type's extension) or as a folder (a folder named
    // with the chosen type's extension is an output, such as a player package, not a folder to open)
    // is asked about here in the same words. True when the question was put: the dialog then closes on
    // Yes with that output chosen and stays open on No.
    bool AskedToReplace(const QString& typed) {
        const QString typedPath = WholePath(typed);
        const QString path = WithTypeExtension(typedPath, selectedNameFilter());
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink()) return false;
        const bool outputFolder = IsOutputFolder(info);
        if (info.isDir() && !outputFolder) return false;  // a folder to open
        if (!outputFolder && path == typedPath && !typed.contains(QLatin1Char('"'))) return false;  // the toolkit asks
        if (QMessageBox::warning(this, windowTitle(), QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(path),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes) {
            chosen = path;
            QDialog::accept();
        }
        return true;
    }
    QLineEdit* Field() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }
    QPushButton* AcceptButton() const {
        auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        return buttons ? buttons->button(acceptMode() == AcceptOpen ? QDialogButtonBox::Open : QDialogButtonBox::Save) : nullptr;
    }
    QString WholePath(const QString& typed) const {
        return QDir::cleanPath(QDir(directory().absolutePath()).absoluteFilePath(typed));
    }
    // The toolkit names the button Open for a typed folder; for an output folder it still saves.
    // Done after the toolkit's own update of the button.
    void KeepSaveLabelLater() {
        QMetaObject::invokeMethod(this, [this] { KeepSaveLabel(); }, Qt::QueuedConnection);
    }
    void KeepSaveLabel() {
        QPushButton* button = AcceptButton();
        QLineEdit* field = Field();
        if (!button || !field || acceptMode() != AcceptSave || field->text().isEmpty()) return;
        if (IsOutputFolder(QFileInfo(WithTypeExtension(WholePath(field->text()), selectedNameFilter()))))
            button->setText(QFileDialog::tr("&Save"));
    }
    // The button the toolkit greys for a name it split stays usable when the whole name can be had.
    void KeepAcceptable() {
        QPushButton* button = AcceptButton();
        QLineEdit* field = Field();
        if (!button || button->isEnabled() || !field || !field->text().contains(QLatin1Char('"'))) return;
        const QFileInfo info(WholePath(field->text()));
        if (acceptMode() == AcceptOpen ? info.exists() : QFileInfo(info.absolutePath()).isDir()) button->setEnabled(true);
    }

    bool mWatching = false;
};

// The ClosedDialogsWait alive, and the dialogs closed meanwhile.
int gWaits = 0;
std::vector<QPointer<QFileDialog>>& ClosedDialogs() {
    static std::vector<QPointer<QFileDialog>> closed;
    return closed;
}

// Takes a closed dialog down now, or once the waits have ended.
struct TakeDown {
    void operator()(QFileDialog* dialog) const {
        if (gWaits > 0) ClosedDialogs().emplace_back(dialog);
        else delete dialog;
    }
};

core::FolderItem Run(QFileDialog::AcceptMode mode, QWidget* window, const core::FolderItem& initialFolder,
                     const QString& suggestedName, const QString& filter, const QString& title,
                     const QString& startEntry = {}) {
    const std::unique_ptr<WholeNameDialog, TakeDown> made(
        new WholeNameDialog(window, title, NearestFolder(initialFolder.NativePath()), filter));
    WholeNameDialog& dialog = *made;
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
    const QStringList files = dialog.chosen.isEmpty() ? dialog.selectedFiles() : QStringList{dialog.chosen};
    if (files.isEmpty()) return {};
    return core::FolderItem(mode == QFileDialog::AcceptSave ? WithTypeExtension(files.first(), dialog.selectedNameFilter())
                                                            : files.first());
}

}  // namespace

ClosedDialogsWait::ClosedDialogsWait() { ++gWaits; }

ClosedDialogsWait::~ClosedDialogsWait() {
    if (--gWaits > 0 || ClosedDialogs().empty()) return;
    // After the paints the work before has asked for: they are posted, and the event loop hands
    // out what is posted before a timer that has run out (a timer of 0 would be posted too).
    QTimer::singleShot(1, Qt::PreciseTimer, qApp, [closed = std::exchange(ClosedDialogs(), {})] {
        for (const QPointer<QFileDialog>& dialog : closed) delete dialog.data();
    });
}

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
