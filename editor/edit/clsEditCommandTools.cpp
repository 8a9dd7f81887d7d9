// The Image, Add-Ins and Tools menus: they choose the picture a tool works on and open the tools
// through the openers their windows register; the face tools first check that they have pictures.
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/EditHost.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/model/clsSequence.h"

namespace {

// First halves of the {top, item} key under which a window's opener is looked up; an opener
// registered under another top number is not found from these menus.
constexpr int32_t kMenuImage = 3, kMenuTool = 7, kMenuAddIns = 8;

// A pair with no entry, or with an empty function in it, is passed over silently, so the menu item
// then does nothing.
void Open(int32_t top, int32_t item) {
    const auto& windows = Edit::CommandHooks().Windows;
    const auto found = windows.find({top, item});
    if (found != windows.end() && found->second) found->second();
}

void Refuse(const char* section) {
    const QString text = Local::LAN ? Local::LAN->GetLanStr(QString::fromLatin1(section), QStringLiteral("Error")) : QString();
    Common::ErrInfoMsgBox(text);
}

}  // namespace

// The second picture's commands lie seven items after the first's: item 11 makes picture 1 current
// and exports it, as item 4 does for picture 0. The index is set before the switch because the
// cases read it back.
void clsEdit::MenuImageFunc(int32_t item) {
    ForceStopPlay();
    if (item >= 0 && item <= 5) EditIndex(0);
    if (item >= 7 && item <= 12) EditIndex(1);
    // These items leave after playback has stopped but before the default case could look for an
    // opener.
    if (item == 6 || item == 13 || item < 0 || item > 14) return;
    switch (item) {
    case 0:
    case 7:
        LoadSource(EditIndex());
        break;
    case 4:
    case 11:
        ExportImage(EditIndex());
        break;
    case 5:
    case 12:
        ExportFaceLib(EditIndex());
        break;
    case 14:
        SwapFrames();
        break;
    default:
        Open(kMenuImage, item);
        break;
    }
}

void clsEdit::MenuAddinFunc(int32_t item) {
    switch (item) {
    case 3:
    case 5:
        if (!PreviewCreated) {
            Refuse(item == 3 ? "FACEEXTRACTOR" : "FACEMIXER");
            break;
        }
        // Only item 5 calls PushSF, and it does so before its window opens.
        if (item == 5 && Local::NOWSEQ) Local::NOWSEQ->PushSF();
        Open(kMenuAddIns, item);
        break;
    case 4:
        // One picture in either view is enough here; the refusal comes only when both are missing.
        if (!HasFrame(0) && !HasFrame(1)) {
            Refuse("FACELOCATOR");
            break;
        }
        Open(kMenuAddIns, item);
        break;
    case 0:
    case 1:
    case 6:
        Open(kMenuAddIns, item);
        break;
    default:
        break;
    }
}

void clsEdit::MenuToolFunc(int32_t item) {
    switch (item) {
    case 4:
        // A null item makes LoadSkin ask for the file through the ChooseSkinFile hook.
        LoadSkin(core::FolderItem());
        break;
    case 0:
    case 1:
    case 3:
    case 5:
    case 7:
    case 9:
        Open(kMenuTool, item);
        break;
    default:
        break;
    }
}
