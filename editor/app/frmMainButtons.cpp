// The skin-button dispatch: number ranges to handlers, and tables of the buttons that forward to a
// command method.
#include "editor/app/frmMainButtons.h"

#include "editor/app/EditorCommands.h"
#include "editor/app/frmMainMenus.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/skin/clsSkin.h"

#include <QAction>
#include <QMenu>

#include <array>

namespace App {

namespace {

// ForwardedButton looks rows up by id. The second number indexes Commands().MenuFunc and the third
// is the item handed to it, so 31 calls MenuFunc[MenuFile] with 14. The array size must follow the
// rows: too small does not compile, and too large leaves rows of zeros at the end.
constexpr std::array<ButtonCommand, 33> kForwarded{{
    {24, MenuPlay, 0},   // PPPLAY: Play/Pause
    {25, MenuPlay, 0},   // PPPAUSE
    {26, MenuPlay, 7},   // PPSTART: First Frame
    {27, MenuPlay, 8},   // PPEND: Last Frame
    {28, MenuPlay, 9},   // PPPREV
    {29, MenuPlay, 10},  // PPNEXT
    {30, MenuFile, 13},  // PPCAPTURE: Export Current Frame
    {31, MenuFile, 14},  // PPEXPORT: Export Movie
    {32, MenuFile, 18},  // PPPROPER: Print Preview
    {33, MenuPlay, 2},   // PPAUTOLOOP
    {34, MenuPlay, 3},   // PPAUTOREVERSE
    {35, MenuPlay, 4},   // PPAUTOALL
    {36, MenuPlay, 5},   // PPAUTOSWITCH
    {37, MenuSeq, 16},   // PELENGTH
    {38, MenuSeq, 17},   // PEMORPHTYPE
    {39, MenuSeq, 19},   // PEFEATURECURVE
    {40, MenuSeq, 20},   // PESHAPECURVE
    {41, MenuSeq, 21},   // PEMASTERCURVE
    {42, MenuMovie, 3},  // PEEFFECT
    {43, MenuSeq, 22},   // PETRACKCURVE
    {44, MenuSeq, 24},   // PECAMERA
    {45, MenuSeq, 26},   // PESEQEFFECT
    {46, MenuSeq, 27},   // PESEQFILTER
    {47, MenuSeq, 28},   // PESEQCAPTION
    {48, MenuMovie, 4},  // PEFILTER
    {49, MenuMovie, 5},  // PECAPTION
    {80, MenuSeq, 0},    // SQADD
    {81, MenuSeq, 2},    // SQDEL
    {82, MenuSeq, 13},   // SQUP
    {83, MenuSeq, 14},   // SQDOWN
    {84, MenuSeq, 3},    // SQLINK
    {85, MenuSeq, 4},    // SQDUPLICATE
    {86, MenuView, 7},   // SQCLOSE: shows or hides the storyboard
}};

// Returned by reference so that SetPopupChooser can replace the stored function. The menu built
// here lives for one call, so the answer is an index and not an action.
PopupChooser& Chooser() {
    static PopupChooser chooser = [](const QStringList& items, int32_t checked, QPoint at) -> std::optional<int32_t> {
        QMenu menu;
        std::vector<QAction*> actions;
        for (int32_t i = 0; i < items.size(); ++i) {
            if (items[i] == QStringLiteral("-")) {
                // Separators get a slot too, so a position in actions equals the position in
                // items; skipping them would shift the later answers by one.
                actions.push_back(menu.addSeparator());
                continue;
            }
            QAction* a = menu.addAction(items[i]);
            a->setCheckable(true);
            a->setChecked(i == checked);
            actions.push_back(a);
        }
        QAction* chosen = menu.exec(at);
        for (int32_t i = 0; i < int32_t(actions.size()); ++i)
            if (actions[size_t(i)] == chosen) return i;
        return std::nullopt;
    };
    return chooser;
}

clsEdit& Editor() { return *UI::Need(Local::EDIT, "Local.EDIT"); }

void Forward(const ButtonCommand& b) { Call(Commands().MenuFunc[size_t(b.menu)], b.item); }

// Just below label `label`, in screen pixels.
QPoint BelowLabel(int32_t label) {
    const UIControl& l = *UI::Need(Local::uiCont[size_t(label)], "skinned label");
    // Label positions are canvas pixels: Top 40 and Height 16 put the popup at y 56, which
    // mapToGlobal turns into a screen point. Without a canvas the point stays unconverted.
    const QPoint local(l.Left, l.Top + l.Height);
    UIMainCanvas* canvas = UI::Neighbours.PB.data();
    return canvas ? canvas->mapToGlobal(local) : local;
}

void ZoomPopup(int32_t id) {
    const int32_t window = id == 20 ? 0 : id == 21 ? 1 : 2;
    const int32_t label = id == 20 ? 57 : id == 21 ? 61 : 63;
    const QStringList items = ZoomPopupItems();
    int32_t checked = -1;
    if (window < 2) checked = UI::Need(Local::EF[size_t(window)], "Local.EF")->ViewMode();
    else checked = UI::Need(Local::NOWSEQ, "Local.NOWSEQ")->ViewMode();
    const std::optional<int32_t> chosen = Chooser()(items, checked, BelowLabel(label));
    if (!chosen) return;
    // The index goes through its text: one outside the list reads as an empty string, which no
    // item has, so indexOf gives -1 and nothing changes. Item positions are the mode numbers, so
    // 100% is mode 4.
    const int32_t mode = int32_t(items.indexOf(items.value(*chosen)));
    if (mode < 0 || items[mode] == QStringLiteral("-")) return;
    Editor().ChangeViewScale(window, mode);
}

// A copy of the Movie > Size submenu, brought up to date first: its captions with the sizes they
// give, and its marked item.
void MovieSizePopup() {
    Call(Commands().CheckMovieSizeMenu);
    PopUpMenuCopy(*UI::Need(Local::Neighbours.mnuMovieMovieSize, "Movie > Size"), QStringLiteral("mnuMovieSize"),
                  BelowLabel(62));
}

// Movie > Project Type: the matching group button is checked, then the type switched as the
// button's own click switches it.
void ProjectType(int32_t id) {
    if (UIControl* button = Local::uiCont[size_t(id)].get(); button && !button->Checked()) button->Checked(true);
    Editor().SetProjectType(id - 50);
}

// Adds one frame for 52 and takes one away for 53. With AutoAll on and two or more sequences the
// whole movie changes; otherwise the current sequence does.
void OneFrame(int32_t id) {
    clsMovie& movie = *UI::Need(Local::MORPH, "Local.MORPH");
    clsSequence& seq = *UI::Need(Local::NOWSEQ, "Local.NOWSEQ");
    const int32_t length = movie.AutoAll ? movie.Frames() : seq.FullFrames();
    if (movie.AutoAll && movie.SeqTotal >= 2) {
        if (id == 52 && length < movie.MaxFramesCanBe()) Editor().ChangeMovieFrames(length + 1);
        if (id == 53 && length > movie.MinFramesCanBe()) Editor().ChangeMovieFrames(length - 1);
        return;
    }
    const int32_t s0 = seq.StayFrames[0];
    const int32_t s1 = seq.StayFrames[1];
    // The stay frames are kept and the morph part alone takes the step: with AutoAll off, a
    // 60-frame sequence with stays 10 and 5 has 45, so 52 asks for 46. The tests keep a step
    // inside 2 to 999, the range txtFrames_KeyDown accepts.
    const int32_t morph = length - s0 - s1;
    if (id == 52 && morph < 999) Editor().SeqChangeFrames(morph + 1, s0, s1, false, false, false);
    if (id == 53 && morph > 2) Editor().SeqChangeFrames(morph - 1, s0, s1, false, false, false);
}

}  // namespace

const ButtonCommand* ForwardedButton(int32_t id) {
    for (const ButtonCommand& b : kForwarded)
        if (b.id == id) return &b;
    return nullptr;
}

QStringList ZoomPopupItems() {
    QStringList items{QStringLiteral("800%"), QStringLiteral("400%"), QStringLiteral("300%"), QStringLiteral("200%"),
                      QStringLiteral("100%"), QStringLiteral("66.7%"), QStringLiteral("50%"), QStringLiteral("33.3%"),
                      QStringLiteral("25%"), QStringLiteral("12.5%"), QStringLiteral("-"), QStringLiteral("Best Fit"),
                      QStringLiteral("Fit to Width"), QStringLiteral("Fit to Height"), QStringLiteral("Free Zoom")};
    // Items 11 to 14 take common strings 25 to 28, so k = 2 puts string 27 over Fit to Height. An
    // empty text keeps the English caption. The order must stay as it is because ZoomPopup uses
    // the position as the mode.
    if (Local::LAN)
        for (int32_t k = 0; k < 4; ++k) {
            const QString text = Local::LAN->CommonStr(25 + k);
            if (!text.isEmpty()) items[11 + k] = text;
        }
    return items;
}

void SetPopupChooser(PopupChooser chooser) {
    // Initialised on the first call, before the assignment below, so it holds the built-in popup;
    // passing an empty function later brings that back.
    static const PopupChooser own = Chooser();
    Chooser() = chooser ? std::move(chooser) : own;
}

void PopUpMenuCopy(const QMenu& menu, const QString& group, QPoint at) {
    QStringList items;
    int32_t checked = -1;
    // Actions are copied in order, separators as the "-" that the built-in chooser turns back into
    // a line, so the chosen index is also the item's position in the menu.
    for (const QAction* item : menu.actions()) {
        if (item->isChecked()) checked = int32_t(items.size());
        items << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    const std::optional<int32_t> chosen = Chooser()(items, checked, at);
    if (chosen) MenuAction(group, *chosen);
}

void DOButtonAction(int32_t id) {
    if (id >= 0 && id <= 7) cmdEditAction(id);
    else if (id >= 9 && id <= 19) toolEditAction(id);
    else if (id == 20 || id == 21 || id == 23) ZoomPopup(id);
    else if (id == 22) MovieSizePopup();
    else if (id >= 24 && id <= 53) cmdMovieAction(id);
    else if (id >= 80 && id <= 87) cmdSeqAction(id);
}

void cmdEditAction(int32_t id) {
    // Guards direct callers: -1 would otherwise give edit view 0 and fall into the default case,
    // and 8 would give view 2.
    if (id < 0 || id > 7) return;
    clsEdit& edit = Editor();
    edit.ForceStopPlay();
    // Four buttons per view: 6 / 4 selects view 1, and 6 % 4 = 2 opens the filter. The index is
    // set first because LoadSource is given it back below.
    edit.EditIndex(id / 4);
    switch (id % 4) {
        case 0: Call(Commands().LoadSource, edit.EditIndex()); break;
        case 1: Call(Commands().ShowCrop); break;
        case 2:
            Local::EditFilterFor = 0;
            Call(Commands().ShowFilter);
            break;
        default:
            Local::EditCaptionFor = 0;
            Call(Commands().ShowCaption);
            break;
    }
}

void toolEditAction(int32_t id) {
    clsProfile& prof = *UI::Need(Local::PROF, "Local.PROF");
    // Each numbered case flips one stored option; ids 9 to 15 arrive from DOButtonAction too and
    // change nothing. P_MouseWheel reads SyncPreview to decide whether the edit views zoom along.
    switch (id) {
        case 16: prof.AddDotSync(!prof.AddDotSync()); break;
        case 17: prof.AddDotJump(!prof.AddDotJump()); break;
        case 18: prof.SyncSource(!prof.SyncSource()); break;
        case 19: prof.SyncPreview(!prof.SyncPreview()); break;
        default: break;
    }
}

void cmdMovieAction(int32_t id) {
    // These four are taken out before the range test, which would drop them.
    if (id == 50 || id == 51) return ProjectType(id);
    if (id == 52 || id == 53) return OneFrame(id);
    if (id < 24 || id > 49) return;
    if (const ButtonCommand* b = ForwardedButton(id)) Forward(*b);
}

void cmdSeqAction(int32_t id) {
    if (id == 87) {
        clsProfile& prof = *UI::Need(Local::PROF, "Local.PROF");
        // Flips the position between 0 and 1, and stores it before InitView runs.
        prof.StoryBoardWindowPos(1 - prof.StoryBoardWindowPos());
        UI::Need(Local::SKIN, "Local.SKIN")->InitView();
        return;
    }
    // Without this test an id such as 24 would be found in the shared table and run a play
    // command.
    if (id < 80 || id > 86) return;
    if (const ButtonCommand* b = ForwardedButton(id)) Forward(*b);
}

}  // namespace App
