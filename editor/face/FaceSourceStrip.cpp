// The face windows' source strip: collection from the movie and thumbnails, drawn and scrolled
// as a thumbnail strip.
#include "editor/face/FaceSourceStrip.h"

#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/foundation/CommonSizes.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"

#include <QPalette>
#include <QScrollBar>

#include <stdexcept>

namespace Face {

Placement PlacementOf(const clsFrame& k) {
    Placement p;
    p.File = k.File.NativePath();
    p.Left = k.FramePosX();
    p.Top = k.FramePosY();
    p.Width = k.FrameWidth();
    p.Height = k.FrameHeight();
    p.Flip = k.Flip();
    p.Rotate = k.Rotate();
    p.Filter = k.mFilter.StringValue(true);
    p.SourceWidth = k.SourceWidth();
    p.SourceHeight = k.SourceHeight();
    p.KFClass = k.KFClass();
    return p;
}

void FaceSourceStrip::GetSource() {
    if (!Local::MORPH) throw std::logic_error("the movie is not open");
    clsMovie& movie = *Local::MORPH;
    // Two slots per sequence: slot 2 * s + f holds key frame f of sequence s, and Collect splits
    // the index again by 2. Sequence 3, frame 1 is slot 7.
    std::vector<std::optional<Placement>> keyFrames(size_t(2 * std::max(movie.SeqTotal, 0)));
    for (int32_t s = 0; s < movie.SeqTotal; ++s) {
        movie.SeqSwitchOnly(s);
        for (int32_t f = 0; f < 2; ++f) {
            const std::shared_ptr<clsFrame>& k = Local::EF[size_t(f)];
            // The slot stays empty rather than being left out, so the later slots keep their
            // numbers.
            if (!k || k->File.NativePath().isEmpty()) continue;
            keyFrames[size_t(2 * s + f)] = PlacementOf(*k);
        }
    }
    Collect(keyFrames);
}

// When the movie gives no size for the key frame, the thumbnail already at this index stays as it
// is.
void FaceSourceStrip::ShowFrame(int32_t index, int32_t seq, int32_t frame) {
    if (!Local::MORPH) throw std::logic_error("the movie is not open");
    int32_t w = 0, h = 0;
    if (!Local::MORPH->SeqFrameSize(seq, frame, w, h)) return;
    Common::CalcBestWH(w, h, PSW, PSW);
    // Grown before the size check, so that a picture too thin to draw still gets its null image at
    // the right index.
    if (size_t(index) >= P.size()) P.resize(size_t(index) + 1);
    if (w < 1 || h < 1) {
        P[size_t(index)] = QImage();
        return;
    }
    Declares::EnginePicture picture(w, h);
    picture.Image().fill(Qt::transparent);
    Declares::libImageSetViewHeight(h);
    Local::MORPH->SeqShowFrame(picture, 0, 0, w, h, seq, frame);
    // A deep copy, so the thumbnail does not depend on the local engine picture, which ends with
    // this call.
    P[size_t(index)] = picture.Image().copy();
}

void FaceSourceStrip::MakeThumbs() {
    // Old thumbnails go first, so a source whose frame cannot be sized ends with a null image and
    // not another source's picture.
    P.assign(size_t(std::max(SourceTotal, 0)), QImage());
    // Sources count from 1, as SourceData[0] is only a filler, while thumbnails count from 0.
    for (int32_t k = 1; k <= SourceTotal; ++k)
        ShowFrame(k - 1, SourceData[size_t(k)].SeqNo, SourceData[size_t(k)].FrameNo);
}

// Built anew for each call, so a changed palette shows at the next draw; without a canvas the
// highlight colour is an invalid QColor.
ThumbStrip FaceSourceStrip::View() const {
    return ThumbStrip(pClip, scrP, pClip ? pClip->palette().color(QPalette::Highlight) : QColor());
}

void FaceSourceStrip::LocateThumbs() { View().Draw(Cells(), P); }

void FaceSourceStrip::CheckScroll() { View().CheckScroll(Cells()); }

void FaceSourceStrip::ShowSelected() { View().ShowSelected(Cells(), P); }

bool FaceSourceStrip::SelectAt(int32_t x) {
    const int32_t n = View().CellAt(Cells(), x);
    // Cells count from 1, so 0 means that none was hit, and the selection stays.
    if (n == 0) return false;
    SelectSource = n;
    return true;
}

bool FaceSourceStrip::SelectStep(int32_t direction) {
    if (direction == 0) {
        // Also covers 0, nothing selected; from there a step forward selects source 1.
        if (SelectSource <= 1) return false;
        --SelectSource;
    } else {
        if (SelectSource >= SourceTotal) return false;
        ++SelectSource;
    }
    return true;
}

}  // namespace Face
