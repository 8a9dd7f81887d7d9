// Frame files decoded ahead of the loader on worker threads. The loader names the frames it takes
// next; each is decoded while the window shows the frames before it, and the loader takes the
// picture when the frame's turn comes, waiting only for a decode still under way. At most
// `Capacity()` pictures are decoded or waiting to be taken at once, those of frames no longer wanted
// included until their decodes have ended.
#pragma once

#include <QImage>
#include <QString>
#include <QThreadPool>

#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <vector>

namespace player {

// One frame file as the player shows it: sRGB, in RGB32 or, with transparency, premultiplied
// ARGB32. Null when the file cannot be read or its picture is larger than the player takes.
QImage DecodeFrameFile(const QString& path);

class FramePrefetch {
public:
    explicit FramePrefetch(int capacity);
    // Waits for the decodes under way.
    ~FramePrefetch();
    FramePrefetch(const FramePrefetch&) = delete;
    FramePrefetch& operator=(const FramePrefetch&) = delete;

    int Capacity() const { return mCapacity; }
    // Frames being decoded or waiting to be taken, and decodes no longer wanted that have not ended.
    int Count() const { return int(mStarted.size() + mLeaving.size()); }
    bool Has(int64_t n) const { return mStarted.count(n) != 0; }
    // Starts decoding frame n from the file unless it is started already or the capacity is used.
    void Start(int64_t n, const QString& path);
    // The picture of frame n (null when it cannot be shown), once its decode has ended; nothing
    // when frame n was not started.
    std::optional<QImage> Take(int64_t n);
    // Forgets the frames that are not in `keep`; a decode still under way ends unseen, keeping its
    // room until then.
    void KeepOnly(const std::vector<int64_t>& keep);

private:
    // Lets go of the decodes no longer wanted that have ended, and so of their pictures.
    void DropEnded();

    int mCapacity;
    QThreadPool mPool;
    std::map<int64_t, std::shared_future<QImage>> mStarted;
    std::vector<std::shared_future<QImage>> mLeaving;
};

}  // namespace player
