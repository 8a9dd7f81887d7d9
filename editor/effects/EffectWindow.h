// EffectWindow: what the sequence and the movie effect window share. The parameter blocks (label,
// slider, number field), the makers of the slot rows' controls with their handlers, a slot's
// thumbnail and on box shown from its record, the thumbnails' clicks and file drops, the colour
// chooser of a colour slot, clearing a row back to its defaults, and closing once.
#pragma once

#include "editor/effects/SeqEffectRules.h"
#include "editor/project/records/StuffPack.h"
#include "platform/framework/FolderItem.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>

class CanvasAR;
class TextFieldAS;
class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
namespace UI {
class ContentScroll;
}

class EffectWindow : public QWidget {
public:
    // ---- The parameter blocks; gaps are null.
    std::array<QLabel*, SeqEffect::kParams> lblEffects{};
    std::array<QSlider*, SeqEffect::kParams> scrFilter{};
    std::array<TextFieldAS*, SeqEffect::kParams> txtFilter{};

    // ---- Handlers of the slot rows and the parameter blocks.
    virtual void pStuff_Click(int slot, bool contextual) = 0;
    virtual void pStuff_DoubleClick(int slot) = 0;
    virtual void pStuff_DropObject(int slot, const core::FolderItem& file) = 0;
    virtual void chkTurnOn_Action(int slot) = 0;
    virtual void chkReverse_Action(int box) = 0;
    virtual void cmdEffects_Action(int slot) = 0;
    virtual void cmdPos_Action(int slot) = 0;
    virtual void cmdClearEffects_Action(int slot) = 0;
    virtual void scrFilter_ValueChanged(int k) = 0;
    virtual void txtFilter_LostFocus(int k) = 0;

protected:
    using Handler = void (EffectWindow::*)(int);

    // A tool window of fixed `size` (its title comes as it opens); `what` names the window in the
    // warnings of a failed handler. Its rows lie on a panel of that size, which scrolls when a
    // screen without room for the whole window makes it lower.
    EffectWindow(QWidget* parent, const QString& name, QSize size, const char* what);
    // The window's handlers are detached from its controls before they go.
    ~EffectWindow() override;

    // Runs a handler unless the window is closed; a failure is warned about, not passed on.
    template <typename F> void Guard(F&& handler) {
        if (mClosed) return;
        try {
            handler();
        } catch (const std::exception& e) {
            qWarning("%s: %s", mWhat, e.what());
        }
    }

    // ---- Texts of the windows' language section.
    static QString Lan(const char* key);
    static QString Format(const char* key, const QString& argument);
    static QString CommonText(int32_t index);

    // ---- The controls, made in `order` and kept at their index of the array given.
    // The on boxes at the rows' tops.
    void MakeOnBoxes(std::span<QCheckBox*> boxes, std::initializer_list<int> order, std::span<const int> rowTops);
    // The thumbnails, which take clicks, double clicks and dropped files.
    void MakeThumbs(std::span<CanvasAR*> thumbs, std::initializer_list<int> order, std::span<const int> rowTops);
    // One square icon button of a row, `name$slot`, at `left`, `top`; a click runs `handler`.
    QPushButton* RowButton(const char* name, int slot, int left, int top, const QImage& icon, Handler handler);
    // A box "S" with the small font, `name$index`, whose toggling runs `handler` (only a user's click when
    // `clickOnly`).
    QCheckBox* Box(const char* name, int index, QRect place, Handler handler, bool clickOnly = false);
    // The parameter blocks' labels (`height` high), sliders (`sliderDown` below the block's top) and
    // number fields.
    void MakeLabels(std::initializer_list<int> order, std::span<const int> blockTops, int height);
    void MakeSliders(std::initializer_list<int> order, std::span<const int> blockTops, int sliderDown);
    void MakeFields(std::initializer_list<int> order, std::span<const int> blockTops);
    // A number field of the small font, centred, whose leaving the focus runs `handler`.
    TextFieldAS* Field(const char* name, int index, QRect place, Handler handler);

    // ---- Showing and enabling.
    // The slot's thumbnail from its record: the colour of a colour slot, else the file's thumbnail
    // (or `icon` when it is not null) named in the tool tip; and the on box, quietly.
    void ShowSlot(CanvasAR& thumb, QCheckBox& on, const StuffPack& r, bool colour, const QImage& icon = QImage());
    void EnableParam(int k, bool enabled);
    // The colour parameter's slider and field show the alpha of the colour just chosen, quietly.
    void ShowChosenAlpha();
    // Parameter `k`'s field shows its slider's value at once; the controls as they stand now, with
    // the Reverse or Overlay boxes `reverses`.
    SeqEffect::Controls ShowFieldAndRead(int k, std::span<QCheckBox* const> reverses);

    // ---- Slot actions.
    // The colour chooser opened on the record's colour; on OK the record is on with the colour
    // chosen. False when it was cancelled.
    bool ChooseColourOf(StuffPack& r);
    // The record takes `file` and is on; the profile keeps its folder for the slot.
    static void TakeFile(StuffPack& r, int slot, const core::FolderItem& file);
    // A cleared row: its on box off and the parameters `params` at the defaults of `r`, quietly.
    void ShowCleared(QCheckBox& on, const StuffPack& r, std::initializer_list<int> params);
    // An emptied thumbnail without a tool tip.
    static void ClearThumb(CanvasAR& thumb);

    // ---- Opening and closing.
    // The controls made, then the window opened (its texts, place and rows): a window's constructor
    // calls it.
    void Open();
    virtual void CreateControls() = 0;
    virtual void Event_Open() = 0;
    virtual void Event_Close() = 0;
    // Event_Close, unless it already ran (a window's destructor calls it).
    void CloseOnce();
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // The parent of the rows' controls.
    QWidget* Panel() const;

    bool mClosed = false;
    Qt::MouseButton mPressButton = Qt::NoButton;

private:
    int SlotOfThumb(const QObject* watched) const;
    // A window lowered to scroll stays above the main window, so it goes below the main menu bar
    // it would cover, as low as the screen leaves it there.
    void KeepBelowMainMenus();

    const char* mWhat;
    UI::ContentScroll* mScroll;
    std::span<CanvasAR*> mThumbs;
};
