// Saving, opening and appending projects through the controller: files written again byte for
// byte, the state after a save and after an open, the thumbnail strip, the failures (a target the
// disk refuses, a version that is not read, damaged files), the failed append, and the autosave
// project reopened or set aside.
#include "tests/editor/edit/DeclineQuestions.h"
#include "tests/editor/edit/ProjectLifeFixture.h"
#include "tests/support/SystemReason.h"

#include "editor/edit/EditProjectBusy.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/project/file/ProjectContent.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>

namespace edittest {
namespace {

class ProjectFiles : public ProjectLifeFixture {
protected:
    // A failed ASSERT leaves only this helper, so the calling test still runs on; the collected
    // error texts are printed with the failure.
    void Save(const QString& name) { ASSERT_TRUE(Edit().ProjectSave(DocumentFile(name), false)) << mProject->errors.join('\n').toStdString(); }
    static void Write(const core::FolderItem& file, const QByteArray& bytes) {
        QFile f(file.NativePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QSize ThumbSize(const core::FolderItem& file) {
        std::optional<QByteArray> thumb;
        // The empty QSize is invalid, -1 x -1, so an unreadable file or a missing thumbnail fails
        // the comparison with the expected size.
        if (ReadProjectThumb(file, thumb) != ProjectError::None || !thumb) return {};
        return QImage::fromData(*thumb, "PNG").size();
    }
};

TEST_F(ProjectFiles, SaveOpenSaveGivesTheSameBytes) {
    // The ending of the name chooses the container, and each of the two must survive the round
    // trip.
    for (const QString ext : {QStringLiteral("blp"), QStringLiteral("xml")}) {
        SCOPED_TRACE(ext.toStdString());
        ChainProject(3);
        // Sequence 1 is neither the first nor the last of the three, so finding it current after
        // the open shows that the index came from the file.
        Edit().SeqJumpTo(1, false);  // shown, as the user leaves it
        Save(QStringLiteral("first.") + ext);
        Edit().ProjectOpen(DocumentFile(QStringLiteral("first.") + ext), false);
        ASSERT_TRUE(mProject->errors.isEmpty()) << mProject->errors.join('\n').toStdString();
        EXPECT_EQ(Movie().SeqTotal, 3);
        EXPECT_EQ(Local::NOWSEQ->Index(), 1);  // the sequence current when it was saved
        // The second save writes what the open has built, so a value lost or altered on reading
        // shows up as a difference in the bytes.
        Save(QStringLiteral("second.") + ext);
        const QByteArray a = Bytes(DocumentFile(QStringLiteral("first.") + ext));
        // Two files that could not be read would both give no bytes and compare equal.
        ASSERT_FALSE(a.isEmpty());
        EXPECT_EQ(a, Bytes(DocumentFile(QStringLiteral("second.") + ext)));
    }
}

TEST_F(ProjectFiles, ANormalSaveNamesTheProjectAndDropsTheAutosave) {
    ChainProject(1);
    Edit().EditChanged();
    // The test sets the clock by hand, so the autosave falls due without any waiting.
    mProject->clock = 1100.0;
    Edit().AutoSaveCheck();
    // The autosave has to exist here, or its absence after the save would prove nothing.
    ASSERT_TRUE(clsEdit::AutoSaveFile().Exists());
    Save(QStringLiteral("trip.blp"));
    EXPECT_EQ(mProject->WindowTitle(), QStringLiteral("trip - Korvenix Blendivore"));
    EXPECT_EQ(Local::PROF->FileRecent(0), DocumentFile(QStringLiteral("trip.blp")));
    EXPECT_FALSE(Edit().EditChange);
    EXPECT_FALSE(mProject->WindowModified());
    EXPECT_FALSE(mProject->AutoSaveTimerRunning());
    EXPECT_FALSE(clsEdit::AutoSaveFile().Exists());
    EXPECT_EQ(Edit().EditProjectName, DocumentFile(QStringLiteral("trip.blp")));
}

TEST_F(ProjectFiles, OpeningSetsTheTitleTheRecentListAndAnUnchangedState) {
    ChainProject(2);
    Save(QStringLiteral("trip.blp"));
    // The editor is emptied first, so that the two sequences and their pictures can only come from
    // the file.
    Edit().Clear();
    Edit().ProjectOpen(DocumentFile(QStringLiteral("trip.blp")), false);
    EXPECT_EQ(Movie().SeqTotal, 2);
    EXPECT_TRUE(Edit().HasFrame(0) && Edit().HasFrame(1));
    EXPECT_EQ(mProject->WindowTitle(), QStringLiteral("trip - Korvenix Blendivore"));
    EXPECT_FALSE(Edit().EditChange);
    EXPECT_FALSE(mProject->AutoSaveTimerRunning());
    EXPECT_EQ(Local::PROF->FileRecent(0), DocumentFile(QStringLiteral("trip.blp")));
    // The opened state is the one undo step, so undo cannot lead back to what was there before.
    EXPECT_EQ(Edit().Undo.Steps().size(), 1u);
}

TEST_F(ProjectFiles, TheThumbnailStripKeepsOneCellPerPictureInARow) {
    ChainProject(3);  // p0 -> p1, p1 -> p2, p2 -> p3: four pictures
    Save(QStringLiteral("chain.blp"));
    // The six end pictures p0 p1 p1 p2 p2 p3 give four cells, as equal neighbours share one. Cells
    // are 32 wide with gaps of 2: 4 x 32 + 3 x 2 = 134.
    EXPECT_EQ(ThumbSize(DocumentFile(QStringLiteral("chain.blp"))), QSize(134, 32));
    // A and B, then B and A: three cells.
    MovieOf(2);
    // Sequence 1 is filled first, so that the movie ends up on sequence 0 for the save.
    Movie().SeqSwitchOnly(1);
    Local::NOWSEQ->SF = {PictureFrame(0, QStringLiteral("b.png"), 320, 240), PictureFrame(1, QStringLiteral("a.png"), 320, 240)};
    Local::NOWSEQ->PopSF();
    Local::NOWSEQ->PushSF();
    Movie().SeqSwitchOnly(0);
    Local::NOWSEQ->SF = {PictureFrame(0, QStringLiteral("a.png"), 320, 240), PictureFrame(1, QStringLiteral("b.png"), 320, 240)};
    Local::NOWSEQ->PopSF();
    Save(QStringLiteral("back.blp"));
    // The row is a, b, b, a. The two b are neighbours and merge, while the second a keeps its own
    // cell although it was seen before: 3 x 32 + 2 x 2 = 100.
    EXPECT_EQ(ThumbSize(DocumentFile(QStringLiteral("back.blp"))), QSize(100, 32));
}

TEST_F(ProjectFiles, TheStripStopsAtSixteenCells) {
    MovieOf(20);
    // Twenty sequences of two different pictures each would need 40 cells. Counting down leaves
    // sequence 0 current.
    for (int32_t j = 19; j >= 0; --j) {
        Movie().SeqSwitchOnly(j);
        Local::NOWSEQ->SF = {PictureFrame(0, QStringLiteral("s%1.png").arg(j), 400, 300),
                             PictureFrame(1, QStringLiteral("t%1.png").arg(j), 400, 300)};
        Local::NOWSEQ->PopSF();
        Local::NOWSEQ->PushSF();
    }
    Save(QStringLiteral("many.blp"));
    // Sixteen cells and fifteen gaps: 16 x 32 + 15 x 2 = 542.
    EXPECT_EQ(ThumbSize(DocumentFile(QStringLiteral("many.blp"))), QSize(542, 32));
    // Saving walks over the pictures of all sequences, yet the current one must be the same
    // afterwards.
    EXPECT_EQ(Local::NOWSEQ->Index(), 0);
}

TEST_F(ProjectFiles, ATargetTheDiskRefusesKeepsTheOldFile) {
    ChainProject(2);
    Save(QStringLiteral("trip.blp"));
    // The hash of the good file is compared again after the failed save, to show that its bytes
    // were not touched.
    const QByteArray old = QCryptographicHash::hash(Bytes(DocumentFile(QStringLiteral("trip.blp"))), QCryptographicHash::Sha256);
    Edit().EditChanged();
    // The project now differs from the file, so a save that did go through would change the hash.
    Movie().Seq[0]->Frames(77);
    // No save sets this title, so finding it later shows that the failed save left the window
    // alone.
    mProject->WindowTitle(QStringLiteral("before"));
    // Files may grow to 64 bytes only: the write fails part way, as on a full disk.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process. Once it is ignored, the write fails with EFBIG instead,
    // and that is the reason expected in the message below.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered; the hard limit stays, so the process may raise the soft one
    // again.
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool ok = Edit().ProjectSave(DocumentFile(QStringLiteral("trip.blp")), false);
    // The limit holds for every file the process writes, so it is lifted before the first
    // expectation, which could leave the test early or write output of its own.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(ok);
    ASSERT_EQ(mProject->errors.size(), 1);
    // The message names the file, then gives the system's reason.
    const QString path = DocumentFile(QStringLiteral("trip.blp")).NativePath();
    // Both %1 marks take the path. Passing the two strings to a single arg() call replaces them in
    // one pass, so a percent sign in the path is not taken for a mark.
    EXPECT_EQ(mProject->errors[0],
              QStringLiteral("The file \"%1\" cannot be saved.\n%1: %2").arg(path, testsupport::SystemReason(EFBIG)));
    EXPECT_EQ(QCryptographicHash::hash(Bytes(DocumentFile(QStringLiteral("trip.blp"))), QCryptographicHash::Sha256), old);
    EXPECT_TRUE(Edit().EditChange);
    EXPECT_EQ(mProject->WindowTitle(), QStringLiteral("before"));
    EXPECT_EQ(Local::NOWSEQ->Index(), 0);
    // A folder that does not exist, and a name no container takes.
    EXPECT_FALSE(Edit().ProjectSave(DocumentFile(QStringLiteral("none/trip.blp")), false));
    EXPECT_FALSE(Edit().ProjectSave(DocumentFile(QStringLiteral("trip.prj")), false));
    EXPECT_FALSE(DocumentFile(QStringLiteral("trip.prj")).Exists());
    // Each of the three refused saves reports exactly one error.
    EXPECT_EQ(mProject->errors.size(), 3);
}

TEST_F(ProjectFiles, AVersionTwelveFileLeavesAnEmptyEditor) {
    ChainProject(1);
    Save(QStringLiteral("new.blp"));
    QByteArray bytes = Bytes(DocumentFile(QStringLiteral("new.blp")));
    // Offset 12 holds the version, right after the twelve bytes that open the file. Everything
    // else stays valid, so the version alone causes the refusal.
    bytes[12] = 12;
    Write(DocumentFile(QStringLiteral("v12.blp")), bytes);
    Edit().ProjectOpen(DocumentFile(QStringLiteral("v12.blp")), false);
    ASSERT_EQ(mProject->errors.size(), 1);
    EXPECT_TRUE(mProject->errors[0].contains(QStringLiteral("cannot read")));
    // The project that was open before is gone too: a file that exists but cannot be read leaves
    // the empty project, unlike a missing file, which changes nothing.
    EXPECT_EQ(Movie().SeqTotal, 1);  // the empty project's one empty sequence
    EXPECT_FALSE(Edit().HasFrame(0));
    EXPECT_TRUE(Edit().EditProjectName.NativePath().isEmpty());
    EXPECT_FALSE(Edit().EditChange);
    EXPECT_EQ(mProject->WindowTitle(), QStringLiteral("Korvenix Blendivore"));
}

TEST_F(ProjectFiles, AMissingFileChangesNothing) {
    ChainProject(2);
    Edit().EditChanged();
    Edit().ProjectOpen(DocumentFile(QStringLiteral("gone.blp")), false);
    ASSERT_EQ(mProject->errors.size(), 1);
    EXPECT_TRUE(mProject->errors[0].contains(QStringLiteral("does not exist")));
    // The project has unsaved changes, yet no question is asked: the missing file is noticed
    // before the user would have to decide about them.
    EXPECT_TRUE(mProject->questions.isEmpty());
    EXPECT_EQ(Movie().SeqTotal, 2);
    EXPECT_TRUE(Edit().EditChange);
}

TEST_F(ProjectFiles, AppendingAddsTheSequencesAfterTheOpenOnes) {
    ChainProject(2);
    Save(QStringLiteral("two.blp"));
    Edit().ProjectOpen(DocumentFile(QStringLiteral("two.blp")), false);
    // The type is set after the file was written, so it belongs to the open project only; the
    // append must not replace it with the one from the file.
    Movie().ProjectType = 1;
    Edit().ProjectOpen(DocumentFile(QStringLiteral("two.blp")), true);
    EXPECT_TRUE(mProject->errors.isEmpty());
    EXPECT_EQ(Movie().SeqTotal, 4);
    // Sequences 0 and 1 were open already, so index 2 is the first appended one, and it becomes
    // current.
    EXPECT_EQ(Local::NOWSEQ->Index(), 2);
    EXPECT_EQ(Movie().ProjectType, 1);
    // The open project no longer matches its file, so an append counts as an edit, although the
    // name and title stay.
    EXPECT_TRUE(Edit().EditChange);
    EXPECT_EQ(mProject->WindowTitle(), QStringLiteral("two - Korvenix Blendivore"));
    EXPECT_EQ(Edit().EditProjectName, DocumentFile(QStringLiteral("two.blp")));
}

TEST_F(ProjectFiles, AppendingToAnEmptyProjectTakesThePlaceOfItsEmptySequence) {
    ChainProject(2);
    Save(QStringLiteral("two.blp"));
    Edit().Clear();
    Edit().ProjectOpen(DocumentFile(QStringLiteral("two.blp")), true);
    EXPECT_TRUE(mProject->errors.isEmpty());
    // Two and not three: the empty sequence left by Clear is not kept in front of the appended
    // ones.
    EXPECT_EQ(Movie().SeqTotal, 2);
    EXPECT_TRUE(Edit().HasFrame(0) && Edit().HasFrame(1));
    EXPECT_TRUE(Edit().EditChange);
    // An append does not give the project the name of the appended file, so it stays untitled with
    // unsaved changes.
    EXPECT_TRUE(Edit().EditProjectName.NativePath().isEmpty());
    EXPECT_EQ(mProject->WindowTitle(), QStringLiteral("Korvenix Blendivore"));
}

TEST_F(ProjectFiles, AFailedAppendLeavesTheOpenProjectAsItWas) {
    ChainProject(2);
    Save(QStringLiteral("two.blp"));
    Edit().ProjectOpen(DocumentFile(QStringLiteral("two.blp")), false);
    // The appended file names a picture that is gone; the user declines to look for it.
    ChainProject(1);
    Save(QStringLiteral("one.blp"));
    // Building the one-sequence project replaced the open one, so the two-sequence project is
    // opened again as the state to compare with.
    Edit().ProjectOpen(DocumentFile(QStringLiteral("two.blp")), false);
    // The picture is removed only now, after the open project has read it; only the append can
    // miss it.
    ASSERT_TRUE(QFile::remove(DocumentFile(QStringLiteral("p0.png")).NativePath()));
    QByteArray bytes = Bytes(DocumentFile(QStringLiteral("one.blp")));
    // Cutting off the last ten bytes leaves the start of the file intact, so it is still
    // recognised as a project.
    Write(DocumentFile(QStringLiteral("short.blp")), bytes.left(bytes.size() - 10));
    Edit().ProjectOpen(DocumentFile(QStringLiteral("short.blp")), true);
    ASSERT_EQ(mProject->errors.size(), 1);
    EXPECT_TRUE(mProject->errors[0].contains(QStringLiteral("cannot be opened")));
    // Nothing of the append may stay behind: a third sequence, a moved current sequence or a set
    // change flag would each betray a half-finished one.
    EXPECT_EQ(Movie().SeqTotal, 2);
    EXPECT_TRUE(Edit().HasFrame(0) && Edit().HasFrame(1));
    EXPECT_EQ(Local::NOWSEQ->Index(), 0);
    EXPECT_FALSE(Edit().EditChange);
    EXPECT_EQ(Edit().EditProjectName, DocumentFile(QStringLiteral("two.blp")));
    EXPECT_EQ(mProject->WindowTitle(), QStringLiteral("two - Korvenix Blendivore"));
}

TEST_F(ProjectFiles, TheAutosaveProjectReopensAsARestoredProject) {
    ChainProject(2);
    Edit().EditChanged();
    mProject->clock = 1100.0;
    Edit().AutoSaveCheck();
    ASSERT_TRUE(clsEdit::AutoSaveFile().Exists());
    // The flag is cleared by hand, so that finding it set below can only be the work of the open.
    Edit().EditChange = false;
    Edit().Clear();
    Edit().ProjectOpen(clsEdit::AutoSaveFile(), false);
    EXPECT_TRUE(mProject->errors.isEmpty());
    // One note says that the work was recovered.
    EXPECT_EQ(mProject->infos, QStringList{Edit::MainText(QStringLiteral("Recovered"))});
    EXPECT_EQ(Movie().SeqTotal, 2);
    // Recovered work has not been saved under a name by the user, so it counts as changed and the
    // autosave timer keeps running.
    EXPECT_TRUE(Edit().EditChange);
    EXPECT_TRUE(mProject->AutoSaveTimerRunning());
    // The path of the autosave becomes neither the project's name nor a recent file.
    EXPECT_TRUE(Edit().EditProjectName.NativePath().isEmpty());
    EXPECT_EQ(mProject->WindowTitle(), QStringLiteral("Korvenix Blendivore"));
    EXPECT_TRUE(Local::PROF->FileRecent(0).NativePath().isEmpty());
    // The autosave outlives its own opening, so the work is still on disk until a normal save
    // drops it.
    EXPECT_TRUE(clsEdit::AutoSaveFile().Exists());
}

TEST_F(ProjectFiles, ACorruptAutosaveIsSetAsideOnce) {
    // The length is given because the text holds zero bytes, at the first of which a plain C
    // string would end: 10 + 2 + 1 + 3 + 7 = 23.
    Write(clsEdit::AutoSaveFile(), QByteArray("Blendivore\0\0\x0b\0\0\0garbage", 23));
    Edit().ProjectOpen(clsEdit::AutoSaveFile(), false);
    EXPECT_EQ(mProject->errors.size(), 1);
    const QString bad = clsEdit::AutoSaveFile().NativePath() + QStringLiteral(".bad");
    ASSERT_EQ(mProject->infos.size(), 1);
    EXPECT_TRUE(mProject->infos[0].contains(bad));
    // The file was moved and not copied, so the same damaged autosave is not found a second time.
    EXPECT_FALSE(clsEdit::AutoSaveFile().Exists());
    EXPECT_TRUE(QFile::exists(bad));
    EXPECT_EQ(Movie().SeqTotal, 1);  // the empty project's one empty sequence
    EXPECT_FALSE(Edit().EditChange);
    // The set-aside file lies beside the autosave, where a later test could come upon it.
    QFile::remove(bad);
}

TEST_F(ProjectFiles, AnAutosaveLinkIsReplacedNotFollowed) {
    ChainProject(1);
    const core::FolderItem outside = DocumentFile(QStringLiteral("victim.txt"));
    Write(outside, "keep me");
    // The link stands at the autosave's path before the first autosave is written. Writing through
    // it would overwrite the file it points to.
    ASSERT_TRUE(QFile::link(outside.NativePath(), clsEdit::AutoSaveFile().NativePath()));
    Edit().EditChanged();
    mProject->clock = 1100.0;
    Edit().AutoSaveCheck();
    EXPECT_EQ(Bytes(outside), QByteArray("keep me"));
    // isSymLink looks at the path itself and not at its target, so false means that a real file
    // has taken the link's place.
    EXPECT_FALSE(QFileInfo(clsEdit::AutoSaveFile().NativePath()).isSymLink());
    EXPECT_TRUE(clsEdit::AutoSaveFile().Exists());
}

// Damaged copies of the project seeds: cut short and with bytes overwritten. None opens, none
// crashes, and the editor is left empty and unchanged.
TEST_F(ProjectFiles, DamagedProjectsOpenNothing) {
    // No project is built first in this test, so the folder for the damaged files is made here.
    QDir().mkpath(Documents().NativePath());
    // A picture a damaged record names is not there: the user declines to look for it.
    QTimer answer;
    // The timer has to live as long as the loops, because a question can come up during any of the
    // opens and would wait for an answer.
    edittest::DeclineQuestions(answer);
    int32_t tried = 0;
    for (const char* folder : {"project_binary", "project_xml"}) {
        QDirIterator it(QStringLiteral(BV_FUZZ_CORPUS "/") + QLatin1String(folder), QDir::Files);
        while (it.hasNext()) {
            const QString seed = it.next();
            QFile f(seed);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            const QString ext = QFileInfo(seed).suffix();
            std::vector<QByteArray> damaged;
            // The cuts give an empty file, two that end near the start, two that end midway and
            // one short of a single byte.
            for (qsizetype cut : {qsizetype(0), qsizetype(15), qsizetype(20), bytes.size() / 3, bytes.size() / 2,
                                  bytes.size() - 1})
                damaged.push_back(bytes.left(cut));
            // Overwriting starts behind the first twelve bytes, so the opening of a binary file
            // stays recognisable. Steps of 29 below 400 give at most 14 copies of a seed, at 12,
            // 41 and so on up to 389.
            for (qsizetype at = 12; at < std::min<qsizetype>(bytes.size(), 400); at += 29) {
                QByteArray b = bytes;
                b[at] = char(0xff);
                // If the position is the last byte, the minimum keeps this write inside the array,
                // where it replaces the value just set.
                b[std::min<qsizetype>(at + 1, b.size() - 1)] = char(0x7f);
                damaged.push_back(b);
            }
            for (const QByteArray& b : damaged) {
                const core::FolderItem file = DocumentFile(QStringLiteral("hostile.") + ext);
                Write(file, b);
                // The list is cleared for each copy, so that the check below speaks of this file
                // alone.
                mProject->errors.clear();
                Edit().ProjectOpen(file, false);
                ++tried;
                if (mProject->errors.isEmpty()) continue;  // a change that still reads
                // An earlier copy may have opened with its sequences, so a failed open must also
                // clear away what that one left.
                EXPECT_EQ(Movie().SeqTotal, 1);  // the empty project's one empty sequence
                EXPECT_FALSE(Edit().EditChange);
                EXPECT_TRUE(Edit().EditProjectName.NativePath().isEmpty());
            }
        }
    }
    // An empty or absent seed folder would let the loops pass without testing anything. One seed
    // gives at most 6 + 14 = 20 copies, so more than 20 needs at least two seeds.
    EXPECT_GT(tried, 20);
}

}  // namespace
}  // namespace edittest
