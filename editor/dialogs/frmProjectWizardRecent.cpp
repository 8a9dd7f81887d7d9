// The welcome page's recent-project tiles: how each is drawn, with the frame that shows it holds the
// keyboard, and the keys that move between them and open one.
#include "editor/dialogs/frmProjectWizard.h"

#include "editor/dialogs/ProjectRowDrawing.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"

#include <QPalette>

void frmProjectWizard::DrawRecentTile(int32_t index, int32_t status) {
    CanvasAR* tile = pRecentPrj[size_t(index)];
    const core::FolderItem file = Local::PROF ? Local::PROF->FileRecent(index) : core::FolderItem();
    tile->AutoRedraw();
    if (auto g = tile->Graph()) ProjectRows::DrawProjectRow(*g, tile->size(), file, status, false, tile->accessibleName());
    if (tile->hasFocus()) tile->DrawRect(0, 0, tile->width(), tile->height(), palette().color(QPalette::Highlight), 1);
    tile->Flush();
}

bool frmProjectWizard::pRecentPrj_KeyDown(int32_t index, int key) {
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        pRecentPrj_MouseDown(index, 0, 0);
        return true;
    }
    int32_t step = 0;
    if (key == Qt::Key_Up || key == Qt::Key_Left) step = -1;
    else if (key == Qt::Key_Down || key == Qt::Key_Right) step = 1;
    else return false;
    // The next tile shown that way; the focus stays at the first and the last.
    for (int32_t next = index + step; next >= 0 && next < int32_t(pRecentPrj.size()); next += step)
        if (pRecentPrj[size_t(next)]->isVisible()) {
            pRecentPrj[size_t(next)]->setFocus(Qt::OtherFocusReason);
            break;
        }
    return true;
}
