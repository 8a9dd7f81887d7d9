// The sequence effect window in the running editor on a real X server and the real engine: opened
// from the Sequence menu, a picture dropped on a thumbnail becomes the slot's file and enables its
// row, and another current sequence reloads the window with that sequence's slots.
#include "tests/editor/app/AppSandbox.h"
#include "tests/editor/app/EffectDrops.h"

#include "editor/app/EditorAttach.h"
#include "editor/app/frmMainMenus.h"
#include "editor/edit/EditCommandHooks.h"
#include "editor/effects/frmCustomSize.h"
#include "editor/effects/frmEffect.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/ExternalTools.h"
#include "editor/edit/clsEdit.h"
#include "editor/effects/frmCameraEffect.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "tests/support/OwnTool.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QMimeData>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QThread>

namespace apptest {
namespace {

using SeqEffectXvfb = AppSandbox;

// One window stays open through the whole test: `w` and `well` are fetched once and read again
// after each sequence switch, so the reload has to happen in place.
TEST_F(SeqEffectXvfb, ADroppedPictureFillsTheSlotAndAnotherSequenceReloadsTheWindow) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    ASSERT_TRUE(Local::EDIT);
    Local::EDIT->MenuSeqFunc(0);  // Sequence > Add: a second sequence, now current
    ASSERT_EQ(Local::MORPH->SeqTotal, 2);
    // Adding made the second sequence current. Going back to the first makes the drop land there
    // and leaves the second with nothing in slot 2, which the later switch relies on.
    Local::EDIT->SeqJumpTo(0, false);
    Local::EDIT->MenuSeqFunc(26);  // Sequence > Effects
    frmCameraEffect* w = frmCameraEffect::Instance();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->isVisible());
    RunEventsFor(100);

    testsupport::TempDir pictures;
    QImage photo(160, 120, QImage::Format_RGB32);
    photo.fill(QColor(40, 160, 90));
    const QString file = QString::fromStdString(pictures.File("foreground.png"));
    ASSERT_TRUE(photo.save(file, "PNG"));
    // The drag and drop events keep just a pointer to this data, so it has to outlive both of
    // them. `sendEvent` delivers synchronously, so a local object is enough.
    QMimeData carried;
    carried.setUrls({QUrl::fromLocalFile(file)});
    CanvasAR* well = w->pStuff[2];
    const QPoint at(20, 20);
    // In a real drag Qt gives no drop to a widget that refused the enter. Events sent by hand skip
    // that rule, so the test checks the acceptance itself before it sends the drop.
    QDragEnterEvent enter(at, Qt::CopyAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(well, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(well, &drop);
    RunEventsFor(100);
    // An assertion rather than an expectation, because the next line dereferences the slot's
    // contents.
    ASSERT_TRUE(Local::NOWSEQ->SeqStuffHave(2));
    EXPECT_EQ(Local::NOWSEQ->SeqStuff(2)->File.NativePath(), file);
    EXPECT_TRUE(w->chkTurnOn[2]->isChecked());
    EXPECT_TRUE(w->cmdPos[2]->isEnabled());
    EXPECT_TRUE(w->cmdClearEffects[2]->isEnabled());
    EXPECT_TRUE(w->scrFilter[2]->isEnabled());
    EXPECT_EQ(well->toolTip(), file);
    // The thumbnail shows the picture's green inside its border.
    const QImage* shown = well->Buffer();
    ASSERT_TRUE(shown);
    // The photo is one flat colour (40, 160, 90) and PNG is lossless, so scaling it down to the
    // thumbnail should leave green at 160 wherever the picture is sampled.
    EXPECT_EQ(QColor(shown->pixel(20, 20)).green(), 160);

    // Nothing was dropped on this sequence, so its row must come up off and without a tooltip. The
    // return to the first sequence then shows that the file was kept with the sequence and not
    // just in the controls.
    Local::EDIT->SeqJumpTo(1, false);
    RunEventsFor(50);
    EXPECT_FALSE(w->chkTurnOn[2]->isChecked());
    EXPECT_FALSE(w->scrFilter[2]->isEnabled());
    EXPECT_TRUE(well->toolTip().isEmpty());
    Local::EDIT->SeqJumpTo(0, false);
    RunEventsFor(50);
    EXPECT_TRUE(w->chkTurnOn[2]->isChecked());
    EXPECT_EQ(well->toolTip(), file);
    w->close();
}

// A new user's first movie: two photos, a background picture and a sound from the movie effect
// window, a custom size of 800 x 450, saved, exported as MP4 and played back.
TEST_F(SeqEffectXvfb, ANewUsersMovieWithBackgroundSoundAndCustomSize) {
    testsupport::TempDir folder;
    const QColor colours[3] = {QColor(200, 80, 60), QColor(60, 90, 200), QColor(30, 160, 60)};
    QStringList photos;
    // The photos are 400 x 300, a ratio of 4:3, while the custom size of 800 x 450 is 16:9, so the
    // size checked at the end cannot have come from the pictures.
    for (int i = 0; i < 3; ++i) {
        QImage photo(400, 300, QImage::Format_RGB32);
        photo.fill(colours[i]);
        photos << QString::fromStdString(folder.File("photo" + std::to_string(i) + ".png"));
        ASSERT_TRUE(photo.save(photos.last(), "PNG"));
    }
    const QString sound = QString::fromStdString(folder.File("tone.wav"));
    {
        // The enclosing block destroys the `QFile`, which flushes and closes it, before the sound
        // is dropped on the window.
        QFile f(sound);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Tone());
    }
    StartLikeTheProgram();
    AnswerTheSetUp();
    ASSERT_EQ(Start({photos[0], photos[1]}), -1) << messages.join(QStringLiteral("; ")).toStdString();
    RunEventsFor(200);

    App::MenuAction(QStringLiteral("mnuMovieSub"), 3);  // Movie > Effects
    frmEffect* effects = frmEffect::Instance();
    ASSERT_TRUE(effects);
    DropFile(effects->pStuff[0], photos[2]);
    DropFile(effects->pStuff[6], sound);
    ASSERT_TRUE(Local::MORPH->StuffHave(0));
    ASSERT_TRUE(Local::MORPH->StuffHave(6));

    bool shown = false;
    // Registered before the menu action, since the dialog has to be answered while that call runs:
    // `shown` is asserted as soon as it returns.
    WhenShown<frmCustomSize>([&shown](frmCustomSize* d) {
        shown = true;
        d->chkOption->click();  // the lock off
        d->txtOption[0]->setText(QStringLiteral("800"));
        d->txtOption[1]->setText(QStringLiteral("450"));
        d->cmdOK->click();
    });
    App::MenuAction(QStringLiteral("mnuMovieSize"), 5);  // Movie > Size > Set Custom Size...
    ASSERT_TRUE(shown);
    EXPECT_EQ(Local::MORPH->SizeMode, 3);
    EXPECT_EQ(Local::MORPH->Width(), 800);
    EXPECT_EQ(Local::MORPH->Height(), 450);
    effects->close();

    const QString project = QString::fromStdString(folder.File("first.blp"));
    // The export runs in a separate process that is handed the project's path, so the background,
    // sound and size have to survive saving and loading to reach the movie.
    ASSERT_TRUE(Edit::CommandHooks().ProjectSave(core::FolderItem(project), false));
    const QString movie = QString::fromStdString(folder.File("first.mp4"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Set in a copy of the environment: the tool needs no display, and this process keeps its own
    // platform.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const testsupport::OwnToolRun tool =
        testsupport::RunOwnTool(QStringLiteral(BV_EXPORT_PROJECT), {project, QStringLiteral("mp4"), movie}, env);
    // The exit code means something only once the tool has ended by itself, so this is checked
    // first.
    ASSERT_TRUE(tool.finished);
    ASSERT_EQ(tool.exitCode, 0) << tool.err.toStdString();
    // `csv=p=0` drops the section name, leaving the bare width and height of the first video
    // stream to compare.
    const auto video = testsupport::RunCommand({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                                                "stream=width,height", "-of", "csv=p=0", movie.toStdString()});
    EXPECT_EQ(video.out, "800,450\n") << video.err;
    // A movie without a sound track would print nothing here, so the text `audio` shows that the
    // dropped tone reached the file.
    const auto audio = testsupport::RunCommand({"ffprobe", "-v", "error", "-select_streams", "a:0", "-show_entries",
                                                "stream=codec_type", "-of", "csv=p=0", movie.toStdString()});
    EXPECT_EQ(audio.out, "audio\n") << audio.err;
    // Played to the end: every frame and sample decodes.
    const auto played = testsupport::RunCommand({"ffmpeg", "-v", "error", "-i", movie.toStdString(), "-f", "null", "-"});
    EXPECT_EQ(played.exitCode, 0) << played.err;
    // ffmpeg can report a damaged frame and still exit with 0, so its error output must be empty
    // as well.
    EXPECT_EQ(played.err, "");
}

}  // namespace
}  // namespace apptest
