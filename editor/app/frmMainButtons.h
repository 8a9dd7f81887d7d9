// The main window's skin-button dispatch (frmMAIN.DOButtonAction and its four handlers): the image
// buttons of the two edit views, the editing check boxes, the preview, transport and effect
// buttons, the storyboard buttons, and the zoom and movie-size popups under their labels, with the
// popup chooser they share with the copies of menus shown elsewhere (the Transform pop-up).
#pragma once

#include <QPoint>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

class QMenu;
class QString;

namespace App {

void DOButtonAction(int32_t id);
void cmdEditAction(int32_t id);
void toolEditAction(int32_t id);
void cmdMovieAction(int32_t id);
void cmdSeqAction(int32_t id);

// A button whose whole action is one command method of the editor: the menu (MenuId) and the item.
struct ButtonCommand {
    int32_t id;
    int32_t menu;
    int32_t item;
};
// The forwarding buttons of cmdMovieAction (24 to 49) and cmdSeqAction (80 to 86); null when the
// id is not one of them.
const ButtonCommand* ForwardedButton(int32_t id);

// The 15 items of the zoom popup, "-" the separator.
QStringList ZoomPopupItems();
// Opens a popup of these items at the screen point with a check mark on item `checked` (none when
// out of range) and answers the chosen item's index, or nothing when it was dismissed. Tests put
// in their own chooser.
using PopupChooser = std::function<std::optional<int32_t>(const QStringList& items, int32_t checked, QPoint at)>;
void SetPopupChooser(PopupChooser chooser);

// A copy of `menu` as a popup at the screen point, its checked item marked; the chosen item goes to
// item group `group` of the menu bar, as a choice in the menu itself would.
void PopUpMenuCopy(const QMenu& menu, const QString& group, QPoint at);

}  // namespace App
