// frmCameraEffect: the floating sequence effect window. One row per layer slot of the current
// sequence (background, mask, foreground, transition and light pictures, a plain colour, the frame
// echo and the frame glow): an on box, a thumbnail that takes dropped files, load, camera, clear
// and set-to-all buttons, and the slot's sliders, number fields and Reverse or Overlay boxes.
// Every change goes into the sequence's own record at once, which hands it to the engine, and the
// preview follows. One window at a time; Local::SeqEffectWindowLoaded is True while it is open.
#pragma once

#include "editor/effects/EffectWindow.h"
#include "editor/foundation/LocalGlobals.h"

#include <array>
#include <memory>

class CanvasAR;
class QCheckBox;
class QPushButton;

class frmCameraEffect : public EffectWindow {
    Q_OBJECT

public:
    static constexpr int kWidth = 444, kHeight = 540;

    // ---- Entry points of the editor.
    // The Sequence menu's Effects command: opens the window over `parent` unless it is open.
    static void ShowPalette(QWidget* parent);
    // The open window, or none.
    static frmCameraEffect* Instance();
    // The open window reads the current sequence again (the current sequence changed).
    static void ReloadOpen();
    // Closes the window when it is open (before the project is closed or replaced).
    static void CloseOpen();

    explicit frmCameraEffect(QWidget* parent = nullptr);
    ~frmCameraEffect() override;

    void Reload();

    // The record each slot row shows: the sequence's own record, or the window's default record of
    // an empty slot.
    std::array<std::shared_ptr<StuffPack>, SeqEffect::kSlots> CopyStuff{};

    // ---- Control arrays, beside the parameter blocks; gaps are null (no cmdPos 5, no
    // cmdClearEffects 5 to 7).
    std::array<CanvasAR*, SeqEffect::kSlots> pStuff{};
    std::array<QCheckBox*, SeqEffect::kSlots> chkTurnOn{};
    std::array<QCheckBox*, SeqEffect::kReverses> chkReverse{};
    std::array<QPushButton*, SeqEffect::kSlots> cmdSetAll{};
    std::array<QPushButton*, SeqEffect::kSlots> cmdEffects{};
    std::array<QPushButton*, SeqEffect::kSlots> cmdPos{};
    std::array<QPushButton*, SeqEffect::kSlots> cmdClearEffects{};

    // ---- Handlers.
    void txtFilter_LostFocus(int k) override;
    void pStuff_DoubleClick(int slot) override;
    void pStuff_DropObject(int slot, const core::FolderItem& file) override;
    void pStuff_Click(int slot, bool contextual) override;
    void chkTurnOn_Action(int slot) override;
    void chkReverse_Action(int box) override;
    void scrFilter_ValueChanged(int k) override;
    void cmdSetAll_Action(int slot);
    void cmdEffects_Action(int slot) override;
    void cmdPos_Action(int slot) override;
    void cmdClearEffects_Action(int slot) override;

    // ---- Operations.
    void LoadCurrentEffect();
    void CheckDefaultValue(int slot);
    void ShowStuff(int slot);
    void SetOptionsEnabled();
    void DoFilterChange(int k);
    void DoLoadEffect(int slot);
    void LoadCameraStuff(int slot);
    void SetCameraStuff(int slot, const core::FolderItem& file, bool noPreview);
    void DoClearEffect(int slot);
    void SetAll(int slot);

private:
    void CreateControls() override;
    void CreateControls0();
    void CreateControls1();
    void CreateControls2();
    void SetTabOrder();
    QPushButton* LoadButton(int slot);
    void Event_Open() override;
    void Event_Close() override;
    void ChooseColour(int slot);
};
