// frmEffect: the floating movie effect window. One row per layer slot of the movie (a plain colour,
// background, mask, foreground and light pictures, and the movie's sound): an on box, a thumbnail
// that takes dropped files, load, camera (or, for the sound, play) and clear buttons, and the slot's
// sliders, number fields, the mask's Reverse box and the sound's options. Every change goes into the
// movie's own record at once, which hands it to the engine, and the preview follows. One window at a
// time; Local::EffectWindowLoaded is True while it is open.
#pragma once

#include "editor/effects/EffectWindow.h"
#include "editor/foundation/LocalGlobals.h"

#include <array>
#include <memory>

class CanvasAR;
class QCheckBox;
class QMediaPlayer;
class QAudioOutput;
class QPushButton;

class frmEffect : public EffectWindow {
    Q_OBJECT

public:
    static constexpr int kWidth = 409, kHeight = 423;
    static constexpr int kSlots = 7;  // slot 3 has no row
    static constexpr int kSound = 6, kColour = 5;

    // ---- Entry points of the editor.
    // The Movie menu's Effects command: opens the window over `parent` unless it is open.
    static void ShowPalette(QWidget* parent);
    // The window opened from a modal window `owner` (the new-project wizard): it is that window's
    // own, so it takes input while `owner` is open, and an open one comes back to the front. When
    // `owner` finishes, the window stays open as a window of `after`.
    static void ShowOver(QWidget* owner, QWidget* after);
    static frmEffect* Instance();
    static void CloseOpen();

    explicit frmEffect(QWidget* parent = nullptr);
    ~frmEffect() override;

    std::array<std::shared_ptr<StuffPack>, kSlots> CopyStuff{};
    // The sound being listened to from the sound row, or none.
    QMediaPlayer* AddedSound = nullptr;

    // ---- Control arrays, beside the parameter blocks; gaps are null (no slot 3, no parameter 3, no
    // cmdPos 5 or cmdClearEffects 5).
    std::array<QCheckBox*, kSlots> chkTurnOn{};
    std::array<CanvasAR*, kSlots> pStuff{};
    std::array<QPushButton*, kSlots> cmdEffects{};
    std::array<QPushButton*, kSlots> cmdPos{};
    std::array<QPushButton*, kSlots> cmdClearEffects{};
    std::array<QCheckBox*, 1> chkReverse{};
    std::array<QCheckBox*, 4> chkSoundOption{};
    std::array<TextFieldAS*, 2> txtSoundOption{};

    // ---- Handlers.
    void pStuff_Click(int slot, bool contextual) override;
    void pStuff_DoubleClick(int slot) override;
    void pStuff_DropObject(int slot, const core::FolderItem& file) override;
    void chkTurnOn_Action(int slot) override;
    void cmdEffects_Action(int slot) override;
    void cmdPos_Action(int slot) override;
    void cmdClearEffects_Action(int slot) override;
    void scrFilter_ValueChanged(int k) override;
    void txtFilter_LostFocus(int k) override;
    void chkReverse_Action(int index) override;
    void chkSoundOption_Action(int j);
    void txtSoundOption_LostFocus(int i);

    // ---- Operations.
    void CheckDefaultValue(int slot);
    void ShowStuff(int slot);
    void LoadCurrentEffect();
    void SetOptionsEnabled();
    void CheckSoundStop();
    void DoFilterChange(int k);
    void DoLoadEffect(int slot);
    void LoadMovieStuff(int slot);
    void SetMovieStuff(int slot, const core::FolderItem& file, bool noPreview);
    void DoClearEffect(int slot);
    void SetSoundPara();
    // Whether the sound being listened to plays now.
    bool SoundPlaying() const;

private:
    void CreateControls() override;
    void Event_Open() override;
    void Event_Close() override;
    void ChooseColour();
    void EnableFades();

    QAudioOutput* mAudio = nullptr;
};
