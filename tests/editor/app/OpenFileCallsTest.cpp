// The editor's open asks the file system about each distinct picture a project shows a few times,
// not again for every key frame that shows it: the open of a project of many sequences over two
// pictures asks no more of them than the open of one sequence over the same two, in the editor's
// own code and in the engine's alike, and reading the binary file seeks no more either.
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/project/file/ProjectContent.h"
#include "tests/editor/app/AppSandbox.h"
#include "tests/support/FileSystemCalls.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace apptest {
namespace {

class OpenFileCalls : public AppSandbox {
protected:
    // The project saved as `one` with its one sequence `copies` times over, as `name`.
    core::FolderItem Copies(const core::FolderItem& one, int copies, const std::string& name) {
        ProjectContent many;
        for (int k = 0; k < copies; ++k) {
            ProjectContent content;
            EXPECT_EQ(OpenProjectContent(one, content), ProjectError::None);
            if (content.Sequences.empty()) return {};
            if (k == 0) {
                many.Head = content.Head;
                many.Movie = content.Movie;
            }
            many.Sequences.push_back(std::move(content.Sequences[0]));
        }
        many.Movie.SeqTotal = copies;
        const core::FolderItem file(QString::fromStdString(data.File(name)));
        EXPECT_EQ(SaveProjectContent(file, many), ProjectError::None);
        return file;
    }

    struct Calls {
        int a = 0, b = 0, seeks = 0;
    };
    // What the editor's open of `project` asked of the two pictures, and its seeks in the project
    // file (the pictures' decodes seek in theirs, once a decode, however many key frames show them).
    Calls Open(const core::FolderItem& project) {
        const testsupport::FileSystemCalls calls;
        EXPECT_TRUE(Local::EDIT->ProjectOpen(project, false)) << messages.join(QStringLiteral("; ")).toStdString();
        return {calls.StatsOf(a), calls.StatsOf(b), calls.SeeksOn(project.NativePath().toStdString())};
    }

    std::string a, b;
};

TEST_F(OpenFileCalls, EachPictureIsAskedAboutAsOftenHoweverManyKeyFramesShowIt) {
    const QString folder = QString::fromStdString(data.File("pictures"));
    StartOnTwoPicturesIn(folder);
    a = (folder + QStringLiteral("/a.png")).toStdString();
    b = (folder + QStringLiteral("/b.png")).toStdString();
    const core::FolderItem one(QString::fromStdString(data.File("one.blp")));
    ASSERT_TRUE(Local::EDIT->ProjectSave(one, false));
    ASSERT_TRUE(Local::EF[0] && Local::EF[0]->File.NativePath().toStdString() == a);
    const core::FolderItem many = Copies(one, 40, "many.blp");
    ASSERT_FALSE(many.IsNull());

    const Calls few = Open(one);
    ASSERT_EQ(Local::MORPH->SeqTotal, 1);
    const Calls lots = Open(many);
    ASSERT_EQ(Local::MORPH->SeqTotal, 40);
    // The open does ask, at least once a picture.
    EXPECT_GT(few.a, 0);
    EXPECT_GT(few.b, 0);
    EXPECT_EQ(lots.a, few.a);
    EXPECT_EQ(lots.b, few.b);
    EXPECT_LE(lots.seeks, few.seeks);
}

}  // namespace
}  // namespace apptest
