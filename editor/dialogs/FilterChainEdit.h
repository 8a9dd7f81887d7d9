// The filter dialog's editing of a chain without its widgets: the chain is Local.EditFilter, and
// FilterControls holds what the dialog's controls show (the selected rows of the kinds list and of
// the chain list, the kind label, the parameter slider and text, the four tools). The window
// mirrors these after every operation; the chain list's rows always follow the chain itself. What
// reaches outside (pushing the chain to its target, drawing the previews, the limit message, the
// focus) goes through FilterChainHost.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

class FilterChainHost {
public:
    virtual ~FilterChainHost() = default;
    // SetFilter: Local.EditFilter to the filter target.
    virtual void SetFilter() = 0;
    // ShowFilter: the dialog's preview and the main preview drawn again.
    virtual void ShowFilter() = 0;
    // The eleventh entry was refused ("FILTER"/"AddLimit").
    virtual void AddRefused() = 0;
    // The chain was emptied: the keyboard focus goes to the preview.
    virtual void FocusPreview() {}
};

struct FilterControls {
    static constexpr int32_t kDesignSliderMaximum = 60;

    int32_t KindRow = -1;        // lstFilters: selected row (kind - 1), -1 none
    int32_t ChainRow = -1;       // lstFilter: selected row, -1 none
    int32_t LabelKind = 0;       // lblFilter(1): the kind whose name it shows, 0 empty
    bool ParamEnabled = false;   // scrFilter and txtFilter
    int32_t SliderMaximum = kDesignSliderMaximum;  // the slider's minimum is always 1
    int32_t SliderPosition = 1;
    QString Text;                // txtFilter
    std::array<bool, 4> Tools{};  // add, delete, move up, move down
};

class FilterChainEdit {
public:
    explicit FilterChainEdit(FilterChainHost& host) : mHost(host) {}

    const FilterControls& Controls() const { return mControls; }
    int32_t NowIndex() const { return mNowIndex; }
    int32_t RealMinimum() const { return mRealMinimum; }
    int32_t RealMaximum() const { return mRealMaximum; }

    // The controls at open: an empty chain selects nothing; a chain of n entries selects its last
    // row and loads it (NowIndex n - 1).
    void Open();

    // ---- What the user does.
    // lstFilters_Change: a kind picked (row = kind - 1); -1 (selection cleared) does nothing.
    void PickKind(int32_t row);
    // cmdTool_Action: 0 add, 1 delete, 2 move up, 3 move down. A tool that is disabled does nothing.
    void Tool(int32_t index);
    // lstFilter_Change: a chain row selected; -1 (selection cleared) keeps everything as it is.
    void SelectEntry(int32_t row);
    // lstFilter_CellAction: the check box of a row toggled.
    void ToggleEntry(int32_t row);
    // scrFilter_ValueChanged: the slider at position `position`.
    void SliderMoved(int32_t position);
    // The text typed into txtFilter taken into the chain (on leaving the field and on OK).
    void ValidateTextValue(const QString& text);

    // The number a typed text stands for: its leading number truncated toward zero (0 when it does
    // not start with one), clamped into minimum..maximum.
    static int32_t TextValue(const QString& text, int32_t minimum, int32_t maximum);

private:
    void AddFilter();
    void DelFilter();
    void MoveFilter(int32_t direction);
    void InitOneFilter();
    void LoadOneFilter();
    void SetToolEnabled();

    FilterChainHost& mHost;
    FilterControls mControls;
    int32_t mNowIndex = 0;
    int32_t mRealMinimum = 0;
    int32_t mRealMaximum = 0;
};
