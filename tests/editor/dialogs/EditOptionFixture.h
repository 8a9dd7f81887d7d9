// The options window's bench: the project dialogs' bench with two key frames in the edit views and a
// preview made, the engine's largest movie set, and helpers that open the window, answer the colour
// chooser it opens, and read what reached the settings.
#pragma once

#include "editor/dialogs/frmEditOption.h"
#include "tests/editor/dialogs/DialogFixture.h"

#include <QString>

#include <functional>
#include <memory>

class frmChooseRGBA;

namespace dialogtest {

class EditOptionFixture : public DialogFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The window made (its opening run) and shown.
    void Open();
    // A click on colour swatch i; while the chooser is open, `answer` acts in it.
    void ClickSwatch(int i, const std::function<void(frmChooseRGBA&)>& answer);
    // Answers for ClickSwatch: OK on the chooser with its colour set to argb (its fields typed), or
    // Cancel after typing a colour.
    static std::function<void(frmChooseRGBA&)> ChooseOk(uint32_t argb);
    static std::function<void(frmChooseRGBA&)> ChooseCancel();
    // A press on dot-style preview i at x.
    void PressDot(int i, int x);
    // Number field i typed and left for the Cancel button.
    void TypeField(int i, const QString& text);
    // The same on the field's own tab; the field's text afterwards.
    QString FieldAfter(int i, const QString& text);
    // The settings written back as at exit and read again, as at the next start.
    void Restart();

    std::unique_ptr<frmEditOption> W;
    int32_t mMaxWidth = 0, mMaxHeight = 0;
    bool mShowGrid = false;
};

}  // namespace dialogtest
