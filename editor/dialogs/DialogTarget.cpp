// The key frame as a dialog's target.
#include "editor/dialogs/DialogTarget.h"

#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/model/clsFrame.h"

#include <stdexcept>

void DialogTarget::TakeFrame(const clsFrame& frame, int32_t index, const QString& section) {
    FrameWidth = frame.FrameWidth();
    FrameHeight = frame.FrameHeight();
    Title = Local::LAN ? Local::LAN->GetFormatStr(section, QStringLiteral("Caption1"), QString::number(index + 1))
                       : QString();
}

std::shared_ptr<clsFrame> EditedKeyFrame(int32_t& index) {
    if (!Local::EDIT) throw std::logic_error("the dialog has no editor");
    index = Local::EDIT->EditIndex();
    if (index < 0 || index > 1) return nullptr;
    return Local::EF[size_t(index)];
}
