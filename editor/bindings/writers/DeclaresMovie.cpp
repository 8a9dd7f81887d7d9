// The movie writer: its state, Start, the two frame steps and End, over media::MovieWriter.
#include "editor/bindings/writers/DeclaresMovie.h"

#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/bindings/ExportReason.h"
#include "editor/foundation/CommonFolders.h"
#include "editor/foundation/FileReason.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "platform/media/MovieTimes.h"
#include "platform/media/MovieVideoEncoder.h"
#include "platform/media/MovieWriter.h"
#include "platform/media/SoundDecoder.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Declares {

core::FolderItem avfAudioFile;
core::FolderItem avfAudioFileTempWAV;
int32_t avfExportPosition = 0;

namespace {

// The movie being written: the file's writer and the size of its frames.
struct MovieState {
    std::unique_ptr<media::MovieWriter> fileWriter;
    int32_t width = 0;
    int32_t height = 0;
    bool proRes = false;
    int32_t rate = 1;  // frames a second, as the encoder was opened with
    QString error;
};

MovieState& Movie() {
    static MovieState state;
    return state;
}

// Back to idle: the writer and its picture released, the sound choice dropped, its temporary file
// deleted. The last error stays.
void Clear() {
    MovieState& m = Movie();
    m.fileWriter.reset();
    avfAudioFile = core::FolderItem();
    if (!avfAudioFileTempWAV.IsNull()) Common::ForceDeleteFile(avfAudioFileTempWAV);
    avfAudioFileTempWAV = core::FolderItem();
}

// The reason an export message gives for the writer's failure: the system's words when the system
// refused, else the writer's.
QString WriterReason(const media::MovieWriter& writer) {
    if (writer.ErrorNumber() != 0) return Common::SystemReason(writer.ErrorNumber());
    return QString::fromStdString(writer.Error());
}

// Keeps the writer's failure: its whole text for MovieWriterError, its reason for the message.
void WriterFailed(const media::MovieWriter& writer) {
    Movie().error = QString::fromStdString(writer.Error());
    NoteExportReason(WriterReason(writer));
}

// The start's failure: `reason` for MovieWriterError, `said` (the reason itself when empty) for the
// export message.
int32_t FailStart(const QString& reason, int32_t result = 0, const QString& said = QString()) {
    Clear();
    Movie().error = reason;
    NoteExportReason(said.isEmpty() ? reason : said);
    return result;
}

// ProRes 4444 is written for a QuickTime movie with the movie options on, else H.264.
bool WritesProRes(const clsProfile& prof) { return prof.MOVFormat() == 0 && prof.MOVOptions(); }

media::MovieVideoCodec CodecOf(bool proRes) {
    return proRes ? media::MovieVideoCodec::ProRes4444 : media::MovieVideoCodec::H264;
}

bool FFmpegHasEncoder(bool proRes) {
    return media::VideoEncoderPresent(CodecOf(proRes));
}

// The movie's sound as the track takes it; nothing when there is none or it cannot be read (the
// movie is then written without sound).
media::SoundSamples MovieSound() {
    media::SoundSamples sound;
    if (avfAudioFile.IsNull()) return sound;
    const core::FolderItem& from = avfAudioFileTempWAV.IsNull() ? avfAudioFile : avfAudioFileTempWAV;
    media::SoundRequest request;
    request.rate = media::kMovieSoundRate;
    request.channels = media::kMovieSoundChannels;
    if (!media::DecodeSound(from.EncodedPath().toStdString(), request, sound)) sound = media::SoundSamples{};
    return sound;
}

// Hands the writer a frame that `fill` writes into a picture of the movie's size: every pixel, or
// false when it did not, in which case `draw` draws it over the picture cleared to the movie's ground.
bool AppendFrame(const std::function<bool(EnginePicture&)>& fill,
                 const std::function<void(EnginePicture&, int32_t, int32_t)>& draw) {
    MovieState& m = Movie();
    if (!m.fileWriter) {
        m.error = QStringLiteral("no movie is open");
        return false;
    }
    // A writer that met its failure on its own thread, after it took the frame before, says why.
    if (!m.fileWriter->IsOpen()) {
        WriterFailed(*m.fileWriter);
        return false;
    }
    // The frame is written straight into a picture that the writer hands out and takes over without
    // a copy: as it stands when the whole frame is read into it, else cleared for drawing on.
    const uint32_t ground = m.proRes ? 0u : 0xFF000000u;
    std::vector<uint8_t> pixels;
    try {
        pixels = fill ? m.fileWriter->FrameBufferToFill() : m.fileWriter->FrameBuffer(ground);
    } catch (const std::exception&) {
        m.error = QStringLiteral("out of memory");
        NoteExportReason(m.error);
        return false;
    }
    {
        EnginePicture picture(pixels.data(), m.width, m.height, m.width * 4);
        if (!fill || !fill(picture)) {
            if (fill) std::fill_n(reinterpret_cast<uint32_t*>(pixels.data()), pixels.size() / 4, ground);
            libImageSetViewHeight(m.height);
            draw(picture, m.width, m.height);
        }
    }
    const int64_t time = media::MovieFrameTime(m.rate, avfExportPosition);
    if (!m.fileWriter->AddFrame(std::move(pixels), time)) {
        WriterFailed(*m.fileWriter);
        return false;
    }
    m.error.clear();
    return true;
}

}  // namespace

bool (*MovieEncoderPresent)(bool proRes) = FFmpegHasEncoder;

namespace {

// Opens the movie `format` describes (its size from width and height, its bit rate from `quality`).
int32_t StartMovie(const core::FolderItem& file, int32_t width, int32_t height, int32_t quality, media::MovieFormat format) {
    if (file.IsNull()) throw std::invalid_argument("libMorphSaveMOVStart: no movie file");
    MovieState& m = Movie();
    // A movie left open by an earlier Start is dropped; the sound chosen for this one stays.
    m.fileWriter.reset();
    if (width < 1 || height < 1) return FailStart(QStringLiteral("the movie has no pixels"));
    m.proRes = format.codec == media::MovieVideoCodec::ProRes4444;
    // The rate of the whole movie: a setting changed while it is written cannot break its times.
    m.rate = std::max(format.frameRate, 1);
    format.frameRate = m.rate;
    format.width = width;
    format.height = height;
    format.bitRate = media::MovieBitRate(width, height, quality, m.rate);

    if (!MovieEncoderPresent(m.proRes))
        return FailStart(m.proRes ? QStringLiteral("no encoder prores_ks") : QStringLiteral("no encoder libx264"), -1);

    // The frames are drawn into pictures of this size.
    if (QImage(width, height, QImage::Format_ARGB32_Premultiplied).isNull())
        return FailStart(QStringLiteral("the movie picture is too large"));
    m.width = width;
    m.height = height;
    m.fileWriter = std::make_unique<media::MovieWriter>();
    if (!m.fileWriter->Open(file.EncodedPath().toStdString(), format, MovieSound())) {
        const QString said = WriterReason(*m.fileWriter);
        return FailStart(QString::fromStdString(m.fileWriter->Error()), 0, said);
    }
    avfExportPosition = 0;
    m.error.clear();
    return 1;
}

}  // namespace

int32_t libMorphSaveMOVStart(const core::FolderItem& file, int32_t width, int32_t height, int32_t frameTotal,
                             int32_t rate, int32_t quality) {
    (void)frameTotal;
    (void)rate;
    if (file.IsNull()) throw std::invalid_argument("libMorphSaveMOVStart: no movie file");
    // A start that fails leaves the writer idle, a movie left open by an earlier Start dropped.
    if (!Local::PROF) return FailStart(QStringLiteral("no settings"));
    const clsProfile& prof = *Local::PROF;
    media::MovieFormat format;
    format.container = prof.MOVFormat() == 1 ? media::MovieContainer::Mpeg4 : media::MovieContainer::QuickTime;
    format.codec = CodecOf(WritesProRes(prof));
    format.frameRate = prof.MOVRate();
    return StartMovie(file, width, height, quality, format);
}

int32_t libMorphSaveWebMovieStart(const core::FolderItem& file, int32_t width, int32_t height, int32_t rate,
                                  int32_t quality) {
    media::MovieFormat format;
    format.container = media::MovieContainer::Mpeg4;
    format.codec = media::MovieVideoCodec::H264;
    format.frameRate = rate;
    format.indexFirst = true;
    return StartMovie(file, width, height, quality, format);
}

int32_t libImagePackMOVStart(const core::FolderItem& file, int32_t width, int32_t height, int32_t frameTotal,
                             int32_t rate, int32_t quality) {
    return libMorphSaveMOVStart(file, width, height, frameTotal, rate, quality);
}

bool libMorphSaveMOVFrame() {
    // The rendered frame read straight into the writer's picture is the frame drawn over the movie's
    // ground: the encoder takes no alpha from an H.264 frame, and over transparent black ProRes keeps
    // the frame's own (without the drawing's pass over the whole picture on the rendering thread).
    return AppendFrame([](EnginePicture& pic) { return libMorphRenderFrameRead(pic); },
                       [](EnginePicture& pic, int32_t w, int32_t h) { libMorphRenderFrameShow(pic, 0, 0, w, h); });
}

QSize MovieWrittenSize(int32_t width, int32_t height) {
    const media::MovieVideoCodec codec = CodecOf(Local::PROF && WritesProRes(*Local::PROF));
    return {media::CodedSide(width, codec), media::CodedSide(height, codec)};
}

bool libImagePackMOVFrame(const core::FolderItem& file) {
    // A picture that cannot be read is no frame: the movie is not made of a black one.
    bool drawn = true;
    const bool added = AppendFrame(
        nullptr, [&file, &drawn](EnginePicture& pic, int32_t w, int32_t h) { drawn = libImageShow(pic, 0, 0, w, h, file); });
    if (added && !drawn) {
        Movie().error = QStringLiteral("the picture cannot be read");
        return false;
    }
    return added;
}

bool libImagePackMOVEnd(const core::FolderItem& file, bool abort) {
    (void)file;
    MovieState& m = Movie();
    bool finished = false;
    if (abort) {
        m.error = QStringLiteral("the movie was dropped");
    } else if (!m.fileWriter) {
        m.error = QStringLiteral("no movie is open");
    } else if (!m.fileWriter->IsOpen()) {
        WriterFailed(*m.fileWriter);
    } else {
        finished = m.fileWriter->Finish(media::MovieFrameTime(m.rate, int64_t(avfExportPosition) + 1));
        if (finished)
            m.error.clear();
        else
            WriterFailed(*m.fileWriter);
    }
    Clear();
    return finished;
}

bool MovieWriterStarted() {
    const MovieState& m = Movie();
    return m.fileWriter && m.fileWriter->IsOpen();
}

QString MovieWriterError() { return Movie().error; }

}  // namespace Declares
