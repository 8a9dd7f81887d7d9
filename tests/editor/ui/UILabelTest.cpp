// The skin's label: painting and blanking its text, the picture-name labels that fall back to the
// file name and keep the path as their tooltip, the labels that light and click their drop-down
// button, and the frame-count label that opens the main window's frame-count field.
#include "editor/bindings/DeclaresFace.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/UICommandButton.h"
#include "editor/ui/UILabel.h"
#include "tests/editor/ui/SkinHost.h"

#include <QFontDatabase>
#include <QTest>

namespace {

using uitest::kBackground;
using uitest::kStateColour;
using Calls_ = std::vector<std::string>;

constexpr const char* kFont = "DejaVu Sans";

class UILabelTest : public uitest::SkinHost {
protected:
    void SetUp() override {
        SkinHost::SetUp();
        static const int font =
            QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
        ASSERT_GE(font, 0);
        AddStrip(3, 16, 16);
    }

    std::shared_ptr<UILabel> Label(int32_t id, int32_t left, int32_t top, int32_t width) {
        auto label = Place<UILabel>(id, left, top, width, 16);
        label->Font.Name(QString::fromLatin1(kFont));
        label->Font.Size = 11;
        label->Font.Color = int32_t(0xFF000000u);
        return label;
    }

    // The label's box as the box-text drawer paints the text and short form on the background.
    static QImage Expected(const UILabel& label, const QString& text, const QString& shortForm) {
        QImage expected = Local::MainImageCopy.copy();
        Declares::libFaceDrawText(&expected, text, shortForm, label.Left, label.Top, label.Width, label.Height,
                                  label.Font.Style, label.Font.Name(), label.Font.Size, uint32_t(label.Font.Color));
        return expected.copy(label.Left, label.Top, label.Width, label.Height);
    }
    static QImage Shown(const UILabel& label) {
        return Local::MainImage.copy(label.Left, label.Top, label.Width, label.Height);
    }
    static int Inked(const QImage& box) {
        int n = 0;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x) n += box.pixelColor(x, y) != kBackground;
        return n;
    }
};

TEST_F(UILabelTest, SettingATextPaintsItAndTheEmptyTextBlanksTheLabel) {
    auto label = Label(55, 10, 10, 120);
    label->Tooltip = QStringLiteral("size");
    label->Text(QStringLiteral("640 x 480"));
    EXPECT_GT(Inked(Shown(*label)), 20);
    EXPECT_EQ(Painted(), QRegion(10, 10, 120, 16));
    label->Text(QString());
    EXPECT_EQ(Inked(Shown(*label)), 0);
    EXPECT_EQ(Painted(), QRegion(10, 10, 120, 16));
    EXPECT_EQ(label->Tooltip, QStringLiteral("size")) << "the empty text leaves the tooltip";
}

TEST_F(UILabelTest, AHiddenLabelKeepsItsTextButPaintsNothing) {
    auto label = Label(60, 10, 10, 120);
    label->Visible = false;
    label->Text(QStringLiteral("12, 40"));
    EXPECT_EQ(label->Text(), QStringLiteral("12, 40"));
    EXPECT_EQ(Inked(Shown(*label)), 0);
    EXPECT_TRUE(Painted().isEmpty());
}

TEST_F(UILabelTest, APictureNameTooWideShowsTheFileNameAndTheTooltipHoldsThePath) {
    const QString path = QStringLiteral("/home/someone/Pictures/holidays/2019/face.jpg");
    auto label = Label(54, 10, 10, 100);
    label->Text(path);
    EXPECT_EQ(label->Tooltip, path);
    EXPECT_EQ(Shown(*label), Expected(*label, path, QStringLiteral("face.jpg")));
    EXPECT_GT(Inked(Shown(*label)), 20);

    // A path that fits is shown whole; the same holds for picture 2's label.
    auto wide = Label(58, 0, 40, 320);
    wide->Text(QStringLiteral("/a/b.png"));
    EXPECT_EQ(wide->Tooltip, QStringLiteral("/a/b.png"));
    EXPECT_EQ(Shown(*wide), Expected(*wide, QStringLiteral("/a/b.png"), QStringLiteral("b.png")));
    EXPECT_NE(Shown(*wide), Expected(*wide, QStringLiteral("b.png"), QStringLiteral("b.png")));

    // Other labels never take the text as their tooltip.
    auto size = Label(59, 0, 70, 50);
    size->Text(path);
    EXPECT_TRUE(size->Tooltip.isEmpty());
}

TEST_F(UILabelTest, AZoomLabelLightsItsButtonAndPassesItsClickToIt) {
    auto button = Place<UICommandButton>(20, 150, 10, 16, 16, 3);
    auto label = Label(57, 10, 10, 120);
    EXPECT_EQ(label->GetcmdDrop(), 20);
    label->CheckEnter(0, 20, 15);
    EXPECT_EQ(At(155, 15), kStateColour[Resource::BUTTON_HOVER]);
    EXPECT_EQ(label->CheckDown(20, 15), 1);
    EXPECT_EQ(At(155, 15), kStateColour[Resource::BUTTON_DOWN]);
    EXPECT_EQ(Painted(), QRegion(150, 10, 16, 16));
    EXPECT_FALSE(button->Downed) << "the button's own flags are left alone";
    label->CheckUp(20, 15);
    EXPECT_EQ(At(155, 15), kStateColour[Resource::BUTTON_NORMAL]);
    EXPECT_EQ(Calls(), Calls_({"DOButtonAction 20"}));

    // Released off the label: the button goes back to normal and no menu opens.
    label->CheckEnter(0, 20, 15);
    label->CheckDown(20, 15);
    label->CheckUp(20, 100);
    EXPECT_EQ(At(155, 15), kStateColour[Resource::BUTTON_NORMAL]);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(UILabelTest, EachLabelHasItsOwnDropDownButtonOrNone) {
    const std::pair<int32_t, int32_t> cases[] = {{54, 91}, {57, 20}, {58, 91}, {61, 21},
                                                 {62, 22}, {63, 23}, {64, 91}, {66, 91}};
    for (const auto& [id, button] : cases) EXPECT_EQ(Label(id, 0, 0, 10)->GetcmdDrop(), button) << id;
}

TEST_F(UILabelTest, ALabelWithoutButtonRefusesThePressAndClicksNothing) {
    auto label = Label(64, 10, 10, 120);
    label->CheckEnter(0, 20, 15);
    EXPECT_EQ(label->CheckDown(20, 15), -1);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(UILabelTest, TheFrameCountLabelOpensTheFieldWithTheMovieOrTheSequenceLength) {
    // The field lies on the main canvas; a press anywhere on the canvas hides it.
    TextFieldAS field(&mCanvas);
    field.setGeometry(10, 10, 120, 16);
    field.hide();
    mCanvas.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mCanvas));
    UI::Neighbours.txtFrames = &field;
    auto label = Label(66, 10, 10, 120);
    mMovieFrames = 240;
    mSequenceFrames = 17;
    struct Case {
        bool autoAll;
        int32_t sequences;
        const char* shown;
    };
    const Case cases[] = {{true, 1, "17"}, {true, 2, "240"}, {false, 3, "17"}};
    for (const Case& c : cases) {
        mAutoAll = c.autoAll;
        mSeqTotal = c.sequences;
        mCanvas.PB_MouseMove(20, 15);
        EXPECT_TRUE(mCanvas.PB_MouseDown(20, 15));
        EXPECT_FALSE(field.isVisible());
        mCanvas.PB_MouseUp(20, 15);
        EXPECT_EQ(field.text(), QString::fromLatin1(c.shown));
        EXPECT_TRUE(field.isVisible());
        EXPECT_TRUE(field.hasFocus());
        EXPECT_EQ(field.selectedText(), field.text()) << "taking the focus selects the number";
        mCanvas.PB_MouseMove(300, 150);
    }
}

}  // namespace
