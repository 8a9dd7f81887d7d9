// Gestures replayed into the edit views as a user makes them, on the real engine: picking, adding
// with and without synchronised adding, splitting a line, deleting, the full frame, moving with
// Shift, scaling from a corner, flipping, rubber bands, and the undo history they leave.
#include "tests/editor/edit/GestureReplay.h"

#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/UILabel.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace edittest {
namespace {

// Returns dot k as the dump holds it: x, y and status at indexes 0 to 2, then a fourth number.
// Both frame and k must exist, since indexing a temporary QJsonArray requires a valid position;
// tests that are unsure of the number of dots assert DotCount first.
QJsonArray Dot(const QJsonObject& dump, int32_t frame, int32_t k) {
    return dump[QStringLiteral("frames")].toArray()[frame].toObject()[QStringLiteral("dots")].toArray()[k].toArray();
}

// A missing key reads as an empty array and gives 0, so a count of 0 alone does not prove that the
// dump had a dots list.
qsizetype DotCount(const QJsonObject& dump, int32_t frame) {
    return dump[QStringLiteral("frames")].toArray()[frame].toObject()[QStringLiteral("dots")].toArray().size();
}

// Keeps the order of the dump and of each line's ends, so a comparison with a QStringList also
// fixes where a new or rebuilt line lands in the list and which way it runs.
QStringList LinesOf(const QJsonObject& dump, int32_t frame) {
    QStringList lines;
    for (const QJsonValue& l : dump[QStringLiteral("frames")].toArray()[frame].toObject()[QStringLiteral("lines")].toArray())
        lines << l.toString();
    return lines;
}

// Each step is a pair: the number of the action, then where it acted. The expectations below have
// 0 there for work done in the first frame alone and 2 where dots or lines are added or deleted in
// both.
QJsonArray Steps(const QJsonObject& dump) {
    return dump[QStringLiteral("undo")].toObject()[QStringLiteral("steps")].toArray();
}

// The dot numbers the editor holds as picked. A dot merely hovered is listed too, so a non-empty
// list does not mean there is a selection box; that is the separate "box" flag.
QJsonArray Objects(const QJsonObject& dump) {
    return dump[QStringLiteral("selection")].toObject()[QStringLiteral("objects")].toArray();
}

// The whole dump on one line, streamed into the checks so that a failure shows the full editor
// state. It is a std::string because gtest prints that as readable text.
std::string Text(const QJsonObject& dump) { return QJsonDocument(dump).toJson(QJsonDocument::Compact).toStdString(); }

// TEST_F takes the suite name from the class, so the tests are listed and filtered as Replay.*.
class Replay : public GestureReplay {};

TEST_F(Replay, OfTwoDotsInReachTheLowerNumberWins) {
    SeedDots({{50, 50}, {52, 50}});
    Play(QStringLiteral("move 0 53 50   # dot 1 is a pixel away, dot 0 three"));
    QJsonObject d = Dump();
    // Distance does not decide between dots in reach: dot 1 is nearer, yet dot 0 is the one
    // picked.
    EXPECT_EQ(Objects(d), (QJsonArray{0})) << Text(d);
    EXPECT_EQ(d["gesture"].toObject()["mouse"].toInt(), clsEdit::MOUSE_GRAB);
    EXPECT_EQ(Edit().CursorShown[0], 9);
    EXPECT_TRUE(Host().flashTimer);  // the partner blinks in the other view
    // The next press grabs dot 0 and the drag moves it alone, in its own frame.
    Play(QStringLiteral("press 0 53 50\ndrag 0 58 52\ndrag 0 63 50\nrelease 0 63 50"));
    d = Dump();
    // The dot moves by the pointer's travel since the press, 63 - 53 = 10, and so ends at 60
    // rather than under the pointer at 63. The detour to y 52 on the way leaves no trace, because
    // the end point alone counts.
    EXPECT_EQ(Dot(d, 0, 0), (QJsonArray{60, 50, 0, 1})) << Text(d);
    EXPECT_EQ(Dot(d, 0, 1)[0].toDouble(), 52);
    EXPECT_EQ(Dot(d, 1, 0)[0].toDouble(), 50);
    // Two drag steps and a release make a single undo step.
    EXPECT_EQ(Steps(d), (QJsonArray{QJsonArray{5, 0}}));
}

TEST_F(Replay, AddingGivesTheStatusesOfSynchronisedAdding) {
    struct Case {
        bool sync;
        int here, there;  // the new dot's status and its partner's
    };
    // Without synchronised adding the new dot gets status 1 and its partner 2, a placeholder still
    // to be placed. With it both are settled at once and get 0.
    for (const Case c : {Case{false, 1, 2}, Case{true, 0, 0}}) {
        SCOPED_TRACE(c.sync ? "synchronised" : "not synchronised");
        Play(QStringLiteral("sync add %1\ntool 9\nclick 0 40 30").arg(c.sync ? "on" : "off"));
        const QJsonObject d = Dump();
        ASSERT_EQ(DotCount(d, 0), 1) << Text(d);
        ASSERT_EQ(DotCount(d, 1), 1);
        EXPECT_EQ(Dot(d, 0, 0)[2].toInt(), c.here);
        EXPECT_EQ(Dot(d, 1, 0)[2].toInt(), c.there);
        // The same place of the other picture (both are the same size).
        EXPECT_EQ(Dot(d, 1, 0)[0].toDouble(), 40);
        EXPECT_EQ(Dot(d, 1, 0)[1].toDouble(), 30);
        // One step covers the dots of both frames. In the second round the list still has one
        // entry, because the new step takes the place of the one undone in the first.
        EXPECT_EQ(Steps(d), (QJsonArray{QJsonArray{4, 2}}));
        // Takes the dots out again, so that the next case also finds its new dot at index 0.
        Play(QStringLiteral("undo"));
        EXPECT_EQ(DotCount(Dump(), 0), 0);
    }
}

TEST_F(Replay, APlaceholderIsPlacedByTheNextPressInItsView) {
    // The click in view 0 leaves a placeholder at (40, 30) in frame 1. The click in view 1 is 60
    // pixels away from it in both directions and still moves it there instead of adding a second
    // dot.
    Play(QStringLiteral("sync add off\ntool 9\nclick 0 40 30\nmove 1 100 90\nclick 1 100 90"));
    const QJsonObject d = Dump();
    ASSERT_EQ(DotCount(d, 1), 1) << Text(d);
    EXPECT_EQ(Dot(d, 1, 0)[0].toDouble(), 100);
    EXPECT_EQ(Dot(d, 1, 0)[1].toDouble(), 90);
    EXPECT_EQ(Dot(d, 1, 0)[2].toInt(), 0);
    // Placing the partner settles both ends: the dot in frame 0 goes from status 1 to 0 although
    // nothing was clicked there again.
    EXPECT_EQ(Dot(d, 0, 0)[2].toInt(), 0);
    // The placing is a step of its own, with the same numbers as the adding, so it can be undone
    // separately.
    EXPECT_EQ(Steps(d), (QJsonArray{QJsonArray{4, 2}, QJsonArray{4, 2}}));
}

TEST_F(Replay, APressOnALineSplitsItInBothFrames) {
    SeedDots({{20, 20}, {100, 20}});
    SeedLines({{0, 1}});
    // The press is one pixel below the line, near enough to hit it. The new dot is at (60 - 20) /
    // (100 - 20) = 0.5 of the line's width, which puts the partner at 20 + 0.5 * 80 = 60.
    Play(QStringLiteral("sync add on\ntool 9\nmove 0 60 21\nclick 0 60 21"));
    const QJsonObject d = Dump();
    for (int32_t f = 0; f <= 1; ++f) {
        SCOPED_TRACE(f);
        ASSERT_EQ(DotCount(d, f), 3) << Text(d);
        EXPECT_EQ(LinesOf(d, f), (QStringList{"0-2", "2-1"}));
    }
    // The partner stands at the same fractions of its line; along y, where the line's ends meet,
    // the fraction is 0 and the partner lies on the line.
    EXPECT_EQ(Dot(d, 1, 2)[0].toDouble(), 60);
    EXPECT_EQ(Dot(d, 1, 2)[1].toDouble(), 20);
    // In the frame that was clicked the dot stays where the pointer was and is not pulled onto the
    // line.
    EXPECT_EQ(Dot(d, 0, 2)[1].toDouble(), 21);
}

// Numbers above the deleted dot move down by one, in the lines as well: 2-3 becomes 1-2. The line
// that joins the neighbours 0 and 2 is added after that as 0-1, hence its place at the end of the
// list.
TEST_F(Replay, DeletingTheMiddleDotOfAChainJoinsItsNeighbours) {
    SeedDots({{20, 20}, {60, 20}, {100, 20}, {100, 80}});
    SeedLines({{0, 1}, {1, 2}, {2, 3}});
    Play(QStringLiteral("tool 10\nmove 0 60 20\nclick 0 60 20"));
    const QJsonObject d = Dump();
    for (int32_t f = 0; f <= 1; ++f) {
        SCOPED_TRACE(f);
        ASSERT_EQ(DotCount(d, f), 3) << Text(d);
        EXPECT_EQ(Dot(d, f, 1)[0].toDouble(), 100);  // B is now dot 1
        EXPECT_EQ(LinesOf(d, f), (QStringList{"1-2", "0-1"}));
    }
    // The dot, its two lines and the joining line, in both frames, are one step.
    EXPECT_EQ(Steps(d), (QJsonArray{QJsonArray{6, 2}}));
    EXPECT_FALSE(Host().flashTimer);
}

TEST_F(Replay, AFullFrameRefusesThePressWithoutAnUndoStep) {
    std::vector<std::pair<float, float>> dots;
    // Fills a grid 100 dots wide, one pixel apart: dot 250 is at (50, 2). The press at x 140 is 41
    // pixels to the right of the last column, so it asks for a new dot rather than hitting an old
    // one.
    for (int32_t k = 0; k < Local::kMaxDots; ++k) dots.emplace_back(float(k % 100), float(k / 100));
    SeedDots(dots);
    Play(QStringLiteral("tool 9\nmove 0 140 100\npress 0 140 100"));
    const QJsonObject d = Dump();
    EXPECT_FALSE(d["gesture"].toObject()["pressTaken"].toBool());
    EXPECT_EQ(DotCount(d, 0), Local::kMaxDots);
    EXPECT_EQ(DotCount(d, 1), Local::kMaxDots);
    EXPECT_TRUE(Steps(d).isEmpty());
    // The release of a press that was refused still reaches the window; it must not add the dot
    // after all.
    Play(QStringLiteral("release 0 140 100"));
    EXPECT_EQ(DotCount(Dump(), 0), Local::kMaxDots);
}

TEST_F(Replay, ShiftKeepsAMoveHorizontalVerticalOrDiagonal) {
    SeedDots({{50, 50}});
    struct Case {
        float dx, dy, mx, my;
    };
    // The ratio of the two distances picks the direction. 4 to 10 snaps to horizontal and 3 to 10
    // to vertical, while 6 to 10 goes diagonal. A diagonal move takes the shorter distance for
    // both axes and keeps each sign: (-10, 6) gives (-6, 6).
    for (const Case c : {Case{10, 4, 10, 0}, Case{10, 6, 6, 6}, Case{-10, 6, -6, 6}, Case{3, 10, 0, 10}}) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        // Each arg() fills all places with its number, so two calls serve both the drag and the
        // release. Shift goes up at the end so that it does not carry over into the next round.
        Play(QStringLiteral("move 0 50 50\nshift down\npress 0 50 50\ndrag 0 %1 %2\nrelease 0 %1 %2\nshift up")
                 .arg(50 + c.dx)
                 .arg(50 + c.dy));
        const QJsonObject d = Dump();
        EXPECT_EQ(Dot(d, 0, 0)[0].toDouble(), 50 + c.mx) << Text(d);
        EXPECT_EQ(Dot(d, 0, 0)[1].toDouble(), 50 + c.my);
        // The label shows the pointer itself.
        EXPECT_EQ(Local::lblEdit[2]->Text(), QStringLiteral("%1,%2").arg(50 + c.dx).arg(50 + c.dy));
        // The undone move of the round before is overwritten, so one step is expected in each
        // round.
        EXPECT_EQ(Steps(d), (QJsonArray{QJsonArray{5, 0}}));
        // The cases are all measured from (50, 50), so the dot has to be back there before the
        // next one.
        Play(QStringLiteral("undo"));
        EXPECT_EQ(Dot(Dump(), 0, 0)[0].toDouble(), 50);
    }
}

TEST_F(Replay, ACornerScalesFromTheOppositeCornerAndShiftMakesItUniform) {
    SeedDots({{40, 40}, {80, 80}});
    // The box spans (30, 30) to (90, 90); the bottom-right handle is dragged, the top-left one holds.
    struct Case {
        bool shift;
        float x, y;           // the release point: factors (x - 30) / 60 and (y - 30) / 60
        float ex, ey;         // where dot 1 (80, 80) ends
        const char* label;
    };
    // First case: factors (150 - 30) / 60 = 2 and (-60 - 30) / 60 = -1.5 take dot 1 to 30 + 50 * 2
    // = 130 and 30 - 50 * 1.5 = -45. With Shift the factor of smaller size serves both axes and
    // each keeps its sign: 2 and -1.5 become 1.5 and -1.5, and -0.5 and 3 become -0.5 and 0.5.
    for (const Case c : {Case{false, 150, -60, 130, -45, "200%,-150%"}, Case{true, 150, -60, 105, -45, "150%,-150%"},
                         Case{true, 0, 210, 5, 55, "-50%,50%"}}) {
        SCOPED_TRACE(c.label);
        // Shift goes down only after the band, because a band drawn with Shift adds to a
        // selection. Without Shift the %1 leaves an empty line in the script.
        Play(QStringLiteral("band 0 30 30 90 90\nmove 0 90 90\n%1\npress 0 90 90\ndrag 0 %2 %3\nrelease 0 %2 %3\nshift up")
                 .arg(c.shift ? "shift down" : "")
                 .arg(c.x)
                 .arg(c.y));
        const QJsonObject d = Dump();
        EXPECT_EQ(d["gesture"].toObject()["pickMode"].toInt(), 5) << Text(d);
        EXPECT_NEAR(Dot(d, 0, 1)[0].toDouble(), c.ex, 1e-3) << Text(d);
        EXPECT_NEAR(Dot(d, 0, 1)[1].toDouble(), c.ey, 1e-3);
        // Dot 0 starts 10 pixels from the fixed corner and dot 1 starts 50, so one factor must
        // explain both: at 200% dot 1 ends at 130 and dot 0 at 30 + 10 * 2 = 50.
        EXPECT_NEAR(Dot(d, 0, 0)[0].toDouble(), 30 + 10 * (c.ex - 30) / 50, 1e-3);
        EXPECT_EQ(Local::lblEdit[2]->Text(), QString::fromLatin1(c.label));
        EXPECT_EQ(Steps(d), (QJsonArray{QJsonArray{10, 0}, QJsonArray{12, 0}}));
        Play(QStringLiteral("undo\nundo"));
        EXPECT_EQ(Dot(Dump(), 0, 1)[0].toDouble(), 80);
        Play(QStringLiteral("click 0 150 110   # drop the selection"));
        // The steps are compared as a complete list in each round, so the history starts empty
        // again.
        Edit().Undo.Clear(false);
        Edit().Undo.Init();
    }
}

TEST_F(Replay, AClickOnAHandleWithoutADragRecordsNoTransform) {
    SeedDots({{40, 40}, {80, 80}});
    Play(QStringLiteral("band 0 30 30 90 90\nmove 0 90 90\nclick 0 90 90"));
    const QJsonObject d = Dump();
    EXPECT_EQ(Steps(d), (QJsonArray{QJsonArray{10, 0}})) << Text(d);
    // Handle 4 is the bottom-right one; after the click it is still at the corner of the band.
    EXPECT_EQ(d["selection"].toObject()["handles"].toArray()[4].toArray(), (QJsonArray{90, 90}));
    EXPECT_EQ(Dot(d, 0, 1), (QJsonArray{80, 80, 0, 1}));
}

TEST_F(Replay, AFlipAndBack) {
    SeedDots({{30, 50}, {90, 70}});
    // The flip mirrors x about the middle of the box, (10 + 110) / 2 = 60, so x becomes 120 - x:
    // 30 and 90 change places and y stays.
    Play(QStringLiteral("band 0 10 40 110 80\ntransform 4"));
    QJsonObject d = Dump();
    EXPECT_NEAR(Dot(d, 0, 0)[0].toDouble(), 90, 1e-3) << Text(d);
    EXPECT_NEAR(Dot(d, 0, 0)[1].toDouble(), 50, 1e-3);
    EXPECT_NEAR(Dot(d, 0, 1)[0].toDouble(), 30, 1e-3);
    EXPECT_EQ(Dot(d, 1, 0)[0].toDouble(), 30);  // the other frame keeps its dots
    Play(QStringLiteral("transform 4"));
    d = Dump();
    EXPECT_NEAR(Dot(d, 0, 0)[0].toDouble(), 30, 1e-3);
    EXPECT_NEAR(Dot(d, 0, 1)[0].toDouble(), 90, 1e-3);
    // Flipping back restores the positions but does not cancel the first flip: each is recorded,
    // and the box stays up for further transforms.
    EXPECT_EQ(Steps(d), (QJsonArray{QJsonArray{10, 0}, QJsonArray{12, 0}, QJsonArray{12, 0}}));
    EXPECT_TRUE(d["selection"].toObject()["box"].toBool());
    // A vertical flip mirrors y about the box's middle, 60.
    Play(QStringLiteral("transform 5"));
    EXPECT_NEAR(Dot(Dump(), 0, 0)[1].toDouble(), 70, 1e-3);
}

TEST_F(Replay, AReversedBandSelectsTheSameDots) {
    SeedDots({{40, 40}, {80, 80}, {130, 100}});
    // The three bands span the same square from different corners. The zone must come out as left,
    // top, right, bottom whichever corner was pressed, and dot 2 at (130, 100) stays outside.
    for (const char* band : {"band 0 30 30 90 90", "band 0 90 90 30 30", "band 0 30 90 90 30"}) {
        SCOPED_TRACE(band);
        Play(QString::fromLatin1(band));
        const QJsonObject d = Dump();
        EXPECT_EQ(Objects(d), (QJsonArray{0, 1})) << Text(d);
        EXPECT_EQ(d["selection"].toObject()["zone"].toArray(), (QJsonArray{30, 30, 90, 90}));
        EXPECT_TRUE(d["selection"].toObject()["box"].toBool());
        EXPECT_EQ(d["gesture"].toObject()["mouse"].toInt(), clsEdit::MOUSE_SELECTION);
        EXPECT_EQ(d["gesture"].toObject()["pickFunc"].toInt(), 1);
        // Only the last step is compared, as the history grows from round to round here.
        EXPECT_EQ(Steps(d).last().toArray(), (QJsonArray{10, 0}));
        Play(QStringLiteral("click 0 150 110   # elsewhere: the selection is dropped"));
        EXPECT_FALSE(Dump()["selection"].toObject()["box"].toBool());
        EXPECT_EQ(Steps(Dump()).last().toArray(), (QJsonArray{14, 0}));
    }
}

TEST_F(Replay, ABandOfNoHeightSelectsNothingAndRecordsNothing) {
    SeedDots({{40, 50}, {80, 50}});
    // Both dots lie exactly on the band's row, so it is the missing height that leaves them out.
    // The press at x 30 is 10 pixels from dot 0 and starts a band instead of grabbing the dot.
    Play(QStringLiteral("band 0 30 50 90 50"));
    const QJsonObject d = Dump();
    EXPECT_TRUE(Objects(d).isEmpty()) << Text(d);
    EXPECT_FALSE(d["selection"].toObject()["box"].toBool());
    EXPECT_TRUE(Steps(d).isEmpty());
    EXPECT_TRUE(d["gesture"].toObject()["selectStart"].toBool());
}

TEST_F(Replay, ThreeStepsTwoUndosAndANewStep) {
    Play(QStringLiteral("sync add on\ntool 9\nclick 0 20 20\nclick 0 60 20\nclick 0 100 20\nundo\nundo"));
    QJsonObject d = Dump();
    // The position counts the steps still in force: three added and two undone leave one. The redo
    // text names the step that would come back next.
    EXPECT_EQ(d["undo"].toObject()["position"].toInt(), 1);
    EXPECT_EQ(d["undo"].toObject()["redoText"].toString(), QStringLiteral("Redo Add Dot"));
    Play(QStringLiteral("click 0 60 60"));
    d = Dump();
    EXPECT_EQ(Steps(d), (QJsonArray{QJsonArray{4, 2}, QJsonArray{4, 2}})) << Text(d);
    // The new step cuts off the two undone ones before it is added, so position and total are both
    // 2, not 2 of 4, and nothing is left to redo.
    EXPECT_EQ(d["undo"].toObject()["position"].toInt(), 2);
    EXPECT_EQ(d["undo"].toObject()["total"].toInt(), 2);
    EXPECT_FALSE(Edit().Undo.RedoEnabled());
    EXPECT_EQ(d["undo"].toObject()["redoText"].toString(), QStringLiteral("Redo"));
    EXPECT_EQ(DotCount(d, 0), 2);
    // The new dot and the undone one share x 60, so y tells them apart: 60 is the new dot, 20
    // would be the old one come back.
    EXPECT_EQ(Dot(d, 0, 1)[1].toDouble(), 60);
}

TEST_F(Replay, UndoThenRedoRestoresTheSameState) {
    SeedDots({{40, 40}, {80, 80}});
    // A press inside the box and away from its handles moves the whole selection, here by (10, 5).
    Play(QStringLiteral("band 0 30 30 90 90\nmove 0 60 60\npress 0 60 60\ndrag 0 70 65\nrelease 0 70 65"));
    const QJsonObject after = Dump();
    EXPECT_EQ(Steps(after), (QJsonArray{QJsonArray{10, 0}, QJsonArray{11, 0}})) << Text(after);
    EXPECT_EQ(Dot(after, 0, 0)[0].toDouble(), 50);
    // Holding a reference keeps the frame alive through the undo, so the comparison of pointers
    // after the redo cannot match a new frame at a reused address.
    const std::shared_ptr<clsFrame> frame = Local::EF[0];
    Play(QStringLiteral("undo"));
    const QJsonObject undone = Dump();
    EXPECT_EQ(Dot(undone, 0, 0)[0].toDouble(), 40);
    // The record before the move had the selection: it is shown again, with the edit tool.
    EXPECT_TRUE(undone["selection"].toObject()["box"].toBool());
    EXPECT_EQ(Objects(undone), (QJsonArray{0, 1}));
    EXPECT_EQ(undone["gesture"].toObject()["mouse"].toInt(), clsEdit::MOUSE_SELECTION);
    Play(QStringLiteral("redo"));
    const QJsonObject redone = Dump();
    EXPECT_EQ(Local::EF[0], frame);  // the very frame object, not a copy
    EXPECT_EQ(redone["frames"], after["frames"]) << Text(redone);
    EXPECT_EQ(redone["selection"], after["selection"]);
    EXPECT_EQ(redone["undo"], after["undo"]);
}

TEST_F(Replay, TheMenuNamesTheActionAndTheImage) {
    SeedDots({{40, 40}, {80, 80}});
    Play(QStringLiteral("band 0 30 30 90 90"));
    // A step in one frame names its image, counted from 1. Deleting the selection takes the dots
    // out of both frames, and its text names no image.
    EXPECT_EQ(Host().menuText[0], QStringLiteral("Undo Select Dots (image 1)"));
    EXPECT_EQ(Host().menuText[1], QStringLiteral("Redo"));
    Play(QStringLiteral("delete"));
    EXPECT_EQ(Host().menuText[0], QStringLiteral("Undo Delete Selection"));
    EXPECT_EQ(DotCount(Dump(), 1), 0);
    Play(QStringLiteral("undo"));
    EXPECT_EQ(Host().menuText[0], QStringLiteral("Undo Select Dots (image 1)"));
    EXPECT_EQ(Host().menuText[1], QStringLiteral("Redo Delete Selection"));
    EXPECT_EQ(DotCount(Dump(), 1), 2);
    Play(QStringLiteral("undo"));
    EXPECT_EQ(Host().menuText[0], QStringLiteral("Undo"));
    EXPECT_FALSE(Edit().Undo.UndoEnabled());
}

TEST_F(Replay, ARotationWithShiftTurnsToTheNextFifteenDegrees) {
    SeedDots({{40, 40}, {80, 80}});
    // The box (30, 30)-(90, 90) turns about its middle (60, 60); the right handle starts at 0 degrees.
    struct Case {
        float x, y;
        bool shift;
        const char* label;
    };
    // Angles grow clockwise on the screen, so straight below the middle is +90. Shift goes up to
    // the next multiple of 15 even from an exact one: 90 gives 105, and the -1.9 degrees of (90,
    // 59) give 0. The last case, 30 pixels left and 1 down, is 178.1 degrees and is shown as 178.
    for (const Case c : {Case{60, 90, false, "+90°"}, Case{60, 90, true, "+105°"}, Case{90, 59, true, "+0°"},
                         Case{30, 61, false, "+178°"}}) {
        SCOPED_TRACE(c.label);
        Play(QStringLiteral("band 0 30 30 90 90\ntransform 1\nmove 0 90 60\n%1\npress 0 90 60\ndrag 0 %2 %3\n"
                            "release 0 %2 %3\nshift up")
                 .arg(c.shift ? "shift down" : "")
                 .arg(c.x)
                 .arg(c.y));
        const QJsonObject d = Dump();
        EXPECT_EQ(d["gesture"].toObject()["pickFunc"].toInt(), 2) << Text(d);
        EXPECT_EQ(Local::lblEdit[2]->Text(), QString::fromUtf8(c.label));
        EXPECT_EQ(Steps(d).last().toArray(), (QJsonArray{12, 0}));
        Play(QStringLiteral("undo\nundo\nclick 0 150 110"));
        Edit().Undo.Clear(false);
        Edit().Undo.Init();
    }
    // A quarter turn: dot (80, 80) goes to (40, 80) about (60, 60), and the box turns with it.
    Play(QStringLiteral("band 0 30 30 90 90\ntransform 1\nmove 0 90 60\npress 0 90 60\ndrag 0 60 90\nrelease 0 60 90"));
    const QJsonObject d = Dump();
    EXPECT_NEAR(Dot(d, 0, 1)[0].toDouble(), 40, 1e-3) << Text(d);
    EXPECT_NEAR(Dot(d, 0, 1)[1].toDouble(), 80, 1e-3);
    // Handle 0 began at the top left, (30, 30). The quarter turn carries it to the top right, so
    // handles keep their numbers as the box turns.
    const QJsonArray corner = d["selection"].toObject()["handles"].toArray()[0].toArray();
    EXPECT_NEAR(corner[0].toDouble(), 90, 1e-3);
    EXPECT_NEAR(corner[1].toDouble(), 30, 1e-3);
}

TEST_F(Replay, AClickOnALineSelectsItsDotsAndADragMovesIt) {
    SeedDots({{20, 20}, {100, 20}, {100, 100}});
    SeedLines({{0, 1}});
    Play(QStringLiteral("move 0 60 21\nclick 0 60 21"));
    QJsonObject d = Dump();
    EXPECT_EQ(Objects(d), (QJsonArray{0, 1})) << Text(d);
    EXPECT_TRUE(d["selection"].toObject()["box"].toBool());
    // The zone is the extent of the two dots widened by 10 pixels on each side, (20 - 10, 20 - 10)
    // to (100 + 10, 20 + 10), so that even a level line gets a box with some height.
    EXPECT_EQ(d["selection"].toObject()["zone"].toArray(), (QJsonArray{10, 10, 110, 30}));
    EXPECT_EQ(Steps(d), (QJsonArray{QJsonArray{10, 0}}));
    // Elsewhere drops the selection; a drag of the line moves both its dots in this frame only.
    Play(QStringLiteral("click 0 150 110\nmove 0 60 20\npress 0 60 20\ndrag 0 65 25\ndrag 0 70 30\nrelease 0 70 30"));
    d = Dump();
    EXPECT_EQ(Dot(d, 0, 0)[0].toDouble(), 30) << Text(d);
    EXPECT_EQ(Dot(d, 0, 1)[1].toDouble(), 30);
    EXPECT_EQ(Dot(d, 1, 0)[0].toDouble(), 20);
    EXPECT_EQ(Steps(d).last().toArray(), (QJsonArray{8, 0}));
    // The same press on a line either selects or moves, depending on whether the pointer travels
    // before the release; a drag leaves no selection behind.
    EXPECT_FALSE(d["selection"].toObject()["box"].toBool());
}

TEST_F(Replay, ShiftAndOptionBandsAddToAndTakeFromTheSelection) {
    SeedDots({{40, 40}, {80, 80}, {130, 100}});
    Play(QStringLiteral("band 0 30 30 50 50\nmove 0 120 95\nshift down\nmove 0 120 94\nband 0 120 90 140 110\nshift up"));
    QJsonObject d = Dump();
    EXPECT_EQ(Objects(d), (QJsonArray{0, 2})) << Text(d);
    // The zone grows to enclose both bands. Dot 1 at (80, 80) now lies inside it and is still not
    // selected: membership comes from the bands, not from the zone.
    EXPECT_EQ(d["selection"].toObject()["zone"].toArray(), (QJsonArray{30, 30, 140, 110}));
    Play(QStringLiteral("alt down\nmove 0 120 95\nmove 0 121 95\nband 0 120 90 140 110\nalt up"));
    d = Dump();
    EXPECT_EQ(Objects(d), (QJsonArray{0})) << Text(d);
    // Taking the last dot out drops the selection with one step.
    Play(QStringLiteral("alt down\nmove 0 35 35\nmove 0 36 35\nband 0 35 35 45 45\nalt up"));
    d = Dump();
    EXPECT_FALSE(d["selection"].toObject()["box"].toBool()) << Text(d);
    // The band that empties the selection is recorded as a drop, 14, in place of another 10 and
    // not in addition to it.
    EXPECT_EQ(Steps(d), (QJsonArray{QJsonArray{10, 0}, QJsonArray{10, 0}, QJsonArray{10, 0}, QJsonArray{14, 0}}));
}

TEST_F(Replay, APressInTheOtherViewDropsTheSelection) {
    SeedDots({{40, 40}, {80, 80}});
    Play(QStringLiteral("band 0 30 30 90 90\nmove 1 150 110\npress 1 150 110"));
    const QJsonObject d = Dump();
    EXPECT_FALSE(d["selection"].toObject()["box"].toBool()) << Text(d);
    EXPECT_FALSE(d["frames"].toArray()[0].toObject()["hasSelect"].toBool());
    // The step belongs to frame 0, where the selection was, although the press came in view 1.
    EXPECT_EQ(Steps(d).last().toArray(), (QJsonArray{14, 0}));
    EXPECT_EQ(d["gesture"].toObject()["window"].toInt(), 1);
    // The press that drops the selection also begins a new band in its own view.
    EXPECT_TRUE(d["gesture"].toObject()["selectStart"].toBool());
}

TEST_F(Replay, AContextualClickInsideTheBoxOpensTheTransformMenu) {
    SeedDots({{40, 40}, {80, 80}});
    // The script ends with the button still down, so the state is read before any menu opens.
    Play(QStringLiteral("band 0 30 30 90 90\nmove 0 60 60\nmove 0 61 60\nrpress 0 60 60"));
    const QJsonObject d = Dump();
    // The press is taken: its menu comes at the release, once the press is over.
    EXPECT_TRUE(d["gesture"].toObject()["pressTaken"].toBool()) << Text(d);
    EXPECT_EQ(d["gesture"].toObject()["pickMode"].toInt(), clsEdit::PICK_INSIDE);
    EXPECT_EQ(Steps(d), (QJsonArray{QJsonArray{10, 0}}));
    EXPECT_TRUE(d["selection"].toObject()["box"].toBool());
}

TEST_F(Replay, LineModeJoinsTheDotsAddedInBothFrames) {
    // Each dot after the first is joined to the one before it, in both frames. The contextual
    // click at (100, 100) adds no dot, so the count stays at 3.
    Play(QStringLiteral("sync add on\nmode line\ntool 9\nclick 0 20 20\nclick 0 60 20\nclick 0 60 60\n"
                        "rpress 0 100 100\nrelease 0 100 100"));
    const QJsonObject d = Dump();
    for (int32_t f = 0; f <= 1; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(DotCount(d, f), 3) << Text(d);
        EXPECT_EQ(LinesOf(d, f), (QStringList{"0-1", "1-2"}));
    }
    EXPECT_FALSE(Local::EF[0]->LineAddStart);  // the contextual click ended the chain
    EXPECT_EQ(Edit().CursorShown[0], 7);
}

TEST_F(Replay, UndoingASwapOfTheImagesBringsTheFramesBack) {
    SeedDots({{40, 40}});
    const std::shared_ptr<clsFrame> f0 = Local::EF[0], f1 = Local::EF[1];
    // Seeding gives both frames the same dot; moving it in frame 1 makes the frames
    // distinguishable, x 40 against x 100.
    Local::EF[1]->DotSet(0, 100, 100, Local::Paired);
    // The step is added while the slots still hold the old frames, and FrameSwap follows once they
    // have changed places. The undo below has to bring back the very objects f0 and f1.
    Edit().Undo.Add(17, 3, false);
    Declares::libKeyFrameSwap();
    Edit().Undo.FrameSwap();
    EXPECT_EQ(Dot(Dump(), 0, 0)[0].toDouble(), 100);
    Play(QStringLiteral("undo"));
    EXPECT_EQ(Local::EF[0], f0);
    EXPECT_EQ(Local::EF[1], f1);
    EXPECT_EQ(Dot(Dump(), 0, 0)[0].toDouble(), 40);
    Play(QStringLiteral("redo"));
    // The frame that comes into slot 0 must also report index 0, not the number of the slot it
    // came from.
    EXPECT_EQ(Local::EF[0]->Index(), 0);
    EXPECT_EQ(Dot(Dump(), 0, 0)[0].toDouble(), 100);
}

TEST_F(Replay, TheHandlesAreDrawnInTheStyleOfTheTransform) {
    SeedDots({{40, 40}, {80, 80}});
    Play(QStringLiteral("band 0 30 30 90 90"));
    struct Case {
        int item;
        QColor fill;
    };
    // Item 1 comes after item 2 so that the handles have to turn from blue back to red. Choosing a
    // transform must redraw them by itself, as nothing is dragged here.
    for (const Case c : {Case{0, QColor(255, 0, 0)}, Case{2, QColor(0, 0, 255)}, Case{1, QColor(255, 0, 0)}}) {
        SCOPED_TRACE(c.item);
        Play(QStringLiteral("transform %1").arg(c.item));
        for (const auto& [x, y] : {std::pair{30.f, 30.f}, {60.f, 30.f}, {90.f, 90.f}, {30.f, 60.f}}) {
            const QPoint at = WindowPoint(0, x, y);
            // rgb() leaves alpha out, so only the colour is compared.
            EXPECT_EQ(Local::MainImage.pixelColor(at).rgb(), c.fill.rgb()) << x << "," << y;
            // The white rim, three pixels out.
            EXPECT_EQ(Local::MainImage.pixelColor(at + QPoint(-3, 0)).rgb(), QColor(255, 255, 255).rgb());
        }
    }
}

TEST_F(Replay, ACornerSkewsAlongTheAxisOfTheLargerFactor) {
    SeedDots({{40, 40}, {80, 80}});
    // Bottom-right handle of the box (30, 30)-(90, 90): a horizontal skew about (90, 30) against a
    // vertical one about (30, 90); a tie takes the vertical one.
    struct Case {
        float x, y;
        const char* label;
        bool vertical;
    };
    // The factors are the pointer's travel over the box's size: (102, 93) gives 12 / 60 = 20%
    // across and 3 / 60 = 5% down, so the horizontal skew wins and the smaller one is dropped.
    // (96, 96) gives 10% both ways, the tie.
    for (const Case c : {Case{96, 96, "10%", true}, Case{102, 93, "20%", false}, Case{93, 102, "20%", true}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Play(QStringLiteral("band 0 30 30 90 90\ntransform 2\nmove 0 90 90\npress 0 90 90\ndrag 0 %1 %2\n"
                            "release 0 %1 %2")
                 .arg(c.x)
                 .arg(c.y));
        const QJsonObject d = Dump();
        EXPECT_EQ(Local::lblEdit[2]->Text(), QString::fromLatin1(c.label)) << Text(d);
        const Local::FLOATPOINT fixed = Edit().FixedPoint;
        EXPECT_EQ(fixed.x, c.vertical ? 30 : 90);
        EXPECT_EQ(fixed.y, c.vertical ? 90 : 30);
        // The skew is handed to the frame with the other factor 0.
        EXPECT_EQ(Steps(d).last().toArray(), (QJsonArray{12, 0}));
        Play(QStringLiteral("undo\nundo\nclick 0 150 110"));
        Edit().Undo.Clear(false);
        Edit().Undo.Init();
    }
}

TEST_F(Replay, ASkewDragShearsTheDotsAlongThePointersAxis) {
    // Box (30, 30)-(90, 90) around the dots (40, 40) and (80, 80). A horizontal skew moves x in
    // proportion to the distance from the fixed row; a vertical one moves y by the distance from the
    // fixed column.
    struct Case {
        const char* gesture;
        float x0, y0, x1, y1;
    };
    // Horizontal 20% from row 30: dot 0 is 10 below it and moves 2 to x 42, dot 1 is 50 below and
    // moves 10 to x 90. Vertical 10% from column 30: the same distances give 1 and 5, so y becomes
    // 41 and 85.
    const Case cases[] = {
        // Bottom-right corner to (102, 93): horizontal 20% about (90, 30).
        {"move 0 90 90\npress 0 90 90\ndrag 0 102 93\nrelease 0 102 93", 42, 40, 90, 80},
        // Bottom-right corner to (96, 96): vertical 10% about (30, 90).
        {"move 0 90 90\npress 0 90 90\ndrag 0 96 96\nrelease 0 96 96", 40, 41, 80, 85},
    };
    SeedDots({{40, 40}, {80, 80}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gesture);
        Play(QStringLiteral("band 0 30 30 90 90\ntransform 2\n") + QString::fromLatin1(c.gesture));
        const QJsonObject d = Dump();
        EXPECT_NEAR(Dot(d, 0, 0)[0].toDouble(), c.x0, 0.01) << Text(d);
        EXPECT_NEAR(Dot(d, 0, 0)[1].toDouble(), c.y0, 0.01);
        EXPECT_NEAR(Dot(d, 0, 1)[0].toDouble(), c.x1, 0.01);
        EXPECT_NEAR(Dot(d, 0, 1)[1].toDouble(), c.y1, 0.01);
        Play(QStringLiteral("undo\nundo\nclick 0 150 110"));
        Edit().Undo.Clear(false);
        Edit().Undo.Init();
    }
}

TEST_F(Replay, TheDeleteToolTakesALineFromBothFrames) {
    SeedDots({{20, 20}, {100, 20}, {100, 100}});
    SeedLines({{0, 1}, {1, 2}});
    Play(QStringLiteral("tool 10\nmove 0 100 60\nclick 0 100 60"));
    const QJsonObject d = Dump();
    for (int32_t f = 0; f <= 1; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(LinesOf(d, f), (QStringList{"0-1"})) << Text(d);
        // Dots outlive their lines: dot 2 has none left and still stays in both frames.
        EXPECT_EQ(DotCount(d, f), 3);
    }
    EXPECT_EQ(Steps(d), (QJsonArray{QJsonArray{9, 2}}));
    EXPECT_EQ(Host().menuText[0], QStringLiteral("Undo Delete Line"));
    Play(QStringLiteral("undo"));
    // Undo puts the line back in frame 1 too, at its old place in the list.
    EXPECT_EQ(LinesOf(Dump(), 1), (QStringList{"0-1", "1-2"}));
}

}  // namespace
}  // namespace edittest
