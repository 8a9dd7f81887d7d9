// Lengths and positions of the movie: frame counts of sequence and layer morphs, new lengths spread
// over the sequences, the play position in its forms, the render fractions across sequences, and
// the frames an export writes.
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "tests/editor/model/MovieSandbox.h"

namespace movietest {
namespace {

using MovieLength = MovieSandbox;

void Lengths(clsMovie& movie, const std::vector<std::array<int, 3>>& lengths) {
    for (size_t i = 0; i < lengths.size(); ++i) {
        clsSequence& s = *movie.Seq[i];
        s.StayFrames[0] = lengths[i][0];
        s.Frames(lengths[i][1]);
        s.StayFrames[1] = lengths[i][2];
    }
}

TEST_F(MovieLength, MovieLengthAndItsBounds) {
    MovieOf(4);
    Lengths(Movie(), {{0, 10, 0}, {0, 20, 0}, {0, 30, 0}, {0, 40, 0}});
    Movie().Seq[3]->Visible = false;
    Movie().CalcFrames();
    EXPECT_EQ(Movie().Frames(), 60);
    Movie().ProjectType = 1;
    Movie().CalcFrames();
    EXPECT_EQ(Movie().Frames(), 30);
    for (const auto& s : Movie().Seq) s->Visible = false;
    Movie().CalcFrames();
    EXPECT_EQ(Movie().Frames(), 2);

    MovieOf(3);
    Lengths(Movie(), {{1, 10, 0}, {0, 10, 0}, {2, 10, 2}});
    Movie().Seq[1]->Visible = false;
    EXPECT_EQ(Movie().MinFramesCanBe(), 11);
    EXPECT_EQ(Movie().MaxFramesCanBe(), 3002);
    Movie().ProjectType = 1;
    EXPECT_EQ(Movie().MinFramesCanBe(), 2);
    EXPECT_EQ(Movie().MaxFramesCanBe(), 999);
}

TEST_F(MovieLength, NewLengthsSpreadOverTheSequences) {
    MovieOf(3);
    Lengths(Movie(), {{0, 10, 0}, {0, 10, 0}, {0, 10, 0}});
    Movie().CalcFrames();
    Movie().ChangeFrames(40);
    EXPECT_EQ(Movie().Seq[0]->Frames(), 14);
    EXPECT_EQ(Movie().Seq[1]->Frames(), 13);
    EXPECT_EQ(Movie().Seq[2]->Frames(), 13);
    EXPECT_EQ(Movie().Frames(), 40);

    // A hidden sequence is rescaled too, but the remainder lands on the first shown one: 26
    // frames made 27 give 15, 14 and 14 (28 shown), then sequence 1 takes the -1.
    Movie().Seq[0]->Visible = false;
    Movie().CalcFrames();
    Movie().ChangeFrames(27);
    EXPECT_EQ(Movie().Seq[0]->Frames(), 15);
    EXPECT_EQ(Movie().Seq[1]->Frames(), 13);
    EXPECT_EQ(Movie().Seq[2]->Frames(), 14);
    EXPECT_EQ(Movie().Frames(), 27);
    // Hidden 10 and two shown 10s set to 25: 13 each by the ratio, and 25 shown in the end.
    Lengths(Movie(), {{0, 10, 0}, {0, 10, 0}, {0, 10, 0}});
    Movie().CalcFrames();
    Movie().ChangeFrames(25);
    EXPECT_EQ(Movie().Seq[1]->Frames() + Movie().Seq[2]->Frames(), 25);
    EXPECT_EQ(Movie().Frames(), 25);
    // The remainder is held to 2..999 on sequence 0.
    // (994 to 1030: 1015, 7 and 7 leave 1 over, and 1016 is held to 999.)
    Lengths(Movie(), {{0, 980, 0}, {0, 7, 0}, {0, 7, 0}});
    Movie().Seq[0]->Visible = true;
    Movie().CalcFrames();
    Movie().ChangeFrames(1030);
    EXPECT_EQ(Movie().Seq[0]->Frames(), 999);

    MovieOf(1);
    Movie().ProjectType = 1;
    Lengths(Movie(), {{3, 14, 3}});
    Movie().ChangeFrames(60);
    EXPECT_EQ(Local::NOWSEQ->StayFrames[0], 9);
    EXPECT_EQ(Local::NOWSEQ->StayFrames[1], 9);
    EXPECT_EQ(Local::NOWSEQ->Frames(), 42);

    MovieOf(2);
    Movie().SeqResetFrames(0, 1, true);
    EXPECT_EQ(Movie().Seq[1]->Frames(), 2);
    Movie().SeqResetFrames(1, 5, false);
    EXPECT_EQ(Movie().Seq[0]->StayFrames[0], 5);
    EXPECT_EQ(Movie().Seq[1]->StayFrames[0], 0);
}

TEST_F(MovieLength, ThePlayPosition) {
    Lengths(Movie(), {{0, 11, 0}});
    Movie().CalcFrames();
    Movie().PosMax(100);
    const struct {
        int32_t pos, frame;
    } slider[] = {{50, 5}, {100, 10}, {99, 9}, {0, 0}};
    for (const auto& c : slider) {
        Movie().pos(c.pos);
        EXPECT_EQ(Movie().PosFrame(), c.frame) << c.pos;
    }
    Movie().PosFrame(5);
    EXPECT_EQ(Movie().PosPercent(), 0.5f);
    EXPECT_EQ(Movie().pos(), 50);
    Movie().PosSeqPercent(0.5f);
    EXPECT_EQ(Movie().PosFrame(), 4);
    EXPECT_EQ(Movie().pos(), 40);
    Movie().PosSeqPercent(1);
    EXPECT_EQ(Movie().PosFrame(), 10);
    EXPECT_EQ(Movie().pos(), 100);
    Movie().PosSeqPercent(0);
    EXPECT_EQ(Movie().PosFrame(), -1);
    EXPECT_EQ(Movie().pos(), 0);
    EXPECT_EQ(Movie().SeqCenter(), 45);

    Lengths(Movie(), {{0, 301, 0}});
    Movie().CalcFrames();
    Movie().PosMax(300);
    Movie().PosFrame(3);
    EXPECT_LT(Movie().PosPercent(), 0.01f + 1e-9f);
    EXPECT_EQ(Movie().pos(), 2);
    Movie().pos(150);
    EXPECT_EQ(Movie().PosFrame(), 150);
    EXPECT_EQ(Movie().SeqCenter(), 150);

    // Morph positions of frames and points of a sequence with held frames.
    Lengths(Movie(), {{2, 11, 2}});
    clsSequence& s = *Local::NOWSEQ;
    const struct {
        int32_t frame;
        float position;
    } frames[] = {{0, 0}, {1, 0}, {2, 0}, {7, 0.5f}, {12, 1}, {14, 1}};
    for (const auto& c : frames) EXPECT_EQ(s.PosFramePercent(c.frame), c.position) << c.frame;
    EXPECT_EQ(s.PosPercent(0.1f), 0);
    EXPECT_NEAR(s.PosPercent(0.5f), 0.5f, 1e-6);
    EXPECT_EQ(s.PosPercent(0.9f), 1);
}

TEST_F(MovieLength, RenderFractionsAcrossSequences) {
    MovieOf(3);
    Lengths(Movie(), {{0, 12, 0}, {0, 40, 0}, {0, 10, 0}});
    Movie().Seq[1]->Visible = false;
    Movie().AutoAll = true;
    Movie().AutoSwitch = true;
    Movie().CalcFrames();
    ASSERT_EQ(Movie().Frames(), 22);
    Movie().PosMax(100);
    mHost->calls.clear();
    Movie().PosFrame(11);
    EXPECT_TRUE(mHost->calls.empty());
    Movie().PosFrame(12);  // C's first frame: the editor jumps there
    EXPECT_EQ(mHost->calls.back(), "SeqJumpTo 2 layered");
    EXPECT_EQ(Movie().PosMoviePercent(), float(12.0 / 21.0));
    EXPECT_EQ(Movie().PosSeqPercent(), 0);

    // Without AutoSwitch the engine alone follows the position, and says so once.
    Movie().AutoSwitch = false;
    mHost->calls.clear();
    Movie().PosFrame(15);
    EXPECT_EQ(Movie().mNowSeqNo, 2);
    EXPECT_EQ(mHost->calls, (std::vector<std::string>{"SeqClearInvisible", "SeqCheckReloadEffectWindow"}));
    EXPECT_TRUE(Movie().SeqNotMatch());
    EXPECT_FALSE(Movie().SeqNotMatch());

    // Inside a later sequence the first frame is its start and its last its end.
    MovieOf(2);
    Lengths(Movie(), {{0, 15, 0}, {0, 15, 0}});
    Movie().AutoAll = true;
    Movie().AutoSwitch = false;
    Movie().CalcFrames();
    Movie().PosMax(100);
    const struct {
        int32_t frame;
        float effect;
    } inside[] = {{15, 0}, {22, 0.5f}, {29, 1}, {14, 1}, {0, 0}};
    for (const auto& c : inside) {
        Movie().PosFrame(c.frame);
        EXPECT_FLOAT_EQ(Movie().PosEffectPercent(), c.effect) << c.frame;
        EXPECT_FLOAT_EQ(Movie().PosSeqPercent(), c.effect) << c.frame;
    }

    // A sequence's movie position counts the visible sequences before it.
    MovieOf(3);
    Lengths(Movie(), {{0, 10, 0}, {0, 20, 0}, {0, 30, 0}});
    Movie().CalcFrames();
    Movie().SeqSwitchOnly(1);
    EXPECT_EQ(Movie().PosFramePercent(0), float(10.0 / 59.0));
    EXPECT_EQ(Movie().PosFramePercent(19), float(29.0 / 59.0));

    // Only the current sequence playing: the fractions are the playing range's.
    Movie().PosMax(100);
    Movie().pos(50);
    EXPECT_EQ(Movie().PosEffectPercent(), Movie().PosPercent());
    EXPECT_EQ(Movie().PosMoviePercent(), Movie().PosPercent());
}

TEST_F(MovieLength, FramesAnExportWrites) {
    MovieOf(2);
    Lengths(Movie(), {{0, 10, 0}, {0, 10, 0}});
    clsProfile& p = *Local::PROF;
    p.RemoveDuplicateFrame(true);
    p.ExportFormat(3);
    const struct {
        bool reverse, gifLoops, removeDuplicates;
        int32_t frames;
    } cases[] = {{false, false, true, 19}, {true, false, true, 37}, {true, true, true, 36}, {true, false, false, 40}};
    for (const auto& c : cases) {
        p.ExportReverse(c.reverse);
        p.GIFLooping(c.gifLoops);
        p.RemoveDuplicateFrame(c.removeDuplicates);
        EXPECT_EQ(Movie().FullExportFrames(0, 1), c.frames) << c.reverse << c.gifLoops << c.removeDuplicates;
    }

    // A hidden last sequence: the count is what the exporter writes, the visible sequences' own.
    MovieOf(3);
    Lengths(Movie(), {{0, 10, 0}, {0, 10, 0}, {0, 10, 0}});
    Movie().Seq[2]->Visible = false;
    p.ExportReverse(false);
    p.RemoveDuplicateFrame(true);
    const int32_t total = Movie().FullExportFrames(0, 2);
    int32_t written = 0;
    for (const auto& s : Movie().Seq) {
        if (s->Visible) written += s->FullFrames() + s->ExportFixEndFrame(0);
    }
    EXPECT_EQ(total, written);
    EXPECT_EQ(total, 19);

    // A sequence with held frames keeps all its frames; its neighbours drop their junction.
    MovieOf(2);
    Lengths(Movie(), {{0, 10, 0}, {2, 10, 0}});
    EXPECT_EQ(Movie().FullExportFrames(0, 1), 9 + 12);
}

}  // namespace
}  // namespace movietest
