// Graphics start, the dot-style blocks with style numbers brought into the sheet, line colours,
// grid, the font list and the engine's start-up check.
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/clsLanguage.h"
#include "tests/editor/bindings/BindingSandbox.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImage>

namespace {

using bindingtest::PutInt;

// A sheet of two rows of `columns` square cells of side 13, as a PNG file's bytes.
QByteArray Sheet(int columns) {
    // Ten columns make a picture of 130 by 26 pixels. The cells are all plain white, so the column
    // count can only come from the picture's size.
    QImage image(13 * columns, 26, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer must be open for writing before the image is saved; what is saved lands directly
    // in the byte array.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Fixture for the tests that read recorded calls. The plain tests further down do without it, as
// they look for a library that is not there or list fonts.
class GraphicsTest : public bindingtest::BindingSandbox {
protected:
    void SetUp() override {
        BindingSandbox::SetUp();
        InstallRecording();
    }
};

TEST_F(GraphicsTest, DotStyleBlocksCarryStylesColoursFlagAndSheet) {
    Declares::DotStyleSettings settings;
    // Five different styles and five different colours make a swapped pair visible. All styles lie
    // within the sheet's ten columns, so none is altered on the way.
    settings.styles = {0, 1, 2, 3, 4};
    settings.colours = {0xC000FF00u, 0xC0FF0000u, 0xFFFFFFFFu, 0xC0FFFF00u, 0x80FF0000u};
    settings.multiColor = true;
    const QByteArray sheet = Sheet(10);
    Declares::libDotStyleMake(settings, sheet);
    EXPECT_EQ(LastName(), "DotStyleMake");
    EXPECT_EQ(LastInt(0), 1);
    // The length is that of the sheet alone. The block is 40 bytes longer, for five styles and
    // five colours of 4 bytes each stand before the picture.
    EXPECT_EQ(LastInt(1), sheet.size());
    std::vector<uint8_t> expected;
    for (int32_t s : settings.styles) PutInt(expected, s, 4);
    for (uint32_t c : settings.colours) PutInt(expected, c, 4);
    expected.insert(expected.end(), sheet.begin(), sheet.end());
    EXPECT_EQ(LastBytes(), expected);
}

TEST_F(GraphicsTest, StyleNumbersAreBroughtIntoTheSheetsColumns) {
    struct Case {
        int columns;
        int32_t style;
        int32_t sent;
    };
    // A style is held between 0 and the column count less one. With 10 columns, 10 is the first
    // number too large and becomes 9, and -4 becomes 0; with 3 columns, 5 becomes 2.
    const Case cases[] = {{10, 0, 0}, {10, 9, 9}, {10, 10, 9}, {10, 9999, 9}, {10, -4, 0}, {3, 5, 2}};
    for (const Case& c : cases) {
        Declares::DotStyleSettings settings;
        settings.styles.fill(c.style);
        Declares::libDotStyleMake(settings, Sheet(c.columns));
        const std::vector<uint8_t> bytes = LastBytes();
        // The styles fill the first 20 bytes of the block, at offsets 0, 4, 8, 12 and 16, and each
        // of the five must be limited.
        for (int kind = 0; kind < 5; ++kind) {
            int32_t sent = 0;
            std::memcpy(&sent, bytes.data() + 4 * kind, 4);
            EXPECT_EQ(sent, c.sent) << c.columns << " columns, style " << c.style;
        }
    }
}

TEST_F(GraphicsTest, UnreadableSheetSendsTheStylesAsTheyAre) {
    Declares::DotStyleSettings settings;
    settings.styles.fill(42);
    Declares::libDotStyleMake(settings, QByteArray("not a picture"));
    int32_t sent = 0;
    std::memcpy(&sent, LastBytes().data(), 4);
    // A sheet that cannot be read gives no column count to limit by, so 42 arrives unchanged.
    EXPECT_EQ(sent, 42);
    EXPECT_EQ(Declares::DotSheetColumns(QByteArray()), 0);
}

TEST_F(GraphicsTest, LineColoursAndGridPassUnchanged) {
    Declares::libSetTrColor(6, 0x80FFFFFFu);
    EXPECT_EQ(LastName(), "SetTrColor");
    EXPECT_EQ(LastInt(0), 6);
    EXPECT_EQ(LastInt(1), 0x80FFFFFF);
    Declares::libSetGridStyle(100, 10);
    EXPECT_EQ(LastName(), "SetGridStyle");
    EXPECT_EQ(LastInt(0), 100);
    EXPECT_EQ(LastInt(1), 10);
}

TEST_F(GraphicsTest, StartEngineAnswersTheGraphicsStart) {
    QString reported;
    const auto report = [&](const QString& text) { reported = text; };
    EXPECT_TRUE(Declares::StartEngine(report));
    // The report is for failures only; a good start must leave it uncalled.
    EXPECT_TRUE(reported.isEmpty());
    Declares::Bind<void(int32_t)>("RecSetGraphInitAnswer")(0x100);  // low byte 0: not started
    EXPECT_FALSE(Declares::StartEngine(report));
    EXPECT_FALSE(reported.isEmpty());
}

TEST(StartEngineTest, MissingLibraryIsReportedInsteadOfStoppingSilently) {
    testsupport::TempDir dir;
    // The folder "bin" is never made in the fresh temporary directory, so loading has to fail.
    Declares::EngineLibraryFile(QString::fromStdString(dir.File("bin/Blendivore.so")));
    QString reported;
    EXPECT_FALSE(Declares::StartEngine([&](const QString& text) { reported = text; }));
    EXPECT_FALSE(reported.isEmpty());
    // The library path outlives the test, so it is cleared for those that follow.
    Declares::EngineLibraryFile(QString());
}

// The very first thing that can fail at start-up reads in English, with or without the language
// tables made yet, and never as its bare key.
TEST(StartEngineTest, MissingLibraryReadsTheEnglishStartUpText) {
    const QString english = QStringLiteral("The drawing engine could not start. Blendivore will close.");
    // The expected text is looked up in the resources, so their folder must be set before the
    // engine is started.
    Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)));
    testsupport::TempDir dir;
    Declares::EngineLibraryFile(QString::fromStdString(dir.File("bin/Blendivore.so")));
    for (bool tables : {false, true}) {
        // The first pass runs with no language object at all, the second with a new one; both must
        // give the same sentence.
        Local::LAN = tables ? std::make_shared<clsLanguage>() : nullptr;
        QString reported;
        EXPECT_FALSE(Declares::StartEngine([&](const QString& text) { reported = text; }));
        EXPECT_EQ(reported, english) << (tables ? "with" : "without") << " the tables";
    }
    // All three globals changed here are put back, so later tests do not depend on this one having
    // run.
    Local::LAN.reset();
    Declares::EngineLibraryFile(QString());
    Local::ResourcesFolder(core::FolderItem());
}

TEST(FontNameListTest, AppendsAfterWhatTheListHoldsAndAnswersTheFontCount) {
    QStringList list = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    const int32_t count = Declares::libGetFontNameList(list);
    ASSERT_GT(count, 0);
    // The answer counts the rows added, not the whole list: 50 fonts would answer 50 and leave 53
    // rows.
    ASSERT_EQ(list.size(), 3 + count);
    EXPECT_EQ(list.mid(0, 3), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

// Each installed family once, by its own name: a family two foundries make (Qt's "Name [foundry]")
// is one row, and every row names a family the font database finds.
TEST(FontNameListTest, NamesEachFamilyOnceWithoutItsFoundry) {
    QStringList list;
    Declares::libGetFontNameList(list);
    // Duplicates are removed from a copy; equal sizes then prove that the list had none.
    QStringList once = list;
    once.removeDuplicates();
    EXPECT_EQ(once.size(), list.size());
    QStringList families;
    // Cutting at " [" turns "Name [A]" and "Name [B]" both into "Name", which then counts once. A
    // name without a foundry stays whole.
    for (const QString& f : QFontDatabase::families()) families << f.section(QStringLiteral(" ["), 0, 0);
    families.removeDuplicates();
    // The list may leave a family out but must not hold more rows than there are distinct names.
    EXPECT_LE(list.size(), families.size());
    // This needs the DejaVu Sans font installed on the machine that runs the test.
    EXPECT_TRUE(list.contains(QStringLiteral("DejaVu Sans")));
    for (const QString& name : list) {
        EXPECT_FALSE(name.contains(QLatin1Char('['))) << name.toStdString();
        EXPECT_TRUE(QFontDatabase::hasFamily(name)) << name.toStdString();
    }
}

}  // namespace
