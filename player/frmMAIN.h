// The player's main window frmMAIN: the frame canvas PS above the control panel panCont with the
// position slider, the speed group and the play controls; its fields hold the run's state.
#pragma once

#include "editor/foundation/ini/clsINI.h"
#include "player/FrameStore.h"
#include "player/PlayerSound.h"
#include "player/frmFullScreen.h"
#include "platform/framework/FolderItem.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QKeyEvent;
class QGroupBox;
class QLabel;
class QSlider;
class QTimer;
class PushButtonCP;

namespace player {

class FramePrefetch;
class MenuBar1;
class PlayerCanvas;

class frmMAIN : public QMainWindow {
    Q_OBJECT

public:
    // Laid-out sizes of the window's content and of the control panel.
    static constexpr int kContentWidth = 448, kContentHeight = 325;
    static constexpr int kMinWidth = 448, kMinHeight = 200;
    static constexpr int kPanelWidth = 406, kPanelHeight = 117;

    // The window of the player whose executable is `executable` (its package lies around it). The
    // sound comes from `makeSound`.
    explicit frmMAIN(const QString& executable, SoundFactory makeSound = MediaSoundFactory());
    ~frmMAIN() override;

    // Start-up: reads the package, places and shows the window, starts loading and playing. False
    // when the player ends instead (QuitRequested has been sent).
    bool Event_Open();

    // Start-up: the description and one frame; the play settings; the exit for a broken package.
    void ImportPicRes(bool init);
    void GetDisplaySetting();
    void ErrorQuit();
    // Playback.
    void StartPlay();
    void SoundPlay();
    void SoundStop();
    void tmrDisplay_Action();
    void tmrInit_Action();
    // The layout of the window for its size.
    void ResizeForm(bool force);
    // The About menu item's handler; true when the command was handled.
    bool FileAbout_Action();
    // The Play menu's items and keys: a frame back or on (pausing), a frame by number (as the
    // position slider shows it), and the full-screen view in or out.
    void StepFrame(int64_t delta);
    void ShowFrame(int64_t n);
    void ToggleFullScreen();

    // The exit code once the player has ended.
    int ExitCode() const { return mExitCode; }

    // The window's fields.
    core::FolderItem folderRes;
    std::unique_ptr<clsINI> INI;
    QString MorphName;
    int64_t TotalFrames = 0;
    int64_t PlaySteps = 0;
    bool AutoLoop = false;
    bool AutoReverse = false;
    int64_t DisplaySpeed = 0;
    bool HaveSound = false;
    std::unique_ptr<PlayerSound> AddedSound;
    bool FormLoaded = false;
    // Bytes of decoded frames the player keeps in memory at most: held, decoded ahead and on the
    // canvas. Unless set before start-up, what the player's memory budget (FrameStore::kDefaultBudget)
    // leaves beside the memory the player holds when loading begins.
    std::optional<int64_t> FrameBudget;

    // The controls, as the window creates them.
    QTimer* tmrInit = nullptr;
    QTimer* tmrDisplay = nullptr;
    PlayerCanvas* PS = nullptr;
    QWidget* panCont = nullptr;
    std::array<QGroupBox*, 2> fraOption{};
    std::array<QLabel*, 3> lblSpeed{};
    QSlider* scrSpeed = nullptr;
    std::array<QLabel*, 2> lblP{};
    QCheckBox* chkFullScreen = nullptr;
    std::array<QCheckBox*, 2> chkReverse{};
    PushButtonCP* cmdAbout = nullptr;
    PushButtonCP* cmdPlay = nullptr;
    QSlider* scrP = nullptr;

    // The full-screen view while it is open.
    frmFullScreen* FullScreen() const { return mFullScreen; }
    // The content area (the window less its menu bar).
    QWidget* Content() const { return mContent; }

signals:
    // The player ends with this exit code.
    void QuitRequested(int code);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The content's resizes (Event_Resized and Event_Resizing) lay it out again; the keys that a
    // control with the focus keeps are claimed for it before they reach the Play menu.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void BindEvents();
    // The Play menu's items bound to the window, and the controls that keep their own keys watched.
    void BindPlayMenu(MenuBar1* menu);
    // True when `control`, with the focus, takes the key itself rather than as the Play menu's.
    bool KeepsOwnKey(QObject* control, const QKeyEvent& key) const;
    // Places the window at its first size for the screen.
    void PlaceFirst();
    // Ends the player with the exit code after the message.
    void EndWith(const QString& message, int code);
    // Sets the room for frames and the decodes ahead within it, as loading begins.
    void BeginLoading();
    // The frame the loader takes next, or 0 for none this tick.
    int64_t NextToLoad();
    // Loads frame n into Local.pica (taking it from the decodes ahead when it is there), or marks it failed.
    void LoadFrame(int64_t n);
    // The file of frame n inside the Resources folder; false when it has none.
    bool FramePath(int64_t n, QString* path) const;
    // Up to `count` frames the loader takes next, in its order.
    std::vector<int64_t> UpcomingLoads(size_t count) const;
    // Starts decoding the frames the loader takes next on the workers.
    void DecodeAhead();
    // Bytes of one decoded frame, and the part of the budget for the frames held.
    int64_t FrameBytes() const;
    int64_t HeldBudget() const;

    void PS_MouseDown();
    void scrSpeed_ValueChanged();
    void scrP_ValueChanged();
    void chkReverse_Action(int index);
    void chkFullScreen_Action();
    void cmdAbout_Action();
    void cmdPlay_Action();

    QString mExecutable;
    SoundFactory mMakeSound;
    QWidget* mContent = nullptr;
    QPointer<frmFullScreen> mFullScreen;
    bool mClosed = false;
    bool mEnded = false;
    int mExitCode = 0;
    bool mCorruptReported = false;
    // The frame the slider chose while it was not in memory: shown as soon as it is loaded.
    int64_t mAwaitedShown = 0;
    // Frames decoded ahead on worker threads, at most kDecodeAhead at once.
    static constexpr int64_t kDecodeAhead = 4;
    std::unique_ptr<FramePrefetch> mPrefetch;

    friend class frmFullScreen;
};

}  // namespace player
