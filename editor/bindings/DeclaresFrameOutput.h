// The frame-output wrappers of Declares: still pictures, animated GIF and SWF movies written by the
// engine from its last read-back frame or from picture files, and the SWF movie's sound.
#pragma once

#include "editor/bindings/DeclaresBinding.h"
#include "platform/framework/FolderItem.h"

#include <QString>

#include <cstdint>

namespace Declares {

// The still format the engine writes for a file name: by its extension, letter case ignored
// (bmp/dib 0, jpg/jpeg/jpe 1, tif/tiff 2, png 3, tga 4, gif 5); any other, or none, 0 (BMP).
int32_t StillFormatCode(const QString& fileName);

// ---- Stills: the quality and depth once, then one file per read-back frame.
void libMorphSaveSetQuality(int32_t quality);
// The frames written from now on keep their alpha (32 bits) or not (24 bits); the path is not used.
void libMorphSaveBMPStart(const QString& path, bool alpha32);
// Writes the engine's last read-back frame to the file, in the format its extension names, with the
// resolution in dots per inch (0 none). A null file raises std::invalid_argument.
bool libMorphSaveBMPFrame(const core::FolderItem& file, int32_t resolution);
// From the start to the end of a queue the engine encodes and writes the frames on worker threads:
// libMorphSaveBMPFrame is then true when the frame was taken, and the end, which waits for them all,
// true when every frame was written. With `abandon` the end drops the frames not yet started.
bool libMorphSaveBMPQueueStart();
bool libMorphSaveBMPQueueEnd(bool abandon);

// ---- Animated GIF: transparency, a start, frames and the end, which reports whether the file was
// finished. The comment is not written.
void libMorphSaveGIFSetTrans(bool on, int32_t threshold);
bool libMorphSaveGIFStart(const core::FolderItem& file, const QString& comment, int32_t pictures, bool looping,
                          int32_t rate);
// Adds the last read-back frame repeat + 1 times.
bool libMorphSaveGIFFrame(int32_t repeat);
bool libImagePackGIFStart(const core::FolderItem& file, int32_t width, int32_t height, int32_t pictures,
                          bool looping, int32_t rate, const QString& comment);
// Adds the picture file once, shown repeat + 1 frame times; false when it cannot be loaded.
bool libImagePackGIFFrame(const core::FolderItem& file, int32_t repeat);
bool libImagePackGIFEnd();

// ---- SWF movies: a start, an optional sound, frames by index and the end, which writes the file
// (or, with discard, only frees the movie) and reports whether the file was written.
// With bind, a link address the engine refuses (a scheme other than http, https or mailto; an address
// without one is a web page) makes the start false and, when `refusal` is given, puts there the
// language text (EXPORT/"LinkRefused") that tells the user why; it is emptied otherwise.
bool libMorphSaveSWFStart(int32_t frames, bool looping, bool bind, const QString& link, QString* refusal = nullptr);
bool libMorphSaveSWFFrame(int32_t index);
// The address a movie bound to the link opens ("https://" before one without a scheme), as the starts
// take it; empty when they refuse it.
QString libSWFLinkAddress(const QString& link);
bool libImagePackSWFStart(int32_t frames, int32_t width, int32_t height, bool looping, bool bind, const QString& link,
                          QString* refusal = nullptr);
// The picture file as frame `index`, encoded at the settings' JPEG quality.
bool libImagePackSWFFrame(int32_t index, const core::FolderItem& file);
bool libImagePackSWFEnd(int32_t frames, const core::FolderItem& file, int32_t rate, bool discard);

// Decodes the sound file in the editor (44100 Hz, channel 0 of a mono file, channels 0 and 1 of any
// other) and hands it to the SWF movie with the movie's length in seconds, the fades (tenths of a
// second: in in bits 0-7, out in bits 8-15) and the flags (1 fit, 2 repeat, 4 fade in, 8 fade out).
// False, and nothing bound, when the file cannot be read.
bool libMorphSaveSWFAddSound(const core::FolderItem& file, float seconds, int32_t fade, int32_t flags);

// The rate every sound is decoded to for the SWF movie: one the SWF format marks exactly.
constexpr int32_t kSwfSoundRate = 44100;

}  // namespace Declares
