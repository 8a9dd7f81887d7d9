// The face library's folder pane and its actions: the folder list read from the library folder,
// drawn as rows and scrolled, a folder chosen, made, deleted and renamed in place, a face dropped
// onto a folder moved or copied there, and DoDirAction, the one entry point of the five actions.
#include "editor/face/frmFaceLib.h"

#include "editor/face/FaceLibRules.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/CommonWindows.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/TextFieldAS.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>

using namespace FaceLibRules;

namespace {

QString Lan(const QString& key) {
    return Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("FACELIBRARY"), key) : QString();
}

// Whether anything, a dangling link included, has that path.
bool Taken(const QString& path) {
    // QFileInfo::exists follows a link to its target, so it answers false for a link whose target
    // is gone. isSymLink looks at the entry itself and so keeps that name counted as occupied.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Renames without ever replacing what the new name already holds; errno on failure.
int RenameNoReplace(const QString& from, const QString& to) {
    const QByteArray a = QFile::encodeName(from), b = QFile::encodeName(to);
    // The kernel tests the target and renames in one step, so a file that appears after a Taken
    // check is not overwritten: the call fails with EEXIST instead. A plain rename would silently
    // replace it.
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0) return 0;
    return errno;
}

}  // namespace

// Rebuilds LibDir from the disk and chooses the folder called name, or entry 0 when there is no
// exact match. Entry 0 is an empty string standing for the library folder itself; its subfolders
// follow from index 1. Only the data changes here, so DoDirAction follows it with ShowLibDirList
// for the rows and ChangeLib for nowPath and the faces.
void frmFaceLib::InitDir(const QString& name) {
    LibDir.clear();
    SelectDir = 0;
    LibDir.append(QString());
    const QString rootPath = Local::PROF ? Local::PROF->FaceLibPath().NativePath() : QString();
    const QFileInfoList items =
        rootPath.isEmpty() ? QFileInfoList()
                           : QDir(rootPath).entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                                          QDir::Name);
    // At first this counts files as well as folders, to tell an entirely empty library from one
    // without subfolders. With two folders and three files it is 5 here and becomes 3 below: the
    // library folder and its two subfolders. With files only it ends as 1, with nothing at all as
    // 0, and then not even the library folder gets a row.
    TotalDir = int32_t(items.size());
    if (TotalDir < 1) {
        TotalDir = 0;
        TotalLibFile = 0;
        return;
    }
    for (const QFileInfo& item : items)
        if (item.isDir()) LibDir.append(item.fileName());
    TotalDir = int32_t(LibDir.size());
    if (!name.isEmpty())
        for (int32_t i = 1; i < TotalDir; ++i)
            if (LibDir.at(i) == name) {
                SelectDir = i;
                break;
            }
    TotalLibFile = 0;
}

void frmFaceLib::ShowLibDirList() {
    if (TotalDir == 0) {
        pLibDir.clear();
        panLibDir->Cls();
        panLibDir->Refresh();
        const QSignalBlocker quiet(scrLibDir);
        scrLibDir->setValue(0);
        scrLibDir->setEnabled(false);
        return;
    }
    const int32_t w = panLibDir->ScaleWidth() - scrLibDir->width();
    // The images share one pixel buffer until LibDirPreview paints on them, when each gets its
    // own. The width is kept at 1 or more because a painter cannot open on an image without
    // pixels.
    pLibDir.assign(size_t(TotalDir), QImage(std::max(w, 1), kDirRow, QImage::Format_ARGB32_Premultiplied));
    for (int32_t i = 0; i < TotalDir; ++i) LibDirPreview(i);
    LocateLibDirs();
    const ScrollSetup s = DirScroll(TotalDir, panLibDir->ScaleHeight());
    if (s.enabled) {
        scrLibDir->setPageStep(s.pageStep);
        scrLibDir->setSingleStep(s.lineStep);
        scrLibDir->setMaximum(s.maximum);
    }
    // The bar reports a change only when its value really changes. A list that already stood at 0
    // therefore relies on the LocateLibDirs call above to be drawn.
    scrLibDir->setValue(0);
    scrLibDir->setEnabled(s.enabled);
}

// Paints one row into its off-screen picture; nothing shows until LocateLibDirs copies it to the
// pane. The icon depends on SelectDir, so SelectDir must be set before the call.
void frmFaceLib::LibDirPreview(int32_t i) {
    if (i < 0 || size_t(i) >= pLibDir.size()) return;
    QImage& cell = pLibDir[size_t(i)];
    cell.fill(Qt::white);
    QPainter g(&cell);
    // Subfolders are indented by 10 pixels against the library folder. Their text begins at 12 +
    // 20 = 32, the same offset at which DoDirAction places the name field.
    const int left = i == 0 ? 2 : 12;
    g.drawImage(left, 2, i == SelectDir ? ICON_DIR1() : ICON_DIR0());
    const QString label = i == 0 && Local::PROF ? Local::PROF->FaceLibPath().Name() : LibDir.value(i);
    g.setFont(QApplication::font());
    g.setPen(QApplication::palette().color(QPalette::Text));
    const double textHeight = QFontMetricsF(g.font()).height();
    // A name longer than the row keeps both its ends, shortened in its middle.
    const int room = cell.width() - (left + 20) - 3;
    const QString shown = QFontMetrics(g.font()).elidedText(label, Qt::ElideMiddle, std::max(room, 0));
    // The y is a baseline: with a text height of 14 it is 20 - (20 - 14) / 2 = 17.
    g.drawText(QPointF(left + 20, 20.0 - (20.0 - textHeight) / 2.0), shown);
}

void frmFaceLib::LocateLibDirs() {
    const int32_t v = scrLibDir->value();
    const Span span = DirRowsInView(v, panLibDir->ScaleHeight(), TotalDir);
    panLibDir->Cls();
    // The size check matters between InitDir, which already changes TotalDir, and ShowLibDirList,
    // which rebuilds the pictures to match.
    for (int32_t i = span.first; i <= span.last && size_t(i) < pLibDir.size(); ++i)
        panLibDir->DrawPicture(pLibDir[size_t(i)], 0, i * kDirRow - v, 0, 0);
    panLibDir->Flush();
}

void frmFaceLib::ClickOnDir(int32_t i) {
    if (i < 0 || i >= TotalDir) return;
    const int32_t before = SelectDir;
    // The new choice is stored first, then both rows are repainted, so that the old one loses the
    // open icon and the new one gets it. Choosing the same row again still rereads its faces
    // through ChangeLib.
    SelectDir = i;
    LibDirPreview(before);
    LibDirPreview(i);
    LocateLibDirs();
    ChangeLib();
}

void frmFaceLib::DirRename(const QString& name) {
    if (SelectDir <= 0 || SelectDir >= TotalDir) return;
    // The folder keeps its name when the text is its name already.
    if (name == LibDir.at(SelectDir)) {
        CloseNameField(txtDirName);
        return;
    }
    // Exactly one plain, free name in the library folder; otherwise the editor stays open.
    if (!PlainFolderName(name)) return;
    const core::FolderItem target = LibChild(name);
    if (target.NativePath().isEmpty() || Taken(target.NativePath())) return;
    // nowPath must be the folder of row SelectDir, which ChangeLib sees to. Any failure leaves the
    // list, nowPath and the open editor as they were.
    if (RenameNoReplace(nowPath.NativePath(), target.NativePath()) != 0) return;
    LibDir[SelectDir] = name;
    // The face grid builds its file paths from nowPath, so it has to follow the rename at once.
    // The row keeps its position; the order by name returns with the next InitDir.
    nowPath = target;
    LibDirPreview(SelectDir);
    LocateLibDirs();
    CloseNameField(txtDirName);
}

// The actions are 0 make a folder, 1 delete it, 2 edit its name, 3 delete a face, 4 edit its name.
// Keys and double-clicks arrive here whatever the state of the buttons, so each case checks its
// own selection.
void frmFaceLib::DoDirAction(int32_t action) {
    switch (action) {
    case 0: {
        if (!Local::PROF) return;
        const QString name = FreeFolderName([this](const QString& n) { return Taken(LibChild(n).NativePath()); });
        // If the folder cannot be made, InitDir does not find the name and chooses entry 0, and
        // the closing DoDirAction(2) then returns without opening an editor.
        QDir().mkdir(LibChild(name).NativePath());
        InitDir(name);
        ShowLibDirList();
        ChangeLib();
        DoDirAction(2);
        return;
    }
    case 1:
        if (SelectDir == 0) return;
        if (TotalLibFile >= 1) {
            Common::ErrInfoMsgBox(Lan(QStringLiteral("NoEmptyDir")));
            return;
        }
        // rmdir: a folder that still holds anything stays.
        QDir().rmdir(nowPath.NativePath());
        // The list is read from the disk again, so a folder that rmdir refused simply reappears.
        // The choice goes back to the library folder in both cases.
        InitDir(QString());
        ShowLibDirList();
        ChangeLib();
        return;
    case 2: {
        if (SelectDir <= 0 || SelectDir >= TotalDir) return;
        const int32_t v = RevealValueForDir();
        // Scrolling comes before placing the field, because the field's y is worked out from the
        // value the bar really took.
        scrLibDir->setValue(v);
        txtDirName->setText(LibDir.at(SelectDir));
        const int32_t cellWidth = panLibDir->ScaleWidth() - scrLibDir->width();
        Common::Move(txtDirName, panLibDir->x() + panLibDir->OrigiX() + 32,
                     panLibDir->y() + panLibDir->OrigiY() + SelectDir * kDirRow - scrLibDir->value() + 4,
                     cellWidth - 32, 16);
        txtDirName->show();
        txtDirName->raise();
        txtDirName->setFocus(Qt::OtherFocusReason);
        return;
    }
    case 3: {
        // SelectLib counts from 1, with 0 for no face, while LibFile and LibName count from 0.
        if (SelectLib < 1 || SelectLib > TotalLibFile) return;
        const QString fileName = LibFile.at(SelectLib - 1);
        const QString question =
            Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("FACELIBRARY"), QStringLiteral("Delete"), fileName) : fileName;
        if (!Common::YesNoMsgBox(question, this)) return;
        QFile::remove(nowPath.Child(fileName).NativePath());
        ChangeLib();
        return;
    }
    case 4: {
        if (SelectLib < 1 || SelectLib > TotalLibFile) return;
        // The column count divides below, so a pane too narrow for one column ends here.
        const int32_t cols = Columns();
        if (cols < 1) return;
        const int32_t k = SelectLib - 1;
        scrLib->setValue(FaceRevealValue(k, cols, scrLib->value(), panLib->ScaleHeight(), scrLib->maximum()));
        txtLibName->setText(LibName.value(k));
        // For the sixth face in four columns k is 5, which gives column 5 % 4 = 1 and row 5 / 4 =
        // 1.
        Common::Move(txtLibName, panLib->x() + panLib->OrigiX() + (k % cols) * kPitchX + 9,
                     panLib->y() + panLib->OrigiY() + (k / cols) * kPitchY - scrLib->value() + 81, 70, 14);
        txtLibName->show();
        txtLibName->raise();
        txtLibName->setFocus(Qt::OtherFocusReason);
        return;
    }
    default:
        return;
    }
}

int32_t frmFaceLib::RevealValueForDir() const {
    // A disabled bar can still carry the maximum of an earlier, longer list, since ShowLibDirList
    // sets it only when scrolling is needed. Hence 0 is passed for it.
    return DirRevealValue(SelectDir, scrLibDir->value(), panLibDir->ScaleHeight(),
                          scrLibDir->isEnabled() ? scrLibDir->maximum() : 0);
}

void frmFaceLib::panLibDir_MouseDown(int x, int y) {
    (void)x;
    panLibDir->setFocus(Qt::MouseFocusReason);
    ClickOnDir(DirRowAt(y, scrLibDir->value()));
}

void frmFaceLib::panLibDir_DoubleClick() { DoDirAction(2); }

void frmFaceLib::panLibDir_KeyDown(int key) {
    if (key == Qt::Key_Insert) DoDirAction(0);
    else if (key == Qt::Key_Delete) DoDirAction(1);
    else if (key == Qt::Key_F2) DoDirAction(2);
}

void frmFaceLib::panLibDir_MouseWheel(double deltaY) {
    if (!scrLibDir->isEnabled()) return;
    scrLibDir->setValue(WheelValue(scrLibDir->value(), deltaY, scrLibDir->pageStep(), scrLibDir->maximum()));
}

void frmFaceLib::scrLibDir_ValueChanged() { LocateLibDirs(); }

void frmFaceLib::txtDirName_LostFocus() { txtDirName->hide(); }

bool frmFaceLib::panLibDir_DragOver(int x, int y, bool carriesFile) {
    (void)x;
    const int32_t c = DirRowAt(y, scrLibDir->value());
    // True refuses the position, false accepts it and remembers the row for the drop. DragStart is
    // set only while a face of this window is being dragged, so files dragged in from elsewhere
    // are refused.
    if (!DragStart || c < 0 || c >= TotalDir || !carriesFile || y < 0) return true;
    DragOverDir = c;
    return false;
}

void frmFaceLib::panLibDir_DropObject(bool copy) {
    if (SelectLib < 1 || SelectLib > TotalLibFile || DragOverDir == SelectDir) return;
    if (DragOverDir < 0 || DragOverDir >= TotalDir) return;
    CarryFace(copy);
    // This must follow CarryFace, which still needs nowPath and LibFile of the source folder; the
    // click replaces both with those of the target.
    ClickOnDir(DragOverDir);
}

void frmFaceLib::CarryFace(bool copy) {
    const QString fileName = LibFile.at(SelectLib - 1);
    const QString from = nowPath.Child(fileName).NativePath();
    const core::FolderItem folder =
        DragOverDir == 0 ? (Local::PROF ? Local::PROF->FaceLibPath() : core::FolderItem()) : LibChild(LibDir.at(DragOverDir));
    if (folder.NativePath().isEmpty() || !QFileInfo(from).isFile()) return;
    // Never over a file of that name: the face takes the first free name of the "_1" rule. A name
    // taken between the look and the move makes the next one be tried.
    auto taken = [&folder](const QString& n) { return Taken(folder.Child(n).NativePath()); };
    for (int tries = 0; tries < 100; ++tries) {
        const QString to = folder.Child(FreeFileName(fileName, taken)).NativePath();
        if (copy) {
            // QFile::copy does not overwrite. If it fails and the name is now occupied, something
            // else took it meanwhile and another name is tried; if the name is still free, the
            // cause lies elsewhere and trying again would not help.
            if (QFile::copy(from, to)) return;
            if (!Taken(to)) return;
            continue;
        }
        const int error = RenameNoReplace(from, to);
        if (error == 0) return;
        // A rename cannot cross file systems. The source is removed only after a successful copy,
        // so a failed one leaves the face where it was.
        if (error == EXDEV) {
            if (QFile::copy(from, to)) QFile::remove(from);
            return;
        }
        if (error != EEXIST) return;
    }
}
