// The still-frame export on the real engine, in this process: the frame the preview shows as a
// picture, as an edit-frame file with its PNG, and as a dot-data file; the exporter's session is the
// one export_project uses.
#include "editor/bindings/DeclaresMorph.h"
#include "editor/export/clsExport.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/project/file/EditFrameFile.h"
#include "tests/editor/export/ExportFixture.h"
#include "tools/export/HeadlessExport.h"

#include <QImage>

namespace exporttest {
namespace {

// Runs the exporter inside the test process, so a test can look at the profile, the movie and the
// exporter itself after an export. Each test calls Open() first, because the session is null until
// then; TearDown() also works without it.
class StillExport : public ExportSandbox {
protected:
    // The project is written first, and the old profile is dropped and XDG_DATA_HOME pointed at
    // the sandbox before the session starts, so that the session does not work with the settings
    // of an earlier test or of the user. With `dots` false the project has no dots, for the tests
    // of what the dot formats do then.
    void Open(bool dots = true) {
        const core::FolderItem project = Project(false, dots);
        Local::PROF.reset();
        qputenv("XDG_DATA_HOME", mSandbox.Data().NativePath().toUtf8());
        mSession = std::make_unique<headless::Session>();
        QString error;
        ASSERT_TRUE(mSession->Start(error)) << error.toStdString();
        ASSERT_TRUE(mSession->Open(project, error)) << error.toStdString();
        Local::EXPORT->SetUi(mUi);
        // The preview on the first sequence's middle frame: two still frames, then halfway through
        // its morph of five.
        Local::MORPH->AutoAll = false;
        // Positions count from zero: 0 and 1 are the still frames, 2 to 6 the morph, so 4 is its
        // middle. An image sequence, numbered from one, calls the same frame 5.
        Local::MORPH->PosFrame(4);
        mSession->MakeCurrent();
    }
    // The session goes before the sandbox is taken down. Left to the member's destructor it would
    // end only after the base class's TearDown().
    void TearDown() override {
        mSession.reset();
        ExportSandbox::TearDown();
    }

    std::shared_ptr<headless::ConsoleExportUi> mUi = std::make_shared<headless::ConsoleExportUi>();
    std::unique_ptr<headless::Session> mSession;
};

// The extension chooses the format whatever its letter case, and the profile remembers it as
// typed, "JPG" included. A name without one is written as a BMP under just that name, and an empty
// format is remembered.
TEST_F(StillExport, APictureIsTheFrameThePreviewShowsAtTheMovieSize) {
    Open();
    const struct {
        const char* name;
        const char* format;
        const char* remembered;
    } cases[] = {{"still.png", "PNG", "png"}, {"still.JPG", "JPEG", "JPG"}, {"still.tif", "TIFF", "tif"},
                 {"noext", "BMP3", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const core::FolderItem file = Out(QString::fromLatin1(c.name));
        ASSERT_TRUE(Local::EXPORT->ExportFrame(file));
        const auto result = testsupport::RunCommand({"identify", "-format", "%m %wx%h", file.NativePath().toStdString()});
        EXPECT_EQ(result.out, std::string(c.format) + " 64x48");
        EXPECT_EQ(Local::PROF->StillImageFormat(), QString::fromLatin1(c.remembered));
    }
    // The centre pixel, halfway from red to blue: 255 / 2 is about 128 in both channels, with 3
    // allowed for rounding.
    const QRgb middle = QImage(Out(QStringLiteral("still.png")).NativePath()).pixel(32, 24);
    EXPECT_NEAR(qRed(middle), 128, 3) << std::hex << middle;
    EXPECT_NEAR(qBlue(middle), 128, 3);
}

TEST_F(StillExport, AnEditFrameFileHoldsTheInBetweenDotsAndItsPngBesideIt) {
    Open();
    const core::FolderItem file = Out(QStringLiteral("mid.BLE"));
    // This text is no picture, so the size read below can only come from a PNG that the export
    // wrote over it.
    profiletest::WriteFile(Out(QStringLiteral("mid.png")), "an older picture");
    ASSERT_TRUE(Local::EXPORT->ExportFrame(file));
    EXPECT_EQ(OutNames(), (QStringList{QStringLiteral("mid.BLE"), QStringLiteral("mid.png")}));
    // After a single edit frame the profile holds the picture's format and not "BLE"; an image
    // sequence of edit frames leaves "ble" there.
    EXPECT_EQ(Local::PROF->StillImageFormat(), QStringLiteral("png"));
    const auto size = testsupport::IdentifySize(Out(QStringLiteral("mid.png")).NativePath().toStdString());
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, kWidth);

    FramePack frame;
    Local::FrameView view;
    EXPECT_EQ(EditFrameFiles::Read(file, frame, view), EditFrameFiles::kVersion);
    EXPECT_EQ(frame.File, Out(QStringLiteral("mid.png")));
    EXPECT_EQ(frame.SourceWidth(), kWidth);
    EXPECT_EQ(frame.SourceHeight(), kHeight);
    ASSERT_EQ(frame.DotCount(), 4);
    // The dots lie at the quarter points of the 64 x 48 frame, in pixels: 16 and 48 across, 12 and
    // 36 down.
    const float expected[4][2] = {{16, 12}, {48, 12}, {16, 36}, {48, 36}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(frame.PT[size_t(i)].x, expected[i][0], 0.01) << i;
        EXPECT_NEAR(frame.PT[size_t(i)].y, expected[i][1], 0.01) << i;
        EXPECT_EQ(frame.PT[size_t(i)].Status, 1);
    }
    EXPECT_EQ(frame.TotalCL, 0);
    EXPECT_EQ(view.ViewMode, Local::NOWSEQ->ViewMode());
}

TEST_F(StillExport, ADotFileHoldsOneLineADotAndNoPicture) {
    Open();
    // The dots are those of the frame the engine drew last.
    clsMovie& movie = *Local::MORPH;
    // The frame has to be rendered between the start and the end call. The export comes after both
    // and still finds the dots of that frame.
    ASSERT_TRUE(Declares::libMorphRenderStart(false, movie.Width(), movie.Height(), 1));
    ASSERT_TRUE(movie.RenderOneFrameKernel(0.5f, 0.5f, 0.5f, true, true, true, true, true));
    Declares::libMorphRenderEnd();
    const core::FolderItem file = Out(QStringLiteral("dots.bld"));
    ASSERT_TRUE(Local::EXPORT->ExportFrame(file));
    // Unlike an edit-frame file, a dot file brings no PNG with it.
    EXPECT_EQ(OutNames(), QStringList{QStringLiteral("dots.bld")});
    EXPECT_EQ(profiletest::ReadFile(file), QByteArray("   16.00000    12.00000\n   48.00000    12.00000\n"
                                                      "   16.00000    36.00000\n   48.00000    36.00000\n"));
    EXPECT_EQ(Local::PROF->StillImageFormat(), QStringLiteral("bld"));
}

// Both formats leave no file when there are no dots, but they report it differently: the edit
// frame returns false, the dot file true. A caller cannot take true as proof that a file exists.
// The skipped dot file still sets the remembered format.
TEST_F(StillExport, WithoutDotsTheEditFrameFailsAndTheDotFileIsSkipped) {
    Open(false);
    EXPECT_FALSE(Local::EXPORT->ExportFrame(Out(QStringLiteral("none.ble"))));
    EXPECT_TRUE(Local::EXPORT->ExportFrame(Out(QStringLiteral("none.bld"))));
    EXPECT_EQ(OutNames(), QStringList{});
    EXPECT_EQ(Local::PROF->StillImageFormat(), QStringLiteral("bld"));
}

}  // namespace
}  // namespace exporttest

namespace exporttest {
namespace {

TEST_F(StillExport, AnImageSequenceOfEditFramesOrDotFilesWritesOneAFrame) {
    Open();
    clsExport& exporter = *Local::EXPORT;
    Local::PROF->ExportFormat(clsExport::kImages);
    exporter.ExportHub(clsExport::kImages, 0, 0, Out(QStringLiteral("e.ble")));
    ASSERT_EQ(exporter.ErrorCode(), clsExport::kSuccessful);
    QStringList expected;
    // Sequence 0 has 8 frames (two still, five of the morph, one still), so the numbers have one
    // digit, and each frame gives a pair of files.
    for (int n = 1; n <= 8; ++n) expected << QStringLiteral("e%1.ble").arg(n) << QStringLiteral("e%1.png").arg(n);
    expected.sort();
    EXPECT_EQ(OutNames(), expected);
    FramePack frame;
    Local::FrameView view;
    EditFrameFiles::Read(Out(QStringLiteral("e5.ble")), frame, view);
    EXPECT_EQ(frame.File, Out(QStringLiteral("e5.png")));
    EXPECT_EQ(frame.DotCount(), 4);
    // The results count only the edit-frame files, not the PNGs beside them. That is why erasing
    // them below leaves 8 of the 16 files, all of them pictures.
    EXPECT_EQ(exporter.ResultFiles().size(), 8);
    EXPECT_EQ(Local::PROF->StillImageFormat(), QStringLiteral("ble"));

    // Erasing the results removes the files the run names, and nothing else.
    EXPECT_TRUE(exporter.EraseResults());
    EXPECT_EQ(OutNames().size(), 8);
    for (const QString& name : OutNames()) EXPECT_TRUE(name.endsWith(QStringLiteral(".png"))) << name.toStdString();

    // Sequence 1 alone has 7 frames and is numbered from one again, so d7 is its last file and d8
    // must not exist. The extension keeps its capitals in the written names.
    exporter.ExportHub(clsExport::kImages, 1, 1, Out(QStringLiteral("d.BLD")));
    ASSERT_EQ(exporter.ErrorCode(), clsExport::kSuccessful);
    EXPECT_EQ(profiletest::ReadFile(Out(QStringLiteral("d7.BLD"))),
              QByteArray("   16.00000    12.00000\n   48.00000    12.00000\n   16.00000    36.00000\n   48.00000    36.00000\n"));
    EXPECT_FALSE(Out(QStringLiteral("d8.BLD")).Exists());
}

}  // namespace
}  // namespace exporttest
