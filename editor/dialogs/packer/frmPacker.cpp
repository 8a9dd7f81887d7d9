// The packer's window: its controls with their handlers, the open and close steps, the sound
// button and the two size fields.
#include "editor/dialogs/packer/frmPacker.h"

#include "editor/dialogs/SourceListEditor.h"
#include "editor/dialogs/packer/PackerRunRules.h"
#include "editor/export/clsExport.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/DialogControls.h"
#include "editor/ui/FieldNote.h"
#include "editor/ui/FormatRows.h"
#include "editor/ui/SmallFont.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/WindowLeave.h"
#include "platform/framework/LeadingNumber.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace {

using UI::Indexed;
using UI::Place;


// Builds the packer's window, fills it with texts, formats and an empty sound, and handles its
// sound button, size fields and closing. The constructor creates the controls and the list editor,
// routes the ways of leaving to Leave, then runs Event_Open. The list editor reports edits through
// callbacks, which set mChanged and refresh preview, count and buttons. Closing goes through
// cmdCancel_Action, which asks about an unsaved list. During a run mPacking blocks the handlers
// that would change the list or the sizes, and Leave only asks the run to stop.
std::vector<core::FolderItem> ChoosePictures(QWidget* window) {
    return ChooseSourcePictures(window, QStringLiteral("PACKER"), false);
}

}  // namespace

void frmPacker::ShowModal(QWidget* parent) { RunModal<frmPacker>(parent); }

// One set of dialogs serves every packer window, built on the first call and returned by
// reference, so a replaced entry holds for later windows too. The entries are matched to the
// members of Openers by position. OpenFile and SaveFile have the same type, so swapping them here
// would still compile.
frmPacker::Openers& frmPacker::Hooks() {
    static Openers openers{
        ChoosePictures,
        Common::OpenFile,
        Common::SaveFile,
        Common::YesNoMsgBox,
        Common::ErrInfoMsgBox,
        Common::YesNoCancelMsgBox,
    };
    return openers;
}

frmPacker::frmPacker(QWidget* parent)
    : UI::FixedDialog(parent, QStringLiteral("frmPacker"), QStringLiteral("Image Sequence Packer"), {kWidth, kHeight}) {
    // The controls and mList must exist before Event_Open, which writes into the controls and
    // reads the list's length through TotalFile.
    CreateControls();
    UI::LeaveLike(this, [this] { Leave(); });
    Event_Open();
}

// Gives an empty string when no language is loaded, so callers either test Local::LAN first or
// keep their English text.
QString frmPacker::Lan(const QString& key) const {
    return Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("PACKER"), key) : QString();
}

void frmPacker::CreateControls() {
    fraPacker[0] = Place(new QGroupBox(QStringLiteral("S"), this), Indexed("fraPacker", 0), 20, 10, 206, 367);
    fraPacker[1] = Place(new QGroupBox(QStringLiteral("S"), this), Indexed("fraPacker", 1), 237, 282, 265, 95);
    // The index in this table is the number cmdList_Action switches on: 0 opens, 1 saves, 2 saves
    // under another name, 3 starts a new list. The positions are independent of it, so New is last
    // here but stands at the top left. Reordering the entries would change what the buttons do.
    const struct {
        int left, top, width;
        const char* caption;
    } lists[4] = {{123, 33, 92, "Open..."}, {30, 61, 86, "Save"}, {123, 61, 92, "Save As..."}, {30, 33, 86, "New"}};
    for (int i = 0; i < 4; ++i) {
        auto* button = UI::Command(this, QString::fromLatin1(lists[i].caption), Indexed("cmdList", i),
                                   {lists[i].left, lists[i].top, lists[i].width, 20}, this, [this, i] { cmdList_Action(i); });
        button->setFont(UI::SmallFont(button->font()));
        cmdList[size_t(i)] = button;
    }
    lstFile = Place(new QListWidget(this), QStringLiteral("lstFile"), 30, 87, 185, 225);
    lstFile->setFont(UI::SmallFont(lstFile->font()));
    lstFile->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstFile->setDragEnabled(false);
    // Lets eventFilter see the list's key presses before the list does.
    lstFile->installEventFilter(this);
    mnuSortByName = new QAction(QStringLiteral("Sort by Name"), lstFile);
    mnuSortByName->setObjectName(QStringLiteral("mnuSortByName"));
    connect(mnuSortByName, &QAction::triggered, this, [this] {
        // The menu stays reachable during a run, so the test is made here: sorting then would
        // change the order of the rows being written.
        if (!mPacking) mList->DoSortByName();
    });
    lstFile->addAction(mnuSortByName);
    lstFile->setContextMenuPolicy(Qt::ActionsContextMenu);
    lblItem = Place(new QLabel(QStringLiteral("S"), this), QStringLiteral("lblItem"), 165, 315, 49, 16);
    lblItem->setFont(UI::SmallFont(lblItem->font()));
    lblItem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblItem->hide();
    const QImage* icons[5] = {&ICON_ADD(), &ICON_DEL(), &ICON_MOVEUP(), &ICON_MOVEDOWN(), &ICON_DUPLICATE()};
    for (int i = 0; i < 5; ++i) {
        // The five buttons start at 30, 68, 106, 144 and 182. The last one ends at 182 + 33 = 215,
        // level with the right edge of the list (30 + 185). The index is the number cmdFile_Action
        // switches on.
        cmdFile[size_t(i)] = UI::IconButton(this, Indexed("cmdFile", i), {30 + 38 * i, 339, 33, 24}, *icons[i]);
        connect(cmdFile[size_t(i)], &QToolButton::clicked, this, [this, i] { cmdFile_Action(i); });
    }
    P = Place(new CanvasAR(this), QStringLiteral("P"), 237, 20, 375, 254);
    P->setFocusPolicy(Qt::NoFocus);
    // Created after P, so it is stacked above it as a later sibling. It lies one pixel inside the
    // preview on the left, top and right.
    lblDone = Place(new QLabel(QString(), this), QStringLiteral("lblDone"), 238, 21, 373, 21);
    lblDone->setAutoFillBackground(true);
    lblDone->setBackgroundRole(QPalette::ToolTipBase);
    lblDone->setForegroundRole(QPalette::ToolTipText);
    lblDone->setAlignment(Qt::AlignCenter);
    lblDone->hide();
    lblCaption[0] = Place(new QLabel(QStringLiteral("S"), this), Indexed("lblCaption", 0), 247, 314, 116, 17);
    lblCaption[1] = Place(new QLabel(QStringLiteral("S"), this), Indexed("lblCaption", 1), 247, 344, 90, 17);
    lblCaption[2] = Place(new QLabel(QStringLiteral("x"), this), Indexed("lblCaption", 2), 410, 312, 8, 17);
    for (int j = 0; j < 2; ++j) lblCaption[size_t(j)]->setFont(UI::SmallFont(lblCaption[size_t(j)]->font()));
    for (int i = 0; i < 2; ++i) {
        // The fields start at 363 and 423, each 40 wide, which leaves the gap from 403 to 423 for
        // the "x" label at 410. Field 0 is the width and field 1 the height, as txtSize_LostFocus
        // expects.
        auto* field = Place(new TextFieldAS(this), Indexed("txtSize", i), 363 + 60 * i, 312, 40, 19);
        field->setAlignment(Qt::AlignCenter);
        field->setFont(UI::SmallFont(field->font()));
        connect(field, &TextFieldAS::LostFocus, this, [this, i] { txtSize_LostFocus(i); });
        txtSize[size_t(i)] = field;
    }
    // The list ends inside the Output frame's line.
    cboFormat = Place(new QComboBox(this), QStringLiteral("cboFormat"), 320, 341, 174, 20);
    cboFormat->setFont(UI::SmallFont(cboFormat->font()));
    cmdPack = UI::Command(this, "Pack", "cmdPack", {514, 295, 100, 20}, &frmPacker::cmdPack_Action);
    cmdSound = UI::Command(this, "Sound...", "cmdSound", {514, 323, 100, 20}, &frmPacker::cmdSound_Action);
    cmdCancel = UI::Command(this, "Cancel", "cmdCancel", {514, 355, 100, 20}, &frmPacker::cmdCancel_Action, true);

    // Needs lstFile, so it comes after the list has been created. The callbacks below are how the
    // editor's changes reach this window.
    mList = new SourceListEditor(lstFile, Hooks().ChooseFiles, this);
    mList->Added = [this] {
        mChanged = true;
        PreviewFile();
        ShowItems();
    };
    mList->Deleted = [this] {
        // Removing the last picture starts a new list: sound, file name and sizes go too. No
        // question appears, because ListMayGo lets an empty list go.
        if (TotalFile() == 0) {
            mChanged = false;
            SequenceNew();
        } else {
            mChanged = true;
        }
        ShowItems();
        // Comes last, so after a deletion the preview is empty until a row is previewed again.
        ClearPreview();
    };
    mList->Duplicated = [this] {
        ShowItems();
        mChanged = true;
    };
    mList->Moved = [this] { mChanged = true; };
    // PreviewFile also writes the picture's size into the size fields, so selecting another row
    // replaces a size the user typed, except while StartPack is set.
    mList->SelectionChanged = [this] {
        PreviewFile();
        ShowItems();
    };
}

// Without a language the captions given in CreateControls remain, and the format rows read
// "Format1" and so on.
void frmPacker::Event_Open() {
    MovieSize = {0, 0};
    if (Local::LAN) {
        clsLanguage& lan = *Local::LAN;
        setWindowTitle(Lan(QStringLiteral("Caption")));
        fraPacker[0]->setTitle(Lan(QStringLiteral("List")));
        const char* keys[4] = {"Open", "Save", "SaveAs", "New"};
        for (int i = 0; i < 4; ++i) {
            cmdList[size_t(i)]->setText(Lan(QString::fromLatin1(keys[i])));
            cmdList[size_t(i)]->setToolTip(Lan(QStringLiteral("File") + QString::number(i)));
        }
        for (int i = 0; i < 5; ++i) cmdFile[size_t(i)]->setToolTip(Lan(QStringLiteral("Tool") + QString::number(i)));
        fraPacker[1]->setTitle(Lan(QStringLiteral("Result")));
        for (int j = 0; j < 2; ++j) lblCaption[size_t(j)]->setText(Lan(QStringLiteral("Setting") + QString::number(j)));
        cmdPack->setText(Lan(QStringLiteral("Start")));
        cmdCancel->setText(lan.CommonStr(1));
        const QString sort = Lan(QStringLiteral("SortByName"));
        if (!sort.isEmpty()) mnuSortByName->setText(sort);
    }
    // Also gives the Sound button its caption for no sound, which the block of texts above leaves
    // out.
    SetPackSound({});
    {
        // Filling the combo box and choosing its row are no user action, so reactions are held
        // back until the block ends.
        const Local::QuietChange quiet;
        // With the fallback total of 8 the loop adds seven rows, for k from 1 to 7.
        const int32_t total = Local::PROF ? Local::PROF->ExportFormatTotal() : 8;
        // Pack format k is export format k + 1: a format this system cannot write is greyed, with why.
        for (int32_t k = 1; k <= total - 1; ++k)
            UI::AddFormatRow(cboFormat,
                             Local::LAN ? Local::LAN->CommonStr(k + 33) : QStringLiteral("Format") + QString::number(k),
                             clsExport::NotWrittenHere(k + 1));
        UI::WidenFormatList(cboFormat);
        // A stored format of 8 (what the settings make of any value out of range) is the movie's row;
        // one that cannot be written is never shown: the first that can is.
        const int32_t stored = Local::PROF ? Local::PROF->PackFormat() : 7;
        // Turns the stored format, counted from 1, into a row counted from 0. With a total of 8, a
        // stored 8 is clamped to 7 and gives row 6, and a stored 0 is raised to 1 and gives row 0.
        int32_t row = std::clamp(stored, 1, total - 1) - 1;
        if (!UI::FormatRowEnabled(cboFormat, row))
            for (row = 0; row + 1 < cboFormat->count() && !UI::FormatRowEnabled(cboFormat, row);) ++row;
        cboFormat->setCurrentIndex(row);
    }
    P->HasBorder();
    P->Cls();
    ShowItems();
}

void frmPacker::cmdSound_Action() {
    QString suggested;
    if (!PackSound.IsNull()) {
        // Done before the dialog opens, so it also happens when the user then cancels. PackSound
        // itself changes only after a choice.
        if (Local::MORPH) Local::MORPH->DeleteConvWav(PackSound);
        suggested = PackSound.Name();
    }
    QStringList filters;
    for (int t = 23; t <= 26; ++t) filters << Common::DialogFilter(Local::fileTypes[size_t(t)]);
    const QString title = Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("MAIN"), QStringLiteral("SelectSound")) : QString();
    const core::FolderItem folder = Local::PROF ? Local::PROF->StuffPath(6) : core::FolderItem();
    const core::FolderItem chosen =
        Hooks().OpenFile ? Hooks().OpenFile(this, folder, suggested, Common::JoinFilters(filters), title) : core::FolderItem();
    if (chosen.IsNull()) return;
    // Choosing the same sound again does not make the list count as changed.
    if (chosen != PackSound) mChanged = true;
    SetPackSound(chosen);
}

// Does not touch mChanged, because it also serves opening and resetting a list. A caller acting on
// the user's choice sets the flag itself, as cmdSound_Action does.
void frmPacker::SetPackSound(const core::FolderItem& sound) {
    PackSound = sound;
    if (sound.IsNull()) {
        cmdSound->setText(Local::LAN ? Local::LAN->CommonStr(48) + QStringLiteral("...") : QStringLiteral("Sound..."));
        cmdSound->setToolTip(QString());
        return;
    }
    // The name, shortened in its middle to what the button holds; the whole path in the tooltip.
    const QString name = QStringLiteral("\u266A ") + sound.Name();
    // The button's width less the style's margin on both sides and 4 pixels more. The name is
    // elided to this, so a long one does not run over the edges.
    const int room = cmdSound->width() - 2 * cmdSound->style()->pixelMetric(QStyle::PM_ButtonMargin) - 4;
    cmdSound->setText(cmdSound->fontMetrics().elidedText(name, Qt::ElideMiddle, room));
    cmdSound->setToolTip(sound.NativePath());
}

void frmPacker::txtSize_LostFocus(int32_t index) {
    // With no pictures the size does not matter yet, and during a run it must stay as it is.
    // mReturningFocus covers the moment when a refused field takes the focus back, so that this
    // move does not start another check.
    if (TotalFile() < 1 || mPacking || mReturningFocus) return;
    TextFieldAS* field = txtSize[size_t(index)];
    // The number at the start of the text, truncated toward zero; none gives 0.
    const int32_t v = core::ValInteger32(field->text());
    if (v >= Packer::kSmallestSide && v <= Packer::kLargestSide) {
        (index == 0 ? MovieSize.rx() : MovieSize.ry()) = int(v);
        UI::FieldTaken(field);
        return;
    }
    // The user stays in this field, told what it takes.
    UI::KeepInField(field, Common::WholeRangeNote(Packer::kSideRange), mReturningFocus);
}

void frmPacker::cmdCancel_Action() {
    // ListMayGo may show a question and save the list, so it comes after the test for a run and
    // before anything is given up. If the user keeps the list, the window stays open unchanged.
    if (mPacking || !ListMayGo()) return;
    Event_Close();
    // Set before done ends the modal loop, so Closed is already true for code that runs after it.
    mClosed = true;
    done(QDialog::Rejected);
}

void frmPacker::Event_Close() {
    if (!PackSound.IsNull() && Local::MORPH) Local::MORPH->DeleteConvWav(PackSound);
}

bool frmPacker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstFile && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both the main Return key and the keypad's Enter are swallowed. Other keys, and events of
        // other objects, go on to the base class.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return UI::FixedDialog::eventFilter(watched, event);
}

// Outside a run this is the same as Cancel, question about an unsaved list included. During a run
// cmdCancel_Action would do nothing, so the wish is only noted: StartPack tells the run to stop
// and mCloseAsked that the window is to close afterwards.
void frmPacker::Leave() {
    if (!mPacking) return cmdCancel_Action();
    // The run stops at its next test, then the window closes.
    StartPack = false;
    mCloseAsked = true;
}
