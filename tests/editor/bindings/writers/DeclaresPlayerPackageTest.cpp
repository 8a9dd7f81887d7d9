// The player package writer against the build's template Resources/Player.zip: frames rendered by the
// real engine and read back by ImageMagick, the index "list.ini" read as plain text, picture files
// packed under distinct names, and an earlier package, a folder of another kind and a sibling named
// like the template's bundle treated as they must be.
#include "editor/bindings/DeclaresFrameOutput.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/bindings/ExportReason.h"
#include "editor/bindings/writers/DeclaresPlayerPackage.h"
#include "editor/bindings/writers/PlayerDesktopEntry.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/settings/clsProfile.h"
#include "tests/editor/bindings/BindingSandbox.h"
#include "tests/support/ColourNear.h"
#include "tests/support/ExternalTools.h"
#include "platform/gl/OffscreenGLHost.h"
#include "tests/support/ReadAll.h"
#include "tests/support/fixtures/PsdFixture.h"
#include "tests/support/fixtures/TgaFixture.h"
#include "tests/support/fixtures/TiffFixture.h"

#include <QColor>
#include <QImage>

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using core::FolderItem;
using Index = std::map<std::string, std::string>;

FolderItem Item(const std::string& path) { return FolderItem(QString::fromStdString(path)); }

using testsupport::ReadAll;

// Creates missing parent folders, so a nested path can be given directly, and replaces a file that
// is already there. The stream is a temporary that closes at the end of its statement, so the
// bytes can be read back as soon as this returns.
void WriteAll(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every item under the folder as a path relative to it, sorted; links are listed, not followed.
std::vector<std::string> Tree(const fs::path& folder) {
    std::vector<std::string> items;
    // Folders appear as items of their own beside the files in them, so an empty folder left
    // behind shows up too. The iterator gives no fixed order, hence the sort before lists are
    // compared.
    for (const auto& e : fs::recursive_directory_iterator(folder)) items.push_back(fs::relative(e.path(), folder).string());
    std::sort(items.begin(), items.end());
    return items;
}

// The index as "SECTION/Key" -> value, read line by line from the file.
Index ReadIndex(const fs::path& package) {
    Index index;
    std::istringstream lines(ReadAll(package / "Contents/Resources/list.ini"));
    std::string line, section;
    while (std::getline(lines, line)) {
        // A line such as [MORPH] sets the section for the keys after it, so Width=80 is stored as
        // MORPH/Width with the value 80. The split is at the first equals sign, so a value may
        // contain more of them. Lines without one are skipped, and a repeated key keeps its last
        // value.
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
        } else if (const size_t eq = line.find('='); eq != std::string::npos) {
            index[section + "/" + line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    return index;
}

// A zip archive holding one small file under the name.
void WriteZipOfOne(const std::string& path, const std::string& name) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr);
    // The buffer source does not copy its bytes, and libzip reads them when zip_close writes the
    // archive, so they must live until then. The length 6 leaves out the terminating zero.
    static const char kBytes[] = "readme";
    ASSERT_GE(zip_file_add(archive, name.c_str(), zip_source_buffer(archive, kBytes, 6, 0), 0), 0);
    ASSERT_EQ(zip_close(archive), 0);
}

class PlayerPackageTest : public bindingtest::BindingSandbox {
protected:
    void SetUp() override {
        BindingSandbox::SetUp();
        // Packages are written to out and their input files come from in, so a listing of out
        // shows just what the writer and the test put there. The other three folders belong to the
        // settings.
        for (const char* folder : {"app", "data", "docs", "out", "in"}) fs::create_directories(mDir.File(folder));
        Local::PROF = std::make_shared<clsProfile>(
            ProfilePlaces{Item(mDir.File("app")), Item(mDir.File("data")), Item(mDir.File("docs"))});
        Local::ResourcesFolder(Item(BV_RESOURCES_DIR));
    }
    void TearDown() override {
        // The writer's open index and resources folder are process-wide, and some tests end with a
        // package still open. Both are cleared here, so the next test starts with no package
        // begun.
        Declares::exeINI.reset();
        Declares::exeFolderRes = FolderItem();
        Local::PROF.reset();
        Local::ResourcesFolder(FolderItem());
        BindingSandbox::TearDown();
    }

    // With no name this is the out folder itself, which the tests list to find leftovers beside
    // the target.
    std::string Out(const std::string& name = "") const { return mDir.File("out/" + name); }
    // A picture file of the given bytes in its own folder of in/.
    FolderItem Input(const std::string& path, const std::string& bytes) {
        WriteAll(mDir.File("in/" + path), bytes);
        return Item(mDir.File("in/" + path));
    }
    // A package with no frames: Start and End.
    void WriteEmptyPackage(const std::string& target, const FolderItem& sound = FolderItem()) {
        ASSERT_TRUE(Declares::libImagePackEXEStart(Item(target), 20, 10, 0, sound));
        ASSERT_TRUE(Declares::libImagePackEXEEnd(Item(target)));
    }

    // What the template holds, as Tree lists an unpacked package: the entries of its archive below
    // the bundle's folder (the program, its index and icon, its read-me and the libraries it runs on).
    static std::vector<std::string> TemplateTree() {
        // The list is built once, on the first call, and then shared by the tests. It is read from
        // the archive itself, so a change to the template's contents needs no change here.
        static const std::vector<std::string> tree = [] {
            const std::string bundle = "BlendivorePlayer.app/";
            std::vector<std::string> items;
            int error = 0;
            zip_t* archive = zip_open(BV_RESOURCES_DIR "/Player.zip", ZIP_RDONLY, &error);
            // EXPECT and an early return stand here because ASSERT can be used only in functions
            // that return void. An archive that cannot be opened gives an empty list.
            EXPECT_NE(archive, nullptr);
            if (!archive) return items;
            for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
                std::string name = zip_get_name(archive, zip_uint64_t(i), 0);
                // Entries outside the bundle and the bundle's own folder are skipped, as Tree does
                // not list the folder it starts from.
                if (name.rfind(bundle, 0) != 0 || name == bundle) continue;
                name = name.substr(bundle.size());
                // Archives mark folders with a trailing slash and Tree does not, so
                // BlendivorePlayer.app/Contents/ has to become Contents to compare equal.
                if (name.back() == '/') name.pop_back();
                items.push_back(name);
            }
            zip_discard(archive);
            std::sort(items.begin(), items.end());
            return items;
        }();
        return tree;
    }
    // What a finished package holds before its frames: the template and the desktop entry End writes.
    static std::vector<std::string> WrittenTree() { return With(TemplateTree(), {"BlendivorePlayer.desktop"}); }
    // Sorts again after adding, because Tree returns a sorted list and vectors are compared
    // position by position.
    static std::vector<std::string> With(std::vector<std::string> items, const std::vector<std::string>& more) {
        items.insert(items.end(), more.begin(), more.end());
        std::sort(items.begin(), items.end());
        return items;
    }
};

// ---- Rendered frames, through the real engine.

class RenderedPackageTest : public PlayerPackageTest {
protected:
    static constexpr int kWidth = 80, kHeight = 60;

    void SetUp() override {
        PlayerPackageTest::SetUp();
        ASSERT_TRUE(mHost.IsReady()) << mHost.Error();
        // The engine draws through the current GL context, so the host's context is made current
        // before the engine is initialised.
        ASSERT_TRUE(mHost.MakeCurrent());
        InstallEngine();
        ASSERT_TRUE(Declares::libGraphInit());
        int32_t maxWidth = 0, maxHeight = 0;
        ASSERT_EQ(BV_BIND(MorphInit)(0, &maxWidth, &maxHeight), 1);
        mSource = KeyFrame(0, "source.png", QColor(220, 30, 30));
        mTarget = KeyFrame(1, "target.png", QColor(30, 30, 220));
        ASSERT_NE(mSource, 0);
        ASSERT_NE(mTarget, 0);
        ASSERT_EQ(BV_BIND(MorphRenderStart)(kWidth, kHeight, 1), 1);
        BV_BIND(MorphSegment)(mSource, mTarget);
        ASSERT_EQ(BV_BIND(MorphGen)(), 5);
        // The frames are later compared by colour after JPEG compression; a high quality keeps the
        // loss within the 16 steps that Near allows.
        Declares::libMorphSaveSetQuality(95);
    }
    void TearDown() override {
        // GoogleTest runs TearDown even when an ASSERT in SetUp failed. If neither key frame was
        // made, the engine calls are skipped. Otherwise rendering ends first, then the key frames
        // are cleared and the graphics shut down, all while mHost still holds the context.
        if (mSource || mTarget) {
            BV_BIND(MorphRenderEnd)();
            Declares::libKeyFrameClear(mSource);
            Declares::libKeyFrameClear(mTarget);
            Declares::libGraphQuit();
        }
        PlayerPackageTest::TearDown();
    }

    // A 64 x 48 picture of one colour with one dot in the middle, as the key frame of the slot.
    int64_t KeyFrame(int32_t slot, const std::string& name, const QColor& colour) {
        // Returns 0 if any step fails, from saving the picture to setting its dot, which SetUp
        // then asserts on. Otherwise it returns the engine's handle, needed to build the morph and
        // to clear the key frame afterwards.
        QImage image(64, 48, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = QString::fromStdString(mDir.File(name));
        if (!image.save(path, "PNG")) return 0;
        const int64_t keyFrame = Declares::libKeyFrameSetSource(slot, FolderItem(path));
        Local::KEYPOINT dot;
        dot.x = 32;
        dot.y = 24;
        if (!keyFrame || !Declares::libKeyFrameCreateFrame(slot) || !Declares::libKeyFrameSetPoints(slot, 1, &dot))
            return 0;
        return keyFrame;
    }

    // Renders the frame at the position and reads it back, as the exporter does before each frame.
    void Render(float position) {
        // A frame packed in mode 2 comes with no picture file, so the engine must have rendered
        // one first. The picture read back here is dropped when the method returns; the call is
        // made for its effect on the engine.
        ASSERT_EQ(BV_BIND(MorphRenderFrame)(position, position, position), 1);
        Declares::EnginePicture shown(kWidth, kHeight);
        Declares::libImageSetViewHeight(kHeight);
        BV_BIND(MorphRenderFrameShow)(shown.Target(), 0, 0, kWidth, kHeight);
    }

    gl::OffscreenGLHost mHost;
    int64_t mSource = 0;
    int64_t mTarget = 0;
};

bool Near(const uint8_t* p, int r, int g, int b) {
    return testsupport::ColourNear(QColor(p[0], p[1], p[2]), QColor(r, g, b), 16);  // JPEG
}

TEST_F(RenderedPackageTest, ThreeRenderedFramesMakeAPlayablePackage) {
    // The resolution is set before Start and read back from the finished frames at the end of the
    // test.
    Local::PROF->ResDPI(150);
    const std::string target = Out("My Morph.app");
    ASSERT_TRUE(Declares::libImagePackEXEStart(Item(target), kWidth, kHeight, 3, FolderItem()));
    const float positions[] = {0.0f, 0.5f, 1.0f};
    for (int32_t i = 0; i < 3; ++i) {
        Render(positions[i]);
        // Indexes count from 0 while file names and index keys count from 1, so i = 0 gives
        // frame00001.jpg under MORPH/Frame1. Mode 2 packs the rendered frame, which is why the
        // file is null.
        ASSERT_TRUE(Declares::libImagePackEXEFrame(i, FolderItem(), 2));
    }
    EXPECT_EQ(Declares::exeFolderRes, Item(target + "/Contents/Resources"));
    ASSERT_TRUE(Declares::libImagePackEXEEnd(Item(target)));
    // End closes the index but leaves the resources folder set, so the index pointer is what tells
    // whether a package is open.
    EXPECT_EQ(Declares::exeINI, nullptr);
    EXPECT_EQ(Declares::exeFolderRes, Item(target + "/Contents/Resources"));

    EXPECT_EQ(Tree(target), With(WrittenTree(), {"Contents/Resources/frame00001.jpg", "Contents/Resources/frame00002.jpg",
                                                   "Contents/Resources/frame00003.jpg"}));
    // The player: the template's executable, byte for byte, still executable.
    const auto packed = testsupport::RunCommand(
        {"unzip", "-p", BV_RESOURCES_DIR "/Player.zip", "BlendivorePlayer.app/BlendivorePlayer"});
    ASSERT_EQ(packed.exitCode, 0);
    // With -p unzip writes the entry's raw bytes to standard output, so the two can be compared
    // directly.
    EXPECT_EQ(ReadAll(target + "/BlendivorePlayer"), packed.out);
    // The mask drops bits beyond the nine ordinary ones; what remains must be 0755, so others can
    // run the player but not change it.
    EXPECT_EQ(fs::status(target + "/BlendivorePlayer").permissions() & fs::perms::all,
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                  fs::perms::others_exec);

    const Index index = ReadIndex(target);
    const Index expected = {{"MORPH/Name", "My Morph"},          {"MORPH/Total", "3"},
                            {"MORPH/Width", "80"},               {"MORPH/Height", "60"},
                            {"MORPH/Frame1", "frame00001.jpg"},  {"MORPH/Frame2", "frame00002.jpg"},
                            {"MORPH/Frame3", "frame00003.jpg"},  {"SETTINGS/AutoLoop", "1"},
                            {"SETTINGS/AutoReverse", "0"},       {"SETTINGS/Speed", "15"}};
    // The whole map is compared, so a key too many, such as MORPH/Sound in a package without
    // sound, fails as well as a missing one.
    EXPECT_EQ(index, expected);

    // Frames at the movie's size, the source's colour, a blend, the target's, at the set resolution.
    const int colours[3][3] = {{220, 30, 30}, {125, 30, 125}, {30, 30, 220}};
    for (int i = 0; i < 3; ++i) {
        const std::string frame = target + "/Contents/Resources/frame0000" + std::to_string(i + 1) + ".jpg";
        SCOPED_TRACE(frame);
        const auto size = testsupport::IdentifySize(frame);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, kWidth);
        EXPECT_EQ(size->height, kHeight);
        const auto pixels = testsupport::ImageMagickPixels(frame);
        ASSERT_TRUE(pixels);
        // The middle frame is the even blend: red (220 + 30) / 2 = 125, green 30, blue (30 + 220)
        // / 2 = 125. The centre pixel is where the dot sits in both key frames, so it does not
        // move.
        EXPECT_TRUE(Near(pixels->At(kWidth / 2, kHeight / 2), colours[i][0], colours[i][1], colours[i][2]));
        // Adding 0.5 before cutting to an integer rounds the resolution, so a stored value of
        // 149.86 would still read as 150.
        EXPECT_EQ(testsupport::RunCommand({"identify", "-format", "%[fx:int(resolution.x+0.5)]", frame}).out, "150");
    }
}

TEST_F(RenderedPackageTest, FrameNamesHaveAtLeastFiveDigits) {
    const std::string target = Out("wide.app");
    ASSERT_TRUE(Declares::libImagePackEXEStart(Item(target), kWidth, kHeight, 2, FolderItem()));
    Render(0.25f);
    ASSERT_TRUE(Declares::libImagePackEXEFrame(0, FolderItem(), 2));
    // Index 99999 becomes number 100000, which has six digits: five is the least width, not a
    // limit. The index also lies far beyond the total of 2 given to Start, which does not bound
    // it.
    ASSERT_TRUE(Declares::libImagePackEXEFrame(99999, FolderItem(), 2));
    ASSERT_TRUE(Declares::libImagePackEXEEnd(Item(target)));
    const Index index = ReadIndex(target);
    EXPECT_EQ(index.at("MORPH/Frame1"), "frame00001.jpg");
    EXPECT_EQ(index.at("MORPH/Frame100000"), "frame100000.jpg");
    EXPECT_TRUE(testsupport::IdentifySize(target + "/Contents/Resources/frame100000.jpg"));
}

// ---- The index.

TEST_F(PlayerPackageTest, NameIsTheTargetsNameWithoutItsLastExtension) {
    // The middle case shows that one extension goes and earlier dots stay: Morph.final.app becomes
    // Morph.final, not Morph. A name without a dot is kept whole.
    const std::pair<std::string, std::string> cases[] = {
        {"My Morph.app", "My Morph"}, {"Morph.final.app", "Morph.final"}, {"NoExtension", "NoExtension"}};
    for (const auto& [file, name] : cases) {
        SCOPED_TRACE(file);
        WriteEmptyPackage(Out(file));
        EXPECT_EQ(ReadIndex(Out(file)).at("MORPH/Name"), name);
    }
}

TEST_F(PlayerPackageTest, AutoReverseFollowsTheSettingAtStartAndTheRestIsFixed) {
    for (const bool reverse : {true, false}) {
        SCOPED_TRACE(reverse);
        // The setting is turned round again between Start and End. If End read it, the two
        // packages would come out with their values swapped.
        Local::PROF->ExportReverse(reverse);
        const std::string target = Out(reverse ? "reverse.app" : "forward.app");
        ASSERT_TRUE(Declares::libImagePackEXEStart(Item(target), 20, 10, 0, FolderItem()));
        Local::PROF->ExportReverse(!reverse);  // too late to count
        ASSERT_TRUE(Declares::libImagePackEXEEnd(Item(target)));
        const Index index = ReadIndex(target);
        EXPECT_EQ(index.at("SETTINGS/AutoReverse"), reverse ? "1" : "0");
        EXPECT_EQ(index.at("SETTINGS/AutoLoop"), "1");
        EXPECT_EQ(index.at("SETTINGS/Speed"), "15");
        EXPECT_EQ(index.count("MORPH/Sound"), 0u);
    }
}

TEST_F(PlayerPackageTest, TheSoundIsCopiedUnderANameOfItsOwn) {
    struct Case {
        std::string file;
        std::string packedAs;
    };
    // A number goes in before the extension when the name is taken, so list.ini becomes list-2.ini
    // and still ends in .ini. The name frame00001.jpg counts as taken even in these packages,
    // which have no frames.
    const Case cases[] = {{"music.mp3", "music.mp3"},
                          {"list.ini", "list-2.ini"},               // the index's name
                          {"frame00001.jpg", "frame00001-2.jpg"}};  // a rendered frame's name
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = "sound of " + c.file;
        const std::string target = Out(c.file + ".app");
        WriteEmptyPackage(target, Input(c.file, bytes));
        EXPECT_EQ(ReadIndex(target).at("MORPH/Sound"), c.packedAs);
        EXPECT_EQ(ReadAll(target + "/Contents/Resources/" + c.packedAs), bytes);
        // Comparing the whole tree shows that the sound was stored once, under the name the index
        // gives, and that nothing was left under its original name.
        EXPECT_EQ(Tree(target), With(WrittenTree(), {"Contents/Resources/" + c.packedAs}));
    }
}

// ---- Picture files, as the image packer drives the writer.

TEST_F(PlayerPackageTest, PackedPicturesKeepTheirNamesUnlessTakenOrUnfit) {
    // Each picture sits in a subfolder of its own where needed, so that two different files can
    // share a name. The first and third items are the same file, while a/face.jpg and c/face.jpg
    // are not.
    const FolderItem pictures[] = {
        Input("a/face.jpg", "face a"),   Input("b.png", "b"),
        Input("a/face.jpg", "face a"),   // the same file again
        Input("c/face.jpg", "face c"),   // another file of the same name
        Input("d/list.ini", "a picture named like the index"),
        Input("e/x\ny.png", "line break"), Input("f/my..pic.png", "dots"),
        Input("g/frame00001.jpg", "a picture named like a rendered frame"),
    };
    const std::string target = Out("pack.app");
    const int32_t total = int32_t(std::size(pictures));
    ASSERT_TRUE(Declares::libImagePackEXEStart(Item(target), 20, 10, total, FolderItem()));
    for (int32_t i = 0; i < total; ++i) {
        // Mode 0 enters the picture's name in the index and mode 1 copies the file. They are
        // separate calls, so a picture listed twice can have two index entries and a single copy.
        ASSERT_TRUE(Declares::libImagePackEXEFrame(i, pictures[i], 0));
        // Looks for the same file among the earlier items. At i = 2 it finds a/face.jpg from i =
        // 0, so that picture gets its entry but no second copy call.
        const bool listedBefore = std::find(pictures, pictures + i, pictures[i]) != pictures + i;
        if (!listedBefore) {
            ASSERT_TRUE(Declares::libImagePackEXEFrame(i, pictures[i], 1));
        }
    }
    // A second copy of the same file is not made, and a rendered frame never replaces a packed file.
    EXPECT_TRUE(Declares::libImagePackEXEFrame(0, pictures[0], 1));
    // Frame 0 would be written as frame00001.jpg, the name already held by the packed
    // g/frame00001.jpg, so the call returns false and that file keeps its bytes.
    EXPECT_FALSE(Declares::libImagePackEXEFrame(0, FolderItem(), 2));
    ASSERT_TRUE(Declares::libImagePackEXEEnd(Item(target)));

    const Index index = ReadIndex(target);
    // A line break in a name would split its entry in the index, so it becomes an underscore, and
    // the double dot in my..pic.png is reduced to one. The picture frame00001.jpg keeps its name,
    // unlike the sound of that name in the test above.
    const std::vector<std::string> names = {"face.jpg",   "b.png",   "face.jpg",       "face-2.jpg",
                                            "list-2.ini", "x_y.png", "my.pic.png", "frame00001.jpg"};
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(index.at("MORPH/Frame" + std::to_string(i + 1)), names[i]);
    EXPECT_EQ(index.count("MORPH/Frame9"), 0u);
    EXPECT_EQ(index.at("MORPH/Total"), "8");
    const std::string res = target + "/Contents/Resources/";
    EXPECT_EQ(Tree(target), With(WrittenTree(), {"Contents/Resources/b.png", "Contents/Resources/face-2.jpg",
                                                   "Contents/Resources/face.jpg", "Contents/Resources/frame00001.jpg",
                                                   "Contents/Resources/list-2.ini", "Contents/Resources/my.pic.png",
                                                   "Contents/Resources/x_y.png"}));
    EXPECT_EQ(ReadAll(res + "face.jpg"), "face a");
    EXPECT_EQ(ReadAll(res + "face-2.jpg"), "face c");
    EXPECT_EQ(ReadAll(res + "list-2.ini"), "a picture named like the index");
    EXPECT_EQ(ReadAll(res + "x_y.png"), "line break");
    EXPECT_EQ(ReadAll(res + "frame00001.jpg"), "a picture named like a rendered frame");
}

// The player reads JPEG, PNG, GIF and BMP files: a picture of another format the program reads
// goes in as a PNG of its picture, under its name with ".png", which no other packed file takes; a
// file of no format the program knows is copied as it is, and one that cannot be read fails its
// frame with why.
TEST_F(PlayerPackageTest, APictureThePlayerHasNoReaderForIsPackedAsAPngOfItsPicture) {
    const fixtures::Pixels pixels = fixtures::Gradient(20, 10);
    const auto bytes = [](const std::vector<uint8_t>& data) { return std::string(data.begin(), data.end()); };
    // The first file takes the name shot.png, so the converted shot.tif has to move on to
    // shot-2.png. Its text content also shows that a file of no known format is copied byte for
    // byte despite its extension.
    const FolderItem pictures[] = {
        Input("shot.png", "not a picture"),
        Input("shot.tif", bytes(fixtures::MakeSampleTiff(pixels))),
        Input("art.tga", bytes(fixtures::MakeSampleTga(pixels))),
        Input("doc.psd", bytes(fixtures::MakePsd(pixels, {}))),
    };
    const std::string target = Out("pack.app");
    const int32_t total = int32_t(std::size(pictures));
    ASSERT_TRUE(Declares::libImagePackEXEStart(Item(target), 20, 10, total + 1, FolderItem()));
    for (int32_t i = 0; i < total; ++i) {
        ASSERT_TRUE(Declares::libImagePackEXEFrame(i, pictures[i], 0));
        ASSERT_TRUE(Declares::libImagePackEXEFrame(i, pictures[i], 1));
    }
    // Half of a valid TIFF still starts like one, so it is taken as a picture to convert and fails
    // while being read, instead of being copied as an unknown file.
    std::vector<uint8_t> cut = fixtures::MakeSampleTiff(pixels);
    cut.resize(cut.size() / 2);
    const FolderItem damaged = Input("cut.tif", bytes(cut));
    Declares::ClearExportReason();
    // Naming the damaged picture succeeds, since the file's content matters first when it is
    // copied. Its entry cut.png therefore stays in the index as Frame5 although no such file is
    // written.
    ASSERT_TRUE(Declares::libImagePackEXEFrame(total, damaged, 0));
    EXPECT_FALSE(Declares::libImagePackEXEFrame(total, damaged, 1));
    // The reason begins with the path of the picture that failed, so the user can tell which one
    // of many it was.
    EXPECT_TRUE(Declares::LastExportReason().startsWith(damaged.NativePath() + QStringLiteral(": ")))
        << Declares::LastExportReason().toStdString();
    ASSERT_TRUE(Declares::libImagePackEXEEnd(Item(target)));

    const Index index = ReadIndex(target);
    const std::vector<std::string> names = {"shot.png", "shot-2.png", "art.png", "doc.png", "cut.png"};
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(index.at("MORPH/Frame" + std::to_string(i + 1)), names[i]);
    const std::string res = target + "/Contents/Resources/";
    EXPECT_EQ(ReadAll(res + "shot.png"), "not a picture");
    EXPECT_FALSE(fs::exists(res + "cut.png"));
    for (const char* name : {"shot-2.png", "art.png", "doc.png"}) {
        SCOPED_TRACE(name);
        // The %m field reports the format found in the file, so a TIFF merely renamed to .png
        // would not pass.
        const auto identified = testsupport::RunCommand({"identify", "-format", "%m %wx%h", res + name});
        EXPECT_EQ(identified.out, "PNG 20x10");
        const QImage packed = QImage(QString::fromStdString(res + name)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(packed.size(), QSize(20, 10));
        // Mismatches among the 200 pixels are counted and checked once, so a wrong conversion
        // gives one failure and not hundreds.
        int off = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) {
                const uint8_t* p = pixels.At(x, y);
                off += !testsupport::ColourNear(packed.pixel(x, y), QColor(p[0], p[1], p[2]), 1);
            }
        EXPECT_EQ(off, 0);
    }
}

// ---- The target and its folder.

TEST_F(PlayerPackageTest, WritingOverAnEarlierPackageLeavesNoStaleFilesAndTouchesNoSibling) {
    const std::string target = Out("pack.app");
    // The earlier package holds a sound, a leftover frame and a stray file at its top. The new one
    // has none of them, so each would show in the tree if the old folder were written into instead
    // of replaced.
    WriteEmptyPackage(target, Input("old.wav", "old sound"));
    WriteAll(target + "/Contents/Resources/frame00009.jpg", "stale frame");
    WriteAll(target + "/stale.txt", "stale");
    // A folder named like the template's bundle beside the target, and another file there.
    WriteAll(Out("BlendivorePlayer.app/BlendivorePlayer"), "not the template's");
    // This sibling would be overwritten if the template were unpacked beside the target under its
    // bundle's own name before being moved into place.
    WriteAll(Out("BlendivorePlayer.app/Contents/Resources/list.ini"), "[MORPH]\nName=Sibling\n");
    WriteAll(Out("notes.txt"), "notes");
    const auto siblingBefore = Tree(Out("BlendivorePlayer.app"));

    const FolderItem picture = Input("new.png", "new picture");
    ASSERT_TRUE(Declares::libImagePackEXEStart(Item(target), 30, 20, 1, FolderItem()));
    ASSERT_TRUE(Declares::libImagePackEXEFrame(0, picture, 0));
    ASSERT_TRUE(Declares::libImagePackEXEFrame(0, picture, 1));
    ASSERT_TRUE(Declares::libImagePackEXEEnd(Item(target)));

    EXPECT_EQ(Tree(target), With(WrittenTree(), {"Contents/Resources/new.png"}));
    const Index index = ReadIndex(target);
    EXPECT_EQ(index.at("MORPH/Width"), "30");
    // The new index starts from the settings of this package alone; the sound entry of the earlier
    // one is not carried over.
    EXPECT_EQ(index.count("MORPH/Sound"), 0u);
    // Nothing else in the folder changed, and nothing was left there.
    EXPECT_EQ(Tree(Out("BlendivorePlayer.app")), siblingBefore);
    EXPECT_EQ(ReadAll(Out("BlendivorePlayer.app/BlendivorePlayer")), "not the template's");
    EXPECT_EQ(ReadAll(Out("BlendivorePlayer.app/Contents/Resources/list.ini")), "[MORPH]\nName=Sibling\n");
    // A listing of the folder's top level would also show a temporary folder or a backup of the
    // old package left beside the target.
    std::vector<std::string> top;
    for (const auto& e : fs::directory_iterator(Out())) top.push_back(e.path().filename());
    std::sort(top.begin(), top.end());
    EXPECT_EQ(top, (std::vector<std::string>{"BlendivorePlayer.app", "notes.txt", "pack.app"}));
}

TEST_F(PlayerPackageTest, OnlyAPlainFileOrAnEarlierPackageIsReplaced) {
    struct Case {
        const char* label;
        // Builds the target in the state under test. The second path lies outside the out folder
        // and is used by the link cases as what the link points to.
        void (*make)(const std::string& target, const std::string& outside);
        bool replaced;
    };
    // A folder counts as an earlier package by its Contents/Resources/list.ini; a Contents folder
    // alone is not enough. Links are refused whatever they point to, even a folder that would
    // qualify itself, so nothing is replaced through a link.
    const Case cases[] = {
        {"plain file", [](const std::string& t, const std::string&) { WriteAll(t, "a file"); }, true},
        {"folder of pictures",
         [](const std::string& t, const std::string&) { WriteAll(t + "/holiday.jpg", "holiday"); }, false},
        {"folder with Contents but no index",
         [](const std::string& t, const std::string&) { WriteAll(t + "/Contents/Resources/a.jpg", "a"); }, false},
        {"link to an earlier package",
         [](const std::string& t, const std::string& outside) {
             WriteAll(outside + "/Contents/Resources/list.ini", "[MORPH]\n");
             fs::create_directory_symlink(outside, t);
         },
         false},
        {"link to a file",
         [](const std::string& t, const std::string& outside) {
             WriteAll(outside, "linked file");
             fs::create_symlink(outside, t);
         },
         false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string target = Out("target" + std::to_string(n));
        // The number goes up here, after both names have used it, so target3 and elsewhere3 belong
        // to the same case.
        const std::string outside = mDir.File("elsewhere" + std::to_string(n++));
        c.make(target, outside);
        // symlink_status looks at the link itself, where status would follow it. A linked folder
        // thus gives an empty list and is checked below as a link.
        const auto before = fs::is_directory(fs::symlink_status(target)) ? Tree(target) : std::vector<std::string>{};
        const std::string outsideBefore = fs::is_regular_file(outside) ? ReadAll(outside) : std::string();
        EXPECT_EQ(Declares::libImagePackEXEStart(Item(target), 20, 10, 0, FolderItem()), c.replaced);
        if (c.replaced) {
            ASSERT_TRUE(Declares::libImagePackEXEEnd(Item(target)));
            EXPECT_EQ(Tree(target), WrittenTree());
        } else {
            // A refused start leaves no index open, so the next case can begin without an End.
            EXPECT_EQ(Declares::exeINI, nullptr);
            // The labels of the two link cases begin with the word link. For those the target must
            // still be a link, and for the refused folders it must not have become one.
            EXPECT_EQ(fs::is_symlink(fs::symlink_status(target)), std::string(c.label).starts_with("link"));
            if (fs::is_directory(fs::symlink_status(target))) {
                EXPECT_EQ(Tree(target), before);
            }
            if (fs::is_regular_file(outside)) {
                EXPECT_EQ(ReadAll(outside), outsideBefore);
            }
        }
    }
    // Nothing of the refused attempts is left in the folder.
    std::vector<std::string> top;
    for (const auto& e : fs::directory_iterator(Out())) top.push_back(e.path().filename());
    std::sort(top.begin(), top.end());
    // All five targets still exist under their own names, whether replaced or refused, and there
    // is no sixth item.
    EXPECT_EQ(top, (std::vector<std::string>{"target0", "target1", "target2", "target3", "target4"}));
}

TEST_F(PlayerPackageTest, WithoutAUsableTemplateNothingChanges) {
    struct Case {
        const char* label;
        std::string zipEntry;  // the one entry of Resources/Player.zip; "" for no archive
    };
    const Case cases[] = {{"missing", ""}, {"not an archive", "-"}, {"no player bundle", "Other.app/readme"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string resources = mDir.File(std::string("res-") + c.label);
        fs::create_directories(resources);
        // The dash stands for a file that is no zip archive, the empty string for no file at all;
        // anything else names the one entry of a real archive that lacks the player's bundle.
        if (c.zipEntry == "-") WriteAll(resources + "/Player.zip", "PK but not really");
        else if (!c.zipEntry.empty()) WriteZipOfOne(resources + "/Player.zip", c.zipEntry);
        Local::ResourcesFolder(Item(resources));
        const std::string target = Out("pack.app");
        // The target is a plain file, which a start with a good template would replace. That it
        // keeps its text shows that the template is checked before the target is touched.
        WriteAll(target, "kept");
        EXPECT_FALSE(Declares::libImagePackEXEStart(Item(target), 20, 10, 0, FolderItem()));
        EXPECT_EQ(ReadAll(target), "kept");
        EXPECT_EQ(Tree(Out()), (std::vector<std::string>{"pack.app"}));
    }
}

TEST_F(PlayerPackageTest, AFailedCopyFailsThePackage) {
    const std::string target = Out("pack.app");
    WriteEmptyPackage(target);
    const auto before = Tree(target);
    // A sound that cannot be copied: the earlier package stays as it was.
    EXPECT_FALSE(Declares::libImagePackEXEStart(Item(target), 20, 10, 0, Item(mDir.File("in/missing.wav"))));
    EXPECT_FALSE(Declares::libImagePackEXEStart(Item(target), 20, 10, 0, Item(mDir.File("in"))));
    EXPECT_EQ(Tree(target), before);
    std::vector<std::string> top;
    for (const auto& e : fs::directory_iterator(Out())) top.push_back(e.path().filename());
    EXPECT_EQ(top, (std::vector<std::string>{"pack.app"}));
    // A picture that cannot be copied.
    ASSERT_TRUE(Declares::libImagePackEXEStart(Item(target), 20, 10, 1, FolderItem()));
    EXPECT_FALSE(Declares::libImagePackEXEFrame(0, Item(mDir.File("in/missing.png")), 1));
    EXPECT_FALSE(Declares::libImagePackEXEFrame(0, Item(mDir.File("in")), 1));
    // Failed pictures leave no partial files. The comparison is with the bare template, without
    // the desktop entry, because End, which writes that entry, has not been called.
    EXPECT_EQ(Tree(target), TemplateTree());
}

TEST_F(PlayerPackageTest, EndWritesTheIndexAndDatesTheTargetNow) {
    const std::string target = Out("pack.app");
    ASSERT_TRUE(Declares::libImagePackEXEStart(Item(target), 20, 10, 0, FolderItem()));
    // Until End the template's own index is on disk.
    EXPECT_EQ(ReadIndex(target).at("MORPH/Name"), "Blendivore Player");
    const timespec old[2] = {{978307200, 0}, {978307200, 0}};  // 2001-01-01
    // Start has just created the folder, so its date would already be current. Setting it back
    // first makes sure that the date checked below was set by End.
    ASSERT_EQ(utimensat(AT_FDCWD, target.c_str(), old, 0), 0);
    const std::time_t before = std::time(nullptr);
    ASSERT_TRUE(Declares::libImagePackEXEEnd(Item(target)));
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    // The clock was read after the date was set back and before End. Both values are whole
    // seconds, so an End within the same second gives equal values, hence not less than.
    EXPECT_GE(st.st_mtim.tv_sec, before);
    EXPECT_EQ(ReadIndex(target).at("MORPH/Name"), "pack");
}

// ---- The package's desktop entry.

TEST_F(PlayerPackageTest, ThePackageCarriesAValidDesktopEntryThatStartsItsOwnPlayer) {
    // The second name holds a space, a dollar sign, double quotes and a percent sign, all of which
    // have a meaning in the Exec line of a desktop entry.
    for (const std::string name : {"My Morph.app", "Cost $5 \"100%\".app"}) {
        SCOPED_TRACE(name);
        const std::string target = Out(name);
        WriteEmptyPackage(target);
        const std::string entry = target + "/BlendivorePlayer.desktop";
        struct stat st {};
        ASSERT_EQ(stat(entry.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0111, 0111u) << "a file manager runs only an executable entry";
        const auto check = testsupport::RunCommand({"desktop-file-validate", entry});
        EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
        // The desktop's own reading of the entry: the program and the name it shows.
        const std::string text = ReadAll(entry);
        // Takes off the four characters of .app, giving the name the entry should show.
        const std::string stem = name.substr(0, name.size() - 4);
        // The line breaks on both sides make this match a whole line, so GenericName= or a longer
        // name would not do. The quotes and the percent sign stand unescaped in Name.
        EXPECT_NE(text.find("\nName=" + stem + "\n"), std::string::npos) << text;
        // A themed icon, and nothing of the folder the package was written in: the entry works
        // wherever the package is copied.
        EXPECT_NE(text.find(std::string("\nIcon=") + Declares::kPlayerDesktopIcon + "\n"), std::string::npos) << text;
        EXPECT_EQ(text.find(Out()), std::string::npos) << text;
        EXPECT_EQ(text.find("\nTryExec="), std::string::npos) << text;
        EXPECT_EQ(text.find("\nPath="), std::string::npos) << text;
        // In a desktop entry %k stands for the location of the entry itself. Passed as the last
        // argument, it lets the command find the player next to the entry without a fixed path.
        EXPECT_NE(text.find(" %k\n"), std::string::npos) << text;
    }
}

TEST(PlayerDesktopEntry, ExecArgumentsAreQuotedAsDesktopEntriesReadThem) {
    // The argument is put in double quotes, and a double quote, backquote, dollar sign or
    // backslash inside them gets a backslash before it. A percent sign is doubled instead, since a
    // single one starts a field code: /100%/P becomes /100%%/P within the quotes.
    const std::pair<QString, QString> cases[] = {
        {"/a/BlendivorePlayer", "\"/a/BlendivorePlayer\""},
        {"/my films/P", "\"/my films/P\""},
        {"/x\"y`z$w\\v/P", "\"/x\\\"y\\`z\\$w\\\\v/P\""},
        {"/100%/P", "\"/100%%/P\""},
    };
    for (const auto& [argument, quoted] : cases) EXPECT_EQ(Declares::DesktopExecArgument(argument), quoted) << argument.toStdString();
    // Ordinary string values follow another rule than Exec arguments: a backslash is doubled and
    // line breaks and tabs are written as \n and \t, which keeps the value on one line.
    EXPECT_EQ(Declares::DesktopString("a\\b\nc\td"), QStringLiteral("a\\\\b\\nc\\td"));
}

TEST_F(PlayerPackageTest, MisuseRaises) {
    EXPECT_THROW(Declares::libImagePackEXEStart(FolderItem(), 20, 10, 0, FolderItem()), std::invalid_argument);
    // No package has been started, so a frame and an end are errors of the caller and raise,
    // unlike a file that cannot be copied, which gives false.
    EXPECT_THROW(Declares::libImagePackEXEFrame(0, Input("a.png", "a"), 0), std::logic_error);
    EXPECT_THROW(Declares::libImagePackEXEEnd(Item(Out("pack.app"))), std::logic_error);
    // From here a package is open, so the calls below get past the check for one and are refused
    // for their arguments.
    ASSERT_TRUE(Declares::libImagePackEXEStart(Item(Out("pack.app")), 20, 10, 0, FolderItem()));
    EXPECT_THROW(Declares::libImagePackEXEFrame(-1, Input("a.png", "a"), 0), std::out_of_range);
    // A null file is an error in mode 1, which has to copy it, while mode 2 takes a rendered frame
    // and accepts null.
    EXPECT_THROW(Declares::libImagePackEXEFrame(0, FolderItem(), 1), std::invalid_argument);
    EXPECT_THROW(Declares::libImagePackEXEEnd(FolderItem()), std::invalid_argument);
    // Start reads the settings, for the reverse option among others, and raises when there are
    // none. Resetting the pointer again in TearDown does no harm.
    Local::PROF.reset();
    EXPECT_THROW(Declares::libImagePackEXEStart(Item(Out("other.app")), 20, 10, 0, FolderItem()), std::logic_error);
}

}  // namespace
