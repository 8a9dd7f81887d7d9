// The sample projects the build installs in Resources/Samples, read as the editor reads them: one
// file for every sample item of the File menu (its caption without the first "&", plus ".blp"),
// each a version-11 project whose key frames name pictures of the samples folder, with paired dots
// inside those pictures, valid connect lines and a thumbnail strip; and the same bytes again when
// the build's two tools run a second time.
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/project/file/ProjectContent.h"
#include "tests/editor/QtPrinters.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/OwnTool.h"
#include "tests/support/TempDir.h"
#include "tools/samples/head_shape.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The application folder the build fills: Resources/ lies directly in it.
core::FolderItem BuiltApplication() { return core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)).Parent(); }

// The name a sample item opens: the caption with its first "&" taken out.
QString SampleName(const QString& caption) {
    QString name = caption;
    const qsizetype amp = name.indexOf(QLatin1Char('&'));
    if (amp >= 0) name.remove(amp, 1);
    return name;
}

struct SampleItem {
    const char* caption;
    int sequences;
    int projectType;
    bool warp;  // both key frames of every sequence show the same picture
};

// The sample items of the File menu's four Open Samples submenus.
constexpr SampleItem kItems[] = {
    {"&Butterfly", 1, 0, false},     {"&Dream", 1, 0, false},          {"&Girl", 1, 0, false},
    {"G&irl (Layer)", 2, 1, false},  {"Girl (&Shadow)", 1, 0, false},  {"&Head", 1, 0, false},
    {"&Cheetah", 1, 0, false},       {"&Miss", 1, 0, false},           {"M&onalisa", 1, 0, false},
    {"&Children", 3, 0, false},      {"Children (&Layer)", 3, 1, false},
    {"&Cat", 1, 0, true},            {"&Dog", 1, 0, true},
    {"&Baby Face", 4, 0, true},
};

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SampleProjects : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(mData.Path())));
        // Settings over the built application folder, so that "Samples/..." resolves as in the editor.
        const ProfilePlaces places{BuiltApplication(), core::FolderItem(QString::fromStdString(mData.Path())),
                                   core::FolderItem(QString::fromStdString(mData.Path()))};
        Local::PROF = std::make_shared<clsProfile>(places, clsProfile::NothingMade{});
    }
    void TearDown() override { Local::PROF.reset(); }

    core::FolderItem Samples() const { return Local::PROF->SamplesPath(); }

    testsupport::TempDir mData;
};

TEST_F(SampleProjects, CaptionsNameTheirFiles) {
    EXPECT_EQ(SampleName(QStringLiteral("&Cat")), QStringLiteral("Cat"));
    EXPECT_EQ(SampleName(QStringLiteral("Children (&Layer)")), QStringLiteral("Children (Layer)"));
    EXPECT_EQ(SampleName(QStringLiteral("M&onalisa")), QStringLiteral("Monalisa"));
    EXPECT_EQ(Samples(), BuiltApplication().Child(QStringLiteral("Resources")).Child(QStringLiteral("Samples")));
    for (const SampleItem& item : kItems) {
        const core::FolderItem file = Samples().Child(SampleName(QString::fromUtf8(item.caption)) + QStringLiteral(".blp"));
        EXPECT_TRUE(file.Exists()) << file.NativePath().toStdString();
    }
}

// The performance test and the diagnosis pages open "girl.blp" by that spelling: on a file system
// that tells letter cases apart it is a file of its own, the same project as "Girl.blp".
TEST_F(SampleProjects, LowerCaseGirlIsTheGirlSample) {
    const QByteArray girl = Bytes(Samples().Child(QStringLiteral("girl.blp")).NativePath());
    EXPECT_FALSE(girl.isEmpty());
    EXPECT_EQ(girl, Bytes(Samples().Child(QStringLiteral("Girl.blp")).NativePath()));
}

TEST_F(SampleProjects, EverySampleOpensWithPairedDotsOnItsPictures) {
    for (const SampleItem& item : kItems) {
        const QString name = SampleName(QString::fromUtf8(item.caption));
        SCOPED_TRACE(name.toStdString());
        ProjectContent project;
        ASSERT_EQ(OpenProjectContent(Samples().Child(name + QStringLiteral(".blp")), project, true), ProjectError::None);
        EXPECT_EQ(project.Head.ID, QStringLiteral("Blendivore"));
        EXPECT_EQ(project.Head.Version, 11);
        EXPECT_EQ(project.Movie.ProjectType, item.projectType);
        ASSERT_EQ(project.Movie.SeqTotal, item.sequences);
        ASSERT_EQ(project.Sequences.size(), size_t(item.sequences));
        EXPECT_GT(project.Movie.Width(), 0);
        EXPECT_GT(project.Movie.Height(), 0);
        int frames = -1;
        for (const auto& sequence : project.Sequences) {
            EXPECT_TRUE(sequence->Visible);
            EXPECT_GE(sequence->mFrames, 10);
            // A layer morph plays its layers together: they are equally long.
            if (item.projectType == 1 && frames >= 0) {
                EXPECT_EQ(sequence->mFrames, frames);
            }
            frames = sequence->mFrames;
            ASSERT_TRUE(sequence->Frames[0] && sequence->Frames[1]);
            const FramePack& source = *sequence->Frames[0];
            const FramePack& target = *sequence->Frames[1];
            EXPECT_EQ(source.File == target.File, item.warp);
            // A warp draws one key frame alone, warped (2 the source, 3 the target). The upper
            // layers of a layer morph are cut-out figures (PNG, with transparency) drawn with
            // morph type 1 over the lowest layer, an opaque picture.
            const bool upperLayer = item.projectType == 1 && sequence != project.Sequences.back();
            if (item.warp) {
                EXPECT_TRUE(sequence->mMorphType == 2 || sequence->mMorphType == 3) << sequence->mMorphType;
            } else {
                EXPECT_EQ(sequence->mMorphType, upperLayer ? 1 : 0);
            }
            for (const FramePack* frame : {&source, &target}) {
                const QImage picture(frame->File.NativePath());
                EXPECT_EQ(picture.hasAlphaChannel() && picture.pixelColor(0, 0).alpha() == 0, upperLayer)
                    << frame->File.NativePath().toStdString();
            }
            EXPECT_GE(source.DotCount(), 6);
            EXPECT_EQ(source.DotCount(), target.DotCount());
            EXPECT_EQ(source.LineCount(), target.LineCount());
            bool moved = false;
            for (const FramePack* frame : {&source, &target}) {
                // The picture lies in the samples folder, is stored by its portable name and has
                // the size the record gives (as an independent decoder reads it).
                EXPECT_EQ(frame->File.Parent(), Samples());
                EXPECT_EQ(Local::PROF->GetSystemPosFileName(frame->File), QStringLiteral("Samples/") + frame->File.Name());
                ASSERT_TRUE(frame->File.Exists()) << frame->File.NativePath().toStdString();
                const auto size = testsupport::IdentifySize(frame->File.NativePath().toStdString());
                ASSERT_TRUE(size);
                EXPECT_EQ(size->width, frame->SourceWidth());
                EXPECT_EQ(size->height, frame->SourceHeight());
                EXPECT_EQ(frame->mCrop.Zone.x2 - frame->mCrop.Zone.x1, float(frame->SourceWidth()));
                EXPECT_EQ(frame->mCrop.Zone.y2 - frame->mCrop.Zone.y1, float(frame->SourceHeight()));
                for (int32_t i = 0; i < frame->DotCount(); ++i) {
                    const Local::KEYPOINT& dot = frame->PT[size_t(i)];
                    EXPECT_EQ(dot.Status, 0) << i;
                    EXPECT_TRUE(dot.x > 0 && dot.x < frame->SourceWidth() && dot.y > 0 && dot.y < frame->SourceHeight())
                        << "dot " << i << " at " << dot.x << ", " << dot.y;
                    if (dot.x != source.PT[size_t(i)].x || dot.y != source.PT[size_t(i)].y) moved = true;
                }
                for (int32_t i = 0; i < frame->LineCount(); ++i) {
                    const Local::CONNECTLINE& line = frame->CL[size_t(i)];
                    EXPECT_TRUE(line.Dot0 >= 0 && line.Dot0 < frame->DotCount() && line.Dot1 >= 0 &&
                                line.Dot1 < frame->DotCount() && line.Dot0 != line.Dot1)
                        << "line " << i;
                }
            }
            EXPECT_TRUE(moved) << "the target's dots lie where the source's do";
        }
        // The thumbnail strip: 32 pixels high, one 32-pixel cell per different picture, 2 apart.
        ASSERT_TRUE(project.Thumb);
        const QImage strip = QImage::fromData(*project.Thumb, "PNG");
        ASSERT_FALSE(strip.isNull());
        EXPECT_EQ(strip.height(), 32);
        EXPECT_EQ((strip.width() + 2) % 34, 0) << strip.width();
        RemoveExtraction(project);
    }
}

// The dots sit on what the pictures show: in every head, the middle between the corner dots of
// each eye is the dark pupil, darker by far than the skin or fur at the top of the nose.
TEST_F(SampleProjects, HeadDotsSitOnTheDrawnEyes) {
    using samples::HeadPoints;
    constexpr int kLeftEye = HeadPoints::kOutline;
    constexpr int kRightEye = kLeftEye + HeadPoints::kEye;
    constexpr int kBridge = kRightEye + HeadPoints::kEye + 2 * HeadPoints::kBrow;
    int heads = 0;
    for (const SampleItem& item : kItems) {
        const QString name = SampleName(QString::fromUtf8(item.caption));
        ProjectContent project;
        ASSERT_EQ(OpenProjectContent(Samples().Child(name + QStringLiteral(".blp")), project), ProjectError::None);
        for (const auto& sequence : project.Sequences) {
            for (const auto& frame : sequence->Frames) {
                if (!frame || frame->DotCount() != HeadPoints::kCount) continue;
                const QImage picture(frame->File.NativePath());
                ASSERT_FALSE(picture.isNull());
                const auto lightness = [&](QPointF at) { return picture.pixelColor(at.toPoint()).lightness(); };
                const auto dot = [&](int i) { return QPointF(frame->PT[size_t(i)].x, frame->PT[size_t(i)].y); };
                for (const int eye : {kLeftEye, kRightEye}) {
                    const QPointF pupil = (dot(eye) + dot(eye + 2)) / 2;
                    // A shadow is dark all over: only its outline is drawn.
                    if (frame->File.Name().contains(QLatin1String("Shadow"))) continue;
                    EXPECT_LT(lightness(pupil) + 60, lightness(dot(kBridge)))
                        << name.toStdString() << " " << frame->File.Name().toStdString() << " eye " << eye;
                }
                ++heads;
            }
        }
    }
    EXPECT_GE(heads, 20);
}

// The build's tools run again into another application folder write the same bytes: pictures and
// projects alike (a project names its pictures relative to the samples folder, wherever it lies).
TEST_F(SampleProjects, TheToolsWriteTheSameBytesAgain) {
    testsupport::TempDir again;
    const QString application = QString::fromStdString(again.Path());
    const QString samples = application + QStringLiteral("/Resources/Samples");
    const testsupport::OwnToolRun pictures = testsupport::RunOwnTool(QStringLiteral(BV_MAKE_SAMPLE_PICTURES), {samples});
    ASSERT_TRUE(pictures.finished);
    ASSERT_EQ(pictures.exitCode, 0) << pictures.err.toStdString();
    const testsupport::OwnToolRun projects = testsupport::RunOwnTool(QStringLiteral(BV_MAKE_SAMPLE_PROJECTS), {application});
    ASSERT_TRUE(projects.finished);
    ASSERT_EQ(projects.exitCode, 0) << projects.err.toStdString();

    const QStringList made = QDir(samples).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(made, QDir(Samples().NativePath()).entryList(QDir::Files, QDir::Name));
    EXPECT_GE(made.size(), 15);
    for (const QString& name : made) {
        const QByteArray bytes = Bytes(samples + QLatin1Char('/') + name);
        EXPECT_FALSE(bytes.isEmpty()) << name.toStdString();
        EXPECT_TRUE(bytes == Bytes(Samples().Child(name).NativePath())) << name.toStdString();
    }
}

}  // namespace
