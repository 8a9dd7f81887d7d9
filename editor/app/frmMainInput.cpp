// The canvas's file drops and the keyboard's single-key commands.
#include "editor/app/frmMainInput.h"

#include "editor/app/EditorCommands.h"
#include "editor/app/SkinOffer.h"
#include "editor/app/frmMainButtons.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/CommonSizes.h"
#include "editor/foundation/Guarded.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/UIScroll.h"
#include "editor/ui/UISlider.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/skin/clsSkin.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QTimer>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <exception>

namespace {

// The frame-size keys in PB_KeyDown act only while the skin's ViewMode equals this value.
constexpr int32_t kFrameViewMode = 3;

clsSkin& TheSkin() { return *UI::Need(Local::SKIN, "Local.SKIN"); }

// The first local file a drag carries, or an empty text.
QString FirstFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    // Links that are not local files are passed over, so a drag of a web link followed by a local
    // file yields the file. A drag of web links alone yields the empty text, which PB_DragOver
    // refuses.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

using Common::Guarded;

}  // namespace

MainCanvas::MainCanvas(QWidget* parent) : UIMainCanvas(parent) { setAcceptDrops(false); }

bool MainCanvas::PB_DragOver(int32_t x, int32_t y, const QString& file) {
    // A skin package is taken anywhere on the window: it is offered as the skin, not as a picture.
    if (App::IsSkinPackage(file)) return false;
    // Returning here leaves DragOverIndex at its former value. That does no harm, because
    // dropEvent stops at a refusal before PB_DropObject reads it.
    if (!Local::SKIN || !Local::SKIN->ESVisible() || file.isEmpty()) return true;
    // Kept in the member because PB_DropObject gets no position and picks the view from this
    // index.
    DragOverIndex = App::CheckInEditWin(x, y);
    return DragOverIndex != 1 && DragOverIndex != 2;
}

void MainCanvas::PB_DropObject(const QString& firstFile) {
    // Tested before DragOverIndex, which PB_DragOver does not update for a skin package. The
    // delayed call holds its own copy of the path, since the caller's string is gone by then, and
    // Qt drops the call if the canvas is destroyed first.
    if (App::IsSkinPackage(firstFile)) {
        // Asked once the drop is over: the drag's source is not kept waiting under the question.
        QTimer::singleShot(0, this, [this, firstFile] { Guarded([&] { App::OfferSkin(core::FolderItem(firstFile), window()); }); });
        return;
    }
    if (DragOverIndex != 1 && DragOverIndex != 2) return;
    // DragOverIndex counts the views from 1 and DropOnEditView from 0, so 2 becomes view 1.
    App::DropOnEditView(DragOverIndex - 1, firstFile);
}

// Qt sends moves and the drop only to a widget that accepted the enter. A drag that enters beside
// the edit views must therefore be accepted here, or it could never reach them.
void MainCanvas::dragEnterEvent(QDragEnterEvent* event) {
    const QPoint p = event->position().toPoint();
    bool refused = true;
    Guarded([&] { refused = PB_DragOver(p.x(), p.y(), FirstFile(event->mimeData())); });
    // Accept the drag as a whole; whether it may fall here is decided at each move.
    if (!FirstFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
    else event->ignore();
    (void)refused;
}

void MainCanvas::dragMoveEvent(QDragMoveEvent* event) {
    const QPoint p = event->position().toPoint();
    // Starts as refused, so the drop stays refused if PB_DragOver does not get as far as an
    // answer.
    bool refused = true;
    Guarded([&] { refused = PB_DragOver(p.x(), p.y(), FirstFile(event->mimeData())); });
    if (refused) event->ignore();
    else event->acceptProposedAction();
}

void MainCanvas::dropEvent(QDropEvent* event) {
    const QPoint p = event->position().toPoint();
    const QString file = FirstFile(event->mimeData());
    bool refused = true;
    // Asked again at the drop point, which also brings DragOverIndex up to date for PB_DropObject.
    Guarded([&] { refused = PB_DragOver(p.x(), p.y(), file); });
    if (refused) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Guarded([&] { PB_DropObject(file); });
}

void MainCanvas::keyPressEvent(QKeyEvent* event) {
    Guarded([&] { App::PB_KeyDown(App::KeyText(*event), event->modifiers().testFlag(Qt::ControlModifier)); });
    UIMainCanvas::keyPressEvent(event);
}

void MainCanvas::keyReleaseEvent(QKeyEvent* event) {
    // A held key can send auto-repeat releases. Passing them on would switch the space bar's hand
    // off while the key is still down.
    if (!event->isAutoRepeat()) Guarded([&] { App::PB_KeyUp(App::KeyText(*event)); });
    UIMainCanvas::keyReleaseEvent(event);
}

namespace App {

namespace {

bool ToolKeysLive() {
    const UIControl* tool = Local::uiCont[8].get();
    return tool && tool->Enabled;
}

// Rounds towards negative infinity, not towards zero: 100 gives 96, and -5 gives -((5 + 15) / 16 *
// 16) = -16, where plain division would give 0.
int32_t RoundDown16(int32_t v) { return v >= 0 ? v / 16 * 16 : -((-v + 15) / 16 * 16); }

}  // namespace

void DropOnEditView(int32_t view, const QString& file) {
    if (file.isEmpty() || view < 0 || view > 1 || !Local::SKIN || !Local::SKIN->ESVisible()) return;
    Call(Commands().SetEditFrame, view, core::FolderItem(file));
}

QString KeyText(const QKeyEvent& event) {
    const QString text = event.text();
    // With Ctrl held the text can be a control character, such as U+0005 for Ctrl+E. Those and DEL
    // are rejected here, so the key code below decides.
    if (!text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7f) return text.left(1);
    const int key = event.key();
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return QChar((shift ? 'A' : 'a') + (key - Qt::Key_A));
    // Qt's key codes in this range equal the ASCII codes. This is how Ctrl with "-", "=" or "0"
    // reaches PB_KeyDown as that character.
    if (key >= 0x20 && key < 0x7f) return QChar(key);
    if (key == Qt::Key_Return) return QChar(13);
    if (key == Qt::Key_Enter) return QChar(3);
    if (key == Qt::Key_Escape) return QChar(27);
    return {};
}

int32_t FrameViewNeededHeight(int32_t w, int32_t h) {
    clsMovie& movie = *UI::Need(Local::MORPH, "Local.MORPH");
    int32_t fw = movie.Width();
    int32_t fh = movie.Height();
    Common::CalcBestWH(fw, fh, w, h);
    int32_t x = 0, y = 0, cw = fw, ch = fh;
    TheSkin().GetFrameViewPos(x, y, cw, ch);
    // Computed in 64 bits so that large cells or many rows cannot overflow before the final clamp.
    const int64_t cellW = int64_t(cw) + 12;
    const int64_t cellH = int64_t(ch) + 12;
    const UIMainCanvas* canvas = UI::Neighbours.PB.data();
    const int64_t canvasW = canvas ? canvas->width() : 0;
    const int64_t barW = Local::scrPF ? Local::scrPF->Width : 0;
    // A cell wider than the room beside the bar still makes one column.
    const int64_t columns = std::max<int64_t>(1, cellW > 0 ? (canvasW - barW) / cellW : 1);
    const int64_t frames = UI::Need(Local::NOWSEQ, "Local.NOWSEQ")->FullFrames();
    // Rounds up to whole rows. With 984 pixels beside the bar and cells 120 wide there are 8
    // columns, and 20 frames need 19 / 8 + 1 = 3 rows.
    const int64_t rows = (frames - 1) / columns + 1;
    return int32_t(std::clamp<int64_t>(rows * cellH, INT32_MIN, INT32_MAX));
}

void FitFrameShowSize(int32_t& w, int32_t& h) {
    const UIMainCanvas* canvas = UI::Neighbours.PB.data();
    const int32_t canvasH = canvas ? canvas->height() : 0;
    if (Local::scrPF && Local::scrPF->Visible) {
        // A visible scroll bar means shrinking: at least one step is taken, until the grid is
        // lower than the canvas or a side falls below 64. The result can be 48, which PB_KeyDown
        // raises to 64 again.
        do {
            w -= 16;
            h -= 16;
        } while (!(FrameViewNeededHeight(w, h) < canvasH || w < 64 || h < 64));
    } else {
        do {
            w += 16;
            h += 16;
        } while (!(canvasH < FrameViewNeededHeight(w, h) || w > 512 || h > 512));
        // The loop ends on the first size that is too large, so the last step is taken back: if
        // 112 fits and 128 does not, 112 remains.
        w -= 16;
        h -= 16;
    }
}

bool PB_KeyDown(const QString& key, bool command) {
    Common::CheckKeyMode();
    // Stored before the test for an empty key, so a key without a character updates the Ctrl state
    // too.
    Common::CtrlKey = command;
    if (key.isEmpty()) return false;
    if (ToolKeysLive()) {
        static const QString kTools = QStringLiteral("EADHTW");
        for (int32_t i = 0; i < kTools.size(); ++i) {
            if (key.compare(kTools.mid(i, 1), Qt::CaseInsensitive) != 0) continue;
            // The letter's place in kTools gives the number, from E = 8 to W = 13. With Ctrl held
            // the letter selects no tool.
            if (!command) UI::Need(Local::EDIT, "Local.EDIT")->SetNowDo(8 + i);
            break;
        }
        if (key == QStringLiteral(" ")) Call(Commands().ALTHand, true);
        if (TheSkin().ESVisible() && Local::scrMag) {
            UISlider& mag = *Local::scrMag;
            const ushort code = key.at(0).unicode();
            // The codes are lower-case "n" and "m", so unlike the tool letters these ignore
            // capitals. The steps of 2 stop at the slider's ends: from 1, "n" gives 0.
            if (code == 110) mag.Value(std::max(mag.Value() - 2, 0));
            if (code == 109) mag.Value(std::min(mag.Value() + 2, mag.MaxValue));
        }
    }
    if (TheSkin().ViewMode() == kFrameViewMode) {
        clsProfile& prof = *UI::Need(Local::PROF, "Local.PROF");
        clsMovie& movie = *UI::Need(Local::MORPH, "Local.MORPH");
        const Local::POINTAPI stored = prof.FrameShowSize();
        // The size is held to the movie's own and to multiples of 16: a stored 200 with a movie
        // 150 wide gives 144.
        int32_t w = RoundDown16(std::min(stored.x, movie.Width()));
        int32_t h = RoundDown16(std::min(stored.y, movie.Height()));
        if (key == QStringLiteral(",") || (command && key == QStringLiteral("-"))) {
            w -= 16;
            h -= 16;
        } else if (key == QStringLiteral(".") || (command && key == QStringLiteral("="))) {
            w += 16;
            h += 16;
        } else if (key == QStringLiteral("/") || (command && key == QStringLiteral("0"))) {
            FitFrameShowSize(w, h);
        }
        w = std::clamp(w, 64, 512);
        h = std::clamp(h, 64, 512);
        // Compared with the stored size, not the rounded one, so a key that is no size key still
        // saves and redraws when the limits above changed the size. At 64 by 64, "," gives 48, is
        // clamped back to 64 and does nothing.
        if (w != stored.x || h != stored.y) {
            Common::MouseWait();
            // Stored ahead of the redraw calls, which are not passed the size.
            prof.FrameShowSize(Local::POINTAPI{w, h});
            UI::Need(Local::NOWSEQ, "Local.NOWSEQ")->FrameViewRedraw(true);
            TheSkin().InitFrameView();
            if (UI::Neighbours.PB) UI::Neighbours.PB->Invalidate();
            Common::MouseNormal();
        }
    }
    return false;
}

void PB_KeyUp(const QString& key) {
    if (ToolKeysLive() && key == QStringLiteral(" ")) Call(Commands().ALTHand, false);
}

}  // namespace App
