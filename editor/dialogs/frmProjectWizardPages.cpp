// The wizard's pages: filling a page from the language tables and the current project, the three
// buttons, and Next, which checks the page on show and sets the project up from the source page.
#include "editor/dialogs/frmProjectWizard.h"

#include "editor/dialogs/DialogBeep.h"
#include "editor/dialogs/SourceListEditor.h"
#include "editor/dialogs/WizardBuild.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/CommonAltLetters.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/LocalMovieSizes.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/RecentFileTexts.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/CustomMouseCursor.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

namespace {

// Runs the wizard's pages over the one current project. ShowWizardPage draws the header, fills the
// page for the present NowTask, sets the buttons and records the page in NowShowNo, from which
// GoNextPage works out the next step. Leaving the source page is the step that sets the project
// up: SourcePictureNext takes the pictures from the path fields, SourceListNext builds from the
// list, and either one keeps the user on that page when it fails.
QString Wiz(const QString& key) {
    return Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("WIZARD"), key) : key;
}

// As with Wiz, the key itself serves as the text when there is no language object.
QString Main(const QString& key) { return Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("MAIN"), key) : key; }

// Builds the keys of numbered texts: "Type" and 3 give "Type3".
QString Numbered(const char* stem, int n) { return QString::fromLatin1(stem) + QString::number(n); }

const QImage& PageIcon(int32_t page) {
    switch (page) {
    case 0: return ICON_P1();
    case 1: return ICON_P2();
    case 2: return ICON_P3();
    case 3: return ICON_P4();
    case 4: return ICON_P5();
    case 5: return ICON_P6();
    default: return ICON_P7();
    }
}

// The order must follow the page numbers, since ShowWizardPage indexes the table with them: page 2
// reads the title "SourceTitle". PageIcon relies on the same order.
const char* const kPageKeys[7] = {"Welcome", "Type", "Source", "Edit", "Movie", "Effect", "Dots"};

}  // namespace

// The arguments are numbers of common texts, not the texts themselves. The Alt letters are given
// out after all three captions are set, because they depend on the new wording.
void frmProjectWizard::SetButtonCaption(int32_t nextText, int32_t cancelText) {
    if (!Local::LAN) return;
    cmdBack->setText(Local::LAN->CommonStr(4));
    cmdNext->setText(Local::LAN->CommonStr(nextText));
    cmdCancel->setText(Local::LAN->CommonStr(cancelText));
    Common::GiveAltLetters(this, {cmdNext, cmdBack, cmdCancel});
}

void frmProjectWizard::SetButtonEnabled(bool back, bool next, bool cancel) {
    cmdBack->setEnabled(back);
    cmdNext->setEnabled(next);
    cmdCancel->setEnabled(cancel);
}

void frmProjectWizard::ShowWizardPage(int32_t page) {
    // Keeps the page number inside kPageKeys, which is indexed without a further check.
    if (page < Wizard::kWelcome || page > Wizard::kDots) return;
    pWiz->AutoRedraw();
    pWiz->Cls();
    pWiz->DrawPicture(PageIcon(page), 10, 4, 0, 0);
    pWiz->Flush();
    lblTitle->setText(Wiz(QString::fromLatin1(kPageKeys[page]) + QStringLiteral("Title")));
    const bool type0 = NowTask == Wizard::kTwoPictures;
    switch (page) {
    case Wizard::kWelcome:
        ShowWelcome();
        break;
    case Wizard::kType:
        for (int j = 0; j < 5; ++j) lblPrjType[size_t(j)]->setText(Wiz(Numbered("Type", j)));
        for (int k = 0; k < 4; ++k) optType[size_t(k)]->setText(Wiz(Numbered("TypeName", k + 1)));
        break;
    case Wizard::kSource:
        ShowSource(type0);
        break;
    case Wizard::kEdit:
        ShowEdit(type0);
        break;
    case Wizard::kMovie:
        ShowMovie();
        break;
    case Wizard::kEffect:
        for (int j = 0; j < 3; ++j) lblEffects[size_t(j)]->setText(Wiz(Numbered("Effect", j)));
        cmdMovieEffects[0]->setText(Wiz(QStringLiteral("Effect")) + QStringLiteral("..."));
        cmdMovieEffects[1]->setText(Wiz(QStringLiteral("Filter")) + QStringLiteral("..."));
        cmdMovieEffects[2]->setText(Main(QStringLiteral("Action3")) + QStringLiteral("..."));
        for (int i = 1; i < 3; ++i) {
            lblEffects[size_t(i)]->setEnabled(true);
            cmdMovieEffects[size_t(i)]->setEnabled(true);
        }
        break;
    case Wizard::kDots:
        for (int j = 0; j < 4; ++j) lblDots[size_t(j)]->setText(Wiz(Numbered("Dots", j)));
        cmdFaceLocator->setText(
            (Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("FACELOCATOR"), QStringLiteral("Caption")) : QString()) +
            QStringLiteral("..."));
        lblDots[3]->show();
        cmdFaceLocator->show();
        break;
    }
    if (page == Wizard::kDots) {
        // On the last page Next ends the wizard, so it carries another caption there than on the
        // pages before.
        SetButtonCaption(8, 1);
        SetButtonEnabled(true, true, true);
    } else {
        SetButtonCaption(5, 1);
        // The welcome page is page 0 and has nothing before it.
        SetButtonEnabled(page > 0, true, true);
    }
    pPage->setCurrentIndex(page);
    // GoNextPage and cmdBack_Action both start from this number, so it must match the page on
    // show.
    NowShowNo = page;
}

void frmProjectWizard::ShowWelcome() {
    for (int j = 0; j < 5; ++j) lblWelcome[size_t(j)]->setText(Wiz(Numbered("Welcome", j)));
    chkDontShowWizard->setText(Wiz(QStringLiteral("DontShow")));
    for (int j = 0; j < 2; ++j) optWelcome[size_t(j)]->setText(Wiz(Numbered("Task", j + 1)));
    // The projects shown, named as Open Recent names them: same-named ones by their type, and when
    // that is shared too, by their folder.
    std::vector<core::FolderItem> shown;
    // The first pass collects the usable projects, because names that tell them apart can be
    // worked out only with all of them at hand. The second pass must apply the same tests: with
    // projects 0 and 2 present and 1 missing there are two names, and tile 2 takes names[1].
    for (int j = 0; j < 3; ++j) {
        const core::FolderItem file = Local::PROF ? Local::PROF->FileRecent(j) : core::FolderItem();
        if (!file.NativePath().isEmpty() && file.Exists() && !file.IsFolder()) shown.push_back(file);
    }
    const std::vector<QString> names = ProfileRecent::RecentFileTexts(shown);
    size_t next = 0;
    bool any = false;
    for (int j = 0; j < 3; ++j) {
        CanvasAR* tile = pRecentPrj[size_t(j)];
        const core::FolderItem file = Local::PROF ? Local::PROF->FileRecent(j) : core::FolderItem();
        if (file.NativePath().isEmpty()) {
            tile->hide();
            continue;
        }
        if (!file.Exists() || file.IsFolder()) {  // drawn by an earlier showing or hidden
            // isHidden tells whether the tile itself was hidden; isVisible would also be false
            // while the page around it is not on show. `next` stays put, as this project was given
            // no name.
            any = any || !tile->isHidden();
            continue;
        }
        const QString name = next < names.size() ? names[next] : QString();
        ++next;
        // Set before the drawing, because DrawRecentTile takes the text it draws from the
        // accessible name.
        tile->setAccessibleName(name);
        DrawRecentTile(j, 1);
        tile->show();
        tile->setCursor(Resource::LoadCustomMouseCursor(10));
        any = true;
    }
    // The line that points to the recent projects stands only beside some.
    lblWelcome[3]->setVisible(any);
}

void frmProjectWizard::ShowSource(bool type0) {
    const bool list = NowTask == Wizard::kSequenceList || NowTask == Wizard::kLayerList;
    if (type0) {
        for (int j = 0; j < 3; ++j) lblLoadImage[size_t(j)]->setText(Wiz(Numbered("Source", j)));
    } else {
        // The key joins the task and the label number: task 2 and label 1 read "Source21".
        for (int j = 0; j < 2; ++j)
            lblLoadImage[size_t(j)]->setText(Wiz(QStringLiteral("Source") + QString::number(NowTask) + QString::number(j)));
        if (list) ShowItems();
    }
    lblLoadImage[2]->setVisible(type0);
    txtFileName[1]->setVisible(type0);
    cmdFile[1]->setVisible(type0);
    txtFileName[0]->setVisible(!list);
    cmdFile[0]->setVisible(!list);
    lstFile->setVisible(list);
    lblItem->setVisible(list && TotalFile() > 0);
    P->HasBorder();
    P->setVisible(list);
    for (int i = 2; i <= 6; ++i) cmdFile[size_t(i)]->setVisible(list);
    // The labels come back only if a preview has filled them; ClearPreview empties them.
    lblFileInfo[0]->setVisible(list && !lblFileInfo[0]->text().isEmpty());
    lblFileInfo[1]->setVisible(list && !lblFileInfo[1]->text().isEmpty());
}

void frmProjectWizard::ShowEdit(bool type0) {
    for (int j = 0; j < 3; ++j) lblEditImage[size_t(j)]->setText(Wiz(Numbered("Edit", j)));
    if (type0) {
        for (int j = 0; j < 2; ++j) lblEditImage[size_t(3 + j)]->setText(Wiz(Numbered("Source", j + 1)));
    } else {
        // The same key that ShowSource builds for task 1 and label 1.
        lblEditImage[3]->setText(Wiz(QStringLiteral("Source11")));
    }
    lblEditImage[4]->setVisible(type0);
    for (int j = 0; j < 3; ++j) {
        cmdEdit[size_t(j)]->setText(Main(Numbered("Action", j + 1)) + QStringLiteral("..."));
        // The second row repeats the captions of the first and appears only when there are two
        // pictures to edit.
        cmdEdit[size_t(j + 3)]->setText(cmdEdit[size_t(j)]->text());
        cmdEdit[size_t(j + 3)]->setVisible(type0);
    }
    // Captions are offered for two-picture projects only. Buttons 2 and 5 are the ones that
    // cmdEdit_Action sends to the caption dialog.
    lblEditImage[2]->setEnabled(type0);
    cmdEdit[2]->setEnabled(type0);
    cmdEdit[5]->setEnabled(type0);
}

void frmProjectWizard::ShowMovie() {
    for (int j = 0; j < 4; ++j) lblMovieProp[size_t(j)]->setText(Wiz(Numbered("Movie", j)));
    for (int k = 0; k < 2; ++k) cmdMovieProp[size_t(k)]->setText(Wiz(Numbered("MovieSet", k + 1)));
    {
        // Filling the list must not run cboSize_Change, which would change the movie size just by
        // showing the page.
        const Local::QuietChange quiet;
        Local::AddcboSizeItem(*cboSize, true);
        // Falls back to the first entry if the size mode gives a negative index.
        if (Local::MORPH) cboSize->setCurrentIndex(std::max(0, Local::GetcboSizeIndex(Local::MORPH->SizeMode)));
    }
    txtFrame->setText(QString::number(Local::MORPH ? Local::MORPH->Frames() : 0));
}

void frmProjectWizard::GoNextPage() {
    const int32_t next = NowShowNo + 1;
    // Next on the last page finishes the wizard: page 6 gives 7, which is past kDots.
    if (next > Wizard::kDots) {
        if (Local::EDIT) Local::EDIT->SetWizardFinish();
        CloseWindow();
        return;
    }
    switch (NowShowNo) {
    case Wizard::kWelcome:
        // Takes the same way out as optWelcome_Action for the first choice: the wizard closes
        // before the File menu command runs.
        if (optWelcome[0]->isChecked()) {
            CloseWindow();
            if (Local::EDIT) Local::EDIT->MenuFileFunc(3);
            return;
        }
        ShowWizardPage(Wizard::kType);
        return;
    case Wizard::kSource:
        if (NowTask == Wizard::kTwoPictures || NowTask == Wizard::kOnePicture)
            SourcePictureNext();
        else
            SourceListNext();
        return;
    default:
        ShowWizardPage(next);
    }
}

void frmProjectWizard::SourcePictureNext() {
    if (!Local::MORPH || !Local::EDIT) return;
    // These two types work on a single sequence, so a project with more, such as one built from a
    // list before, is cleared before the fields are read.
    if (Local::MORPH->SeqTotal > 1) Local::EDIT->Clear();
    // Takes paths that have been typed but not loaded yet; for one already loaded the call returns
    // early.
    CheckFileName(0);
    if (NowTask == Wizard::kTwoPictures) CheckFileName(1);
    // CheckFileName gives no result, so the movie's width tells whether a picture has arrived.
    // Below 1 there is none, and the page stays.
    if (Local::MORPH->Width() < 1) {
        Dialogs::Beep();
        return;
    }
    if (Local::NOWSEQ) Local::NOWSEQ->MorphType(NowTask == Wizard::kTwoPictures ? 0 : 2);
    ShowWizardPage(Wizard::kEdit);
}

void frmProjectWizard::SourceListNext() {
    // A list project needs at least two entries.
    if (TotalFile() < 2) {
        Dialogs::Beep();
        return;
    }
    // The main window shows the storyboard filling while the window is away. Hiding it ends the
    // modal loop that runs it: that loop runs it again, modal, once this handler has returned;
    // shown here instead, it would come back without its loop and close with it.
    const bool modal = mModalRun;
    hide();
    // Stays -1 unless the build names a row, and the range test below then leaves the selection
    // alone.
    int32_t failedRow = -1;
    const Wizard::BuildResult result = Wizard::BuildListProject(NowTask, FileList(), &failedRow, &mTakenPictures);
    if (result == Wizard::BuildResult::Failed) {
        // The project is empty again; the list stays for the user to mend, the file that could
        // not be used the row selected.
        ShowWizardPage(Wizard::kSource);
        if (failedRow >= 0 && failedRow < lstFile->count()) {
            // ClearAndSelect makes the failed row the only one selected. PreviewFile and ShowItems
            // come afterwards because they read the current row and the selection.
            lstFile->setCurrentRow(failedRow, QItemSelectionModel::ClearAndSelect);
            lstFile->scrollToItem(lstFile->item(failedRow));
        }
        PreviewFile();
        ShowItems();
    } else {
        // List projects pass over the edit page, which works on the one or two pictures of the
        // other types.
        ShowWizardPage(Wizard::kMovie);
    }
    if (modal)
        mShowAgain = true;
    else
        show();
}
