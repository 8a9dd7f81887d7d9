// The track-curve window: controls, opening, placing, reloading and closing, the one redraw path,
// the tool buttons and the tension.
#include "editor/effects/frmTrackCurve.h"
#include "editor/foundation/Guarded.h"
#include "editor/ui/PlaceControl.h"

#include "editor/bindings/DeclaresCurve.h"
#include "editor/bindings/DeclaresFace.h"
#include "editor/edit/clsEdit.h"
#include "editor/effects/CurveCanvasMouse.h"
#include "editor/effects/CurveFile.h"
#include "editor/effects/CurveFileFolders.h"
#include "editor/effects/CurveLibraryRules.h"
#include "editor/foundation/CommonWindows.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/DetachChildren.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "platform/framework/LeadingNumber.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QSlider>

#include <cmath>
#include <exception>

namespace {

// Edits the track curve of the current sequence in place and keeps movie, engine and canvas in
// step with it. LoadCurrentCurve shares the sequence's record as mTrack and lends it to Edit;
// mouse, tools and tension change that record and then call DrawCurve, which stores it, draws it
// and previews the movie. mCopyTrack holds the curve as loaded, for Reset, while mStored holds
// what was last stored, to tell a real change from a mere redraw. Once mClosed is set, loading and
// drawing do nothing.
QPointer<frmTrackCurve> gWindow;

using UI::Place;

QString Lan(const char* section, const char* key) {
    return Local::LAN ? Local::LAN->GetLanStr(QString::fromLatin1(section), QString::fromLatin1(key)) : QString();
}

QString CommonText(int32_t index) { return Local::LAN ? Local::LAN->CommonStr(index) : QString(); }

using Common::Guarded;

}  // namespace

// ---- Entry points.

frmTrackCurve* frmTrackCurve::ShowPalette(QWidget* parent) {
    // A null result also means that a window is already open; Instance() is the way to reach that
    // one.
    if (Local::TrackWindowLoaded || !Local::MORPH || !Local::NOWSEQ) return nullptr;
    if (!parent) parent = Local::Neighbours.frmMAIN.data();
    auto* window = new frmTrackCurve(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->raise();
    // The tension field would take the keyboard and select its text: no control starts with it.
    if (QWidget* focus = window->focusWidget()) focus->clearFocus();
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    return window;
}

// The flag is tested as well as the pointer, because a closed window can exist for a while before
// Qt deletes it.
frmTrackCurve* frmTrackCurve::Instance() { return Local::TrackWindowLoaded ? gWindow.data() : nullptr; }

void frmTrackCurve::ReloadOpen() {
    if (frmTrackCurve* w = Instance()) w->Reload();
}

void frmTrackCurve::CloseOpen() {
    if (frmTrackCurve* w = Instance()) w->close();
}

// ---- Making, opening and closing.

frmTrackCurve::frmTrackCurve(QWidget* parent)
    : CurveWindow(parent), mStored([](TrackCurvePack& none) { none.Reset(); }) {
    setObjectName(QStringLiteral("frmTrackCurve"));
    setWindowTitle(QStringLiteral("Track Curve"));
    setFixedSize(kWidth, kHeight);
    CreateControls();
    // The window is registered before Event_Open sets the loaded flag, so Instance() never finds
    // the flag set with no window behind it.
    gWindow = this;
    Event_Open();
}

frmTrackCurve::~frmTrackCurve() {
    // A window destroyed without being closed still gets its closing work here; mClosed keeps that
    // work from running twice.
    if (!mClosed) Event_Close();
    UI::DetachChildren(this);
}

void frmTrackCurve::CreateControls() {
    cmdSave = Place(new PushButtonCP(QStringLiteral("Save..."), this), QStringLiteral("cmdSave"), 583, 280, 78, 20);
    CreateStrip(537);
    P = Place(new CanvasAR(this), QStringLiteral("P"), 20, 14, 508, 258);
    lblTension = Place(new QLabel(QStringLiteral("Tension:"), this), QStringLiteral("lblTension"), 20, 307, 89, 16);
    lblTension->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    scrTension = Place(new QSlider(Qt::Horizontal, this), QStringLiteral("scrTension"), 121, 307, 114, 19);
    // This range is also the limit for typed values, since txtTension_LostFocus reads it from the
    // slider.
    scrTension->setRange(0, 20);
    scrTension->setValue(0);
    scrTension->setSingleStep(1);
    scrTension->setPageStep(2);
    scrTension->setTracking(true);
    txtTension = Place(new TextFieldAS(this), QStringLiteral("txtTension"), 199, 282, 36, 19);
    txtTension->setAlignment(Qt::AlignCenter);
    // The tools stand in three columns of two, so tool 3 takes left 352 and top 308.
    const int lefts[6] = {244, 244, 352, 352, 460, 460};
    const int tops[6] = {280, 308, 280, 308, 280, 308};
    const char* texts[6] = {"Zoom In", "Zoom Out", "Mirror", "Flip", "Reset", "Set to All"};
    for (int i = 5; i >= 0; --i) {
        PushButtonCP* b = Place(new PushButtonCP(QString::fromLatin1(texts[i]), this),
                                QStringLiteral("cmdTool$%1").arg(i), lefts[i], tops[i], 100, 20);
        // In a dialog, Enter presses an auto-default button, so typing a tension and pressing
        // Enter could otherwise run a tool.
        b->setAutoDefault(false);
        cmdTool[size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { cmdTool_Action(i); });
    }
    cmdSave->setAutoDefault(false);
    setTabOrder(P, txtTension);
    setTabOrder(txtTension, scrTension);
    setTabOrder(scrTension, cmdTool[0]);
    // Each call puts the second control right after the first, so the chain has to be built from
    // front to back.
    for (int i = 1; i < 6; ++i) setTabOrder(cmdTool[size_t(i - 1)], cmdTool[size_t(i)]);
    setTabOrder(cmdTool[5], cmdSave);
    setTabOrder(cmdSave, panList);

    CanvasMouse = new CurveCanvasMouse(P, [this] { return mTrack != nullptr; }, [this] { DrawCurve(false); });
    CanvasMouse->Attach(Edit);
    connect(scrTension, &QSlider::valueChanged, this, [this] { scrTension_ValueChanged(); });
    connect(txtTension, &TextFieldAS::LostFocus, this, [this] { txtTension_LostFocus(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Action(); });

    CurveLibrary::Kind kind;
    kind.Extension = CurveFile::TrackExtension;
    kind.Preview = [](const QString& path, Declares::EnginePicture& picture) {
        TrackCurvePack record;
        LoadCurveFile(core::FolderItem(path), record);
        // A usable curve has at least two points; with fewer, the thumbnail picture is left
        // undrawn.
        if (record.Point < 2) return;
        Declares::libFaceGraphDrawBegin(picture, CurveLibraryRules::kThumb - 1);
        Declares::libTrackDrawThumb(picture, CurveLibraryRules::kThumb, CurveLibraryRules::kThumb, &record);
        Declares::libFaceGraphDrawEnd(picture);
    };
    kind.Apply = [this](const QString& path) { ApplyLibraryFile(path); };
    Library = new CurveLibrary(this, panList, scrList, std::move(kind));

    // Both tests pass only a position and no curve, so their answer comes from the engine's own
    // state and not from mTrack.
    Edit.Check = [](float x, float y, float tolerance) { return Declares::libTrackCheck(x, y, tolerance); };
    Edit.Catch = [](float x, float y) { return Declares::libTrackCatch(x, y); };
}

void frmTrackCurve::Event_Open() {
    setWindowTitle(Lan("CURVE", "CaptionTrack"));
    cmdTool[0]->setText(CommonText(Resource::LAN_ZOOMIN));
    cmdTool[1]->setText(CommonText(Resource::LAN_ZOOMOUT));
    cmdTool[2]->setText(Lan("CROP", "FlipH"));
    cmdTool[3]->setText(Lan("CROP", "FlipV"));
    cmdTool[4]->setText(CommonText(Resource::LAN_RESET));
    cmdTool[5]->setText(CommonText(Resource::LAN_SETALL));
    cmdSave->setText(Lan("CURVE", "Save"));
    lblTension->setText(Lan("CURVE", "Tension"));
    // The label names the slider beside it and, for a screen reader, the field above it.
    lblTension->setBuddy(scrTension);
    // The accessible name drops the colon, so "Tension:" is read out as "Tension".
    txtTension->setAccessibleName(lblTension->text().remove(QLatin1Char(':')).trimmed());

    P->BackColor(QColor(kBoxColour));
    P->HasBorder();
    // The canvas size must be known before LoadCurrentCurve below, because its first drawing
    // passes pw and ph to the engine.
    Edit.pw = P->ScaleWidth();
    Edit.ph = P->ScaleHeight();

    ShowStrip();
    Common::SetHUDStyle(this, false);
    Common::SetHUDScroll(scrList);

    if (Local::PROF) Local::PROF->GetCurveWindowPos(kPositionSlot, *this);
    Local::TrackWindowLoaded = true;
    LoadCurrentCurve();
    panList->Cls();
    panList->DrawBorder();
    // A failed copy is let pass: the strip shows what the folder holds.
    CopyInstalledCurves();
    // The strip is filled after the copy, so newly copied curves are listed at the first opening.
    InitDir();
    panList->Flush();
}

void frmTrackCurve::Event_Close() {
    // Set first, so that a lost focus or redraw arriving while the window closes finds it closed
    // and does nothing.
    mClosed = true;
    Guarded([&] {
        if (Local::PROF) Local::PROF->LetCurveWindowPos(kPositionSlot, *this);
    });
    // The flag is cleared only if this window is the registered one or none is left; the late end
    // of an old window must not mark a newer one as closed.
    if (gWindow == this || !gWindow) Local::TrackWindowLoaded = false;
}

// ---- Loading and the redraw path.

void frmTrackCurve::LoadCurrentCurve() {
    if (mClosed) return;
    // With no movie or sequence there is nothing to edit, so a reload then closes the window.
    if (!Local::MORPH || !Local::NOWSEQ) {
        close();
        return;
    }
    mTrack = Local::NOWSEQ->Track();
    if (!mTrack) {
        mTrack = std::make_shared<TrackCurvePack>();
        mTrack->Reset();
    } else {
        // A damaged record is mended in place; the redraw below sends it.
        TrackCurveEdit::Repair(*mTrack);
    }
    // Edit holds a bare pointer into the shared record, so it must be set again whenever mTrack is
    // replaced.
    Edit.Curve = mTrack.get();
    ShowTension();
    // The copy is taken after any repair, so Reset returns to the mended curve and not to the
    // damaged one.
    mCopyTrack = mTrack->Clone();
    // The redraw of the opening stores the track as read, mended or not: that changes nothing.
    mStored.Keep(mTrack);
    Edit.Load();
    CanvasMouse->ApplyCursor();
    InitView();
}

void frmTrackCurve::ShowTension() {
    // Without this, setting the slider would run scrTension_ValueChanged, which stores and redraws
    // the curve.
    const Local::QuietChange quiet;
    scrTension->setValue(mTrack ? mTrack->Tension : 0);
    txtTension->setText(QString::number(mTrack ? mTrack->Tension : 0));
}

void frmTrackCurve::InitView() {
    Edit.InitView();
    Guarded([&] { DrawCurve(false); });
}

void frmTrackCurve::DrawCurve(bool toAll) {
    if (mClosed || !mTrack || !Local::MORPH || !Local::NOWSEQ) return;
    clsMovie& movie = *Local::MORPH;
    // The loop changes which sequence is current, so the index is kept to switch back afterwards.
    // With four sequences, toAll visits 0 to 3; otherwise only cur is visited.
    const int32_t cur = Local::NOWSEQ->Index();
    const int32_t first = toAll ? 0 : cur;
    const int32_t last = toAll ? movie.SeqTotal - 1 : cur;
    try {
        for (int32_t i = first; i <= last; ++i) {
            movie.SeqSwitchOnly(i);
            // The comparison must come before the sequence takes mTrack; afterwards it would
            // compare the record with itself.
            const bool changed = mStored.Changes(Local::NOWSEQ->Track(), *mTrack);
            Local::NOWSEQ->Track(mTrack);
            Local::NOWSEQ->SetOneTrack();
            // The track is saved with the project; a zoom or a press that moved no point leaves it
            // as it was.
            if (changed && Local::EDIT) Local::EDIT->EditChanged();
        }
    } catch (...) {
        // A failure halfway must not leave another sequence current, so the switch back comes
        // before the exception goes on.
        movie.SeqSwitchOnly(cur);
        throw;
    }
    movie.SeqSwitchOnly(cur);
    // What has just been stored becomes the base for the next comparison, so a redraw without an
    // edit marks nothing.
    mStored.Keep(mTrack);
    P->Cls();
    if (Declares::EnginePicture* h = P->Handle()) {
        const Local::RECTWH& m = Edit.mMoviePos;
        const Local::EDITRECT& v = Edit.mViewPos;
        Declares::libFaceGraphDrawBegin(*h, P->height());
        Declares::libTrackDrawEditGrid(*h, P->OrigiX(), P->OrigiY(), m.x, m.y, m.w, m.h, Edit.pw, Edit.ph);
        // The view is kept as two corners, while the engine takes a corner with a width and
        // height, hence the differences.
        Declares::libTrackDraw(*h, P->OrigiX(), P->OrigiY(), Edit.pw, Edit.ph, v.x1, v.y1, v.x2 - v.x1, v.y2 - v.y1,
                               Edit.EditPT);
        Declares::libFaceGraphDrawEnd(*h);
    }
    P->Refresh();
    movie.Preview();
}

// ---- Tools and tension.

void frmTrackCurve::DoZoom(int32_t kind) {
    Edit.DoZoom(kind);
    Guarded([&] { DrawCurve(false); });
}

void frmTrackCurve::DoFlip(int32_t kind) {
    // A flip that reports no change skips the storing and redrawing.
    if (Edit.DoFlip(kind)) Guarded([&] { DrawCurve(false); });
}

void frmTrackCurve::DoReset() {
    if (!mTrack || !mCopyTrack) return;
    // Restore writes into the existing record, so Edit.Curve stays valid. The copy is from the
    // last load, so Reset also undoes a curve applied from the library since then.
    mTrack->Restore(*mCopyTrack);
    ShowTension();
    Guarded([&] { DrawCurve(false); });
}

void frmTrackCurve::cmdTool_Action(int index) {
    switch (index) {
    case 0: DoZoom(0); break;
    case 1: DoZoom(1); break;
    case 2: DoFlip(0); break;
    case 3: DoFlip(1); break;
    case 4: DoReset(); break;
    // Only this tool passes true, which gives the curve to every sequence of the movie instead of
    // just the current one.
    case 5: Guarded([&] { DrawCurve(true); }); break;
    default: break;
    }
}

void frmTrackCurve::scrTension_ValueChanged() {
    if (Local::NoAutoChange || !mTrack) return;
    mTrack->Tension = scrTension->value();
    txtTension->setText(QString::number(scrTension->value()));
    // setText alone would be painted only when the event loop runs again; repainting now shows the
    // number before the slower curve drawing and preview.
    txtTension->repaint();
    Guarded([&] { DrawCurve(false); });
}

void frmTrackCurve::txtTension_LostFocus() {
    if (mClosed) return;
    // The limits are applied to the double, before the cast, so a huge number cannot overflow
    // int32_t. For example, 7.9 gives 7, 25 gives 20 and -3 gives 0.
    const double v = std::trunc(core::Val(txtTension->text()));
    int32_t d = 0;
    if (v < double(scrTension->minimum()))
        d = scrTension->minimum();
    else if (v > double(scrTension->maximum()))
        d = scrTension->maximum();
    else
        d = int32_t(v);
    txtTension->setText(QString::number(d));
    // The slider stores the value and redraws through scrTension_ValueChanged, and only if the
    // value differs from its present one.
    scrTension->setValue(d);
}

// ---- Track-curve files and the library strip.

void frmTrackCurve::LoadCurveFile(const core::FolderItem& file, TrackCurvePack& record) {
    // A null file leaves the record as it was, so callers pass a new record and judge the result
    // by its Point count.
    if (file.IsNull()) return;
    CurveFile::Load(file.NativePath(), record);
}

bool frmTrackCurve::CopyInstalledCurves() {
    // Without a profile there are no folders to copy between, and that counts as success.
    if (!Local::PROF) return true;
    return CurveFileFolders::CopyInstalledCurves(Local::PROF->SystemCurvePath(), Local::PROF->CurvePath(),
                                                 CurveFile::TrackExtension);
}

void frmTrackCurve::ApplyLibraryFile(const QString& path) {
    auto record = std::make_shared<TrackCurvePack>();
    LoadCurveFile(core::FolderItem(path), *record);
    // A file that gives fewer than two points is dropped here, and the curve being edited stays in
    // place.
    if (record->Point < 2) return;
    // The sequence takes the loaded record itself; the one other sequences hold stays theirs.
    mTrack = record;
    // Replacing mTrack may have freed the old record, so Edit gets the new pointer before anything
    // reads the curve again.
    Edit.Curve = mTrack.get();
    Edit.Idle();
    DrawCurve(false);
    ShowTension();
}

void frmTrackCurve::cmdSave_Action() {
    if (!mTrack) return;
    const bool written = CurveFileFolders::SaveFromWindow(this, CurveFile::TrackExtension, Lan("CURVE", "TrackType"),
                                                          Library->TotalFile,
                                                          [this](const QString& path) { return CurveFile::Save(path, *mTrack); });
    // The strip is read again only when a file was written, and not if the window was closed while
    // saving.
    if (written && !mClosed) InitDir();
}
