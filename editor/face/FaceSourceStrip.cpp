// The face windows' source strip: collection from the movie, thumbnails, drawing and scrolling.
#include "editor/face/FaceSourceStrip.h"

#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/foundation/CommonSizes.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"

#include <QPalette>
#include <QScrollBar>

#include <cmath>
#include <stdexcept>

namespace Face {

void FaceSourceStrip::GetSource() {
    if (!Local::MORPH) throw std::logic_error("the movie is not open");
    clsMovie& movie = *Local::MORPH;
    std::vector<std::optional<Placement>> keyFrames(size_t(2 * std::max(movie.SeqTotal, 0)));
    for (int32_t s = 0; s < movie.SeqTotal; ++s) {
        movie.SeqSwitchOnly(s);
        for (int32_t f = 0; f < 2; ++f) {
            const std::shared_ptr<clsFrame>& k = Local::EF[size_t(f)];
            if (!k || k->File.NativePath().isEmpty()) continue;
            Placement p;
            p.File = k->File.NativePath();
            p.Left = k->FramePosX();
            p.Top = k->FramePosY();
            p.Width = k->FrameWidth();
            p.Height = k->FrameHeight();
            p.Flip = k->Flip();
            p.Rotate = k->Rotate();
            p.SourceWidth = k->SourceWidth();
            p.SourceHeight = k->SourceHeight();
            p.KFClass = k->KFClass();
            keyFrames[size_t(2 * s + f)] = p;
        }
    }
    Collect(keyFrames);
}

void FaceSourceStrip::ShowFrame(int32_t index, int32_t seq, int32_t frame) {
    if (!Local::MORPH) throw std::logic_error("the movie is not open");
    int32_t w = 0, h = 0;
    if (!Local::MORPH->SeqFrameSize(seq, frame, w, h)) return;
    Common::CalcBestWH(w, h, PSW, PSW);
    if (size_t(index) >= P.size()) P.resize(size_t(index) + 1);
    if (w < 1 || h < 1) {
        P[size_t(index)] = QImage();
        return;
    }
    Declares::EnginePicture picture(w, h);
    picture.Image().fill(Qt::transparent);
    Declares::libImageSetViewHeight(h);
    Local::MORPH->SeqShowFrame(picture, 0, 0, w, h, seq, frame);
    P[size_t(index)] = picture.Image().copy();
}

void FaceSourceStrip::MakeThumbs() {
    P.assign(size_t(std::max(SourceTotal, 0)), QImage());
    for (int32_t k = 1; k <= SourceTotal; ++k)
        ShowFrame(k - 1, SourceData[size_t(k)].SeqNo, SourceData[size_t(k)].FrameNo);
}

void FaceSourceStrip::LocateThumbs() {
    const int32_t v = scrP->value(), W = pClip->ScaleWidth();
    pClip->Cls();
    if (SelectSource > 0)
        pClip->FillRect(PSH * (SelectSource - 1) - v, 0, PSH, PSW + 5, pClip->palette().color(QPalette::Highlight));
    int32_t first = 0, last = -1;
    VisibleCells(v, W, first, last);
    for (int32_t k = first; k <= last; ++k) {
        if (size_t(k) >= P.size() || P[size_t(k)].isNull()) continue;
        const QImage& thumb = P[size_t(k)];
        const int32_t pw = thumb.width(), ph = thumb.height();
        const int32_t x = int32_t(std::trunc(double(PSH * k - v) + double(PSH - pw) / 2.0));
        const int32_t y = int32_t(std::trunc(2.0 + double(PSW - ph) / 2.0));
        pClip->DrawPicture(thumb, x, y, 0, 0);
        if (SelectSource == k + 1) pClip->DrawRect(x - 1, y - 1, pw + 2, ph + 2, QColor(0, 0, 0), 1);
    }
    pClip->Refresh();
}

void FaceSourceStrip::CheckScroll() {
    const Local::QuietChange quiet;
    const int32_t maximum = ScrollMaximum(pClip->ScaleWidth());
    if (maximum < 1) {
        scrP->setValue(0);
        scrP->setEnabled(false);
        return;
    }
    scrP->setMaximum(maximum);
    scrP->setPageStep(PSH);
    scrP->setEnabled(true);
}

void FaceSourceStrip::ShowSelected() {
    const int32_t v = scrP->value();
    const int32_t wanted = ScrollToShow(SelectSource, v, pClip->ScaleWidth(), scrP->maximum());
    if (wanted != v) {
        const Local::QuietChange quiet;
        scrP->setValue(wanted);
    }
    LocateThumbs();
}

bool FaceSourceStrip::SelectAt(int32_t x) {
    const int32_t n = SourceAt(x, scrP ? scrP->value() : 0);
    if (n == 0) return false;
    SelectSource = n;
    return true;
}

bool FaceSourceStrip::SelectStep(int32_t direction) {
    if (direction == 0) {
        if (SelectSource <= 1) return false;
        --SelectSource;
    } else {
        if (SelectSource >= SourceTotal) return false;
        ++SelectSource;
    }
    return true;
}

}  // namespace Face
