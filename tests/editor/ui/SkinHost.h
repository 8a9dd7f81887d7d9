// The skinned-control tests' host: a main picture with a saved skin background, a stand-in skin
// that draws numbered pictures into it as the window skin does, a real main canvas (recording what
// it repaints), and neighbour entries that log every call the controls make.
#pragma once

#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/ui/UINeighbours.h"
#include "tests/editor/ui/UiPrinters.h"

#include <QColor>
#include <QImage>
#include <QRegion>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace uitest {

// The main canvas, keeping the union of the regions Qt asked it to paint.
class RecordingCanvas : public UIMainCanvas {
public:
    using UIMainCanvas::PB_DoubleClick;
    using UIMainCanvas::PB_MouseDown;
    using UIMainCanvas::PB_MouseDrag;
    using UIMainCanvas::PB_MouseMove;
    using UIMainCanvas::PB_MouseUp;
    using UIMainCanvas::PB_MouseWheel;

    QRegion painted;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The look of a skin strip's cells: the colour of state 0 to 3.
extern const QColor kStateColour[4];
// The main picture's background before anything is drawn.
extern const QColor kBackground;

class SkinHost : public ::testing::Test {
protected:
    static constexpr int kMainWidth = 320;
    static constexpr int kMainHeight = 200;

    void SetUp() override;
    void TearDown() override;

    // Skin picture n: a vertical strip of four w x h cells in the state colours.
    void AddStrip(int32_t n, int32_t w, int32_t h);
    // Skin picture n as given.
    void AddPicture(int32_t n, const QImage& picture) { mPictures[n] = picture; }

    // Puts the control into Local.uiCont at its id, live, on the canvas, and draws it.
    template <typename Control>
    std::shared_ptr<Control> Place(int32_t id, int32_t left, int32_t top, int32_t width, int32_t height,
                                   int32_t picture = 0) {
        auto control = std::make_shared<Control>();
        Local::uiCont[size_t(id)] = control;
        PlaceControl(*control, id, left, top, width, height, picture);
        return control;
    }

    // The calls the controls made of their neighbours since the last look, one text each
    // ("DOButtonAction 20", "CheckMouseDown 0 150 20"), and the main canvas's painted region since
    // the last look (pending repaints are run first).
    std::vector<std::string> Calls();
    QRegion Painted();
    // The pieces the skin copied with FaceGraphDrawFree since the last look: "n x y w h sx sy".
    std::vector<std::string> FreeDraws();

    // The colour of the main picture at a point.
    QColor At(int32_t x, int32_t y) const;

    void Log(const std::string& call) { mCalls.push_back(call); }

    RecordingCanvas mCanvas;
    bool mBatch = false;  // clsSkin.BatchRefresh
    // What the movie and the current sequence answer.
    int32_t mMovieFrames = 0;
    bool mAutoAll = false;
    int32_t mSeqTotal = 1;
    int32_t mSequenceFrames = 0;
    QSize mMovieSize;
    // What the editor and the storyboard answer to a press.
    bool mEditTakesPress = true;
    bool mStoryboardTakesPress = true;
    bool mHasFrame[2] = {true, true};
    UI::CanvasLayout mLayout;

private:
    void PlaceControl(UIControl& control, int32_t id, int32_t left, int32_t top, int32_t width, int32_t height,
                      int32_t picture);

    std::map<int32_t, QImage> mPictures;
    std::vector<std::string> mCalls;
    std::vector<std::string> mFreeDraws;
};

// "1.5" for floats that are whole or halves, as the logs print them.
std::string Num(double v);

}  // namespace uitest
