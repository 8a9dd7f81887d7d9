// Gestures played into the editor as a user makes them: the real engine on the off-screen OpenGL
// host, the Standard skin's controls on a shown main canvas, two key frames of real pictures at
// 100 % in the edit views, and a small script of presses, drags, releases, hovers and keys sent to
// the canvas's window. What the script leaves (dots, lines, selection, gesture state and undo
// history) is dumped as JSON.
//
// The script, one step a line ('#' starts a comment); points are pixels of the key frame shown in
// edit view v (0 or 1), turned into main-window pixels through the view's canvas:
//   move v x y          the pointer moves with no button held
//   press v x y         the primary button goes down (a hover to the point first)
//   rpress v x y        the secondary button goes down (a contextual click)
//   drag v x y          the pointer moves with the button held
//   release v x y       the button comes up
//   click v x y         move, press and release at the point
//   band v x1 y1 x2 y2  move, press, drag and release: a rubber band or a drag from one point to the other
//   shift down|up, alt down|up, ctrl down|up   a modifier key
//   key E|A|D|H|T|W     a tool key as the main window passes it on; key space down|up the hand
//   tool n | mode dot|line | sync add|jump|source|preview on|off
//   undo | redo | delete | cut | transform n            Edit menu commands
#pragma once

#include "editor/edit/clsEdit.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/bindings/OffscreenPreviewSurface.h"
#include "tests/editor/edit/EditFixture.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"
#include "platform/gl/OffscreenGLHost.h"

#include <QJsonObject>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace edittest {

// The host of the replays: the recording host, with the flash timer and the Edit menu's texts.
class ReplayHost : public RecordingEditHost {
public:
    QString menuText[2];
    void EditMenuText(int32_t item, const QString& text) override {
        if (item == 0 || item == 1) menuText[item] = text;
    }
    void StartFlashTimer() override { flashTimer = true; }
};

class GestureReplay : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    clsEdit& Edit() { return *Local::EDIT; }
    // Plays the script; a step that cannot be read fails the test.
    void Play(const QString& script);
    // What the editor holds now.
    QJsonObject Dump() const;
    // The dots of frame i as they stand, and the lines as "a-b".
    static std::vector<Local::KEYPOINT> Dots(int32_t i);
    static std::vector<QString> Lines(int32_t i);
    // Dots put straight into both frames (paired), with the engine told.
    void SeedDots(const std::vector<std::pair<float, float>>& dots);
    void SeedLines(const std::vector<std::pair<int32_t, int32_t>>& lines);
    // The main-window pixel of frame point (x, y) of edit view v.
    QPoint WindowPoint(int32_t v, float x, float y) const;

    bool mPressTaken = false;  // the last press was taken (its release will come)
    int mEvents[4] = {};       // presses, drag steps, releases and hovers the editor heard

private:
    void Step(const QStringList& words);
    void Mouse(const QString& what, int32_t v, float x, float y, Qt::MouseButton button);
    void Modifier(Qt::Key key, Qt::KeyboardModifier flag, bool down);

    gl::OffscreenGLHost mGL;
    Declares::OffscreenPreviewSurface mSurface{mGL};
    bool mStarted = false;
    profiletest::ProfileSandbox mSandbox;
    std::shared_ptr<ReplayHost> mEditHost = std::make_shared<ReplayHost>();
    std::unique_ptr<UIMainCanvas> mCanvas;
    Qt::KeyboardModifiers mModifiers;
    Qt::MouseButton mHeld = Qt::NoButton;

protected:
    ReplayHost& Host() { return *mEditHost; }
};

}  // namespace edittest
