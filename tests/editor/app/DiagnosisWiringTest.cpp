// The diagnosis from the Tools menu of the running editor: with unsaved work, Cancel on the save
// question ends the check and keeps the work; the speed page's sentence, rating colour and time
// per frame agree with what it measured.
#include "editor/dialogs/config/frmConfig.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/editor/foundation/ModalHelper.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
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
    static QString Diagnose(const char* key) { return Local::LAN->GetLanStr(QStringLiteral("DIAGNOSE"), QString::fromLatin1(key)); }
};

TEST_F(DiagnosisWiring, CancelOnTheSaveQuestionEndsTheCheckAndKeepsTheWork) {
    StartWithTwoPictures();
    AddADot();
    ASSERT_EQ(Local::EF[0]->DotCount(), 1);
    ASSERT_TRUE(Local::EDIT->EditChange);
    const int32_t width = Local::MORPH->Width();

    std::vector<int32_t> pages;
    QStringList questions;
    WhenShown<frmConfig>([&](frmConfig* window) {
        pages.push_back(window->NowShowNo);
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            questions << box->text();
            box->button(QMessageBox::Cancel)->click();
        });
        // Any page after the first is noted and ends the window, so that a check that goes on
        // fails the test instead of waiting for an answer.
        auto* watch = new QTimer(window);
        watch->setInterval(20);
        QObject::connect(watch, &QTimer::timeout, [&pages, window] {
            if (!window->isVisible() || window->NowShowNo == frmConfig::kPreview) return;
            pages.push_back(window->NowShowNo);
            window->done(QDialog::Rejected);
        });
        watch->start();
        window->cmdOK->click();  // Next on the first page opens the sample
    });
    Choose("mnuToolsSub", 0);  // Tools > Morphing Capacity Diagnosis

    EXPECT_EQ(pages, std::vector<int32_t>{frmConfig::kPreview}) << "the check went on after Cancel";
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(apptest::VisibleWindow<frmConfig>(), nullptr);
    // The work is as it was: its pictures, its dot, its unsaved state.
    EXPECT_TRUE(Local::EDIT->HasFrame(0) && Local::EDIT->HasFrame(1));
    EXPECT_EQ(Local::EF[0]->DotCount(), 1);
    EXPECT_EQ(Local::MORPH->Width(), width);
    EXPECT_TRUE(Local::EDIT->EditChange);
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

}  // namespace
}  // namespace apptest
