// One editor per user: the lock and the hand-off of a later start's documents, in one process
// (a second open file description conflicts with the first as a second process would).
#include "editor/app/EditorCommands.h"
#include "editor/app/EditorHooks.h"
#include "editor/app/SingleInstance.h"
#include "editor/app/StartupSteps.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/dialogs/frmProjectWizard.h"
#include "tests/editor/app/AppSandbox.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/support/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <QLocalServer>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sys/stat.h>
#include <thread>

namespace apptest {
namespace {

core::FolderItem Folder(const testsupport::TempDir& dir) { return core::FolderItem(QString::fromStdString(dir.Path())); }

// Runs the hand-off on a thread of its own while this thread serves the running side's socket.
bool HandOffServed(App::SingleInstance& later, const QStringList& documents, int timeoutMs = 5000) {
    std::atomic<int> result{-1};
    std::thread hand([&] { result = later.HandOff(documents, timeoutMs) ? 1 : 0; });
    QElapsedTimer clock;
    clock.start();
    while (result < 0 && clock.elapsed() < timeoutMs + 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    hand.join();
    // The editor opens what it was handed from a zero timer set as it answered, which the loop above
    // may end before; a zero timer set now runs after it.
    bool after = false;
    QTimer::singleShot(0, [&] { after = true; });
    while (!after) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return result == 1;
}

TEST(SingleInstance, TheLockIsHeldUntilItsHolderGoesAndThenTakenAgain) {
    testsupport::TempDir dir;
    auto first = std::make_unique<App::SingleInstance>(Folder(dir));
    EXPECT_EQ(first->TryClaim(), App::SingleInstance::Claim::First);
    App::SingleInstance second(Folder(dir));
    EXPECT_EQ(second.TryClaim(), App::SingleInstance::Claim::Running);
    EXPECT_FALSE(second.Holds());
    first.reset();  // as when the process ends, however it ends
    EXPECT_EQ(second.TryClaim(), App::SingleInstance::Claim::First);
    struct stat st{};
    ASSERT_EQ(stat(second.LockFile().toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(SingleInstance, WithoutAPrivateFolderThereIsNoGuardAndNoHandOff) {
    App::SingleInstance none{core::FolderItem()};
    EXPECT_EQ(none.TryClaim(), App::SingleInstance::Claim::Failed);
    EXPECT_FALSE(none.HandOff({QStringLiteral("/a.blp")}, 200));
}

TEST(SingleInstance, ALaterStartHandsItsDocumentsAsAbsolutePathsInOrder) {
    testsupport::TempDir dir;
    App::SingleInstance running(Folder(dir));
    ASSERT_EQ(running.TryClaim(), App::SingleInstance::Claim::First);
    std::vector<QStringList> received;
    ASSERT_TRUE(running.Listen([&](const QStringList& documents) { received.push_back(documents); }));
    App::SingleInstance later(Folder(dir));
    ASSERT_EQ(later.TryClaim(), App::SingleInstance::Claim::Running);
    const QString here = QDir::currentPath();
    EXPECT_TRUE(HandOffServed(later, {QStringLiteral("/data/My project.blp"), QStringLiteral("rel/ä.xml")}));
    EXPECT_TRUE(HandOffServed(later, {}));
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], (QStringList{QStringLiteral("/data/My project.blp"), here + QStringLiteral("/rel/ä.xml")}));
    EXPECT_TRUE(received[1].isEmpty());
}

TEST(SingleInstance, ASocketLeftByACrashedEditorIsReplaced) {
    testsupport::TempDir dir;
    App::SingleInstance running(Folder(dir));
    // A socket file that nobody serves, as a killed editor leaves it.
    std::ofstream(running.SocketFile().toStdString()) << "";
    ASSERT_EQ(running.TryClaim(), App::SingleInstance::Claim::First);
    int received = 0;
    ASSERT_TRUE(running.Listen([&](const QStringList&) { ++received; }));
    App::SingleInstance later(Folder(dir));
    EXPECT_TRUE(HandOffServed(later, {QStringLiteral("/x.blp")}));
    EXPECT_EQ(received, 1);
}

TEST(SingleInstance, NobodyListeningEndsTheHandOffAfterItsTime) {
    testsupport::TempDir dir;
    App::SingleInstance holder(Folder(dir));
    ASSERT_EQ(holder.TryClaim(), App::SingleInstance::Claim::First);  // holds the lock, never listens
    App::SingleInstance later(Folder(dir));
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(later.HandOff({QStringLiteral("/x.blp")}, 300));
    EXPECT_LT(clock.elapsed(), 3000);
}

// A running editor that handles no events while a later start waits (stopped, or hung) reads the
// request only after the later start gave up: the withdrawn request opens nothing, and the next one
// is taken as usual.
TEST(SingleInstance, ARequestGivenUpOnIsNotTakenLater) {
    testsupport::TempDir dir;
    App::SingleInstance running(Folder(dir));
    ASSERT_EQ(running.TryClaim(), App::SingleInstance::Claim::First);
    std::vector<QStringList> received;
    ASSERT_TRUE(running.Listen([&](const QStringList& documents) { received.push_back(documents); }));
    App::SingleInstance later(Folder(dir));
    // No events run on this thread meanwhile: the running side is as good as stopped.
    EXPECT_FALSE(later.HandOff({QStringLiteral("/given/up.blp")}, 300));
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(received.empty()) << received.front().join(u' ').toStdString();
    EXPECT_TRUE(HandOffServed(later, {QStringLiteral("/taken.blp")}));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], QStringList{QStringLiteral("/taken.blp")});
}

TEST(SingleInstance, ATooLongSocketPathMovesToTheRuntimeFolder) {
    testsupport::TempDir runtime;
    chmod(runtime.Path().c_str(), 0700);
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.Path()));
    testsupport::TempDir dir;
    const QString deep = QString::fromStdString(dir.Path()) + QStringLiteral("/") + QString(120, QLatin1Char('d'));
    QDir().mkpath(deep);
    App::SingleInstance instance{core::FolderItem(deep)};
    EXPECT_TRUE(instance.SocketFile().startsWith(QString::fromStdString(runtime.Path()) + QStringLiteral("/blendivore-")));
    EXPECT_TRUE(instance.LockFile().startsWith(deep));
    ASSERT_EQ(instance.TryClaim(), App::SingleInstance::Claim::First);
    EXPECT_TRUE(instance.Listen([](const QStringList&) {}));
    qputenv("XDG_RUNTIME_DIR", saved);
}

TEST(SingleInstance, OnlyWellFormedMessagesWithAbsolutePathsAreTaken) {
    const QByteArray head = "BLENDIVORE-OPEN 1\n";
    struct Case {
        QByteArray message;
        bool valid;
        QStringList documents;
    };
    const Case cases[] = {
        {head + "\n", true, {}},
        {head + "/a/b.blp\n/c.xml\n\n", true, {QStringLiteral("/a/b.blp"), QStringLiteral("/c.xml")}},
        {head + "relative.blp\n/a/../b.blp\n\n", true, {QStringLiteral("/b.blp")}},
        {head + "/tab\there.blp\n/ok.blp\n\n", true, {QStringLiteral("/ok.blp")}},
        {head + "/no-end.blp\n", false, {}},
        {"OTHER 1\n/a.blp\n\n", false, {}},
        {head + QByteArray(2 << 20, 'a') + "\n\n", false, {}},
    };
    for (const Case& c : cases) {
        bool valid = !c.valid;
        EXPECT_EQ(App::SingleInstance::ParseMessage(c.message, &valid), c.documents) << c.message.left(60).toStdString();
        EXPECT_EQ(valid, c.valid) << c.message.left(60).toStdString();
    }
    const QStringList paths{QStringLiteral("/a b/ç.blp"), QStringLiteral("/x")};
    EXPECT_EQ(App::SingleInstance::ParseMessage(App::SingleInstance::MakeMessage(paths)), paths);
}

// The running editor's side: a later start's document is recorded, and once start-up is done it is
// opened after the save question; a cancelled question opens nothing.
using HandOffTest = AppSandbox;

TEST_F(HandOffTest, TheRunningEditorOpensALaterStartsDocumentAfterTheSaveQuestion) {
    UseRealEngine();
    ASSERT_EQ(Start(), -1);
    std::vector<std::string> opened;
    bool answer = true;
    App::Hooks().ProjectCheckChange = [&] { return answer; };
    App::Hooks().ProjectOpen = [&](const core::FolderItem& file, bool append) {
        EXPECT_FALSE(append);
        opened.push_back(file.NativePath().toStdString());
    };
    App::SingleInstance later{core::FolderItem(QString::fromStdString(data.File("Korvenix Blendivore/Temporary")))};
    ASSERT_EQ(later.TryClaim(), App::SingleInstance::Claim::Running);
    EXPECT_TRUE(HandOffServed(later, {QStringLiteral("/p/one.blp"), QStringLiteral("/p/two.blp")}));
    EXPECT_EQ(opened, std::vector<std::string>{"/p/two.blp"});
    EXPECT_EQ(Local::OpenProjectFile.NativePath(), QStringLiteral("/p/two.blp"));
    answer = false;
    EXPECT_TRUE(HandOffServed(later, {QStringLiteral("/p/three.blp")}));
    EXPECT_EQ(opened.size(), 1u) << "opened although the user cancelled";
    EXPECT_EQ(Local::OpenProjectFile.NativePath(), QStringLiteral("/p/three.blp"));
}

// Pictures handed over go to the edit views of the project now open: after the project the same
// hand-off named, and not at all when the user kept the open project.
TEST_F(HandOffTest, PicturesHandedOverGoToTheEditViewsAfterTheProjectTheyCameWith) {
    UseRealEngine();
    ASSERT_EQ(Start(), -1);
    std::vector<std::string> seen;
    bool answer = true;
    App::Hooks().ProjectCheckChange = [&] { return answer; };
    App::Hooks().ProjectOpen = [&](const core::FolderItem& file, bool) { seen.push_back("open " + file.NativePath().toStdString()); };
    App::Commands().SetEditFrame = [&](int32_t i, const core::FolderItem& file) {
        seen.push_back("image " + std::to_string(i) + " " + file.NativePath().toStdString());
    };
    App::SingleInstance later{core::FolderItem(QString::fromStdString(data.File("Korvenix Blendivore/Temporary")))};
    ASSERT_EQ(later.TryClaim(), App::SingleInstance::Claim::Running);
    EXPECT_TRUE(HandOffServed(later, {QStringLiteral("/p/a.png"), QStringLiteral("/p/one.blp")}));
    EXPECT_EQ(seen, (std::vector<std::string>{"open /p/one.blp", "image 0 /p/a.png"}));
    seen.clear();
    EXPECT_TRUE(HandOffServed(later, {QStringLiteral("/p/b.jpg"), QStringLiteral("/p/c.bld")}));
    EXPECT_EQ(seen, (std::vector<std::string>{"image 0 /p/b.jpg", "image 1 /p/c.bld"}));
    seen.clear();
    answer = false;
    EXPECT_TRUE(HandOffServed(later, {QStringLiteral("/p/d.jpg"), QStringLiteral("/p/two.blp")}));
    EXPECT_TRUE(seen.empty()) << seen.front();
    App::Commands().SetEditFrame = nullptr;
}

// A later start as a whole: it ends with status 0 once the running editor took its documents, and
// with a failure when nobody took them; without documents there is nothing to lose.
TEST_F(HandOffTest, ALaterStartEndsWithZeroOnceTheRunningEditorTookItsDocument) {
    UseRealEngine();
    ASSERT_EQ(Start(), -1);
    std::vector<std::string> opened;
    App::Hooks().ProjectOpen = [&](const core::FolderItem& file, bool) { opened.push_back(file.NativePath().toStdString()); };
    std::atomic<int> status{-1};
    std::thread later([&] {
        App::Startup second({QStringLiteral("/q/doc.blp")});
        status = second.Start();
    });
    QElapsedTimer clock;
    clock.start();
    while (status < 0 && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    later.join();
    EXPECT_EQ(status, App::kExitDone);
    // The later start ends once it has confirmed; the running editor takes the document as the
    // confirmation reaches it.
    while (opened.empty() && clock.elapsed() < 12000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(opened, std::vector<std::string>{"/q/doc.blp"});
    EXPECT_FALSE(QApplication::topLevelWidgets().isEmpty());
}

TEST_F(HandOffTest, ALaterStartWhoseDocumentNobodyTookEndsWithAFailure) {
    RunTheQuitOut();  // the window the later start shows runs a loop of its own
    App::SingleInstance holder{core::FolderItem(QString::fromStdString(data.File("Korvenix Blendivore/Temporary")))};
    QDir().mkpath(QString::fromStdString(data.File("Korvenix Blendivore/Temporary")));
    ASSERT_EQ(holder.TryClaim(), App::SingleInstance::Claim::First);  // a hung editor: holds, never answers
    for (const bool withDocument : {true, false}) {
        App::Startup later(withDocument ? QStringList{QStringLiteral("/q/doc.blp")} : QStringList{});
        later.HandOffTimeoutMs = 300;
        // With a document, the user is told in a window that names it; without one, nothing is lost.
        KeptMessages told;
        EXPECT_EQ(later.Start(), withDocument ? App::kExitHandOff : App::kExitDone);
        EXPECT_FALSE(Local::PROF) << "a later start went on starting";
        if (withDocument) {
            ASSERT_EQ(told.texts.size(), 1) << told.texts.join(u'|').toStdString();
            EXPECT_TRUE(told.texts[0].startsWith(QStringLiteral("Blendivore is already running but does not answer")))
                << told.texts[0].toStdString();
            EXPECT_TRUE(told.texts[0].contains(QStringLiteral("\"/q/doc.blp\""))) << told.texts[0].toStdString();
        } else {
            EXPECT_TRUE(told.texts.isEmpty()) << told.texts.join(u'|').toStdString();
        }
    }
}

// The editor as the program wires it, with unsaved work, and a later start handing it a saved
// project: the save question comes once, and No lets the handed project in.
TEST_F(HandOffTest, AHandedProjectAsksTheSaveQuestionOnceAndNoLetsItIn) {
    StartLikeTheProgram();
    AnswerTheSetUp();
    auto picture = [this](const std::string& name, QRgb colour) {
        QImage image(120, 90, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = QString::fromStdString(data.File(name));
        image.save(path);
        return path;
    };
    ASSERT_EQ(Start({picture("a.png", qRgb(200, 40, 40)), picture("b.png", qRgb(40, 40, 200))}), -1)
        << messages.join(QStringLiteral("; ")).toStdString();
    RunEventsFor(300);
    ASSERT_TRUE(Local::EDIT);
    const core::FolderItem project(QString::fromStdString(data.File("handed.blp")));
    ASSERT_TRUE(Local::EDIT->ProjectSave(project, false));
    App::Commands().SetEditFrame(0, core::FolderItem(picture("c.png", qRgb(40, 200, 40))));
    ASSERT_TRUE(Local::EDIT->EditChange);

    QStringList asked;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&asked] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && box->button(QMessageBox::No)) {
                asked << box->text();
                box->button(QMessageBox::No)->click();
            }
    });
    answer.start();
    App::SingleInstance later{core::FolderItem(QString::fromStdString(data.File("Korvenix Blendivore/Temporary")))};
    ASSERT_EQ(later.TryClaim(), App::SingleInstance::Claim::Running);
    EXPECT_TRUE(HandOffServed(later, {project.NativePath()}));
    RunEventsFor(1000);
    answer.stop();
    EXPECT_EQ(asked.size(), 1) << asked.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(Local::EDIT->EditProjectName.NativePath(), project.NativePath());
    EXPECT_FALSE(Local::EDIT->EditChange);
}

// The editor as the program wires it, with File > New Project Wizard up (as at start-up) when a
// later start hands it a saved project: the project waits for the wizard, so the wizard's Cancel,
// which clears the project, does not take the handed one with it; once the wizard is gone the
// handed project opens.
using HandOffWiring = ProgramWiring;

TEST_F(HandOffWiring, AProjectHandedWhileTheWizardIsUpOpensOnceTheWizardIsGone) {
    StartWithTwoPictures();
    const core::FolderItem project(QString::fromStdString(data.File("handed.blp")));
    ASSERT_TRUE(Local::EDIT->ProjectSave(project, false));
    Answering<QMessageBox> noSave([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
    Choose("mnuFileSub", 1);  // File > Close Project
    RunEventsFor(100);
    ASSERT_TRUE(Local::EDIT->EditProjectName.NativePath().isEmpty());

    App::SingleInstance later{core::FolderItem(QString::fromStdString(data.File("Korvenix Blendivore/Temporary")))};
    ASSERT_EQ(later.TryClaim(), App::SingleInstance::Claim::Running);
    bool taken = false;
    QString openBehind;
    bool wizardStayed = false;
    Answering<frmProjectWizard> wizard([&](frmProjectWizard* w) {
        taken = HandOffServed(later, {project.NativePath()});
        RunEventsFor(400);
        openBehind = Local::EDIT->EditProjectName.NativePath();
        wizardStayed = w->isVisible() && QApplication::activeModalWidget() == w;
        w->cmdCancel->click();
    });
    Choose("mnuFileSub", 0);  // File > New Project Wizard...
    ASSERT_TRUE(wizard.shown);
    EXPECT_TRUE(taken) << "the later start's document was not taken";
    EXPECT_TRUE(openBehind.isEmpty()) << "opened behind the wizard: " << openBehind.toStdString();
    EXPECT_TRUE(wizardStayed) << "the wizard did not stay in front while the hand-off waited";
    RunEventsFor(600);
    EXPECT_EQ(Local::EDIT->EditProjectName.NativePath().toStdString(), project.NativePath().toStdString()) << "the handed project was lost";
    EXPECT_TRUE(Local::EDIT->HasFrame(0) && Local::EDIT->HasFrame(1));
    EXPECT_FALSE(Local::EDIT->EditChange);
    EXPECT_TRUE(startup->MainWindow()->windowTitle().contains(QStringLiteral("handed"))) << startup->MainWindow()->windowTitle().toStdString();
}

}  // namespace
}  // namespace apptest
