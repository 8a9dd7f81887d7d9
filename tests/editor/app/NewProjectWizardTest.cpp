// The new-project wizard tried as a new user would, on a real X server and the real engine: File >
// New Project Wizard, a sequence morph of five portraits added to the source list, Next through the
// pages to Finish, then Play: the movie holds the four sequences and the play position moves. At
// the first start the wizard follows the diagnosis and makes the project its pages show; its face
// locator places the dots and leaves the wizard to its Finish.
#include "tests/editor/app/AppSandbox.h"
#include "tests/editor/app/DiagnosisDriver.h"
#include "tests/editor/app/WizardDriver.h"
#include "tests/editor/face/DrawnFace.h"
#include "editor/app/EditorAttach.h"
#include "editor/app/EditorProjectAttach.h"
#include "editor/app/clsSequenceList.h"
#include "editor/dialogs/frmProjectWizard.h"
#include "editor/edit/clsEdit.h"
#include "editor/effects/frmEffect.h"
#include "editor/face/frmFaceLocator.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace apptest {
namespace {

using NewProjectWizard = AppSandbox;

// Hands every event of the application to `seen` while it lives.
class EventCounter : public QObject {
public:
    explicit EventCounter(std::function<void(QObject*, QEvent*)> seen) : mSeen(std::move(seen)) {
        qApp->installEventFilter(this);
    }
    ~EventCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        mSeen(watched, event);
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> mSeen;
};

// The test portraits with these file names.
std::vector<core::FolderItem> Portraits(std::initializer_list<const char*> names) {
    const QDir portraits(QStringLiteral(BV_TEST_FACES_DIR "/portraits"));
    std::vector<core::FolderItem> photos;
    for (const char* name : names) photos.emplace_back(portraits.filePath(QString::fromLatin1(name)));
    return photos;
}

// Two drawn faces of 600 x 600 in the sandbox, the second one lower and further right; their paths.
std::array<QString, 2> TwoFaces(const testsupport::TempDir& data) {
    std::array<QString, 2> paths;
    for (int i = 0; i < 2; ++i) {
        paths[size_t(i)] = QString::fromStdString(data.File(i == 0 ? "first face.png" : "second face.png"));
        facetest::DrawnFace(600, 600, 270 + 60 * i, 260 + 40 * i, 150).save(paths[size_t(i)], "PNG");
    }
    return paths;
}

// From the first page through the source page of a morph of two pictures, typed into its fields.
void StartATwoPictureMorph(frmProjectWizard& w, const std::array<QString, 2>& pictures) {
    w.cmdNext->click();     // welcome: start a new project
    w.optType[0]->click();  // two pictures
    w.cmdNext->click();
    for (int i = 0; i < 2; ++i) w.txtFileName[size_t(i)]->setText(pictures[size_t(i)]);
    w.cmdNext->click();  // the pictures are loaded; the edit page
}

// From the first page to the effects page of a list morph of the pictures the wizard was given.
void GoToTheEffectsPage(frmProjectWizard& w) {
    StartAListMorph(w);
    w.cmdFile[2]->click();  // add the pictures
    w.cmdNext->click();     // the movie page
    w.cmdNext->click();     // the effects page
}

TEST_F(NewProjectWizard, FivePortraitsMakeAMorphThatPlays) {
    StartLikeTheProgram();
    AnswerTheSetUp(Wizard::Declined);
    ASSERT_EQ(Start(), -1) << messages.join(QStringLiteral("; ")).toStdString();
    ASSERT_TRUE(Local::EDIT);

    const std::vector<core::FolderItem> photos =
        Portraits({"A000014.jpg", "A000022.jpg", "A000055.jpg", "A000069.jpg", "A000210.jpg"});
    // The user's clicks, once the wizard is up.
    std::vector<int32_t> pages;
    const bool driven = DriveWizard(
        photos,
        [&](frmProjectWizard& w) {
            StartAListMorph(w);
            pages.push_back(w.NowShowNo);
            w.cmdFile[2]->click();  // add the five portraits
            w.cmdNext->click();     // the project is built
            pages.push_back(w.NowShowNo);
            w.cmdNext->click();
            w.cmdNext->click();
            pages.push_back(w.NowShowNo);
            w.cmdNext->click();  // Finish
        },
        [] { Local::EDIT->MenuFileFunc(0); });  // File > New Project Wizard
    ASSERT_TRUE(driven) << "the wizard did not come up";
    EXPECT_EQ(pages, (std::vector<int32_t>{2, 4, 6}));
    ASSERT_EQ(Local::MORPH->SeqTotal, 4);
    EXPECT_GT(Local::MORPH->Width(), 0);
    EXPECT_FALSE(Local::EDIT->Undo.UndoEnabled());

    Local::EDIT->MenuPlayFunc(0);  // Play
    RunEventsFor(1500);
    EXPECT_GT(Local::MORPH->pos(), 0);
    Local::EDIT->MenuPlayFunc(0);  // Pause
    Local::EDIT->Clear();  // nothing to offer for saving at closing
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

// The effects page's first button opens the real movie effects window beside the wizard; Cancel
// leaves the wizard and closes that window with it.
TEST_F(NewProjectWizard, CancelClosesTheMovieEffectsOpenedFromTheWizard) {
    StartLikeTheProgram();
    AnswerTheSetUp(Wizard::Declined);
    ASSERT_EQ(Start(), -1) << messages.join(QStringLiteral("; ")).toStdString();
    ASSERT_TRUE(Local::EDIT);

    const std::vector<core::FolderItem> photos = Portraits({"A000014.jpg", "A000022.jpg"});
    bool effectsShown = false, loadedWhileShown = false;
    const bool driven = DriveWizard(
        photos,
        [&](frmProjectWizard& w) {
            GoToTheEffectsPage(w);
            w.cmdMovieEffects[0]->click();
            QApplication::processEvents();
            effectsShown = frmEffect::Instance() && frmEffect::Instance()->isVisible();
            loadedWhileShown = Local::EffectWindowLoaded;
            w.cmdCancel->click();
        },
        [] { Local::EDIT->MenuFileFunc(0); });  // File > New Project Wizard
    RunEventsFor(200);
    ASSERT_TRUE(driven) << "the wizard did not come up";
    EXPECT_TRUE(effectsShown) << "the wizard's effects button did not open the movie effects window";
    EXPECT_TRUE(loadedWhileShown);
    EXPECT_FALSE(frmEffect::Instance()) << "the movie effects window outlived the cancelled wizard";
    EXPECT_FALSE(Local::EffectWindowLoaded);
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

// The effects page's first button on a real X server: the movie effects window takes a click that
// the window system delivers while the modal wizard is open, a second press brings it back to the
// front, and it stays open beside the main window once the wizard has finished.
TEST_F(NewProjectWizard, TheMovieEffectsWindowTakesClicksWhileTheWizardIsOpen) {
    StartLikeTheProgram();
    AnswerTheSetUp(Wizard::Declined);
    ASSERT_EQ(Start(), -1) << messages.join(QStringLiteral("; ")).toStdString();
    ASSERT_TRUE(Local::EDIT);

    const std::vector<core::FolderItem> photos = Portraits({"A000014.jpg", "A000022.jpg"});
    // Presses that reach the effects window or one of its controls.
    int presses = 0;
    EventCounter counter([&](QObject* watched, QEvent* event) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::MouseButtonPress && w && frmEffect::Instance() &&
            (w == frmEffect::Instance() || frmEffect::Instance()->isAncestorOf(w)))
            ++presses;
    });
    bool shown = false, backInFront = false, sameWindow = false;
    const bool driven = DriveWizard(
        photos,
        [&](frmProjectWizard& w) {
            GoToTheEffectsPage(w);
            w.cmdMovieEffects[0]->click();
            frmEffect* effects = frmEffect::Instance();
            shown = effects && QTest::qWaitForWindowExposed(effects);
            if (!shown) return w.cmdCancel->click();
            // A click as the window system delivers it, on a blank part of the window.
            QTest::mouseClick(effects->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 6));
            RunEventsFor(100);
            // The wizard comes to the front; a second press brings the effects window back.
            w.activateWindow();
            w.raise();
            QTest::qWaitForWindowActive(&w);
            w.cmdMovieEffects[0]->click();
            sameWindow = frmEffect::Instance() == effects;
            backInFront = QTest::qWaitFor([&] { return QApplication::activeWindow() == effects; }, 2000);
            w.cmdNext->click();  // the dots page
            w.cmdNext->click();  // Finish
        },
        [] { Local::EDIT->MenuFileFunc(0); });  // File > New Project Wizard
    RunEventsFor(200);
    ASSERT_TRUE(driven) << "the wizard did not come up";
    ASSERT_TRUE(shown) << "the wizard's effects button did not open the movie effects window";
    EXPECT_GE(presses, 1) << "the movie effects window took no click while the wizard was open";
    EXPECT_TRUE(sameWindow);
    EXPECT_TRUE(backInFront) << "a second press did not bring the movie effects window back";
    ASSERT_TRUE(frmEffect::Instance()) << "the movie effects window closed with the finished wizard";
    EXPECT_TRUE(frmEffect::Instance()->isVisible());
    EXPECT_EQ(frmEffect::Instance()->parentWidget(), Local::Neighbours.frmMAIN.data());
    frmEffect::CloseOpen();
    Local::EDIT->Clear();
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

// A user's first start: the diagnosis pages, then the wizard with two pictures of 600 x 600. The
// project is a new one, of the size the movie page offered, not the diagnosis's sample.
TEST_F(NewProjectWizard, AtTheFirstStartTheWizardAfterTheDiagnosisMakesTheProjectItsPagesShow) {
    StartLikeTheProgram();
    QDir().mkpath(QString::fromStdString(data.File("Korvenix Blendivore")));
    std::ofstream(SettingsFile()) << "[System]\nLanguage=English\n";  // no diagnosis recorded yet
    const std::array<QString, 2> pictures = TwoFaces(data);

    auto diagnosis = std::make_shared<DiagnosisRun>();
    AnswerTheDiagnosis(diagnosis);
    int32_t moviePage = -1;
    QString offered;
    int started = 0;
    const bool driven = DriveWizard(
        {},
        [&](frmProjectWizard& w) {
            StartATwoPictureMorph(w, pictures);
            w.cmdNext->click();  // the movie page
            moviePage = w.NowShowNo;
            offered = w.cboSize->currentText();
            w.cmdNext->click();  // the effects page
            w.cmdNext->click();  // the dots page
            w.cmdNext->click();  // Finish
        },
        [&] { started = Start(); });
    ASSERT_EQ(started, -1) << messages.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(diagnosis->pages.size(), 6u) << "the diagnosis did not run through";
    EXPECT_EQ(diagnosis->checkedProject, QStringLiteral("girl.blp"));
    ASSERT_TRUE(driven) << "the wizard did not come up after the diagnosis";
    EXPECT_EQ(moviePage, ::Wizard::kMovie);
    EXPECT_TRUE(offered.startsWith(QStringLiteral("600 x 600 "))) << offered.toStdString();

    EXPECT_EQ(QSize(Local::MORPH->Width(), Local::MORPH->Height()), QSize(600, 600));
    EXPECT_TRUE(Local::EDIT->EditProjectName.IsNull()) << Local::EDIT->EditProjectName.NativePath().toStdString();
    EXPECT_FALSE(startup->MainWindow()->windowTitle().contains(QStringLiteral("girl"), Qt::CaseInsensitive))
        << startup->MainWindow()->windowTitle().toStdString();
    EXPECT_EQ(Local::MORPH->SeqTotal, 1);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Local::EF[size_t(i)]) << i;
        EXPECT_EQ(Local::EF[size_t(i)]->File, core::FolderItem(pictures[size_t(i)])) << i;
    }
    Local::EDIT->Clear();  // nothing to offer for saving at closing
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

// The dots page's Face Locator: Apply places the dots and comes back to the wizard, still on its
// last page; Finish then ends the wizard with the dots kept and a fresh undo history.
TEST_F(NewProjectWizard, TheFaceLocatorsApplyComesBackToTheWizardWhoseFinishEndsIt) {
    StartLikeTheProgram();
    AnswerTheSetUp(Wizard::Declined);
    ASSERT_EQ(Start(), -1) << messages.join(QStringLiteral("; ")).toStdString();
    ASSERT_TRUE(Local::EDIT);
    const std::array<QString, 2> pictures = TwoFaces(data);

    bool applied = false;
    QTimer locator;
    locator.setInterval(20);
    QObject::connect(&locator, &QTimer::timeout, [&] {
        frmFaceLocator* f = VisibleWindow<frmFaceLocator>();
        if (!f || applied || !f->FaceShown) return;
        applied = true;
        f->cmdApply[1]->click();  // Apply All
    });
    locator.start();
    bool openAfter = false;
    int32_t pageAfter = -1;
    std::array<int32_t, 2> dotsAfter{};
    const bool driven = DriveWizard(
        {},
        [&](frmProjectWizard& w) {
            StartATwoPictureMorph(w, pictures);
            for (int page = ::Wizard::kEdit; page < ::Wizard::kDots; ++page) w.cmdNext->click();
            w.cmdFaceLocator->click();
            openAfter = !w.Closed() && w.isVisible();
            pageAfter = w.NowShowNo;
            for (int k = 0; k < 2; ++k) dotsAfter[size_t(k)] = Local::EF[size_t(k)] ? Local::EF[size_t(k)]->DotCount() : -1;
            if (!w.Closed()) w.cmdNext->click();  // Finish
        },
        [] { Local::EDIT->MenuFileFunc(0); });  // File > New Project Wizard
    locator.stop();
    RunEventsFor(200);
    ASSERT_TRUE(driven) << "the wizard did not come up";
    ASSERT_TRUE(applied) << "the face locator did not come up with a fitted face";
    EXPECT_TRUE(openAfter) << "Apply closed the wizard";
    EXPECT_EQ(pageAfter, ::Wizard::kDots);
    EXPECT_EQ(dotsAfter, (std::array<int32_t, 2>{112, 112}));
    EXPECT_EQ(VisibleWindow<frmProjectWizard>(), nullptr) << "Finish did not end the wizard";
    EXPECT_EQ(Local::EF[0]->DotCount(), 112);
    EXPECT_FALSE(Local::EDIT->Undo.UndoEnabled()) << "Finish did not start a fresh undo history";
    Local::EDIT->Clear();
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

}  // namespace
}  // namespace apptest
