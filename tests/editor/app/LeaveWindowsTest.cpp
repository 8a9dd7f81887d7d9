// Leaving the running editor's windows as a Linux desktop user does: every window the menus open
// goes on Escape and on the window system's close as on its own Cancel or Close, keeps nothing of
// what the user changed in it, and has the title bar's close button. And the frame and sequence
// steps on Alt with the arrows, which the desktops leave to programs (Ctrl+Alt with the arrows
// switches their workspaces). Under a window manager every such window takes the keyboard as it
// opens: Escape typed on the keyboard, with no click, leaves it. The table holds every item of the
// menus that opens a window, each page of the diagnosis, and the first start's set-up.
#include "editor/app/frmMain.h"
#include "editor/app/frmMainMenus.h"
#include "editor/dialogs/config/frmConfig.h"
#include "editor/dialogs/frmMovieLength.h"
#include "editor/edit/clsEdit.h"
#include "editor/face/FaceSearchBeside.h"
#include "editor/foundation/CommonAltLetters.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/editor/app/WindowManager.h"
#include "tests/editor/foundation/ModalHelper.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <vector>

namespace apptest {
namespace {

QSet<QWidget*> ShownWindows() {
    QSet<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu*>(w)) shown.insert(w);
    return shown;
}

// The window's class, or its object name for a class without a meta-object of its own.
bool IsA(const QWidget* w, const char* name) {
    const QString wanted = QString::fromLatin1(name);
    return QString::fromLatin1(w->metaObject()->className()) == wanted || w->objectName() == wanted;
}

// How the test leaves the window: Escape given to the window, the window system's close, Escape
// typed on the X server's keyboard, which reaches whichever window has the keyboard, or the close
// button of the title bar openbox draws, clicked with the X server's pointer.
enum class Way { Escape, Close, Typed, Clicked };

const char* Name(Way way) {
    switch (way) {
        case Way::Escape: return "Escape";
        case Way::Close: return "the window system's close";
        case Way::Typed: return "Escape typed with no click";
        case Way::Clicked: return "the title bar's close clicked";
    }
    return "";
}

// Leaves the window as the user does: Escape pressed on it, the close the title bar's button
// asks for (a spontaneous close event, as the window system delivers it), or the Escape key of
// the keyboard pressed and released.
void Leave(QWidget* w, Way way) {
    if (way == Way::Typed) {
        EXPECT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")}), 0);
    } else if (way == Way::Clicked) {
        EXPECT_TRUE(ClickTitleBarClose(*w)) << "openbox gives the window no frame";
    } else if (way == Way::Escape) {
        // The key goes where the keyboard is in the window, as a key of the keyboard does.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == w ? focus : w, Qt::Key_Escape);
    } else {
        QCloseEvent close;
        QApplication::sendEvent(w, &close);
        // The window's own refusal shows as an ignored event; the window is then still up.
        if (close.isAccepted()) w->hide();
    }
}

struct Row {
    const char* name;  // the menu item array
    int32_t index;
    const char* window;  // the class of the window it opens
    // What the user changes in the window before leaving it; `kept` then tells whether it stayed.
    std::function<void(QWidget*)> change = {};
    std::function<bool()> kept = {};
    // What must hold once the window has gone; a fault's text, or "" when it holds.
    std::function<QString()> after = {};
    // The window opens with a name being edited: the first Escape ends the editing and leaves the
    // window up, the second leaves the window.
    bool editing = false;
};

class LeaveWindows : public ProgramWiring {
protected:
    // Opens the window through its menu item, waits until it is up, changes it as the row says
    // and leaves it `way`; the faults found.
    void OpenAndLeave(const Row& row, Way way) {
        const QString where = QStringLiteral("%1(%2) %3, by %4")
                                  .arg(QString::fromLatin1(row.name)).arg(row.index)
                                  .arg(QString::fromLatin1(row.window), QString::fromLatin1(Name(way)));
        std::cout << "[ WINDOW   ] " << where.toStdString() << std::endl;
        const QSet<QWidget*> before = ShownWindows();
        const size_t steps = Local::EDIT->Undo.Steps().size();
        struct State {
            QPointer<QWidget> window;
            int ticks = 0, settled = 0;
            bool left = false, done = false;
            bool letGo = false;  // the project was let go at a save question
            bool changing = false;  // inside the row's change, which may turn the loop itself
        };
        auto state = std::make_shared<State>();
        auto* timer = new QTimer(qApp);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [=, this] {
            ++state->ticks;
            if (state->done || state->changing) return;
            if (state->left && !state->window) {
                state->done = true;  // gone with its loop, or deleted on closing
                return;
            }
            if (!state->window) {
                QWidget* other = nullptr;
                for (QWidget* w : ShownWindows()) {
                    if (before.contains(w)) continue;
                    // The save question before the wizard: No goes on without saving.
                    if (auto* question = qobject_cast<QMessageBox*>(w)) {
                        if (QAbstractButton* no = question->button(QMessageBox::No)) {
                            state->letGo = true;
                            no->click();
                            return;
                        }
                    }
                    if (IsA(w, row.window))
                        state->window = w;
                    else
                        other = w;
                }
                // A window of another class than the row's counts once it is the only one for a while.
                if (!state->window && other && state->ticks > 50) state->window = other;
                if (!state->window) {
                    if (state->ticks > 250) {
                        faults << where + QStringLiteral(": no window came");
                        state->done = true;
                    }
                    return;
                }
            }
            QWidget* w = state->window;
            if (!state->left) {
                // A face window takes no command while it searches its first picture: it is left after.
                if (Face::SearchRunning()) return;
                // A few turns of the loop first: the window finishes opening.
                if (++state->settled < 5) return;
                if (!IsA(w, row.window))
                    faults << where + QStringLiteral(": the window is a %1").arg(QString::fromLatin1(w->metaObject()->className()));
                const Qt::WindowFlags flags = w->windowFlags();
                if (!flags.testFlag(Qt::WindowCloseButtonHint) || flags.testFlag(Qt::FramelessWindowHint) ||
                    w->windowType() == Qt::SplashScreen || w->windowType() == Qt::Popup)
                    faults << where + QStringLiteral(": no close button in the title bar (flags 0x%1)")
                                          .arg(uint(flags), 0, 16);
                // Typed keys go to the window that has the keyboard: the window manager gives it
                // to the new window once it has mapped it, which takes a few turns of the loop.
                if ((way == Way::Typed || way == Way::Clicked) && !w->isActiveWindow() && state->settled < 100) return;
                if (row.change) {
                    state->changing = true;
                    row.change(w);
                    state->changing = false;
                    if (!state->window) {
                        faults << where + QStringLiteral(": the window went before it was left");
                        state->done = true;
                        return;
                    }
                    state->ticks = 0;
                }
                if (row.editing && (way == Way::Escape || way == Way::Typed)) {
                    state->changing = true;
                    Leave(w, way);
                    RunEventsFor(200);
                    state->changing = false;
                    if (!state->window || !w->isVisible()) {
                        faults << where + QStringLiteral(": the first Escape, which ends the name's editing, left the window");
                        state->done = true;
                        return;
                    }
                }
                state->left = true;
                Leave(w, way);
                return;
            }
            if (w->isVisible()) {
                if (state->ticks > 250) {
                    faults << where + QStringLiteral(": the window is still up");
                    w->close();
                    if (w && w->isVisible()) w->hide();
                    state->done = true;
                }
                return;
            }
            state->done = true;
        });
        timer->start();
        Choose(row.name, row.index);
        for (int i = 0; i < 600 && !state->done; ++i) RunEventsFor(20);
        timer->stop();
        timer->deleteLater();
        for (QWidget* w : ShownWindows())
            if (!before.contains(w)) {
                faults << where + QStringLiteral(": a %1 stayed").arg(QString::fromLatin1(w->metaObject()->className()));
                w->hide();
            }
        RunEventsFor(50);
        if (!state->letGo && Local::EDIT->Undo.Steps().size() != steps) faults << where + QStringLiteral(": an undo step was added");
        if (row.kept && row.kept()) faults << where + QStringLiteral(": the change in the window was kept");
        if (row.after)
            if (const QString fault = row.after(); !fault.isEmpty()) faults << where + QStringLiteral(": ") + fault;
    }

    QStringList faults;
};

// A frame count typed into Movie > Length, not confirmed.
void TypeFrames(QWidget* w) {
    auto* d = qobject_cast<frmMovieLength*>(w);
    ASSERT_TRUE(d);
    TextFieldAS* field = d->txtFrame[0];
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("99"));
}

// Tools > Morphing Capacity Diagnose answered as a user does up to `page`: Next and Yes, and No at
// the preview check for the problem page. The diagnosis is not recorded yet.
std::function<void(QWidget*)> DiagnoseTo(int32_t page) {
    return [page](QWidget* w) {
        auto* window = qobject_cast<frmConfig*>(w);
        ASSERT_TRUE(window);
        if (Local::PROF) Local::PROF->Diagnosed(false);
        while (!window->Closed() && window->NowShowNo != page) {
            const int32_t was = window->NowShowNo;
            const bool no = page == frmConfig::kProblem && was == frmConfig::kPreviewCheck;
            (no ? window->cmdCancel : window->cmdOK)->click();
            QTest::qWait(50);
            if (window->Closed() || window->NowShowNo == was) break;
        }
        EXPECT_EQ(window->NowShowNo, page) << "the diagnosis did not reach its page " << page;
    };
}

// Once the diagnosis has gone: the user's project is back, and the diagnosis is recorded unless it
// was left where its last button does not record it (the problem page's Finish).
std::function<QString()> DiagnosisEnded(bool recorded) {
    return [recorded]() -> QString {
        if (!Local::EDIT || !Local::EDIT->HasFrame(0) || !Local::EDIT->HasFrame(1))
            return QStringLiteral("the user's project is not back");
        if (recorded && !(Local::PROF && Local::PROF->Diagnosed())) return QStringLiteral("the diagnosis was not recorded");
        return {};
    };
}

// Every window of the menus and the Add-Ins, with what the user changes in some before leaving.
std::vector<Row> EveryWindow() {
    const int32_t movieFrames = Local::MORPH->Frames();
    using Page = frmConfig::CONFIG_PAGES;
    return {
        {"mnuFileSub", 3, "frmVisualOpen"},
        {"mnuFileSub", 4, "QFileDialog"},
        {"mnuFileSub", 7, "QFileDialog"},
        {"mnuFileSub", 10, "QFileDialog"},
        {"mnuFileSub", 11, "QFileDialog"},
        {"mnuFileSub", 13, "QFileDialog"},
        {"mnuFileSub", 14, "frmExport"},
        {"mnuImageSub", 0, "QFileDialog"},
        {"mnuImageSub", 1, "frmCrop"},
        {"mnuImageSub", 2, "frmFilter"},
        {"mnuImageSub", 3, "frmCaption"},
        {"mnuImageSub", 4, "QFileDialog"},
        {"mnuImageSub", 5, "frmFaceLib", {}, {}, {}, true},
        {"mnuImageSub", 7, "QFileDialog"},
        {"mnuImageSub", 8, "frmCrop"},
        {"mnuImageSub", 9, "frmFilter"},
        {"mnuImageSub", 10, "frmCaption"},
        {"mnuImageSub", 11, "QFileDialog"},
        {"mnuImageSub", 12, "frmFaceLib", {}, {}, {}, true},
        {"mnuSeqSub", 16, "frmSeqLength"},
        {"mnuSeqSub", 17, "frmMorphType"},
        {"mnuSeqSub", 19, "frmCurveEdit"},
        {"mnuSeqSub", 20, "frmCurveEdit"},
        {"mnuSeqSub", 21, "frmCurveEdit"},
        {"mnuSeqSub", 22, "frmTrackCurve"},
        {"mnuSeqSub", 24, "frmCameraEdit"},
        {"mnuSeqSub", 26, "frmCameraEffect"},
        {"mnuSeqSub", 27, "frmFilter"},
        {"mnuSeqSub", 28, "frmCaption"},
        {"mnuMovieSub", 1, "frmMovieLength", TypeFrames, [movieFrames] { return Local::MORPH->Frames() != movieFrames; }},
        {"mnuMovieSub", 3, "frmEffect"},
        {"mnuMovieSub", 4, "frmFilter"},
        {"mnuMovieSub", 5, "frmCaption"},
        {"mnuMovieSub", 8, "frmProperties"},
        {"mnuMovieSize", 5, "frmCustomSize"},
        {"mnuToolsSub", 0, "frmConfig", DiagnoseTo(Page::kPreview), {}, DiagnosisEnded(true)},
        {"mnuToolsSub", 0, "frmConfig", DiagnoseTo(Page::kPreviewCheck), {}, DiagnosisEnded(true)},
        {"mnuToolsSub", 0, "frmConfig", DiagnoseTo(Page::kSpeed), {}, DiagnosisEnded(true)},
        {"mnuToolsSub", 0, "frmConfig", DiagnoseTo(Page::kExport), {}, DiagnosisEnded(true)},
        {"mnuToolsSub", 0, "frmConfig", DiagnoseTo(Page::kExportCheck), {}, DiagnosisEnded(true)},
        {"mnuToolsSub", 0, "frmConfig", DiagnoseTo(Page::kFinish), {}, DiagnosisEnded(true)},
        {"mnuToolsSub", 0, "frmConfig", DiagnoseTo(Page::kProblem), {}, DiagnosisEnded(false)},
        {"mnuToolsSub", 1, "frmConfig"},
        {"mnuToolsSub", 3, "frmConfig"},
        {"mnuToolsSub", 4, "QFileDialog"},
        {"mnuToolsSub", 5, "frmConfig"},
        {"mnuToolsSub", 7, "frmConfig"},
        {"mnuToolsSub", 9, "frmEditOption"},
        {"mnuAddInsSub", 0, "frmImageViewer"},
        {"mnuAddInsSub", 1, "frmPacker"},
        {"mnuAddInsSub", 3, "frmFaceExtractor"},
        {"mnuAddInsSub", 4, "frmFaceLocator"},
        {"mnuAddInsSub", 5, "frmFaceMixer"},
        {"mnuAddInsSub", 6, "frmFaceLib"},
        {"mnuHelpSub", 10, "QMessageBox"},
        {"mnuHelpSub", 15, "SplashWindow"},
        {"mnuFileSub", 0, "frmProjectWizard"},
    };
}

TEST_F(LeaveWindows, EscapeAndTheTitleBarCloseLeaveEveryWindowAsItsCancelOrCloseDoes) {
    StartWithTwoPictures();
    const int32_t seqFrames = Local::NOWSEQ->FullFrames();
    for (const Row& row : EveryWindow())
        for (Way way : {Way::Escape, Way::Close}) OpenAndLeave(row, way);
    EXPECT_EQ(Local::NOWSEQ->FullFrames(), seqFrames);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(QLatin1Char('\n')).toStdString();
}

// The items of the ten menus as the program builds them whose text ends in "...", the items that
// open a window: each is a row of the table, so that a new item cannot be left out of it.
TEST_F(LeaveWindows, TheTableHoldsEveryMenuItemThatOpensAWindow) {
    StartWithTwoPictures();
    App::Event_EnableMenuItems();
    QSet<QString> rows;
    for (const Row& row : EveryWindow())
        rows.insert(QStringLiteral("%1(%2)").arg(QString::fromLatin1(row.name)).arg(row.index));
    QStringList items, missing;
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        for (QAction* item : menu->actions()) {
            if (item->menu()) {
                walk(item->menu());
                continue;
            }
            const QVariant index = item->property("Index");
            if (item->isSeparator() || !item->isVisible() || !index.isValid()) continue;
            const QString text = item->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0).trimmed();
            if (!text.endsWith(QStringLiteral("...")) && !text.endsWith(QChar(0x2026))) continue;
            const QString key = QStringLiteral("%1(%2)").arg(item->objectName()).arg(index.toInt());
            items << key + QLatin1Char(' ') + text;
            if (!rows.contains(key)) missing << key + QLatin1Char(' ') + text;
        }
    };
    int32_t menus = 0;
    for (QAction* top : Bar().actions())
        if (top->menu()) {
            ++menus;
            walk(top->menu());
        }
    EXPECT_EQ(menus, 10);
    std::cout << "[ ITEMS    ] " << items.join(QStringLiteral("; ")).toStdString() << std::endl;
    EXPECT_TRUE(missing.isEmpty()) << "items that open a window and are not in the table:\n"
                                   << missing.join(QLatin1Char('\n')).toStdString();
}

// Every item a menu shows as it opens has an Alt letter, whatever the language's texts mark; in a
// menu of up to ten items (the long Sequence and Size menus run out of letters) no two share one.
// The menu bar's titles too.
TEST_F(LeaveWindows, EveryMenuItemHasItsOwnAltLetterAsTheMenuOpens) {
    StartWithTwoPictures();
    QStringList lettering;
    const auto check = [&](QWidget* menu, const QString& where) {
        QList<QAction*> items;
        for (QAction* item : menu->actions())
            if (!item->isSeparator() && item->isVisible() && !item->text().isEmpty()) items << item;
        QSet<QChar> letters;
        for (QAction* item : items) {
            const QChar letter = Common::AltLetter(item->text());
            if (letter.isNull()) lettering << where + QStringLiteral(": no letter in ") + item->text();
            else if (letters.contains(letter) && items.size() <= 10)
                lettering << where + QStringLiteral(": a second ") + letter + QStringLiteral(" in ") + item->text();
            letters.insert(letter);
        }
    };
    check(&Bar(), QStringLiteral("menu bar"));
    std::function<void(QMenu*)> open = [&](QMenu* menu) {
        emit menu->aboutToShow();  // what the menu does as it opens
        check(menu, menu->title());
        for (QAction* item : menu->actions())
            if (item->menu() && item->isVisible()) open(item->menu());
    };
    for (QAction* top : Bar().actions())
        if (top->menu()) open(top->menu());
    EXPECT_TRUE(lettering.isEmpty()) << lettering.join(QLatin1Char('\n')).toStdString();
}

// The first start's set-up, left on its Language or its Skin page: the start goes on, with the
// language and the skin the pages show, as Finish on the Skin page would.
struct SetUpCase {
    int32_t page;
    Way way;
};

class LeaveSetUp : public AppSandbox, public ::testing::WithParamInterface<SetUpCase> {
protected:
    void LeaveTheSetUp() {
        StartLikeTheProgram();
        // A user who has chosen no language yet: the set-up comes first, then the main window.
        QDir().mkpath(QString::fromStdString(data.File("Korvenix Blendivore")));
        std::ofstream(SettingsFile()) << "[System]\nDiagnosed=1\nDontShowWizard=1\n";
        const SetUpCase c = GetParam();
        bool shown = false, stayed = false;
        int32_t page = -1;
        WhenShown<frmConfig>([&](frmConfig* window) {
            shown = true;
            RunEventsFor(100);
            if (c.page == frmConfig::kSkin) {
                window->cmdOK->click();
                RunEventsFor(100);
            }
            page = window->NowShowNo;
            for (int i = 0; (c.way == Way::Typed || c.way == Way::Clicked) && i < 100 && !window->isActiveWindow(); ++i) RunEventsFor(20);
            Leave(window, c.way);
            for (int i = 0; i < 50 && !window->Closed(); ++i) RunEventsFor(20);
            stayed = !window->Closed();
            for (int i = 0; i < 10 && !window->Closed(); ++i) {
                window->cmdOK->click();
                RunEventsFor(50);
            }
        });
        const int started = Start();
        ASSERT_TRUE(shown) << "the set-up did not come";
        EXPECT_EQ(page, c.page);
        EXPECT_FALSE(stayed) << "the set-up stayed up after " << Name(c.way);
        EXPECT_EQ(started, -1) << messages.join(QStringLiteral("; ")).toStdString();
        ASSERT_TRUE(Local::PROF);
        EXPECT_FALSE(Local::PROF->Language().isEmpty()) << "no language was kept";
        EXPECT_FALSE(Local::PROF->NowSkin().isEmpty()) << "no skin was kept";
        EXPECT_TRUE(Close(frmMain::CloseKind::Window));
    }
};

TEST_P(LeaveSetUp, EndsTheSetUpWithWhatItsPagesShow) { LeaveTheSetUp(); }

INSTANTIATE_TEST_SUITE_P(Pages, LeaveSetUp,
                         ::testing::Values(SetUpCase{frmConfig::kLanguage, Way::Escape}, SetUpCase{frmConfig::kLanguage, Way::Close},
                                           SetUpCase{frmConfig::kSkin, Way::Escape}, SetUpCase{frmConfig::kSkin, Way::Close}));

// The same windows on a desktop with a window manager (openbox, started on the test's X server
// before the editor): each takes the keyboard as it opens from its menu, so that Escape typed
// with no click in it leaves it.
class LeaveWindowsTyped : public LeaveWindows {
protected:
    void SetUp() override {
        ASSERT_TRUE(manager.Start()) << "openbox does not manage the screen";
        LeaveWindows::SetUp();
    }
    void TearDown() override {
        LeaveWindows::TearDown();
        manager.Stop();
    }

    WindowManager manager;
};

TEST_F(LeaveWindowsTyped, EveryWindowOpenedFromItsMenuTakesTheKeyboardAndGoesByItsTitleBar) {
    StartWithTwoPictures();
    for (const Row& row : EveryWindow())
        for (Way way : {Way::Typed, Way::Clicked}) OpenAndLeave(row, way);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(QLatin1Char('\n')).toStdString();
}

// The first start's set-up under the window manager: it takes the keyboard, and Escape typed with
// no click or the title bar's close clicked ends it on either page.
class LeaveSetUpTyped : public LeaveSetUp {
protected:
    void SetUp() override {
        ASSERT_TRUE(manager.Start()) << "openbox does not manage the screen";
        // openbox names itself on the root window before it maps the windows that ask: the set-up,
        // the program's first window, asks at once.
        QTest::qWait(1500);
        LeaveSetUp::SetUp();
    }
    void TearDown() override {
        LeaveSetUp::TearDown();
        manager.Stop();
    }

    WindowManager manager;
};

TEST_P(LeaveSetUpTyped, EndsTheSetUpWithWhatItsPagesShow) { LeaveTheSetUp(); }

INSTANTIATE_TEST_SUITE_P(Pages, LeaveSetUpTyped,
                         ::testing::Values(SetUpCase{frmConfig::kLanguage, Way::Typed}, SetUpCase{frmConfig::kSkin, Way::Typed},
                                           SetUpCase{frmConfig::kLanguage, Way::Clicked}, SetUpCase{frmConfig::kSkin, Way::Clicked}));

// The keys pressed on the main window as a user presses them: Alt with Up and Down steps the
// sequence, Alt with Left and Right the frame; with Ctrl as well they do nothing, and no menu item
// takes them.
TEST_F(LeaveWindows, AltWithTheArrowsStepsTheFrameAndTheSequence) {
    StartWithTwoPictures();
    Choose("mnuSeqSub", 1);  // a second sequence, current now
    RunEventsFor(100);
    ASSERT_EQ(Local::MORPH->SeqTotal, 2);
    QWidget* main = startup->MainWindow();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    const auto press = [main](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(main, key, modifiers);
        RunEventsFor(50);
    };

    const int32_t seq = Local::NOWSEQ->Index();
    press(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(Local::NOWSEQ->Index(), seq - 1) << "Alt+Up: the previous sequence";
    press(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(Local::NOWSEQ->Index(), seq) << "Alt+Down: the next sequence";
    press(Qt::Key_Up, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Local::NOWSEQ->Index(), seq) << "Ctrl+Alt+Up is the desktop's";

    Choose("mnuSeqSub", 8);  // back to the picture sequence, whose frames can be stepped
    RunEventsFor(50);
    Choose("mnuPlaySub", 7);  // its first frame
    const int32_t frame = Local::MORPH->PosFrame();
    press(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(Local::MORPH->PosFrame(), frame + 1) << "Alt+Right: the next frame";
    press(Qt::Key_Right, Qt::AltModifier);
    press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(Local::MORPH->PosFrame(), frame + 1) << "Alt+Left: the previous frame";
    press(Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier);
    press(Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier);
    press(Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Local::MORPH->PosFrame(), frame + 1) << "Ctrl+Alt+Left and Right are the desktop's";

    for (const char* taken : {"Ctrl+Alt+Left", "Ctrl+Alt+Right", "Ctrl+Alt+Up", "Ctrl+Alt+Down"})
        for (QAction* item : main->findChildren<QAction*>())
            EXPECT_FALSE(item->shortcuts().contains(QKeySequence(QString::fromLatin1(taken))))
                << item->text().toStdString() << " takes " << taken;
}

}  // namespace
}  // namespace apptest
