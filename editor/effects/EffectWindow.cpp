// The effect windows' shared part (EffectWindow.h): the row controls, showing a slot, the colour
// chooser, clearing, the thumbnails' mouse and drops, and closing.
#include "editor/effects/EffectWindow.h"

#include "editor/dialogs/frmChooseRGBA.h"
#include "editor/effects/EffectRowControls.h"
#include "editor/foundation/CommonColors.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/ScreenFit.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/ContentScroll.h"
#include "editor/ui/DetachChildren.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/WindowLeave.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

using namespace EffectRows;
using namespace SeqEffect;

// Builds the slot rows of an effect window and carries their events to the handlers of the window.
// Open makes the controls and then runs the opening step; the Make functions fill arrays indexed
// by slot or parameter, which the showing functions later read. Signals run their handlers through
// Guard, and the thumbnails' presses, double clicks and drops arrive through eventFilter. The rows
// sit on the content of a scroll area, so a window lower than its rows can still reach them.
EffectWindow::EffectWindow(QWidget* parent, const QString& name, QSize size, const char* what)
    : QWidget(parent, Qt::Tool), mWhat(what), mScroll(new UI::ContentScroll(size, this)) {
    setObjectName(name);
    mScroll->setObjectName(QStringLiteral("panRows"));
    setFixedSize(size);
    UI::LeaveLike(this);
}

QWidget* EffectWindow::Panel() const { return mScroll->Content(); }

// ---- A screen without room for the whole window.

void EffectWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The width is settled after this from the new height. Changing it brings a second resize
    // event, which ends there because the width then matches.
    mScroll->setGeometry(rect());
    // Made lower than its rows, the window scrolls them and widens by the bar beside them.
    if (const int across = mScroll->WidthFor(height()); width() != across) setFixedWidth(across);
}

void EffectWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    KeepBelowMainMenus();
}

void EffectWindow::KeepBelowMainMenus() {
    // A window that shows its rows in full is left where it is; only one that already scrolls is
    // moved off the menus.
    if (Panel()->height() <= height()) return;
    const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    const QMenuBar* bar = main ? main->findChild<QMenuBar*>() : nullptr;
    if (!bar || !bar->isVisible()) return;
    // Brought to global coordinates, to be compared with the window's outer frame.
    const QRect menus(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    const QRect outside = Common::FramePlace(this);
    if (!outside.intersects(menus)) return;
    const QMargins frame = Common::FrameAllowance(this);
    const int top = menus.bottom() + 1;
    // QRect::bottom() is the last row inside, hence the + 1 here and for top. With menus ending at
    // row 43, an area ending at row 767 and frame margins of 28 and 0, top is 44 and room is 768 -
    // 44 - 28 = 696.
    const int room = Common::AvailableArea(this).bottom() + 1 - top - frame.top() - frame.bottom();
    if (room <= 0) return;
    if (height() > room) {
        // The constructor's setFixedSize also pins the minimum height, and resize would be held to
        // it, so the minimum comes down first.
        setMinimumHeight(std::min(minimumHeight(), room));
        resize(width(), room);
    }
    Common::PlaceFrame(this, {outside.x(), top});
}

EffectWindow::~EffectWindow() { UI::DetachChildren(this); }

// ---- Texts.

QString EffectWindow::Lan(const char* key) {
    return Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("EFFECT"), QString::fromLatin1(key)) : QString();
}

QString EffectWindow::Format(const char* key, const QString& argument) {
    return Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("EFFECT"), QString::fromLatin1(key), argument)
                      : QString();
}

QString EffectWindow::CommonText(int32_t index) { return Local::LAN ? Local::LAN->CommonStr(index) : QString(); }

// ---- Controls.

void EffectWindow::MakeOnBoxes(std::span<QCheckBox*> boxes, std::initializer_list<int> order,
                               std::span<const int> rowTops) {
    // The order list sets the sequence of creation, which Qt uses for the tab order and stacking,
    // while i stays the index into the boxes and rowTops. Both spans must reach past the highest
    // index listed.
    for (int i : order) {
        auto* c = Place(new QCheckBox(Panel()), Indexed("chkTurnOn", i), 20, rowTops[size_t(i)] + 5, 100, 29);
        c->setFont(SmallFont(c->font()));
        boxes[size_t(i)] = c;
        // toggled also fires when code changes the box; ShowSlot and ShowCleared therefore make
        // their changes inside Local::Quietly.
        connect(c, &QCheckBox::toggled, this, [this, i] { Guard([this, i] { chkTurnOn_Action(i); }); });
    }
}

void EffectWindow::MakeThumbs(std::span<CanvasAR*> thumbs, std::initializer_list<int> order,
                              std::span<const int> rowTops) {
    // A span is a view and not a copy: the array behind it must live as long as thumbnail events
    // can arrive, since SlotOfThumb searches it.
    mThumbs = thumbs;
    for (int i : order) {
        auto* c = Place(new CanvasAR(Panel()), Indexed("pStuff", i), 120, rowTops[size_t(i)], 40, 40);
        c->BackColor(QColor(0, 0, 0));
        c->setFocusPolicy(Qt::NoFocus);
        c->setAcceptDrops(true);
        // The filter sees a press before the canvas does, so mPressButton is already set when
        // Click is emitted.
        c->installEventFilter(this);
        thumbs[size_t(i)] = c;
        connect(c, &CanvasAR::Click, this, [this, i] {
            const bool contextual = mPressButton == Qt::RightButton;
            Guard([this, i, contextual] { pStuff_Click(i, contextual); });
        });
    }
}

QPushButton* EffectWindow::RowButton(const char* name, int slot, int left, int top, const QImage& icon,
                                     Handler handler) {
    auto* b = IconButton(Panel(), Indexed(name, slot), left, top, icon);
    // The slot and the member pointer are captured by value, so one handler serves a whole column
    // of buttons.
    connect(b, &QPushButton::clicked, this,
            [this, slot, handler] { Guard([this, slot, handler] { (this->*handler)(slot); }); });
    return b;
}

QCheckBox* EffectWindow::Box(const char* name, int index, QRect place, Handler handler, bool clickOnly) {
    auto* c = Place(new QCheckBox(QStringLiteral("S"), Panel()), Indexed(name, index), place.left(), place.top(),
                    place.width(), place.height());
    c->setFont(SmallFont(c->font()));
    auto run = [this, index, handler] { Guard([this, index, handler] { (this->*handler)(index); }); };
    // clicked comes from the user alone, toggled from setChecked in code as well. A clickOnly box
    // can thus be set by the program without running its handler.
    if (clickOnly)
        connect(c, &QCheckBox::clicked, this, run);
    else
        connect(c, &QCheckBox::toggled, this, run);
    return c;
}

void EffectWindow::MakeLabels(std::initializer_list<int> order, std::span<const int> blockTops, int height) {
    for (int k : order) {
        auto* l = Place(new QLabel(QStringLiteral("S"), Panel()), Indexed("lblEffects", k), 263, blockTops[size_t(k)] + 2,
                        87, height);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setFont(SmallFont(l->font()));
        lblEffects[size_t(k)] = l;
    }
}

void EffectWindow::MakeSliders(std::initializer_list<int> order, std::span<const int> blockTops, int sliderDown) {
    for (int k : order) {
        auto* s = Place(new QSlider(Qt::Horizontal, Panel()), Indexed("scrFilter", k), 273,
                        blockTops[size_t(k)] + sliderDown, 118, 19);
        // The slider works in whole steps from 0 to the parameter's max; FieldOf and SliderOf
        // convert between these steps and what the field and the record hold.
        s->setRange(0, kParam[size_t(k)].max);
        s->setSingleStep(1);
        s->setPageStep(10);
        // With tracking on, the handler runs during the drag and not just at its end.
        s->setTracking(true);
        s->setTickPosition(QSlider::NoTicks);
        scrFilter[size_t(k)] = s;
        connect(s, &QSlider::valueChanged, this, [this, k] { Guard([this, k] { scrFilter_ValueChanged(k); }); });
    }
}

void EffectWindow::MakeFields(std::initializer_list<int> order, std::span<const int> blockTops) {
    for (int k : order)
        txtFilter[size_t(k)] =
            Field("txtFilter", k, QRect(353, blockTops[size_t(k)], 36, 19), &EffectWindow::txtFilter_LostFocus);
}

TextFieldAS* EffectWindow::Field(const char* name, int index, QRect place, Handler handler) {
    auto* t = Place(new TextFieldAS(Panel()), Indexed(name, index), place.left(), place.top(), place.width(),
                    place.height());
    t->setAlignment(Qt::AlignCenter);
    t->setFont(SmallFont(t->font()));
    // The text is taken when the field is left, so half-typed numbers do not reach the handler.
    connect(t, &TextFieldAS::LostFocus, this,
            [this, index, handler] { Guard([this, index, handler] { (this->*handler)(index); }); });
    return t;
}

// ---- Showing and enabling.

void EffectWindow::ShowSlot(CanvasAR& thumb, QCheckBox& on, const StuffPack& r, bool colour, const QImage& icon) {
    // The old picture is wiped first, and the branches below each set the tooltip, so neither
    // outlives a change of the slot's content. A colour slot is shown by Para1 even if File is
    // set.
    thumb.Cls();
    if (colour) {
        thumb.FillColorDemo(r.Para1);
        // Para1 is signed, so a colour with alpha 128 or more is a negative number; the cast
        // restores its bit pattern.
        thumb.setToolTip(Common::ColorHelpString(uint32_t(r.Para1)));
    } else if (!r.File.IsNull()) {
        thumb.setToolTip(r.File.NativePath());
        if (icon.isNull())
            ShowThumb(thumb, r.File);  // without an engine it stays empty and still names its file
        else
            thumb.DrawPicture(icon, 0, 0, 0, 0);
    } else {
        thumb.setToolTip(QString());
    }
    thumb.Flush();
    Local::Quietly([&on, &r] { on.setChecked(r.On); });
}

void EffectWindow::EnableParam(int k, bool enabled) {
    // Slider and field k must both have been made: unlike ShowFieldAndRead, this does not test for
    // null.
    scrFilter[size_t(k)]->setEnabled(enabled);
    txtFilter[size_t(k)]->setEnabled(enabled);
}

void EffectWindow::ShowChosenAlpha() {
    // Reads the colour the chooser left in the shared globals. Entry 6 of both arrays must exist,
    // as it takes the alpha.
    const int32_t alpha = Common::GetAlphaValue(uint32_t(Local::ChooseEColorARGB));
    Local::Quietly([this, alpha] {
        scrFilter[6]->setValue(alpha);
        txtFilter[6]->setText(QString::number(alpha));
    });
}

Controls EffectWindow::ShowFieldAndRead(int k, std::span<QCheckBox* const> reverses) {
    txtFilter[size_t(k)]->setText(QString::number(FieldOf(k, scrFilter[size_t(k)]->value())));
    // Painted at once instead of at the next pass of the event loop, so the number keeps up with
    // the slider even when the caller goes on to longer work.
    txtFilter[size_t(k)]->repaint();
    Controls controls;
    // A window need not make every parameter; those without a slider keep the default value in the
    // result.
    for (int j = 0; j < kParams; ++j)
        if (scrFilter[size_t(j)]) controls.slider[size_t(j)] = scrFilter[size_t(j)]->value();
    // The caller's boxes fill reverse from index 0, so their order in the span gives them their
    // meaning, and there may be no more of them than reverse holds.
    for (size_t b = 0; b < reverses.size(); ++b) controls.reverse[b] = reverses[b]->isChecked();
    return controls;
}

// ---- Slot actions.

bool EffectWindow::ChooseColourOf(StuffPack& r) {
    Common::ARGB2EColor(r.Para1);
    frmChooseRGBA::ShowModal(this);
    // The chooser answers through the Local globals. After a cancel r keeps both its colour and
    // its on state.
    if (Local::ChooseCancel) return false;
    r.On = true;
    r.Para1 = Local::ChooseEColorARGB;
    return true;
}

void EffectWindow::TakeFile(StuffPack& r, int slot, const core::FolderItem& file) {
    r.File = file;
    r.On = true;
    // What is remembered for the slot is the folder of the file, and only when a profile exists.
    if (Local::PROF) Local::PROF->StuffPath(slot, file.Parent());
}

void EffectWindow::ShowCleared(QCheckBox& on, const StuffPack& r, std::initializer_list<int> params) {
    Local::Quietly([this, &on, &r, params] {
        // Switched off whatever r.On says, whereas the sliders follow r. The caller therefore
        // resets the record's values before calling this.
        on.setChecked(false);
        for (int k : params) {
            scrFilter[size_t(k)]->setValue(SliderOf(k, r));
            // The field is computed from the slider's value read back, which Qt has held to its
            // range, so text and slider agree even if the record lay outside it.
            txtFilter[size_t(k)]->setText(QString::number(FieldOf(k, scrFilter[size_t(k)]->value())));
        }
    });
}

void EffectWindow::ClearThumb(CanvasAR& thumb) {
    thumb.Cls();
    thumb.Flush();
    thumb.setToolTip(QString());
}

// ---- Opening, closing, and the thumbnails' mouse and drops.

void EffectWindow::Open() {
    // The controls come first because the showing functions use their pointers without a test.
    CreateControls();
    Event_Open();
}

void EffectWindow::CloseOnce() {
    // Lets the closing step be asked for from more than one place; once mClosed is set, further
    // calls do nothing.
    if (!mClosed) Event_Close();
}

void EffectWindow::closeEvent(QCloseEvent* event) {
    CloseOnce();
    QWidget::closeEvent(event);
}

int EffectWindow::SlotOfThumb(const QObject* watched) const {
    // Entries still null are passed over, as MakeThumbs installs the filter while the array is
    // being filled.
    for (size_t i = 0; i < mThumbs.size(); ++i)
        if (mThumbs[i] && mThumbs[i] == watched) return int(i);
    return -1;
}

bool EffectWindow::eventFilter(QObject* watched, QEvent* event) {
    const int slot = SlotOfThumb(watched);
    if (slot < 0) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    // The press is only noted and goes on to the canvas, whose Click signal carries no button.
    case QEvent::MouseButtonPress: mPressButton = static_cast<QMouseEvent*>(event)->button(); break;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            Guard([this, slot] { pStuff_DoubleClick(slot); });
            // The left double click ends here and does not reach the canvas; with another button
            // it passes on. Qt sends it in place of the second press, so mPressButton still holds
            // the first one.
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // The result goes back to Qt as it is: true stops the event, including a drag that was
        // refused.
        return TakeFileDrop(event, [this, slot](const core::FolderItem& file) {
            Guard([this, slot, file] { pStuff_DropObject(slot, file); });
        });
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}
