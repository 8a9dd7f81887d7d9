// The packer's window off screen on the real engine: the fresh window, the size fields, the sound
// button, the list's moves, duplicates and deletes, the list-file buttons, and the whole window with
// a list against its kept picture.
#include "tests/editor/dialogs/packer/PackerFixture.h"
#include "tests/editor/foundation/ModalHelper.h"

#include "editor/dialogs/SourceListEditor.h"
#include "editor/foundation/settings/CommonTemporaryFolder.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace packertest {
namespace {

// The tests drive the window by real clicks and keys. The dialogs it would open are answered from
// mOpenAnswers and mSaveAnswers, one entry for each dialog; with no answer left a dialog counts as
// cancelled. What the window asked, reported or suggested is read back from mQuestions, mErrors
// and mSaveSuggested.
class PackerWindow : public PackerFixture {
protected:
    // A size is taken when its field loses the focus, so the text is typed and the focus then
    // moved away. The Delete key matters for an empty text: keyClicks sends nothing for it, and
    // the selected old text would stay. Events run after each change of focus, before the caller
    // looks at the result. Window() must have been called first, as mWindow is used.
    void TypeAndLeave(TextFieldAS* field, const QString& text) {
        field->setFocus();
        QApplication::processEvents();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        mWindow->cmdPack->setFocus();  // Tab would do the same
        QApplication::processEvents();
    }
    // Writes five pictures of one size that differ by name, so a row's name alone tells where it
    // went. They are returned in the order A to E and are not yet in the list.
    std::vector<core::FolderItem> Five() {
        std::vector<core::FolderItem> files;
        for (const char* n : {"A", "B", "C", "D", "E"})
            files.push_back(Picture(QString::fromLatin1(n) + QStringLiteral(".png"), 40, 30));
        return files;
    }
};

// The stored format counts from 1 and the rows from 0, so 3 shows row 2. Stored 1 and 5 mean the
// greyed rows 0 and 4 and fall back to row 1; 8 lies past the seven rows and shows the last, row
// 6.
TEST_F(PackerWindow, AFreshWindowShowsAnEmptyListAndTheStoredFormat) {
    // A stored format this system cannot write (AVI, screen saver) shows the first that it can.
    for (const auto& [stored, row] : std::vector<std::pair<int, int>>{{3, 2}, {1, 1}, {5, 1}, {7, 6}, {8, 6}}) {
        // Stored before Window() is called, because the opening window picks its row from it.
        Local::PROF->PackFormat(stored);
        frmPacker& w = Window();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Image Sequence Packer"));
        EXPECT_EQ(w.size(), QSize(632, 396));
        EXPECT_EQ(w.lstFile->count(), 0);
        EXPECT_TRUE(w.txtSize[0]->text().isEmpty());
        EXPECT_TRUE(w.txtSize[1]->text().isEmpty());
        EXPECT_FALSE(w.lblItem->isVisible());
        EXPECT_TRUE(w.cmdFile[0]->isEnabled());
        // Buttons 1 to 4 (delete, move up, move down, duplicate) act on selected rows and stay off
        // while there are none; button 0 adds files and needs no selection.
        for (int i = 1; i <= 4; ++i) EXPECT_FALSE(w.cmdFile[size_t(i)]->isEnabled()) << i;
        EXPECT_EQ(w.cmdPack->text(), QStringLiteral("Pack"));
        EXPECT_EQ(w.cmdSound->text(), QStringLiteral("Sound..."));
        EXPECT_EQ(w.cboFormat->count(), 7);
        EXPECT_EQ(w.cboFormat->itemText(1), QStringLiteral("Animated GIF"));
        EXPECT_EQ(w.cboFormat->currentIndex(), row) << stored;
        EXPECT_FALSE(Local::NoAutoChange);
        EXPECT_TRUE(w.cmdCancel->isDefault());
    }
}

// AVI and screen savers are listed greyed with why, as in the export's list, and the keys that
// step through the list pass over them.
TEST_F(PackerWindow, FormatsThisSystemCannotWriteAreGreyedWithWhy) {
    // Stored 2 is row 1, the first row that can be written, so the Up key below has nothing but
    // the greyed AVI row above it.
    Local::PROF->PackFormat(2);
    frmPacker& w = Window();
    // Whether a row is greyed is kept in the combo box's item model, not in the box itself, hence
    // the cast. The assertion after it stops the test before a null model is used.
    const auto* rows = qobject_cast<QStandardItemModel*>(w.cboFormat->model());
    ASSERT_TRUE(rows);
    for (int row = 0; row < w.cboFormat->count(); ++row)
        EXPECT_EQ(rows->item(row)->isEnabled(), row != 0 && row != 4) << row;
    EXPECT_EQ(w.cboFormat->itemText(0), QStringLiteral("AVI Movie \u2014 AVI movies cannot be made on this system"));
    EXPECT_EQ(w.cboFormat->itemText(4), QStringLiteral("Screen Saver \u2014 Screen savers cannot be made on this system"));
    w.cboFormat->setFocus();
    QTest::keyClick(w.cboFormat, Qt::Key_Up);
    EXPECT_EQ(w.cboFormat->currentIndex(), 1) << "no key reaches AVI";
    // From row 3 one step down would be row 4, the screen saver; the key has to land on row 5.
    w.cboFormat->setCurrentIndex(3);
    QTest::keyClick(w.cboFormat, Qt::Key_Down);
    EXPECT_EQ(w.cboFormat->currentIndex(), 5) << "the screen saver is passed over";
}

// Leaving a field is more lenient than Pack: here "300px" counts as 300, while Pack refuses the
// same text. The fraction is cut off before the range is checked, so "8192.9" is taken as 8192 and
// "1.99" becomes 1 and is refused.
TEST_F(PackerWindow, SizeFieldsTakeTwoTo8192AndHoldTheFocusOtherwise) {
    frmPacker& w = Window();
    TypeAndLeave(w.txtSize[0], QStringLiteral("1"));
    EXPECT_FALSE(w.txtSize[0]->hasFocus()) << "an empty list ignores the fields";
    Add({Picture(QStringLiteral("p.png"), 640, 480)});
    // The first picture added to an empty list sets the size, and its 640 replaces the "1" typed
    // above.
    EXPECT_EQ(w.MovieSize, QPoint(640, 480));
    EXPECT_EQ(w.txtSize[0]->text(), QStringLiteral("640"));
    const struct {
        const char* text;
        bool taken;
        int value;
    } cases[] = {{"1", false, 0}, {"8193", false, 0}, {"2", true, 2}, {"8192", true, 8192},
                 {"300px", true, 300}, {"640.7", true, 640}, {"abc", false, 0}, {"", false, 0},
                 // the number at the start of the text, after blanks, truncated toward zero
                 {"  400", true, 400}, {"500  ", true, 500}, {"+600", true, 600}, {"007", true, 7},
                 {"12 34", true, 12}, {"2.9", true, 2}, {"8192.9", true, 8192}, {"1.99", false, 0},
                 {"-300", false, 0}, {"- 5", false, 0}, {"--5", false, 0}, {"-", false, 0}, {"+", false, 0},
                 {".", false, 0}, {".5", false, 0}, {"0x20", false, 0}, {"px640", false, 0},
                 {"99999999999", false, 0},
                 // read as every number field of the program reads: an exponent, a hexadecimal "&H"
                 {"2e3", true, 2000}, {"&H100", true, 256},
                 {"320", true, 320}};  // a field left wrong keeps the focus from the other
    // The order of the table counts: both fields go through all of it, and the good "320" at its
    // end frees the focus from the width field before the height field's turn.
    for (int field = 0; field < 2; ++field)
        for (const auto& c : cases) {
            // Taken anew for each case, since a refused text must leave the last good number in
            // force: "abc" comes after "640.7", so the side stays 640.
            const QPoint before = w.MovieSize;
            TypeAndLeave(w.txtSize[size_t(field)], QString::fromLatin1(c.text));
            EXPECT_EQ(w.txtSize[size_t(field)]->hasFocus(), !c.taken) << c.text;
            const int now = field == 0 ? w.MovieSize.x() : w.MovieSize.y();
            EXPECT_EQ(now, c.taken ? c.value : (field == 0 ? before.x() : before.y())) << c.text;
            // The text is never rewritten to the number read from it: "640.7" stays in the field
            // while 640 is used.
            EXPECT_EQ(w.txtSize[size_t(field)]->text(), QString::fromLatin1(c.text));
        }
}

TEST_F(PackerWindow, ACancelledSoundDialogKeepsTheSoundButDropsItsConversion) {
    frmPacker& w = Window();
    const core::FolderItem tone = Tone(QStringLiteral("tone.wav"));
    const core::FolderItem converted = Common::TemporaryFolder().Child(QStringLiteral("tone_conv.wav"));
    // Puts an empty file where the conversion of tone.wav would lie, so the test can see it
    // removed without converting anything. ASSERT_TRUE returns from the lambda alone, which is why
    // the lambda returns nothing; the file is closed when it ends.
    auto convert = [&converted] {
        QFile made(converted.NativePath());
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    };
    mOpenAnswers = {tone};
    QTest::mouseClick(w.cmdSound, Qt::LeftButton);
    EXPECT_EQ(w.PackSound, tone);
    convert();
    QTest::mouseClick(w.cmdSound, Qt::LeftButton);  // cancelled
    EXPECT_EQ(w.PackSound, tone);
    EXPECT_FALSE(converted.Exists());
    // New on an unchanged list asks nothing, and still drops the sound and its conversion.
    convert();
    QTest::mouseClick(w.cmdList[3], Qt::LeftButton);
    EXPECT_TRUE(mQuestions.isEmpty());
    EXPECT_TRUE(w.PackSound.IsNull());
    EXPECT_FALSE(converted.Exists());
}

// The first Save ties the list to a file, and later saves go there without a dialog. Save As asks
// each time, and cancelling it leaves that tie as it was.
TEST_F(PackerWindow, SaveWritesBackToItsFileAndSaveAsSuggestsIt) {
    frmPacker& w = Window();
    const core::FolderItem a = Picture(QStringLiteral("A.png"), 8, 8), b = Picture(QStringLiteral("B.png"), 8, 8);
    Add({a});
    const core::FolderItem list = Doc(QStringLiteral("kept.bll"));
    mSaveAnswers = {list};
    QTest::mouseClick(w.cmdList[1], Qt::LeftButton);  // Save: a dialog, as the list has no file yet
    EXPECT_EQ(mSaveSuggested, QStringList{QStringLiteral("new.bll")});
    EXPECT_EQ(w.EditListFile, list);
    Add({b});
    // Moving B above A marks the list changed and gives the second Save an order that differs from
    // the first, so the bytes read below prove that the file was written again.
    Select({1});
    QTest::mouseClick(w.cmdFile[2], Qt::LeftButton);  // B A
    EXPECT_TRUE(w.mChanged);
    QTest::mouseClick(w.cmdList[1], Qt::LeftButton);  // Save: back to the file, no dialog
    EXPECT_EQ(mSaveSuggested.size(), 1);
    EXPECT_FALSE(w.mChanged);
    QFile saved(list.NativePath());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The format is one native path to a line in UTF-8, in the order of the rows, with a line
    // break after the last as well. No sound was chosen, so no line follows the pictures.
    EXPECT_EQ(saved.readAll(), (b.NativePath() + u'\n' + a.NativePath() + u'\n').toUtf8());
    QTest::mouseClick(w.cmdList[2], Qt::LeftButton);  // Save As, cancelled
    EXPECT_EQ(mSaveSuggested.last(), QStringLiteral("kept.bll"));
    EXPECT_EQ(w.EditListFile, list);
    // An empty list saves nothing.
    QTest::mouseClick(w.cmdList[3], Qt::LeftButton);
    QTest::mouseClick(w.cmdList[1], Qt::LeftButton);
    QTest::mouseClick(w.cmdList[2], Qt::LeftButton);
    // The two are the first Save and the cancelled Save As; the two clicks on the empty list added
    // none.
    EXPECT_EQ(mSaveSuggested.size(), 2);
}

// A list file holds one path to a line, so a name with a line break in it would read back as two
// rows. The save is refused as a whole: no file is left behind, and the list is not tied to the
// name chosen.
TEST_F(PackerWindow, APathWithALineBreakIsRefusedWithTheSaveMessage) {
    frmPacker& w = Window();
    Add({Picture(QStringLiteral("two\nlines.png"), 8, 8)});
    const core::FolderItem list = Doc(QStringLiteral("broken.bll"));
    mSaveAnswers = {list};
    QTest::mouseClick(w.cmdList[1], Qt::LeftButton);
    EXPECT_EQ(mErrors, QStringList{QStringLiteral("The list \"%1\" cannot be saved.").arg(list.NativePath())});
    EXPECT_FALSE(list.Exists());
    EXPECT_TRUE(w.EditListFile.IsNull());
}

// Numbered photos chosen together in the add dialog (the program's own, typed as the dialog hands
// a selection over, in the order of their names' text) land in the order the dialog shows them: by
// name, numbers by their value.
TEST_F(PackerWindow, PicturesChosenTogetherLandInNumberOrder) {
    QStringList typed, shown;
    for (int n : {1, 10, 11, 12, 2, 3, 9}) typed << QStringLiteral("\"Face %1.png\"").arg(n);
    for (int n : {1, 2, 3, 9, 10, 11, 12}) {
        Picture(QStringLiteral("Face %1.png").arg(n), 40, 30);
        shown << QStringLiteral("Face %1.png").arg(n);
    }
    Picture(QStringLiteral("face 4.png"), 40, 30);  // the case of a letter does not count
    typed << QStringLiteral("\"face 4.png\"");
    // Index 3 is the place after Face 1, 2 and 3 and before Face 9, where the number 4 belongs
    // whatever the case of the letter.
    shown.insert(3, QStringLiteral("face 4.png"));
    // The typed names carry no folder, so the dialog has to start in the one that holds the
    // pictures.
    Local::PROF->SourcePath(mSandbox.Documents());
    // Puts the program's own chooser back for this test, in place of the one that answers from
    // mOpenAnswers.
    frmPacker::Hooks().ChooseFiles = mSaved.ChooseFiles;
    frmPacker& w = Window();
    bool asked = false;
    // Set up before the click, because a modal dialog keeps the click from returning until it
    // closes. The field is found by the object name Qt gives it in its own file dialog; a system's
    // native dialog has no such child.
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
        asked = true;
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(field);
        field->setFocus();
        field->setText(typed.join(QLatin1Char(' ')));
        QTest::keyClick(field, Qt::Key_Return);
    });
    QTest::mouseClick(w.cmdFile[0], Qt::LeftButton);
    ASSERT_TRUE(asked) << "the add button did not open the dialog";
    EXPECT_EQ(Rows(), shown);
}

// Rows 1 and 3 (B and D) are selected in each case. Moving gathers them: up puts the block before
// A, the row above B, and down puts it after E, the row below D. Duplicating sets each copy beside
// its row and leaves the first of each pair selected, so D, once row 3, is now row 4 behind the
// second B.
TEST_F(PackerWindow, SelectedRowsMoveAndDuplicateAsOneBlock) {
    const struct {
        int button;
        QStringList rows;
        std::vector<int> selected;
        bool changed;
    } cases[] = {
        {2, {"B.png", "D.png", "A.png", "C.png", "E.png"}, {0, 1}, true},
        {3, {"A.png", "C.png", "E.png", "B.png", "D.png"}, {3, 4}, true},
        {4, {"A.png", "B.png", "B.png", "C.png", "D.png", "D.png", "E.png"}, {1, 4}, true},
    };
    for (const auto& c : cases) {
        frmPacker& w = Window();
        Add(Five());
        EXPECT_TRUE(w.mChanged) << "adding marks the list changed";
        Select({1, 3});
        QTest::mouseClick(w.cmdFile[size_t(c.button)], Qt::LeftButton);
        EXPECT_EQ(Rows(), c.rows) << c.button;
        EXPECT_EQ(SelectedRows(), c.selected) << c.button;
        EXPECT_EQ(w.mChanged, c.changed) << c.button;
        EXPECT_EQ(w.TotalFile(), int32_t(c.rows.size()));
    }
    frmPacker& w = Window();
    Add(Five());
    // Adding has marked the list changed, so it is saved first; otherwise the unmoved block below
    // could not show that it leaves the mark alone.
    mSaveAnswers = {Doc(QStringLiteral("five.bll"))};
    QTest::mouseClick(w.cmdList[1], Qt::LeftButton);
    ASSERT_FALSE(w.mChanged);
    Select({0, 2});
    QTest::mouseClick(w.cmdFile[2], Qt::LeftButton);
    EXPECT_EQ(Rows().front(), QStringLiteral("A.png")) << "a block at the top does not move";
    EXPECT_FALSE(w.mChanged);
}

// Removing some rows and removing the last one differ: the first keeps size, sound and list file,
// while the second resets the window as New does, but asks nothing although the list is marked
// changed.
TEST_F(PackerWindow, DeletingTheLastRowsResetsTheList) {
    frmPacker& w = Window();
    Add({Picture(QStringLiteral("a.png"), 50, 40), Picture(QStringLiteral("b.png"), 60, 20)});
    mOpenAnswers = {Tone(QStringLiteral("s.wav"))};
    QTest::mouseClick(w.cmdSound, Qt::LeftButton);
    // Set directly, with no such file written, just to see that the reset clears it.
    w.EditListFile = Doc(QStringLiteral("old.bll"));
    Select({0});
    QTest::keyClick(w.lstFile, Qt::Key_Delete);
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("b.png")});
    EXPECT_TRUE(SelectedRows().empty());
    EXPECT_TRUE(w.mChanged);
    EXPECT_FALSE(w.cmdFile[1]->isEnabled());
    EXPECT_EQ(w.txtSize[0]->text(), QStringLiteral("50")) << "rows remain: the sizes stay";
    Select({0});
    QTest::mouseClick(w.cmdFile[1], Qt::LeftButton);
    EXPECT_EQ(w.TotalFile(), 0);
    EXPECT_TRUE(mQuestions.isEmpty());
    EXPECT_TRUE(w.PackSound.IsNull());
    EXPECT_TRUE(w.EditListFile.IsNull());
    EXPECT_TRUE(w.txtSize[0]->text().isEmpty());
    EXPECT_EQ(w.MovieSize, QPoint(0, 0));
    EXPECT_FALSE(w.mChanged);
    EXPECT_FALSE(w.lblItem->isVisible());
}

// New on a changed list runs in a fixed order: the question, on Yes the save dialog, the write,
// then the reset. The save has to come before the reset, which empties the rows and drops the
// sound it writes.
TEST_F(PackerWindow, ListFilesSaveOpenAndAskBeforeANewList) {
    frmPacker& w = Window();
    const core::FolderItem a = Picture(QStringLiteral("A.png"), 64, 48), b = Picture(QStringLiteral("B.png"), 32, 32);
    Add({a, b});
    Select({0});
    QTest::mouseClick(w.cmdFile[4], Qt::LeftButton);  // A A B
    mOpenAnswers = {Tone(QStringLiteral("S.wav"))};
    QTest::mouseClick(w.cmdSound, Qt::LeftButton);
    // New on an unsaved list that never had a file asks about "newbll"; Yes offers "new.bll".
    mAnswer = 1;
    const core::FolderItem list = Doc(QStringLiteral("list.bll"));
    mSaveAnswers = {list};
    QTest::mouseClick(w.cmdList[3], Qt::LeftButton);
    ASSERT_EQ(mQuestions.size(), 1);
    EXPECT_TRUE(mQuestions[0].contains(QStringLiteral("\"newbll\""))) << mQuestions[0].toStdString();
    EXPECT_EQ(mSaveSuggested, QStringList{QStringLiteral("new.bll")});
    QFile saved(list.NativePath());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // A duplicated row is written as a line of its own, and the sound's path comes last, after the
    // pictures.
    const QByteArray expected = (a.NativePath() + u'\n' + a.NativePath() + u'\n' + b.NativePath() + u'\n' +
                                 Doc(QStringLiteral("S.wav")).NativePath() + u'\n').toUtf8();
    EXPECT_EQ(saved.readAll(), expected);
    EXPECT_EQ(w.TotalFile(), 0) << "the reset goes on after the save";

    // Open reads it back, previews row 0 and takes its size.
    mOpenAnswers = {list};
    QTest::mouseClick(w.cmdList[0], Qt::LeftButton);
    // The sound's line does not become a row: four lines give three rows and PackSound.
    EXPECT_EQ(Rows(), (QStringList{"A.png", "A.png", "B.png"}));
    EXPECT_EQ(w.PackSound, Doc(QStringLiteral("S.wav")));
    EXPECT_EQ(w.EditListFile, list);
    EXPECT_FALSE(w.mChanged);
    EXPECT_EQ(w.MovieSize, QPoint(64, 48));
    EXPECT_EQ(SelectedRows(), std::vector<int>{0});

    // Open, then cancel: an empty list, no sound, no list file; nothing asked for an unchanged list.
    mQuestions.clear();
    // The one answer was used up above, so this dialog is cancelled. Open has emptied the list all
    // the same, which is why a cancel does not bring the old rows back.
    QTest::mouseClick(w.cmdList[0], Qt::LeftButton);
    EXPECT_TRUE(mQuestions.isEmpty());
    EXPECT_EQ(w.TotalFile(), 0);
    EXPECT_TRUE(w.PackSound.IsNull());
    EXPECT_TRUE(w.EditListFile.IsNull());
}

TEST_F(PackerWindow, AHostileListFileIsReportedAndWritesNothing) {
    frmPacker& w = Window();
    const core::FolderItem bad = Doc(QStringLiteral("bad.bll"));
    QFile out(bad.NativePath());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // nine bytes for the first line, then the zero, 0xFF and the line break make 12.
    out.write(QByteArray("/x/a.png\n\0\xff\n", 12));
    out.close();
    const QByteArray before = QFile(bad.NativePath()).exists() ? QByteArray("there") : QByteArray();
    mOpenAnswers = {bad};
    QTest::mouseClick(w.cmdList[0], Qt::LeftButton);
    ASSERT_EQ(mErrors.size(), 1);
    EXPECT_EQ(mErrors[0], QStringLiteral("The list \"%1\" cannot be read.").arg(bad.NativePath()));
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("a.png")}) << "the rows before the fault stay";
    // The list now holds part of the file, so it counts as changed. The bytes read below show that
    // the file itself was left alone.
    EXPECT_TRUE(w.mChanged);
    QFile again(bad.NativePath());
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("/x/a.png\n\0\xff\n", 12));
}

// Escape and the title bar's close are Cancel: the window goes and drops the sound's conversion.
TEST_F(PackerWindow, EscapeAndTheTitleBarCloseCancelAndReturnCloses) {
    const core::FolderItem tone = Tone(QStringLiteral("tone.wav"));
    const core::FolderItem converted = Common::TemporaryFolder().Child(QStringLiteral("tone_conv.wav"));
    const std::function<void(frmPacker&)> ways[] = {
        [](frmPacker& w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](frmPacker& w) { EXPECT_FALSE(w.close()) << "the way out closes the window, not the event"; },
    };
    for (const auto& leave : ways) {
        frmPacker& w = Window();
        mOpenAnswers = {tone};
        QTest::mouseClick(w.cmdSound, Qt::LeftButton);
        ASSERT_EQ(w.PackSound, tone);
        // The conversion is made after the sound is chosen, as the sound button can itself drop
        // one that is already there.
        QFile made(converted.NativePath());
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.close();
        leave(w);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.result(), QDialog::Rejected);
        EXPECT_FALSE(converted.Exists()) << "Cancel drops the conversion";
    }
    frmPacker& w = Window();
    // Return presses the default button, which is Cancel in a fresh window.
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(PackerWindow, CtrlASelectsEveryRowWithoutAPreview) {
    frmPacker& w = Window();
    Add({Picture(QStringLiteral("wide.png"), 90, 30), Picture(QStringLiteral("tall.png"), 30, 90)});
    Select({0});
    QTest::mouseClick(w.cmdFile[1], Qt::LeftButton);  // one row left, none selected
    ASSERT_EQ(w.TotalFile(), 1);
    EXPECT_FALSE(w.cmdFile[1]->isEnabled());
    QTest::keyClick(w.lstFile, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(SelectedRows(), std::vector<int>{0});
    EXPECT_FALSE(w.cmdFile[1]->isEnabled()) << "the buttons wait for the next selection change";
    // This 90 is the width of wide.png, which was deleted above. A preview of the remaining
    // tall.png would have put 30 here.
    EXPECT_EQ(w.txtSize[0]->text(), QStringLiteral("90"));
}

// A picture of the list that cannot be read: its preview shows the name and, on a line of its own,
// why (the decoder's words, so two different faults draw two different lines); the size fields keep
// the last readable picture's size.
TEST_F(PackerWindow, APictureThatCannotBeReadIsPreviewedWithItsReason) {
    frmPacker& w = Window();
    const core::FolderItem good = Picture(QStringLiteral("good.png"), 90, 30);
    const core::FolderItem letter = Doc(QStringLiteral("letter.png"));
    const core::FolderItem cut = Doc(QStringLiteral("cut.png"));
    {
        // One file has no PNG signature at all, the other starts as a real PNG and breaks off
        // halfway, so the decoder fails for two different reasons. The block closes the files, and
        // with that writes them out, before the window reads them.
        QFile f(letter.NativePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Dear Sir, this is no picture.");
        QFile whole(good.NativePath()), half(cut.NativePath());
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly) && half.open(QIODevice::WriteOnly));
        const QByteArray bytes = whole.readAll();
        half.write(bytes.left(bytes.size() / 2));
    }
    Add({good, letter, cut});
    ASSERT_EQ(w.TotalFile(), 3);
    // The two text lines under the preview, as drawn into its buffer.
    const auto lines = [&w] {
        const QImage* buffer = w.P->Buffer();
        EXPECT_TRUE(buffer);
        // The lambda returns a value, so ASSERT_TRUE cannot be used in it; a missing buffer is
        // reported above and gives two empty images instead.
        if (!buffer) return std::pair<QImage, QImage>{};
        // Each line is a strip 15 pixels high, measured up from the bottom edge: with the bottom
        // at 300 the name is in rows 270 to 284 and the reason in rows 285 to 299.
        const int bottom = w.P->OrigiY() + w.P->ScaleHeight();
        return std::pair{buffer->copy(0, bottom - 30, buffer->width(), 15), buffer->copy(0, bottom - 15, buffer->width(), 15)};
    };
    const auto inked = [&w](const QImage& line) {
        const QRgb ground = w.palette().color(QPalette::Window).rgb();
        // A single pixel unlike the window's background counts as text. The mask leaves out the
        // alpha byte, which may differ between the buffer and the palette.
        for (int y = 0; y < line.height(); ++y)
            for (int x = 0; x < line.width(); ++x)
                if ((line.pixel(x, y) & 0xFFFFFF) != (ground & 0xFFFFFF)) return true;
        return false;
    };
    // The readable picture goes first, to put 90 and 30 in the fields that the two bad ones must
    // leave as they are.
    Select({0});
    ASSERT_EQ(w.txtSize[0]->text(), QStringLiteral("90"));
    Select({1});
    const auto [letterName, letterWhy] = lines();
    EXPECT_TRUE(inked(letterName));
    EXPECT_TRUE(inked(letterWhy)) << "no reason under the name";
    Select({2});
    const auto [cutName, cutWhy] = lines();
    EXPECT_TRUE(inked(cutWhy)) << "no reason under the name";
    // The strips were copied out of the buffer, so the first is still whole after the second
    // preview is drawn. The reasons are compared and not the names, which differ anyway.
    EXPECT_NE(letterWhy, cutWhy) << "the two faults were given the same words";
    EXPECT_EQ(w.txtSize[0]->text(), QStringLiteral("90"));
    EXPECT_EQ(w.txtSize[1]->text(), QStringLiteral("30"));
}

TEST_F(PackerWindow, WindowWithAListAgainstItsKeptPicture) {
    frmPacker& w = Window();
    Add({Picture(QStringLiteral("blue.png"), 320, 200, QColor(40, 80, 200)),
         Picture(QStringLiteral("green.png"), 200, 300, QColor(40, 180, 60))});
    // Fixes which preview and selection are drawn, as the comparison covers the whole window.
    Select({0});
    CompareWithKept(&w, QStringLiteral("Packer"));
}

}  // namespace
}  // namespace packertest
