// Putting files into the two images and writing them out again, on the real engine: pictures into a
// missing or a loaded image with the other image's dots carried across (as placeholders, or paired
// when adding is synchronised), the same picture twice, unreadable pictures; edit-frame files and
// face-library items written byte for byte and read back with their views; the dot-data file; the
// edited picture through the engine checked by identify; the import dialog's start; swapping with
// undo and redo; and face-library names.
#include "tests/editor/edit/StandInProjectHost.h"
#include "tests/editor/edit/DeclineQuestions.h"
#include "tests/editor/edit/RealEditFixture.h"

#include "editor/edit/EditProjectHost.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/UISlider.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/SystemReason.h"
#include "tests/support/UnwritableFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QtEndian>

#include <unistd.h>

#include <cerrno>

namespace edittest {
namespace {

// Records messages and answers the open and save dialogs from what the test put in.
class FrameFilesHost : public edittest::StandInProjectHost {
public:
    // The texts in the order they came. Tests compare the whole list, which checks the number of
    // messages along with their wording.
    QStringList errors;
    // An item left at its default stands for a cancelled dialog.
    core::FolderItem openChoice, saveChoice;
    core::FolderItem openFolder;
    QString openName, openTitle, saveFilter;
    int32_t faceLibraryShown = 0;

    void ShowError(const QString& text) override { errors << text; }
    // Keeps what the controller proposed, so that a test can check the starting folder, the name
    // and the title even when the dialog is cancelled.
    core::FolderItem AskOpenPicture(const core::FolderItem& folder, const QString& name, const QString& title) override {
        openFolder = folder;
        openName = name;
        openTitle = title;
        return openChoice;
    }
    core::FolderItem AskSaveFile(const core::FolderItem&, const QString&, const QString& filter, const QString&) override {
        saveFilter = filter;
        return saveChoice;
    }
    void ShowFaceLibrary() override { ++faceLibraryShown; }
};

QByteArray Bytes(const core::FolderItem& file) {
    QFile f(file.NativePath());
    // A file that can't be opened gives an empty array, the same as an empty file, so a test has
    // to check the size or existence before it reads at an offset.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int32_t Int32At(const QByteArray& bytes, qsizetype at) {
    // Reads four bytes in the file's byte order, whatever the machine's own. The offset isn't
    // checked: at + 4 must lie within the array.
    return qFromLittleEndian<int32_t>(reinterpret_cast<const uchar*>(bytes.constData() + at));
}

// Runs the controller's file commands with real files in the sandbox's documents folder.
// FrameFilesHost stands in for the dialogs, and the undo history starts afresh after SetUp and
// after Seeded, so that LastStep describes the action under test.
class EditFrameFiles : public RealEditFixture {
protected:
    void SetUp() override {
        RealEditFixture::SetUp();
        // A failed ASSERT in the base's SetUp leaves only that function. Without this check the
        // lines below would go on with a bench that is half built.
        if (HasFatalFailure()) return;
        Edit::SetProjectHost(mFiles);
        // The loader's own questions (look for a picture that cannot be read?) are declined.
        edittest::DeclineQuestions(mDecline, &mQuestions);
        mHost->InitView();
        Edit().Undo.Clear(false);
        Edit().Undo.Init();
    }
    void TearDown() override {
        // Stopped first, so that it doesn't go off while the bench is being taken down.
        mDecline.stop();
        Edit::SetProjectHost(nullptr);
        RealEditFixture::TearDown();
    }

    clsEdit& Edit() { return *Local::EDIT; }
    core::FolderItem Doc(const QString& name) const { return mSandbox.Documents().Child(name); }
    core::FolderItem Picture(const QString& name, int w, int h, QColor colour) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        // The extension chooses the format Qt writes. A name used twice overwrites the earlier
        // picture.
        const core::FolderItem file = Doc(name);
        EXPECT_TRUE(image.save(file.NativePath()));
        return file;
    }
    // Image i loaded from a picture, with dots at the given places and lines between them.
    void Seeded(int32_t i, const core::FolderItem& picture, const std::vector<Local::FLOATPOINT>& dots,
                const std::vector<Local::CONNECTLINE>& lines) {
        // ASSERT needs a function that returns void, and on failure it leaves this helper but not
        // the test that called it.
        ASSERT_TRUE(Edit().SetEditFrame(i, picture)) << mFiles->errors.join('\n').toStdString();
        clsFrame& f = *Local::EF[size_t(i)];
        for (const Local::FLOATPOINT& p : dots) ASSERT_TRUE(f.DotAdd(p.x, p.y, Local::Unpaired));
        // Lines travel through a shared buffer: it has to be filled before LineTransmit, which is
        // told how many entries to take. The dots come first because the lines name them by index.
        Local::CLBuf = lines;
        f.LineTransmit(int32_t(lines.size()));
        f.DotRefresh();
        // Loading the picture above goes through the same history as a user's action, so it is
        // emptied again.
        Edit().Undo.Clear(false);
        Edit().Undo.Init();
    }
    // Needs at least one step in the history.
    const UndoData& LastStep() const { return Local::EDIT->Undo.Steps().back(); }
    int32_t StepCount() const { return int32_t(Local::EDIT->Undo.Steps().size()); }

    std::shared_ptr<FrameFilesHost> mFiles = std::make_shared<FrameFilesHost>();
    QTimer mDecline;
    QStringList mQuestions;
    // Four corners of a rectangle and, as dot 4, its centre, which is also the centre of a 200x120
    // picture.
    const std::vector<Local::FLOATPOINT> kFive{{40, 30}, {160, 30}, {40, 90}, {160, 90}, {100, 60}};
    // The first two numbers are indices into kFive: 0 to 1, 1 to 3 and 3 to 2 make three sides of
    // the rectangle. Dot 4 has no line.
    const std::vector<Local::CONNECTLINE> kThree{{0, 1, 0}, {1, 3, 0}, {3, 2, 0}};
};

TEST_F(EditFrameFiles, AFirstPictureStartsWithoutDotsAndAddingIsTheTool) {
    const core::FolderItem red = Picture(QStringLiteral("red.png"), 200, 120, Qt::red);
    ASSERT_TRUE(Edit().SetEditFrame(0, red));
    ASSERT_TRUE(Edit().HasFrame(0));
    EXPECT_FALSE(Edit().HasFrame(1));
    EXPECT_EQ(Local::EF[0]->DotCount(), 0);
    EXPECT_EQ(Local::EF[0]->File.NativePath(), red.NativePath());
    EXPECT_EQ(Local::EF[0]->Index(), 0);
    EXPECT_EQ(LastStep().Action, 0);
    EXPECT_EQ(LastStep().ActionOn, 0);
    EXPECT_TRUE(Edit().EditChange);
    EXPECT_EQ(Edit().NowDoID, 9);
    EXPECT_EQ(Edit().SourceFile(0).NativePath(), red.NativePath());
    // Asking for the file of a missing image is allowed and gives an empty path.
    EXPECT_TRUE(Edit().SourceFile(1).NativePath().isEmpty());
    // The sequence holds the frame too.
    EXPECT_EQ(Local::NOWSEQ->SF[0], Local::EF[0]);
}

TEST_F(EditFrameFiles, ASecondPictureTakesTheFirstImagesDotsAndLinesAtTheSamePlaces) {
    struct Case {
        bool sync;
        Local::KEYPOINT_STATUS status;
        int32_t on;
    };
    // Without synchronised adding the new image gets placeholders and the step acts on image 1
    // alone. With it the dots are paired on both sides, so the step's value is 2.
    for (const Case c : {Case{false, Local::Dummy, 1}, Case{true, Local::Paired, 2}}) {
        SCOPED_TRACE(c.sync);
        Local::PROF->AddDotSync(c.sync);
        Seeded(0, Picture(QStringLiteral("one.png"), 200, 120, Qt::red), kFive, kThree);
        ASSERT_TRUE(Edit().SetEditFrame(1, Picture(QStringLiteral("two.png"), 400, 360, Qt::blue)));
        const clsFrame& two = *Local::EF[1];
        ASSERT_EQ(two.DotCount(), 5);
        for (int32_t k = 0; k < 5; ++k) {
            // The second picture is twice as wide and three times as high, so (40, 30) becomes
            // (80, 90). Two different factors also show up a mix-up of the axes.
            EXPECT_NEAR(two.PT[size_t(k)].x, kFive[size_t(k)].x * 2, 0.01) << k;
            EXPECT_NEAR(two.PT[size_t(k)].y, kFive[size_t(k)].y * 3, 0.01) << k;
            EXPECT_EQ(int(two.PT[size_t(k)].Status), int(c.status)) << k;
            // The first image's dots change as well, but only when adding is synchronised;
            // otherwise they stay unpaired.
            EXPECT_EQ(int(Local::EF[0]->PT[size_t(k)].Status), int(c.sync ? Local::Paired : Local::Unpaired)) << k;
        }
        EXPECT_EQ(two.LineCount(), 3);
        EXPECT_EQ(LastStep().ActionOn, c.on);
        // Both images loaded: the movie takes its size and the preview exists.
        EXPECT_GT(Local::MORPH->Width(), 0);
        EXPECT_TRUE(Edit().PreviewCreated);
        // Clear for the next case.
        Local::EF = {};
        Local::NOWSEQ->SF = {};
    }
}

TEST_F(EditFrameFiles, AnImageWithoutDotsGivesTheNewImageNoneAndTheStepActsOnItAlone) {
    Local::PROF->AddDotSync(true);
    Seeded(0, Picture(QStringLiteral("one.png"), 200, 120, Qt::red), {}, {});
    ASSERT_TRUE(Edit().SetEditFrame(1, Picture(QStringLiteral("two.png"), 200, 120, Qt::blue)));
    EXPECT_EQ(Local::EF[1]->DotCount(), 0);
    // Synchronised adding alone doesn't widen the step: with no dots to pair, the first image is
    // unchanged and the value is 1, not 2.
    EXPECT_EQ(LastStep().ActionOn, 1);
}

TEST_F(EditFrameFiles, TheSamePictureAgainChangesNothing) {
    const core::FolderItem red = Picture(QStringLiteral("red.png"), 200, 120, Qt::red);
    ASSERT_TRUE(Edit().SetEditFrame(0, red));
    const int32_t steps = StepCount();
    // False here means that nothing was loaded, not that something failed; the empty error list
    // tells the two apart.
    EXPECT_FALSE(Edit().SetEditFrame(0, red));
    EXPECT_EQ(StepCount(), steps);
    EXPECT_TRUE(mFiles->errors.isEmpty());
}

TEST_F(EditFrameFiles, ANewPictureReplacesTheSourceAndKeepsTheDotsInPlace) {
    Seeded(0, Picture(QStringLiteral("one.png"), 200, 120, Qt::red), kFive, kThree);
    // Set by hand, so that the check below can show that a plain picture breaks the link to an
    // earlier edit-frame file.
    Local::EF[0]->BLEFile(Doc(QStringLiteral("earlier.ble")));
    ASSERT_TRUE(Edit().SetEditFrame(0, Picture(QStringLiteral("big.png"), 400, 240, Qt::green)));
    EXPECT_EQ(Local::EF[0]->DotCount(), 5);
    // In place means in proportion: the centre dot's 100 of 200 becomes 200 of 400.
    EXPECT_NEAR(Local::EF[0]->PT[4].x, 200, 0.01);
    EXPECT_TRUE(Local::EF[0]->BLEFile().NativePath().isEmpty());
    EXPECT_EQ(LastStep().ActionOn, 0);
}

TEST_F(EditFrameFiles, AnUnreadablePictureIsReportedAndLeavesAMissingImageMissing) {
    const core::FolderItem junk = Doc(QStringLiteral("junk.png"));
    {
        // The braces around this close the file, and so write it out, before the controller reads
        // it.
        QFile f(junk.NativePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    const int32_t steps = StepCount();
    EXPECT_FALSE(Edit().SetEditFrame(0, junk));
    EXPECT_FALSE(Edit().HasFrame(0));
    EXPECT_EQ(StepCount(), steps);
    EXPECT_FALSE(Edit().UndoEnabled());
    // A fatal check, because the next one reads the first entry.
    ASSERT_EQ(mFiles->errors.size(), 1);
    // The file is there: it is named as no picture, with the decoder's reason on a line of its own,
    // and nobody is asked to look for it elsewhere.
    EXPECT_EQ(mFiles->errors[0],
              QStringLiteral("The file \"%1\" is not a picture Blendivore can read, or it is damaged.\n"
                             "%1: not a JPEG, PNG, GIF, TIFF, PSD, BMP or TGA file")
                  .arg(junk.NativePath()));
    EXPECT_TRUE(mQuestions.isEmpty());

    // Over a loaded image the dots stay.
    Seeded(0, Picture(QStringLiteral("one.png"), 200, 120, Qt::red), kFive, kThree);
    EXPECT_FALSE(Edit().SetEditFrame(0, junk));
    EXPECT_TRUE(Edit().HasFrame(0));
    EXPECT_EQ(Local::EF[0]->DotCount(), 5);
}

TEST_F(EditFrameFiles, AnEditFrameFileHoldsTheHeadTheRecordAndTheViewAndReadsBackIntoTheOtherImage) {
    Seeded(0, Picture(QStringLiteral("one.png"), 800, 480, Qt::red), kFive, kThree);
    Local::EF[0]->ViewScale(8.0f);
    Local::EF[0]->ViewMode(0);  // 800 %: the window shows a part of the picture
    Local::RECTWH view;
    view.x = 10;
    view.y = 20;
    view.w = 100;
    view.h = 60;
    Local::EFView[0] = view;
    const core::FolderItem file = Doc(QStringLiteral("Face.BLE"));
    Edit().ExportEditingFrame(file, 0);
    ASSERT_TRUE(mFiles->errors.isEmpty()) << mFiles->errors.join('\n').toStdString();
    const QByteArray bytes = Bytes(file);
    // 12 bytes of ID and 4 of version at the front and 24 bytes of view at the end, so the record
    // between them can't be empty. The check also keeps the offsets below within the array.
    ASSERT_GT(bytes.size(), 16 + 24);
    EXPECT_EQ(bytes.left(12), QByteArray("BlendivoreEF"));
    EXPECT_EQ(Int32At(bytes, 12), 11);
    // The view: the last 24 bytes.
    const qsizetype v = bytes.size() - 24;
    EXPECT_EQ(Int32At(bytes, v), 20);  // top, then left, as the rectangle is held
    EXPECT_EQ(Int32At(bytes, v + 4), 10);
    EXPECT_EQ(Int32At(bytes, v + 8), 100);
    EXPECT_EQ(Int32At(bytes, v + 12), 60);
    EXPECT_EQ(Int32At(bytes, v + 20), 0);
    // The format is remembered in small letters although the file was named with capitals.
    EXPECT_EQ(Local::PROF->EditingFrameFormat(), QStringLiteral("ble"));

    ASSERT_TRUE(Edit().SetEditFrame(1, file)) << mFiles->errors.join('\n').toStdString();
    const clsFrame& two = *Local::EF[1];
    // Two paths are kept: File is the picture named in the record, BLEFile the file it was loaded
    // from. SourceFile gives the latter.
    EXPECT_EQ(two.File.NativePath(), Local::EF[0]->File.NativePath());
    EXPECT_EQ(two.BLEFile().NativePath(), file.NativePath());
    EXPECT_EQ(Edit().SourceFile(1).NativePath(), file.NativePath());
    // The window lays itself out again from the part of the picture the file's window showed.
    EXPECT_EQ(two.ViewMode(), 0);
    // The window starts from the written rectangle: its centre, to within the scroll bars' step of
    // 2 pixels at 800 %, since the window's size differs.
    const Local::RECTWH shown = Local::EFView[1];
    // The written rectangle's centre: 10 + 100 / 2 = 60 across and 20 + 60 / 2 = 50 down.
    EXPECT_NEAR(int32_t(shown.x) + int32_t(shown.w) / 2.0, 60, 2);
    EXPECT_NEAR(int32_t(shown.y) + int32_t(shown.h) / 2.0, 50, 2);
    // Besides returning the picture's path, this call leaves the file's view in
    // Local::NowFrameView, so it has to run before the values below are read.
    EXPECT_EQ(Edit().GetEditingFrameInfo(file).NativePath(), Local::EF[0]->File.NativePath());
    const Local::RECTWH read = Local::NowFrameView.ViewRect;
    EXPECT_EQ(int32_t(read.x), 10);
    EXPECT_EQ(int32_t(read.y), 20);
    EXPECT_EQ(int32_t(read.w), 100);
    EXPECT_EQ(int32_t(read.h), 60);
    EXPECT_FLOAT_EQ(float(Local::NowFrameView.ViewScale), 8.0f);
    ASSERT_EQ(two.DotCount(), 5);
    EXPECT_EQ(two.LineCount(), 3);
    for (int32_t k = 0; k < 5; ++k) EXPECT_EQ(int(two.PT[size_t(k)].Status), int(Local::Paired)) << k;
    // The step copied both images.
    EXPECT_EQ(LastStep().ActionOn, 1);
}

TEST_F(EditFrameFiles, AFaceLibraryItemPutsTheNameAndThumbnailBeforeTheRecord) {
    struct Case {
        int w, h, tw, th;
    };
    // The longer side is brought down to 64 and the other follows: 200x100 gives 64x32. A picture
    // already within 64 isn't enlarged, so 50x40 stays.
    for (const Case c : {Case{200, 100, 64, 32}, Case{100, 200, 32, 64}, Case{50, 40, 50, 40}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        // Emptied so that the picture goes into a missing image in each case, with nothing left
        // over from the last one.
        Local::EF = {};
        ASSERT_TRUE(Edit().SetEditFrame(0, Picture(QStringLiteral("p%1.png").arg(c.w), c.w, c.h, Qt::yellow)));
        const core::FolderItem item = Doc(QStringLiteral("x%1.blb").arg(c.w));
        ASSERT_TRUE(Edit().ExportBLE(item, 0, true));
        const QByteArray bytes = Bytes(item);
        // From offset 16 come 32 bytes of name, without the extension and filled up with zeros,
        // then the thumbnail's length at 48 and its PNG data from 52.
        EXPECT_EQ(bytes.mid(16, 32), QByteArray(QStringLiteral("x%1").arg(c.w).toLatin1()).leftJustified(32, '\0'));
        const int32_t n = Int32At(bytes, 48);
        const QImage thumb = QImage::fromData(bytes.mid(52, n), "PNG");
        EXPECT_EQ(thumb.size(), QSize(c.tw, c.th));
        // The record follows: the same bytes as the edit-frame file's from offset 16.
        const core::FolderItem plain = Doc(QStringLiteral("x%1.ble").arg(c.w));
        ASSERT_TRUE(Edit().ExportBLE(plain, 0, false));
        // The name and the thumbnail push the record back to 52 + n; apart from that, the two
        // kinds of file carry the same bytes.
        EXPECT_EQ(bytes.mid(52 + n), Bytes(plain).mid(16));
        // Read back by its extension.
        ASSERT_TRUE(Edit().SetEditFrame(1, item));
        EXPECT_EQ(Local::EF[1]->File.NativePath(), Local::EF[0]->File.NativePath());
    }
}

TEST_F(EditFrameFiles, EditFrameFilesThatCannotBeReadLoadNothing) {
    Seeded(0, Picture(QStringLiteral("one.png"), 200, 120, Qt::red), kFive, kThree);
    const core::FolderItem good = Doc(QStringLiteral("good.ble"));
    ASSERT_TRUE(Edit().ExportBLE(good, 0, false));
    const QByteArray bytes = Bytes(good);
    auto write = [&](const QString& name, const QByteArray& content) {
        // The file is closed when the lambda ends, so its content is on disk by the time
        // SetEditFrame opens it.
        QFile f(Doc(name).NativePath());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return Doc(name);
    };
    QByteArray old = bytes;
    // Bytes 12 to 15 hold the version. Writing through data() gives the copy its own storage, so
    // the good bytes stay as they are for the next variant.
    qToLittleEndian<int32_t>(9, reinterpret_cast<uchar*>(old.data() + 12));
    QByteArray renamed = bytes;
    // Exactly 12 characters, so that nothing behind the ID moves.
    renamed.replace(0, 12, "SomethingEls");
    QByteArray twelve = bytes;
    // One above the 11 that is written today: a higher version is still read, while 9 is refused.
    qToLittleEndian<int32_t>(12, reinterpret_cast<uchar*>(twelve.data() + 12));

    struct Case {
        QString name;
        QByteArray content;
        bool loads;
        int messages;
    };
    const Case cases[] = {
        {QStringLiteral("old.ble"), old, false, 2},            // version 9: VersionError, ImportErr
        {QStringLiteral("cut.ble"), bytes.left(40), false, 1},  // cut short
        {QStringLiteral("empty.ble"), QByteArray(), false, 1},
        {QStringLiteral("other-id.ble"), renamed, true, 0},     // the ID text is not examined
        {QStringLiteral("twelve.ble"), twelve, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        mFiles->errors.clear();
        // Emptied before each load, so that HasFrame speaks of this file and not of one that
        // loaded earlier.
        Local::EF[1].reset();
        const int32_t steps = StepCount();
        EXPECT_EQ(Edit().SetEditFrame(1, write(c.name, c.content)), c.loads);
        EXPECT_EQ(mFiles->errors.size(), c.messages) << mFiles->errors.join('\n').toStdString();
        EXPECT_EQ(Edit().HasFrame(1), c.loads);
        // A load that fails must not leave a step that undoes nothing.
        if (!c.loads) EXPECT_EQ(StepCount(), steps);
    }
    mFiles->errors.clear();
    EXPECT_FALSE(Edit().SetEditFrame(1, Doc(QStringLiteral("missing.ble"))));
    EXPECT_EQ(mFiles->errors, QStringList{QStringLiteral("The file \"%1\" cannot be loaded.").arg(Doc(QStringLiteral("missing.ble")).NativePath())});
}

TEST_F(EditFrameFiles, TheDotDataFileGoesOutAndComesBackAndNeedsAPictureFirst) {
    Seeded(0, Picture(QStringLiteral("one.png"), 200, 120, Qt::red), kFive, kThree);
    const core::FolderItem dots = Doc(QStringLiteral("Face.bld"));
    Edit().ExportEditingFrame(dots, 0);
    ASSERT_TRUE(dots.Exists());
    EXPECT_EQ(Local::PROF->EditingFrameFormat(), QStringLiteral("bld"));
    // A dot-data file brings no picture of its own, so it is refused while the image is missing.
    EXPECT_FALSE(Edit().SetEditFrame(1, dots));
    EXPECT_EQ(mFiles->errors, QStringList{QStringLiteral("Load a picture first, then load its dots.")});
    ASSERT_TRUE(Edit().SetEditFrame(1, Picture(QStringLiteral("two.png"), 200, 120, Qt::blue)));
    // Loading the second picture has already carried the first image's dots across. They are
    // cleared so that the five found below come from the file.
    Local::EF[1]->DotClear();
    ASSERT_TRUE(Edit().SetEditFrame(1, dots));
    EXPECT_EQ(Local::EF[1]->DotCount(), 5);
    EXPECT_EQ(Local::EF[1]->LineCount(), 3);
}

// Image > Export into a folder nothing may be written in: the message names the file, and on a line
// of its own the file with the system's reason, whether the engine writes the picture or the editor
// the edit-frame file.
TEST_F(EditFrameFiles, AnExportThatCannotBeWrittenSaysWhy) {
    Seeded(0, Picture(QStringLiteral("one.png"), 200, 120, Qt::red), {}, {});
    const QString folder = Doc(QStringLiteral("locked")).NativePath();
    ASSERT_TRUE(QDir().mkpath(folder));
    const testsupport::UnwritableFolder locked(folder.toStdString());
    // Skipped rather than failed, since the test says nothing where the folder can still be
    // written in.
    if (!locked.Ready()) GTEST_SKIP() << "no folder can be locked here";
    // An immutable folder (root) refuses the operation, a folder without write permission the permission.
    const QString reason = testsupport::SystemReason(geteuid() == 0 ? EPERM : EACCES);
    for (const char* name : {"still.png", "still.jpg", "frame.ble"}) {
        SCOPED_TRACE(name);
        // The whole list is compared below, so the last name's message has to go.
        mFiles->errors.clear();
        const QString path = folder + QLatin1Char('/') + QLatin1String(name);
        Edit().ExportEditingFrame(core::FolderItem(path), 0);
        EXPECT_EQ(mFiles->errors, QStringList{QStringLiteral("The file \"%1\" cannot be written.\n%1: %2").arg(path, reason)});
        // A refused export leaves no empty or partial file behind.
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST_F(EditFrameFiles, TheEditedPictureIsWrittenByTheEngineInTheFormatOfItsExtension) {
    Seeded(0, Picture(QStringLiteral("one.png"), 200, 120, Qt::red), {}, {});
    // The first entry spells out the pair, and the others take their type from it. The second text
    // is the name identify prints, which differs from the extension for JPG, BMP and TIF; the
    // capitals in one name check that the extension's case doesn't matter.
    for (const auto& [name, format] : {std::pair{"still.png", "PNG"}, {"still.JPG", "JPEG"}, {"still.bmp", "BMP3"},
                                       {"still.tif", "TIFF"}, {"still.gif", "GIF"}}) {
        SCOPED_TRACE(name);
        const core::FolderItem file = Doc(QString::fromLatin1(name));
        Edit().ExportEditingFrame(file, 0);
        EXPECT_TRUE(mFiles->errors.isEmpty()) << mFiles->errors.join('\n').toStdString();
        // A separate program reads the file back, so the format is judged by the content and not
        // by the file's name.
        const auto result = testsupport::RunCommand({"identify", "-format", "%m %wx%h", file.NativePath().toStdString()});
        EXPECT_EQ(result.out, std::string(format) + " 200x120");
    }
    // A picture format no writer knows: the message, no file, the setting kept.
    const core::FolderItem unknown = Doc(QStringLiteral("still.xyz"));
    Edit().ExportEditingFrame(unknown, 0);
    // One line without a system reason, unlike an export into a locked folder: here it is the
    // format that is refused.
    EXPECT_EQ(mFiles->errors, QStringList{QStringLiteral("The file \"%1\" cannot be written.").arg(unknown.NativePath())});
    EXPECT_FALSE(unknown.Exists());
    // The last of the formats that worked. An export that fails isn't remembered.
    EXPECT_EQ(Local::PROF->EditingFrameFormat(), QStringLiteral("gif"));
}

TEST_F(EditFrameFiles, TheImportDialogStartsWhereTheImageCameFrom) {
    const core::FolderItem before = Local::PROF->SourcePath();
    Edit().LoadSource(0);  // cancelled
    // Titles count the images from 1, the code from 0.
    EXPECT_EQ(mFiles->openTitle, QStringLiteral("Load Image 1"));
    // Cancelling leaves the remembered folder as it was.
    EXPECT_EQ(Local::PROF->SourcePath().NativePath(), before.NativePath());
    EXPECT_FALSE(Edit().HasFrame(0));

    ASSERT_TRUE(QDir().mkpath(Doc(QStringLiteral("frames")).NativePath()));
    Seeded(0, Picture(QStringLiteral("one.png"), 200, 120, Qt::red), kFive, kThree);
    // Put in a folder of its own, apart from the picture it names, so that the checks below can
    // tell which of the two paths the dialog starts from.
    const core::FolderItem ble = Doc(QStringLiteral("frames")).Child(QStringLiteral("kept.ble"));
    ASSERT_TRUE(Edit().ExportBLE(ble, 0, false));
    mFiles->openChoice = ble;
    Edit().MenuImageFunc(7);  // Import Image 2
    EXPECT_EQ(mFiles->openTitle, QStringLiteral("Load Image 2"));
    ASSERT_TRUE(Edit().HasFrame(1));
    // A file that was chosen and loaded makes its folder the remembered one.
    EXPECT_EQ(Local::PROF->SourcePath().NativePath(), Doc(QStringLiteral("frames")).NativePath());
    // Cancelled again: from here on it matters only what the dialog was offered.
    mFiles->openChoice = core::FolderItem();
    Edit().LoadSource(1);
    EXPECT_EQ(mFiles->openFolder.NativePath(), Doc(QStringLiteral("frames")).NativePath());
    // The proposal is the edit-frame file the image came from, not one.png, the picture inside it.
    EXPECT_EQ(mFiles->openName, QStringLiteral("kept.ble"));
}

TEST_F(EditFrameFiles, SwappingExchangesTheImagesAndUndoAndRedoFollow) {
    Seeded(0, Picture(QStringLiteral("red.png"), 200, 120, Qt::red), kFive, kThree);
    ASSERT_TRUE(Edit().SetEditFrame(1, Picture(QStringLiteral("blue.png"), 300, 200, Qt::blue)));
    const QString red = Local::EF[0]->File.NativePath(), blue = Local::EF[1]->File.NativePath();
    Local::EF[0]->ViewMode(0);  // 800 %: window 1 shows a detail
    Local::RECTWH detail;
    detail.x = 5;
    detail.y = 6;
    detail.w = 50;
    detail.h = 40;
    Local::EFView[0] = detail;
    // Taken before the swap, to be compared with the first window's view after it.
    const Local::RECTWH whole = Local::EFView[1];
    Edit().PickBoxVisible = true;
    Edit().EditIndex(0);
    Edit().MenuImageFunc(14);
    EXPECT_EQ(Local::EF[0]->File.NativePath(), blue);
    EXPECT_EQ(Local::EF[1]->File.NativePath(), red);
    // The frames change places and their own indices are renumbered to match; a frame that kept
    // its old index would disagree with its place.
    EXPECT_EQ(Local::EF[0]->Index(), 0);
    EXPECT_EQ(Local::EF[1]->Index(), 1);
    // The edited image was 0 and is now 1: the choice stays with the picture, not with the window.
    EXPECT_EQ(Edit().EditIndex(), 1);
    EXPECT_EQ(LastStep().Action, 17);
    EXPECT_EQ(LastStep().ActionOn, 3);
    // Each picture keeps the part of it that was in view.
    const Local::RECTWH one = Local::EFView[0], two = Local::EFView[1];
    // (its centre, to within the scroll bars' step at 800 %)
    EXPECT_NEAR(int32_t(two.x) + int32_t(two.w) / 2.0, 30, 2);
    EXPECT_NEAR(int32_t(two.y) + int32_t(two.h) / 2.0, 26, 2);
    EXPECT_EQ(int32_t(one.x), int32_t(whole.x));
    EXPECT_EQ(int32_t(one.w), int32_t(whole.w));
    // The preview at the start of the sequence shows the new image 1.
    Local::scrP->Value(0);
    const QImage at0 = mHost->shot;
    // A fatal check, because the next line reads a pixel from the image.
    ASSERT_FALSE(at0.isNull());
    const QRgb start = at0.pixel(at0.width() / 2, at0.height() / 2);
    // Limits instead of exact colours leave room for what drawing does to the blue.
    EXPECT_GT(qBlue(start), 150) << qRed(start) << "," << qGreen(start) << "," << qBlue(start);
    EXPECT_LT(qRed(start), 60);

    Edit().Undo.DoUndo();
    EXPECT_EQ(Local::EF[0]->File.NativePath(), red);
    EXPECT_EQ(Local::EF[1]->File.NativePath(), blue);
    Edit().Undo.DoRedo();
    EXPECT_EQ(Local::EF[0]->File.NativePath(), blue);
    // The images are swapped at this point because of the redo, so a second swap brings back the
    // first order.
    Edit().SwapFrames();
    EXPECT_EQ(Local::EF[0]->File.NativePath(), red);
    EXPECT_EQ(Local::EF[1]->File.NativePath(), blue);
    EXPECT_EQ(Local::EF[0]->DotCount(), 5);
}

TEST_F(EditFrameFiles, SavingToTheFaceLibraryFindsAFreeName) {
    // The folder is made beforehand, so the test is about names and not about a missing library.
    ASSERT_TRUE(QDir().mkpath(Local::PROF->FaceLibPath().NativePath()));
    Seeded(0, Picture(QStringLiteral("Sun.jpg"), 80, 60, Qt::yellow), {}, {});
    Edit().MenuImageFunc(5);
    const core::FolderItem first = Local::PROF->FaceLibPath().Child(QStringLiteral("Sun.blb"));
    ASSERT_TRUE(first.Exists());
    EXPECT_EQ(Local::FaceLibLocateDest, QStringLiteral("Sun.blb"));
    // Sun.blb exists by now, so this save has to find another name. The first save went through
    // the menu, this one calls the method directly.
    Edit().ExportFaceLib(0);
    EXPECT_EQ(mFiles->faceLibraryShown, 2);
    // The picture's name followed by four or five digits. The digits themselves aren't fixed, so
    // the test compares a pattern.
    const QRegularExpression pattern(QStringLiteral("^Sun\\d{4,5}\\.blb$"));
    EXPECT_TRUE(pattern.match(Local::FaceLibLocateDest).hasMatch()) << Local::FaceLibLocateDest.toStdString();
    const QByteArray second = Bytes(Local::PROF->FaceLibPath().Child(Local::FaceLibLocateDest));
    // The name inside the file follows the new file name, less the four characters of its
    // extension, and not the picture's name.
    EXPECT_EQ(second.mid(16, 32), Local::FaceLibLocateDest.chopped(4).toLatin1().leftJustified(32, '\0'));
}

}  // namespace
}  // namespace edittest
