// The sequence length palette: controls, opening and closing, and the mirror between the frame
// fields, the total and the durations.
#include "editor/dialogs/frmSeqLength.h"
#include "editor/ui/PlaceControl.h"
#include "editor/ui/DetachChildren.h"

#include "editor/dialogs/DialogBeep.h"
#include "editor/foundation/BundleItems.h"
#include "editor/dialogs/LengthNumbers.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonWindows.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/WindowLeave.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include <cmath>

using namespace LengthNumbers;

namespace {

// Edits the frame counts of the current sequence in one tool window at a time. Fields 0 to 2 hold
// the morph and stay frames; fields 3 to 6 mirror their sum as durations at the four rates in FPS.
// A text change updates only the mirror, through txtFrame_TextChange and ShowLength, while leaving
// a field checks it and passes all three counts to Local::EDIT through ApplyChange.
// Local::QuietChange keeps the window's own writes from starting the mirror again, and mClosed
// silences the fields once the window is closing.
QPointer<frmSeqLength> gPalette;

using UI::Place;

using UI::Indexed;

// Gives an empty text when there is no language object.
QString Lan(const char* section, const char* key) {
    return Local::LAN ? Local::LAN->GetLanStr(QString::fromLatin1(section), QString::fromLatin1(key)) : QString();
}

// The absolute value's integer part of a plain number, held to 0..INT32_MAX.
int32_t AbsInteger(const QString& text) {
    // The sign and the fraction are dropped, not refused: -12.7 counts as 12.
    const double v = std::trunc(std::fabs(PlainNumber(text)));
    // Converting a double that does not fit into int32_t is undefined, so the limit is applied
    // before the cast.
    return v > 2147483647.0 ? INT32_MAX : int32_t(v);
}

// Lowest counts for the morph, the start stay and the end stay: a morph needs 2 frames, a stay may
// be 0. kHigh holds for all three.
constexpr int kLow[3] = {2, 0, 0};
constexpr int kHigh = 999;

}  // namespace

void frmSeqLength::ShowPalette(QWidget* parent) {
    // A second call while the palette is open does nothing, and without a current sequence there
    // is nothing to edit.
    if (Local::SeqLengthWindowLoaded || !Local::NOWSEQ) return;
    auto* palette = new frmSeqLength(parent);
    // Closing deletes the window, which also empties gPalette, as a QPointer clears itself when
    // its object goes.
    palette->setAttribute(Qt::WA_DeleteOnClose);
    palette->show();
}

frmSeqLength* frmSeqLength::Instance() { return gPalette.data(); }

void frmSeqLength::ReloadOpen() {
    if (Local::SeqLengthWindowLoaded && gPalette) gPalette->Reload();
}

void frmSeqLength::CloseOpen() {
    // close() goes through closeEvent, so the window position is stored before the deletion.
    if (gPalette) gPalette->close();
}

frmSeqLength::frmSeqLength(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("frmSeqLength"));
    setWindowTitle(QStringLiteral("Sequence Length"));
    UI::LeaveLike(this);
    setFixedSize(kWidth, kHeight);
    CreateControls();
    // Set before Event_Open raises SeqLengthWindowLoaded, because ReloadOpen relies on both.
    gPalette = this;
    Event_Open();
}

frmSeqLength::~frmSeqLength() {
    // Covers a window destroyed without having been closed, for example together with its parent;
    // mClosed keeps Event_Close from running twice.
    if (!mClosed) Event_Close();
    UI::DetachChildren(this);
}

void frmSeqLength::CreateControls() {
    // Captions 0 to 2 stand beside fields 0 to 2, caption 3 beside the total, and caption 4 heads
    // the durations. From there caption i belongs to field i - 2, so caption 5 at 144 lines up
    // with field 3 at 142.
    const int capTops[9] = {16, 42, 68, 94, 120, 144, 170, 196, 222};
    for (int i = 0; i < 9; ++i) {
        const bool rate = i >= 5;
        lblCap[size_t(i)] = Place(new QLabel(QStringLiteral("Label"), this), Indexed("lblCap", i), rate ? 40 : 20,
                                  capTops[i], rate ? 105 : 125, 16);
    }
    const int fieldTops[7] = {14, 40, 66, 142, 168, 194, 220};
    for (int i = 0; i < 7; ++i) {
        TextFieldAS* t = Place(new TextFieldAS(this), Indexed("txtFrame", i), 148, fieldTops[i], 42, 19);
        t->setAlignment(Qt::AlignCenter);
        txtFrame[size_t(i)] = t;
        connect(t, &QLineEdit::textChanged, this, [this, i] { txtFrame_TextChange(i); });
        connect(t, &TextFieldAS::LostFocus, this, [this, i] { txtFrame_LostFocus(i); });
    }
    for (int r = 0; r < 3; ++r) {
        QPushButton* b = Place(new QPushButton(this), Indexed("cmdSetAll", r), 202, 11 + 26 * r, 22, 22);
        // A click leaves the focus in the field being edited, so no focus loss applies the counts
        // to this sequence just before cmdSetAll_Action does its own checks.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        if (!ICON_SETTOALL().isNull()) {
            b->setIcon(QIcon(QPixmap::fromImage(ICON_SETTOALL())));
            b->setIconSize(ICON_SETTOALL().size());
        }
        cmdSetAll[size_t(r)] = b;
        connect(b, &QPushButton::clicked, this, [this, r] { cmdSetAll_Action(r); });
    }
    lblTotalFrames = Place(new QLabel(this), QStringLiteral("lblTotalFrames"), 148, 92, 42, 19);
    lblTotalFrames->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 4; ++i)
        lblDW[size_t(i)] = Place(new QLabel(QStringLiteral("fps"), this), Indexed("lblDW", i), 195, 144 + 26 * i, 125, 16);
    for (int i = 1; i < 7; ++i) setTabOrder(txtFrame[size_t(i - 1)], txtFrame[size_t(i)]);
}

void frmSeqLength::Event_Open() {
    Common::SetHUDStyle(this, false);
    const clsProfile* prof = Local::PROF.get();
    // The order is that of fields 3 to 6 and of lblDW. Without a profile the rates are 15, 15, 12
    // and 15.
    FPS = {prof ? prof->AVIRate() : 15.0f, prof ? float(prof->GIFRate()) : 15.0f, prof ? float(prof->FlashRate()) : 12.0f,
           prof ? float(prof->MOVRate()) : 15.0f};
    setWindowTitle(Lan("SEQUENCELENGTH", "Caption"));
    const char* keys[4] = {"Morph", "Stay1", "Stay2", "Frames"};
    for (int i = 0; i < 4; ++i) lblCap[size_t(i)]->setText(Lan("SEQUENCELENGTH", keys[i]));
    lblCap[4]->setText(Lan("MOVIELENGTH", "Length"));
    if (Local::LAN) {
        for (int i = 0; i < 3; ++i) lblCap[size_t(5 + i)]->setText(Local::LAN->CommonStr(Resource::LAN_FORMAT0 + 1 + i));
        lblCap[8]->setText(Local::LAN->CommonStr(Resource::LAN_FORMAT0 + 7));
        for (int i = 0; i < 4; ++i)
            lblDW[size_t(i)]->setText(Local::LAN->GetFormatStr(QStringLiteral("MOVIELENGTH"), QStringLiteral("Format"),
                                                                NumberText(double(FPS[size_t(i)]))));
    }
    // The fields' column starts where the widest caption ends, in whatever font the desktop gives.
    Common::FitCaptionColumn(this, {lblCap.begin(), lblCap.end()}, txtFrame[0]->x());
    if (prof) prof->GetSeqLengthWindowPos(*this);
    Local::SeqLengthWindowLoaded = true;
    LoadCurrentLength();
}

void frmSeqLength::closeEvent(QCloseEvent* event) {
    if (!mClosed) Event_Close();
    QWidget::closeEvent(event);
}

void frmSeqLength::Event_Close() {
    // Set first, so that a field losing the focus while the window closes no longer applies its
    // value.
    mClosed = true;
    if (Local::PROF) Local::PROF->LetSeqLengthWindowPos(*this);
    Local::SeqLengthWindowLoaded = false;
}

void frmSeqLength::LoadCurrentLength() {
    if (!Local::NOWSEQ) return;
    const clsSequence& seq = *Local::NOWSEQ;
    // Not guarded: their text changes run as for typing; ShowLength settles the end state.
    txtFrame[0]->setText(CountText(seq.Frames()));
    txtFrame[1]->setText(CountText(seq.StayFrames[0]));
    txtFrame[2]->setText(CountText(seq.StayFrames[1]));
    // Refreshes the total and all four durations, now that the three counts belong together.
    ShowLength(-1);
}

// Adds the fields first and drops the fraction of the sum: 2.6, 1.6 and 0 give 4. Counts of 10, 2
// and 3 give 15.
int32_t frmSeqLength::FullLength() const {
    double sum = 0;
    for (int i = 0; i < 3; ++i) sum += std::fabs(PlainNumber(txtFrame[size_t(i)]->text()));
    sum = std::trunc(sum);
    return sum > 2147483647.0 ? INT32_MAX : int32_t(sum);
}

// `k` is the duration field being typed in, which is left alone so that the text does not change
// under the user's cursor; -1 rewrites all four. A length of 30 frames at 15 fps lasts 2 seconds.
void frmSeqLength::ShowLength(int k) {
    const Local::QuietChange quiet;
    const int32_t n = FullLength();
    lblTotalFrames->setText(CountText(n));
    for (int i = 0; i < 4; ++i)
        if (k < 0 || k != 3 + i) txtFrame[size_t(3 + i)]->setText(DurationText(double(n), FPS[size_t(i)]));
}

// Used while a count is out of range, when no duration would be true. The guard matters, since an
// emptied duration would otherwise be read as a typed one.
void frmSeqLength::ClearDurations() {
    const Local::QuietChange quiet;
    for (int i = 3; i < 7; ++i) txtFrame[size_t(i)]->clear();
}

void frmSeqLength::txtFrame_TextChange(int j) {
    // Writes made under QuietChange end here; without this the counts and the durations would keep
    // setting each other.
    if (Local::NoAutoChange || mClosed) return;
    const float v = float(std::fabs(LocaleNumber(txtFrame[size_t(j)]->text())));
    if (j < 3) {
        if (v >= float(kLow[j]) && v <= float(kHigh))
            ShowLength(-1);
        else
            ClearDurations();
        return;
    }
    const std::optional<int32_t> total = FramesOfDuration(FPS[size_t(j - 3)], v);
    if (!total) return;  // a rate of 0 has no duration to type
    // A typed duration changes only the morph; the stays keep their frames. If it comes to 60
    // frames and the stays are 5 and 5, the morph gets 50. A rest outside 2 to 999 changes
    // nothing.
    const float m = float(double(*total) - PlainNumber(txtFrame[1]->text()) - PlainNumber(txtFrame[2]->text()));
    if (m >= 2 && m <= float(kHigh)) {
        {
            // Unguarded, the new morph count would run ShowLength(-1) and overwrite the duration
            // still being typed.
            const Local::QuietChange quiet;
            txtFrame[0]->setText(NumberText(double(m)));
        }
        ShowLength(j);
    }
}

// Checks a count and writes it back as a plain whole number, so -8.7 in a stay field becomes 8. On
// failure the text is left for the user to correct.
bool frmSeqLength::CheckRow(int row) {
    const int32_t b = AbsInteger(txtFrame[size_t(row)]->text());
    if (b < kLow[row] || b > kHigh) {
        Dialogs::Beep();
        txtFrame[size_t(row)]->setFocus();
        return false;
    }
    // Not guarded: the text change refreshes the total and the durations.
    txtFrame[size_t(row)]->setText(CountText(b));
    return true;
}

void frmSeqLength::txtFrame_LostFocus(int j) {
    if (mClosed) return;
    if (j < 3) {
        if (!CheckRow(j)) return;
    } else {
        // Puts the typed duration back in line with the whole frames it led to, or with the old
        // length if it could not be used.
        ShowLength(-1);
    }
    ApplyChange();
}

void frmSeqLength::ApplyChange() {
    if (!Local::EDIT || !Local::NOWSEQ) return;
    // A row still out of range (its field was given the focus back) holds the change back, so a
    // neighbour's focus loss never applies it.
    for (int i = 0; i < 3; ++i) {
        const int32_t b = AbsInteger(txtFrame[size_t(i)]->text());
        if (b < kLow[i] || b > kHigh) return;
    }
    const int32_t frames = PlainInteger(txtFrame[0]->text()), stayStart = PlainInteger(txtFrame[1]->text()),
                  stayEnd = PlainInteger(txtFrame[2]->text());
    // Leaving a field as it was (the focus going to another window) changes nothing.
    const clsSequence& seq = *Local::NOWSEQ;
    if (frames == seq.Frames() && stayStart == seq.StayFrames[0] && stayEnd == seq.StayFrames[1]) return;
    // The three flags match the three counts and extend a count to all sequences; here none is
    // set, so only the current sequence is meant.
    Local::EDIT->SeqChangeFrames(frames, stayStart, stayEnd, false, false, false);
}

void frmSeqLength::cmdSetAll_Action(int r) {
    if (!Local::EDIT || !Local::NOWSEQ) return;
    // The row's own range check first, then the other rows': a value out of range beeps, keeps the
    // focus on its field and changes no sequence.
    if (!CheckRow(r)) return;
    for (int i = 0; i < 3; ++i)
        if (i != r && !CheckRow(i)) return;
    bool all[3] = {false, false, false};
    all[r] = true;
    // There is no comparison with the present counts as in ApplyChange: the other sequences may
    // differ even when this one already has the value.
    Local::EDIT->SeqChangeFrames(PlainInteger(txtFrame[0]->text()), PlainInteger(txtFrame[1]->text()),
                                 PlainInteger(txtFrame[2]->text()), all[0], all[1], all[2]);
}
