// Point files: the documented example byte for byte, round trips, the reader's tolerance of what
// people write by hand, and its limits (dots, header counts, line ends, the file's place).
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/PointFile.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/editor/model/FrameSandbox.h"

#include <QDir>
#include <QFile>
#include <QAbstractButton>
#include <QMessageBox>

namespace frametest {
namespace {

using PointFiles = FrameSandbox;

// The exact bytes an export must give: x is right-aligned in 11 columns and y in the next 12, both
// with five decimals, then the header with the number of lines, then one pair of dot indices,
// counted from 0, per line.
QByteArray Example() {
    return QByteArray("   12.50000   300.25000\n") + "   -3.25000     7.00000\n" + "# 1\n" + "0 1\n";
}

// The file closes when f goes out of scope, so its bytes are on disk before the caller imports it.
// The check on opening is an EXPECT because ASSERT cannot be used in a function that returns a
// value.
core::FolderItem Write(const profiletest::ProfileSandbox& sandbox, const QString& name, const QByteArray& text) {
    const core::FolderItem file = sandbox.Documents().Child(name);
    QFile f(file.NativePath());
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return file;
}

TEST_F(PointFiles, TheExampleByteForByteAndBack) {
    auto frame = SizedFrame(400, 400);
    AddDots(*frame, {{12.5f, 300.25f}, {-3.25f, 7}});
    // The group and the status have no place in the file, so they are set here to values that must
    // be lost: read back, the group is 0 and the dot is Paired.
    frame->PT[0].LineGroup = 3;
    frame->DotSetStatus(1, Local::Unpaired);
    frame->TotalCL = 1;
    frame->CL = {{0, 1, 1}};
    const core::FolderItem file = mSandbox.Documents().Child(QStringLiteral("example.bld"));
    ASSERT_TRUE(frame->ExportPointFile(file));
    QFile f(file.NativePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), Example());

    auto back = SizedFrame(400, 400);
    ASSERT_TRUE(back->ImportPointFile(file));
    ASSERT_EQ(back->TotalPT, 2);
    // Comparing floats exactly works because 12.5 and -3.25 have exact binary forms and fit in
    // five decimals.
    EXPECT_EQ(back->PT[0].x, 12.5f);
    EXPECT_EQ(back->PT[1].x, -3.25f);
    EXPECT_EQ(back->PT[1].Status, Local::Paired);
    EXPECT_EQ(back->PT[0].LineGroup, 0);
    EXPECT_EQ(Lines(*back), (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(Value(back->CL[0].Selected), 0);

    // A frame without dots writes nothing; one without lines writes the dots alone.
    const core::FolderItem none = mSandbox.Documents().Child(QStringLiteral("none.bld"));
    // True here means only that nothing failed, not that a file exists.
    EXPECT_TRUE(SizedFrame(10, 10)->ExportPointFile(none));
    EXPECT_FALSE(none.Exists());
    // A number wider than its column is written whole and pushes the rest along: 123456.50000
    // takes 12 characters, not 11.
    EXPECT_EQ(PointFile::Write(std::vector<Local::KEYPOINT>{{123456.5f, 1, 0, 0, 0, 0}}, {}),
              QByteArray("123456.50000     1.00000\n"));
}

TEST_F(PointFiles, ReadingWhatPeopleWrite) {
    // Only a blank parts two numbers, so "10.5\t20.25" gives no dot. Any line starting with # ends
    // the dots, even when "#12" yields no count. Counts and indices lose their fraction: 2.9 reads
    // two entries, and "1.9 0" joins dots 1 and 0. With three dots the valid indices are 0 to 2,
    // so "0 3" is dropped, while an entry missing at the end becomes 0 0.
    const struct {
        const char* name;
        const char* text;
        std::vector<std::pair<float, float>> dots;
        std::vector<std::pair<int, int>> lines;
    } cases[] = {
        {"blanks and extra words", "  10.5   20.25  extra\r\n1 2\n", {{10.5f, 20.25f}, {1, 2}}, {}},
        {"a number alone and tabs", "10.5\n10.5\t20.25\n3 4\r", {{3, 4}}, {}},
        {"a header without a blank", "1 1\n2 2\n#12\n0 1\n", {{1, 1}, {2, 2}}, {}},
        {"text after the count", "1 1\n2 2\n# 2 lines\n0 1\n1 0\n5 5\n", {{1, 1}, {2, 2}}, {{0, 1}, {1, 0}}},
        {"a fractional count", "1 1\n2 2\n# 2.9\n0 1\n1 0\n1 1\n", {{1, 1}, {2, 2}}, {{0, 1}, {1, 0}}},
        {"entries missing at the end", "1 1\n2 2\n# 3\n0 1\n1 0\n", {{1, 1}, {2, 2}}, {{0, 1}, {1, 0}, {0, 0}}},
        {"truncated ends, bad ends dropped", "1 1\n2 2\n3 3\n# 4\n2.7 -1\n1.9 0\n0 3\n9 2\n", {{1, 1}, {2, 2}, {3, 3}}, {{1, 0}}},
        {"a negative count", "1 1\n# -5\n0 0\n", {{1, 1}}, {}},
    };
    for (const auto& c : cases) {
        const PointFile::Content content = PointFile::Parse(QByteArray(c.text));
        std::vector<std::pair<float, float>> dots;
        for (const auto& d : content.dots) dots.emplace_back(d.x, d.y);
        std::vector<std::pair<int, int>> lines;
        for (const auto& l : content.lines) lines.emplace_back(int(l.Dot0), int(l.Dot1));
        EXPECT_EQ(dots, c.dots) << c.name;
        EXPECT_EQ(lines, c.lines) << c.name;
    }
    // A trillion entries asked for: the reader holds at most what a frame could.
    const PointFile::Content huge = PointFile::Parse("1 1\n2 2\n# 1000000000000\n0 1\n");
    // The limit has to apply before the count is narrowed: cut to 32 bits, 1000000000000 would
    // turn into -727379968 and give no lines at all.
    ASSERT_EQ(huge.lines.size(), 32767u);
    EXPECT_EQ(huge.lines[0].Dot1, 1);
}

TEST_F(PointFiles, ImportingIntoAFrame) {
    auto frame = SizedFrame(100, 100);
    AddDots(*frame, {{5, 5}});
    // None of these texts yields a dot, and such an import must fail without touching the dot the
    // frame already has.
    for (const char* empty : {"", "# 1\n0 0\n", "nonumbers\n\t1\t2\n"}) {
        EXPECT_FALSE(frame->ImportPointFile(Write(mSandbox, QStringLiteral("e.bld"), empty))) << empty;
        EXPECT_EQ(frame->TotalPT, 1);
    }
    // Ten dots too many shorten the import instead of failing it.
    QByteArray many;
    for (int i = 0; i < Local::kMaxDots + 10; ++i) many += QByteArray::number(i) + " 1\n";
    many += "# 1\n2040 2050\n";
    ASSERT_TRUE(frame->ImportPointFile(Write(mSandbox, QStringLiteral("many.bld"), many)));
    EXPECT_EQ(frame->TotalPT, Local::kMaxDots);
    EXPECT_EQ(frame->TotalCL, 0);  // its end 2050 lies beyond the dots kept

    // A file that moved is looked for in the project folder, then in the folder of replaced pictures.
    const core::FolderItem gone(QStringLiteral("/nowhere/dots.bld"));
    // This has to run before either folder holds a dots.bld, as only the name of the missing file
    // is used to find a substitute.
    EXPECT_FALSE(frame->ImportPointFile(gone));
    ASSERT_TRUE(QDir().mkpath(Local::PROF->ProjectPath().NativePath()));
    QFile inProject(Local::PROF->ProjectPath().Child(QStringLiteral("dots.bld")).NativePath());
    ASSERT_TRUE(inProject.open(QIODevice::WriteOnly));
    inProject.write("7 8\n");
    // Closing flushes the buffered text; otherwise the import, which opens the file itself, could
    // find it empty.
    inProject.close();
    ASSERT_TRUE(frame->ImportPointFile(gone));
    EXPECT_EQ(frame->PT[0].x, 7);
    Write(mSandbox, QStringLiteral("dots.bld"), "9 9\n");
    // Once this folder is set, its copy is the one taken: x becomes 9, not the 7 of the import
    // before.
    Local::SourceReplacePath = mSandbox.Documents();
    ASSERT_TRUE(frame->ImportPointFile(gone));
    EXPECT_EQ(frame->PT[0].x, 9);
}

TEST_F(PointFiles, AFailedExportSaysSo) {
    auto frame = SizedFrame(10, 10);
    // Without a dot the export would return true before trying to write, and no message would
    // appear.
    AddDots(*frame, {{1, 1}});
    QString shown;
    // The handler is set up before the export because the message box is modal: the export returns
    // only after Ok is clicked, and the text must be read while the box still exists.
    WhenShown<QMessageBox>([&shown](QMessageBox* box) {
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    const core::FolderItem file(QStringLiteral("/nonexistent-folder/dots.bld"));
    EXPECT_FALSE(frame->ExportPointFile(file));
    EXPECT_TRUE(shown.contains(file.NativePath()));
}

}  // namespace
}  // namespace frametest
