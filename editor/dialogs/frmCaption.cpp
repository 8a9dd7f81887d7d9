// The caption dialog's window: its controls at their design places, the opening, OK, Cancel and
// closing, and the keys and focus changes it watches for its controls.
#include "editor/dialogs/frmCaption.h"

#include "editor/bindings/DeclaresGraphics.h"
#include "editor/dialogs/CaptionRules.h"
#include "editor/foundation/CommonWaits.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/ComboVB.h"
#include "editor/ui/DetachChildren.h"
#include "editor/ui/PlaceControl.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/WindowLeave.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

// A control at its design place in window coordinates, inside `parent` (the window, a group box or
// the frame box).
// The font frame and its list are kFontRoom wider than the design's, so that the list shows whole
// font names; everything right of the font frame moves over by as much.
constexpr int kFontRoom = frmCaption::kWidth - 710, kRightOfFont = 200;

// The design gives positions relative to the window, while Qt places a child relative to its
// parent, so the parent's own origin is worked out and passed along. A group box must therefore be
// placed before its children. kFontRoom is 734 - 710 = 24: a control designed at 205 goes to 229,
// one at 30 stays. Widths are not adjusted here; the font frame and its list add kFontRoom
// themselves.
template <typename W> W* Place(W* w, QWidget* window, const QString& name, int left, int top, int width, int height) {
    const QPoint origin = w->parentWidget() == window ? QPoint(0, 0) : w->parentWidget()->mapTo(window, QPoint(0, 0));
    return UI::Place(w, name, origin, left >= kRightOfFont ? left + kFontRoom : left, top, width, height);
}

using UI::Indexed;

// The order is that of lblFont and must match the label positions in CreateControls: 0 to 6 lie in
// the font frame, 7 to 9 in the text frame, 10 to 13 in the shadow frame. "Size" and "Color" each
// serve two labels.
constexpr const char* kLabelKeys[14] = {"Name", "Size",  "Color", "BSize", "BColor", "Style",    "Alignment",
                                        "Text", "XPos",  "YPos",  "Angle", "Color",  "Distance", "Size"};
// The first four belong to the caption's Style; the last, Vertical, is kept in its Alignment, as
// chkStyle_Action shows.
constexpr const char* kStyleKeys[5] = {"Bold", "Italic", "Underline", "Strikeout", "Vertical"};
constexpr const char* kAlignKeys[3] = {"Near", "Center", "Far"};

}  // namespace

// The target comes first because Event_Open reads its title and record. When there is none, the
// exception leaves before any control is made, and the destructor, which uses mTarget, does not
// run.
frmCaption::frmCaption(QWidget* parent) : QDialog(parent) {
    mTarget = MakeCaptionTarget(Local::EditCaptionFor);
    if (!mTarget) throw std::logic_error("the caption dialog has no target " + std::to_string(Local::EditCaptionFor));
    setObjectName(QStringLiteral("frmCaption"));
    setWindowTitle(QStringLiteral("Caption"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(kWidth, kHeight);
    CreateControls();
    Event_Open();
}

frmCaption::~frmCaption() {
    // Only a dialog destroyed without OK, Cancel or done gets here with mClosed unset; the flag
    // keeps the target from being dropped twice.
    if (!mClosed) {
        mClosed = true;
        if (!mApplied) mTarget->Drop();
    }
    UI::DetachChildren(this);
}

bool frmCaption::ShowModal(QWidget* parent) {
    // Set before anything can return, so that a refused target also reads as cancelled.
    Local::ChooseCancel = true;
    // A trial target, thrown away at once: it turns the constructor's exception into a plain
    // false.
    if (!MakeCaptionTarget(Local::EditCaptionFor)) return false;
    frmCaption dialog(parent);
    dialog.exec();
    return !Local::ChooseCancel;
}

// Creates the controls and connects them, but fills none. Parents are placed before their
// children, since Place asks for the parent's position.
void frmCaption::CreateControls() {
    cmdOK = Place(new PushButtonCP(QStringLiteral("OK"), this), this, QStringLiteral("cmdOK"), 614, 337, 78, 20);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdCancel = Place(new PushButtonCP(QStringLiteral("Cancel"), this), this, QStringLiteral("cmdCancel"), 614, 365, 78, 20);
    // Cancel does not become the default button when it gets the focus, so Return stays with OK.
    cmdCancel->setAutoDefault(false);
    PP = Place(new CanvasAR(this), this, QStringLiteral("PP"), 205, 21, 485, 298);
    PP->setFocusPolicy(Qt::NoFocus);
    // This place is provisional: InitShow fits the canvas to the frame's proportions, and it stays
    // hidden until ShowDemo has drawn it.
    P = Place(new CanvasAR(PP), this, QStringLiteral("P"), 390, 108, 167, 116);
    P->setFocusPolicy(Qt::StrongFocus);
    P->hide();
    // The filter brings the arrow keys to P_KeyDown; PP takes no focus, so the keys can only
    // arrive through P.
    P->installEventFilter(this);

    fraCaption[0] = Place(new QGroupBox(this), this, Indexed("fraCaption", 0), 20, 14, 174 + kFontRoom, 420);
    fraCaption[1] = Place(new QGroupBox(this), this, Indexed("fraCaption", 1), 205, 323, 176, 110);
    fraCaption[2] = Place(new QGroupBox(this), this, Indexed("fraCaption", 2), 393, 323, 212, 110);
    QWidget* font = fraCaption[0];
    QWidget* shadow = fraCaption[1];
    QWidget* text = fraCaption[2];

    struct Where {
        QWidget* parent;
        int left, top, width;
    };
    const Where labels[14] = {{font, 30, 31, 160},    {font, 30, 147, 78},   {font, 104, 147, 89}, {font, 30, 189, 78},
                              {font, 104, 189, 89},   {font, 32, 232, 153},  {font, 32, 331, 153}, {text, 404, 343, 140},
                              {text, 554, 343, 50},   {text, 554, 385, 50},  {shadow, 216, 343, 78},
                              {shadow, 298, 343, 78}, {shadow, 216, 385, 78}, {shadow, 298, 385, 78}};
    for (int i = 0; i < 14; ++i) {
        const Where& w = labels[i];
        auto* label = Place(new QLabel(w.parent), this, Indexed("lblFont", i), w.left, w.top, w.width, 16);
        label->setAutoFillBackground(true);
        lblFont[size_t(i)] = label;
    }
    lstFont = Place(new QListWidget(font), this, QStringLiteral("lstFont"), 30, 47, 155 + kFontRoom, 95);
    lstFont->setSelectionMode(QAbstractItemView::SingleSelection);
    lstFont->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lstFont->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(lstFont, &QListWidget::itemSelectionChanged, this, &frmCaption::lstFont_Change);

    const Where combos[5] = {{font, 30, 163, 73}, {font, 30, 206, 73}, {shadow, 216, 359, 73}, {shadow, 216, 402, 73},
                             {shadow, 298, 402, 73}};
    for (int i = 0; i < CaptionRules::kSizeBoxes; ++i) {
        const Where& w = combos[i];
        auto* box = Place(new ComboVB(w.parent), this, Indexed("cboSize", i), w.left, w.top, w.width, 20);
        box->setEditable(true);
        // Typed sizes are not added to the list, and without a completer a typed 1 is not filled
        // out to a listed size that starts with 1.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        // The filter watches for the focus leaving the box, when cboSize_LostFocus puts the text
        // in order.
        box->installEventFilter(this);
        connect(box, &ComboVB::Change, this, [this, i] { cboSize_Change(i); });
        cboSize[size_t(i)] = box;
    }
    const Where swatches[3] = {{font, 112, 163, 73}, {font, 112, 206, 73}, {shadow, 298, 359, 73}};
    for (int i = 0; i < 3; ++i) {
        const Where& w = swatches[i];
        auto* swatch = Place(new CanvasAR(w.parent), this, Indexed("pColor", i), w.left, w.top, w.width, 20);
        swatch->setFocusPolicy(Qt::NoFocus);
        connect(swatch, &CanvasAR::Click, this, [this, i] { pColor_Click(i); });
        pColor[size_t(i)] = swatch;
    }
    const int styleTops[5] = {249, 269, 289, 309, 408};
    for (int i = 0; i < 5; ++i) {
        auto* box = Place(new QCheckBox(font), this, Indexed("chkStyle", i), 30, styleTops[i], i < 4 ? 160 : 145, 16);
        // The clicked signal comes from the user and not from setChecked, so LoadCaption can set
        // the ticks without running the handler. The same holds for the alignment options below.
        connect(box, &QCheckBox::clicked, this, [this, i] { chkStyle_Action(i); });
        chkStyle[size_t(i)] = box;
    }
    for (int i = 0; i < 3; ++i) {
        // The three options share the font frame as parent, which is what makes Qt treat them as
        // one exclusive group.
        auto* option = Place(new QRadioButton(font), this, Indexed("optAlign", i), 30, 348 + 20 * i, 145, 16);
        connect(option, &QRadioButton::clicked, this, [this, i] { optAlign_Action(i); });
        optAlign[size_t(i)] = option;
    }
    txtText = Place(new QPlainTextEdit(text), this, QStringLiteral("txtText"), 404, 359, 140, 63);
    txtText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control and does not put a tab character into the caption.
    txtText->setTabChangesFocus(true);
    connect(txtText, &QPlainTextEdit::textChanged, this, &frmCaption::txtText_TextChange);
    const int posTops[2] = {359, 402};
    for (int i = 0; i < 2; ++i) {
        auto* field = Place(new TextFieldAS(text), this, Indexed("txtPos", i), 554, posTops[i], 41, 20);
        field->setAlignment(Qt::AlignCenter);
        // A position is read when its field is left, not at each keystroke, so a half-typed number
        // never moves the caption.
        connect(field, &TextFieldAS::LostFocus, this, [this, i] { txtPos_LostFocus(i); });
        txtPos[size_t(i)] = field;
    }

    connect(cmdOK, &QPushButton::clicked, this, &frmCaption::cmdOK_Action);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCaption::cmdCancel_Action);
    UI::LeaveLike(this, cmdCancel);
    // The order of these events matters: a move sets PickMode, the press notes the starting point
    // only if PickMode says the pointer is on the caption, and the drag relies on both.
    connect(P, &CanvasAR::MouseMove, this, &frmCaption::P_MouseMove);
    connect(P, &CanvasAR::MouseDown, this, &frmCaption::P_MouseDown);
    connect(P, &CanvasAR::MouseDrag, this, &frmCaption::P_MouseDrag);

    // The focus order of the design.
    QWidget* order[] = {cmdOK,       cmdCancel,   P,           txtText,     txtPos[0],   txtPos[1],
                        cboSize[2],  cboSize[3],  cboSize[4],  lstFont,     cboSize[0],  cboSize[1],
                        chkStyle[0], chkStyle[1], chkStyle[2], chkStyle[3], optAlign[0], optAlign[1],
                        optAlign[2], chkStyle[4]};
    // setTabOrder links one pair at a time, so the pairs must be set from first to last. The
    // colour swatches are absent because they take no focus.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

QString frmCaption::Lan(const QString& key) const {
    return Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("CAPTION"), key) : QString();
}

// Writes the texts in the chosen language, fills the lists and centres the window. LoadCaption
// comes last because it looks for the caption's font in the filled list.
void frmCaption::Event_Open() {
    setWindowTitle(mTarget->Title);
    fraCaption[0]->setTitle(Lan(QStringLiteral("Font")));
    fraCaption[1]->setTitle(Lan(QStringLiteral("Shadow")));
    fraCaption[2]->setTitle(Lan(QStringLiteral("Text")));
    for (int i = 0; i < 14; ++i) lblFont[size_t(i)]->setText(Lan(QString::fromLatin1(kLabelKeys[i])));
    for (int i = 0; i < 5; ++i) chkStyle[size_t(i)]->setText(Lan(QString::fromLatin1(kStyleKeys[i])));
    // Strikeout and Vertical cannot be clicked, but LoadCaption still sets their ticks and the
    // handlers still read them when another style or alignment is chosen.
    chkStyle[3]->setEnabled(false);
    chkStyle[4]->setEnabled(false);
    for (int i = 0; i < 3; ++i) optAlign[size_t(i)]->setText(Lan(QString::fromLatin1(kAlignKeys[i])));
    if (Local::LAN) {
        cmdOK->setText(Local::LAN->CommonStr(0));
        cmdCancel->setText(Local::LAN->CommonStr(1));
    }
    {
        // Filling the lists can raise change signals; the block ends the quiet period before
        // LoadCaption starts its own.
        const Local::QuietChange quiet;
        QStringList fonts;
        const int32_t n = Declares::libGetFontNameList(fonts);
        // Stops at the smaller of the returned count and the list's real length, so neither can
        // lead past the end.
        for (int32_t i = 0; i < n && i < fonts.size(); ++i) lstFont->addItem(fonts[i]);
        lstFont->sortItems(Qt::AscendingOrder);
        for (int i = 0; i < CaptionRules::kSizeBoxes; ++i) cboSize[size_t(i)]->addItems(CaptionRules::SizeRows(i));
    }
    PP->HasBorder();
    PP->Cls();
    PP->DrawBorder();
    for (CanvasAR* swatch : pColor) {
        swatch->HasBorder();
        swatch->DrawBorder();
    }
    // Centred over the main window, never above or left of the screen's origin.
    if (const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect m = main->geometry();
        // With the main window at left 100 and 1000 wide, the dialog goes to 100 + (1000 - 734) /
        // 2 = 233.
        move(std::max(0, m.left() + (m.width() - kWidth) / 2), std::max(0, m.top() + (m.height() - kHeight) / 2));
    }
    LoadCaption();
}

void frmCaption::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (mShown) return;
    // Set before InitShow, so the background is rendered for the first showing only, even if that
    // attempt throws.
    mShown = true;
    InitShow();
}

void frmCaption::cmdOK_Action() {
    if (mClosed) return;
    // A position typed but not yet left counts as typed.
    if (QWidget* focus = focusWidget()) {
        if (focus == txtPos[0]) txtPos_LostFocus(0);
        if (focus == txtPos[1]) txtPos_LostFocus(1);
    }
    // An unchanged caption takes the Cancel path: the target is dropped and ShowModal returns
    // false.
    if (mEditCaption->Operator_Compare(OldCaption.get()) == 0) {
        cmdCancel_Action();
        return;
    }
    Local::ChooseCancel = false;
    mApplied = true;
    // Must be set before accept, which calls done; otherwise done would drop the target and turn
    // the result into a rejection.
    mClosed = true;
    accept();
    Common::CleanUI();
    // The target gets the working copy itself, after the window has closed but before exec returns
    // to ShowModal.
    mTarget->Apply(mEditCaption);
}

void frmCaption::cmdCancel_Action() {
    if (mClosed) return;
    // Set before reject, so that done passes straight through and the target is dropped once.
    mClosed = true;
    mTarget->Drop();
    Local::ChooseCancel = true;
    reject();
}

void frmCaption::done(int result) {
    // The close box and Escape: as Cancel, nothing applied and the work picture released.
    if (!mClosed) {
        mClosed = true;
        mTarget->Drop();
        Local::ChooseCancel = true;
        result = QDialog::Rejected;
    }
    QDialog::done(result);
}

// Returns false for the arrow keys too, so the canvas still gets each key after the caption has
// moved.
bool frmCaption::eventFilter(QObject* watched, QEvent* event) {
    if (watched == P && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        int32_t code = 0;
        switch (key->key()) {
        case Qt::Key_Left: code = 28; break;
        case Qt::Key_Right: code = 29; break;
        case Qt::Key_Up: code = 30; break;
        case Qt::Key_Down: code = 31; break;
        default: break;
        }
        // Left with Control held, for example, arrives as code 28 with ctrl true; other keys keep
        // code 0 and are not passed on.
        if (code != 0) P_KeyDown(code, key->modifiers().testFlag(Qt::ControlModifier));
        return false;
    }
    // Focus lost to a popup, such as the box's own list, does not count as leaving the box.
    if (event->type() == QEvent::FocusOut) {
        const auto* focus = static_cast<QFocusEvent*>(event);
        for (int i = 0; i < CaptionRules::kSizeBoxes; ++i)
            if (watched == cboSize[size_t(i)] && focus->reason() != Qt::PopupFocusReason) cboSize_LostFocus(i);
    }
    return QDialog::eventFilter(watched, event);
}
