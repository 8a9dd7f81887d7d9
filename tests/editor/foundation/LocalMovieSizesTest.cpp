// The movie-size popup: its eighteen rows with and without the picture sizes, separators as rows,
// and the translation between rows and movie-size modes both ways.
#include "editor/foundation/LocalMovieSizes.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "tests/editor/foundation/LanguageTestFolder.h"

#include <QComboBox>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

// Fills the size popup from a small language file and compares its rows as text, then checks the
// row and mode translation without a popup. Set-up writes the language file before the language
// object is made and checked, because the first four rows take their words from it. Tear-down
// drops that object before the base class puts the neighbour services back. The mode tests need
// neither, so they use no fixture.
class MovieSizes : public LanguageTestFolder {
protected:
    void SetUp() override {
        LanguageTestFolder::SetUp();
        Write("English.lng", "[DESC]\nName=English\n[COMMON]\nSize0=Image 1\nSize1=Image 2\nSize2=Average\n"
                             "Size3=Custom\n");
        Local::LAN = std::make_shared<clsLanguage>(Folder());
        Local::LAN->CheckLanguage();
    }
    void TearDown() override {
        Local::LAN.reset();
        LanguageTestFolder::TearDown();
    }
    // A separator is a row of its own in the combo box, known by its accessible description; it is
    // listed as "-" so that its place can be compared too.
    static QStringList Rows(const QComboBox& popup) {
        QStringList rows;
        for (int i = 0; i < popup.count(); ++i)
            rows.append(popup.itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator")
                            ? QStringLiteral("-")
                            : popup.itemText(i));
        return rows;
    }
};

// These fourteen rows follow the four picture sizes, which puts the separators at rows 4 and 11 of
// the popup.
const QStringList kFixedRows = {
    QStringLiteral("-"),         QStringLiteral("1920 x 1080 (FULL HD)"), QStringLiteral("1280 x 720 (HD)"),
    QStringLiteral("720 x 480 (DVD NTSC)"), QStringLiteral("720 x 576 (DVD PAL)"), QStringLiteral("352 x 240 (VCD NTSC)"),
    QStringLiteral("352 x 288 (VCD PAL)"), QStringLiteral("-"), QStringLiteral("640 x 480"), QStringLiteral("320 x 240"),
    QStringLiteral("256 x 256"), QStringLiteral("160 x 160"), QStringLiteral("128 x 128"), QStringLiteral("96 x 96"),
};

TEST_F(MovieSizes, WithoutSizesTheFirstRowsArePlainTexts) {
    QComboBox popup;
    // This row has to be gone afterwards: filling replaces the contents instead of adding to them.
    popup.addItem(QStringLiteral("old row"));
    Local::AddcboSizeItem(popup, false);
    EXPECT_EQ(Rows(popup), QStringList({QStringLiteral("Image 1"), QStringLiteral("Image 2"), QStringLiteral("Average"),
                                        QStringLiteral("Custom")}) +
                               kFixedRows);
    EXPECT_EQ(popup.count(), 18);
}

TEST_F(MovieSizes, WithSizesFromTheKeyFramesAndTheMovie) {
    // The average comes from these two: (640 + 801) / 2 = 720.5 gives 721, and (480 + 600) / 2
    // gives 540.
    Local::Neighbours.FrameSize = [](int32_t i) { return i == 0 ? QSize(640, 480) : QSize(801, 600); };
    Local::Neighbours.MovieCustomSize = [] { return QSize(320, 200); };
    QComboBox popup;
    Local::AddcboSizeItem(popup, true);
    EXPECT_EQ(Rows(popup).mid(0, 4),
              QStringList({QStringLiteral("640 x 480 (Image 1)"), QStringLiteral("801 x 600 (Image 2)"),
                           QStringLiteral("721 x 540 (Average)"), QStringLiteral("320 x 200 (Custom)")}));
    EXPECT_EQ(Rows(popup).mid(4), kFixedRows);

    // The half of an odd sum rounds up: 101 and 200 give 151.
    Local::AddcboSizeItem(popup, Local::MovieSizeRows{QSize(101, 1), QSize(200, 2), QSize(0, 0)});
    // The height rounds the same way: (1 + 2) / 2 = 1.5 gives 2.
    EXPECT_EQ(popup.itemText(2), QStringLiteral("151 x 2 (Average)"));
    EXPECT_EQ(popup.count(), 18);
}

// A separator answers with the mode of the row above it, so row 4 gives 3 like row 3, and row 11
// gives 8 like row 10. Rows outside 0 to 17 give mode 0.
TEST(MovieSizeModes, RowToMode) {
    const std::pair<int32_t, int32_t> cases[] = {
        {-1, 0}, {18, 0}, {0, 0},  {1, 1},   {2, 2},   {3, 3},   {4, 3},   {5, 15},  {6, 16},  {7, 5},
        {8, 6},  {9, 7},  {10, 8}, {11, 8},  {12, 9},  {13, 10}, {14, 11}, {15, 12}, {16, 17}, {17, 18},
    };
    for (const auto& [row, mode] : cases) EXPECT_EQ(Local::GetcboSizeItem(row), mode) << row;
}

// Modes that no row offers, such as 4, 13 and 14, fall back to row 0. The round trip compares
// modes and not rows, because separator row 4 gives mode 3, which leads back to row 3.
TEST(MovieSizeModes, ModeToRow) {
    const std::pair<int32_t, int32_t> cases[] = {
        {15, 5}, {3, 3}, {8, 10}, {4, 0},  {13, 0}, {14, 0}, {0, 0}, {18, 17}, {-1, 0}, {99, 0},
    };
    for (const auto& [mode, row] : cases) EXPECT_EQ(Local::GetcboSizeIndex(mode), row) << mode;
    // Every offered mode survives the round trip.
    for (int32_t row = 0; row < 18; ++row)
        EXPECT_EQ(Local::GetcboSizeItem(Local::GetcboSizeIndex(Local::GetcboSizeItem(row))), Local::GetcboSizeItem(row));
}

}  // namespace
