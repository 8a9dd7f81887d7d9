// frmFilter: the filter dialog. It edits the filter chain of a key frame, the current sequence or
// the movie (Local.EditFilterFor): the user picks kinds, adds, deletes, moves and switches entries,
// sets each entry's parameter, and sees the target's picture through the chain here and in the main
// preview at every step. OK keeps the chain (a key frame's as one undo step), anything else gives
// the target back the chain it had when the dialog opened. The editing itself is FilterChainEdit;
// this window shows its state and hands it the user's actions.
#pragma once

#include "editor/dialogs/FilterChainEdit.h"
#include "editor/dialogs/FilterTarget.h"
#include "editor/foundation/records/LocalFilterParam.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

class CanvasAR;
class PushButtonCP;
class TextFieldAS;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QSlider;
class QToolButton;
class QWidget;

class frmFilter : public QDialog, private FilterChainHost {
    Q_OBJECT

public:
    // Opens on the target of Local.EditFilterFor (and, for a key frame, clsEdit.EditIndex).
    // Raises std::logic_error when that value names no target.
    explicit frmFilter(QWidget* parent = nullptr);
    ~frmFilter() override;

    // The editor's filter commands: the dialog shown modally for the target of Local.EditFilterFor
    // over `parent` (the main window, which it is centred on). True when OK kept the chain;
    // afterwards Local.ChooseCancel says the same. A value that names no target shows nothing.
    static bool ShowModal(QWidget* parent);

    // ---- Controls, by the names the dialog's design gives them.
    CanvasAR* PB = nullptr;
    QWidget* panCont = nullptr;
    std::array<QGroupBox*, 2> fraFilter{};
    std::array<QLabel*, 2> lblFilter{};
    QListWidget* lstFilters = nullptr;
    TextFieldAS* txtFilter = nullptr;
    QSlider* scrFilter = nullptr;
    std::array<QToolButton*, 4> cmdTool{};
    QListWidget* lstFilter = nullptr;
    PushButtonCP* cmdOK = nullptr;
    PushButtonCP* cmdCancel = nullptr;

    // ---- Properties.
    bool FormLoaded = false;
    bool PressButtonExit = false;
    int32_t FrameWidth = 0;
    int32_t FrameHeight = 0;
    Local::FILTER_PARAM OldFilter{};
    int32_t ShowWidth = 0;
    int32_t ShowHeight = 0;
    int32_t NowIndex() const { return mChain.NowIndex(); }
    const FilterChainEdit& Chain() const { return mChain; }
    // How often the preview has been drawn.
    int32_t Draws() const { return mDraws; }

    // ---- Handlers.
    void lstFilters_Change();
    void lstFilter_Change();
    void lstFilter_CellAction(QListWidgetItem* item);
    void cmdTool_Action(int index);
    void scrFilter_ValueChanged(int value);
    void txtFilter_LostFocus();
    void cmdOK_Action();
    void cmdCancel_Action();

    void AdjustPanel();
    void InitShowFilter();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

public:
    void done(int result) override;

private:
    // ---- FilterChainHost.
    void SetFilter() override;
    void ShowFilter() override;
    void AddRefused() override;
    void FocusPreview() override;

    void CreateControls();
    void Event_Open();
    void Event_Close();
    // The anchored panel: it follows the right edge and stretches in height; OK and Cancel keep
    // their distance to its bottom.
    void PlacePanel();
    // The controls set from the chain and FilterControls, their change events held back.
    void ShowControls();
    QString Lan(const QString& key) const;
    QString KindName(int32_t kind) const;

    std::unique_ptr<FilterTarget> mTarget;
    FilterChainEdit mChain{*this};
    int32_t mDraws = 0;
    bool mShown = false;
    bool mClosed = false;
};
