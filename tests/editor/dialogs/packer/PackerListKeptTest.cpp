// The packer's list as the user built it, off screen on the real engine: pictures chosen together in
// the program's own add dialog land in the order it shows them, Sort by Name from the list's menu,
// a list saved through the program's own save dialog under the name typed, an unsaved list never
// dropped without a question, and the chosen sound shown on its button.
#include "tests/editor/dialogs/packer/PackerFixture.h"
#include "tests/editor/foundation/ModalHelper.h"

#include "editor/foundation/FileReason.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/PushButtonCP.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace packertest {
namespace {

class PackerListKept : public PackerFixture {
protected:
    // Pictures of these names in a folder of their own.
    std::vector<core::FolderItem> Pictures(const QString& folder, const QStringList& names) {
        std::vector<core::FolderItem> files;
        for (const QString& name : names) files.push_back(Picture(folder + u'/' + name, 16, 12));
        return files;
    }
    // Saves the list through the Save button into `name`, so that it is unchanged.
    void Saved(const QString& name) {
        mSaveAnswers = {Doc(name)};
        QTest::mouseClick(mWindow->cmdList[1], Qt::LeftButton);
        ASSERT_FALSE(mWindow->mChanged);
    }
    // The list's menu opened as a right click opens it, and its Sort by Name item chosen.
    void SortFromTheMenu() {
        bool shown = false;
        WhenShown<QMenu>([&shown](QMenu* menu) {
            shown = true;
            for (QAction* action : menu->actions())
                if (action->text() == QStringLiteral("Sort by Name")) menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QWidget* viewport = mWindow->lstFile->viewport();
        const QPoint at(10, 10);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &click);
        EXPECT_TRUE(shown) << "the list has no menu";
    }
};

// Each set of names is typed into the program's own add dialog in text order, as the dialog hands a
// selection over, and lands in the order the dialog shows: numbers by value, case aside, letters
// of other scripts where the user's language puts them (English here, as the C locale is).
TEST_F(PackerListKept, PicturesChosenTogetherLandAsTheDialogShowsThem) {
    const struct {
        const char* folder;
        QStringList shown;
    } cases[] = {
        {"numbers", {"Face 1.png", "Face 2.png", "Face 9.png", "Face 10.png", "Face 11.png", "Face 20.png"}},
        {"zeros", {"Face 007.png", "Face 8.png", "Face 010.png", "Face 12.png"}},
        {"case", {"apple.png", "Banana.png", "cherry.png", "DATE.png"}},
        {"scripts", {"Äpfel 2.png", "Apfel 10.png", "Olive 4.png", "Ölmühle 3.png", "Zeder.png", "Жук 1.png"}},
    };
    frmPacker::Hooks().ChooseFiles = mSaved.ChooseFiles;
    frmPacker& w = Window();
    for (const auto& c : cases) {
        const QString folder = QString::fromLatin1(c.folder);
        Pictures(folder, c.shown);
        Local::PROF->SourcePath(Doc(folder));
        QStringList typed = c.shown;
        typed.sort();
        for (QString& name : typed) name = u'"' + name + u'"';
        bool asked = false;
        WhenShown<QFileDialog>([&](QFileDialog* dialog) {
            asked = true;
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(field);
            field->setFocus();
            field->setText(typed.join(u' '));
            QTest::keyClick(field, Qt::Key_Return);
        });
        mAnswer = 0;  // the last set goes unsaved
        QTest::mouseClick(w.cmdList[3], Qt::LeftButton);
        ASSERT_EQ(w.TotalFile(), 0);
        QTest::mouseClick(w.cmdFile[0], Qt::LeftButton);
        ASSERT_TRUE(asked) << c.folder;
        EXPECT_EQ(Rows(), c.shown) << c.folder;
    }
}

TEST_F(PackerListKept, SortByNameFromTheListsMenuOrdersAsTheDialogDoes) {
    frmPacker& w = Window();
    EXPECT_EQ(w.lstFile->contextMenuPolicy(), Qt::ActionsContextMenu);
    const std::vector<core::FolderItem> files =
        Pictures(QStringLiteral("sort"), {"Face 10.png", "face 2.png", "Face 007.png", "Face 1.png", "Face 2.png"});
    Add(files);
    Saved(QStringLiteral("sort.bll"));
    Select({1, 3});  // face 2, Face 1
    SortFromTheMenu();
    EXPECT_EQ(Rows(), (QStringList{"Face 1.png", "face 2.png", "Face 2.png", "Face 007.png", "Face 10.png"}))
        << "equal names keep their order";
    EXPECT_EQ(SelectedRows(), (std::vector<int>{0, 1})) << "the chosen pictures stay chosen";
    EXPECT_EQ(w.FileList()[3], files[2]) << "the files move with their rows";
    EXPECT_TRUE(w.mChanged);
    Saved(QStringLiteral("sort.bll"));
    SortFromTheMenu();
    EXPECT_FALSE(w.mChanged) << "a sorted list is not changed by sorting it";
}

// The program's own save dialog, moved to another folder and given a name with quotes, spaces and
// letters beyond ASCII: the list is written under that whole name there, and reads back.
TEST_F(PackerListKept, SaveAsKeepsTheTypedNameWholeInTheChosenFolder) {
    frmPacker::Hooks().SaveFile = mSaved.SaveFile;
    frmPacker& w = Window();
    const std::vector<core::FolderItem> files = Pictures(QStringLiteral("p"), {"B.png", "A.png"});
    Add(files);
    const QDir chosen(Doc(QStringLiteral("Schule 5b")).NativePath());
    ASSERT_TRUE(QDir().mkpath(chosen.path()));
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {{"Klasse \"5b\" Ölmühle Zeitraffer.bll", "Klasse \"5b\" Ölmühle Zeitraffer.bll"},
                 {"Klasse \"5c\" Ölmühle", "Klasse \"5c\" Ölmühle.bll"},
                 {"'Zeit raffer' 2.bll", "'Zeit raffer' 2.bll"}};
    for (const auto& c : cases) {
        WhenShown<QFileDialog>([&](QFileDialog* dialog) {
            dialog->setDirectory(chosen);
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(field);
            field->setFocus();
            field->setText(QString::fromUtf8(c.typed));
            QTest::keyClick(field, Qt::Key_Return);
        });
        QTest::mouseClick(w.cmdList[2], Qt::LeftButton);
        const core::FolderItem written(chosen.filePath(QString::fromUtf8(c.written)));
        EXPECT_EQ(w.EditListFile, written) << c.typed;
        EXPECT_TRUE(written.Exists()) << c.typed;
        EXPECT_FALSE(w.mChanged);
    }
    EXPECT_EQ(chosen.entryList(QDir::Files).size(), 3) << chosen.entryList(QDir::Files).join(u'|').toStdString();
    EXPECT_TRUE(mErrors.isEmpty()) << mErrors.join(u'|').toStdString();
    // Read back.
    mOpenAnswers = {core::FolderItem(chosen.filePath(QStringLiteral("Klasse \"5b\" Ölmühle Zeitraffer.bll")))};
    QTest::mouseClick(w.cmdList[0], Qt::LeftButton);
    EXPECT_EQ(w.FileList(), files);
    EXPECT_EQ(Rows(), (QStringList{"B.png", "A.png"}));
}

// A name longer than the file system takes is refused with a message naming the file and the
// system's reason; the list keeps its state.
TEST_F(PackerListKept, ANameTheFileSystemCannotTakeIsRefusedWithTheReason) {
    frmPacker& w = Window();
    Add(Pictures(QStringLiteral("p"), {"A.png"}));
    const core::FolderItem list = Doc(QString(300, u'ö') + QStringLiteral(".bll"));
    mSaveAnswers = {list};
    QTest::mouseClick(w.cmdList[2], Qt::LeftButton);
    ASSERT_EQ(mErrors.size(), 1);
    EXPECT_TRUE(mErrors[0].startsWith(QStringLiteral("The list \"%1\" cannot be saved.\n").arg(list.NativePath())))
        << mErrors[0].toStdString();
    EXPECT_TRUE(mErrors[0].endsWith(Common::SystemReason(ENAMETOOLONG))) << mErrors[0].toStdString();
    EXPECT_TRUE(w.EditListFile.IsNull());
    EXPECT_TRUE(w.mChanged);
}

// Every edit of the pictures or the sound marks the list changed; the list is then never dropped
// without a question. Cancel keeps it as it is, No drops it, Yes saves it first.
TEST_F(PackerListKept, AnUnsavedListIsAskedForBeforeItGoes) {
    const core::FolderItem tone = Tone(QStringLiteral("tone.wav"));
    const std::vector<core::FolderItem> five = Pictures(QStringLiteral("five"), {"E.png", "D.png", "C.png", "B.png", "A.png"});
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"add", [&] { Add({five[0]}); }},
        {"remove", [&] { Select({1}); QTest::mouseClick(mWindow->cmdFile[1], Qt::LeftButton); }},
        {"move", [&] { Select({1}); QTest::mouseClick(mWindow->cmdFile[2], Qt::LeftButton); }},
        {"duplicate", [&] { Select({1}); QTest::mouseClick(mWindow->cmdFile[4], Qt::LeftButton); }},
        {"sort", [&] { SortFromTheMenu(); }},
        {"sound", [&] { mOpenAnswers = {tone}; QTest::mouseClick(mWindow->cmdSound, Qt::LeftButton); }},
    };
    for (const auto& [name, edit] : edits) {
        frmPacker& w = Window();
        Add(five);
        EXPECT_TRUE(w.mChanged) << "adding marks the list";
        Saved(QStringLiteral("five.bll"));
        edit();
        EXPECT_TRUE(w.mChanged) << name;
    }
    using Way = std::pair<const char*, std::function<void(frmPacker&)>>;
    const Way ways[] = {
        {"New", [](frmPacker& w) { QTest::mouseClick(w.cmdList[3], Qt::LeftButton); }},
        {"Open", [](frmPacker& w) { QTest::mouseClick(w.cmdList[0], Qt::LeftButton); }},
        {"Cancel", [](frmPacker& w) { QTest::mouseClick(w.cmdCancel, Qt::LeftButton); }},
        {"Escape", [](frmPacker& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"close", [](frmPacker& w) { w.close(); }},
    };
    const QStringList rows{"E.png", "D.png", "C.png", "B.png", "A.png"};
    for (const auto& [way, leave] : ways) {
        for (const int32_t answer : {-1, 0, 1}) {
            frmPacker& w = Window();
            Add(five);
            mQuestions.clear();
            mAnswer = answer;
            const core::FolderItem list = Doc(QStringLiteral("%1 %2.bll").arg(QString::fromLatin1(way)).arg(answer));
            mSaveAnswers = {list};
            leave(w);
            ASSERT_EQ(mQuestions, QStringList{QStringLiteral("Save the changes to \"newbll\"?")}) << way << answer;
            const bool stays = answer == -1;
            const bool window = std::string(way) != "New" && std::string(way) != "Open";
            EXPECT_EQ(w.isVisible(), stays || !window) << way << answer;
            if (stays) {
                EXPECT_EQ(Rows(), rows) << way << " Cancel keeps the list";
                EXPECT_TRUE(w.mChanged) << way;
            } else if (!window) {
                EXPECT_EQ(w.TotalFile(), 0) << way << answer;
            }
            EXPECT_EQ(list.Exists(), answer == 1) << way << answer;
        }
    }
    // Yes with the save dialog cancelled keeps the window and its list, as the editor's close does.
    frmPacker& w = Window();
    Add(five);
    mAnswer = 1;
    mSaveAnswers.clear();
    QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Rows(), rows);
}

// The question is the program's own box: its Cancel keeps the list, and Return in the list (Cancel
// being the window's default button) neither closes the window nor asks.
TEST_F(PackerListKept, TheProgramsQuestionCancelsAndReturnInTheListStays) {
    frmPacker::Hooks().YesNoCancel = mSaved.YesNoCancel;
    frmPacker& w = Window();
    Add(Pictures(QStringLiteral("p"), {"A.png", "B.png"}));
    ASSERT_TRUE(w.lstFile->hasFocus());
    QTest::keyClick(w.lstFile, Qt::Key_Return);
    QTest::keyClick(w.lstFile, Qt::Key_Enter);
    EXPECT_TRUE(w.isVisible()) << "Return in the list closed the window";
    QString asked;
    WhenShown<QMessageBox>([&asked](QMessageBox* box) {
        asked = box->text();
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::RejectRole) button->click();
    });
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(asked, QStringLiteral("Save the changes to \"newbll\"?"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.TotalFile(), 2);
}

TEST_F(PackerListKept, TheSoundIsShownByNameOnItsButton) {
    frmPacker& w = Window();
    const core::FolderItem tone = Tone(QStringLiteral("tone.wav"));
    const core::FolderItem longer = Tone(QStringLiteral("Geburtstag bei Oma in der Ölmühle, Sommer.wav"));
    EXPECT_EQ(w.cmdSound->text(), QStringLiteral("Sound..."));
    mOpenAnswers = {tone};
    QTest::mouseClick(w.cmdSound, Qt::LeftButton);
    EXPECT_EQ(w.cmdSound->text(), QStringLiteral("\u266A tone.wav"));
    EXPECT_EQ(w.cmdSound->toolTip(), tone.NativePath());
    mOpenAnswers = {longer};
    QTest::mouseClick(w.cmdSound, Qt::LeftButton);
    const QString shown = w.cmdSound->text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("\u266A Ge")) && shown.endsWith(QStringLiteral(".wav")) &&
                shown.contains(QChar(0x2026)))
        << shown.toStdString();
    EXPECT_LE(w.cmdSound->fontMetrics().horizontalAdvance(shown), w.cmdSound->width());
    EXPECT_EQ(w.cmdSound->toolTip(), longer.NativePath());
    // Saved with the list, read back with it, and cleared by New.
    Add(Pictures(QStringLiteral("p"), {"A.png"}));
    Saved(QStringLiteral("with sound.bll"));
    QTest::mouseClick(w.cmdList[3], Qt::LeftButton);
    EXPECT_EQ(w.cmdSound->text(), QStringLiteral("Sound..."));
    EXPECT_TRUE(w.cmdSound->toolTip().isEmpty());
    mOpenAnswers = {Doc(QStringLiteral("with sound.bll"))};
    QTest::mouseClick(w.cmdList[0], Qt::LeftButton);
    EXPECT_EQ(w.cmdSound->toolTip(), longer.NativePath());
    // Deleting the last picture drops the list and its sound, visibly.
    Select({0});
    QTest::mouseClick(w.cmdFile[1], Qt::LeftButton);
    EXPECT_EQ(w.cmdSound->text(), QStringLiteral("Sound..."));
}

}  // namespace
}  // namespace packertest
