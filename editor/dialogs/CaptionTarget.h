// The three things a caption belongs to, as the caption dialog works on them (Local.EditCaptionFor):
// 0 the key frame of edit view clsEdit.EditIndex, 1 the current sequence, 2 the movie. Each names
// its caption record and frame size, draws the picture the caption lies on, and takes a changed
// caption; the key frame also has a caption work picture in the engine that the dialog releases.
#pragma once

#include "editor/project/records/CaptionPack.h"

#include "editor/dialogs/DialogTarget.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace Declares {
class EnginePicture;
}

class CaptionTarget : public DialogTarget {
public:
    // The target's own caption record, none when it has none.
    virtual std::shared_ptr<CaptionPack> Record() const = 0;
    // The picture the caption lies on, without the caption being edited, scaled into w x h at the
    // picture's origin. For a key frame this makes its caption work picture first.
    virtual void DrawBackground(Declares::EnginePicture& picture, int32_t w, int32_t h) = 0;
    // The caption given to the target (its record takes the values, or the caption itself when it
    // had none), the engine told, and the editor's views and changed state brought up to date.
    virtual void Apply(const std::shared_ptr<CaptionPack>& caption) = 0;
    // Leaving without a change: the key frame's caption work picture is released without keeping.
    virtual void Drop() {}

protected:
    CaptionTarget() : DialogTarget(QStringLiteral("CAPTION"), "caption") {}
};

// The target Local.EditCaptionFor names, read now; none for any other value or a missing key frame.
std::unique_ptr<CaptionTarget> MakeCaptionTarget(int32_t editCaptionFor);
