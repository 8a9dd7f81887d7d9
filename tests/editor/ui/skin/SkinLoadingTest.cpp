// Choosing and loading the skin package: the built-in names in any letter case, importing a user
// package, a missing or damaged package refused while the skin in memory stays, the start-up's
// fall-back to "Standard", a skin folder under development, and re-reading after a change.
#include "tests/editor/ui/skin/SkinFixture.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/UIControl.h"
#include "tests/editor/foundation/ModalHelper.h"

#include <QFile>

#include <QMessageBox>

namespace skintest {
namespace {

// Each test opens a profile, which names the skin to use, and then starts a skin that reads it
// through the shared Local globals, so the profile has to be open first. Importing replaces the
// package in memory, while the pictures, sizes and control positions follow only when the skin is
// updated; the tests check the two steps separately. A refused import is judged by three things:
// the package bytes, the picture count and the names in the skin's reported list.
class SkinLoading : public SkinFixture {};

TEST_F(SkinLoading, BuiltInNamesChooseTheirPackageInAnyLetterCase) {
    OpenProfile();
    QByteArray standard;
    // The order matters: the lower-case "standard" runs first and leaves its bytes for the last
    // name, "Standard", to be compared with. With "Standard" first, the comparison would be
    // against an empty array.
    for (const char* name : {"standard", "MAC", "BLUE", "Standard"}) {
        Local::PROF->NowSkin(QString::fromLatin1(name));
        auto skin = StartSkin();
        EXPECT_TRUE(skin->SkinPackage().Contains("skin")) << name;
        EXPECT_TRUE(skin->reported.isEmpty()) << name;
        EXPECT_GT(skin->FaceGraphTotal, 100) << name;
        if (QString::fromLatin1(name) == u"Standard") {
            EXPECT_EQ(skin->SkinPackage().Block().Bytes(), standard);
        }
        if (QString::fromLatin1(name) == u"standard") standard = skin->SkinPackage().Block().Bytes();
    }
    EXPECT_EQ(Local::PROF->NowSkin(), "Standard");
}

TEST_F(SkinLoading, AUserPackageIsImportedAndKeptAcrossAColourChange) {
    OpenProfile();
    auto skin = StartSkin();
    const QString path = WriteFile("mine.bls", PackageBytes("[TYPE]\nBK=1\n", {{"BK", Png(Solid(4, 4, Qt::red))}}));
    ASSERT_TRUE(skin->ImportSkin(core::FolderItem(path)));
    skin->UpdateSkin();
    EXPECT_EQ(skin->FaceGraph[0].pixelColor(0, 0), QColor(Qt::red));
    // Choosing it again, or a colour change, rebuilds from the package in memory: no file is read.
    QFile::remove(path);
    Local::PROF->NowSkin(path);
    // The picture's red of 255 shifted by -100 gives the 155 expected below; green and blue are 0
    // before and after.
    Local::PROF->SkinHue(0, -100);
    skin->ExtractSkin();
    skin->UpdateSkin();
    EXPECT_EQ(skin->FaceGraph[0].pixelColor(0, 0), QColor(155, 0, 0));
}

TEST_F(SkinLoading, MissingFilesAreRefusedQuietly) {
    OpenProfile();
    auto skin = StartSkin();
    const QByteArray before = skin->SkinPackage().Block().Bytes();
    EXPECT_FALSE(skin->ImportSkin(core::FolderItem()));
    // The file "x" is really written, so the folder exists and only the name with ".none" added is
    // missing.
    EXPECT_FALSE(skin->ImportSkin(core::FolderItem(WriteFile("x", "") + QStringLiteral(".none"))));
    // A missing file leaves the list empty, whereas a damaged one puts its file name there.
    EXPECT_TRUE(skin->reported.isEmpty());
    EXPECT_EQ(skin->SkinPackage().Block().Bytes(), before);
}

TEST_F(SkinLoading, DamagedPackagesAreRefusedAndTheSkinStays) {
    OpenProfile();
    auto skin = StartSkin();
    const QByteArray before = skin->SkinPackage().Block().Bytes();
    const int32_t pictures = skin->FaceGraphTotal;
    const QByteArray good = PackageBytes("[TYPE]\nBK=1\n", {{"BK", Png(Solid(4, 4, Qt::red))}});
    // Each case after the 16 header bytes: the first loses the last 3 bytes of its picture data;
    // the second is a whole entry "BK" of one byte but has no "skin"; the third gives "skin" the
    // size -1; the fourth announces a name of 32 bytes and holds 2. The lengths are passed
    // explicitly because a size field contains zero bytes, which would end a plain string early,
    // and "\x02" stands apart from "BK" because B would be read as another hex digit.
    const std::vector<std::pair<const char*, QByteArray>> damaged = {
        {"truncated.bls", good.left(good.size() - 3)},
        {"noskin.bls", QByteArray(16, 'h') + QByteArray("\x02" "BK\x01\x00\x00\x00" "x", 8)},
        {"negative.bls", QByteArray(16, 'h') + QByteArray("\x04" "skin\xff\xff\xff\xff", 9)},
        {"name.bls", QByteArray(16, 'h') + QByteArray("\x20" "sk", 3)},
    };
    for (const auto& [name, bytes] : damaged) {
        // Emptied for each case, so the list must hold exactly this one file name.
        skin->reported.clear();
        EXPECT_FALSE(skin->ImportSkin(core::FolderItem(WriteFile(name, bytes)))) << name;
        EXPECT_EQ(skin->reported, QStringList{QString::fromLatin1(name)}) << name;
        EXPECT_EQ(skin->SkinPackage().Block().Bytes(), before) << name;
        // Reading again after the refusal shows that the package kept in memory is still usable,
        // not merely unchanged.
        skin->UpdateSkin();
        EXPECT_EQ(skin->FaceGraphTotal, pictures) << name;
    }
}

TEST_F(SkinLoading, StartUpFallsBackToStandardWhenTheUserPackageIsGone) {
    // The path lies in the sandbox's documents but nothing is written there, so the start-up meets
    // a missing file, not a damaged one.
    OpenProfile("Skin=" + mSandbox.Documents().Child("gone.bls").NativePath().toUtf8() + "\n");
    auto skin = StartSkin();
    EXPECT_EQ(Local::PROF->NowSkin(), "Standard");
    EXPECT_TRUE(skin->reported.isEmpty());
    EXPECT_TRUE(skin->SkinPackage().Contains("ES_LT"));
    EXPECT_GT(skin->FaceGraphTotal, 100);
}

TEST_F(SkinLoading, ADamagedUserPackageAtStartUpIsReportedThenStandardLoads) {
    // The "skin" entry declares 16 bytes of data and the file ends right after the size field.
    const QString path = WriteFile("broken.bls", QByteArray(16, 'h') + QByteArray("\x04" "skin\x10\x00\x00\x00", 9));
    OpenProfile("Skin=" + path.toUtf8() + "\n");
    QString shown;
    // The handler is set up before the skin starts, because the message box appears during the
    // start-up and waits there until it is accepted.
    WhenShown<QMessageBox>([&shown](QMessageBox* box) {
        shown = box->text();
        box->accept();
    });
    auto skin = StartSkin();
    EXPECT_TRUE(shown.contains("broken.bls")) << shown.toStdString();
    EXPECT_EQ(Local::PROF->NowSkin(), "Standard");
    EXPECT_TRUE(skin->SkinPackage().Contains("ES_LT"));
}

TEST_F(SkinLoading, ASkinFolderUnderDevelopmentIsUsedWhileItReads) {
    OpenProfile("DebugSkin=1\n");
    const core::FolderItem debug = Local::PROF->SystemPath().Child("Skin").Child("Debug");
    // The parent folder is made before "Debug" inside it.
    profiletest::MakeFolder(Local::PROF->SystemPath().Child("Skin"));
    profiletest::MakeFolder(debug);
    profiletest::WriteFile(debug.Child("skin.ini"), "[TYPE]\nBK=1\n");
    profiletest::WriteFile(debug.Child("BK.png"), Png(Solid(3, 3, Qt::green)));
    auto skin = StartSkin();
    EXPECT_EQ(skin->CSkinPath, debug.NativePath());
    ASSERT_FALSE(skin->FaceGraph.empty());
    EXPECT_EQ(skin->FaceGraph[0].size(), QSize(3, 3));
    // Without its settings file the folder gives way to the chosen skin.
    QFile::remove(debug.Child("skin.ini").NativePath());
    auto chosen = StartSkin();
    EXPECT_TRUE(chosen->SkinPackage().Contains("ES_LT"));
}

TEST_F(SkinLoading, UpdateSkinReadsAgainAndResetsWhatTheNewSkinLacks) {
    OpenProfile();
    // The first skin sets a least size, an edit window position and a control with its picture,
    // none of which the second package has. This is what makes leftovers visible after the update.
    auto skin = std::make_shared<RecordingSkin>(
        MakePackage("[TYPE]\nBK=1\n[CONTROL]\nESLOAD=24,24,3,4\n[DIM0]\nMinSize=700,500\nES=W,H,0,0\n",
                    {{"BK", Png(Solid(2, 2, Qt::blue))}, {"ESLOAD", Png(Solid(24, 96, Qt::gray))}}));
    Local::SKIN = skin;
    skin->InitSkin();
    skin->ViewMode(2);
    EXPECT_EQ(skin->MinWidth[0], 700);
    // The third number of ESLOAD=24,24,3,4 is the x position, kept as text.
    EXPECT_EQ(Local::uiCont[0]->PosX, "3");
    const QString path = WriteFile("second.bls", PackageBytes("[TYPE]\nBK=1\n", {{"BK", Png(Solid(2, 2, Qt::red))}}));
    ASSERT_TRUE(skin->ImportSkin(core::FolderItem(path)));
    // The package alone changes nothing on screen until the skin is read again.
    EXPECT_EQ(skin->FaceGraph[0].pixelColor(0, 0), QColor(Qt::blue));
    // Cleared so that the "ESLOAD" found at the end can only come from reading the second package,
    // which has no such picture.
    skin->reported.clear();
    skin->UpdateSkin();
    EXPECT_EQ(skin->FaceGraph[0].pixelColor(0, 0), QColor(Qt::red));
    // The second package has no [DIM0] or [CONTROL] section, so the number returns to 0 and the
    // texts to empty instead of keeping 700, "W" and "3".
    EXPECT_EQ(skin->MinWidth[0], 0);
    EXPECT_EQ(skin->OBJ[Skin::OBJ_ES].PosStr[0].w.Text(), "");
    EXPECT_EQ(Local::uiCont[0]->PosX, "");
    EXPECT_EQ(skin->ViewMode(), 2);  // the view mode and panels stay
    EXPECT_TRUE(skin->reported.contains("ESLOAD"));
}

}  // namespace
}  // namespace skintest
