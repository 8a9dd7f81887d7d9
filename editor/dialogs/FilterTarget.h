// The three things a filter chain belongs to, as the filter dialog works on them (Local.EditFilterFor):
// 0 the key frame of edit view clsEdit.EditIndex, 1 the current sequence, 2 the movie. Each starts
// and ends the engine's filter preview, takes Local.EditFilter as its chain and draws its picture
// through that chain.
#pragma once

#include "editor/dialogs/DialogTarget.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace Declares {
class EnginePicture;
}

class FilterTarget : public DialogTarget {
public:
    // FilterStart: Local.EditFilter gets the target's own chain (repaired when damaged) and the
    // engine its filter preview picture. The engine's answer is not needed: without it only the
    // preview is missing.
    virtual void Start() = 0;
    // SetFilter: the target takes Local.EditFilter as its chain, and the engine with it.
    virtual void Set() = 0;
    // The target's picture through its chain into the w x h rectangle at the origin of `picture`.
    virtual void Show(Declares::EnginePicture& picture, int32_t w, int32_t h) = 0;
    // FilterEnd, with the main preview drawn again where the target asks for it.
    virtual void End() = 0;

protected:
    FilterTarget() : DialogTarget(QStringLiteral("FILTER"), "filter") {}
};

// The target Local.EditFilterFor names, read now; none for any other value.
std::unique_ptr<FilterTarget> MakeFilterTarget(int32_t editFilterFor);
