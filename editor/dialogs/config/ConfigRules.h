// The set-up window's rules that need no widgets: the speed test's passes and rating, the export
// check's picture, the hue numbers, the language tiles' places, where the diagnosis window stands,
// and the addresses of its two link lines.
#pragma once

#include "editor/foundation/clsLanguage.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>

namespace Config {

// ---- The speed test.
struct SpeedCount {
    int32_t frames = 0;     // frames drawn
    double seconds = 0.0;   // time taken
};
// Draws the sequence forward (frames 0 to F - 1) and back (F - 2 down to 1) like a ping-pong
// playback, reading the clock (seconds, never going back) only after each complete pass and
// stopping once more than one second has passed; at least one forward pass is always drawn. F is
// read again before each frame of a forward pass.
SpeedCount RunSpeedPasses(const std::function<int32_t()>& frameCount, const std::function<void(int32_t)>& draw,
                          const std::function<double()>& clock);
// Frames a second, rounded half up: CInt(frames / seconds); 0 for no time.
int32_t FramesPerSecond(const SpeedCount& count);
// The language key of the rating of F frames a second: "Poor" below 10, "Fair" to 29, "Good" to
// 59, "VeryGood" to 99, "Excellent" from 100.
QString RatingKey(int32_t framesPerSecond);
// The rating's colour, as the rating reads: red for "Poor", orange for "Fair", green from "Good".
QColor RatingColour(int32_t framesPerSecond);
// The language key of the sentence about the graphics card: "SpeedHA" with it; without it
// "SpeedNoHA" (which warns that the preview may be slow) where the rating is below "Good", and
// "SpeedNoHAFast" where the measured speed says otherwise.
QString AccelerationKey(bool accelerated, int32_t framesPerSecond);
// The time per frame shown on the speed page, in milliseconds (0 for no frames).
double MillisecondsPerFrame(const SpeedCount& count);

// ---- The export check.
// The drawable size of its two canvases (152 x 125 with their frame).
inline constexpr int32_t kExportCheckWidth = 150, kExportCheckHeight = 123;
// The exported frame as the check shows it: scaled smoothly to width x height, over white where it
// is transparent, opaque. The reference beside it is this picture of the sample's frame as the
// engine drew it at build time, so both sides are the same picture on a working machine.
QImage ExportCheckPicture(const QImage& exported, int32_t width = kExportCheckWidth,
                          int32_t height = kExportCheckHeight);

// ---- The hue page.
// A slider value (1 to 201) as its hue (-100 to 100) and back.
constexpr int32_t HueOfSlider(int32_t value) { return value - 101; }
constexpr int32_t SliderOfHue(int32_t hue) { return hue + 101; }
// The hue a typed text asks for: its leading number truncated toward zero (0 without one), held to
// -100 to 100.
int32_t HueOfText(const QString& text);

// ---- The language page.
// Tile i's top-left corner, from the first tile's: two columns of 14, 90 apart, 20 a row.
QPoint LanguageTilePlace(QPoint first, int32_t i);

// ---- The diagnosis window's place over the main window: centred in the band between the top of
// the main window's content and the top of its preview, never above the screen's top (0).
int32_t DiagnosisWindowTop(int32_t mainTop, int32_t previewTop, int32_t windowHeight);

// ---- The link lines: the address of the setting when it is an http or https address; for an
// empty setting, the section `section` of the help page `helpPage`; otherwise none (an empty URL).
QUrl LinkAddress(const QString& setting, const QUrl& helpPage, const QString& section);

// ---- Every text the window reads by a key it builds ("Lan" + i, "Speed" + i ...), with the keys
// of the ratings: sections "CONFIG" and "DIAGNOSE".
QList<LanguageKey> KeysItReads();

}  // namespace Config
