// The timing-curve window: controls, opening, placing, reloading and closing, the record each curve
// type edits, the one redraw path and the Linear, Reset and Set to All options.
#include "editor/effects/frmCurveEdit.h"
#include "editor/foundation/Guarded.h"
#include "editor/ui/PlaceControl.h"

#include "editor/bindings/DeclaresCurve.h"
#include "editor/bindings/DeclaresFace.h"
#include "editor/edit/clsEdit.h"
#include "editor/effects/CurveCanvasMouse.h"
#include "editor/effects/CurveFile.h"
#include "editor/effects/CurveFileFolders.h"
#include "editor/effects/CurveLibraryRules.h"
#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/CommonWindows.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/project/records/CameraPack.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/DetachChildren.h"
#include "editor/ui/PushButtonCP.h"

#include <QCheckBox>
#include <QScrollBar>

#include <exception>

namespace {

using UI::Place;

// Looks the key up in the CURVE section of the language table. Without a table the answer is an
// empty string, so callers can use it unchecked. Keys are read as Latin-1.
QString Lan(const char* key) {
    return Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("CURVE"), QString::fromLatin1(key)) : QString();
}

QString CommonText(int32_t index) { return Local::LAN ? Local::LAN->CommonStr(index) : QString(); }

// A handler that meets a failure (a missing engine export) ends there; the window stays open.
using Common::Guarded;

// A new record on each call, so no two owners end up sharing one camera.
std::shared_ptr<CameraPack> ResetCamera() {
    auto camera = std::make_shared<CameraPack>();
    camera->Reset();
    return camera;
}

}  // namespace

// ---- Entry points.

QString frmCurveEdit::TitleFor(int32_t t) {
    // Caption keys count from 1: type 0 reads Caption1 and type 3 reads Caption4. The temporary
    // byte array lives until Lan returns, so the pointer passed to it stays valid.
    if (t >= 0 && t <= 3) return Lan(QStringLiteral("Caption%1").arg(t + 1).toLatin1().constData());
    if (!Local::LAN) return QString();
    // Types 4 to 9 are the movie's slots 0 to 5. Adding 38 gives common texts 42 to 47, for
    // example type 6, slot 2, takes text 44.
    if (t >= 4 && t <= 9)
        return Local::LAN->GetFormatStr(QStringLiteral("CURVE"), QStringLiteral("CaptionStuff1"), CommonText(t + 38));
    // Types 10 to 15 are the sequence's slots 0 to 5 and use the same texts 42 to 47 with the
    // other caption pattern.
    if (t >= 10 && t <= 15)
        return Local::LAN->GetFormatStr(QStringLiteral("CURVE"), QStringLiteral("CaptionStuff2"), CommonText(t + 32));
    // The offset grows by one here, so types 16 and 17 take texts 49 and 50 and text 48 is
    // skipped.
    if (t == 16 || t == 17)
        return Local::LAN->GetFormatStr(QStringLiteral("CURVE"), QStringLiteral("CaptionStuff2"), CommonText(t + 33));
    return QString();
}

// The range is checked before the type is turned into a slot. Types 4 to 9 ask the movie for slots
// 0 to 5, types 10 to 17 ask the current sequence for slots 0 to 7, and types 0 to 3 need only a
// movie and a sequence.
bool frmCurveEdit::CanEdit(int32_t t) {
    if (!Local::MORPH || !Local::NOWSEQ || t < 0 || t >= Local::kCurveTypes) return false;
    if (t <= 3) return true;
    if (t <= 9) return Local::MORPH->StuffHave(t - 4);
    return bool(Local::NOWSEQ->SeqStuff(t - 10));
}

bool frmCurveEdit::HasOwner(int32_t t) {
    // Must come first: it proves that the movie, the sequence and, for types 10 and up, the layer
    // dereferenced in the last line exist.
    if (!CanEdit(t)) return false;
    if (t <= 2) return true;
    if (t == 3) return bool(Local::NOWSEQ->Camera(0));
    if (t <= 9) return bool(Local::MORPH->StuffCamera(t - 4));
    return bool(Local::NOWSEQ->SeqStuff(t - 10)->Camera);
}

bool frmCurveEdit::MakeOwner(int32_t t) {
    if (!CanEdit(t)) return false;
    clsSequence& seq = *Local::NOWSEQ;
    if (t <= 2) return true;
    if (t == 3) {
        // Only a missing camera is filled in. Replacing an existing one would throw away the speed
        // curve it holds.
        if (!seq.Camera(0)) seq.Camera(0, ResetCamera());
        return true;
    }
    if (t <= 9) {
        clsMovie& movie = *Local::MORPH;
        if (!movie.StuffHave(t - 4)) return false;
        if (!movie.StuffCamera(t - 4)) movie.StuffCamera(t - 4, ResetCamera());
        return true;
    }
    const std::shared_ptr<StuffPack> layer = seq.SeqStuff(t - 10);
    if (!layer) return false;
    // Sequence cameras are numbered by type minus 3: type 3 uses camera 0, type 10 uses camera 7
    // and type 17 uses camera 14. The layer itself is found by type minus 10.
    if (!layer->Camera) seq.Camera(t - 3, ResetCamera());
    return true;
}

frmCurveEdit* frmCurveEdit::ShowFor(int32_t type, QWidget* parent) {
    if (type < 0 || type >= Local::kCurveTypes) return nullptr;
    // An open window is not returned here; a caller that wants it asks Instance.
    if (Local::CurveWindowLoaded[size_t(type)]) return nullptr;
    bool editable = false;
    // If the question itself fails, the flag stays false and no window is made.
    Guarded([&] { editable = CanEdit(type); });
    if (!editable) return nullptr;
    if (!parent) parent = Local::Neighbours.frmMAIN.data();
    auto* window = new frmCurveEdit(type, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Registered before Load, because Load raises the loaded flag and Instance reads the flag and
    // this entry together.
    Local::frmCurve[size_t(type)] = window;
    window->Load();
    return window;
}

frmCurveEdit* frmCurveEdit::Instance(int32_t type) {
    // The range test comes before the array access, so any type number may be passed.
    if (type < 0 || type >= Local::kCurveTypes || !Local::CurveWindowLoaded[size_t(type)]) return nullptr;
    return Local::frmCurve[size_t(type)].data();
}

// Handles just the type it is given, and does nothing when that window is not open.
void frmCurveEdit::ReloadOpen(int32_t type) {
    if (frmCurveEdit* w = Instance(type)) w->Reload();
}

void frmCurveEdit::CloseAll() {
    for (int32_t t = 0; t < Local::kCurveTypes; ++t)
        if (frmCurveEdit* w = Instance(t)) w->close();
}

// ---- Making, opening and closing.

frmCurveEdit::frmCurveEdit(int32_t type, QWidget* parent)
    : CurveWindow(parent), CurveType(type), mStored([type](CurvePack& none) { none.Reset(type); }) {
    setObjectName(QStringLiteral("frmCurveEdit"));
    setWindowTitle(QStringLiteral("Curve"));
    setFixedSize(kWidth, kHeight);
    // The controls must exist before Event_Open, which styles the strip's scroll bar.
    CreateControls();
    Event_Open();
}

frmCurveEdit::~frmCurveEdit() {
    // Covers a window destroyed without having been closed, for example along with its parent: the
    // position is still stored and the loaded flag lowered. After a normal close mClosed keeps
    // this from running twice.
    if (!mClosed) Event_Close();
    UI::DetachChildren(this);
}

void frmCurveEdit::CreateControls() {
    P = Place(new CanvasAR(this), QStringLiteral("P"), 20, 14, 258, 258);
    CreateStrip(287);
    chkOption = Place(new QCheckBox(QStringLiteral("S"), this), QStringLiteral("chkOption"), 20, 278, 103, 24);
    cmdReset = Place(new PushButtonCP(QStringLiteral("Reset"), this), QStringLiteral("cmdReset"), 126, 279, 78, 20);
    cmdSetAll = Place(new PushButtonCP(QStringLiteral("Set to All"), this), QStringLiteral("cmdSetAll"), 210, 279, 78, 20);
    cmdSave = Place(new PushButtonCP(QStringLiteral("Save..."), this), QStringLiteral("cmdSave"), 331, 279, 78, 20);
    for (PushButtonCP* b : {cmdReset, cmdSetAll, cmdSave}) b->setAutoDefault(false);
    setTabOrder(P, panList);
    setTabOrder(panList, chkOption);
    setTabOrder(chkOption, cmdReset);
    setTabOrder(cmdReset, cmdSetAll);
    setTabOrder(cmdSetAll, cmdSave);

    // The first lambda tells the mouse handler whether a curve is loaded; the second writes an
    // edit into the current sequence only, through DrawCurve.
    CanvasMouse = new CurveCanvasMouse(P, [this] { return mCurve != nullptr; }, [this] { DrawCurve(false); });
    CanvasMouse->Attach(Edit);
    // The clicked signal comes from the user, not from setChecked, so ShowLinear can set the box
    // without starting an edit.
    connect(chkOption, &QCheckBox::clicked, this, [this] { chkOption_Action(); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Action(); });
    connect(cmdSetAll, &QPushButton::clicked, this, [this] { cmdSetAll_Action(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Action(); });

    CurveLibrary::Kind kind;
    kind.Extension = CurveFile::CurveExtension;
    kind.Preview = [](const QString& path, Declares::EnginePicture& picture) {
        // A local record, so previewing a file leaves the curve being edited untouched. The test
        // for fewer than two points returns before drawing begins, which keeps the begin and end
        // calls paired.
        CurvePack record;
        LoadCurveFile(core::FolderItem(path), record);
        if (record.Point < 2) return;
        Declares::libFaceGraphDrawBegin(picture, CurveLibraryRules::kThumb - 1);
        Declares::libCurveDrawThumb(picture, CurveLibraryRules::kThumb, CurveLibraryRules::kThumb, &record);
        Declares::libFaceGraphDrawEnd(picture);
    };
    kind.Apply = [this](const QString& path) { ApplyLibraryFile(path); };
    Library = new CurveLibrary(this, panList, scrList, std::move(kind));
}

void frmCurveEdit::Event_Open() {
    Common::SetHUDStyle(this, false);
    Common::SetHUDScroll(scrList);
}

void frmCurveEdit::Load() {
    const int32_t t = CurveType;
    setWindowTitle(TitleFor(t));
    cmdReset->setText(CommonText(Resource::LAN_RESET));
    chkOption->setText(Lan("Linear"));
    cmdSave->setText(Lan("Save"));
    cmdSetAll->setText(CommonText(Resource::LAN_SETALL));
    // Only types 0 to 2 can be handed to all sequences; cmdSetAll_Action applies the same limit.
    if (t > 2) cmdSetAll->setEnabled(false);

    P->BackColor(QColor(kBoxColour));
    P->HasBorder();
    // The last pixel index rather than the size: a scale width of 256 gives 255.
    pw = P->ScaleWidth() - 1;
    ph = P->ScaleHeight() - 1;
    // Screen pixels per curve unit, with 256 units across the box: a width of 256 gives 1.0 and
    // 512 gives 2.0.
    SHOW_SCALE = float(double(P->ScaleWidth()) / 256.0);
    Edit.ShowScale = SHOW_SCALE;
    Edit.ScaleHeight = P->ScaleHeight();

    ShowStrip();
    panList->Cls();
    panList->DrawBorder();

    // Placed before it is shown, so the window does not appear in one spot and jump to another.
    if (Local::PROF) Local::PROF->GetCurveWindowPos(t, *this);
    // Raised before the curve is loaded, because LoadCurrentCurve may close the window.
    // Event_Close then lowers the flag; raising it afterwards would leave the type marked open and
    // ShowFor would refuse it.
    Local::CurveWindowLoaded[size_t(t)] = true;
    show();
    raise();
    LoadCurrentCurve(false);
    // A failed copy ends the opening here: the strip waits for the next save to be built.
    if (CopyInstalledCurves()) InitDir();
    panList->Flush();
}

void frmCurveEdit::Event_Close() {
    // Set first, so that a redraw or reload arriving during the closing returns at once.
    mClosed = true;
    // A failure to store the position must not keep the loaded flag below from being lowered.
    Guarded([&] {
        if (Local::PROF) Local::PROF->LetCurveWindowPos(CurveType, *this);
    });
    // The flag is lowered only while the entry is this window or empty. If another window has been
    // registered for the type, the flag belongs to that one.
    if (Local::frmCurve[size_t(CurveType)] == this || !Local::frmCurve[size_t(CurveType)])
        Local::CurveWindowLoaded[size_t(CurveType)] = false;
}

// ---- Loading and the redraw path.

void frmCurveEdit::LoadCurrentCurve(bool send) {
    if (mClosed) return;
    const int32_t t = CurveType;
    bool editable = false, owned = false;
    // Both flags start false, so a failure in here ends in closing the window just as a missing
    // layer does.
    Guarded([&] {
        editable = CanEdit(t);
        owned = editable && HasOwner(t);
    });
    if (!editable) {
        // The new current sequence has no such layer: nothing is left to edit.
        close();
        return;
    }
    Guarded([&] {
        // A sequence without the speed curve's camera is shown the reset curve and keeps having
        // none: the camera is made only when an edit is written into it.
        mCurve = owned ? Local::NOWSEQ->Curve(t) : nullptr;
        if (!mCurve) {
            mCurve = std::make_shared<CurvePack>();
            mCurve->Reset(t);
        } else if (CurveEdit::Repair(*mCurve, t)) {
            send = true;
        }
        // Edit holds a plain pointer, while mCurve keeps the record alive. Whenever mCurve is
        // replaced, this pointer has to be set again.
        Edit.Curve = mCurve.get();
        ShowLinear();
        // Cloned after Repair, so Reset returns to the repaired curve. It must be a separate
        // record because edits are written straight into mCurve.
        mCopyCurve = mCurve->Clone();
        mStored.Keep(mCurve);
        Edit.Load();
        CanvasMouse->ApplyCursor();
        // A repaired curve is sent even when the caller asked for no sending. A curve without an
        // owner is never sent, since the sequence does not hold it.
        if (send && owned) Local::NOWSEQ->SetOneCurve(t, 0);
        P->Cls();
        DrawBox();
        P->Flush();
    });
}

void frmCurveEdit::ShowLinear() {
    const Local::QuietChange quiet;
    // Any style other than 0 shows as linear; with no curve the box is cleared.
    chkOption->setChecked(mCurve && mCurve->Style != 0);
}

void frmCurveEdit::DrawBox() {
    Declares::EnginePicture* h = P->Handle();
    if (!h) return;
    Declares::libFaceGraphDrawBegin(*h, P->height());
    // The call receives the curve type and not the record, so the record has to be handed over
    // with SetOneCurve before the box is drawn, as DrawCurve does.
    Declares::libCurveDraw(CurveType, *h, P->OrigiX(), P->OrigiY(), pw, ph, 255, 255, Edit.EditPT);
    Declares::libFaceGraphDrawEnd(*h);
}

void frmCurveEdit::DrawCurve(bool toAll) {
    if (mClosed || !mCurve || !Local::MORPH || !Local::NOWSEQ) return;
    const int32_t t = CurveType;
    clsMovie& movie = *Local::MORPH;
    P->Cls();
    // The functions used in the loop work on the current sequence, so the loop switches through
    // the sequences and this index brings the user's own one back.
    const int32_t g = Local::NOWSEQ->Index();
    const int32_t first = toAll ? 0 : g;
    // With five sequences Set to All runs from 0 to 4; otherwise first and last are both the
    // current index and the loop runs once.
    const int32_t last = toAll ? movie.SeqTotal - 1 : g;
    try {
        for (int32_t i = first; i <= last; ++i) {
            movie.SeqSwitchOnly(i);
            // Read before MakeOwner, so that a camera made there is not mistaken for one the
            // sequence already had.
            const std::shared_ptr<CurvePack> held = HasOwner(t) ? Local::NOWSEQ->Curve(t) : nullptr;
            if (!MakeOwner(t)) continue;
            // Compared before the record is stored, while the sequence still has its former curve.
            const bool changed = mStored.Changes(held, *mCurve);
            Local::NOWSEQ->Curve(t, mCurve);
            Local::NOWSEQ->SetOneCurve(t, Edit.ThrowPT);
            // The curves are saved with the project; a press that moved no point leaves it as it was.
            if (changed && Local::EDIT) Local::EDIT->EditChanged();
        }
    } catch (...) {
        // The current sequence is restored before the failure travels on; otherwise the editor
        // would be left on whichever sequence the loop had reached.
        movie.SeqSwitchOnly(g);
        throw;
    }
    movie.SeqSwitchOnly(g);
    // The curve just stored becomes the base against which the next edit is compared.
    mStored.Keep(mCurve);
    DrawBox();
    movie.Preview();
    P->Refresh();
}

// ---- Options.

void frmCurveEdit::chkOption_Action() {
    if (Local::NoAutoChange || !mCurve) return;
    mCurve->Style = chkOption->isChecked() ? 1 : 0;
    Guarded([&] { DrawCurve(false); });
}

void frmCurveEdit::cmdReset_Action() {
    if (!mCurve || !mCopyCurve) return;
    // Copies the values into the existing record instead of swapping records, so Edit's pointer
    // stays valid. mCopyCurve is not renewed by edits, so one Reset undoes everything since the
    // last load.
    mCurve->Restore(*mCopyCurve);
    Edit.Load();
    Guarded([&] { DrawCurve(false); });
    // The restored curve may have another style than the box shows.
    ShowLinear();
}

void frmCurveEdit::cmdSetAll_Action() {
    if (CurveType > 2) return;
    Guarded([&] { DrawCurve(true); });
}

// ---- Curve files and the library strip.

void frmCurveEdit::LoadCurveFile(const core::FolderItem& file, CurvePack& record) {
    // A null item leaves the record as it came in, so callers judge the result by its point count.
    if (file.IsNull()) return;
    CurveFile::Load(file.NativePath(), record);
}

bool frmCurveEdit::CopyInstalledCurves() {
    // Having no profile counts as success, so Load goes on to build the strip.
    if (!Local::PROF) return true;
    return CurveFileFolders::CopyInstalledCurves(Local::PROF->SystemCurvePath(), Local::PROF->CurvePath(),
                                                 CurveFile::CurveExtension);
}

void frmCurveEdit::ApplyLibraryFile(const QString& path) {
    // The file is read into a separate record first; with fewer than two points it is dropped and
    // the current curve stays.
    CurvePack record;
    LoadCurveFile(core::FolderItem(path), record);
    if (record.Point < 2 || !mCurve) return;
    mCurve->Restore(record);
    Edit.Load();
    DrawCurve(false);
    ShowLinear();
}

void frmCurveEdit::cmdSave_Action() {
    if (!mCurve) return;
    const bool written =
        CurveFileFolders::SaveFromWindow(this, CurveFile::CurveExtension, Lan("CurveType"), Library->TotalFile,
                                         [this](const QString& path) { return CurveFile::Save(path, *mCurve); });
    // The window may have been closed while the user was choosing a file name, in which case its
    // strip must not be rebuilt.
    if (written && !mClosed) InitDir();
}
