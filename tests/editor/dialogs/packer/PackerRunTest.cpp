// The packer's runs on the real engine with generated pictures: each writer's output checked by an
// independent reader (identify, ffprobe, our SWF reader, the player's own reading of a package), a
// sound that cannot be read, a movie writer that cannot start, Stop at a row and a run that fails
// (a picture it cannot read, a full disk), both with an older output at the same place, a second
// press, and a close during a run.
#include "tests/editor/dialogs/packer/PackerRunFixture.h"

#include "editor/bindings/writers/DeclaresMovie.h"
#include "editor/dialogs/SourceListEditor.h"
#include "editor/export/clsExport.h"
#include "editor/foundation/CommonNames.h"
#include "editor/foundation/LocalAutoOpen.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/ini/clsINI.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/PushButtonCP.h"
#include "player/PackageIndex.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/SwfTags.h"
#include "tests/support/SystemReason.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QThread>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <utility>

namespace packertest {
namespace {

// Merging works on neighbouring rows: the list is built up to A A B A so that it holds both a pair
// that must merge and a later A that must not, since B stands between.
TEST_F(PackerRun, GifMergesRowsOfOneFileIntoLongerFrames) {
    frmPacker& w = Listed(QStringLiteral("AB"));
    const core::FolderItem a = w.FileList()[0], b = w.FileList()[1];
    Add({a});  // A B A
    Select({0});
    QTest::mouseClick(w.cmdFile[4], Qt::LeftButton);  // A A B A
    Pack(w, kGIF, mOut.Child(QStringLiteral("p.gif")));
    EXPECT_TRUE(mUi->errors.isEmpty()) << mUi->errors.join(u'|').toStdString();
    const auto r = RunCommand({"identify", "-format", "%T %wx%h\n", Out(QStringLiteral("p.gif"))});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // At rate 10 one row lasts 100 / 10 = 10 hundredths of a second, the unit identify prints for
    // %T. The two leading A rows become one frame of 20, then B and the last A keep 10 apiece, so
    // four rows give three frames and the playing time stays 40.
    EXPECT_EQ(r.out, "20 64x48\n10 64x48\n10 64x48\n");
    // The stored format counts from 1 while the combo box counts from 0: GIF is row 1 and is kept
    // as 2, as the movie's row 6 is kept as 7 in the last test.
    EXPECT_EQ(Local::PROF->PackFormat(), 2);
    ASSERT_EQ(mUi->opened.size(), 1u);
    EXPECT_EQ(mUi->opened[0], mOut.Child(QStringLiteral("p.gif")));
    EXPECT_EQ(mUi->suggested, QStringList{QStringLiteral("pack.gif")});
    EXPECT_EQ(mUi->titles, QStringList{QStringLiteral("Pack as Animated GIF")});
    // Hidden() lists dot files too, so a working file left beside the GIF under a hidden name
    // would fail this as well.
    EXPECT_EQ(Hidden(), QStringList{QStringLiteral("p.gif")});
    EXPECT_EQ(w.cmdPack->text(), QStringLiteral("Pack"));
    EXPECT_TRUE(w.cmdCancel->isEnabled());
}

// The two names differ only in letter case, so this needs a file system that tells X.png from
// x.png. The pictures have different colours because they really are different files, and a
// comparison that ignored case would lose the second one.
TEST_F(PackerRun, GifRowsInAnotherLetterCaseAreOtherFiles) {
    frmPacker& w = Window();
    const core::FolderItem upper = Picture(QStringLiteral("X.png"), 16, 16), lower = Picture(QStringLiteral("x.png"), 16, 16, Qt::blue);
    Add({upper, lower});
    Pack(w, kGIF, mOut.Child(QStringLiteral("c.gif")));
    const auto r = RunCommand({"identify", "-format", "%T\n", Out(QStringLiteral("c.gif"))});
    // Two frames of 10 stand for two separate rows; merged by a caseless comparison they would
    // come out as a single frame of 20.
    EXPECT_EQ(r.out, "10\n10\n");
}

// A duplicated row still takes its frame of time in the SWF, but its picture is not stored again.
// Three lists mark the limits of this: a duplicate in the middle, a duplicate at the end, and one
// picture added twice.
TEST_F(PackerRun, SwfPlacesNoNewPictureForADuplicatedMiddleRow) {
    frmPacker& w = Listed(QStringLiteral("AB"));
    Select({0});
    QTest::mouseClick(w.cmdFile[4], Qt::LeftButton);  // A A' B
    Pack(w, kSWF, mOut.Child(QStringLiteral("m.swf")));
    const auto movie = testsupport::ReadSwf(Out(QStringLiteral("m.swf")));
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->frameCount, 3);
    // Frames are counted from 0. Frame 0 defines A, frame 1 is the duplicate and defines nothing,
    // so A stays on the stage, and frame 2 defines B. All three still count in frameCount.
    EXPECT_EQ(movie->FramesWith(testsupport::kTagDefineBitsJPEG2), (std::vector<int>{0, 2}));
    // An SWF measures in twips, 20 to the pixel, so a picture 64 wide gives 1280.
    EXPECT_EQ(movie->xMax, 64 * 20);
    // The last row is always written, a duplicate or not.
    frmPacker& pair = Listed(QStringLiteral("A"));
    Select({0});
    QTest::mouseClick(pair.cmdFile[4], Qt::LeftButton);  // A A'
    Pack(pair, kSWF, mOut.Child(QStringLiteral("pair.swf")));
    const auto two = testsupport::ReadSwf(Out(QStringLiteral("pair.swf")));
    ASSERT_TRUE(two);
    // The duplicate is now the last row, so it gets a definition at frame 1, where the same
    // duplicate in the middle got none.
    EXPECT_EQ(two->FramesWith(testsupport::kTagDefineBitsJPEG2), (std::vector<int>{0, 1}));
    // The same picture added twice is two entries: a picture for each row.
    frmPacker& again = Listed(QStringLiteral("AAB"));
    Pack(again, kSWF, mOut.Child(QStringLiteral("n.swf")));
    const auto twice = testsupport::ReadSwf(Out(QStringLiteral("n.swf")));
    ASSERT_TRUE(twice);
    // Compare with frames 0 and 2 above: there the second A came from the duplicate button, here
    // it was added as an entry of its own. The SWF writer therefore goes by the entry and not by
    // the file's path, and frame 1 carries A a second time.
    EXPECT_EQ(twice->FramesWith(testsupport::kTagDefineBitsJPEG2), (std::vector<int>{0, 1, 2}));
}

// One run leaves three files that share the page's base name, and the page has to refer to the two
// movies by exactly the names they were written under.
TEST_F(PackerRun, HtmlPageWritesTheMovieAndThePageBesideIt) {
    frmPacker& w = Listed(QStringLiteral("AB"));
    Pack(w, kHTML, mOut.Child(QStringLiteral("X.html")));
    EXPECT_TRUE(mUi->errors.isEmpty()) << mUi->errors.join(u'|').toStdString();
    EXPECT_EQ(Hidden(), (QStringList{QStringLiteral("X.html"), QStringLiteral("X.mp4"), QStringLiteral("X.swf")}));
    ASSERT_TRUE(testsupport::ReadSwf(Out(QStringLiteral("X.swf"))));
    QFile page(mOut.Child(QStringLiteral("X.html")).NativePath());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // The page refers to its movies by bare file name, without a folder, so the three files can be
    // moved together. The expected text is built with the profile's looping and language, the same
    // settings the run has to take.
    EXPECT_EQ(page.readAll(), clsExport::HtmlPage(QStringLiteral("X.swf"), 64, 48, QStringLiteral("X.mp4"), Local::PROF->FlashLooping(),
                                                  clsExport::PageLanguage(Local::PROF->Language())));
    ASSERT_EQ(mUi->opened.size(), 1u);
    // Only the page is opened; the SWF and the MP4 beside it are not opened on their own.
    EXPECT_EQ(mUi->opened[0], mOut.Child(QStringLiteral("X.html")));
}

// The package is checked through the player's own functions, so a change to the index that the
// packer and the player do not share shows up here. Rows A B A need three entries in the index but
// just two picture files.
TEST_F(PackerRun, PlayerPackageHoldsEachFileOnceAndThePlayerReadsIt) {
    frmPacker& w = Listed(QStringLiteral("AB"));
    Add({w.FileList()[0]});  // A B A
    const core::FolderItem bundle = mOut.Child(QStringLiteral("show.app"));
    Pack(w, kPlayer, bundle);
    EXPECT_TRUE(mUi->errors.isEmpty()) << mUi->errors.join(u'|').toStdString();
    const core::FolderItem res = bundle.Child(QStringLiteral("Contents")).Child(QStringLiteral("Resources"));
    clsINI index(res.Child(QStringLiteral("list.ini")));
    const player::PackageHead head = player::ReadHead(index);
    // The name comes from the chosen bundle without its ending: show.app gives show.
    EXPECT_EQ(head.MorphName, QStringLiteral("show"));
    EXPECT_EQ(head.TotalFrames, 3);
    EXPECT_EQ(head.PW, 64);
    // RefusalOf judges the head and RefusedNames the frame names; both must find nothing to object
    // to, or the player would turn away a package the packer has just made.
    EXPECT_FALSE(player::RefusalOf(index, head));
    EXPECT_TRUE(player::RefusedNames(index, res, 3).isEmpty());
    // Frame keys count from 1 up to TotalFrames. Frame1 and Frame3 name the same file, which is
    // how a picture shown twice is stored once.
    EXPECT_EQ(index.ContentDirect(QStringLiteral("MORPH"), QStringLiteral("Frame1")), QStringLiteral("A.jpg"));
    EXPECT_EQ(index.ContentDirect(QStringLiteral("MORPH"), QStringLiteral("Frame2")), QStringLiteral("B.jpg"));
    EXPECT_EQ(index.ContentDirect(QStringLiteral("MORPH"), QStringLiteral("Frame3")), QStringLiteral("A.jpg"));
    EXPECT_EQ(QDir(res.NativePath()).entryList({QStringLiteral("*.jpg")}, QDir::Files).size(), 2);
    EXPECT_EQ(Hidden(), QStringList{QStringLiteral("show.app")}) << "no working folder is left";
    ASSERT_EQ(mUi->opened.size(), 1u);
    EXPECT_EQ(mUi->opened[0], bundle);
}

// Both pictures are called x.jpg and differ only in folder and colour. A package that went by the
// bare name would store one over the other, and both frames would then show the same picture.
TEST_F(PackerRun, PackageKeepsTwoPicturesOfOneNameFromTwoFoldersApart) {
    frmPacker& w = Window();
    const core::FolderItem one = Picture(QStringLiteral("one/x.jpg"), 32, 32, Qt::red);
    const core::FolderItem two = Picture(QStringLiteral("two/x.jpg"), 32, 32, Qt::blue);
    Add({one, two});
    const core::FolderItem bundle = mOut.Child(QStringLiteral("x.app"));
    Pack(w, kPlayer, bundle);
    const core::FolderItem res = bundle.Child(QStringLiteral("Contents")).Child(QStringLiteral("Resources"));
    clsINI index(res.Child(QStringLiteral("list.ini")));
    const QString first = index.ContentDirect(QStringLiteral("MORPH"), QStringLiteral("Frame1"));
    const QString second = index.ContentDirect(QStringLiteral("MORPH"), QStringLiteral("Frame2"));
    // Which name the second picture is given is left open; it only has to differ from the first,
    // and the contents are then looked up through the index.
    EXPECT_NE(first, second);
    QFile a(res.Child(first).NativePath()), b(res.Child(second).NativePath()), ra(one.NativePath()), rb(two.NativePath());
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && ra.open(QIODevice::ReadOnly) &&
                rb.open(QIODevice::ReadOnly));
    // Comparing each stored file with its own source catches a swap as well as an overwrite, and
    // shows that the files went into the package byte for byte.
    EXPECT_EQ(a.readAll(), ra.readAll());
    EXPECT_EQ(b.readAll(), rb.readAll());
}

// Three names compete for one folder: the index's list.ini, the sound's tune.png, and two pictures
// that bear those same names. The index and the sound keep theirs, and the pictures have to give
// way.
TEST_F(PackerRun, PackageNamesOfTheIndexAndTheSoundAreNotTakenByPictures) {
    frmPacker& w = Window();
    const core::FolderItem picture = Picture(QStringLiteral("p/tune.png"), 16, 16);
    const core::FolderItem index = Doc(QStringLiteral("q/list.ini"));
    // QFile::copy does not create folders, so q has to exist before the copy below.
    QDir().mkpath(index.Parent().NativePath());
    // This list.ini holds a real PNG under the index's name, so it has to be taken as a picture
    // for what is in it, in spite of its ending.
    ASSERT_TRUE(QFile::copy(picture.NativePath(), index.NativePath()));
    Add({picture, index});
    // A sound whose name a picture also has.
    const core::FolderItem tone = Tone(QStringLiteral("tune.png"));
    mOpenAnswers = {tone};
    QTest::mouseClick(w.cmdSound, Qt::LeftButton);
    const core::FolderItem bundle = mOut.Child(QStringLiteral("names.app"));
    Pack(w, kPlayer, bundle);
    EXPECT_TRUE(mUi->errors.isEmpty()) << mUi->errors.join(u'|').toStdString();
    const core::FolderItem res = bundle.Child(QStringLiteral("Contents")).Child(QStringLiteral("Resources"));
    clsINI ini(res.Child(QStringLiteral("list.ini")));
    const QString sound = ini.ContentDirect(QStringLiteral("MORPH"), QStringLiteral("Sound"));
    const QString first = ini.ContentDirect(QStringLiteral("MORPH"), QStringLiteral("Frame1"));
    const QString second = ini.ContentDirect(QStringLiteral("MORPH"), QStringLiteral("Frame2"));
    // The sound keeps the name it came with, even though a picture listed before it has the same
    // one.
    EXPECT_EQ(sound, QStringLiteral("tune.png"));
    EXPECT_NE(first, sound);
    EXPECT_NE(second, QStringLiteral("list.ini"));
    // A readable total of 2 shows that list.ini in the package is still the index and was not
    // overwritten by the picture of that name.
    EXPECT_EQ(ini.ContentDirect(QStringLiteral("MORPH"), QStringLiteral("Total")), QStringLiteral("2"));
    QFile copied(res.Child(second).NativePath()), original(index.NativePath());
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    // The picture that had to be renamed is found through its Frame2 entry and must still hold its
    // original bytes.
    EXPECT_EQ(copied.readAll(), original.readAll());
}

// A real script takes the place of the desktop's opener and logs what it is given, so the test
// sees the arguments as a separate program receives them.
TEST_F(PackerRun, AFinishedResultGoesToTheDesktopsOpenerAsItsOneArgument) {
    const QString log = Doc(QStringLiteral("opener.log")).NativePath();
    const QString script = Doc(QStringLiteral("opener.sh")).NativePath();
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each argument goes on a line of its own, and a closing -- marks the end of one call. The
        // log is appended to, so a second call would add lines and fail the comparison too.
        f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"" + log.toUtf8() + "\"\necho -- >> \"" +
                log.toUtf8() + "\"\n");
    }
    // Without the execute permission the script could not be started as a program.
    ASSERT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString savedOpener = Local::DesktopOpener;
    const Local::NeighbourServices savedNeighbours = Local::Neighbours;
    Local::DesktopOpener = script;
    core::FolderItem exportFolder;
    Local::Neighbours.GetAutoOpen = [] { return true; };
    // The lambda holds a reference to a local variable but is stored in a global, so the global
    // has to be put back before this test returns.
    Local::Neighbours.SetExportPath = [&exportFolder](const core::FolderItem& f) { exportFolder = f; };
    mUi->desktopOpens = true;
    frmPacker& w = Listed(QStringLiteral("AB"));
    // Spaces and a semicolon in the name would show any pass through a shell: the path would break
    // at the spaces into several lines, and what follows the semicolon would be run as a command.
    const core::FolderItem bundle = mOut.Child(QStringLiteral("my show; rm -rf x.gif"));
    Pack(w, kGIF, bundle);
    QStringList lines;
    QElapsedTimer clock;
    clock.start();
    // The opener writes its log in its own time, so the file is read again every 20 ms until the
    // closing mark is there, for at most 20 seconds. A log caught half written lacks the mark and
    // is simply read again.
    while (!lines.contains(QStringLiteral("--")) && clock.elapsed() < 20000) {
        QThread::msleep(20);
        QFile f(log);
        if (f.open(QIODevice::ReadOnly)) lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // Both globals are restored before the checks, so a failed comparison does not leave later
    // tests with the script as their opener.
    Local::DesktopOpener = savedOpener;
    Local::Neighbours = savedNeighbours;
    EXPECT_EQ(lines, (QStringList{bundle.NativePath(), QStringLiteral("--")}));
    // What is remembered as the export path is the folder that holds the output, not the output
    // itself.
    EXPECT_EQ(exportFolder, mOut);
}

// A run that has written its output says so in the window, over the top of the preview, naming
// what it wrote (the page for a movie with a web page); a stopped run says it stopped and what it
// did not write.
TEST_F(PackerRun, AFinishedRunSaysSoInTheWindowAndAStoppedOneSaysItStopped) {
    const struct {
        int row;
        const char* name;
        const char* said;
    } cases[] = {{kGIF, "d.gif", "d.gif"},  {kSWF, "d.swf", "d.swf"},   {kHTML, "d.html", "d.html"},
                 {kPlayer, "d.app", "d.app"}, {kMovie, "d.mp4", "d.mp4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmPacker& w = Listed(QStringLiteral("AB"));
        EXPECT_FALSE(w.lblDone->isVisibleTo(&w));
        Pack(w, c.row, mOut.Child(QString::fromLatin1(c.name)));
        ASSERT_TRUE(mUi->errors.isEmpty()) << mUi->errors.join(u'|').toStdString();
        EXPECT_TRUE(w.lblDone->isVisibleTo(&w));
        EXPECT_EQ(w.lblDone->text(), QStringLiteral("Finished: %1 written").arg(QLatin1String(c.said)));
        // Stopped after its first picture: no "Finished", the word that it stopped instead.
        StopAt(w, 1);
        // The stopped run keeps the format's ending but takes another name, so d.gif is followed
        // by stopped.gif. The finished output stays where it is and cannot be mistaken for the one
        // that must not exist.
        const QString stopped = QStringLiteral("stopped.") + QFileInfo(QString::fromLatin1(c.name)).suffix();
        Pack(w, c.row, mOut.Child(stopped));
        // The handler holds a reference to this window, and the next pass builds its list anew, so
        // it is dropped as soon as the run is over.
        mUi->onEvents = nullptr;
        EXPECT_TRUE(w.lblDone->isVisibleTo(&w));
        EXPECT_EQ(w.lblDone->text(), QStringLiteral("Stopped: %1 not written").arg(stopped));
        EXPECT_FALSE(mOut.Child(stopped).Exists());
        // A stopped player run can leave a message, as the table in the Stop test says. Left in
        // place it would fail the next pass, which demands an empty list after its finished run.
        mUi->errors.clear();
    }
}

// The folder at the chosen place has a package's ending but no Contents/Resources/list.ini, so it
// is not an earlier package that may be replaced. The run has to refuse it and leave what it
// holds.
TEST_F(PackerRun, AnotherFolderAtThePackagesPlaceIsLeftAlone) {
    frmPacker& w = Listed(QStringLiteral("A"));
    const core::FolderItem bundle = mOut.Child(QStringLiteral("mine.app"));
    ASSERT_TRUE(QDir().mkpath(bundle.Child(QStringLiteral("keep")).NativePath()));
    Pack(w, kPlayer, bundle);
    ASSERT_EQ(mUi->errors.size(), 1);
    // The path stands twice in the message, and arg fills both places marked %1 with it. The
    // reason is the system's own text for EEXIST.
    EXPECT_EQ(mUi->errors[0], QStringLiteral("The export to \"%1\" failed.\n%1: %2")
                                  .arg(bundle.NativePath(), testsupport::SystemReason(EEXIST)));
    EXPECT_TRUE(bundle.Child(QStringLiteral("keep")).IsFolder());
    EXPECT_TRUE(mUi->opened.empty());
}

TEST_F(PackerRun, MovieIsAnMp4ThatFfprobeReads) {
    frmPacker& w = Listed(QStringLiteral("ABC"));
    Pack(w, kMovie, mOut.Child(QStringLiteral("m.mp4")));
    EXPECT_TRUE(mUi->errors.isEmpty()) << mUi->errors.join(u'|').toStdString();
    // The movie is suggested as plain pack, without an ending, where the GIF was suggested as
    // pack.gif.
    EXPECT_EQ(mUi->suggested, QStringList{QStringLiteral("pack")});
    const auto r = RunCommand({"ffprobe", "-v", "error", "-count_frames", "-show_entries",
                               "stream=codec_type,codec_name,width,height,nb_read_frames", "-of", "csv=p=0",
                               Out(QStringLiteral("m.mp4"))});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // ffprobe prints the fields in its own order, not in the order asked for, so the codec's name
    // comes before the stream's type. The 3 is a count of frames really decoded, which
    // -count_frames asks for, and matches the rows A B C.
    EXPECT_EQ(r.out, "h264,video,64,48,3\n");
}

// A sound that cannot be read costs the run its sound but not its output. The three formats that
// take a sound here are run in turn with the same bad file, and each must give exactly one
// message.
TEST_F(PackerRun, AnUnreadableSoundWarnsOnceAndTheOutputIsSilent) {
    const core::FolderItem noise = Doc(QStringLiteral("noise.wav"));
    QFile bad(noise.NativePath());
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("this is no sound at all");
    // Closed here so that the text is on disk before a run reads it.
    bad.close();
    for (int row : {kSWF, kMovie, kPlayer}) {
        mUi->errors.clear();
        frmPacker& w = Listed(QStringLiteral("AB"));
        mOpenAnswers = {noise};
        QTest::mouseClick(w.cmdSound, Qt::LeftButton);
        const QString name = row == kSWF ? QStringLiteral("s.swf") : row == kMovie ? QStringLiteral("s.mp4") : QStringLiteral("s.app");
        Pack(w, row, mOut.Child(name));
        ASSERT_EQ(mUi->errors.size(), 1) << row;
        // The path fills both places marked %1: the sentence for the user and the line with the
        // reason.
        EXPECT_EQ(mUi->errors[0], QStringLiteral("The sound \"%1\" cannot be added. The movie is made without it.\n"
                                                 "%1: no sound that can be read")
                                      .arg(noise.NativePath()));
        if (row == kPlayer) {
            // The package holds no sound and names none.
            const core::FolderItem res = mOut.Child(name).Child(QStringLiteral("Contents")).Child(QStringLiteral("Resources"));
            EXPECT_FALSE(res.Child(QStringLiteral("noise.wav")).Exists());
            clsINI index(res.Child(QStringLiteral("list.ini")));
            // An index without the Sound entry reads as empty, so the player is not sent looking
            // for a file the package does not hold.
            EXPECT_TRUE(index.ContentDirect(QStringLiteral("MORPH"), QStringLiteral("Sound")).isEmpty());
        } else if (row == kSWF) {
            const auto movie = testsupport::ReadSwf(Out(name));
            ASSERT_TRUE(movie);
            // The movie itself has to be readable; it merely has no frame that defines a sound.
            EXPECT_TRUE(movie->FramesWith(testsupport::kTagDefineSound).empty());
        } else {
            const auto r = RunCommand({"ffprobe", "-v", "error", "-show_entries", "stream=codec_type", "-of", "csv=p=0", Out(name)});
            // One line means one stream. A silent sound track would add a line reading audio.
            EXPECT_EQ(r.out, "video\n");
        }
    }
}

TEST_F(PackerRun, ASoundIsPackedWithTheMovie) {
    frmPacker& w = Listed(QStringLiteral("AB"));
    mOpenAnswers = {Tone(QStringLiteral("tone.wav"))};
    QTest::mouseClick(w.cmdSound, Qt::LeftButton);
    Pack(w, kMovie, mOut.Child(QStringLiteral("t.mp4")));
    EXPECT_TRUE(mUi->errors.isEmpty()) << mUi->errors.join(u'|').toStdString();
    const auto r = RunCommand({"ffprobe", "-v", "error", "-show_entries", "stream=codec_type", "-of", "csv=p=0",
                               Out(QStringLiteral("t.mp4"))});
    // The counterpart to the silent movie above: with a readable sound the same query lists a
    // second stream.
    EXPECT_EQ(r.out, "video\naudio\n");
}

TEST_F(PackerRun, AMovieWriterThatCannotStartShowsTheNotice) {
    // The movie, and the web page whose video needs the same encoder.
    Declares::MovieEncoderPresent = [](bool) { return false; };
    for (const auto& [row, name] : {std::pair{int(kMovie), "none.mp4"}, std::pair{int(kHTML), "none.html"}}) {
        SCOPED_TRACE(name);
        mUi->notices = 0;
        frmPacker& w = Listed(QStringLiteral("AB"));
        Pack(w, row, mOut.Child(QString::fromLatin1(name)));
        EXPECT_EQ(mUi->notices, 1);
        EXPECT_TRUE(mUi->errors.isEmpty());
        // For the page this also means that no SWF is left behind, although the missing encoder
        // concerns only the video beside it.
        EXPECT_TRUE(Hidden().isEmpty());
        EXPECT_TRUE(mUi->opened.empty());
        EXPECT_EQ(w.cmdPack->text(), QStringLiteral("Pack"));
    }
}

// Stop is pressed at the second of three rows, when the writer has already begun its output. What
// was there before must come through untouched, for every format.
TEST_F(PackerRun, StopRemovesTheNewOutputAndKeepsAnOlderOne) {
    const struct {
        int row;
        const char* name;
        // Whether the stopped run is expected to leave a message; of these formats only the player
        // package does.
        bool message;
    } cases[] = {{kGIF, "o.gif", false}, {kSWF, "o.swf", false}, {kHTML, "o.html", false},
                 {kPlayer, "o.app", true}, {kMovie, "o.mp4", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const core::FolderItem output = mOut.Child(QString::fromLatin1(c.name));
        // OlderOutput also empties the folder and the recorded messages, so each pass starts
        // clean. For the page the older file is o.swf, the movie beside it, and for the package it
        // is the list.ini inside.
        const core::FolderItem older = OlderOutput(c.row, output);
        ASSERT_TRUE(QFile::exists(older.NativePath()));
        const QStringList before = Hidden();
        frmPacker& w = Listed(QStringLiteral("ABC"));
        StopAt(w, 1);
        Pack(w, c.row, output);
        mUi->onEvents = nullptr;
        QFile f(older.NativePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("older"));
        // The same names as before the run: neither a new output nor a working file has been
        // added.
        EXPECT_EQ(Hidden(), before);
        EXPECT_TRUE(mUi->opened.empty());
        EXPECT_EQ(mUi->errors.size(), c.message ? 1 : 0);
        // Both flags have to be down again, or the next press of the button would be taken for a
        // Stop.
        EXPECT_FALSE(w.StartPack);
        EXPECT_FALSE(w.Packing());
        EXPECT_EQ(w.cmdPack->text(), QStringLiteral("Pack"));
    }
}

TEST_F(PackerRun, AFailedRunKeepsAnOlderOutputAndLeavesNoWorkingFile) {
    // Each writer made to fail as a user meets it: the middle picture of A B C gone from its folder
    // after it was listed or damaged, or a full disk. No writer makes a frame of a picture it cannot
    // read.
    enum Cause { kMissing, kDamaged, kFullDisk };
    const struct {
        int row;
        const char* name;
        Cause cause;
        // For the page this is the SWF: the run fails while making that movie, so the message
        // names o.swf and not o.html.
        const char* failed;  // the output the message names
    } cases[] = {
        {kGIF, "o.gif", kMissing, "o.gif"},     {kGIF, "o.gif", kDamaged, "o.gif"},     {kGIF, "o.gif", kFullDisk, "o.gif"},
        {kSWF, "o.swf", kMissing, "o.swf"},     {kSWF, "o.swf", kDamaged, "o.swf"},     {kSWF, "o.swf", kFullDisk, "o.swf"},
        {kHTML, "o.html", kMissing, "o.swf"},   {kHTML, "o.html", kDamaged, "o.swf"},   {kHTML, "o.html", kFullDisk, "o.swf"},
        {kPlayer, "o.app", kMissing, "o.app"},  {kPlayer, "o.app", kDamaged, "o.app"},  {kPlayer, "o.app", kFullDisk, "o.app"},
        {kMovie, "o.mp4", kMissing, "o.mp4"},   {kMovie, "o.mp4", kDamaged, "o.mp4"},   {kMovie, "o.mp4", kFullDisk, "o.mp4"},
    };
    // Everything under the output folder, an older package's insides included.
    auto tree = [this] {
        QStringList all;
        QDirIterator it(mOut.NativePath(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) all << it.next();
        // QDirIterator promises no order, so the paths are sorted to make the lists from before
        // and after comparable.
        all.sort();
        return all;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.cause == kMissing ? " missing" : c.cause == kDamaged ? " damaged" : " full disk"));
        const core::FolderItem output = mOut.Child(QString::fromLatin1(c.name));
        const core::FolderItem older = OlderOutput(c.row, output);
        ASSERT_TRUE(QFile::exists(older.NativePath()));
        const QStringList before = tree();
        frmPacker& w = Listed(QStringLiteral("ABC"));
        const QString b = w.FileList()[1].NativePath();
        if (c.cause == kMissing) {
            ASSERT_TRUE(QFile::remove(b));
        } else if (c.cause == kDamaged) {
            QFile f(b);
            // Truncating removes the JPEG's own bytes, so nothing at the head of the file still
            // looks like a picture.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("this is no picture at all");
        }
        {
            // No file grows past 64 bytes while the run lasts; the older output is smaller.
            std::optional<testsupport::FileSizeLimit> full;
            // The limit is lifted at the end of this block, right after the run, so that the
            // checks and the next pass's files are not held to 64 bytes.
            if (c.cause == kFullDisk) full.emplace(64);
            Pack(w, c.row, output);
        }
        QFile f(older.NativePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("older"));
        // Unlike Hidden(), this compares whole paths at every depth, so a stray file inside the
        // older package would be found too.
        EXPECT_EQ(tree(), before);
        EXPECT_TRUE(mUi->opened.empty());
        // The output named, then why: the picture that could not be taken, in the decoder's words, or
        // the system's words for the file that could grow no further.
        const QString failed = mOut.Child(QString::fromLatin1(c.failed)).NativePath();
        ASSERT_EQ(mUi->errors.size(), 1) << mUi->errors.join(u'|').toStdString();
        const QStringList lines = mUi->errors[0].split(u'\n');
        ASSERT_EQ(lines.size(), 2) << mUi->errors[0].toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("The export to \"%1\" failed.").arg(failed));
        // A missing or damaged picture is named by its own path before the reason. A full disk
        // concerns no picture, so there the reason stands alone, as the system's text for EFBIG.
        const QString why = c.cause == kMissing   ? b + QStringLiteral(": ") + testsupport::SystemReason(ENOENT)
                            : c.cause == kDamaged ? b + QStringLiteral(": not a JPEG, PNG, GIF, TIFF, PSD, BMP or TGA file")
                                                  : testsupport::SystemReason(EFBIG);
        // Only the start and the end of the line are fixed: the output first, the cause last. A
        // writer may put words of its own between them.
        EXPECT_TRUE(lines[1].startsWith(failed + QStringLiteral(": ")) && lines[1].endsWith(why))
            << lines[1].toStdString() << " | " << why.toStdString();
        EXPECT_FALSE(w.Packing());
        EXPECT_EQ(w.cmdPack->text(), QStringLiteral("Pack"));
        // A failed run is neither finished nor stopped, so the line over the preview stays hidden
        // and the message alone reports it.
        EXPECT_FALSE(w.lblDone->isVisibleTo(&w)) << w.lblDone->text().toStdString();
    }
}

// The second press comes from inside the run, while the writer has not yet noticed the first.
// Taken as a new start, it would begin a run within the one that is still unwinding.
TEST_F(PackerRun, ASecondPressAfterStopNeverStartsARunInsideTheFirst) {
    frmPacker& w = Listed(QStringLiteral("ABC"));
    int presses = 0;
    mUi->onEvents = [&] {
        if (w.lstFile->currentRow() == 1 && presses == 0) {
            // Counted before the clicks, so that the handler does not press again if it is called
            // once more while the row is still current.
            ++presses;
            QTest::mouseClick(w.cmdPack, Qt::LeftButton);  // Stop
            QTest::mouseClick(w.cmdPack, Qt::LeftButton);  // before the writer has seen it
        }
    };
    // The second answer is there for the run that must not happen: it would have a file to write,
    // and b.gif or a second dialog title would give it away.
    mUi->outputs = {mOut.Child(QStringLiteral("a.gif")), mOut.Child(QStringLiteral("b.gif"))};
    w.cboFormat->setCurrentIndex(kGIF);
    QTest::mouseClick(w.cmdPack, Qt::LeftButton);
    EXPECT_EQ(mUi->titles.size(), 1);
    EXPECT_TRUE(Hidden().isEmpty());
    EXPECT_FALSE(w.Packing());
}

// The checks on the buttons are made from the event handler, that is, while the run is going on.
// The close asked for there is only put off: the run stops first, then comes the question about
// the list, then the window goes.
TEST_F(PackerRun, DuringARunOnlyStopWorksAndACloseStopsTheRunFirst) {
    frmPacker& w = Listed(QStringLiteral("ABC"));
    mAnswer = 0;  // the unsaved list may go
    bool checked = false;
    mUi->onEvents = [&] {
        if (checked) return;
        // Set before the close, so that events handled later in the run do not repeat the checks
        // or close again.
        checked = true;
        EXPECT_TRUE(w.cmdPack->isEnabled());
        EXPECT_FALSE(w.cmdCancel->isEnabled());
        EXPECT_FALSE(w.cmdFile[0]->isEnabled());
        EXPECT_FALSE(w.cmdList[0]->isEnabled());
        EXPECT_FALSE(w.cboFormat->isEnabled());
        EXPECT_FALSE(w.cmdSound->isEnabled());
        w.close();
        EXPECT_TRUE(w.isVisible()) << "the window waits for the run";
    };
    Pack(w, kGIF, mOut.Child(QStringLiteral("closed.gif")));
    // Without this the test could pass with none of the checks in the handler ever made.
    EXPECT_TRUE(checked);
    EXPECT_EQ(mQuestions.size(), 1) << "the unsaved list is asked about once the run has stopped";
    EXPECT_FALSE(w.isVisible());
    // The close ended the run as Stop does, so closed.gif was not written.
    EXPECT_TRUE(Hidden().isEmpty());
}

// The same put-off close, but the question is answered with cancel: the run is over, yet the
// window and its rows have to remain.
TEST_F(PackerRun, ACloseDuringARunKeepsTheUnsavedListWhenTheQuestionIsCancelled) {
    frmPacker& w = Listed(QStringLiteral("AB"));
    mAnswer = -1;
    bool closed = false;
    mUi->onEvents = [&] {
        // exchange sets the flag and returns its old value in one step, so the window is closed on
        // the first call and later calls return at once.
        if (std::exchange(closed, true)) return;
        w.close();
    };
    Pack(w, kGIF, mOut.Child(QStringLiteral("kept.gif")));
    ASSERT_TRUE(closed);
    EXPECT_EQ(mQuestions.size(), 1);
    EXPECT_TRUE(w.isVisible()) << "a cancelled question keeps the window and its list";
    EXPECT_EQ(w.TotalFile(), 2);
}

// The stored format shows how far a press got. It is set to 3, the number of the SWF, which none
// of the rows tried here would store, so any change can be seen.
TEST_F(PackerRun, RefusedFormatsAndAnEmptyListDoNothing) {
    Local::PROF->PackFormat(3);
    frmPacker& w = Window();
    w.cboFormat->setCurrentIndex(kGIF);
    QTest::mouseClick(w.cmdPack, Qt::LeftButton);
    EXPECT_TRUE(mUi->titles.isEmpty());
    // With no rows the press ends before the format is stored; GIF would have left 2 here.
    EXPECT_EQ(Local::PROF->PackFormat(), 3);
    Add({Picture(QStringLiteral("a.png"), 8, 8)});
    for (int row : {kAVI, kSCR}) {
        w.cboFormat->setCurrentIndex(row);
        QTest::mouseClick(w.cmdPack, Qt::LeftButton);
    }
    // The refusals come one for each press, in the order of the rows, and no output dialog is
    // opened for either.
    EXPECT_EQ(mErrors, (QStringList{QStringLiteral("AVI movies cannot be made on this system. Choose another format."),
                                    QStringLiteral("Screen savers cannot be made on this system. Choose another format.")}));
    EXPECT_TRUE(mUi->titles.isEmpty());
    EXPECT_EQ(Local::PROF->PackFormat(), 3);
    // A cancelled output dialog has still stored the format.
    w.cboFormat->setCurrentIndex(kMovie);
    QTest::mouseClick(w.cmdPack, Qt::LeftButton);
    // No output was given for the dialog, so it counts as cancelled. The format is stored before
    // the dialog is shown: row 6 is kept as 7.
    EXPECT_EQ(Local::PROF->PackFormat(), 7);
    EXPECT_EQ(mUi->titles.size(), 1);
}

}  // namespace
}  // namespace packertest
