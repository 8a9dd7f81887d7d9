// The skinned-control tests' host: the stand-in skin's drawing, the logging neighbours, and the
// main canvas on the off-screen desktop.
#include "tests/editor/ui/SkinHost.h"

#include "editor/bindings/DeclaresFace.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/CommonPictures.h"
#include "editor/foundation/NeighbourServices.h"

#include <QCoreApplication>
#include <QCursor>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

namespace uitest {

// The index is the control state: AddStrip paints cell i in colour i, so a pixel read back with At
// tells which state was drawn. The four entries match the four cells of a strip.
const QColor kStateColour[4] = {QColor(200, 0, 0), QColor(0, 200, 0), QColor(0, 0, 200), QColor(120, 120, 120)};
const QColor kBackground(250, 240, 10);

// Whole numbers come out without a decimal part, 150.0 as "150" and 1.5 as "1.5", and the expected
// call texts in the tests rely on this form.
std::string Num(double v) { return QString::number(v).toStdString(); }

// Adds to the region before the normal painting, so repaints pile up until Painted takes the union
// and empties it.
void RecordingCanvas::paintEvent(QPaintEvent* event) {
    painted += event->region();
    UIMainCanvas::paintEvent(event);
}

// Fills the neighbour table with lambdas that read the fixture's members when called, not now. A
// test can therefore change mBatch, mMovieSize or mEditTakesPress after this has run and the next
// call answers with the new value.
void SkinHost::SetUp() {
    Local::MainImage = QImage(kMainWidth, kMainHeight, QImage::Format_ARGB32_Premultiplied);
    Local::MainImage.fill(kBackground);
    // Must follow the fill, while the picture holds nothing but kBackground; tests later restore
    // the picture from Local::MainImageCopy.
    Declares::libFaceGraphBackup();
    Local::NoAutoChange = false;

    UI::UINeighbours& n = UI::Neighbours;
    n.FaceGraphControlDraw = [this](int32_t x, int32_t y, int32_t w, int32_t h, int32_t picture, int32_t state) {
        const auto found = mPictures.find(picture);
        // An unknown number draws nothing. Place passes picture 0 unless told otherwise, so a
        // control without a skin picture leaves the background as it was.
        if (found == mPictures.end()) return;
        QPainter g(&Local::MainImage);
        // Cells are stacked downwards, so with h = 20 state 2 is taken from rows 40 to 59. The
        // control must be as high as the strip's cells, or the cut falls across two colours.
        g.drawImage(QPoint(x, y), found->second, QRect(0, h * state, w, h));
    };
    n.FaceGraphDraw = [this](int32_t x, int32_t y, int32_t w, int32_t h, int32_t picture, int32_t mode) {
        const auto found = mPictures.find(picture);
        if (found == mPictures.end()) return;
        QPainter g(&Local::MainImage);
        // Mode 2 fills the area with the picture as a pattern; any other mode scales the whole
        // picture to w x h.
        if (mode == 2)
            Common::FillPattern(g, found->second, x, y, w, h);
        else
            g.drawImage(QRect(x, y, w, h), found->second);
    };
    n.FaceGraphDrawFree = [this](int32_t x, int32_t y, int32_t w, int32_t h, int32_t picture, int32_t sx, int32_t sy) {
        // Logged before the lookup, so a test also sees requests for pictures that were never
        // added.
        mFreeDraws.push_back(std::to_string(picture) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
                             std::to_string(w) + " " + std::to_string(h) + " " + std::to_string(sx) + " " +
                             std::to_string(sy));
        const auto found = mPictures.find(picture);
        if (found == mPictures.end()) return;
        QPainter g(&Local::MainImage);
        g.drawImage(QPoint(x, y), found->second, QRect(sx, sy, w, h));
    };
    n.FaceGraphSize = [this](int32_t picture) {
        const auto found = mPictures.find(picture);
        // An unknown picture has size 0 x 0, not an invalid size.
        return found == mPictures.end() ? QSize(0, 0) : found->second.size();
    };
    n.BatchRefresh = [this] { return mBatch; };
    n.ShowFramePage = [this](int32_t offset) { Log("ShowFramePage " + std::to_string(offset)); };
    n.DOButtonAction = [this](int32_t id) { Log("DOButtonAction " + std::to_string(id)); };
    n.Layout = [this] { return mLayout; };
    // The stand-in window has no splitters, and a double click on no control is on no edit view.
    n.CheckInSplit = [](int32_t, float, float) { return false; };
    n.CheckInEditWin = [](int32_t, int32_t) { return 0; };
    n.SetNowDo = [this](int32_t tool) { Log("SetNowDo " + std::to_string(tool)); };
    n.SetDotLineMode = [this](int32_t id) { Log("SetDotLineMode " + std::to_string(id)); };
    n.SetProjectType = [this](int32_t type) { Log("SetProjectType " + std::to_string(type)); };
    // Builds a logger for one entry. The inner lambda keeps only the pointer to the name, which
    // stays valid because each caller passes a string literal.
    auto edit = [this](const char* name) {
        return [this, name](int32_t i, float x, float y) {
            Log(std::string(name) + " " + std::to_string(i) + " " + Num(x) + " " + Num(y));
        };
    };
    // Wrapped because the press needs an answer as well as a log line; drag, up and move use the
    // logger directly.
    n.CheckMouseDown = [this, log = edit("CheckMouseDown")](int32_t i, float x, float y) {
        log(i, x, y);
        return mEditTakesPress;
    };
    n.CheckMouseDrag = edit("CheckMouseDrag");
    n.CheckMouseUp = edit("CheckMouseUp");
    n.CheckMouseMove = edit("CheckMouseMove");
    n.ZoomFree = [this](int32_t window, int32_t direction, float x, float y) {
        Log("ZoomFree " + std::to_string(window) + " " + std::to_string(direction) + " " + Num(x) + " " + Num(y));
    };
    // Only windows 0 and 1 have an entry, so the index must be one of these.
    n.HasFrame = [this](int32_t i) { return mHasFrame[i]; };
    n.ChangeViewport = [this](int32_t window, int32_t direction) {
        Log("ChangeViewport " + std::to_string(window) + " " + std::to_string(direction));
    };
    n.ReshowMagZone = [this](float factor) { Log("ReshowMagZone " + Num(factor)); };
    n.ChangeMoviePos = [this](bool switchSequence) {
        Log(std::string("ChangeMoviePos ") + (switchSequence ? "True" : "False"));
    };
    n.SeqMouseDown = [this](int32_t x, int32_t y) {
        Log("SeqMouseDown " + std::to_string(x) + " " + std::to_string(y));
        return mStoryboardTakesPress;
    };
    n.SeqMouseDrag = [this](int32_t x, int32_t y) {
        Log("SeqMouseDrag " + std::to_string(x) + " " + std::to_string(y));
    };
    n.SeqMouseUp = [this](int32_t x, int32_t y) { Log("SeqMouseUp " + std::to_string(x) + " " + std::to_string(y)); };
    n.SeqDoubleClick = [this] { Log("SeqDoubleClick"); };
    n.SeqScrollList = [this] { Log("SeqScrollList"); };
    n.MovieFrames = [this] { return mMovieFrames; };
    n.MovieAutoAll = [this] { return mAutoAll; };
    n.MovieSeqTotal = [this] { return mSeqTotal; };
    n.MovieSize = [this] { return mMovieSize; };
    n.SequenceFrames = [this] { return mSequenceFrames; };

    mLayout.EditArea = true;
    mLayout.Preview = true;
    mLayout.PreviewPanel = true;
    mLayout.Storyboard = true;

    mCanvas.resize(kMainWidth, kMainHeight);
    mCanvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mCanvas));
    Common::ReleaseCapture();
    QCursor::setPos(mCanvas.mapToGlobal(QPoint(-100, -100)));  // the pointer off the canvas
    // Throws away the region painted by the first showing, so that a test's first Painted holds
    // only what the test itself caused.
    Painted();
}

void SkinHost::TearDown() {
    // The lambdas hold a pointer to this fixture, which is destroyed after the test, so the table
    // must not keep them.
    UI::Neighbours = UI::UINeighbours();
    Local::Neighbours = Local::StandInNeighbours();
    // Placed controls point to mCanvas through Container, so the shared tables let go of them
    // while the canvas still exists.
    for (auto& control : Local::uiCont) control.reset();
    for (auto& bar : Local::scrH) bar.reset();
    for (auto& bar : Local::scrV) bar.reset();
    Local::scrSeq.reset();
    Local::scrPF.reset();
    Local::scrMag.reset();
    Local::scrP.reset();
    Local::MainImage = QImage();
    Local::MainImageCopy = QImage();
    Local::NoAutoChange = false;
    Common::ReleaseCapture();
}

// A 20 x 20 cell gives a 20 x 80 picture with state 3 in rows 60 to 79. The new image starts with
// undefined pixels, and the four fills cover it completely. Using a number again replaces its
// picture.
void SkinHost::AddStrip(int32_t n, int32_t w, int32_t h) {
    QImage strip(w, 4 * h, QImage::Format_ARGB32_Premultiplied);
    for (int32_t state = 0; state < 4; ++state) {
        // The painter lives for one round only, so none is still active on the strip when it is
        // stored.
        QPainter g(&strip);
        g.fillRect(QRect(0, state * h, w, h), kStateColour[state]);
    }
    mPictures[n] = strip;
}

void SkinHost::PlaceControl(UIControl& control, int32_t id, int32_t left, int32_t top, int32_t width,
                            int32_t height, int32_t picture) {
    // Id, canvas, flags and picture are set before Move and Draw, so the first drawing already has
    // them.
    control.ID = id;
    control.Container = &mCanvas;
    control.Visible = true;
    control.Enabled = true;
    control.FaceGraphNo = picture;
    control.Move(left, top, width, height);
    control.Draw();
}

// Hands over the log and leaves it empty, so a call whose result is ignored serves to drop earlier
// entries.
std::vector<std::string> SkinHost::Calls() { return std::exchange(mCalls, {}); }

std::vector<std::string> SkinHost::FreeDraws() { return std::exchange(mFreeDraws, {}); }

QRegion SkinHost::Painted() {
    // Several rounds, because handling events in one can post a repaint that is only run in the
    // next.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    return std::exchange(mCanvas.painted, QRegion());
}

// Takes coordinates of the main picture, not of a control: pixel (0, 0) of a region placed at (10,
// 10) is At(10, 10). It reads the picture directly, so no repaint has to run first.
QColor SkinHost::At(int32_t x, int32_t y) const { return Local::MainImage.pixelColor(x, y); }

}  // namespace uitest
