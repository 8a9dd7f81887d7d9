// The morph type palette: controls, opening and closing, loading and applying the type.
#include "editor/dialogs/frmMorphType.h"
#include "editor/ui/PlaceControl.h"

#include "editor/dialogs/MorphTypeBits.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonWindows.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/WindowLeave.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QRadioButton>

namespace {

// The constructor sets this, and QPointer turns null by itself once the widget is destroyed, so
// the static methods never follow a dangling pointer.
QPointer<frmMorphType> gPalette;

using UI::Place;

using UI::Indexed;

// Without language tables the key itself is the text, so a button may read "Type3".
QString Lan(const QString& key) { return Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("MORPHTYPE"), key) : key; }

}  // namespace

// Does nothing without a current sequence or while a palette is loaded. No owner keeps the new
// widget: closing it deletes it.
void frmMorphType::ShowPalette(QWidget* parent) {
    if (Local::SeqMorphTypeWindowLoaded || !Local::NOWSEQ) return;
    auto* palette = new frmMorphType(parent);
    palette->setAttribute(Qt::WA_DeleteOnClose);
    palette->show();
}

frmMorphType* frmMorphType::Instance() { return gPalette.data(); }

void frmMorphType::ReloadOpen() {
    // Both tests are needed. Event_Close clears the flag at once, but a closed palette is deleted
    // later, so the pointer can outlive the open state.
    if (Local::SeqMorphTypeWindowLoaded && gPalette) gPalette->Reload();
}

void frmMorphType::CloseOpen() {
    if (gPalette) gPalette->close();
}

frmMorphType::frmMorphType(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("frmMorphType"));
    setWindowTitle(QStringLiteral("Morph Type"));
    UI::LeaveLike(this);
    setFixedSize(kWidth, kHeight);
    CreateControls();
    gPalette = this;
    Event_Open();
}

frmMorphType::~frmMorphType() {
    // A palette destroyed without having been closed, for instance along with its parent, still
    // has to hand over its position and clear the loaded flag. mClosed keeps that from running
    // twice.
    if (!mClosed) Event_Close();
}

void frmMorphType::CreateControls() {
    // Window coordinates of the table; the controls are the group boxes' children.
    fraMT[0] = Place(new QGroupBox(QStringLiteral("Type"), this), Indexed("fraMT", 0), 20, 14, 262, 192);
    fraMT[1] = Place(new QGroupBox(QStringLiteral("Options"), this), Indexed("fraMT", 1), 20, 210, 262, 76);
    mGroup = new QButtonGroup(this);
    mGroup->setExclusive(false);  // all start unselected; exclusivity is kept by hand below
    for (int k = 0; k < 7; ++k) {
        // The group's own corner (20, 14) is taken off the window coordinates. Button 2 is at
        // window y 34 + 48 = 82, so at 68 inside the group.
        QRadioButton* r = Place(new QRadioButton(QStringLiteral("Type"), fraMT[0]), Indexed("optType", k), 32 - 20,
                                34 + 24 * k - 14, 238, 20);
        // Qt would otherwise make sibling radio buttons exclusive and refuse to uncheck the last
        // one, and LoadCurrentType could not show a state with none selected.
        r->setAutoExclusive(false);
        optType[size_t(k)] = r;
        // clicked comes from a click and not from setChecked, so neither the loop below nor
        // LoadCurrentType sets off another write to the sequence.
        connect(r, &QRadioButton::clicked, this, [this, k] {
            // Selecting one deselects the others; a click on the selected one keeps it.
            for (int i = 0; i < 7; ++i) optType[size_t(i)]->setChecked(i == k);
            optType_Action();
        });
    }
    for (int i = 0; i < 2; ++i) {
        QCheckBox* c = Place(new QCheckBox(QStringLiteral("Option"), fraMT[1]), Indexed("chkOption", i), 32 - 20,
                             232 + 24 * i - 210, 238, 20);
        chkOption[size_t(i)] = c;
        connect(c, &QCheckBox::clicked, this, &frmMorphType::chkOption_Action);
    }
}

void frmMorphType::Event_Open() {
    Common::SetHUDStyle(this, false);
    setWindowTitle(Lan(QStringLiteral("Caption")));
    // Button indexes count from 0 and language keys from 1: button 0 takes "Type1", button 6
    // "Type7".
    for (int k = 0; k < 7; ++k) optType[size_t(k)]->setText(Lan(QStringLiteral("Type") + QString::number(k + 1)));
    chkOption[0]->setText(Lan(QStringLiteral("RemoveCorners")));
    chkOption[1]->setText(Lan(QStringLiteral("Retriangulate")));
    fraMT[0]->setTitle(Lan(QStringLiteral("Type")));
    fraMT[1]->setTitle(Lan(QStringLiteral("Options")));
    if (Local::PROF) Local::PROF->GetSeqMorphTypeWindowPos(*this);
    Local::SeqMorphTypeWindowLoaded = true;
    LoadCurrentType();
}

void frmMorphType::closeEvent(QCloseEvent* event) {
    if (!mClosed) Event_Close();
    QWidget::closeEvent(event);
}

void frmMorphType::Event_Close() {
    mClosed = true;
    if (Local::PROF) Local::PROF->LetSeqMorphTypeWindowPos(*this);
    Local::SeqMorphTypeWindowLoaded = false;
}

// Without a current sequence the controls keep what they showed.
void frmMorphType::LoadCurrentType() {
    if (!Local::NOWSEQ) return;
    const int32_t v = Local::NOWSEQ->MorphType();
    const Local::QuietChange quiet;
    // A type number above 6 (a damaged project) selects no button; its flags are still shown.
    const int32_t type = MorphTypeBits::TypeOf(v);
    for (int k = 0; k < 7; ++k) optType[size_t(k)]->setChecked(k == type);
    chkOption[0]->setChecked(MorphTypeBits::RemoveCorners(v));
    chkOption[1]->setChecked(MorphTypeBits::Retriangulate(v));
}

void frmMorphType::optType_Action() {
    if (Local::NoAutoChange) return;
    GetMorphType();
}

void frmMorphType::chkOption_Action() {
    if (Local::NoAutoChange) return;
    GetMorphType();
}

// Rebuilds the whole value from the controls, for a radio button and a check box alike. If no
// button is checked the type is 0.
void frmMorphType::GetMorphType() {
    if (!Local::NOWSEQ) return;
    int32_t type = 0;
    for (int k = 0; k < 7; ++k)
        if (optType[size_t(k)]->isChecked()) {
            type = k;
            break;
        }
    const int32_t t = MorphTypeBits::Compose(type, chkOption[0]->isChecked(), chkOption[1]->isChecked());
    clsSequence& seq = *Local::NOWSEQ;
    // A click on the type already chosen leaves the project as it was.
    const bool changed = seq.MorphType() != t;
    // The comparison above has to come before this write, or it would find no difference.
    seq.MorphType(t);
    if (changed && Local::EDIT) Local::EDIT->EditChanged();
    // Runs even when the value is unchanged. The mid points come before the preview so that it
    // draws from the new ones.
    seq.CalcMidFrmaes();
    if (Local::MORPH) Local::MORPH->Preview();
}
