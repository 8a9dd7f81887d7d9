// The running editor wired as main() wires it, on the real engine: the main window's command table,
// the foundation's, the controls' and the skin's neighbours and the start-up hooks have no entry
// left empty or to its stand-in, and the controller, its project half and the model answer to the
// main window's hosts; File > Open Recent opens a recent project, asking first about unsaved changes;
// the skin's add-dot check boxes keep their settings; the movie-size popup and the wizard's size list
// show the sizes; a wheel notch over an edit view zooms the coupled views; closing the project
// closes the sequence palettes; the menu and the skin buttons switch the project type alike; each
// part of the skin answers the presses and drags made on it, and on the frame page the storyboard
// lets go of the pointer; Help > About shows the about overlay.
#include "editor/app/EditorCommands.h"
#include "editor/app/EditorHooks.h"
#include "editor/app/MenuMain.h"
#include "editor/app/ProgramAttach.h"
#include "editor/app/SplashWindow.h"
#include "editor/app/StartupSteps.h"
#include "editor/app/frmMain.h"
#include "editor/app/frmMainButtons.h"
#include "editor/app/frmMainInput.h"
#include "editor/app/frmMainMenus.h"
#include "editor/dialogs/config/frmConfig.h"
#include "editor/dialogs/frmMorphType.h"
#include "editor/dialogs/frmMovieLength.h"
#include "editor/dialogs/frmProjectWizard.h"
#include "editor/dialogs/frmSeqLength.h"
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/EditHelp.h"
#include "editor/edit/EditHost.h"
#include "editor/edit/EditMenus.h"
#include "editor/edit/EditProjectHost.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalAutoOpen.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/WindowlessModelHost.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/skin/SkinNeighbours.h"
#include "editor/ui/skin/clsSkin.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/app/KeptPicture.h"
#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/editor/app/WizardDriver.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/WidgetMouse.h"
#include "tests/editor/PinnedFont.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <fstream>

namespace apptest {
namespace {

// An entry of a neighbour table or of the hooks is the program's own when it is set and is not the
// stand-in the table starts with.
template <typename Signature>
bool Own(const std::function<Signature>& entry, const std::function<Signature>& standIn) {
    return entry && entry.target_type() != standIn.target_type();
}
template <typename Object>
bool Own(const QPointer<Object>& entry, const QPointer<Object>&) {
    return !entry.isNull();
}

struct Entry {
    const char* name;
    bool own;
};
#define BV_ENTRY(table, standIn, name) Entry{#name, Own(table.name, standIn.name)}

// The lists below name every entry: an entry added to a table changes its size and stops the build
// here until it is named.
constexpr size_t kFunction = sizeof(std::function<void()>);
constexpr size_t kPointer = sizeof(QPointer<QObject>);
static_assert(sizeof(Local::NeighbourServices) == 8 * kFunction + 8 * kPointer);
static_assert(sizeof(UI::UINeighbours) == 36 * kFunction + 2 * kPointer);
static_assert(sizeof(App::EditorHooks) == 17 * kFunction);
static_assert(sizeof(Skin::SkinNeighbours) == 8 * kFunction);
static_assert(sizeof(Edit::EditCommandHooks) == 22 * kFunction + sizeof(Edit::EditCommandHooks::Windows));

TEST_F(ProgramWiring, NoEntryOfTheNeighboursOrTheStartUpHooksIsLeftToItsStandIn) {
    StartWithTwoPictures();
    const Local::NeighbourServices& l = Local::Neighbours;
    const Local::NeighbourServices ls = Local::StandInNeighbours();
    const UI::UINeighbours& u = UI::Neighbours;
    const UI::UINeighbours us;
    const App::EditorHooks& h = App::Hooks();
    const App::EditorHooks hs;
    const Skin::SkinNeighbours& k = Skin::Neighbours;
    const Skin::SkinNeighbours ks;
    const Edit::EditCommandHooks& e = Edit::CommandHooks();
    const Edit::EditCommandHooks es;
    const struct {
        const char* table;
        std::vector<Entry> entries;
    } tables[] = {
        {"Local::Neighbours",
         {BV_ENTRY(l, ls, GetLanguage), BV_ENTRY(l, ls, SetLanguage), BV_ENTRY(l, ls, GetAutoOpen),
          BV_ENTRY(l, ls, SetExportPath), BV_ENTRY(l, ls, MenuMain), BV_ENTRY(l, ls, mnuFileOpenSamples),
          BV_ENTRY(l, ls, mnuEditTrasform), BV_ENTRY(l, ls, mnuMovieMovieSize),
          BV_ENTRY(l, ls, mnuMovieProjectType), BV_ENTRY(l, ls, mnuFileRecent), BV_ENTRY(l, ls, SetTooltip),
          BV_ENTRY(l, ls, InitActionString), BV_ENTRY(l, ls, FrameSize), BV_ENTRY(l, ls, MovieCustomSize),
          BV_ENTRY(l, ls, frmMAIN), BV_ENTRY(l, ls, frmMAIN_P)}},
        {"UI::Neighbours",
         {BV_ENTRY(u, us, FaceGraphControlDraw), BV_ENTRY(u, us, FaceGraphDraw), BV_ENTRY(u, us, FaceGraphDrawFree),
          BV_ENTRY(u, us, FaceGraphSize), BV_ENTRY(u, us, BatchRefresh), BV_ENTRY(u, us, ShowFramePage),
          BV_ENTRY(u, us, CheckInSplit), BV_ENTRY(u, us, SplitBegin), BV_ENTRY(u, us, SplitActing),
          BV_ENTRY(u, us, SplitRestore), BV_ENTRY(u, us, PB), BV_ENTRY(u, us, DOButtonAction),
          BV_ENTRY(u, us, txtFrames), BV_ENTRY(u, us, Layout), BV_ENTRY(u, us, ChangeFormSize),
          BV_ENTRY(u, us, SetNowDo), BV_ENTRY(u, us, SetDotLineMode), BV_ENTRY(u, us, SetProjectType),
          BV_ENTRY(u, us, CheckMouseDown), BV_ENTRY(u, us, CheckMouseDrag), BV_ENTRY(u, us, CheckMouseUp),
          BV_ENTRY(u, us, CheckMouseMove), BV_ENTRY(u, us, CheckInEditWin), BV_ENTRY(u, us, ZoomFree), BV_ENTRY(u, us, HasFrame),
          BV_ENTRY(u, us, ChangeViewport), BV_ENTRY(u, us, ReshowMagZone), BV_ENTRY(u, us, ChangeMoviePos),
          BV_ENTRY(u, us, SeqMouseDown), BV_ENTRY(u, us, SeqMouseDrag), BV_ENTRY(u, us, SeqMouseUp),
          BV_ENTRY(u, us, SeqDoubleClick), BV_ENTRY(u, us, SeqScrollList), BV_ENTRY(u, us, MovieFrames),
          BV_ENTRY(u, us, MovieAutoAll), BV_ENTRY(u, us, MovieSeqTotal), BV_ENTRY(u, us, MovieSize),
          BV_ENTRY(u, us, SequenceFrames)}},
        {"App::Hooks()",
         {BV_ENTRY(h, hs, ConfigFirstRun), BV_ENTRY(h, hs, MakeMenuBar), BV_ENTRY(h, hs, MakeEditor),
          BV_ENTRY(h, hs, MakeSequenceList), BV_ENTRY(h, hs, MakeExporter), BV_ENTRY(h, hs, EditClear),
          BV_ENTRY(h, hs, ProjectOpen), BV_ENTRY(h, hs, ConfigDiagnosis), BV_ENTRY(h, hs, ProjectWizard),
          BV_ENTRY(h, hs, ChangeFormSize), BV_ENTRY(h, hs, Preview), BV_ENTRY(h, hs, AutoSaveCheck),
          BV_ENTRY(h, hs, FlashSelectDot), BV_ENTRY(h, hs, ALTZoom), BV_ENTRY(h, hs, ProjectCheckChange),
          BV_ENTRY(h, hs, WriteAutoSaveNow), BV_ENTRY(h, hs, QuitFaceEngine)}},
        {"Skin::Neighbours",
         {BV_ENTRY(k, ks, WindowSize), BV_ENTRY(k, ks, ResizeWindow), BV_ENTRY(k, ks, MinimumSize),
          BV_ENTRY(k, ks, Playing), BV_ENTRY(k, ks, InitEditWin), BV_ENTRY(k, ks, InitPreviewWin),
          BV_ENTRY(k, ks, StoryboardVisible), BV_ENTRY(k, ks, SeqWindowShow)}},
        {"Edit::CommandHooks()",
         {BV_ENTRY(e, es, UndoEnabled), BV_ENTRY(e, es, RedoEnabled), BV_ENTRY(e, es, DoUndo), BV_ENTRY(e, es, DoRedo),
          BV_ENTRY(e, es, DeleteSelectDots), BV_ENTRY(e, es, RefreshDotChange), BV_ENTRY(e, es, ShowPickBox),
          BV_ENTRY(e, es, TransformSelect), BV_ENTRY(e, es, ProjectCheckChange), BV_ENTRY(e, es, Clear),
          BV_ENTRY(e, es, ProjectOpen), BV_ENTRY(e, es, ProjectSave), BV_ENTRY(e, es, ExportFrame),
          BV_ENTRY(e, es, ExportStart), BV_ENTRY(e, es, ChooseProjectToOpen), BV_ENTRY(e, es, ChooseProjectToSave),
          BV_ENTRY(e, es, ChooseSkinFile), BV_ENTRY(e, es, ClearFaceCache), BV_ENTRY(e, es, FaceMixerComposite),
          BV_ENTRY(e, es, AskDeleteSequence), BV_ENTRY(e, es, ShowAbout), BV_ENTRY(e, es, OpenUrl)}},
    };
    for (const auto& t : tables)
        for (const Entry& e : t.entries) EXPECT_TRUE(e.own) << t.table << "." << e.name << " is left to its stand-in";
}

// The controller, its project half and the movie model answer to the hosts the main window put in:
// none of them is left to the windowless host or to no host at all.
TEST_F(ProgramWiring, TheControllerTheProjectHalfAndTheModelAnswerToTheMainWindowsHosts) {
    StartWithTwoPictures();
    EXPECT_NO_THROW(Edit::Host()) << "the controller has no host";
    EXPECT_NO_THROW(Edit::ProjectHost()) << "the project half has no host";
    EXPECT_EQ(dynamic_cast<WindowlessModelHost*>(&Model::Host()), nullptr) << "the model is left to the windowless host";
    // Each host answers over the window the start-up made.
    frmMain* window = startup->MainWindow();
    ASSERT_NE(window, nullptr);
    Edit::ProjectHost().WindowTitle(QStringLiteral("wired"));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("wired"))) << window->windowTitle().toStdString();
    EXPECT_EQ(Model::Host().PreviewWidth(), Edit::Host().PreviewGeometry().width());
    EXPECT_GT(Model::Host().PreviewWidth(), 0);
}

// One notch of the wheel toward the user over edit view 1 zooms it in, and the coupled views with
// it: the other edit view when the source views are synchronised, the preview when the preview is.
TEST_F(ProgramWiring, AWheelNotchOverAnEditViewZoomsTheCoupledViews) {
    StartWithTwoPictures();
    ASSERT_GE(Local::MORPH->Width(), 1);
    const UIControl& view = *Local::uiCont[75];
    ASSERT_TRUE(view.Visible);
    QWidget& canvas = *startup->MainWindow()->PB;
    const QPoint middle(view.Left + view.Width / 2, view.Top + view.Height / 2);
    const struct {
        bool syncSource, syncPreview;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        Local::PROF->SyncSource(c.syncSource);
        Local::PROF->SyncPreview(c.syncPreview);
        const float before[3] = {Local::EF[0]->ViewScale(), Local::EF[1]->ViewScale(), Local::NOWSEQ->ViewScale()};
        dynamic_cast<MainCanvas&>(canvas).PB_MouseMove(middle.x(), middle.y());
        QWheelEvent notch(QPointF(middle), canvas.mapToGlobal(QPointF(middle)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&canvas, &notch);
        QApplication::processEvents();
        const float after[3] = {Local::EF[0]->ViewScale(), Local::EF[1]->ViewScale(), Local::NOWSEQ->ViewScale()};
        const bool zoomed[3] = {true, c.syncSource, c.syncPreview};
        for (int w = 0; w < 3; ++w) {
            EXPECT_EQ(after[w] > before[w], zoomed[w])
                << "window " << w << " sync " << c.syncSource << c.syncPreview << ": " << before[w] << " -> " << after[w];
            if (zoomed[w]) {
                const Local::VIEWSCALE_MODE mode = w < 2 ? Local::EF[size_t(w)]->ViewMode() : Local::NOWSEQ->ViewMode();
                EXPECT_EQ(mode, 14) << "window " << w << " not in free zoom";
            }
        }
    }
}

// The wizard's movie page lists the sizes of the two pictures the user chose, their average and the
// custom size.
TEST_F(ProgramWiring, TheWizardsSizeListShowsTheSizesOfThePictures) {
    StartWithTwoPictures();
    const std::vector<core::FolderItem> pictures = {core::FolderItem(Picture("c.png", 160, 120)),
                                                    core::FolderItem(Picture("d.png", 200, 100))};
    QStringList shown;
    int32_t page = -1;
    WhenShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
    const bool driven = DriveWizard(
        pictures,
        [&](frmProjectWizard& w) {
            StartAListMorph(w);
            w.cmdFile[2]->click();  // add the two pictures
            w.cmdNext->click();     // the movie page
            page = w.NowShowNo;
            for (int i = 0; i < w.cboSize->count(); ++i) shown << w.cboSize->itemText(i);
            w.cmdCancel->click();
        },
        [&] { Choose("mnuFileSub", 0); });  // File > New Project Wizard
    ASSERT_TRUE(driven) << "the wizard did not come up";
    ASSERT_EQ(page, 4);
    ASSERT_GE(shown.size(), 4);
    const QString custom = QStringLiteral("%1 x %2 (Custom Size)")
                               .arg(Local::MORPH->CustomWidth())
                               .arg(Local::MORPH->CustomHeight());
    EXPECT_EQ(shown[0].toStdString(), "160 x 120 (Same as Image 1)");
    EXPECT_EQ(shown[1].toStdString(), "200 x 100 (Same as Image 2)");
    EXPECT_EQ(shown[2].toStdString(), "180 x 110 (Average of Images)");
    EXPECT_EQ(shown[3], custom);
    EXPECT_GT(Local::MORPH->CustomWidth(), 0);
}

// The save question closes the sequence palettes with the project's other tool windows.
TEST_F(ProgramWiring, ClosingTheProjectClosesTheSequencePalettes) {
    StartWithTwoPictures();
    Choose("mnuSeqSub", 16);  // Sequence > Length...
    Choose("mnuSeqSub", 17);  // Sequence > Morph Type...
    ASSERT_TRUE(frmSeqLength::Instance() && frmSeqLength::Instance()->isVisible());
    ASSERT_TRUE(frmMorphType::Instance() && frmMorphType::Instance()->isVisible());
    WhenShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
    Choose("mnuFileSub", 1);  // File > Close Project
    RunEventsFor(100);
    EXPECT_FALSE(frmSeqLength::Instance() && frmSeqLength::Instance()->isVisible());
    EXPECT_FALSE(frmMorphType::Instance() && frmMorphType::Instance()->isVisible());
    EXPECT_FALSE(Local::SeqLengthWindowLoaded);
    EXPECT_FALSE(Local::SeqMorphTypeWindowLoaded);
}

TEST_F(ProgramWiring, EveryEntryOfTheCommandTableIsFilled) {
    StartWithTwoPictures();
    const App::EditorCommands& c = App::Commands();
    for (int32_t m = 0; m < App::kMenus; ++m) EXPECT_TRUE(c.MenuFunc[size_t(m)]) << "MenuFunc " << m;
    const struct {
        const char* entry;
        bool filled;
    } entries[] = {
        {"TransformSelect", bool(c.TransformSelect)},
        {"MenuCheckEnabled", bool(c.MenuCheckEnabled)},
        {"CheckMovieSizeMenu", bool(c.CheckMovieSizeMenu)},
        {"ProjectOpenSamples", bool(c.ProjectOpenSamples)},
        {"FileRecentClick", bool(c.FileRecentClick)},
        {"LoadSource", bool(c.LoadSource)},
        {"SetEditFrame", bool(c.SetEditFrame)},
        {"CheckInEditWin", bool(c.CheckInEditWin)},
        {"ALTHand", bool(c.ALTHand)},
        {"SetProjectType", bool(c.SetProjectType)},
        {"ShowCrop", bool(c.ShowCrop)},
        {"ShowFilter", bool(c.ShowFilter)},
        {"ShowCaption", bool(c.ShowCaption)},
        {"ShowCustomSize", bool(c.ShowCustomSize)},
        {"ReloadSeqLength", bool(c.ReloadSeqLength)},
    };
    for (const auto& e : entries) EXPECT_TRUE(e.filled) << "EditorCommands::" << e.entry << " is left empty";
}

TEST_F(ProgramWiring, ARecentProjectOpensFromOpenRecentAfterTheSaveQuestion) {
    StartWithTwoPictures();
    const core::FolderItem project(QString::fromStdString(data.File("two.blp")));
    ASSERT_TRUE(Local::EDIT->ProjectSave(project, false));
    ASSERT_EQ(Local::PROF->FileRecent(0).NativePath(), project.NativePath());
    QFile recent(project.NativePath());
    ASSERT_TRUE(recent.open(QIODevice::ReadOnly));
    const QByteArray recentBytes = recent.readAll();
    recent.close();
    const QString newWork = QString::fromStdString(data.File("new-work.blp"));
    frmMain& window = *startup->MainWindow();
    auto title = [&window] { return window.windowTitle().remove(QStringLiteral("[*]")); };

    // Each answer to the save question over new work: Cancel keeps the new work, No lets the recent
    // project in without saving, Yes saves the new work where the save dialog is told, then opens
    // the recent project.
    const struct {
        QMessageBox::StandardButton answer;
        bool opens;
        bool saves;
    } answers[] = {{QMessageBox::Cancel, false, false}, {QMessageBox::No, true, false}, {QMessageBox::Yes, true, true}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.answer == QMessageBox::Cancel ? "Cancel" : a.answer == QMessageBox::No ? "No" : "Yes");
        // New work, not saved, in a closed project (the work of a row before thrown away).
        {
            Answering<QMessageBox> discard([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
            Choose("mnuFileSub", 1);  // File > Close Project
        }
        ASSERT_FALSE(Local::EDIT->HasFrame(0));
        App::Commands().SetEditFrame(0, core::FolderItem(Picture("c.png", 64, 64)));
        ASSERT_TRUE(Local::EDIT->EditChange);

        QString asked;
        Answering<QMessageBox> question([&](QMessageBox* box) {
            asked = box->text();
            box->button(a.answer)->click();
        });
        Answering<QFileDialog> where([&newWork](QFileDialog* d) { TypeFileName(d, newWork); });
        Choose("mnuFileRecent", 0);
        RunEventsFor(200);
        EXPECT_FALSE(asked.isEmpty()) << "no save question before the recent project opened";
        EXPECT_EQ(where.shown, a.saves) << "the save dialog of the new work";
        EXPECT_EQ(QFile::exists(newWork), a.saves) << "the new work's file";
        ASSERT_TRUE(recent.open(QIODevice::ReadOnly));
        EXPECT_TRUE(recent.readAll() == recentBytes) << "the recent project's file was written";
        recent.close();
        if (a.opens) {
            EXPECT_EQ(Local::EDIT->EditProjectName.NativePath(), project.NativePath());
            EXPECT_TRUE(title().startsWith(QStringLiteral("two - "))) << title().toStdString();
            EXPECT_FALSE(window.isWindowModified());
            EXPECT_FALSE(Local::EDIT->EditChange);
            ASSERT_TRUE(Local::EF[0] && Local::EF[1]);
            EXPECT_EQ(Local::EF[0]->FrameWidth(), 160);
            EXPECT_EQ(Local::EF[1]->FrameWidth(), 200);
        } else {
            EXPECT_TRUE(Local::EDIT->EditProjectName.NativePath().isEmpty());
            EXPECT_EQ(title(), QLatin1String(clsEdit::kProductTitle));
            EXPECT_TRUE(window.isWindowModified());
            EXPECT_TRUE(Local::EDIT->EditChange);
            ASSERT_TRUE(Local::EF[0]);
            EXPECT_EQ(Local::EF[0]->FrameWidth(), 64);
        }
    }

    // What Yes saved is the new work: it is second in the list now, and opens with its picture.
    ASSERT_EQ(Local::PROF->FileRecent(1).NativePath(), newWork);
    Choose("mnuFileRecent", 1);
    RunEventsFor(200);
    EXPECT_EQ(Local::EDIT->EditProjectName.NativePath(), newWork);
    EXPECT_TRUE(title().startsWith(QStringLiteral("new-work - "))) << title().toStdString();
    ASSERT_TRUE(Local::EF[0]);
    EXPECT_EQ(Local::EF[0]->FrameWidth(), 64);

    // Clear Recent: the list is empty and the submenu can no longer be opened.
    Choose("mnuFileRecent", 11);
    EXPECT_TRUE(Local::PROF->FileRecent(0).IsNull());
    EXPECT_FALSE(Bar().Menu(QStringLiteral("mnuFileOpenRecent"))->menuAction()->isEnabled());
}

// Open Recent tells same-named projects apart: by type, and where that is the same too by folder;
// each item opens its own file.
TEST_F(ProgramWiring, OpenRecentTellsSameNamedProjectsApartAndOpensEach) {
    StartWithTwoPictures();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(data.File("other"))));
    const core::FolderItem blp(QString::fromStdString(data.File("girl.blp")));
    const core::FolderItem xml(QString::fromStdString(data.File("girl.xml")));
    const core::FolderItem elsewhere(QString::fromStdString(data.File("other/girl.blp")));
    const core::FolderItem plain(QString::fromStdString(data.File("cat.blp")));
    auto texts = [this](int32_t count) {
        App::Event_EnableMenuItems();
        QStringList shown;
        for (int32_t i = 0; i < count; ++i) {
            const QAction* item = Bar().Item(QStringLiteral("mnuFileRecent"), i);
            shown << (item->isVisible() ? item->text() : QStringLiteral("-"));
        }
        return shown.join(QLatin1Char('|'));
    };
    for (const core::FolderItem& file : {plain, blp, xml}) ASSERT_TRUE(Local::EDIT->ProjectSave(file, false));
    EXPECT_EQ(texts(3), QStringLiteral("girl (.xml)|girl (.blp)|cat"));
    ASSERT_TRUE(Local::EDIT->ProjectSave(elsewhere, false));
    EXPECT_EQ(texts(4), QStringLiteral("girl (.blp, %1)|girl (.xml)|girl (.blp, %2)|cat")
                            .arg(elsewhere.Parent().NativePath(), blp.Parent().NativePath()));

    // Each item opens its own file; the one opened moves to the top.
    for (const core::FolderItem& file : {blp, xml, elsewhere, plain}) {
        int32_t at = -1;
        for (int32_t i = 0; i < clsProfile::kRecentFiles; ++i)
            if (Local::PROF->FileRecent(i) == file) at = i;
        ASSERT_GE(at, 0) << file.NativePath().toStdString();
        Choose("mnuFileRecent", at);
        RunEventsFor(100);
        EXPECT_EQ(Local::EDIT->EditProjectName.NativePath(), file.NativePath());
        EXPECT_EQ(Local::PROF->FileRecent(0), file);
    }
    EXPECT_EQ(texts(4), QStringLiteral("cat|girl (.blp, %1)|girl (.xml)|girl (.blp, %2)")
                            .arg(elsewhere.Parent().NativePath(), blp.Parent().NativePath()));
}

TEST_F(ProgramWiring, TheAddDotCheckBoxesChangeTheirSettingsAndKeepTheirMarksThroughAToolChange) {
    StartWithTwoPictures();
    clsProfile& prof = *Local::PROF;
    const bool sync = prof.AddDotSync();
    const bool jump = prof.AddDotJump();
    Click(16);  // ETSYNCA
    Click(17);  // ETJUMPA
    EXPECT_EQ(prof.AddDotSync(), !sync);
    EXPECT_EQ(prof.AddDotJump(), !jump);
    for (int32_t tool : {9, 8}) {  // the add tool, then the edit tool
        Click(tool);
        EXPECT_EQ(Local::uiCont[16]->Checked(), !sync) << "after tool " << tool;
        EXPECT_EQ(Local::uiCont[17]->Checked(), !jump) << "after tool " << tool;
    }
    EXPECT_EQ(prof.AddDotSync(), !sync);
    EXPECT_EQ(prof.AddDotJump(), !jump);
}

TEST_F(ProgramWiring, TheMovieSizePopupShowsTheSizesOfTheImagesAndMarksTheMode) {
    StartWithTwoPictures();
    Local::MORPH->CustomWidth(300);
    Local::MORPH->CustomHeight(200);
    QStringList shown;
    int32_t marked = -1;
    App::SetPopupChooser([&](const QStringList& items, int32_t checked, QPoint) -> std::optional<int32_t> {
        shown = items;
        marked = checked;
        return std::nullopt;
    });
    Click(22);  // the drop button beside the size label
    App::SetPopupChooser(nullptr);
    ASSERT_EQ(shown.size(), 20);
    const struct {
        int32_t item;
        const char* caption;
    } captions[] = {{0, "160 x 120 (Same as Image 1)"}, {1, "200 x 100 (Same as Image 2)"},
                    {2, "180 x 110 (Average of Images)"}, {3, "300 x 200 (Custom Size)"},
                    {4, "-"}, {7, "1920 x 1080 (FULL HD)"}};
    for (const auto& c : captions) EXPECT_EQ(shown[c.item].toStdString(), c.caption) << "item " << c.item;
    EXPECT_EQ(marked, Edit::SizeItemOfMode(Local::MORPH->SizeMode));
    EXPECT_GE(marked, 0);
}

// Movie > Length with the first sequence hidden in the storyboard: the new length is what the
// movie plays, the rounding remainder taken by a shown sequence rather than the hidden one.
TEST_F(ProgramWiring, AMovieLengthWithAHiddenFirstSequenceIsTheLengthThatPlays) {
    StartWithTwoPictures();
    Choose("mnuSeqSub", 0);  // Sequence > Add Sequence, twice
    Choose("mnuSeqSub", 0);
    clsMovie& movie = *Local::MORPH;
    ASSERT_EQ(movie.SeqTotal, 3);
    for (const auto& s : movie.Seq) s->Frames(10);
    Local::EDIT->RecreateAfterLengthChange();
    // The eye of the storyboard's first row.
    const UIControl& strip = *Local::uiCont[89];
    ASSERT_TRUE(strip.Visible);
    ClickCanvas(QPoint(strip.Left + 6, strip.Top + 10));
    ASSERT_FALSE(movie.SeqVisible(0));
    ASSERT_EQ(movie.Frames(), 20);

    bool shown = false;
    WhenShown<frmMovieLength>([&](frmMovieLength* dialog) {
        shown = true;
        dialog->txtFrame[0]->setText(QStringLiteral("25"));
        dialog->cmdOK->click();
    });
    Choose("mnuMovieSub", 1);  // Movie > Length...
    ASSERT_TRUE(shown);
    EXPECT_EQ(movie.Frames(), 25);
    EXPECT_EQ(movie.Seq[1]->FullFrames() + movie.Seq[2]->FullFrames(), 25);
}

// Movie > Project Type and the skin's two type buttons switch the project alike: a layer morph
// stretches every sequence to the longest and the movie lasts that long, a sequence morph keeps
// those lengths and lasts them together; the button of the type in force is the checked one.
TEST_F(ProgramWiring, TheProjectTypeSwitchesAlikeFromTheMenuAndFromTheSkinButtons) {
    StartWithTwoPictures();
    Choose("mnuSeqSub", 0);  // Sequence > Add Sequence
    clsMovie& movie = *Local::MORPH;
    ASSERT_EQ(movie.SeqTotal, 2);
    movie.Seq[0]->Frames(10);
    movie.Seq[1]->Frames(20);
    Local::EDIT->RecreateAfterLengthChange();
    const int32_t longest = movie.Seq[1]->FullFrames();
    ASSERT_GT(longest, movie.Seq[0]->FullFrames());
    const struct {
        const char* how;
        int32_t type;
        bool fromMenu;
    } steps[] = {{"menu: layer morph", 1, true}, {"button: sequence morph", 0, false},
                 {"button: layer morph", 1, false}, {"menu: sequence morph", 0, true}};
    for (const auto& s : steps) {
        Local::EDIT->EditChange = false;
        if (s.fromMenu) Choose("mnuProjectType", s.type);
        else Click(50 + s.type);
        EXPECT_EQ(movie.ProjectType, s.type) << s.how;
        EXPECT_TRUE(Local::uiCont[size_t(50 + s.type)]->Checked()) << s.how;
        EXPECT_FALSE(Local::uiCont[size_t(51 - s.type)]->Checked()) << s.how;
        for (const auto& seq : movie.Seq) EXPECT_EQ(seq->FullFrames(), longest) << s.how;
        EXPECT_EQ(movie.Frames(), s.type == 1 ? longest : 2 * longest) << s.how;
        EXPECT_TRUE(Local::EDIT->EditChange) << s.how << ": the project is marked changed";
    }
}

// The main window's canvas sends a press, drag and release to the part of the skin under the
// pointer: the edit panel's tool buttons and edit views, the splitter between the edit views (which
// a double click puts back), the preview's boxes and the storyboard's buttons.
TEST_F(ProgramWiring, EachPartOfTheSkinAnswersThePressesAndDragsMadeOnIt) {
    StartWithTwoPictures();
    ClickCanvas(Middle(9));  // the add tool
    EXPECT_EQ(Local::EDIT->NowDoID, 9);
    ClickCanvas(InEditView(0));
    EXPECT_EQ(Local::EF[0]->DotCount(), 1) << "the edit view took the press";

    const Local::RECTWH a = Local::EDIT->EFWin[0];
    const Local::RECTWH b = Local::EDIT->EFWin[1];
    const int32_t y = a.y + a.h / 2;
    int32_t x = -1;
    for (int32_t i = a.x + a.w; i <= b.x && x < 0; ++i)
        if (Local::SKIN->CheckInSplit(0, float(i), float(y))) x = i;
    ASSERT_GE(x, 0) << "no splitter between the edit views";
    DragCanvas(QPoint(x, y), QPoint(x + 12, y));
    EXPECT_EQ(Local::EDIT->EFWin[0].w - a.w, 12) << "the splitter followed the drag";
    EXPECT_EQ(Local::EF[0]->DotCount(), 1) << "the drag reached no edit view";
    QWidget& canvas = *startup->MainWindow()->PB;
    const QPoint moved(x + 12, y);
    testsupport::SendMouse(canvas, QEvent::MouseMove, moved, Qt::NoButton, Qt::NoButton);
    testsupport::SendMouse(canvas, QEvent::MouseButtonPress, moved, Qt::LeftButton, Qt::LeftButton);
    testsupport::SendMouse(canvas, QEvent::MouseButtonRelease, moved, Qt::LeftButton, Qt::NoButton);
    testsupport::SendMouse(canvas, QEvent::MouseButtonDblClick, moved, Qt::LeftButton, Qt::LeftButton);
    testsupport::SendMouse(canvas, QEvent::MouseButtonRelease, moved, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
    EXPECT_EQ(Local::EDIT->EFWin[0].w, a.w) << "the double click put the splitter back";

    const bool loop = Local::MORPH->AutoLoop;
    ClickCanvas(Middle(33));  // the preview's loop box
    EXPECT_EQ(Local::MORPH->AutoLoop, !loop);
    EXPECT_EQ(Local::uiCont[33]->Checked(), !loop);

    Choose("mnuSeqSub", 0);  // a second sequence brings the storyboard up
    ASSERT_EQ(Local::MORPH->SeqTotal, 2);
    ASSERT_TRUE(Local::uiCont[80]->Visible);
    ClickCanvas(Middle(80));  // the storyboard's add button
    EXPECT_EQ(Local::MORPH->SeqTotal, 3);
}

// On the frame page the storyboard's buttons let go of the pointer that leaves them, as everywhere
// else, so that none stays lit and takes the wheel meant for the frame slider.
TEST_F(ProgramWiring, OnTheFramePageAStoryboardButtonLetsGoOfThePointerThatLeavesIt) {
    StartWithTwoPictures();
    Choose("mnuSeqSub", 0);  // a second sequence brings the storyboard up
    Choose("mnuViewSub", 3);  // View > Frame Sequence
    ASSERT_EQ(Local::SKIN->ViewMode(), 3);
    const UIControl& add = *Local::uiCont[80];
    ASSERT_TRUE(add.Visible);
    QWidget& canvas = *startup->MainWindow()->PB;
    testsupport::SendMouse(canvas, QEvent::MouseMove, Middle(80), Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(add.Focused);
    testsupport::SendMouse(canvas, QEvent::MouseMove, QPoint(add.Left + add.Width / 2, add.Top - 40), Qt::NoButton,
                           Qt::NoButton);
    EXPECT_FALSE(add.Focused);
}

// Help > About brings the splash overlay up again, in place of the start-up's, over the middle of
// the main window and with the version line.
TEST_F(ProgramWiring, HelpAboutShowsTheOverlayOverTheMiddleOfTheMainWindowWithTheVersionLine) {
    StartWithTwoPictures();
    QPointer<SplashWindow> first = Local::frmSplash;
    Choose("mnuHelpSub", 15);  // About Blendivore...
    QPointer<SplashWindow> about = Local::frmSplash;
    ASSERT_TRUE(about);
    EXPECT_NE(about, first);
    EXPECT_TRUE(!first || !first->isVisible()) << "the earlier overlay stays up";
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(about->ShowAsAbout);
    EXPECT_EQ(about->geometry().center(), startup->MainWindow()->frameGeometry().center());
    EXPECT_NE(about->Pict, CallBack::SplashPicture) << "no version line";
    about->close();
}

// A separator is a line and nothing else: no menu of the bar gives one a text, which the style
// would draw as a "-" at the line's left, and the open Play menu looks as kept.
TEST_F(ProgramWiring, MenuSeparatorsAreBareLines) {
    ASSERT_TRUE(testsupport::PinFont(testsupport::DejaVuPixels(12))) << "the packaged font fonts-dejavu-core is missing";
    StartWithTwoPictures();
    std::function<void(const QMenu*)> walk = [&](const QMenu* menu) {
        for (const QAction* item : menu->actions()) {
            if (item->isSeparator()) EXPECT_TRUE(item->text().isEmpty()) << menu->objectName().toStdString();
            if (item->menu()) walk(item->menu());
        }
    };
    for (const QAction* top : Bar().actions())
        if (top->menu()) walk(top->menu());

    QMenu* play = Bar().Menu(QStringLiteral("mnuPlay"));
    ASSERT_TRUE(play);
    App::Event_EnableMenuItems();
    play->popup(startup->MainWindow()->mapToGlobal(QPoint(40, 40)));
    RunEventsFor(300);
    const QImage picture = play->grab().toImage();
    // Every column of a separator's row is the line's column or the menu's plain ground.
    for (QAction* item : play->actions()) {
        if (!item->isSeparator()) continue;
        const QRect band = play->actionGeometry(item);
        const int middle = band.center().x();
        const QRgb ground = picture.pixel(band.left() + 1, band.top());
        // Inside the menu's frame.
        for (int x = std::max(band.left(), 2); x <= std::min(band.right(), picture.width() - 3); ++x) {
            bool plain = true, line = true;
            for (int y = band.top(); y <= band.bottom(); ++y) {
                plain = plain && picture.pixel(x, y) == ground;
                line = line && picture.pixel(x, y) == picture.pixel(middle, y);
            }
            EXPECT_TRUE(plain || line) << "a mark at x " << x << " in the separator at y " << band.top();
        }
    }
    ExpectLikeKeptPicture(picture, QStringLiteral("MenuPlayOpen"));
    play->close();
}

// The preview panel's print button, in each of the three skins: it says that the frame cannot be
// printed here, and why, instead of doing nothing.
TEST_F(ProgramWiring, ThePrintButtonSaysThatPrintingIsNotAvailable) {
    StartWithTwoPictures();
    for (const char* skin : {"Standard", "MAC", "Blue"}) {
        SCOPED_TRACE(skin);
        Local::EDIT->SelectSkin(QString::fromLatin1(skin));
        RunEventsFor(200);
        ASSERT_TRUE(Local::uiCont[32]->Visible);
        QString said;
        WhenShown<QMessageBox>([&said](QMessageBox* box) {
            said = box->text();
            box->accept();
        });
        Click(32);  // PPPROPER
        RunEventsFor(100);
        EXPECT_TRUE(said.startsWith(QStringLiteral("The frame cannot be printed: printing is not available"))) << said.toStdString();
    }
}

// Where nothing can open a page or take a mail message (no desktop opener, no browser, no mail
// program) and where there is no update service, the user is told so and why, once, for each
// item that asked: Help > Contents, Homepage, Check for Updates, Submit My Question, File > Share
// Project and the set-up window's "Get more languages".
TEST_F(ProgramWiring, ItemsThatCannotOpenAnythingSaySoAndWhy) {
    StartWithTwoPictures();
    ASSERT_TRUE(Local::EDIT->ProjectSave(core::FolderItem(QString::fromStdString(data.File("shared.blp"))), false));
    // Stand-ins of the desktop's programs that find nothing to hand their work to, as xdg-open and
    // xdg-email do when no browser or mail program is set up (status 3).
    const QString bin = QString::fromStdString(data.File("bin"));
    const QString empty = QString::fromStdString(data.File("empty"));
    QDir().mkpath(bin);
    QDir().mkpath(empty);
    for (const char* name : {"xdg-open", "xdg-email"}) {
        const std::string path = data.File(std::string("bin/") + name);
        std::ofstream(path) << "#!/bin/sh\nexit 3\n";
        QFile::setPermissions(QString::fromStdString(path), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    const QString savedOpener = Local::DesktopOpener;
    const QByteArray savedPath = qgetenv("PATH");

    KeptMessages said;
    const QString helpPage = Edit::HelpPageUrl().toLocalFile();
    auto moreLanguages = [this] {
        WhenShown<frmConfig>([](frmConfig* window) {
            RunEventsFor(100);
            testsupport::SendMouse(*window->lblLan[3], QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
            testsupport::SendMouse(*window->lblLan[3], QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
            RunEventsFor(300);
            window->cmdOK->click();
        });
        Choose("mnuToolsSub", 7);  // Tools > Choose Languages...
    };
    const struct {
        const char* what;
        QString opener;     // the desktop opener
        QString path;       // PATH, where the mail hand-off is looked for
        std::function<void()> ask;
        QString says;       // the start of the one message
    } cases[] = {
        {"Contents without an opener", QStringLiteral("/nonexistent/xdg-open"), bin, [this] { Choose("mnuHelpSub", 0); },
         QStringLiteral("\"%1\" cannot be opened: this system has no desktop opener").arg(helpPage)},
        {"Contents, nothing takes it", bin + QStringLiteral("/xdg-open"), bin, [this] { Choose("mnuHelpSub", 0); },
         QStringLiteral("\"%1\" cannot be opened: no program on this system took it").arg(helpPage)},
        {"Homepage", bin + QStringLiteral("/xdg-open"), bin, [this] { Choose("mnuHelpSub", 13); },
         QStringLiteral("\"%1\" cannot be opened: no program").arg(Edit::HomePageAddress())},
        {"Get more languages", bin + QStringLiteral("/xdg-open"), bin, moreLanguages,
         QStringLiteral("\"%1#languages\" cannot be opened: no program").arg(Edit::HelpPageUrl().toString())},
        {"Check for Updates", savedOpener, bin, [this] { Choose("mnuHelpSub", 10); },
         QStringLiteral("Blendivore cannot check for updates on this system")},
        {"Submit My Question, nothing takes it", savedOpener, bin, [this] { Choose("mnuHelpSub", 5); },
         QStringLiteral("No mail message can be made: no mail program")},
        {"Submit My Question without a mail hand-off", savedOpener, empty, [this] { Choose("mnuHelpSub", 5); },
         QStringLiteral("No mail message can be made: this system has no mail hand-off")},
        {"Share Project", savedOpener, bin, [this] { Choose("mnuFileSub", 11); },
         QStringLiteral("No mail message can be made: no mail program")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Local::DesktopOpener = c.opener;
        qputenv("PATH", c.path.toUtf8());
        said.texts.clear();
        c.ask();
        RunEventsFor(300);
        ASSERT_EQ(said.texts.size(), 1) << said.texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(said.texts[0].startsWith(c.says)) << said.texts[0].toStdString();
    }
    Local::DesktopOpener = savedOpener;
    qputenv("PATH", savedPath);
}

}  // namespace
}  // namespace apptest
