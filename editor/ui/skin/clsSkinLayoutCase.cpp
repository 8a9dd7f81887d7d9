// The main window's layout pass run for a case instead of the window (skin_tool and tests): the
// size pass on the case's window size, the panels' part of the window's own pass, and in view
// mode 3 the frame cell and its number box; painted, if asked, into a picture of its own.
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/skin/clsSkin.h"

#include <algorithm>
#include <utility>

Skin::LayoutRecord clsSkin::LayOut(const Skin::LayoutCase& c, QImage* paint) {
    Skin::LayoutRecord r;
    ViewMode(c.viewMode);
    SplitXYZ = c.split;
    mCurrentFrameShowSize = c.thumbnail;
    const bool storyboard = c.storyboard != Skin::Storyboard::Hidden;
    const size_t mode = size_t(std::clamp(c.viewMode, 0, Skin::kViewModes - 1));
    r.windowWidth = std::max(c.windowWidth, LeastWidth(storyboard));
    r.windowHeight = std::max(c.windowHeight, MinHeight[mode]);
    UI = {0, 0};
    SEQW = {0, 0};
    Width = r.windowWidth;
    Height = r.windowHeight;
    if (storyboard) ReserveStrip(c.storyboard == Skin::Storyboard::Left);

    // The window's picture and its snapshot are lent to the pass and given back.
    QImage keptMain, keptCopy;
    if (paint) {
        keptMain = std::exchange(Local::MainImage,
                                 QImage(r.windowWidth, r.windowHeight, QImage::Format_ARGB32_Premultiplied));
        keptCopy = std::exchange(Local::MainImageCopy, QImage());
        Local::MainImage.fill(Qt::transparent);
    }
    struct GiveBack {
        QImage* paint;
        QImage& main;
        QImage& copy;
        ~GiveBack() {
            if (!paint) return;
            *paint = std::exchange(Local::MainImage, std::move(main));
            Local::MainImageCopy = std::move(copy);
        }
    } giveBack{paint, keptMain, keptCopy};

    Pass pass;
    pass.storyboard = storyboard;
    pass.playing = [playing = c.playing] { return playing; };
    pass.paint = paint != nullptr;
    pass.window = false;
    pass.record = &r;
    LayOutPanels(pass);
    if (mViewMode == 3) {
        DrawBackground(pass);
        auto observe = [&r](const QString& entry, const QString& expression, int32_t value) {
            r.evaluations.push_back({entry, expression, value});
        };
        int32_t x = 0, y = 0, w = c.thumbnail.x, h = c.thumbnail.y;
        GetFrameViewPos(x, y, w, h, observe);
        r.frameCell = {y, x, w, h};
        QString fontName;
        int32_t fontSize = 0, colour = 0;
        GetFrameViewTextPos(r.frameNumber, fontName, fontSize, colour, observe);
    }
    return r;
}
