// The project properties window on example projects, off screen: its rows against kept tables, the
// current sequence kept, headings shaded, resizing and Escape; and the whole window against its
// kept picture.
#include "editor/dialogs/PropertyRows.h"
#include "editor/dialogs/frmProperties.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/dialogs/DialogFixture.h"
#include "tests/support/ReadableWalk.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

namespace dialogtest {
namespace {

using Properties::Row;
using Rows = std::vector<Row>;

// An ordinary row, label and value with the heading flag down. The label goes through fromUtf8, so
// it has to be UTF-8 text.
Row R(const char* label, const QString& value) { return {QString::fromUtf8(label), value, false}; }
// The empty row expected between sections: one stands before the sequence count and one before
// each sequence's heading.
Row Blank() { return {}; }

}  // namespace
}  // namespace dialogtest

namespace Properties {
// GoogleTest finds PrintTo through the namespace of its argument, so it has to stand in Properties
// beside Row; this is why the test namespace is closed and opened again around it. A failed
// comparison then prints rows as "label" "value", with a # before headings.
void PrintTo(const Row& row, std::ostream* os) {
    *os << (row.heading ? "#" : "") << '"' << row.label.toStdString() << "\" \"" << row.value.toStdString() << '"';
}
}  // namespace Properties

namespace dialogtest {
namespace {
// A heading has no value, just its text and the raised flag. Numbers start at 1, so Seq[0] is
// listed as "Sequence 1".
Row Heading(int n) { return {QStringLiteral("Sequence %1").arg(n), QString(), true}; }

class ProjectProperties : public DialogFixture {
protected:
    // A movie of `count` sequences, 640 x 480.
    void MovieOfSize(int count) {
        MovieOf(count);
        Movie().Width(640);
        Movie().Height(480);
    }
    // A 64 x 48 key frame that names a file under the sandbox's documents. The slot goes to
    // Frame(); where the picture stands in a sequence depends on the SF entry the test puts it in.
    std::shared_ptr<clsFrame> Picture(int slot, const char* name, int dots) {
        auto frame = Frame(slot, 64, 48);
        frame->File = mSandbox.Documents().Child(QString::fromLatin1(name));
        frame->DotCount(dots);
        return frame;
    }
    QString Doc(const char* name) const { return mSandbox.Documents().Child(QString::fromLatin1(name)).NativePath(); }
    // Para1 carries a layer's colour as 0xAARRGGBB. 0x40FF8000 is listed as R:255 G:128 B:0 A:64;
    // values from 0x80000000 up need the cast to int32_t.
    static std::shared_ptr<StuffPack> Layer(const core::FolderItem& file, int32_t para1) {
        auto s = std::make_shared<StuffPack>();
        s->File = file;
        s->Para1 = para1;
        return s;
    }
    // Prints the actual rows in the form of a table when a comparison fails, which is easier to
    // hold against the expected list than the one-line message.
    static void PrintRows(const Rows& rows) {
        for (const Row& r : rows)
            std::cout << (r.heading ? "# " : "  ") << r.label.toStdString() << " | " << r.value.toStdString() << "\n";
    }
};

TEST_F(ProjectProperties, OneSequenceWithoutPicturesListsItsHeadingAndLength) {
    MovieOfSize(1);
    Local::NOWSEQ->Frames(20);
    // Brings the movie's total up to date after the lengths were set on the sequences directly;
    // the second row of the list shows that total.
    Movie().CalcFrames();
    const Rows expected = {R("Movie size", "640 x 480"), R("Frames", "20"), Blank(), R("Sequences", "1"),
                           Blank(),  Heading(1), R("Frames", "20")};
    const Rows rows = Properties::ProjectRows();
    EXPECT_EQ(rows, expected);
    if (rows != expected) PrintRows(rows);
}

TEST_F(ProjectProperties, PicturesDotsAndLayersOfThreeSequencesWithTheSecondCurrent) {
    MovieOfSize(3);
    Movie().Seq[0]->SF = {Picture(0, "a.jpg", 12), Picture(1, "b.jpg", 30)};
    // The first key frame is missing, so the list must go from the heading straight to "Image 2"
    // and take the dots from the picture that is there.
    Movie().Seq[1]->SF = {nullptr, Picture(2, "c.jpg", 7)};
    // The frames held still count towards a sequence's length: 10 + 3 + 4 gives the 17 listed for
    // it, and 10 + 17 + 10 the movie's 37.
    Movie().Seq[1]->StayFrames = {3, 4};
    Movie().Seq[2]->SeqStuff(2, Layer(mSandbox.Documents().Child(QStringLiteral("mask.png")), 0));
    Movie().Seq[2]->SeqStuff(4, Layer(core::FolderItem(), 0));  // a layer without a file
    Movie().Seq[2]->SeqStuff(6, Layer(core::FolderItem(), int32_t(0x40FF8000u)));
    Movie().Seq[2]->SeqStuff(7, Layer(core::FolderItem(), int32_t(0xFF000000u)));
    Movie().Stuff(5, Layer(core::FolderItem(), int32_t(0x40FF8000u)));
    Movie().Stuff(6, Layer(mSandbox.Documents().Child(QStringLiteral("song.wav")), 0));
    for (auto& s : Movie().Seq) s->Frames(10);
    Movie().CalcFrames();
    // Listing must not disturb what is being edited. With the second of three sequences current, a
    // listing that walked through them and stayed on the last, or went back to the first, would
    // show.
    Movie().SeqSwitchOnly(1);
    const std::shared_ptr<clsSequence> current = Local::NOWSEQ;
    const std::shared_ptr<clsFrame> currentTarget = Local::EF[1];

    // Sequence 1 lists 12 dots although its pictures have 12 and 30, so the counts are not added
    // up. Sequence 3 has no pictures and therefore no "Dots" row. Its layer 4 has neither file nor
    // colour and still gets a row, "Light", with an empty value.
    const Rows expected = {
        R("Movie size", "640 x 480"), R("Frames", "37"), R("Colour", "R:255 G:128 B:0 A:64"), R("Sound", Doc("song.wav")),
        Blank(), R("Sequences", "3"),
        Blank(), Heading(1), R("Image 1", Doc("a.jpg")), R("Image 2", Doc("b.jpg")), R("Frames", "10"), R("Dots", "12"),
        Blank(), Heading(2), R("Image 2", Doc("c.jpg")), R("Frames", "17"), R("Dots", "7"),
        Blank(), Heading(3), R("Frames", "10"), R("Foreground", Doc("mask.png")), R("Light", QString()),
        R("Trail", "R:255 G:128 B:0 A:64"), R("Glow", "R:0 G:0 B:0 A:255"),
    };
    const Rows rows = Properties::ProjectRows();
    EXPECT_EQ(Local::NOWSEQ, current);
    EXPECT_EQ(Local::EF[1], currentTarget);
    // The current sequence has no first key frame, so this slot must still be empty after the
    // listing.
    EXPECT_FALSE(Local::EF[0]);
    EXPECT_EQ(rows, expected);
    if (rows != expected) PrintRows(rows);
    // Sequence layers 6 and 7 take the texts Effect7 and Effect8; Effect6 names the movie's sound.
    EXPECT_EQ(rows[22].label, Local::LAN->CommonStr(Resource::LAN_EFFECT0 + 7));
    EXPECT_EQ(rows[3].label, Local::LAN->CommonStr(Resource::LAN_EFFECT0 + 6));
}

TEST_F(ProjectProperties, TheWindowShadesHeadingsResizesAndIgnoresEscape) {
    MovieOfSize(2);
    Movie().Seq[0]->SF = {Picture(0, "a.jpg", 12), nullptr};
    Movie().Seq[0]->SF[0]->File = core::FolderItem(QStringLiteral("/home/user/Pictures/a.jpg"));  // the same in every run
    for (auto& s : Movie().Seq) s->Frames(10);
    Movie().CalcFrames();
    Movie().SeqSwitchOnly(1);
    frmProperties window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Properties"));
    // Opening the window builds the list, and the second sequence has to be current afterwards as
    // well.
    EXPECT_EQ(Local::NOWSEQ, Movie().Seq[1]);
    QTreeWidget& list = *window.lstP;
    const Rows rows = Properties::ProjectRows();
    // Stops the test on a difference, because the loop below uses one index for both the list and
    // the rows.
    ASSERT_EQ(list.topLevelItemCount(), int(rows.size()));
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list.topLevelItem(i);
        EXPECT_EQ(item->text(0), rows[size_t(i)].label);
        EXPECT_EQ(item->text(1), rows[size_t(i)].value);
        // Both columns must have a background brush for a row to count as shaded; a heading shaded
        // in its first column alone would fail.
        const bool shaded = item->background(0).style() != Qt::NoBrush && item->background(1).style() != Qt::NoBrush;
        EXPECT_EQ(shaded, rows[size_t(i)].heading) << i;
    }
    // The picture is taken at the window's opening size, so it has to come before the resizing
    // below.
    CompareWithGolden(&window, QStringLiteral("Properties"));

    window.resize(700, 400);
    QApplication::processEvents();
    // The list grows with the window and keeps 20 pixels at each side: 700 - 40 = 660. The button
    // keeps its size and stays in the lower right corner: 602 + 78 = 680 and 360 + 20 = 380, both
    // 20 short of the window's edges.
    EXPECT_EQ(At(&window, window.lstP), QRect(20, 14, 660, 334));
    EXPECT_EQ(At(&window, window.cmdOK), QRect(602, 360, 78, 20));
    // Smaller than the window allows; it stops at its minimum of 300 x 200.
    window.resize(100, 100);
    EXPECT_EQ(window.size(), QSize(300, 200));
    QTest::mouseClick(window.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

// A path longer than its column loses its start, never the file's name, the whole path in the row's
// tool tip; the value column ends inside the list, so nothing is cut at its right; every other text
// of the window shows whole.
TEST_F(ProjectProperties, ALongPathKeepsItsFileNameWholeAndTheWholePathInItsToolTip) {
    MovieOfSize(2);
    const QString name = QStringLiteral("Portrait of the family on the beach.jpg");
    const QString path = QStringLiteral("/home/user/Pictures/Holidays 2026/At the seaside/") + name;
    Movie().Seq[0]->SF = {Picture(0, "a.jpg", 3), nullptr};
    // Replaces the sandbox file that Picture() set. The file need not exist, as the list shows
    // just its path.
    Movie().Seq[0]->SF[0]->File = core::FolderItem(path);
    for (auto& s : Movie().Seq) s->Frames(10);
    Movie().CalcFrames();
    Movie().SeqSwitchOnly(1);
    frmProperties window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QStringList faults = testsupport::UnreadableTexts(&window, QStringLiteral("Properties"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    // An exact match on column 1 shows that the item still holds the whole path; the shortening
    // happens when the cell is drawn, not in the stored text.
    const QList<QTreeWidgetItem*> found = window.lstP->findItems(path, Qt::MatchExactly, 1);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0]->toolTip(1), path);
    const QRect value = window.lstP->visualRect(window.lstP->indexFromItem(found[0], 1));
    EXPECT_LE(value.right(), window.lstP->viewport()->rect().right());
    // the text as the view shortens it for its cell (the style's margin on each side)
    const int margin = window.lstP->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, window.lstP) + 1;
    const QString shown = window.lstP->fontMetrics().elidedText(path, window.lstP->textElideMode(), value.width() - 2 * margin);
    // Makes sure the path really is too long for its cell. If it fitted, the check of its ending
    // would pass without testing any shortening.
    EXPECT_NE(shown, path);
    EXPECT_TRUE(shown.endsWith(name)) << shown.toStdString();
}

// The key frame being edited is in Local::EF and not yet in the sequence. ShowModal has to store
// it in the sequence's SF before listing, or the rows would describe the old pictures.
TEST_F(ProjectProperties, ShowModalHandsTheKeyFramesBackFirst) {
    MovieOfSize(1);
    const std::shared_ptr<clsFrame> edited = Picture(0, "edited.jpg", 3);
    Local::EF[0] = edited;
    // ShowModal returns once the window is closed, so the key press must be queued beforehand. The
    // timer fires inside the window's own event loop, where activeModalWidget() is that window.
    QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); });
    frmProperties::ShowModal(nullptr);
    EXPECT_EQ(Local::NOWSEQ->SF[0], edited);
}

}  // namespace
}  // namespace dialogtest
