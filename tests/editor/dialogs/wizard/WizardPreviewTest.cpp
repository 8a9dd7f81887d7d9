// The wizard on the real engine off screen: the preview of the current list entry (placement of the
// thumbnail in its box, a stored thumbnail, edit-frame entries, files that are no picture), the
// path fields taking a picture or an edit frame, the one-picture project's crop and filter chain
// copied to its second key frame only when their dialog is left with OK, and a list that cannot be
// built ending the wizard.
#include "editor/bindings/EnginePicture.h"
#include "editor/dialogs/SourceListEditor.h"
#include "editor/dialogs/frmCrop.h"
#include "editor/dialogs/frmFilter.h"
#include "editor/dialogs/frmProjectWizard.h"
#include "editor/edit/EditProjectHost.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/edit/StandInProjectHost.h"
#include "tests/editor/edit/DeclineQuestions.h"
#include "tests/editor/edit/RealEditFixture.h"
#include "tests/support/fixtures/FixturePixels.h"
#include "tests/support/fixtures/JpegFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace edittest {
namespace {

// Gathers the error texts in the order they were told, so a test can compare the last one word for
// word or print them all when an earlier step fails. The list grows until a test clears it.
class QuietHost : public edittest::StandInProjectHost {
public:
    QStringList errors;
    void ShowError(const QString& text) override { errors << text; }
};

// Drives a real wizard window by mouse clicks while the editor's shared state (Local::EDIT,
// Local::EF, Local::NOWSEQ) shows what the clicks did. The wizard's hooks and the project host
// outlive a test, so SetUp replaces them and TearDown puts the hooks back and takes the host away.
class WizardPreview : public RealEditFixture {
protected:
    void SetUp() override {
        RealEditFixture::SetUp();
        // A fatal failure in the base SetUp leaves only that function, so it has to be asked for
        // here before the lines below use mHost.
        if (HasFatalFailure()) return;
        Edit::SetProjectHost(mMessages);
        mHost->InitView();
        mSaved = frmProjectWizard::Hooks();
        // Replaces the file dialog. The exchange hands over mChosen and leaves it empty, so a list
        // serves one click and a later click without a new list gets no files.
        frmProjectWizard::Hooks().ChooseFiles = [this](QWidget*) { return std::exchange(mChosen, {}); };
    }
    void TearDown() override {
        // The window goes first, while the hooks and the host it works with are still in place.
        // The hook holds this fixture's pointer, so it must not stay behind either.
        mWizard.reset();
        frmProjectWizard::Hooks() = mSaved;
        Edit::SetProjectHost(nullptr);
        RealEditFixture::TearDown();
    }
    clsEdit& Edit() { return *Local::EDIT; }
    core::FolderItem Doc(const QString& name) const { return mSandbox.Documents().Child(name); }
    // Writes a picture of one colour into the sandbox; QImage takes the file format from the
    // suffix of the name. The plain colour lets RedIn measure where the preview drew it.
    core::FolderItem Picture(const QString& name, int w, int h, QColor colour = Qt::red) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        const core::FolderItem file = Doc(name);
        EXPECT_TRUE(image.save(file.NativePath()));
        return file;
    }
    // Walks from the welcome page to the sources page as a user would, with task as the index of
    // the type's radio button. A second call builds the new window and then destroys the old one,
    // so a reference from an earlier call is no longer valid.
    frmProjectWizard& SourcePage(int32_t task) {
        mWizard = std::make_unique<frmProjectWizard>();
        mWizard->show();
        QApplication::processEvents();
        QTest::mouseClick(mWizard->cmdNext, Qt::LeftButton);
        // The point lies on the radio button's mark. A radio button takes clicks on its mark and
        // text, and the middle of a wide one may be neither.
        QTest::mouseClick(mWizard->optType[size_t(task)], Qt::LeftButton, {}, QPoint(7, 8));
        QTest::mouseClick(mWizard->cmdNext, Qt::LeftButton);
        // Not an ASSERT, since those need a function returning void; the test goes on after a
        // failure here.
        EXPECT_EQ(mWizard->NowShowNo, 2);
        return *mWizard;
    }
    // A one-picture project of a 200 x 100 picture, on the edit page with both key frames made.
    frmProjectWizard& OnePictureEditPage() {
        const core::FolderItem one = Picture(QStringLiteral("one.png"), 200, 100);
        frmProjectWizard& w = SourcePage(1);
        w.txtFileName[0]->setText(one.NativePath());
        QTest::mouseClick(w.cmdNext, Qt::LeftButton);
        // The lambda returns void, which ASSERT needs. A failure leaves the lambda alone and the
        // page is still returned, so callers ask HasFatalFailure before they touch the key frames.
        [&] {
            ASSERT_EQ(w.NowShowNo, 3) << mMessages->errors.join('\n').toStdString();
            // One path field was filled, so a second key frame shows that the wizard made it from
            // the same picture.
            ASSERT_TRUE(Edit().HasFrame(1));
        }();
        return w;
    }
    // The rectangle of the preview's pixels that are clearly red.
    QRect RedIn(const CanvasAR& canvas) const {
        const QImage& image = *canvas.Buffer();
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The limits leave room for pixels softened by scaling. Uniting with an empty
                // rectangle gives the other one, so the first red pixel starts the box, and a
                // preview without red returns an empty rectangle.
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60) box |= QRect(x, y, 1, 1);
            }
        return box;
    }

    std::shared_ptr<QuietHost> mMessages = std::make_shared<QuietHost>();
    std::unique_ptr<frmProjectWizard> mWizard;
    frmProjectWizard::Openers mSaved;
    std::vector<core::FolderItem> mChosen;
};

TEST_F(WizardPreview, PicturesAreFittedIntoTheBoxAndCentred) {
    // The rectangles fit an area of 257 x 188 that starts at (1, 1). 100 x 50 is not enlarged:
    // (257 - 100) / 2 = 78 and (188 - 50) / 2 = 69, plus 1 each, give (79, 70). 500 x 1000 is held
    // by the height: 188 high, 94 wide, left edge 81 + 1 = 82. 640 x 480 becomes 250.67, drawn as
    // 251, by 188.
    const struct {
        int w, h;
        QRect drawn;
    } cases[] = {
        {100, 50, QRect(79, 70, 100, 50)},
        {1000, 500, QRect(1, 31, 257, 128)},
        {500, 1000, QRect(82, 1, 94, 188)},
        {640, 480, QRect(4, 1, 251, 188)},
    };
    frmProjectWizard& w = SourcePage(2);
    for (const auto& c : cases) {
        // The list grows by one entry with each pass, and the preview has to follow the entry just
        // added. The size in the name keeps the files apart.
        mChosen = {Picture(QStringLiteral("p%1x%2.png").arg(c.w).arg(c.h), c.w, c.h)};
        QTest::mouseClick(w.cmdFile[2], Qt::LeftButton);
        EXPECT_EQ(RedIn(*w.P), c.drawn) << c.w << "x" << c.h;
        EXPECT_EQ(w.lblFileInfo[1]->text(), QStringLiteral("%1 x %2").arg(c.w).arg(c.h));
        EXPECT_TRUE(w.lblFileInfo[1]->isVisible());
    }
}

TEST_F(WizardPreview, AStoredThumbnailIsDrawnAsItIsWithThePicturesOwnSize) {
    // Thumbnail and photo differ in colour, so red in the preview can come from the thumbnail
    // alone; a scaled photo would be blue.
    const std::vector<uint8_t> thumb = fixtures::MakeSampleJpeg(fixtures::Solid(160, 120, 255, 0, 0));
    const std::vector<uint8_t> photo = fixtures::MakeSampleJpeg(fixtures::Solid(640, 480, 0, 0, 255));
    const core::FolderItem file = Doc(QStringLiteral("photo.jpg"));
    fixtures::WriteFile(file.NativePath().toStdString(), fixtures::WithExifThumbnail(photo, thumb, false));
    frmProjectWizard& w = SourcePage(2);
    mChosen = {file};
    QTest::mouseClick(w.cmdFile[2], Qt::LeftButton);
    // The thumbnail keeps its 160 x 120 and is centred: (257 - 160) / 2 + 1 = 49 and (188 - 120) /
    // 2 + 1 = 35. Scaling the photo instead would have filled 251 x 188.
    EXPECT_EQ(RedIn(*w.P), QRect(49, 35, 160, 120));
    EXPECT_EQ(w.lblFileInfo[1]->text(), QStringLiteral("640 x 480"));
}

TEST_F(WizardPreview, AnEditFrameEntryShowsItsPictureUnderItsOwnNameInAnyCase) {
    const core::FolderItem picture = Picture(QStringLiteral("face.png"), 100, 50);
    ASSERT_TRUE(Edit().SetEditFrame(0, picture));
    const core::FolderItem lower = Doc(QStringLiteral("face.ble"));
    ASSERT_TRUE(Edit().ExportBLE(lower, 0, false));
    const core::FolderItem upper = Doc(QStringLiteral("FACE2.BLE"));
    // A byte copy, so the two entries differ in name alone and the upper-case suffix is what the
    // second pass tests.
    ASSERT_TRUE(QFile::copy(lower.NativePath(), upper.NativePath()));
    // Empties the editor before the wizard opens, so that the red picture has to come by way of
    // the chosen file and not from a key frame left behind.
    Edit().Clear();
    frmProjectWizard& w = SourcePage(3);
    for (const core::FolderItem& entry : {lower, upper}) {
        mChosen = {entry};
        QTest::mouseClick(w.cmdFile[2], Qt::LeftButton);
        EXPECT_EQ(RedIn(*w.P), QRect(79, 70, 100, 50)) << entry.Name().toStdString();
        // The label and its tool tip name the edit-frame file, while the size below is that of the
        // picture inside it.
        EXPECT_EQ(w.lblFileInfo[0]->text(), entry.Name());
        EXPECT_EQ(w.lblFileInfo[0]->toolTip(), entry.NativePath());
        EXPECT_EQ(w.lblFileInfo[1]->text(), QStringLiteral("100 x 50"));
    }
}

TEST_F(WizardPreview, AFileThatIsNoPictureLeavesTheBoxEmpty) {
    const core::FolderItem text = Doc(QStringLiteral("notes.png"));
    {
        // The inner block closes the file, and so writes out its buffer, before the wizard reads
        // it.
        QFile f(text.NativePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("just words");
    }
    frmProjectWizard& w = SourcePage(2);
    // The text file is added last and so becomes the current entry. The red picture beside it
    // would betray a preview that shows the wrong row.
    mChosen = {Picture(QStringLiteral("red.png"), 100, 50), text};
    QTest::mouseClick(w.cmdFile[2], Qt::LeftButton);
    EXPECT_TRUE(RedIn(*w.P).isEmpty());
    EXPECT_EQ(w.lblFileInfo[0]->text(), QStringLiteral("notes.png"));
    EXPECT_EQ(w.lblFileInfo[1]->text(), QStringLiteral("0 x 0"));
    // Choosing the picture row previews it.
    w.lstFile->setCurrentRow(0);
    QApplication::processEvents();
    EXPECT_EQ(RedIn(*w.P), QRect(79, 70, 100, 50));
}

TEST_F(WizardPreview, APathIsTakenOnceAndAnEditFrameLoadsItsPicture) {
    const core::FolderItem one = Picture(QStringLiteral("one.png"), 200, 100);
    frmProjectWizard& w = SourcePage(0);
    // Moving the focus sends focus events only within the active window, and this test relies on a
    // field being left.
    w.activateWindow();
    w.txtFileName[0]->setFocus();
    w.txtFileName[0]->setText(one.NativePath());
    // Setting the text loads nothing yet; leaving the field is what takes the path.
    w.txtFileName[1]->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(Edit().HasFrame(0)) << mMessages->errors.join('\n').toStdString();
    EXPECT_EQ(w.txtFileName[0]->toolTip(), one.NativePath());
    // The number of undo steps serves as the witness for a second load, because the frame itself
    // would look the same.
    const auto steps = Edit().Undo.Steps().size();
    w.txtFileName[0]->setFocus();
    w.txtFileName[1]->setFocus();  // the same file again: not loaded a second time
    QApplication::processEvents();
    EXPECT_EQ(Edit().Undo.Steps().size(), steps);

    const core::FolderItem ble = Doc(QStringLiteral("one.ble"));
    ASSERT_TRUE(Edit().ExportBLE(ble, 0, false));
    const core::FolderItem two = Picture(QStringLiteral("two.png"), 200, 100, Qt::blue);
    // The first key frame changes to another picture after the export, so one.png on the second
    // key frame can only stem from the edit-frame file.
    ASSERT_TRUE(Edit().SetEditFrame(0, two));
    w.txtFileName[1]->setText(ble.NativePath());
    w.txtFileName[0]->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(Edit().HasFrame(1));
    // The frame and the field's tool tip name the picture the edit frame refers to, not the .ble
    // file that was typed.
    EXPECT_EQ(Local::EF[1]->File.NativePath(), one.NativePath());
    EXPECT_EQ(w.txtFileName[1]->toolTip(), one.NativePath());
    // Next sets the sequence up as a morph of two pictures.
    QTest::mouseClick(w.cmdNext, Qt::LeftButton);
    EXPECT_EQ(w.NowShowNo, 3);
}

TEST_F(WizardPreview, OnePictureCopiesAnAcceptedCropToTheSecondKeyFrameOnly) {
    frmProjectWizard& w = OnePictureEditPage();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Local::NOWSEQ->MorphType(), 2);
    // The cancelled pass runs first, while the first key frame is still unflipped; after the
    // accepted pass its Flip would be 1 already.
    for (bool ok : {false, true}) {
        Local::EF[1]->mCrop.Rotate = 90;  // a mark on the second key frame
        // Armed before the click because the click returns only when the dialog is closed; the
        // timer then fires in the dialog's own event loop and closes it.
        QTimer::singleShot(50, [ok] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* crop = qobject_cast<frmCrop*>(top); crop && crop->isVisible()) {
                    crop->chkFlip[0]->click();  // a change to confirm or to throw away
                    (ok ? crop->cmdOK : crop->cmdCancel)->click();
                }
        });
        QTest::mouseClick(w.cmdEdit[0], Qt::LeftButton);
        EXPECT_EQ(Edit().EditIndex(), 0);
        // The mark tells the passes apart. After Cancel the 90 must still stand, which a copy
        // would have overwritten; after OK it must give way to the first key frame's value. The
        // flips alone would not show this, since after Cancel both are 0 with or without a copy.
        EXPECT_EQ(Local::EF[1]->mCrop.Rotate, ok ? Local::EF[0]->mCrop.Rotate : 90) << ok;
        EXPECT_EQ(Local::EF[0]->mCrop.Flip, ok ? 1 : 0) << ok;
        EXPECT_EQ(Local::EF[1]->mCrop.Flip, Local::EF[0]->mCrop.Flip) << ok;
    }
}

TEST_F(WizardPreview, OnePictureCopiesAnAcceptedFilterToTheSecondKeyFrameOnly) {
    frmProjectWizard& w = OnePictureEditPage();
    if (HasFatalFailure()) return;
    // A mark on the second key frame, in the editor and the engine: one brightness filter.
    Local::FILTER_PARAM mark{};
    mark.Total = 1;
    mark.Blocks[0] = {1, 1, 40};
    for (bool ok : {false, true}) {
        // EditFilter is shared with the dialog, so the mark is put there anew in each pass,
        // directly before FilterSet passes it to the second key frame.
        Local::EditFilter = mark;
        Local::EF[1]->FilterSet();
        QTimer::singleShot(50, [ok] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* filter = qobject_cast<frmFilter*>(top); filter && filter->isVisible()) {
                    filter->lstFilters->setCurrentRow(8);  // greyscale: a chain to confirm or throw away
                    (ok ? filter->cmdOK : filter->cmdCancel)->click();
                }
        });
        QTest::mouseClick(w.cmdEdit[1], Qt::LeftButton);
        EXPECT_EQ(Edit().EditIndex(), 0);
        const Local::FILTER_PARAM first = Local::EF[0]->mFilter, second = Local::EF[1]->mFilter;
        ASSERT_EQ(first.Total, ok ? 1 : 0) << ok;
        // Rows count from 0 and filter types from 1, so row 8 gives type 9.
        EXPECT_EQ(first.Blocks[0].Type, ok ? 9 : 0) << ok;
        // After OK both key frames hold the same chain; after Cancel the second still has its mark
        // of one filter with the parameter 40.
        const Local::FILTER_PARAM& expected = ok ? first : mark;
        ASSERT_EQ(second.Total, expected.Total) << ok;
        EXPECT_EQ(second.Blocks[0].Type, expected.Blocks[0].Type) << ok;
        EXPECT_EQ(second.Blocks[0].Param, expected.Blocks[0].Param) << ok;
    }
    // The engine draws the second key frame through the copied chain: the red picture in grey.
    clsFrame& second = *Local::EF[1];
    ASSERT_TRUE(second.FilterStart());
    Declares::EnginePicture picture(200, 100);
    // Transparent pixels read as 0 in each colour, so a centre above 20 proves that FilterShow
    // drew there. Nearly equal channels then rule out plain red.
    picture.Image().fill(Qt::transparent);
    second.FilterShow(picture, 0, 0, 200, 100);
    second.FilterEnd();
    const QColor centre = picture.Image().pixelColor(100, 50);
    EXPECT_GT(centre.red(), 20);
    EXPECT_NEAR(centre.green(), centre.red(), 2);
    EXPECT_NEAR(centre.blue(), centre.red(), 2);
}

TEST_F(WizardPreview, TheSecondRowOfTheEditPageWorksOnTheSecondKeyFrame) {
    const core::FolderItem one = Picture(QStringLiteral("one.png"), 200, 100);
    const core::FolderItem two = Picture(QStringLiteral("two.png"), 200, 100, Qt::blue);
    frmProjectWizard& w = SourcePage(0);
    // Neither field loses the focus here, so it is Next that takes both paths before it turns the
    // page.
    w.txtFileName[0]->setText(one.NativePath());
    w.txtFileName[1]->setText(two.NativePath());
    QTest::mouseClick(w.cmdNext, Qt::LeftButton);
    ASSERT_EQ(w.NowShowNo, 3) << mMessages->errors.join('\n').toStdString();
    EXPECT_EQ(Local::NOWSEQ->MorphType(), 0);
    // Neither value can remain -1 if the timer found the dialog, so a dialog that never opened
    // fails the checks below.
    int32_t editIndex = -1, filterFor = -1;
    QTimer::singleShot(50, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* filter = qobject_cast<frmFilter*>(top); filter && filter->isVisible()) {
                editIndex = Local::EDIT->EditIndex();
                filterFor = Local::EditFilterFor;
                filter->cmdCancel->click();
            }
    });
    // Buttons 0 to 2 are the first row and 3 to 5 the second, so 4 is the partner of the filter
    // button 1.
    QTest::mouseClick(w.cmdEdit[4], Qt::LeftButton);
    EXPECT_EQ(editIndex, 1);
    EXPECT_EQ(filterFor, 0);
}

// A file of the list that cannot be used is told, and the user is back on the list with the file
// selected and the project empty; with that row deleted, Next builds the project.
TEST_F(WizardPreview, AListThatCannotBeBuiltStaysToBeMendedWithTheFileSelected) {
    auto junk = [this](const QString& name, const QByteArray& content) {
        QFile f(Doc(name).NativePath());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return Doc(name);
    };
    const core::FolderItem picture = junk(QStringLiteral("junk.png"), "not a picture at all");
    const core::FolderItem frame = junk(QStringLiteral("damaged.ble"), "BLE but not really");
    // The loader's question (look for the picture elsewhere?) is declined.
    QTimer decline;
    // The timer belongs to the test body and so lasts through both passes; an unanswered question
    // would hold up the click on Next.
    edittest::DeclineQuestions(decline);
    for (const core::FolderItem& bad : {picture, frame}) {
        SCOPED_TRACE(bad.Name().toStdString());
        frmProjectWizard& w = SourcePage(2);
        // Sequence 0 is built before the third entry, the target of sequence 1, fails.
        mChosen = {Picture(QStringLiteral("a.png"), 200, 100), Picture(QStringLiteral("b.png"), 200, 100, Qt::blue), bad,
                   Picture(QStringLiteral("c.png"), 200, 100, Qt::green)};
        QTest::mouseClick(w.cmdFile[2], Qt::LeftButton);
        ASSERT_EQ(w.TotalFile(), 4);
        // Adding the files may have told something already; the messages checked below must come
        // from Next.
        mMessages->errors.clear();
        QTest::mouseClick(w.cmdNext, Qt::LeftButton);
        // Fatal, because last() must not be called on an empty list.
        ASSERT_FALSE(mMessages->errors.isEmpty());
        // The picture's decoder says why on a line of its own; the edit-frame file has no such words.
        const QString why = bad == picture ? QStringLiteral("\n") + bad.NativePath() + QStringLiteral(": not a JPEG, PNG, GIF, TIFF, PSD, BMP or TGA file")
                                      : QString();
        EXPECT_EQ(mMessages->errors.last(),
                  QStringLiteral("The file \"%1\" cannot be loaded.").arg(bad.NativePath()) + why);
        EXPECT_FALSE(w.Closed());
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.NowShowNo, 2) << "the pictures page again";
        ASSERT_EQ(w.TotalFile(), 4) << "the list as it was";
        EXPECT_EQ(w.lstFile->currentRow(), 2);
        ASSERT_EQ(w.lstFile->selectedItems().size(), 1);
        EXPECT_EQ(w.lstFile->row(w.lstFile->selectedItems()[0]), 2);
        EXPECT_EQ(w.lblFileInfo[0]->text(), bad.Name());
        EXPECT_FALSE(Edit().HasFrame(0));
        EXPECT_FALSE(Edit().HasFrame(1));
        // The sequence built from a.png and b.png is gone again: at most one sequence is left, and
        // it has no key frames and the movie no width.
        EXPECT_LE(Local::MORPH->SeqTotal, 1);
        EXPECT_EQ(Local::MORPH->Width(), 0);
        ASSERT_TRUE(Local::NOWSEQ);
        for (const auto& key : Local::NOWSEQ->SF) EXPECT_FALSE(key);

        QTest::mouseClick(w.cmdFile[3], Qt::LeftButton);  // delete the selected row
        ASSERT_EQ(w.TotalFile(), 3);
        QTest::mouseClick(w.cmdNext, Qt::LeftButton);
        EXPECT_EQ(w.NowShowNo, 4) << "the movie page";
        // Three pictures remain and neighbours share one, so a to b and b to c make two sequences.
        EXPECT_EQ(Local::MORPH->SeqTotal, 2);
    }
}

}  // namespace
}  // namespace edittest
