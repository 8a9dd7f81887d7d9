// The start-up sequence in the test process, on a real X server: the failures of the engine's
// graphics and of the morph view with their messages and exit statuses, the main window that comes
// up with the Standard skin and an empty project, what is opened at the end of start-up, and the
// clean end that writes the settings.
#include "tests/editor/app/AppSandbox.h"

#include "editor/app/EditorAttach.h"
#include "editor/app/EditorCommands.h"
#include "editor/app/EditorProjectAttach.h"
#include "editor/effects/frmCurveEdit.h"
#include "editor/effects/frmTrackCurve.h"
#include "editor/app/EditorHooks.h"
#include "editor/edit/clsEdit.h"
#include "editor/bindings/DeclaresBinding.h"
#include "editor/app/SplashWindow.h"
#include "editor/app/StartupSteps.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/skin/clsSkin.h"
#include "tests/support/fixtures/FixturePixels.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QWindow>
#include <QThread>
#include <QFile>

#include <fstream>
#include <optional>
#include <sstream>

namespace apptest {
namespace {

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// search in the caller.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Looks at visible top-level widgets of the two window types; a window that is hidden but not yet
// deleted does not count as left.
bool NoEditorWindowLeft() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (qobject_cast<frmMain*>(w) || qobject_cast<SplashWindow*>(w))) return false;
    return true;
}

using StartupTest = AppSandbox;

TEST_F(StartupTest, WhenTheEnginesGraphicsDoNotStartItSaysSoInEnglishAndEndsWithAFailure) {
    UseRecordingEngine();
    SetGraphInitAnswer(0);
    // Start returns the exit status when start-up ends the program, and -1 when the editor is up
    // and running.
    EXPECT_EQ(Start(), App::kExitNoEngine);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("The drawing engine could not start. Blendivore will close."));
    EXPECT_TRUE(NoEditorWindowLeft());
    // The settings and language objects must be released on the failure path too, or they would
    // leak into the next start.
    EXPECT_FALSE(Local::PROF);
    EXPECT_FALSE(Local::LAN);
}

TEST_F(StartupTest, AMissingEngineLibraryIsTheSameFailure) {
    // Here no recording engine is installed; the failure comes from the library path itself and
    // must end in the same status and message as a refused graphics start.
    Declares::EngineLibraryFile(QString::fromStdString(data.File("bin/Blendivore.so")));
    EXPECT_EQ(Start(), App::kExitNoEngine);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("could not start")));
}

TEST_F(StartupTest, AMorphViewCodeBelowOneShowsTheCodeClosesTheSplashAndEndsWithAFailure) {
    // Zero is the boundary case: it fails just as a negative code does, and the code appears in
    // the message as it is, for example "(code -2)".
    for (const int32_t code : {-2, 0}) {
        messages.clear();
        UseRecordingEngine();
        SetGraphInitAnswer(1);
        SetMorphInitAnswer(code);
        EXPECT_EQ(Start(), App::kExitMorphView) << code;
        ASSERT_EQ(messages.size(), 1) << code;
        EXPECT_EQ(messages[0], QStringLiteral("The preview could not be set up (code %1). Blendivore will close.").arg(code));
        EXPECT_TRUE(NoEditorWindowLeft()) << code;
        EXPECT_FALSE(Local::SKIN);
        EXPECT_FALSE(Local::MORPH);
        EXPECT_FALSE(Local::PROF);
        // The next round needs a fresh start-up object, and the old one must be gone before it is
        // made.
        startup.reset();
    }
}

// Run on its own on a screen 799 pixels wide (Editor.AppOnANarrowScreen).
TEST_F(StartupTest, NarrowScreenSaysSoAfterTheSettingsAndEndsWithAFailure) {
    // The limit is 800, so a screen of exactly 800 pixels is wide enough and skips this test.
    if (QGuiApplication::primaryScreen()->geometry().width() >= 800) GTEST_SKIP() << "needs a screen under 800 pixels";
    UseRecordingEngine();
    SetGraphInitAnswer(1);
    EXPECT_EQ(Start(), App::kExitScreen);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("Blendivore needs a screen at least 800 pixels wide."));
    EXPECT_TRUE(NoEditorWindowLeft());
    EXPECT_FALSE(Local::PROF);
    // The settings file existing although start-up failed shows that the settings step came before
    // the screen check.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(SettingsFile()))) << "the settings were never read";
}

TEST_F(StartupTest, AnUnexpectedErrorShowsAMessageInsteadOfAHalfMadeWindow) {
    UseRealEngine();
    // The exception is thrown from inside the making of the editor's objects. Start must catch it,
    // put its text in the message and take down what was already made, rather than let it reach
    // the caller.
    App::Hooks().MakeSequenceList = [] { throw std::runtime_error("no storyboard"); };
    EXPECT_EQ(Start(), App::kExitStartupError);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("Blendivore could not start: no storyboard"));
    EXPECT_TRUE(NoEditorWindowLeft());
    EXPECT_FALSE(Local::SKIN);
    EXPECT_FALSE(Local::PROF);
}

TEST_F(StartupTest, TheMainWindowComesUpWithTheStandardSkinAndAnEmptyProject) {
    UseRealEngine();
    // The messages are joined into the failure text, since a start-up that stops explains itself
    // there.
    ASSERT_EQ(Start(), -1) << messages.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(messages.isEmpty());
    frmMain* window = startup->MainWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(CallBack::StartupDone);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(!Local::frmSplash || !Local::frmSplash->isVisible()) << "the splash is still up";
    // Qt replaces "[*]" by the modified mark when the window is modified and by nothing otherwise;
    // windowTitle returns the text with the placeholder still in it.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("[*]Korvenix Blendivore"));
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(window->size(), QSize(800, 600));
    EXPECT_GE(window->x(), 0);
    // An empty project: one sequence without pictures.
    ASSERT_TRUE(Local::MORPH);
    EXPECT_EQ(Local::MORPH->SeqTotal, 1);
    ASSERT_TRUE(Local::PROF);
    EXPECT_EQ(Local::PROF->NowSkin(), QStringLiteral("Standard"));
    // Every timer is off, the in-place fields are hidden, the preview surface is out of sight.
    for (const QTimer* timer : {&window->tmrAutoSave, &window->tmrPlay, &window->tmrFlash, &window->tmrKey})
        EXPECT_FALSE(timer->isActive());
    // The interval is in milliseconds, so playing ticks about twenty times a second.
    EXPECT_EQ(window->tmrPlay.interval(), 50);
    EXPECT_FALSE(window->txtFrames->isVisible());
    EXPECT_FALSE(window->txtSeq->isVisible());
    // The surface's right edge must be at 0 or further left: at x = -200 with a width of 200 the
    // sum is 0, which passes.
    EXPECT_LT(window->P->x() + window->P->width(), 1);
    // The canvas shows the Standard skin laid out at its size.
    QApplication::processEvents();
    // Both images are brought to RGB32 before comparing, because QImage equality would otherwise
    // also depend on the pixel format.
    const QImage shown = window->PB->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The expected picture comes from the skin's own layout at the canvas size, so this checks
    // that the canvas shows the whole result unchanged, not what the skin looks like.
    Skin::LayoutCase c;
    c.windowWidth = window->PB->width();
    c.windowHeight = window->PB->height();
    QImage expected;
    Local::SKIN->LayOut(c, &expected);
    ASSERT_EQ(shown.size(), expected.size());
    EXPECT_EQ(shown, expected.convertToFormat(QImage::Format_RGB32));
    const std::string folder = BV_ARTEFACTS_DIR;
    QDir().mkpath(QString::fromStdString(folder));
    // Kept for looking at by eye; nothing is checked here, and a failed save goes unnoticed.
    window->grab().save(QString::fromStdString(folder + "/main-window-in-process.png"));
}

// Counts the paint events an object receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        // The comparison adds one for a paint event and nothing for others.
        paints += event->type() == QEvent::Paint;
        // Returning false passes the event on, so the canvas still paints as usual while being
        // counted.
        return false;
    }
};

TEST_F(StartupTest, AnIdleWindowIsNotPaintedAgainAndAgain) {
    UseRealEngine();
    ASSERT_EQ(Start(), -1);
    // Lets the paints that follow start-up run out first, so that they are not counted.
    RunEventsFor(300);
    PaintCounter counter;
    startup->MainWindow()->PB->installEventFilter(&counter);
    startup->MainWindow()->PB->update();
    RunEventsFor(500);
    EXPECT_GE(counter.paints, 1);
    // One update is asked for; a second paint is tolerated. A canvas that requests a repaint while
    // painting would reach far more in half a second.
    EXPECT_LE(counter.paints, 2) << "painting the canvas asks for more painting";
}

TEST_F(StartupTest, AControlUnderThePointerDrawsItselfOnTheCanvas) {
    UseRealEngine();
    ASSERT_EQ(Start(), -1);
    frmMain* window = startup->MainWindow();
    RunEventsFor(200);
    // The first live control of the tool bar (the part common to every view).
    std::shared_ptr<UIControl> control;
    // The control has to be live, have a face to draw and be more than 4 pixels in both
    // directions, and it has to start above y = 60 to belong to the tool bar.
    for (const auto& c : Local::uiCont)
        if (c && c->Live() && c->FaceGraphNo > 0 && c->Width > 4 && c->Height > 4 && c->Top < 60) {
            control = c;
            break;
        }
    if (!control) GTEST_SKIP() << "the skin enables no tool bar control before the menus are there";
    const QRect area(control->Left, control->Top, control->Width, control->Height);
    // copy makes pixels of its own, so later drawing into MainImage does not change this picture.
    const QImage before = Local::MainImage.copy(area);
    // The pointer goes to the bottom left corner first, so that the next move really enters the
    // control from outside.
    QTest::mouseMove(window->PB, QPoint(2, window->PB->height() - 2));
    RunEventsFor(50);
    QTest::mouseMove(window->PB, area.center());
    RunEventsFor(100);
    EXPECT_NE(Local::MainImage.copy(area), before) << "control " << control->ID << " shows no hover";
    const QImage shown = window->PB->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(area);
    // The hover must reach the canvas as well: what the widget shows equals the shared image in
    // that area.
    EXPECT_EQ(shown, Local::MainImage.copy(area).convertToFormat(QImage::Format_RGB32));
}

TEST_F(StartupTest, TheKeyTimerReadsTheAltKeyAsItIsHeldNow) {
    UseRealEngine();
    ASSERT_EQ(Start(), -1);
    std::vector<bool> seen;
    // Replaces the hook the key timer calls, so that each reading is recorded instead of acting on
    // the zoom.
    App::Hooks().ALTZoom = [&](bool alt) { seen.push_back(alt); };
    startup->MainWindow()->tmrKey.start();
    // Two ticks, however busy the machine is.
    QElapsedTimer clock;
    clock.start();
    while (seen.size() < 2 && clock.elapsed() < 10000) RunEventsFor(20);
    startup->MainWindow()->tmrKey.stop();
    EXPECT_GE(seen.size(), 2u);
    // No Alt key is held during the test, so every reading must be false.
    for (const bool alt : seen) EXPECT_FALSE(alt);
}

TEST_F(StartupTest, TheLanguagePageComesBeforeTheSplashOnTheFirstRunOnly) {
    UseRealEngine();
    int asked = 0;
    // These checks run in the middle of Start, at the moment the page would be shown: the settings
    // are loaded and the language chosen, but no splash exists yet.
    App::Hooks().ConfigFirstRun = [&] {
        ++asked;
        EXPECT_EQ(Local::ConfigTask, 0);
        EXPECT_TRUE(Local::PROF);
        EXPECT_FALSE(Local::frmSplash) << "the splash came first";
        EXPECT_EQ(Local::PROF->Language(), QStringLiteral("English")) << "the language was not settled first";
    };
    ASSERT_EQ(Start(), -1);
    EXPECT_EQ(asked, 1);
    // The hooks are saved before closing and put back for the second start. The copied function
    // refers to the same counter, so asked would become 2 if the page came again.
    auto hooks = App::Hooks();
    Close(frmMain::CloseKind::Window);
    // The window is deleted before the start-up object that made it, and both must be gone before
    // a second start in the same process.
    delete startup->MainWindow();
    startup.reset();
    App::Hooks() = hooks;
    ASSERT_EQ(Start(), -1);
    EXPECT_EQ(asked, 1) << "asked again although the settings hold a language";
}

// An unsaved change shows as the modified mark in the title the window system shows.
TEST_F(StartupTest, AChangeShowsTheModifiedMarkInTheTitle) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    frmMain* window = startup->MainWindow();
    ASSERT_TRUE(window && window->windowHandle() && Local::EDIT);
    // The native window holds the title as the window system gets it, with the placeholder already
    // resolved; the widget's own title would still read "[*]".
    EXPECT_EQ(window->windowHandle()->title(), QStringLiteral("Korvenix Blendivore"));
    Local::EDIT->EditChanged();
    // Lets the title change reach the native window before it is read.
    QApplication::processEvents();
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(window->windowHandle()->title(), QStringLiteral("*Korvenix Blendivore"));
    Local::EDIT->Clear();  // nothing to offer for saving at closing
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

TEST_F(StartupTest, WithTheEditorControllerAttachedTheSkinsLayoutPassPlacesItsWindows) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    frmMain* window = startup->MainWindow();
    ASSERT_TRUE(Local::EDIT);
    EXPECT_TRUE(Local::EXPORT);
    EXPECT_EQ(Local::MainImage.size(), window->PB->size());
    // The edit views and the preview lie inside the canvas, side by side and below.
    const QRect canvas(QPoint(0, 0), window->PB->size());
    // No rectangle may be empty or reach outside the canvas, which also catches rectangles the
    // layout pass never filled in.
    for (const Local::RECTWH& r : Local::EDIT->EFWin) {
        const QRect rect(r.x, r.y, r.w, r.h);
        EXPECT_FALSE(rect.isEmpty());
        EXPECT_TRUE(canvas.contains(rect)) << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
    EXPECT_LT(Local::EDIT->EFWin[0].x, Local::EDIT->EFWin[1].x);
    EXPECT_GT(Local::EDIT->EFWin[2].y, Local::EDIT->EFWin[0].y);
    // A larger window is laid out again at its size.
    window->resize(1000, 720);
    // A resize is handled through events, so the new layout is there only after the loop has run.
    RunEventsFor(100);
    EXPECT_EQ(Local::MainImage.size(), window->PB->size());
    // Closing releases the controller first.
    App::Hooks().QuitFaceEngine = [] { EXPECT_FALSE(Local::EDIT); };
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

TEST_F(StartupTest, TheSequenceMenuOpensTheCurveWindowsWhichCloseBeforeTheProject) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    // The windows are opened through the menu table rather than directly, so the test also covers
    // the menu being connected to them.
    App::Call(App::Commands().MenuFunc[App::MenuSeq], 21);   // Master Curve...
    App::Call(App::Commands().MenuFunc[App::MenuSeq], 22);   // Track Curve...
    RunEventsFor(100);
    frmCurveEdit* master = frmCurveEdit::Instance(0);
    ASSERT_NE(master, nullptr);
    EXPECT_TRUE(master->isVisible());
    EXPECT_EQ(master->parentWidget(), startup->MainWindow());
    ASSERT_NE(frmTrackCurve::Instance(), nullptr);
    // A sequence switch reloads them through the main window's host.
    master->Edit.EditPT = 2;
    Local::EDIT->SeqCheckReloadEffectWindow();
    EXPECT_EQ(master->Edit.EditPT, 0);
    // Before the project goes, they close.
    ASSERT_TRUE(App::Hooks().ProjectCheckChange());
    RunEventsFor(50);
    EXPECT_FALSE(Local::CurveWindowLoaded[0]);
    EXPECT_FALSE(Local::TrackWindowLoaded);
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

TEST_F(StartupTest, ClosingTheWindowShutsDownInOrderAndWritesTheSettings) {
    UseRealEngine();
    ASSERT_EQ(Start(), -1);
    frmMain* window = startup->MainWindow();
    window->move(60, 70);
    QApplication::processEvents();
    // The place is read back instead of assuming 60,70, because a window manager may put the
    // window elsewhere.
    const QPoint place = window->pos();
    std::vector<std::string> order;
    // Called in the middle of the shutdown, so the checks inside show what still exists at that
    // point: the movie and the settings outlive the face engine.
    App::Hooks().QuitFaceEngine = [&] {
        order.push_back("face");
        EXPECT_TRUE(Local::MORPH) << "the movie goes after the face engine";
        EXPECT_TRUE(Local::PROF);
    };
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
    EXPECT_TRUE(window->ShutDown());
    EXPECT_EQ(order, std::vector<std::string>{"face"});
    EXPECT_FALSE(Local::MORPH);
    EXPECT_FALSE(Local::SKIN);
    EXPECT_FALSE(Local::PROF);
    EXPECT_FALSE(Local::LAN);
    const std::string settings = ReadText(SettingsFile());
    // The stored line holds x, y, width and height; a window at 60,70 gives
    // "WindowPos=60,70,800,600".
    const std::string line = "WindowPos=" + std::to_string(place.x()) + "," + std::to_string(place.y()) + ",800,600";
    EXPECT_NE(settings.find(line), std::string::npos) << settings.substr(0, 400);
}

// The main window is first shown whole on the screen, beneath the splash: never parked off the
// screen, where a window manager pulls a window part of the way back in and leaves a strip of it at
// the screen's edge until start-up places it. It takes no input until start-up ends. With nothing
// stored it stays in the middle; with a place stored it goes there.
TEST_F(StartupTest, TheMainWindowIsFirstShownWholeOnTheScreenBeneathTheSplash) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* what;
        std::string stored;
        std::optional<QPoint> place;
    } table[] = {
        {"nothing stored", "", std::nullopt},
        {"a place stored", "WindowPos=120,90,800,600\n", QPoint(120, 90)},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        UseRealEngine();
        AnswerTheSetUp(Wizard::Declined);
        // Appending keeps whatever the settings file already holds; an empty string adds nothing.
        std::ofstream(SettingsFile(), std::ios::app) << c.stored;
        // Start creates and shows the window in one call, so the first showing can be seen only
        // from inside it. Installed on the application, this filter sees the events of all its
        // objects and keeps the state at the main window's first Show event; later ones are
        // ignored because shown is then set.
        struct FirstShow : QObject {
            bool eventFilter(QObject* watched, QEvent* event) override {
                auto* window = qobject_cast<frmMain*>(watched);
                if (window && event->type() == QEvent::Show && !shown) {
                    shown = window->geometry();
                    splashUp = Local::frmSplash && Local::frmSplash->isVisible();
                    takesInput = window->isEnabled();
                }
                return false;
            }
            std::optional<QRect> shown;
            // Both flags begin with the value that fails the test, so a showing that was never
            // recorded cannot pass for a good one.
            bool splashUp = false;
            bool takesInput = true;
        } first;
        qApp->installEventFilter(&first);
        const int status = Start();
        qApp->removeEventFilter(&first);
        ASSERT_EQ(status, -1) << messages.join(QStringLiteral("; ")).toStdString();
        ASSERT_TRUE(first.shown);
        EXPECT_TRUE(first.splashUp) << "shown only after the splash";
        // Its menus reach nothing until start-up has made what they work on.
        EXPECT_FALSE(first.takesInput) << "the half-started window takes clicks and keys";
        const QRect& at = *first.shown;
        // With two opposite corners on the screen the whole rectangle is on it.
        EXPECT_TRUE(screen.contains(at.topLeft()) && screen.contains(at.bottomRight()))
            << "first shown at " << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
        frmMain* window = startup->MainWindow();
        EXPECT_TRUE(window->isEnabled()) << "start-up ended with the window taking no input";
        if (c.place) {
            EXPECT_EQ(window->pos(), *c.place);
        } else {
            // The frame is centred, not the inner area, and against the space left free by panels;
            // two pixels allow for rounding.
            EXPECT_NEAR(window->frameGeometry().center().x(), area.center().x(), 2);
            EXPECT_NEAR(window->frameGeometry().center().y(), area.center().y(), 2);
        }
        EXPECT_TRUE(Close(frmMain::CloseKind::Quit));
        // The quit begun by this round has to finish before the next round starts the editor
        // again.
        RunTheQuitOut();
    }
}

TEST_F(StartupTest, CancelInTheSaveQuestionKeepsTheWindowWhetherClosedOrQuitting) {
    UseRealEngine();
    ASSERT_EQ(Start(), -1);
    int asked = 0;
    // Answering false stands for Cancel.
    App::Hooks().ProjectCheckChange = [&] {
        ++asked;
        return false;
    };
    EXPECT_FALSE(Close(frmMain::CloseKind::Window));
    EXPECT_FALSE(Close(frmMain::CloseKind::Quit));
    // Closing the window and quitting must each ask once; false from Close means the window
    // stayed.
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(startup->MainWindow()->isVisible());
    EXPECT_TRUE(Local::PROF);
    // Now the hook agrees, which also lets the editor end properly within the test.
    App::Hooks().ProjectCheckChange = [&] { return true; };
    EXPECT_TRUE(Close(frmMain::CloseKind::Quit));
    EXPECT_FALSE(Local::PROF);
}

TEST_F(StartupTest, AtTheEndOfTheSessionTheAutosaveIsWrittenFirstAndNothingIsAsked) {
    UseRealEngine();
    ASSERT_EQ(Start(), -1);
    std::vector<std::string> order;
    // The hook would refuse to close. As "ask" is missing from the order, it was never called, and
    // the end of the session cannot be held up by it.
    App::Hooks().ProjectCheckChange = [&] {
        order.push_back("ask");
        return false;
    };
    App::Hooks().WriteAutoSaveNow = [&] {
        order.push_back("autosave");
        EXPECT_TRUE(Local::MORPH);
    };
    App::Hooks().QuitFaceEngine = [&] { order.push_back("shutdown"); };
    startup->EndSession();
    EXPECT_EQ(order, (std::vector<std::string>{"autosave", "shutdown"}));
    EXPECT_TRUE(startup->MainWindow()->ShutDown());
}

TEST_F(StartupTest, ASessionEndDuringStartUpClosesTheWindowOnceItIsWhole) {
    UseRealEngine();
    std::vector<std::string> order;
    App::Hooks().MakeEditor = [&] {
        order.push_back("editor");
        // The request comes while Start is still running. Closing right here would destroy objects
        // in the making, so it must be kept until the window is complete.
        startup->EndSession();  // the signal comes while the objects are being made
    };
    App::Hooks().WriteAutoSaveNow = [&] { order.push_back("autosave"); };
    App::Hooks().ConfigDiagnosis = [&] { order.push_back("diagnosis"); };
    // The editor was started and ended within one call, so the result is the normal exit status,
    // not -1 for a running editor.
    EXPECT_EQ(Start(), App::kExitDone);
    // The autosave is still written, but the diagnosis is no longer offered once the session is
    // ending.
    EXPECT_EQ(order, (std::vector<std::string>{"editor", "autosave"}));
    EXPECT_TRUE(startup->MainWindow()->ShutDown());
    EXPECT_FALSE(Local::PROF);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(SettingsFile())));
}

TEST_F(StartupTest, WithNothingToOpenTheDiagnosisThenTheWizardAreOffered) {
    UseRealEngine();
    std::vector<std::string> order;
    App::Hooks().ConfigDiagnosis = [&] {
        order.push_back("diagnosis");
        // The page is told what to show through ConfigTask, which must be 4 before the hook is
        // called; the first-run page uses 0.
        EXPECT_EQ(Local::ConfigTask, 4);
        EXPECT_TRUE(CallBack::StartupDone);
    };
    App::Hooks().ProjectWizard = [&] { order.push_back("wizard"); };
    App::Hooks().ProjectOpen = [&](const core::FolderItem&, bool) { order.push_back("open"); };
    ASSERT_EQ(Start(), -1);
    EXPECT_EQ(order, (std::vector<std::string>{"diagnosis", "wizard"}));
}

TEST_F(StartupTest, TheAutosaveProjectIsOpenedInsteadOfTheLaunchDocumentAndNothingElseIsOffered) {
    UseRealEngine();
    const std::string document = data.File("asked.blp");
    // The content does not matter, because the ProjectOpen hook below records the path without
    // reading the file.
    std::ofstream(document) << "x";
    struct Case {
        bool autosave;
        std::string opened;
    };
    // Both rounds launch with the same document. In the second the autosave file exists as well
    // and must win, so the document is not opened at all.
    for (const Case& c : {Case{false, document}, Case{true, TemporaryFile("~blautosave.blp")}}) {
        if (c.autosave) std::ofstream(TemporaryFile("~blautosave.blp")) << "x";
        std::vector<std::string> seen;
        App::Hooks().ConfigDiagnosis = [&] { seen.push_back("diagnosis"); };
        App::Hooks().ProjectWizard = [&] { seen.push_back("wizard"); };
        App::Hooks().ProjectOpen = [&](const core::FolderItem& file, bool append) {
            EXPECT_FALSE(append);
            // The project is opened before start-up counts as done, unlike the diagnosis, which
            // comes after.
            EXPECT_FALSE(CallBack::StartupDone);
            seen.push_back(file.NativePath().toStdString());
        };
        ASSERT_EQ(Start({QString::fromStdString(document)}), -1);
        EXPECT_EQ(seen, std::vector<std::string>{c.opened});
        // The hooks refer to seen, which ends with this round, so they are cleared before the
        // closing can call them.
        App::Hooks() = {};
        Close(frmMain::CloseKind::Window);
        delete startup->MainWindow();
        startup.reset();
        // This is global and outlives the start-up object; left set, it would carry this round's
        // project into the next one.
        Local::OpenProjectFile = core::FolderItem();
    }
}

// Pictures given at launch go to the edit views once the project is open, as drops would; they are
// work begun, so neither the diagnosis nor the wizard comes over them.
TEST_F(StartupTest, LaunchPicturesGoToTheEditViewsAfterTheProjectAndNothingElseIsOffered) {
    UseRealEngine();
    const std::string document = data.File("asked.blp");
    std::ofstream(document) << "x";
    struct Case {
        QStringList launch;
        std::vector<std::string> seen;
    };
    const std::string a = data.File("a.jpg"), b = data.File("b.ble");
    // In the first case the document stands between the pictures, yet it is opened first. The
    // pictures are then numbered 0 and 1 in launch order, without counting the document.
    const Case cases[] = {
        {{QString::fromStdString(a), QString::fromStdString(document), QString::fromStdString(b)},
         {"open " + document, "image 0 " + a, "image 1 " + b}},
        {{QString::fromStdString(a)}, {"image 0 " + a}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> seen;
        App::Hooks().ConfigDiagnosis = [&] { seen.push_back("diagnosis"); };
        App::Hooks().ProjectWizard = [&] { seen.push_back("wizard"); };
        App::Hooks().ProjectOpen = [&](const core::FolderItem& file, bool) {
            seen.push_back("open " + file.NativePath().toStdString());
        };
        App::Commands().SetEditFrame = [&](int32_t i, const core::FolderItem& file) {
            // Pictures come after start-up is marked done, so the edit views are ready to take
            // them.
            EXPECT_TRUE(CallBack::StartupDone);
            seen.push_back("image " + std::to_string(i) + " " + file.NativePath().toStdString());
        };
        ASSERT_EQ(Start(c.launch), -1);
        EXPECT_EQ(seen, c.seen);
        App::Hooks() = {};
        // This function belongs to the commands, not the hooks, so resetting the hooks does not
        // clear it.
        App::Commands().SetEditFrame = nullptr;
        Close(frmMain::CloseKind::Window);
        delete startup->MainWindow();
        startup.reset();
        Local::OpenProjectFile = core::FolderItem();
    }
}

TEST_F(StartupTest, ResizingLaysTheSkinOutOnlyOnceStartUpIsDoneAndMaximiseIsRemembered) {
    UseRealEngine();
    ASSERT_EQ(Start(), -1);
    frmMain* window = startup->MainWindow();
    // The flag is turned off by hand to put the window back in the state it has during start-up,
    // when a resize must not lay out the skin.
    CallBack::StartupDone = false;
    const int before = window->Layouts();
    window->resize(900, 650);
    QApplication::processEvents();
    EXPECT_EQ(window->Layouts(), before);
    CallBack::StartupDone = true;
    window->resize(960, 700);
    QApplication::processEvents();
    // Exactly one layout for one resize: the earlier, ignored size is not made up for later.
    EXPECT_EQ(window->Layouts(), before + 1);
    EXPECT_EQ(Local::MainImage.size(), window->PB->size());
    window->showMaximized();
    // The window manager answers in its own time, so this waits in steps of 5 ms, at least a
    // second in all, before giving up.
    for (int i = 0; i < 200 && Local::IsMaximized != 2; ++i) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_EQ(Local::IsMaximized, 2);
    // Local::IsMaximized goes from 2 back to 0 when the normal size is restored.
    window->showNormal();
    for (int i = 0; i < 200 && Local::IsMaximized != 0; ++i) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_EQ(Local::IsMaximized, 0);
}

TEST_F(StartupTest, AnErrorNoHandlerCaughtIsDroppedAndTheEditorRunsOn) {
    UseRealEngine();
    ASSERT_EQ(Start(), -1);
    // The count belongs to the application class and may already hold errors from earlier tests,
    // so it is compared with its earlier value and not with zero.
    const int before = App::EditorApplication::UnhandledErrors();
    int ticks = 0;
    // Throws from a timer tick, where no code of the test could catch it; the application has to
    // count the error and go on.
    App::Hooks().FlashSelectDot = [&ticks] {
        ++ticks;
        throw std::runtime_error("no dot");
    };
    startup->MainWindow()->tmrFlash.start();
    QElapsedTimer clock;
    clock.start();
    while (App::EditorApplication::UnhandledErrors() == before && clock.elapsed() < 3000) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_GT(ticks, 0);
    EXPECT_GT(App::EditorApplication::UnhandledErrors(), before);
    EXPECT_TRUE(startup->MainWindow()->isVisible());
    // The hook holds a reference to ticks, so the timer must not fire after this function has
    // returned.
    startup->MainWindow()->tmrFlash.stop();
}

}  // namespace
}  // namespace apptest
