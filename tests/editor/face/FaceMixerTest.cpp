// The face mixer as a user meets it, on the real engine off screen: opened from the Add-Ins menu
// over projects of generated pictures, its sources and rows, the composite in the main preview,
// weights dragged and typed, candidates kept, chosen and removed, face-mix files saved and loaded,
// and the window closed when a source's sequence is deleted.
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/EditProjectHost.h"
#include "editor/export/clsExport.h"
#include "editor/face/FaceMixLayout.h"
#include "editor/face/frmFaceMixer.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ReadablePalette.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/edit/StandInProjectHost.h"
#include "tests/support/ColourNear.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/editor/edit/RealEditFixture.h"
#include "tests/support/KeptPicture.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr int32_t kMenuAddIns = 8;
constexpr int32_t kMenuSeq = 4;

using Frames = std::array<std::shared_ptr<clsFrame>, 2>;

class FaceMixerTest : public edittest::RealEditFixture {
protected:
    void SetUp() override {
        RealEditFixture::SetUp();
        Edit::CommandHooks().Windows[{kMenuAddIns, 5}] = [] { frmFaceMixer::ShowWindow(nullptr); };
        Edit::CommandHooks().FaceMixerComposite = [] { frmFaceMixer::CompositeOpen(); };
        Edit::CommandHooks().AskDeleteSequence = [] { return true; };
        frmFaceMixer::ScreenWidthOverride = 1920;
    }
    void TearDown() override {
        frmFaceMixer::CloseOpen();
        QApplication::processEvents();
        Edit::CommandHooks() = Edit::EditCommandHooks();
        frmFaceMixer::ScreenWidthOverride = 0;
        RealEditFixture::TearDown();
    }

    // A key frame of a one-colour picture with `dots` dots on a grid.
    std::shared_ptr<clsFrame> Frame(const QString& name, QColor colour, int32_t dots = 0) {
        const core::FolderItem file = mSandbox.Documents().Child(name);
        if (!file.Exists()) {
            QImage image(320, 240, QImage::Format_RGB32);
            image.fill(colour);
            EXPECT_TRUE(image.save(file.NativePath()));
        }
        auto frame = std::make_shared<clsFrame>();
        frame->Index(0);
        EXPECT_TRUE(frame->LoadSource(file, false, false, true));
        for (int32_t i = 0; i < dots; ++i) frame->DotAdd(float(10 + (i % 14) * 21), float(10 + (i / 14) * 25), Local::Paired);
        frame->CreateFrame();
        return frame;
    }

    // A key frame of a photo of tests/data/faces, by its path there.
    std::shared_ptr<clsFrame> TestPhoto(const QString& path) {
        auto frame = std::make_shared<clsFrame>();
        frame->Index(0);
        EXPECT_TRUE(frame->LoadSource(core::FolderItem(QStringLiteral(BV_TEST_FACES_DIR "/") + path), false, false, true));
        frame->CreateFrame();
        return frame;
    }
    // A key frame of a portrait of tests/data/faces.
    std::shared_ptr<clsFrame> Portrait(const char* name) {
        return TestPhoto(QStringLiteral("portraits/") + QString::fromLatin1(name));
    }

    // The movie made of these sequences, sequence `current` current, with the editor's preview.
    void Project(const std::vector<Frames>& sequences, int32_t current = 0) {
        clsMovie& movie = *Local::MORPH;
        for (size_t i = 1; i < sequences.size(); ++i) movie.SeqAdd(1);
        for (size_t i = 0; i < sequences.size(); ++i) {
            movie.Seq[i]->SF = sequences[i];
            for (int j = 0; j < 2; ++j)
                if (sequences[i][size_t(j)]) sequences[i][size_t(j)]->Index(j);
        }
        movie.SeqSwitchForce();
        movie.SeqSwitch(current);
        Local::EDIT->InitCreatePreview(false);
        Local::EDIT->PreviewCreated = true;
        mHost->InitView();
    }

    frmFaceMixer* Open() {
        Local::EDIT->MenuAddinFunc(5);
        frmFaceMixer* w = frmFaceMixer::Instance();
        EXPECT_NE(w, nullptr);
        return w;
    }

    QRgb PreviewMiddle() {
        mHost->RenderPreview();
        return mHost->shot.pixel(mHost->shot.width() / 2, mHost->shot.height() / 2);
    }

    // Answers the message boxes that come up while `action` runs, and returns their texts.
    static QStringList Answering(const std::function<void()>& action) {
        QStringList messages;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        answer.start(10);
        action();
        answer.stop();
        return messages;
    }

    // Every channel of every pixel within `tolerance` of the kept picture's (0: the same picture).
    static void CompareWithKept(const QImage& shot, const QString& name, int tolerance = 1) {
        testsupport::ExpectLikeKept(shot, QStringLiteral(BV_FACE_TEST_DIR "/kept"), name, tolerance);
    }

    const QColor red{200, 0, 0}, green{0, 200, 0}, blue{0, 0, 200};
};

// The file dialog the next action shows: its folder is noted, then `name` typed into its file name
// field and Return pressed (an empty name cancels it). A dialog that does not take the name (an open
// dialog refuses a file that is not there) is cancelled.
static QString DialogFolderAnswering(const QString& name, const std::function<void()>& action) {
    QString folder;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        if (!folder.isEmpty()) {
            d->reject();
            return;
        }
        folder = d->directory().absolutePath();
        auto* field = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name.isEmpty() || !field) {
            d->reject();
            return;
        }
        field->setText(name);
        QTest::keyClick(field, Qt::Key_Return);
    });
    answer.start(10);
    action();
    answer.stop();
    return folder;
}

// ---- Sources and rows.

TEST_F(FaceMixerTest, GatheringTakesEachPictureOnceInAChainAndWeighsThemEqually) {
    auto A = [&] { return Frame(QStringLiteral("a.png"), red); };
    auto B = [&] { return Frame(QStringLiteral("b.png"), green); };
    auto C = [&] { return Frame(QStringLiteral("c.png"), blue); };
    auto flipped = [&] {
        auto f = B();
        f->mCrop.Flip = 1;
        return f;
    };
    const struct {
        const char* what;
        std::function<std::vector<Frames>()> project;
        int32_t sources;
        const char* text;
    } cases[] = {
        {"one sequence", [&] { return std::vector<Frames>{{A(), B()}}; }, 2, "50"},
        {"A to B, B to C", [&] { return std::vector<Frames>{{A(), B()}, {B(), C()}}; }, 3, "33"},
        {"B flipped in the second", [&] { return std::vector<Frames>{{A(), B()}, {flipped(), C()}}; }, 4, "25"},
        {"A to B, C to A", [&] { return std::vector<Frames>{{A(), B()}, {C(), A()}}; }, 4, "25"},
        {"only a first picture", [&] { return std::vector<Frames>{{A(), nullptr}}; }, 1, "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Local::MORPH->Clear();
        const std::vector<Frames> project = c.project();
        Project(project, int32_t(project.size()) - 1 > 0 ? 1 : 0);
        const int32_t current = Local::NOWSEQ->Index();
        frmFaceMixer* w = Open();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(Local::FaceMixerVisible);
        ASSERT_EQ(w->SourceTotal(), c.sources);
        for (int32_t i = 0; i < c.sources; ++i) {
            EXPECT_FLOAT_EQ(w->Mix.SourceData[size_t(i)].Feature, float(1.0 / c.sources));
            EXPECT_EQ(w->txtFeature[size_t(i)]->text(), QString::fromLatin1(c.text));
            EXPECT_EQ(w->txtShape[size_t(i)]->text(), QString::fromLatin1(c.text));
            EXPECT_EQ(w->lblNo[size_t(i)]->text(), QString::number(i + 1));
            EXPECT_TRUE(w->txtFeature[size_t(i)]->isEnabled());
            EXPECT_FALSE(w->IsLocked(w->chkFeature[size_t(i)]));
        }
        // The sequence current before the opening is current again, with its own frames.
        EXPECT_EQ(Local::NOWSEQ->Index(), current);
        EXPECT_EQ(Local::EF, project[size_t(current)]);
        frmFaceMixer::CloseOpen();
        QApplication::processEvents();
        EXPECT_FALSE(Local::FaceMixerVisible);
        EXPECT_EQ(frmFaceMixer::Instance(), nullptr);
    }
}

// A source in whose picture no face is found is named in a note under the candidates, which the
// window grows to hold; sources with faces say nothing.
TEST_F(FaceMixerTest, APictureWithoutAFaceFoundIsNamedInANote) {
    // A plain wall, and a butterfly on which the search once found a face.
    Project({{Portrait("A000014.jpg"), Portrait("A000022.jpg")},
             {Frame(QStringLiteral("wall.png"), green), Portrait("A000055.jpg")},
             {TestPhoto(QStringLiteral("negatives/opencv-doc__butterfly.jpg")), Portrait("A000055.jpg")}});
    frmFaceMixer* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->SourceTotal(), 6);
    ASSERT_TRUE(w->lblFaceNote->isVisible());
    const QString note = w->lblFaceNote->text() + QLatin1Char('|') + w->lblFaceNote->toolTip();
    EXPECT_TRUE(note.contains(QStringLiteral("No face was found in \"wall.png\""))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("opencv-doc__butterfly.jpg"))) << note.toStdString();
    EXPECT_FALSE(note.contains(QStringLiteral("A0000"))) << note.toStdString();
    const QRect place = w->lblFaceNote->geometry();
    EXPECT_GE(place.top(), w->PLCon->geometry().bottom()) << "under the candidates";
    EXPECT_LE(place.bottom(), w->height());
    EXPECT_GE(place.height(), w->lblFaceNote->heightForWidth(place.width())) << "no line lost";
    frmFaceMixer::CloseOpen();
    QApplication::processEvents();

    Local::MORPH->Clear();
    Project({{Portrait("A000014.jpg"), Portrait("A000022.jpg")}});
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->lblFaceNote->isVisible());
    EXPECT_EQ(w->height(), FaceMix::kWindowHeight);
}

TEST_F(FaceMixerTest, TheSmallestDotCountIsMixedAndNeverMoreThanAKeyFrameHolds) {
    Project({{Frame(QStringLiteral("a.png"), red, 112), Frame(QStringLiteral("b.png"), green, 112)},
             {Frame(QStringLiteral("b.png"), green, 80), Frame(QStringLiteral("c.png"), blue, 112)}});
    frmFaceMixer* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SourceTotal(), 3);
    EXPECT_EQ(w->Mix.SourceMinDots, 80);
    EXPECT_EQ(FaceMix::MixedDots(w->Mix), 80);
    FaceMix::Sources none;
    EXPECT_EQ(FaceMix::MixedDots(none), 0);
    none.SourceData.resize(1);
    none.SourceMinDots = 2048;
    EXPECT_EQ(FaceMix::MixedDots(none), 2044);
}

TEST_F(FaceMixerTest, TheWindowFitsItsRowsAndShowsTheirThumbnails) {
    Project({{Frame(QStringLiteral("a.png"), red), Frame(QStringLiteral("b.png"), green)},
             {Frame(QStringLiteral("b.png"), green), Frame(QStringLiteral("c.png"), blue)}});
    frmFaceMixer* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->width(), 584);
    EXPECT_EQ(w->pClip->width(), 375);
    EXPECT_FALSE(w->scrP->isEnabled());
    EXPECT_EQ(w->PLCon->width(), 429);
    EXPECT_EQ(w->scrPL->width(), 427);
    EXPECT_EQ(w->PSW, 64);
    EXPECT_EQ(w->PSH, 125);
    EXPECT_EQ(w->plH, 72);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(w->PS[size_t(i)]->isVisible());
        EXPECT_EQ(w->PS[size_t(i)]->x(), 125 * i);
        EXPECT_EQ(w->P[size_t(i)]->geometry(), QRect(30, 8, 64, 48));
        ASSERT_NE(w->P[size_t(i)]->Buffer(), nullptr);
    }
    const QColor colours[3] = {red, green, blue};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(testsupport::ColourNear(w->P[size_t(i)]->Buffer()->pixel(32, 24), colours[i], 8)) << i;
    // The buttons keep to the right edge.
    EXPECT_EQ(w->cmdAverage->x(), 584 - 120);
}

TEST_F(FaceMixerTest, TheWindowWithThreeSourcesAndTwoCandidatesLooksAsKept) {
    Project({{Frame(QStringLiteral("a.png"), red, 4), Frame(QStringLiteral("b.png"), green, 4)},
             {Frame(QStringLiteral("b.png"), green, 4), Frame(QStringLiteral("c.png"), blue, 4)}});
    frmFaceMixer* w = Open();
    ASSERT_NE(w, nullptr);
    w->cmdPL_Action(0);
    w->scrFeature[0]->setValue(80);
    w->chkShape_MouseDown(2);
    w->cmdPL_Action(0);
    QApplication::processEvents();
    EXPECT_EQ(w->LibTotal, 2);
    CompareWithKept(w->grab().toImage().convertToFormat(QImage::Format_ARGB32), QStringLiteral("FaceMixerThreeSources"));
}

TEST_F(FaceMixerTest, TwelveSourcesOnAScreen1440WideScrollInTheStrip) {
    frmFaceMixer::ScreenWidthOverride = 1440;
    std::vector<Frames> sequences;
    for (int s = 0; s < 6; ++s)
        sequences.push_back({Frame(QStringLiteral("p%1.png").arg(2 * s), QColor(20 * s, 0, 0)),
                             Frame(QStringLiteral("p%1.png").arg(2 * s + 1), QColor(0, 20 * s, 0))});
    Project(sequences);
    frmFaceMixer* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->SourceTotal(), 12);
    EXPECT_EQ(w->width(), 1440);
    EXPECT_EQ(w->pClip->width(), 1231);
    EXPECT_TRUE(w->scrP->isEnabled());
    EXPECT_EQ(w->scrP->maximum(), 269);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(w->PS[size_t(i)]->isVisible(), i <= 9) << i;
    EXPECT_EQ(w->txtFeature[11]->text(), QStringLiteral("8"));
    w->scrP->setValue(269);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(w->PS[size_t(i)]->isVisible(), i >= 2) << i;
    EXPECT_EQ(w->PS[2]->x(), -19);
    EXPECT_EQ(w->PS[11]->geometry().right() + 1, 1231);
}

// ---- The composite.

TEST_F(FaceMixerTest, OneSourcePreviewsAsThatPictureAndClosingBringsTheMorphBack) {
    Project({{Frame(QStringLiteral("a.png"), red), Frame(QStringLiteral("a.png"), red)}});
    frmFaceMixer* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->SourceTotal(), 1);
    // The command again brings the same window forward without gathering again.
    w->Mix.SourceData[0].Feature = 1.0f;
    EXPECT_EQ(Open(), w);
    EXPECT_EQ(w->SourceTotal(), 1);
    EXPECT_EQ(w->PS.size(), 1u);
    EXPECT_TRUE(testsupport::ColourNear(PreviewMiddle(), red, 3));
    EXPECT_TRUE(testsupport::ColourNear(mHost->shot.pixel(2, 2), red, 3));
    // A drag snaps back to 100 with one source.
    w->scrFeature[0]->setValue(40);
    EXPECT_EQ(w->scrFeature[0]->value(), 100);
    EXPECT_EQ(w->txtFeature[0]->text(), QStringLiteral("100"));
    frmFaceMixer::CloseOpen();
    EXPECT_FALSE(Local::FaceMixerVisible);
}

TEST_F(FaceMixerTest, AStillExportWhileTheMixerIsOpenSavesTheComposite) {
    Project({{Frame(QStringLiteral("a.png"), red), Frame(QStringLiteral("c.png"), blue)}});
    frmFaceMixer* w = Open();
    ASSERT_NE(w, nullptr);
    w->scrFeature[0]->setValue(100);
    clsExport exporter;
    const core::FolderItem file = mSandbox.Documents().Child(QStringLiteral("still.png"));
    ASSERT_TRUE(exporter.ExportFrame(file));
    const QImage still(file.NativePath());
    ASSERT_EQ(still.size(), QSize(320, 240));
    EXPECT_TRUE(testsupport::ColourNear(still.pixel(160, 120), red, 3));
    EXPECT_TRUE(testsupport::ColourNear(still.pixel(5, 5), red, 3));
    EXPECT_TRUE(Local::FaceMixerVisible);
}

// Four pictures with stripes, rings and a gradient under dots that move from source to source, the
// feature and shape weights dragged: the saved still is the kept picture to the pixel.
TEST_F(FaceMixerTest, TheStillOfFourWarpedSourcesIsTheKeptPicture) {
    std::vector<std::shared_ptr<clsFrame>> frames;
    for (int n = 0; n < 4; ++n) {
        const core::FolderItem file = mSandbox.Documents().Child(QStringLiteral("mix%1.png").arg(n));
        QImage image(320, 240, QImage::Format_RGB32);
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                image.setPixel(x, y, qRgb((x * (n + 1)) % 256, ((x / 8 + y / 8) % 2) * 120 + 60 * n, (y * 255) / 239));
        QPainter g(&image);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(QColor(250, 250, 250), 3));
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(QPointF(150 + 10 * n, 120 - 5 * n), 60 + 8 * n, 70);
        g.end();
        ASSERT_TRUE(image.save(file.NativePath()));
        auto frame = std::make_shared<clsFrame>();
        frame->Index(n % 2);
        ASSERT_TRUE(frame->LoadSource(file, false, false, true));
        for (int i = 0; i < 20; ++i)
            frame->DotAdd(float(30 + (i % 5) * 60 + 6 * n), float(30 + (i / 5) * 55 - 4 * n + 3 * (i % 2)), Local::Paired);
        frame->CreateFrame();
        frames.push_back(frame);
    }
    Project({{frames[0], frames[1]}, {frames[2], frames[3]}});
    frmFaceMixer* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->SourceTotal(), 4);
    for (int v = 26; v <= 55; v += 3) w->scrFeature[1]->setValue(v);
    for (int v = 24; v >= 5; v -= 4) w->scrShape[3]->setValue(v);
    clsExport exporter;
    const core::FolderItem file = mSandbox.Documents().Child(QStringLiteral("still.png"));
    ASSERT_TRUE(exporter.ExportFrame(file));
    const QImage still = QImage(file.NativePath()).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(still.size(), QSize(320, 240));
    CompareWithKept(still, QStringLiteral("FaceMixerStillFourSources"), 0);
}

TEST_F(FaceMixerTest, DraggingAFeatureWeightChangesTheComposite) {
    Project({{Frame(QStringLiteral("a.png"), red), Frame(QStringLiteral("c.png"), blue)}});
    frmFaceMixer* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(testsupport::ColourNear(PreviewMiddle(), QColor(100, 0, 100), 6));
    w->scrFeature[0]->setValue(100);
    EXPECT_EQ(w->txtFeature[1]->text(), QStringLiteral("0"));
    EXPECT_TRUE(testsupport::ColourNear(PreviewMiddle(), red, 3));
    // Typed into the first row's field and left: read, cut and held to 0..100; the other row takes
    // the rest.
    const struct {
        const char* typed;
        const char* first;
        const char* second;
    } typed[] = {{"150", "100", "0"}, {"-5", "0", "100"}, {"25.9", "25", "75"}, {"abc", "0", "100"}};
    for (const auto& t : typed) {
        w->txtFeature[0]->setText(QString::fromLatin1(t.typed));
        w->txtFeature_LostFocus(0);
        EXPECT_EQ(w->txtFeature[0]->text(), QString::fromLatin1(t.first)) << t.typed;
        EXPECT_EQ(w->txtFeature[1]->text(), QString::fromLatin1(t.second)) << t.typed;
    }
    w->txtFeature[1]->setText(QStringLiteral("75.9"));
    w->txtFeature_LostFocus(1);
    EXPECT_EQ(w->txtFeature[0]->text(), QStringLiteral("25"));
    EXPECT_TRUE(testsupport::ColourNear(PreviewMiddle(), QColor(50, 0, 150), 6));
}

TEST_F(FaceMixerTest, LocksLinkAverageAndRandomKeepEachKindWhole) {
    Project({{Frame(QStringLiteral("a.png"), red), Frame(QStringLiteral("b.png"), green)},
             {Frame(QStringLiteral("b.png"), green), Frame(QStringLiteral("c.png"), blue)}});
    frmFaceMixer* w = Open();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->chkFeature[0], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(w->IsLocked(w->chkFeature[0]));
    EXPECT_FALSE(w->scrFeature[0]->isEnabled());
    w->scrFeature[1]->setValue(60);
    EXPECT_EQ(w->txtFeature[0]->text(), QStringLiteral("33"));
    w->Random.seed(7);
    w->cmdRandom_Action();
    double sum = 0;
    for (const MIXSOURCE& m : w->Mix.SourceData) {
        EXPECT_GE(m.Feature, 0.0f);
        sum += m.Feature;
    }
    EXPECT_NEAR(sum, 1.0, 1e-5);
    EXPECT_FLOAT_EQ(w->Mix.SourceData[0].Feature, float(1.0 / 3.0));
    // The link copies the features into the shapes and locks every shape row.
    QTest::mouseClick(w->chkShapeLink, Qt::LeftButton, {}, QPoint(5, 5));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w->Mix.SourceData[size_t(i)].Shape, w->Mix.SourceData[size_t(i)].Feature);
        EXPECT_TRUE(w->IsLocked(w->chkShape[size_t(i)]));
        EXPECT_FALSE(w->scrShape[size_t(i)]->isEnabled());
        EXPECT_EQ(w->txtShape[size_t(i)]->text(), w->txtFeature[size_t(i)]->text());
    }
    QTest::mouseClick(w->cmdAverage, Qt::LeftButton);
    EXPECT_FLOAT_EQ(w->Mix.SourceData[1].Feature, w->Mix.SourceData[2].Feature);
    EXPECT_FLOAT_EQ(w->Mix.SourceData[2].Shape, w->Mix.SourceData[2].Feature);
}

// The lock boxes of the rows and the shape link: the lock drawn at its picture's own size beside the
// weight it locks, over no other control, each with a name a screen reader reads and a tool tip, a
// toggle that reads checked while locked, and pressed through the accessibility interface as by the
// mouse.
TEST_F(FaceMixerTest, TheLockTogglesShowTheLockWithANameAndATip) {
    Project({{Frame(QStringLiteral("a.png"), red), Frame(QStringLiteral("c.png"), blue)}});
    frmFaceMixer* w = Open();
    ASSERT_NE(w, nullptr);
    const QSize lock = ICON_LOCKOPEN().deviceIndependentSize().toSize();
    ASSERT_EQ(lock, QSize(18, 20));
    struct Box {
        FaceMixLockBox* box;
        QWidget* beside;  // the field it locks, or the caption below it
        const char* name;
    };
    const std::vector<Box> boxes = {{w->chkFeature[0], w->txtFeature[0], "Lock Features 1"},
                                    {w->chkShape[0], w->txtShape[0], "Lock Shape 1"},
                                    {w->chkFeature[1], w->txtFeature[1], "Lock Features 2"},
                                    {w->chkShape[1], w->txtShape[1], "Lock Shape 2"},
                                    {w->chkShapeLink, w->lblCap[1], "Link the shape to the features"}};
    const QImage shot = w->grab().toImage();
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        EXPECT_TRUE(b.box->isVisible());
        EXPECT_EQ(b.box->size(), lock);
        const QRect at(b.box->mapTo(w, QPoint(0, 0)), b.box->size());
        EXPECT_FALSE(at.intersects(QRect(b.beside->mapTo(w, QPoint(0, 0)), b.beside->size())));
        EXPECT_TRUE(w->rect().contains(at));
        EXPECT_EQ(b.box->accessibleName(), QString::fromUtf8(b.name));
        EXPECT_FALSE(b.box->toolTip().isEmpty());
        // The whole lock shows against the dark panel, its shackle (the box's upper half) as well as
        // its body: not a squeezed grey dash.
        const QColor ground = QColor::fromRgb(shot.pixel(at.left() - 1, at.top()));
        int shackle = 0, body = 0;
        for (int y = at.top(); y <= at.bottom(); ++y)
            for (int x = at.left(); x <= at.right(); ++x)
                if (Common::ContrastRatio(QColor::fromRgb(shot.pixel(x, y)), ground) >= 3.0)
                    ++(y < at.top() + at.height() / 2 ? shackle : body);
        EXPECT_GE(shackle, 12);
        EXPECT_GE(body, 60);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(b.box);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(b.name));
        EXPECT_TRUE(face->state().checkable);
        EXPECT_FALSE(face->state().checked);
    }
    EXPECT_TRUE(w->chkShapeLink->toolTip().contains(QStringLiteral("shape")));
    QAccessibleInterface* feature = QAccessible::queryAccessibleInterface(w->chkFeature[0]);
    ASSERT_TRUE(feature && feature->actionInterface());
    feature->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->IsLocked(w->chkFeature[0]); }, 2000));
    EXPECT_TRUE(feature->state().checked);
    EXPECT_FALSE(w->scrFeature[0]->isEnabled());
    QTest::mouseClick(w->chkFeature[0], Qt::LeftButton, {}, QPoint(9, 10));
    EXPECT_FALSE(w->IsLocked(w->chkFeature[0]));
    EXPECT_FALSE(feature->state().checked);
    EXPECT_TRUE(w->scrFeature[0]->isEnabled());
    // The toggle action locks it as a press does, once.
    feature->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(w->IsLocked(w->chkFeature[0]));
    EXPECT_TRUE(feature->state().checked);
    EXPECT_FALSE(w->txtFeature[0]->isEnabled());
}

// ---- Candidates.

TEST_F(FaceMixerTest, CandidatesAreKeptChosenAndRemovedWithTheirPictures) {
    Project({{Frame(QStringLiteral("a.png"), red), Frame(QStringLiteral("c.png"), blue)}});
    frmFaceMixer* w = Open();
    ASSERT_NE(w, nullptr);
    // Keep pressed twice with the same weights: one candidate.
    QTest::mouseClick(w->cmdPL[0], Qt::LeftButton);
    QTest::mouseClick(w->cmdPL[0], Qt::LeftButton);
    EXPECT_EQ(w->LibTotal, 1);
    EXPECT_EQ(w->SelectLib, 1);
    ASSERT_EQ(w->PL.size(), 1u);
    EXPECT_EQ(w->PL[0].size(), QSize(64, 48));
    EXPECT_TRUE(testsupport::ColourNear(w->PL[0].pixel(32, 24), QColor(100, 0, 100), 8));
    // Six more, each another mix.
    for (int v : {100, 0, 80, 20, 60, 40}) {
        w->scrFeature[0]->setValue(v);
        w->cmdPL_Action(0);
    }
    // Two rows leave the strip 302 pixels: seven cells of 72 need 202 more, and the seventh, just
    // kept, is scrolled to as far as the strip goes.
    EXPECT_EQ(w->LibTotal, 7);
    EXPECT_EQ(w->PLCon->ScaleWidth(), 302);
    EXPECT_TRUE(w->scrPL->isEnabled());
    EXPECT_EQ(w->scrPL->maximum(), 202);
    EXPECT_EQ(w->scrPL->pageStep(), 72);
    EXPECT_EQ(w->scrPL->value(), 202);
    EXPECT_TRUE(testsupport::ColourNear(w->PL[1].pixel(32, 24), red, 8));
    EXPECT_TRUE(testsupport::ColourNear(w->PL[2].pixel(32, 24), blue, 8));
    // Scrolled back, a click 80 pixels into the strip's drawing area chooses the second
    // candidate: all red.
    w->scrPL->setValue(0);
    QTest::mouseClick(w->PLCon, Qt::LeftButton, {}, QPoint(82, 12));
    EXPECT_EQ(w->SelectLib, 2);
    EXPECT_EQ(w->txtFeature[0]->text(), QStringLiteral("100"));
    EXPECT_TRUE(testsupport::ColourNear(PreviewMiddle(), red, 3));
    // Removing the second keeps the others' weights and pictures together.
    const std::vector<float> third = w->LibData[2];
    const QImage thirdPicture = w->PL[2];
    QTest::mouseClick(w->cmdPL[1], Qt::LeftButton);
    EXPECT_EQ(w->LibTotal, 6);
    EXPECT_EQ(w->SelectLib, 0);
    EXPECT_EQ(w->LibData[1], third);
    EXPECT_EQ(w->PL[1], thirdPicture);
    w->cmdPL_Action(2);
    EXPECT_FALSE(w->scrPL->isEnabled());
    EXPECT_EQ(w->LibTotal, 0);
    EXPECT_TRUE(w->LibData.empty());
    EXPECT_TRUE(w->PL.empty());
}

// The Keep list outlives a close of the mixer: opened again over the same sources it shows the
// same mixes with their pictures, a mix chosen from it is the mix kept, and the Save button writes
// the kept mixes into the face-mix file.
TEST_F(FaceMixerTest, TheKeepListStaysAcrossACloseOfTheMixerAndItsMixesAreSaved) {
    Project({{Frame(QStringLiteral("a.png"), red), Frame(QStringLiteral("c.png"), blue)}});
    frmFaceMixer* w = Open();
    ASSERT_NE(w, nullptr);
    w->scrFeature[0]->setValue(25);
    QTest::mouseClick(w->cmdPL[0], Qt::LeftButton);
    w->scrFeature[0]->setValue(75);
    QTest::mouseClick(w->cmdPL[0], Qt::LeftButton);
    ASSERT_EQ(w->LibTotal, 2);
    const std::vector<std::vector<float>> weights(w->LibData.begin(), w->LibData.begin() + 2);
    const std::vector<QImage> pictures = w->PL;
    w->close();
    QApplication::processEvents();
    ASSERT_EQ(frmFaceMixer::Instance(), nullptr);

    w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->LibTotal, 2);
    EXPECT_EQ(std::vector<std::vector<float>>(w->LibData.begin(), w->LibData.begin() + 2), weights);
    EXPECT_EQ(w->PL, pictures);
    EXPECT_EQ(w->SelectLib, 0);
    // The weights start equal again; the first kept mix chosen from the strip is a quarter red.
    EXPECT_EQ(w->txtFeature[0]->text(), QStringLiteral("50"));
    QTest::mouseClick(w->PLCon, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_EQ(w->SelectLib, 1);
    EXPECT_EQ(w->txtFeature[0]->text(), QStringLiteral("25"));
    EXPECT_TRUE(testsupport::ColourNear(PreviewMiddle(), QColor(50, 0, 150), 8));

    const QString folder =
        DialogFolderAnswering(QStringLiteral("Kept.blx"), [&] { QTest::mouseClick(w->cmdFile[1], Qt::LeftButton); });
    QFile saved(folder + QStringLiteral("/Kept.blx"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << folder.toStdString();
    EXPECT_EQ(saved.readAll(), QByteArray("2\n0.2500000,0.5000000\n0.7500000,0.5000000\n2\n"
                                          "0.2500000,0.5000000\n0.7500000,0.5000000\n"
                                          "0.7500000,0.5000000\n0.2500000,0.5000000\n"));

    // Cleared, and closed: the next window's list is empty.
    w->cmdPL_Action(2);
    w->close();
    QApplication::processEvents();
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->LibTotal, 0);
    EXPECT_TRUE(w->PL.empty());
}

// Mixes kept over some sources wait for a mixer over as many: one over another number of sources
// starts with an empty list and leaves the earlier one be.
TEST_F(FaceMixerTest, KeptMixesComeBackOnlyToAMixerOfAsManySources) {
    Project({{Frame(QStringLiteral("a.png"), red), Frame(QStringLiteral("c.png"), blue)},
             {Frame(QStringLiteral("c.png"), blue), Frame(QStringLiteral("b.png"), green)}});
    frmFaceMixer* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->SourceTotal(), 3);
    QTest::mouseClick(w->cmdPL[0], Qt::LeftButton);
    ASSERT_EQ(w->LibTotal, 1);
    w->close();
    QApplication::processEvents();
    // The second sequence's second picture is taken away: two sources.
    Local::MORPH->Seq[1]->SF[1].reset();
    w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->SourceTotal(), 2);
    EXPECT_EQ(w->LibTotal, 0);
    w->close();
    QApplication::processEvents();
    Local::MORPH->Seq[1]->SF[1] = Frame(QStringLiteral("b.png"), green);
    Local::MORPH->Seq[1]->SF[1]->Index(1);
    w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->SourceTotal(), 3);
    EXPECT_EQ(w->LibTotal, 1);
}

// ---- Face-mix files.

TEST_F(FaceMixerTest, SavingAndLoadingGiveTheSameFileAndTheFilesCurrentWeights) {
    Project({{Frame(QStringLiteral("a.png"), red), Frame(QStringLiteral("c.png"), blue)}});
    frmFaceMixer* w = Open();
    ASSERT_NE(w, nullptr);
    // The example of two sources at 0.5 with one candidate of features 0.25, 0.75 and shapes
    // 0.75, 0.25: exactly six lines.
    w->scrFeature[0]->setValue(25);
    w->scrShape[0]->setValue(75);
    w->cmdPL_Action(0);
    w->scrFeature[0]->setValue(50);
    w->scrShape[0]->setValue(50);
    const core::FolderItem file = mSandbox.Documents().Child(QStringLiteral("FaceMix.blx"));
    ASSERT_TRUE(w->MixerSave(file));
    QFile saved(file.NativePath());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray first = saved.readAll();
    saved.close();
    EXPECT_EQ(first, QByteArray("2\n0.5000000,0.5000000\n0.5000000,0.5000000\n1\n0.2500000,0.7500000\n"
                                "0.7500000,0.2500000\n"));
    // Other weights and no candidates, then the file loaded back.
    w->scrFeature[0]->setValue(90);
    w->cmdPL_Action(2);
    ASSERT_TRUE(w->MixerOpen(file));
    EXPECT_EQ(w->LibTotal, 1);
    EXPECT_EQ(w->SelectLib, 1);
    ASSERT_EQ(w->PL.size(), 1u);
    EXPECT_TRUE(testsupport::ColourNear(w->PL[0].pixel(32, 24), QColor(50, 0, 150), 8));
    EXPECT_FLOAT_EQ(w->Mix.SourceData[0].Feature, 0.5f);
    EXPECT_FLOAT_EQ(w->Mix.SourceData[0].Shape, 0.5f);
    EXPECT_EQ(w->txtFeature[0]->text(), QStringLiteral("50"));
    const core::FolderItem again = mSandbox.Documents().Child(QStringLiteral("again.blx"));
    ASSERT_TRUE(w->MixerSave(again));
    QFile second(again.NativePath());
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(second.readAll(), first);
}

// The Save button puts the mix in the curve folder, and the Load button's dialog starts there, so that
// the bare name the user saved under finds it again.
TEST_F(FaceMixerTest, LoadStartsInTheFolderSaveWroteTo) {
    Project({{Frame(QStringLiteral("a.png"), red), Frame(QStringLiteral("c.png"), blue)}});
    frmFaceMixer* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Local::PROF);
    const QString curves = QDir(Local::PROF->CurvePath().NativePath()).absolutePath();
    w->scrFeature[0]->setValue(30);
    const QString saveFolder =
        DialogFolderAnswering(QStringLiteral("MyMix.blx"), [&] { QTest::mouseClick(w->cmdFile[1], Qt::LeftButton); });
    EXPECT_EQ(saveFolder, curves);
    ASSERT_TRUE(QFile::exists(curves + QStringLiteral("/MyMix.blx")));

    w->scrFeature[0]->setValue(80);
    const QString loadFolder =
        DialogFolderAnswering(QStringLiteral("MyMix.blx"), [&] { QTest::mouseClick(w->cmdFile[0], Qt::LeftButton); });
    EXPECT_EQ(loadFolder, saveFolder);
    EXPECT_EQ(w->txtFeature[0]->text(), QStringLiteral("30")) << "the saved mix was not loaded";
}

TEST_F(FaceMixerTest, AFileForOtherSourcesOrADamagedFileChangesNothing) {
    Project({{Frame(QStringLiteral("a.png"), red), Frame(QStringLiteral("c.png"), blue)}});
    frmFaceMixer* w = Open();
    ASSERT_NE(w, nullptr);
    w->scrFeature[0]->setValue(30);
    w->cmdPL_Action(0);
    const std::vector<MIXSOURCE> before = w->Mix.SourceData;
    const QImage picture = w->PL[0];
    // A damaged file is told with what is wrong with it.
    const struct {
        const char* name;
        QByteArray bytes;
        int messages;
        const char* reason;
    } cases[] = {
        {"three.blx", "3\n0.2,0.2\n0.3,0.3\n0.5,0.5\n0\n", 0, ""},
        {"minus.blx", "-1\n", 0, ""},
        {"huge.blx", "2\n0.5,0.5\n0.5,0.5\n1000000000\n", 1, "line 4 names more than"},
        {"comma.blx", "2\n0.5\n0.5,0.5\n", 1, "line 2 holds no two numbers with a comma"},
        {"nan.blx", "2\nnan,0.5\n0.5,0.5\n", 1, "line 2 holds no two numbers with a comma"},
        {"big.blx", "2\n1e40,0.5\n0.5,0.5\n", 1, "line 2 holds no two numbers with a comma"},
        {"short.blx", "2\n0.5,0.5\n0.5,0.5\n2\n0.5,0.5\n0.5,0.5\n0.5,0.5\n", 1,
         "the file ends before the weights of its 2 kept mixes"},
        {"cut.blx", "2\n0.5,0.5\n", 1, "the file ends before the weights of its 2 sources"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const core::FolderItem file = mSandbox.Documents().Child(QString::fromLatin1(c.name));
        QFile out(file.NativePath());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.bytes);
        out.close();
        const QStringList messages = Answering([&] { EXPECT_FALSE(w->MixerOpen(file)); });
        EXPECT_EQ(messages.size(), c.messages);
        if (!messages.isEmpty()) {
            EXPECT_TRUE(messages[0].contains(file.NativePath()));
            EXPECT_TRUE(messages[0].contains(file.NativePath() + QStringLiteral(": ") + QLatin1String(c.reason)))
                << messages[0].toStdString();
        }
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(w->Mix.SourceData[i].Feature, before[i].Feature);
            EXPECT_EQ(w->Mix.SourceData[i].Shape, before[i].Shape);
        }
        EXPECT_EQ(w->LibTotal, 1);
        EXPECT_EQ(w->PL[0], picture);
    }
}

TEST_F(FaceMixerTest, ASaveThatCannotBeWrittenShowsTheSaveError) {
    Project({{Frame(QStringLiteral("a.png"), red), Frame(QStringLiteral("c.png"), blue)}});
    frmFaceMixer* w = Open();
    ASSERT_NE(w, nullptr);
    const core::FolderItem missing = mSandbox.Documents().Child(QStringLiteral("no/such/FaceMix.blx"));
    const QStringList messages = Answering([&] { EXPECT_FALSE(w->MixerSave(missing)); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(missing.NativePath()));
    // A disk that fills part way through the file: the error shows and the older file stays whole.
    const core::FolderItem kept = mSandbox.Documents().Child(QStringLiteral("FaceMix.blx"));
    ASSERT_TRUE(w->MixerSave(kept));
    const qint64 size = QFileInfo(kept.NativePath()).size();
    ASSERT_GT(size, 16);
    QStringList full;
    {
        testsupport::FileSizeLimit limit(16);
        full = Answering([&] { EXPECT_FALSE(w->MixerSave(kept)); });
    }
    EXPECT_EQ(full.size(), 1);
    EXPECT_EQ(QFileInfo(kept.NativePath()).size(), size);
}

// ---- The project changing under the mixer.

TEST_F(FaceMixerTest, DeletingASourcesSequenceClosesTheMixerBeforeItsKeyFrameReachesTheEngine) {
    Project({{Frame(QStringLiteral("a.png"), red), Frame(QStringLiteral("b.png"), green)},
             {Frame(QStringLiteral("c.png"), blue), Frame(QStringLiteral("d.png"), red)}},
            1);
    frmFaceMixer* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->SourceTotal(), 4);
    Local::EDIT->MenuSeqFunc(2);
    ASSERT_EQ(Local::MORPH->SeqTotal, 1);
    mHost->RenderPreview();
    QApplication::processEvents();
    EXPECT_EQ(frmFaceMixer::Instance(), nullptr);
    EXPECT_FALSE(Local::FaceMixerVisible);
    // The morph of the sequence left is back in the preview.
    EXPECT_TRUE(testsupport::ColourNear(PreviewMiddle(), QColor(100, 100, 0), 8));
}

TEST_F(FaceMixerTest, AnUndoableDotEditInTheMainWindowKeepsTheMixerOpen) {
    auto red4 = Frame(QStringLiteral("a.png"), red, 4), blue4 = Frame(QStringLiteral("c.png"), blue, 4);
    Project({{red4, blue4}});
    frmFaceMixer* w = Open();
    ASSERT_NE(w, nullptr);
    w->scrFeature[0]->setValue(100);
    w->scrShape[0]->setValue(100);
    const QRgb before = PreviewMiddle();
    // An undoable edit works on a copy of the frame that shares its engine key frame.
    Local::EF[0] = Local::EF[0]->Clone(false);
    Local::EF[0]->DotMove(0, 60.0f, 40.0f);
    mHost->RenderPreview();
    QApplication::processEvents();
    EXPECT_EQ(frmFaceMixer::Instance(), w);
    EXPECT_TRUE(Local::FaceMixerVisible);
    EXPECT_TRUE(testsupport::ColourNear(before, red, 3));
    EXPECT_EQ(Local::MORPH->Seq[0]->SF[0], Local::EF[0]);
}

TEST_F(FaceMixerTest, ANewPictureInASourcesPlaceClosesTheMixer) {
    Project({{Frame(QStringLiteral("a.png"), red), Frame(QStringLiteral("c.png"), blue)}});
    ASSERT_NE(Open(), nullptr);
    Local::EF[1] = Frame(QStringLiteral("b.png"), green);
    Local::EF[1]->Index(1);
    mHost->RenderPreview();
    QApplication::processEvents();
    EXPECT_EQ(frmFaceMixer::Instance(), nullptr);
    EXPECT_FALSE(Local::FaceMixerVisible);
}

TEST_F(FaceMixerTest, TheProjectResetClosesTheMixer) {
    Project({{Frame(QStringLiteral("a.png"), red), Frame(QStringLiteral("b.png"), green)}});
    ASSERT_NE(Open(), nullptr);
    Edit::SetProjectHost(nullptr);
    struct Host : edittest::StandInProjectHost {
        void CloseFaceMixer() override { frmFaceMixer::CloseOpen(); }
    };
    Edit::SetProjectHost(std::make_shared<Host>());
    Local::EDIT->Clear();
    EXPECT_FALSE(Local::FaceMixerVisible);
    EXPECT_EQ(frmFaceMixer::Instance(), nullptr);
    Edit::SetProjectHost(nullptr);
}

}  // namespace
