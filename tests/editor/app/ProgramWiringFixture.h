// The running editor as main() starts it, on the real engine: the program's own wiring
// (App::AttachEditorParts) with a user who has answered the set-up window and opens two pictures,
// and the user's ways in: menu items, skinned controls and the edit views' mouse.
#pragma once

#include "editor/app/MenuMain.h"
#include "tests/editor/app/AppSandbox.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <string>

namespace apptest {

class ProgramWiring : public AppSandbox {
protected:
    void SetUp() override;

    // The editor started with two pictures, of 160 x 120 and 200 x 100 unless given, as launch
    // documents.
    void StartWithTwoPictures(QSize first = {160, 120}, QSize second = {200, 100});
    // A picture of one colour in the sandbox; its path.
    QString Picture(const std::string& name, int width, int height);

    App::MenuMain& Bar();
    // Item `index` of the item array `name` chosen in the menu bar, its enabling brought up to date
    // as opening the menu does.
    void Choose(const char* name, int32_t index);
    // A click in the middle of skinned control `id`, through the main window's canvas.
    void Click(int32_t id);
    // The middle of skinned control `id` in canvas pixels.
    QPoint Middle(int32_t id) const;
    // A press and release of `button` at canvas point p, after the pointer moved there with no
    // button held, as Qt delivers them to the main window's canvas.
    void ClickCanvas(QPoint p, Qt::MouseButton button = Qt::LeftButton);
    // A left-button drag on the canvas from one point to another, in a few steps.
    void DragCanvas(QPoint from, QPoint to);
    // The canvas point of edit view `view` (0 or 1) that lies (dx, dy) pixels from its middle.
    QPoint InEditView(int32_t view, int dx = 0, int dy = 0) const;
    // The canvas point that shows frame point (x, y) of edit view `view`.
    QPoint AtFramePoint(int32_t view, float x, float y) const;
    // Tools > Choose Skin..., the picture of skin `tile` (0 Standard, 1 MAC, 2 Blue) clicked and
    // OK pressed, as the user switches skins.
    void ChooseSkin(int32_t tile);
};

}  // namespace apptest
