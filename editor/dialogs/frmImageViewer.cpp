// The image viewer window: controls, opening and placing, the folder tree read one level at a time,
// the saved folder unfolded again, the splitter, resizing and closing.
#include "editor/dialogs/frmImageViewer.h"

#include "editor/dialogs/ViewerFolders.h"
#include "editor/dialogs/ViewerWatch.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/CommonWindows.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/CustomMouseCursor.h"
#include "editor/ui/SmallFont.h"
#include "editor/ui/WindowLeave.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QDrag>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

using namespace ViewerGrid;

namespace {

// The pointer behind the one-window rule. QPointer turns null by itself when the window is
// destroyed, so Instance() then returns null and ShowPalette builds a new window instead of
// touching a dead one.
QPointer<frmImageViewer>& TheViewer() {
    static QPointer<frmImageViewer> viewer;
    return viewer;
}

// The icon provider is made on the first call and shared from then on. The icon itself is asked
// for at each call, which lets a row pick up a changed one when it is unfolded or folded.
QIcon FolderIcon(const QString& path) {
    static QFileIconProvider icons;
    return icons.icon(QFileInfo(path));
}

// The list's height at the window's height: below the path bar, 20 from the bottom.
int32_t ListHeight(int32_t windowHeight) { return windowHeight - kViewsTop - kBottomMargin; }

// The edit views on the screen, from the layout pass; empty before it.
QRect EditViews(const QWidget* main) {
    QRect views;
    if (!main || !Local::EDIT) return views;
    // EFWin is relative to the main window, the result is in screen coordinates: with the main
    // window at (100, 50), a view at (10, 60) counts from (110, 110).
    const QPoint origin = main->geometry().topLeft();
    for (size_t i = 0; i < 2; ++i) {
        const Local::RECTWH& r = Local::EDIT->EFWin[i];
        // A view without width or height is left out, since a degenerate rectangle could still
        // stretch the union.
        if (r.w > 0 && r.h > 0) views |= QRect(origin.x() + r.x, origin.y() + r.y, r.w, r.h);
    }
    return views;
}

// The room of the screen the main window is on.
QRect ScreenRoom(const QWidget* main) {
    // screenAt gives null when the window's centre lies on no screen; the primary screen stands
    // in, and without one the rectangle is null.
    const QScreen* screen = main ? QGuiApplication::screenAt(main->geometry().center()) : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

// Returned by reference, so assigning to it replaces the runner for every later drag. The default
// blocks in exec until the drop and offers a copy only, so a drop target is never offered a move
// of the file.
std::function<void(QDrag*)>& frmImageViewer::RunDrag() {
    static std::function<void(QDrag*)> run = [](QDrag* drag) { drag->exec(Qt::CopyAction); };
    return run;
}

// Empty until something is assigned, and calling an empty std::function throws; LoadSelected
// therefore tests it first.
std::function<void(const core::FolderItem&)>& frmImageViewer::LoadPicture() {
    static std::function<void(const core::FolderItem&)> load;
    return load;
}

frmImageViewer* frmImageViewer::Instance() { return TheViewer().data(); }

void frmImageViewer::ShowPalette(QWidget* parent) {
    // With a window already open, `parent` is ignored: the window keeps the one it was made with.
    if (frmImageViewer* viewer = TheViewer().data()) {
        viewer->show();
        viewer->raise();
        viewer->activateWindow();
        return;
    }
    auto* viewer = new frmImageViewer(parent);
    // Closing must destroy the window, not just hide it: mClosed stays set after a close, so a
    // window shown again would ignore folder changes and no longer save its place.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->show();
}

// The controls must exist before Event_Open, which sizes and fills them. The resize ahead of them
// does no harm: Qt holds back a hidden widget's resize event until it is shown, and resizeEvent
// uses lstDir unchecked.
frmImageViewer::frmImageViewer(QWidget* parent) : QWidget(parent, Qt::Tool) {
    TheViewer() = this;
    setObjectName(QStringLiteral("frmImageViewer"));
    setWindowTitle(QStringLiteral("Image Viewer"));
    UI::LeaveLike(this);
    resize(kDefaultWidth, kDefaultHeight);
    CreateControls();
    Event_Open();
}

frmImageViewer::~frmImageViewer() = default;

void frmImageViewer::CreateControls() {
    lstDir = new QTreeWidget(this);
    lstDir->setObjectName(QStringLiteral("lstDir"));
    lstDir->setGeometry(20, kViewsTop, kListWidth, kDefaultHeight - kViewsTop - kBottomMargin);
    lstDir->setColumnCount(2);
    // The hidden second column carries each row's full path; AddRow writes it and RowPath reads it
    // back.
    lstDir->setColumnHidden(1, true);
    lstDir->setHeaderHidden(true);
    // Deep folders stand far to the right: the list scrolls sideways to them.
    lstDir->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lstDir->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    lstDir->setSelectionMode(QAbstractItemView::SingleSelection);
    lstDir->setFont(UI::SmallFont(lstDir->font()));
    lstDir->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Without the stretch, and sized to its contents, the column may grow wider than the list,
    // which is what gives the sideways scroll bar a range.
    lstDir->header()->setStretchLastSection(false);
    lstDir->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // These signals come from code as well as from the user: setExpanded and setCurrentItem
    // elsewhere rely on the handlers having run by the time they return.
    connect(lstDir, &QTreeWidget::itemExpanded, this, &frmImageViewer::lstDir_ExpandRow);
    connect(lstDir, &QTreeWidget::itemCollapsed, this, &frmImageViewer::lstDir_CollapseRow);
    connect(lstDir, &QTreeWidget::itemSelectionChanged, this, &frmImageViewer::lstDir_Change);
    pSplit = new QWidget(this);
    pSplit->setObjectName(QStringLiteral("pSplit"));
    pSplit->setGeometry(20 + kListWidth, kViewsTop, 10, kDefaultHeight - kViewsTop - kBottomMargin);
    // The splitter is a bare QWidget with no drag logic of its own; eventFilter turns its mouse
    // events into pSplit_MouseDown and pSplit_MouseDrag.
    pSplit->installEventFilter(this);
    panLib = new CanvasAR(this);
    panLib->setObjectName(QStringLiteral("panLib"));
    panLib->setGeometry(30 + kListWidth, kViewsTop, kDefaultWidth - 50 - kListWidth, kDefaultHeight - kViewsTop - kBottomMargin);
    panLib->setFocusPolicy(Qt::ClickFocus);
    panLib->installEventFilter(this);
    connect(panLib, &CanvasAR::MouseDown, this, &frmImageViewer::panLib_MouseDown);
    scrLib = new QScrollBar(Qt::Vertical, this);
    scrLib->setObjectName(QStringLiteral("scrLib"));
    scrLib->setGeometry(681, 16, 17, 362);
    scrLib->setRange(0, 100);
    scrLib->setSingleStep(1);
    scrLib->setPageStep(20);
    scrLib->setTracking(true);
    // While the bar is disabled, SelectCell leaves its value alone.
    scrLib->setEnabled(false);
    scrLib->hide();
    scrLib->installEventFilter(this);
    connect(scrLib, &QScrollBar::valueChanged, this, &frmImageViewer::scrLib_ValueChanged);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setFont(UI::SmallFont(lblStatus->font()));
    lblStatus->setGeometry(212, 382, 488, 16);
    txtPath = new QLineEdit(this);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    txtPath->setFont(UI::SmallFont(txtPath->font()));
    txtPath->setClearButtonEnabled(false);
    connect(txtPath, &QLineEdit::returnPressed, this, &frmImageViewer::txtPath_Return);
    txtPath->installEventFilter(this);
    mWatch = new ViewerWatch(this);
    connect(mWatch, &ViewerWatch::Changed, this, &frmImageViewer::ReadFolderAgain);
    // The last child, so that it goes after the pictures when the window does.
    Thumbs = new ViewerThumbJobs(this);
    connect(Thumbs, &ViewerThumbJobs::Arrived, this, &frmImageViewer::ThumbsArrived);
}

void frmImageViewer::Event_Open() {
    Common::SetHUDStyle(this, true);
    setMinimumSize(kMinWidth, kMinHeight);
    if (Local::LAN) setWindowTitle(Local::LAN->GetLanStr(QStringLiteral("VIEWER"), QStringLiteral("Caption")));
    const Local::RECTWH stored = Local::PROF ? Local::PROF->ViewerPos() : Local::RECTWH{};
    const QWidget* main = Local::Neighbours.frmMAIN.data();
    setGeometry(OpenRect(stored, main ? main->geometry() : QRect(0, 0, kDefaultWidth, kDefaultHeight), EditViews(main),
                         main ? ScreenRoom(main) : QRect()));
    // The list's width as the user left it, where the window still has room for the pane.
    const int32_t listWidth = Local::PROF ? Local::PROF->ViewerTreeWidth() : 0;
    // SplitterWidth serves only as a test here, asked as if for a drag of 0 from the stored width;
    // a stored 0 means none was saved. It needs the window's final width, so it must follow
    // setGeometry.
    if (listWidth > 0 && SplitterWidth(listWidth, 0, width())) {
        lstDir->resize(listWidth, lstDir->height());
        pSplit->move(lstDir->x() + lstDir->width(), pSplit->y());
    }
    Common::SetHUDScroll(scrLib);
    Common::SetHUDScroll(lstDir);
    // Every row on the list's grey.
    QPalette grey = lstDir->palette();
    grey.setColor(QPalette::Base, QColor(0x60, 0x60, 0x60));
    grey.setColor(QPalette::AlternateBase, QColor(0x60, 0x60, 0x60));
    lstDir->setPalette(grey);
    // Set by hand because the resize event for the new geometry arrives only when the window is
    // shown, while InitShow runs before that.
    lstDir->resize(lstDir->width(), ListHeight(height()));
    pSplit->resize(pSplit->width(), ListHeight(height()));
    PlacePathBar();
    // The volumes must be listed before RestoreFolder, whose search starts from the top-level
    // rows.
    ListVolumes();
    pSplit->setCursor(Resource::LoadCustomMouseCursor(Resource::CURSOR_SPLITH));
    InitShow();
    RestoreFolder();
    FormLoaded = true;
    // Once the window is shown and the list has its final size.
    QTimer::singleShot(0, this, [this] { ScrollTreeTo(lstDir->currentItem()); });
}

// A null parent makes a top-level row. The tree owns the item either way; callers only borrow the
// pointer.
QTreeWidgetItem* frmImageViewer::AddRow(QTreeWidgetItem* parent, const QString& name, const QString& path) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(lstDir);
    item->setText(0, name);
    item->setText(1, path);
    item->setIcon(0, FolderIcon(path));
    // The arrow shows although no children are loaded, as subfolders are read only on unfolding. A
    // folder without subfolders has one too.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

QString frmImageViewer::RowPath(const QTreeWidgetItem* item) const { return item ? item->text(1) : QString(); }

void frmImageViewer::ListVolumes() {
    mRowsToSearch.clear();
    for (const ViewerFolders::FolderRow& v : ViewerFolders::Volumes())
        mRowsToSearch.push_back(AddRow(nullptr, v.name, v.path));
}

void frmImageViewer::RestoreFolder() {
    if (!Local::PROF || Local::PROF->ViewerPath().IsNull()) return;
    // Making the row current also selects it, so lstDir_Change runs and loads the folder into the
    // pane. When no row matches, nothing is selected.
    if (QTreeWidgetItem* found = RevealFolder(Local::PROF->ViewerPath().NativePath())) lstDir->setCurrentItem(found);
}

// Walks down the path one component at a time. mRowsToSearch holds the candidates of the current
// level: it starts with the volumes, and each unfolding makes lstDir_ExpandRow replace it with the
// children of the matched row. Returns the last row matched, or null.
QTreeWidgetItem* frmImageViewer::RevealFolder(const QString& path) {
    mRowsToSearch.clear();
    for (int i = 0; i < lstDir->topLevelItemCount(); ++i) mRowsToSearch.push_back(lstDir->topLevelItem(i));
    std::vector<ViewerFolders::FolderRow> volumes;
    for (int i = 0; i < lstDir->topLevelItemCount(); ++i)
        volumes.push_back({lstDir->topLevelItem(i)->text(0), lstDir->topLevelItem(i)->text(1)});
    QTreeWidgetItem* found = nullptr;
    for (const QString& component : ViewerFolders::PathComponents(path, volumes)) {
        if (component.isEmpty()) continue;
        // The same name first; another letter case only when no row has it exactly.
        QTreeWidgetItem* match = nullptr;
        for (QTreeWidgetItem* row : mRowsToSearch)
            if (row->text(0) == component) { match = row; break; }
        if (!match)
            for (QTreeWidgetItem* row : mRowsToSearch)
                if (row->text(0).compare(component, Qt::CaseInsensitive) == 0) { match = row; break; }
        if (!match) continue;
        found = match;
        // Expanding a row that is already open emits no signal, so the handler is called directly;
        // otherwise the next component would be sought among the same rows again. This rereads the
        // children, so pointers to rows below the match become invalid.
        if (match->isExpanded()) lstDir_ExpandRow(match);
        else match->setExpanded(true);
    }
    return found;
}

void frmImageViewer::ScrollTreeTo(QTreeWidgetItem* item) {
    if (!item) return;
    // The column's width and the scroll range follow the rows just unfolded.
    lstDir->resizeColumnToContents(0);
    // Qt puts off the layout of changed rows; forcing it here makes the positions read below
    // current.
    lstDir->doItemsLayout();
    lstDir->scrollToItem(item);
    // Sideways too: the row's name, past its indentation, is what must show.
    QScrollBar* across = lstDir->horizontalScrollBar();
    const QRect row = lstDir->visualItemRect(item);
    const int32_t room = lstDir->viewport()->width();
    // visualItemRect is relative to the viewport, so adding the scroll value gives positions in
    // the whole column. With left 60, scroll 100 and indentation 20, the name starts at 140; a 90
    // wide name ends at 160 + 90 + 24 = 274. In a room of 150 the view covers 100 to 250, so it
    // scrolls to min(140, 274 - 150) = 124. For a name wider than the room the minimum is
    // nameLeft, so its start shows.
    const int32_t nameLeft = row.left() + across->value() - lstDir->indentation();
    const int32_t nameRight = row.left() + across->value() + lstDir->fontMetrics().horizontalAdvance(item->text(0)) + 24;
    if (nameLeft < across->value() || nameRight > across->value() + room)
        across->setValue(std::max(0, std::min(nameLeft, nameRight - room)));
}

void frmImageViewer::lstDir_ExpandRow(QTreeWidgetItem* item) {
    Common::MouseWait();
    const QString path = RowPath(item);
    item->setIcon(0, FolderIcon(path));
    // A row's children are read afresh at every expansion.
    for (QTreeWidgetItem* child : item->takeChildren()) delete child;
    // Cleared before refilling, because the list may still point to the children just deleted.
    mRowsToSearch.clear();
    for (const ViewerFolders::FolderRow& f : ViewerFolders::ChildFolders(path))
        mRowsToSearch.push_back(AddRow(item, f.name, f.path));
    Common::MouseNormal();
}

void frmImageViewer::lstDir_CollapseRow(QTreeWidgetItem* item) {
    // The rows to search serve the restore at open only; none may outlive a collapse.
    mRowsToSearch.clear();
    // Whatever was unfolded below goes with the rows; opening the row again shows one level only.
    for (QTreeWidgetItem* child : item->takeChildren()) delete child;
    item->setIcon(0, FolderIcon(RowPath(item)));
}

void frmImageViewer::lstDir_Change() {
    const QList<QTreeWidgetItem*> selected = lstDir->selectedItems();
    // Clearing the selection signals too; the pane then keeps the folder it shows.
    if (selected.isEmpty()) return;
    QTreeWidgetItem* item = selected.first();
    if (!item->isExpanded()) item->setExpanded(true);
    // nowPath comes before ChangeLib: the cells' files are built from it.
    nowPath = core::FolderItem(RowPath(item));
    ChangeLib();
    ScrollTreeTo(item);
}

// Remembers where the drag began. Screen coordinates are needed because the splitter moves under
// the pointer, which would shift positions relative to it.
void frmImageViewer::pSplit_MouseDown(int globalX) {
    SplitX = globalX;
    SplitW = lstDir->width();
}

void frmImageViewer::pSplit_MouseDrag(int globalX) {
    // Each move is measured from the start of the drag, so no error adds up: pressed at 500 with
    // the list 180 wide, a move to 530 asks for 180 plus 30. No value means the width is refused
    // and the list stays as it is.
    const std::optional<int32_t> w = SplitterWidth(SplitW, globalX - SplitX, width());
    if (!w) return;
    lstDir->resize(*w, lstDir->height());
    pSplit->move(lstDir->x() + lstDir->width(), pSplit->y());
    InitShow();
}

void frmImageViewer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    lstDir->resize(lstDir->width(), ListHeight(height()));
    pSplit->resize(pSplit->width(), ListHeight(height()));
    PlacePathBar();
    if (FormLoaded) InitShow();
}

void frmImageViewer::closeEvent(QCloseEvent* event) {
    if (!mClosed && Local::PROF) {
        // geometry() leaves out the window frame, just as setGeometry does at opening, so the
        // window does not creep by its title bar from one session to the next.
        const QRect g = geometry();
        Local::RECTWH r;
        r.x = g.x();
        r.y = g.y();
        r.w = g.width();
        r.h = g.height();
        Local::PROF->ViewerPos(r);
        // With no folder chosen, the one saved earlier is kept.
        if (!nowPath.IsNull()) Local::PROF->ViewerPath(nowPath);
        Local::PROF->ViewerTreeWidth(lstDir->width());
    }
    // Guards against saving twice on a second close event, and makes ReadFolderAgain return at
    // once if the watch still reports a change.
    mClosed = true;
    // What is still to come is dropped; a picture being decoded ends on its thread, unwaited for.
    Thumbs->Stop();
    QWidget::closeEvent(event);
}

// Sees the events of the splitter, the pane, the path bar and the scroll bar before they do.
// Returning true ends an event here; false lets the control handle it as well.
bool frmImageViewer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pSplit) {
        if (event->type() == QEvent::MouseButtonPress) {
            pSplit_MouseDown(int(static_cast<QMouseEvent*>(event)->globalPosition().x()));
            return true;
        }
        if (event->type() == QEvent::MouseMove && (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) {
            pSplit_MouseDrag(int(static_cast<QMouseEvent*>(event)->globalPosition().x()));
            return true;
        }
    } else if (watched == panLib) {
        if (event->type() == QEvent::Wheel) {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            // Qt reports 120 for a usual wheel notch, positive when turned away from the user. The
            // sign is flipped, so +120 becomes -1 and a touchpad's 30 becomes -0.25.
            panLib_MouseWheel(-wheel->angleDelta().y() / 120.0);
            return true;
        }
        if (event->type() == QEvent::ToolTip) return panLib_ToolTip(static_cast<QHelpEvent*>(event)->pos());
        // Delete has to be caught before the general key branch: PaneKey claims it, but
        // panLib_KeyDown has no case for it.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            DeleteSelected();
            return false;
        }
        if (event->type() == QEvent::KeyPress) return panLib_KeyDown(*static_cast<QKeyEvent*>(event));
        // The pane's keys are its own, not the main window's shortcuts of the same keys.
        if (event->type() == QEvent::ShortcutOverride && PaneKey(*static_cast<QKeyEvent*>(event))) {
            // Accepting the override makes Qt send the key on as an ordinary KeyPress, which the
            // branches above then handle.
            event->accept();
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            const QPointF at = static_cast<QMouseEvent*>(event)->position();
            return panLib_DoubleClick(int(at.x()) - 2, int(at.y()) - 2);
        }
    } else if (watched == txtPath && event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && txtPath->isModified()) {
        ShowPathOf(nowPath);  // the typing given up; another Escape leaves the window
        return true;
    } else if (watched == scrLib && event->type() == QEvent::MouseButtonPress) {
        // Only the focus is taken; the press goes on to the bar, which still scrolls.
        scrLib->setFocus();
    }
    return QWidget::eventFilter(watched, event);
}
