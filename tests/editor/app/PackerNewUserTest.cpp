// The image packer tried as a new user would, in the running editor on a real X server and the real
// engine: Add-Ins > Image Packer, five photos and a sound packed into a movie (a width that is no
// number refused first, the photos' odd size told before the run), the list saved, a new list, the
// saved list opened again, and the same photos packed as an animated GIF; fifty numbered photos
// chosen at once in the program's own add dialog, and the unsaved list asked for.
#include "tests/editor/app/AppSandbox.h"
#include "editor/app/EditorAttach.h"
#include "editor/app/EditorProjectAttach.h"
#include "editor/app/clsSequenceList.h"
#include "editor/dialogs/packer/frmPacker.h"
#include "editor/edit/clsEdit.h"
#include "editor/export/ExportUi.h"
#include "editor/export/clsExport.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/fixtures/WaveFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>

#include <deque>

namespace apptest {
namespace {

// The output dialog answered with the files the user would type; results are not opened.
class UserChoices : public ExportUi {
public:
    std::deque<core::FolderItem> outputs;
    QStringList errors;
    std::vector<core::FolderItem> opened;
    core::FolderItem ChooseOutput(QWidget*, const core::FolderItem&, const QString&, const QString&,
                                  const QString&) override {
        if (outputs.empty()) return {};
        const core::FolderItem file = outputs.front();
        outputs.pop_front();
        return file;
    }
    void ShowError(const QString& text) override { errors << text; }
    void AutoOpenFile(const core::FolderItem& file) override { opened.push_back(file); }
};

QByteArray Tone() {
    return QByteArray::fromStdString(fixtures::WaveBytes(fixtures::SquareTone(22050, 22050, 8000), 1, 22050));
}

using PackerNewUser = AppSandbox;

TEST_F(PackerNewUser, PhotosAndASoundBecomeAMovieThenTheSavedListAGif) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    ASSERT_TRUE(Local::EDIT && Local::EXPORT);

    const QDir portraits(QStringLiteral(BV_TEST_FACES_DIR "/portraits"));
    std::vector<core::FolderItem> photos;
    for (const char* name : {"A000014.jpg", "A000022.jpg", "A000055.jpg", "A000069.jpg", "A000210.jpg"})
        photos.emplace_back(portraits.filePath(QString::fromLatin1(name)));
    const core::FolderItem folder(QString::fromStdString(data.File("work")));
    ASSERT_TRUE(QDir().mkpath(folder.NativePath()));
    const core::FolderItem sound = folder.Child(QStringLiteral("tune.wav"));
    {
        QFile out(sound.NativePath());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(Tone());
    }
    const core::FolderItem list = folder.Child(QStringLiteral("holiday.bll"));
    const core::FolderItem movie = folder.Child(QStringLiteral("holiday.mov"));
    const core::FolderItem gif = folder.Child(QStringLiteral("holiday.gif"));

    const frmPacker::Openers keep = frmPacker::Hooks();
    std::deque<core::FolderItem> opens{sound, list};
    frmPacker::Hooks().ChooseFiles = [&photos](QWidget*) { return photos; };
    frmPacker::Hooks().OpenFile = [&opens](QWidget*, const core::FolderItem&, const QString&, const QString&,
                                           const QString&) {
        if (opens.empty()) return core::FolderItem();
        const core::FolderItem file = opens.front();
        opens.pop_front();
        return file;
    };
    frmPacker::Hooks().SaveFile = [&list](QWidget*, const core::FolderItem&, const QString&, const QString&,
                                          const QString&) { return list; };
    // The packer's own messages and questions, answered Yes as the user who reads them goes on.
    QStringList told, asked;
    frmPacker::Hooks().ShowError = [&told](const QString& text) { told << text; };
    frmPacker::Hooks().YesNo = [&asked](const QString& text, QWidget*) {
        asked << text;
        return true;
    };
    auto choices = std::make_shared<UserChoices>();
    choices->outputs = {movie, gif};
    Local::EXPORT->SetUi(choices);
    Local::PROF->AutoOpen(false);

    QStringList rowsAfterOpen;
    QString movieNote;
    std::vector<bool> formatsEnabled;
    bool driven = false;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        frmPacker* w = apptest::VisibleWindow<frmPacker>();
        if (!w || driven) return;
        driven = true;
        w->cmdFile[0]->click();                  // add the photos
        w->cmdSound->click();                    // choose the sound
        if (auto* rows = qobject_cast<QStandardItemModel*>(w->cboFormat->model()))
            for (int r = 0; r < w->cboFormat->count(); ++r) formatsEnabled.push_back(rows->item(r)->isEnabled());
        w->cboFormat->setCurrentIndex(6);        // QuickTime or MPEG-4 movie
        const QString width = w->txtSize[0]->text();
        w->txtSize[0]->setText(QStringLiteral("abc"));
        w->cmdPack->click();                     // refused: the width is no number
        w->txtSize[0]->setText(width);
        w->cmdPack->click();                     // the odd size told, then the movie is written
        movieNote = w->lblDone->text();
        w->cmdList[2]->click();                  // Save As...
        w->cmdList[3]->click();                  // New
        w->cmdList[0]->click();                  // Open... the saved list
        for (int r = 0; r < w->lstFile->count(); ++r) rowsAfterOpen << w->lstFile->item(r)->text();
        w->cboFormat->setCurrentIndex(1);        // Animated GIF
        w->cmdPack->click();
        w->cmdCancel->click();
    });
    driver.start();
    Local::EDIT->MenuAddinFunc(1);  // Add-Ins > Image Packer
    driver.stop();
    frmPacker::Hooks() = keep;
    Local::EXPORT->SetUi(nullptr);
    ASSERT_TRUE(driven) << "the packer did not come up";
    EXPECT_TRUE(choices->errors.isEmpty()) << choices->errors.join(u'|').toStdString();

    const auto probe = testsupport::RunCommand({"ffprobe", "-v", "error", "-count_frames", "-show_entries",
                                                "stream=codec_type,nb_read_frames", "-of", "csv=p=0",
                                                movie.NativePath().toStdString()});
    ASSERT_EQ(probe.exitCode, 0) << probe.err;
    EXPECT_EQ(probe.out.substr(0, 8), "video,5\n");
    // The photos' 225 x 275 is odd: the movie's size was told before it was written.
    EXPECT_EQ(told, QStringList{QStringLiteral("The width \"abc\" is not a whole number from 2 to 8192.")});
    EXPECT_EQ(asked, QStringList{QStringLiteral("226 x 276 will be written: H.264 needs even sizes. Go on?")});
    EXPECT_EQ(movieNote, QStringLiteral("Finished: holiday.mov written"));
    EXPECT_EQ(formatsEnabled, (std::vector<bool>{false, true, true, true, false, true, true})) << "AVI and screen savers greyed";
    const auto size = testsupport::RunCommand({"ffprobe", "-v", "error", "-show_entries", "stream=width,height", "-of",
                                               "csv=p=0:s=x", movie.NativePath().toStdString()});
    EXPECT_EQ(size.out.substr(0, 8), "226x276\n");
    EXPECT_NE(probe.out.find("audio"), std::string::npos) << probe.out;

    QFile saved(list.NativePath());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    QByteArray expected;
    for (const core::FolderItem& photo : photos) expected += photo.NativePath().toUtf8() + '\n';
    expected += sound.NativePath().toUtf8() + '\n';
    EXPECT_EQ(saved.readAll(), expected);
    EXPECT_EQ(rowsAfterOpen, (QStringList{"A000014.jpg", "A000022.jpg", "A000055.jpg", "A000069.jpg", "A000210.jpg"}));

    const auto frames = testsupport::RunCommand({"identify", "-format", "%wx%h\n", gif.NativePath().toStdString()});
    ASSERT_EQ(frames.exitCode, 0) << frames.err;
    EXPECT_EQ(std::count(frames.out.begin(), frames.out.end(), '\n'), 5) << frames.out;
    EXPECT_EQ(choices->opened, (std::vector<core::FolderItem>{movie, gif}));
    EXPECT_EQ(Local::PROF->PackFormat(), 2);

    Local::EDIT->Clear();
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

// Fifty numbered photos chosen at once in the add dialog (handed over in the order of their names'
// text) land in number order; Return in the list keeps the window; Escape asks about the unsaved
// list in the program's own box, whose Cancel keeps it, and Cancel answered No lets it go.
TEST_F(PackerNewUser, FiftyNumberedPhotosLandInNumberOrderAndTheUnsavedListIsAskedFor) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    const QDir folder(QString::fromStdString(data.File("Zeitraffer")));
    ASSERT_TRUE(QDir().mkpath(folder.path()));
    QImage photo(16, 12, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QStringList typed, shown;
    for (int n = 1; n <= 50; ++n) {
        const QString name = QStringLiteral("Face %1.jpg").arg(n);
        ASSERT_TRUE(photo.save(folder.filePath(name)));
        shown << name;
        typed << u'"' + name + u'"';
    }
    typed.sort();
    ASSERT_EQ(typed[1], QStringLiteral("\"Face 10.jpg\""));
    Local::PROF->SourcePath(core::FolderItem(folder.path()));

    QStringList rows, questions;
    bool driven = false, added = false, afterReturn = false, afterEscape = false;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        frmPacker* w = apptest::VisibleWindow<frmPacker>();
        if (!w || driven) return;
        driven = true;
        {
            Answering<QFileDialog> add([&typed](QFileDialog* d) { TypeFileName(d, typed.join(u' ')); });
            w->cmdFile[0]->click();
            added = add.shown;
        }
        for (int r = 0; r < w->lstFile->count(); ++r) rows << w->lstFile->item(r)->text();
        QTest::keyClick(w->lstFile, Qt::Key_Return);
        afterReturn = w->isVisible();
        const auto answer = [&questions](QMessageBox::ButtonRole role) {
            return [&questions, role](QMessageBox* box) {
                questions << box->text();
                for (QAbstractButton* button : box->buttons())
                    if (box->buttonRole(button) == role) return button->click();
            };
        };
        {
            Answering<QMessageBox> keep(answer(QMessageBox::RejectRole));
            QTest::keyClick(w, Qt::Key_Escape);
            afterEscape = w->isVisible();
        }
        Answering<QMessageBox> drop(answer(QMessageBox::NoRole));
        w->cmdCancel->click();
        if (w->isVisible()) w->done(QDialog::Rejected);  // not left open for the next test
    });
    driver.start();
    Local::EDIT->MenuAddinFunc(1);  // Add-Ins > Image Packer
    driver.stop();
    ASSERT_TRUE(driven) << "the packer did not come up";
    EXPECT_TRUE(added) << "the add button did not open the dialog";
    EXPECT_EQ(rows, shown);
    EXPECT_TRUE(afterReturn) << "Return in the list closed the window";
    EXPECT_TRUE(afterEscape) << "the question's Cancel let the list go";
    EXPECT_EQ(questions, QStringList(2, QStringLiteral("Save the changes to \"newbll\"?")));
    EXPECT_EQ(apptest::VisibleWindow<frmPacker>(), nullptr);

    Local::EDIT->Clear();
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

}  // namespace
}  // namespace apptest
