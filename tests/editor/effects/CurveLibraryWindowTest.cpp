// The library strip and the Save button of both curve windows as a user meets them, off screen on
// the recording stand-in of the engine: the files listed and drawn, the scroll range, clicks and the
// wheel replayed on the strip, loading, deleting after the question, hostile files, the suggested
// names, a cancelled and a failed save, and the installed curves copied at every opening.
#include "editor/effects/CurveFile.h"
#include "editor/effects/CurveLibraryRules.h"
#include "editor/effects/frmCurveEdit.h"
#include "editor/effects/frmTrackCurve.h"
#include "editor/foundation/CommonFolders.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/dialogs/DialogFixture.h"
#include "tests/editor/foundation/ModalHelper.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QWheelEvent>

#include <limits>

#include <sys/stat.h>

namespace curvetest {
namespace {

using Points = std::vector<std::pair<int, int>>;

// Reads the first Point entries of XY rather than the whole vector, so two curves compare by the
// points they count. The bytes are widened to int so that a failed comparison prints numbers
// instead of characters.
Points PointsOf(const CurvePack& c) {
    Points p;
    for (int32_t i = 0; i < c.Point; ++i) p.emplace_back(c.XY[size_t(i)].x, c.XY[size_t(i)].y);
    return p;
}

// Coordinates are cut to a byte, so they have to lie in 0 to 255; 256 would wrap to 0. Point is
// taken from the filled list, which keeps the count and the list in step.
CurvePack CurveOf(const Points& points, int32_t style = 0) {
    CurvePack c;
    for (const auto& [x, y] : points) c.XY.push_back({uint8_t(x), uint8_t(y)});
    c.Point = int32_t(c.XY.size());
    c.Style = style;
    return c;
}

// Curve file n: a bend at (100, n), so every file is told apart by its second point.
CurvePack NumberedCurve(int n) { return CurveOf({{0, 0}, {100, n}, {255, 255}}); }

// Gives a test a main window and clears away every curve window afterwards. A window is handed the
// folder as it stands when it opens, so a test puts its files there first, then opens the window,
// then replays input on its strip.
class CurveLibraryWindows : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        mMain = std::make_unique<QWidget>();
        mMain->setGeometry(100, 60, 1024, 768);
        Local::PROF->MainWindow(mMain.get());
    }
    // The windows go before mMain, on which they were opened, and the base fixture goes last. The
    // deletes take whatever the two close calls left alive; on a pointer that is already null they
    // do nothing.
    void TearDown() override {
        frmCurveEdit::CloseAll();
        frmTrackCurve::CloseOpen();
        for (auto& w : Local::frmCurve) delete w.data();
        if (QWidget* w = frmTrackCurve::Instance()) delete w;
        QApplication::processEvents();
        mMain.reset();
        DialogFixture::TearDown();
    }

    core::FolderItem Folder() const { return Local::PROF->CurvePath(); }
    core::FolderItem File(const QString& name) const { return Folder().Child(name); }
    // SuggestedName takes the number of files already there and names the next one, hence n - 1:
    // file 1 comes from a count of 0 and is called 0001.
    static QString Numbered(int n, const QString& extension) {
        return CurveLibraryRules::SuggestedName(n - 1, extension);
    }
    // A failed ASSERT here leaves this helper, not the test. WriteOnly empties an existing file
    // first, so CurveFiles(11) after CurveFiles(10) rewrites the ten with the same bytes and adds
    // one. The bytes are flushed when f goes out of scope.
    static void Put(const core::FolderItem& file, const QByteArray& bytes) {
        QFile f(file.NativePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // A file that cannot be opened and an empty file both give an empty array, so a comparison
    // means something only against bytes that are not empty.
    static QByteArray Get(const core::FolderItem& file) {
        QFile f(file.NativePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Curve files 0001.bcv to n, file k bent at (100, k).
    void CurveFiles(int n) {
        // k also becomes the y of the bend, which is a byte, so n may be 255 at most.
        for (int k = 1; k <= n; ++k) Put(File(Numbered(k, CurveFile::CurveExtension)), CurveFile::Write(NumberedCurve(k)));
    }
    // Every file of the user's curve folder with its bytes.
    std::map<QString, QByteArray> FolderNow() const {
        std::map<QString, QByteArray> all;
        // Without QDir::System the listing leaves out named pipes, and QDir::Files leaves out
        // folders. This matters where a test puts a pipe among the curves: reading it would wait
        // for a writer that does not exist.
        for (const QString& name : QDir(Folder().NativePath()).entryList(QDir::Files | QDir::Hidden))
            all[name] = Get(File(name));
        return all;
    }

    // ShowFor gives null for a type whose window is already open. A test that needs a second
    // window therefore takes another type, or closes the first window and lets its events run.
    frmCurveEdit& Open(int32_t type = 1) {
        frmCurveEdit* w = frmCurveEdit::ShowFor(type, mMain.get());
        EXPECT_NE(w, nullptr);
        return *w;
    }
    frmTrackCurve& OpenTrack() {
        frmTrackCurve* w = frmTrackCurve::ShowPalette(mMain.get());
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // sendEvent delivers at once, so the widget's handlers have run when this returns. The held
    // buttons are the state after the event: a press includes its button, a release no longer
    // does.
    static void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // A click at (x, y) of the strip's drawing area: the canvas reports positions 2 pixels in.
    static void ClickStrip(CanvasAR* strip, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        // Strip point (51, 10) becomes widget pixel (53, 12). The move without a button comes
        // first, as it does when a real pointer arrives at the place it presses.
        const QPoint at(x + 2, y + 2);
        Mouse(strip, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        Mouse(strip, QEvent::MouseButtonPress, at, button, button);
        Mouse(strip, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    // Wheel notches over the strip; positive rolls towards the user (later rows).
    static void Wheel(CanvasAR* strip, int notches) {
        // One notch is 120 units of angle, and Qt counts rolling towards the user as negative,
        // hence the minus sign. The pixel delta stays empty, so the angle is the one measure the
        // strip gets.
        const QPointF at(30, 30);
        QWheelEvent e(at, strip->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(strip, &e);
    }
    // The strip's buffer pixel at a drawing point.
    static QRgb StripPixel(const CanvasAR* strip, int x, int y) { return strip->Buffer()->pixel(x + 1, y + 1); }
    // The Active group is named so that the colour does not depend on whether the window has the
    // focus. The alpha byte is set to opaque to compare equal with a pixel of the buffer.
    static QRgb HighlightColour(const CanvasAR* strip) {
        return strip->palette().color(QPalette::Active, QPalette::Highlight).rgb() | 0xFF000000u;
    }
    // Answers the next question box with Yes or No.
    static void Answer(QMessageBox::StandardButton button) {
        // Has to be armed before the click that raises the box, because the box holds up that
        // click until it is answered. One call answers one box.
        WhenShown<QMessageBox>([button](QMessageBox* box) { box->button(button)->click(); });
    }
    // Presses Save; the dialog shows what it suggests, then takes `path` or is cancelled (empty).
    static QString Save(QPushButton* save, const QString& path) {
        // The string is shared with the callback, so it stays valid for as long as the helper
        // keeps that callback.
        auto suggested = std::make_shared<QString>();
        WhenShown<QFileDialog>([suggested, path](QFileDialog* d) {
            *suggested = d->selectedFiles().value(0);
            // An empty path plays the user who cancels; the suggestion has been read by then and
            // is still returned.
            if (path.isEmpty()) {
                d->reject();
                return;
            }
            d->selectFile(path);
            // QFileDialog declares accept as protected, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(d, "accept");
        });
        // The suggestion can be returned right after this line because the click comes back only
        // when the dialog has been answered.
        save->click();
        return *suggested;
    }

    // Owned by the fixture, while the profile and the windows get the bare pointer.
    std::unique_ptr<QWidget> mMain;
};

}  // namespace

TEST_F(CurveLibraryWindows, EachWindowListsAndDrawsTheFilesOfItsKind) {
    CurveFiles(3);
    // Both kinds lie in one folder and the extension decides which window lists a file. Tension 7
    // differs from the default track's 10, so the last check can tell that the file's own value
    // was drawn.
    Put(File(QStringLiteral("0001.btc")), CurveFile::Write(TrackCurvePack{2, 7, {{0, 0}, {255, 0}}}));
    // Cleared before the windows open, so the calls counted below are the ones made by opening
    // them.
    ClearJournal();
    frmCurveEdit& w = Open();
    EXPECT_EQ(w.Library->TotalFile, 3);
    EXPECT_EQ(w.Library->FileList, (QStringList{"0001.bcv", "0002.bcv", "0003.bcv"}));
    EXPECT_EQ(JournalCalls("CurveDrawThumb").size(), 3u) << Journal();
    // A thumbnail is drawn 50 by 50 inside its cell of 51 pixels, and a numbered curve has 3
    // points.
    for (int32_t k : JournalCalls("CurveDrawThumb")) {
        EXPECT_EQ(JournalInt(k, 0), 50);
        EXPECT_EQ(JournalInt(k, 1), 50);
        EXPECT_EQ(JournalInt(k, 2), 3);
    }
    // Three files make two rows, 102 pixels in a view of 256, so there is nothing to scroll.
    EXPECT_FALSE(w.scrList->isEnabled());
    EXPECT_EQ(w.scrList->maximum(), 0);
    frmTrackCurve& t = OpenTrack();
    EXPECT_EQ(t.Library->FileList, QStringList{"0001.btc"});
    ASSERT_EQ(JournalCalls("TrackDrawThumb").size(), 1u);
    EXPECT_EQ(JournalInt(JournalCalls("TrackDrawThumb")[0], 3), 7);
}

TEST_F(CurveLibraryWindows, TenFilesFillTheViewAndElevenScrollByOneRow) {
    CurveFiles(10);
    frmCurveEdit& ten = Open(1);
    // Ten files make five rows, 5 * 51 = 255 pixels, which just fit.
    EXPECT_FALSE(ten.scrList->isEnabled());
    EXPECT_EQ(ten.scrList->maximum(), 0);
    CurveFiles(11);
    // Type 2, because the window of type 1 is still open. It lists the folder as it is now, with
    // the eleventh file.
    frmCurveEdit& eleven = Open(2);
    EXPECT_TRUE(eleven.scrList->isEnabled());
    EXPECT_EQ(eleven.scrList->minimum(), 0);
    // Eleven files make six rows, 306 pixels; 306 - 255 leaves a range of 51, exactly one row.
    EXPECT_EQ(eleven.scrList->maximum(), 51);
    EXPECT_EQ(eleven.scrList->pageStep(), 50);
    EXPECT_EQ(eleven.scrList->value(), 0);
}

TEST_F(CurveLibraryWindows, AClickLoadsTheCurveOfItsCellAtOnce) {
    CurveFiles(3);
    frmCurveEdit& w = Open(1);
    // Kept to prove by identity that a load writes into this record and does not put another one
    // in its place.
    const std::shared_ptr<CurvePack> edited = w.mCurve;
    ClickStrip(w.panList, 50, 10);   // the gap right of the first thumbnail
    EXPECT_EQ(PointsOf(*w.mCurve), PointsOf(NumberedCurve(1)));
    ClickStrip(w.panList, 51, 10);
    EXPECT_EQ(PointsOf(*w.mCurve), PointsOf(NumberedCurve(2)));
    // Copied into the record the window edits, which the sequence holds.
    EXPECT_EQ(w.mCurve, edited);
    EXPECT_EQ(Local::NOWSEQ->Curve(1), edited);
    // The empty right cell of the second row, and below the last row: nothing, and no highlight.
    ClearJournal();
    ClickStrip(w.panList, 60, 60);
    ClickStrip(w.panList, 10, 200);
    EXPECT_EQ(Journal(), "");
    // (53, 53) is the top left corner of the highlight that index 3 would get at offset 0: its
    // thumbnail starts at (52, 52) and the highlight one pixel further in.
    EXPECT_NE(StripPixel(w.panList, 53, 53), HighlightColour(w.panList));
    EXPECT_EQ(PointsOf(*w.mCurve), PointsOf(NumberedCurve(2)));
}

TEST_F(CurveLibraryWindows, AClickOnAPartlyHiddenRowCentresItBeforeLoading) {
    CurveFiles(20);
    frmCurveEdit& w = Open(1);
    // Twenty files make ten rows: 510 - 255 = 255.
    ASSERT_EQ(w.scrList->maximum(), 255);
    w.scrList->setValue(25);
    ClickStrip(w.panList, 10, 240);   // (25 + 240) \ 51 = row 5: thumbnail 10
    // Row 5 starts at 255, and 255 - 256 / 2 = 127 puts its top in the middle of the view.
    EXPECT_EQ(w.scrList->value(), 127);
    EXPECT_EQ(PointsOf(*w.mCurve), PointsOf(NumberedCurve(11)));
    w.scrList->setValue(30);
    ClickStrip(w.panList, 60, 5);     // row 0, partly hidden above: thumbnail 1
    EXPECT_EQ(w.scrList->value(), 0);
    EXPECT_EQ(PointsOf(*w.mCurve), PointsOf(NumberedCurve(2)));
    w.scrList->setValue(25);
    // Row 2 starts at 102 - 25 = 77 and ends above 256, so the offset may stay.
    ClickStrip(w.panList, 10, 100);   // row 2, wholly in view: no scroll
    EXPECT_EQ(w.scrList->value(), 25);
    EXPECT_EQ(PointsOf(*w.mCurve), PointsOf(NumberedCurve(5)));
}

TEST_F(CurveLibraryWindows, TheWheelScrollsASixthOfAPageANotch) {
    CurveFiles(11);
    frmCurveEdit& w = Open(1);
    Wheel(w.panList, 1);
    EXPECT_EQ(w.scrList->value(), 8);
    Wheel(w.panList, 1);
    EXPECT_EQ(w.scrList->value(), 16);
    Wheel(w.panList, -1);
    EXPECT_EQ(w.scrList->value(), 7);
    w.scrList->setValue(5);
    Wheel(w.panList, -1);
    EXPECT_EQ(w.scrList->value(), 0);
    w.scrList->setValue(51);
    Wheel(w.panList, 1);
    EXPECT_EQ(w.scrList->value(), 51);
}

TEST_F(CurveLibraryWindows, ARightClickDeletesOnlyAfterYes) {
    CurveFiles(12);
    frmCurveEdit& w = Open(1);
    const Points before = PointsOf(*w.mCurve);
    // Armed before the press, as the question appears while the press is being handled.
    Answer(QMessageBox::No);
    ClickStrip(w.panList, 60, 60, Qt::RightButton);   // thumbnail 3
    EXPECT_TRUE(File(QStringLiteral("0004.bcv")).Exists());
    EXPECT_EQ(w.Library->TotalFile, 12);
    EXPECT_EQ(StripPixel(w.panList, 53, 53), HighlightColour(w.panList));   // the highlight stays
    EXPECT_EQ(PointsOf(*w.mCurve), before);
    // Twelve files make six rows, so the range is 51 and 40 is a valid offset.
    w.scrList->setValue(40);
    Answer(QMessageBox::Yes);
    ClickStrip(w.panList, 60, 20, Qt::RightButton);   // (40 + 20) \ 51 = row 1: thumbnail 3
    EXPECT_FALSE(File(QStringLiteral("0004.bcv")).Exists());
    EXPECT_EQ(w.Library->TotalFile, 11);
    EXPECT_FALSE(w.Library->FileList.contains(QStringLiteral("0004.bcv")));
    // The deletion lists the folder anew, which brings the strip back to its top; eleven files
    // still need six rows, so the range stays 51.
    EXPECT_EQ(w.scrList->value(), 0);
    EXPECT_EQ(w.scrList->maximum(), 51);
    EXPECT_EQ(PointsOf(*w.mCurve), before);
    // The cell is filled again, by the file that followed the deleted one, but the highlight is
    // gone.
    EXPECT_NE(StripPixel(w.panList, 53, 53), HighlightColour(w.panList));
}

TEST_F(CurveLibraryWindows, ALoadedLinearCurveTicksTheBoxWithoutRunningItsHandler) {
    Put(File(QStringLiteral("0001.bcv")), CurveFile::Write(CurveOf({{0, 0}, {60, 200}, {255, 255}}, 1)));
    // Stored before the window opens, so that this is the curve the window loads and Reset later
    // returns to. Its style is 0, which makes the ticked box the work of the library file.
    Local::NOWSEQ->Curve(1, std::make_shared<CurvePack>(CurveOf({{0, 0}, {128, 40}, {255, 255}})));
    frmCurveEdit& w = Open(1);
    ASSERT_FALSE(w.chkOption->isChecked());
    ClearJournal();
    ClickStrip(w.panList, 10, 10);
    EXPECT_TRUE(w.chkOption->isChecked());
    EXPECT_EQ(w.mCurve->Style, 1);
    // One send: the load's own; the box's handler would have sent again.
    EXPECT_EQ(JournalCalls("CurveSetPoint").size(), 1u) << Journal();
    // Reset brings back the curve the window held before the load.
    w.cmdReset->click();
    EXPECT_EQ(PointsOf(*w.mCurve), (Points{{0, 0}, {128, 40}, {255, 255}}));
    EXPECT_FALSE(w.chkOption->isChecked());
}

TEST_F(CurveLibraryWindows, ALoadedTrackReplacesTheSequencesRecordAndShowsItsTension) {
    Put(File(QStringLiteral("0001.btc")), CurveFile::Write(TrackCurvePack{3, 7, {{0, 0}, {100, -30}, {255, 0}}}));
    frmTrackCurve& w = OpenTrack();
    // Holding the old record keeps its address in use, so the comparison after the click cannot
    // mistake a new record at the same address for the old one.
    const std::shared_ptr<TrackCurvePack> before = w.mTrack;
    ClickStrip(w.panList, 10, 10);
    ASSERT_NE(w.mTrack, before);
    EXPECT_EQ(Local::NOWSEQ->Track(), w.mTrack);
    EXPECT_EQ(w.mTrack->Point, 3);
    EXPECT_EQ(w.mTrack->XY[1].y, -30.f);
    EXPECT_EQ(w.scrTension->value(), 7);
    EXPECT_EQ(w.txtTension->text(), QStringLiteral("7"));
    // The slider and the field were filled from the loaded record without writing an older value
    // back into it.
    EXPECT_EQ(w.mTrack->Tension, 7);
    // The point editing works on the loaded record.
    EXPECT_EQ(w.Edit.Curve, w.mTrack.get());
}

// The two kinds load differently. A timing curve is copied into the record the window edits, so
// sequences sharing that record all see it. A track arrives as a new record that replaces the
// pointer in the current sequence, and the others keep the shared one.
TEST_F(CurveLibraryWindows, AfterSetToAllALoadedCurveIsSharedAndALoadedTrackIsTheCurrentSequencesAlone) {
    MovieOf(2);
    Put(File(QStringLiteral("0001.bcv")), CurveFile::Write(NumberedCurve(77)));
    Put(File(QStringLiteral("0001.btc")), CurveFile::Write(TrackCurvePack{3, 4, {{0, 0}, {100, 50}, {255, 0}}}));
    frmCurveEdit& w = Open(1);
    w.cmdSetAll->click();
    ClickStrip(w.panList, 10, 10);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(PointsOf(*Movie().Seq[size_t(i)]->Curve(1)), PointsOf(NumberedCurve(77))) << i;
    frmTrackCurve& t = OpenTrack();
    // Tool 5 is the track window's Set to All.
    t.cmdTool[5]->click();
    const std::shared_ptr<TrackCurvePack> shared = t.mTrack;
    ASSERT_EQ(Movie().Seq[1]->Track(), shared);
    ClickStrip(t.panList, 10, 10);
    EXPECT_EQ(Movie().Seq[0]->Track(), t.mTrack);
    EXPECT_EQ(Movie().Seq[1]->Track(), shared);
    // The shared record still has the default track's two points; the loaded one has three.
    EXPECT_EQ(shared->Point, 2);
}

TEST_F(CurveLibraryWindows, HostileFilesShowEmptyCellsAndAClickChangesNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Starts from a valid track and overwrites four bytes with a float that is not a number, so
    // the damage is in a value and not in the layout. The third track case cuts the same bytes
    // short.
    QByteArray nanTrack = CurveFile::Write(TrackCurvePack{2, 7, {{0, 0}, {255, 0}}});
    std::memcpy(nanTrack.data() + 16, &nan, 4);
    // fromHex skips the spaces in these strings.
    const std::vector<std::pair<const char*, QByteArray>> curveCases = {
        {"a.bcv", "BL"},
        {"b.bcv", QByteArray::fromHex("424c5443010000000200000000 00ffff")},
        {"c.bcv", QByteArray::fromHex("424c435601000000ffff00000000ffff")},
        {"d.bcv", QByteArray::fromHex("424c43560100000001000000 0000")},
        {"e.bcv", QByteArray::fromHex("424c43560100000064000000") + QByteArray(200, 1)},
        {"f.bcv", QByteArray::fromHex("424c435601000000ff7f0000") + QByteArray(300, 1)},
        {"g.bcv", QByteArray::fromHex("424c4356010000000300000000008080")},
        {"h.bcv", QByteArray::fromHex("424c43560100000003000000000090908080")},
    };
    const std::vector<std::pair<const char*, QByteArray>> trackCases = {
        {"a.btc", "BLT"},
        {"b.btc", nanTrack},
        {"c.btc", nanTrack.left(19)},
    };
    for (const auto& [name, bytes] : curveCases) Put(File(QString::fromLatin1(name)), bytes);
    for (const auto& [name, bytes] : trackCases) Put(File(QString::fromLatin1(name)), bytes);
    // Opening a pipe for reading blocks until someone writes to it, so a strip that tried would
    // hang the test here. The pipe and the folder carry a listed extension but are no regular
    // files, and the counts below leave them out.
    ASSERT_EQ(::mkfifo(File(QStringLiteral("pipe.bcv")).EncodedPath().constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(File(QStringLiteral("folder.btc")).NativePath()));
    // Taken before the windows open, so the comparison at the end covers listing, drawing and
    // clicking.
    const auto folder = FolderNow();
    ClearJournal();
    frmCurveEdit& w = Open(1);
    frmTrackCurve& t = OpenTrack();
    EXPECT_EQ(w.Library->TotalFile, int32_t(curveCases.size()));
    EXPECT_EQ(t.Library->TotalFile, int32_t(trackCases.size()));
    EXPECT_TRUE(JournalCalls("CurveDrawThumb").empty());
    EXPECT_TRUE(JournalCalls("TrackDrawThumb").empty());
    const Points curve = PointsOf(*w.mCurve);
    const std::shared_ptr<TrackCurvePack> track = t.mTrack;
    ClearJournal();
    // Index i lies in column i % 2 and row i / 2, and the press goes 10 pixels into its cell.
    // Eight files make four rows, so the last press is at y = 163 and nothing scrolls.
    for (int i = 0; i < w.Library->TotalFile; ++i) ClickStrip(w.panList, (i % 2) * 51 + 10, (i / 2) * 51 + 10);
    for (int i = 0; i < t.Library->TotalFile; ++i) ClickStrip(t.panList, (i % 2) * 51 + 10, (i / 2) * 51 + 10);
    EXPECT_TRUE(JournalCalls("CurveSetPoint").empty()) << Journal();
    EXPECT_TRUE(JournalCalls("TrackSetPoint").empty()) << Journal();
    EXPECT_EQ(PointsOf(*w.mCurve), curve);
    // An unreadable track must not replace the record, since a successful load would show as a
    // different pointer.
    EXPECT_EQ(t.mTrack, track);
    EXPECT_EQ(FolderNow(), folder);
}

TEST_F(CurveLibraryWindows, SaveSuggestsTheNextNumberOfTheWindowsKind) {
    CurveFiles(3);
    Put(File(QStringLiteral("0001.btc")), CurveFile::Write(TrackCurvePack{2, 7, {{0, 0}, {255, 0}}}));
    frmCurveEdit& w = Open(1);
    frmTrackCurve& t = OpenTrack();
    // The number is the count of the window's own kind plus one: three .bcv files give 4, one .btc
    // file gives 2. The empty path cancels the dialog.
    EXPECT_EQ(Save(w.cmdSave, QString()), File(QStringLiteral("0004.bcv")).NativePath());
    EXPECT_EQ(Save(t.cmdSave, QString()), File(QStringLiteral("0002.btc")).NativePath());
    // Cancelled: nothing written, the strips as they were.
    EXPECT_EQ(w.Library->TotalFile, 3);
    EXPECT_EQ(t.Library->TotalFile, 1);
    EXPECT_EQ(FolderNow().size(), 4u);
    // 0002.bcv deleted from three: the suggestion is the name of a file that exists.
    Answer(QMessageBox::Yes);
    ClickStrip(w.panList, 60, 10, Qt::RightButton);
    // The number follows the count, two files left and so 3, and not the highest name in use.
    EXPECT_EQ(Save(w.cmdSave, QString()), File(QStringLiteral("0003.bcv")).NativePath());
}

TEST_F(CurveLibraryWindows, AnEmptyFolderSuggestsTheFirstNumberAndASaveIsListed) {
    frmCurveEdit& w = Open(2);
    EXPECT_EQ(w.Library->TotalFile, 0);
    EXPECT_FALSE(w.scrList->isEnabled());
    const QString path = File(QStringLiteral("0001.bcv")).NativePath();
    // Accepts exactly the name that was suggested.
    EXPECT_EQ(Save(w.cmdSave, path), path);
    EXPECT_EQ(Get(File(QStringLiteral("0001.bcv"))), CurveFile::Write(*w.mCurve));
    EXPECT_EQ(w.Library->FileList, QStringList{"0001.bcv"});
    frmTrackCurve& t = OpenTrack();
    const QString trackPath = File(QStringLiteral("mine.btc")).NativePath();
    // The .bcv file just saved does not count here, so the track's numbering starts at 1 as well.
    // The strip then lists the name that was chosen, not the one suggested.
    EXPECT_EQ(Save(t.cmdSave, trackPath), File(QStringLiteral("0001.btc")).NativePath());
    EXPECT_EQ(Get(File(QStringLiteral("mine.btc"))), CurveFile::Write(*t.mTrack));
    EXPECT_EQ(t.Library->FileList, QStringList{"mine.btc"});
}

TEST_F(CurveLibraryWindows, AFailedSaveShowsSaveErrorAndLeavesTheStrip) {
    CurveFiles(2);
    frmCurveEdit& w = Open(1);
    // The folder named in this path is not there, which is what makes the write fail.
    const QString path = mSandbox.Documents().NativePath() + QStringLiteral("/missing/new.bcv");
    auto shown = std::make_shared<QString>();
    // Two callbacks wait at once, each for its own kind of dialog: the first accepts the path, the
    // second reads the error that follows. Both are armed before the click.
    WhenShown<QFileDialog>([path](QFileDialog* d) {
        d->selectFile(path);
        QMetaObject::invokeMethod(d, "accept");
    });
    WhenShown<QMessageBox>([shown](QMessageBox* box) {
        *shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    w.cmdSave->click();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(shown->contains(path)) << shown->toStdString();
    EXPECT_EQ(w.Library->TotalFile, 2);
}

TEST_F(CurveLibraryWindows, OpeningCopiesTheInstalledCurvesTheUserLacks) {
    const core::FolderItem installed = Local::PROF->SystemCurvePath();
    ASSERT_TRUE(QDir().mkpath(installed.NativePath()));
    Put(installed.Child(QStringLiteral("Linear.bcv")), CurveFile::Write(CurveOf({{0, 0}, {255, 255}}, 1)));
    Put(installed.Child(QStringLiteral("Ease In.bcv")), CurveFile::Write(CurveOf({{0, 0}, {128, 64}, {255, 255}})));
    Put(installed.Child(QStringLiteral("Arc.btc")), CurveFile::Write(TrackCurvePack{3, 10, {{0, 0}, {128, -60}, {255, 0}}}));
    // Has the name of an installed file but other contents, so an overwrite would show in its
    // bytes.
    const QByteArray mine = CurveFile::Write(CurveOf({{0, 0}, {200, 10}, {255, 255}}));
    Put(File(QStringLiteral("Linear.bcv")), mine);
    {
        frmCurveEdit& w = Open(1);
        EXPECT_EQ(w.Library->FileList, (QStringList{"Ease In.bcv", "Linear.bcv"}));
        EXPECT_EQ(Get(File(QStringLiteral("Linear.bcv"))), mine);
        // The timing-curve window copies its own kind alone; the track appears once the track
        // window opens at the end of the test.
        EXPECT_FALSE(File(QStringLiteral("Arc.btc")).Exists());
        // Deleted from the strip, it comes back at the next opening.
        Answer(QMessageBox::Yes);
        ClickStrip(w.panList, 10, 10, Qt::RightButton);
        EXPECT_EQ(w.Library->FileList, QStringList{"Linear.bcv"});
        // The window has to be gone before the type is opened again, since ShowFor refuses a type
        // that is still open.
        w.close();
        QApplication::processEvents();
    }
    frmCurveEdit& again = Open(1);
    EXPECT_EQ(again.Library->FileList, (QStringList{"Ease In.bcv", "Linear.bcv"}));
    frmTrackCurve& t = OpenTrack();
    EXPECT_EQ(t.Library->FileList, QStringList{"Arc.btc"});
}

}  // namespace curvetest
