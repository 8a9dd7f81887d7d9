// The source list's edits without widgets, and the wizard's rules: the build plan of a list, the
// frame count typed on the movie page and where Back leads.
#include "editor/dialogs/SourceList.h"
#include "editor/dialogs/WizardPlan.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

// Turns each letter into a path, so "AB" gives /pictures/A.jpg and /pictures/B.jpg. Nothing is
// written to disk; the list is tested on paths alone.
std::vector<core::FolderItem> Files(const QString& names) {
    std::vector<core::FolderItem> files;
    for (const QChar c : names) files.emplace_back(QStringLiteral("/pictures/") + c + QStringLiteral(".jpg"));
    return files;
}

// The inverse of Files: the first letter of each name, in row order, so order and duplicates show
// up in one short string.
QString Names(const SourceList& list) {
    QString out;
    for (const core::FolderItem& f : list.Files()) out += f.Name().left(1);
    return out;
}

SourceList ListOf(const QString& names) {
    SourceList list;
    list.Add(Files(names));
    return list;
}

// Add returns the index of the last row it appended: three files in an empty list give 2, one more
// gives 3. An empty Add gives nullopt and leaves the total at 4.
TEST(SourceList, AddAppendsInOrderDuplicatesIncludedAndNamesTheLastRow) {
    SourceList list;
    EXPECT_EQ(list.Add(Files(QStringLiteral("ABC"))), std::optional<int32_t>(2));
    EXPECT_EQ(Names(list), QStringLiteral("ABC"));
    EXPECT_EQ(list.Add(Files(QStringLiteral("B"))), std::optional<int32_t>(3));
    EXPECT_EQ(Names(list), QStringLiteral("ABCB"));
    EXPECT_EQ(list.Add({}), std::nullopt);  // a cancelled dialog
    EXPECT_EQ(list.Total(), 4);
}

// Rows in the selected column count from 0 before the edit, those in the selection column after
// it. Duplicating A and C of ABC gives AABCC with {0, 3}: the copy of A pushes C from row 2 to 3,
// and the first of each pair is selected. Moving B and D up gathers them into a block that starts
// one row above B; moving them down, the block ends one row below D.
TEST(SourceList, EditsGiveTheRowsAndSelectionOfEachCase) {
    using Rows = SourceList::Rows;
    enum Op { Delete, Duplicate, Up, Down };
    const struct {
        const char* name;
        const char* before;
        Op op;
        Rows selected;
        const char* after;
        // Here nullopt means the edit was refused and the list is unchanged, while an empty Rows
        // means rows were deleted and none is selected now.
        std::optional<Rows> selection;
    } cases[] = {
        {"delete rows 1 and 3", "ABCDE", Delete, {1, 3}, "ACE", Rows{}},
        {"delete all", "ABC", Delete, {0, 1, 2}, "", Rows{}},
        {"delete nothing selected", "ABC", Delete, {}, "ABC", std::nullopt},
        {"duplicate C", "ABC", Duplicate, {2}, "ABCC", Rows{2}},
        {"duplicate A and C", "ABC", Duplicate, {0, 2}, "AABCC", Rows{0, 3}},
        {"duplicate nothing", "ABC", Duplicate, {}, "ABC", std::nullopt},
        {"move B and D up", "ABCDE", Up, {1, 3}, "BDACE", Rows{0, 1}},
        {"move B and D down", "ABCDE", Down, {1, 3}, "ACEBD", Rows{3, 4}},
        {"move one up", "ABC", Up, {2}, "ACB", Rows{1}},
        {"move one down", "ABC", Down, {0}, "BAC", Rows{1}},
        {"up with the first row selected", "ABCDE", Up, {0, 3}, "ABCDE", std::nullopt},
        {"down with the last row selected", "ABCDE", Down, {1, 4}, "ABCDE", std::nullopt},
        {"up with nothing selected", "ABC", Up, {}, "ABC", std::nullopt},
    };
    for (const auto& c : cases) {
        SourceList list = ListOf(QString::fromLatin1(c.before));
        std::optional<Rows> result;
        switch (c.op) {
        case Delete:
            // Delete answers with a bool, so its success is turned into an empty selection to fit
            // the table.
            if (list.Delete(c.selected)) result = Rows{};
            break;
        case Duplicate: result = list.Duplicate(c.selected); break;
        case Up: result = list.MoveUp(c.selected); break;
        case Down: result = list.MoveDown(c.selected); break;
        }
        EXPECT_EQ(Names(list), QString::fromLatin1(c.after)) << c.name;
        EXPECT_EQ(result, c.selection) << c.name;
    }
}

TEST(SourceList, SelectionsOutsideTheListAreIgnored) {
    SourceList list = ListOf(QStringLiteral("ABC"));
    EXPECT_FALSE(list.Delete({-1, 7}));
    // Row 9 does not exist and 2 is already the last row, so nothing can move down.
    EXPECT_EQ(list.MoveDown({2, 2, 9}), std::nullopt);
    EXPECT_EQ(Names(list), QStringLiteral("ABC"));
}

TEST(WizardPlan, ListsMakeTheirSequences) {
    using Wizard::PlannedSequence;
    using Plan = std::vector<PlannedSequence>;
    // Task 2 chains neighbours, n files giving n - 1 sequences; task 3 takes files two by two, and
    // an odd last file gets -1 as its partner. Five files thus give four sequences or three.
    EXPECT_EQ(Wizard::BuildPlan(2, 2), (Plan{{0, 1}}));
    EXPECT_EQ(Wizard::BuildPlan(3, 2), (Plan{{0, 1}}));
    EXPECT_EQ(Wizard::BuildPlan(2, 3), (Plan{{0, 1}, {1, 2}}));
    EXPECT_EQ(Wizard::BuildPlan(3, 3), (Plan{{0, 1}, {2, -1}}));
    EXPECT_EQ(Wizard::BuildPlan(2, 5), (Plan{{0, 1}, {1, 2}, {2, 3}, {3, 4}}));
    EXPECT_EQ(Wizard::BuildPlan(3, 5), (Plan{{0, 1}, {2, 3}, {4, -1}}));
    EXPECT_TRUE(Wizard::BuildPlan(2, 1).empty());
    EXPECT_TRUE(Wizard::BuildPlan(3, 0).empty());
    EXPECT_TRUE(Wizard::BuildPlan(0, 5).empty());
}

TEST(WizardPlan, FrameCountReadsTheLeadingNumberWithinItsRange) {
    const struct {
        const char* text;
        std::optional<int32_t> frames;
    } cases[] = {
        {"999", 999}, {"1000", std::nullopt}, {"1", std::nullopt}, {"0", std::nullopt},
        {"frames", std::nullopt}, {"", std::nullopt}, {"15.9", 15}, {"2", 2}, {"  40x", 40},
        {"99999999999", std::nullopt}, {"-5", std::nullopt},
    };
    // Both bounds are included and values beyond them are refused, not clamped: 1000 gives
    // nullopt, not 999. Leading spaces are skipped and reading stops at the first character that
    // is no digit, so "15.9" is 15.
    for (const auto& c : cases) EXPECT_EQ(Wizard::FramesFromText(QString::fromLatin1(c.text), 2, 999), c.frames) << c.text;
}

TEST(WizardPlan, BackSkipsTheEditPageForListsOnly) {
    for (int task = 0; task < 4; ++task) {
        // From page 4, tasks 2 and 3 go straight to page 2; the other tasks go to page 3. The
        // remaining pages step back by one whatever the task, and page 0 yields -1.
        EXPECT_EQ(Wizard::BackTarget(4, task), task >= 2 ? 2 : 3) << task;
        EXPECT_EQ(Wizard::BackTarget(6, task), 5);
        EXPECT_EQ(Wizard::BackTarget(3, task), 2);
        EXPECT_EQ(Wizard::BackTarget(0, task), -1);
    }
    // 2044 is the largest value that fits.
    EXPECT_TRUE(Wizard::DotsFit(2044));
    EXPECT_FALSE(Wizard::DotsFit(2045));
}

}  // namespace
