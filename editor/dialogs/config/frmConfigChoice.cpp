// The language, skin and hue pages: the tiles and how they are drawn, the clicks that choose, the
// link lines, and the hue sliders with their number fields and sample.
#include "editor/dialogs/config/ConfigPictures.h"
#include "editor/dialogs/config/ConfigRules.h"
#include "editor/dialogs/config/frmConfig.h"

#include "editor/edit/EditHelp.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/CommonPictures.h"
#include "editor/foundation/LocalDrawing.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/CustomMouseCursor.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/skin/SkinBundle.h"
#include "editor/ui/skin/SkinImports.h"

#include <QFileInfo>
#include <QListWidget>
#include <QSignalBlocker>

#include <QGuiApplication>
#include <QPalette>
#include <QSlider>

namespace {

// Changes the text role on a copy of the label's own palette, so its other colour roles stay as
// they were.
void Colour(QLabel* label, const QColor& colour) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

// Loading the drawn cursor can throw; the tile or link then gets the system's pointing hand, so a
// cursor that fails to load does not stop the page from being shown.
void HandCursor(QWidget* w) {
    try {
        w->setCursor(Resource::LoadCustomMouseCursor(Resource::CURSOR_HANDPICK));
    } catch (const std::exception&) {
        w->setCursor(Qt::PointingHandCursor);
    }
}

// Read from the application palette at each call instead of being kept, so a page shown again
// after a change of desktop colours gets the new link colour.
QColor LinkColour() { return QGuiApplication::palette().color(QPalette::Link); }

// Opens a link line's page with the desktop's opener: the address of the setting, or the section of
// the help page.
void OpenLink(const QString& setting, const QString& section) {
    const QUrl url = Config::LinkAddress(setting, Edit::HelpPageUrl(), section);
    if (!url.isEmpty()) Edit::OpenPage(url);
}

}  // namespace

// Draws one tile for each known language and can be run again at any time: missing tiles are made
// on the way, and those of an earlier run are reused and repainted. Other code relies on the
// order, as tile i stands for names[i] and NowLan holds i + 1.
void frmConfig::ShowLanguages() {
    const auto& names = LanguageNames();
    const QPalette palette = QGuiApplication::palette();
    for (int32_t i = 0; i < int32_t(names.size()); ++i) {
        // MakeLanguageTile has to add its tile to pLan before the lines below run, since they read
        // pLan[i] and take the position of pLan[0] as the origin for the whole grid.
        if (i >= int32_t(pLan.size())) {
            MakeLanguageTile();
            ++TilesMade;
        }
        CanvasAR* tile = pLan[size_t(i)];
        const QPoint place = Config::LanguageTilePlace(pLan[0]->pos(), i);
        tile->move(place);
        // The tile is a picture of the language's name: it is named so for a screen reader, and
        // greyed names are drawn solid in the disabled text colour, which is readable on the window.
        tile->setToolTip(names[size_t(i)]);
        tile->setAccessibleName(names[size_t(i)]);
        tile->show();
        tile->AutoRedraw();
        tile->Cls();
        // NowLan counts from one, so the third tile gives 3 and 0 means that no tile is chosen. It
        // is settled here, before the test below picks this tile's look.
        if (Local::PROF && Local::PROF->Language().compare(names[size_t(i)], Qt::CaseInsensitive) == 0) NowLan = i + 1;
        const bool exists = Local::LAN && Local::LAN->LanExist(names[size_t(i)]);
        // These starting values are the look of a language that LanExist does not find; the last
        // branch below leaves them alone and just switches the tile off.
        int32_t bar = Resource::OPT_DISABLED, alpha = 255;
        QColor tint = palette.color(QPalette::Disabled, QPalette::Text);
        if (exists && NowLan == i + 1) {
            bar = Resource::OPT_SELECTED;
            alpha = 255;
            tint = palette.color(QPalette::HighlightedText);
            // The chosen tile takes no further clicks. The next branch has to enable its tile
            // again, because a tile that was chosen in an earlier run may now be an ordinary one.
            tile->setEnabled(false);
            tile->setCursor(Qt::ArrowCursor);
        } else if (exists) {
            bar = Resource::OPT_NORMAL;
            alpha = 192;
            tint = palette.color(QPalette::Text);
            tile->setEnabled(true);
            HandCursor(tile);
        } else {
            tile->setEnabled(false);
            tile->setCursor(Qt::ArrowCursor);
        }
        if (auto g = tile->Graph()) Local::DrawOptListBar(*g, tile->width(), tile->height(), 9, bar);
        const QImage& caption = Config::LanguageCaption(i);
        if (!caption.isNull()) {
            // The caption comes as a const reference, so the tint is put on a copy. The copy
            // starts transparent, which keeps the caption's own transparency around the letters.
            QImage tinted(caption.size(), QImage::Format_ARGB32_Premultiplied);
            tinted.fill(Qt::transparent);
            {
                // The inner block ends the painter before TransColor changes the pixels of the
                // same image.
                QPainter p(&tinted);
                p.drawImage(0, 0, caption);
            }
            // Colour parts from 0 to 255 become factors from 0 to 1: a red of 51 gives 0.2 and a
            // red of 255 gives 1.0. The three offsets stay zero.
            Common::TransColor(tinted, float(tint.red()) / 255.0f, float(tint.green()) / 255.0f,
                               float(tint.blue()) / 255.0f, 0, 0, 0);
            tile->OverPicture(tinted, 3, 0, 0, 0, caption.width(), caption.height(), alpha);
        }
        // The frame comes after the bar and the caption so that neither covers it, and it shows
        // just while the page holds the keyboard focus.
        if (i == LanguageFrame() && pPage[kLanguage]->hasFocus()) FrameTile(tile);
        tile->Flush();
    }
    Colour(lblLan[3], LinkColour());
}

// Redraws the three built-in tiles from NowSkin, which counts from one. With NowSkin at 0 none of
// them looks selected, which is the state CheckImportedSkin sets up. Unlike a language tile, the
// selected skin tile stays enabled and changes its cursor alone.
void frmConfig::ShowSkins() {
    const QPalette palette = QGuiApplication::palette();
    for (int32_t i = 0; i < 3; ++i) {
        CanvasAR* tile = pSkin[size_t(i)];
        tile->AutoRedraw();
        tile->Cls();
        int32_t bar = Resource::OPT_NORMAL;
        if (NowSkin == i + 1) {
            Colour(lblSkinType[size_t(i)], palette.color(QPalette::HighlightedText));
            tile->setCursor(Qt::ArrowCursor);
            bar = Resource::OPT_SELECTED;
        } else {
            Colour(lblSkinType[size_t(i)], palette.color(QPalette::Text));
            HandCursor(tile);
        }
        if (auto g = tile->Graph()) Local::DrawOptListBar(*g, tile->width(), tile->height(), 13, bar);
        lblSkinType[size_t(i)]->show();
        const QImage& preview = Config::SkinPreview(i);
        if (!preview.isNull()) tile->DrawPicture(preview, 45, 2, 0, 0);
        if (i == SkinFrame() && pPage[kSkin]->hasFocus()) FrameTile(tile);
        tile->show();
        tile->Flush();
    }
    Colour(lblSkin[3], LinkColour());
    // The imported list is refreshed in the same call, so a choice among the tiles also takes the
    // check mark off an imported skin.
    ShowImportedSkins();
}

// Fills the path list and the visible rows in the same order, because CheckImportedSkin uses a row
// number as an index into ImportedSkinPaths. Sorting or filtering one of them alone would store
// the wrong skin.
void frmConfig::ShowImportedSkins() {
    const QString now = Local::PROF ? Local::PROF->NowSkin() : QString();
    ImportedSkinPaths.clear();
    if (Local::PROF)
        for (const core::FolderItem& skin : Skin::ImportedSkins(Local::PROF->SkinPath()))
            ImportedSkinPaths << skin.NativePath();
    // A skin the settings name from elsewhere (kept by an earlier version) is listed too.
    if (Skin::BuiltInName(now).isEmpty() && !now.isEmpty() && !ImportedSkinPaths.contains(now) && QFileInfo::exists(now))
        ImportedSkinPaths << now;
    // Clearing and refilling the list changes its current row and its selection. The list's
    // signals are held back until this method returns, so that none of this passes for a choice by
    // the user.
    const QSignalBlocker quiet(lstSkins);
    lstSkins->clear();
    for (const QString& path : ImportedSkinPaths) {
        auto* item = new QListWidgetItem(QFileInfo(path).completeBaseName(), lstSkins);
        item->setToolTip(path);
        // The flags leave out user checking: the check mark reports which skin is current and
        // cannot be toggled by itself.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        const bool current = path == now;
        item->setCheckState(current ? Qt::Checked : Qt::Unchecked);
        item->setSelected(current);
        if (current) lstSkins->setCurrentItem(item);
    }
    lstSkins->setVisible(!ImportedSkinPaths.isEmpty());
}

void frmConfig::CheckImportedSkin(int32_t row) {
    // A list without a current row gives -1, which is turned away here along with a row past the
    // end.
    if (row < 0 || row >= ImportedSkinPaths.size()) return;
    // Cleared before ShowSkins runs, or the last built-in tile would stay marked beside the
    // imported skin.
    NowSkin = 0;
    if (Local::PROF) Local::PROF->NowSkin(ImportedSkinPaths[row]);
    ShowSkins();
    cmdOK->setFocus();
}

bool frmConfig::lblLan_MouseDown(int32_t index, int32_t, int32_t) {
    if (index == 3) OpenLink(Local::PROF ? Local::PROF->LanguagesPage() : QString(), QStringLiteral("languages"));
    return false;
}

bool frmConfig::lblSkin_MouseDown(int32_t index, int32_t, int32_t) {
    if (index == 3) OpenLink(Local::PROF ? Local::PROF->SkinsPage() : QString(), QStringLiteral("skins"));
    return false;
}

// Stores the choice at once, before OK is pressed; cmdCancel_Action puts the old language back
// when the window was opened for the language alone. The whole page is shown again, since its
// title, texts and buttons are in the chosen language too.
void frmConfig::pLan_Click(int32_t index) {
    if (index < 0 || index >= int32_t(pLan.size())) return;
    NowLan = index + 1;
    if (Local::PROF) Local::PROF->Language(pLan[size_t(index)]->toolTip());
    if (Local::LAN) Local::LAN->CheckLanguage();
    ShowConfigPage(kLanguage);
    // The messages are taken after the page has been redrawn, so the boxes stand over a page that
    // already shows the new choice.
    if (Local::LAN)
        for (const QString& message : Local::LAN->TakeUntoldDamage()) Common::ErrInfoMsgBox(message);
    cmdOK->setFocus();
}

void frmConfig::pSkin_Click(int32_t index) { CheckSkin(index); }

void frmConfig::lblSkinType_MouseUp(int32_t index, int32_t, int32_t) { CheckSkin(index); }

// Tile and name label both end here. Index 1 makes NowSkin 2 and stores the second built-in name;
// the range test guards the lookup in SkinNames.
void frmConfig::CheckSkin(int32_t index) {
    NowSkin = index + 1;
    if (index >= 0 && index <= 2 && Local::PROF) Local::PROF->NowSkin(SkinNames()[size_t(index)]);
    ShowSkins();
    cmdOK->setFocus();
}

void frmConfig::scrColor_ValueChanged(int32_t index) {
    if (Local::NoAutoChange) return;
    txtColor[size_t(index)]->setText(QString::number(Config::HueOfSlider(scrColor[size_t(index)]->value())));
    // Painted at once, so the number keeps up with a dragged slider and does not wait for the
    // sample to be drawn.
    txtColor[size_t(index)]->repaint();
    ShowColorDemo();
}

// Brings slider, field and sample together after typing. A new value goes to the slider, whose
// change then rewrites the field, so the field ends up showing the hue the slider can hold and not
// the raw text.
void frmConfig::txtColor_LostFocus(int32_t index) {
    const int32_t hue = Config::HueOfText(txtColor[size_t(index)]->text());
    QSlider* slider = scrColor[size_t(index)];
    if (slider->value() == Config::SliderOfHue(hue)) {
        // The slider reports no change to its own value: the field is brought in line here.
        scrColor_ValueChanged(index);
        return;
    }
    slider->setValue(Config::SliderOfHue(hue));
}

void frmConfig::ShowColorDemo() {
    const QString skin = Local::PROF ? Local::PROF->NowSkin() : QString();
    // Stays -1 when the current skin is not a built-in one; the canvas is then cleared and left
    // blank.
    int32_t which = -1;
    for (int32_t k = 0; k < 3; ++k)
        if (skin == SkinNames()[size_t(k)]) which = k;
    pSkinHue->AutoRedraw();
    pSkinHue->Cls();
    if (which >= 0) {
        const QImage& sample = Config::SkinHueSample(which);
        if (!sample.isNull()) {
            const int32_t red = Config::HueOfSlider(scrColor[0]->value());
            const int32_t green = Config::HueOfSlider(scrColor[1]->value());
            const int32_t blue = Config::HueOfSlider(scrColor[2]->value());
            // With all three hues at zero the sample is shown as it is, without a copy or a pass
            // over its pixels.
            if (red == 0 && green == 0 && blue == 0) {
                pSkinHue->Picture(sample);
            } else {
                QImage copy(sample.size(), QImage::Format_ARGB32_Premultiplied);
                copy.fill(Qt::transparent);
                {
                    QPainter p(&copy);
                    p.drawImage(0, 0, sample);
                }
                // The reverse of the captions' tint in ShowLanguages: the factors stay at 1 and
                // the hues go in as the last three values.
                Common::TransColor(copy, 1.0f, 1.0f, 1.0f, red, green, blue);
                pSkinHue->Picture(copy);
            }
        }
    }
    pSkinHue->Flush();
}
