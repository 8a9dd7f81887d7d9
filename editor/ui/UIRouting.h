// How the main canvas offers one mouse event to the skinned controls of Local.uiCont: in id order
// over a range, stopping at the first control that answers. Empty entries are passed over.
#pragma once

#include <cstdint>

namespace UI {

// The ids of the first and the last control.
constexpr int32_t kFirstControl = 0;
constexpr int32_t kLastControl = 90;

bool OfferLeave(int32_t x, int32_t y, int32_t first, int32_t last);
bool OfferEnter(int32_t section, int32_t x, int32_t y, int32_t first, int32_t last);
// The first result other than 0 (1 taken, -1 refused); 0 when no control answered.
int32_t OfferDown(int32_t x, int32_t y);
bool OfferDrag(int32_t x, int32_t y);
bool OfferUp(int32_t x, int32_t y);
// Ends every press still held by a control (CheckCancel), whatever took the mouse away; True
// when one was held.
bool OfferCancel(int32_t x, int32_t y);
bool OfferDoubleClick(int32_t x, int32_t y);
bool OfferWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY);
// Whether the hover has settled at canvas point (x, y): the control holding the mouse lies under
// it, or none holds it and the live control there (if any) has the pointer.
bool HoverSettledAt(int32_t x, int32_t y);
// When a control holds the mouse (Common.CaptureID), the move goes to its CheckCapture alone and
// the answer is True; False when none holds it.
bool OfferCapture(int32_t x, int32_t y);

// True while a press made with the secondary (right) button is being offered; controls that treat
// a contextual click apart ask it in their MouseDown.
bool IsContextualClick();

// True while a cancelled press is being ended (OfferCancel): its release handlers run, but what
// only a real release does (a click's menu) is left out.
bool IsCancelledPress();

// Marks the press being offered as contextual for as long as it lives.
class ContextualClickScope {
public:
    explicit ContextualClickScope(bool contextual);
    ~ContextualClickScope();
    ContextualClickScope(const ContextualClickScope&) = delete;
    ContextualClickScope& operator=(const ContextualClickScope&) = delete;

private:
    bool mBefore;
};

}  // namespace UI
