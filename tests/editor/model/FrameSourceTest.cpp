// A key frame's life with the real engine: construction, clearing, clones and the engine key frame
// they share, drawing into the edit view's canvas, pictures found, replaced and reduced (the user
// asked in message boxes, or nobody without a window), frame records unpacked, and the crop, filter and caption edits with dots that follow the crop.
#include "editor/bindings/DeclaresFace.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/foundation/FileReason.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/UICanvas.h"
#include "editor/model/WindowlessPictureQuestions.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/editor/model/FrameSandbox.h"
#include "tests/editor/model/WindowQuestionsInUse.h"

#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cerrno>

namespace frametest {
namespace {

using FrameSource = FrameSandbox;

// Answers the next question box with Yes or No and keeps its text.
void AnswerNextQuestion(QString& text, bool yes) {
    WhenShown<QMessageBox>([&text, yes](QMessageBox* box) {
        text = box->text();
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
}

// The colour the engine draws the middle of a frame with.
QRgb CentreColour(clsFrame& frame) {
    Declares::EnginePicture picture(20, 20);
    frame.ShowFrameDirect(picture, 0, 0, 20, 20);
    return picture.Image().pixel(10, 10);
}

TEST_F(FrameSource, ANewFrameAndACleanedOne) {
    clsFrame frame;
    EXPECT_EQ(frame.Index(), -1);
    EXPECT_EQ(frame.KFClass(), 0);
    EXPECT_EQ(frame.TotalPT, 0);
    EXPECT_EQ(frame.ViewMode(), 0);
    EXPECT_EQ(frame.TransMatrix(), (std::array<float, 6>{1, 0, 0, 1, 0, 0}));
    frame.CreateFrame();
    frame.SourceSet();
    frame.ResetTextureParam();
    frame.ShowRefresh();
    Declares::EnginePicture picture(4, 4);
    EXPECT_FALSE(frame.PrintFrame(picture, 0, 0, 4, 4));

    auto loaded = LoadedFrame(0, Picture(QStringLiteral("clear.png"), 40, 30));
    AddDots(*loaded, {{1, 2}});
    const int64_t handle = loaded->KFClass();
    loaded->Clear();
    EXPECT_EQ(loaded->Index(), -1);
    EXPECT_EQ(loaded->ViewMode(), 11);
    EXPECT_TRUE(loaded->File.IsNull());
    EXPECT_EQ(loaded->TotalPT, 1);
    EXPECT_EQ(loaded->KFClass(), handle);
    EXPECT_EQ(loaded->FrameWidth(), 0);

    // A side is truncated toward zero, except that one a few rounding steps of its edges below a
    // whole number is that number.
    auto zone = SizedFrame(0, 0);
    const struct {
        float from, to;
        int32_t side;
    } sides[] = {
        {0, 99.9f, 99},
        {0, 599.6f, 599},
        {27.0124817f, 627.012451f, 600},  // 599.99997
        {-44.6284027f, 555.371582f, 600},  // 599.99998
        {143.085602f, 623.085693f, 480},  // 480.00009
        {10, 10.5f, 0},
        {100, 40.5f, -59},
        {0, 0, 0},
    };
    for (const auto& c : sides) {
        zone->mCrop.Zone = {c.from, c.from, c.to, c.to};
        EXPECT_EQ(zone->FrameWidth(), c.side) << c.from << " to " << c.to;
        EXPECT_EQ(zone->FrameHeight(), c.side) << c.from << " to " << c.to;
    }
}

TEST_F(FrameSource, ClonesOwnTheirCaptionAndShareTheEngineKeyFrameSafely) {
    auto frame = LoadedFrame(0, Picture(QStringLiteral("clone.png"), 40, 30));
    AddDots(*frame, {{5, 6}, {7, 8}});
    frame->TotalCL = 1;
    frame->CL = {{0, 1, 0}};
    frame->mCaption = std::make_shared<CaptionPack>();
    frame->mCaption->Text = QStringLiteral("Anna");
    frame->BLEFile(core::FolderItem(QStringLiteral("/x/frame.ble")));
    frame->DotSelect(1);

    const auto fresh = frame->Clone(true);
    EXPECT_EQ(fresh->KFClass(), 0);
    EXPECT_TRUE(fresh->BLEFile().IsNull());
    EXPECT_EQ(fresh->Index(), 0);
    EXPECT_EQ(fresh->TotalPT, 2);
    EXPECT_EQ(Value(fresh->PT[1].Selected), 1);
    EXPECT_EQ(fresh->SelPTTotal(), 1);
    ASSERT_TRUE(fresh->mCaption);
    EXPECT_NE(fresh->mCaption, frame->mCaption);
    fresh->mCaption->Text = QStringLiteral("changed");
    EXPECT_EQ(frame->mCaption->Text, QStringLiteral("Anna"));

    // The undo copy holds the same engine key frame, which outlives the frame letting it go.
    auto undo = frame->Clone(false);
    EXPECT_EQ(undo->KFClass(), frame->KFClass());
    frame->ClearClass();
    EXPECT_EQ(frame->KFClass(), 0);
    EXPECT_EQ(CentreColour(*undo), qRgb(30, 120, 200));
}

TEST_F(FrameSource, DrawingIntoTheEditViewCanvas) {
    auto frame = LoadedFrame(0, Picture(QStringLiteral("draw.png"), 100, 100));
    Local::MainImage = QImage(200, 120, QImage::Format_ARGB32_Premultiplied);
    Local::MainImage.fill(qRgb(255, 0, 0));
    Local::MainHeight = 120;
    Declares::libFaceGraphBackup();
    Local::MainImage.fill(qRgb(0, 255, 0));
    auto canvas = std::make_shared<UICanvas>();
    canvas->Left = 20;
    canvas->Top = 10;
    canvas->Width = 100;
    canvas->Height = 100;
    canvas->Visible = true;  // an edit view on the screen
    Local::PSF[0] = canvas;
    Local::ShowDots = Local::ShowLines = Local::ShowGrid = Local::ShowTriangle = false;

    frame->ShowFrame(0, 0, 100, 100, 10.9f, 20.2f, 50.99f, 50.5f);
    EXPECT_EQ(frame->GetShowSrc().x, 10);
    EXPECT_EQ(frame->GetShowSrc().y, 20);
    EXPECT_EQ(frame->GetShowSrc().w, 50);
    EXPECT_EQ(frame->GetShowSrc().h, 50);
    EXPECT_EQ(Local::MainImage.pixel(70, 60), qRgb(30, 120, 200));   // the picture, scaled
    EXPECT_EQ(Local::MainImage.pixel(10, 60), qRgb(0, 255, 0));      // outside the canvas: untouched

    // A destination that leaves part of the canvas uncovered puts the skin back there first.
    frame->ShowFrame(50, 0, 50, 100, 0, 0, 100, 100);
    EXPECT_EQ(Local::MainImage.pixel(30, 60), qRgb(255, 0, 0));
    EXPECT_EQ(Local::MainImage.pixel(90, 60), qRgb(30, 120, 200));
    EXPECT_EQ(Local::MainImage.pixel(10, 60), qRgb(0, 255, 0));

    // A hidden edit view draws nothing, not even the skin, where another panel now lies.
    canvas->Visible = false;
    Local::MainImage.fill(qRgb(0, 0, 255));
    frame->ShowFrame(50, 0, 50, 100, 0, 0, 100, 100);
    frame->ShowRefresh();
    EXPECT_EQ(Local::MainImage.pixel(30, 60), qRgb(0, 0, 255));
    EXPECT_EQ(Local::MainImage.pixel(90, 60), qRgb(0, 0, 255));
}

TEST_F(FrameSource, FindingAPictureThatMoved) {
    const modeltest::WindowQuestionsInUse asked;
    clsFrame detached;
    EXPECT_FALSE(detached.LoadSource(Picture(QStringLiteral("a.png"), 8, 8), false, false, true));

    // A picture moved into the project folder is found there without a question.
    const core::FolderItem moved = Picture(QStringLiteral("moved.png"), 30, 20);
    ASSERT_TRUE(QDir().mkpath(Local::PROF->ProjectPath().NativePath()));
    ASSERT_TRUE(QFile::rename(moved.NativePath(), Local::PROF->ProjectPath().Child(QStringLiteral("moved.png")).NativePath()));
    auto frame = std::make_shared<clsFrame>();
    frame->Index(0);
    ASSERT_TRUE(frame->LoadSource(moved, false, false, true));
    EXPECT_EQ(frame->File, Local::PROF->ProjectPath().Child(QStringLiteral("moved.png")));
    EXPECT_EQ(frame->FrameWidth(), 30);

    // Nowhere to be found: No gives up; Yes and a chosen file loads that one and remembers its folder.
    const core::FolderItem lost(mSandbox.Documents().NativePath() + QStringLiteral("/gone/lost.png"));
    QString question;
    AnswerNextQuestion(question, false);
    EXPECT_FALSE(frame->LoadSource(lost, false, false, true));
    EXPECT_TRUE(question.contains(lost.NativePath()));
    EXPECT_EQ(frame->FrameWidth(), 30);

    ASSERT_TRUE(QDir().mkpath(mSandbox.Documents().NativePath() + QStringLiteral("/found")));
    const core::FolderItem chosen(mSandbox.Documents().NativePath() + QStringLiteral("/found/lost.png"));
    QImage(12, 10, QImage::Format_RGB32).save(chosen.NativePath());
    const core::FolderItem sibling(mSandbox.Documents().NativePath() + QStringLiteral("/found/other.png"));
    QImage(14, 10, QImage::Format_RGB32).save(sibling.NativePath());
    AnswerNextQuestion(question, true);
    WhenShown<QFileDialog>([chosen](QFileDialog* d) {
        d->selectFile(chosen.NativePath());
        QMetaObject::invokeMethod(d, "accept");
    });
    ASSERT_TRUE(frame->LoadSource(lost, false, false, true));
    EXPECT_EQ(frame->File, chosen);
    EXPECT_EQ(Local::SourceReplacePath, chosen.Parent());
    auto next = std::make_shared<clsFrame>();
    next->Index(1);
    ASSERT_TRUE(next->LoadSource(core::FolderItem(QStringLiteral("/elsewhere/other.png")), false, false, true));
    EXPECT_EQ(next->File, sibling);
}

TEST_F(FrameSource, LargePicturesOfferAReducedCopy) {
    const modeltest::WindowQuestionsInUse asked;
    Local::PROF->WarningSize({800, 600});
    const struct {
        const char* name;
        int w, h;
        bool alpha;
        const char* copy;
        int cw, ch;
    } cases[] = {
        {"wide.png", 1600, 1000, false, "wide_s1.jpg", 800, 500},
        {"tall.png", 1000, 1600, false, "tall_s1.jpg", 375, 600},
        {"clear.png", 1600, 1000, true, "clear_s1.png", 800, 500},
    };
    for (const auto& c : cases) {
        const core::FolderItem picture = Picture(QString::fromLatin1(c.name), c.w, c.h, c.alpha);
        auto frame = std::make_shared<clsFrame>();
        frame->Index(0);
        QString question;
        AnswerNextQuestion(question, true);
        ASSERT_TRUE(frame->LoadSource(picture, false, true, false)) << c.name;
        EXPECT_TRUE(question.contains(QStringLiteral("%1 x %2").arg(c.w).arg(c.h))) << question.toStdString();
        // Before Yes, the question names the copy it makes: its file, its folder and its size.
        EXPECT_TRUE(question.contains(QString::fromLatin1(c.copy))) << question.toStdString();
        EXPECT_TRUE(question.contains(mSandbox.Documents().NativePath())) << question.toStdString();
        EXPECT_TRUE(question.contains(QStringLiteral("%1 x %2").arg(c.cw).arg(c.ch))) << question.toStdString();
        EXPECT_EQ(frame->File, mSandbox.Documents().Child(QString::fromLatin1(c.copy))) << c.name;
        EXPECT_EQ(frame->SourceWidth(), c.cw);
        EXPECT_EQ(frame->SourceHeight(), c.ch);
        EXPECT_EQ(QImageReader(frame->File.NativePath()).size(), QSize(c.cw, c.ch));
        EXPECT_EQ(frame->mCrop.Zone.x2, float(c.cw));  // the crop was reset
    }
    // The next copy takes the next free number and never replaces a file.
    const std::string before = "not a picture";
    QFile taken(mSandbox.Documents().Child(QStringLiteral("wide_s2.jpg")).NativePath());
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write(before.c_str());
    taken.close();
    auto again = std::make_shared<clsFrame>();
    again->Index(0);
    QString question;
    AnswerNextQuestion(question, true);
    ASSERT_TRUE(again->LoadSource(mSandbox.Documents().Child(QStringLiteral("wide.png")), false, true, false));
    EXPECT_TRUE(question.contains(QStringLiteral("wide_s3.jpg"))) << question.toStdString();
    EXPECT_EQ(again->File.Name(), QStringLiteral("wide_s3.jpg"));
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll().toStdString(), before);

    // No keeps the whole picture and writes nothing; a picture of exactly the warning size is not
    // offered.
    AnswerNextQuestion(question, false);
    ASSERT_TRUE(again->LoadSource(mSandbox.Documents().Child(QStringLiteral("wide.png")), false, true, false));
    EXPECT_TRUE(question.contains(QStringLiteral("wide_s4.jpg"))) << question.toStdString();
    EXPECT_EQ(again->SourceWidth(), 1600);
    EXPECT_FALSE(mSandbox.Documents().Child(QStringLiteral("wide_s4.jpg")).Exists());
    ASSERT_TRUE(again->LoadSource(Picture(QStringLiteral("exact.png"), 800, 600), false, true, false));
    EXPECT_EQ(again->File.Name(), QStringLiteral("exact.png"));
}

TEST_F(FrameSource, ReplacingAPictureRescalesTheDots) {
    auto frame = LoadedFrame(0, Picture(QStringLiteral("square.png"), 100, 100));
    AddDots(*frame, {{10, 20}});
    ASSERT_TRUE(frame->LoadSource(Picture(QStringLiteral("wide.png"), 200, 50), true, false, true));
    EXPECT_EQ(frame->PT[0].x, 20);
    EXPECT_EQ(frame->PT[0].y, 10);

    // A frame that had no picture size keeps its dots as they are.
    auto sizeless = std::make_shared<clsFrame>();
    sizeless->Index(1);
    AddDots(*sizeless, {{3, 4}});
    sizeless->LoadSource(Picture(QStringLiteral("next.png"), 50, 50), true, false, true);
    EXPECT_EQ(sizeless->PT[0].x, 3);
}

TEST_F(FrameSource, UnpackingAFrameRecord) {
    const modeltest::WindowQuestionsInUse asked;
    const core::FolderItem picture = Picture(QStringLiteral("record.png"), 64, 48);
    auto record = std::make_shared<FramePack>();
    record->File = picture;
    record->mSourceSize = {64, 48};
    record->mCrop.Zone = {0, 0, 64, 48};
    record->DotCount(Local::kMaxDots);
    for (int32_t i = 0; i < Local::kMaxDots; ++i) record->PT[size_t(i)] = {float(i % 64), float(i % 48), 0, 0, 0, 0};
    record->TotalCL = 3;
    record->CL = {{0, 1, 0}, {1, 4000, 0}, {2, 3, 0}};  // one line to no dot
    Local::NowFramePack = record;
    auto frame = std::make_shared<clsFrame>();
    frame->Index(0);
    ASSERT_TRUE(frame->UnPack(false));
    EXPECT_EQ(frame->TotalPT, Local::kMaxDots);
    EXPECT_EQ(Lines(*frame), (std::vector<std::pair<int, int>>{{0, 1}, {2, 3}}));
    EXPECT_NE(frame->KFClass(), 0);

    record->DotCount(Local::kMaxDots + 1);
    auto refused = std::make_shared<clsFrame>();
    refused->Index(1);
    AddDots(*refused, {{1, 1}});
    EXPECT_FALSE(refused->UnPack(false));
    EXPECT_EQ(refused->TotalPT, 1);

    // A picture of another size: No stops, Yes fits the record to it.
    record->DotCount(2);
    record->mSourceSize = {100, 100};
    QString question;
    AnswerNextQuestion(question, false);
    EXPECT_FALSE(frame->UnPack(false));
    EXPECT_TRUE(question.contains(QStringLiteral("(100x100) --> (64x48)"))) << question.toStdString();
    AnswerNextQuestion(question, true);
    ASSERT_TRUE(frame->UnPack(false));
    EXPECT_EQ(record->SourceWidth(), 64);
    EXPECT_EQ(record->mCrop.Zone.x2, 64);

    // A damaged filter chain is repaired before the engine key frame gets it.
    record->mFilter.Total = 12;
    for (int i = 0; i < 10; ++i) record->mFilter.Blocks[i] = {uint8_t(i == 1 ? 0 : 2), 1, int16_t(-400)};
    ASSERT_TRUE(frame->UnPack(false));
    EXPECT_EQ(frame->mFilter.Total, 9);
    EXPECT_EQ(frame->mFilter.Blocks[1].Type, 2);
    EXPECT_EQ(frame->mFilter.Blocks[1].Param, -100);
}

// Without a window (the windowless questions, as a headless tool has them) nobody is asked: a
// missing picture and one of another size than its record make the key frame give up, with the
// reason kept; a large picture is worked on whole, no copy written.
TEST_F(FrameSource, WithoutAWindowNobodyIsAskedAndTheReasonIsKept) {
    auto questions = std::make_shared<WindowlessPictureQuestions>();
    Model::SetQuestions(questions);
    // A box that came would wait for its answer: each is counted and answered No.
    QStringList asked;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&asked] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                asked << box->text();
                box->button(QMessageBox::No)->click();
            }
    });
    watch.start();

    auto frame = LoadedFrame(0, Picture(QStringLiteral("kept.png"), 30, 20));
    EXPECT_TRUE(questions->Refusal().isEmpty());
    const core::FolderItem lost(mSandbox.Documents().NativePath() + QStringLiteral("/gone/lost.png"));
    EXPECT_FALSE(frame->LoadSource(lost, false, false, true));
    EXPECT_EQ(questions->Refusal(), QStringLiteral("picture %1 not found").arg(lost.NativePath()));
    EXPECT_EQ(frame->File.Name(), QStringLiteral("kept.png"));
    // A folder of that name is there, and no picture: it is not looked for, and the system says why.
    const core::FolderItem folder(mSandbox.Documents().NativePath() + QStringLiteral("/album.png"));
    ASSERT_TRUE(QDir().mkpath(folder.NativePath()));
    EXPECT_FALSE(frame->LoadSource(folder, false, false, true));
    EXPECT_EQ(questions->Refusal(), QStringLiteral("picture %1 not found").arg(lost.NativePath())) << "looked for";
    EXPECT_TRUE(frame->LoadFailure().contains(Common::SystemReason(EISDIR))) << frame->LoadFailure().toStdString();
    EXPECT_EQ(frame->File.Name(), QStringLiteral("kept.png"));

    Local::PROF->WarningSize({800, 600});
    const core::FolderItem large = Picture(QStringLiteral("large.png"), 1600, 1000);
    ASSERT_TRUE(frame->LoadSource(large, false, true, false));
    EXPECT_EQ(frame->File, large);
    EXPECT_EQ(frame->SourceWidth(), 1600);
    EXPECT_FALSE(mSandbox.Documents().Child(QStringLiteral("large_s1.jpg")).Exists());

    auto record = std::make_shared<FramePack>();
    record->File = Picture(QStringLiteral("record.png"), 64, 48);
    record->mSourceSize = {100, 100};
    record->mCrop.Zone = {0, 0, 100, 100};
    Local::NowFramePack = record;
    EXPECT_FALSE(frame->UnPack(false));
    EXPECT_EQ(questions->Refusal(),
              QStringLiteral("picture %1 has changed size since the project was saved: (100x100) --> (64x48)")
                  .arg(record->File.NativePath()));
    EXPECT_EQ(record->SourceWidth(), 100);

    EXPECT_TRUE(asked.isEmpty()) << asked.join(QStringLiteral("; ")).toStdString();
}

TEST_F(FrameSource, DotsFollowTheCropAndLeaveWithIt) {
    auto frame = LoadedFrame(0, Picture(QStringLiteral("crop.png"), 64, 48));
    AddDots(*frame, {{20, 20}, {40, 30}, {2, 2}});
    frame->DotTrans();
    auto other = SizedFrame(64, 48);
    AddDots(*other, {{1, 1}, {2, 2}, {3, 3}});
    Local::EF = {frame, other};

    frame->CropPrepare();
    frame->CropPrepareDots(64, 48);
    Local::EditCrop.Zone = {16, 12, 48, 36};
    frame->CropSet();
    EXPECT_EQ(frame->FrameWidth(), 32);
    Local::PROF->CropDeleteOutside(true);
    frame->CropChange();
    // The dots keep their places on the picture; the one now outside goes from both frames.
    ASSERT_EQ(frame->TotalPT, 2);
    EXPECT_NEAR(frame->PT[0].x, 4, 0.01);
    EXPECT_NEAR(frame->PT[0].y, 8, 0.01);
    EXPECT_NEAR(frame->PT[1].y, 18, 0.01);
    EXPECT_EQ(other->TotalPT, 2);
    EXPECT_EQ(other->PT[1].x, 2);

    // The face extractor's crop drops the dots it leaves outside even with the setting off: they
    // would mark nothing the key frame shows.
    Local::PROF->CropDeleteOutside(false);
    auto kept = SizedFrame(10, 10);
    AddDots(*kept, {{-5, -5}, {5, 5}});
    kept->ExtractorChange(0, 0);
    ASSERT_EQ(kept->TotalPT, 1);
    EXPECT_EQ(kept->PT[0].x, 5);
    Local::PROF->CropDeleteOutside(true);

    // The edges stay; just beyond them goes.
    auto edges = SizedFrame(0, 0);
    edges->mCrop.Zone = {0, 0, 100.5f, 50};
    AddDots(*edges, {{100.5f, 1}, {100.6f, 1}, {0, 1}, {-0.1f, 1}});
    edges->ExtractorChange(0, 0);
    ASSERT_EQ(edges->TotalPT, 2);
    EXPECT_EQ(edges->PT[0].x, 100.5f);
    EXPECT_EQ(edges->PT[1].x, 0);
    EXPECT_EQ(edges->mCrop.Aspect, 7);

    Local::PROF->CropDeleteOutside(false);
    auto moved = SizedFrame(200, 200);
    AddDots(*moved, {{50, 50}});
    moved->mCrop.Scape = 1;
    moved->ExtractorChange(-20, 10);
    EXPECT_EQ(moved->PT[0].x, 30);
    EXPECT_EQ(moved->PT[0].y, 60);
    EXPECT_EQ(moved->mCrop.Scape, 0);
}

TEST_F(FrameSource, FilterAndCaption) {
    auto detached = SizedFrame(10, 10);
    detached->mFilter.Total = 3;
    Local::EditFilter.Total = 9;
    EXPECT_FALSE(detached->FilterStart());
    EXPECT_EQ(Local::EditFilter.Total, 9);
    detached->FilterPrepare();
    EXPECT_EQ(Local::EditFilter.Total, 3);
    EXPECT_FALSE(detached->CaptionStart());

    auto frame = LoadedFrame(0, Picture(QStringLiteral("caption.png"), 64, 48));
    frame->mFilter.Total = 0;
    EXPECT_TRUE(frame->FilterStart());
    Local::EditFilter.Total = 1;
    Local::EditFilter.Blocks[0] = {1, 1, 30};
    frame->FilterSet();
    EXPECT_EQ(frame->mFilter.Total, 1);
    frame->FilterEnd();

    auto caption = std::make_shared<CaptionPack>();
    caption->Text = QStringLiteral("Hi");
    frame->Caption(caption);
    EXPECT_EQ(frame->Caption(), caption);  // the very object
    auto second = std::make_shared<CaptionPack>();
    second->Text = QStringLiteral("Bye");
    frame->Caption(second);
    EXPECT_EQ(frame->Caption(), caption);
    EXPECT_EQ(caption->Text, QStringLiteral("Bye"));
    EXPECT_TRUE(frame->CaptionStart());
    frame->CaptionEnd(false);
    EXPECT_THROW(frame->Caption(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace frametest
