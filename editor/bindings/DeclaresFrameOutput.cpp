// The frame-output wrappers: the still format from the file's extension, the writers' calls in order,
// and the SWF sound decoded here into one block of 16-bit samples.
#include "editor/bindings/DeclaresFrameOutput.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "platform/media/SoundDecoder.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>

namespace Declares {

// Only the text after the last dot counts, in lower case: "shot.v2.TIFF" is cut to "tiff" and
// gives 2. A name that ends in its dot leaves an empty extension, which matches nothing and falls
// through to 0.
int32_t StillFormatCode(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return 0;
    const QString extension = fileName.mid(dot + 1).toLower();
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg") || extension == QLatin1String("jpe"))
        return 1;
    if (extension == QLatin1String("tif") || extension == QLatin1String("tiff")) return 2;
    if (extension == QLatin1String("png")) return 3;
    if (extension == QLatin1String("tga")) return 4;
    if (extension == QLatin1String("gif")) return 5;
    return 0;
}

void libMorphSaveSetQuality(int32_t quality) { BV_BIND(MorphSaveSetQuality)(quality); }

void libMorphSaveBMPStart(const QString&, bool alpha32) { BV_BIND(MorphSaveBMPStart)(Flag(alpha32)); }

// The null check comes before anything reaches the engine. The format is taken from the file's
// name while the engine opens the link name, so the two are passed separately.
bool libMorphSaveBMPFrame(const core::FolderItem& file, int32_t resolution) {
    if (file.IsNull()) throw std::invalid_argument("nil file passed to libMorphSaveBMPFrame");
    const int32_t code = StillFormatCode(file.Name());
    // The bytes need a named variable: constData() points into it, and the pointer must stay good
    // until the engine call returns.
    const QByteArray url = LinkName(file).toUtf8();
    return Truth(BV_BIND(MorphSaveBMPFrame)(url.constData(), code, resolution));
}

bool libMorphSaveBMPQueueStart() { return Truth(BV_BIND(MorphSaveBMPQueueStart)()); }

bool libMorphSaveBMPQueueEnd(bool abandon) { return Truth(BV_BIND(MorphSaveBMPQueueEnd)(Flag(abandon))); }

void libMorphSaveGIFSetTrans(bool on, int32_t threshold) { BV_BIND(MorphSaveGIFSetTrans)(Flag(on), threshold); }

bool libMorphSaveGIFStart(const core::FolderItem& file, const QString&, int32_t pictures, bool looping, int32_t rate) {
    const QByteArray url = LinkName(file).toUtf8();
    return Truth(BV_BIND(MorphSaveGIFStart)(url.constData(), pictures, Flag(looping), rate));
}

bool libMorphSaveGIFFrame(int32_t repeat) { return Truth(BV_BIND(MorphSaveGIFFrame)(repeat)); }

bool libImagePackGIFStart(const core::FolderItem& file, int32_t width, int32_t height, int32_t pictures,
                          bool looping, int32_t rate, const QString&) {
    const QByteArray url = LinkName(file).toUtf8();
    return Truth(BV_BIND(ImagePackGIFStart)(url.constData(), width, height, pictures, Flag(looping), rate));
}

bool libImagePackGIFFrame(const core::FolderItem& file, int32_t repeat) {
    const QByteArray url = LinkName(file).toUtf8();
    return Truth(BV_BIND(ImagePackGIFFrame)(url.constData(), repeat));
}

bool libImagePackGIFEnd() { return Truth(BV_BIND(ImagePackGIFEnd)()); }

namespace {

// The start's answer as a Boolean; a refused link address is false, and `refusal` says why.
bool SwfStarted(int32_t answer, const QString& link, QString* refusal) {
    // Emptied before the answer is looked at, so a string reused from an earlier refused start
    // can't show that old reason again.
    if (refusal) refusal->clear();
    // Any answer other than the refusal code leaves `refusal` empty, so a caller that gets false
    // with an empty text knows the link was not the cause.
    if (answer != BV_SWF_LINK_REFUSED) return Truth(answer);
    if (refusal) {
        // Without loaded language tables a fresh clsLanguage supplies the text. The shared pointer
        // also keeps the tables alive while the text is formatted.
        std::shared_ptr<clsLanguage> language = Local::LAN ? Local::LAN : std::make_shared<clsLanguage>();
        *refusal = language->GetFormatStr(QStringLiteral("EXPORT"), QStringLiteral("LinkRefused"), link.trimmed());
    }
    return false;
}

}  // namespace

bool libMorphSaveSWFStart(int32_t frames, bool looping, bool bind, const QString& link, QString* refusal) {
    // The engine gets the link as UTF-8, while SwfStarted gets the link as typed, to quote it in
    // the refusal text.
    const QByteArray address = Utf8Text(link);
    return SwfStarted(BV_BIND(MorphSaveSWFStart)(frames, Flag(looping), Flag(bind), address.constData()), link,
                      refusal);
}

bool libMorphSaveSWFFrame(int32_t index) { return Truth(BV_BIND(MorphSaveSWFFrame)(index)); }

QString libSWFLinkAddress(const QString& link) {
    const QByteArray typed = Utf8Text(link);
    auto address = BV_BIND(SWFLinkAddress);
    // Called with no buffer, the engine only tells the address's length, in UTF-8 bytes rather
    // than characters. Zero or less gives the empty result.
    const int32_t length = address(typed.constData(), nullptr, 0);
    if (length <= 0) return QString();
    // One byte more than the text, for the terminating zero: a length of 20 makes a buffer of 21,
    // cut back to 20 before decoding.
    QByteArray text(length + 1, '\0');
    // The second call must report the length the buffer was sized for; any other answer gives an
    // empty string rather than a partial address.
    if (address(typed.constData(), text.data(), length + 1) != length) return QString();
    text.truncate(length);
    return QString::fromUtf8(text);
}

bool libImagePackSWFStart(int32_t frames, int32_t width, int32_t height, bool looping, bool bind, const QString& link,
                          QString* refusal) {
    const QByteArray address = Utf8Text(link);
    auto start = BV_BIND(ImagePackSWFStart);
    return SwfStarted(start(frames, width, height, Flag(looping), Flag(bind), address.constData()), link, refusal);
}

bool libImagePackSWFFrame(int32_t index, const core::FolderItem& file) {
    const QByteArray url = LinkName(file).toUtf8();
    // The engine takes the quality on the settings' own scale, 0 to 100.
    const int32_t quality = Local::PROF ? Local::PROF->JPEGQuality() : 75;
    return Truth(BV_BIND(ImagePackSWFFrame)(index, url.constData(), static_cast<float>(quality)));
}

bool libImagePackSWFEnd(int32_t frames, const core::FolderItem& file, int32_t rate, bool discard) {
    const QByteArray path = Utf8Text(file.NativePath());
    return Truth(BV_BIND(ImagePackSWFEnd)(frames, path.constData(), rate, Flag(discard)));
}

bool libMorphSaveSWFAddSound(const core::FolderItem& file, float seconds, int32_t fade, int32_t flags) {
    static_assert(std::endian::native == std::endian::little, "the samples cross as they lie in memory");
    // A null file just returns false here, where libMorphSaveBMPFrame throws.
    if (file.IsNull()) return false;
    media::SoundSamples sound;
    media::SoundRequest request;
    request.rate = kSwfSoundRate;
    request.channels = 0;  // channel 0 of a mono file, channels 0 and 1 of any other
    // Fitted to the movie, the sound is used up to the movie's length at most, repeated or not.
    if ((flags & 1) != 0 && seconds > 0) request.maxSeconds = double(seconds);
    if (!media::DecodeSound(file.EncodedPath().toStdString(), request, sound)) return false;
    // The engine takes the byte count as 32 bits, so the size is tested before the cast. Stereo at
    // 44100 Hz takes 176400 bytes a second, which reaches the limit after about 12,173 seconds.
    if (sound.Bytes() > std::numeric_limits<int32_t>::max()) return false;
    const auto bytes = static_cast<int32_t>(sound.Bytes());
    static const int16_t kNoSamples = 0;
    // An empty vector's data() may be null, so a static zero sample gives the engine a real
    // address even when there is no sound.
    const int16_t* samples = sound.samples.empty() ? &kNoSamples : sound.samples.data();
    auto add = BV_BIND(MorphSaveSWFAddSound);
    // Rate and channel count come from the decoded sound, since the request left the channels at
    // 0. The samples belong to `sound` and are freed when this function returns.
    return Truth(add(samples, bytes, sound.rate, sound.channels, fade, flags, seconds));
}

}  // namespace Declares
