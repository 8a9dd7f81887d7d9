// The set-up window's page flow: the first page of each task, the header and title of every page,
// the three buttons, and what Next, Back and Cancel do on each page.
#include "editor/dialogs/config/ConfigPictures.h"
#include "editor/dialogs/config/ConfigRules.h"
#include "editor/dialogs/config/frmConfig.h"

#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonAltLetters.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/CommonWaits.h"
#include "editor/foundation/CommonWindows.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/CustomMouseCursor.h"
#include "editor/ui/DialogControls.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/skin/clsSkin.h"

#include <QSlider>

namespace {

QString Lan(const QString& section, const QString& key) {
    return Local::LAN ? Local::LAN->GetLanStr(section, key) : QString();
}

QString CommonText(int32_t index) { return Local::LAN ? Local::LAN->CommonStr(index) : QString(); }

void HandCursor(QWidget* w) {
    try {
        w->setCursor(Resource::LoadCustomMouseCursor(Resource::CURSOR_HANDPICK));
    } catch (const std::exception&) {
        // Used when the drawn cursor cannot be loaded, so that a link line still shows it can be
        // clicked.
        w->setCursor(Qt::PointingHandCursor);
    }
}

}  // namespace

// Picks the first page from the task: 0 is the set-up that goes from language to skin, 1 the
// language alone, 3 the skin alone, 4 the diagnosis, 5 the speed test alone and 6 the hues.
// Another number shows no page.
void frmConfig::Event_Open() {
    Common::VibrancyWindowStyle(this, pWiz->height());
    // Both old values must be read before a page is shown, because a click on a tile writes to the
    // profile at once. Cancel restores from them, and OK compares with them to see whether
    // anything has to be reloaded.
    OldSkin = Local::PROF ? Local::PROF->NowSkin() : QString();
    OldLanguage = Local::PROF ? Local::PROF->Language() : QString();
    NowSkin = 0;
    NowLan = 0;
    cmdOK->move(400, cmdOK->y());
    switch (Local::ConfigTask) {
        case 4: ShowDiagPage(kPreview); break;
        case 5: ShowDiagPage(kSpeed); break;
        case 0:
        case 1: ShowConfigPage(kLanguage); break;
        case 3: ShowConfigPage(kSkin); break;
        case 6: ShowConfigPage(kSkinHue); break;
        default: break;
    }
}

void frmConfig::DrawHeader(const QImage& icon) {
    pWiz->AutoRedraw();
    pWiz->Cls();
    if (!icon.isNull()) pWiz->DrawPicture(icon, 10, 4, 0, 0);
    pWiz->Flush();
}

// Shows one panel, hides the others and records the number in NowShowNo. The button actions and
// reject choose by that number, so a page made visible in another way would answer to the wrong
// buttons.
void frmConfig::ShowPage(int32_t page) {
    for (auto& [number, panel] : pPage) panel->setVisible(number == page);
    NowShowNo = page;
}

// Fills a set-up page from the profile, sets the buttons for the task and then shows it. It may be
// called for the page already on view, as pLan_Click does to bring the texts into the new
// language.
void frmConfig::ShowConfigPage(int32_t page) {
    const QString section = QStringLiteral("CONFIG");
    DrawHeader(Config::PageIcon(page));
    setWindowTitle(Lan(section, QStringLiteral("Caption")));
    if (page == kSkinHue)
        UI::SetHeaderTitle(lblTitle, Lan(section, QStringLiteral("SkinHueTitle")));
    else
        UI::SetHeaderTitle(lblTitle, Lan(section, (page == kLanguage ? QStringLiteral("Lan") : QStringLiteral("Skin")) + QStringLiteral("Title")));
    if (page == kLanguage) {
        for (int i = 0; i < 4; ++i) lblLan[size_t(i)]->setText(Lan(section, QStringLiteral("Lan") + QString::number(i)));
        HandCursor(lblLan[3]);
        ShowLanguages();
    } else if (page == kSkin) {
        for (int i = 0; i < 4; ++i) lblSkin[size_t(i)]->setText(Lan(section, QStringLiteral("Skin") + QString::number(i)));
        for (int k = 0; k < 3; ++k)
            lblSkinType[size_t(k)]->setText(Lan(section, QStringLiteral("SkinName") + QString::number(k)));
        HandCursor(lblSkin[3]);
        const QString now = Local::PROF ? Local::PROF->NowSkin() : QString();
        // If no built-in name matches, NowSkin keeps its value, which is 0 after opening or after
        // an imported skin was chosen.
        for (int k = 0; k < 3; ++k)
            if (now == SkinNames()[size_t(k)]) NowSkin = k + 1;
        ShowSkins();
    } else if (page == kSkinHue) {
        // Lives until the end of this branch, as setting a slider would otherwise count as a
        // change by the user and redraw the sample with some hues new and others old.
        // ShowColorDemo is called once, after all three are set.
        const Local::QuietChange quiet;
        for (int j = 0; j < 3; ++j) {
            const int32_t hue = Local::PROF ? Local::PROF->SkinHue(j) : 0;
            scrColor[size_t(j)]->setValue(Config::SliderOfHue(hue));
            txtColor[size_t(j)]->setText(QString::number(hue));
        }
        ShowColorDemo();
    }
    // In the full set-up Cancel is visible but disabled, which makes reject finish through the OK
    // button. Back works on the skin page alone, as the language page is the first.
    if (Local::ConfigTask == 0) {
        SetButtonVisible(true, true, true);
        if (page == kSkin) {
            SetButtonCaption(Resource::LAN_FINISH, Resource::LAN_CANCEL);
            SetButtonEnabled(true, true, false);
        } else {
            SetButtonCaption(Resource::LAN_NEXT, Resource::LAN_CANCEL);
            SetButtonEnabled(false, true, false);
        }
    } else {
        SetButtonCaption(Resource::LAN_OK, Resource::LAN_CANCEL);
        SetButtonVisible(false, true, true);
        SetButtonEnabled(false, true, true);
    }
    ShowPage(page);
    // A page of tiles takes the keyboard as it shows, so that the arrows choose at once.
    if ((page == kLanguage || page == kSkin) && isVisible()) pPage[page]->setFocus(Qt::OtherFocusReason);
}

void frmConfig::SetButtonCaption(int32_t okCaption, int32_t cancelCaption) {
    cmdBack->setText(CommonText(Resource::LAN_BACK));
    cmdOK->setText(CommonText(okCaption));
    cmdCancel->setText(CommonText(cancelCaption));
    // Comes after the three captions are set, as the letters have to suit the new texts; buttons
    // changed later need this call again.
    Common::GiveAltLetters(this, {cmdOK, cmdBack, cmdCancel});
}

void frmConfig::SetButtonEnabled(bool back, bool ok, bool cancel) {
    cmdBack->setEnabled(back);
    cmdOK->setEnabled(ok);
    cmdCancel->setEnabled(cancel);
}

// Places the buttons as well as showing them. With Back the row is Cancel at 182, Back at 294 and
// OK at 400, where Event_Open puts it; without Back, Cancel moves to 288 to close the gap.
void frmConfig::SetButtonVisible(bool back, bool ok, bool cancel) {
    cmdBack->setVisible(back);
    cmdOK->setVisible(ok);
    cmdCancel->setVisible(cancel);
    if (back) {
        cmdCancel->move(182, cmdCancel->y());
        cmdBack->move(294, cmdBack->y());
    } else if (cancel) {
        cmdCancel->move(288, cmdCancel->y());
    }
}

// Ends the dialog as accepted whichever button was used, so the result code does not tell OK from
// Cancel. The flag is set even when the window is not visible, and it also stops the loop in
// reject.
void frmConfig::CloseWindow() {
    mClosed = true;
    if (isVisible()) QDialog::done(QDialog::Accepted);
}

void frmConfig::cmdOK_Action() {
    clsProfile* prof = Local::PROF.get();
    switch (NowShowNo) {
        case kLanguage:
            if (Local::ConfigTask == 0) {
                ShowConfigPage(kSkin);
                break;
            }
            // The window is closed before the language is loaded and the skin's view set up again,
            // so that work happens without it on the screen.
            CloseWindow();
            // Compared without regard to case, as ShowLanguages does, so a name that differs in
            // case alone causes no reload.
            if (prof && Local::LAN && prof->Language().compare(OldLanguage, Qt::CaseInsensitive) != 0) {
                Local::LAN->LoadLanguage();
                Common::MouseWait();
                if (Local::SKIN) Local::SKIN->InitView();
                Common::MouseNormal();
            }
            break;
        case kSkin:
            CloseWindow();
            if (Local::ConfigTask == 0) Common::Wait(0.4f);
            if (prof && prof->NowSkin() != OldSkin) {
                // The hues belonged to the old skin. They are set to zero before SelectSkin, so
                // the new skin starts without a shift; choosing the same skin again keeps them.
                for (int j = 0; j < 3; ++j) prof->SkinHue(j, 0);
                if (Local::EDIT) Local::EDIT->SelectSkin(prof->NowSkin());
            }
            break;
        case kSkinHue: {
            bool changed = false;
            std::array<int32_t, 3> hue{};
            for (int j = 0; j < 3; ++j) {
                hue[size_t(j)] = Config::HueOfSlider(scrColor[size_t(j)]->value());
                // The flag can become true only with a profile present, which is why the branch
                // below uses prof without testing it again.
                if (prof && hue[size_t(j)] != prof->SkinHue(j)) changed = true;
            }
            if (changed) {
                // All three hues are stored before SelectSkin is called with the unchanged skin
                // name, so the skin is applied again with the new values.
                for (int j = 0; j < 3; ++j) prof->SkinHue(j, hue[size_t(j)]);
                CloseWindow();
                if (Local::EDIT) Local::EDIT->SelectSkin(prof->NowSkin());
            } else {
                CloseWindow();
            }
            break;
        }
        case kPreview: OpenSample(); break;
        case kPreviewCheck: {
            // The window steps aside (a modal window cannot hide without ending) while the speed
            // test draws in the main window.
            const QPoint at = pos();
            // A window 500 wide goes to -5000. ShowDiagPage runs the whole speed test before it
            // returns, so the move back to the kept position comes after the measuring.
            move(-10 * width(), at.y());
            Common::CleanUI();
            ShowDiagPage(kSpeed);
            move(at);
            break;
        }
        case kSpeed:
            if (Local::ConfigTask == 5)
                CloseWindow();
            else
                ShowDiagPage(kExport);
            break;
        case kExport: RunExportTest(); break;
        case kExportCheck: ShowDiagPage(kFinish); break;
        case kFinish:
            if (prof) prof->Diagnosed(true);
            CloseWindow();
            break;
        case kProblem: CloseWindow(); break;
        default: break;
    }
}

void frmConfig::cmdBack_Action() {
    // Relies on the diagnosis pages having consecutive numbers. From kPreview the result falls
    // below the limit and nothing happens; from the export page the speed page is shown again and
    // its test repeated.
    if (NowShowNo - 1 >= kPreview)
        ShowDiagPage(NowShowNo - 1);
    else if (NowShowNo == kSkin)
        ShowConfigPage(kLanguage);
}

void frmConfig::cmdCancel_Action() {
    clsProfile* prof = Local::PROF.get();
    switch (NowShowNo) {
        case kLanguage:
            if (Local::ConfigTask == 1 && prof) {
                // Clicking a tile has already stored the new language, so the old one is written
                // back and checked again. LoadLanguage is not needed, since just OK calls it.
                prof->Language(OldLanguage);
                if (Local::LAN) Local::LAN->CheckLanguage();
            }
            CloseWindow();
            break;
        case kSkin:
            // The stored name is all that has to be undone: clicks on this page do not call
            // SelectSkin, so the editor still wears the old skin.
            if (Local::ConfigTask == 3 && prof) prof->NowSkin(OldSkin);
            CloseWindow();
            break;
        case kPreviewCheck:
        // On these two pages the button reads No, so it leads to the problem page and does not
        // close the window.
        case kExportCheck: ShowDiagPage(kProblem); break;
        case kPreview:
        case kSpeed:
        case kExport:
        case kSkinHue:
            if (prof) prof->Diagnosed(true);
            CloseWindow();
            break;
        default: break;
    }
}

// Runs when the dialog is dismissed, for instance with Escape, and turns that into the action that
// fits the page instead of simply closing.
void frmConfig::reject() {
    if (NowShowNo == kPreviewCheck || NowShowNo == kExportCheck) {
        // The checks' No is an answer, not a way out: leaving a check ends the diagnosis with what
        // it has found, as Cancel does on its other pages.
        if (Local::PROF) Local::PROF->Diagnosed(true);
        CloseWindow();
        return;
    }
    // Both tests are needed: several pages show Cancel disabled, and the speed test alone hides
    // it.
    if (cmdCancel->isVisible() && cmdCancel->isEnabled()) {
        cmdCancel_Action();
        return;
    }
    // A page without Cancel ends as its last button would: the set-up with what its pages show,
    // the diagnosis with its result so far. Next on the set-up's first page leads to its Finish.
    for (int step = 0; step < 3 && !mClosed && cmdOK->isVisible() && cmdOK->isEnabled(); ++step) {
        // In the full set-up, dismissing the language page takes two rounds: the first leads to
        // the skin page, the second finishes and sets mClosed, which ends the loop.
        const int32_t page = NowShowNo;
        cmdOK_Action();
        // An action that leaves the page number as it was has either closed the window or led
        // nowhere; pressing again would repeat it.
        if (NowShowNo == page) break;
    }
}
