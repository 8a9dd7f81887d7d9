// The image viewer's thumbnail pane: loading a folder's pictures as placeholders, taking in the
// thumbnails made beside the window, marking the cells that cannot be shown with why,
// saying so when the folder cannot be read, the cells' tool tips and the status line, drawing the
// cells in view, selecting, the wheel, dragging a cell out as a file URL and deleting the selected
// file.
#include "editor/dialogs/frmImageViewer.h"

#include "editor/dialogs/ViewerFolders.h"
#include "editor/dialogs/ViewerKeys.h"
#include "editor/foundation/CommonWindows.h"
#include "editor/foundation/CommonFolders.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/CommonWaits.h"
#include "editor/foundation/FileReason.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/SmallFont.h"

#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHash>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QPainterPath>
#include <QDir>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QStandardPaths>
#include <QToolTip>
#include <QUrl>

#include <cerrno>
#include <exception>
#include <unistd.h>

using namespace ViewerGrid;

namespace {

const QString kPictureTypes = QStringLiteral(".jpg;.jpeg;.jpe;.bmp;.dib;.png;.gif;.tif;.tiff;.psd;.tga;.wmf;.emf");

// The names are drawn on the viewer's dark panel, in the dark look's text colour.
QColor TextColour() { return Common::DarkPalette().color(QPalette::WindowText); }
QColor SelectionColour() { return QApplication::palette().color(QPalette::Highlight); }

// Text whose baseline is at y.
void DrawText(QPainter& g, int x, int baseline, int width, const QString& text) {
    g.setPen(TextColour());
    g.setFont(UI::SmallFont(QApplication::font()));
    const QFontMetrics metrics(g.font());
    g.drawText(QPoint(x, baseline), metrics.elidedText(text, Qt::ElideRight, width));
}

// A language text of the viewer with the name put in, the English one without tables.
QString ViewerText(const char* key, const QString& name, const char* english) {
    if (Local::LAN) return Local::LAN->GetFormatStr(QStringLiteral("VIEWER"), QLatin1String(key), name);
    return QString::fromLatin1(english).arg(name);
}

// A cell whose thumbnail is still to come: its file's icon, faded, in a dashed frame where the
// picture will be, so that it looks unlike a cell that was tried and failed.
void DrawPendingBox(QPainter& g, const QIcon& icon) {
    g.setRenderHint(QPainter::Antialiasing, false);
    QColor frame = TextColour();
    frame.setAlpha(110);
    g.setPen(QPen(frame, 1, Qt::DashLine));
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRect(ViewerThumbs::kBoxLeft + 2, ViewerThumbs::kBoxTop + 2, ViewerThumbs::kBoxWidth - 5,
                     ViewerThumbs::kBoxHeight - 5));
    if (icon.isNull()) return;
    g.setOpacity(0.45);
    icon.paint(&g, QRect(32, 21, 32, 32));
    g.setOpacity(1.0);
}

// A file type's icon, looked up once per loading for each extension: a folder of thousands of
// pictures holds few kinds.
QIcon TypeIcon(const QFileInfo& file, QHash<QString, QIcon>& known) {
    const QString kind = file.suffix().toLower();
    if (const auto at = known.constFind(kind); at != known.constEnd()) return *at;
    static QFileIconProvider icons;
    return known.insert(kind, icons.icon(file)).value();
}

// The mark of a cell that cannot be shown, where its placeholder icon was: an amber warning sign.
void DrawFailureMark(QPainter& g) {
    g.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath sign;
    sign.moveTo(48, 22);
    sign.lineTo(64, 52);
    sign.lineTo(32, 52);
    sign.closeSubpath();
    g.fillPath(sign, QColor(0xF0, 0xB0, 0x20));
    g.setPen(QPen(QColor(0x30, 0x20, 0x00), 3, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(48, 31), QPointF(48, 42));
    g.drawPoint(QPointF(48, 47.5));
}

}  // namespace

int32_t frmImageViewer::Columns() const { return ViewerGrid::Columns(panLib->ScaleWidth(), scrLib->width()); }

void frmImageViewer::ChangeLib() {
    // What the folder shown before still had to come is dropped.
    Thumbs->Stop();
    SelectLib = 0;
    mTopCell = 0;
    pLib.clear();
    mIcons.clear();
    mSizes.clear();
    mFailures.clear();
    mThumbsLeft = 0;
    TotalLibFile = 0;
    LibFile.clear();
    // A folder that cannot be listed would look empty: the pane says why instead.
    FolderFailure = ViewerFolders::FolderFailure(nowPath.NativePath());
    if (FolderFailure.isEmpty()) {
        try {
            TotalLibFile = Common::GetFileList(nowPath, kPictureTypes, LibFile);
        } catch (const std::exception&) {
            LibFile.clear();
        }
    }
    QStringList paths;
    if (TotalLibFile >= 1) {
        mSizes.assign(size_t(TotalLibFile), QString());
        mFailures.assign(size_t(TotalLibFile), QString());
        mThumbsLeft = TotalLibFile;
        // The cells' pictures are made as they are needed: listing thousands of files stays quick.
        pLib.resize(size_t(TotalLibFile));
        paths.reserve(TotalLibFile);
        for (int32_t i = 0; i < TotalLibFile; ++i) paths << CellFile(i).NativePath();
    }
    ShowThumbs();
    FolderShown();
    Thumbs->Start(paths);
    ShowThumbsLeft();
}

QImage& frmImageViewer::Cell(int32_t i) {
    QImage& cell = pLib.at(size_t(i));
    if (cell.isNull()) InitShowOneThumb(cell, i);
    return cell;
}

void frmImageViewer::InitShowOneThumb(QImage& cell, int32_t i) {
    cell = QImage(kCellWidth, kCellHeight, QImage::Format_ARGB32_Premultiplied);
    cell.fill(Qt::transparent);
    QPainter g(&cell);
    DrawPendingBox(g, TypeIcon(QFileInfo(CellFile(i).NativePath()), mIcons));
    DrawText(g, 3, 82, 92, LibFile.at(i));
}

void frmImageViewer::ShowThumbsLeft() {
    // The pane's pointer says it is busy while thumbnails are to come.
    if (mThumbsLeft > 0) panLib->setCursor(Qt::BusyCursor);
    else panLib->unsetCursor();
    ShowStatus();
    emit ThumbsMade(TotalLibFile - mThumbsLeft, TotalLibFile);
}

void frmImageViewer::InitShow() {
    const int32_t left = pSplit->x() + pSplit->width();
    panLib->setGeometry(left, kViewsTop, width() - left - 20, height() - kViewsTop - kBottomMargin);
    panLib->BackColor(palette().color(QPalette::Window));
    panLib->HasBorder();
    scrLib->setGeometry(panLib->x() + panLib->width() - scrLib->width() - panLib->OrigiX(), panLib->y() + panLib->OrigiY(),
                        scrLib->width(), panLib->height() - 2 * panLib->OrigiY());
    scrLib->show();
    scrLib->raise();
    PlaceStatus();
    ShowThumbs();
}

void frmImageViewer::PlaceStatus() {
    // In the margin under the pane.
    lblStatus->setGeometry(panLib->x(), panLib->y() + panLib->height() + 2, panLib->width(), 16);
    ShowStatus();
}

void frmImageViewer::ShowStatus() {
    QString text;
    if (!FolderFailure.isEmpty()) {
        text = Common::FileReason(nowPath.Name(), FolderFailure);
    } else if (SelectLib >= 1 && SelectLib <= TotalLibFile) {
        const int32_t i = SelectLib - 1;
        const QString& failure = mFailures[size_t(i)];
        const QString& size = mSizes[size_t(i)];
        text = Common::FileReason(LibFile.at(i), !failure.isEmpty() ? failure : size);
    }
    if (mThumbsLeft > 0) {
        // While thumbnails are made, how far they are comes first.
        const QString count = QString::number(TotalLibFile - mThumbsLeft) + QStringLiteral(" of ") +
                              QString::number(TotalLibFile);
        const QString making = ViewerText("Making", count, "Making thumbnails: %1");
        text = text.isEmpty() ? making : making + QStringLiteral("  \u2022  ") + text;
    }
    lblStatus->setToolTip(text);
    lblStatus->setText(lblStatus->fontMetrics().elidedText(text, Qt::ElideMiddle, std::max(lblStatus->width(), 0)));
}

QString frmImageViewer::CellToolTip(int32_t i) const {
    if (i < 0 || i >= TotalLibFile) return {};
    const QString& failure = mFailures[size_t(i)];
    if (!failure.isEmpty())
        return ViewerText("CannotShow", LibFile.at(i), "\"%1\" cannot be shown.") + u'\n' + failure;
    const QString& size = mSizes[size_t(i)];
    return size.isEmpty() ? LibFile.at(i) : LibFile.at(i) + u'\n' + size;
}

bool frmImageViewer::panLib_ToolTip(const QPoint& at) {
    const std::optional<int32_t> hit = CellAt(at.x() - 2, at.y() - 2, scrLib->value(), Columns(), TotalLibFile);
    if (!hit) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(panLib->mapToGlobal(at), CellToolTip(*hit), panLib);
    return true;
}

void frmImageViewer::DrawFolderFailure() {
    auto g = panLib->Graph();
    if (!g) return;
    g->setFont(UI::SmallFont(QApplication::font()));
    g->setPen(TextColour());
    const QString text =
        ViewerText("FolderUnreadable", nowPath.Name(), "The folder \"%1\" cannot be read.") + u'\n' + FolderFailure;
    const QRect box(panLib->OrigiX() + 12, panLib->OrigiY() + 12, std::max(panLib->ScaleWidth() - kBarWidth - 24, 1),
                    std::max(panLib->ScaleHeight() - 24, 1));
    g->drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
}

void frmImageViewer::ShowThumbs() {
    if (TotalLibFile == 0) {
        scrLib->setEnabled(false);
        panLib->Cls();
        if (!FolderFailure.isEmpty()) DrawFolderFailure();
        panLib->Refresh();
        return;
    }
    const int32_t cols = Columns();
    const ScrollSetup setup = ScrollFor(TotalLibFile, cols, panLib->ScaleHeight());
    const QSignalBlocker quiet(scrLib);
    if (!setup.enabled) {
        scrLib->setValue(0);
        scrLib->setEnabled(false);
    } else {
        // The pane keeps its place: the row that was at the top stays there, and the selected
        // cell stays in view.
        int32_t value = ViewerKeys::ValueWithRowOnTop(mTopCell, cols, setup.maximum);
        if (SelectLib >= 1 && SelectLib <= TotalLibFile)
            value = ViewerKeys::ValueShowing(SelectLib - 1, cols, value, panLib->ScaleHeight(), setup.maximum);
        scrLib->setPageStep(setup.pageStep);
        scrLib->setSingleStep(kPitchY);
        scrLib->setMaximum(setup.maximum);
        scrLib->setValue(value);
        scrLib->setEnabled(true);
    }
    LocateLib();
}

void frmImageViewer::LocateLib() {
    const int32_t cols = Columns();
    const int32_t s = scrLib->value();
    const Span span = CellsInView(s, panLib->ScaleHeight(), cols, TotalLibFile);
    // The cell that keeps the pane's place stays while its row is at the top: columns that change
    // and change back bring the same cells back.
    if (cols >= 1) {
        const int32_t top = ViewerKeys::TopCell(s, cols, TotalLibFile);
        if (mTopCell >= TotalLibFile || mTopCell / cols * cols != top) mTopCell = top;
    }
    panLib->Cls();
    for (int32_t i = span.first; i <= span.last; ++i) {
        const QPoint at = CellPos(i, cols, s);
        if (SelectLib >= 1 && SelectLib == i + 1)
            panLib->FillRoundRect(at.x() - 2, at.y() - 2, 100, 102, 13, SelectionColour());
        panLib->DrawPicture(Cell(i), at.x(), at.y(), 0, 0);
    }
    // The thumbnails still to come are made from the first cell in view on.
    if (cols >= 1) Thumbs->StartAt(span.first);
    panLib->Flush();
}

void frmImageViewer::ThumbsArrived() {
    std::vector<ViewerThumbs::Made> arrived = Thumbs->Take();
    if (arrived.empty()) return;
    for (const ViewerThumbs::Made& made : arrived) {
        if (made.cell < 0 || made.cell >= TotalLibFile || !CellPending(made.cell)) continue;
        ShowOneThumb(made.cell, made);
        if (mFolderGone) {
            // The folder went: loaded again, the pane says why it cannot be read.
            mFolderGone = false;
            ChangeLib();
            return;
        }
        --mThumbsLeft;
        LocateOneThumb(made.cell);
    }
    ShowThumbsLeft();
}

void frmImageViewer::ShowOneThumb(int32_t i, const ViewerThumbs::Made& made) {
    using Outcome = ViewerThumbs::Made::Outcome;
    const core::FolderItem file = CellFile(i);
    switch (made.outcome) {
    case Outcome::Missing:
        // Gone since the folder was listed; when the folder went with it, it is loaded again.
        if (!ViewerFolders::FolderFailure(nowPath.NativePath()).isEmpty()) {
            mFolderGone = true;
            return;
        }
        MarkFailed(i, Common::SystemReason(ENOENT));
        return;
    case Outcome::NotAFile:
        MarkFailed(i, ViewerText("NotAFile", file.Name(), "not a regular file"));
        return;
    case Outcome::Unreadable:
        MarkFailed(i, made.failure.isEmpty()
                          ? ViewerText("Unreadable", file.Name(), "not a picture this program can read")
                          : made.failure);
        return;
    case Outcome::Drawn:
        break;
    }
    QImage& cell = Cell(i);
    mSizes[size_t(i)] = QString::number(made.width) + QStringLiteral(" x ") + QString::number(made.height);
    QPainter g(&cell);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(ViewerThumbs::kBoxLeft, ViewerThumbs::kBoxTop, made.box);
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    DrawText(g, 3, 95, 92, mSizes[size_t(i)]);
    if (SelectLib == i + 1) ShowStatus();
}

void frmImageViewer::MarkFailed(int32_t i, const QString& reason) {
    mFailures[size_t(i)] = reason;
    QImage& cell = Cell(i);
    QPainter g(&cell);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.fillRect(QRect(1, 1, 94, 68), Qt::transparent);
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    DrawFailureMark(g);
    if (SelectLib == i + 1) ShowStatus();
}

void frmImageViewer::LocateOneThumb(int32_t i) {
    const int32_t cols = Columns();
    const int32_t s = scrLib->value();
    const Span span = CellsInView(s, panLib->ScaleHeight(), cols, TotalLibFile);
    if (i < span.first || i > span.last) return;
    const QPoint at = CellPos(i, cols, s);
    // ClearRect counts from the buffer's corner, the drawing calls from inside the frame.
    panLib->ClearRect(at.x() + panLib->OrigiX(), at.y() + panLib->OrigiY(), kCellWidth, kCellHeight);
    if (SelectLib == i + 1) panLib->FillRoundRect(at.x() - 2, at.y() - 2, 100, 102, 13, SelectionColour());
    panLib->DrawPicture(Cell(i), at.x(), at.y(), 0, 0);
    panLib->RefreshBlock(at.x(), at.y(), kCellWidth, kCellHeight);
}

void frmImageViewer::panLib_MouseDown(int x, int y) {
    panLib->setFocus();
    const int32_t cols = Columns();
    const int32_t s = scrLib->value();
    const std::optional<int32_t> hit = CellAt(x, y, s, cols, TotalLibFile);
    if (!hit) return;
    const int32_t i = *hit;
    SelectLib = i + 1;
    LocateLib();
    ShowStatus();
    if (Common::WaitToMouseUp(0.2f)) return;
    if (i >= TotalLibFile) return;  // the folder changed while the button was held
    const QPoint at = CellPos(i, cols, s);
    const QPoint corner(panLib->x() + panLib->OrigiX() + at.x(), panLib->y() + panLib->OrigiY() + at.y());
    QImage picture(kCellWidth, kCellHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter g(&picture);
        g.setOpacity(0.8);
        g.drawImage(0, 0, Cell(i));
    }
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(CellFile(i).NativePath())});
    QDrag drag(this);
    drag.setMimeData(data);
    drag.setPixmap(QPixmap::fromImage(picture));
    const QPoint press(panLib->x() + x + 2, panLib->y() + y + 2);
    drag.setHotSpot(press - corner);
    RunDrag()(&drag);
    // The drop took the release: the pane is told the button is up.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x + 2, y + 2), panLib->mapToGlobal(QPointF(x + 2, y + 2)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(panLib, &release);
}

void frmImageViewer::panLib_MouseWheel(double delta) {
    if (!scrLib->isEnabled()) return;
    scrLib->setValue(WheelValue(scrLib->value(), delta, scrLib->singleStep(), scrLib->maximum()));
}

void frmImageViewer::scrLib_ValueChanged() { LocateLib(); }

namespace {

// Whether a trash folder of the desktop's kind holds `file` now: "$XDG_DATA_HOME/Trash", or a
// file system's own ".Trash-UID" or ".Trash/UID", each with its "files" and "info".
bool InATrash(const QString& moved) {
    const QDir files = QFileInfo(moved).absoluteDir();
    if (files.dirName() != QLatin1String("files")) return false;
    QDir trash = files;
    if (!trash.cdUp() || !trash.exists(QStringLiteral("info"))) return false;
    const QString uid = QString::number(getuid());
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
    if (QFileInfo(trash.absolutePath()) == QFileInfo(home)) return true;
    if (trash.dirName() == QStringLiteral(".Trash-") + uid) return true;
    QDir shared = trash;
    return trash.dirName() == uid && shared.cdUp() && shared.dirName() == QLatin1String(".Trash");
}

// Moves the file into the desktop's trash. Where no trash can be made the toolkit may put the file
// into a "files" folder of the working directory instead: such a move is undone, and counts as
// refused.
bool MovedToTrash(QFile& file) {
    const QString path = file.fileName();
    if (!file.moveToTrash()) return false;
    const QString moved = file.fileName();
    if (InATrash(moved)) return true;
    const QFileInfo stray(moved);
    QFile::remove(stray.absoluteDir().absoluteFilePath(QStringLiteral("../info/") + stray.fileName() + QStringLiteral(".trashinfo")));
    QFile::rename(moved, path);
    file.setFileName(path);
    return false;
}

}  // namespace

void frmImageViewer::DeleteSelected() {
    if (SelectLib < 1 || SelectLib > TotalLibFile) return;
    const int32_t i = SelectLib - 1;
    const core::FolderItem file = CellFile(i);
    const QString path = file.NativePath();
    auto text = [&file](const char* key) {
        return Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("VIEWER"), QLatin1String(key), file.Name()) : file.Name();
    };
    if (!Common::YesNoMsgBox(text("Delete"), this)) return;
    // Into the desktop's trash, where the user can take it back. Where no trash takes it (a file system
    // without one the user may write), the user is asked again, now for a delete for good.
    QFile trashed(path);
    if (!MovedToTrash(trashed)) {
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
            Common::ErrInfoMsgBox(Common::WithFileReason(text("DeleteError"), file.Name(), Common::SystemReason(ENOENT)));
            return;
        }
        if (!Common::YesNoMsgBox(Common::WithFileReason(text("DeleteForGood"), file.Name(), trashed.errorString()), this))
            return;
        QFile gone(path);
        if (!gone.remove()) {
            Common::ErrInfoMsgBox(Common::WithFileReason(text("DeleteError"), file.Name(), gone.errorString()));
            return;
        }
    }
    const bool pending = CellPending(i);
    LibFile.removeAt(i);
    pLib.erase(pLib.begin() + i);
    mSizes.erase(mSizes.begin() + i);
    mFailures.erase(mFailures.begin() + i);
    Thumbs->Remove(i);
    if (pending) --mThumbsLeft;
    --TotalLibFile;
    SelectLib = 0;
    ShowThumbs();
    ShowThumbsLeft();
}
