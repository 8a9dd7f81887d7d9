// The main window's creation: its laid-out values, its eighteen controls in their order with their
// places, texts and ranges, the tab order of the panel, and the binding of every event.
#include "player/frmMAIN.h"

#include "editor/foundation/ReadablePalette.h"

#include "editor/ui/PushButtonCP.h"
#include "editor/ui/SmallFont.h"
#include "player/FramePrefetch.h"
#include "player/MenuBar1.h"
#include "player/PlayerCanvas.h"
#include "player/PlayerLocal.h"
#include "player/frmAbout.h"
#include "player/frmFullScreen.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QTimer>

namespace player {

namespace {

// Places a control given in window coordinates inside its container, whose window coordinates are
// (cx, cy).
template <typename W> W* Place(W* w, int cx, int cy, int x, int y, int width, int height) {
    // The place tables below use window coordinates while Qt places a child relative to its
    // parent, so the container's own origin is taken off. The Slow label at (34, 274) in the group
    // at (20, 214) lands at (14, 60).
    w->setGeometry(x - cx, y - cy, width, height);
    w->setFont(UI::SmallFont(w->font()));
    return w;
}

QLabel* Label(QWidget* parent, const QString& text, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAutoFillBackground(true);
    return label;
}

// The range is a starting one: Event_Open raises the maximum of scrP to TotalFrames, while
// scrSpeed keeps 1 to 100. With tracking on, valueChanged comes during a drag and not just on
// release.
QSlider* Slider(QWidget* parent, bool ticks) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(1, 100);
    slider->setValue(1);
    slider->setSingleStep(1);
    slider->setPageStep(20);
    slider->setTracking(true);
    if (ticks) {
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(10);
    }
    return slider;
}

}  // namespace

// Only builds and binds; reading the package and showing the window wait for Event_Open. The
// controls must exist before BindEvents and BindPlayMenu, which connect to them and install event
// filters on them.
frmMAIN::frmMAIN(const QString& executable, SoundFactory makeSound)
    : mExecutable(executable), mMakeSound(std::move(makeSound)) {
    setWindowTitle(QStringLiteral("Blendivore Player"));
    auto* menu = new MenuBar1(this);
    setMenuBar(menu);
    mContent = new QWidget(this);
    mContent->setMinimumSize(kMinWidth, kMinHeight);
    mContent->setMaximumSize(32000, 32000);
    setCentralWidget(mContent);
    // A resize arriving before the panel exists does no harm: ResizeForm(false) returns while
    // FormLoaded is false.
    mContent->installEventFilter(this);
    resize(kContentWidth, kContentHeight + menu->sizeHint().height());
    CreateControls();
    BindEvents();
    // AddMenuHandlers: the About item is this window's.
    connect(menu->FileAbout, &QAction::triggered, this, [this] { FileAbout_Action(); });
    BindPlayMenu(menu);
}

// The full-screen view has no parent, so Qt does not delete it with this window. It leaves first,
// while the check box and canvas it resets still exist. Leaving points Local::P back at PS, so the
// pointer is cleared last.
frmMAIN::~frmMAIN() {
    if (mFullScreen) {
        mFullScreen->CheckKey(QString(QChar(27)));
        delete mFullScreen.data();
    }
    if (Local::P == PS) Local::P = nullptr;
}

void frmMAIN::CreateControls() {
    // Neither timer starts here, and Event_Open replaces both intervals with ones worked out from
    // DisplaySpeed.
    tmrInit = new QTimer(this);
    tmrInit->setInterval(1000);
    tmrDisplay = new QTimer(this);
    tmrDisplay->setInterval(1000);
    // Qt's default coarse timer may drift by about 5 percent, which would make the frame rate
    // uneven.
    tmrDisplay->setTimerType(Qt::PreciseTimer);

    PS = new PlayerCanvas(mContent);
    PS->setGeometry(99, 14, 251, 151);
    // The frame takes the keyboard focus, by a click or Tab, so that the player's keys reach the window.
    PS->setFocusPolicy(Qt::StrongFocus);
    // Hidden, like the panel, until ResizeForm has worked out its real place and size.
    PS->hide();

    panCont = new QWidget(mContent);
    panCont->setGeometry(20, 188, kPanelWidth, kPanelHeight);
    panCont->hide();
    // Must equal the panel's origin set above, since Place subtracts it. ResizeForm later moves
    // the panel as a whole, and its controls keep their offsets.
    const int px = 20, py = 188;

    fraOption[0] = Place(new QGroupBox(QStringLiteral(" Speed "), panCont), px, py, 20, 214, 170, 90);
    const int sx = 20, sy = 214;
    // Index 2 is the number between the two end captions; scrSpeed_ValueChanged rewrites it.
    lblSpeed[2] = Place(Label(fraOption[0], QStringLiteral("15"), Qt::AlignHCenter), sx, sy, 81, 274, 48, 13);
    lblSpeed[0] = Place(Label(fraOption[0], QStringLiteral("Slow"), Qt::AlignLeft), sx, sy, 34, 274, 27, 13);
    lblSpeed[1] = Place(Label(fraOption[0], QStringLiteral("Fast"), Qt::AlignLeft), sx, sy, 155, 274, 27, 13);
    scrSpeed = Place(Slider(fraOption[0], true), sx, sy, 34, 245, 143, 23);

    lblP[0] = Place(Label(panCont, QStringLiteral("888"), Qt::AlignRight), px, py, 20, 190, 28, 13);
    lblP[1] = Place(Label(panCont, QStringLiteral("888"), Qt::AlignLeft), px, py, 400, 190, 28, 13);

    fraOption[1] = Place(new QGroupBox(QStringLiteral(" Play Controls "), panCont), px, py, 197, 214, 138, 90);
    const int cx = 197, cy = 214;
    chkFullScreen = Place(new QCheckBox(QStringLiteral("Full Screen"), fraOption[1]), cx, cy, 213, 278, 105, 17);
    // chkReverse_Action relies on these indexes: 0 is Auto Loop, 1 is Auto Reverse.
    chkReverse[0] = Place(new QCheckBox(QStringLiteral("Auto Loop"), fraOption[1]), cx, cy, 213, 234, 105, 17);
    chkReverse[1] = Place(new QCheckBox(QStringLiteral("Auto Reverse"), fraOption[1]), cx, cy, 213, 256, 105, 17);
    for (QCheckBox* check : {chkFullScreen, chkReverse[0], chkReverse[1]}) check->setPalette(Common::MarkPalette(check->palette()));

    cmdAbout = Place(new PushButtonCP(QStringLiteral("About..."), panCont), px, py, 348, 282, 78, 20);
    cmdPlay = Place(new PushButtonCP(QStringLiteral("Play"), panCont), px, py, 348, 228, 78, 20);
    scrP = Place(Slider(panCont, false), px, py, 53, 194, 340, 17);
    for (PushButtonCP* b : {cmdAbout, cmdPlay}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // Each call puts the second control right after the first, so the pairs must run in chain
    // order. Creation order would give a different sequence, with Full Screen ahead of Auto Loop.
    setTabOrder(PS, scrSpeed);
    setTabOrder(scrSpeed, chkReverse[0]);
    setTabOrder(chkReverse[0], chkReverse[1]);
    setTabOrder(chkReverse[1], chkFullScreen);
    setTabOrder(chkFullScreen, cmdAbout);
    setTabOrder(cmdAbout, cmdPlay);
    setTabOrder(cmdPlay, scrP);
}

void frmMAIN::BindEvents() {
    connect(tmrInit, &QTimer::timeout, this, [this] { tmrInit_Action(); });
    connect(tmrDisplay, &QTimer::timeout, this, [this] { tmrDisplay_Action(); });
    connect(PS, &PlayerCanvas::MouseDown, this, [this] { PS_MouseDown(); });
    // Changes made by code arrive here too. GetDisplaySetting's setValue runs this handler, except
    // for a speed of 1, which the slider already holds.
    connect(scrSpeed, &QSlider::valueChanged, this, [this] { scrSpeed_ValueChanged(); });
    // Bound to toggled, not clicked, so that ToggleFullScreen can open the view by ticking the
    // box. Leave clears it under Local::NoAutoChange, which makes the handler return.
    connect(chkFullScreen, &QCheckBox::toggled, this, [this] { chkFullScreen_Action(); });
    for (int i = 0; i < 2; ++i) connect(chkReverse[i], &QCheckBox::toggled, this, [this, i] { chkReverse_Action(i); });
    connect(cmdAbout, &QPushButton::clicked, this, [this] { cmdAbout_Action(); });
    connect(cmdPlay, &QPushButton::clicked, this, [this] { cmdPlay_Action(); });
    // tmrDisplay_Action also moves this slider, with Local::NoAutoChange set so that the handler
    // does not treat the move as a seek.
    connect(scrP, &QSlider::valueChanged, this, [this] { scrP_ValueChanged(); });
}

void frmMAIN::cmdAbout_Action() { frmAbout::ShowModal(this); }

bool frmMAIN::FileAbout_Action() {
    frmAbout::ShowModal(this);
    return true;
}

}  // namespace player
