// The face mixer window: its controls, the one window and its accessor, opening and closing, and
// the composite it hands the main preview.
#include "editor/face/frmFaceMixer.h"
#include "editor/ui/PlaceControl.h"

#include "editor/face/FaceMixKept.h"
#include "editor/face/FaceMixLayout.h"
#include "editor/face/FaceMixNote.h"
#include "editor/face/FaceNote.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/CommonWindows.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/model/ModelHost.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/DetachChildren.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/SmallFont.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/WindowLeave.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>

#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

// Empties itself when the window is destroyed. The constructor sets it before the opening steps
// run, and closing, a failed opening and the destructor clear it, so it can point at a window that
// is not fully open yet.
QPointer<frmFaceMixer> gMixer;

QString Lan(const char* key) {
    return Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("FACEMIXER"), QString::fromLatin1(key)) : QString();
}

using UI::Place;

using UI::Indexed;

// The lock pictures' size, as they are drawn.
QSize LockPictureSize() { return ICON_LOCKOPEN().deviceIndependentSize().toSize(); }

PushButtonCP* Button(QWidget* parent, const QString& name, int top, const char* text) {
    auto* b = Place(new PushButtonCP(QString::fromLatin1(text), parent), name, 486, top, 100, 20);
    b->setFont(UI::SmallFont(b->font()));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

int32_t frmFaceMixer::ScreenWidthOverride = 0;

// ---- The lock box.

FaceMixLockBox::FaceMixLockBox(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setCheckable(true);
    // The accessibility interface's press clicks the box, and its toggle sets the checked state:
    // each is a press on the lock.
    connect(this, &QAbstractButton::clicked, this, [this] {
        // nextCheckState is empty, so a click leaves the checked state alone and sets off no
        // toggled signal besides this one: one press reaches MouseDown once.
        if (MouseDown) MouseDown();
    });
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        // A change made by Backdrop is no press. Otherwise the new state counts when it disagrees
        // with the picture: with the open lock shown, a toggle to checked calls MouseDown, whose
        // handler shows the closed lock, and the setChecked(true) in Backdrop then changes nothing
        // and emits nothing.
        if (!mShowing && on != (mBackdrop == &ICON_LOCKCLOSE()) && MouseDown) MouseDown();
    });
}

// Keeps the pointer, not a copy, so the picture must outlive the box. Whether a box is locked is
// read from the address alone: it must be the very object ICON_LOCKCLOSE() returns, and an equal
// copy of that picture would count as open.
void FaceMixLockBox::Backdrop(const QImage* picture) {
    mBackdrop = picture;
    mShowing = true;
    setChecked(picture == &ICON_LOCKCLOSE());
    mShowing = false;
    update();
}

void FaceMixLockBox::paintEvent(QPaintEvent*) {
    if (!mBackdrop || mBackdrop->isNull()) return;
    QPainter p(this);
    // At its own size, centred: a lock squeezed smaller shows as a grey dash.
    const QSize size = mBackdrop->deviceIndependentSize().toSize();
    const QRect box(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    p.drawImage(box, *mBackdrop);
}

// The base class is not called, so a mouse press ends in no clicked signal, which would call
// MouseDown a second time. The event's button is not looked at: any mouse button works the lock.
void FaceMixLockBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (MouseDown) MouseDown();
}

void FaceMixLockBox::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

// ---- The one window.

frmFaceMixer* frmFaceMixer::ShowWindow(QWidget* parent) {
    if (!gMixer) {
        auto* w = new frmFaceMixer(parent);
        // Closing also destroys the window, so a pointer got from here or from Instance must not
        // be kept past a close.
        w->setAttribute(Qt::WA_DeleteOnClose);
        if (!gMixer) return nullptr;  // the opening failed
    }
    gMixer->show();
    gMixer->raise();
    return gMixer.data();
}

frmFaceMixer* frmFaceMixer::Instance() { return gMixer.data(); }

void frmFaceMixer::CloseOpen() {
    if (gMixer) gMixer->close();
}

// Both tests are needed: during the opening gMixer is already set while the flag is still false,
// and a redraw at that time must not use a Mix or rows that are half built.
void frmFaceMixer::CompositeOpen() {
    if (gMixer && Local::FaceMixerVisible) gMixer->CompositeKernel();
}

frmFaceMixer::frmFaceMixer(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("frmFaceMixer"));
    setWindowTitle(QStringLiteral("Face Mixer"));
    UI::LeaveLike(this);
    setFixedSize(FaceMix::kWindowWidth, FaceMix::kWindowHeight);
    // The list has one row of zeros although LibTotal is 0, so the number of kept mixes is
    // LibTotal and not LibData.size().
    LibData.assign(1, std::vector<float>(100, 0.0f));
    CreateControls();
    gMixer = this;
    try {
        Event_Open();
    } catch (...) {
        // A failed opening leaves no window behind and the morph in the preview.
        gMixer = nullptr;
        // The destructor does not run for an object whose constructor throws, so what it would
        // clear is cleared here.
        mClosed = true;
        Local::FaceMixerVisible = false;
        throw;
    }
}

// A window destroyed without being closed (its owner went): the flag goes with it, but nothing is
// asked of the engine, which may be ending too.
frmFaceMixer::~frmFaceMixer() {
    if (!mClosed) {
        mClosed = true;
        if (gMixer == this) gMixer = nullptr;
        Local::FaceMixerVisible = false;
    }
    UI::DetachChildren(this);
}

void frmFaceMixer::CreateControls() {
    cmdPL[2] = Button(this, Indexed("cmdPL", 2), 261, "Clear");
    cmdPL[0] = Button(this, Indexed("cmdPL", 0), 205, "Candidate");
    cmdPL[1] = Button(this, Indexed("cmdPL", 1), 233, "Remove");
    PLCon = Place(new CanvasAR(this), QStringLiteral("PLCon"), 20, 205, 451, 89);
    connect(PLCon, &CanvasAR::MouseDown, this, [this](int x, int y) { PLCon_MouseDown(x, y); });
    scrPL = Place(new QScrollBar(Qt::Horizontal, PLCon), QStringLiteral("scrPL"), 1, 71, 400, 17);
    scrPL->setRange(0, 100);
    scrPL->setSingleStep(16);
    scrPL->setPageStep(64);
    scrPL->setEnabled(false);
    connect(scrPL, &QScrollBar::valueChanged, this, [this] { scrPL_ValueChanged(); });
    cmdRandom = Button(this, QStringLiteral("cmdRandom"), 46, "Random");
    cmdAverage = Button(this, QStringLiteral("cmdAverage"), 20, "Average");
    cmdFile[1] = Button(this, Indexed("cmdFile", 1), 104, "Save...");
    cmdFile[0] = Button(this, Indexed("cmdFile", 0), 78, "Load...");
    pClip = Place(new QWidget(this), QStringLiteral("pClip"), FaceMix::kStripLeft, 14, FaceMix::kStripWidth, 180);
    // Row 0 exists whatever the number of sources, because Event_Open measures it before ShowList
    // adds the others. It therefore has controls even when no source belongs to it.
    MakeRow(0);
    scrP = Place(new QScrollBar(Qt::Horizontal, pClip), QStringLiteral("scrP"), 1, 162, 394, 17);
    scrP->setRange(0, 100);
    scrP->setSingleStep(16);
    scrP->setPageStep(64);
    connect(scrP, &QScrollBar::valueChanged, this, [this] { scrP_ValueChanged(); });
    lblCap[1] = Place(new QLabel(QStringLiteral("Shape:"), this), Indexed("lblCap", 1), 8, 148, 62, 16);
    lblCap[0] = Place(new QLabel(QStringLiteral("Feature:"), this), Indexed("lblCap", 0), 8, 101, 62, 16);
    for (QLabel* l : lblCap) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFont(UI::SmallFont(l->font()));
    }
    const QRect link = FaceMix::ShapeLinkBox(LockPictureSize());
    chkShapeLink = Place(new FaceMixLockBox(this), QStringLiteral("chkShapeLink"), link.x(), link.y(), link.width(),
                         link.height());
    chkShapeLink->MouseDown = [this] { chkShapeLink_MouseDown(); };
    lblFaceNote = Face::MakeFaceNote(this, QRect(FaceMix::kCandidateLeft, FaceMix::kWindowHeight - 12, 451, 40));
    for (int i = 0; i < 2; ++i) connect(cmdFile[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdFile_Action(i); });
    for (int i = 0; i < 3; ++i) connect(cmdPL[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdPL_Action(i); });
    connect(cmdRandom, &QPushButton::clicked, this, [this] { cmdRandom_Action(); });
    connect(cmdAverage, &QPushButton::clicked, this, [this] { cmdAverage_Action(); });
    // Tab goes down the button column, Average, Random, Load, Save, Candidate, Remove, Clear,
    // which is not the order they were created in.
    setTabOrder(cmdAverage, cmdRandom);
    setTabOrder(cmdRandom, cmdFile[0]);
    setTabOrder(cmdFile[0], cmdFile[1]);
    setTabOrder(cmdFile[1], cmdPL[0]);
    setTabOrder(cmdPL[0], cmdPL[1]);
    setTabOrder(cmdPL[1], cmdPL[2]);
}

// Row i's nine controls with the design settings, in a hidden panel of the strip.
void frmFaceMixer::MakeRow(int32_t i) {
    // Rows must be made in the order 0, 1, 2 and so on: each control is appended to its list, and
    // the handlers below use i as the index into those lists.
    auto* panel = Place(new QWidget(pClip), Indexed("PS", i), 0, 0, 125, 160);
    panel->hide();
    PS.push_back(panel);
    auto* number = Place(new QLabel(panel), Indexed("lblNo", i), 3, 26, 25, 13);
    number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    number->setFont(UI::SmallFont(number->font()));
    number->setAutoFillBackground(true);
    lblNo.push_back(number);
    P.push_back(Place(new CanvasAR(panel), Indexed("P", i), 32, 0, 64, 64));
    auto slider = [&](const char* name, int top) {
        auto* s = Place(new QSlider(Qt::Horizontal, panel), Indexed(name, i), 8, top, 109, 19);
        s->setRange(0, 100);
        s->setSingleStep(1);
        s->setPageStep(20);
        s->setTickPosition(QSlider::NoTicks);
        return s;
    };
    auto field = [&](const char* name, int top) {
        auto* t = Place(new TextFieldAS(panel), Indexed(name, i), 79, top, 36, 19);
        t->setAlignment(Qt::AlignCenter);
        t->setFont(UI::SmallFont(t->font()));
        t->setAttribute(Qt::WA_MacShowFocusRect, false);
        return t;
    };
    auto lock = [&](const char* name, int fieldTop) {
        const QRect r = FaceMix::LockInRow(fieldTop, LockPictureSize());
        return Place(new FaceMixLockBox(panel), Indexed(name, i), r.x(), r.y(), r.width(), r.height());
    };
    scrFeature.push_back(slider("scrFeature", 92));
    txtFeature.push_back(field("txtFeature", 71));
    chkFeature.push_back(lock("chkFeature", 71));
    scrShape.push_back(slider("scrShape", 139));
    txtShape.push_back(field("txtShape", 118));
    chkShape.push_back(lock("chkShape", 118));
    connect(scrFeature.back(), &QSlider::valueChanged, this, [this, i] { scrFeature_ValueChanged(i); });
    connect(scrShape.back(), &QSlider::valueChanged, this, [this, i] { scrShape_ValueChanged(i); });
    connect(txtFeature.back(), &TextFieldAS::LostFocus, this, [this, i] { txtFeature_LostFocus(i); });
    connect(txtShape.back(), &TextFieldAS::LostFocus, this, [this, i] { txtShape_LostFocus(i); });
    chkFeature.back()->MouseDown = [this, i] { chkFeature_MouseDown(i); };
    chkShape.back()->MouseDown = [this, i] { chkShape_MouseDown(i); };
    // Tab goes from field to field: feature 1, shape 1, feature 2, shape 2. The first call ties
    // the row to the last field of the previous one, so that row must exist already.
    if (i > 0) setTabOrder(txtShape[size_t(i - 1)], txtFeature[size_t(i)]);
    setTabOrder(txtFeature.back(), txtShape.back());
    // A child hidden explicitly stays hidden when its panel is shown. ShowList shows these once
    // the row has a source; the thumbnail canvas alone is shown again at once.
    for (QWidget* w : std::initializer_list<QWidget*>{number, P.back(), txtFeature.back(), scrFeature.back(),
                                                      chkFeature.back(), txtShape.back(), scrShape.back(), chkShape.back()})
        w->hide();
    P.back()->show();
}

int32_t frmFaceMixer::ScreenWidth() const {
    if (ScreenWidthOverride > 0) return ScreenWidthOverride;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : FaceMix::kWindowWidth;
}

// ---- Opening and closing.

void frmFaceMixer::Event_Open() {
    if (!Local::MORPH) throw std::logic_error("no movie");
    clsMovie& movie = *Local::MORPH;
    if (!Local::NOWSEQ) throw std::logic_error("no current sequence");
    const int32_t current = Local::NOWSEQ->Index();
    setWindowTitle(Lan("Caption"));
    cmdAverage->setText(Lan("Average"));
    cmdRandom->setText(Lan("Random"));
    cmdPL[0]->setText(Lan("Candidate"));
    cmdPL[1]->setText(Lan("Remove"));
    cmdPL[2]->setText(Lan("Clear"));
    cmdFile[0]->setText(Lan("Load"));
    cmdFile[1]->setText(Lan("Save"));
    // The captions must be in place before NameRow, which builds the accessible names out of them.
    lblCap[0]->setText(Lan("Feature"));
    lblCap[1]->setText(Lan("Shape"));
    chkShapeLink->setAccessibleName(Lan("LinkName"));
    chkShapeLink->setToolTip(Lan("LinkTip"));
    // Only the strip's left edge carries the two captions; every row's slider and field is named
    // after its caption and its number, as a screen reader reads them.
    for (size_t i = 0; i < scrFeature.size(); ++i) NameRow(int32_t(i));
    // Measured before ShowList, whose ShowFrame resizes the canvas to fit its thumbnail. With the
    // design sizes PSW is 64, plH 72 and PSH, the step from one row to the next, 125.
    PSW = P[0]->width();
    plH = PSW + 8;
    PSH = PS[0]->width();
    scrP->setPageStep(PSH);
    Mix = FaceMix::GetSource(movie);
    const QString note = FaceMix::NoFaceNote(FaceMix::PicturesWithoutFace(Mix, movie));
    if (current >= 0 && current < movie.SeqTotal) movie.SeqSwitchOnly(current);
    ShowList();
    // Has to follow ShowList: the note is wrapped to the window width set there. It has to precede
    // the placing below, which uses the height the note gives the window.
    ShowFaceNote(note);
    chkShapeLink->Backdrop(&ICON_LOCKOPEN());
    Common::SetHUDStyle(this, false);
    Common::SetHUDScroll(scrP);
    Common::SetHUDScroll(scrPL);
    if (QWidget* main = Local::Neighbours.frmMAIN.data()) {
        const QWidget* surface = Local::Neighbours.frmMAIN_P.data();
        const int32_t t = surface ? surface->mapTo(main, QPoint(0, 0)).y() : 0;
        // Centres the mixer in the band of the main window above the preview. With main at y 100,
        // the surface 250 below its top and a mixer 310 high, top is 100 + (250 - 310) / 2 = 70;
        // with main at y 20 it would be -10 and becomes 0.
        int32_t top = int32_t(std::trunc(main->y() + (t - height()) / 2.0));
        if (top < 0) top = 0;
        // Never over the main window's menu bar: the mixer stays above the main window and would
        // hide its menus for as long as it is open (a tall one, with a note, would reach them).
        if (const QMenuBar* bar = main->findChild<QMenuBar*>(); bar && bar->isVisible())
            top = std::max(top, int32_t(bar->mapToGlobal(QPoint(0, bar->height())).y()));
        const int32_t left = int32_t(std::trunc(main->x() + (main->width() - width()) / 2.0));
        move(left, top);
    }
    LibTotal = 0;
    SelectLib = 0;
    // The mixes kept the last time the mixer was open over as many sources come back to the list.
    FaceMix::KeptMixes kept = FaceMix::KeptFor(Local::MORPH, SourceTotal());
    if (!kept.weights.empty()) {
        LibData = std::move(kept.weights);
        PL = std::move(kept.pictures);
        LibTotal = int32_t(LibData.size());
        ShowThumbs();
    }
    show();
    // Raised only now that the sources, rows and kept mixes are complete: from here on
    // CompositeOpen draws, and the next call asks for the first composite.
    Local::FaceMixerVisible = true;
    Composite();
}

void frmFaceMixer::closeEvent(QCloseEvent* event) {
    if (!mClosed) Event_Close();
    QWidget::closeEvent(event);
}

void frmFaceMixer::Event_Close() {
    // Set first, so that a field losing its focus or a slider moving while the window goes down no
    // longer changes a weight or asks for a drawing.
    mClosed = true;
    // The Keep list outlives the window for as long as the project is open.
    FaceMix::KeptMixes kept;
    // The tests against both lists keep weights and pictures in pairs. While LibTotal is 0 the row
    // of zeros from the constructor is not kept.
    for (int32_t c = 0; c < LibTotal && size_t(c) < LibData.size() && size_t(c) < PL.size(); ++c) {
        kept.weights.push_back(LibData[size_t(c)]);
        kept.pictures.push_back(PL[size_t(c)]);
    }
    FaceMix::Keep(Local::MORPH, SourceTotal(), std::move(kept));
    if (gMixer == this) gMixer = nullptr;
    const bool wasVisible = Local::FaceMixerVisible;
    // Has to fall before Preview below, so that the preview draws the morph and not the composite.
    Local::FaceMixerVisible = false;
    if (!wasVisible || !Local::MORPH) return;
    clsMovie& movie = *Local::MORPH;
    movie.SetSegment();
    // The engine's triangles still hold the mixed dots: the morph's own mid frame again.
    if (Local::NOWSEQ) Local::NOWSEQ->CalcMidFrmaes();
    movie.Preview();
}

void frmFaceMixer::ShowFaceNote(const QString& text) {
    Face::ShowFaceNote(lblFaceNote, text);
    if (text.isEmpty()) {
        setFixedHeight(FaceMix::kWindowHeight);
        return;
    }
    // The note starts 12 above the design bottom edge and has 8 below it: a text 32 high makes the
    // window 32 - 12 + 8 = 28 higher than its design height.
    const int32_t w = width() - 2 * FaceMix::kCandidateLeft;
    const int32_t h = lblFaceNote->heightForWidth(w);
    lblFaceNote->setGeometry(FaceMix::kCandidateLeft, FaceMix::kWindowHeight - 12, w, h);
    setFixedHeight(FaceMix::kWindowHeight - 12 + h + 8);
}

void frmFaceMixer::CloseLater() {
    // Each redraw after a source is lost comes here again, and one queued close is enough.
    if (mCloseQueued) return;
    mCloseQueued = true;
    QPointer<frmFaceMixer> self = this;
    // A zero timer fires only back in the event loop. Closing at once would run Event_Close, and
    // with it a preview drawing, in the middle of the current one.
    QTimer::singleShot(0, this, [self] {
        if (self) self->close();
    });
}

// ---- The composite.

void frmFaceMixer::Composite() { Model::Host().RenderPreview(); }

void frmFaceMixer::CompositeKernel() {
    if (!Local::MORPH) return;
    clsMovie& movie = *Local::MORPH;
    if (Local::NOWSEQ) Local::NOWSEQ->PushSF();
    // Mix got its handles when the window opened, so they are checked against the movie at each
    // drawing. The queued close is tested first: once it is set, nothing more is drawn here.
    if (mCloseQueued || !FaceMix::SourcesAlive(Mix, movie)) {
        // A source's key frame was deleted or replaced: its handle must not reach the engine, and
        // the window goes once the drawing in progress is over.
        CloseLater();
        return;
    }
    FaceMix::DrawComposite(Mix, movie);
}
