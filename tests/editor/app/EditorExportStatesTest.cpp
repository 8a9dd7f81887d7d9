// File > Export Movie in the running program, on a real X server and the real engine: whatever the
// window and the preview went through before (zoom steps, a small or large window, other windows
// opened and closed), and with a caption and a shipped overlay in the project, every frame the
// export dialog writes is the frame the headless exporter writes of the same project, and the
// preview shows afterwards what it showed before.
#include "editor/app/frmMainMenus.h"
#include "editor/app/ProgramAttach.h"
#include "editor/app/frmMain.h"
#include "editor/dialogs/frmCaption.h"
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/ViewZoom.h"
#include "editor/edit/clsEdit.h"
#include "editor/export/ExportUi.h"
#include "editor/export/clsExport.h"
#include "editor/effects/frmEffect.h"
#include "editor/export/frmExport.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/ComboVB.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/ui/UIScroll.h"
#include "editor/ui/skin/clsSkin.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/app/AppSandbox.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/app/EffectDrops.h"
#include "tests/editor/app/KeptPicture.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/editor/PinnedFont.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/OwnTool.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QRadioButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>

namespace apptest {
namespace {

// The program's own surroundings of the export, watched at every turn of the event loop the run
// makes: whether the window picture's preview area lies over the hidden preview surface.
class WatchedTurns : public ExportUi {
public:
    void DoEvents() override {
        const QWidget* surface = Local::Neighbours.frmMAIN_P.data();
        const UICanvas* area = Local::PS.get();
        if (surface && area)
            covered = covered && area->Visible && !surface->isVisible() &&
                      QRect(area->Left, area->Top, area->Width, area->Height) == surface->geometry();
        ExportUi::DoEvents();
        if (eachTurn) eachTurn();
    }
    bool covered = true;
    std::function<void()> eachTurn;
};

// Every frame of a movie or an animated GIF as packed RGB, decoded by FFmpeg.
std::vector<std::vector<uint8_t>> DecodedFrames(const std::string& file, int width, int height) {
    const testsupport::CommandResult run = testsupport::RunCommand(
        {"ffmpeg", "-v", "error", "-i", file, "-f", "rawvideo", "-pix_fmt", "rgb24", "-vsync", "passthrough", "-"});
    std::vector<std::vector<uint8_t>> frames;
    const size_t size = size_t(width) * size_t(height) * 3;
    for (size_t at = 0; size > 0 && at + size <= run.out.size(); at += size)
        frames.emplace_back(run.out.begin() + long(at), run.out.begin() + long(at + size));
    return frames;
}

// The picture as packed RGB.
std::vector<uint8_t> Rgb(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    std::vector<uint8_t> bytes;
    for (int y = 0; y < rgb.height(); ++y)
        bytes.insert(bytes.end(), rgb.constScanLine(y), rgb.constScanLine(y) + rgb.width() * 3);
    return bytes;
}

double Psnr(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size() || a.empty()) return 0;
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double d = double(a[i]) - double(b[i]);
        sum += d * d;
    }
    const double mse = sum / double(a.size());
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

QStringList Pictures(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

// The outputs of one format, written by the headless exporter or by the dialog.
struct Output {
    const char* tool;       // export_project's format word
    int32_t format;         // the dialog's format
    const char* extension;  // of the file the save dialog gives
};
constexpr QRgb kPhotoColours[2] = {qRgb(200, 80, 60), qRgb(60, 90, 200)};

const Output kOutputs[] = {
    {"images-png", clsExport::kImages, "png"},
    {"gif", clsExport::kGIF, "gif"},
    {"mp4", clsExport::kMovie, "mp4"},
};

class EditorExportStates : public AppSandbox {
protected:
    void SetUp() override {
        AppSandbox::SetUp();
        StartLikeTheProgram();
        AnswerTheSetUp();
    }

    // export_project's output of `project` in the folder `name`-<format word>; `more` adds to the
    // tool's environment.
    QString Headless(const Output& out, const std::string& name = "reference",
                     const std::map<QString, QString>& more = {}) {
        const QString folder = QString::fromStdString(data.File(name + "-" + out.tool));
        QDir().mkpath(folder);
        const QString file = folder + QStringLiteral("/frame.") + QLatin1String(out.extension);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const auto& [key, value] : more) env.insert(key, value);
        env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(data.File("headless-home")));
        const testsupport::OwnToolRun tool = testsupport::RunOwnTool(
            QStringLiteral(BV_EXPORT_PROJECT), {project, QLatin1String(out.tool), file, QStringLiteral("--quiet")}, env);
        EXPECT_TRUE(tool.finished && tool.exitCode == 0) << tool.err.toStdString();
        return file;
    }

    // File > Export Movie, the format chosen, all sequences, the start button, the file typed into
    // the save dialog; the dialog closed. `eachTurn` runs whenever the run lets the event loop turn;
    // `done` on the dialog after the run.
    QString FromTheDialog(const Output& out, const std::string& state, std::function<void()> eachTurn = {},
                          std::function<void(frmExport*)> done = {}) {
        const QString folder = QString::fromStdString(data.File(state + "-" + out.tool));
        QDir().mkpath(folder);
        const QString file = folder + QStringLiteral("/frame.") + QLatin1String(out.extension);
        auto watch = std::make_shared<WatchedTurns>();
        watch->eachTurn = std::move(eachTurn);
        Local::EXPORT->SetUi(watch);
        if (out.format == clsExport::kMovie) Local::PROF->MOVFormat(1);
        KeptMessages said;
        const bool asked = ExportAllSequences(out.format, file, [] {
            App::MenuAction(QStringLiteral("mnuFileSub"), 14);  // File > Export Movie...
        }, done);
        EXPECT_TRUE(asked) << state << ": the start button did not ask where to write";
        EXPECT_EQ(Local::EXPORT->ErrorCode(), clsExport::kSuccessful) << state << " " << out.tool;
        EXPECT_TRUE(said.texts.isEmpty()) << said.texts.join(QStringLiteral("; ")).toStdString();
        EXPECT_TRUE(watch->covered) << state << ": the preview surface was not covered during the run";
        EXPECT_TRUE(startup->MainWindow()->P->isVisible()) << state << ": the preview surface stayed hidden";
        Local::EXPORT->SetUi(nullptr);
        return file;
    }

    void ExpectSameFrames(const Output& out, const QString& reference, const QString& exported,
                          const std::string& state) {
        const int w = Local::MORPH->Width(), h = Local::MORPH->Height();
        if (out.format == clsExport::kImages) {
            const QString a = QFileInfo(reference).path(), b = QFileInfo(exported).path();
            const QStringList names = Pictures(a);
            ASSERT_EQ(names, Pictures(b)) << state;
            ASSERT_FALSE(names.isEmpty());
            for (const QString& name : names) {
                const QImage x(a + QLatin1Char('/') + name), y(b + QLatin1Char('/') + name);
                ASSERT_FALSE(x.isNull());
                EXPECT_TRUE(x.convertToFormat(QImage::Format_ARGB32) == y.convertToFormat(QImage::Format_ARGB32))
                    << state << ": " << name.toStdString() << " differs";
            }
            return;
        }
        const auto x = DecodedFrames(reference.toStdString(), w, h);
        const auto y = DecodedFrames(exported.toStdString(), w, h);
        ASSERT_FALSE(x.empty()) << reference.toStdString();
        ASSERT_EQ(x.size(), y.size()) << state << " " << out.tool;
        for (size_t i = 0; i < x.size(); ++i)
            EXPECT_GT(Psnr(x[i], y[i]), 35.0) << state << " " << out.tool << " frame " << i;
    }

    // The editor started on two photos of one colour each (kPhotoColours), 320 x 240, written in the
    // sandbox.
    void StartOnTwoPhotos() {
        QStringList photos;
        for (int i = 0; i < 2; ++i) {
            QImage photo(320, 240, QImage::Format_RGB32);
            photo.fill(kPhotoColours[i]);
            photos << QString::fromStdString(data.File("photo" + std::to_string(i) + ".png"));
            ASSERT_TRUE(photo.save(photos.last(), "PNG"));
        }
        ASSERT_EQ(Start(photos), -1) << messages.join(QStringLiteral("; ")).toStdString();
        RunEventsFor(300);
    }

    QImage PreviewShot() {
        frmMain* window = startup->MainWindow();
        RunEventsFor(300);
        return window->P->grabFramebuffer();
    }

    QString project;
};

TEST_F(EditorExportStates, EveryFrameIsTheHeadlessExportsWhateverThePreviewWentThrough) {
    project = QStringLiteral(BV_RESOURCES_DIR "/Samples/Children.blp");
    ASSERT_EQ(Start({project}), -1) << messages.join(QStringLiteral("; ")).toStdString();
    frmMain* window = startup->MainWindow();
    ASSERT_TRUE(window && Local::EDIT && Local::EXPORT && Local::MORPH);
    ASSERT_GE(Local::MORPH->SeqTotal, 3);
    RunEventsFor(500);

    std::vector<QString> references;
    for (const Output& out : kOutputs) references.push_back(Headless(out));

    // Every state exports a PNG sequence, compared exactly; the lossy formats in some of them.
    const struct State {
        const char* name;
        std::vector<size_t> outputs;
        std::function<void()> apply;
    } states[] = {
        {"zoomed 12.5 then 100",
         {0, 1, 2},
         [] {
             Local::EDIT->ChangeViewScale(2, Edit::SCALE_12);
             RunEventsFor(200);
             Local::EDIT->ChangeViewScale(2, Edit::SCALE_100);
         }},
        {"100 percent, scrolled",
         {0},
         [this] {
             const QImage unscrolled = PreviewShot();
             for (const auto& bar : {Local::scrH[2], Local::scrV[2]})
                 if (bar && bar->Visible) bar->Value(bar->MaxValue / 2);
             EXPECT_FALSE(PreviewShot() == unscrolled) << "the preview did not scroll";
         }},
        {"small window, 33 percent",
         {0},
         [window] {
             window->resize(700, 520);
             RunEventsFor(200);
             Local::EDIT->ChangeViewScale(2, Local::VIEWSCALE_MODE(7));
         }},
        {"after the crop, adjust and caption dialogs",
         {0, 2},
         [] {
             for (int item : {1, 2, 3, 8}) {  // Image > Crop, Adjust, Caption of image 1; Crop of image 2
                 bool shown = false;
                 WhenShown<QDialog>([&shown](QDialog* dialog) {
                     shown = true;
                     RunEventsFor(300);
                     dialog->reject();
                 });
                 App::MenuAction(QStringLiteral("mnuImageSub"), item);
                 EXPECT_TRUE(shown) << "Image menu item " << item;
             }
         }},
        {"back from the frame sequence",
         {0, 1},
         [] {
             App::MenuAction(QStringLiteral("mnuViewSub"), 3);  // View > Frame Sequence
             RunEventsFor(300);
             App::MenuAction(QStringLiteral("mnuViewSub"), 0);  // View > Full
         }},
        {"large window, best fit",
         {0, 2},
         [window] {
             window->resize(1250, 980);
             RunEventsFor(200);
             Local::EDIT->ChangeViewScale(2, Edit::BEST_FIT);
         }},
    };
    for (const State& state : states) {
        state.apply();
        const QImage before = PreviewShot();
        for (size_t i : state.outputs) {
            const QString exported = FromTheDialog(kOutputs[i], state.name);
            ExpectSameFrames(kOutputs[i], references[i], exported, state.name);
        }
        EXPECT_TRUE(PreviewShot() == before) << state.name << ": the preview changed with the export";
    }
}

// A project that plays back and forth (the Cat sample's Auto Reverse): the dialog starts with its
// reverse frames ticked, and the headless exporter of the same project writes what it writes,
// forward and backward, frame for frame.
TEST_F(EditorExportStates, AProjectPlayedBackAndForthGivesTheSameFramesFromTheDialogAndTheTool) {
    project = QStringLiteral(BV_RESOURCES_DIR "/Samples/Cat.blp");
    ASSERT_EQ(Start({project}), -1) << messages.join(QStringLiteral("; ")).toStdString();
    ASSERT_TRUE(Local::MORPH && Local::MORPH->AutoReverse);
    RunEventsFor(300);
    const QString reference = Headless(kOutputs[0]);
    const QString exported = FromTheDialog(kOutputs[0], "back and forth");
    EXPECT_TRUE(Local::PROF->ExportReverse());
    const QStringList written = Pictures(QFileInfo(exported).path());
    EXPECT_EQ(written.size(), Local::EXPORT->TotalResultFrames());
    EXPECT_GT(written.size(), Local::MORPH->Frames()) << "no backward pass";
    EXPECT_EQ(Pictures(QFileInfo(reference).path()).size(), written.size());
    ExpectSameFrames(kOutputs[0], reference, exported, "back and forth");
    // The backward pass ends on the picture the forward pass began with.
    ASSERT_FALSE(written.isEmpty());
    const QString folder = QFileInfo(exported).path() + QLatin1Char('/');
    EXPECT_TRUE(QImage(folder + written.first()) == QImage(folder + written.last()));
}

// A project with a caption on its sequence (Sequence > Caption) and the heart mask the application
// folder ships (from the movie effect window), saved as XML and as a binary project, each naming
// the mask by its place in the application folder: export_project, run from the build's tools
// folder, writes the frames the export dialog writes, the mask and the caption in them.
TEST_F(EditorExportStates, ACaptionAndAShippedMaskComeOutOfTheToolAsOutOfTheDialog) {
    // The editor's application folder, as the program in its bin/ finds it.
    Local::ApplicationFolder(core::FolderItem(QStringLiteral(BV_APP_DIR)));
    const QString heart = QStringLiteral(BV_APP_DIR "/Stuff/Mask/Heart.png");
    ASSERT_TRUE(QFileInfo(heart).isFile()) << heart.toStdString();
    StartOnTwoPhotos();
    if (HasFatalFailure()) return;

    App::MenuAction(QStringLiteral("mnuMovieSub"), 3);  // Movie > Effects
    frmEffect* effects = frmEffect::Instance();
    ASSERT_TRUE(effects);
    DropFile(effects->pStuff[1], heart);
    ASSERT_TRUE(Local::MORPH->StuffHave(1));
    effects->close();
    bool captioned = false;
    WhenShown<frmCaption>([&captioned](frmCaption* dialog) {
        dialog->txtText->setPlainText(QStringLiteral("Anna & Ben"));
        // Inside the heart, where the mask leaves it to be seen.
        for (const auto& [field, place] : {std::pair{0, "0.3"}, {1, "0.35"}}) {
            dialog->txtPos[size_t(field)]->setText(QLatin1String(place));
            dialog->txtPos_LostFocus(field);
        }
        dialog->cmdOK->click();
        captioned = true;
    });
    App::MenuAction(QStringLiteral("mnuSeqSub"), 28);  // Sequence > Caption...
    ASSERT_TRUE(captioned);
    ASSERT_TRUE(Local::NOWSEQ->Caption());
    ASSERT_EQ(Local::NOWSEQ->Caption()->Text, QStringLiteral("Anna & Ben"));

    // The dialog's first frame is the first photo inside the heart, dark around it, with the
    // caption's white letters.
    const QString exported = FromTheDialog(kOutputs[0], "caption and mask");
    const QStringList frames = Pictures(QFileInfo(exported).path());
    ASSERT_FALSE(frames.isEmpty());
    const QImage first =
        QImage(QFileInfo(exported).path() + QLatin1Char('/') + frames.first()).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(first.size(), QSize(320, 240));
    const QRgb centre = first.pixel(160, 150);
    EXPECT_NEAR(qRed(centre), qRed(kPhotoColours[0]), 2);
    EXPECT_NEAR(qBlue(centre), qBlue(kPhotoColours[0]), 2);
    for (const QPoint corner : {QPoint(2, 2), QPoint(317, 2), QPoint(2, 237), QPoint(317, 237)})
        EXPECT_LT(qGray(first.pixel(corner)), 40) << "no mask at " << corner.x() << ", " << corner.y();
    int white = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            if (qRed(first.pixel(x, y)) > 200 && qGreen(first.pixel(x, y)) > 200 && qBlue(first.pixel(x, y)) > 200) ++white;
    EXPECT_GT(white, 150) << "no caption";

    // Saved in both kinds: the XML file carries a copy of every file it names, the binary one names
    // the mask alone.
    for (const char* kind : {"xml", "blp"}) {
        SCOPED_TRACE(kind);
        project = QString::fromStdString(data.File(std::string("caption.") + kind));
        ASSERT_TRUE(Edit::CommandHooks().ProjectSave(core::FolderItem(project), false));
        QFile saved(project);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.readAll().contains("Stuff/Mask/Heart.png")) << "the mask is not named by its place";
        ExpectSameFrames(kOutputs[0], Headless(kOutputs[0], kind), exported, std::string("caption and mask, ") + kind);
    }
}

// A caption with a border and a blurred shadow, centred, in a project of two photos (Sequence >
// Caption), exported from the dialog on the X display; export_project run off screen with a font
// configuration that asks for full hinting (as a desktop's own font settings may) writes the very
// same pictures: the caption's glyphs are placed and drawn without regard to hinting.
TEST_F(EditorExportStates, ACaptionIsDrawnAlikeByTheDialogAndTheToolWhateverHintingTheFontSettingsAsk) {
    StartOnTwoPhotos();
    if (HasFatalFailure()) return;
    bool captioned = false;
    WhenShown<frmCaption>([&captioned](frmCaption* dialog) {
        dialog->txtText->setPlainText(QStringLiteral("Anna & Ben wave"));
        // Text size, border, shadow angle, distance and blur.
        const int sizes[5] = {36, 2, 135, 5, 7};
        for (int i = 0; i < 5; ++i) {
            dialog->cboSize[size_t(i)]->setEditText(QString::number(sizes[i]));
            dialog->cboSize_LostFocus(i);
        }
        dialog->optAlign[1]->click();
        for (const auto& [field, place] : {std::pair{0, "0.13"}, {1, "0.3"}}) {
            dialog->txtPos[size_t(field)]->setText(QLatin1String(place));
            dialog->txtPos_LostFocus(field);
        }
        dialog->cmdOK->click();
        captioned = true;
    });
    App::MenuAction(QStringLiteral("mnuSeqSub"), 28);  // Sequence > Caption...
    ASSERT_TRUE(captioned);
    ASSERT_TRUE(Local::NOWSEQ->Caption());
    ASSERT_EQ(Local::NOWSEQ->Caption()->BSize, 2);
    const QString exported = FromTheDialog(kOutputs[0], "hinting");
    project = QString::fromStdString(data.File("hinting.xml"));
    ASSERT_TRUE(Edit::CommandHooks().ProjectSave(core::FolderItem(project), false));

    // The system's font configuration, with full hinting asked for every font.
    const QString config = QString::fromStdString(data.File("full-hinting.conf"));
    {
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                   "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                   "  <match target=\"pattern\"><edit name=\"hintstyle\" mode=\"assign\"><const>hintfull</const></edit></match>\n"
                   "  <match target=\"font\"><edit name=\"hintstyle\" mode=\"assign\"><const>hintfull</const></edit></match>\n"
                   "</fontconfig>\n");
    }
    const QString reference =
        Headless(kOutputs[0], "hinting-tool", {{QStringLiteral("FONTCONFIG_FILE"), config}});
    ExpectSameFrames(kOutputs[0], reference, exported, "caption, full hinting for the tool");
}

// The progress bar as the screen shows it, with the strip above it: the bar at (4, 12).
QImage BarOnScreen(frmExport& dialog) {
    const QRect area = dialog.PG->geometry().adjusted(-4, -12, 4, 4);
    return dialog.screen()->grabWindow(dialog.winId(), area.x(), area.y(), area.width(), area.height()).toImage();
}

// How many pixels of the bar's row y, from its left, differ from the bar's empty end.
int Filled(const QImage& picture, int y) {
    const QRgb empty = picture.pixel(picture.width() - 8, y);
    int filled = 0;
    for (int x = 6; x < picture.width() - 8; ++x) {
        const QRgb p = picture.pixel(x, y);
        if (std::abs(qGray(p) - qGray(empty)) > 12) ++filled;
    }
    return filled;
}

// An animated GIF exported from the dialog: halfway the screen shows one fill, the whole height of
// the bar, with the percentage inside it; afterwards "Done" stands inside the empty bar. Both
// against kept pictures.
TEST_F(EditorExportStates, TheProgressBarShowsOneFillWithItsPercentageAndTheOutcomeInside) {
    ASSERT_TRUE(testsupport::PinFont(testsupport::DejaVuPixels(12))) << "the packaged font fonts-dejavu-core is missing";
    project = QStringLiteral(BV_RESOURCES_DIR "/Samples/Cat.blp");
    ASSERT_EQ(Start({project}), -1) << messages.join(QStringLiteral("; ")).toStdString();
    RunEventsFor(300);
    QImage half, done;
    int halfValue = -1;
    // A GIF run's first frames show what the position of the writer held before, maybe an earlier
    // run's end: halfway is the first value of 50 or more after one below it.
    bool below = false;
    std::vector<int> seen;
    FromTheDialog(
        kOutputs[1], "progress",
        [&] {
            frmExport* dialog = VisibleWindow<frmExport>();
            if (!dialog || !half.isNull()) return;
            seen.push_back(dialog->PG->value());
            if (dialog->PG->value() < 50) below = true;
            if (!below || dialog->PG->value() < 50) return;
            halfValue = dialog->PG->value();
            RunEventsFor(50);
            half = BarOnScreen(*dialog);
        },
        [&](frmExport* dialog) {
            RunEventsFor(200);
            done = BarOnScreen(*dialog);
        });
    ASSERT_FALSE(half.isNull()) << "the run never reached half";
    ASSERT_FALSE(done.isNull());
    // Near the bar's top and bottom edges, clear of the text: the same length filled.
    const int top = 12 + 3, bottom = 12 + 19 - 4;
    std::string values;
    for (int v : seen) values += std::to_string(v) + " ";
    EXPECT_GT(Filled(half, top), 60) << halfValue << ": " << values;
    EXPECT_NEAR(Filled(half, top), Filled(half, bottom), 2) << "two fills, one over the other";
    // Nothing of the caption stands in the strip above the bar.
    for (int y = 0; y < 10; ++y) EXPECT_EQ(Filled(half, y), 0) << "row " << y;
    for (int y = 0; y < 10; ++y) EXPECT_EQ(Filled(done, y), 0) << "row " << y << " after the run";
    ExpectLikeKeptPicture(half, QStringLiteral("ExportProgressHalf"));
    ExpectLikeKeptPicture(done, QStringLiteral("ExportProgressDone"));
}

// View > Frame Sequence: every cell shows its own frame upright, as the exported frame of the same
// number looks at the cell's size, and a wheel step down shows the rows below.
TEST_F(EditorExportStates, TheFrameSequenceShowsEachFrameUprightInItsCell) {
    project = QStringLiteral(BV_RESOURCES_DIR "/Samples/Children.blp");
    ASSERT_EQ(Start({project}), -1) << messages.join(QStringLiteral("; ")).toStdString();
    frmMain* window = startup->MainWindow();
    ASSERT_TRUE(window && Local::SKIN && Local::MORPH);
    window->resize(1100, 900);
    RunEventsFor(300);
    const QString reference = QFileInfo(Headless(kOutputs[0])).path();

    App::MenuAction(QStringLiteral("mnuViewSub"), 3);  // View > Frame Sequence
    RunEventsFor(500);
    const clsSkin& skin = *Local::SKIN;
    ASSERT_EQ(skin.ViewMode(), 3);
    const int columns = skin.FramesPerRow;
    ASSERT_GE(columns, 2);
    const int w = skin.FramesRect.w, h = skin.FramesRect.h;
    auto cell = [&](int index, int scroll) {
        const int x = skin.FramesViewDX + (index % columns) * skin.FramesColWidth + skin.FramesRect.x;
        const int y = 12 + (index / columns) * skin.FramesRowHeight - scroll + skin.FramesRect.y;
        return Local::MainImage.copy(x, y, w, h);
    };
    auto exported = [&](int index) {
        const QImage frame(reference + QStringLiteral("/frame%1.png").arg(index + 1, 3, 10, QLatin1Char('0')));
        return frame.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    for (int index : {0, 1, columns, columns + 1}) {
        const double upright = Psnr(Rgb(cell(index, 0)), Rgb(exported(index)));
        const double turned = Psnr(Rgb(cell(index, 0)), Rgb(exported(index).mirrored(false, true)));
        EXPECT_GT(upright, 24.0) << "cell " << index;
        EXPECT_GT(upright, turned + 3) << "cell " << index << " is upside down";
    }

    // One wheel step down over the page moves the view by rows.
    const QPoint at(window->PB->width() / 2, window->PB->height() / 2);
    QWheelEvent wheel(at, window->PB->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->PB, &wheel);
    RunEventsFor(300);
    ASSERT_TRUE(Local::scrPF);
    const int scroll = Local::scrPF->Value();
    ASSERT_GT(scroll, 0) << "the wheel did not scroll the page";
    // The first row wholly in view after the scroll shows its own frames.
    const int row = (scroll + skin.FramesRowHeight - 1) / skin.FramesRowHeight;
    const int index = row * columns;
    EXPECT_GT(Psnr(Rgb(cell(index, scroll)), Rgb(exported(index))), 24.0) << "cell " << index << " after the scroll";
}

}  // namespace
}  // namespace apptest
