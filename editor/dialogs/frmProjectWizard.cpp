// The wizard's window: the header, the seven pages with their control sets, the three buttons, each
// member's handler attached with its index before the window opens; the open step and the openers.
#include "editor/dialogs/frmProjectWizard.h"

#include "editor/dialogs/SourceListEditor.h"
#include "editor/edit/EditCommandHooks.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/CommonWindows.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/DialogControls.h"
#include "editor/ui/SmallFont.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/WindowLeave.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>

namespace {

// The page panel's origin: controls on a page are placed at window coordinates.
constexpr QPoint kPage{20, 72};
// How much of the photo shows through the band under the file's name and size: a tenth.
constexpr int kInfoBandAlpha = 230;

using UI::Indexed;
using UI::Place;


QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

// A text block on a page, in the small font when `small`.
template <typename L = QLabel>
L* Text(QWidget* page, const char* set, int index, int left, int top, int width, int height, bool small = false) {
    // Left and top are window coordinates that Place shifts by kPage, so a block given at 20, 72
    // stands in the page's top left corner.
    L* label =
        UI::TextBlock(Place(new L(QStringLiteral("S"), page), Indexed(set, index), kPage, left, top, width, height));
    if (small) label->setFont(UI::SmallFont(label->font()));
    return label;
}

// Radio buttons with the same parent exclude one another in Qt, so the page passed here is also
// the group: a choice on the welcome page leaves the type page's choice alone.
QRadioButton* Radio(QWidget* page, const char* set, int index, int left, int top, int width) {
    auto* radio = Place(new QRadioButton(QStringLiteral("S"), page), Indexed(set, index), kPage, left, top, width, 17);
    radio->setFont(Bold(radio->font()));
    return radio;
}

QToolButton* Bevel(QWidget* page, int index, int left, int top, int width, int height, const QImage& icon) {
    return UI::IconButton(page, Indexed("cmdFile", index), UI::Within(kPage, left, top, width, height), icon);
}

std::vector<core::FolderItem> ChooseFilesDialog(QWidget* window) {
    return ChooseSourcePictures(window, QStringLiteral("WIZARD"), true);
}

// A window wired through the editor's command table, when it is there.
void OpenWindow(int32_t menu, int32_t item) {
    // The command table is searched at the moment of the call, so a window wired in later is still
    // found; a missing or empty entry makes this do nothing.
    const auto& windows = Edit::CommandHooks().Windows;
    const auto found = windows.find({menu, item});
    if (found != windows.end() && found->second) found->second();
}

}  // namespace

// One set of openers is shared by all wizard windows and built on the first call. The reference is
// writable, which is how the wiring replaces members. An entry that is still nullptr is an empty
// std::function, and calling it throws, so test it before use.
frmProjectWizard::Openers& frmProjectWizard::Hooks() {
    static Openers openers{
        ChooseFilesDialog,
        nullptr,                   // the movie's effects window: the program's wiring puts it in
        nullptr,                   // closing the effects window: the program's wiring puts it in
        nullptr,                   // the custom size dialog: the program's wiring puts it in
        [] { OpenWindow(8, 4); },  // Add-ins > Face Locator
    };
    return openers;
}

frmProjectWizard::frmProjectWizard(QWidget* parent)
    : UI::FixedDialog(parent, QStringLiteral("frmProjectWizard"), QStringLiteral("Wizard"), {kWidth, kHeight}) {
    // The order matters: LeaveLike needs the Cancel button, and Event_Open moves buttons, sets
    // tips and shows the first page, so the controls must exist before either.
    CreateControls();
    UI::LeaveLike(this, cmdCancel);
    Event_Open();
}

void frmProjectWizard::ShowModal(QWidget* parent) {
    frmProjectWizard window(parent);
    // Hiding a dialog ends its modal loop: after a list build hid the window it is run again, once
    // for each build, so an application that is quitting (whose loops end at once) is not held.
    while (!window.Closed()) {
        // Tells the rest of the window that this loop is there to run it again; it holds only
        // while exec is running.
        window.mModalRun = true;
        // Cleared before each run, so only a request made during this run brings the window back.
        // A build that hides the window and sets the flag leads to another exec; a plain close
        // leaves it false and the loop ends below.
        window.mShowAgain = false;
        window.exec();
        window.mModalRun = false;
        if (!window.mShowAgain) break;
    }
}

void frmProjectWizard::CreateControls() {
    pWiz = UI::Header(this, kWidth, Qt::black);
    lblTitle = UI::HeaderTitle(pWiz, QStringLiteral("S"));
    // as high as the big font's line, centred where the header's title stands
    const int titleHeight = std::max(26, QFontMetrics(lblTitle->font()).height());
    // The title's middle stays at y 29 whatever the font: a height of 26 gives a top of 16, a
    // height of 40 a top of 9.
    lblTitle->setGeometry(68, 29 - titleHeight / 2, 452, titleHeight);

    pPage = new QStackedWidget(this);
    pPage->setObjectName(QStringLiteral("pPage"));
    pPage->setGeometry(kPage.x(), kPage.y(), 480, 280);
    // Pages are looked up by their position in the stack, through the Wizard page constants, so
    // all seven panels must be added, in order, before the Create functions below fetch them.
    for (int i = 0; i < 7; ++i) {
        auto* panel = new QWidget(pPage);
        panel->setObjectName(Indexed("pPage", i));
        pPage->addWidget(panel);
    }
    CreateWelcomeAndTypePages();
    CreateSourcePage();
    CreateLaterPages();

    cmdCancel = UI::Command(this, "Cancel", "cmdCancel", {400, 360, 100, 20}, &frmProjectWizard::cmdCancel_Action);
    cmdBack = UI::Command(this, "Back", "cmdBack", {182, 360, 100, 20}, &frmProjectWizard::cmdBack_Action);
    cmdNext = UI::Command(this, "Next", "cmdNext", {294, 360, 100, 20}, &frmProjectWizard::cmdNext_Action, true);
}

void frmProjectWizard::CreateWelcomeAndTypePages() {
    QWidget* page = pPage->widget(Wizard::kWelcome);
    lblWelcome[0] = Text(page, "lblWelcome", 0, 20, 72, 480, 17);
    optWelcome[0] = Radio(page, "optWelcome", 0, 20, 100, 258);
    lblWelcome[4] = Text(page, "lblWelcome", 4, 40, 120, 260, 34, true);
    optWelcome[1] = Radio(page, "optWelcome", 1, 20, 158, 258);
    // Set before the handlers are connected, and setChecked does not emit clicked in any case, so
    // the starting choice does not run optWelcome_Action.
    optWelcome[1]->setChecked(true);
    lblWelcome[1] = Text(page, "lblWelcome", 1, 40, 178, 260, 40, true);
    lblWelcome[2] = Text(page, "lblWelcome", 2, 40, 218, 260, 53, true);
    for (int i = 0; i < 3; ++i) {
        // The tiles stand at y 98, 156 and 214, each 50 high with a gap of 8.
        auto* tile = Place(new CanvasAR(page), Indexed("pRecentPrj", i), kPage, 310, 98 + 58 * i, 190, 50);
        tile->setFocusPolicy(Qt::StrongFocus);
        // Key presses and focus changes on a tile reach the window through eventFilter; mouse
        // presses come through the MouseDown signal instead.
        tile->installEventFilter(this);
        tile->hide();
        connect(tile, &CanvasAR::MouseDown, this, [this, i](int x, int y) { pRecentPrj_MouseDown(i, x, y); });
        pRecentPrj[size_t(i)] = tile;
    }
    lblWelcome[3] = Text(page, "lblWelcome", 3, 20, 293, 480, 17);
    chkDontShowWizard =
        Place(new QCheckBox(QStringLiteral("S"), page), QStringLiteral("chkDontShowWizard"), kPage, 20, 315, 437, 17);
    // Connected to clicked rather than toggled, so that setting the box from the profile in
    // Event_Open does not count as a choice by the user.
    connect(chkDontShowWizard, &QCheckBox::clicked, this, &frmProjectWizard::chkDontShowWizard_Action);
    for (int i = 0; i < 2; ++i)
        connect(optWelcome[size_t(i)], &QRadioButton::clicked, this, [this, i] { optWelcome_Action(i); });

    page = pPage->widget(Wizard::kType);
    lblPrjType[0] = Text<WizardLabel>(page, "lblPrjType", 0, 20, 72, 480, 17);
    for (int k = 0; k < 4; ++k) {
        optType[size_t(k)] = Radio(page, "optType", k, 20, 100 + 45 * k, 440);
        connect(optType[size_t(k)], &QRadioButton::clicked, this, [this, k] { optType_Action(k); });
        // Description k + 1 belongs to option k, since label 0 is the page's heading: option 2 at
        // y 190 has label 3 below it at y 210.
        lblPrjType[size_t(k + 1)] = Text<WizardLabel>(page, "lblPrjType", k + 1, 40, 120 + 45 * k, k == 3 ? 442 : 402, 17, true);
    }
    optType[0]->setChecked(true);
    for (int i = 0; i < 5; ++i)
        connect(lblPrjType[size_t(i)], &WizardLabel::MouseDown, this,
                [this, i](int x, int y) { lblPrjType_MouseDown(i, x, y); });
}

void frmProjectWizard::CreateSourcePage() {
    QWidget* page = pPage->widget(Wizard::kSource);
    lblLoadImage[0] = Text(page, "lblLoadImage", 0, 20, 72, 480, 34);
    lblLoadImage[1] = Text(page, "lblLoadImage", 1, 38, 106, 171, 17);
    lblLoadImage[2] = Text(page, "lblLoadImage", 2, 38, 160, 295, 17);
    for (int i = 0; i < 2; ++i) {
        // The two file rows take the same space as the list and thumbnail created below, so the
        // page can sensibly show only one of the two sets at a time.
        auto* field = Place(new TextFieldAS(page), Indexed("txtFileName", i), kPage, 38, 126 + 54 * i, 380, 23);
        connect(field, &TextFieldAS::LostFocus, this, [this, i] { txtFileName_LostFocus(i); });
        txtFileName[size_t(i)] = field;
        cmdFile[size_t(i)] = Bevel(page, i, 424, 126 + 54 * i, 24, 24, ICON_LOAD());
    }
    lstFile = Place(new QListWidget(page), QStringLiteral("lstFile"), kPage, 38, 126, 170, 190);
    lstFile->setFont(UI::SmallFont(lstFile->font()));
    lstFile->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lblItem = Place(new QLabel(page), QStringLiteral("lblItem"), kPage, 385, 107, 95, 16);
    lblItem->setFont(UI::SmallFont(lblItem->font()));
    lblItem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    P = Place(new CanvasAR(page), QStringLiteral("P"), kPage, 221, 126, 259, 190);
    P->setFocusPolicy(Qt::NoFocus);
    // The icons follow the order of the buttons from index 2 on: add, delete, up, down, duplicate.
    // Button 4, for example, takes icons[2] and stands at x 108. Changing this order means
    // changing the tool tips in Event_Open and the cases in cmdFile_Action too.
    const QImage* icons[5] = {&ICON_ADD(), &ICON_DEL(), &ICON_MOVEUP(), &ICON_MOVEDOWN(), &ICON_DUPLICATE()};
    for (int i = 2; i <= 6; ++i) cmdFile[size_t(i)] = Bevel(page, i, 38 + 35 * (i - 2), 321, 30, 24, *icons[i - 2]);
    for (int i = 0; i <= 6; ++i) connect(cmdFile[size_t(i)], &QToolButton::clicked, this, [this, i] { cmdFile_Action(i); });
    // The picture's name and size lie over the lower edge of its thumbnail, on a band of the
    // window's own colours across the thumbnail's box, so that they read on a dark photo as on a
    // light one.
    QColor band = palette().color(QPalette::Window);
    band.setAlpha(kInfoBandAlpha);
    // Created after the thumbnail so that they stack above it. The two lines cover y 283 to 315
    // and are 257 wide, which keeps them one pixel inside the thumbnail's box at the sides and the
    // bottom.
    for (int i = 0; i < 2; ++i) {
        auto* info = Place(new QLabel(page), Indexed("lblFileInfo", i), kPage, 222, 283 + 16 * i, 257, 16);
        info->setFont(UI::SmallFont(info->font()));
        info->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        info->setIndent(4);
        QPalette colours = info->palette();
        colours.setColor(QPalette::Window, band);
        info->setPalette(colours);
        info->setBackgroundRole(QPalette::Window);
        info->setForegroundRole(QPalette::WindowText);
        // A label does not fill its background by default; without this the band colour set in the
        // palette would not be painted.
        info->setAutoFillBackground(true);
        info->hide();
        lblFileInfo[size_t(i)] = info;
    }

    // The editor works on lstFile, so the list widget has to exist first. The callbacks below are
    // in place before Event_Open hands the editor its first, empty list.
    mList = new SourceListEditor(lstFile, Hooks().ChooseFiles, this);
    mList->Added = [this] {
        PreviewFile();
        ShowItems();
    };
    // A deletion clears the preview instead of loading another picture; a duplication, below,
    // leaves the preview as it is.
    mList->Deleted = [this] {
        ShowItems();
        ClearPreview();
    };
    mList->Duplicated = [this] { ShowItems(); };
    mList->SelectionChanged = [this] {
        PreviewFile();
        ShowItems();
    };
}

void frmProjectWizard::CreateLaterPages() {
    QWidget* page = pPage->widget(Wizard::kEdit);
    for (int j = 0; j < 3; ++j) lblEditImage[size_t(j)] = Text(page, "lblEditImage", j, 20, 72 + 51 * j, 480, 51);
    for (int row = 0; row < 2; ++row) {
        lblEditImage[size_t(3 + row)] = Text(page, "lblEditImage", 3 + row, 38, 226 + 57 * row, 400, 17);
        for (int j = 0; j < 3; ++j) {
            // Buttons are numbered row by row: row 1, column 2 is button 5, at x 262 and y 303.
            const int i = 3 * row + j;
            cmdEdit[size_t(i)] = UI::Command(page, QStringLiteral("S"), Indexed("cmdEdit", i),
                                             UI::Within(kPage, 38 + 112 * j, 246 + 57 * row, 100, 20), this,
                                             [this, i] { cmdEdit_Action(i); });
        }
    }
    // The third button of each row starts out disabled.
    cmdEdit[2]->setEnabled(false);
    cmdEdit[5]->setEnabled(false);

    page = pPage->widget(Wizard::kMovie);
    lblMovieProp[0] = Text(page, "lblMovieProp", 0, 20, 72, 480, 34);
    lblMovieProp[1] = Text(page, "lblMovieProp", 1, 38, 111, 117, 34);
    // wide enough for the longest size, "10000 x 10000 (Average of Images)"
    cboSize = Place(new QComboBox(page), QStringLiteral("cboSize"), kPage, 159, 104, 250, 23);
    // Unlike clicked, currentIndexChanged is also emitted when code changes the selection, and
    // adding the first item to an empty box does that. Filling the box can therefore run
    // cboSize_Change unless signals are blocked.
    connect(cboSize, &QComboBox::currentIndexChanged, this, &frmProjectWizard::cboSize_Change);
    lblMovieProp[2] = Text(page, "lblMovieProp", 2, 38, 173, 117, 34);
    txtFrame = Place(new TextFieldAS(page), QStringLiteral("txtFrame"), kPage, 159, 170, 42, 23);
    txtFrame->setAlignment(Qt::AlignCenter);
    // The frame field reports in two ways: single keys through eventFilter, and the end of editing
    // through LostFocus.
    txtFrame->installEventFilter(this);
    connect(txtFrame, &TextFieldAS::LostFocus, this, &frmProjectWizard::txtFrame_LostFocus);
    lblMovieProp[3] = Text(page, "lblMovieProp", 3, 208, 173, 125, 17);
    for (int k = 0; k < 2; ++k) {
        // Button 0 stands under the size box at y 139, button 1 under the frame field at y 202.
        cmdMovieProp[size_t(k)] = UI::Command(page, QStringLiteral("S"), Indexed("cmdMovieProp", k),
                                              UI::Within(kPage, 159, k == 0 ? 139 : 202, 174, 20), this,
                                              [this, k] { cmdMovieProp_Action(k); });
    }

    page = pPage->widget(Wizard::kEffect);
    for (int j = 0; j < 3; ++j) {
        lblEffects[size_t(j)] = Text(page, "lblEffects", j, 20, 72 + 51 * j, 480, 51);
        cmdMovieEffects[size_t(j)] = UI::Command(page, QStringLiteral("S"), Indexed("cmdMovieEffects", j),
                                                 UI::Within(kPage, 38 + 112 * j, 225, 100, 20), this,
                                                 [this, j] { cmdMovieEffects_Action(j); });
    }
    // Of the three effect entries only the first starts enabled; the other two are greyed together
    // with their texts.
    for (int j = 1; j < 3; ++j) {
        lblEffects[size_t(j)]->setEnabled(false);
        cmdMovieEffects[size_t(j)]->setEnabled(false);
    }

    page = pPage->widget(Wizard::kDots);
    lblDots[0] = Text(page, "lblDots", 0, 20, 72, 480, 34);
    lblDots[1] = Text(page, "lblDots", 1, 20, 106, 480, 51);
    lblDots[2] = Text(page, "lblDots", 2, 20, 157, 480, 51);
    lblDots[3] = Text(page, "lblDots", 3, 38, 208, 322, 51);
    cmdFaceLocator = UI::Command(page, QStringLiteral("S"), QStringLiteral("cmdFaceLocator"),
                                 UI::Within(kPage, 372, 208, 100, 20), this, &frmProjectWizard::cmdFaceLocator_Action);
    // The face locator's text and button start hidden, so the dots page shows them only once other
    // code asks for it.
    lblDots[3]->hide();
    cmdFaceLocator->hide();
}

void frmProjectWizard::Event_Open() {
    // CreateControls places Back, Next and Cancel from left to right; these moves turn the row
    // into Cancel, Back, Next while each button keeps its y.
    cmdCancel->move(182, cmdCancel->y());
    cmdBack->move(294, cmdBack->y());
    cmdNext->move(400, cmdNext->y());
    if (Local::LAN) setWindowTitle(Local::LAN->GetLanStr(QStringLiteral("WIZARD"), QStringLiteral("Caption")));
    Common::VibrancyWindowStyle(this, pWiz->height());
    for (int i = 2; i <= 6; ++i) {
        // Tip keys count from 0 while the list buttons start at index 2, so button 2 takes Tool0
        // and button 6 takes Tool4.
        const QString key = QStringLiteral("Tool") + QString::number(i - 2);  // the packer's list buttons' tips
        if (Local::LAN) cmdFile[size_t(i)]->setToolTip(Local::LAN->GetLanStr(QStringLiteral("PACKER"), key));
    }
    // Without a profile the box starts unchecked.
    chkDontShowWizard->setChecked(Local::PROF && Local::PROF->DontShowWizard());
    ShowWizardPage(Wizard::kWelcome);
    NowTask = 0;
    mList->SetFiles({});
}

void frmProjectWizard::CloseWindow() {
    // Set before anything is hidden, so that a reject arriving during or after the closing does
    // not run cmdCancel_Action a second time, and so that ShowModal's loop does not run the window
    // again.
    mClosed = true;
    hide();
    done(QDialog::Rejected);
}

void frmProjectWizard::reject() {
    // Qt sends both Escape and the close box here. The base class is not called, so the window
    // goes away only if cmdCancel_Action closes it.
    if (!mClosed) cmdCancel_Action();
}

bool frmProjectWizard::eventFilter(QObject* watched, QEvent* event) {
    // The handler's result is dropped and the event goes on, so the field still receives the key
    // it reported.
    if (watched == txtFrame && event->type() == QEvent::KeyPress)
        txtFrame_KeyDown(static_cast<QKeyEvent*>(event)->key());
    for (int32_t i = 0; i < int32_t(pRecentPrj.size()); ++i) {
        if (watched != pRecentPrj[size_t(i)]) continue;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Keys held with Control, Alt or Meta are left to Qt, while Shift is not tested and
            // makes no difference. The event is swallowed only when the tile used the key; others,
            // such as Tab, keep their usual effect.
            if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
                pRecentPrj_KeyDown(i, key->key()))
                return true;
        } else if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
                   pRecentPrj[size_t(i)]->isVisible()) {
            // The keyboard frame is part of the tile's drawing, so both gaining and losing the
            // focus need a redraw; hidden tiles are skipped.
            DrawRecentTile(i, 1);
        }
    }
    return QDialog::eventFilter(watched, event);
}
