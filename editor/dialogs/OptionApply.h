// Writing the options window back into the settings, without widgets: the values the window holds,
// read from the settings when it opens, and ApplyChange's thirteen steps in their order with the
// refreshes each change asks of the editor. A refresh that fails ends the writing at its step;
// what was written before stays written.
#pragma once

#include "editor/foundation/records/LocalPoints.h"

#include <array>
#include <cstdint>

class clsProfile;

namespace EditOptions {

// The window's values as Apply reads them: working copies, numbers of the fields, check boxes and
// slider values, and the movie-size mode of the chosen row.
struct OptionValues {
    std::array<int32_t, 3> dotStyle{};
    std::array<uint32_t, 10> dotColor{};  // 0..2 the dot kinds, 3..9 TrackColor(0..6)
    bool multiColor = false;
    int32_t gridEvery = 0, gridSubdivisions = 0;
    Local::POINTAPI imageSizeLimit{}, frameShowSize{}, customSize{};
    int32_t previewRate = 0;    // the slider's value
    int32_t defaultFrames = 0;
    int32_t defaultSize = 0;    // a movie-size mode
    bool autoLoop = false, hardware = false, previewFilter = false;
    bool memoryProtect = false;
    int32_t memoryReserve = 0;  // the slider's value
    bool autoRecover = false;
    int32_t autoSaveEvery = 0;  // the slider's value
};

// The settings of the window as they stand in clsProfile (the controls' view of them).
OptionValues ReadOptions(const clsProfile& profile);

// What a changed setting asks of the editor.
class OptionEffects {
public:
    virtual ~OptionEffects() = default;
    virtual void ChangeDotStyle() = 0;
    virtual void ChangeTriangleStyle(int32_t index) = 0;
    virtual void ChangeGridStyle() = 0;
    // The thumbnail size changed: the current sequence redraws its frame view, and the frame
    // sequence view is laid out again when it is shown.
    virtual void FrameShowSizeChanged() = 0;
    // The play timer's period in milliseconds.
    virtual void PlayPeriod(int32_t milliseconds) = 0;
    // The movie's width (0 for an empty movie), its size mode, and setting the size mode.
    virtual int32_t MovieWidth() const = 0;
    virtual int32_t MovieSizeMode() const = 0;
    virtual void MovieSizeMode(int32_t mode) = 0;
    virtual void ReinitCreatePreview() = 0;
};

// ApplyChange: writes `values` into the settings in order. `gridSpace` and `subGrid` are the grid's
// spacing and subdivisions when the window opened.
void ApplyOptions(const OptionValues& values, int32_t gridSpace, int32_t subGrid, clsProfile& profile,
                  OptionEffects& effects);

}  // namespace EditOptions
