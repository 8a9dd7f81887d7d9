// The image viewer window: controls, opening and placing, the folder tree read one level at a time,
// the saved folder unfolded again, the splitter, resizing and closing.
#include "editor/dialogs/frmImageViewer.h"

#include "editor/dialogs/ViewerFolders.h"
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
#include <QDrag>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTreeWidget>

using namespace ViewerGrid;

namespace {

QPointer<frmImageViewer>& TheViewer() {
    static QPointer<frmImageViewer> viewer;
    return viewer;
}

QIcon FolderIcon(const QString& path) {
    static QFileIconProvider icons;
    return icons.icon(QFileInfo(path));
}

// The list's place at the window's height: 14 from the top, 20 from the bottom.
int32_t ListHeight(int32_t windowHeight) { return windowHeight - 34; }

}  // namespace

std::function<void(QDrag*)>& frmImageViewer::RunDrag() {
    static std::function<void(QDrag*)> run = [](QDrag* drag) { drag->exec(Qt::CopyAction); };
    return run;
}

frmImageViewer* frmImageViewer::Instance() { return TheViewer().data(); }

void frmImageViewer::ShowPalette(QWidget* parent) {
    if (frmImageViewer* viewer = TheViewer().data()) {
        viewer->show();
        viewer->raise();
        viewer->activateWindow();
        return;
    }
    auto* viewer = new frmImageViewer(parent);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->show();
}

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
    lstDir->setGeometry(20, 14, 182, 366);
    lstDir->setColumnCount(2);
    lstDir->setColumnHidden(1, true);
    lstDir->setHeaderHidden(true);
    lstDir->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstDir->setSelectionMode(QAbstractItemView::SingleSelection);
    lstDir->setFont(UI::SmallFont(lstDir->font()));
    lstDir->setAttribute(Qt::WA_MacShowFocusRect, false);
    lstDir->header()->setStretchLastSection(false);
    lstDir->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    connect(lstDir, &QTreeWidget::itemExpanded, this, &frmImageViewer::lstDir_ExpandRow);
    connect(lstDir, &QTreeWidget::itemCollapsed, this, &frmImageViewer::lstDir_CollapseRow);
    connect(lstDir, &QTreeWidget::itemSelectionChanged, this, &frmImageViewer::lstDir_Change);
    pSplit = new QWidget(this);
    pSplit->setObjectName(QStringLiteral("pSplit"));
    pSplit->setGeometry(202, 14, 10, 366);
    pSplit->installEventFilter(this);
    panLib = new CanvasAR(this);
    panLib->setObjectName(QStringLiteral("panLib"));
    panLib->setGeometry(212, 14, 488, 366);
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
    scrLib->setEnabled(false);
    scrLib->hide();
    scrLib->installEventFilter(this);
    connect(scrLib, &QScrollBar::valueChanged, this, &frmImageViewer::scrLib_ValueChanged);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setFont(UI::SmallFont(lblStatus->font()));
    lblStatus->setGeometry(212, 382, 488, 16);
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
    setGeometry(OpenRect(stored, main ? main->geometry() : QRect(0, 0, kDefaultWidth, kDefaultHeight)));
    Common::SetHUDScroll(scrLib);
    Common::SetHUDScroll(lstDir);
    // Every row on the list's grey.
    QPalette grey = lstDir->palette();
    grey.setColor(QPalette::Base, QColor(0x60, 0x60, 0x60));
    grey.setColor(QPalette::AlternateBase, QColor(0x60, 0x60, 0x60));
    lstDir->setPalette(grey);
    lstDir->resize(lstDir->width(), ListHeight(height()));
    pSplit->resize(pSplit->width(), ListHeight(height()));
    ListVolumes();
    pSplit->setCursor(Resource::LoadCustomMouseCursor(Resource::CURSOR_SPLITH));
    InitShow();
    RestoreFolder();
    FormLoaded = true;
}

QTreeWidgetItem* frmImageViewer::AddRow(QTreeWidgetItem* parent, const QString& name, const QString& path) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(lstDir);
    item->setText(0, name);
    item->setText(1, path);
    item->setIcon(0, FolderIcon(path));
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
    std::vector<ViewerFolders::FolderRow> volumes;
    for (int i = 0; i < lstDir->topLevelItemCount(); ++i)
        volumes.push_back({lstDir->topLevelItem(i)->text(0), lstDir->topLevelItem(i)->text(1)});
    QTreeWidgetItem* found = nullptr;
    for (const QString& component : ViewerFolders::PathComponents(Local::PROF->ViewerPath().NativePath(), volumes)) {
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
        if (match->isExpanded()) lstDir_ExpandRow(match);
        else match->setExpanded(true);
    }
    if (found) {
        lstDir->setCurrentItem(found);
        lstDir->scrollToItem(found);
    }
}

void frmImageViewer::lstDir_ExpandRow(QTreeWidgetItem* item) {
    Common::MouseWait();
    const QString path = RowPath(item);
    item->setIcon(0, FolderIcon(path));
    // A row's children are read afresh at every expansion.
    for (QTreeWidgetItem* child : item->takeChildren()) delete child;
    mRowsToSearch.clear();
    for (const ViewerFolders::FolderRow& f : ViewerFolders::ChildFolders(path))
        mRowsToSearch.push_back(AddRow(item, f.name, f.path));
    Common::MouseNormal();
}

void frmImageViewer::lstDir_CollapseRow(QTreeWidgetItem* item) {
    // The rows to search serve the restore at open only; none may outlive a collapse.
    mRowsToSearch.clear();
    for (QTreeWidgetItem* child : item->takeChildren()) delete child;
    item->setIcon(0, FolderIcon(RowPath(item)));
}

void frmImageViewer::lstDir_Change() {
    const QList<QTreeWidgetItem*> selected = lstDir->selectedItems();
    if (selected.isEmpty()) return;
    QTreeWidgetItem* item = selected.first();
    if (!item->isExpanded()) item->setExpanded(true);
    nowPath = core::FolderItem(RowPath(item));
    ChangeLib();
}

void frmImageViewer::pSplit_MouseDown(int globalX) {
    SplitX = globalX;
    SplitW = lstDir->width();
}

void frmImageViewer::pSplit_MouseDrag(int globalX) {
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
    if (FormLoaded) InitShow();
}

void frmImageViewer::closeEvent(QCloseEvent* event) {
    if (!mClosed && Local::PROF) {
        const QRect g = geometry();
        Local::RECTWH r;
        r.x = g.x();
        r.y = g.y();
        r.w = g.width();
        r.h = g.height();
        Local::PROF->ViewerPos(r);
        if (!nowPath.IsNull()) Local::PROF->ViewerPath(nowPath);
    }
    mClosed = true;
    // What is still to come is dropped; a picture being decoded ends on its thread, unwaited for.
    Thumbs->Stop();
    QWidget::closeEvent(event);
}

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
            panLib_MouseWheel(-wheel->angleDelta().y() / 120.0);
            return true;
        }
        if (event->type() == QEvent::ToolTip) return panLib_ToolTip(static_cast<QHelpEvent*>(event)->pos());
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            DeleteSelected();
            return false;
        }
    } else if (watched == scrLib && event->type() == QEvent::MouseButtonPress) {
        scrLib->setFocus();
    }
    return QWidget::eventFilter(watched, event);
}
