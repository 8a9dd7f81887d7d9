// What the main window shows stays true to the pointer and to the project, in the running editor on
// the real engine: each edit view's coordinate read-out and the magnifier follow the view under the
// pointer and show the dots as they are; the storyboard's thumbnails follow Undo and its
// descriptions keep off them; appended sequences get names of their own; Movie > Size marks the
// size the movie has; a reopened XML project names its pictures by their paths; closing the face
// locator with Cancel leaves the project unchanged; the preview's position labels follow the camera
// window's moves of the movie.
#include "editor/app/clsSequenceList.h"
#include "editor/app/frmMainMenus.h"
#include "editor/edit/clsEdit.h"
#include "editor/effects/frmCameraEdit.h"
#include "editor/ui/CanvasAR.h"
#include "editor/face/FaceSearchBeside.h"
#include "editor/face/frmFaceLocator.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UILabel.h"
#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/WidgetMouse.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace apptest {
namespace {

const QColor kRed(200, 40, 40), kGreen(40, 160, 60), kBlue(40, 60, 200);

class DisplaysStayTrue : public ProgramWiring {
protected:
    // A picture of one colour in the sandbox; its path.
    QString Coloured(const std::string& name, int width, int height, const QColor& colour) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = QString::fromStdString(data.File(name));
        image.save(path);
        return path;
    }
    // The editor started with a red picture of 160 x 120 and a green one of 200 x 100.
    void StartWithRedAndGreen() {
        AnswerTheSetUp();
        ASSERT_EQ(Start({Coloured("red.png", 160, 120, kRed), Coloured("green.png", 200, 100, kGreen)}), -1)
            << messages.join(QStringLiteral("; ")).toStdString();
        RunEventsFor(300);
        ASSERT_TRUE(Local::EDIT && Local::EDIT->HasFrame(0) && Local::EDIT->HasFrame(1));
    }
    // A hover of the pointer from one canvas point to another in even steps, no button held.
    void MoveCanvas(QPoint from, QPoint to, int steps = 12) {
        QWidget& canvas = *startup->MainWindow()->PB;
        for (int k = 0; k <= steps; ++k)
            testsupport::SendMouse(canvas, QEvent::MouseMove, from + (to - from) * k / steps, Qt::NoButton,
                                   Qt::NoButton);
        QApplication::processEvents();
    }
    // The add tool, then a click at each point of edit view 0; each dot gets its partner at once.
    void AddDots(std::initializer_list<QPoint> points) {
        Local::PROF->AddDotSync(true);
        ClickCanvas(Middle(9));
        for (const QPoint& p : points) ClickCanvas(InEditView(0, p.x(), p.y()));
    }
    static QString ReadOut(int32_t view) { return Local::lblEdit[size_t(4 * view + 2)]->Text(); }
    // The frame point that canvas point p of edit view `view` stands for, as its read-out writes it.
    static QString FramePointText(int32_t view, QPoint p) {
        const UICanvas& c = *Local::PSF[size_t(view)];
        return QStringLiteral("%1,%2")
            .arg(int64_t(std::floor(c.LogicalX(p.x() - c.Left))))
            .arg(int64_t(std::floor(c.LogicalY(p.y() - c.Top))));
    }
    static QImage Magnifier() {
        const UICanvas& m = *Local::pMag;
        return Local::MainImage.copy(m.Left, m.Top, m.Width, m.Height);
    }
    // The next file dialog answered with `file`: selected and accepted.
    static void PickInTheNextDialog(const QString& file) {
        WhenShown<QFileDialog>([file](QFileDialog* d) {
            d->selectFile(file);
            QMetaObject::invokeMethod(d, "accept");
        });
    }
    // File > Save Project As..., the name typed into the dialog with the type chosen.
    void SaveProjectAs(const QString& type, const QString& file) {
        WhenShown<QFileDialog>([type, file](QFileDialog* dialog) {
            for (const QString& entry : dialog->nameFilters())
                if (entry.startsWith(type)) dialog->selectNameFilter(entry);
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(field);
            field->setText(file);
            QTest::keyClick(field, Qt::Key_Return);
        });
        App::MenuAction(QStringLiteral("mnuFileSub"), 10);
        RunEventsFor(200);
    }
    void ShowTheStoryboard() {
        if (!Local::SEQLIST->Visible) Choose("mnuViewSub", 7);
        ASSERT_TRUE(Local::SEQLIST->Visible);
    }
};

// The pointer rests on a dot of image 1, Edit > Select All is chosen, and the pointer crosses to
// image 2: image 1's read-out stays where the pointer left it, image 2's follows the pointer, and
// the magnifier shows image 2's picture under the pointer.
TEST_F(DisplaysStayTrue, TheReadOutsAndTheMagnifierFollowTheViewUnderThePointer) {
    StartWithRedAndGreen();
    AddDots({{0, 0}, {10, 5}});
    ASSERT_EQ(Local::EF[0]->DotCount(), 2);
    const QPoint onDot = InEditView(0, 10, 5);
    MoveCanvas(onDot - QPoint(3, 3), onDot, 3);
    ASSERT_EQ(Common::CaptureID, 75) << "the hover did not pick the dot";
    Choose("mnuEditSub", 7);  // Edit > Select All

    const QPoint over2 = InEditView(1, -20, 10);
    MoveCanvas(onDot, over2);
    const QString left = ReadOut(0);
    const QPoint further = InEditView(1, 30, -15);
    MoveCanvas(over2, further);
    EXPECT_EQ(ReadOut(0), left) << "image 1's read-out changed while the pointer was over image 2";
    EXPECT_EQ(ReadOut(1), FramePointText(1, further));
    // Where the pointer left image 1 lies inside its view.
    const UICanvas& view0 = *Local::PSF[0];
    const int32_t leftX = left.section(QLatin1Char(','), 0, 0).toInt();
    EXPECT_GE(leftX, int32_t(std::floor(view0.ScaleLeft))) << left.toStdString();
    EXPECT_LE(leftX, int32_t(std::ceil(view0.ScaleLeft + view0.ScaleWidth))) << left.toStdString();

    // The magnifier's corners show the green picture (its middle holds the cross-hair).
    const QImage mag = Magnifier();
    for (const QPoint& corner : {QPoint(3, 3), QPoint(mag.width() - 4, 3), QPoint(3, mag.height() - 4),
                                 QPoint(mag.width() - 4, mag.height() - 4)})
        EXPECT_EQ(QColor(mag.pixel(corner)).rgb(), kGreen.rgb()) << corner.x() << "," << corner.y();
}

// The magnifier shows the dots as they are now: after Edit > Clear All, and after the dot colour
// changed (as the options dialog's OK changes it), it shows what a fresh look at the same point
// shows.
TEST_F(DisplaysStayTrue, TheMagnifierShowsTheDotsAsTheyAreNow) {
    StartWithRedAndGreen();
    AddDots({{0, 0}});
    ASSERT_EQ(Local::EF[0]->DotCount(), 1);
    // Beside the dot, out of reach of the hover's pick (a picked dot blinks).
    const QPoint nearDot = InEditView(0, 12, 9);
    const QPoint away = Middle(8);  // the edit tool's button above image 1
    // The pointer comes to rest beside the dot, where the magnifier stays.
    auto freshLook = [&] {
        MoveCanvas(away, nearDot);
        return Magnifier();
    };
    const QImage withDot = freshLook();

    Choose("mnuEditSub", 8);  // Edit > Clear All
    ASSERT_EQ(Local::EF[0]->DotCount(), 0);
    const QImage afterClear = Magnifier();
    const QImage without = freshLook();
    EXPECT_NE(withDot, without) << "the dot did not show in the magnifier";
    EXPECT_EQ(afterClear, without) << "the magnifier still shows the cleared dot";

    AddDots({{0, 0}});
    const QImage before = freshLook();
    for (int32_t kind = 0; kind < 5; ++kind) Local::PROF->DotColor(kind, 0xFFFF00FFu);
    Local::EDIT->ChangeDotStyle();
    const QImage afterColour = Magnifier();
    EXPECT_NE(afterColour, before) << "the magnifier kept the old dot colour";
    EXPECT_EQ(afterColour, freshLook());
}

// Image > Import Image 2 puts a blue picture in place of the green one; Edit > Undo brings the green
// one back, in the edit view and in the storyboard's thumbnail.
TEST_F(DisplaysStayTrue, TheStoryboardThumbnailFollowsUndo) {
    StartWithRedAndGreen();
    ShowTheStoryboard();
    const QPoint thumb2(77, 18);  // the middle of the target key frame's thumbnail box
    ASSERT_EQ(QColor(Local::SEQLIST->RowPicture(0).pixel(thumb2)).rgb(), kGreen.rgb());

    PickInTheNextDialog(Coloured("blue.png", 200, 100, kBlue));
    App::MenuAction(QStringLiteral("mnuImageSub"), 7);  // Image > Import Image 2...
    RunEventsFor(100);
    ASSERT_EQ(QColor(Local::SEQLIST->RowPicture(0).pixel(thumb2)).rgb(), kBlue.rgb());

    Choose("mnuEditSub", 0);  // Edit > Undo
    RunEventsFor(100);
    EXPECT_EQ(QColor(Local::SEQLIST->RowPicture(0).pixel(thumb2)).rgb(), kGreen.rgb())
        << "the thumbnail still shows the picture the undo took away";
}

// A description, however long, is written beside the two thumbnails, never over them.
TEST_F(DisplaysStayTrue, StoryboardDescriptionsKeepOffTheThumbnails) {
    StartWithRedAndGreen();
    ShowTheStoryboard();
    Local::SEQLIST->ChangeDesc(QString());
    const QImage bare = Local::SEQLIST->RowPicture(0).copy();
    Local::SEQLIST->ChangeDesc(QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
    const QImage described = Local::SEQLIST->RowPicture(0).copy();
    ASSERT_NE(bare, described) << "the description was not written";
    // The eye and both thumbnail boxes end at x = 93.
    EXPECT_EQ(bare.copy(0, 0, 96, bare.height()), described.copy(0, 0, 96, described.height()));
}

// A project of one sequence appended to itself: the appended sequence is not named like the one
// already there, and the storyboard shows both names.
TEST_F(DisplaysStayTrue, AnAppendedSequenceTakesANameOfItsOwn) {
    StartWithRedAndGreen();
    const QString project = QString::fromStdString(data.File("one.blp"));
    SaveProjectAs(QStringLiteral("Blendivore Project"), project);
    ASSERT_TRUE(QFile::exists(project)) << messages.join(QStringLiteral("; ")).toStdString();
    ASSERT_EQ(Local::MORPH->SeqTotal, 1);
    const QString first = Local::MORPH->SeqDesc(0);

    PickInTheNextDialog(project);
    Choose("mnuFileSub", 7);  // File > Append Project...
    RunEventsFor(200);
    ASSERT_EQ(Local::MORPH->SeqTotal, 2) << messages.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(Local::MORPH->SeqDesc(0), first);
    EXPECT_EQ(Local::MORPH->SeqDesc(1).toStdString(), "Seq.2");
    ASSERT_EQ(Local::SEQLIST->RowCount(), 2);
}

// A movie of two sequences of different lengths played as a whole: Play > First Frame and Last Frame
// go to the ends of the current sequence, and the preview's frame counter shows the frame the
// position stands on.
// The open camera window follows a change of the movie's size: it draws the frame of the new size,
// as a window opened at that size draws it.
TEST_F(DisplaysStayTrue, TheCameraWindowDrawsTheFrameOfTheMoviesNewSize) {
    StartWithRedAndGreen();
    Choose("mnuSeqSub", 24);  // Sequence > Camera...
    RunEventsFor(200);
    ASSERT_TRUE(Local::CameraWindowLoaded[0]);
    const QImage before = Local::frmCamera[0]->P->grab().toImage();
    Choose("mnuMovieSize", 7);  // Movie > Size > 1920 x 1080
    RunEventsFor(200);
    ASSERT_EQ(Local::MORPH->Width(), 1920);
    ASSERT_TRUE(Local::CameraWindowLoaded[0]);
    EXPECT_EQ(Local::frmCamera[0]->mw, 1920);
    EXPECT_EQ(Local::frmCamera[0]->mh, 1080);
    const QImage followed = Local::frmCamera[0]->P->grab().toImage();
    EXPECT_NE(followed, before);
    Local::frmCamera[0]->close();
    RunEventsFor(100);
    Choose("mnuSeqSub", 24);
    RunEventsFor(200);
    ASSERT_TRUE(Local::CameraWindowLoaded[0]);
    EXPECT_EQ(Local::frmCamera[0]->P->grab().toImage(), followed) << "unlike a window opened at the new size";
}

// The camera window takes the movie to its sequence's first frame when it opens, and to the frame of
// its own position slider when the user moves that: the preview's labels name the frame it shows.
TEST_F(DisplaysStayTrue, ThePreviewsLabelsFollowTheCameraWindowsPosition) {
    StartWithRedAndGreen();
    const int32_t last = Local::NOWSEQ->FullFrames() - 1;
    ASSERT_GT(Local::MORPH->PosFrame(), 0);  // the movie opens at its middle
    Choose("mnuSeqSub", 24);  // Sequence > Camera...
    RunEventsFor(200);
    ASSERT_TRUE(Local::CameraWindowLoaded[0]);
    frmCameraEdit& camera = *Local::frmCamera[0];
    EXPECT_EQ(Local::MORPH->PosFrame(), 0);
    EXPECT_EQ(Local::lblEdit[10]->Text(), QStringLiteral("0%"));
    EXPECT_EQ(Local::lblEdit[11]->Text(), QStringLiteral("1"));

    camera.scrPos->setFocus();
    for (int i = 0; i < last; ++i) QTest::keyClick(camera.scrPos, Qt::Key_Right);
    RunEventsFor(100);
    EXPECT_EQ(Local::MORPH->PosFrame(), last);
    EXPECT_EQ(Local::lblEdit[10]->Text(), QStringLiteral("100%"));
    EXPECT_EQ(Local::lblEdit[11]->Text(), QString::number(last + 1));
    camera.close();
}

TEST_F(DisplaysStayTrue, FirstAndLastFrameStayInTheCurrentSequence) {
    StartWithRedAndGreen();
    const QString project = QString::fromStdString(data.File("one.blp"));
    SaveProjectAs(QStringLiteral("Blendivore Project"), project);
    Click(52);  // the frame count's up button: the first sequence one frame longer
    PickInTheNextDialog(project);
    Choose("mnuFileSub", 7);  // File > Append Project...
    RunEventsFor(200);
    ASSERT_EQ(Local::MORPH->SeqTotal, 2) << messages.join(QStringLiteral("; ")).toStdString();
    if (!Local::MORPH->AutoAll) Choose("mnuPlaySub", 4);  // Play > Auto Play All
    ASSERT_TRUE(Local::MORPH->AutoAll);
    ASSERT_EQ(Local::NOWSEQ->Index(), 1);
    const int32_t start = Local::MORPH->SeqStartFrame();
    const int32_t length = Local::NOWSEQ->FullFrames();
    ASSERT_GT(start, 0);
    const struct {
        int32_t item;
        const char* name;
        int32_t frame;
    } steps[] = {{7, "First Frame", start}, {8, "Last Frame", start + length - 1}, {7, "First Frame", start}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        Choose("mnuPlaySub", step.item);
        RunEventsFor(100);
        EXPECT_EQ(Local::NOWSEQ->Index(), 1);
        EXPECT_EQ(Local::MORPH->PosFrame(), step.frame);
        EXPECT_EQ(Local::lblEdit[11]->Text(), QString::number(Local::MORPH->PosFrame() + 1));
    }
}

// Pictures of another size imported into a project whose movie already has its size leave the movie
// at that size: Movie > Size marks no item that names another size, and choosing Same as Image 1
// then gives the movie that size and marks it.
TEST_F(DisplaysStayTrue, MovieSizeMarksTheSizeTheMovieHas) {
    StartWithRedAndGreen();
    QMenu& sizes = *Local::Neighbours.mnuMovieMovieSize;
    auto marked = [&] {
        App::Event_EnableMenuItems();
        QStringList texts;
        for (QAction* item : sizes.actions())
            if (item->isChecked()) texts << item->text();
        return texts;
    };
    auto movieSize = [] { return QStringLiteral("%1 x %2").arg(Local::MORPH->Width()).arg(Local::MORPH->Height()); };
    ASSERT_EQ(movieSize().toStdString(), "160 x 120");
    ASSERT_EQ(marked(), QStringList{QStringLiteral("160 x 120 (Same as Image 1)")});

    for (int32_t i = 0; i < 2; ++i) {
        PickInTheNextDialog(Coloured("big" + std::to_string(i) + ".png", 300, 200, kBlue));
        App::MenuAction(QStringLiteral("mnuImageSub"), i == 0 ? 0 : 7);  // Image > Import Image 1 / 2
        RunEventsFor(100);
        ASSERT_EQ(Local::EF[size_t(i)]->FrameWidth(), 300);
    }
    const QString size = movieSize();
    for (const QString& text : marked()) EXPECT_TRUE(text.startsWith(size + QLatin1Char(' '))) << text.toStdString();
    EXPECT_LE(marked().size(), 1);

    sizes.actions()[0]->trigger();  // Movie > Size > Same as Image 1
    QApplication::processEvents();
    EXPECT_EQ(movieSize().toStdString(), "300 x 200");
    EXPECT_EQ(marked(), QStringList{QStringLiteral("300 x 200 (Same as Image 1)")});
}

// An XML project saved and opened again: the headers of the two images name the pictures' own
// paths, not the copies the project unpacked.
TEST_F(DisplaysStayTrue, AReopenedXmlProjectNamesItsPicturesByTheirPaths) {
    StartWithRedAndGreen();
    const QString names[2] = {Local::EF[0]->File.NativePath(), Local::EF[1]->File.NativePath()};
    ASSERT_EQ(Local::lblEdit[0]->Text(), names[0]);
    const QString project = QString::fromStdString(data.File("faces.xml"));
    SaveProjectAs(QStringLiteral("Blendivore XML Project ("), project);
    ASSERT_TRUE(QFile::exists(project)) << messages.join(QStringLiteral("; ")).toStdString();

    PickInTheNextDialog(project);
    Choose("mnuFileSub", 4);  // File > Open Project...
    RunEventsFor(200);
    ASSERT_TRUE(Local::EDIT->HasFrame(0) && Local::EDIT->HasFrame(1)) << messages.join(QStringLiteral("; ")).toStdString();
    ASSERT_NE(Local::EF[0]->File.NativePath(), names[0]) << "the project was not opened from its unpacked copies";
    EXPECT_EQ(Local::lblEdit[0]->Text(), names[0]);
    EXPECT_EQ(Local::lblEdit[4]->Text(), names[1]);
}

// Add-Ins > Face Locator closed with Cancel changes no key frame, and the saved project stays
// unchanged.
TEST_F(DisplaysStayTrue, FaceLocatorCancelLeavesTheProjectUnchanged) {
    StartWithRedAndGreen();
    SaveProjectAs(QStringLiteral("Blendivore Project"), QString::fromStdString(data.File("saved.blp")));
    ASSERT_FALSE(Local::EDIT->EditChange);
    bool cancelled = false;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        frmFaceLocator* w = VisibleWindow<frmFaceLocator>();
        if (!w || cancelled || Face::SearchRunning()) return;  // Cancel waits for the search's end
        cancelled = true;
        w->cmdCancel->click();
    });
    driver.start();
    Choose("mnuAddInsSub", 4);  // Add-Ins > Face Locator...
    driver.stop();
    ASSERT_TRUE(cancelled) << "the face locator did not come up";
    EXPECT_FALSE(Local::EDIT->EditChange);
    EXPECT_FALSE(startup->MainWindow()->isWindowModified());
}

}  // namespace
}  // namespace apptest
