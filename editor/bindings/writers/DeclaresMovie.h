// The movie writer of Declares: frames drawn through the engine into a picture of the movie's size
// and written as a QuickTime or MPEG-4 movie (H.264, or ProRes 4444 with alpha) through FFmpeg, with
// the sound chosen by libMorphSaveMOVSound. One movie at a time; its state lives here between calls.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QSize>
#include <QString>

#include <cstdint>

namespace Declares {

// Whether the system has the encoder of the movie's codec (true for ProRes 4444, false for H.264);
// FFmpeg is asked unless a test has put in its own answer.
extern bool (*MovieEncoderPresent)(bool proRes);

// ---- The writer's state.
// The movie's sound file; empty: the movie has no sound. Set by libMorphSaveMOVSound, cleared by End
// and by a Start that fails.
extern core::FolderItem avfAudioFile;
// The converted sound in the private temporary folder, when there is one; deleted by End and by a
// Start that fails.
extern core::FolderItem avfAudioFileTempWAV;
// The index, from 0, of the frame being written: the caller sets it before every frame step; End
// takes it as the index of the last frame. Start sets it to 0.
extern int32_t avfExportPosition;

// Opens the movie: the container by clsProfile::MOVFormat (0 QuickTime, 1 MPEG-4), whatever the file's
// name; ProRes 4444 when MOVFormat is 0 and MOVOptions is on, otherwise H.264 at the average bit rate
// of the size, `quality` and clsProfile::MOVRate. The frame total and the rate are not read (the rate
// comes from the settings). 1 ready, 0 failed, -1 failed because the system's FFmpeg lacks the
// encoder of the codec (libx264 or prores_ks): the caller then shows the movie-writer notice. A failed
// Start leaves the writer idle, the sound choice dropped and its temporary file deleted. A null file
// raises std::invalid_argument.
int32_t libMorphSaveMOVStart(const core::FolderItem& file, int32_t width, int32_t height, int32_t frameTotal,
                             int32_t rate, int32_t quality);
int32_t libImagePackMOVStart(const core::FolderItem& file, int32_t width, int32_t height, int32_t frameTotal,
                             int32_t rate, int32_t quality);
// The size a movie asked for at width x height is written at with the settings as they stand: an
// odd side of an H.264 movie grows by one (ProRes keeps every size).
QSize MovieWrittenSize(int32_t width, int32_t height);

// Opens the movie of a web page as libMorphSaveMOVStart opens a movie, whatever the movie settings
// say: MPEG-4 with H.264 in 4:2:0 (an odd side grows by one repeated column or row), `rate` frames a
// second for its frame times, and the index before the frames, so browsers play it as it loads.
int32_t libMorphSaveWebMovieStart(const core::FolderItem& file, int32_t width, int32_t height, int32_t rate,
                                  int32_t quality);

// Appends frame avfExportPosition, shown from trunc((600 / MOVRate) x avfExportPosition) / 600 s: the
// morph view's rendered frame, or the picture file, drawn over the whole movie picture (cleared first:
// transparent for ProRes, black for H.264). False when no movie is open, the picture file could not
// be read (its reason is the engine's, libImageFileFailure) or the frame could not be encoded or
// written; a binding failure passes out.
bool libMorphSaveMOVFrame();
bool libImagePackMOVFrame(const core::FolderItem& file);

// Ends the movie after frame avfExportPosition (the file argument is not used: the writer holds its
// file). With `abort` the file is left unfinished and the result is false. Always back to idle, the
// sound choice cleared and the temporary sound file deleted; avfExportPosition keeps its value.
bool libImagePackMOVEnd(const core::FolderItem& file, bool abort);

// Whether a movie is open: Start succeeded and End has not run since.
bool MovieWriterStarted();
// Why the last Start, frame step or End failed; empty after a success. The failure's reason is noted
// for the export's message too (ExportReason.h), in the system's words when the system refused.
QString MovieWriterError();

}  // namespace Declares
