// CurveEdit: the mouse editing of a timing curve's points on the curve window's edit box, without
// widgets: on the shared point editing, adding between the enclosing points, dragging within the
// neighbours and the box, and throwing a point out past a neighbour. The window hands it mapped
// canvas positions and applies the cursor and redraws that it asks for.
#pragma once

#include "editor/effects/CurvePointEdit.h"
#include "editor/project/records/CurvePack.h"

#include <cstdint>

class CurveEdit : public CurvePointEdit<CurvePack> {
public:
    int32_t ThrowPT = 0;      // the point, from 1, that the release removes; 0 none

    float ShowScale = 1;       // canvas pixels per curve unit
    int32_t ScaleHeight = 256; // the canvas's drawable height

    // Back to the idle state after the window loaded a curve.
    void Load();

    // Canvas pixels to curve units (y upwards).
    float MapX(int32_t x) const override;
    float MapY(int32_t y) const override;

    void PickObjectFromPoint(float x, float y) override;
    // Each answers true when the window must store and redraw the curve.
    bool MouseDrag(int32_t x, int32_t y);
    bool MouseUp(int32_t x, int32_t y);
    bool DeletePoint() override;

    // Makes a damaged record safe to edit and to send (see RepairPoints); a curve of fewer than two
    // points becomes the type's default. A sound record is left as it is.
    static bool Repair(CurvePack& curve, int32_t curveType);

private:
    bool AddPoint() override;
    // The picked point is a point of the list.
    bool PickValid() const;
};
