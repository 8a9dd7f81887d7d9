// Small helpers of the layout pass: whole pixels added as 32-bit numbers add, sizes read as plain
// numbers, and a skinned control of Local.uiCont or the missing-object error.
#pragma once

#include "editor/foundation/CommonValues.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UINeighbours.h"
#include "platform/framework/LeadingNumber.h"

#include <QString>

#include <cstdint>

namespace Skin {

using Common::Add32;

// The storyboard strip's width.
constexpr int32_t kStripWidth = 164;

// The leading decimal number of the text, cut toward zero; 0 when it starts with none (an
// expression such as "W-10" reads as 0).
inline int32_t Plain(const QString& text) { return core::ValInteger32(text); }

// Control id of Local.uiCont.
inline UIControl& Control(int32_t id) {
    UIControl* control = Local::uiCont.at(size_t(id)).get();
    if (!control) throw UI::MissingNeighbour("Local.uiCont");
    return *control;
}

}  // namespace Skin
