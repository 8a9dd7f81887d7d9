// The wizard's window: the header, the seven pages with their control sets, the three buttons, each
// member's handler attached with its index before the window opens; the open step and the openers.
#include "editor/dialogs/frmProjectWizard.h"

#include "editor/dialogs/SourceListEditor.h"
#include "editor/edit/EditCommandHooks.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/CommonWindows.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/DetachChildren.h"
#include "editor/ui/PlaceControl.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int kPanelLeft = 20, kPanelTop = 72;

using UI::Indexed;

// A control at window coordinates on a page of the panel (whose own origin is at 20, 72).
template <typename W> W* OnPage(W* w, const QString& name, int left, int top, int width, int height) {
    w->setObjectName(name);
    w->setGeometry(left - kPanelLeft, top - kPanelTop, width, height);
    return w;
}

QFont Small(QFont font) {
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, font.pixelSize() - 2));
    else
        font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

// A label of several lines (wrapping within its width) or of one.
template <typename L = QLabel>
L* Text(QWidget* page, const char* set, int index, int left, int top, int width, int height, bool small = false) {
    L* label = OnPage(new L(QStringLiteral("S"), page), Indexed(set, index), left, top, width, height);
    label->setWordWrap(height > 17);
    label->setAlignment(Qt::AlignLeft | (height > 17 ? Qt::AlignTop : Qt::AlignVCenter));
    if (small) label->setFont(Small(label->font()));
    return label;
}

QRadioButton* Radio(QWidget* page, const char* set, int index, int left, int top, int width) {
    auto* radio = OnPage(new QRadioButton(QStringLiteral("S"), page), Indexed(set, index), left, top, width, 17);
    radio->setFont(Bold(radio->font()));
    return radio;
}

QToolButton* Bevel(QWidget* page, int index, int left, int top, int width, int height, const QImage& icon) {
    auto* button = OnPage(new QToolButton(page), Indexed("cmdFile", index), left, top, width, height);
    button->setIcon(QIcon(QPixmap::fromImage(icon)));
    button->setIconSize(QSize(std::min(width, icon.width()), std::min(height, icon.height())));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(false);
    return button;
}

std::vector<core::FolderItem> ChooseFilesDialog(QWidget* window) {
    const QString title = Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("WIZARD"), QStringLiteral("Select"))
                                     : QStringLiteral("Choose Pictures");
    const QString folder = Local::PROF ? Local::PROF->SourcePath().NativePath() : QString();
    const QStringList names =
        QFileDialog::getOpenFileNames(window, title, Common::NearestFolder(folder), Common::GraphFileFilter(true, false));
    std::vector<core::FolderItem> files;
    for (const QString& name : names) files.emplace_back(name);
    return files;
}

// A window wired through the editor's command table, when it is there.
void OpenWindow(int32_t menu, int32_t item) {
    const auto& windows = Edit::CommandHooks().Windows;
    const auto found = windows.find({menu, item});
    if (found != windows.end() && found->second) found->second();
}

}  // namespace

frmProjectWizard::Openers& frmProjectWizard::Hooks() {
    static Openers openers{
        ChooseFilesDialog,
        [](QWidget*) { OpenWindow(5, 3); },  // Movie > Effects
        nullptr,                   // closing the effects window: the program's wiring puts it in
        nullptr,                   // the custom size dialog: the program's wiring puts it in
        [] { OpenWindow(8, 4); },  // Add-ins > Face Locator
    };
    return openers;
}

frmProjectWizard::frmProjectWizard(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmProjectWizard"));
    setWindowTitle(QStringLiteral("Wizard"));
    // A movable modal dialog without a close box: it is left through its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(kWidth, kHeight);
    CreateControls();
    Event_Open();
}

frmProjectWizard::~frmProjectWizard() { UI::DetachChildren(this); }

void frmProjectWizard::ShowModal(QWidget* parent) {
    frmProjectWizard window(parent);
    window.exec();
}

int32_t frmProjectWizard::TotalFile() const { return mList->List().Total(); }

const std::vector<core::FolderItem>& frmProjectWizard::FileList() const { return mList->List().Files(); }

void frmProjectWizard::CreateControls() {
    pWiz = new CanvasAR(this);
    pWiz->setObjectName(QStringLiteral("pWiz"));
    pWiz->setGeometry(0, 0, kWidth, 60);
    pWiz->BackColor(Qt::black);
    lblTitle = new QLabel(QStringLiteral("S"), pWiz);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont big = lblTitle->font();
    if (big.pixelSize() > 0)
        big.setPixelSize(24);
    else
        big.setPointSize(18);
    lblTitle->setFont(big);
    // as high as the big font's line, centred where the header's title stands
    const int titleHeight = std::max(26, QFontMetrics(big).height());
    lblTitle->setGeometry(68, 29 - titleHeight / 2, 452, titleHeight);
    lblTitle->setAttribute(Qt::WA_TranslucentBackground);
    QPalette white = lblTitle->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblTitle->setPalette(white);

    pPage = new QStackedWidget(this);
    pPage->setObjectName(QStringLiteral("pPage"));
    pPage->setGeometry(kPanelLeft, kPanelTop, 480, 280);
    for (int i = 0; i < 7; ++i) {
        auto* panel = new QWidget(pPage);
        panel->setObjectName(Indexed("pPage", i));
        pPage->addWidget(panel);
    }
    CreateWelcomeAndTypePages();
    CreateSourcePage();
    CreateLaterPages();

    cmdCancel = new PushButtonCP(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(400, 360, 100, 20);
    cmdCancel->setAutoDefault(false);
    connect(cmdCancel, &QPushButton::clicked, this, &frmProjectWizard::cmdCancel_Action);
    cmdBack = new PushButtonCP(QStringLiteral("Back"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdBack->setGeometry(182, 360, 100, 20);
    cmdBack->setAutoDefault(false);
    connect(cmdBack, &QPushButton::clicked, this, &frmProjectWizard::cmdBack_Action);
    cmdNext = new PushButtonCP(QStringLiteral("Next"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdNext->setGeometry(294, 360, 100, 20);
    cmdNext->setDefault(true);
    cmdNext->setAutoDefault(true);
    connect(cmdNext, &QPushButton::clicked, this, &frmProjectWizard::cmdNext_Action);
}

void frmProjectWizard::CreateWelcomeAndTypePages() {
    QWidget* page = pPage->widget(Wizard::kWelcome);
    lblWelcome[0] = Text(page, "lblWelcome", 0, 20, 72, 480, 17);
    optWelcome[0] = Radio(page, "optWelcome", 0, 20, 100, 258);
    lblWelcome[4] = Text(page, "lblWelcome", 4, 40, 120, 260, 34, true);
    optWelcome[1] = Radio(page, "optWelcome", 1, 20, 158, 258);
    optWelcome[1]->setChecked(true);
    lblWelcome[1] = Text(page, "lblWelcome", 1, 40, 178, 260, 40, true);
    lblWelcome[2] = Text(page, "lblWelcome", 2, 40, 218, 260, 53, true);
    for (int i = 0; i < 3; ++i) {
        auto* tile = OnPage(new CanvasAR(page), Indexed("pRecentPrj", i), 310, 98 + 58 * i, 190, 50);
        tile->setFocusPolicy(Qt::StrongFocus);
        tile->hide();
        connect(tile, &CanvasAR::MouseDown, this, [this, i](int x, int y) { pRecentPrj_MouseDown(i, x, y); });
        pRecentPrj[size_t(i)] = tile;
    }
    lblWelcome[3] = Text(page, "lblWelcome", 3, 20, 293, 480, 17);
    chkDontShowWizard = OnPage(new QCheckBox(QStringLiteral("S"), page), QStringLiteral("chkDontShowWizard"), 20, 315,
                               437, 17);
    connect(chkDontShowWizard, &QCheckBox::clicked, this, &frmProjectWizard::chkDontShowWizard_Action);
    for (int i = 0; i < 2; ++i)
        connect(optWelcome[size_t(i)], &QRadioButton::clicked, this, [this, i] { optWelcome_Action(i); });

    page = pPage->widget(Wizard::kType);
    lblPrjType[0] = Text<WizardLabel>(page, "lblPrjType", 0, 20, 72, 480, 17);
    for (int k = 0; k < 4; ++k) {
        optType[size_t(k)] = Radio(page, "optType", k, 20, 100 + 45 * k, 440);
        connect(optType[size_t(k)], &QRadioButton::clicked, this, [this, k] { optType_Action(k); });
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
        auto* field = OnPage(new TextFieldAS(page), Indexed("txtFileName", i), 38, 126 + 54 * i, 380, 23);
        connect(field, &TextFieldAS::LostFocus, this, [this, i] { txtFileName_LostFocus(i); });
        txtFileName[size_t(i)] = field;
        cmdFile[size_t(i)] = Bevel(page, i, 424, 126 + 54 * i, 24, 24, ICON_LOAD());
    }
    lstFile = OnPage(new QListWidget(page), QStringLiteral("lstFile"), 38, 126, 170, 190);
    lstFile->setFont(Small(lstFile->font()));
    lstFile->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lblItem = OnPage(new QLabel(page), QStringLiteral("lblItem"), 385, 107, 95, 16);
    lblItem->setFont(Small(lblItem->font()));
    lblItem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    P = OnPage(new CanvasAR(page), QStringLiteral("P"), 221, 126, 259, 190);
    P->setFocusPolicy(Qt::NoFocus);
    const QImage* icons[5] = {&ICON_ADD(), &ICON_DEL(), &ICON_MOVEUP(), &ICON_MOVEDOWN(), &ICON_DUPLICATE()};
    for (int i = 2; i <= 6; ++i) cmdFile[size_t(i)] = Bevel(page, i, 38 + 35 * (i - 2), 321, 30, 24, *icons[i - 2]);
    for (int i = 0; i <= 6; ++i) connect(cmdFile[size_t(i)], &QToolButton::clicked, this, [this, i] { cmdFile_Action(i); });
    for (int i = 0; i < 2; ++i) {
        auto* info = OnPage(new QLabel(page), Indexed("lblFileInfo", i), 216, 281 + 16 * i, 212, 16);
        info->setFont(Small(info->font()));
        info->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        info->setAttribute(Qt::WA_TranslucentBackground);
        info->hide();
        lblFileInfo[size_t(i)] = info;
    }

    mList = new SourceListEditor(lstFile, this);
    mList->ChooseFiles = [this] { return Hooks().ChooseFiles ? Hooks().ChooseFiles(this) : std::vector<core::FolderItem>(); };
    mList->Added = [this] {
        PreviewFile();
        ShowItems();
    };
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
            const int i = 3 * row + j;
            auto* button = OnPage(new PushButtonCP(QStringLiteral("S"), page), Indexed("cmdEdit", i), 38 + 112 * j,
                                  246 + 57 * row, 100, 20);
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this, [this, i] { cmdEdit_Action(i); });
            cmdEdit[size_t(i)] = button;
        }
    }
    cmdEdit[2]->setEnabled(false);
    cmdEdit[5]->setEnabled(false);

    page = pPage->widget(Wizard::kMovie);
    lblMovieProp[0] = Text(page, "lblMovieProp", 0, 20, 72, 480, 34);
    lblMovieProp[1] = Text(page, "lblMovieProp", 1, 38, 111, 117, 34);
    // wide enough for the longest size, "10000 x 10000 (Average of Images)"
    cboSize = OnPage(new QComboBox(page), QStringLiteral("cboSize"), 159, 104, 250, 23);
    connect(cboSize, &QComboBox::currentIndexChanged, this, &frmProjectWizard::cboSize_Change);
    lblMovieProp[2] = Text(page, "lblMovieProp", 2, 38, 173, 117, 34);
    txtFrame = OnPage(new TextFieldAS(page), QStringLiteral("txtFrame"), 159, 170, 42, 23);
    txtFrame->setAlignment(Qt::AlignCenter);
    txtFrame->installEventFilter(this);
    connect(txtFrame, &TextFieldAS::LostFocus, this, &frmProjectWizard::txtFrame_LostFocus);
    lblMovieProp[3] = Text(page, "lblMovieProp", 3, 208, 173, 125, 17);
    for (int k = 0; k < 2; ++k) {
        auto* button = OnPage(new PushButtonCP(QStringLiteral("S"), page), Indexed("cmdMovieProp", k), 159,
                              k == 0 ? 139 : 202, 174, 20);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, k] { cmdMovieProp_Action(k); });
        cmdMovieProp[size_t(k)] = button;
    }

    page = pPage->widget(Wizard::kEffect);
    for (int j = 0; j < 3; ++j) {
        lblEffects[size_t(j)] = Text(page, "lblEffects", j, 20, 72 + 51 * j, 480, 51);
        auto* button = OnPage(new PushButtonCP(QStringLiteral("S"), page), Indexed("cmdMovieEffects", j), 38 + 112 * j,
                              225, 100, 20);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, j] { cmdMovieEffects_Action(j); });
        cmdMovieEffects[size_t(j)] = button;
    }
    for (int j = 1; j < 3; ++j) {
        lblEffects[size_t(j)]->setEnabled(false);
        cmdMovieEffects[size_t(j)]->setEnabled(false);
    }

    page = pPage->widget(Wizard::kDots);
    lblDots[0] = Text(page, "lblDots", 0, 20, 72, 480, 34);
    lblDots[1] = Text(page, "lblDots", 1, 20, 106, 480, 51);
    lblDots[2] = Text(page, "lblDots", 2, 20, 157, 480, 51);
    lblDots[3] = Text(page, "lblDots", 3, 38, 208, 322, 51);
    cmdFaceLocator = OnPage(new PushButtonCP(QStringLiteral("S"), page), QStringLiteral("cmdFaceLocator"), 372, 208, 100, 20);
    cmdFaceLocator->setAutoDefault(false);
    connect(cmdFaceLocator, &QPushButton::clicked, this, &frmProjectWizard::cmdFaceLocator_Action);
    lblDots[3]->hide();
    cmdFaceLocator->hide();
}

void frmProjectWizard::Event_Open() {
    cmdCancel->move(182, cmdCancel->y());
    cmdBack->move(294, cmdBack->y());
    cmdNext->move(400, cmdNext->y());
    if (Local::LAN) setWindowTitle(Local::LAN->GetLanStr(QStringLiteral("WIZARD"), QStringLiteral("Caption")));
    Common::VibrancyWindowStyle(this, pWiz->height());
    for (int i = 2; i <= 6; ++i) {
        const QString key = QStringLiteral("Tool") + QString::number(i - 2);  // the packer's list buttons' tips
        if (Local::LAN) cmdFile[size_t(i)]->setToolTip(Local::LAN->GetLanStr(QStringLiteral("PACKER"), key));
    }
    chkDontShowWizard->setChecked(Local::PROF && Local::PROF->DontShowWizard());
    ShowWizardPage(Wizard::kWelcome);
    NowTask = 0;
    mList->SetFiles({});
}

void frmProjectWizard::CloseWindow() {
    mClosed = true;
    hide();
    done(QDialog::Rejected);
}

void frmProjectWizard::reject() {
    if (!mClosed) cmdCancel_Action();
}

bool frmProjectWizard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtFrame && event->type() == QEvent::KeyPress)
        txtFrame_KeyDown(static_cast<QKeyEvent*>(event)->key());
    return QDialog::eventFilter(watched, event);
}
