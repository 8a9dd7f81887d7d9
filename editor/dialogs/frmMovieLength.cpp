// The movie length dialog: controls, opening, the mirror between the frame count and the
// durations, OK and Cancel.
#include "editor/dialogs/frmMovieLength.h"
#include "editor/ui/PlaceControl.h"
#include "editor/ui/DetachChildren.h"

#include "editor/dialogs/DialogBeep.h"
#include "editor/dialogs/LengthNumbers.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonWindows.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/WindowLeave.h"

#include <QLabel>

#include <cmath>

using namespace LengthNumbers;

namespace {

using UI::Place;

using UI::Indexed;

}  // namespace

frmMovieLength::frmMovieLength(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMovieLength"));
    setWindowTitle(QStringLiteral("Movie Length"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(kWidth, kHeight);
    CreateControls();
    Event_Open();
}

// exec blocks until accept or reject. No result is passed back, because cmdOK_Action has already
// applied the new count by then.
void frmMovieLength::ShowModal(QWidget* parent) {
    frmMovieLength dialog(parent);
    dialog.exec();
}

void frmMovieLength::CreateControls() {
    // Field 0 is the frame count; fields 1 to 4 are the durations, one for each export format.
    const int fieldTops[5] = {14, 66, 92, 118, 144};
    for (int i = 0; i < 5; ++i) {
        TextFieldAS* t = Place(new TextFieldAS(this), Indexed("txtFrame", i), 148, fieldTops[i], 42, 19);
        t->setAlignment(Qt::AlignCenter);
        txtFrame[size_t(i)] = t;
        // textChanged also fires when the code calls setText, so each method that fills fields for
        // display holds a QuietChange to stop the mirror from answering itself.
        connect(t, &QLineEdit::textChanged, this, [this, i] { txtFrame_TextChange(i); });
        connect(t, &TextFieldAS::LostFocus, this, [this, i] { txtFrame_LostFocus(i); });
    }
    lblCap[0] = Place(new QLabel(QStringLiteral("Frames:"), this), Indexed("lblCap", 0), 20, 16, 127, 16);
    lblCap[1] = Place(new QLabel(QStringLiteral("Length:"), this), Indexed("lblCap", 1), 20, 42, 127, 16);
    // Format row i belongs to field i + 1: row 0 has its labels at 68, beside the field at 66.
    for (int i = 0; i < 4; ++i) {
        lblCap[size_t(2 + i)] = Place(new QLabel(QStringLiteral("Format"), this), Indexed("lblCap", 2 + i), 40, 68 + 26 * i, 107, 16);
        lblDW[size_t(i)] = Place(new QLabel(QStringLiteral("fps"), this), Indexed("lblDW", i), 195, 68 + 26 * i, 130, 16);
    }
    cmdOK = Place(new PushButtonCP(QStringLiteral("OK"), this), QStringLiteral("cmdOK"), 145, 174, 78, 20);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmMovieLength::cmdOK_Action);
    cmdCancel = Place(new PushButtonCP(QStringLiteral("Cancel"), this), QStringLiteral("cmdCancel"), 235, 174, 78, 20);
    cmdCancel->setAutoDefault(false);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMovieLength::cmdCancel_Action);
    UI::LeaveLike(this, cmdCancel);
    QWidget* order[] = {cmdOK, cmdCancel, txtFrame[0], txtFrame[1], txtFrame[2], txtFrame[3], txtFrame[4]};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

// Fills FPS first, since the format labels and ShowLength read it. FPS[i] is the rate of duration
// field i + 1; without a profile the rates are 15, 15, 12 and 15.
void frmMovieLength::Event_Open() {
    const clsProfile* prof = Local::PROF.get();
    FPS = {prof ? prof->AVIRate() : 15.0f, prof ? float(prof->GIFRate()) : 15.0f, prof ? float(prof->FlashRate()) : 12.0f,
           prof ? float(prof->MOVRate()) : 15.0f};
    if (Local::LAN) {
        clsLanguage& lan = *Local::LAN;
        const QString section = QStringLiteral("MOVIELENGTH");
        setWindowTitle(lan.GetLanStr(section, QStringLiteral("Caption")));
        cmdOK->setText(lan.CommonStr(Resource::LAN_OK));
        cmdCancel->setText(lan.CommonStr(Resource::LAN_CANCEL));
        lblCap[0]->setText(lan.GetLanStr(section, QStringLiteral("Frames")));
        lblCap[1]->setText(lan.GetLanStr(section, QStringLiteral("Length")));
        // Offsets from LAN_FORMAT0, not row numbers: the fourth row takes the text at offset 7.
        const int formats[4] = {1, 2, 3, 7};
        for (int i = 0; i < 4; ++i) {
            lblCap[size_t(2 + i)]->setText(lan.CommonStr(Resource::LAN_FORMAT0 + formats[i]));
            lblDW[size_t(i)]->setText(lan.GetFormatStr(section, QStringLiteral("Format"), NumberText(double(FPS[size_t(i)]))));
        }
    }
    Common::CheckButtonPos(cmdOK, cmdCancel);
    // The fields' column starts where the widest caption ends; the buttons keep to the right edge.
    const int before = width();
    Common::FitCaptionColumn(this, {lblCap.begin(), lblCap.end()}, txtFrame[0]->x());
    // Only a button that starts left of the fields' column is shifted, by the width the window
    // gained: at 145 in a window grown by 20, it goes to 165.
    for (QWidget* b : {static_cast<QWidget*>(cmdOK), static_cast<QWidget*>(cmdCancel)})
        if (b->x() < txtFrame[0]->x()) b->move(b->x() + width() - before, b->y());
    if (Local::MORPH) {
        {
            const Local::QuietChange quiet;  // the count's own text change would run before the bounds are read
            txtFrame[0]->setText(CountText(Local::MORPH->Frames()));
        }
        MinFrames = Local::MORPH->MinFramesCanBe();
        MaxFrames = Local::MORPH->MaxFramesCanBe();
    }
    // The count was set quietly, so the durations have to be filled in explicitly here.
    ShowLength();
}

// The frame count is the source and the durations follow from it: 30 frames at 15 fps last two
// seconds. Unguarded, each setText would be taken for a typed duration and written back to the
// count.
void frmMovieLength::ShowLength() {
    const Local::QuietChange quiet;
    const double frames = PlainNumber(txtFrame[0]->text());
    for (int i = 1; i <= 4; ++i) txtFrame[size_t(i)]->setText(DurationText(frames, FPS[size_t(i - 1)]));
}

// Quiet, because an emptied field would otherwise be handled as a duration the user entered.
void frmMovieLength::ClearDurations() {
    const Local::QuietChange quiet;
    for (int i = 1; i <= 4; ++i) txtFrame[size_t(i)]->clear();
}

// Mirrors typing in either direction: field 0 drives the four durations, and a duration drives the
// count and the other three. The sign is dropped, so "-24" counts as 24 here.
void frmMovieLength::txtFrame_TextChange(int k) {
    if (Local::NoAutoChange || mDone) return;
    const float v = float(std::fabs(LocaleNumber(txtFrame[size_t(k)]->text())));
    if (k == 0) {
        // Both bounds are allowed. Outside them the durations are blanked, so that none is left
        // belonging to an earlier count.
        if (float(MinFrames) <= v && v <= float(MaxFrames))
            ShowLength();
        else
            ClearDurations();
        return;
    }
    const std::optional<int32_t> n = FramesOfDuration(FPS[size_t(k - 1)], v);
    // A duration that gives no allowed count changes nothing yet; the user may still be typing.
    // Leaving the field settles it.
    if (!n || *n < MinFrames || *n > MaxFrames) return;
    // Without this, the new count would run ShowLength and rewrite field k while the user is
    // typing in it.
    const Local::QuietChange quiet;
    txtFrame[0]->setText(CountText(*n));
    // The others follow from the whole frame count, not from the typed duration: 24 frames last 2
    // seconds at 12 fps and 1.6 at 15 fps.
    for (int j = 1; j <= 4; ++j)
        if (j != k) txtFrame[size_t(j)]->setText(DurationText(double(*n), FPS[size_t(j - 1)]));
}

void frmMovieLength::txtFrame_LostFocus(int k) {
    // Once the dialog is finishing, a field losing focus must not beep or take the focus back.
    if (mDone) return;
    if (k != 0) {
        // Rewrites the durations from the count, so an entry that gave no allowed count gives way
        // to the length now in force.
        ShowLength();
        return;
    }
    const double a = std::trunc(std::fabs(PlainNumber(txtFrame[0]->text())));
    // Converting a double beyond the int32_t range is undefined, so it is capped first. The next
    // test looks at a again, so a capped value is refused even if MaxFrames is INT32_MAX.
    const int32_t n = a > 2147483647.0 ? INT32_MAX : int32_t(a);
    if (a > 2147483647.0 || n < MinFrames || n > MaxFrames) {
        Dialogs::Beep();
        txtFrame[0]->setFocus();
        return;
    }
    // Not guarded: the text change derives the durations from the new text.
    txtFrame[0]->setText(CountText(n));
}

// Checks the count itself, because Enter can press the default button without the field losing
// focus. Here the sign counts, so a negative number is not turned positive.
void frmMovieLength::cmdOK_Action() {
    const double a = std::trunc(PlainNumber(txtFrame[0]->text()));
    // Written as a negated range so that NaN, which fails every comparison, is refused too. Past
    // this point the value lies between two int32_t bounds and the cast below is defined.
    if (!(a >= double(MinFrames) && a <= double(MaxFrames))) {
        Dialogs::Beep();
        txtFrame[0]->setFocus();
        return;
    }
    // Set before the change and accept, so that text or focus events they cause are ignored.
    mDone = true;
    if (Local::EDIT) Local::EDIT->ChangeMovieFrames(int32_t(a));
    accept();
}

void frmMovieLength::cmdCancel_Action() { reject(); }

// Escape and the title bar's close button also arrive here through QDialog, so mDone is set
// however the dialog is cancelled.
void frmMovieLength::reject() {
    mDone = true;
    QDialog::reject();
}

frmMovieLength::~frmMovieLength() { UI::DetachChildren(this); }
