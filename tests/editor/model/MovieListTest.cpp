// The movie's list of sequences: names of new sequences and copies, clearing, adding, deleting,
// moving, duplicating, and a read project taken in by opening or appending.
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/SequenceNames.h"
#include "tests/editor/model/MovieSandbox.h"

namespace movietest {
namespace {

using MovieList = MovieSandbox;

// Reads the names in list order, so a single comparison checks both naming and position.
QStringList Names(const clsMovie& movie) {
    QStringList names;
    for (const auto& s : movie.Seq) names << s->Description;
    return names;
}

// The size is an ASSERT because the loop and the last line index Seq by SeqTotal and mNowSeqNo. A
// failed ASSERT leaves only this helper, and the calling test goes on. The last check compares
// pointers: NOWSEQ must be the very object in the list, not an equal one.
void ExpectIndexes(const clsMovie& movie) {
    ASSERT_EQ(int32_t(movie.Seq.size()), movie.SeqTotal);
    for (int32_t i = 0; i < movie.SeqTotal; ++i) EXPECT_EQ(movie.Seq[size_t(i)]->Index(), i);
    EXPECT_EQ(Local::NOWSEQ, movie.Seq[size_t(movie.mNowSeqNo)]);
}

TEST(SequenceNamesTest, NewSequencesAndCopies) {
    const struct {
        QStringList names;
        const char* next;
    } news[] = {
        {{"Seq.1", "Seq.3"}, "Seq.4"}, {{"seq.7"}, "Seq.8"},          {{"Seq.2b"}, "Seq.3"},
        {{"Seq."}, "Seq.1"},           {{"Anna", "Ben"}, "Seq.1"},    {{}, "Seq.1"},
    };
    // The highest number counts, not the first gap: Seq.1 and Seq.3 give Seq.4. The prefix matches
    // in either case (seq.7 gives Seq.8), digits are read up to the first other character (Seq.2b
    // counts as 2), and names without a number count as 0.
    for (const auto& c : news) EXPECT_EQ(SequenceNames::NextNew(c.names), QString::fromLatin1(c.next)) << c.next;

    QStringList names{"Seq.1"};
    for (const char* expected : {"Seq.1_copy", "Seq.1_copy2", "Seq.1_copy3"}) {
        const QString copy = SequenceNames::NextCopy(QStringLiteral("Seq.1"), names);
        EXPECT_EQ(copy, QString::fromLatin1(expected));
        // Each copy has to join the list before the next round, or the same name would come out
        // again.
        names << copy;
    }
    // Copying a copy does not stack suffixes: the base Seq.1 is found again and takes the next
    // number after copy3. The line below shows that the base is matched without regard to case but
    // keeps the caller's spelling.
    EXPECT_EQ(SequenceNames::NextCopy(QStringLiteral("Seq.1_copy2"), names), QStringLiteral("Seq.1_copy4"));
    EXPECT_EQ(SequenceNames::NextCopy(QStringLiteral("SEQ.1"), names), QStringLiteral("SEQ.1_copy4"));
}

// A sequence appended from another project keeps its name unless the movie has it already.
TEST(SequenceNamesTest, AppendedSequences) {
    const struct {
        const char* name;
        QStringList names;
        const char* taken;
    } cases[] = {
        {"Seq.1", {"Seq.1"}, "Seq.2"},           {"seq.1", {"Seq.1", "Seq.4"}, "Seq.5"},
        {"Seq.2", {"Seq.1"}, "Seq.2"},           {"Cat", {"Seq.1"}, "Cat"},
        {"Cat", {"Seq.1", "cat"}, "Cat_copy"},   {"Cat", {"Cat", "Cat_copy"}, "Cat_copy2"},
        {"Seq.1", {}, "Seq.1"},                  {"", {"Seq.1", ""}, ""},
    };
    // A taken name of the numbered form gets the next new number, while another taken name gets a
    // copy suffix. Case is ignored, so "cat" blocks "Cat". An empty name stays empty even when the
    // list already holds one.
    for (const auto& c : cases)
        EXPECT_EQ(SequenceNames::ForAppended(QString::fromLatin1(c.name), c.names), QString::fromLatin1(c.taken))
            << c.name << " beside " << c.names.join(QLatin1Char(',')).toStdString();
}

TEST_F(MovieList, ClearLeavesOneSequence) {
    Movie().ProjectType = 1;
    Movie().AutoAll = true;
    // A second sequence, like the two settings above, gives Clear something to undo.
    Movie().SeqAdd(1);
    Movie().Clear();
    EXPECT_EQ(Movie().SeqTotal, 1);
    EXPECT_EQ(Names(Movie()), QStringList{"Seq.1"});
    EXPECT_EQ(Movie().ProjectType, 0);
    EXPECT_FALSE(Movie().AutoAll);
    EXPECT_EQ(Movie().mNowSeqNo, 0);
    ExpectIndexes(Movie());
    EXPECT_EQ(mHost->calls.back(), "SeqAppendList 0");
    const std::shared_ptr<clsSequence> s = Local::NOWSEQ;
    EXPECT_TRUE(s->Visible);
    EXPECT_EQ(s->Frames(), 15);
    EXPECT_EQ(s->ViewMode(), 11);
    EXPECT_TRUE(s->FrameViewRedraw());

    const struct {
        int32_t mode;
        float rate;
    } rates[] = {{5, 29.97f}, {7, 29.97f}, {6, 25}, {8, 25}, {0, 12.5f}};
    for (const auto& r : rates) {
        // Clear writes the rate into this same profile, so each round starts from 12.5. That lets
        // the last case show that mode 0 leaves the rate alone.
        Local::PROF->AVIRate(12.5f);
        Local::PROF->DefaultSize(r.mode);
        Movie().Clear();
        EXPECT_EQ(Local::PROF->AVIRate(), r.rate) << r.mode;
        EXPECT_EQ(Movie().SizeMode, r.mode);
    }
}

TEST_F(MovieList, AddingDeletingAndMoving) {
    MovieOf(3);
    EXPECT_EQ(Names(Movie()), (QStringList{"Seq.1", "Seq.2", "Seq.3"}));
    Movie().SeqAdd(0);  // in front of sequence 0
    // The new number comes from the names, not from the position: Seq.4 stands first.
    EXPECT_EQ(Names(Movie()), (QStringList{"Seq.4", "Seq.1", "Seq.2", "Seq.3"}));
    EXPECT_EQ(Movie().mNowSeqNo, 0);
    ExpectIndexes(Movie());
    Movie().SeqSwitchOnly(3);
    Movie().SeqAdd(1);  // after the last
    EXPECT_EQ(Names(Movie()).last(), "Seq.5");
    EXPECT_EQ(Movie().mNowSeqNo, 4);

    // Deleting the first makes the new first current, the last the new last, one inside the one before.
    Movie().SeqSwitchOnly(0);
    Movie().SeqDel();
    EXPECT_EQ(Names(Movie()), (QStringList{"Seq.1", "Seq.2", "Seq.3", "Seq.5"}));
    EXPECT_EQ(Movie().mNowSeqNo, 0);
    Movie().SeqSwitchOnly(3);
    Movie().SeqDel();
    EXPECT_EQ(Movie().mNowSeqNo, 2);
    // The list is now Seq.1, Seq.2, Seq.3, so this removes Seq.2 and makes position 0 current.
    Movie().SeqSwitchOnly(1);
    Movie().SeqDel();
    EXPECT_EQ(Names(Movie()), (QStringList{"Seq.1", "Seq.3"}));
    EXPECT_EQ(Movie().mNowSeqNo, 0);
    ExpectIndexes(Movie());
    // Two sequences are left. This deletion succeeds, and the next one throws because a movie
    // keeps at least one.
    Movie().SeqDel();
    EXPECT_THROW(Movie().SeqDel(), std::logic_error);

    MovieOf(4);
    for (int i = 0; i < 4; ++i) Movie().Seq[size_t(i)]->Description = QString(QChar('A' + i));
    // The second argument is the position in the finished list: A goes from 0 to 2 and gives B, C,
    // A, D. Then D goes from 3 to 1 and gives B, D, C, A.
    Movie().SeqMove(0, 2);
    EXPECT_EQ(Names(Movie()), (QStringList{"B", "C", "A", "D"}));
    Movie().SeqMove(3, 1);
    EXPECT_EQ(Names(Movie()), (QStringList{"B", "D", "C", "A"}));
    // The current number stays 0 although A, which stood there before the moves, is now last.
    EXPECT_EQ(Movie().mNowSeqNo, 0);
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(Movie().Seq[size_t(i)]->Index(), i);
    // With four sequences the valid targets are 0 to 3; one past the end is refused too.
    EXPECT_THROW(Movie().SeqMove(0, 4), std::out_of_range);
    EXPECT_THROW(Movie().SeqDesc(9), std::out_of_range);
}

TEST_F(MovieList, DuplicatesAreNamedAndCurrent) {
    // Hidden on purpose: a duplicate must come out visible whatever its original is.
    Local::NOWSEQ->Visible = false;
    for (const char* expected : {"Seq.1_copy", "Seq.1_copy2", "Seq.1_copy3"}) {
        // Each duplicate becomes current, so the original has to be selected again. Every copy
        // goes in at position 1 and pushes the earlier ones back, leaving Seq.1, copy3, copy2,
        // copy.
        Movie().SeqSwitchOnly(0);
        Movie().SeqDuplicate(1);
        EXPECT_EQ(Local::NOWSEQ->Description, QString::fromLatin1(expected));
        EXPECT_TRUE(Local::NOWSEQ->Visible);
        EXPECT_EQ(Movie().mNowSeqNo, 1);
        ExpectIndexes(Movie());
    }
    Movie().SeqSwitchOnly(2);  // Seq.1_copy2
    // With 0 the duplicate goes in front of its original, so it takes position 2 itself.
    Movie().SeqDuplicate(0);
    EXPECT_EQ(Local::NOWSEQ->Description, QStringLiteral("Seq.1_copy4"));
    EXPECT_EQ(Movie().mNowSeqNo, 2);
    EXPECT_EQ(Movie().SeqTotal, 5);
}

TEST_F(MovieList, AReadProjectOpenedOrAppended) {
    MoviePack record;
    record.SeqTotal = 3;
    record.SizeMode = 9;
    record.Width(640);
    record.Height(99999);
    record.AutoLoop = true;
    record.mStuff[1] = std::make_shared<StuffPack>();
    record.mStuff[1]->On = true;
    record.mStuff[1]->Para1 = 7;
    ClearJournal();
    Movie().UnPack(record, 0);
    EXPECT_EQ(Movie().SeqTotal, 3);
    EXPECT_EQ(Names(Movie()), (QStringList{"Seq.1", "Seq.2", "Seq.3"}));
    EXPECT_EQ(Movie().mNowSeqNo, 0);
    EXPECT_EQ(Movie().Height(), 32767);  // held to what a picture can be
    EXPECT_TRUE(Movie().AutoLoop);
    EXPECT_EQ(Movie().Stuff(1), record.mStuff[1]);  // the record's own layer
    // The journal joins names with commas, so this finds the three calls only when they follow
    // each other directly.
    EXPECT_NE(Journal().find("MorphStuffParam,MorphTurnOnStuff,CameraSetTrack"), std::string::npos);
    EXPECT_EQ(Movie().mFilter.Total, 0);

    // A damaged movie chain is repaired before the engine is handed it.
    record.mFilter.Total = -5;
    Movie().UnPack(record, 0);
    EXPECT_EQ(Movie().mFilter.Total, 0);
    record.mFilter.Total = 2;
    record.mFilter.Blocks[0] = {30, 1, 0};
    record.mFilter.Blocks[1] = {17, 1, 999};
    Movie().UnPack(record, 0);
    // The block of type 30 is dropped and the one behind it moves up to position 0, its parameter
    // 999 held to 100.
    ASSERT_EQ(Movie().mFilter.Total, 1);
    EXPECT_EQ(Movie().mFilter.Blocks[0].Type, 17);
    EXPECT_EQ(Movie().mFilter.Blocks[0].Param, 100);

    // Appending two to three: new empty sequences, the movie's settings unchanged.
    MoviePack appended;
    appended.SeqTotal = 2;
    appended.SizeMode = 4;
    appended.AutoLoop = false;
    std::string made;  // what making one empty sequence tells the engine
    {
        ClearJournal();
        clsSequence probe;
        // Read while the probe still exists, so nothing its destruction might send is counted. The
        // journal is cleared again before the append.
        made = Journal();
    }
    ClearJournal();
    Movie().UnPack(appended, 3);
    EXPECT_EQ(Movie().SeqTotal, 5);
    // Opening gave its sequences numbered names; appending leaves the new ones unnamed.
    EXPECT_EQ(Names(Movie()), (QStringList{"Seq.1", "Seq.2", "Seq.3", "", ""}));
    EXPECT_EQ(Movie().SizeMode, 9);
    EXPECT_TRUE(Movie().AutoLoop);
    EXPECT_EQ(Journal(), made + "," + made);  // the two new sequences, nothing of the record
    ExpectIndexes(Movie());

    // No sequence, or too many, is refused before anything changes.
    MoviePack empty;
    EXPECT_THROW(Movie().UnPack(empty, 0), std::invalid_argument);
    EXPECT_EQ(Movie().SeqTotal, 5);

    // A sequence record's lengths are held to what the positions divide by.
    SequencePack r;
    r.mFrames = 1;
    r.StayFrames = {-3, 40000};
    r.mMorphType = 1542;
    r.EditViewMode[2] = 4;
    Local::NOWSEQ->UnPack(r);
    // Two frames are the least a sequence takes, so 1 becomes 2. Stay lengths are held to 0 to
    // 32767, so -3 becomes 0.
    EXPECT_EQ(Local::NOWSEQ->Frames(), 2);
    EXPECT_EQ(Local::NOWSEQ->StayFrames[0], 0);
    EXPECT_EQ(Local::NOWSEQ->StayFrames[1], 32767);
    EXPECT_EQ(Local::NOWSEQ->MorphType(), 1542);
    EXPECT_EQ(Local::NOWSEQ->ViewMode(), 4);
}

}  // namespace
}  // namespace movietest
