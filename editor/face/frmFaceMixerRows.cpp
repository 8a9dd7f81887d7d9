// The face mixer's source rows and weights: building, sizing and scrolling the rows, the
// thumbnails, and the sliders, fields, locks, link, Average and Random.
#include "editor/face/frmFaceMixer.h"

#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/face/FaceMixLayout.h"
#include "editor/face/FaceMixWeights.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/QuietChange.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/foundation/ShownNumbers.h"

#include <QLabel>
#include <QScrollBar>
#include <QSlider>

// ---- Rows.

void frmFaceMixer::NameRow(int32_t i) {
    // text() returns a copy, so the label keeps its colon: with the caption "Feature:" row 0 is
    // named "Feature 1".
    const auto name = [i](const QLabel* caption) {
        return QStringLiteral("%1 %2").arg(caption->text().remove(QLatin1Char(':')).trimmed()).arg(i + 1);
    };
    for (QWidget* w : {static_cast<QWidget*>(scrFeature[size_t(i)]), static_cast<QWidget*>(txtFeature[size_t(i)])})
        w->setAccessibleName(name(lblCap[0]));
    for (QWidget* w : {static_cast<QWidget*>(scrShape[size_t(i)]), static_cast<QWidget*>(txtShape[size_t(i)])})
        w->setAccessibleName(name(lblCap[1]));
    // The two lock boxes: "Lock Features 1", "Lock Shape 1", each with what a lock does.
    const auto lock = [&](FaceMixLockBox* box, const QLabel* caption) {
        box->setAccessibleName(Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("FACEMIXER"), QStringLiteral("LockName"),
                                                                     name(caption))
                                          : name(caption));
        box->setToolTip(Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("FACEMIXER"), QStringLiteral("LockTip")) : QString());
    };
    lock(chkFeature[size_t(i)], lblCap[0]);
    lock(chkShape[size_t(i)], lblCap[1]);
}

void frmFaceMixer::ShowList() {
    const int32_t n = SourceTotal();
    // Row 0 was made by CreateControls. MakeRow appends, so this is for a window that still has
    // row 0 alone; a second run would add rows whose index no longer matches their place in the
    // lists.
    for (int32_t j = 1; j < n; ++j) MakeRow(j);
    for (int32_t i = 0; i < n; ++i) {
        const MIXSOURCE& m = Mix.SourceData[size_t(i)];
        ShowFrame(i, m.SeqNo, m.FrameNo);
        lblNo[size_t(i)]->setText(Common::ShownWhole(i + 1));
        NameRow(i);
        for (QWidget* w : std::initializer_list<QWidget*>{lblNo[size_t(i)], txtFeature[size_t(i)], scrFeature[size_t(i)],
                                                          chkFeature[size_t(i)], txtShape[size_t(i)], scrShape[size_t(i)],
                                                          chkShape[size_t(i)]})
            w->show();
        ShowWeight(false, i);
        ShowWeight(true, i);
        chkFeature[size_t(i)]->Backdrop(&ICON_LOCKOPEN());
        chkShape[size_t(i)]->Backdrop(&ICON_LOCKOPEN());
    }
    const FaceMix::RowsSize size = FaceMix::SizeRows(n, PSH, ScreenWidth());
    setFixedWidth(size.windowWidth);
    pClip->resize(size.stripWidth, pClip->height());
    // The buttons keep to the right edge.
    const int32_t right = size.windowWidth - (FaceMix::kWindowWidth - 486);
    for (PushButtonCP* b : {cmdPL[0], cmdPL[1], cmdPL[2], cmdFile[0], cmdFile[1], cmdRandom, cmdAverage})
        b->move(right, b->y());
    scrP->resize(size.stripWidth, scrP->height());
    PLCon->resize(size.candidateWidth, PLCon->height());
    PLCon->HasBorder();
    PLCon->Cls();
    scrPL->resize(PLCon->ScaleWidth(), scrPL->height());
    {
        const Local::QuietChange quiet;
        scrP->setMaximum(size.scrPMax);
    }
    if (!size.scrPEnabled) scrP->setEnabled(false);
    LocateList();
}

void frmFaceMixer::LocateList() {
    const int32_t n = SourceTotal();
    const int32_t v = scrP->value();
    const FaceMix::VisibleRows rows = FaceMix::RowsInView(v, pClip->width(), PSH, n);
    for (int32_t j = 0; j < n; ++j)
        if (j < rows.first || j > rows.last) PS[size_t(j)]->hide();
    // The panels slide inside the strip: with PSH 125 and the bar at 200, row 1 goes to -75, cut
    // at the left, and row 2 to 50. When last is below first the loop shows nothing.
    for (int32_t k = rows.first; k <= rows.last; ++k) {
        PS[size_t(k)]->move(k * PSH - v, 0);
        PS[size_t(k)]->show();
    }
    scrP->raise();
    pClip->update();
}

void frmFaceMixer::ShowFrame(int32_t row, int32_t seq, int32_t frame) {
    int32_t w = 0, h = 0;
    // Without a movie, or for a frame the movie cannot size, the canvas is left as it is.
    if (!Local::MORPH || !Local::MORPH->SeqFrameSize(seq, frame, w, h)) return;
    const QRect place = FaceMix::ThumbInRow(w, h, PSW, PSH);
    CanvasAR* canvas = P[size_t(row)];
    canvas->setGeometry(place);
    if (place.width() < 1 || place.height() < 1) return;
    canvas->AutoRedraw();
    if (!canvas->Handle()) return;
    Declares::libImageSetViewHeight(place.height());
    Local::MORPH->SeqShowFrame(*canvas->Handle(), 0, 0, place.width(), place.height(), seq, frame);
}

void frmFaceMixer::scrP_ValueChanged() { LocateList(); }

// ---- Weights.

std::vector<float> frmFaceMixer::Weights(bool shape) const {
    std::vector<float> w;
    for (const MIXSOURCE& m : Mix.SourceData) w.push_back(shape ? m.Shape : m.Feature);
    return w;
}

void frmFaceMixer::Weights(bool shape, const std::vector<float>& w) {
    for (size_t i = 0; i < w.size() && i < Mix.SourceData.size(); ++i)
        (shape ? Mix.SourceData[i].Shape : Mix.SourceData[i].Feature) = w[i];
}

std::vector<bool> frmFaceMixer::Locks(bool shape) const {
    std::vector<bool> locked;
    for (const FaceMixLockBox* box : shape ? chkShape : chkFeature) locked.push_back(IsLocked(box));
    // One entry for each source: with no sources, row 0 still has a box and the list is cut to
    // empty; a source without a box would count as unlocked.
    locked.resize(Mix.SourceData.size(), false);
    return locked;
}

bool frmFaceMixer::IsLocked(const FaceMixLockBox* box) const { return box && box->Backdrop() == &ICON_LOCKCLOSE(); }

void frmFaceMixer::ShowWeight(bool shape, int32_t i) {
    const MIXSOURCE& m = Mix.SourceData[size_t(i)];
    QSlider* slider = (shape ? scrShape : scrFeature)[size_t(i)];
    TextFieldAS* text = (shape ? txtShape : txtFeature)[size_t(i)];
    // setValue emits valueChanged, which runs SliderChanged; while the change is quiet, that stops
    // at NoAutoChange. Otherwise merely showing a weight would write weights back and ask for a
    // drawing.
    const Local::QuietChange quiet;
    slider->setValue(FaceMix::Position(shape ? m.Shape : m.Feature));
    text->setText(QString::number(slider->value()));
}

// Overwrites the shape weights whatever their locks say. It asks for no drawing, so a caller has
// to do that afterwards, with Composite or RefreshRate.
void frmFaceMixer::CheckShapeLink() {
    if (!IsLocked(chkShapeLink)) return;
    for (int32_t i = 0; i < SourceTotal(); ++i) {
        Mix.SourceData[size_t(i)].Shape = Mix.SourceData[size_t(i)].Feature;
        ShowWeight(true, i);
    }
}

void frmFaceMixer::RefreshRate() {
    for (int32_t i = 0; i < SourceTotal(); ++i) {
        ShowWeight(false, i);
        ShowWeight(true, i);
    }
    Composite();
}

void frmFaceMixer::scrFeature_ValueChanged(int32_t index) { SliderChanged(false, index); }

void frmFaceMixer::scrShape_ValueChanged(int32_t index) { SliderChanged(true, index); }

void frmFaceMixer::SliderChanged(bool shape, int32_t b) {
    QSlider* slider = (shape ? scrShape : scrFeature)[size_t(b)];
    TextFieldAS* text = (shape ? txtShape : txtFeature)[size_t(b)];
    // Done even for a quiet change, and painted at once, so that the number keeps up with a
    // dragged slider and does not wait for the composite.
    text->setText(QString::number(slider->value()));
    text->repaint();
    // The last test is for row 0, which exists even when there are no sources and so has no weight
    // to change.
    if (Local::NoAutoChange || mClosed || b >= SourceTotal()) return;
    std::vector<float> w = Weights(shape);
    const std::vector<bool> locked = Locks(shape);
    // Gets the whole list, because moving one weight can change the others that are not locked; w
    // is changed in place and then written back.
    FaceMix::SliderChange(w, locked, b, slider->value());
    Weights(shape, w);
    for (int32_t k = 0; k < SourceTotal(); ++k)
        if (k == b || !locked[size_t(k)]) ShowWeight(shape, k);
    if (!shape) CheckShapeLink();
    Composite();
}

void frmFaceMixer::txtFeature_LostFocus(int32_t index) { TypedWeight(false, index); }

void frmFaceMixer::txtShape_LostFocus(int32_t index) { TypedWeight(true, index); }

// The typed position goes to the slider, whose change handling does the rest; a position the slider
// holds already only puts the slider's number back in the field.
void frmFaceMixer::TypedWeight(bool shape, int32_t i) {
    if (mClosed) return;
    QSlider* slider = (shape ? scrShape : scrFeature)[size_t(i)];
    TextFieldAS* text = (shape ? txtShape : txtFeature)[size_t(i)];
    const int32_t v = FaceMix::TypedPosition(text->text());
    // setValue with the value the slider already holds emits nothing, so SliderChanged would not
    // run and the field would keep the text as typed.
    if (v == slider->value()) {
        text->setText(QString::number(v));
        return;
    }
    slider->setValue(v);
}

void frmFaceMixer::LockToggle(bool shape, int32_t i) {
    FaceMixLockBox* box = (shape ? chkShape : chkFeature)[size_t(i)];
    // The state before the press: a box that was locked is now open, so its field and slider
    // become enabled. The weight itself does not change, so nothing is drawn.
    const bool locked = IsLocked(box);
    box->Backdrop(locked ? &ICON_LOCKOPEN() : &ICON_LOCKCLOSE());
    (shape ? txtShape : txtFeature)[size_t(i)]->setEnabled(locked);
    (shape ? scrShape : scrFeature)[size_t(i)]->setEnabled(locked);
}

void frmFaceMixer::chkFeature_MouseDown(int32_t index) { LockToggle(false, index); }

void frmFaceMixer::chkShape_MouseDown(int32_t index) { LockToggle(true, index); }

void frmFaceMixer::chkShapeLink_MouseDown() {
    const bool linked = IsLocked(chkShapeLink);
    const QImage* picture = linked ? &ICON_LOCKOPEN() : &ICON_LOCKCLOSE();
    // Comes before CheckShapeLink below, which does nothing unless this box already shows the
    // closed lock.
    chkShapeLink->Backdrop(picture);
    for (int32_t i = 0; i < SourceTotal(); ++i) {
        // Linking closes the shape locks of all rows and unlinking opens them all, also one that
        // was closed by hand before.
        chkShape[size_t(i)]->Backdrop(picture);
        txtShape[size_t(i)]->setEnabled(linked);
        scrShape[size_t(i)]->setEnabled(linked);
    }
    // Only linking changes weights, so unlinking needs no drawing.
    if (!linked) {
        CheckShapeLink();
        RefreshRate();
    }
}

void frmFaceMixer::cmdAverage_Action() {
    for (bool shape : {false, true}) {
        // Feature and shape are averaged apart, each under its own locks. With the link closed,
        // CheckShapeLink then replaces the shape result by the feature weights.
        std::vector<float> w = Weights(shape);
        FaceMix::Average(w, Locks(shape));
        Weights(shape, w);
    }
    CheckShapeLink();
    RefreshRate();
}

void frmFaceMixer::cmdRandom_Action() {
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // Features are drawn first and shapes second from the one generator, so turning the order
    // round gives another mix for the same seed. The function holds uniform by reference and must
    // not be kept past this method.
    const std::function<double()> draw = [&] { return uniform(Random); };
    for (bool shape : {false, true}) {
        std::vector<float> w = Weights(shape);
        FaceMix::Random(w, Locks(shape), draw);
        Weights(shape, w);
    }
    CheckShapeLink();
    RefreshRate();
}
