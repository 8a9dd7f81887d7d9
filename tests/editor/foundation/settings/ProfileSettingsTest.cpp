// The settings as the object reads and writes them: fragments of a settings file against the
// properties they give (numbers truncated, colours falling back, values out of range reset, short
// lists, the keys with rules of their own), the defaults of an empty file, and the forms the
// write-back gives each kind.
#include "editor/foundation/LocalGlobals.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace profiletest;

using Property = std::function<QString(const clsProfile&)>;

// Flags pass through here too: a bool converts to 1 or 0, so flags and numbers share one text form
// in the expected values.
QString N(int64_t v) { return QString::number(v); }
// Empty parts keep their comma, which shows where a value is missing: an empty first caption
// format followed by "%f of %t" gives ",%f of %t".
QString Join(std::initializer_list<QString> parts) { return QStringList(parts).join(QLatin1Char(',')); }
QString Point(const Local::POINTAPI& p) { return Join({N(p.x), N(p.y)}); }

// One row of the table: ini is the whole settings file, property turns what the object read from
// it into text, and expected is that text. Comparing texts lets numbers, colours, points and paths
// share one test body.
struct FragmentCase {
    const char* name;
    const char* ini;
    Property property;
    const char* expected;
};
// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FragmentCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const FragmentCase& c, std::ostream* os) { *os << c.name; }

class SettingsFragment : public ::testing::TestWithParam<FragmentCase> {};

// Each row gets a sandbox of its own, so no fragment sees another's file. The fragment must be on
// disk before Open, and no default file is installed, so whatever the fragment leaves out takes
// the default built into the code.
TEST_P(SettingsFragment, ReadsAsTheProperty) {
    const FragmentCase& c = GetParam();
    ProfileSandbox sandbox;
    sandbox.WriteSettings(c.ini);
    const auto profile = sandbox.Open();
    EXPECT_EQ(c.property(*profile), QString::fromUtf8(c.expected));
}

// The parts stand in the order of the Gridline entry: colour, spacing, subdivisions. Each is
// corrected alone: "FF000000,0,5" keeps its colour and its 5, and only the 0 turns into 100.
const Property kGrid = [](const clsProfile& p) {
    return Join({Hex(p.TrackColor(5)), N(p.GridEvery()), N(p.GridSubdivisions())});
};
// Reads the three fields of DotPaired through three separate properties. For "2,0" the style 2
// stays, the zero colour becomes C000FF00 and the absent third field reads as off, giving
// "2,C000FF00,0".
const Property kDotPaired = [](const clsProfile& p) {
    return Join({N(p.DotStyle(0)), Hex(p.DotColor(0)), N(p.MultiColor())});
};
// The two fields are read as a pair because one can change the other: "0,600" only resets the
// reserve to 256, while "0,0" also turns the protection on and gives "1,256".
const Property kMemory = [](const clsProfile& p) { return Join({N(p.MemoryProtect()), N(p.MemoryReserve())}); };
// An interval out of range falls back to 1 without touching the flag before it: "0,11" gives
// "0,1".
const Property kRecover = [](const clsProfile& p) { return Join({N(p.AutoRecover()), N(p.AutoSaveEvery())}); };
// Nine significant digits are enough to tell any two floats apart, so the text shows the float
// really held: 29.97 appears as 29.9699993, the nearest float.
const Property kAviRate = [](const clsProfile& p) { return QString::number(double(p.AVIRate()), 'g', 9); };
// Shows how a short entry is filled up: ",20" has an empty name and two missing fields, so it
// reads as "Arial,20,0,0".
const Property kCaptionFont = [](const clsProfile& p) {
    return Join({p.CaptionFontName(), N(p.CaptionFontSize()), N(p.CaptionFontProp()), N(p.CaptionFontColor())});
};

// Rows come in groups around a limit: the last value kept, then the first one reset, as with
// PreviewRate 60 and 61. In lists each field is judged alone, so FrameShowSize "64,513" keeps 64
// and resets 513 to 200. A colour that cannot be parsed counts as zero and then takes its default,
// which is why "&HFF00FF00" ends as FFFF0000; TransBackground is the exception, where 0 is a value
// to keep. Some values have no such check: a WarningSize of 5000 and a negative ExportWindowPos
// come back as they are.
const FragmentCase kFragments[] = {
    // Value kinds.
    {"ColourZeroTakesDefault", "[Edit]\nLineNormal=0\n", [](auto& p) { return Hex(p.TrackColor(0)); }, "C0FFFFFF"},
    {"ColourWithPrefixReadsZero", "[Edit]\nLineSelect=&HFF00FF00\n", [](auto& p) { return Hex(p.TrackColor(1)); }, "FFFF0000"},
    {"ColourLowerCase", "[Edit]\nLineSelect=ff00ff00\n", [](auto& p) { return Hex(p.TrackColor(1)); }, "FF00FF00"},
    {"ColourWithoutAlpha", "[Edit]\nShapeTrack=FF00\n", [](auto& p) { return Hex(p.TrackColor(4)); }, "FF00"},
    {"BackgroundKeepsZero", "[Edit]\nTransBackground=0\n", [](auto& p) { return Hex(p.TrackColor(6)); }, "0"},
    {"FlagTwoIsOn", "[Export]\nAutoSave=2\n", [](auto& p) { return N(p.AutoSave()); }, "1"},
    {"FlagWordIsOff", "[Export]\nAutoSave=True\n", [](auto& p) { return N(p.AutoSave()); }, "0"},
    {"NumberTruncated", "[Movie]\nPreviewRate=12.9\n", [](auto& p) { return N(p.PreviewRate()); }, "12"},
    {"NegativeTruncatedTowardZero", "[Export]\nResDPI=-3.9\n", [](auto& p) { return N(p.ResDPI()); }, "-3"},
    {"SectionAndKeyAnyCase", "[movie]\npreviewrate=30\n", [](auto& p) { return N(p.PreviewRate()); }, "30"},
    {"ShortListFieldsTakeDefaults", "[Edit]\nFrameShowSize=5\n", [](auto& p) { return Point(p.FrameShowSize()); }, "200,200"},
    // System and Edit.
    {"SkinHueFieldOutOfRange", "[System]\nSkinHue=-150,20,100\n",
     [](auto& p) { return Join({N(p.SkinHue(0)), N(p.SkinHue(1)), N(p.SkinHue(2))}); }, "0,20,100"},
    {"EmptySkinIsStandard", "[System]\nSkin= \n", [](auto& p) { return p.NowSkin(); }, "Standard"},
    {"DotPairedZeroColour", "[Edit]\nDotPaired=2,0\n", kDotPaired, "2,C000FF00,0"},
    {"DotPairedMulticolour", "[Edit]\nDotPaired=1,FF0000FF,1\n", kDotPaired, "1,FF0000FF,1"},
    {"FeatureDotsFollowPairedStyle", "[Edit]\nDotPaired=3,1\nDotSelect=1,1\n",
     [](auto& p) { return Join({N(p.DotStyle(3)), N(p.DotStyle(4)), Hex(p.DotColor(3)), Hex(p.DotColor(4))}); },
     "3,3,C0FFFF00,80FF0000"},
    {"GridOutOfRange", "[Edit]\nGridline=FF000000,0,5\n", kGrid, "FF000000,100,5"},
    {"GridAboveRange", "[Edit]\nGridline=0,1001,101\n", kGrid, "FF828282,100,10"},
    {"GridAtBounds", "[Edit]\nGridline=1,1000,1\n", kGrid, "1,1000,1"},
    {"WarningSizeUnder100", "[Edit]\nWarningSize=99,100\n", [](auto& p) { return Point(p.WarningSize()); }, "1024,100"},
    {"WarningSizeNoUpperBound", "[Edit]\nWarningSize=5000,5000\n", [](auto& p) { return Point(p.WarningSize()); }, "5000,5000"},
    {"FrameShowSizeEachField", "[Edit]\nFrameShowSize=64,513\n", [](auto& p) { return Point(p.FrameShowSize()); }, "64,200"},
    {"StoryBoardOutOfRange", "[Edit]\nStoryBoardWindowPos=2\n", [](auto& p) { return N(p.StoryBoardWindowPos()); }, "0"},
    {"MemoryReserveKept", "[Edit]\nMemoryProtect=0,100\n", kMemory, "0,100"},
    {"MemoryReserveReset", "[Edit]\nMemoryProtect=0,600\n", kMemory, "0,256"},
    {"MemoryReserveZeroTurnsOn", "[Edit]\nMemoryProtect=0,0\n", kMemory, "1,256"},
    {"AutoSaveEveryKept", "[Edit]\nAutoRecover=0,5\n", kRecover, "0,5"},
    {"AutoSaveEveryReset", "[Edit]\nAutoRecover=0,11\n", kRecover, "0,1"},
    {"DotModeOnAtStart", "[Edit]\nAddDotJump=1\n", [](auto& p) { return Join({N(p.DotMode()), N(p.LineMode())}); }, "1,0"},
    // Movie, Export, File, Print.
    {"PreviewRateZero", "[Movie]\nPreviewRate=0\n", [](auto& p) { return N(p.PreviewRate()); }, "15"},
    {"PreviewRateAbove", "[Movie]\nPreviewRate=61\n", [](auto& p) { return N(p.PreviewRate()); }, "15"},
    {"PreviewRateMaximum", "[Movie]\nPreviewRate=60\n", [](auto& p) { return N(p.PreviewRate()); }, "60"},
    {"DefaultFramesBelow", "[Movie]\nDefaultFrames=1\n", [](auto& p) { return N(p.DefaultFrames()); }, "15"},
    {"DefaultFramesMaximum", "[Movie]\nDefaultFrames=999\n", [](auto& p) { return N(p.DefaultFrames()); }, "999"},
    {"DefaultSizeFourIsZero", "[Movie]\nDefaultSize=4\n", [](auto& p) { return N(p.DefaultSize()); }, "0"},
    {"DefaultSizeAbove", "[Movie]\nDefaultSize=13\n", [](auto& p) { return N(p.DefaultSize()); }, "0"},
    {"DefaultSizeGap", "[Movie]\nDefaultSize=14\n", [](auto& p) { return N(p.DefaultSize()); }, "0"},
    {"DefaultSizeFullHd", "[Movie]\nDefaultSize=15\n", [](auto& p) { return N(p.DefaultSize()); }, "15"},
    {"DefaultSizeNinetySix", "[Movie]\nDefaultSize=18\n", [](auto& p) { return N(p.DefaultSize()); }, "18"},
    {"DefaultSizeBeyond", "[Movie]\nDefaultSize=19\n", [](auto& p) { return N(p.DefaultSize()); }, "0"},
    {"DefaultSizeNegative", "[Movie]\nDefaultSize=-1\n", [](auto& p) { return N(p.DefaultSize()); }, "0"},
    {"DefaultSizeMaximum", "[Movie]\nDefaultSize=12\n", [](auto& p) { return N(p.DefaultSize()); }, "12"},
    {"CustomSizeEachField", "[Movie]\nCustomSize=9000,50\n", [](auto& p) { return Point(p.CustomSize()); }, "100,50"},
    {"CustomSizeOneField", "[Movie]\nCustomSize=50\n", [](auto& p) { return Point(p.CustomSize()); }, "50,100"},
    {"QualityAbove", "[Export]\nQuality=101\n", [](auto& p) { return N(p.JPEGQuality()); }, "75"},
    {"QualityZeroStays", "[Export]\nQuality=0\n", [](auto& p) { return N(p.JPEGQuality()); }, "0"},
    {"MovQualityBelow", "[Export]\nMOVQuality=-1\n", [](auto& p) { return N(p.MOVQuality()); }, "50"},
    {"TransThresholdAbove", "[Export]\nTransThreshold=255\n", [](auto& p) { return N(p.GIFTransAlpha()); }, "0"},
    {"ExportFormatAbove", "[Export]\nExportFormat=9\n", [](auto& p) { return N(p.ExportFormat()); }, "8"},
    {"AviRateFraction", "[Export]\nAVIRate=29.97\n", kAviRate, "29.9699993"},
    {"AviRateBelow", "[Export]\nAVIRate=0.5\n", kAviRate, "15"},
    {"AviRateAbove", "[Export]\nAVIRate=120.5\n", kAviRate, "15"},
    {"AviRateMaximum", "[Export]\nAVIRate=120\n", kAviRate, "120"},
    {"StillFormatEmpty", "[Export]\nStillImageFormat=\n", [](auto& p) { return p.StillImageFormat(); }, "jpg"},
    {"StillFormatKept", "[Export]\nStillImageFormat=png\n", [](auto& p) { return p.StillImageFormat(); }, "png"},
    {"FlashUrlBlank", "[Export]\nFlashURL=   \n", [](auto& p) { return p.FlashURL(); }, "https://www.korvenix.example/"},
    {"MovFormatMpeg4WithOption", "[Export]\nMOVFormat=1,1\n", [](auto& p) { return Join({N(p.MOVFormat()), N(p.MOVOptions())}); }, "1,1"},
    {"MovFormatAbove", "[Export]\nMOVFormat=2,0\n", [](auto& p) { return Join({N(p.MOVFormat()), N(p.MOVOptions())}); }, "0,0"},
    {"ExportWindowPosUnchecked", "[Export]\nExportWindowPos=-10,20\n", [](auto& p) { return Point(p.ExportWindowPos()); }, "-10,20"},
    {"FramesPerRowZero", "[Print]\nFramesPerRow=0\n", [](auto& p) { return N(p.FramesPerRow()); }, "3"},
    {"FramesPerRowNoUpperBound", "[Print]\nFramesPerRow=50\n", [](auto& p) { return N(p.FramesPerRow()); }, "50"},
    {"CaptionFontSizeZero", "[Print]\nCaptionFont=Times,0,1,255\n", kCaptionFont, "Times,12,1,255"},
    {"CaptionFontEmptyName", "[Print]\nCaptionFont=,20\n", kCaptionFont, "Arial,20,0,0"},
    {"CaptionFormats", "[Print]\nCaptionFormat2=%f of %t\n", [](auto& p) { return Join({p.CaptionFormat(0), p.CaptionFormat(1)}); }, ",%f of %t"},
    {"RecentHoleStays", "[File]\nRecent1=/p/a.blp\nRecent4=/p/b.blp\n",
     [](auto& p) { return Join({p.FileRecent(0).NativePath(), p.FileRecent(2).NativePath(), p.FileRecent(3).NativePath()}); },
     "/p/a.blp,,/p/b.blp"},
    {"RecentRelativeNamesNothing", "[File]\nRecent1=a.blp\n", [](auto& p) { return p.FileRecent(0).NativePath(); }, ""},
};

// Every row becomes a test of its own, so one failing fragment does not stop the rest. googletest
// wants the names from a generator to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Profile, SettingsFragment, ::testing::ValuesIn(kFragments),
                         CaseName());

// An empty settings file: every key takes its default. A missing Quality or MOVQuality takes its
// default too (75 and 50), not the 0 a missing number would read as.
TEST(ProfileDefaults, EmptyFileGivesEveryDefault) {
    // The settings file exists but holds no key, and no default file is installed, so the values
    // below can come only from the code and the sandbox's folders.
    ProfileSandbox sandbox;
    sandbox.WriteSettings("");
    const auto p = sandbox.Open();
    EXPECT_EQ(p->NowSkin(), QStringLiteral("Standard"));
    EXPECT_TRUE(p->Language().isEmpty());
    // Only the first style is read, then all five dot colours from index 0 to 4.
    EXPECT_EQ(Join({N(p->DotStyle(0)), Hex(p->DotColor(0)), Hex(p->DotColor(1)), Hex(p->DotColor(2)), Hex(p->DotColor(3)),
                    Hex(p->DotColor(4))}),
              QStringLiteral("0,C000FF00,C0FF0000,FFFFFFFF,C0FFFF00,80FF0000"));
    QStringList track;
    // Seven is the full count: index 7 throws. Index 5 is the grid colour that kGrid reads as
    // well, and index 6, the background, is the one whose default is 0.
    for (int i = 0; i < 7; ++i) track << Hex(p->TrackColor(i));
    EXPECT_EQ(track.join(QLatin1Char(',')), QStringLiteral("C0FFFFFF,FFFF0000,80FFFFFF,C0FF0000,C0FFFF00,FF828282,0"));
    EXPECT_EQ(kGrid(*p), QStringLiteral("FF828282,100,10"));
    EXPECT_EQ(Point(p->WarningSize()), QStringLiteral("1024,768"));
    EXPECT_EQ(Point(p->FrameShowSize()), QStringLiteral("200,200"));
    // Protection and recovery are on by default, unlike the flags in the long list further down,
    // so they are tested here by their 1.
    EXPECT_EQ(kMemory(*p), QStringLiteral("1,256"));
    EXPECT_EQ(kRecover(*p), QStringLiteral("1,1"));
    EXPECT_TRUE(p->DotMode());
    EXPECT_FALSE(p->Diagnosed());
    EXPECT_FALSE(p->ExportCrash());
    EXPECT_EQ(Point(p->CustomSize()), QStringLiteral("100,100"));
    EXPECT_EQ(Join({N(p->PreviewRate()), N(p->DefaultFrames()), N(p->GIFRate()), N(p->MOVRate()), N(p->FlashRate())}),
              QStringLiteral("15,15,15,15,12"));
    EXPECT_EQ(Join({N(p->ExportFormat()), N(p->PackFormat()), N(p->ExportFormatTotal())}), QStringLiteral("8,8,8"));
    // 15 is exact in a float, so plain equality is enough.
    EXPECT_EQ(p->AVIRate(), 15.0f);
    EXPECT_EQ(Join({N(p->JPEGQuality()), N(p->MOVQuality())}), QStringLiteral("75,50"));
    EXPECT_EQ(Join({N(p->GIFTransAlpha()), N(p->ResDPI()), N(p->DefaultSize()), N(p->MOVFormat())}), QStringLiteral("0,0,0,0"));
    EXPECT_EQ(N(p->FramesPerRow()), QStringLiteral("3"));
    EXPECT_EQ(kCaptionFont(*p), QStringLiteral("Arial,12,0,0"));
    EXPECT_EQ(Join({p->StillImageFormat(), p->EditingFrameFormat()}), QStringLiteral("jpg,ble"));
    // These flags must all be off when their key is missing. A new flag belongs in this list only
    // if its default is off; MemoryProtect, AutoRecover and DotMode default to on and are tested
    // above.
    for (bool flag : {p->ForceSoftware(), p->AutoLoopAndReverse(), p->DontPreviewFilter(), p->DontPrompt(),
                      p->DontPromptDriver(), p->ExportReverse(), p->AutoSave(), p->AutoOpen(), p->UseProjectPath(),
                      p->ExportSourceVideo(), p->RemoveDuplicateFrame(), p->Image32Bit(), p->AVICodec(), p->AVI32Bit(),
                      p->FlashBindURL(), p->GIFLooping(), p->GIFTrans(), p->FlashLooping(), p->ExportOptionDrop(),
                      p->ExportForceSoftware(), p->MOVOptions(), p->DebugSkin(), p->DontShowWizard(), p->MultiColor(),
                      p->CropAllowOutside(), p->CropDeleteOutside(), p->CropShowGhost(), p->SyncSource(),
                      p->SyncPreview(), p->AddDotSync(), p->AddDotJump()})
        EXPECT_FALSE(flag);
    for (int i = 0; i < clsProfile::kRecentFiles; ++i) EXPECT_TRUE(p->FileRecent(i).IsNull());
    // Source and viewer folders fall back to the documents folder itself, not to the program's own
    // folder inside it as the export and project folders do.
    EXPECT_EQ(p->SourcePath(), sandbox.Documents());
    EXPECT_EQ(p->ViewerPath(), sandbox.Documents());
    EXPECT_EQ(p->DefaultDarkIntensity, 50);
    EXPECT_EQ(p->DefaultTransitionBorder, 10);
}

// ---------------------------------------------------------------------------------------------
// The write-back: each kind in its written form, read back unchanged at the next start.

class ProfileWriteBack : public ::testing::Test {
protected:
    // Starting from an empty file means that any entry found later was put there by the
    // write-back. A test that needs stored values calls WriteSettings again, which replaces the
    // whole file.
    void SetUp() override { sandbox.WriteSettings(""); }
    // Local::IsMaximized is global and outlives the sandbox. It is reset here and not in the test
    // body, because this runs even when an ASSERT has left the body early; otherwise a later
    // write-back in the same process could still see a maximised window.
    void TearDown() override { Local::IsMaximized = 0; }
    // Reads the disk and not the object, so it shows the written form before the reader has
    // corrected anything.
    QString Entry(const char* section, const char* key) const {
        return sandbox.EntryOnDisk(QLatin1String(section), QLatin1String(key));
    }
    ProfileSandbox sandbox;
};

TEST_F(ProfileWriteBack, EachKindInItsForm) {
    {
        // The inner block releases this object before the file is opened again, so the second
        // object can get the values from the file alone.
        auto p = sandbox.Open();
        p->TrackColor(6, 0x0000FF00u);
        // Colours are written without leading zeros: this one becomes "1020304", which reads back
        // as the same number.
        p->DotColor(1, 0x01020304u);
        // The flag has no key of its own here: it is the third field of DotPaired, so that entry
        // becomes "0,C000FF00,1" although the style and colour of dot 0 were never set.
        p->MultiColor(true);
        // Has to be written as "29.97" and not with the float's full digits, and still give
        // exactly the same float when read again.
        p->AVIRate(29.97f);
        p->CaptionFontName(QStringLiteral("Times"));
        p->CaptionFontProp(1);
        p->CaptionFontColor(255);
        p->MOVFormat(1);
        p->MOVOptions(true);
        p->SkinHue(0, -40);
        p->MemoryProtect(false);
        p->MemoryReserve(100);
        p->CustomSize({640, 480});
        // "%2" is a place marker to QString::arg, so this address shows that text goes to the file
        // and back without being taken as a pattern.
        p->FlashURL(QStringLiteral("https://a.example/x%2y"));
        ASSERT_TRUE(p->WriteBack());
    }
    EXPECT_EQ(Entry("Edit", "TransBackground"), QStringLiteral("FF00"));
    EXPECT_EQ(Entry("Edit", "DotPaired"), QStringLiteral("0,C000FF00,1"));
    EXPECT_EQ(Entry("Edit", "DotUnpaired"), QStringLiteral("0,1020304"));
    EXPECT_EQ(Entry("Export", "AVIRate"), QStringLiteral("29.97"));
    EXPECT_EQ(Entry("Print", "CaptionFont"), QStringLiteral("Times,12,1,255"));
    EXPECT_EQ(Entry("Export", "MOVFormat"), QStringLiteral("1,1"));
    EXPECT_EQ(Entry("System", "SkinHue"), QStringLiteral("-40,0,0"));
    EXPECT_EQ(Entry("Edit", "MemoryProtect"), QStringLiteral("0,100"));
    EXPECT_EQ(Entry("Movie", "CustomSize"), QStringLiteral("640,480"));
    // No setter touched the grid, the warning size or the recovery entry: the write-back stores
    // the defaults too, and not just what was changed.
    EXPECT_EQ(Entry("Edit", "Gridline"), QStringLiteral("FF828282,100,10"));
    EXPECT_EQ(Entry("Edit", "WarningSize"), QStringLiteral("1024,768"));
    EXPECT_EQ(Entry("Edit", "AutoRecover"), QStringLiteral("1,1"));
    EXPECT_EQ(Entry("Edit", "SourcePath"), sandbox.Documents().NativePath());
    // Default folders are stored as full paths, so they stay fixed in the file from the first
    // write-back on.
    EXPECT_EQ(Entry("Export", "ExportPath"), sandbox.UserFiles().Child(QStringLiteral("Export")).NativePath());
    EXPECT_EQ(Entry("File", "ProjectPath"), sandbox.UserFiles().Child(QStringLiteral("Project")).NativePath());

    // From here on the values have gone through the file once. Setting, writing and reading must
    // cancel out, the colour with the lost leading zero and the fractional rate included.
    const auto again = sandbox.Open();
    EXPECT_EQ(again->TrackColor(6), 0x0000FF00u);
    EXPECT_EQ(again->DotColor(1), 0x01020304u);
    EXPECT_TRUE(again->MultiColor());
    EXPECT_EQ(again->AVIRate(), 29.97f);
    EXPECT_EQ(kCaptionFont(*again), QStringLiteral("Times,12,1,255"));
    EXPECT_EQ(again->SkinHue(0), -40);
    EXPECT_EQ(kMemory(*again), QStringLiteral("0,100"));
    EXPECT_EQ(again->FlashURL(), QStringLiteral("https://a.example/x%2y"));
}

// Setters never test the range: the value is written as set and corrected at the next start.
TEST_F(ProfileWriteBack, OutOfRangeWrittenAsSetAndResetAtNextStart) {
    {
        auto p = sandbox.Open();
        // The 0 is set on purpose: the reader would turn it into 15, so finding it in the file
        // shows that neither the setter nor the write-back corrected it.
        p->PreviewRate(0);
        p->GridSubdivisions(0);
        ASSERT_TRUE(p->WriteBack());
    }
    EXPECT_EQ(Entry("Movie", "PreviewRate"), QStringLiteral("0"));
    // Only the last field carries the bad value; colour and spacing keep their defaults because
    // the entry is written as one list from three settings.
    EXPECT_EQ(Entry("Edit", "Gridline"), QStringLiteral("FF828282,100,0"));
    const auto again = sandbox.Open();
    // The correction happens while reading: 0 becomes 15 here, and the 0 subdivisions become 10.
    EXPECT_EQ(again->PreviewRate(), 15);
    EXPECT_EQ(again->GridSubdivisions(), 10);
}

// A maximised main window at exit writes WindowStyle 2 and leaves the stored rectangle alone; the
// rectangle is not even read while WindowStyle is 2.
TEST_F(ProfileWriteBack, MaximisedWindowKeepsStoredRectangle) {
    sandbox.WriteSettings("[System]\nWindowStyle=2\nWindowPos=10,20,300,400\n");
    {
        auto p = sandbox.Open();
        // Stands in for a maximised main window: the write-back takes the state from this global,
        // and no window is given to the object in this test.
        Local::IsMaximized = 2;
        ASSERT_TRUE(p->WriteBack());
    }
    EXPECT_EQ(Entry("System", "WindowStyle"), QStringLiteral("2"));
    EXPECT_EQ(Entry("System", "WindowPos"), QStringLiteral("10,20,300,400"));
    {
        // The file still says WindowStyle 2 at this start, so the rectangle in it is not read.
        // With the window no longer maximised and no main window given, the write-back has only
        // zeros to store, and they replace 10,20,300,400.
        auto p = sandbox.Open();
        Local::IsMaximized = 0;
        ASSERT_TRUE(p->WriteBack());
    }
    EXPECT_EQ(Entry("System", "WindowStyle"), QStringLiteral("0"));
    EXPECT_EQ(Entry("System", "WindowPos"), QStringLiteral("0,0,0,0"));
}

TEST_F(ProfileWriteBack, MainWindowBoundsGiveWindowPos) {
    auto p = sandbox.Open();
    QWidget main;
    // The widget is never shown; move and resize set its bounds all the same. The entry lists
    // left, top, width and height, so 30,40 and 900,700 appear in the order they are set.
    main.move(30, 40);
    main.resize(900, 700);
    // The object must know the window before WriteBack, which takes the rectangle from it; without
    // a window, the test above gets zeros.
    p->MainWindow(&main);
    ASSERT_TRUE(p->WriteBack());
    EXPECT_EQ(Entry("System", "WindowPos"), QStringLiteral("30,40,900,700"));
}

// ExportPath answers ProjectPath while UseProjectPath is on, but the export folder is what is set
// and written.
TEST_F(ProfileWriteBack, ExportPathUnderUseProjectPath) {
    // Lies outside the program's own folder in the documents, so it cannot be confused with the
    // default export folder.
    const core::FolderItem exports = sandbox.Documents().Child(QStringLiteral("out"));
    MakeFolder(exports);
    {
        auto p = sandbox.Open();
        p->UseProjectPath(true);
        EXPECT_EQ(p->ExportPath(), p->ProjectPath());
        p->ExportPath(exports);
        // The setter has stored the new folder, but the getter still answers with the project
        // folder as long as the flag is on.
        EXPECT_EQ(p->ExportPath(), p->ProjectPath());
        p->UseProjectPath(false);
        EXPECT_EQ(p->ExportPath(), exports);
        // The flag goes on again before the write-back, so the entry checked below is written
        // while the getter answers with another folder. Writing the getter's answer would lose the
        // user's export folder.
        p->UseProjectPath(true);
        ASSERT_TRUE(p->WriteBack());
    }
    EXPECT_EQ(Entry("Export", "ExportPath"), exports.NativePath());
    auto again = sandbox.Open();
    // The flag has to be off before the export folder can be seen through the getter.
    again->UseProjectPath(false);
    EXPECT_EQ(again->ExportPath(), exports);
}

// A text the file could not give back (a line break) is refused; the rest is still saved.
TEST_F(ProfileWriteBack, RefusedEntryStillSavesTheRest) {
    auto p = sandbox.Open();
    // In the line-based settings file the part after the break would be read as a line of its own,
    // so the entry cannot be stored as one value.
    p->CaptionFormat(0, QStringLiteral("two\nlines"));
    p->PreviewRate(30);
    // A false result does not mean that nothing was written: the preview rate below has reached
    // the file.
    EXPECT_FALSE(p->WriteBack());
    EXPECT_EQ(Entry("Movie", "PreviewRate"), QStringLiteral("30"));
    // Index 0 belongs to the key ending in 1, as with the recent files. A null QString equals an
    // empty one, so this holds for an entry that is absent or empty.
    EXPECT_EQ(Entry("Print", "CaptionFormat1"), QString());
}

TEST(ProfileIndexedSettings, OutOfRangeIndexThrows) {
    ProfileSandbox sandbox;
    const auto p = sandbox.Open();
    // Dots and track colours are tried one past their last valid index, 4 and 6, and SkinHue below
    // zero. The exception type is part of the test: any other kind of exception fails it, as does
    // a silent default.
    EXPECT_THROW(p->DotStyle(5), std::out_of_range);
    EXPECT_THROW(p->TrackColor(7), std::out_of_range);
    EXPECT_THROW(p->SkinHue(-1), std::out_of_range);
    EXPECT_THROW(p->StuffPath(7), std::out_of_range);
    EXPECT_THROW(p->CaptionFormat(4), std::out_of_range);
    EXPECT_THROW(p->FileRecent(10), std::out_of_range);
}

}  // namespace
