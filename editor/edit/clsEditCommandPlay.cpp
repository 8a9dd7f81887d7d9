// The Play menu: play and pause, the four playback options and stepping the play position. Every
// command needs the preview panel in the layout.
#include "editor/edit/EditHost.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UISlider.h"

#include <algorithm>

namespace {

constexpr int32_t kPlayButton = 24, kPauseButton = 25;

// The option's skin check box brought into line with the option.
void MatchBox(int32_t id, bool on) {
    const auto& box = Local::uiCont[size_t(id)];
    if (box && box->Checked() != on) box->Checked(on);
}

// The position slider put on `value` without its change reaction.
void QuietSliderTo(int32_t value) {
    if (!Local::scrP) return;
    const Local::QuietChange quiet;
    Local::scrP->Value(value);
}

int32_t PlayingRange(const clsMovie& movie) {
    return movie.AutoAll ? movie.Frames() : (Local::NOWSEQ ? Local::NOWSEQ->FullFrames() : 0);
}

}  // namespace

void clsEdit::MenuPlayFunc(int32_t item) {
    if (!Edit::Host().PVVisible() || !Local::MORPH) return;
    clsMovie& movie = *Local::MORPH;
    // The slider put on the position without moving it, the preview drawn there, and the editor
    // taken along when the position lies in another sequence.
    auto showPosition = [&] {
        QuietSliderTo(movie.pos());
        Edit::Host().RenderPreview();
        if (movie.SeqNotMatch() && Local::NOWSEQ) SeqJumpTo(Local::NOWSEQ->Index(), true);
    };
    switch (item) {
    case 0: {
        if (Edit::Host().PlayTimerEnabled()) {
            ForceStopPlay();
            break;
        }
        auto& play = Local::uiCont[kPlayButton];
        auto& pause = Local::uiCont[kPauseButton];
        if (play) play->Visible = false;
        if (pause) {
            pause->Visible = true;
            pause->Enabled = true;
            const QPoint p = Edit::Host().PointerInWindow();
            if (p.x() > pause->Left && p.x() < pause->Left + pause->Width && p.y() > pause->Top &&
                p.y() < pause->Top + pause->Height)
                pause->Focused = true;
            pause->Flush();
        }
        movie.PlayStart();
        if (movie.pos() == movie.PosMax()) movie.pos(0);
        break;
    }
    case 2:
        movie.AutoLoop = !movie.AutoLoop;
        MatchBox(33, movie.AutoLoop);
        EditChanged();
        break;
    case 3:
        movie.AutoReverse = !movie.AutoReverse;
        MatchBox(34, movie.AutoReverse);
        EditChanged();
        break;
    case 5:
        movie.AutoSwitch = !movie.AutoSwitch;
        MatchBox(36, movie.AutoSwitch);
        EditChanged();
        break;
    case 4: {
        movie.AutoAll = !movie.AutoAll;
        MatchBox(35, movie.AutoAll);
        const float percent = movie.PosSeqPercent();
        movie.PosMax(std::max(PlayingRange(movie) - 1, 100));
        movie.PosSeqPercent(percent);
        if (Local::scrP) {
            const Local::QuietChange quiet;
            Local::scrP->MaxValue = movie.PosMax();
            Local::scrP->Value(movie.pos());
        }
        RecreatePreview();
        EditChanged();
        break;
    }
    case 7:
    case 8:
        // The ends of the current sequence, also while the whole movie plays. The position is set
        // by frame and the slider follows it quietly: on a slider of fewer steps than frames, its
        // value would put the position on a neighbouring frame, and into the sequence before.
        if (movie.AutoAll && Local::NOWSEQ) {
            const int32_t start = movie.SeqStartFrame();
            movie.PosFrame(item == 7 ? start : start + Local::NOWSEQ->FullFrames() - 1);
        } else {
            movie.pos(item == 7 ? 0 : movie.PosMax());
        }
        showPosition();
        break;
    case 9:
    case 10: {
        const int32_t frame = movie.PosFrame();
        if (item == 9 ? frame <= 0 : frame >= PlayingRange(movie) - 1) break;
        movie.PosFrame(item == 9 ? frame - 1 : frame + 1);
        showPosition();
        break;
    }
    default:
        break;
    }
}
