// The new-project wizard tried as a new user would, on a real X server and the real engine: File >
// New Project Wizard, a sequence morph of five portraits added to the source list, Next through the
// pages to Finish, then Play: the movie holds the four sequences and the play position moves. At
// the first start the wizard follows the diagnosis and makes the project its pages show; its face
// locator places the dots and leaves the wizard to its Finish. A list morph steps through every
// page with the wizard back on screen after its build, asks once about each picture over the size
// limit, comes back to its list when a file of it cannot be loaded, and names its pictures
// readably over them.
#include "tests/editor/app/AppSandbox.h"
#include "tests/editor/app/DiagnosisDriver.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/app/WizardDriver.h"
#include "tests/editor/face/DrawnFace.h"
#include "tests/support/ReadableWalk.h"
#include "editor/app/MenuMain.h"
#include "editor/app/frmMain.h"
#include "editor/app/frmMainMenus.h"
#include "editor/foundation/LocalMovieSizes.h"
#include "editor/app/EditorAttach.h"
#include "editor/app/EditorProjectAttach.h"
#include "editor/app/clsSequenceList.h"
#include "editor/dialogs/frmProjectWizard.h"
#include "editor/edit/clsEdit.h"
#include "editor/effects/frmEffect.h"
#include "editor/face/frmFaceLocator.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QAbstractButton>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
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

// While it lives, every message box that shows is answered: a question by Yes or No as `yes`
// says, a message by OK; the texts of each kind are kept in the order they came.
class AnsweredBoxes {
public:
    explicit AnsweredBoxes(bool yes) {
        mTimer.setInterval(10);
        QObject::connect(&mTimer, &QTimer::timeout, [this, yes] {
            auto* box = VisibleWindow<QMessageBox>();
            if (!box) return;
            if (QAbstractButton* question = box->button(yes ? QMessageBox::Yes : QMessageBox::No)) {
                questions << box->text();
                question->click();
            } else {
                messages << box->text();
                box->accept();
            }
        });
        mTimer.start();
    }
    void Stop() { mTimer.stop(); }
    QStringList questions, messages;

private:
    QTimer mTimer;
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

// File > New Project Wizard chosen in the menu bar of the started main window.
void ChooseNewProjectWizard(App::Startup& startup) {
    auto* bar = qobject_cast<App::MenuMain*>(startup.MainWindow()->menuBar());
    QAction* item = bar ? bar->Item(QStringLiteral("mnuFileSub"), 0) : nullptr;
    ASSERT_TRUE(item) << "no File > New Project Wizard";
    App::Event_EnableMenuItems();  // as the menu's opening does
    item->trigger();
}

// Pictures of one colour made in the sandbox; their files.
std::vector<core::FolderItem> Plain(const testsupport::TempDir& data, const std::vector<std::pair<QColor, QSize>>& kinds) {
    std::vector<core::FolderItem> files;
    for (size_t i = 0; i < kinds.size(); ++i) {
        QImage picture(kinds[i].second, QImage::Format_RGB32);
        picture.fill(kinds[i].first);
        const QString path = QString::fromStdString(data.File("plain " + std::to_string(i) + ".png"));
        picture.save(path, "PNG");
        files.emplace_back(path);
    }
    return files;
}

// The options' size limit set to 200 x 150, and three pictures of 400 x 300 over it; their files.
std::vector<core::FolderItem> ThreeOverTheLimit(const testsupport::TempDir& data) {
    Local::PROF->WarningSize({200, 150});
    const QSize size(400, 300);
    return Plain(data, {{QColor(200, 90, 60), size}, {QColor(60, 160, 90), size}, {QColor(70, 90, 200), size}});
}

// From the first page to the effects page of a list morph of the pictures the wizard was given.
void GoToTheEffectsPage(frmProjectWizard& w) {
    StartAListMorph(w);
    w.cmdFile[2]->click();  // add the pictures
    w.cmdNext->click();     // the movie page
    w.cmdNext->click();     // the effects page
}

TEST_F(NewProjectWizard, FivePortraitsMakeAMorphThatPlays) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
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

// A sequence morph of three pictures, a step at a time as the user clicks: after the build the
// wizard comes back, modal, on the movie page, then the effects and dots pages; the size chosen on
// the movie page is the size of the movie made.
TEST_F(NewProjectWizard, TheListWizardShowsEveryPageAndMakesTheMovieOfItsMoviePagesSize) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    ASSERT_TRUE(Local::EDIT);

    const QSize size(400, 300);
    const std::vector<core::FolderItem> pictures =
        Plain(data, {{QColor(200, 90, 60), size}, {QColor(60, 160, 90), size}, {QColor(70, 90, 200), size}});
    std::vector<int32_t> pages;
    QString offered;
    QSize chosen;
    const auto page = [&](frmProjectWizard& w) { pages.push_back(w.NowShowNo); };
    const std::vector<WizardStep> steps = {
        [&](frmProjectWizard& w) { page(w); w.cmdNext->click(); },  // welcome: a new project
        [&](frmProjectWizard& w) {
            page(w);
            w.optType[2]->click();  // a sequence morph of a list
            w.cmdNext->click();
        },
        [&](frmProjectWizard& w) {
            page(w);
            w.cmdFile[2]->click();  // add the three pictures
            w.cmdNext->click();     // the sequences are built
        },
        [&](frmProjectWizard& w) {
            page(w);
            offered = w.cboSize->currentText();
            w.cboSize->setCurrentIndex(Local::GetcboSizeIndex(Local::SIZE_320));  // 320 x 240
            chosen = QSize(Local::MORPH->Width(), Local::MORPH->Height());
            w.cmdNext->click();
        },
        [&](frmProjectWizard& w) { page(w); w.cmdNext->click(); },
        [&](frmProjectWizard& w) { page(w); w.cmdNext->click(); },  // Finish
    };
    const size_t taken = StepThroughWizard(pictures, steps, [this] { ChooseNewProjectWizard(*startup); });
    RunEventsFor(200);
    EXPECT_EQ(taken, steps.size()) << "the wizard went away after step " << taken;
    EXPECT_EQ(pages, (std::vector<int32_t>{::Wizard::kWelcome, ::Wizard::kType, ::Wizard::kSource, ::Wizard::kMovie,
                                           ::Wizard::kEffect, ::Wizard::kDots}));
    EXPECT_TRUE(offered.startsWith(QStringLiteral("400 x 300"))) << offered.toStdString();
    EXPECT_EQ(chosen, QSize(320, 240));
    EXPECT_EQ(VisibleWindow<frmProjectWizard>(), nullptr) << "Finish did not end the wizard";
    EXPECT_EQ(Local::MORPH->SeqTotal, 2);
    EXPECT_EQ(QSize(Local::MORPH->Width(), Local::MORPH->Height()), QSize(320, 240));
    EXPECT_EQ(Local::MORPH->SizeMode, Local::SIZE_320);
    EXPECT_FALSE(Local::EDIT->Undo.UndoEnabled()) << "Finish did not start a fresh undo history";
    Local::EDIT->Clear();
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

// Pictures over the options' size limit in a sequence morph of a list: each picture is asked about
// once, though the middle one ends one sequence and starts the next; Yes makes one smaller copy of
// each, which both its sequences use, and No leaves each picture as it is.
TEST_F(NewProjectWizard, EachPictureOverTheLimitIsAskedAboutOnceAndCopiedOnce) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    ASSERT_TRUE(Local::EDIT);
    const std::vector<core::FolderItem> pictures = ThreeOverTheLimit(data);
    QDir folder = QFileInfo(pictures[0].NativePath()).dir();
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        for (const QString& copy : folder.entryList({QStringLiteral("*_s*.jpg")}, QDir::Files)) folder.remove(copy);
        // Every question of the build answered alike.
        AnsweredBoxes boxes(yes);
        const QStringList& asked = boxes.questions;
        std::vector<std::string> used;  // the pictures of each sequence's two key frames, in order
        const std::vector<WizardStep> steps = {
            [](frmProjectWizard& w) { StartAListMorph(w); },
            [](frmProjectWizard& w) {
                w.cmdFile[2]->click();  // add the three pictures
                w.cmdNext->click();     // the sequences are built
            },
            [&](frmProjectWizard& w) {
                for (const auto& sequence : Local::MORPH->Seq)
                    for (const auto& key : sequence->SF) used.push_back(key ? key->File.NativePath().toStdString() : std::string());
                w.cmdCancel->click();
            },
        };
        const size_t taken = StepThroughWizard(pictures, steps, [this] { ChooseNewProjectWizard(*startup); });
        boxes.Stop();
        RunEventsFor(200);
        EXPECT_EQ(taken, steps.size());
        EXPECT_EQ(asked.size(), 3) << asked.join(QLatin1Char('\n')).toStdString();
        const QStringList copies = folder.entryList({QStringLiteral("*_s*.jpg")}, QDir::Files, QDir::Name);
        std::vector<std::string> expected;
        for (const int row : {0, 1, 1, 2}) {
            const QString picture = pictures[size_t(row)].NativePath();
            expected.push_back((yes ? folder.filePath(QFileInfo(picture).completeBaseName() + QStringLiteral("_s1.jpg")) : picture).toStdString());
        }
        EXPECT_EQ(copies.size(), yes ? 3 : 0) << copies.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(used, expected);
    }
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

// A file of the list that cannot be loaded: the message names it, and the wizard comes back, modal,
// on the pictures page with the list as it was and that file selected; without it the list builds,
// asking no more about the pictures over the size limit that the first build asked about.
TEST_F(NewProjectWizard, AListWithAFileThatCannotBeLoadedComesBackToBeMended) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    ASSERT_TRUE(Local::EDIT);
    std::vector<core::FolderItem> files = ThreeOverTheLimit(data);
    const QString junk = QString::fromStdString(data.File("not a picture.png"));
    {
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture at all");
    }
    files.insert(files.begin() + 2, core::FolderItem(junk));
    // Yes to every smaller copy offered; OK to the message.
    AnsweredBoxes boxes(true);
    const QStringList &asked = boxes.questions, &told = boxes.messages;
    int32_t page = -1, rows = 0, selected = -1;
    const std::vector<WizardStep> steps = {
        [](frmProjectWizard& w) { StartAListMorph(w); },
        [](frmProjectWizard& w) {
            w.cmdFile[2]->click();  // add the four files
            w.cmdNext->click();     // the build stops at the third
        },
        [&](frmProjectWizard& w) {
            page = w.NowShowNo;
            rows = w.TotalFile();
            selected = w.lstFile->currentRow();
            w.cmdFile[3]->click();  // delete it
            w.cmdNext->click();     // build again
        },
        [&](frmProjectWizard& w) {
            EXPECT_EQ(w.NowShowNo, ::Wizard::kMovie);
            EXPECT_EQ(Local::MORPH->SeqTotal, 2);
            w.cmdCancel->click();
        },
    };
    const size_t taken = StepThroughWizard(files, steps, [this] { ChooseNewProjectWizard(*startup); });
    boxes.Stop();
    RunEventsFor(200);
    EXPECT_EQ(taken, steps.size()) << "the wizard went away after step " << taken;
    ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("The file \"%1\" cannot be loaded.").arg(junk))) << told[0].toStdString();
    EXPECT_EQ(page, ::Wizard::kSource);
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(asked.size(), 3) << "one question a picture over the limit: " << asked.join(QLatin1Char('\n')).toStdString();
    const QDir folder = QFileInfo(files[0].NativePath()).dir();
    EXPECT_EQ(folder.entryList({QStringLiteral("*_s*.jpg")}, QDir::Files).size(), 3) << "one copy a picture";
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

// The list page names the selected picture and gives its size over the lower edge of its
// thumbnail: on a band that its text stands out of, over a dark jacket as over a white shirt.
TEST_F(NewProjectWizard, TheListPageNamesItsPicturesReadablyOverTheirThumbnails) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    ASSERT_TRUE(Local::EDIT);

    // Landscape pictures fill the thumbnail's box from side to side and top to bottom.
    const QSize size(800, 600);
    const std::vector<QColor> photos = {QColor(18, 18, 26), QColor(250, 250, 250), QColor(120, 120, 120)};
    const std::vector<core::FolderItem> pictures =
        Plain(data, {{photos[0], size}, {photos[1], size}, {photos[2], size}});
    QStringList faults;
    const std::vector<WizardStep> steps = {
        [](frmProjectWizard& w) { StartAListMorph(w); },
        [&](frmProjectWizard& w) {
            w.cmdFile[2]->click();  // add the pictures
            for (int row = 0; row < int(pictures.size()); ++row) {
                w.lstFile->setCurrentRow(row);
                QApplication::processEvents();
                const QImage shot = w.grab().toImage();
                for (QLabel* info : w.lblFileInfo) {
                    const QString what = QStringLiteral("photo %1 %2 \"%3\"").arg(photos[size_t(row)].name(), info->objectName(), info->text());
                    if (!info->isVisible() || info->text().isEmpty()) {
                        faults << what + QStringLiteral(": not shown");
                        continue;
                    }
                    const QRect band(info->mapTo(&w, QPoint(0, 0)), info->size());
                    if (!QRect(w.P->mapTo(&w, QPoint(0, 0)), w.P->size()).contains(band))
                        faults << what + QStringLiteral(": not over the thumbnail");
                    const QColor text = info->palette().color(QPalette::Active, info->foregroundRole());
                    const QColor under = testsupport::Background(shot, band);
                    const double contrast = testsupport::ContrastRatio(text, under);
                    if (contrast < testsupport::kTextContrast)
                        faults << what + QStringLiteral(": text %1 on %2, %3:1").arg(text.name(), under.name()).arg(contrast, 0, 'f', 2);
                }
            }
            w.cmdCancel->click();
        },
    };
    const size_t taken = StepThroughWizard(pictures, steps, [this] { ChooseNewProjectWizard(*startup); });
    RunEventsFor(200);
    EXPECT_EQ(taken, steps.size());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

// The effects page's first button opens the real movie effects window beside the wizard; Cancel
// leaves the wizard and closes that window with it.
TEST_F(NewProjectWizard, CancelClosesTheMovieEffectsOpenedFromTheWizard) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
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
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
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
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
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
