// Decoding frame files, on the caller's thread or ahead on the workers.
#include "player/FramePrefetch.h"

#include "player/PackageIndex.h"

#include <QColorSpace>
#include <QImageReader>

#include <algorithm>
#include <chrono>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace player {

QImage DecodeFrameFile(const QString& path) {
    QImageReader reader(path);
    reader.setAllocationLimit(int(kMaxPictureBytes >> 20) + 1);
    // A picture stands as its file says (a phone's photo stored on its side, with its orientation).
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    const bool sizeFits = !size.isValid() || (size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide &&
                                              int64_t(size.width()) * size.height() <= kMaxPictureBytes / 4);
    if (!sizeFits) return QImage();
    QImage picture = reader.read();
    if (picture.isNull()) return picture;
    if (picture.colorSpace().isValid() && picture.colorSpace() != QColorSpace(QColorSpace::SRgb))
        picture.convertToColorSpace(QColorSpace(QColorSpace::SRgb));
    const QImage::Format format = picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (picture.format() != format) picture.convertTo(format);
    return picture;
}

FramePrefetch::FramePrefetch(int capacity) : mCapacity(std::max(capacity, 0)) {
    mPool.setMaxThreadCount(std::max(mCapacity, 1));
#if defined(__GLIBC__)
    // A frame is made on a worker and freed on the window's thread. With a heap for each thread the
    // memory of freed frames stayed in the workers' heaps and the player held nearly twice its frame
    // budget; with one heap a freed frame's memory is what the next frame takes.
    if (mCapacity > 0) mallopt(M_ARENA_MAX, 1);
#endif
}

FramePrefetch::~FramePrefetch() { mPool.waitForDone(); }

void FramePrefetch::Start(int64_t n, const QString& path) {
    DropEnded();
    if (Has(n) || Count() >= mCapacity) return;
    auto promise = std::make_shared<std::promise<QImage>>();
    mStarted.emplace(n, promise->get_future().share());
    mPool.start([promise, path] {
        try {
            promise->set_value(DecodeFrameFile(path));
        } catch (...) {
            promise->set_value(QImage());
        }
    });
}

std::optional<QImage> FramePrefetch::Take(int64_t n) {
    const auto it = mStarted.find(n);
    if (it == mStarted.end()) return std::nullopt;
    QImage picture = it->second.get();
    mStarted.erase(it);
    return picture;
}

void FramePrefetch::KeepOnly(const std::vector<int64_t>& keep) {
    for (auto it = mStarted.begin(); it != mStarted.end();) {
        if (std::find(keep.begin(), keep.end(), it->first) != keep.end()) {
            ++it;
            continue;
        }
        mLeaving.push_back(std::move(it->second));
        it = mStarted.erase(it);
    }
    DropEnded();
}

void FramePrefetch::DropEnded() {
    const auto ended = [](const std::shared_future<QImage>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    mLeaving.erase(std::remove_if(mLeaving.begin(), mLeaving.end(), ended), mLeaving.end());
}

}  // namespace player
