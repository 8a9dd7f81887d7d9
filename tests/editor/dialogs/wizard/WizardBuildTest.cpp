// The wizard's list build on the real engine off screen: the sequences that two, three and five
// files make for a sequence morph and a layer morph, the dots carried across and paired for pictures
// and edit-frame files, unreadable files ending the build with an empty project, and the saved
// result read back by project_tool; and the frames a built project exports and previews, pixel for
// pixel the ones kept from before the key frames let go of pictures they do not show.
#include "editor/dialogs/WizardBuild.h"

#include "editor/edit/EditNeighbours.h"
#include "editor/edit/EditProjectHost.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/ModelHost.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/project/file/EditFrameFile.h"
#include "tests/editor/edit/StandInProjectHost.h"
#include "tests/editor/edit/StandInEditModelHost.h"
#include "tests/editor/edit/DeclineQuestions.h"
#include "tests/editor/edit/RealEditFixture.h"
#include "tests/support/OwnTool.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace edittest {
namespace {

// Keeps error texts in a list where a test can read them, the newest last.
class MessagesHost : public edittest::StandInProjectHost {
public:
    QStringList errors;
    void ShowError(const QString& text) override { errors << text; }
};

// The storyboard: shown by the View command, rows appended as sequences are finished.
class StoryboardHost : public OffscreenEditHost {
public:
    using OffscreenEditHost::OffscreenEditHost;
    bool StoryboardVisible() const override { return visible; }
    // Item 7 flips the storyboard and other items are ignored. Toggles are counted apart from the
    // flag, so a test can tell a storyboard that was never touched from one switched on and off
    // again.
    void MenuViewFunc(int32_t item) override {
        if (item == 7) {
            visible = !visible;
            ++toggles;
        }
    }
    void SeqLocateList() override { ++locates; }
    bool visible = false;
    int toggles = 0, locates = 0;
};

class RowsHost : public edittest::StandInEditModelHost {
public:
    // Keeps the row numbers in the order of the calls, so both the number of appended rows and
    // their order can be compared.
    void SeqAppendList(int32_t lastRow) override { rows.push_back(lastRow); }
    std::vector<int32_t> rows;
};

struct Dot {
    float x, y;
    Local::KEYPOINT_STATUS status;
};

// Edit-frame files are written with the same global editor that the build fills, and EditFrame
// ends by clearing it. A test therefore writes its input files first, then calls Build, and only
// then looks at Movie and Frame.
class WizardBuild : public RealEditFixture {
protected:
    void SetUp() override {
        RealEditFixture::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // asked for here before the globals below are used.
        if (HasFatalFailure()) return;
        // A name before :: is looked up among namespaces and types only, so this reaches the
        // namespace although the fixture has a method Edit() too.
        Edit::SetProjectHost(mMessages);
        Edit::SetHost(mStory);
        Model::SetHost(mRows);
        mStory->InitView();
        // Tests start with dot synchronisation on; the one that needs it off sets it itself.
        Local::PROF->AddDotSync(true);
        // The loader's own questions (look for a picture that cannot be read?) are declined.
        edittest::DeclineQuestions(mDecline);
    }
    void TearDown() override {
        // Stopped before the base class takes the editor down, so the timer cannot fire in the
        // middle of that.
        mDecline.stop();
        Edit::SetProjectHost(nullptr);
        RealEditFixture::TearDown();
    }
    clsEdit& Edit() { return *Local::EDIT; }
    clsMovie& Movie() { return *Local::MORPH; }
    core::FolderItem Doc(const QString& name) const { return mSandbox.Documents().Child(name); }
    // A picture of one flat colour in the sandbox; the suffix of the name picks the file format.
    core::FolderItem Picture(const QString& name, int w = 200, int h = 120, QColor colour = Qt::darkCyan) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        const core::FolderItem file = Doc(name);
        EXPECT_TRUE(image.save(file.NativePath()));
        return file;
    }
    // Widths grow by 8 from 160, so the pictures of one list differ in size as well as in name: p0
    // is 160 wide, p1 168, p2 176.
    std::vector<core::FolderItem> Pictures(int n) {
        std::vector<core::FolderItem> files;
        for (int i = 0; i < n; ++i) files.push_back(Picture(QStringLiteral("p%1.png").arg(i), 160 + 8 * i, 120));
        return files;
    }
    // An edit-frame file of a picture with these dots, written from image 1 of a scratch project.
    core::FolderItem EditFrame(const QString& name, const std::vector<Dot>& dots,
                               const std::vector<std::pair<int, int>>& lines = {}) {
        const core::FolderItem picture = Picture(name + QStringLiteral(".png"));
        // Index 0 is image 1. The picture stays on disk beside the edit-frame file under the same
        // name with .png added.
        EXPECT_TRUE(Edit().SetEditFrame(0, picture)) << mMessages->errors.join('\n').toStdString();
        clsFrame& f = *Local::EF[0];
        for (const Dot& d : dots) EXPECT_TRUE(f.DotAdd(d.x, d.y, d.status));
        // Emptied first, so that the file holds exactly the lines given, whatever adding the dots
        // has left here.
        f.CL.clear();
        for (auto [a, b] : lines) {
            Local::CONNECTLINE line;
            line.Dot0 = int16_t(a);
            line.Dot1 = int16_t(b);
            f.CL.push_back(line);
        }
        // The count is a field of its own beside the vector; filling CL directly does not update
        // it.
        f.TotalCL = int32_t(f.CL.size());
        const core::FolderItem file = Doc(name + QStringLiteral(".ble"));
        EXPECT_TRUE(Edit().ExportBLE(file, 0, false));
        // Leaves the editor empty, so the next file or build does not start on this picture and
        // its dots.
        Edit().Clear();
        return file;
    }
    // Dots on a slanting line, the last ones being placeholders: Dots(8, 2) makes 0 to 5 unpaired
    // and 6 and 7 dummies. From dot 15 on, at y 125, they lie below the default picture of 120
    // rows, and DotAdd is still expected to take them.
    static std::vector<Dot> Dots(int n, int dummies = 0) {
        std::vector<Dot> dots;
        for (int i = 0; i < n; ++i)
            dots.push_back({10.0f + 12 * i, 20.0f + 7 * i, i >= n - dummies ? Local::Dummy : Local::Unpaired});
        return dots;
    }
    // Photograph-like pictures, each a little different: gradients under hard-edged blocks.
    std::vector<core::FolderItem> Photographs(int n) {
        // Red grows to the right and green downwards, while blue switches between two levels in
        // blocks of 30 pixels. Picture i shifts the blocks by 37 * i pixels and brings the levels
        // closer: 200 and 40 for the first, 140 and 85 for the fourth. The kept digests depend on
        // these formulas.
        std::vector<core::FolderItem> files;
        for (int i = 0; i < n; ++i) {
            QImage image(240, 180, QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, qRgb((x * 255) / 240, (y * 255) / 180,
                                              (((x + 37 * i) / 30 + y / 30) % 2) ? 200 - 20 * i : 40 + 15 * i));
            const core::FolderItem file = Doc(QStringLiteral("photo%1.jpg").arg(i));
            // JPEG loses detail, so the quality is part of what the digests cover, just like the
            // pixels drawn above.
            EXPECT_TRUE(image.save(file.NativePath(), "JPEG", 90));
            files.push_back(file);
        }
        return files;
    }
    // Null when the sequence has no such key frame, as for a file left without a partner. The
    // indices are not checked, so tests assert SeqTotal before they ask for later sequences.
    const clsFrame* Frame(int seq, int k) { return Movie().Seq[size_t(seq)]->SF[size_t(k)].get(); }
    static int Count(const clsFrame& f, Local::KEYPOINT_STATUS status) {
        int n = 0;
        // Goes by DotCount, not by the size of PT, so entries beyond the dots in use would not be
        // counted.
        for (int i = 0; i < f.DotCount(); ++i) n += f.PT[size_t(i)].Status == status ? 1 : 0;
        return n;
    }
    Wizard::BuildResult Build(int task, const std::vector<core::FolderItem>& files) {
        // Cleared first, so the last error belongs to this build and not to an earlier one in the
        // same test.
        mMessages->errors.clear();
        return Wizard::BuildListProject(task, files);
    }

    // The hosts are shared with the fixture so that tests can read what was recorded. Only the
    // errors are cleared by Build; toggles and rows add up over several builds in one test.
    std::shared_ptr<MessagesHost> mMessages = std::make_shared<MessagesHost>();
    std::shared_ptr<StoryboardHost> mStory = std::make_shared<StoryboardHost>(mGL);
    std::shared_ptr<RowsHost> mRows = std::make_shared<RowsHost>();
    QTimer mDecline;
};

// With two files, chaining and pairing come to the same plan, so the only difference expected is
// the project type: 0 for task 2 and 1 for task 3.
TEST_F(WizardBuild, TwoFilesMakeOneSequenceForBothListTypes) {
    const std::vector<core::FolderItem> files = Pictures(2);
    for (int task : {2, 3}) {
        ASSERT_EQ(Build(task, files), Wizard::BuildResult::Built) << mMessages->errors.join('\n').toStdString();
        EXPECT_EQ(Movie().SeqTotal, 1);
        EXPECT_EQ(Movie().ProjectType, task - 2);
        // Both pointers are asserted here because the lines below dereference them.
        ASSERT_TRUE(Frame(0, 0) && Frame(0, 1));
        EXPECT_EQ(Frame(0, 0)->File.NativePath(), files[0].NativePath());
        EXPECT_EQ(Frame(0, 1)->File.NativePath(), files[1].NativePath());
        EXPECT_EQ(mStory->toggles, 0);  // one sequence does not force the storyboard
        // The project has taken a size from its pictures; after a failed build the width is
        // expected to be 0.
        EXPECT_GT(Movie().Width(), 0);
    }
}

TEST_F(WizardBuild, ThreeFilesChainOrPairAsTheTypeSays) {
    const std::vector<core::FolderItem> files = Pictures(3);
    ASSERT_EQ(Build(2, files), Wizard::BuildResult::Built);
    ASSERT_EQ(Movie().SeqTotal, 2);
    // File 1 ends the first sequence and starts the second, as the chained plan (0, 1), (1, 2)
    // asks.
    EXPECT_EQ(Frame(0, 1)->File.NativePath(), files[1].NativePath());
    EXPECT_EQ(Frame(1, 0)->File.NativePath(), files[1].NativePath());
    EXPECT_EQ(Frame(1, 1)->File.NativePath(), files[2].NativePath());
    EXPECT_NE(Frame(0, 1), Frame(1, 0));  // a shared file is loaded into each sequence's own frame
    EXPECT_TRUE(mStory->visible);
    // One row per sequence, in order. This is checked before the second build, which would add its
    // own rows to the same list.
    EXPECT_EQ(mRows->rows, (std::vector<int32_t>{0, 1}));
    // The build goes back to the first sequence after filling the last one.
    EXPECT_EQ(Local::NOWSEQ, Movie().Seq[0]);

    // Built on top of the previous project without clearing it by hand: the count must be 2 again,
    // not 4, so the build replaces what was there.
    ASSERT_EQ(Build(3, files), Wizard::BuildResult::Built);
    ASSERT_EQ(Movie().SeqTotal, 2);
    EXPECT_EQ(Movie().ProjectType, 1);
    EXPECT_EQ(Frame(1, 0)->File.NativePath(), files[2].NativePath());
    // Three files leave the third without a partner, and its sequence keeps an empty second place.
    EXPECT_EQ(Frame(1, 1), nullptr);
}

// The number of files is checked before the open project is cleared, so a list that is too short
// costs the user nothing: the picture loaded here is still there after both calls.
TEST_F(WizardBuild, FewerThanTwoFilesTouchNothing) {
    ASSERT_TRUE(Edit().SetEditFrame(0, Picture(QStringLiteral("kept.png"))));
    EXPECT_EQ(Build(2, Pictures(1)), Wizard::BuildResult::TooFew);
    EXPECT_EQ(Build(3, {}), Wizard::BuildResult::TooFew);
    EXPECT_TRUE(Edit().HasFrame(0));
}

// Pictures bring no dots of their own, and the build must not invent any in the eight key frames
// of the four sequences.
TEST_F(WizardBuild, FivePicturesCarryNoDots) {
    ASSERT_EQ(Build(2, Pictures(5)), Wizard::BuildResult::Built);
    ASSERT_EQ(Movie().SeqTotal, 4);
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 2; ++k) EXPECT_EQ(Frame(s, k)->DotCount(), 0) << s << " " << k;
}

// With synchronisation on, the carried dots are paired on both sides. With it off, the source's
// dots stay unpaired and the target gets dummies, though the number and the places are the same.
TEST_F(WizardBuild, AnEditFrameSourceHandsItsDotsToAPictureTarget) {
    const core::FolderItem ble = EditFrame(QStringLiteral("five"), Dots(5));
    // Twice the default 200 by 120 of the edit frame's picture, which is what the factor 2 below
    // rests on.
    const core::FolderItem target = Picture(QStringLiteral("target.png"), 400, 240);
    for (bool sync : {true, false}) {
        Local::PROF->AddDotSync(sync);
        ASSERT_EQ(Build(2, {ble, target}), Wizard::BuildResult::Built) << mMessages->errors.join('\n').toStdString();
        const clsFrame& f0 = *Frame(0, 0);
        const clsFrame& f1 = *Frame(0, 1);
        ASSERT_EQ(f0.DotCount(), 5) << sync;
        ASSERT_EQ(f1.DotCount(), 5) << sync;
        EXPECT_EQ(Count(f0, sync ? Local::Paired : Local::Unpaired), 5) << sync;
        EXPECT_EQ(Count(f1, sync ? Local::Paired : Local::Dummy), 5) << sync;
        // The same places relative to each frame: the target is twice as large.
        EXPECT_NEAR(f1.PT[3].x, 2 * f0.PT[3].x, 1.0f);
        // Dot 3 is written at y 41, so its counterpart is expected near 82; one pixel is allowed
        // for rounding.
        EXPECT_NEAR(f1.PT[3].y, 2 * f0.PT[3].y, 1.0f);
    }
}

// The opposite direction is not symmetrical: synchronisation is on here too, yet the target's dots
// stay unpaired and the picture source gets dummies instead of paired dots.
TEST_F(WizardBuild, APictureSourceGetsPlaceholdersForAnEditFrameTarget) {
    const core::FolderItem ble = EditFrame(QStringLiteral("four"), Dots(4));
    ASSERT_EQ(Build(2, {Picture(QStringLiteral("source.png")), ble}), Wizard::BuildResult::Built);
    const clsFrame& f0 = *Frame(0, 0);
    const clsFrame& f1 = *Frame(0, 1);
    EXPECT_EQ(f1.DotCount(), 4);
    EXPECT_EQ(Count(f1, Local::Unpaired), 4);
    EXPECT_EQ(f0.DotCount(), 4);
    EXPECT_EQ(Count(f0, Local::Dummy), 4);
}

TEST_F(WizardBuild, TwoEditFramesPairTheirPlacedDotsAndDropPlaceholders) {
    const core::FolderItem six = EditFrame(QStringLiteral("six"), Dots(6));
    // Six placed dots and two placeholders. The placed ones pair with the six of the source, and
    // dots 6 and 7 are dropped instead of adding two dots to the source.
    const core::FolderItem eight = EditFrame(QStringLiteral("eight"), Dots(8, 2));
    ASSERT_EQ(Build(2, {six, eight}), Wizard::BuildResult::Built);
    const clsFrame& f0 = *Frame(0, 0);
    const clsFrame& f1 = *Frame(0, 1);
    EXPECT_EQ(f0.DotCount(), 6);
    EXPECT_EQ(f1.DotCount(), 6);
    EXPECT_EQ(Count(f0, Local::Paired), 6);
    EXPECT_EQ(Count(f1, Local::Paired), 6);
    // The key frame still knows which edit-frame file it came from, not just the picture inside.
    EXPECT_EQ(f0.BLEFile().Name(), QStringLiteral("six.ble"));
}

// The lines of a key frame as sorted dot pairs.
std::set<std::pair<int, int>> LinesOf(const clsFrame& f) {
    // A set, so a line stored twice counts once and the order in the key frame does not matter.
    std::set<std::pair<int, int>> lines;
    // Sorting makes (1, 0) and (0, 1) the same line. std::minmax returns references to its
    // temporary arguments; they last only to the end of the statement, by which time insert has
    // copied the values.
    for (int32_t i = 0; i < f.LineCount(); ++i)
        lines.insert(std::minmax(int(f.CL[size_t(i)].Dot0), int(f.CL[size_t(i)].Dot1)));
    return lines;
}

TEST_F(WizardBuild, TwoEditFramesKeepTheLinesOfBothFiles) {
    // The source's lines join dots 0-1-2, the target's 3-4 and one that the source has too (1-0).
    const core::FolderItem source = EditFrame(QStringLiteral("src"), Dots(6), {{0, 1}, {1, 2}});
    const core::FolderItem target = EditFrame(QStringLiteral("dst"), Dots(6), {{3, 4}, {1, 0}});
    // Four lines go in and three come out, because (1, 0) of the target is (0, 1) of the source.
    // Both key frames must show the joined set, for either list type.
    const std::set<std::pair<int, int>> both{{0, 1}, {1, 2}, {3, 4}};
    for (int task : {2, 3}) {
        ASSERT_EQ(Build(task, {source, target}), Wizard::BuildResult::Built) << mMessages->errors.join('\n').toStdString();
        EXPECT_EQ(LinesOf(*Frame(0, 0)), both) << task;
        EXPECT_EQ(LinesOf(*Frame(0, 1)), both) << task;
    }
    // A line to a placeholder that the pairing drops goes with it; the source's lines stay.
    const core::FolderItem six = EditFrame(QStringLiteral("six"), Dots(6), {{2, 3}});
    // Dots 6 and 7 are this file's placeholders, so line (6, 7) disappears with them, while (0, 5)
    // joins two placed dots and is carried over to the source.
    const core::FolderItem eight = EditFrame(QStringLiteral("eight"), Dots(8, 2), {{6, 7}, {0, 5}});
    ASSERT_EQ(Build(2, {six, eight}), Wizard::BuildResult::Built);
    EXPECT_EQ(LinesOf(*Frame(0, 0)), (std::set<std::pair<int, int>>{{0, 5}, {2, 3}}));
    EXPECT_EQ(LinesOf(*Frame(0, 1)), (std::set<std::pair<int, int>>{{0, 5}, {2, 3}}));
}

TEST_F(WizardBuild, PlaceholdersOfALoneSourceBecomeUnpairedDots) {
    // Three placed dots and two placeholders. As the third file of a paired list it has no
    // partner, so there is nothing for a dummy to stand against, and all five are expected as
    // unpaired dots.
    const core::FolderItem ble = EditFrame(QStringLiteral("lone"), Dots(5, 2));
    ASSERT_EQ(Build(3, {Picture(QStringLiteral("a.png")), Picture(QStringLiteral("b.png")), ble}),
              Wizard::BuildResult::Built);
    const clsFrame& lone = *Frame(1, 0);
    EXPECT_EQ(Frame(1, 1), nullptr);
    EXPECT_EQ(lone.DotCount(), 5);
    EXPECT_EQ(Count(lone, Local::Unpaired), 5);
}

TEST_F(WizardBuild, AnUnreadableFileEndsTheBuildWithAnEmptyProject) {
    const core::FolderItem junk = Doc(QStringLiteral("junk.png"));
    {
        QFile f(junk.NativePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture at all");
    }
    const core::FolderItem damaged = Doc(QStringLiteral("damaged.ble"));
    {
        QFile f(damaged.NativePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("BLE but not really");
    }
    const core::FolderItem good = EditFrame(QStringLiteral("good"), Dots(3));
    const core::FolderItem missing = Doc(QStringLiteral("gone.ble"));
    // The good file as version 9, older than the reader takes.
    const core::FolderItem old = Doc(QStringLiteral("old.ble"));
    {
        QFile in(good.NativePath());
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        // The version is read from bytes 12 to 15, so the file has to be longer than that.
        ASSERT_GT(bytes.size(), 16);
        // Makes sure that the number at this offset really is the version before it is
        // overwritten; if the layout changes, the test stops here instead of damaging some other
        // field.
        ASSERT_EQ(qFromLittleEndian<int32_t>(bytes.constData() + 12), EditFrameFiles::kVersion);
        qToLittleEndian<int32_t>(EditFrameFiles::kOldestVersion - 1, bytes.data() + 12);
        QFile out(old.NativePath());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    std::vector<core::FolderItem> pictures = Pictures(4);
    // A good edit frame read first: its record must not stand in for a later one that fails.
    for (const core::FolderItem& bad : {junk, damaged, missing, old}) {
        // The bad file is third, so a readable pair comes before it. The checks below thus show
        // that work already done is taken back too, and each pass starts from the empty project
        // that the failure before it left.
        const std::vector<core::FolderItem> list{good, pictures[1], bad, pictures[3]};
        ASSERT_EQ(Build(2, list), Wizard::BuildResult::Failed) << bad.Name().toStdString();
        // A picture the decoder refused says why on a line of its own; an edit-frame file has no
        // decoder's words.
        const QString why = bad == junk ? QStringLiteral("\n") + bad.NativePath() + QStringLiteral(": not a JPEG, PNG, GIF, TIFF, PSD, BMP or TGA file")
                                      : QString();
        EXPECT_EQ(mMessages->errors.last(),
                  QStringLiteral("The file \"%1\" cannot be loaded.").arg(bad.NativePath()) + why);
        EXPECT_FALSE(Edit().HasFrame(0)) << bad.Name().toStdString();
        EXPECT_FALSE(Edit().HasFrame(1)) << bad.Name().toStdString();
        // An empty project may still hold one sequence, so both 0 and 1 are accepted.
        EXPECT_LE(Movie().SeqTotal, 1);
        EXPECT_EQ(Movie().Width(), 0);
    }
}

// The first ten dots pair up. The rest of the source's dots stay unpaired and get dummies in the
// target, which fills the target exactly to the limit: ten paired plus kMaxDots - 10 dummies.
TEST_F(WizardBuild, PairingAtTheDotLimitKeepsEveryDot) {
    const core::FolderItem full = EditFrame(QStringLiteral("full"), Dots(Local::kMaxDots));
    const core::FolderItem ten = EditFrame(QStringLiteral("ten"), Dots(10));
    ASSERT_EQ(Build(2, {full, ten}), Wizard::BuildResult::Built) << mMessages->errors.join('\n').toStdString();
    const clsFrame& f0 = *Frame(0, 0);
    const clsFrame& f1 = *Frame(0, 1);
    EXPECT_EQ(f0.DotCount(), Local::kMaxDots);
    EXPECT_EQ(f1.DotCount(), Local::kMaxDots);
    EXPECT_EQ(Count(f0, Local::Paired), 10);
    EXPECT_EQ(Count(f0, Local::Unpaired), Local::kMaxDots - 10);
    EXPECT_EQ(Count(f1, Local::Dummy), Local::kMaxDots - 10);
}

TEST_F(WizardBuild, AnEditFrameWithMoreDotsThanAFrameHoldsIsRefused) {
    const core::FolderItem good = EditFrame(QStringLiteral("base"), Dots(3));
    FramePack record;
    Local::FrameView view{};
    // Reading a good file gives a complete record and view, so that the number of dots is the only
    // thing out of bounds in the file written below.
    EditFrameFiles::Read(good, record, view);
    // One dot above the limit. The count is set before the loop, which runs up to it.
    record.DotCount(Local::kMaxDots + 1);
    for (int i = 0; i < record.DotCount(); ++i) record.PT[size_t(i)] = {float(i % 100), float(i / 100), 1, 0, 0, 0};
    const core::FolderItem crowded = Doc(QStringLiteral("crowded.ble"));
    EditFrameFiles::Write(crowded, record, view, nullptr);
    // The first picture can be loaded, but the refused second file must still leave the project
    // without it.
    ASSERT_EQ(Build(2, {Picture(QStringLiteral("first.png")), crowded}), Wizard::BuildResult::Failed);
    EXPECT_EQ(mMessages->errors.last(), QStringLiteral("The file \"%1\" cannot be loaded.").arg(crowded.NativePath()));
    EXPECT_FALSE(Edit().HasFrame(0));
    EXPECT_EQ(Movie().Width(), 0);
}

TEST_F(WizardBuild, TheSavedProjectReadsBackAsBuilt) {
    const core::FolderItem ble = EditFrame(QStringLiteral("first"), Dots(4));
    std::vector<core::FolderItem> files = Pictures(3);
    // The edit frame goes to the front, so the pairs are the edit frame with p0, and p1 with p2.
    files.insert(files.begin(), ble);
    ASSERT_EQ(Build(3, files), Wizard::BuildResult::Built);
    const core::FolderItem saved = Doc(QStringLiteral("built.blp"));
    ASSERT_TRUE(Edit().ProjectSave(saved, false)) << mMessages->errors.join('\n').toStdString();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The tool runs as a process of its own and takes its data folder from the environment; this
    // keeps it inside the sandbox.
    env.insert(QStringLiteral("XDG_DATA_HOME"), mSandbox.Data().NativePath());
    const testsupport::OwnToolRun tool =
        testsupport::RunOwnTool(QStringLiteral(BV_PROJECT_TOOL), {QStringLiteral("--dump"), saved.NativePath()}, env, 60000);
    // The exit code and the output mean something only if the process came to its end, so this is
    // asserted first.
    ASSERT_TRUE(tool.finished);
    ASSERT_EQ(tool.exitCode, 0) << tool.err.toStdString();
    const QJsonObject dump = QJsonDocument::fromJson(tool.out).object();
    const QJsonArray sequences = dump[QStringLiteral("sequences")].toArray();
    ASSERT_EQ(sequences.size(), 2);
    const QJsonArray first = sequences[0].toObject()[QStringLiteral("keyFrames")].toArray();
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0].toObject()[QStringLiteral("dots")].toArray().size(), 4);
    // The second key frame is a plain picture; its four dots were carried over by the build and
    // must survive saving.
    EXPECT_EQ(first[1].toObject()[QStringLiteral("dots")].toArray().size(), 4);
    const QJsonArray second = sequences[1].toObject()[QStringLiteral("keyFrames")].toArray();
    // A null entry would also turn into an empty array of dots, so the next check alone could not
    // tell a missing key frame from one without dots.
    EXPECT_FALSE(second[0].isNull());
    EXPECT_EQ(second[0].toObject()[QStringLiteral("dots")].toArray().size(), 0);
}

// One digest of the pixels of a run of pictures, in order.
class PixelDigest {
public:
    // Pictures are brought to one format first, so equal pixels give an equal digest however they
    // were stored. The size goes in before the pixels, or pictures of 2 by 8 and 4 by 4 with the
    // same data would look alike. Numbers are hashed as they lie in memory, so a digest holds for
    // one byte order.
    void Add(const QImage& picture) {
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        const int w = argb.width(), h = argb.height();
        mHash.addData(QByteArrayView(reinterpret_cast<const char*>(&w), sizeof w));
        mHash.addData(QByteArrayView(reinterpret_cast<const char*>(&h), sizeof h));
        for (int y = 0; y < h; ++y)
            mHash.addData(QByteArrayView(reinterpret_cast<const char*>(argb.constScanLine(y)), qsizetype(w) * 4));
        ++mCount;
    }
    std::string Hex() { return mHash.result().toHex().toStdString(); }
    int Count() const { return mCount; }

private:
    QCryptographicHash mHash{QCryptographicHash::Sha1};
    int mCount = 0;
};

// Kept from the build before key frames let their pictures go: the exported frames of the four
// photographs' sequence morph, and its previews.
constexpr const char* kExportedFrames = "32cbd7c4f55bf6c6eaf9ee4862fa13bbcb5b3580";
// Covers five shots in the order the test takes them; changing the order, the position or the
// photographs changes it.
constexpr const char* kPreviews = "1e8f1e07e46666d98da17742b32fd5ff0bc685e8";

TEST_F(WizardBuild, ABuiltProjectExportsTheFramesKeptFromBefore) {
    ASSERT_EQ(Build(2, Photographs(4)), Wizard::BuildResult::Built) << mMessages->errors.join('\n').toStdString();
    ASSERT_EQ(Movie().SeqTotal, 3);
    const core::FolderItem saved = Doc(QStringLiteral("photos.blp"));
    ASSERT_TRUE(Edit().ProjectSave(saved, false)) << mMessages->errors.join('\n').toStdString();
    const QString out = Doc(QStringLiteral("frames")).NativePath();
    ASSERT_TRUE(QDir().mkpath(out));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), mSandbox.Data().NativePath());
    // Lets the exporter run on a machine without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const testsupport::OwnToolRun tool = testsupport::RunOwnTool(
        QStringLiteral(BV_EXPORT_PROJECT),
        {saved.NativePath(), QStringLiteral("images-png"), out + QStringLiteral("/frame.png"), QStringLiteral("--quiet")},
        env, 120000);
    ASSERT_TRUE(tool.finished);
    ASSERT_EQ(tool.exitCode, 0) << tool.err.toStdString();
    PixelDigest digest;
    // The digest depends on the order of the pictures, so the names are sorted explicitly.
    for (const QString& name : QDir(out).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        digest.Add(QImage(out + QLatin1Char('/') + name));
    // The number is compared apart from the pixels, so missing or extra frames can be told from
    // frames that look different.
    EXPECT_EQ(digest.Count(), 45);
    EXPECT_EQ(digest.Hex(), kExportedFrames) << digest.Count() << " frames";
}

TEST_F(WizardBuild, PreviewsOfSequencesThatLetGoOfTheirPicturesAreTheKeptOnes) {
    ASSERT_EQ(Build(2, Photographs(4)), Wizard::BuildResult::Built) << mMessages->errors.join('\n').toStdString();
    ASSERT_EQ(Movie().SeqTotal, 3);
    Movie().AutoAll = false;
    // Each sequence shown halfway, after every other sequence let go of its key frames' pictures
    // as memory protection does, and then once more on the way back.
    PixelDigest digest;
    // Sequences 0 and 1 come up twice, the second time after they were shown and then released, so
    // pictures that are loaded again must give the same pixels.
    for (int32_t n : {0, 1, 2, 1, 0}) {
        for (int32_t i = 0; i < Movie().SeqTotal; ++i)
            if (i != n) {
                // Both key frames are released before the switch, while the previous sequence is
                // still the current one. The sequence about to be shown is spared now, but after
                // the first pass it was already released in the pass before, so it has to get its
                // pictures back.
                Movie().Seq[size_t(i)]->ReleaseMemory(0);
                Movie().Seq[size_t(i)]->ReleaseMemory(1);
            }
        Movie().SeqSwitch(n);
        Movie().PosSeqPercent(0.5f);
        mStory->RenderPreview();
        const QImage& shot = mStory->shot;
        ASSERT_FALSE(shot.isNull());
        // Two distant points must differ, so a blank shot fails here with its own message and not
        // merely as a wrong digest at the end.
        EXPECT_NE(shot.pixel(shot.width() / 4, shot.height() / 4), shot.pixel(shot.width() * 3 / 4, shot.height() * 3 / 4));
        digest.Add(shot);
    }
    EXPECT_EQ(digest.Hex(), kPreviews);
}

}  // namespace
}  // namespace edittest
