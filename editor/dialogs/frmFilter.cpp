// The filter dialog's window: its controls at their design places, the open sequence, the relayout
// on resize, OK, Cancel and closing.
#include "editor/dialogs/frmFilter.h"
#include "editor/foundation/QuietChange.h"
#include "editor/ui/PlaceControl.h"
#include "editor/ui/DetachChildren.h"

#include "editor/foundation/BundleItems.h"
#include "editor/dialogs/FilterDialogGeometry.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/CommonPictures.h"
#include "editor/foundation/CommonWaits.h"
#include "editor/foundation/LocalFilterKinds.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/WindowLeave.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSlider>
#include <QToolButton>

#include <stdexcept>

namespace {

using namespace FilterGeometry;

// Design places in window coordinates; the panel's members are placed relative to their parent.
constexpr QRect kPanel(402, 14, kPanelWidth, 390);
// The gaps between the panel and the window's right and bottom edges at design size. PlacePanel
// holds them constant, so extra width and height go to the preview and the panel's lists.
constexpr int kPanelRight = kDesignWidth - 402 - kPanelWidth;    // 13
constexpr int kPanelBottom = kDesignHeight - 14 - 390;           // 20
// OK stands at 354 in the window, which is 340 in the panel, and so 50 above the panel's bottom at
// 390. Keeping the distance from the bottom lets the button follow a panel of another height.
constexpr int kOkFromBottom = 390 - (354 - 14);                  // 50
constexpr int kCancelFromBottom = 390 - (382 - 14);              // 22

using UI::Place;

using UI::Indexed;

// The order matches the indexes of cmdTool and of the Tools flags; index 3 falls to the default.
const QImage& ToolIcon(int index) {
    switch (index) {
    case 0: return ICON_ADD();
    case 1: return ICON_DEL();
    case 2: return ICON_MOVEUP();
    default: return ICON_MOVEDOWN();
    }
}

}  // namespace

// The target is made first, since Event_Open takes the picture's size and the title from it. An
// unknown Local::EditFilterFor throws here; ShowModal tests for that beforehand and returns false
// instead. CreateControls must run before Event_Open, which writes into the controls.
frmFilter::frmFilter(QWidget* parent) : QDialog(parent) {
    mTarget = MakeFilterTarget(Local::EditFilterFor);
    if (!mTarget) throw std::logic_error("the filter dialog has no target " + std::to_string(Local::EditFilterFor));
    setObjectName(QStringLiteral("frmFilter"));
    setWindowTitle(QStringLiteral("Filter"));
    // With CustomizeWindowHint the window gets just the hints listed, and a close button is not
    // among them.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    setMaximumSize(32000, 32000);
    // Qt holds back the resize event of a hidden widget until it is shown, so resizeEvent does not
    // run here, where panCont does not exist yet.
    resize(kDesignWidth, kDesignHeight);
    setSizeGripEnabled(true);
    CreateControls();
    UI::LeaveLike(this, cmdCancel);
    Event_Open();
}

// A dialog destroyed without passing through done still gets its Event_Close, which puts the old
// chain back. mClosed keeps it from running twice.
frmFilter::~frmFilter() {
    if (!mClosed) {
        mClosed = true;
        Event_Close();
    }
    UI::DetachChildren(this);
}

// Returns true when the user pressed OK. ChooseCancel starts as true and cmdOK_Action clears it,
// so leaving by another way, or having no target, counts as cancelled. The target made here is a
// mere test; the dialog makes its own.
bool frmFilter::ShowModal(QWidget* parent) {
    Local::ChooseCancel = true;
    if (!MakeFilterTarget(Local::EditFilterFor)) return false;
    frmFilter dialog(parent);
    dialog.exec();
    return !Local::ChooseCancel;
}

// Builds the controls at design size; coordinates are relative to the parent, so those in the
// panel count from the panel's corner. The signals of the lists, slider and field are connected at
// the end, so that setting them up does not call handlers before the dialog is ready.
void frmFilter::CreateControls() {
    PB = Place(new CanvasAR(this), QStringLiteral("PB"), 20, 14, 345, 344);
    // A click on the preview can take the focus, which makes the number field lose it and so have
    // its text checked.
    PB->setFocusPolicy(Qt::ClickFocus);
    PB->setAttribute(Qt::WA_TranslucentBackground);
    PB->BackColor(palette().color(QPalette::Window));

    panCont = Place(new QWidget(this), QStringLiteral("panCont"), kPanel.left(), kPanel.top(), kPanel.width(), kPanel.height());
    fraFilter[0] = Place(new QGroupBox(QStringLiteral("Setting"), panCont), Indexed("fraFilter", 0), 0, 0, 144, 187);
    lblFilter[0] = Place(new QLabel(QStringLiteral("List"), fraFilter[0]), Indexed("lblFilter", 0), 12, 19, 132, 16);
    lstFilters = Place(new QListWidget(fraFilter[0]), QStringLiteral("lstFilters"), 12, 39, 124, 95);
    lstFilters->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstFilters->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstFilters->setSelectionMode(QAbstractItemView::SingleSelection);
    lblFilter[1] = Place(new QLabel(QString(), fraFilter[0]), Indexed("lblFilter", 1), 12, 142, 84, 16);
    txtFilter = Place(new TextFieldAS(fraFilter[0]), QStringLiteral("txtFilter"), 99, 140, 36, 19);
    txtFilter->setAlignment(Qt::AlignCenter);
    txtFilter->setEnabled(false);
    scrFilter = Place(new QSlider(Qt::Horizontal, fraFilter[0]), QStringLiteral("scrFilter"), 12, 162, 124, 19);
    scrFilter->setRange(1, FilterControls::kDesignSliderMaximum);
    scrFilter->setSingleStep(1);
    scrFilter->setPageStep(1);
    scrFilter->setTracking(true);

    fraFilter[1] = Place(new QGroupBox(QStringLiteral("Sequence"), panCont), Indexed("fraFilter", 1), 0, 191, 144, 141);
    for (int i = 0; i < 4; ++i) {
        cmdTool[size_t(i)] = Place(new QToolButton(fraFilter[1]), Indexed("cmdTool", i), 10 + 32 * i, 23, 28, 24);
        cmdTool[size_t(i)]->setIconSize(QSize(16, 16));
        connect(cmdTool[size_t(i)], &QToolButton::clicked, this, [this, i] { cmdTool_Action(i); });
    }
    lstFilter = Place(new QListWidget(fraFilter[1]), QStringLiteral("lstFilter"), 10, 52, 124, 79);
    lstFilter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstFilter->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstFilter->setSelectionMode(QAbstractItemView::SingleSelection);

    cmdOK = Place(new PushButtonCP(QStringLiteral("OK"), panCont), QStringLiteral("cmdOK"), 34, 340, 78, 20);
    // Enter presses OK. Cancel has autoDefault off, so it does not become the default button when
    // it gets the focus.
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdCancel = Place(new PushButtonCP(QStringLiteral("Cancel"), panCont), QStringLiteral("cmdCancel"), 34, 368, 78, 20);
    cmdCancel->setAutoDefault(false);

    connect(lstFilters, &QListWidget::itemSelectionChanged, this, &frmFilter::lstFilters_Change);
    connect(lstFilter, &QListWidget::itemSelectionChanged, this, &frmFilter::lstFilter_Change);
    connect(lstFilter, &QListWidget::itemChanged, this, &frmFilter::lstFilter_CellAction);
    connect(scrFilter, &QSlider::valueChanged, this, &frmFilter::scrFilter_ValueChanged);
    connect(txtFilter, &TextFieldAS::LostFocus, this, &frmFilter::txtFilter_LostFocus);
    connect(cmdOK, &QPushButton::clicked, this, &frmFilter::cmdOK_Action);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFilter::cmdCancel_Action);
}

// Gives an empty string when there is no language object, so captions set through it are then
// blank.
QString frmFilter::Lan(const QString& key) const {
    return Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("FILTER"), key) : QString();
}

// Kinds count from 1 and list rows from 0, so kind 1 is row 0. The names are read from lstFilters,
// which Event_Open must have filled before ShowControls asks for one. A number that is no kind
// gives an empty name.
QString frmFilter::KindName(int32_t kind) const {
    return Local::IsFilterKind(kind) ? lstFilters->item(kind - 1)->text() : QString();
}

// Prepares everything except the preview picture, which waits for showEvent. FormLoaded stays
// false meanwhile, so a resize event that arrives early places the panel but draws nothing.
void frmFilter::Event_Open() {
    FormLoaded = false;
    PressButtonExit = false;
    {
        const Local::QuietChange quiet;
        scrFilter->setValue(1);
        scrFilter->setEnabled(false);
    }
    // Start comes before the target's frame size is read and before the chain is remembered.
    mTarget->Start();
    FrameWidth = mTarget->FrameWidth;
    FrameHeight = mTarget->FrameHeight;
    // The chain as it stands before the user's first edit; Event_Close puts it back unless OK was
    // pressed.
    OldFilter = Local::EditFilter;

    // The window fitted to the picture and centred over the main window.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(kDesignWidth, kDesignHeight);
    const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect mainRect = main ? main->geometry() : QRect(QPoint(0, 0), screenSize);
    const WindowPlace place = WindowFit(FrameWidth, FrameHeight, kPanelWidth, screenSize, mainRect);
    if (place.maximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        resize(place.rect.size());
        move(place.rect.topLeft());
    }
    // Called by hand because the hidden window has had no resize event yet. AdjustPanel must come
    // second: it works from the position of OK that PlacePanel has just set.
    PlacePanel();
    AdjustPanel();

    setWindowTitle(mTarget->Title);
    fraFilter[0]->setTitle(Lan(QStringLiteral("Setting")));
    fraFilter[1]->setTitle(Lan(QStringLiteral("Sequence")));
    lblFilter[0]->setText(Lan(QStringLiteral("List")));
    lblFilter[1]->clear();
    for (int i = 0; i < 4; ++i) cmdTool[size_t(i)]->setToolTip(Lan(QStringLiteral("Tool") + QString::number(i)));
    {
        const Local::QuietChange quiet;
        // Row t - 1 gets kind t, the order KindName relies on.
        for (int t = 1; t <= Local::kFilterKinds; ++t) lstFilters->addItem(Lan(QStringLiteral("Name") + QString::number(t)));
    }
    if (Local::LAN) {
        cmdOK->setText(Local::LAN->CommonStr(0));
        cmdCancel->setText(Local::LAN->CommonStr(1));
    }
    // ShowControls copies the state of mChain into the controls, so the chain has to be opened
    // first.
    mChain.Open();
    ShowControls();
}

// Show events can come again, for instance when a minimised window is restored; mShown limits the
// first drawing to the first of them.
void frmFilter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (mShown) return;
    mShown = true;
    InitShowFilter();
    FormLoaded = true;
}

// The panel follows every resize, but the lists and the preview are redone here only once the
// first show is over.
void frmFilter::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    PlacePanel();
    if (!FormLoaded) return;
    AdjustPanel();
    InitShowFilter();
}

// At design size h is 390, which puts OK at 340 and Cancel at 368. A window 100 pixels taller
// gives 490, 440 and 468. A window lower than the margins gives a height of 0, not a negative one.
void frmFilter::PlacePanel() {
    const int h = std::max(0, height() - kPanel.top() - kPanelBottom);
    panCont->setGeometry(width() - kPanelRight - kPanelWidth, kPanel.top(), kPanelWidth, h);
    cmdOK->move(cmdOK->x(), h - kOkFromBottom);
    cmdCancel->move(cmdCancel->x(), h - kCancelFromBottom);
}

// Shares the height above OK between the two groups, then hangs the label, field and slider below
// the list of kinds. With the design list at 39 and 95 high, labelTop is 39 + 95 + 8 = 142, the
// field sits at 140 and the slider at 162, the places CreateControls gave them.
void frmFilter::AdjustPanel() {
    const PanelPlace p = FilterGeometry::AdjustPanel(fraFilter[0]->y(), cmdOK->y());
    fraFilter[0]->resize(fraFilter[0]->width(), p.group0Height);
    fraFilter[1]->setGeometry(fraFilter[1]->x(), p.group1Top, fraFilter[1]->width(), p.group1Height);
    lstFilter->resize(lstFilter->width(), std::max(0, p.chainHeight));
    lstFilters->resize(lstFilters->width(), std::max(0, p.kindsHeight));
    const int labelTop = lstFilters->y() + lstFilters->height() + 8;
    lblFilter[1]->move(lblFilter[1]->x(), labelTop);
    txtFilter->move(txtFilter->x(), labelTop - 2);
    scrFilter->move(scrFilter->x(), labelTop + 20);
}

// Fits the preview to the window and remembers its size, which ShowFilter passes to the target.
// FrameWidth and FrameHeight must have been set by Event_Open.
void frmFilter::InitShowFilter() {
    const QRect r = FilterGeometry::PreviewFit(size(), panCont->width(), FrameWidth, FrameHeight);
    ShowWidth = r.width();
    ShowHeight = r.height();
    PB->setGeometry(r);
    PB->AutoRedraw();
    ShowFilter();
}

// Brings the controls in line with mChain and Local::EditFilter; the handlers change the chain
// first and then call this. The quiet scope keeps the setters from running those handlers again.
// Controls are mostly written only where they differ, which leaves selection and cursor alone when
// nothing has changed.
void frmFilter::ShowControls() {
    const Local::QuietChange quiet;
    const FilterControls& c = mChain.Controls();
    const Local::FILTER_PARAM& chain = Local::EditFilter;
    // The chain list: one row an entry, its box ticked when the entry is on.
    while (lstFilter->count() > chain.Total) delete lstFilter->takeItem(lstFilter->count() - 1);
    // Existing rows are reused and missing ones added at the end; surplus rows were removed above,
    // so row i stands for Blocks[i].
    for (int32_t i = 0; i < chain.Total; ++i) {
        if (i >= lstFilter->count()) {
            auto* item = new QListWidgetItem(lstFilter);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);  // a box from the start, also for an entry switched off
        }
        QListWidgetItem* item = lstFilter->item(i);
        const QString name = KindName(chain.Blocks[i].Type);
        if (item->text() != name) item->setText(name);
        const Qt::CheckState state = chain.Blocks[i].Visible == 1 ? Qt::Checked : Qt::Unchecked;
        if (item->checkState() != state) item->setCheckState(state);
    }
    if (c.ChainRow >= 0 && c.ChainRow < lstFilter->count()) {
        // A row can be the current one without being selected, so both are tested.
        if (lstFilter->currentRow() != c.ChainRow || !lstFilter->item(c.ChainRow)->isSelected())
            lstFilter->setCurrentRow(c.ChainRow);
    } else {
        lstFilter->clearSelection();
    }
    if (c.KindRow >= 0) {
        if (lstFilters->currentRow() != c.KindRow || !lstFilters->item(c.KindRow)->isSelected())
            lstFilters->setCurrentRow(c.KindRow);
    } else if (lstFilters->currentRow() >= 0 || !lstFilters->selectedItems().isEmpty()) {
        // No kind is chosen: the list goes back to its top, and the current row is cleared along
        // with the selection, since clearSelection leaves it in place.
        lstFilters->scrollToTop();
        lstFilters->clearSelection();
        lstFilters->setCurrentRow(-1);
    }
    lblFilter[1]->setText(KindName(c.LabelKind));
    // The range must be set before the position, because QSlider clamps to its range: position 40
    // under an old maximum of 10 would end up as 10.
    if (scrFilter->maximum() != c.SliderMaximum) scrFilter->setRange(1, c.SliderMaximum);
    if (scrFilter->value() != c.SliderPosition) scrFilter->setValue(c.SliderPosition);
    scrFilter->setEnabled(c.ParamEnabled);
    if (txtFilter->text() != c.Text) txtFilter->setText(c.Text);
    txtFilter->setEnabled(c.ParamEnabled);
    for (int i = 0; i < 4; ++i) Common::Enable(*cmdTool[size_t(i)], c.Tools[size_t(i)], ToolIcon(i));
}

void frmFilter::lstFilters_Change() {
    if (Local::NoAutoChange) return;
    mChain.PickKind(lstFilters->currentRow());
    ShowControls();
}

// An empty selection is ignored, so the chain keeps its chosen entry until another one is picked.
void frmFilter::lstFilter_Change() {
    if (Local::NoAutoChange) return;
    const QList<QListWidgetItem*> selected = lstFilter->selectedItems();
    if (selected.isEmpty()) return;
    mChain.SelectEntry(lstFilter->row(selected.front()));
    ShowControls();
}

// itemChanged reports new texts as well as ticks. The texts are set inside ShowControls under its
// quiet scope, so what gets past the guard is the user's tick.
void frmFilter::lstFilter_CellAction(QListWidgetItem* item) {
    if (Local::NoAutoChange || !item) return;
    mChain.ToggleEntry(lstFilter->row(item));
    ShowControls();
}

void frmFilter::cmdTool_Action(int index) {
    mChain.Tool(index);
    ShowControls();
}

// Updates the number alone instead of calling ShowControls. repaint draws it at once, without
// waiting for the event loop, so it keeps up with a slider being dragged.
void frmFilter::scrFilter_ValueChanged(int value) {
    if (Local::NoAutoChange) return;
    mChain.SliderMoved(value);
    const QString& text = mChain.Controls().Text;
    if (txtFilter->text() != text) {
        txtFilter->setText(text);
        txtFilter->repaint();
    }
}

// ShowControls then writes back the text the chain holds, which replaces what was typed if the two
// differ.
void frmFilter::txtFilter_LostFocus() {
    mChain.ValidateTextValue(txtFilter->text());
    ShowControls();
}

// The number is checked here too, because Enter can press OK while the field still has the focus
// and no LostFocus has come. PressButtonExit must be set before accept, which leads through done
// to Event_Close; otherwise the edits would be undone there.
void frmFilter::cmdOK_Action() {
    mChain.ValidateTextValue(txtFilter->text());
    ShowControls();
    Local::ChooseCancel = false;
    PressButtonExit = true;
    if (mTarget->Kind == 0) {
        // For a target of kind 0 the shared chain goes back to its old content before accept, so
        // it is already in place when Event_Close calls End. The other kinds leave the edited
        // chain there.
        Local::EditFilter = OldFilter;
        accept();
        Common::CleanUI();
        if (Local::EDIT) Local::EDIT->ChangeFilter();
    } else {
        accept();
        if (Local::EDIT) Local::EDIT->EditChanged();
        if (Local::NOWSEQ) Local::NOWSEQ->FrameViewRedraw(true);
    }
}

void frmFilter::cmdCancel_Action() {
    Local::ChooseCancel = true;
    reject();
}

// Both accept and reject end up here, so this is where closing work belongs. It runs before
// QDialog::done hides the window, and mClosed tells the destructor that it has been done.
void frmFilter::done(int result) {
    if (!mClosed) {
        mClosed = true;
        Event_Close();
    }
    QDialog::done(result);
}

// Without OK the old chain is restored first and then handed to the target by SetFilter, so the
// target does not keep the last edit. End comes last in both cases, after the target has its final
// chain.
void frmFilter::Event_Close() {
    if (!PressButtonExit) {
        Local::ChooseCancel = true;
        Local::EditFilter = OldFilter;
        SetFilter();
    }
    mTarget->End();
}

void frmFilter::SetFilter() { mTarget->Set(); }

// Draws at the size InitShowFilter stored. When the canvas has no picture handle the target is not
// asked to draw and the preview stays cleared; the movie's own preview is still refreshed.
void frmFilter::ShowFilter() {
    ++mDraws;
    PB->Cls();
    if (Declares::EnginePicture* h = PB->Handle()) mTarget->Show(*h, ShowWidth, ShowHeight);
    PB->Refresh();
    if (Local::MORPH) Local::MORPH->Preview();
}

void frmFilter::AddRefused() { Common::ErrInfoMsgBox(Lan(QStringLiteral("AddLimit"))); }

// Moving the focus here also takes it from the number field, if it was there, which has its text
// checked through txtFilter_LostFocus.
void frmFilter::FocusPreview() { PB->setFocus(); }
