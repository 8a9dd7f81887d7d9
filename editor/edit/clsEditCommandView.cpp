// The View menu (layouts, the storyboard and the display switches), the Movie menu (its dialogs
// open through the openers their windows register) and the Size submenu's captions and mark.
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/EditMenus.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonValues.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/model/clsMovie.h"
#include "editor/foundation/ShownNumbers.h"

#include <QAction>
#include <QMenu>

namespace {

constexpr int32_t kMenuView = 2;
constexpr int32_t kMenuMovie = 5;

// Returns true only when an opener was found and run; a missing or empty one gives false and
// changes nothing.
bool OpenWindow(int32_t top, int32_t item) {
    const auto& windows = Edit::CommandHooks().Windows;
    const auto found = windows.find({top, item});
    if (found == windows.end() || !found->second) return false;
    found->second();
    return true;
}

}  // namespace

namespace Edit {

// The range is checked before the cast to size_t, where a negative item would become a huge index.
// An item outside the table is answered like a separator.
int32_t MovieSizeModeOf(int32_t item) {
    if (item < 0 || item >= int32_t(kMovieSizeItems.size())) return kSizeSeparator;
    return kMovieSizeItems[size_t(item)].mode;
}

// The reverse of MovieSizeModeOf: the first item with the mode wins. Negative modes are refused
// before the search, so they cannot match a table entry that carries a negative mode.
int32_t SizeItemOfMode(int32_t mode) {
    if (mode < 0) return -1;
    for (size_t i = 0; i < kMovieSizeItems.size(); ++i)
        if (kMovieSizeItems[i].mode == mode) return int32_t(i);
    return -1;  // no item: none carries the mark
}

// Brings the captions and the mark up to date with the loaded pictures and the movie. Without a
// menu, a movie or a movie width of at least 1, the menu stays as it was.
void CheckMovieSizeMenu(const clsEdit& edit) {
    QMenu* menu = Local::Neighbours.mnuMovieMovieSize;
    if (!menu || !Local::MORPH) return;
    const clsMovie& movie = *Local::MORPH;
    if (movie.Width() < 1) return;
    const QList<QAction*> items = menu->actions();
    // Items 0 to 19 are indexed below without further checks, so a shorter menu must be left alone
    // here.
    if (items.size() < 20) return;
    // All three places are filled in one call, so a percent sign inside the translated label is
    // not taken for another place.
    auto caption = [](int32_t w, int32_t h, int32_t text) {
        const QString label = Local::LAN ? Local::LAN->CommonStr(text) : QString();
        return QStringLiteral("%1 x %2 (%3)").arg(Common::ShownWhole(w), Common::ShownWhole(h), label);
    };
    const bool one = edit.HasFrame(0), two = edit.HasFrame(1);
    if (one) items[0]->setText(caption(Local::EF[0]->FrameWidth(), Local::EF[0]->FrameHeight(), 29));
    if (two) items[1]->setText(caption(Local::EF[1]->FrameWidth(), Local::EF[1]->FrameHeight(), 30));
    // Dividing by 2.0 keeps the half for CInt to round: widths 640 and 801 give 720.5, where an
    // integer division would already have cut it to 720.
    if (one && two)
        items[2]->setText(caption(Common::CInt((Local::EF[0]->FrameWidth() + Local::EF[1]->FrameWidth()) / 2.0),
                                  Common::CInt((Local::EF[0]->FrameHeight() + Local::EF[1]->FrameHeight()) / 2.0), 31));
    items[3]->setText(caption(movie.CustomWidth(), movie.CustomHeight(), 32));
    // The mark says what size the movie has: the item of its size mode while that item gives this
    // size, else the first item that does (pictures loaded since may have other sizes); none when
    // no item gives it.
    const int32_t w1 = one ? Local::EF[0]->FrameWidth() : 0, h1 = one ? Local::EF[0]->FrameHeight() : 0;
    const int32_t w2 = two ? Local::EF[1]->FrameWidth() : 0, h2 = two ? Local::EF[1]->FrameHeight() : 0;
    // Modes 0, 1 and 2 need the first picture, the second and both; without this test they would
    // be worked out from the zeros that stand in for a missing picture.
    auto givesTheMovieSize = [&](int32_t mode) {
        if ((mode == 0 && !one) || (mode == 1 && !two) || (mode == 2 && !(one && two))) return false;
        const auto size = movie.SizeOfMode(mode, w1, h1, w2, h2);
        return size && size->x == movie.Width() && size->y == movie.Height();
    };
    // The movie's own mode is tried first, so that when several items give the same size the mark
    // stays on the one in use.
    int32_t marked = givesTheMovieSize(movie.SizeMode) ? SizeItemOfMode(movie.SizeMode) : -1;
    // The search runs in order of mode, not of menu position, skips modes that have no item and
    // stops at the first hit.
    for (int32_t mode = 0; marked < 0 && mode <= 18; ++mode)
        if (SizeItemOfMode(mode) >= 0 && givesTheMovieSize(mode)) marked = SizeItemOfMode(mode);
    // When marked is still -1 it equals no index, so the loop clears every mark.
    for (int32_t i = 0; i < 20; ++i) {
        items[i]->setCheckable(true);
        items[i]->setChecked(i == marked);
    }
}

}  // namespace Edit

// Each switch redraws just the views it touches: the grid and the triangles both the edit views
// and the preview, the dots and the lines the edit views, the track the preview. The preview is
// drawn only once it has been created.
void clsEdit::MenuViewFunc(int32_t item) {
    switch (item) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        ChangeViewMode(item);
        break;
    case 7:
        OpenWindow(kMenuView, 7);  // the storyboard shown or hidden, the window laid out again
        break;
    case 9:
        Local::ShowGrid = !Local::ShowGrid;
        RefreshSource();
        if (PreviewCreated && Local::MORPH) Local::MORPH->Preview();
        break;
    case 10:
        Local::ShowDots = !Local::ShowDots;
        RefreshSource();
        break;
    case 11:
        Local::ShowLines = !Local::ShowLines;
        RefreshSource();
        break;
    case 12:
        Local::ShowTriangle = !Local::ShowTriangle;
        RefreshSource();
        if (PreviewCreated && Local::MORPH) Local::MORPH->Preview();
        break;
    case 13:
        Local::ShowTrack = !Local::ShowTrack;
        if (PreviewCreated && Local::MORPH) Local::MORPH->Preview();
        break;
    default:
        break;
    }
}

void clsEdit::MenuMovieFunc(int32_t item) {
    switch (item) {
    case 4:
    case 5:
        // Availability is tested before playback is stopped, so choosing an unavailable command
        // does not interrupt a running preview.
        if (!Edit::CommandAvailable(kMenuMovie, item)) break;
        ForceStopPlay();
        OpenWindow(kMenuMovie, item);
        break;
    case 8:
        if (!Edit::CommandAvailable(kMenuMovie, item)) break;
        if (Local::NOWSEQ) Local::NOWSEQ->PushSF();
        OpenWindow(kMenuMovie, item);
        break;
    case 1:
    case 3:
        OpenWindow(kMenuMovie, item);
        break;
    default:
        break;
    }
}
