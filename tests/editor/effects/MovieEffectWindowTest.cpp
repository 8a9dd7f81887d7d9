// The movie effect window as a user meets it on the real engine off screen: opening with the
// defaults, its controls against the kept table, the rows read back from stored records, the colour
// row, the sound row's options and listening, the rows' changes as the saved project holds them, the
// camera buttons, and the sound options in an exported movie.
#include "tests/editor/effects/SeqEffectFixture.h"

#include "editor/dialogs/frmChooseRGBA.h"
#include "editor/effects/frmCameraEdit.h"
#include "editor/effects/frmEffect.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"
#include "editor/project/records/CameraPack.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/OwnTool.h"
#include "tests/support/fixtures/WaveFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMediaPlayer>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <iostream>

namespace seqeffecttest {
namespace {

// Expected texts are written with a point and compared with what the fields show, so the point
// becomes the default locale's decimal sign: "1.5" turns into "1,5" where a comma is used. Text
// typed into a field goes through here too.
QString LocalNumber(const char* text) { return QString::fromLatin1(text).replace(u'.', QLocale().decimalPoint()); }

// The word the kept table uses for a control's class. The first match wins and qobject_cast also
// accepts subclasses, so a class derived from one in this list has to be tested before its base.
// An unlisted class gives "other", which shows up as a difference from the table.
QString Kind(const QWidget* w) {
    if (qobject_cast<const TextFieldAS*>(w)) return QStringLiteral("text");
    if (qobject_cast<const CanvasAR*>(w)) return QStringLiteral("canvas");
    if (qobject_cast<const QCheckBox*>(w)) return QStringLiteral("check");
    if (qobject_cast<const QPushButton*>(w)) return QStringLiteral("button");
    if (qobject_cast<const QLabel*>(w)) return QStringLiteral("label");
    if (qobject_cast<const QSlider*>(w)) return QStringLiteral("slider");
    return QStringLiteral("other");
}

// A camera track of `keys` keys.
std::shared_ptr<CameraPack> Keys(int keys) {
    auto c = std::make_shared<CameraPack>();
    c->Point = keys;
    for (int i = 0; i < keys; ++i) c->TSR.push_back({-0.2f + 0.1f * float(i), 0.1f, 0.8f, 0.8f, 0, -1});
    return c;
}

// While it lives, cancels every colour chooser that opens and notes that one did.
class ChooserWatch {
public:
    ChooserWatch() {
        // The lambda holds `this` without a context object. That works because the timer is a
        // member: when the watch is destroyed, the connection goes with it.
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<frmChooseRGBA*>(w); d && d->isVisible()) {
                    opened = true;
                    d->cmdCancel_Action();
                }
        });
        mTimer.start(5);
    }
    bool opened = false;

private:
    QTimer mTimer;
};

// The next colour chooser takes red, green, blue and alpha and closes with OK.
void NextColour(int red, int green, int blue, int alpha) {
    // The capture is by value because the lambda runs after this function has returned, when its
    // parameters are gone.
    WhenShown<frmChooseRGBA>([=](frmChooseRGBA* d) {
        const int c[4] = {red, green, blue, alpha};
        for (size_t i = 0; i < 4; ++i) {
            d->txtColor[i]->setText(QString::number(c[i]));
            // Setting the text moves no focus, so the field's focus-loss handler is called by
            // hand, as leaving the field would do.
            d->txtColor[i]->LostFocus();
        }
        d->cmdOK_Action();
    });
}

}  // namespace

class MovieEffectWindow : public SeqEffectFixture {
protected:
    // The movie window is deleted before the base teardown destroys the main window it was opened
    // with. The loaded flag is global and would otherwise carry over into the next test. A test
    // that deletes the window itself relies on Instance() being null here afterwards.
    void TearDown() override {
        if (frmEffect* w = frmEffect::Instance()) {
            w->close();
            delete w;
        }
        Local::EffectWindowLoaded = false;
        SeqEffectFixture::TearDown();
    }
    frmEffect& OpenMovie() {
        frmEffect::ShowPalette(mMain.get());
        frmEffect* w = frmEffect::Instance();
        // An ASSERT cannot be used in a function that returns a value, so a missing window is
        // reported by an exception. It ends the test before a null pointer is dereferenced.
        if (!w) throw std::runtime_error("the window did not open");
        return *w;
    }
    // Half a second (or `seconds`) of a 440 Hz tone as 16-bit mono WAV.
    core::FolderItem Sound(const QString& name, double seconds = 0.5) {
        const int rate = 8000;
        const std::string data = fixtures::WaveBytes(fixtures::SineTone(int(rate * seconds), rate, 8000), 1, rate);
        const core::FolderItem file = mSandbox.Documents().Child(name);
        QFile f(file.NativePath());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data.data(), qint64(data.size()));
        return file;
    }
    // Puts a record into the movie directly, without the window, so a test can check how the
    // window reads it. Call it before OpenMovie. The colour slot passes no file and keeps a null
    // one.
    std::shared_ptr<StuffPack> Record(int slot, int32_t para1, int32_t para2 = 0, const core::FolderItem& file = {}) {
        auto r = std::make_shared<StuffPack>();
        r->Para1 = para1;
        r->Para2 = para2;
        r->File = file;
        Local::MORPH->Stuff(slot, r);
        return r;
    }
};

TEST_F(MovieEffectWindow, OpensWithTheDefaultsOfAMovieWithoutRecords) {
    frmEffect& w = OpenMovie();
    EXPECT_TRUE(Local::EffectWindowLoaded);
    EXPECT_EQ(w.size(), QSize(409, 423));
    // Parameter numbers are not slot numbers. Sliders 4 and 5 both belong to slot 4, and slider 6
    // is the alpha of colour slot 5, while row 6 is the sound. Slider 1 runs from 0 to 200 for
    // values from -100 to 100, so its middle position 100 shows as "0".
    const struct {
        int k, slider;
        const char* text;
    } params[] = {{0, 100, "100"}, {1, 100, "0"}, {2, 100, "100"}, {4, 50, "50"}, {5, 50, "50"}, {6, 0, "0"}};
    for (const auto& p : params) {
        SCOPED_TRACE(p.k);
        EXPECT_EQ(w.scrFilter[size_t(p.k)]->value(), p.slider);
        EXPECT_EQ(w.txtFilter[size_t(p.k)]->text(), QString::fromLatin1(p.text));
        EXPECT_FALSE(w.scrFilter[size_t(p.k)]->isEnabled());
        EXPECT_FALSE(w.txtFilter[size_t(p.k)]->isEnabled());
    }
    EXPECT_FALSE(w.chkReverse[0]->isChecked());
    EXPECT_FALSE(w.chkReverse[0]->isEnabled());
    for (int j = 0; j < 4; ++j) {
        EXPECT_FALSE(w.chkSoundOption[size_t(j)]->isChecked());
        EXPECT_FALSE(w.chkSoundOption[size_t(j)]->isEnabled());
    }
    EXPECT_EQ(w.txtSoundOption[0]->text(), QStringLiteral("0"));
    EXPECT_FALSE(w.txtSoundOption[1]->isEnabled());
    // Slot 3 is left out because the window has no row for it. An empty row offers its switch and
    // its choose button, but nothing that needs a record.
    for (int n : {0, 1, 2, 4, 5, 6}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(w.chkTurnOn[size_t(n)]->isChecked());
        EXPECT_TRUE(w.chkTurnOn[size_t(n)]->isEnabled());
        EXPECT_TRUE(w.cmdEffects[size_t(n)]->isEnabled());
        // Not every row has this button or the clear button, so the entry can be null and is
        // tested before use.
        if (w.cmdPos[size_t(n)]) {
            EXPECT_FALSE(w.cmdPos[size_t(n)]->isEnabled());
        }
        if (w.cmdClearEffects[size_t(n)]) {
            EXPECT_FALSE(w.cmdClearEffects[size_t(n)]->isEnabled());
        }
        EXPECT_FALSE(Local::MORPH->StuffHave(n));
    }
    EXPECT_EQ(w.pStuff[5]->toolTip(), QStringLiteral("R:0 G:0 B:0 A:0"));
    // Filling the controls with defaults must not count as an edit, or merely opening the window
    // would mark the project as changed.
    EXPECT_FALSE(Local::EDIT->EditChange);
    // Asking for the window again must give the one already open, not a second one.
    frmEffect::ShowPalette(mMain.get());
    EXPECT_EQ(frmEffect::Instance(), &w);
}

// The test compares the list as one text, so the order of the controls counts as well as their
// geometry. children() lists them in the order they were added to the panel, unless one is raised
// or lowered later.
TEST_F(MovieEffectWindow, TheControlsAreThoseOfTheKeptTable) {
    frmEffect& w = OpenMovie();
    // The rows lie on a panel at the window's corner, as large as the window on a screen with room.
    const QWidget* rows = w.chkTurnOn[5]->parentWidget();
    EXPECT_EQ(rows->mapTo(&w, QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(rows->size(), w.size());
    QStringList dump;
    for (QObject* child : rows->children()) {
        auto* c = qobject_cast<QWidget*>(child);
        // A control of the table is named "name$index". Children without the dollar sign, and
        // children that are not widgets, are no part of it.
        if (!c || !c->objectName().contains(u'$')) continue;
        const QStringList name = c->objectName().split(u'$');
        const QRect g = c->geometry();
        dump << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                    .arg(name[0], name[1], Kind(c))
                    .arg(g.left())
                    .arg(g.top())
                    .arg(g.width())
                    .arg(g.height());
    }
    QFile kept(QStringLiteral(BV_EFFECTS_TEST_DIR "/kept/MovieEffectControls.txt"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList expected = QString::fromUtf8(kept.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Both sides are joined into one std::string because GoogleTest prints a line by line
    // difference for long strings, which points at the control that moved.
    EXPECT_EQ(dump.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

TEST_F(MovieEffectWindow, StoredRecordsReadBackAsTheRowsShowThem) {
    const core::FolderItem pic = Picture(QStringLiteral("pic.png"), Qt::black, Qt::white);
    // The mask word is the value from -100 to 100, plus 256 when reversed. The plain range -100 to
    // 100 and the reversed range 156 to 356 do not overlap, so both parts can be read back: 156 is
    // over 100, hence reversed, and 156 - 256 = -100. The slider stands at the value plus 100.
    const struct {
        int32_t para1;
        bool reverse;
        int slider;
        const char* text;
    } masks[] = {{100, false, 200, "100"}, {156, true, 0, "-100"}, {356, true, 200, "100"}, {-100, false, 0, "-100"}};
    for (const auto& m : masks) {
        SCOPED_TRACE(m.para1);
        Record(1, m.para1, 0, pic);
        // Two values share the word: 18 * 256 + 52 = 4660 puts 52 on slider 4 and 18 on slider 5.
        Record(4, 18 * 256 + 52, 0, pic);
        // The colour is one word with alpha in the top byte, then red, green and blue: 0x80 is
        // alpha 128 and 0xFF is red 255. The cast is needed because the field is signed and the
        // top bit is set.
        Record(5, int32_t(0x80FF0000));
        // The fades are stored in tenths of a second, fade-in in the low byte and fade-out above
        // it: 10 is 1 second and 15 is 1.5 seconds. The second word has one bit for each option,
        // so 5 = 1 + 4 ticks options 0 and 2.
        Record(6, 15 * 256 + 10, 5, Sound(QStringLiteral("tone.wav")));
        frmEffect& w = OpenMovie();
        EXPECT_EQ(w.chkReverse[0]->isChecked(), m.reverse);
        EXPECT_EQ(w.scrFilter[1]->value(), m.slider);
        EXPECT_EQ(w.txtFilter[1]->text(), QString::fromLatin1(m.text));
        EXPECT_EQ(w.scrFilter[4]->value(), 52);
        EXPECT_EQ(w.scrFilter[5]->value(), 18);
        EXPECT_EQ(w.scrFilter[6]->value(), 128);
        EXPECT_EQ(w.pStuff[5]->toolTip(), QStringLiteral("R:255 G:0 B:0 A:128"));
        EXPECT_TRUE(w.scrFilter[6]->isEnabled());
        EXPECT_TRUE(w.chkSoundOption[0]->isChecked());
        EXPECT_FALSE(w.chkSoundOption[1]->isChecked());
        EXPECT_TRUE(w.chkSoundOption[2]->isChecked());
        EXPECT_FALSE(w.chkSoundOption[3]->isChecked());
        EXPECT_EQ(w.txtSoundOption[0]->text(), QStringLiteral("1"));
        EXPECT_EQ(w.txtSoundOption[1]->text(), LocalNumber("1.5"));
        // The fade-out length can be edited although its own option is not ticked; what enables
        // the field is Cut.
        EXPECT_TRUE(w.txtSoundOption[1]->isEnabled()) << "Cut is ticked";
        EXPECT_TRUE(w.cmdPos[6]->isEnabled());
        EXPECT_FALSE(Local::EDIT->EditChange);
        w.close();
        // Each round needs a new window. ShowPalette keeps a window that already exists, so
        // without the delete the next round would not open one on its new records.
        delete &w;
    }
}

TEST_F(MovieEffectWindow, TheColourRowAndItsSwitch) {
    frmEffect& w = OpenMovie();
    // Ticking the empty colour slot only switches it on.
    Click(w.chkTurnOn[5]);
    EXPECT_FALSE(Local::MORPH->StuffHave(5));
    // The switch is kept in the window's own copy of the slot until a colour is stored, which is
    // why the movie still has no record.
    EXPECT_TRUE(w.CopyStuff[5]->On);
    EXPECT_FALSE(w.scrFilter[6]->isEnabled());
    // Switched off again, so that a ticked switch after the chooser can only come from its OK.
    Click(w.chkTurnOn[5]);
    // The chooser's OK stores the colour and switches the slot on.
    WhenShown<frmChooseRGBA>([](frmChooseRGBA* d) {
        d->txtColor[2]->setText(QStringLiteral("200"));
        d->txtColor[2]->LostFocus();
        d->txtColor[3]->setText(QStringLiteral("90"));
        d->txtColor[3]->LostFocus();
        d->cmdOK_Action();
    });
    DoubleClick(w.pStuff[5]);
    ASSERT_TRUE(Local::MORPH->StuffHave(5));
    EXPECT_TRUE(Local::MORPH->Stuff(5)->On);
    EXPECT_EQ(uint32_t(Local::MORPH->Stuff(5)->Para1), 0x5A0000C8u);
    EXPECT_TRUE(w.chkTurnOn[5]->isChecked());
    EXPECT_EQ(w.scrFilter[6]->value(), 90);
    EXPECT_TRUE(Local::EDIT->EditChange);
    // Moving alpha may replace only the top byte: 0x5A becomes 0xFF and the blue 0xC8 stays.
    w.scrFilter[6]->setValue(255);
    EXPECT_EQ(uint32_t(Local::MORPH->Stuff(5)->Para1), 0xFF0000C8u);
    // A contextual click on the colour thumbnail and a drop on it do nothing.
    Click(w.pStuff[5], Qt::RightButton);
    Drop(w.pStuff[5], Picture(QStringLiteral("p.png"), Qt::red, Qt::red).NativePath());
    EXPECT_TRUE(Local::MORPH->StuffHave(5));
    EXPECT_TRUE(Local::MORPH->Stuff(5)->File.IsNull());
}

TEST_F(MovieEffectWindow, PicturesPackLikeTheSequenceRows) {
    const core::FolderItem pic = Picture(QStringLiteral("pic.png"), Qt::black, Qt::white);
    frmEffect& w = OpenMovie();
    Drop(w.pStuff[1], pic.NativePath());
    ASSERT_TRUE(Local::MORPH->StuffHave(1));
    EXPECT_TRUE(w.cmdPos[1]->isEnabled());
    // The value is typed first and reversed afterwards, and both have to end up in one word: -50 +
    // 256 = 206.
    Type(w.txtFilter[1], QStringLiteral("-50"));
    Click(w.chkReverse[0]);
    EXPECT_EQ(Local::MORPH->Stuff(1)->Para1, 206);
    Drop(w.pStuff[4], pic.NativePath());
    // The light row's two fields are changed one after the other, and neither may disturb the
    // other's byte: 0 * 256 + 100 = 100.
    Type(w.txtFilter[4], QStringLiteral("100"));
    Type(w.txtFilter[5], QStringLiteral("0"));
    EXPECT_EQ(Local::MORPH->Stuff(4)->Para1, 100);
    Click(w.chkTurnOn[4]);
    EXPECT_FALSE(Local::MORPH->Stuff(4)->On);
    // The earlier steps have set the flag already. Clearing it here makes the last check of this
    // group speak for the drag alone.
    Local::EDIT->EditChange = false;
    Drag(w.scrFilter[5], 20);
    // Changing a value of a switched-off slot switches it on again.
    EXPECT_TRUE(Local::MORPH->Stuff(4)->On);
    EXPECT_EQ(Local::MORPH->Stuff(4)->Para1, 20 * 256 + 100);
    EXPECT_TRUE(Local::EDIT->EditChange);
    // Clearing shows the defaults.
    Click(w.cmdClearEffects[1]);
    EXPECT_FALSE(Local::MORPH->StuffHave(1));
    EXPECT_EQ(w.scrFilter[1]->value(), 100);
    EXPECT_EQ(w.txtFilter[1]->text(), QStringLiteral("0"));
    EXPECT_FALSE(w.chkReverse[0]->isChecked());
    // On a picture thumbnail the right button clears the slot like the clear button does, whereas
    // the colour thumbnail ignores it.
    Click(w.pStuff[4], Qt::RightButton);
    EXPECT_FALSE(Local::MORPH->StuffHave(4));
    EXPECT_EQ(w.scrFilter[5]->value(), 50);
}

TEST_F(MovieEffectWindow, ATakenFileShowsAndNamesItselfAndClearingEmptiesTheThumbnail) {
    const core::FolderItem pic = Picture(QStringLiteral("pic.png"), Qt::white, Qt::yellow);
    const core::FolderItem tone = Sound(QStringLiteral("tone.wav"));
    frmEffect& w = OpenMovie();
    // Slot 5 is left out because it holds a colour and takes no file.
    for (int slot : {0, 1, 2, 4, 6}) {
        SCOPED_TRACE(slot);
        CanvasAR& thumb = *w.pStuff[size_t(slot)];
        ASSERT_TRUE(thumb.Buffer());
        // A QImage copy shares its pixels only until one side is changed, so this one keeps the
        // empty look while the thumbnail is drawn over.
        const QImage empty = *thumb.Buffer();
        const core::FolderItem file = slot == 6 ? tone : pic;
        Drop(&thumb, file.NativePath());
        EXPECT_EQ(thumb.toolTip(), file.NativePath());
        EXPECT_NE(*thumb.Buffer(), empty) << "the picture's thumbnail, or the sound's icon";
        // The folder of the taken file is remembered for each slot separately.
        EXPECT_EQ(Local::PROF->StuffPath(slot).NativePath(), file.Parent().NativePath());
        Click(w.cmdClearEffects[size_t(slot)]);
        EXPECT_TRUE(thumb.toolTip().isEmpty());
        EXPECT_EQ(*thumb.Buffer(), empty);
    }
}

TEST_F(MovieEffectWindow, TheSoundRowsOptionsLeaveThePreviewAndMarkTheProject) {
    frmEffect& w = OpenMovie();
    // The answer is arranged first, because the click that follows opens the dialog.
    NextFileDialog(Sound(QStringLiteral("tone.wav")).NativePath());
    Click(w.cmdEffects[6]);
    ASSERT_TRUE(Local::MORPH->StuffHave(6));
    EXPECT_TRUE(Local::MORPH->Stuff(6)->On);
    EXPECT_TRUE(Local::EDIT->EditChange);
    EXPECT_TRUE(w.chkSoundOption[0]->isEnabled());
    EXPECT_FALSE(w.chkSoundOption[2]->isEnabled()) << "the fades wait for Cut";
    Local::EDIT->EditChange = false;
    // Taken before any option is touched, to be compared with the picture after all of them have
    // been changed.
    const QImage before = Render();
    Click(w.chkSoundOption[0]);
    EXPECT_TRUE(Local::EDIT->EditChange) << "the options are saved with the sound";
    ASSERT_TRUE(w.chkSoundOption[2]->isEnabled());
    Click(w.chkSoundOption[2]);  // FadeIn on a field showing 0
    // Ticking a fade whose length is 0 gives it 1 second, as a fade of no length would have no
    // effect.
    EXPECT_EQ(w.txtSoundOption[0]->text(), QStringLiteral("1"));
    Type(w.txtSoundOption[0], LocalNumber("2.5"));
    Type(w.txtSoundOption[1], QStringLiteral("1"));
    Click(w.chkSoundOption[3]);
    Click(w.chkSoundOption[2]);  // FadeIn off again
    // Switching FadeIn off drops its bit but keeps its length: 10 * 256 + 25 = 2585 still holds
    // 2.5 seconds in the low byte. The options left are Cut and FadeOut, 1 + 8 = 9.
    EXPECT_EQ(Local::MORPH->Stuff(6)->Para1, 2585);
    EXPECT_EQ(Local::MORPH->Stuff(6)->Para2, 9);
    Type(w.txtSoundOption[1], QStringLiteral("100"));
    // A length has one byte of tenths, so 255 tenths is the most it can hold, and the field shows
    // the limited value instead of the 100 typed.
    EXPECT_EQ(w.txtSoundOption[1]->text(), LocalNumber("25.5"));
    EXPECT_EQ(Render(), before);
    // A field left with the length it had changes nothing.
    Local::EDIT->EditChange = false;
    Type(w.txtSoundOption[1], LocalNumber("25.5"));
    // The flag stays false here, so the check after the switch below shows the effect of that
    // click alone.
    EXPECT_FALSE(Local::EDIT->EditChange);
    // Switching the sound marks the project too.
    Click(w.chkTurnOn[6]);
    EXPECT_FALSE(Local::MORPH->Stuff(6)->On);
    EXPECT_TRUE(Local::EDIT->EditChange);
}

TEST_F(MovieEffectWindow, PlayStopsAndPlaysAgainAndAnotherSoundStopsIt) {
    frmEffect& w = OpenMovie();
    Drop(w.pStuff[6], Sound(QStringLiteral("tone.wav")).NativePath());
    ASSERT_TRUE(w.cmdPos[6]->isEnabled());
    Click(w.cmdPos[6]);
    // The player exists only once the sound has been listened to; it stays after a stop, and a new
    // or cleared sound removes it.
    ASSERT_TRUE(w.AddedSound);
    EXPECT_TRUE(w.SoundPlaying());
    Click(w.cmdPos[6]);
    EXPECT_FALSE(w.SoundPlaying());
    Click(w.cmdPos[6]);
    EXPECT_TRUE(w.SoundPlaying());
    // Dropping another sound stops and drops the one being listened to.
    Drop(w.pStuff[6], Sound(QStringLiteral("other.wav")).NativePath());
    EXPECT_FALSE(w.AddedSound);
    Click(w.cmdPos[6]);
    EXPECT_TRUE(w.SoundPlaying());
    // Clearing happens while the sound plays, so the player has to go together with the record.
    Click(w.cmdClearEffects[6]);
    EXPECT_FALSE(w.AddedSound);
    EXPECT_FALSE(Local::MORPH->StuffHave(6));
    EXPECT_FALSE(w.cmdPos[6]->isEnabled());
}

TEST_F(MovieEffectWindow, TheColourRowAsTheSavedProjectHoldsIt) {
    frmEffect& w = OpenMovie();
    // Ticking the empty colour slot switches it on without the chooser; the movie holds nothing yet.
    {
        ChooserWatch watch;
        Click(w.chkTurnOn[5]);
        EXPECT_FALSE(watch.opened) << "the switch opened the colour chooser";
    }
    EXPECT_TRUE(w.chkTurnOn[5]->isChecked());
    // SavedDump puts the changed flag back after saving, so the flag can still be trusted to tell
    // about the window's own edits after a dump.
    EXPECT_FALSE(Local::EDIT->EditChange);
    EXPECT_TRUE(SavedMovieLayers()[5].isNull());
    // The chooser's OK stores the colour switched on, though the switch was off.
    Click(w.chkTurnOn[5]);
    ASSERT_FALSE(w.chkTurnOn[5]->isChecked());
    NextColour(0, 0, 200, 90);
    // The double click on the thumbnail and the row's button further down are two ways to the same
    // chooser, and each is tried from the switched-off state.
    DoubleClick(w.pStuff[5]);
    QJsonArray layers = SavedMovieLayers();
    ASSERT_TRUE(layers[5].isObject());
    EXPECT_TRUE(On(layers[5]));
    EXPECT_EQ(uint32_t(Para(layers[5], 1)), 0x5A0000C8u);
    EXPECT_TRUE(Name(layers[5]).isEmpty());
    // Switched off, the stored colour stays; the chooser's OK switches it on again.
    Click(w.chkTurnOn[5]);
    layers = SavedMovieLayers();
    EXPECT_FALSE(On(layers[5]));
    EXPECT_EQ(uint32_t(Para(layers[5], 1)), 0x5A0000C8u);
    NextColour(255, 0, 0, 128);
    Click(w.cmdEffects[5]);
    layers = SavedMovieLayers();
    EXPECT_TRUE(On(layers[5]));
    // Para reads the word as a signed int, here -2130771968, and the cast brings back the bit
    // pattern 0x80FF0000.
    EXPECT_EQ(uint32_t(Para(layers[5], 1)), 0x80FF0000u);
    // The Alpha slider keeps the colour.
    w.scrFilter[6]->setValue(255);
    EXPECT_EQ(uint32_t(Para(SavedMovieLayers()[5], 1)), 0xFFFF0000u);
}

TEST_F(MovieEffectWindow, SlidersFieldsAndSoundOptionsAsTheSavedProjectHoldsThem) {
    const core::FolderItem pic = Picture(QStringLiteral("pic.png"), Qt::black, Qt::white);
    frmEffect& w = OpenMovie();
    for (int slot : {0, 1, 2, 4}) Drop(w.pStuff[size_t(slot)], pic.NativePath());
    Drag(w.scrFilter[0], 40);
    Type(w.txtFilter[1], QStringLiteral("-50"));
    Click(w.chkReverse[0]);
    Drag(w.scrFilter[2], 70);
    // The light slot switched off: its Dark slider switches it on again.
    Click(w.chkTurnOn[4]);
    ASSERT_FALSE(w.chkTurnOn[4]->isChecked());
    // Only the upper value is dragged, so the lower one keeps its default: 20 * 256 + 50 = 5170.
    Drag(w.scrFilter[5], 20);
    Drop(w.pStuff[6], Sound(QStringLiteral("tone.wav")).NativePath());
    Click(w.chkSoundOption[0]);  // Cut
    Click(w.chkSoundOption[2]);  // FadeIn
    Type(w.txtSoundOption[0], LocalNumber("2.5"));
    Type(w.txtSoundOption[1], QStringLiteral("1"));
    Click(w.chkSoundOption[3]);  // FadeOut
    Click(w.chkSoundOption[2]);  // FadeIn off again

    // One dump serves all the checks below, since each call saves the project and runs the tool
    // again.
    const QJsonArray layers = SavedMovieLayers();
    ASSERT_EQ(layers.size(), 7);
    const struct {
        int slot;
        const char* file;
        int para1, para2;
    } rows[] = {{0, "pic.png", 40, 0}, {1, "pic.png", 206, 0}, {2, "pic.png", 70, 0},
                {4, "pic.png", 20 * 256 + 50, 0}, {6, "tone.wav", 2585, 9}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.slot);
        ASSERT_TRUE(layers[r.slot].isObject());
        EXPECT_EQ(Name(layers[r.slot]), QString::fromLatin1(r.file));
        EXPECT_TRUE(On(layers[r.slot]));
        EXPECT_EQ(Para(layers[r.slot], 1), r.para1);
        EXPECT_EQ(Para(layers[r.slot], 2), r.para2);
        // A slot without a camera track is dumped as -1. A missing entry would read as 0, so this
        // also shows that the dump has the entry.
        EXPECT_EQ(CameraKeys(layers[r.slot]), -1);
    }
    // isNull() is false for an entry that is not there, so the empty slot has to be present in the
    // list as null.
    EXPECT_TRUE(layers[3].isNull()) << "the window has no row for slot 3";
    EXPECT_TRUE(layers[5].isNull());
}

TEST_F(MovieEffectWindow, CameraButtonsOpenTheirKindOnce) {
    const core::FolderItem pic = Picture(QStringLiteral("pic.png"), Qt::black, Qt::white);
    frmEffect& w = OpenMovie();
    // A slot's camera kind is its number plus one. The key counts all differ, so an editor opened
    // on another slot's track would be noticed.
    const struct {
        int slot, kind, keys;
    } rows[] = {{0, 1, 2}, {1, 2, 3}, {2, 3, 4}, {4, 5, 5}};
    for (const auto& r : rows) {
        Drop(w.pStuff[size_t(r.slot)], pic.NativePath());
        Local::MORPH->StuffCamera(r.slot, Keys(r.keys));
    }
    Drop(w.pStuff[6], Sound(QStringLiteral("tone.wav")).NativePath());
    // Counts the visible editors of one kind among all top-level windows, which also finds a
    // second one that the global table does not know about.
    const auto editors = [](int kind) {
        int n = 0;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<frmCameraEdit*>(t); e && e->isVisible() && e->CameraType == kind) ++n;
        return n;
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.slot);
        ASSERT_TRUE(w.cmdPos[size_t(r.slot)]->isEnabled());
        Click(w.cmdPos[size_t(r.slot)]);
        ASSERT_TRUE(Local::CameraWindowLoaded[size_t(r.kind)]);
        frmCameraEdit* first = Local::frmCamera[size_t(r.kind)].data();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->CameraType, r.kind);
        ASSERT_TRUE(first->mCamera);
        // The pointers are compared, not the contents: an editor working on a copy would show the
        // same keys while its changes never reached the movie.
        EXPECT_EQ(first->mCamera.get(), Local::MORPH->StuffCamera(r.slot).get()) << "the editor edits the slot's track";
        EXPECT_EQ(first->mCamera->Point, r.keys);
        // The second click has to come back to the editor already open for this kind.
        Click(w.cmdPos[size_t(r.slot)]);
        EXPECT_EQ(Local::frmCamera[size_t(r.kind)].data(), first);
        EXPECT_EQ(editors(r.kind), 1);
    }
    // The sound row's button of the same array plays the sound and opens no editor.
    Click(w.cmdPos[6]);
    EXPECT_TRUE(w.AddedSound);
    // Every kind is checked, so an editor opened under a wrong kind is found too. Those expected
    // are 1, 2, 3 and 5, from slots 0, 1, 2 and 4.
    for (int kind = 0; kind < Local::kCameraTypes; ++kind) {
        const bool open = kind == 1 || kind == 2 || kind == 3 || kind == 5;
        EXPECT_EQ(bool(Local::CameraWindowLoaded[size_t(kind)]), open) << kind;
        EXPECT_EQ(editors(kind), open ? 1 : 0) << kind;
    }
}

// ffprobe's duration of a file's first audio or video stream, in seconds.
double StreamSeconds(const QString& file, const char* stream) {
    const auto probe = testsupport::RunCommand({"ffprobe", "-v", "error", "-select_streams", stream, "-show_entries",
                                                "stream=duration", "-of", "default=noprint_wrappers=1:nokey=1",
                                                file.toStdString()});
    EXPECT_EQ(probe.exitCode, 0) << probe.err;
    return QString::fromStdString(probe.out).trimmed().toDouble();
}

TEST_F(MovieEffectWindow, TheStoredSoundOptionsReachTheExportedMovie) {
    KeyFrames();
    Local::MORPH->Seq[1]->Visible = false;  // the second sequence has no pictures
    frmEffect& w = OpenMovie();
    // Four seconds is longer than the movie, so the sound can only end with the picture if Cut has
    // been applied.
    Drop(w.pStuff[6], Sound(QStringLiteral("long.wav"), 4.0).NativePath());
    Click(w.chkSoundOption[0]);  // Cut
    Click(w.chkSoundOption[2]);  // FadeIn
    Click(w.chkSoundOption[3]);  // FadeOut
    // Cut, FadeIn and FadeOut together: 1 + 4 + 8 = 13. Checked before the export, so that a wrong
    // click is not taken for a fault of the exporter.
    ASSERT_EQ(Local::MORPH->Stuff(6)->Para2, 13);
    const core::FolderItem project = mSandbox.Documents().Child(QStringLiteral("sound.blp"));
    // The exporter is a process of its own and knows only what is in the file, so the options have
    // to survive saving and loading as well.
    ASSERT_TRUE(Local::EDIT->ProjectSave(project, false));
    const QString movie = mSandbox.Documents().Child(QStringLiteral("sound.mp4")).NativePath();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The tool gets the sandbox's data folder and needs no display.
    env.insert(QStringLiteral("XDG_DATA_HOME"), mSandbox.Data().NativePath());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const testsupport::OwnToolRun tool =
        testsupport::RunOwnTool(QStringLiteral(BV_EXPORT_PROJECT), {project.NativePath(), QStringLiteral("mp4"), movie}, env);
    ASSERT_TRUE(tool.finished);
    ASSERT_EQ(tool.exitCode, 0) << tool.err.toStdString();
    const double video = StreamSeconds(movie, "v:0"), audio = StreamSeconds(movie, "a:0");
    ASSERT_GT(video, 0.0);
    ASSERT_GT(audio, 0.0);
    EXPECT_LT(video, 3.0) << "a movie shorter than the sound";
    // One AAC frame (1024 samples) of slack at the end.
    EXPECT_LE(audio, video + 1024.0 / 22050.0) << "audio " << audio << " s, video " << video << " s";
}

}  // namespace seqeffecttest
