// The diagnosis from the Tools menu of the running editor: it runs on its sample and gives the
// project that was open back as it was, saved or not; the speed page's sentence, rating colour and
// time per frame agree with what it measured; the export check shows the reference and the frame
// this engine exported as the same picture.
#include "editor/dialogs/config/frmConfig.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/app/DiagnosisDriver.h"
#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/ImageDifference.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <vector>

namespace apptest {
namespace {

class DiagnosisWiring : public ProgramWiring {
protected:
    // One dot added to both pictures with the add tool: the project has unsaved work.
    void AddADot() {
        Local::PROF->AddDotSync(true);
        ClickCanvas(Middle(9));
        ClickCanvas(InEditView(0));
    }
    // The pages of a diagnosis answered Yes throughout.
    inline static const std::vector<int32_t> kEveryPage{frmConfig::kPreview,     frmConfig::kPreviewCheck,
                                                        frmConfig::kSpeed,       frmConfig::kExport,
                                                        frmConfig::kExportCheck, frmConfig::kFinish};
    // From now on every message box is read into `said` and answered: Cancel where it can be
    // pressed (the save question), else OK.
    void AnswerEveryBox() {
        QObject::connect(&boxes, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    said << box->text();
                    if (QAbstractButton* cancel = box->button(QMessageBox::Cancel))
                        cancel->click();
                    else
                        box->accept();
                }
        });
        boxes.start(20);
    }
    QStringList said;
    QTimer boxes;
    static QString Diagnose(const char* key) { return Local::LAN->GetLanStr(QStringLiteral("DIAGNOSE"), QString::fromLatin1(key)); }
};

// Unsaved work: no question comes, every check runs on the sample, and the work is given back as
// it was: its pictures, its dots, its unsaved mark and the undo of its last dot.
TEST_F(DiagnosisWiring, TheCheckOverUnsavedWorkGivesTheWorkBack) {
    StartWithTwoPictures();
    AddADot();
    ClickCanvas(InEditView(0, 20, 10));  // a second dot
    ASSERT_EQ(Local::EF[0]->DotCount(), 2);
    ASSERT_TRUE(Local::EDIT->EditChange);
    const core::FolderItem pictures[2] = {Local::EF[0]->File, Local::EF[1]->File};
    const QSize size(Local::MORPH->Width(), Local::MORPH->Height());

    AnswerEveryBox();
    auto run = std::make_shared<DiagnosisRun>();
    AnswerTheDiagnosis(run);
    Choose("mnuToolsSub", 0);  // Tools > Morphing Capacity Diagnosis

    EXPECT_EQ(run->pages, kEveryPage);
    EXPECT_EQ(run->checkedProject, QStringLiteral("girl.blp")) << "the checks did not run on the sample";
    EXPECT_TRUE(said.isEmpty()) << said.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(apptest::VisibleWindow<frmConfig>(), nullptr);
    ASSERT_TRUE(Local::EDIT->HasFrame(0) && Local::EDIT->HasFrame(1));
    EXPECT_EQ(Local::EF[0]->File, pictures[0]);
    EXPECT_EQ(Local::EF[1]->File, pictures[1]);
    EXPECT_EQ(Local::EF[0]->DotCount(), 2);
    EXPECT_EQ(Local::EF[1]->DotCount(), 2);
    EXPECT_EQ(QSize(Local::MORPH->Width(), Local::MORPH->Height()), size);
    EXPECT_TRUE(Local::EDIT->EditChange);
    EXPECT_TRUE(startup->MainWindow()->isWindowModified());
    EXPECT_TRUE(Local::EDIT->EditProjectName.IsNull());

    Choose("mnuEditSub", 0);  // Edit > Undo takes the second dot away
    EXPECT_EQ(Local::EF[0]->DotCount(), 1);
    Local::EDIT->Clear();  // nothing to offer for saving at closing
}

// A saved project: it comes back under its own name, unchanged, still the latest of the recent
// projects, and no recovery file is left for the next start.
TEST_F(DiagnosisWiring, TheCheckOverASavedProjectGivesItBackUnderItsName) {
    StartWithTwoPictures();
    AddADot();
    const core::FolderItem saved(QString::fromStdString(data.File("mine.blp")));
    ASSERT_TRUE(Local::EDIT->ProjectSave(saved, false));
    ASSERT_FALSE(Local::EDIT->EditChange);
    const QString title = startup->MainWindow()->windowTitle();

    AnswerEveryBox();
    auto run = std::make_shared<DiagnosisRun>();
    AnswerTheDiagnosis(run);
    Choose("mnuToolsSub", 0);  // Tools > Morphing Capacity Diagnosis

    EXPECT_EQ(run->pages, kEveryPage);
    EXPECT_EQ(run->checkedProject, QStringLiteral("girl.blp"));
    EXPECT_TRUE(said.isEmpty()) << said.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(Local::EDIT->EditProjectName, saved);
    EXPECT_EQ(startup->MainWindow()->windowTitle(), title);
    EXPECT_FALSE(Local::EDIT->EditChange);
    EXPECT_FALSE(startup->MainWindow()->isWindowModified());
    ASSERT_TRUE(Local::EF[0]);
    EXPECT_EQ(Local::EF[0]->DotCount(), 1);
    EXPECT_EQ(Local::PROF->FileRecent(0), saved) << Local::PROF->FileRecent(0).NativePath().toStdString();
    EXPECT_FALSE(clsEdit::AutoSaveFile().Exists()) << "a recovery file was left for the next start";
}

// An XML project, whose pictures are only its own unpacked copies: they are still there when it comes
// back, and they go when it is closed.
TEST_F(DiagnosisWiring, TheCheckOverAnXmlProjectGivesItBackWithItsPictures) {
    StartWithTwoPictures();
    const core::FolderItem project(QString::fromStdString(data.File("faces.xml")));
    ASSERT_TRUE(Local::EDIT->ProjectSave(project, false));
    for (const char* picture : {"a.png", "b.png"}) QFile::remove(QString::fromStdString(data.File(picture)));
    ASSERT_TRUE(Local::EDIT->ProjectOpen(project, false));
    ASSERT_TRUE(Local::EF[0] && Local::EF[0]->File.Exists());
    const core::FolderItem unpacked = Local::EF[0]->File;

    AnswerEveryBox();
    auto run = std::make_shared<DiagnosisRun>();
    AnswerTheDiagnosis(run);
    Choose("mnuToolsSub", 0);  // Tools > Morphing Capacity Diagnosis

    EXPECT_EQ(run->pages, kEveryPage);
    EXPECT_TRUE(said.isEmpty()) << said.join(QStringLiteral("; ")).toStdString();
    ASSERT_TRUE(Local::EDIT->HasFrame(0) && Local::EDIT->HasFrame(1));
    EXPECT_EQ(Local::EF[0]->File, unpacked);
    EXPECT_TRUE(unpacked.Exists());
    EXPECT_EQ(Local::EF[0]->FrameWidth(), 160);
    EXPECT_EQ(Local::EDIT->EditProjectName, project);
    EXPECT_FALSE(Local::EDIT->EditChange);

    Choose("mnuFileSub", 1);  // File > Close Project
    EXPECT_FALSE(unpacked.Exists()) << "the unpacked pictures outlived their project";
}

TEST_F(DiagnosisWiring, TheSpeedPageSaysWhatItMeasured) {
    AnswerTheSetUp();
    std::ofstream(SettingsFile(), std::ios::app) << "DontShowWizard=1\n";  // an empty editor
    ASSERT_EQ(Start(), -1) << messages.join(QStringLiteral("; ")).toStdString();
    RunEventsFor(300);

    QString sentence, framesText, secondsText, perFrameText, rating;
    QColor ratingColour;
    WhenShown<frmConfig>([&](frmConfig* window) {
        sentence = window->lblSpeed[5]->text();
        framesText = window->lblSpeedValue[0]->text();
        secondsText = window->lblSpeedValue[1]->text();
        perFrameText = window->lblSpeedValue[2]->text();
        rating = window->lblSpeedValue[4]->text();
        ratingColour = window->lblSpeedValue[4]->palette().color(QPalette::WindowText);
        window->cmdOK->click();
    });
    Choose("mnuToolsSub", 1);  // Tools > Preview Performance Test, on the sample

    ASSERT_FALSE(rating.isEmpty()) << "the speed page did not show";
    const int frames = framesText.toInt();
    const double seconds = QLocale().toDouble(secondsText.section(QLatin1Char(' '), 0, 0));
    ASSERT_GT(frames, 0);
    ASSERT_GE(seconds, 1.0);
    // The time per frame is the time over the frames, in milliseconds, with a figure that is not 0.
    ASSERT_TRUE(perFrameText.endsWith(QStringLiteral(" ms"))) << perFrameText.toStdString();
    const double perFrame = QLocale().toDouble(perFrameText.section(QLatin1Char(' '), 0, 0));
    EXPECT_GT(perFrame, 0.0) << perFrameText.toStdString();
    EXPECT_NEAR(perFrame, seconds * 1000.0 / frames, seconds * 1000.0 / frames * 0.01 + 0.01);
    // The sentence and the colour say what the rating says.
    const bool slow = rating == Diagnose("Poor") || rating == Diagnose("Fair");
    if (!slow) {
        EXPECT_NE(sentence, Diagnose("SpeedNoHA")) << "'may be slow' beside " << rating.toStdString();
    } else {
        EXPECT_NE(sentence, Diagnose("SpeedNoHAFast"));
    }
    EXPECT_EQ(ratingColour == QColor(0xC0, 0, 0), rating == Diagnose("Poor"))
        << rating.toStdString() << " in " << ratingColour.name().toStdString();
    EXPECT_EQ(ratingColour == QColor(0, 0x70, 0), !slow) << rating.toStdString();
}

// On a working engine the export check asks about one picture: the reference on the left and the
// frame just exported on the right agree within the rounding of OpenGL, pixel for pixel.
TEST_F(DiagnosisWiring, TheExportCheckShowsTheReferenceAndTheExportAsOnePicture) {
    AnswerTheSetUp();
    std::ofstream(SettingsFile(), std::ios::app) << "DontShowWizard=1\n";  // an empty editor
    ASSERT_EQ(Start(), -1) << messages.join(QStringLiteral("; ")).toStdString();
    RunEventsFor(300);

    QImage reference, exported;
    std::vector<int32_t> pages;
    WhenShown<frmConfig>([&](frmConfig* window) {
        while (!window->Closed() && window->isVisible()) {
            const int32_t page = window->NowShowNo;
            pages.push_back(page);
            if (page == frmConfig::kExportCheck) {
                QApplication::processEvents();
                if (const QImage* left = window->pExport[0]->Buffer()) reference = left->copy();
                if (const QImage* right = window->pExport[1]->Buffer()) exported = right->copy();
            }
            window->cmdOK->click();
            if (!window->Closed() && window->NowShowNo == page) {
                window->done(QDialog::Rejected);
                return;
            }
        }
    });
    Choose("mnuToolsSub", 0);  // Tools > Morphing Capacity Diagnosis

    EXPECT_EQ(pages, kEveryPage);
    ASSERT_FALSE(reference.isNull()) << "the export check showed no reference";
    ASSERT_FALSE(exported.isNull()) << "the export check showed no exported frame";
    reference = reference.convertToFormat(QImage::Format_RGB32);
    exported = exported.convertToFormat(QImage::Format_RGB32);
    // Both are the sample's face, not an empty or one-coloured canvas.
    std::set<QRgb> colours;
    for (int y = 0; y < exported.height(); ++y)
        for (int x = 0; x < exported.width(); ++x) colours.insert(exported.pixel(x, y));
    EXPECT_GT(colours.size(), 200u) << "the exported frame is nearly one colour";
    const std::string difference = testsupport::FirstDifference(reference, exported, 1);
    EXPECT_TRUE(difference.empty()) << difference;
    if (!difference.empty()) {
        const QString folder = QStringLiteral(BV_ARTEFACTS_DIR);
        QDir().mkpath(folder);
        reference.save(folder + QStringLiteral("/diagnosis-reference.png"));
        exported.save(folder + QStringLiteral("/diagnosis-exported.png"));
    }
}

}  // namespace
}  // namespace apptest
