// The visual open window: controls, opening and layout, the rows of a folder, selection, scrolling,
// the folder button and opening the chosen project.
#include "editor/dialogs/frmVisualOpen.h"

#include "editor/dialogs/VisualOpenRows.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonAltLetters.h"
#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/CommonFolders.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/MainText.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/dialogs/ProjectRowDrawing.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/WindowLeave.h"

#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

using namespace VisualOpenRows;

namespace {

// The projects' folder as the settings keep it, or, when it is gone, the nearest folder that is there.
core::FolderItem ProjectFolder() {
    // Without settings the empty reference goes back, which InitDir takes as no folder: the title
    // is the caption alone and the path line stays empty.
    if (!Local::PROF) return {};
    const core::FolderItem stored = Local::PROF->ProjectPath();
    const QString nearest = Common::NearestFolder(stored.NativePath());
    // When no existing folder is found the stored path is still returned, so the path line can
    // name the folder that was expected.
    return nearest.isEmpty() ? stored : core::FolderItem(nearest);
}

QString Lan(const char* section, const char* key) {
    return Local::LAN ? Local::LAN->GetLanStr(QString::fromLatin1(section), QString::fromLatin1(key)) : QString();
}

}  // namespace

// The function is kept in a local static and handed out by reference, so an assignment to the
// result holds for later calls from every window.
std::function<core::FolderItem(QWidget*, const QString&, const core::FolderItem&)>& frmVisualOpen::ChooseFolder() {
    static std::function<core::FolderItem(QWidget*, const QString&, const core::FolderItem&)> choose =
        [](QWidget* window, const QString& prompt, const core::FolderItem& initial) {
            const QString path = QFileDialog::getExistingDirectory(window, prompt, Common::NearestFolder(initial.NativePath()));
            // A cancelled dialog gives an empty path; it becomes the empty reference, on which
            // cmdFolder_Action changes nothing.
            return path.isEmpty() ? core::FolderItem() : core::FolderItem(path);
        };
    return choose;
}

// The controls must exist before Event_Open, which sets their texts and lays them out. FormLoaded
// is still false here, so a resize on the way does not start a layout of its own.
frmVisualOpen::frmVisualOpen(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmVisualOpen"));
    setWindowTitle(QStringLiteral("Visual Open"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setMinimumSize(kMinWidth, kMinHeight);
    setMaximumSize(kMaxWidth, kMaxHeight);
    resize(kDefaultWidth, kDefaultHeight);
    CreateControls();
    Event_Open();
}

// The window lives on the stack for the length of exec. Finish runs inside that loop, so a chosen
// project is opened before this method returns and the window is destroyed.
void frmVisualOpen::ShowModal(QWidget* parent) {
    frmVisualOpen window(parent);
    window.exec();
}

void frmVisualOpen::CreateControls() {
    lblFolder = new QLabel(this);
    lblFolder->setObjectName(QStringLiteral("lblFolder"));
    lblFolder->setGeometry(20, 10, 379, kPathHeight);
    lblFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panProject = new CanvasAR(this);
    panProject->setObjectName(QStringLiteral("panProject"));
    panProject->setGeometry(20, 14 + kPathHeight, 379, 354);
    // The rows take the keyboard when there are some: the arrows pick, Return opens.
    panProject->setFocusPolicy(Qt::NoFocus);
    // Keys, wheel turns, double clicks and focus changes of the canvas are handled in eventFilter;
    // single presses come through the MouseDown signal.
    panProject->installEventFilter(this);
    connect(panProject, &CanvasAR::MouseDown, this, &frmVisualOpen::panProject_MouseDown);
    scrProject = new QScrollBar(Qt::Vertical, this);
    scrProject->setObjectName(QStringLiteral("scrProject"));
    scrProject->setGeometry(381, 15 + kPathHeight, 17, 346);
    // This range holds only until the first listing: ShowProjectList sets the maximum from the
    // number of rows.
    scrProject->setRange(0, 100);
    scrProject->setSingleStep(16);
    scrProject->setPageStep(64);
    scrProject->setTracking(true);
    scrProject->hide();
    connect(scrProject, &QScrollBar::valueChanged, this, &frmVisualOpen::scrProject_ValueChanged);
    cmdFolder = new PushButtonCP(QStringLiteral("Project Path..."), this);
    cmdFolder->setObjectName(QStringLiteral("cmdFolder"));
    cmdFolder->setGeometry(20, 380 + kPathHeight, 160, 20);
    cmdFolder->setAutoDefault(false);
    connect(cmdFolder, &QPushButton::clicked, this, &frmVisualOpen::cmdFolder_Action);
    cmdOK = new PushButtonCP(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(192, 380 + kPathHeight, 100, 20);
    // As the default button, OK answers Return from elsewhere in the dialog; on the rows,
    // panProject_Key takes Return first. Both end in Finish.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmVisualOpen::Finish);
    cmdCancel = new PushButtonCP(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(299, 380 + kPathHeight, 100, 20);
    cmdCancel->setAutoDefault(false);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    UI::LeaveLike(this, cmdCancel);
    setTabOrder(panProject, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, cmdFolder);
}

void frmVisualOpen::Event_Open() {
    const Local::RECTWH stored = Local::PROF ? Local::PROF->OpenWindowPos() : Local::RECTWH{};
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize();
    const QWidget* main = Local::Neighbours.frmMAIN.data();
    // The window is placed relative to its parent's top-level window, else the main window; with
    // neither, the primary screen's size stands in as a rectangle at the origin.
    const QWidget* over = parentWidget() ? parentWidget()->window() : main;
    const QRect around = over ? over->geometry() : QRect(QPoint(), screenSize);
    setGeometry(OpenRect(stored, around));
    if (Local::LAN) {
        // The caption must be set before InitShow, since InitDir builds the title from it. Without
        // a language object the member's initial text stays.
        mCaption = Lan("VISUALOPEN", "Caption");
        cmdFolder->setText(Lan("VISUALOPEN", "Path"));
        cmdOK->setText(Local::LAN->CommonStr(Resource::LAN_OK));
        cmdCancel->setText(Local::LAN->CommonStr(Resource::LAN_CANCEL));
    }
    Common::GiveAltLetters(this, {cmdOK, cmdCancel});
    SelectProject = 0;
    InitShow();
    // Set last: until then resizeEvent leaves the layout alone, because InitShow above has done
    // it.
    FormLoaded = true;
}

void frmVisualOpen::InitShow() {
    // resizeEvent compares against this size, so a repeated event of the same size does not read
    // the folder again.
    mLaidOut = size();
    const Layout l = LayoutFor(width(), height());
    lblFolder->setGeometry(l.lblFolder);
    panProject->setGeometry(l.panProject);
    panProject->HasBorder();
    panProject->Cls();
    scrProject->setGeometry(l.scrProject);
    scrProject->show();
    scrProject->raise();
    cmdOK->setGeometry(l.cmdOK);
    cmdCancel->setGeometry(l.cmdCancel);
    cmdFolder->setGeometry(l.cmdFolder);
    // A new layout lists the folder again, because the row pictures are made to the canvas width
    // and must be rebuilt when it changes.
    InitDir(ProjectFolder());
}

void frmVisualOpen::InitDir(const core::FolderItem& folder) {
    pProject.clear();
    // Set before the path line and the rows are made: ShowFolderPath and ProjectFile both read it.
    mFolder = folder;
    // The title names the folder listed, by its own name: a whole path would outgrow the title bar.
    // The line above the rows gives the whole path.
    const QString shown = folder.IsNull() ? QString() : folder.Name();
    setWindowTitle(shown.isEmpty() ? mCaption : mCaption + QStringLiteral(" \u2014 ") + shown);
    ShowFolderPath();
    Common::MouseWait();
    TotalProject = Common::GetFileList(folder, QStringLiteral("blp;xml"), ProjectList);
    // A re-read that finds fewer projects leaves no selection pointing past the list.
    if (SelectProject > TotalProject) SelectProject = 0;
    ShowProjectList();
    panProject->Flush();
    panProject->setFocusPolicy(TotalProject > 0 ? Qt::StrongFocus : Qt::NoFocus);
    // At the first opening the window is not visible yet, and showEvent gives the focus instead.
    if (TotalProject > 0 && isVisible()) panProject->setFocus(Qt::OtherFocusReason);
    Common::MouseNormal();
}

// Valid for i from 0 to TotalProject - 1; callers holding SelectProject, which counts from 1,
// subtract one.
core::FolderItem frmVisualOpen::ProjectFile(int32_t i) const { return mFolder.Child(ProjectList.at(i)); }

// Draws only into the row's stored picture; nothing shows until LocateProjectList copies it to the
// canvas. ShowProjectList must have sized pProject and mRowMessages first.
void frmVisualOpen::DrawRow(int32_t i, int32_t state) {
    QImage& row = pProject[size_t(i)];
    QPainter g(&row);
    const core::FolderItem file = ProjectFile(i);
    QString failure;
    if (!ProjectRows::DrawProjectRow(g, row.size(), file, state, state == 1, QString(), &failure)) {
        // The row says what an open of the file would say, the reason with it.
        if (failure.isEmpty()) failure = Common::MainText(QStringLiteral("OpenError"), file.Name());
        ProjectRows::DrawRowMessage(g, row.size(), failure);
    }
    // Stored after a success too, when it is empty, so a file that has become readable loses its
    // old message.
    mRowMessages[size_t(i)] = failure;
}

void frmVisualOpen::ShowFolderPath() {
    const QString path = mFolder.IsNull() ? QString() : mFolder.NativePath();
    // The width is kept at 1 or more, and the tool tip below carries the path unshortened.
    lblFolder->setText(lblFolder->fontMetrics().elidedText(path, Qt::ElideMiddle, std::max(lblFolder->width(), 1)));
    lblFolder->setToolTip(path);
}

QString frmVisualOpen::RowMessage(int32_t i) const {
    return i >= 0 && size_t(i) < mRowMessages.size() ? mRowMessages[size_t(i)] : QString();
}

void frmVisualOpen::DrawEmptyFolder() {
    // Leaves out the scroll bar and one pixel at each edge. Each side is at least 1, because an
    // image without area is null and cannot be painted on.
    QImage notice(std::max(panProject->ScaleWidth() - scrProject->width() - 2, 1), std::max(panProject->ScaleHeight() - 2, 1),
                  QImage::Format_ARGB32_Premultiplied);
    notice.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is handed to the canvas.
        QPainter g(&notice);
        g.setPen(palette().color(QPalette::Text));
        g.setFont(font());
        g.drawText(notice.rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, Lan("VISUALOPEN", "Empty"));
    }
    panProject->DrawPicture(notice, 1, 1, 0, 0);
}

void frmVisualOpen::ShowProjectList() {
    if (TotalProject == 0) {
        mRowMessages.clear();
        panProject->Cls();
        DrawEmptyFolder();
        panProject->Flush();
        {
            // The change is made quietly: a valueChanged that got through would run
            // LocateProjectList, whose Cls would wipe the notice just drawn.
            const Local::QuietChange quiet;
            scrProject->setMaximum(0);
            scrProject->setValue(0);
        }
        scrProject->setEnabled(false);
        scrProject->update();
        return;
    }
    // The row width: the canvas less the scroll bar and one pixel at each side, which is why rows
    // are drawn at x = 1.
    PSW = panProject->ScaleWidth() - scrProject->width() - 2;
    pProject.assign(size_t(TotalProject), QImage());
    mRowMessages.assign(size_t(TotalProject), QString());
    // Every row is drawn once here, so that scrolling only copies finished pictures and does not
    // go back to the project files.
    for (int32_t i = 0; i < TotalProject; ++i) {
        pProject[size_t(i)] = QImage(std::max(PSW, 1), kRowHeight, QImage::Format_ARGB32_Premultiplied);
        pProject[size_t(i)].fill(Qt::transparent);
        DrawRow(i, 1);
    }
    {
        // Quiet again, so that moving the bar does not draw the list before the selected row is
        // ready; LocateProjectList runs once at the end.
        const Local::QuietChange quiet;
        const int32_t m = ScrollMaximum(TotalProject, panProject->ScaleHeight());
        scrProject->setMaximum(m);
        scrProject->setValue(0);
        if (m > 0) scrProject->setPageStep(50);
        scrProject->setEnabled(m > 0);
    }
    // InitDir has already dropped a selection past the end, so the index is in range. With
    // SelectProject at 3, picture 2 is drawn over in state 2.
    if (SelectProject > 0) DrawRow(SelectProject - 1, 2);
    LocateProjectList();
}

// Puts the stored pictures on the canvas for the present scroll value. Whatever changes a row
// picture, the scroll value or the focus must come through here to be seen.
void frmVisualOpen::LocateProjectList() {
    const int32_t v = scrProject->value();
    const Span span = VisibleRows(v, panProject->ScaleHeight(), TotalProject);
    panProject->Cls();
    // The second bound matters while InitDir works: it empties pProject before TotalProject is
    // renewed, and a redraw in between must not index missing pictures.
    for (int32_t i = span.first; i <= span.last && i < int32_t(pProject.size()); ++i)
        panProject->DrawPicture(pProject[size_t(i)], 1, RowTop(i, v), 0, 0);
    // Cls has removed the focus frame, so it is drawn anew each time, over the rows and short of
    // the scroll bar.
    if (panProject->hasFocus())
        panProject->DrawRect(0, 0, panProject->ScaleWidth() - scrProject->width(), panProject->ScaleHeight(),
                             palette().color(QPalette::Highlight), 1);
    panProject->Flush();
}

void frmVisualOpen::panProject_MouseDown(int, int y) {
    const std::optional<int32_t> row = RowAt(scrProject->value(), y, TotalProject);
    // A press that meets no row leaves the selection as it is.
    if (row) SelectRow(*row);
}

void frmVisualOpen::SelectRow(int32_t row) {
    if (row < 0 || row >= TotalProject) return;
    // The old row goes back to state 1 while SelectProject still names it. Choosing the same row
    // again draws it in state 1 and then in state 2.
    if (SelectProject > 0 && SelectProject <= TotalProject) DrawRow(SelectProject - 1, 1);
    SelectProject = row + 1;
    DrawRow(row, 2);
    // A value comes back only when the bar has to move; it is set quietly because the list is
    // redrawn below in either case.
    if (const auto n = ScrollToShow(SelectProject, scrProject->value(), panProject->ScaleHeight(), scrProject->maximum())) {
        const Local::QuietChange quiet;
        scrProject->setValue(*n);
    }
    LocateProjectList();
}

void frmVisualOpen::panProject_MouseWheel(double deltaY) {
    // Not quiet, unlike SelectRow: the redraw comes from valueChanged, and a turn that leaves the
    // value unchanged draws nothing.
    scrProject->setValue(WheelValue(scrProject->value(), deltaY, scrProject->pageStep(), scrProject->maximum()));
}

void frmVisualOpen::scrProject_ValueChanged() {
    if (Local::NoAutoChange) return;
    LocateProjectList();
}

// False lets the key go on to the canvas and the dialog, so Escape and Tab keep their usual work.
// With no rows that holds for every key.
bool frmVisualOpen::panProject_Key(int key) {
    if (TotalProject == 0) return false;
    // This is -1 when nothing is selected, so Down then picks row 0.
    const int32_t current = SelectProject - 1;
    // At least one row, so that the page keys still move on a canvas lower than one row.
    const int32_t page = std::max(1, panProject->ScaleHeight() / kRowPitch);
    switch (key) {
    case Qt::Key_Up: SelectRow(current < 0 ? 0 : std::max(0, current - 1)); return true;
    case Qt::Key_Down: SelectRow(std::min(TotalProject - 1, current + 1)); return true;
    case Qt::Key_PageUp: SelectRow(std::max(0, current - page)); return true;
    // With no selection the page counts from row 0. With 12 rows, a page of 4 and row 9 current,
    // 13 is cut to 11, the last row.
    case Qt::Key_PageDown: SelectRow(std::min(TotalProject - 1, std::max(0, current) + page)); return true;
    case Qt::Key_Home: SelectRow(0); return true;
    case Qt::Key_End: SelectRow(TotalProject - 1); return true;
    case Qt::Key_Space:
        if (current < 0) SelectRow(0);
        return true;
    case Qt::Key_Return:
    // Return counts as taken even with nothing selected; Finish then does nothing and the window
    // stays open.
    case Qt::Key_Enter: Finish(); return true;
    default: return false;
    }
}

bool frmVisualOpen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panProject) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Keys with Ctrl or Alt are passed on, so that shortcuts and the buttons' Alt letters
            // still work while the rows hold the keyboard.
            if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && panProject_Key(key->key())) return true;
        }
        // The rows show that they hold the keyboard by a frame.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // Skipped for an empty folder, where a redraw would clear the notice. The focus event
            // is not consumed, so the canvas still gets it.
            if (TotalProject > 0) LocateProjectList();
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            // The first press of the pair has already gone to panProject_MouseDown, so Finish
            // finds the row selected.
            Finish();
            return true;
        }
        if (event->type() == QEvent::Wheel) {
            // A unit is one notch; a turn toward the user scrolls down.
            const auto* wheel = static_cast<QWheelEvent*>(event);
            // Qt reports 120 for one notch away from the user, which becomes -1.0 here; a finer
            // device's 60 becomes -0.5.
            panProject_MouseWheel(-wheel->angleDelta().y() / 120.0);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmVisualOpen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (TotalProject > 0) panProject->setFocus(Qt::OtherFocusReason);
}

void frmVisualOpen::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The size the open handler gave arrives again when the window first shows: nothing to redo.
    if (FormLoaded && size() != mLaidOut) InitShow();
}

// OK, Cancel and the close button all end here, so the rectangle is kept however the window
// closes; mClosed lets it be stored only once.
void frmVisualOpen::done(int result) {
    if (!mClosed && Local::PROF) {
        // The geometry without the window frame, matching the setGeometry in Event_Open, so the
        // window does not creep by the frame's size from one opening to the next.
        const QRect g = geometry();
        Local::RECTWH r;
        r.x = g.x();
        r.y = g.y();
        r.w = g.width();
        r.h = g.height();
        Local::PROF->OpenWindowPos(r);
    }
    mClosed = true;
    QDialog::done(result);
}

void frmVisualOpen::Finish() {
    // With no row selected OK does nothing and the window stays open.
    if (SelectProject < 1 || SelectProject > TotalProject) return;
    const core::FolderItem file = ProjectFile(SelectProject - 1);
    // Closes first, so that the rectangle is stored and the window is off the screen before the
    // project starts to open.
    accept();
    if (Local::EDIT) Local::EDIT->ProjectOpen(file, false);
}

void frmVisualOpen::cmdFolder_Action() {
    const core::FolderItem chosen = ChooseFolder()(this, Lan("VISUALOPEN", "Path"), ProjectFolder());
    if (chosen.IsNull()) return;
    // The number belongs to the old folder's list; kept, it would select whatever file stands at
    // that place in the new one.
    SelectProject = 0;
    // Stored before the listing, because InitShow takes the folder from the settings again at the
    // next resize.
    if (Local::PROF) Local::PROF->ProjectPath(chosen);
    InitDir(chosen);
}
