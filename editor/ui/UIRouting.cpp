// The offer loops over Local.uiCont and the contextual-click mark of the press being offered.
#include "editor/ui/UIRouting.h"

#include "editor/foundation/CommonInput.h"
#include "editor/foundation/FlagScope.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UINeighbours.h"

#include <algorithm>

namespace UI {

namespace {

// Offers pointer events to the controls of Local.uiCont, nearly always through FirstThat, which
// stops at the first control that answers; OfferCancel visits them all instead. While a control
// holds the mouse, OfferCapture sends the move to that one alone, found by Common::CaptureID. The
// two flags are set through scope objects around an offer, and handlers read them through
// IsContextualClick and IsCancelledPress.
bool gContextual = false;
bool gCancelling = false;

// Calls `ask` on the controls first..last in id order until it answers True.
template <typename Ask>
bool FirstThat(int32_t first, int32_t last, Ask ask) {
    // The bounds index the array, so the range is cut to valid ids; one wholly outside, such as 95
    // to 99, becomes 95 to 90 and asks no control.
    first = std::max(first, kFirstControl);
    last = std::min(last, kLastControl);
    for (int32_t id = first; id <= last; ++id) {
        UIControl* control = Local::uiCont[size_t(id)].get();
        if (control && ask(*control)) return true;
    }
    return false;
}

}  // namespace

bool OfferLeave(int32_t x, int32_t y, int32_t first, int32_t last) {
    return FirstThat(first, last, [&](UIControl& c) { return c.CheckLeave(x, y); });
}

bool OfferEnter(int32_t section, int32_t x, int32_t y, int32_t first, int32_t last) {
    return FirstThat(first, last, [&](UIControl& c) { return c.CheckEnter(section, x, y); });
}

int32_t OfferDown(int32_t x, int32_t y) {
    int32_t result = 0;
    FirstThat(kFirstControl, kLastControl, [&](UIControl& c) {
        // Both 1 and -1 end the search, so a control that refuses the press also keeps it from
        // controls with higher ids.
        result = c.CheckDown(x, y);
        return result != 0;
    });
    return result;
}

bool OfferDrag(int32_t x, int32_t y) {
    return FirstThat(kFirstControl, kLastControl, [&](UIControl& c) { return c.CheckDrag(x, y); });
}

bool OfferUp(int32_t x, int32_t y) {
    return FirstThat(kFirstControl, kLastControl, [&](UIControl& c) { return c.CheckUp(x, y); });
}

bool OfferCancel(int32_t x, int32_t y) {
    const Common::FlagScope cancelling(gCancelling);
    bool held = false;
    // CheckCancel stands left of the || so that it runs even after an earlier control reported a
    // held press; the other order would short-circuit and leave later presses unended.
    for (int32_t id = kFirstControl; id <= kLastControl; ++id)
        if (UIControl* control = Local::uiCont[size_t(id)].get()) held = control->CheckCancel(x, y) || held;
    return held;
}

bool OfferDoubleClick(int32_t x, int32_t y) {
    return FirstThat(kFirstControl, kLastControl, [&](UIControl& c) { return c.CheckDoubleClick(x, y); });
}

bool OfferWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
    return FirstThat(kFirstControl, kLastControl,
                     [&](UIControl& c) { return c.CheckWheel(x, y, deltaX, deltaY); });
}

bool HoverSettledAt(int32_t x, int32_t y) {
    if (const int32_t id = Common::CaptureID; id != Common::kNoCapture) {
        const UIControl* holder = id >= kFirstControl && id <= kLastControl ? Local::uiCont[size_t(id)].get() : nullptr;
        return holder && holder->Inside(x, y);
    }
    // Where controls overlap, one focused control at the point is enough. A point over no live
    // control leaves this False and counts as settled.
    bool under = false;
    const bool hovered = FirstThat(kFirstControl, kLastControl, [&](UIControl& c) {
        if (!c.Live() || !c.Inside(x, y)) return false;
        under = true;
        return c.Focused;
    });
    return hovered || !under;
}

bool OfferCapture(int32_t x, int32_t y) {
    const int32_t id = Common::CaptureID;
    if (id == Common::kNoCapture) return false;
    if (id < kFirstControl || id > kLastControl || !Local::uiCont[size_t(id)])
        throw MissingNeighbour("skinned control holding the mouse");
    Local::uiCont[size_t(id)]->CheckCapture(x, y);
    return true;
}

bool IsContextualClick() { return gContextual; }

bool IsCancelledPress() { return gCancelling; }

// Keeps the earlier mark for the destructor, so that a nested scope gives back the outer one's
// value.
ContextualClickScope::ContextualClickScope(bool contextual) : mBefore(gContextual) { gContextual = contextual; }

ContextualClickScope::~ContextualClickScope() { gContextual = mBefore; }

}  // namespace UI
