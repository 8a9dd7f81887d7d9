// Picture-file wrappers: file URLs in, sizes out by reference.
#include "editor/bindings/DeclaresPictureFile.h"

#include "editor/bindings/DeclaresBinding.h"

namespace Declares {

// Wrappers that take a file turn it into a UTF-8 link with LinkName and keep those bytes in a
// local, because the pointer from constData() must stay valid through the engine call. Sizes
// travel as pointers to the caller's own variables, and the bool wrappers pass the engine's
// integer answer through Truth. The drawing wrappers hand over the picture's Target(); the words
// for a failure are fetched separately, by libImageFileFailure.
void libImageSetViewHeight(int32_t height) { BV_BIND(ImageSetViewHeight)(height); }

bool libImageFileInfo(const core::FolderItem& file, int32_t& width, int32_t& height) {
    const QByteArray url = LinkName(file).toUtf8();
    return Truth(BV_BIND(ImageFileInfo)(url.constData(), &width, &height));
}

bool libImageFileFullInfo(const core::FolderItem& file, int32_t& width, int32_t& height, bool& alpha,
                          int32_t& videoFrames) {
    const QByteArray url = LinkName(file).toUtf8();
    // The engine writes a byte, not a C++ bool, so the flag passes through a local. Starting at 0,
    // it makes alpha false when the call leaves it untouched.
    uint8_t hasAlpha = 0;
    const int32_t result = BV_BIND(ImageFileFullInfo)(url.constData(), &width, &height, &hasAlpha, &videoFrames);
    alpha = hasAlpha != 0;
    return Truth(result);
}

void libImageFileComing(const core::FolderItem& file) {
    const QByteArray url = LinkName(file).toUtf8();
    BV_BIND(ImageFileComing)(url.constData());
}

void libImageFilesComingDone() { BV_BIND(ImageFilesComingDone)(); }

bool libImageFileResize(const core::FolderItem& source, const core::FolderItem& destination, const QString& format,
                        int32_t& width, int32_t& height) {
    const QByteArray from = LinkName(source).toUtf8();
    const QByteArray to = LinkName(destination).toUtf8();
    const QByteArray kind = Utf8Text(format);
    auto resize = BV_BIND(ImageFileResize);
    return Truth(resize(from.constData(), to.constData(), kind.constData(), &width, &height));
}

void libImageFileResizedSize(int32_t width, int32_t height, int32_t& maxWidth, int32_t& maxHeight) {
    auto resized = BV_BIND(ImageFileResizedSize);
    resized(width, height, &maxWidth, &maxHeight);
}

QString libImageFileFailure() {
    auto failure = BV_BIND(ImageFileFailure);
    QByteArray text(256, '\0');
    int32_t length = failure(text.data(), int32_t(text.size()));
    // The length is taken as that of the whole text without its closing zero. 255 still fits the
    // first 256 bytes; 300 does not, so the buffer grows to 301 and a second call fetches the text
    // again.
    if (length >= text.size()) {
        text.resize(length + 1);
        length = failure(text.data(), int32_t(text.size()));
    }
    // Cuts off the unused zero bytes. A negative length gives an empty string, and a length beyond
    // the buffer is held to its size less one.
    text.truncate(qMax(0, qMin(length, int32_t(text.size()) - 1)));
    return QString::fromUtf8(text);
}

bool libImageShow(EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h, const core::FolderItem& file) {
    const QByteArray url = LinkName(file).toUtf8();
    auto show = BV_BIND(ImageShow);
    return Truth(show(pic.Target(), x, y, w, h, url.constData()));
}

bool libImageShowThumb(EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h, const core::FolderItem& file,
                       int32_t& width, int32_t& height) {
    const QByteArray url = LinkName(file).toUtf8();
    auto show = BV_BIND(ImageShowThumb);
    return Truth(show(pic.Target(), x, y, w, h, url.constData(), &width, &height));
}

void libImageShowThumb(EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h, const core::FolderItem& file) {
    // The size lands in two locals and the result is dropped; a caller that must know of a failure
    // uses the overload with width and height.
    int32_t width = 0;
    int32_t height = 0;
    libImageShowThumb(pic, x, y, w, h, file, width, height);
}

void libImageReleaseIdleMemory() { BV_BIND(ImageReleaseIdleMemory)(); }

}  // namespace Declares
