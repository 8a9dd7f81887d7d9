// The set-up window's controls: the header, the page panel with the controls of every page, and the
// three buttons, each with its handler attached before the window opens; the modal showing.
#include "editor/dialogs/config/frmConfig.h"

#include "editor/dialogs/config/ConfigRules.h"
#include "editor/edit/ProjectAside.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LanguageFiles.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/DialogControls.h"
#include "editor/ui/SmallFont.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/WindowLeave.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QSlider>


namespace {

// The page panel's origin: controls on a page are placed at window coordinates.
constexpr QPoint kPage{20, 72};

using UI::Indexed;
using UI::Place;

QFont Underlined(QFont font) {
    font.setUnderline(true);
    return font;
}

// Changes one role in a copy of the label's palette, so its other colours stay as they were.
void Colour(QLabel* label, const QColor& colour) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

// Makes one text of a numbered set; L picks the label class, so lines that must report the mouse
// use ConfigLabel. The coordinates are the window's, with kPage passed as the panel's origin, and
// the page owns the label as its Qt parent.
template <typename L = QLabel> L* Text(QWidget* page, const char* set, int index, int left, int top, int width, int height) {
    return UI::TextBlock(
        Place(new L(QStringLiteral("S"), page), Indexed(set, index), kPage, left, top, width, height));
}

}  // namespace

// Filled once, on the first call, in the order of Local::kLanguageFiles. A tile's number is
// therefore also its place in that table, which needs at least 28 entries.
const std::array<QString, 28>& frmConfig::LanguageNames() {
    static const std::array<QString, 28> names = [] {
        std::array<QString, 28> all;
        for (size_t i = 0; i < all.size(); ++i) all[i] = QString::fromLatin1(Local::kLanguageFiles[i].name);
        return all;
    }();
    return names;
}

const std::array<QString, 3>& frmConfig::SkinNames() {
    static const std::array<QString, 3> names{QStringLiteral("Standard"), QStringLiteral("MAC"), QStringLiteral("Blue")};
    return names;
}

void frmConfig::ShowModal(QWidget* parent) {
    // Declared outside the block so the project held aside outlives the window.
    std::unique_ptr<ProjectAside> aside;
    {
        frmConfig window(parent);
        // The constructor already runs the opening, which may have closed the window; exec would
        // then show a window that has finished.
        if (!window.Closed()) window.exec();
        // Taken out before the window's destructor would free it; it stays null when no project
        // was set aside.
        aside = std::move(window.mAside);
    }
    // The end of the set-up or of the diagnosis, a language or a skin chosen: what the window
    // settled is kept at once, not only at the end.
    if (Local::PROF) Local::PROF->Keep();
    // The sample goes once the window has, and the user's project is back as it was.
    if (aside && Local::EDIT) Local::EDIT->ProjectGiveBack(*aside);
}

// Defined here because the header only forward-declares ProjectAside, and the unique_ptr needs the
// complete type to delete it.
frmConfig::~frmConfig() = default;

frmConfig::frmConfig(QWidget* parent)
    : UI::FixedDialog(parent, QStringLiteral("frmConfig"), QStringLiteral("Config"), {kWidth, kHeight}) {
    CreateControls();
    UI::LeaveLike(this, [this] { reject(); });
    // Comes last: the opening works on the controls and, for one task, runs the speed test before
    // the window is shown.
    Event_Open();
}

void frmConfig::CreateControls() {
    pWiz = UI::Header(this, kWidth, QColor(0x2A, 0x33, 0x40));
    lblTitle = UI::HeaderTitle(pWiz, QStringLiteral("Config"));
    // right of the header's picture, as far from the header's right edge as the picture is from its
    // left; a title longer than that takes a smaller size of the title font
    lblTitle->setGeometry(64, 15, kWidth - 64 - 12, 28);
    // Has to come before the tab order below, which uses the sliders and fields made here.
    CreatePages();
    cmdCancel = UI::Command(this, "Cancel", "cmdCancel", {400, 360, 100, 20}, &frmConfig::cmdCancel_Action);
    cmdOK = UI::Command(this, "Next", "cmdOK", {288, 360, 100, 20}, &frmConfig::cmdOK_Action, true);
    cmdBack = UI::Command(this, "Back", "cmdBack", {182, 360, 100, 20}, &frmConfig::cmdBack_Action);

    QWidget* order[] = {scrColor[0], txtColor[0], txtColor[1], scrColor[1], txtColor[2], scrColor[2],
                        cmdCancel,   cmdOK,       cmdBack};
    // Each call links one neighbouring pair, so the array reads as the whole chain: the hue page's
    // controls, then Cancel, OK and Back.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

// The ten panels lie on top of one another at the same place, with the language page alone visible
// at first. They are all entered in pPage before the calls at the end, because looking up a
// missing page in the map would yield a null parent.
void frmConfig::CreatePages() {
    for (int32_t page : {int32_t(kLanguage), int32_t(kSkin), int32_t(kPreview), int32_t(kPreviewCheck), int32_t(kSpeed),
                         int32_t(kExport), int32_t(kExportCheck), int32_t(kFinish), int32_t(kProblem), int32_t(kSkinHue)}) {
        auto* panel = new QWidget(this);
        panel->setObjectName(Indexed("pPage", page));
        panel->setGeometry(kPage.x(), kPage.y(), 480, 280);
        panel->setVisible(page == kLanguage);
        pPage[page] = panel;
    }
    CreateLanguageAndSkinPages();
    CreateDiagnosisPages();
    CreateHuePage();
}

// Adds one tile to the end of pLan. Each starts at the first tile's place, so a further tile has
// to be moved to its own afterwards.
CanvasAR* frmConfig::MakeLanguageTile() {
    // Read before the push_back, so it is the new tile's own index; the click handler keeps a copy
    // of it.
    const int32_t index = int32_t(pLan.size());
    auto* tile = Place(new CanvasAR(pPage[kLanguage]), Indexed("pLan", index), kPage, 335, 72, 71, 16);
    // The page takes the keyboard focus and its keys, so a click on a tile must not draw the focus
    // away.
    tile->setFocusPolicy(Qt::NoFocus);
    connect(tile, &CanvasAR::Click, this, [this, index] { pLan_Click(index); });
    pLan.push_back(tile);
    return tile;
}

void frmConfig::CreateLanguageAndSkinPages() {
    QWidget* page = pPage[kLanguage];
    // The four lines stack without gaps, 112 + 51 = 163 up to 214 + 34 = 248, and both pages share
    // these measures.
    const int lanTops[4] = {112, 163, 214, 248}, lanHeights[4] = {51, 51, 34, 17};
    for (int i = 0; i < 4; ++i) {
        lblLan[size_t(i)] = Text<ConfigLabel>(page, "lblLan", i, 20, lanTops[i], 280, lanHeights[i]);
        connect(lblLan[size_t(i)], &ConfigLabel::MouseDown, this, [this, i](int x, int y) { lblLan_MouseDown(i, x, y); });
    }
    // The last line is dressed as a link, underlined and blue; the skin page does the same with
    // its own.
    lblLan[3]->setFont(Underlined(lblLan[3]->font()));
    Colour(lblLan[3], QColor(0, 0, 0xFF));
    MakeLanguageTile();

    page = pPage[kSkin];
    for (int i = 0; i < 4; ++i) {
        lblSkin[size_t(i)] = Text<ConfigLabel>(page, "lblSkin", i, 20, lanTops[i], 280, lanHeights[i]);
        connect(lblSkin[size_t(i)], &ConfigLabel::MouseDown, this, [this, i](int x, int y) { lblSkin_MouseDown(i, x, y); });
    }
    lblSkin[3]->setFont(Underlined(lblSkin[3]->font()));
    Colour(lblSkin[3], QColor(0, 0, 0xFF));
    for (int i = 0; i < 3; ++i) {
        // Tiles are 75 high and 81 apart, which leaves 6 between them: tops at 72, 153 and 234.
        auto* tile = Place(new CanvasAR(page), Indexed("pSkin", i), kPage, 335, 72 + 81 * i, 165, 75);
        tile->setFocusPolicy(Qt::NoFocus);
        connect(tile, &CanvasAR::Click, this, [this, i] { pSkin_Click(i); });
        pSkin[size_t(i)] = tile;
        // A child of the tile and not of the page, so its place counts from the tile's corner and
        // no kPage is passed.
        auto* name = Place(new ConfigLabel(QStringLiteral("S"), tile), Indexed("lblSkinType", i), 8, 30, 90, 16);
        name->setFont(UI::SmallFont(name->font()));
        name->setAttribute(Qt::WA_TranslucentBackground);
        name->hide();
        // The label takes the mouse where it covers the tile, so it needs a handler of its own
        // there; the tile's Click does not see that press.
        connect(name, &ConfigLabel::MouseUp, this, [this, i](int x, int y) { lblSkinType_MouseUp(i, x, y); });
        lblSkinType[size_t(i)] = name;
    }
    // Fills the room under the last line, which ends at 265, and ends at 346, just above the
    // panel's bottom at 352.
    lstSkins = Place(new QListWidget(page), QStringLiteral("lstSkins"), kPage, 20, 272, 280, 74);
    lstSkins->setSelectionMode(QAbstractItemView::SingleSelection);
    lstSkins->hide();
    connect(lstSkins, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { CheckImportedSkin(lstSkins->row(item)); });
    MakePagesListen();
}

void frmConfig::CreateDiagnosisPages() {
    QWidget* page = pPage[kPreview];
    for (int i = 0; i < 3; ++i) lblPreview[size_t(i)] = Text(page, "lblPreview", i, 20, 72 + 51 * i, 480, 51);

    page = pPage[kPreviewCheck];
    lblPreviewYN[0] = Text(page, "lblPreviewYN", 0, 20, 72, 480, 51);
    // Indices do not follow the order on the page: 0 is the text on top, 2 the caption over the
    // picture and 1 the line under it.
    lblPreviewYN[2] = Text(page, "lblPreviewYN", 2, 20, 123, 480, 17);
    lblPreviewYN[2]->setAlignment(Qt::AlignCenter);
    pPreview = Place(new CanvasAR(page), QStringLiteral("pPreview"), kPage, 184, 145, 152, 125);
    pPreview->setFocusPolicy(Qt::NoFocus);
    lblPreviewYN[1] = Text(page, "lblPreviewYN", 1, 20, 276, 440, 17);

    // Five rows of a caption beside its value; the rating stands apart.
    page = pPage[kSpeed];
    // Index 5 is the introduction and has no value beside it, hence six captions but five values.
    lblSpeed[5] = Text(page, "lblSpeed", 5, 20, 72, 480, 51);
    const int rowTops[5] = {138, 157, 176, 195, 224};
    for (int i = 0; i < 5; ++i) {
        lblSpeed[size_t(i)] = Text(page, "lblSpeed", i, 118, rowTops[i], 156, 17);
        // Starts where the caption ends, 118 + 156 = 274.
        lblSpeedValue[size_t(i)] = Text(page, "lblSpeedValue", i, 274, rowTops[i], 156, 17);
    }
    QFont bold = lblSpeedValue[4]->font();
    bold.setBold(true);
    lblSpeedValue[4]->setFont(bold);
    // Begins in the colour of the lowest rating, matching a speed of 0.
    Colour(lblSpeedValue[4], Config::RatingColour(0));

    page = pPage[kExport];
    const int exportTops[5] = {72, 123, 177, 197, 248};
    for (int i = 0; i < 5; ++i) lblExport[size_t(i)] = Text(page, "lblExport", i, 20, exportTops[i], 480, i == 2 ? 17 : 51);
    lblExport[2]->setFont(Underlined(lblExport[2]->font()));
    lblExport[2]->setAlignment(Qt::AlignCenter);

    page = pPage[kExportCheck];
    lblExportYN[0] = Text(page, "lblExportYN", 0, 20, 72, 480, 51);
    lblExportYN[2] = Text(page, "lblExportYN", 2, 100, 128, 160, 16);
    lblExportYN[2]->setAlignment(Qt::AlignCenter);
    lblExportYN[3] = Text(page, "lblExportYN", 3, 263, 128, 160, 16);
    lblExportYN[3]->setAlignment(Qt::AlignCenter);
    Colour(lblExportYN[3], QColor(0xC0, 0, 0));  // a red that keeps 4.5:1 on the window
    for (int i = 0; i < 2; ++i) {
        // The 2 added to each side makes room for the frame, so the drawable area is exactly the
        // size ExportCheckPicture produces by default. The step of 161 leaves 9 between the
        // canvases.
        pExport[size_t(i)] = Place(new CanvasAR(page), Indexed("pExport", i), kPage, 103 + 161 * i, 150,
                                    Config::kExportCheckWidth + 2, Config::kExportCheckHeight + 2);
        pExport[size_t(i)]->setFocusPolicy(Qt::NoFocus);
    }
    lblExportYN[1] = Text(page, "lblExportYN", 1, 20, 292, 480, 17);

    page = pPage[kFinish];
    lblFinish[0] = Text(page, "lblFinish", 0, 20, 72, 480, 34);
    lblFinish[1] = Text(page, "lblFinish", 1, 20, 106, 480, 51);
    lblFinish[2] = Text(page, "lblFinish", 2, 20, 157, 480, 51);

    page = pPage[kProblem];
    // The fifth text ends at 72 + 4 * 51 + 51 = 327, still inside the panel.
    for (int i = 0; i < 5; ++i) lblProblem[size_t(i)] = Text(page, "lblProblem", i, 20, 72 + 51 * i, 480, 51);
}

// Builds one row per colour, 32 apart: letter, slider and number field under the same index, with
// the sample canvas below them.
void frmConfig::CreateHuePage() {
    QWidget* page = pPage[kSkinHue];
    const char* letters[3] = {"R", "G", "B"};
    for (int i = 0; i < 3; ++i) {
        lblColor[size_t(i)] = Place(new QLabel(QString::fromLatin1(letters[i]), page), Indexed("lblColor", i), kPage,
                                    133, 80 + 32 * i, 15, 17);
        auto* slider =
            Place(new QSlider(Qt::Horizontal, page), Indexed("scrColor", i), kPage, 153, 83 + 32 * i, 211, 19);
        // The slider's 1 to 201 stands for hues -100 to 100 through HueOfSlider, so 101 is hue 0.
        slider->setRange(1, 201);
        slider->setValue(101);
        slider->setSingleStep(1);
        slider->setPageStep(16);
        // With tracking on, valueChanged comes during the drag and not just at its end.
        slider->setTracking(true);
        slider->setTickPosition(QSlider::NoTicks);
        // Connected after the start value is set, so building the row does not call the handler
        // while its text field and pSkinHue do not exist yet.
        connect(slider, &QSlider::valueChanged, this, [this, i] { scrColor_ValueChanged(i); });
        scrColor[size_t(i)] = slider;
        auto* field = Place(new TextFieldAS(page), Indexed("txtColor", i), kPage, 370, 76 + 32 * i, 40, 23);
        field->setAlignment(Qt::AlignCenter);
        // A typed number is taken when the field loses the focus, not at each key.
        connect(field, &TextFieldAS::LostFocus, this, [this, i] { txtColor_LostFocus(i); });
        txtColor[size_t(i)] = field;
    }
    pSkinHue = Place(new CanvasAR(page), QStringLiteral("pSkinHue"), kPage, 178, 179, 160, 120);
    pSkinHue->setFocusPolicy(Qt::NoFocus);
}
