// The language and skin pages from the keyboard: each page takes the focus as one list, the arrow
// keys move a frame over its tiles, and Space or Return picks the framed tile as a click would.
#include "editor/dialogs/config/frmConfig.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/ui/CanvasAR.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>

namespace {

// Key presses reach eventFilter, which hands them to LanguageKey or SkinKey; these move mLanFrame
// or mSkinFrame, or pick the framed tile, and then have the page redrawn. MakePagesListen must
// have run first, or no key arrives. The remembered frame is checked again at each use by
// LanguageFrame and SkinFrame, so an index that no longer fits gives way to the current choice.
// Left and Right step by this constant, so tile 3 leads to tile 17 and back.
constexpr int32_t kLanguageColumn = 14;

// Whether the key picks the framed tile.
bool Picks(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

// Both pages must already be in pPage, as each entry is used without a check.
void frmConfig::MakePagesListen() {
    for (int32_t page : {int32_t(kLanguage), int32_t(kSkin)}) {
        pPage[page]->setFocusPolicy(Qt::StrongFocus);
        pPage[page]->installEventFilter(this);
    }
}

// The bounds are tested before the index is cast to size_t, so a negative index such as -1 is
// simply not choosable. Without a loaded language object no tile is.
bool frmConfig::LanguageChoosable(int32_t i) const {
    if (i < 0 || i >= int32_t(pLan.size()) || i >= int32_t(LanguageNames().size())) return false;
    return Local::LAN && Local::LAN->LanExist(LanguageNames()[size_t(i)]);
}

// Tries the remembered tile, then the current language, then the first choosable one. NowLan
// counts from 1, so 3 means tile 2. The result is -1 when nothing can be chosen, and LanguageKey
// then handles no key.
int32_t frmConfig::LanguageFrame() const {
    if (LanguageChoosable(mLanFrame)) return mLanFrame;
    if (LanguageChoosable(NowLan - 1)) return NowLan - 1;
    for (int32_t i = 0; i < int32_t(pLan.size()); ++i)
        if (LanguageChoosable(i)) return i;
    return -1;
}

// NowSkin counts from 1, so 2 gives tile 1; a value outside 1 to 3 gives tile 0.
int32_t frmConfig::SkinFrame() const {
    if (mSkinFrame >= 0 && mSkinFrame < 3) return mSkinFrame;
    return NowSkin >= 1 && NowSkin <= 3 ? NowSkin - 1 : 0;
}

void frmConfig::FrameTile(CanvasAR* tile) {
    const QColor colour = QGuiApplication::palette().color(QPalette::Text);
    tile->DrawRect(0, 0, tile->width(), tile->height(), colour, 1);
}

bool frmConfig::LanguageKey(int key) {
    const int32_t at = LanguageFrame();
    if (at < 0) return false;
    if (Picks(key)) {
        pLan_Click(at);
        mLanFrame = at;
        // The focus goes back to the page so that the next arrow key still reaches the event
        // filter.
        pPage[kLanguage]->setFocus(Qt::OtherFocusReason);
        ShowLanguages();
        return true;
    }
    int32_t step = 0;
    if (key == Qt::Key_Up) step = -1;
    else if (key == Qt::Key_Down) step = 1;
    else if (key == Qt::Key_Left) step = -kLanguageColumn;
    else if (key == Qt::Key_Right) step = kLanguageColumn;
    else return false;
    // Up and Down pass over the languages that are not there; Left and Right go to the other column
    // only where it holds a language.
    int32_t next = at + step;
    // With tiles 5 and 6 missing, Down from 4 ends at 7.
    if (step == 1 || step == -1)
        while (next >= 0 && next < int32_t(pLan.size()) && !LanguageChoosable(next)) next += step;
    // A step past either end is not choosable, so the frame stays where it is, yet the key still
    // counts as handled.
    if (LanguageChoosable(next)) mLanFrame = next;
    ShowLanguages();
    return true;
}

bool frmConfig::SkinKey(int key) {
    const int32_t at = SkinFrame();
    if (Picks(key)) {
        CheckSkin(at);
        mSkinFrame = at;
        pPage[kSkin]->setFocus(Qt::OtherFocusReason);
        ShowSkins();
        return true;
    }
    // The frame stops at tiles 0 and 2 and does not wrap round.
    if (key == Qt::Key_Up || key == Qt::Key_Left) mSkinFrame = std::max(0, at - 1);
    else if (key == Qt::Key_Down || key == Qt::Key_Right) mSkinFrame = std::min(2, at + 1);
    else return false;
    ShowSkins();
    return true;
}

bool frmConfig::eventFilter(QObject* watched, QEvent* event) {
    // The count is asked first because the subscript alone would add an empty entry for a page
    // that does not exist.
    const bool language = pPage.count(kLanguage) && watched == pPage[kLanguage];
    const bool skin = pPage.count(kSkin) && watched == pPage[kSkin];
    if (language || skin) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Keys held with Control, Alt or Meta are left to the dialog; Shift does not stop a
            // key from being used here.
            if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
                (language ? LanguageKey(key->key()) : SkinKey(key->key())))
                return true;
        } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // The page is redrawn when the focus comes or goes, and the event itself still goes on
            // to the base class.
            if (language) ShowLanguages();
            else ShowSkins();
        }
    }
    return UI::FixedDialog::eventFilter(watched, event);
}

void frmConfig::showEvent(QShowEvent* event) {
    UI::FixedDialog::showEvent(event);
    if (NowShowNo == kLanguage || NowShowNo == kSkin) pPage[NowShowNo]->setFocus(Qt::OtherFocusReason);
}
