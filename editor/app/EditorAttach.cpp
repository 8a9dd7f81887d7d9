/*
 * Joins the main window to the editing controller and the movie model by filling start-up hooks
 * that the start-up sequence and the window call later. Making the editor installs two hosts
 * first, one through which the controller works the window's preview, timers, pointer and menus,
 * and one for the model, then the skin's size and state callbacks, and last the controller itself
 * in Local::EDIT. The model's host resizes the preview by going back through the controller's
 * host. Window and controller are reached through guarded pointers, so a call that comes before
 * the controller exists or after the window has gone does nothing or gives a neutral answer.
 */
#include "editor/app/EditorAttach.h"

#include "editor/app/EditorCommands.h"
#include "editor/app/EditorHooks.h"
#include "editor/app/EditorWiring.h"
#include "editor/app/MenuMain.h"
#include "editor/app/clsSequenceList.h"
#include "editor/app/frmMain.h"
#include "editor/app/frmMainButtons.h"
#include "editor/dialogs/frmMorphType.h"
#include "editor/dialogs/frmSeqLength.h"
#include "editor/edit/EditHost.h"
#include "editor/effects/frmCameraEdit.h"
#include "editor/effects/frmCameraEffect.h"
#include "editor/edit/EditMenus.h"
#include "editor/edit/EditNeighbours.h"
#include "editor/edit/clsEdit.h"
#include "editor/effects/frmCurveEdit.h"
#include "editor/effects/frmTrackCurve.h"
#include "editor/export/clsExport.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/LocalPreview.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/ScreenFit.h"
#include "editor/model/WindowPictureQuestions.h"
#include "editor/ui/CustomMouseCursor.h"
#include "editor/ui/skin/SkinNeighbours.h"

#include <QAction>
#include <QCursor>
#include <QPointer>

#include <memory>
#include <stdexcept>

namespace App {

namespace {

// The controller's host: the skin stand-ins of EditHost, and the main window's own surface, timers
// and pointer.
class MainWindowEditHost : public EditHost {
public:
    explicit MainWindowEditHost(frmMain& window) : mWindow(&window) {}

    void PlacePreview(int32_t left, int32_t top, int32_t width, int32_t height) override {
        // The base class gets the rectangle even when the window has gone; only the move of the
        // real preview surface depends on the window.
        EditHost::PlacePreview(left, top, width, height);
        if (mWindow) mWindow->P->setGeometry(left, top, width, height);
    }
    void HidePreview() override {
        EditHost::HidePreview();
        Local::HidePreview();
    }
    void MenuCheckEnabled() override {
        // Local::EDIT is still null while the controller is being constructed, because this host
        // is installed before it, so a call from there leaves the menus as they are.
        if (mWindow && Local::EDIT) Edit::MenuCheckEnabled(*Local::EDIT, mWindow->menuBar());
    }
    void EnablePVControl(bool on) override { Edit::EnablePVControl(on); }
    void EnableESControl(bool on) override { Edit::EnableESControl(on); }
    void RenderPreview() override {
        if (mWindow) mWindow->P->Render();
    }
    void PreviewCursor(int32_t cursor) override {
        if (mWindow) mWindow->P->setCursor(Resource::LoadCustomMouseCursor(cursor));
    }
    bool PlayTimerEnabled() const override { return mWindow && mWindow->tmrPlay.isActive(); }
    void StopPlayTimer() override {
        if (mWindow) mWindow->tmrPlay.stop();
    }
    void PlayTimerPeriod(int32_t milliseconds) override {
        // Sets the period only: a stopped timer stays stopped. Starting playback is the model
        // host's StartPlayTimer.
        if (mWindow) mWindow->tmrPlay.setInterval(milliseconds);
    }
    bool FlashTimerEnabled() const override { return mWindow && mWindow->tmrFlash.isActive(); }
    void StopFlashTimer() override {
        if (mWindow) mWindow->tmrFlash.stop();
    }
    QPoint PointerInWindow() const override { return mWindow ? mWindow->PB->PointerPosition() : QPoint(-1, -1); }
    void ShowChanged() override {
        // Qt shows the modified mark where the window title holds the [*] placeholder, as the
        // title set at start-up does.
        if (mWindow) mWindow->setWindowModified(true);
    }
    // The editing half's timers and the preview's standard pointer.
    void StartFlashTimer() override {
        if (mWindow) mWindow->tmrFlash.start();
    }
    void KeyTimer(bool on) override {
        if (!mWindow) return;
        if (on)
            mWindow->tmrKey.start();
        else
            mWindow->tmrKey.stop();
    }
    void PreviewStandardCursor() override {
        if (mWindow) mWindow->P->unsetCursor();
    }
    // The Edit menu's Undo (0) and Redo (1) items name the step they would take.
    void EditMenuText(int32_t item, const QString& text) override {
        // The cast gives null for a menu bar of another type, and the item may be missing too; in
        // both cases the text is dropped.
        auto* bar = mWindow ? qobject_cast<MenuMain*>(mWindow->menuBar()) : nullptr;
        if (QAction* action = bar ? bar->Item(QStringLiteral("mnuEditSub"), item) : nullptr) action->setText(text);
    }
    // A right click inside the selection box: Edit > Transform at the pointer, its choice taken as
    // the submenu's own.
    void PopUpTransformMenu() override {
        if (const QMenu* transform = Local::Neighbours.mnuEditTrasform)
            PopUpMenuCopy(*transform, QStringLiteral("mnuEditTransform"), QCursor::pos());
    }

    // The start-up makes the editor before the sequence list, so until the list exists the answer
    // is false.
    bool StoryboardVisible() const override { return Local::SEQLIST && Local::SEQLIST->Visible; }
    void SeqShowList() override {
        if (Local::SEQLIST) Local::SEQLIST->SeqShowList();
    }
    void SeqLocateList() override {
        if (Local::SEQLIST) Local::SEQLIST->SeqLocateList();
    }
    void MenuViewFunc(int32_t item) override { Call(Commands().MenuFunc[MenuView], item); }
    void ReloadCurveEditor(int32_t type) override { frmCurveEdit::ReloadOpen(type); }
    void ReloadTrackCurveEditor() override { frmTrackCurve::ReloadOpen(); }

    void ReloadCameraEditor(int32_t type) override { frmCameraEdit::ReloadKind(type); }
    void CameraEditorsFollowMovieSize() override { frmCameraEdit::FollowMovieSize(); }
    void ReloadSequenceEffects() override { frmCameraEffect::ReloadOpen(); }
    void ReloadSequenceLength() override { frmSeqLength::ReloadOpen(); }
    void ReloadMorphType() override { frmMorphType::ReloadOpen(); }

private:
    // Guarded because the host is held by shared pointer and may outlive the window; Qt sets this
    // to null when the window is deleted.
    QPointer<frmMain> mWindow;
};

// The movie model's host over the controller, with the window's play timer.
class MainWindowModelHost : public Edit::EditModelHost {
public:
    explicit MainWindowModelHost(frmMain& window) : mWindow(&window) {}
    void StartPlayTimer(int32_t periodMs) override {
        if (!mWindow) return;
        mWindow->tmrPlay.setInterval(periodMs);
        mWindow->tmrPlay.start();
    }
    void SeqAppendList(int32_t lastRow) override {
        if (Local::SEQLIST) Local::SEQLIST->SeqAppendList(lastRow);
    }
    void ResizePreview(int32_t width, int32_t height) override {
        // Keeps the top left corner and changes the size alone: a preview at (10, 20) of 320 x 240
        // asked for 640 x 480 is placed at (10, 20, 640, 480).
        const QRect now = Edit::Host().PreviewGeometry();
        Edit::Host().PlacePreview(now.left(), now.top(), width, height);
    }

private:
    QPointer<frmMain> mWindow;
};

}  // namespace

// Must run before the start-up reaches its step 14, where these hooks are called; nothing is made
// here yet, since the main window does not exist until step 13.
void AttachEditController() {
    EditorHooks& hooks = Hooks();
    hooks.MakeEditor = [] {
        auto* window = qobject_cast<frmMain*>(Local::Neighbours.frmMAIN.data());
        // Thrown inside Startup::Start, this is caught there and ends the start-up with the
        // InitErr4 message and kExitStartupError.
        if (!window) throw std::logic_error("the editor controller needs the main window");
        Edit::SetHost(std::make_shared<MainWindowEditHost>(*window));
        Model::SetHost(std::make_shared<MainWindowModelHost>(*window));
        // A key frame asks about its picture on the main window.
        Model::SetQuestions(std::make_shared<WindowPictureQuestions>(window));
        Skin::SkinNeighbours& skin = Skin::Neighbours;
        // The callbacks below capture this guarded copy, not the raw pointer, because they stay in
        // Skin::Neighbours after this hook returns.
        QPointer<frmMain> w = window;
        skin.WindowSize = [w] { return w ? w->PB->size() : QSize(); };
        // The skin's least size is asked for within the screen's room: on a small or scaled screen
        // the window keeps to the screen and is laid out at the size it has.
        skin.ResizeWindow = [w](int32_t width, int32_t height) {
            if (!w) return;
            // The size asked for is that of PB, so what surrounds PB is added. With a window of
            // 1000 x 760 and PB of 1000 x 700, a request for 1200 x 800 makes the window 1200 x
            // 860.
            const QSize wanted(w->width() + width - w->PB->width(), w->height() + height - w->PB->height());
            // The limit is the larger of the screen's room and the present size, so the bound
            // itself never shrinks the window. With room for 1100 x 820, the 1200 x 860 above
            // becomes 1100 x 820.
            w->resize(wanted.boundedTo(Common::ScreenRoom(w).expandedTo(w->size())));
        };
        skin.MinimumSize = [w](int32_t width, int32_t height) {
            if (!w) return;
            const QSize around = w->size() - w->PB->size();
            // The minimum is PB's own, so the surroundings are taken off the room: 1100 x 820 less
            // 0 x 60 leaves 1100 x 760, and a minimum of 1200 x 800 is cut to that.
            w->PB->setMinimumSize(QSize(width, height).boundedTo(Common::ScreenRoom(w) - around));
        };
        skin.Playing = [w] { return w && w->tmrPlay.isActive(); };
        // No storyboard yet.
        skin.StoryboardVisible = [] { return false; };
        skin.SeqWindowShow = [] {};
        // Made after the hosts and skin callbacks, so that they are in place for whatever the
        // controller calls, and before the wiring that follows it.
        Local::EDIT = std::make_shared<clsEdit>();
        Edit::FillUINeighbours();
        Edit::FillSkinNeighbours();
        WireEditorParts();
    };
    hooks.MakeExporter = [] { Local::EXPORT = std::make_shared<clsExport>(); };
    hooks.ChangeFormSize = [](frmMain& window) {
        // The window is loaded and shown before MakeEditor runs, so a size change can come while
        // there is no controller to lay it out.
        if (!Local::EDIT) return;
        Local::EDIT->ChangeFormSize();
        window.PB->Invalidate();
    };
    hooks.Preview = [] {
        if (Local::EDIT) Local::EDIT->Preview();
    };
    hooks.FlashSelectDot = [] {
        if (Local::EDIT) Local::EDIT->FlashSelectDot();
    };
    hooks.ALTZoom = [](bool altHeld) {
        if (Local::EDIT) Local::EDIT->ALTZoom(altHeld);
    };
}

}  // namespace App
