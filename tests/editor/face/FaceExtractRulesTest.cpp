// The face extractor's arithmetic without a window: the template and the frame's place for movies of
// several shapes, the crop that brings a face box onto the template (single precision included), its
// preview place, its limits on the source, the cache entry after an apply, the initial source and the
// first sequence of Apply One; and the pick box under the extractor's rules.
#include "editor/face/FaceExtract.h"
#include "editor/face/FaceExtractTurn.h"
#include "editor/face/FacePickBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace {

using Face::Rect;

std::tuple<int, int, int, int> Tuple(const Local::RECTWH& r) { return {r.x, r.y, r.w, r.h}; }

Face::FACEBASE EntryWith(Local::RECTWH face, int frameX, int frameY, int sourceW = 1000, int sourceH = 1000) {
    Face::FACEBASE e;
    e.FaceZone = face;
    e.FrameZone = Rect(frameX, frameY, 500, 500);
    e.SourceSize.x = sourceW;
    e.SourceSize.y = sourceH;
    e.Detected = true;
    return e;
}

TEST(FaceExtract, TheTemplateAndTheFramePlaceForEachMovieShape) {
    struct Case {
        int W, H;
        std::tuple<int, int, int, int> tmpl, hand;
    } cases[] = {
        {640, 480, {80, 0, 480, 480}, {5, 36, 248, 186}},
        {480, 640, {0, 80, 480, 480}, {36, 5, 186, 248}},
        // Not enlarged in the view.
        {200, 150, {25, 0, 150, 150}, {29, 54, 200, 150}},
        // The odd half is truncated.
        {641, 480, {80, 0, 480, 480}, {5, 36, 248, 185}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tuple(Face::ExtractTemplate(c.W, c.H)), c.tmpl) << c.W << "x" << c.H;
        EXPECT_EQ(Tuple(Face::ExtractHandZone(c.W, c.H, 258, 258)), c.hand) << c.W << "x" << c.H;
    }
}

TEST(FaceExtract, TheCropBringsTheFaceBoxOntoTheTemplateAndIsPreviewedCentred) {
    struct Case {
        Local::RECTWH face;
        int frameX, frameY;
        std::tuple<int, int, int, int> crop, preview;
    } cases[] = {
        // k = 0.5.
        {Rect(100, 120, 240, 240), 10, 20, {70, 140, 320, 240}, {1, 33, 256, 192}},
        // k = 200 / 480 in single precision: the height comes out 199, not 200.
        {Rect(30, 10, 200, 200), 0, 0, {-3, 10, 266, 199}, {1, 33, 256, 191}},
        // Smaller than the view: not enlarged (k = 150 / 480 on a 640 x 480 movie gives 200 x 150).
        {Rect(150, 75, 150, 150), 0, 0, {125, 75, 200, 150}, {29, 54, 200, 150}},
    };
    const Local::RECTWH tmpl = Rect(80, 0, 480, 480);
    for (const Case& c : cases) {
        const Face::FACEBASE e = EntryWith(c.face, c.frameX, c.frameY);
        const Face::ExtractCrop crop = Face::ExtractCropFor(e, tmpl, 640, 480);
        EXPECT_EQ(std::make_tuple(crop.left, crop.top, crop.Width(), crop.Height()), c.crop) << c.face.x;
        EXPECT_EQ(Tuple(Face::ExtractPreviewPlace(crop, 256, 256, 1, 1)), c.preview) << c.face.x;
    }
}

// A mean face whose pupils stand at (90, 100) and (166, 100) of the face space, the rest at the centre.
Face::Shape MeanFace() {
    Face::Shape mean;
    mean.fill(128);
    mean[29] = 90;
    mean[40] = 166;
    mean[29 + Face::kPoints] = 100;
    mean[40 + Face::kPoints] = 100;
    return mean;
}

TEST(FaceExtract, TheCropBringsTheFittedEyesOntoTheTemplatesEyeMarks) {
    const Face::Shape mean = MeanFace();
    const Local::RECTWH tmpl = Rect(80, 0, 480, 480);
    const double g = 480.0 / 256.0;  // movie pixels per face-space unit in the template
    const double marks[2][2] = {{80 + 90 * g, 100 * g}, {80 + 166 * g, 100 * g}};
    struct Case {
        const char* what;
        float eye0x, eye0y, eye1x, eye1y;  // fitted pupils, face space
    } cases[] = {
        {"where the guide has them", 90, 100, 166, 100},
        {"closer together and low in the box", 110, 150, 148, 150},
        {"far apart, off to the right", 120, 60, 240, 60},
    };
    for (const Case& c : cases) {
        Face::FACEBASE e = EntryWith(Rect(100, 120, 240, 240), 10, 20);
        e.DotXY = mean;
        e.DotXY[29] = c.eye0x;
        e.DotXY[40] = c.eye1x;
        e.DotXY[29 + Face::kPoints] = c.eye0y;
        e.DotXY[40 + Face::kPoints] = c.eye1y;
        e.Located = true;
        const Face::ExtractCrop crop = Face::ExtractCropByEyes(e, mean, tmpl, 640, 480);
        // Each pupil, mapped from the source through the crop into the 640 x 480 movie frame, lands on
        // its mark, within the source pixel that the crop's whole-pixel edges may cost.
        const double k = double(crop.Width()) / 640.0;
        const double edge = 1.0 / k + 0.5;
        const float eyes[2][2] = {{c.eye0x, c.eye0y}, {c.eye1x, c.eye1y}};
        for (int i = 0; i < 2; ++i) {
            const double sx = 110 + eyes[i][0] * 240.0 / 256.0, sy = 140 + eyes[i][1] * 240.0 / 256.0;
            EXPECT_NEAR((sx - crop.left) / k, marks[i][0], edge) << c.what << " " << i;
            EXPECT_NEAR((sy - crop.top) / k, marks[i][1], edge) << c.what << " " << i;
        }
        EXPECT_NEAR(double(crop.Width()) / crop.Height(), 640.0 / 480.0, 0.01) << c.what;
    }
    // Eyes where the guide has them give the face box's crop.
    Face::FACEBASE e = EntryWith(Rect(100, 120, 240, 240), 10, 20);
    e.DotXY = mean;
    e.Located = true;
    const Face::ExtractCrop byEyes = Face::ExtractCropByEyes(e, mean, tmpl, 640, 480);
    const Face::ExtractCrop byBox = Face::ExtractCropFor(e, tmpl, 640, 480);
    EXPECT_NEAR(byEyes.left, byBox.left, 1);
    EXPECT_NEAR(byEyes.top, byBox.top, 1);
    EXPECT_NEAR(byEyes.Width(), byBox.Width(), 1);
    // Without a fit, or with both eyes on one spot, the face box decides.
    for (bool located : {false, true}) {
        Face::FACEBASE f = EntryWith(Rect(30, 10, 200, 200), 0, 0);
        f.Located = located;
        const Face::ExtractCrop crop = Face::ExtractCropByEyes(f, mean, tmpl, 640, 480);
        const Face::ExtractCrop box = Face::ExtractCropFor(f, tmpl, 640, 480);
        EXPECT_EQ(std::make_tuple(crop.left, crop.top, crop.right, crop.bottom),
                  std::make_tuple(box.left, box.top, box.right, box.bottom)) << located;
    }
}

// How far a face leans: its fitted eyes' line against the guide's, whole degrees; a fit within a step
// of level counts as upright unless the box was turned; without a fit the box's turn; within the box's
// range. An upright face is cropped as by its eyes alone, in its key frame's own turn.
TEST(FaceExtract, AFaceLeansAsItsEyesOrItsBoxSayAndAnUprightOneCropsAsBefore) {
    const Face::Shape mean = MeanFace();
    struct Case {
        const char* what;
        double eyes;  // the fitted eyes' line, degrees clockwise; NAN: no fit
        int32_t boxTurn, lean;
    } cases[] = {
        {"level eyes", 0, 0, 0},
        {"eyes a little off level", 3.9, 0, 0},
        {"eyes a little off level the other way", -4.4, 0, 0},
        {"eyes a step off level", 7.4, 0, 7},
        {"eyes leaning against the clock", -22.6, 0, -23},
        {"a little off level in a turned box", 3.4, 5, 3},
        {"eyes beyond the box's range", 70, 0, 45},
        {"no fit in a turned box", NAN, -15, -15},
        {"no fit in an upright box", NAN, 0, 0},
    };
    for (const Case& c : cases) {
        Face::FACEBASE e = EntryWith(Rect(100, 120, 256, 256), 10, 20);
        e.FaceTurn = c.boxTurn;
        e.Rotate = 90;
        e.DotXY = mean;
        if (!std::isnan(c.eyes)) {
            // The pupils 76 units apart about the guide's middle, along the line.
            const double a = c.eyes * M_PI / 180.0;
            e.DotXY[29] = float(128 - 38 * std::cos(a));
            e.DotXY[29 + Face::kPoints] = float(100 - 38 * std::sin(a));
            e.DotXY[40] = float(128 + 38 * std::cos(a));
            e.DotXY[40 + Face::kPoints] = float(100 + 38 * std::sin(a));
            e.Located = true;
        }
        EXPECT_EQ(Face::FaceLean(e, mean), c.lean) << c.what;
        if (c.lean != 0) continue;
        const Local::RECTWH tmpl = Rect(80, 0, 480, 480);
        const Face::TurnedCrop turned = Face::ExtractCropTurned(e, mean, tmpl, 640, 480);
        const Face::ExtractCrop byEyes = Face::ExtractCropByEyes(e, mean, tmpl, 640, 480);
        EXPECT_EQ(turned.Rotate, 90) << c.what;
        EXPECT_EQ(std::make_tuple(turned.Crop.left, turned.Crop.top, turned.Crop.right, turned.Crop.bottom),
                  std::make_tuple(byEyes.left, byEyes.top, byEyes.right, byEyes.bottom)) << c.what;
    }
    // Points fitted on a guessed box (no face was found) lean as the box was turned, whatever their eyes say.
    for (const int32_t boxTurn : {0, -15}) {
        Face::FACEBASE guess = EntryWith(Rect(100, 120, 256, 256), 10, 20);
        guess.DotXY = mean;
        guess.DotXY[29 + Face::kPoints] = 80;
        guess.DotXY[40 + Face::kPoints] = 120;
        guess.Located = guess.Guessed = true;
        guess.FaceTurn = boxTurn;
        EXPECT_EQ(Face::FaceLean(guess, mean), boxTurn);
        guess.Guessed = false;
        EXPECT_NE(Face::FaceLean(guess, mean), boxTurn) << "a found face's eyes do tell";
    }
    // Without a face box nothing leans.
    Face::FACEBASE none = EntryWith(Rect(0, 0, 0, 0), 0, 0);
    none.FaceTurn = 20;
    EXPECT_EQ(Face::FaceLean(none, mean), 0);
}

TEST(FaceExtract, TheStoredCropKeepsToTheSourceUnlessCropsMayLeaveIt) {
    const Face::FACEBASE e = EntryWith(Rect(30, 10, 200, 200), 0, 0, 400, 300);
    const Face::ExtractCrop crop = Face::ExtractCropFor(e, Rect(80, 0, 480, 480), 640, 480);
    EXPECT_EQ(Tuple(Face::ExtractZoneOf(crop, e.SourceSize, false)), std::make_tuple(0, 10, 263, 199));
    EXPECT_EQ(Tuple(Face::ExtractZoneOf(crop, e.SourceSize, true)), std::make_tuple(-3, 10, 266, 199));
}

TEST(FaceExtract, ATemplateWithoutWidthStillGivesAFiniteCrop) {
    const Face::FACEBASE e = EntryWith(Rect(100, 100, 50, 50), 0, 0);
    const Face::ExtractCrop crop = Face::ExtractCropFor(e, Rect(10, 10, 0, 0), 640, 480);
    // Taken as one movie pixel wide: k = 50.
    EXPECT_EQ(crop.left, 100 - 500);
    EXPECT_EQ(crop.Width(), 640 * 50);
    // No face box: an empty crop, which no key frame takes.
    const Face::FACEBASE none = EntryWith(Rect(0, 0, 0, 0), 0, 0);
    const Face::ExtractCrop empty = Face::ExtractCropFor(none, Rect(80, 0, 480, 480), 640, 480);
    EXPECT_FALSE(Face::UsableZone(Face::ExtractZoneOf(empty, none.SourceSize, false)));
}

TEST(FaceExtract, AnAppliedCropMovesTheEntryAlong) {
    Face::FACEBASE e = EntryWith(Rect(100, 120, 240, 240), 10, 20);
    e.FaceTotal = 3;
    e.Located = true;
    Face::ExtractUpdateEntry(e, Rect(70, 140, 320, 240));
    EXPECT_EQ(Tuple(e.FaceZone), std::make_tuple(40, 0, 240, 240));
    EXPECT_EQ(Tuple(e.FrameZone), std::make_tuple(70, 140, 320, 240));
    // The collection finds the entry again by the crop's origin as the key frame holds it.
    EXPECT_EQ(e.FrameLeft, 70.0f);
    EXPECT_EQ(e.FrameTop, 140.0f);
    EXPECT_EQ(e.FaceTotal, 3);
    EXPECT_TRUE(e.Located);
    EXPECT_TRUE(e.Detected);
}

TEST(FaceExtract, TheWindowStartsOnTheFirstSourceNotYetDetected) {
    std::vector<Face::FACEBASE> cache(4);
    const std::vector<int32_t> fdNo = {0, 1, 2, 3};
    cache[1].Detected = cache[2].Detected = true;
    EXPECT_EQ(Face::ExtractInitialSource(fdNo, cache), 3);
    cache[3].Detected = true;
    EXPECT_EQ(Face::ExtractInitialSource(fdNo, cache), 1);
    EXPECT_EQ(Face::ExtractInitialSource({0}, cache), 0);
}

TEST(FaceExtract, ApplyOneStartsAtTheFirstSequenceThatCanShowTheSource) {
    const std::pair<int, int> cases[] = {{1, 0}, {2, 0}, {3, 1}, {5, 2}, {6, 2}};
    for (auto [source, seq] : cases) EXPECT_EQ(Face::ExtractFirstSequence(source), seq) << source;
}

// The extractor's box over a 640 x 480 movie on the 256-pixel view: the frame at (5, 36).
Face::FacePickBox ExtractorBox(Local::RECTWH box) {
    Face::FacePickBox b(Face::kExtractorRules);
    b.HandZone = Rect(5, 36, 248, 186);
    b.EditZone = box;
    b.InitBlockPickPoint();
    return b;
}

TEST(FaceExtractorPickBox, MovesStayOnTheFrameWhateverTheSetting) {
    for (bool allow : {false, true}) {
        Face::FacePickBox b = ExtractorBox(Rect(36, 36, 186, 186));
        b.AllowOutside = allow;
        ASSERT_EQ(b.CheckInPickBox(100, 100), 28);
        b.Press(100, 100, false);
        EXPECT_TRUE(b.Drag(-50, 300));
        EXPECT_EQ(Tuple(b.EditZone), std::make_tuple(5, 36, 186, 186)) << allow;
        EXPECT_TRUE(b.Drag(400, 0));
        EXPECT_EQ(Tuple(b.EditZone), std::make_tuple(67, 36, 186, 186)) << allow;
    }
}

TEST(FaceExtractorPickBox, AnySizeIsTakenAndOnlyHandleOrMoveGesturesWriteBack) {
    Face::FacePickBox b = ExtractorBox(Rect(100, 100, 20, 20));
    // Handle 5 (bottom-right) dragged to one pixel from the opposite corner: no minimum size.
    ASSERT_EQ(b.CheckInPickBox(120, 120), 23);
    b.Press(120, 120, false);
    EXPECT_TRUE(b.Drag(101, 101));
    EXPECT_EQ(Tuple(b.EditZone), std::make_tuple(100, 100, 1, 1));
    EXPECT_TRUE(b.Release(false));
    // Outside the box and its handles: neither the drag nor the release write anything back.
    ASSERT_EQ(b.CheckInPickBox(200, 200), Face::FacePickBox::kStandardCursor);
    b.Press(200, 200, false);
    EXPECT_FALSE(b.Drag(210, 210));
    EXPECT_FALSE(b.Release(false));
}

TEST(FaceExtractorPickBox, AContextualPressAndItsDragsDoNothing) {
    Face::FacePickBox b = ExtractorBox(Rect(50, 50, 100, 100));
    ASSERT_EQ(b.CheckInPickBox(100, 100), 28);
    b.Press(100, 100, false);
    b.Drag(110, 100);
    b.Release(false);
    ASSERT_EQ(Tuple(b.EditZone), std::make_tuple(60, 50, 100, 100));
    // The mode the last hover set stays, but the gesture that starts with the right button is inert.
    b.Press(120, 120, true);
    EXPECT_EQ(b.PickMode, 9);
    EXPECT_FALSE(b.Drag(160, 160));
    EXPECT_FALSE(b.Release(true));
    EXPECT_EQ(Tuple(b.EditZone), std::make_tuple(60, 50, 100, 100));
    // The next left press works again.
    b.Press(120, 120, false);
    EXPECT_TRUE(b.Drag(125, 120));
    EXPECT_EQ(Tuple(b.EditZone), std::make_tuple(65, 50, 100, 100));
}

}  // namespace
