// The installed curves as the curve windows copy them into the user's curve folder: only names the
// user lacks, never over the user's own file or folder of that name, a deleted one back at the next
// copy, files of the other kind left, and the curves the build installs read back as curve_tool
// writes them, the same bytes on every run.
#include "editor/effects/CurveFile.h"
#include "editor/effects/CurveFileFolders.h"
#include "editor/foundation/CommonFolders.h"

#include "tests/support/OwnTool.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Runs the copying of installed curves between two folders in a temporary directory of the test's
// own: app/Curve stands for the installed side and user/Curve for the user's. The tests fill them
// with short marker texts instead of real curves, call CopyInstalledCurves and read the user's
// side back, so a text found there tells which file it came from. The last two tests work on the
// curves the build installed and run the curve tool as a separate process.
class InstalledCurves : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so each test can count on both
    // folders being there.
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(Installed().NativePath()));
        ASSERT_TRUE(QDir().mkpath(User().NativePath()));
    }
    core::FolderItem Installed() const { return Root().Child(QStringLiteral("app/Curve")); }
    core::FolderItem User() const { return Root().Child(QStringLiteral("user/Curve")); }
    core::FolderItem Root() const { return core::FolderItem(QString::fromStdString(mDir.Path())); }

    // Opening for writing empties a file that is already there. The file is closed when f goes out
    // of scope, so the bytes are on disk before the next call looks at them. A failed assertion
    // leaves only this helper, not the calling test.
    static void Put(const core::FolderItem& file, const QByteArray& bytes) {
        QFile f(file.NativePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that can't be opened gives an empty array, so a missing copy fails a comparison with
    // a marker text.
    static QByteArray Get(const core::FolderItem& file) {
        QFile f(file.NativePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList UserFiles(const QString& extension) const {
        QStringList names;
        Common::GetFileList(User(), extension, names);
        return names;
    }

    testsupport::TempDir mDir;
};

TEST_F(InstalledCurves, OnlyMissingNamesOfTheKindAreCopied) {
    Put(Installed().Child(QStringLiteral("Linear.bcv")), "installed linear");
    Put(Installed().Child(QStringLiteral("Ease In.bcv")), "installed ease");
    Put(Installed().Child(QStringLiteral("Arc.btc")), "installed arc");
    Put(User().Child(QStringLiteral("Linear.bcv")), "the user's own");
    // A folder takes the name of an installed file, so a check that looked only for regular files
    // would miss that the name is in use.
    ASSERT_TRUE(QDir().mkdir(User().Child(QStringLiteral("Ease In.bcv")).NativePath()));

    // Both curve names are already taken, so nothing is copied, and that still counts as success.
    ASSERT_TRUE(CurveFileFolders::CopyInstalledCurves(Installed(), User(), CurveFile::CurveExtension));
    EXPECT_EQ(Get(User().Child(QStringLiteral("Linear.bcv"))), QByteArray("the user's own"));
    EXPECT_TRUE(User().Child(QStringLiteral("Ease In.bcv")).IsFolder());
    EXPECT_FALSE(User().Child(QStringLiteral("Arc.btc")).Exists());

    // The second call differs only in the extension, which is what lets Arc.btc through now.
    ASSERT_TRUE(CurveFileFolders::CopyInstalledCurves(Installed(), User(), CurveFile::TrackExtension));
    EXPECT_EQ(Get(User().Child(QStringLiteral("Arc.btc"))), QByteArray("installed arc"));
}

TEST_F(InstalledCurves, ADeletedInstalledCurveComesBackAtTheNextCopy) {
    Put(Installed().Child(QStringLiteral("Linear.bcv")), "installed linear");
    ASSERT_TRUE(CurveFileFolders::CopyInstalledCurves(Installed(), User(), CurveFile::CurveExtension));
    // With the file gone the name is missing again, just as before the first copy.
    ASSERT_TRUE(QFile::remove(User().Child(QStringLiteral("Linear.bcv")).NativePath()));
    ASSERT_TRUE(CurveFileFolders::CopyInstalledCurves(Installed(), User(), CurveFile::CurveExtension));
    EXPECT_EQ(Get(User().Child(QStringLiteral("Linear.bcv"))), QByteArray("installed linear"));
    // A copy of a read-only installed file is the user's to change.
    EXPECT_TRUE(QFile::permissions(User().Child(QStringLiteral("Linear.bcv")).NativePath()) & QFile::WriteOwner);
}

TEST_F(InstalledCurves, AMissingInstalledFolderCopiesNothingAndAFailedCopyIsReported) {
    // No installed folder means nothing to copy, which is a success and not an error.
    EXPECT_TRUE(CurveFileFolders::CopyInstalledCurves(Root().Child(QStringLiteral("none")), User(),
                                                      CurveFile::CurveExtension));
    EXPECT_TRUE(UserFiles(QStringLiteral(".bcv")).isEmpty());
    // Without a file to copy, the next call would have nothing to fail on.
    Put(Installed().Child(QStringLiteral("Linear.bcv")), "installed linear");
    // The parent folder "gone" was never made, so the copy has nowhere to go and the result must
    // be false.
    EXPECT_FALSE(CurveFileFolders::CopyInstalledCurves(Installed(), Root().Child(QStringLiteral("gone/Curve")),
                                                       CurveFile::CurveExtension));
}

TEST_F(InstalledCurves, TheBuildsCurvesReadBackAndAreWrittenTheSameEveryTime) {
    const core::FolderItem built(QStringLiteral(BV_INSTALLED_CURVE_DIR));
    QStringList curves, tracks;
    // The counts are lower limits, so more curves may be added, while an empty folder can't let
    // the loops below pass without checking anything.
    ASSERT_GE(Common::GetFileList(built, CurveFile::CurveExtension, curves), 4);
    ASSERT_GE(Common::GetFileList(built, CurveFile::TrackExtension, tracks), 3);
    for (const QString& name : curves) {
        CurvePack c;
        // Load returns the error text, and an empty string means success.
        EXPECT_EQ(CurveFile::Load(built.Child(name).NativePath(), c), QString()) << name.toStdString();
    }
    for (const QString& name : tracks) {
        TrackCurvePack t;
        EXPECT_EQ(CurveFile::Load(built.Child(name).NativePath(), t), QString()) << name.toStdString();
    }
    // The tool gets a folder that does not exist yet, so what is compared below comes from this
    // run.
    const core::FolderItem again = Root().Child(QStringLiteral("again"));
    ASSERT_EQ(testsupport::RunOwnTool(QStringLiteral(BV_CURVE_TOOL), {QStringLiteral("install"), again.NativePath()}).exitCode, 0);
    for (const QString& name : curves + tracks)
        EXPECT_EQ(Get(again.Child(name)), Get(built.Child(name))) << name.toStdString();
}

TEST_F(InstalledCurves, TheToolDumpsPointsAsJsonOrSaysWhyNot) {
    const core::FolderItem built(QStringLiteral(BV_INSTALLED_CURVE_DIR));
    auto dump = [](const core::FolderItem& file) {
        return testsupport::RunOwnTool(QStringLiteral(BV_CURVE_TOOL), {QStringLiteral("dump"), file.NativePath()});
    };
    const testsupport::OwnToolRun curve = dump(built.Child(QStringLiteral("Linear.bcv")));
    EXPECT_EQ(curve.exitCode, 0);
    // The whole output is compared, including spaces and the closing line break, so a change of
    // layout shows up as well as a change of values.
    EXPECT_EQ(curve.out, QByteArray("{\"kind\": \"curve\", \"style\": 1, \"points\": [[0, 0], [255, 255]]}\n"));
    const testsupport::OwnToolRun track = dump(built.Child(QStringLiteral("Arc.btc")));
    EXPECT_EQ(track.exitCode, 0);
    EXPECT_EQ(track.out, QByteArray("{\"kind\": \"track\", \"tension\": 10, \"points\": [[0, 0], [127.5, -60], [255, 0]]}\n"));
    const core::FolderItem bad = Root().Child(QStringLiteral("bad.bcv"));
    // The bytes are the mark BLCV, version 1, a zero word, count 1 and style 0, then a single
    // byte. A curve needs at least two points, so the count alone is enough to refuse it.
    Put(bad, QByteArray::fromHex("424c4356010000000100000000"));
    const testsupport::OwnToolRun refused = dump(bad);
    EXPECT_EQ(refused.exitCode, 1);
    // A refused file puts nothing on standard output, so a reader of the JSON gets no half-written
    // record; the reason goes to the error output.
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_TRUE(refused.err.contains("point count 1"));
}

}  // namespace
