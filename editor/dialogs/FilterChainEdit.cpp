// The filter chain's editing operations on Local.EditFilter and the controls' state.
#include "editor/dialogs/FilterChainEdit.h"

#include "editor/foundation/LocalFilterKinds.h"
#include "editor/foundation/LocalGlobals.h"
#include "platform/framework/LeadingNumber.h"

#include <algorithm>
#include <utility>

namespace {

// Edits the global filter chain and keeps a matching state of the dialog's controls. The chain
// lives in Local::EditFilter; only the current index, its parameter range and the control values
// are held here. An edit changes the chain first, and then the host gets SetFilter before
// ShowFilter, so the previews are drawn from the chain just pushed. Entry clamps its index to the
// block array and not to the chain's length, so rows are checked against Total before they are
// used.
Local::FILTER_BLOCK& Entry(int32_t i) { return Local::EditFilter.Blocks[std::clamp(i, 0, Local::FILTER_PARAM::kBlocks - 1)]; }

int32_t Total() { return Local::EditFilter.Total; }

}  // namespace

void FilterChainEdit::Open() {
    mNowIndex = 0;
    mControls = FilterControls{};
    if (Total() > 0) {
        // The row is set first because LoadOneFilter takes its entry from ChainRow.
        mControls.ChainRow = Total() - 1;
        LoadOneFilter();
    } else {
        SetToolEnabled();
    }
}

void FilterChainEdit::PickKind(int32_t row) {
    if (row < 0 || row >= Local::kFilterKinds) return;
    mControls.KindRow = row;
    mControls.LabelKind = row + 1;
    // An empty chain gets a new entry, whose type AddFilter takes from the KindRow set above;
    // otherwise the current entry changes its kind in place.
    if (Total() == 0) {
        AddFilter();
    } else {
        mControls.ChainRow = mNowIndex;
        Entry(mNowIndex).Type = uint8_t(row + 1);
        Entry(mNowIndex).Visible = 1;
    }
    // The old value belonged to another kind's range, so it is reset before InitOneFilter derives
    // the slider and text from it.
    Entry(mNowIndex).Param = 0;
    InitOneFilter();
    mHost.SetFilter();
    mHost.ShowFilter();
    SetToolEnabled();
}

void FilterChainEdit::Tool(int32_t index) {
    if (index < 0 || index > 3 || !mControls.Tools[size_t(index)]) return;
    switch (index) {
    case 0:
        // AddFilter tests the limit too, but a refusal there would still let the Param assignment
        // below overwrite the current entry.
        if (Total() >= Local::FILTER_PARAM::kBlocks) {
            mHost.AddRefused();
        } else {
            AddFilter();
            // A kind without a parameter keeps 0, the only value its range holds.
            Entry(mNowIndex).Param =
                int16_t(mControls.ParamEnabled ? mControls.SliderPosition + mRealMinimum - 1 : 0);
        }
        break;
    case 1: DelFilter(); break;
    case 2: MoveFilter(0); break;
    default: MoveFilter(1); break;
    }
    mHost.SetFilter();
    mHost.ShowFilter();
    SetToolEnabled();
}

void FilterChainEdit::SelectEntry(int32_t row) {
    if (row < 0 || row >= Total()) return;
    mControls.ChainRow = row;
    LoadOneFilter();
}

void FilterChainEdit::ToggleEntry(int32_t row) {
    if (row < 0 || row >= Total()) return;
    // Only the check mark changes; the current entry and the controls stay on the row being
    // edited.
    Entry(row).Visible = Entry(row).Visible == 1 ? 0 : 1;
    mHost.SetFilter();
    mHost.ShowFilter();
}

void FilterChainEdit::SliderMoved(int32_t position) {
    if (Total() == 0 || !mControls.ParamEnabled) return;
    position = std::clamp(position, 1, mControls.SliderMaximum);
    const int32_t v = position + mRealMinimum - 1;
    mControls.SliderPosition = position;
    mControls.Text = QString::number(v);
    Entry(mNowIndex).Param = int16_t(v);
    mHost.SetFilter();
    mHost.ShowFilter();
}

void FilterChainEdit::ValidateTextValue(const QString& text) {
    // With nothing to edit (an empty chain, a kind without a parameter) there is no value to take.
    if (Total() == 0 || !mControls.ParamEnabled) return;
    const int32_t v = TextValue(text, mRealMinimum, mRealMaximum);
    const int32_t position = v - mRealMinimum + 1;
    // SliderMoved rewrites the text itself and pushes the chain. When the position is unchanged
    // only the field is tidied, so "12abc" becomes "12" without a redraw.
    if (position != mControls.SliderPosition) {
        SliderMoved(position);
    } else {
        mControls.Text = QString::number(v);
    }
}

int32_t FilterChainEdit::TextValue(const QString& text, int32_t minimum, int32_t maximum) {
    const int64_t v = core::ValInteger(text);
    // Clamping happens in 64 bits, so a number too large for int32_t ends at the maximum instead
    // of being cut by the cast.
    return int32_t(std::clamp<int64_t>(v, minimum, maximum));
}

void FilterChainEdit::AddFilter() {
    if (Total() >= Local::FILTER_PARAM::kBlocks) {
        mHost.AddRefused();
        return;
    }
    // The old total is the index of the new last entry, so it is read before Total grows. Param is
    // left to the caller.
    mNowIndex = Total();
    Local::EditFilter.Total = Total() + 1;
    mControls.ChainRow = mNowIndex;
    Entry(mNowIndex).Type = uint8_t(mControls.KindRow + 1);
    Entry(mNowIndex).Visible = 1;
}

void FilterChainEdit::DelFilter() {
    // Later entries move down one place: deleting entry 1 of 4 copies 2 to 1 and 3 to 2. The last
    // slot keeps its old content, which the smaller Total puts out of use.
    for (int32_t i = mNowIndex; i < Total() - 1; ++i) Entry(i) = Entry(i + 1);
    Local::EditFilter.Total = Total() - 1;
    mNowIndex = 0;
    if (Total() > 0) {
        mControls.ChainRow = 0;
        mControls.KindRow = Entry(0).Type - 1;
        mControls.LabelKind = Entry(0).Type;
        InitOneFilter();
    } else {
        mControls.ChainRow = -1;
        mControls.KindRow = -1;
        mControls.LabelKind = 0;
        mControls.SliderPosition = 1;
        mControls.ParamEnabled = false;
        mControls.Text.clear();
        mHost.FocusPreview();
    }
}

void FilterChainEdit::MoveFilter(int32_t direction) {
    const int32_t t = direction == 0 ? mNowIndex - 1 : mNowIndex + 1;
    // At either end of the chain there is no neighbour to swap with, and nothing changes.
    if (t < 0 || t >= Total()) return;
    std::swap(Entry(mNowIndex), Entry(t));
    // The selection follows the moved entry, so repeated moves carry the same filter along.
    mControls.ChainRow = t;
    mNowIndex = t;
}

void FilterChainEdit::InitOneFilter() {
    const Local::FILTER_BLOCK& entry = Entry(mNowIndex);
    const Local::FILTER_KIND kind = Local::FilterKind(entry.Type);
    mRealMinimum = kind.Minimum;
    mRealMaximum = kind.Maximum;
    // Equal limits mark a kind without a parameter. The slider's numbers stay as they were, which
    // is why Tool and SliderMoved look at ParamEnabled before using them.
    if (mRealMaximum == mRealMinimum) {
        mControls.ParamEnabled = false;
        mControls.Text.clear();
        return;
    }
    // Positions start at 1, whatever the real minimum is: a range of -50..50 has 101 positions,
    // and value 0 sits at 51.
    mControls.SliderMaximum = mRealMaximum - mRealMinimum + 1;
    mControls.SliderPosition = std::clamp(entry.Param - mRealMinimum + 1, 1, mControls.SliderMaximum);
    mControls.ParamEnabled = true;
    mControls.Text = QString::number(entry.Param);
}

void FilterChainEdit::LoadOneFilter() {
    mNowIndex = mControls.ChainRow;
    const Local::FILTER_BLOCK& entry = Entry(mNowIndex);
    mControls.KindRow = entry.Type - 1;
    mControls.LabelKind = entry.Type;
    InitOneFilter();
    SetToolEnabled();
}

void FilterChainEdit::SetToolEnabled() {
    // Depends on ChainRow and Total, so it runs after both are final. With 3 entries and row 2
    // selected, moving up is enabled and moving down is not.
    const int32_t row = mControls.ChainRow;
    mControls.Tools[0] = mControls.KindRow >= 0;
    mControls.Tools[1] = row >= 0;
    mControls.Tools[2] = row > 0;
    mControls.Tools[3] = row >= 0 && row < Total() - 1;
}
