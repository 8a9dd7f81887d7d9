// The sequence effect window as a user meets it on the real engine off screen, with a movie of two
// sequences: opening with the defaults, loading, switching, the sliders' packing as the saved
// project holds it, clearing, set to all, cancelled dialogs and the camera buttons.
#include "tests/editor/effects/SeqEffectFixture.h"

#include "editor/dialogs/frmChooseRGBA.h"
#include "editor/effects/frmCameraEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/project/records/CameraPack.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/foundation/ModalHelper.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace seqeffecttest {
namespace {

// Builds a small camera track whose keys can be counted in the saved project. Point has to agree
// with the number of entries pushed into TSR, so a change to the list needs the same change there.
std::shared_ptr<CameraPack> ThreeKeys() {
    auto c = std::make_shared<CameraPack>();
    c->Point = 3;
    for (float x : {-0.2f, 0.0f, 0.2f}) c->TSR.push_back({x, 0.1f, 0.8f, 0.8f, 0, -1});
    return c;
}

}  // namespace

class SeqEffectWindow : public SeqEffectFixture {};

// Sliders hold raw positions and fields hold what the user reads. They differ for the mask alone,
// where position 100 reads as 0.
TEST_F(SeqEffectWindow, OpensOnceWithTheDefaultsOfAnEmptySequence) {
    frmCameraEffect& w = Open();
    EXPECT_TRUE(Local::SeqEffectWindowLoaded);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.size(), QSize(444, 540));
    const int sliders[9] = {100, 100, 100, 10, 50, 50, 0, 50, 20};
    const char* texts[9] = {"100", "0", "100", "10", "50", "50", "0", "50", "20"};
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(w.scrFilter[size_t(k)]->value(), sliders[k]);
        EXPECT_EQ(w.txtFilter[size_t(k)]->text(), QString::fromLatin1(texts[k]));
        // An empty slot shows its default values but does not let them be edited, as there is no
        // record in the sequence yet to pack them into.
        EXPECT_FALSE(w.scrFilter[size_t(k)]->isEnabled());
        EXPECT_FALSE(w.txtFilter[size_t(k)]->isEnabled());
    }
    // The third box belongs to the echo, whose default word 306 is 256 + 50, so it shows as
    // checked although the slot is empty.
    const bool boxes[4] = {false, false, true, false};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(w.chkReverse[size_t(r)]->isChecked(), boxes[r]) << r;
        EXPECT_FALSE(w.chkReverse[size_t(r)]->isEnabled());
    }
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(w.chkTurnOn[size_t(i)]->isChecked());
        // The switch stays usable on an empty slot because clicking it asks for a picture or
        // colour, which is a second way to fill the slot beside the load button.
        EXPECT_TRUE(w.chkTurnOn[size_t(i)]->isEnabled());
        EXPECT_TRUE(w.cmdEffects[size_t(i)]->isEnabled());
        EXPECT_TRUE(w.cmdSetAll[size_t(i)]->isEnabled());
        // Some slots have no camera or clear button, and their array entries are null, so each
        // pointer is tested before use.
        if (w.cmdPos[size_t(i)]) EXPECT_FALSE(w.cmdPos[size_t(i)]->isEnabled());
        if (w.cmdClearEffects[size_t(i)]) EXPECT_FALSE(w.cmdClearEffects[size_t(i)]->isEnabled());
        EXPECT_FALSE(Local::NOWSEQ->SeqStuffHave(i));
    }
    // A colour slot describes its colour even while empty, here the default 0x40FFFFFF with alpha
    // 0x40 = 64. An empty picture slot has no path to show.
    EXPECT_EQ(w.pStuff[7]->toolTip(), QStringLiteral("R:255 G:255 B:255 A:64"));
    EXPECT_TRUE(w.pStuff[0]->toolTip().isEmpty());
    // Filling the controls with defaults at opening must not count as an edit, or just looking at
    // the window would mark the project as changed.
    EXPECT_FALSE(Local::EDIT->EditChange);
    // A second Effects command leaves the one window as it is.
    w.move(300, 200);
    // The window has been moved first, so a second command that replaced or repositioned it would
    // show in the place as well as in the pointer.
    frmCameraEffect::ShowPalette(mMain.get());
    EXPECT_EQ(frmCameraEffect::Instance(), &w);
    EXPECT_EQ(w.pos(), QPoint(300, 200));
}

TEST_F(SeqEffectWindow, ClosingKeepsThePlaceAndClearsTheFlag) {
    frmCameraEffect& w = Open();
    w.move(250, 180);
    // The place is read back from the window instead of being taken as 250, 180, so the comparison
    // rests on what the window itself reports.
    const QPoint kept = w.pos();
    w.close();
    // The flag drops at once on closing, while the object lives on until its deferred deletion is
    // handled.
    EXPECT_FALSE(Local::SeqEffectWindowLoaded);
    // Carries out the pending deletion now, so that Instance() is null and the next Open builds a
    // new window. The reference w must not be used after this line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmCameraEffect::Instance(), nullptr);
    frmCameraEffect& again = Open();
    EXPECT_EQ(again.pos(), kept);
}

TEST_F(SeqEffectWindow, LoadingAndSwitchingMarkTheProjectChanged) {
    const core::FolderItem back = Picture(QStringLiteral("back.png"), Qt::black, Qt::white);
    frmCameraEffect& w = Open();
    // The answer has to be set before the click, because the click runs the file dialog and
    // returns only when that is finished.
    NextFileDialog(back.NativePath());
    Click(w.cmdEffects[0]);
    ASSERT_TRUE(Local::NOWSEQ->SeqStuffHave(0));
    // Both hold the same pointer, so what the sliders and boxes change in the window's record is
    // at once in the sequence, with no step of copying back.
    EXPECT_EQ(Local::NOWSEQ->SeqStuff(0).get(), w.CopyStuff[0].get()) << "the window shares the sequence's record";
    EXPECT_TRUE(Local::EDIT->EditChange);
    EXPECT_TRUE(w.chkTurnOn[0]->isChecked());
    EXPECT_TRUE(w.cmdPos[0]->isEnabled());
    EXPECT_TRUE(w.cmdClearEffects[0]->isEnabled());
    EXPECT_TRUE(w.scrFilter[0]->isEnabled());
    EXPECT_EQ(w.pStuff[0]->toolTip(), back.NativePath());
    // Loading also stores the picture's folder in the profile under this slot.
    EXPECT_EQ(Local::PROF->StuffPath(0).NativePath(), back.Parent().NativePath());

    // The switch is saved with the layer, off as on.
    for (const bool on : {false, true}) {
        // Loading has already set the flag, so it is cleared before each click to show that the
        // switch sets it by itself. The layer starts switched on, which is why the first click is
        // expected to turn it off.
        Local::EDIT->EditChange = false;
        Click(w.chkTurnOn[0]);
        EXPECT_EQ(Local::NOWSEQ->SeqStuff(0)->On, on);
        EXPECT_TRUE(Local::EDIT->EditChange) << "switched " << (on ? "on" : "off");
    }
    EXPECT_EQ(Name(SavedLayers(0)[0]), QStringLiteral("back.png"));
}

TEST_F(SeqEffectWindow, MovingASliderOfASwitchedOffSlotSwitchesItOn) {
    const core::FolderItem mask = Picture(QStringLiteral("mask.png"), Qt::black, Qt::white);
    frmCameraEffect& w = Open();
    Drop(w.pStuff[1], mask.NativePath());
    // The drop left the slot switched on, so this click switches it off while its record and file
    // stay in the sequence.
    Click(w.chkTurnOn[1]);
    ASSERT_FALSE(Local::NOWSEQ->SeqStuff(1)->On);
    Local::EDIT->EditChange = false;
    // Position 150 lies on the mask's scale from -100 to 100 at 50, which is also the packed word
    // as the box is not set. The drag has to switch the layer on in the record as well as in the
    // box.
    Drag(w.scrFilter[1], 150);
    EXPECT_TRUE(w.chkTurnOn[1]->isChecked());
    EXPECT_TRUE(Local::NOWSEQ->SeqStuff(1)->On);
    EXPECT_TRUE(Local::EDIT->EditChange);
    EXPECT_EQ(w.txtFilter[1]->text(), QStringLiteral("50"));
    const QJsonArray layers = SavedLayers(0);
    EXPECT_TRUE(On(layers[1]));
    EXPECT_EQ(Para(layers[1], 1), 50);
}

TEST_F(SeqEffectWindow, SlidersBoxesAndFieldsPackAsTheSavedProjectHoldsThem) {
    const core::FolderItem pic = Picture(QStringLiteral("pic.png"), Qt::black, Qt::white);
    frmCameraEffect& w = Open();
    // The three slots need a record before their controls can pack anything. They cover the three
    // layouts: an offset with a box, a plain value with a box, and two sliders in one word.
    for (int slot : {1, 3, 4}) Drop(w.pStuff[size_t(slot)], pic.NativePath());
    struct Step {
        int mask;
        bool reverse;
        int para1;
    };
    // Each step gives the slider a new position, beginning at 0 from the default 100, so it sends
    // its change signal each time. Repeating the present position would send none.
    for (const Step& s : {Step{0, false, -100}, Step{100, false, 0}, Step{200, false, 100}, Step{0, true, 156},
                          Step{100, true, 256}, Step{200, true, 356}}) {
        // Box and slider each pack on their own change, so the word is right only once both are
        // set, which is when it is compared.
        w.chkReverse[0]->setChecked(s.reverse);
        w.scrFilter[1]->setValue(s.mask);
        EXPECT_EQ(Local::NOWSEQ->SeqStuff(1)->Para1, s.para1) << s.mask << " " << s.reverse;
        EXPECT_EQ(w.txtFilter[1]->text(), QString::number(s.mask - 100));
    }
    // The box is still checked from the last step, so typing -50 moves the slider to 50 and packs
    // 50 - 100 + 256 = 206.
    Type(w.txtFilter[1], QStringLiteral("-50"));
    EXPECT_EQ(w.scrFilter[1]->value(), 50);
    EXPECT_EQ(Local::NOWSEQ->SeqStuff(1)->Para1, 206);
    w.scrFilter[3]->setValue(10);
    Click(w.chkReverse[1]);
    EXPECT_EQ(Local::NOWSEQ->SeqStuff(3)->Para1, 266);
    // The first field alone would give 100 + 256 * 50 = 12900, as the other slider still stands at
    // its default. Typing 0 into the second takes the upper part away and leaves 100.
    Type(w.txtFilter[4], QStringLiteral("100"));
    Type(w.txtFilter[5], QStringLiteral("0"));
    EXPECT_EQ(Local::NOWSEQ->SeqStuff(4)->Para1, 100);
    // Typed numbers are held to the slider.
    for (const auto& [text, slider] : {std::pair{"150", 100}, std::pair{"-5", 0}, std::pair{"12.9", 12},
                                       std::pair{"1e400", 100}, std::pair{"nan", 0}}) {
        Type(w.txtFilter[5], QString::fromLatin1(text));
        EXPECT_EQ(w.scrFilter[5]->value(), slider) << text;
    }
    // Sets the light's upper part back to 0, whatever the typed cases above left there, so that
    // the saved word checked below is 100.
    Type(w.txtFilter[5], QStringLiteral("0"));

    const QJsonArray layers = SavedLayers(0);
    EXPECT_EQ(Para(layers[1], 1), 206);
    EXPECT_EQ(Para(layers[3], 1), 266);
    EXPECT_EQ(Para(layers[4], 1), 100);
    // Reloading shows what was packed.
    w.Reload();
    // The box and the slider are both read back from the one word 206, which is split into 256 and
    // -50 and shown as position 50.
    EXPECT_TRUE(w.chkReverse[0]->isChecked());
    EXPECT_EQ(w.scrFilter[1]->value(), 50);
    EXPECT_EQ(w.txtFilter[1]->text(), QStringLiteral("-50"));
    EXPECT_TRUE(w.chkReverse[1]->isChecked());
    EXPECT_EQ(w.scrFilter[3]->value(), 10);
}

TEST_F(SeqEffectWindow, ColourLayersTakeTheChosenColourAndTheAlphaSlider) {
    frmCameraEffect& w = Open();
    // The dialog is modal and holds up the click that opens it, so the action to run inside it
    // must be arranged beforehand. LostFocus is what takes over the typed text, hence the call
    // after each setText.
    WhenShown<frmChooseRGBA>([](frmChooseRGBA* d) {
        d->txtColor[0]->setText(QStringLiteral("255"));
        d->txtColor[0]->LostFocus();
        d->txtColor[3]->setText(QStringLiteral("128"));
        d->txtColor[3]->LostFocus();
        d->cmdOK_Action();
    });
    Click(w.chkTurnOn[5]);
    ASSERT_TRUE(Local::NOWSEQ->SeqStuffHave(5));
    // Green and blue were not typed and stay at 0. The word holds alpha, red, green and blue from
    // the top byte down, so alpha 128 and red 255 make 0x80FF0000.
    EXPECT_EQ(uint32_t(Local::NOWSEQ->SeqStuff(5)->Para1), 0x80FF0000u);
    EXPECT_TRUE(w.chkTurnOn[5]->isChecked());
    EXPECT_EQ(w.scrFilter[6]->value(), 128);
    EXPECT_EQ(w.txtFilter[6]->text(), QStringLiteral("128"));
    EXPECT_TRUE(w.scrFilter[6]->isEnabled());
    // Moving the alpha slider rewrites the top byte alone, from 0x80 to 0xFF, and the thumbnail's
    // tooltip has to follow the new word.
    w.scrFilter[6]->setValue(255);
    EXPECT_EQ(uint32_t(Local::NOWSEQ->SeqStuff(5)->Para1), 0xFFFF0000u);
    EXPECT_EQ(w.pStuff[5]->toolTip(), QStringLiteral("R:255 G:0 B:0 A:255"));

    // The echo: its Overlay box packs into Para2 and keeps the colour.
    WhenShown<frmChooseRGBA>([](frmChooseRGBA* d) { d->cmdOK_Action(); });
    Click(w.cmdEffects[6]);
    ASSERT_TRUE(Local::NOWSEQ->SeqStuffHave(6));
    EXPECT_TRUE(w.cmdPos[6]->isEnabled());
    // The colour is taken as the dialog left it, since the point is that it stays the same while
    // Para2 changes, not what it is.
    const int32_t colour = Local::NOWSEQ->SeqStuff(6)->Para1;
    w.scrFilter[7]->setValue(50);
    // The echo's box is checked by default, so 50 packs as 50 + 256 = 306. The click below
    // unchecks it and leaves 50.
    EXPECT_EQ(Local::NOWSEQ->SeqStuff(6)->Para2, 306);
    Click(w.chkReverse[2]);
    EXPECT_EQ(Local::NOWSEQ->SeqStuff(6)->Para2, 50);
    EXPECT_EQ(Local::NOWSEQ->SeqStuff(6)->Para1, colour);
    EXPECT_EQ(Para(SavedLayers(0)[6], 2), 50);
}

TEST_F(SeqEffectWindow, CancelledDialogsLeaveTheSlotEmptyAndItsSwitchOff) {
    frmCameraEffect& w = Open();
    NextFileDialog(QString());
    Click(w.chkTurnOn[0]);
    EXPECT_FALSE(Local::NOWSEQ->SeqStuffHave(0));
    // A click checks a QCheckBox by itself, so the window has to uncheck it again when no layer
    // came of it. Otherwise the box would claim a layer that the sequence does not have.
    EXPECT_FALSE(w.chkTurnOn[0]->isChecked());
    NextFileDialog(QString());
    DoubleClick(w.pStuff[2]);
    EXPECT_FALSE(Local::NOWSEQ->SeqStuffHave(2));
    WhenShown<frmChooseRGBA>([](frmChooseRGBA* d) { d->cmdCancel_Action(); });
    Click(w.chkTurnOn[7]);
    EXPECT_FALSE(Local::NOWSEQ->SeqStuffHave(7));
    EXPECT_FALSE(w.chkTurnOn[7]->isChecked());
    EXPECT_FALSE(w.cmdPos[7]->isEnabled());
    // An abandoned choice is no edit: the project stays unchanged, and the saved layers below are
    // all null and not default records.
    EXPECT_FALSE(Local::EDIT->EditChange);
    const QJsonArray layers = SavedLayers(0);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(layers[i].isNull()) << i;
}

TEST_F(SeqEffectWindow, ClearingShowsTheDefaultsAndDropsTheCameraTrack) {
    const core::FolderItem pic = Picture(QStringLiteral("pic.png"), Qt::black, Qt::white);
    frmCameraEffect& w = Open();
    for (int slot : {1, 3, 4}) {
        Drop(w.pStuff[size_t(slot)], pic.NativePath());
        // A slot's camera track is addressed by its kind, which is slot + 7, so these three go to
        // kinds 8, 10 and 11. The slot must be filled first, as the track is kept in its record.
        Local::NOWSEQ->Camera(slot + 7, ThreeKeys());
    }
    // All values are moved away from their defaults, with the light's two sliders set to different
    // numbers, so that a control the clearing forgot would stand out.
    w.scrFilter[1]->setValue(30);
    w.chkReverse[0]->setChecked(true);
    w.scrFilter[3]->setValue(70);
    w.chkReverse[1]->setChecked(true);
    w.scrFilter[4]->setValue(5);
    w.scrFilter[5]->setValue(95);
    // Confirms that the track reaches the saved project before clearing; without this the later
    // check for its absence would prove little.
    EXPECT_EQ(CameraKeys(SavedLayers(0)[3]), 3);
    Local::EDIT->EditChange = false;

    // Slot 3 is cleared by a right click on its thumbnail and the others by their buttons, and
    // both ways must end in the same state.
    Click(w.cmdClearEffects[1]);
    Click(w.pStuff[3], Qt::RightButton);
    Click(w.cmdClearEffects[4]);
    EXPECT_TRUE(Local::EDIT->EditChange);
    for (int slot : {1, 3, 4}) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(Local::NOWSEQ->SeqStuffHave(slot));
        EXPECT_FALSE(w.chkTurnOn[size_t(slot)]->isChecked());
        EXPECT_FALSE(w.cmdPos[size_t(slot)]->isEnabled());
        EXPECT_TRUE(w.pStuff[size_t(slot)]->toolTip().isEmpty());
    }
    // With the records gone, the rows show the defaults again: the mask's middle position 100, the
    // border's 10 and the light's 50 and 50.
    EXPECT_EQ(w.scrFilter[1]->value(), 100);
    EXPECT_EQ(w.txtFilter[1]->text(), QStringLiteral("0"));
    EXPECT_FALSE(w.chkReverse[0]->isChecked());
    EXPECT_EQ(w.scrFilter[3]->value(), 10);
    EXPECT_FALSE(w.chkReverse[1]->isChecked());
    EXPECT_EQ(w.scrFilter[4]->value(), 50);
    EXPECT_EQ(w.scrFilter[5]->value(), 50);
    EXPECT_EQ(w.txtFilter[5]->text(), QStringLiteral("50"));
    const QJsonArray layers = SavedLayers(0);
    for (int slot : {1, 3, 4}) EXPECT_TRUE(layers[slot].isNull()) << slot;
    // A later load starts without a camera track.
    Drop(w.pStuff[3], pic.NativePath());
    // The new record must not take over the three keys that were set before the clearing.
    EXPECT_FALSE(Local::NOWSEQ->SeqStuff(3)->Camera);
    // A plain click on a thumbnail and a contextual click on a colour slot do nothing.
    Click(w.pStuff[3]);
    EXPECT_TRUE(Local::NOWSEQ->SeqStuffHave(3));
}

TEST_F(SeqEffectWindow, SetToAllCopiesToTheSequencesThatHoldTheSlot) {
    Local::MORPH->SeqAdd(1);  // a third sequence
    const core::FolderItem fore = Picture(QStringLiteral("fore.png"), Qt::red, Qt::green);
    const core::FolderItem old = Picture(QStringLiteral("old.png"), Qt::blue, Qt::blue);
    // Sequence 1 holds slot 2 with another file; sequence 2 holds nothing.
    Local::MORPH->SeqSwitchOnly(1);
    // A record put straight into sequence 1 makes the slot held there, with a file and a word that
    // differ from those to be copied, so an overwrite can be told from leaving it alone.
    auto held = std::make_shared<StuffPack>();
    held->File = old;
    held->Para1 = 10;
    Local::NOWSEQ->SeqStuff(2, held);
    // Goes back to the first sequence before the window opens, because the window shows and edits
    // whichever sequence is current.
    Local::MORPH->SeqSwitchOnly(0);

    frmCameraEffect& w = Open();
    Drop(w.pStuff[2], fore.NativePath());
    w.scrFilter[2]->setValue(42);
    Click(w.chkTurnOn[2]);  // off
    // Kind 9 is slot 2 + 7. The track, the switch set to off and the slider's 42 should all travel
    // with the copy, not just the file.
    Local::NOWSEQ->Camera(9, ThreeKeys());
    Local::EDIT->EditChange = false;
    Click(w.cmdSetAll[2]);
    EXPECT_TRUE(Local::EDIT->EditChange);
    // Copying to the other sequences must leave the first one current, by its index and as the
    // very object in the movie's list.
    EXPECT_EQ(Local::NOWSEQ->Index(), 0);
    EXPECT_EQ(Local::NOWSEQ.get(), Local::MORPH->Seq[0].get());

    const QJsonArray one = SavedLayers(1);
    EXPECT_EQ(Name(one[2]), QStringLiteral("fore.png"));
    EXPECT_FALSE(On(one[2]));
    EXPECT_EQ(Para(one[2], 1), 42);
    EXPECT_EQ(CameraKeys(one[2]), 3);
    // A sequence whose slot is empty is passed over, so setting to all does not add the layer
    // where there was none.
    EXPECT_TRUE(SavedLayers(2)[2].isNull());
    // The copy is the sequence's own: changing the current one leaves it.
    ASSERT_TRUE(Local::MORPH->Seq[1]->SeqStuff(2));
    // The camera track is compared separately because copying the record alone would still share
    // the track through its pointer, and edits to one sequence's camera would then appear in the
    // other.
    EXPECT_NE(Local::MORPH->Seq[1]->SeqStuff(2).get(), w.CopyStuff[2].get());
    EXPECT_NE(Local::MORPH->Seq[1]->SeqStuff(2)->Camera.get(), w.CopyStuff[2]->Camera.get());
    // The window writes into the current sequence's own record, so 60 lands there while the copy
    // must keep 42.
    w.scrFilter[2]->setValue(60);
    EXPECT_EQ(Local::MORPH->Seq[1]->SeqStuff(2)->Para1, 42);
}

TEST_F(SeqEffectWindow, CameraButtonsOpenTheirKindOnce) {
    const core::FolderItem pic = Picture(QStringLiteral("pic.png"), Qt::black, Qt::white);
    frmCameraEffect& w = Open();
    // A camera button is enabled only for a filled slot, so slot 0 gets a picture and slot 7 a
    // colour before their buttons are clicked.
    Drop(w.pStuff[0], pic.NativePath());
    WhenShown<frmChooseRGBA>([](frmChooseRGBA* d) { d->cmdOK_Action(); });
    Click(w.cmdEffects[7]);
    ASSERT_TRUE(w.cmdPos[0]->isEnabled());
    ASSERT_TRUE(w.cmdPos[7]->isEnabled());
    Click(w.cmdPos[0]);
    // Windows are kept by kind, which is slot + 7: slot 0 opens kind 7 and slot 7 opens kind 14.
    // The same number indexes the loaded flags and the window list.
    ASSERT_TRUE(Local::CameraWindowLoaded[7]);
    frmCameraEdit* first = Local::frmCamera[7].data();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->CameraType, 7);
    // With the window of that kind already open, another click has to keep it, so the pointer must
    // still be the first one.
    Click(w.cmdPos[0]);
    EXPECT_EQ(Local::frmCamera[7].data(), first);
    Click(w.cmdPos[7]);
    ASSERT_TRUE(Local::CameraWindowLoaded[14]);
    EXPECT_EQ(Local::frmCamera[14]->CameraType, 14);
    for (int kind = 0; kind < Local::kCameraTypes; ++kind)
        if (kind != 7 && kind != 14) EXPECT_FALSE(Local::CameraWindowLoaded[size_t(kind)]) << kind;
}

TEST_F(SeqEffectWindow, DropsTakeLocalFilesOnPictureSlotsOnly) {
    const core::FolderItem pic = Picture(QStringLiteral("pic.png"), Qt::black, Qt::white);
    frmCameraEffect& w = Open();
    // Slots 5 and 6 hold colours, so a dropped file has nowhere to go and must not create a
    // record.
    Drop(w.pStuff[5], pic.NativePath());
    Drop(w.pStuff[6], pic.NativePath());
    EXPECT_FALSE(Local::NOWSEQ->SeqStuffHave(5));
    EXPECT_FALSE(Local::NOWSEQ->SeqStuffHave(6));
    Drop(w.pStuff[0], QString());
    EXPECT_FALSE(Local::NOWSEQ->SeqStuffHave(0));
    // A file that is no picture becomes the slot's file all the same.
    const core::FolderItem text = mSandbox.Documents().Child(QStringLiteral("notes.txt"));
    {
        // The inner block closes the file before the drop, so its text is on disk by the time the
        // window reads it.
        QFile f(text.NativePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    Drop(w.pStuff[2], text.NativePath());
    ASSERT_TRUE(Local::NOWSEQ->SeqStuffHave(2));
    // The drop does not depend on the file being readable as a picture: the slot is filled,
    // switched on and can be cleared like one with a real picture.
    EXPECT_TRUE(Local::NOWSEQ->SeqStuff(2)->On);
    EXPECT_EQ(w.pStuff[2]->toolTip(), text.NativePath());
    EXPECT_TRUE(w.cmdClearEffects[2]->isEnabled());
}

TEST_F(SeqEffectWindow, AnotherCurrentSequenceReloadsTheRows) {
    const core::FolderItem pic = Picture(QStringLiteral("pic.png"), Qt::black, Qt::white);
    frmCameraEffect& w = Open();
    Drop(w.pStuff[0], pic.NativePath());
    w.scrFilter[0]->setValue(33);
    // There is no call to Reload here; the jump itself has to refresh the open window.
    Local::EDIT->SeqJumpTo(1, false);
    ASSERT_EQ(Local::NOWSEQ->Index(), 1);
    EXPECT_FALSE(w.chkTurnOn[0]->isChecked());
    // Sequence 1 has nothing in slot 0, so the row falls back to the default 100 instead of
    // keeping the 33 of the sequence just left.
    EXPECT_EQ(w.scrFilter[0]->value(), 100);
    EXPECT_TRUE(w.pStuff[0]->toolTip().isEmpty());
    EXPECT_FALSE(w.cmdClearEffects[0]->isEnabled());
    Local::EDIT->SeqJumpTo(0, false);
    // The 33 comes back from the record of sequence 0, which also shows that displaying the other
    // sequence's defaults did not write them into it.
    EXPECT_EQ(w.scrFilter[0]->value(), 33);
    EXPECT_TRUE(w.chkTurnOn[0]->isChecked());
}

}  // namespace seqeffecttest
