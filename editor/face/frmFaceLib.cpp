// The face library window: its one instance, its controls, opening at the stored place, closing,
// the buttons, and the routing of the panes' and fields' events to their handlers.
#include "editor/face/frmFaceLib.h"

#include "editor/foundation/BundleItems.h"
#include "editor/foundation/CommonPictures.h"
#include "editor/foundation/CommonWindows.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/SmallFont.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/WindowLeave.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Holds the one library window for Instance(), ShowPalette and closeEvent. The QPointer becomes
// null by itself when the widget is destroyed, so a window that its parent deletes leaves no
// dangling pointer here.
QPointer<frmFaceLib>& TheLibrary() {
    static QPointer<frmFaceLib> library;
    return library;
}

// Looks a text up in the FACELIBRARY section; without a loaded language it gives an empty string,
// so the tool tips are then empty.
QString Lan(const QString& key) {
    return Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("FACELIBRARY"), key) : QString();
}

// Picks the icon by the index that cmdDir, cmdDir_Action and the tips in Event_Open share: 1 and 3
// delete, 2 and 4 rename.
const QImage& ButtonIcon(int index) {
    switch (index) {
    case 0: return ICON_ADD();
    case 1:
    case 3: return ICON_DEL();
    default: return ICON_RENAME();
    }
}

// The bar lies inside its 300 pixel high pane: the pane runs from 14 to 314, the bar from 16 to
// 312, which leaves the border free at both ends. It starts disabled.
QScrollBar* MakeScroll(QWidget* window, const QString& name, int left, int top) {
    auto* bar = new QScrollBar(Qt::Vertical, window);
    bar->setObjectName(name);
    bar->setGeometry(left, top, 17, 296);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setSingleStep(1);
    bar->setPageStep(20);
    // With tracking on, valueChanged comes while the thumb is being dragged and not just on
    // release, so the pane can follow the drag.
    bar->setTracking(true);
    bar->setEnabled(false);
    return bar;
}

// Makes a name editor that stays hidden until a rename needs it. Base and text colours are fixed
// to black on white, so a dark system palette does not change them.
TextFieldAS* MakeField(QWidget* window, const QString& name, int left, int top, int width, const QFont& font) {
    auto* field = new TextFieldAS(window);
    field->setObjectName(name);
    field->setGeometry(left, top, width, 19);
    field->setFrame(false);
    field->setFont(font);
    QPalette white = field->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    field->setPalette(white);
    field->hide();
    return field;
}

// Whether a drag carries a local file.
bool CarriesFile(const QMimeData* data) {
    // No data counts as no file. Otherwise one local URL is enough, even among remote ones.
    if (!data) return false;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return true;
    return false;
}

// Qt's wheel notches (120 a step, positive away from the user) as steps towards the later rows.
double WheelSteps(const QWheelEvent& wheel) { return -wheel.angleDelta().y() / 120.0; }

}  // namespace

// Returns the runner by reference, so that a caller can put another function in its place. The
// default one blocks in QDrag::exec until the drag ends, offers both move and copy with move as
// the default, and returns the action that the drop settled on.
std::function<Qt::DropAction(QDrag*)>& frmFaceLib::RunDrag() {
    static std::function<Qt::DropAction(QDrag*)> run = [](QDrag* drag) {
        return drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    };
    return run;
}

frmFaceLib* frmFaceLib::Instance() { return TheLibrary().data(); }

// Brings the open window to the front, in which case `parent` is not used, or makes a new one. The
// constructor registers and shows the window itself, so the new pointer need not be kept.
void frmFaceLib::ShowPalette(QWidget* parent) {
    if (frmFaceLib* library = Instance()) {
        library->show();
        library->raise();
        library->activateWindow();
        return;
    }
    auto* library = new frmFaceLib(parent);
    library->setAttribute(Qt::WA_DeleteOnClose);
    library->raise();
    library->activateWindow();
}

// Gives a freshly built window even when one is open. close() runs closeEvent at once, which
// clears the instance pointer; ShowPalette then finds none and constructs a new window.
void frmFaceLib::ShowNewFace(QWidget* parent) {
    if (Local::FaceLibLoaded)
        if (frmFaceLib* library = Instance()) library->close();
    ShowPalette(parent);
}

frmFaceLib::frmFaceLib(QWidget* parent) : QWidget(parent, Qt::Tool) {
    // Registered before the controls are made and the opening runs, so that code called from there
    // already finds this window through Instance().
    TheLibrary() = this;
    setObjectName(QStringLiteral("frmFaceLib"));
    setWindowTitle(QStringLiteral("Face Library"));
    UI::LeaveLike(this);
    setFixedSize(kWidth, kHeight);
    CreateControls();
    Event_Open();
}

// A window deleted along with its parent gets no close event; its place is then stored here. After
// a normal close mClosed is set and nothing is stored twice.
frmFaceLib::~frmFaceLib() {
    if (!mClosed) Event_Close();
}

core::FolderItem frmFaceLib::LibChild(const QString& name) const {
    return Local::PROF ? Local::PROF->FaceLibPath().Child(name) : core::FolderItem();
}

// Builds the controls in fixed coordinates and wires them in two ways: mouse presses, scroll
// values and lost focus arrive as signals, while double clicks, keys, the wheel and drags arrive
// through eventFilter. It must run before Event_Open, which uses the panes and buttons without
// checking them.
void frmFaceLib::CreateControls() {
    const QFont system = QApplication::font();
    panLib = new CanvasAR(this);
    panLib->setObjectName(QStringLiteral("panLib"));
    panLib->setGeometry(194, 14, 510, 300);
    scrLib = MakeScroll(this, QStringLiteral("scrLib"), 686, 16);
    txtLibName = MakeField(this, QStringLiteral("txtLibName"), 223, 88, 64, UI::SmallFont(font()));
    panLibDir = new CanvasAR(this);
    panLibDir->setObjectName(QStringLiteral("panLibDir"));
    panLibDir->setGeometry(20, 14, 164, 300);
    txtDirName = MakeField(this, QStringLiteral("txtDirName"), 25, 108, 128, system);
    scrLibDir = MakeScroll(this, QStringLiteral("scrLibDir"), 166, 16);
    for (CanvasAR* pane : {panLibDir, panLib}) {
        pane->BackColor(QColor(0, 0, 0));
        // A click gives the pane the keyboard focus; without it the key presses handled in
        // DirPaneEvent and FacePaneEvent would not arrive.
        pane->setFocusPolicy(Qt::ClickFocus);
        pane->setAttribute(Qt::WA_MacShowFocusRect, false);
        pane->installEventFilter(this);
    }
    setTabOrder(panLibDir, panLib);
    // The scroll bars and the fields lie over their panes.
    for (QWidget* over : std::initializer_list<QWidget*>{scrLib, scrLibDir, txtLibName, txtDirName}) {
        over->raise();
        over->installEventFilter(this);
    }
    connect(panLibDir, &CanvasAR::MouseDown, this, &frmFaceLib::panLibDir_MouseDown);
    connect(panLib, &CanvasAR::MouseDown, this, &frmFaceLib::panLib_MouseDown);
    connect(panLib, &CanvasAR::MouseUp, this, [this](int, int) { panLib_MouseUp(); });
    connect(scrLibDir, &QScrollBar::valueChanged, this, &frmFaceLib::scrLibDir_ValueChanged);
    connect(scrLib, &QScrollBar::valueChanged, this, &frmFaceLib::scrLib_ValueChanged);
    connect(txtDirName, &TextFieldAS::LostFocus, this, &frmFaceLib::txtDirName_LostFocus);
    connect(txtLibName, &TextFieldAS::LostFocus, this, &frmFaceLib::txtLibName_LostFocus);
    // Rename face sits left of delete face under the grid.
    const int lefts[5] = {18, 56, 94, 227, 189};
    for (int i : {2, 1, 0, 3, 4}) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("cmdDir$") + QString::number(i));
        button->setGeometry(lefts[i], 320, 33, 24);
        // A button that took the focus when clicked would take it from an open name field and set
        // off that field's LostFocus handler.
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(16, 16));
        button->setIcon(QIcon(QPixmap::fromImage(ButtonIcon(i))));
        // Add alone is usable from the start.
        button->setEnabled(i == 0);
        connect(button, &QToolButton::clicked, this, [this, i] { cmdDir_Action(i); });
        cmdDir[size_t(i)] = button;
    }
}

// Used when no place is stored. Without a parent window the position is left alone; without a
// visible menu bar the top of the main window's contents serves as the reference.
void frmFaceLib::PlaceBelowMainMenus() {
    const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!main) return;
    // A tool window stays above its main window: opened where the window manager puts it, the
    // library would cover the main menu bar for as long as it is open. It opens over the main
    // window instead, centred across it, its frame just below the menu bar, inside the screen.
    int top = main->geometry().top();
    if (const QMenuBar* bar = main->findChild<QMenuBar*>(); bar && bar->isVisible())
        top = bar->mapToGlobal(QPoint(0, bar->height())).y();
    QPoint place(main->geometry().center().x() - kWidth / 2, top + 4);
    if (const QScreen* screen = main->screen()) {
        const QRect room = screen->availableGeometry();
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow. On a screen narrower than the window both bounds are the left edge, so
        // the window starts there.
        place.setX(std::clamp(place.x(), room.left(), std::max(room.left(), room.right() - kWidth)));
        // A window that would reach below the screen is moved up, but by this no further than the
        // top of the available area.
        place.setY(std::min(place.y(), std::max(room.top(), room.bottom() - kHeight)));
    }
    move(place);
}

// Opens in a fixed order: texts and button states, the place, showing, then the contents. The
// selections are set to 0 before the folder list and the faces are filled in.
void frmFaceLib::Event_Open() {
    Common::SetHUDStyle(this, false);
    Local::FaceLibLoaded = true;
    if (Local::LAN) setWindowTitle(Lan(QStringLiteral("Caption")));
    const char* tips[5] = {"Add", "Del", "Ren", "DelLib", "RenLib"};
    for (int i = 0; i < 5; ++i) cmdDir[size_t(i)]->setToolTip(Lan(QString::fromLatin1(tips[i])));
    for (int i = 1; i < 5; ++i) Common::Enable(*cmdDir[size_t(i)], false, ButtonIcon(i));
    // The stored place: left and top, only when a width was stored.
    const Local::RECTWH stored = Local::PROF ? Local::PROF->FaceLibPos() : Local::RECTWH{};
    // The stored width only tells that a place exists; the size comes from the constants, because
    // the window's size is fixed.
    if (stored.w > 0) setGeometry(stored.x, stored.y, kWidth, kHeight);
    else PlaceBelowMainMenus();
    panLibDir->BackColor(palette().color(QPalette::Window));
    panLib->BackColor(palette().color(QPalette::Window));
    panLibDir->HasBorder();
    panLib->HasBorder();
    show();
    raise();
    panLibDir->Refresh();
    panLib->Refresh();
    SelectLib = 0;
    SelectDir = 0;
    InitDir(QString());
    ShowLibDirList();
    ChangeLib();
    panLibDir->setAcceptDrops(true);
}

// Stores the place for the next opening. The width written here is above 0, which is what makes
// Event_Open use the place. Clearing FaceLibLoaded tells ShowNewFace that there is no window to
// close.
void frmFaceLib::Event_Close() {
    if (Local::PROF) {
        const QRect g = geometry();
        Local::RECTWH r;
        r.x = g.x();
        r.y = g.y();
        r.w = g.width();
        r.h = g.height();
        Local::PROF->FaceLibPos(r);
    }
    Local::FaceLibLoaded = false;
}

// A close event can reach the window more than once, so mClosed lets the storing run a single time
// and keeps the destructor from repeating it.
void frmFaceLib::closeEvent(QCloseEvent* event) {
    if (!mClosed) {
        mClosed = true;
        Event_Close();
        // Deletion on close is deferred, so the QPointer would still show this window for a while.
        // Without clearing it, a ShowPalette call straight after the close would bring back the
        // closing window instead of making a new one.
        if (TheLibrary().data() == this) TheLibrary() = nullptr;
    }
    QWidget::closeEvent(event);
}

// Switches the two buttons under the face grid together; buttons 1 and 2 are not touched.
void frmFaceLib::SetFaceButtons(bool enabled) {
    Common::Enable(*cmdDir[3], enabled, ICON_DEL());
    Common::Enable(*cmdDir[4], enabled, ICON_RENAME());
}

void frmFaceLib::cmdDir_Action(int index) { DoDirAction(index); }

void frmFaceLib::CloseNameField(TextFieldAS* field) {
    // A hidden field keeps the focus when no other control of the window takes the Tab key: the
    // keys would go on reaching the hidden field.
    const bool had = field->hasFocus();
    // The focus is read before hiding, since hiding a widget takes the focus from it.
    field->hide();
    // The focus goes to the field's own pane, and only if the field still had it: when the user
    // has already clicked another control, that control keeps it.
    if (had) (field == txtDirName ? panLibDir : panLib)->setFocus(Qt::OtherFocusReason);
}

// Returns true for the keys it uses up, so that the field does not see them. Return and Enter hand
// the text to the rename of the matching pane; Escape calls neither rename. Other keys go on to
// the field as normal typing.
bool frmFaceLib::NameFieldKey(TextFieldAS* field, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (field == txtDirName) DirRename(field->text());
        else LibRename(field->text());
        return true;
    }
    if (key == Qt::Key_Escape) {
        CloseNameField(field);
        return true;
    }
    return false;
}

// Returns true when the event is used up. Key presses are handled but return false, so the pane
// still gets them afterwards.
bool frmFaceLib::DirPaneEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        panLibDir_DoubleClick();
        return true;
    case QEvent::KeyPress:
        panLibDir_KeyDown(static_cast<QKeyEvent*>(event)->key());
        return false;
    case QEvent::Wheel:
        // Steps are signed towards the later rows: a notch towards the user has an angle of -120
        // and gives 1.0, and a finer device sending -30 gives 0.25.
        panLibDir_MouseWheel(WheelSteps(*static_cast<QWheelEvent*>(event)));
        return true;
    case QEvent::DragEnter: {
        // Only a face drag from the grid is followed over the rows; whether it may fall is told at
        // each move.
        auto* drag = static_cast<QDragEnterEvent*>(event);
        // DragStart must be set as well, so a file dragged in from another program is turned away.
        // Qt sends no move or drop events to the pane for a drag ignored here.
        if (DragStart && CarriesFile(drag->mimeData())) drag->acceptProposedAction();
        else drag->ignore();
        return true;
    }
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        const QPoint p = drag->position().toPoint();
        // panLibDir_DragOver returns true to refuse the place, hence the ignore on true. The
        // widget position is made relative to the canvas origin first: with an origin of 2, x 30
        // becomes 28.
        if (panLibDir_DragOver(p.x() - panLibDir->OrigiX(), p.y() - panLibDir->OrigiY(), CarriesFile(drag->mimeData())))
            drag->ignore();
        else drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QPoint p = drop->position().toPoint();
        // The place is checked again at the drop itself. panLibDir_DropObject receives no
        // position, so this call is the last one that is told where the drop fell.
        if (panLibDir_DragOver(p.x() - panLibDir->OrigiX(), p.y() - panLibDir->OrigiY(), CarriesFile(drop->mimeData()))) {
            drop->ignore();
            return true;
        }
        const bool copy = drop->proposedAction() == Qt::CopyAction;
        // The action is set before accept() and anything but a copy counts as a move.
        // acceptProposedAction() would put the proposed action back, and the drag's source would
        // be told that one.
        drop->setDropAction(copy ? Qt::CopyAction : Qt::MoveAction);
        drop->accept();
        panLibDir_DropObject(copy);
        return true;
    }
    default:
        return false;
    }
}

// Follows the same rule for its result as DirPaneEvent. It has no drag cases, because the window
// turns on drops for the folder pane alone.
bool frmFaceLib::FacePaneEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        panLib_DoubleClick();
        return true;
    case QEvent::KeyPress:
        panLib_KeyDown(static_cast<QKeyEvent*>(event)->key());
        return false;
    case QEvent::Wheel:
        panLib_MouseWheel(WheelSteps(*static_cast<QWheelEvent*>(event)));
        return true;
    default:
        return false;
    }
}

// Events not used up by a pane or field handler go on to the base class and then to the control
// itself.
bool frmFaceLib::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panLibDir) return DirPaneEvent(event) || QWidget::eventFilter(watched, event);
    if (watched == panLib) return FacePaneEvent(event) || QWidget::eventFilter(watched, event);
    if (watched == txtDirName || watched == txtLibName)
        return NameFieldKey(static_cast<TextFieldAS*>(watched), event) || QWidget::eventFilter(watched, event);
    // A press on a scroll bar takes the keyboard focus, which closes an open name editor.
    if ((watched == scrLib || watched == scrLibDir) && event->type() == QEvent::MouseButtonPress)
        static_cast<QWidget*>(watched)->setFocus();
    // A press on a scroll bar also ends here after taking the focus, so the bar still receives it
    // and scrolls.
    return QWidget::eventFilter(watched, event);
}
