// The face extractor's window: its controls at their places, the opening that sets the template,
// collects the sources and shows the first one not yet detected, the closing that makes the
// opening's sequence current again, the face choice and Cancel.
#include "editor/face/frmFaceExtractor.h"

#include "editor/face/Face.h"
#include "editor/face/FaceDetect.h"
#include "editor/face/FaceExtract.h"
#include "editor/face/FaceNote.h"
#include "editor/face/FaceSelectZone.h"
#include "editor/face/frmFaceSelector.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/DetachChildren.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/WindowLeave.h"

#include <QIcon>
#include <QLabel>
#include <QScrollBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolButton>

#include <stdexcept>

// Shows one movie source at a time beside its extracted face. The constructor builds the controls
// and then prepares the movie state and the source list, while the thumbnails and the first
// detection wait for ShowSources at the first showing. A strip press, Prev or Next leads to
// JumpToSource, which detects and locates the face, updates the note and extracts; DoEdit ends in
// the same steps with a face the user picks. FDNo carries the current face-cache entry between
// these methods. Closing goes through done to Event_Close.
frmFaceExtractor::frmFaceExtractor(QWidget* parent)
    : FaceStripWindow(parent, QStringLiteral("frmFaceExtractor"), QStringLiteral("Face Extractor"), {kWidth, kHeight},
                      kLog) {
    CreateControls();
    Event_Open();
}

frmFaceExtractor::~frmFaceExtractor() {
    // Covers a window destroyed without passing through done. It has to happen here, because
    // Event_Close is virtual and this class's version is out of reach once the base destructor
    // runs.
    if (!mClosed) CloseOnce();
    UI::DetachChildren(this);
}

void frmFaceExtractor::ShowModal(QWidget* parent) { RunModal<frmFaceExtractor>(parent, kLog, [] {}); }

void frmFaceExtractor::CreateControls() {
    auto canvas = [this](const char* name, int x, int y, int w, int h) {
        auto* c = new CanvasAR(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(x, y, w, h);
        c->setFocusPolicy(Qt::NoFocus);
        return c;
    };
    auto button = [this](const char* name, const char* text, int x, int y, int w) {
        auto* b = new PushButtonCP(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, w, 20);
        // A focused autoDefault button would take the Enter key from Apply All, the dialog's
        // default.
        b->setAutoDefault(false);
        return b;
    };
    auto label = [this](const char* name, const char* text, int x, int y) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(x, y, 260, 17);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    pHand = canvas("pHand", 291, 36, 258, 258);
    // Without tracking, Qt sends moves only while a button is held.
    pHand->setMouseTracking(true);
    pHand->installEventFilter(this);
    pResult = canvas("pResult", 20, 36, 258, 258);
    pResult->installEventFilter(this);
    CreateStrip(QRect(20, 307, 529, 89), QRect(22, 378, 525, 17));
    cmdApply[1] = button("cmdApply1", "Apply All", 434, 404, 114);
    cmdApply[1]->setDefault(true);
    cmdApply[0] = button("cmdApply0", "Apply One", 314, 404, 114);
    lblMode[1] = label("lblMode1", "Extracting Template", 290, 16);
    lblMode[0] = label("lblMode0", "Extracting Result", 20, 16);
    cmdEdit = new QToolButton(this);
    cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    cmdEdit->setGeometry(256, 8, 24, 24);
    cmdEdit->setFocusPolicy(Qt::NoFocus);
    cmdEdit->setIcon(QIcon(QPixmap::fromImage(ICON_POS())));
    cmdPos[0] = button("cmdPos0", "Prev", 124, 404, 86);
    cmdPos[1] = button("cmdPos1", "Next", 216, 404, 86);
    cmdCancel = button("cmdCancel", "Cancel", 20, 404, 86);
    // In a band of its own under the two views, which the window opens when there is a note.
    lblFaceNote = Face::MakeFaceNote(this, QRect(kNoteLeft, kNoteTop, kNoteWidth, 40));
    setTabOrder(cmdPos[0], cmdPos[1]);
    setTabOrder(cmdPos[1], cmdApply[0]);
    setTabOrder(cmdApply[0], cmdApply[1]);
    setTabOrder(cmdApply[1], cmdCancel);

    // Needs pHand, the strip and both cmdPos buttons, so it follows all of them.
    ConnectStrip();
    for (int i = 0; i < 2; ++i)
        connect(cmdApply[size_t(i)], &QPushButton::clicked, this, [this, i] { Guard([&] { cmdApply_Action(i); }); });
    connect(cmdEdit, &QToolButton::clicked, this, [this] { Guard([&] { cmdEdit_Action(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Action(); });
    UI::LeaveLike(this, cmdCancel);
}

void frmFaceExtractor::Event_Open() {
    // Thrown out of the constructor, this reaches RunModal, which logs the message and opens no
    // window.
    if (!Local::MORPH) throw std::logic_error("the movie is not open");
    Local::ChooseCancel = false;
    if (Local::NOWSEQ) {
        Local::NOWSEQ->PushSF();
        OldSeqPos = Local::NOWSEQ->Index();
    }
    if (Local::LAN) {
        clsLanguage& lan = *Local::LAN;
        setWindowTitle(lan.GetLanStr(QStringLiteral("FACEEXTRACTOR"), QStringLiteral("Caption")));
        lblMode[0]->setText(lan.GetLanStr(QStringLiteral("FACEEXTRACTOR"), QStringLiteral("Result")));
        lblMode[1]->setText(lan.GetLanStr(QStringLiteral("FACEEXTRACTOR"), QStringLiteral("Mode")));
        cmdPos[0]->setText(lan.GetLanStr(QStringLiteral("FACELOCATOR"), QStringLiteral("Prev")));
        cmdPos[1]->setText(lan.GetLanStr(QStringLiteral("FACELOCATOR"), QStringLiteral("Next")));
        cmdApply[0]->setText(lan.GetLanStr(QStringLiteral("FACELOCATOR"), QStringLiteral("ApplyOne")));
        cmdApply[1]->setText(lan.GetLanStr(QStringLiteral("FACELOCATOR"), QStringLiteral("ApplyAll")));
        cmdCancel->setText(lan.CommonStr(1));
        cmdEdit->setToolTip(lan.GetLanStr(QStringLiteral("FACESELECTOR"), QStringLiteral("Tip")));
    }
    Strip.PSW = 64;
    Strip.PSH = 72;
    const int32_t W = Local::MORPH->Width(), H = Local::MORPH->Height();
    // The template rectangle is computed from the movie's size alone, so it is worked out again
    // only when that size differs from the last one seen.
    if (W != LastMovieWidth || H != LastMovieHeight) {
        LastMovieWidth = W;
        LastMovieHeight = H;
        FaceExtractRect = Face::ExtractTemplate(W, H);
    }
    Box.HandZone = Face::ExtractHandZone(LastMovieWidth, LastMovieHeight, pHand->ScaleWidth(), pHand->ScaleHeight());
    Strip.SelectSource = 0;
    Face::InitFaceEngine();
    Strip.GetSource();
    // Sources count from 1, so 5 sources need 6 elements; the unused element 0 lets SelectSource
    // index directly.
    ExtractZone.assign(size_t(Strip.SourceTotal) + 1, Local::RECTWH{});
    ExtractTurn.assign(size_t(Strip.SourceTotal) + 1, 0);
    for (CanvasAR* c : {pHand, pResult, pClip}) {
        c->HasBorder();
        c->Cls();
    }
    if (Strip.SourceTotal == 0) {
        // Cancel is left enabled so the window can still be closed. pResult stays enabled too, but
        // DoEdit returns while SelectSource is 0.
        for (QWidget* w : std::initializer_list<QWidget*>{pHand, cmdPos[0], cmdPos[1], cmdEdit, cmdApply[0], cmdApply[1]})
            w->setEnabled(false);
    }
}

void frmFaceExtractor::ShowSources() {
    pClip->Refresh();
    pResult->Refresh();
    pHand->Refresh();
    if (Strip.SourceTotal == 0) return;
    Strip.MakeThumbs();
    Strip.LocateThumbs();
    Strip.CheckScroll();
    InitBlockPickPoint();
    DrawPickBox();
    // Indexed like SourceData, from 1, so that the number returned can serve as SelectSource
    // unchanged.
    std::vector<int32_t> fdNo(size_t(Strip.SourceTotal) + 1, 0);
    for (int32_t k = 1; k <= Strip.SourceTotal; ++k) fdNo[size_t(k)] = Strip.SourceData[size_t(k)].FDNo;
    Strip.SelectSource = Face::ExtractInitialSource(fdNo, Face::FaceData);
    JumpToSource();
}

void frmFaceExtractor::Event_Close() {
    // Cleared by Event_Open and set on each closing, since CloseOnce calls this from done and from
    // the destructor alike.
    Local::ChooseCancel = true;
    if (Strip.SourceTotal > 0 && Local::MORPH) {
        Local::MORPH->SeqSwitchOnly(OldSeqPos);
        Local::MORPH->SetSegment();
    }
}

// Escape and the close box both arrive at QDialog's reject, so they take the same route as the
// Cancel button.
void frmFaceExtractor::reject() { cmdCancel_Action(); }

void frmFaceExtractor::cmdCancel_Action() {
    // During a search done returns with the window still open; mClosed then stays false, so a
    // later Cancel still gets through.
    if (!mClosed) done(QDialog::Rejected);
}

void frmFaceExtractor::JumpToSource() {
    if (Strip.SelectSource < 1 || Strip.SelectSource > Strip.SourceTotal) return;
    Strip.ShowSelected();
    const Face::LOCATORSOURCE& source = Strip.SourceData.at(size_t(Strip.SelectSource));
    if (Local::MORPH) Local::MORPH->MemoryProtect(source.SeqNo);
    // Kept for ShowFaceNote and DoEdit, which look up the entry by it.
    FDNo = source.FDNo;
    Face::FACEBASE& e = Face::Entry(FDNo);
    // A close asked during a search leaves the views as they were; the window closes next.
    if (!Face::DetectOnce(e, source.KFClass) || !Face::LocateOnce(e, source.KFClass)) return;
    // Comes before the width test so that an entry whose FaceZone has no width still gets its
    // note.
    ShowFaceNote();
    if (e.FaceZone.w > 0) DoFaceExtracting();
}

void frmFaceExtractor::ShowFaceNote() {
    const bool shown = Strip.SelectSource >= 1 && Strip.SelectSource <= Strip.SourceTotal;
    const QString text = shown ? Face::FaceNote(QStringLiteral("FACEEXTRACTOR"), Face::Entry(FDNo)) : QString();
    Face::ShowFaceNote(lblFaceNote, text);
    // The note takes a band of its own between the views and the strip, as high as its lines: the
    // window grows by it and the strip and the buttons move down, so that it covers neither picture.
    int band = 0;
    if (!text.isEmpty()) {
        band = lblFaceNote->heightForWidth(kNoteWidth);
        lblFaceNote->setGeometry(kNoteLeft, kNoteTop, kNoteWidth, band);
    }
    // Only the difference from the last band is moved: going from no note to a band of 34 shifts
    // by 34, then a band of 17 by -17, and no note by -17 again.
    const int shift = band - mNoteBand;
    if (shift == 0) return;
    // Each control under the views has to be listed here, or it stays put and the note can cover
    // it.
    const std::array<QWidget*, 7> below{pClip, scrP, cmdApply[0], cmdApply[1], cmdPos[0], cmdPos[1], cmdCancel};
    for (QWidget* w : below) w->move(w->x(), w->y() + shift);
    mNoteBand = band;
    // Counted from kHeight, not from the present height, so repeated notes do not add up.
    setFixedHeight(kHeight + band);
}

void frmFaceExtractor::DoEdit() {
    // Without a selected source there is no face to choose.
    if (Strip.SelectSource < 1 || Strip.SelectSource > Strip.SourceTotal) return;
    // A copy, since the modal selector runs an event loop before KFClass is used again.
    const Face::LOCATORSOURCE source = Strip.SourceData.at(size_t(Strip.SelectSource));
    Face::ChooseFaceOf(Face::Entry(FDNo), source.FDNo, source.KFClass);
    if (!frmFaceSelector::ShowModal(this)) return;
    Face::FACEBASE& e = Face::Entry(FDNo);
    Face::TakeChosenFace(e);
    if (!Face::LocateOnce(e, source.KFClass)) return;
    ShowFaceNote();
    DoFaceExtracting();
}

void frmFaceExtractor::cmdEdit_Action() { DoEdit(); }

void frmFaceExtractor::pResult_DoubleClick(int x, int y) {
    (void)x;
    (void)y;
    DoEdit();
}

bool frmFaceExtractor::eventFilter(QObject* watched, QEvent* event) {
    // Runs before anything else because the canvas gets the press only after this filter returns,
    // and the MouseDown handler reads the flag.
    NotePress(watched, event);
    if (watched == pResult && event->type() == QEvent::MouseButtonDblClick) {
        const QPointF p = static_cast<QMouseEvent*>(event)->position();
        Guard([&] { pResult_DoubleClick(int(p.x()) - pResult->OrigiX(), int(p.y()) - pResult->OrigiY()); });
        // The double click ends here and does not reach the canvas, even when Guard has refused
        // the handler.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
