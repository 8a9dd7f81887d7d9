// The colour chooser as a user meets it, off screen: what it opens with, OK, Cancel, Escape and the
// close box, typed components, the quick palette and the picture palette under clicks and drags, the
// bars, and the whole window against its kept picture.
#include "editor/dialogs/ColorChooserRules.h"
#include "editor/foundation/BundleItems.h"
#include "editor/dialogs/frmChooseRGBA.h"
#include "editor/foundation/CommonColors.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/dialogs/DialogFixture.h"

#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <memory>

namespace dialogtest {
namespace {

// Drives a real frmChooseRGBA with mouse and key events and checks what it leaves in the Local
// globals. Open hands the start colour over in Local::ChooseEColor and shows a new dialog; the
// tests then type, click or drag, and read the result from ChooseEColor, its packed form
// ChooseEColorARGB and ChooseCancel. The small readers turn fields, sliders and bar pixels into
// values that compare in one step. As the globals outlive a dialog, each test sets its start
// colour before the dialog is built.
class ColorChooser : public DialogFixture {
protected:
    // The colour has to be in the global before the constructor runs, because the dialog takes its
    // start values from there. Calling Open again replaces the previous dialog, which lets a test
    // loop over cases.
    void Open(Local::MyColor start) {
        Local::ChooseEColor = start;
        mChooser = std::make_unique<frmChooseRGBA>();
        mChooser->show();
        mChooser->activateWindow();
        // Focus and key handling need an active window; without this wait, leaving a field or
        // pressing Return could go unnoticed.
        ASSERT_TRUE(QTest::qWaitForWindowActive(mChooser.get()));
    }
    // The dialog goes first, so no widget is still alive while the base fixture clears up.
    void TearDown() override {
        mChooser.reset();
        DialogFixture::TearDown();
    }
    std::array<QString, 4> Fields() const {
        std::array<QString, 4> t;
        for (int i = 0; i < 4; ++i) t[size_t(i)] = mChooser->txtColor[size_t(i)]->text();
        return t;
    }
    // These are raw slider positions, one above the component: 0 stands at 1 and 255 at 256.
    std::array<int, 4> Sliders() const {
        std::array<int, 4> v{};
        for (int i = 0; i < 4; ++i) v[size_t(i)] = mChooser->scrColor[size_t(i)]->value();
        return v;
    }
    // Column c of bar b, in drawing coordinates (inside the border), as 0xRRGGBB.
    uint32_t BarAt(int b, int c) const { return mChooser->pColorBar[size_t(b)]->Buffer()->pixel(c + 1, 3) & 0xFFFFFF; }
    // A press on palette point (x, y) of a bordered canvas.
    void PickAt(CanvasAR* canvas, int x, int y) {
        // The outer two pixels of the canvas take no press, so palette point (0, 0) is widget
        // point (2, 2).
        Press(canvas, QPoint(x + 2, y + 2));
        Release(canvas, QPoint(x + 2, y + 2));
    }

    std::unique_ptr<frmChooseRGBA> mChooser;
};

using Fields4 = std::array<QString, 4>;
using Values4 = std::array<int, 4>;

TEST_F(ColorChooser, OpensWithTheColourHandedInAndOkGivesItBackPacked) {
    struct Case {
        Local::MyColor colour;
        Fields4 fields;
        Values4 sliders;
        int32_t argb;
    } table[] = {
        {{255, 0, 0, 128}, {"255", "0", "0", "128"}, {256, 1, 1, 129}, int32_t(0x80FF0000u)},
        {{10, 20, 30, 0}, {"10", "20", "30", "0"}, {11, 21, 31, 1}, 0x000A141E},
        {{255, 255, 255, 255}, {"255", "255", "255", "255"}, {256, 256, 256, 256}, -1},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.argb);
        // Unpacks the integer into Local::ChooseEColor: 0x000A141E gives 10, 20, 30 with alpha 0.
        // With the packing checked after OK, this covers both directions.
        Common::ARGB2EColor(c.argb);
        EXPECT_EQ(Local::ChooseEColor, c.colour);
        Open(c.colour);
        // The flag is already true on opening, so every way out that does not accept the colour
        // counts as a cancel.
        EXPECT_TRUE(Local::ChooseCancel);
        EXPECT_EQ(Fields(), c.fields);
        EXPECT_EQ(Sliders(), c.sliders);
        for (QSlider* s : mChooser->scrColor) {
            EXPECT_EQ(s->minimum(), 1);
            EXPECT_EQ(s->maximum(), 256);
        }
        QTest::mouseClick(mChooser->cmdOK, Qt::LeftButton);
        EXPECT_FALSE(mChooser->isVisible());
        EXPECT_FALSE(Local::ChooseCancel);
        EXPECT_EQ(Local::ChooseEColorARGB, c.argb);
        EXPECT_EQ(Local::ChooseEColor, c.colour);
        EXPECT_EQ(Local::ChooseEColorColor, QColor(c.colour.R, c.colour.G, c.colour.B, c.colour.A));
    }
}

TEST_F(ColorChooser, TheSwatchShowsTheCheckerBoardThroughATransparentColour) {
    Open({0, 0, 255, 0});
    // A copy, not a reference: QImage separates its pixels on the next write, so this one keeps
    // the transparent look after the swatch is redrawn.
    const QImage plain = *mChooser->PDemo->Buffer();
    mChooser->txtColor[3]->setText(QStringLiteral("255"));
    // Setting text from code does not raise editingFinished, so the redraw is called for directly.
    mChooser->ShowColorDemo();
    const QImage opaque = *mChooser->PDemo->Buffer();
    EXPECT_EQ(opaque.pixel(20, 20) & 0xFFFFFF, 0x0000FFu);
    EXPECT_NE(plain.pixel(20, 20) & 0xFFFFFF, 0x0000FFu);
    // Alpha 0 leaves the checker board as it is: two tones, neither of them blue.
    bool twoTones = false;
    // Scans the top row inside the border, columns 1 to 40 of the 42 pixel wide swatch; one pixel
    // that differs from the first is enough.
    for (int x = 1; x < 41; ++x) twoTones |= plain.pixel(x, 1) != plain.pixel(1, 1);
    EXPECT_TRUE(twoTones);
}

TEST_F(ColorChooser, CancelEscapeAndTheCloseBoxLeaveChooseCancelTrue) {
    const std::function<void(frmChooseRGBA&)> ways[] = {
        [](frmChooseRGBA& c) { QTest::mouseClick(c.cmdCancel, Qt::LeftButton); },
        [](frmChooseRGBA& c) { QTest::keyClick(&c, Qt::Key_Escape); },
        [](frmChooseRGBA& c) { c.close(); },
    };
    int n = 0;
    for (const auto& way : ways) {
        SCOPED_TRACE(n++);
        Open({1, 2, 3, 4});
        // Leaving a field already writes its component to Local::ChooseEColor, so after a cancel
        // it is ChooseCancel that tells the caller not to use the colour.
        TypeAndLeave(mChooser->txtColor[0], QStringLiteral("99"), mChooser->txtColor[1]);
        way(*mChooser);
        EXPECT_FALSE(mChooser->isVisible());
        EXPECT_TRUE(Local::ChooseCancel);
    }
}

TEST_F(ColorChooser, ShowModalReturnsWhenClosedAndTellsOkFromCancel) {
    Local::ChooseEColor = {5, 6, 7, 8};
    // ShowModal does not return until the dialog closes, so the key press is queued beforehand and
    // runs inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* c = qobject_cast<frmChooseRGBA*>(QApplication::activeModalWidget());
        ASSERT_TRUE(c);
        // Cancel and OK have exchanged places: OK stands on the right.
        EXPECT_EQ(c->cmdCancel->x(), 67);
        EXPECT_EQ(c->cmdOK->x(), 151);
        QTest::keyClick(c, Qt::Key_Return);
    });
    EXPECT_TRUE(frmChooseRGBA::ShowModal(nullptr));
    EXPECT_EQ(Local::ChooseEColorARGB, 0x08050607);
    QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    EXPECT_FALSE(frmChooseRGBA::ShowModal(nullptr));
}

// The text is cut to a whole number and limited to 0 to 255, and text without a number gives 0.
// The entry of eleven nines does not fit 32 bits and must still end at 255. Each row runs twice,
// because leaving the field and pressing Return are separate ways for the text to be taken over.
TEST_F(ColorChooser, TypedComponentsAreTruncatedAndClampedWhenLeftOrAtOk) {
    const struct {
        QString typed;
        int component;
    } table[] = {{"12.9", 12}, {"-5", 0}, {"abc", 0}, {"", 0}, {"300", 255}, {"99999999999", 255}, {"7", 7}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.typed.toStdString());
        // Left: the slider holds the component plus one and the field shows it.
        Open({100, 100, 100, 100});
        TypeAndLeave(mChooser->txtColor[0], row.typed, mChooser->txtColor[1]);
        EXPECT_EQ(mChooser->scrColor[0]->value(), row.component + 1);
        EXPECT_EQ(Local::ChooseEColor.R, row.component);
        if (row.component != 100) {
            EXPECT_EQ(mChooser->txtColor[0]->text(), QString::number(row.component));
        }
        // Return pressed before the field is left: OK still reads the component from the text.
        Open({100, 100, 100, 100});
        TypeInto(mChooser->txtColor[0], row.typed);
        QTest::keyClick(mChooser->txtColor[0], Qt::Key_Return);
        EXPECT_FALSE(mChooser->isVisible());
        EXPECT_FALSE(Local::ChooseCancel);
        EXPECT_EQ(Local::ChooseEColor.R, row.component);
        // ARGB takes the alpha first, while MyColor holds it last. For "12.9" the packed value is
        // 0x640C6464.
        EXPECT_EQ(Local::ChooseEColorARGB, Common::ARGB(100, row.component, 100, 100));
    }
}

TEST_F(ColorChooser, TheSlidersWriteTheFieldsAndOnlyColourSlidersRedrawTheBars) {
    Open({0, 0, 0, 255});
    mChooser->scrColor[0]->setValue(201);
    EXPECT_EQ(mChooser->txtColor[0]->text(), QStringLiteral("200"));
    EXPECT_EQ(BarAt(1, 0), 0xC80000u);  // the green bar now runs over red 200
    EXPECT_EQ(Local::ChooseEColor.R, 200);
    // Both bars are copied before the alpha moves, so the comparisons below cover every pixel and
    // not just a sample.
    const QImage alphaBar = *mChooser->pColorBar[3]->Buffer();
    const QImage greenBar = *mChooser->pColorBar[1]->Buffer();
    mChooser->scrColor[3]->setValue(65);
    EXPECT_EQ(mChooser->txtColor[3]->text(), QStringLiteral("64"));
    EXPECT_EQ(Local::ChooseEColorARGB, Common::ARGB(64, 200, 0, 0));
    EXPECT_EQ(*mChooser->pColorBar[3]->Buffer(), alphaBar);
    EXPECT_EQ(*mChooser->pColorBar[1]->Buffer(), greenBar);
    // The alpha bar is a grey ramp whatever the colour.
    EXPECT_EQ(BarAt(3, 0), 0x000000u);
    // The last of 118 columns stops short of full white: 117 * 255 / 118 is 252, or 0xFC.
    EXPECT_EQ(BarAt(3, 117), 0xFCFCFCu);
}

TEST_F(ColorChooser, TheQuickPalettePicksUnderClicksAndDragsAndKeepsTheAlpha) {
    Open({1, 2, 3, 77});
    PickAt(mChooser->P, 0, 0);
    EXPECT_EQ(Fields(), (Fields4{"255", "0", "0", "77"}));
    EXPECT_TRUE(mChooser->P->hasFocus());
    // The last point a press can reach. Cells are 13 pixels wide and high, so (204, 87) falls in
    // column 15, row 6, the bottom right cell.
    PickAt(mChooser->P, 204, 87);
    EXPECT_EQ(Local::ChooseEColorARGB & 0xFFFFFF, 0x6F0032);
    EXPECT_EQ(Local::ChooseEColor.A, 77);
    EXPECT_EQ(mChooser->scrColor[3]->value(), 78);

    // A drag: x -5 still counts as column 0; column 16 and row 7 pick nothing.
    Press(mChooser->P, QPoint(2 + 13 * 3, 2 + 13 * 2));
    EXPECT_EQ(Local::ChooseEColorARGB & 0xFFFFFF, 0xFFF3AC);
    DragTo(mChooser->P, QPoint(2 - 5, 2 + 13 * 2));
    EXPECT_EQ(Local::ChooseEColorARGB & 0xFFFFFF, 0xF3A988);
    // 208 / 13 is column 16 and, in the next move, 91 / 13 is row 7, each one past the grid. The
    // colour from the drag before must survive both.
    DragTo(mChooser->P, QPoint(2 + 208, 2));
    DragTo(mChooser->P, QPoint(2, 2 + 91));
    EXPECT_EQ(Local::ChooseEColorARGB & 0xFFFFFF, 0xF3A988);
    Release(mChooser->P, QPoint(2, 2 + 91));

    // The outer two pixels take no press and start no drag.
    Press(mChooser->P, QPoint(1, 1));
    // This point lies over a cell, column 1 and row 1, and would pick its colour if the press in
    // the border had begun a drag.
    DragTo(mChooser->P, QPoint(20, 20));
    Release(mChooser->P, QPoint(20, 20));
    EXPECT_EQ(Local::ChooseEColorARGB & 0xFFFFFF, 0xF3A988);
}

TEST_F(ColorChooser, AfterAPickTheBarsRampEachChannelOverTheOtherTwo) {
    Open({0, 0, 0, 255});
    PickAt(mChooser->P, 4 * 13 + 5, 13 + 5);  // row 1, column 4: 0x2A136D
    EXPECT_EQ(Fields(), (Fields4{"42", "19", "109", "255"}));
    // Each bar varies its own channel and holds the other two at the picked colour, so the left
    // end of the red bar is 0x2A136D with red at 0.
    EXPECT_EQ(BarAt(0, 0), 0x00136Du);
    EXPECT_EQ(BarAt(0, 117), 0xFC136Du);
    EXPECT_EQ(BarAt(1, 0), 0x2A006Du);
    EXPECT_EQ(BarAt(1, 117), 0x2AFC6Du);
    EXPECT_EQ(BarAt(2, 0), 0x2A1300u);
    EXPECT_EQ(BarAt(2, 117), 0x2A13FCu);
    const int ramp[] = {0, 2, 4, 6, 8, 10, 12, 15};
    // The expected values are i * 255 / 118 cut to whole numbers, so 7 gives 15 and not 14. The
    // leading :: is needed because the fixture's own name hides the global ColorChooser here.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(::ColorChooser::RampValue(i, 118), ramp[i]) << i;
}

TEST_F(ColorChooser, ThePicturePalettePicksItsOwnPixelsUnscaled) {
    const QImage& palette = ICON_COLORPAL();
    // The points below, and the edges the drag is tested against, hold for a picture of exactly
    // this size.
    ASSERT_EQ(palette.size(), QSize(156, 40));
    Open({0, 0, 0, 50});
    const struct {
        int x, y;
    } points[] = {{0, 0}, {77, 20}, {153, 37}, {30, 35}};
    for (const auto& p : points) {
        PickAt(mChooser->pPal, p.x, p.y);
        EXPECT_EQ(uint32_t(Local::ChooseEColorARGB) & 0xFFFFFF, palette.pixel(p.x, p.y) & 0xFFFFFF) << p.x << "," << p.y;
        // What is shown under the point is what is picked.
        EXPECT_EQ(mChooser->pPal->Buffer()->pixel(p.x + 1, p.y + 1) & 0xFFFFFF, palette.pixel(p.x, p.y) & 0xFFFFFF);
        EXPECT_EQ(Local::ChooseEColor.A, 50);
    }
    // A drag reaches the last column and row; beyond the picture, left, above or right, it picks nothing.
    Press(mChooser->pPal, QPoint(2 + 10, 2 + 10));
    DragTo(mChooser->pPal, QPoint(2 + 155, 2 + 39));
    EXPECT_EQ(Local::ChooseEColorARGB, int32_t(0x32000000u | (palette.pixel(155, 39) & 0xFFFFFF)));
    // Returns to a known pixel first, so that the three moves outside the picture have a colour to
    // leave alone. Unlike the quick palette, a point left of the picture does not count as its
    // first column.
    DragTo(mChooser->pPal, QPoint(2 + 10, 2 + 10));
    DragTo(mChooser->pPal, QPoint(2 - 3, 2 + 10));
    DragTo(mChooser->pPal, QPoint(2 + 10, 2 - 1));
    DragTo(mChooser->pPal, QPoint(2 + 156, 2 + 10));
    Release(mChooser->pPal, QPoint(2 + 156, 2 + 10));
    EXPECT_EQ(Local::ChooseEColorARGB, int32_t(0x32000000u | (palette.pixel(10, 10) & 0xFFFFFF)));
}

TEST_F(ColorChooser, APicturePaletteWithoutItsPictureChangesNothing) {
    const core::FolderItem empty(QString::fromStdString(mEngine.File("no-resources")));
    Local::ResourcesFolder(empty);
    // The accessor returns a reference to a kept picture, so emptying it forces a new load. The
    // folder has to be switched before this, or the next load would find the picture again.
    const_cast<QImage&>(ICON_COLORPAL()) = QImage();
    Open({9, 8, 7, 6});
    PickAt(mChooser->pPal, 10, 10);
    EXPECT_EQ(Fields(), (Fields4{"9", "8", "7", "6"}));
    // The folder and the kept picture are shared by the whole process, so both are put back for
    // the tests that follow.
    Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)));
    mChooser.reset();
    // This call also loads the picture again from the restored folder.
    EXPECT_FALSE(ICON_COLORPAL().isNull());
}

TEST_F(ColorChooser, TheWindowMatchesItsGoldenPicture) {
    Open({255, 0, 0, 128});
    EXPECT_EQ(mChooser->size(), QSize(249, 378));
    const struct {
        const char* name;
        int x, y, w, h;
    } table[] = {
        // the channel names are wider than the design's 33 pixels hold for "Green" and "Alpha"
        {"lblColor$0", 12, 15, 42, 16},  {"lblColor$3", 12, 138, 42, 16}, {"pColorBar$1", 63, 54, 120, 8},
        {"scrColor$2", 56, 106, 134, 19}, {"txtColor$3", 193, 137, 36, 19}, {"P", 20, 181, 209, 92},
        {"pPal", 20, 282, 158, 42},       {"PDemo", 187, 282, 42, 42},      {"cmdOK", 151, 338, 78, 20},
        {"cmdCancel", 67, 338, 78, 20},
    };
    for (const auto& row : table) {
        // The widgets are found by object name, where the part after $ is the index in the
        // dialog's array.
        auto* w = mChooser->findChild<QWidget*>(QString::fromLatin1(row.name));
        ASSERT_TRUE(w) << row.name;
        // Checking each place before the picture comparison means a moved widget is reported by
        // name, not just as differing pixels.
        EXPECT_EQ(At(mChooser.get(), w), QRect(row.x, row.y, row.w, row.h)) << row.name;
    }
    EXPECT_EQ(mChooser->windowTitle(), QStringLiteral("Colour"));
    EXPECT_EQ(mChooser->lblColor[3]->text(), QStringLiteral("Alpha"));
    CompareWithGolden(mChooser.get(), QStringLiteral("ColorChooser"));
}

}  // namespace
}  // namespace dialogtest
