// The menu routing table and the menu enabling.
#include "editor/app/frmMainMenus.h"

#include "editor/app/EditorCommands.h"
#include "editor/app/frmMainButtons.h"
#include "editor/edit/EditMenus.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/app/StartupSteps.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UINeighbours.h"


namespace App {

namespace {

// Holds the closing action in a function-local static, built at first use. It is empty until
// SetCloseMainWindow fills it.
std::function<void()>& CloseWindow() {
    static std::function<void()> close;
    return close;
}

// Movie > Size: the item applies its size mode, or opens the custom size dialog.
void MovieSize(int32_t index) {
    // The index maps to one of three outcomes: the dialog value opens the custom size dialog,
    // another negative value does nothing, and the rest are size modes for ChangeMovieSize.
    const int32_t mode = Edit::MovieSizeModeOf(index);
    if (mode == Edit::kSizeDialog) {
        clsMovie& movie = *UI::Need(Local::MORPH, "Local.MORPH");
        // The current size is copied into the custom size before the dialog is called for. A movie
        // with a width below 1 leaves the custom size as it was.
        if (movie.Width() >= 1) {
            movie.CustomWidth(movie.Width());
            movie.CustomHeight(movie.Height());
        }
        Call(Commands().ShowCustomSize);
        return;
    }
    if (mode < 0) return;
    UI::Need(Local::EDIT, "Local.EDIT")->ChangeMovieSize(mode);
}

}  // namespace

const std::vector<MenuRoute>& MenuRoutes() {
    // Built once and kept, so the row pointer MenuAction takes from it stays valid. The menu
    // column is read only for Command rows; the other kinds have their target fixed in
    // MenuAction's switch.
    static const std::vector<MenuRoute> routes{
        {"mnuFileSub", MenuRouteKind::File, MenuFile},
        {"mnuFileRecent", MenuRouteKind::Recent, MenuFile},
        {"mnuSampleMorph", MenuRouteKind::Sample, MenuFile},
        {"mnuSampleLongMorph", MenuRouteKind::Sample, MenuFile},
        {"mnuSampleWarp", MenuRouteKind::Sample, MenuFile},
        {"mnuSampleLongWarp", MenuRouteKind::Sample, MenuFile},
        {"mnuEditSub", MenuRouteKind::Command, MenuEdit},
        {"mnuEditTransform", MenuRouteKind::Transform, MenuEdit},
        {"mnuViewSub", MenuRouteKind::View, MenuView},
        {"mnuImageSub", MenuRouteKind::Command, MenuImage},
        {"mnuSeqSub", MenuRouteKind::Command, MenuSeq},
        {"mnuMovieSub", MenuRouteKind::Command, MenuMovie},
        {"mnuMovieSize", MenuRouteKind::MovieSize, MenuMovie},
        {"mnuProjectType", MenuRouteKind::ProjectType, MenuMovie},
        {"mnuPlaySub", MenuRouteKind::Command, MenuPlay},
        {"mnuToolsSub", MenuRouteKind::Command, MenuTool},
        {"mnuAddInsSub", MenuRouteKind::Command, MenuAddin},
        {"mnuHelpSub", MenuRouteKind::Command, MenuHelp},
    };
    return routes;
}

void SetCloseMainWindow(std::function<void()> close) { CloseWindow() = std::move(close); }

void MenuAction(const QString& group, int32_t index, const QString& caption) {
    const MenuRoute* route = nullptr;
    // The search runs through the whole table, so a repeated group name would use its last row.
    // The names must stay unique for row order not to matter.
    for (const MenuRoute& r : MenuRoutes())
        if (group == QLatin1String(r.group)) route = &r;
    if (!route) return;
    EditorCommands& c = Commands();
    switch (route->kind) {
        case MenuRouteKind::Command: Call(c.MenuFunc[size_t(route->menu)], index); break;
        case MenuRouteKind::File:
            // Playback stops before any item of this group, the exit item included. Recent and
            // Sample rows are separate kinds and do not pass through here.
            UI::Need(Local::EDIT, "Local.EDIT")->ForceStopPlay();
            if (index == 21) Call(CloseWindow());
            else Call(c.MenuFunc[MenuFile], index);
            break;
        case MenuRouteKind::View:
            if (index == 1 || index == 3) UI::Need(Local::EDIT, "Local.EDIT")->ForceStopPlay();
            Call(c.MenuFunc[MenuView], index);
            break;
        case MenuRouteKind::Recent: Call(c.FileRecentClick, index); break;
        // Samples are found by caption, not index, so the caller must pass the item's present
        // caption for these groups.
        case MenuRouteKind::Sample: Call(c.ProjectOpenSamples, caption); break;
        case MenuRouteKind::Transform: Call(c.TransformSelect, index); break;
        case MenuRouteKind::MovieSize: MovieSize(index); break;
        case MenuRouteKind::ProjectType:
            // Items 0 and 1 become movie actions 50 and 51, and any other index is ignored.
            if (index == 0 || index == 1) cmdMovieAction(50 + index);
            break;
    }
}

void Event_EnableMenuItems() {
    // A menu opened during start-up is left as it is, since the enabling pass must not run before
    // start-up is done.
    if (!CallBack::StartupDone) return;
    Call(Commands().MenuCheckEnabled);
}

}  // namespace App
