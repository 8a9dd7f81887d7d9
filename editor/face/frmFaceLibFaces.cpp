// The face library's face grid: the chosen folder's faces listed and read into cell pictures, the
// cells in view drawn and scrolled, a face chosen by a press and dragged out when the press is
// held, the grid's keys, and a face renamed in place.
#include "editor/face/frmFaceLib.h"

#include "editor/face/FaceLibFile.h"
#include "editor/face/FaceLibRules.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/CommonFolders.h"
#include "editor/foundation/CommonPictures.h"
#include "editor/foundation/CommonWaits.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/SmallFont.h"
#include "editor/ui/TextFieldAS.h"

#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>
#include <QUrl>

#include <exception>

using namespace FaceLibRules;

namespace {

QColor SelectionColour() { return QApplication::palette().color(QPalette::Highlight); }

}  // namespace

int32_t frmFaceLib::Columns() const { return FaceLibRules::Columns(panLib->ScaleWidth(), scrLib->width()); }

// Points nowPath at the chosen folder, lists its faces and redraws the grid. SelectLib is cleared
// first, because its number refers to a position in the old list.
void frmFaceLib::ChangeLib() {
    SelectLib = 0;
    // Deleting and renaming a folder are offered for subfolders only; row 0 is the library folder
    // itself.
    Common::Enable(*cmdDir[1], SelectDir > 0, ICON_DEL());
    Common::Enable(*cmdDir[2], SelectDir > 0, ICON_RENAME());
    SetFaceButtons(false);
    if (SelectDir <= 0) nowPath = Local::PROF ? Local::PROF->FaceLibPath() : core::FolderItem();
    else nowPath = LibChild(LibDir.value(SelectDir));
    TotalLibFile = 0;
    LibFile.clear();
    try {
        if (!nowPath.NativePath().isEmpty()) TotalLibFile = Common::GetFileList(nowPath, QStringLiteral("blb"), LibFile);
    } catch (const std::exception&) {
        // The listing may have filled part of LibFile before it threw. List and count are reset
        // together, since other methods use TotalLibFile as the bound for LibFile; the folder then
        // shows as empty.
        LibFile.clear();
        TotalLibFile = 0;
    }
    ShowThumbs();
}

// Builds a picture and a name for each listed face, sets the scroll range, draws, and opens the
// name editor on a face that was asked for.
void frmFaceLib::ShowThumbs() {
    const int32_t T = TotalLibFile;
    if (T == 0) {
        pLib.clear();
        LibName.clear();
        scrLib->setEnabled(false);
        panLib->Cls();
        panLib->Refresh();
        return;
    }
    pLib.assign(size_t(T), QImage());
    LibName.clear();
    int32_t found = 0;
    for (int32_t i = 0; i < T; ++i) {
        // Name and picture get their places before ShowFaceLib runs, because it writes to both by
        // index. A face that cannot be read keeps an empty name and a transparent cell, so the
        // later faces stay aligned with LibFile.
        LibName.append(QString());
        pLib[size_t(i)] = QImage(kCellWidth, kCellHeight, QImage::Format_ARGB32_Premultiplied);
        pLib[size_t(i)].fill(Qt::transparent);
        ShowFaceLib(i, LibFile.at(i));
        if (!Local::FaceLibLocateDest.isEmpty() && Local::FaceLibLocateDest.compare(LibFile.at(i), Qt::CaseInsensitive) == 0) {
            found = i + 1;
            // The request is used up by the first match, so that later redraws do not open the
            // editor again. Without a match it stays set for the next folder shown.
            Local::FaceLibLocateDest.clear();
        }
    }
    const ScrollSetup s = FaceScroll(T, Columns(), panLib->ScaleHeight());
    if (s.enabled) {
        scrLib->setPageStep(s.pageStep);
        scrLib->setSingleStep(s.lineStep);
        scrLib->setMaximum(s.maximum);
    }
    scrLib->setValue(0);
    scrLib->setEnabled(s.enabled);
    if (found >= 1) {
        SelectLib = found;
        SetFaceButtons(true);
    }
    LocateLib();
    // This comes last because the action needs SelectLib, LibName and the scroll range, and it may
    // scroll the grid away from the top to bring the face into view.
    if (found >= 1) DoDirAction(4);
}

void frmFaceLib::ShowFaceLib(int32_t i, const QString& fileName) {
    if (i < 0 || size_t(i) >= pLib.size()) return;
    const QString path = nowPath.Child(fileName).NativePath();
    if (!QFileInfo::exists(path)) return;
    const std::optional<FaceLibFile::FaceCell> face = FaceLibFile::ReadFaceCell(path);
    if (!face) return;  // an empty place, silently
    QImage& cell = pLib[size_t(i)];
    cell.fill(Qt::white);
    QPainter g(&cell);
    // The thumbnail is centred in the upper 72 pixel rows: one 60 high starts at y = 6. The name
    // is written below them.
    const QPointF at((kCellWidth - face->Thumb.width()) / 2.0, (72 - face->Thumb.height()) / 2.0);
    g.drawImage(at, face->Thumb);
    const QFont small = UI::SmallFont(QApplication::font());
    g.setFont(small);
    g.setPen(QApplication::palette().color(QPalette::Text));
    const QFontMetrics metrics(small);
    g.drawText(QPoint(2, 72 + metrics.height()), metrics.elidedText(face->Name, Qt::ElideRight, 70));
    g.setPen(QPen(QColor(192, 192, 192), 1));
    g.setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect covers one pixel more than the given width and height, so both
    // are reduced by 1 to keep the right and lower edges inside the cell.
    g.drawRect(QRect(0, 0, kCellWidth - 1, kCellHeight - 1));
    // The full name is kept, not the shortened one just drawn, since the name editor is filled
    // from here.
    LibName[i] = face->Name;
}

void frmFaceLib::LocateLib() {
    const int32_t cols = Columns();
    const int32_t v = scrLib->value();
    const Span span = FacesInView(v, panLib->ScaleHeight(), cols, TotalLibFile);
    panLib->Cls();
    for (int32_t i = span.first; i <= span.last && size_t(i) < pLib.size(); ++i) {
        const int32_t x = CellLeft(i, cols), y = CellTop(i, cols, v);
        // The highlight starts 2 pixels above and left of the cell and is filled before the
        // picture is drawn, so it frames the cell instead of covering it.
        if (SelectLib >= 1 && SelectLib == i + 1) panLib->FillRect(x - 2, y - 2, 76, 92, SelectionColour());
        panLib->DrawPicture(pLib[size_t(i)], x, y, 0, 0);
    }
    panLib->Flush();
}

void frmFaceLib::panLib_MouseWheel(double deltaY) {
    if (!scrLib->isEnabled()) return;
    scrLib->setValue(WheelValue(scrLib->value(), deltaY, scrLib->singleStep(), scrLib->maximum()));
}

void frmFaceLib::scrLib_ValueChanged() { LocateLib(); }

void frmFaceLib::panLib_MouseDown(int x, int y) {
    panLib->setFocus(Qt::MouseFocusReason);
    const int32_t cols = Columns();
    const int32_t v = scrLib->value();
    const std::optional<int32_t> hit = FaceAt(x, y, v, cols, TotalLibFile);
    // A press between or below the faces leaves the current choice as it is.
    if (!hit) return;
    const int32_t i = *hit;
    SetFaceButtons(true);
    SelectLib = i + 1;
    LocateLib();
    // The face is already chosen and drawn at this point. A release during the wait makes the
    // press a plain click; otherwise the drag begins.
    if (Common::WaitToMouseUp(0.2f)) return;
    if (i >= TotalLibFile || size_t(i) >= pLib.size()) return;  // the folder changed while the button was held
    // This has to be set before the drag runs, because panLibDir_DragOver refuses rows without it.
    DragStart = true;
    QImage picture(kCellWidth, kCellHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the half-transparent picture is converted to a
        // pixmap.
        QPainter g(&picture);
        g.setOpacity(0.5);
        g.drawImage(0, 0, pLib[size_t(i)]);
    }
    const QPoint corner(panLib->x() + panLib->OrigiX() + CellLeft(i, cols), panLib->y() + panLib->OrigiY() + CellTop(i, cols, v));
    auto* mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(nowPath.Child(LibFile.at(i)).NativePath())});
    QDrag drag(this);
    drag.setMimeData(mime);
    drag.setPixmap(QPixmap::fromImage(picture));
    // Pointer and cell corner are both taken in the window's coordinates, so their difference is
    // the grip point within the picture. With the pane's origin at 0, a press at x = 100 on a cell
    // starting at 80 gives 100 + 2 - 80 = 22.
    drag.setHotSpot(QPoint(panLib->x() + x + 2, panLib->y() + y + 2) - corner);
    try {
        // A drop on another folder runs ClickOnDir during this call and so replaces LibFile and
        // pLib. The index i must not be used after it.
        RunDrag()(&drag);
    } catch (...) {
        // If the drag throws, the flag would otherwise stay set and the folder pane would go on
        // accepting files as if a face were being dragged.
        DragStart = false;
        throw;
    }
    // However the drag ended, it is over; the drop took the release, so the grid is told the button
    // is up.
    DragStart = false;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x + 2, y + 2), panLib->mapToGlobal(QPointF(x + 2, y + 2)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(panLib, &release);
}

void frmFaceLib::panLib_MouseUp() { DragStart = false; }

void frmFaceLib::panLib_DoubleClick() { DoDirAction(4); }

void frmFaceLib::panLib_KeyDown(int key) {
    if (key == Qt::Key_Delete) DoDirAction(3);
    else if (key == Qt::Key_F2) DoDirAction(4);
}

void frmFaceLib::txtLibName_LostFocus() { txtLibName->hide(); }

void frmFaceLib::LibRename(const QString& name) {
    if (SelectLib < 1 || SelectLib > TotalLibFile) return;
    const QString fileName = LibFile.at(SelectLib - 1);
    const QString path = nowPath.Child(fileName).NativePath();
    // Renaming changes the name stored inside the file; the file name stays. If the file has gone,
    // nothing is written, ShowFaceLib leaves the cell as it was and the editor closes.
    if (QFileInfo::exists(path)) {
        // Only the name field of a face-library item is ever written; a refused write keeps the
        // editor open with the typed text.
        if (!FaceLibFile::WriteName(path, name)) return;
    }
    // The cell is read back from the file, so it shows what was really stored. Only this cell is
    // rebuilt, which keeps the selection and the scroll position.
    ShowFaceLib(SelectLib - 1, fileName);
    LocateLib();
    CloseNameField(txtLibName);
}
