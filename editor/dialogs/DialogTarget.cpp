// The key frame, the current sequence and the movie as a dialog's target: their sizes and titles.
#include "editor/dialogs/DialogTarget.h"

#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"

#include <stdexcept>

// Fills in the size and title that the caption and filter targets share. A key frame's values come
// from the frame handed in, the sequence's and the movie's from the global movie. EditedKeyFrame
// comes before TakeFrame: it supplies the frame and the zero-based index, which the title shows
// plus one. Without a loaded language the title is empty.
void DialogTarget::TakeFrame(const clsFrame& frame, int32_t index) {
    FrameWidth = frame.FrameWidth();
    FrameHeight = frame.FrameHeight();
    Title = Local::LAN ? Local::LAN->GetFormatStr(mSection, QStringLiteral("Caption1"), QString::number(index + 1))
                       : QString();
}

void DialogTarget::TakeMovie(bool sequence) {
    clsMovie& movie = Need(Local::MORPH, "movie");
    // Called only for its exception: the size below is the movie's, so nothing is read from the
    // sequence.
    if (sequence) Need(Local::NOWSEQ, "current sequence");
    FrameWidth = movie.Width();
    FrameHeight = movie.Height();
    const QString key = sequence ? QStringLiteral("Caption2") : QStringLiteral("Caption3");
    Title = Local::LAN ? Local::LAN->GetLanStr(mSection, key) : QString();
}

std::shared_ptr<clsFrame> EditedKeyFrame(int32_t& index) {
    if (!Local::EDIT) throw std::logic_error("the dialog has no editor");
    index = Local::EDIT->EditIndex();
    // Only views 0 and 1 index EF; for another number the result is null although index has
    // already been set.
    if (index < 0 || index > 1) return nullptr;
    return Local::EF[size_t(index)];
}
