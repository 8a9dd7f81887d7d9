// A project moved with its files: where a file it names and that is gone is found again (by its
// path below the project's new folder, beside the project, in its "NAME files" folder), and the
// project read with its key frames' and layers' files named where they are now, the reader told of
// each; a project whose files are where it names them is read as it is.
#include "editor/project/file/MovedPictures.h"
#include "editor/project/file/ProjectOrder.h"
#include "tests/editor/project/ProjectFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace recordtest {
namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

using MovedProject = ProjectSandbox;

TEST_F(MovedProject, AMissingFileIsFoundBelowTheProjectsNewFolderBesideItOrInItsFilesFolder) {
    const core::FolderItem trip = Out(Q("new/trip"));
    for (const char* file : {"shots/a.jpg", "b.jpg", "p files/c.jpg", "f.jpg", "sub/f.jpg", "sub/g.jpg"}) {
        const core::FolderItem item = trip.Child(Q(file));
        ASSERT_TRUE(QDir().mkpath(item.Parent().NativePath()));
        WriteBytes(item, "picture");
    }
    ASSERT_TRUE(QDir().mkpath(trip.Child(Q("e.jpg")).NativePath()));
    const core::FolderItem project = trip.Child(Q("p.blp"));
    EXPECT_EQ(MovedPictures::FilesFolder(core::FolderItem(Q("/x/my.trip.blp"))), core::FolderItem(Q("/x/my.trip files")));

    const struct {
        const char* named;
        const char* found;  // below trip; "" for nothing
    } cases[] = {
        {"/old/trip/shots/a.jpg", "shots/a.jpg"},        // by its path below the project's folder
        {"/old/trip/b.jpg", "b.jpg"},                    // beside the project
        {"/old/trip/p files/c.jpg", "p files/c.jpg"},    // in the folder of copies, by its path
        {"/somewhere/else/c.jpg", "p files/c.jpg"},      // ... and by its name
        {"/old/trip/sub/f.jpg", "sub/f.jpg"},            // the longer path before the namesake beside
        {"/old/trip/other/f.jpg", "f.jpg"},
        {"/old/g.jpg", ""},                              // not looked for in folders below by name
        {"/old/trip/e.jpg", ""},                         // a folder is no file
        {"/old/trip/gone.jpg", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        const core::FolderItem found = MovedPictures::Find(core::FolderItem(Q(c.named)), project);
        EXPECT_EQ(found, *c.found ? trip.Child(Q(c.found)) : core::FolderItem());
    }
    EXPECT_TRUE(MovedPictures::Find(core::FolderItem(Q("/old/trip/b.jpg")), core::FolderItem()).IsNull());
}

// Keeps the files the reader is told were found elsewhere.
class FoundFiles : public MovieCounter {
public:
    void FileFound(const core::FolderItem& named, const core::FolderItem& found) override {
        told.emplace_back(named.NativePath(), found.NativePath());
    }
    std::vector<std::pair<QString, QString>> told;
};

TEST_F(MovedProject, IsReadWithItsFilesWhereTheyAreNow) {
    const core::FolderItem trip = Out(Q("trip"));
    const ProjectContent content = TwoSequencesAround(trip);
    ASSERT_EQ(SaveProjectContent(trip.Child(Q("p.blp")), content), ProjectError::None);

    // Moved to another folder under another name; the folder it was saved in is gone.
    ASSERT_TRUE(QDir().mkpath(Out(Q("elsewhere")).NativePath()));
    ASSERT_TRUE(QDir().rename(trip.NativePath(), Out(Q("elsewhere/moved")).NativePath()));
    const core::FolderItem moved = Out(Q("elsewhere/moved"));

    ProjectContent read;
    ASSERT_EQ(OpenProjectContent(moved.Child(Q("p.blp")), read), ProjectError::None);
    const StoredSequence& again = *read.Sequences[0];
    EXPECT_EQ(again.Frames[0]->File, moved.Child(Q("anna.png")));
    EXPECT_EQ(again.Frames[1]->File, moved.Child(Q("p files/ben.jpg")));
    EXPECT_EQ(read.Sequences[1]->Frames[1]->File, moved.Child(Q("anna.png")));
    EXPECT_EQ(again.mSeqStuff[1]->File, moved.Child(Q("p files/mask.png")));
    EXPECT_EQ(read.Movie.mStuff[0]->File, moved.Child(Q("layers/background.png")));
    EXPECT_EQ(read.Movie.mStuff[6]->File, moved.Child(Q("tone.wav")));

    // The reader is told of each record's file found elsewhere (the picture of two key frames
    // twice); of none once a save names them where they are.
    FoundFiles found;
    ASSERT_EQ(ReadProject(moved.Child(Q("p.blp")), found), ProjectError::None);
    EXPECT_EQ(found.told.size(), 6u);
    for (const auto& [was, now] : found.told) {
        ASSERT_TRUE(was.startsWith(trip.NativePath() + QLatin1Char('/'))) << was.toStdString();
        EXPECT_EQ(now, moved.NativePath() + was.sliced(trip.NativePath().size()));
    }
    const core::FolderItem resaved = moved.Child(Q("p.blp"));
    ASSERT_EQ(SaveProjectContent(resaved, read), ProjectError::None);
    FoundFiles none;
    ASSERT_EQ(ReadProject(resaved, none), ProjectError::None);
    EXPECT_TRUE(none.told.empty());
}

}  // namespace
}  // namespace recordtest
