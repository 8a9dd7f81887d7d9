// The camera window as a user meets it on the real engine off screen: opening from the Sequence
// menu, adding, selecting, moving, deleting and nudging keys on the canvas and the key bar, the
// fields, the tension, copy and paste across sequences, set to all, camera files and the window's
// picture.
#include "tests/editor/effects/CameraEditFixture.h"

#include "editor/effects/CameraFile.h"
#include "editor/effects/frmCurveEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/bindings/DeclaresCamera.h"
#include "editor/bindings/DeclaresFace.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/KeptPicture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QSlider>
#include <QTest>

#include <cmath>
#include <cstring>

namespace cameratest {
namespace {

// A field's text as the user's locale shows it: its decimal sign in place of the point.
QString Shown(const char* text) { return QString::fromLatin1(text).replace(QLatin1Char('.'), QLocale().decimalPoint()); }

// A camera of keys at the given offsets, each of the given scale, held by the current sequence
// (which hands it to the engine).
std::shared_ptr<CameraPack> Keys(std::vector<std::pair<float, float>> offsets, float scale = 1.0f) {
    auto c = std::make_shared<CameraPack>();
    c->Point = int32_t(offsets.size());
    // Aspect -1 is the state of a key whose aspect lock is off, so scale drags on these keys
    // change the two axes separately.
    for (const auto& o : offsets) c->TSR.push_back({o.first, o.second, scale, scale, 0, -1});
    // This comes before the window opens, so the window finds these keys in the sequence instead
    // of starting from the default camera.
    Local::NOWSEQ->Camera(0, c);
    return c;
}

void ExpectKey(const Local::CAMERAPOINT& a, const Local::CAMERAPOINT& b) {
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

}  // namespace

class CameraWindow : public CameraEditFixture {};

TEST_F(CameraWindow, OpensOnceWithTheDefaultCameraAndTheFrameCentred) {
    frmCameraEdit& w = Open();
    EXPECT_TRUE(Local::CameraWindowLoaded[0]);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Camera"));
    EXPECT_EQ(w.mMoviePos, (CameraEdit::FrameRect{167, 63, 172, 129}));
    EXPECT_EQ(Camera().Point, 2);
    EXPECT_EQ(Camera().Tension, 10);
    EXPECT_EQ(w.mNowPos, 1);
    EXPECT_FALSE(w.cmdCopy[1]->isEnabled());
    EXPECT_TRUE(w.cmdCurve->isEnabled());
    EXPECT_EQ(w.scrPos->minimum(), 1);
    EXPECT_EQ(w.scrPos->maximum(), 30);
    EXPECT_EQ(w.txtTension->text(), QStringLiteral("10"));
    EXPECT_EQ(w.txtPos[2]->text(), Shown("1.000"));
    // Nothing joins the project before the first edit.
    EXPECT_FALSE(Local::NOWSEQ->Camera(0));
    // A second open request leaves the one window as it is.
    frmCameraEdit* first = &w;
    // The window is moved first because a second opening that placed it afresh would otherwise go
    // unnoticed.
    w.move(321, 123);
    frmCameraEdit::OpenKind(0, mMain.get());
    EXPECT_EQ(Local::frmCamera[0].data(), first);
    EXPECT_EQ(w.pos(), QPoint(321, 123));
}

TEST_F(CameraWindow, ClosingKeepsThePlaceForTheNextWindowOfTheKind) {
    frmCameraEdit& w = Open();
    w.move(210, 140);
    // The place is read back rather than assumed to be the one asked for, and before the close,
    // after which w must not be used.
    const QPoint kept = w.pos();
    w.close();
    EXPECT_FALSE(Local::CameraWindowLoaded[0]);
    // Lets the closed window finish going away before its kind is opened again.
    QApplication::processEvents();
    frmCameraEdit& again = Open();
    EXPECT_EQ(again.pos(), kept);
    // The place is carried over to the next window, but the zoom starts at 1 again.
    EXPECT_FLOAT_EQ(again.mScale, 1.0f);
    EXPECT_FALSE(again.cmdCopy[1]->isEnabled());
}

TEST_F(CameraWindow, TitlesOfTheLayerKinds) {
    // Each kind has its own slot, so both windows are open together; kind 3 is titled after the
    // movie and kind 13 after the sequence.
    Open(3);
    Open(13);
    EXPECT_EQ(Window(3).windowTitle(), QStringLiteral("Camera of the Movie's ") + Local::LAN->CommonStr(44));
    EXPECT_EQ(Window(13).windowTitle(), QStringLiteral("Camera of the Sequence's ") + Local::LAN->CommonStr(49));
}

TEST_F(CameraWindow, AKeyAddedOnATwoKeyPathBecomesKeyTwoOfThree) {
    Keys({{-0.3f, 0.0f}, {0.3f, 0.1f}});
    frmCameraEdit& w = Open();
    // Half-way along the path from (-0.3, 0) to (0.3, 0.1).
    const QPoint onPath = Canvas(0.0f, 0.05f);
    Move(onPath);
    // Mode 6 is the path. It wins here although the point also lies inside the boxes of both keys,
    // which at scale 1 are as large as the frame.
    EXPECT_EQ(w.PickMode, 6);
    Click(onPath);
    ASSERT_EQ(Camera().Point, 3);
    // mNowPos counts keys from 1 while TSR counts from 0, so key 2 is TSR[1].
    EXPECT_EQ(w.mNowPos, 2);
    const Local::CAMERAPOINT& added = Camera().TSR[1];
    // One canvas pixel is 1 / 172 = 0.006 across and 1 / 129 = 0.008 down, hence the tolerance of
    // 0.01.
    EXPECT_NEAR(+added.OffsetX, 0.0f, 0.01f);
    EXPECT_NEAR(+added.OffsetY, 0.05f, 0.01f);
    EXPECT_FLOAT_EQ(+added.ScaleX, 1.0f);
    EXPECT_FLOAT_EQ(+added.Rotate, 0.0f);
    EXPECT_FLOAT_EQ(+Camera().TSR[2].OffsetX, 0.3f);
    EXPECT_EQ(Local::NOWSEQ->Camera(0).get(), &Camera());
}

TEST_F(CameraWindow, AKeyAddedOnALongerPathLandsInTheSegmentUnderThePointer) {
    // At scale 0.2 the third box ends at 0.2 and the fourth begins at 0.3, so the point at 0.25
    // lies on the path and in no box.
    Keys({{-0.4f, 0.0f}, {-0.1f, 0.0f}, {0.1f, 0.0f}, {0.4f, 0.0f}}, 0.2f);
    frmCameraEdit& w = Open();
    const QPoint between = Canvas(0.25f, 0.0f);  // between the third and the fourth key
    Move(between);
    ASSERT_EQ(w.PickMode, 6);
    Click(between);
    ASSERT_EQ(Camera().Point, 5);
    EXPECT_EQ(w.mNowPos, 4);
    EXPECT_NEAR(+Camera().TSR[3].OffsetX, 0.25f, 0.01f);
    // The old fourth key has moved up to fifth place.
    EXPECT_FLOAT_EQ(+Camera().TSR[4].OffsetX, 0.4f);
}

TEST_F(CameraWindow, APressInAnotherKeysBoxSelectsAndMovesItInOneGesture) {
    Keys({{-0.25f, 0.0f}, {0.25f, 0.0f}}, 0.3f);
    frmCameraEdit& w = Open();
    // The second box reaches 0.15 to each side of its middle, so 0.1 below the middle is inside it
    // and off the path.
    const QPoint inSecond = Canvas(0.25f, 0.1f);
    Move(inSecond);
    // A negative mode names another key's box, here key 2. The press makes that key current and
    // turns the mode into 5, the move of the current key.
    EXPECT_EQ(w.PickMode, -2);
    Press(inSecond);
    EXPECT_EQ(w.mNowPos, 2);
    EXPECT_EQ(w.PickMode, 5);
    for (int i = 1; i <= 4; ++i) Drag(inSecond + QPoint(5 * i, 0));
    Release(inSecond + QPoint(20, 0));
    // The drag covers 20 canvas pixels of a frame 172 wide. The first key stays, so the move went
    // to the newly selected key.
    EXPECT_NEAR(+Camera().TSR[1].OffsetX, 0.25f + 20.0f / 172.0f, 1e-5);
    EXPECT_FLOAT_EQ(+Camera().TSR[0].OffsetX, -0.25f);
}

TEST_F(CameraWindow, APanMovesTheFrameAndNoKey) {
    Keys({{0.0f, 0.0f}, {0.0f, 0.0f}}, 0.3f);
    frmCameraEdit& w = Open();
    const CameraEdit::FrameRect before = w.mMoviePos;
    // The frame begins at (167, 63), so this point is outside it and away from path and boxes.
    const QPoint empty(20, 20);
    // The steps are rounded to whole pixels, yet their sum has to be the full (15, -4).
    DragFromTo(empty, empty + QPoint(15, -4), 3);
    EXPECT_EQ(w.mMoviePos.x, before.x + 15);
    EXPECT_EQ(w.mMoviePos.y, before.y - 4);
    EXPECT_FLOAT_EQ(+Camera().TSR[0].OffsetX, 0.0f);
    EXPECT_FLOAT_EQ(+Camera().TSR[0].ScaleX, 0.3f);
}

// A key's drag keeps the zone's grid; a pan after it and a zoom after that draw the grid where the
// frame then is: beside the boxes, the zone is what the canvas cleared and gridded afresh shows.
TEST_F(CameraWindow, AfterAKeysDragAPanAndAZoomDrawTheGridWhereTheFrameIs) {
    Keys({{-0.1f, 0.0f}, {0.1f, 0.05f}}, 0.3f);
    frmCameraEdit& w = Open();
    const QPoint inBox = Canvas(-0.1f, 0.0f);
    DragFromTo(inBox, inBox + QPoint(6, 3), 3);
    const auto gridAfresh = [&w]() {
        // A deep copy, because the same buffer is cleared and drawn on below.
        const QImage shown = w.P->Buffer()->copy();
        Declares::EnginePicture* pic = w.P->Handle();
        w.P->Cls();
        const CameraEdit::FrameRect f = w.mMoviePos;
        Declares::libFaceGraphDrawBegin(*pic, w.P->height());
        Declares::libCameraDrawEditGrid(*pic, w.P->OrigiX(), w.P->OrigiY(), f.x, f.y, f.w, f.h, w.P->ScaleWidth(),
                                        w.P->ScaleHeight(), 1);
        Declares::libFaceGraphDrawEnd(*pic);
        const QImage grid = w.P->Buffer()->copy();
        // Puts the edit zone back, so the check leaves the canvas as it found it. The lambda
        // returns the first differing pixel as "x,y", or an empty string.
        w.DrawEditZone();
        // The strips along the left and right of the canvas, inside its border, hold the grid alone.
        for (int y = 3; y < grid.height() - 3; ++y)
            for (int x : {5, 20, 40, grid.width() - 40, grid.width() - 20, grid.width() - 5})
                if (shown.pixel(x, y) != grid.pixel(x, y)) return std::to_string(x) + "," + std::to_string(y);
        return std::string();
    };
    const CameraEdit::FrameRect before = w.mMoviePos;
    DragFromTo(QPoint(20, 20), QPoint(31, 14), 3);
    // Proves that the pan took place (31 - 20 = 11); with an unmoved frame the grid check would
    // say nothing. The width check after the zoom serves the same end.
    ASSERT_EQ(w.mMoviePos.x, before.x + 11);
    EXPECT_EQ(gridAfresh(), "");
    w.cmdZoom[0]->click();
    QApplication::processEvents();
    ASSERT_NE(w.mMoviePos.w, before.w);
    EXPECT_EQ(gridAfresh(), "");
}

TEST_F(CameraWindow, TheEndsRefuseDeletionAndAMiddleKeyGoes) {
    Keys({{-0.3f, 0.0f}, {0.0f, 0.2f}, {0.3f, 0.0f}}, 0.3f);
    frmCameraEdit& w = Open();
    // Key 1 is current after opening, and being an end of the path it stays.
    Key(Qt::Key_Delete);
    EXPECT_EQ(Camera().Point, 3);
    const QPoint inFirst = Canvas(-0.3f, -0.1f);
    Move(inFirst);
    ASSERT_EQ(w.PickMode, 5);
    Click(inFirst, Qt::RightButton);
    EXPECT_EQ(Camera().Point, 3);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Camera().Point, 3);
    // The last marker of the key bar, contextually: selected, not deleted.
    BarClick(frmCameraEdit::kBarWidth - 2, Qt::RightButton);
    EXPECT_EQ(w.mNowPos, 3);
    EXPECT_EQ(Camera().Point, 3);
    // The middle key through its box's contextual click.
    const QPoint inMiddle = Canvas(0.0f, 0.3f);
    Move(inMiddle);
    // The left click makes the middle key current. The contextual click deletes the current key,
    // so it needs this selection and a fresh move first.
    Click(inMiddle);
    ASSERT_EQ(w.mNowPos, 2);
    Move(inMiddle);
    Click(inMiddle, Qt::RightButton);
    EXPECT_EQ(Camera().Point, 2);
    EXPECT_EQ(w.mNowPos, 1);
}

TEST_F(CameraWindow, NinetyNineKeysRefuseAnotherOnThePathAndTheBar) {
    // The first 98 keys share one point, so the one stretch of path with any length runs from
    // there to the last key and crosses the frame's middle.
    std::vector<std::pair<float, float>> offsets(98, {-0.4f, 0.0f});
    offsets.push_back({0.4f, 0.0f});
    Keys(offsets, 0.1f);
    frmCameraEdit& w = Open();
    const QPoint onPath = Canvas(0.0f, 0.0f);
    Move(onPath);
    ASSERT_EQ(w.PickMode, 6);
    w.activateWindow();
    QApplication::processEvents();
    // A button holds the focus so that the test can see whether the refused press on the canvas
    // takes it away.
    w.cmdReset->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w.cmdReset);
    // Through the window system, as a real click comes, so that the canvas's focus policy counts.
    QTest::mouseMove(w.P, onPath + QPoint(2, 2));
    ASSERT_EQ(w.PickMode, 6);
    QTest::mouseClick(w.P, Qt::LeftButton, Qt::NoModifier, onPath + QPoint(2, 2));
    // The window stops at 99 keys, one short of the 100 that the file reader accepts.
    EXPECT_EQ(Camera().Point, 99);
    EXPECT_EQ(QApplication::focusWidget(), w.cmdReset);
    BarClick(200);
    EXPECT_EQ(Camera().Point, 99);
    // One key fewer: the press adds the 99th.
    w.mNowPos = 2;
    w.DeletePoint();
    ASSERT_EQ(Camera().Point, 98);
    Move(onPath);
    Click(onPath);
    EXPECT_EQ(Camera().Point, 99);
}

TEST_F(CameraWindow, ArrowKeysNudgeByCanvasPixels) {
    frmCameraEdit& w = Open();
    Key(Qt::Key_Right);
    // An arrow moves by one canvas pixel and Ctrl makes it ten, each divided by the frame's size
    // on that axis: 172 across, 129 down.
    EXPECT_FLOAT_EQ(+Camera().TSR[0].OffsetX, 1.0f / 172.0f);
    Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_NEAR(+Camera().TSR[0].OffsetY, 10.0f / 129.0f, 1e-6);
    // The field follows the nudge, and 1 / 172 = 0.0058 shows as 0.006.
    EXPECT_EQ(w.txtPos[0]->text(), Shown("0.006"));
    // The first edit hands the window's own camera record to the sequence, which held none until
    // then.
    EXPECT_EQ(Local::NOWSEQ->Camera(0).get(), &Camera());
}

TEST_F(CameraWindow, TheKeyBarSelectsAndAddsKeys) {
    Keys({{-0.3f, 0.0f}, {0.3f, 0.0f}}, 0.3f);
    frmCameraEdit& w = Open();
    // This point lies in the last marker, so the press selects that key and adds none.
    BarClick(frmCameraEdit::kBarWidth - 3);
    EXPECT_EQ(w.mNowPos, 2);
    EXPECT_EQ(w.MouseID, 2);
    // With the bar of the rules test, x = 125 stands for (125 - 4.5) / 241 = 0.5, half-way between
    // the offsets -0.3 and 0.3.
    BarClick(125);
    ASSERT_EQ(Camera().Point, 3);
    EXPECT_EQ(w.mNowPos, 2);
    EXPECT_NEAR(+Camera().TSR[1].OffsetX, 0.0f, 0.01f);
    // A press left of the first marker's middle stands for no position inside the track.
    BarClick(1);
    EXPECT_EQ(Camera().Point, 3);
}

TEST_F(CameraWindow, TheFieldsStoreTypedValuesAndTheLockCouplesTheScales) {
    frmCameraEdit& w = Open();
    // A default key has Aspect 0, which shows as a ticked lock with the movie's ratio.
    ASSERT_TRUE(w.chkAspect->isChecked());
    Type(w.txtPos[2], QStringLiteral("0.5"));
    EXPECT_FLOAT_EQ(+Camera().TSR[0].ScaleX, 0.5f);
    // The movie's own ratio makes the coupled scales equal, so ScaleY follows to 0.5.
    EXPECT_FLOAT_EQ(+Camera().TSR[0].ScaleY, 0.5f);
    EXPECT_EQ(w.txtPos[3]->text(), Shown("0.500"));
    Type(w.txtPos[4], QStringLiteral("400"));
    // A typed angle is stored as typed and not folded into one turn, unlike an angle from dragging
    // the round handle.
    EXPECT_FLOAT_EQ(+Camera().TSR[0].Rotate, 400.0f);
    w.chkAspect->setChecked(false);
    // Taking the lock off is stored in the key itself, as -1.
    EXPECT_EQ(+Camera().TSR[0].Aspect, -1);
    EXPECT_FALSE(w.pAspect->isVisible());
    Type(w.txtPos[3], QStringLiteral("abc"));
    // Text without a number stores 0, and ScaleX stays because the lock is off.
    EXPECT_FLOAT_EQ(+Camera().TSR[0].ScaleY, 0.0f);
    EXPECT_FLOAT_EQ(+Camera().TSR[0].ScaleX, 0.5f);
}

TEST_F(CameraWindow, TheTensionFieldAndSlider) {
    frmCameraEdit& w = Open();
    const struct {
        const char* text;
        int tension;
    } cases[] = {{"7.9", 7}, {"x", 0}, {"-4", 0}, {"35", 20}};
    for (const auto& c : cases) {
        Type(w.txtTension, QString::fromLatin1(c.text));
        EXPECT_EQ(Camera().Tension, c.tension) << c.text;
        // The field is rewritten with the value that was stored, so "7.9" turns into "7" and "35"
        // into "20".
        EXPECT_EQ(w.txtTension->text(), QString::number(c.tension)) << c.text;
        EXPECT_EQ(w.scrTension->value(), c.tension + 1) << c.text;
    }
}

TEST_F(CameraWindow, TheSliderSnapsToTheNearestKeyWhenLetGo) {
    Keys({{-0.3f, 0.0f}, {0.0f, 0.0f}, {0.3f, 0.0f}}, 0.3f);
    frmCameraEdit& w = Open();
    // Value 13 is position 12 / 29 = 0.41, closer to the middle key at 0.5 than to the first at 0.
    w.scrPos->setValue(13);
    w.tmrScrPos.start();
    // The timer's action is called directly instead of waiting for it, and it has to stop the
    // timer itself.
    w.tmrScrPos_Action();
    EXPECT_EQ(w.mNowPos, 2);
    EXPECT_FALSE(w.tmrScrPos.isActive());
    EXPECT_EQ(w.scrPos->value(), 15);  // trunc(29 x 0.5 + 1)
}

TEST_F(CameraWindow, TheMovieFollowsTheSliderInTheWholeChain) {
    Sequences(3, 20);
    Local::MORPH->AutoAll = true;
    Local::MORPH->SeqSwitchOnly(2);
    // The switch to the third sequence needs the frames counted again before the window opens.
    Local::MORPH->CalcFrames();
    frmCameraEdit& w = Open();
    w.scrPos->setValue(5);
    // With the whole movie playing, the two sequences before this one count too: 2 x 20 + 5 - 1 =
    // 44. Without it, only 5 - 1 = 4 remains.
    EXPECT_EQ(Local::MORPH->PosFrame(), 44);
    Local::MORPH->AutoAll = false;
    // A slider set to the value it already has reports no change, so it goes to 6 before coming
    // back to 5.
    w.scrPos->setValue(6);
    w.scrPos->setValue(5);
    EXPECT_EQ(Local::MORPH->PosFrame(), 4);
}

TEST_F(CameraWindow, CopyInOneSequencePasteInAnother) {
    Sequences(2, 30);
    Keys({{-0.3f, 0.1f}, {0.3f, 0.0f}}, 0.4f);
    frmCameraEdit& w = Open();
    // Copied by value, because Camera() means the other sequence's camera after the reload.
    const Local::CAMERAPOINT copied = Camera().TSR[0];
    w.cmdCopy[0]->click();
    EXPECT_TRUE(w.cmdCopy[1]->isEnabled());
    Local::MORPH->SeqSwitchOnly(1);
    frmCameraEdit::ReloadKind(0);
    EXPECT_TRUE(w.cmdCopy[1]->isEnabled());
    // Switching and reloading are not edits, so the second sequence still holds no camera before
    // the paste.
    EXPECT_FALSE(Local::NOWSEQ->Camera(0));
    w.cmdCopy[1]->click();
    ASSERT_TRUE(Local::NOWSEQ->Camera(0));
    ExpectKey(Local::NOWSEQ->Camera(0)->TSR[0], copied);
    // The paste replaces the current key alone; key 2 keeps the default scale.
    EXPECT_FLOAT_EQ(+Local::NOWSEQ->Camera(0)->TSR[1].ScaleX, 1.0f);
}

TEST_F(CameraWindow, AfterSetToAllAnEditShowsInEverySequence) {
    Sequences(3, 30);
    frmCameraEdit& w = Open();
    w.cmdSetAll->click();
    // The sequences share one record and hold no copies, which is why the single edit below shows
    // in each of them.
    for (const auto& s : Local::MORPH->Seq) EXPECT_EQ(s->Camera(0).get(), &Camera());
    Key(Qt::Key_Left, Qt::ControlModifier);
    for (const auto& s : Local::MORPH->Seq) EXPECT_NEAR(+s->Camera(0)->TSR[0].OffsetX, -10.0f / 172.0f, 1e-6);
    // Set to all leaves the first sequence current.
    EXPECT_EQ(Local::NOWSEQ.get(), Local::MORPH->Seq[0].get());
}

TEST_F(CameraWindow, ResetReturnsTheCameraAsLoaded) {
    Keys({{-0.3f, 0.1f}, {0.3f, 0.0f}}, 0.4f);
    frmCameraEdit& w = Open();
    // The address is kept because a reset has to restore the values inside the record; the
    // sequence holds the same one.
    CameraPack* record = &Camera();
    Key(Qt::Key_Right, Qt::ControlModifier);
    w.cmdReset->click();
    EXPECT_EQ(&Camera(), record);
    EXPECT_FLOAT_EQ(+Camera().TSR[0].OffsetX, -0.3f);
}

TEST_F(CameraWindow, SavingWritesTheCameraFileAndLoadingTakesItBack) {
    Keys({{-0.3f, 0.1f}, {0.2f, 0.0f}, {0.3f, 0.0f}}, 0.4f);
    frmCameraEdit& w = Open();
    const QString path = mSandbox.Documents().NativePath() + QStringLiteral("/saved.bca");
    // The answer is arranged before the click, since the click does not return until the file
    // dialog is closed.
    ChooseInFileDialog(path);
    w.cmdFile[1]->click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), CameraFile::Write(Camera()));
    file.close();
    // Another camera, then the file again: the current key is the first and the keys are the file's.
    w.cmdReset->click();
    // A nudge and a current key of 3 make the camera differ from the file, so that both effects of
    // the load can be seen.
    Key(Qt::Key_Right);
    w.mNowPos = 3;
    ChooseInFileDialog(path);
    w.cmdFile[0]->click();
    EXPECT_EQ(w.mNowPos, 1);
    ASSERT_EQ(Camera().Point, 3);
    EXPECT_FLOAT_EQ(+Camera().TSR[1].OffsetX, 0.2f);
    // The loaded camera is in the sequence at once, without a further edit.
    EXPECT_EQ(Local::NOWSEQ->Camera(0).get(), &Camera());
}

TEST_F(CameraWindow, HostileCameraFilesShowOpenErrorAndChangeNothing) {
    Keys({{-0.3f, 0.1f}, {0.3f, 0.0f}}, 0.4f);
    frmCameraEdit& w = Open();
    CameraPack* before = &Camera();
    // A copy of the values, so that a change inside the same record would show as well as a
    // replaced record.
    const std::vector<Local::CAMERAPOINT> keys = Camera().TSR;
    CameraPack nan;
    nan.Reset();
    nan.TSR[1].ScaleY = std::numeric_limits<float>::quiet_NaN();
    // The bytes carry the NaN scale of key 2, so this uncut file is the fourth hostile case. The
    // other three are cut to 30 bytes, or count 0 or 101 keys.
    const QByteArray good = CameraFile::Write(nan);
    QByteArray none = CameraFile::Write(nan), many = none;
    // Byte 8 holds the number of keys.
    none[8] = 0;
    many[8] = char(101);
    const QByteArray files[] = {good.left(30), none, many, good};
    for (const QByteArray& bytes : files) {
        const QString path = mSandbox.Documents().NativePath() + QStringLiteral("/bad.bca");
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();
        ChooseInFileDialog(path);
        QString shown;
        // Arranged before the click as well, because the message box keeps the click from
        // returning until it is answered.
        WhenShown<QMessageBox>([&shown](QMessageBox* box) {
            shown = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        w.cmdFile[0]->click();
        // The message has to name the file that was refused.
        EXPECT_TRUE(shown.contains(path)) << shown.toStdString();
        EXPECT_EQ(&Camera(), before);
        EXPECT_EQ(Local::NOWSEQ->Camera(0).get(), before);
        ASSERT_EQ(Camera().Point, 2);
        for (size_t i = 0; i < 2; ++i) ExpectKey(Camera().TSR[i], keys[i]);
    }
}

TEST_F(CameraWindow, TheWindowWithARotatedThreeKeyPath) {
    // The fields show the locale's decimal sign, so the picture needs one fixed locale.
    const testsupport::KeptLocale english;
    auto camera = Keys({{-0.25f, -0.1f}, {0.05f, 0.15f}, {0.3f, -0.05f}}, 0.45f);
    camera->TSR[0].Rotate = 15;
    camera->TSR[1].Rotate = 340;
    camera->TSR[2].Rotate = 30;
    camera->TSR[2].ScaleX = 0.6f;
    // The keys were changed after Keys had handed the camera over, so it is handed over again to
    // reach the engine with these values.
    Local::NOWSEQ->Camera(0, camera);
    frmCameraEdit& w = Open();
    w.move(0, 0);
    QApplication::processEvents();
    CompareWithKept(Shot(), QStringLiteral("camera_window_rotated_path"));
}

}  // namespace cameratest

namespace cameratest {

TEST_F(CameraWindow, ASelectingPressOnAHandleScalesFromThatKeysOwnCorner) {
    Keys({{-0.25f, 0.0f}, {0.25f, 0.0f}}, 0.3f);
    frmCameraEdit& w = Open();
    const CameraEdit::FrameRect f = w.mMoviePos;
    // Key 2 has its middle at 0.75 of the frame's width and its box reaches 0.15 further: 167 +
    // 129 + 25.8 = 321.8, and 146.85 for the bottom.
    const float right = f.x + f.w * 0.75f + 0.15f * f.w, bottom = f.y + f.h * 0.5f + 0.15f * f.h;
    const QPoint nearCorner(int(right) - 3, int(bottom) - 3);
    Move(nearCorner);
    // Over a key that is not current, its handles are not offered yet; the point counts as part of
    // its box.
    ASSERT_EQ(w.PickMode, -2);
    Press(nearCorner);
    ASSERT_EQ(w.mNowPos, 2);
    // The press selects key 2 and picks again at the same point, which now meets the handle of the
    // bottom-right corner.
    ASSERT_EQ(w.PickMode, 1);
    // The anchor has to come from key 2's box, at 167 + 129 - 25.8 = 270.2; one left over from key
    // 1 would lie further left.
    const float anchorX = w.Press.OrigiX;
    Drag(nearCorner + QPoint(5, 2));
    Drag(nearCorner + QPoint(10, 5));
    Release(nearCorner + QPoint(10, 5));
    const Local::CAMERAPOINT& k = Camera().TSR[1];
    EXPECT_GT(+k.ScaleX, 0.3f);
    EXPECT_GT(+k.ScaleY, 0.3f);
    // The top-left corner of the box stays where it was.
    const double left = f.x + f.w / 2.0 + k.OffsetX * f.w - k.ScaleX * f.w / 2.0;
    EXPECT_NEAR(left, anchorX, 0.01);
    EXPECT_NEAR(anchorX, f.x + f.w * 0.75 - 0.15 * f.w, 0.01);
}

// The current key's own handles, picked by a move and dragged without a selecting press: a corner
// handle scales the box about the opposite corner, the round handle turns it towards the pointer.
TEST_F(CameraWindow, TheCurrentKeysCornerHandleScalesItAboutTheOppositeCorner) {
    Keys({{0.0f, 0.0f}, {0.3f, 0.0f}}, 0.3f);
    frmCameraEdit& w = Open();
    ASSERT_EQ(w.mNowPos, 1);
    const QPoint handle(w.BlockPickPoint[0].x, w.BlockPickPoint[0].y);
    Move(handle);
    ASSERT_EQ(w.PickMode, 1);
    ASSERT_EQ(w.MouseID, 2);
    // mObjPos[0] is the corner opposite this handle. It is copied because the drag recomputes the
    // corners.
    const Local::FLOATPOINT anchor = w.mObjPos[0];
    DragFromTo(handle, handle + QPoint(12, 9), 3);
    const Local::CAMERAPOINT& k = Camera().TSR[0];
    EXPECT_GT(+k.ScaleX, 0.3f);
    EXPECT_GT(+k.ScaleY, 0.3f);
    EXPECT_NEAR(+w.mObjPos[0].x, +anchor.x, 0.5);
    EXPECT_NEAR(+w.mObjPos[0].y, +anchor.y, 0.5);
    // The other key and the frame stay.
    EXPECT_FLOAT_EQ(+Camera().TSR[1].ScaleX, 0.3f);
    EXPECT_EQ(w.mMoviePos, (CameraEdit::FrameRect{167, 63, 172, 129}));
    EXPECT_EQ(Local::NOWSEQ->Camera(0).get(), &Camera());
}

TEST_F(CameraWindow, TheCurrentKeysRoundHandleTurnsItTowardsThePointer) {
    Keys({{0.0f, 0.0f}, {0.3f, 0.0f}}, 0.3f);
    frmCameraEdit& w = Open();
    const QPoint handle(w.BlockPickPoint[3].x, w.BlockPickPoint[3].y);
    Move(handle);
    ASSERT_EQ(w.PickMode, 4);
    ASSERT_EQ(w.MouseID, 2);
    // The angle is measured from this corner of the box, not from its middle.
    const Local::FLOATPOINT pivot = w.mObjPos[0];
    // One move to straight below the corner: a quarter turn (the corner itself turns with the box,
    // so the next move is measured from where it went).
    const QPoint below(int(std::lround(pivot.x)), int(std::lround(pivot.y)) + 40);
    DragFromTo(handle, below, 1);
    EXPECT_NEAR(+Camera().TSR[0].Rotate, 90.0f, 1.0f);
    EXPECT_FLOAT_EQ(+Camera().TSR[0].ScaleX, 0.3f);
    // The box turns in place: its offset and scale stay as they were.
    EXPECT_FLOAT_EQ(+Camera().TSR[0].OffsetX, 0.0f);
    EXPECT_FLOAT_EQ(+Camera().TSR[1].Rotate, 0.0f);
}

TEST_F(CameraWindow, ClosingEveryWindowKeepsEachPlace) {
    frmCameraEdit& first = Open(0);
    frmCameraEdit& layer = Open(7);
    first.move(111, 99);
    layer.move(333, 222);
    // Both places are read before CloseAll, after which the two references must not be used.
    const QPoint a = first.pos(), b = layer.pos();
    frmCameraEdit::CloseAll();
    EXPECT_FALSE(Local::CameraWindowLoaded[0]);
    EXPECT_FALSE(Local::CameraWindowLoaded[7]);
    QApplication::processEvents();
    EXPECT_EQ(Open(0).pos(), a);
    EXPECT_EQ(Open(7).pos(), b);
}

TEST_F(CameraWindow, AFrameShownNoPixelsWideDrawsWithoutItsGrid) {
    Local::MORPH->Width(1);
    Local::MORPH->Height(1);
    frmCameraEdit& w = Open();
    // Four steps take the scale from 1 to 0.2 and the fifth changes nothing. One pixel at 0.2 is
    // cut to a width of 0.
    for (int i = 0; i < 5; ++i) w.cmdZoom[1]->click();
    EXPECT_EQ(w.mMoviePos.w, 0);
    // A nudge is divided by the frame's width, which is 0 here. The offset has to stay 0 and not
    // become infinite.
    Key(Qt::Key_Right);
    Move(QPoint(250, 125));
    Click(QPoint(250, 125));
    EXPECT_TRUE(std::isfinite(+Camera().TSR[0].OffsetX));
    EXPECT_FLOAT_EQ(+Camera().TSR[0].OffsetX, 0.0f);
}

}  // namespace cameratest

#include "editor/app/EditorWiring.h"
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/clsEdit.h"

namespace cameratest {

TEST_F(CameraWindow, TheSequenceMenusCameraCommandOpensOneWindowWithoutFocus) {
    App::WireEditorParts();
    Local::EDIT->MenuSeqFunc(24);
    QApplication::processEvents();
    ASSERT_TRUE(Local::CameraWindowLoaded[0]);
    frmCameraEdit* first = Local::frmCamera[0].data();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->CameraType, 0);
    QWidget* focus = QApplication::focusWidget();
    // The window itself may have the focus, but no field or button inside it.
    EXPECT_FALSE(focus && focus != first && first->isAncestorOf(focus)) << (focus ? focus->objectName().toStdString() : "");
    Local::EDIT->MenuSeqFunc(24);
    EXPECT_EQ(Local::frmCamera[0].data(), first);
    // The command hooks are global, so they go back to their defaults for the tests that follow.
    Edit::CommandHooks() = Edit::EditCommandHooks();
}

}  // namespace cameratest

namespace cameratest {

TEST_F(CameraWindow, AFileWithoutTheMagicIsPassedOverSilently) {
    Keys({{-0.3f, 0.1f}, {0.3f, 0.0f}}, 0.4f);
    frmCameraEdit& w = Open();
    CameraPack* before = &Camera();
    const QString path = mSandbox.Documents().NativePath() + QStringLiteral("/other.bca");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Everything behind the first four bytes is a valid camera, so the magic alone decides the
    // outcome.
    out.write(QByteArray("PNG\x0D") + CameraFile::Write(*before).mid(4));
    out.close();
    ChooseInFileDialog(path);
    // The flag is shared with the callback, which may still be waiting when this function ends.
    auto shown = std::make_shared<bool>(false);
    WhenShown<QMessageBox>(
        [shown](QMessageBox* box) {
            *shown = true;
            box->button(QMessageBox::Ok)->click();
        },
        40);
    w.cmdFile[0]->click();
    // Gives a message box time to appear; without the wait its absence would prove little.
    QTest::qWait(300);
    EXPECT_FALSE(*shown);
    EXPECT_EQ(&Camera(), before);
    EXPECT_FLOAT_EQ(+Camera().TSR[0].OffsetX, -0.3f);
}

}  // namespace cameratest

namespace cameratest {
namespace {

// Pixels of the canvas's picture in one exact colour.
int CountColour(const CanvasAR& canvas, QRgb colour) {
    // Converted so that the pixels compare directly with qRgb values, which are fully opaque.
    const QImage image = canvas.Buffer()->convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) ++n;
    return n;
}

}  // namespace

TEST_F(CameraWindow, TheSliderShowsThePreviewZoneUntilTheKeyIsSnapped) {
    Keys({{-0.3f, 0.0f}, {0.3f, 0.0f}}, 0.3f);
    frmCameraEdit& w = Open();
    const QRgb green = qRgb(0, 255, 0);
    ASSERT_GT(CountColour(*w.P, green), 0);  // the pick handles
    w.scrPos->setValue(10);                  // as a user moves it: the preview zone
    EXPECT_EQ(CountColour(*w.P, green), 0);
    EXPECT_GT(CountColour(*w.P, qRgb(255, 0, 0)), 0);  // the red cross of the slider's frame
    // The slider counts from 1 and the movie from 0, so value 10 shows frame 9.
    EXPECT_EQ(Local::MORPH->PosFrame(), 9);
    w.tmrScrPos_Action();
    // Value 10 is position 9 / 29 = 0.31, closer to the key at 0 than to the one at 1.
    EXPECT_EQ(w.mNowPos, 1);
    EXPECT_EQ(w.scrPos->value(), 1);
    EXPECT_GT(CountColour(*w.P, green), 0);
}

TEST_F(CameraWindow, AReloadKeepsTheZoomAndCentresTheFrameForTheNewSequence) {
    Sequences(2, 30);
    Local::MORPH->Seq[1]->Frames(12);
    frmCameraEdit& w = Open();
    w.cmdZoom[0]->click();
    // A pan, so that the reload has a displaced frame to centre again; the zoom is kept and the
    // displacement is not.
    DragFromTo(QPoint(10, 10), QPoint(40, 30), 2);
    Key(Qt::Key_Right);
    ASSERT_EQ(Camera().Point, 2);
    // Moves off the first key, so that the return to key 1 after the reload can be seen.
    w.mNowPos = 2;
    Local::MORPH->SeqSwitchOnly(1);
    frmCameraEdit::ReloadKind(0);
    EXPECT_FLOAT_EQ(w.mScale, 1.2f);
    EXPECT_EQ(w.mMoviePos, CameraEdit::CentredFrame(172, 129, 1.2f, 506, 256));
    EXPECT_EQ(w.mNowPos, 1);
    EXPECT_EQ(w.scrPos->value(), 1);
    EXPECT_EQ(w.scrPos->maximum(), 12);
    // The other sequence's camera was not touched: it holds none yet.
    EXPECT_FALSE(Local::NOWSEQ->Camera(0));
    EXPECT_TRUE(Local::MORPH->Seq[0]->Camera(0));
}

}  // namespace cameratest

#include "tests/editor/edit/StandInEditHost.h"
#include "editor/ui/skin/clsSkin.h"

namespace cameratest {
namespace {

// Records which curve editors are asked to read again; InitView still goes to the skin, and
// rendering the preview does nothing.
class CurveReloadHost : public edittest::StandInEditHost {
public:
    void InitView() override { Local::SKIN->InitView(); }
    void RenderPreview() override {}
    void ReloadCurveEditor(int32_t type) override { reloaded.push_back(type); }
    std::vector<int32_t> reloaded;
};

}  // namespace

TEST_F(CameraWindow, CurveOpensTheSpeedCurveOfTheEditedCameraOnce) {
    frmCameraEdit& w = Open();
    ASSERT_FALSE(Local::NOWSEQ->Camera(0));
    // Opening the curve counts as an edit of the camera: the record has to join the sequence,
    // because both windows then work on it.
    w.cmdCurve->click();
    frmCurveEdit* curve = frmCurveEdit::Instance(3);
    ASSERT_NE(curve, nullptr);
    EXPECT_TRUE(Local::CurveWindowLoaded[3]);
    // The camera edited here joined the sequence, and the curve window works on that one record.
    ASSERT_TRUE(Local::NOWSEQ->Camera(0));
    EXPECT_EQ(&*Local::NOWSEQ->Camera(0), &Camera());
    w.cmdCurve->click();
    EXPECT_EQ(frmCurveEdit::Instance(3), curve);
    curve->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Local::CurveWindowLoaded[3]);
}

TEST_F(CameraWindow, AReloadHasTheSequenceCamerasSpeedCurveWindowReadAgain) {
    Sequences(2, 30);
    auto host = std::make_shared<CurveReloadHost>();
    Edit::SetHost(host);
    // The camera window is of kind 7, yet the curve asked for is number 3, the one that belongs to
    // the sequence's camera.
    Open(7);
    frmCameraEdit::ReloadKind(7);
    EXPECT_TRUE(host->reloaded.empty());
    // The flag alone stands for an open curve window. It is put back right after the reload
    // because TearDown clears the camera flags and not this one.
    Local::CurveWindowLoaded[3] = true;
    frmCameraEdit::ReloadKind(7);
    Local::CurveWindowLoaded[3] = false;
    EXPECT_EQ(host->reloaded, std::vector<int32_t>{3});
}

}  // namespace cameratest

#include "editor/bindings/DeclaresCamera.h"
#include "tests/support/KeptPicture.h"

namespace cameratest {
namespace {

// FNV-1a over the camera's box corners at every frame of the sequence, as the engine places them.
uint64_t FramesChecksum(int frames) {
    uint64_t h = 1469598103934665603ull;
    std::vector<Local::FLOATPOINT> corners(4);
    for (int i = 0; i < frames; ++i) {
        // Positions run from 0 for the first frame to 1 for the last, so there must be at least
        // two frames.
        Declares::libCameraGetPos(0, 640, 480, float(double(i) / (frames - 1)), corners, false);
        for (const Local::FLOATPOINT& c : corners) {
            unsigned char bytes[8];
            // The bits of the floats are hashed, so the smallest difference in one corner changes
            // the result.
            std::memcpy(bytes, &c.x, 4);
            std::memcpy(bytes + 4, &c.y, 4);
            for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
        }
    }
    return h;
}

}  // namespace

// A long sequence's key dragged by its box: every step redraws the zone with a box for each of the
// 999 frames. The zone in the middle of the drag stays as kept, and the camera of every frame after it
// exactly what it was before the zone's boxes were drawn on all cores.
TEST_F(CameraWindow, ADragOfAKeyOnALongSequenceDrawsTheZoneAndPlacesTheFramesAsBefore) {
    // SetUp counted 30 frames; the new length needs the movie's and the sequence's counts made
    // again before the window opens.
    Local::NOWSEQ->Frames(999);
    Local::MORPH->CalcFrames();
    Local::NOWSEQ->InitFrameView();
    auto camera = Keys({{-0.2f, 0.0f}, {0.2f, 0.1f}, {0.25f, -0.2f}}, 0.5f);
    camera->TSR[1].Rotate = 20;
    camera->TSR[2].ScaleX = camera->TSR[2].ScaleY = 0.7f;
    Local::NOWSEQ->Camera(0, camera);
    frmCameraEdit& w = Open();
    // This is (-0.3, 0): inside the first box, which reaches from -0.45 to 0.05, but left of the
    // key's middle, where the path starts. The pick is therefore the box and not the path.
    const QPoint inBox = Canvas(-0.2f - 0.5f * 0.2f, 0.0f);
    Move(inBox);
    ASSERT_EQ(w.PickMode, 5);
    Press(inBox);
    for (int i = 1; i <= 6; ++i) Drag(inBox + QPoint(3 * i, i));
    // Taken before the release, so it shows the zone as drawn by the last drag step.
    const QImage zone = w.P->Buffer()->convertToFormat(QImage::Format_ARGB32);
    Release(inBox + QPoint(18, 6));

    testsupport::ExpectLikeKept(zone, QStringLiteral(BV_EFFECTS_TEST_DIR "/kept"),
                                QStringLiteral("camera_zone_long_sequence_drag"));
    // Unlike the picture, the frame positions have no tolerance: one changed bit fails the test.
    EXPECT_EQ(FramesChecksum(999), 0xd4e43cf6d2ea69c1ull) << std::hex << FramesChecksum(999);
}

}  // namespace cameratest
