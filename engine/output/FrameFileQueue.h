// Still frames written on worker threads: while an image sequence is exported, each rendered frame is
// handed to a few threads that encode and write it, so that rendering goes on meanwhile. The queue
// shares the rendered picture instead of copying it; the renderer draws the next frame in another
// (see MorphView::WritableRenderImage), and pictures written are kept for that. Only a few frames are
// in flight at once; a frame that cannot be written fails the queue, which then takes no more frames,
// and when the queue ends the frames queued after the one that failed are not left on the disk, on
// whichever thread they were written and whenever: the sequence on the disk is the frames before it.
#pragma once

#include "engine/image/MemImage.h"
#include "platform/imageio/PictureWriters.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Writes a picture in a still format (0 BMP, 1 JPEG, 2 TIFF, 3 PNG, 4 TGA, 5 GIF) into a sink, or as
// a file whole or not at all.
bool WriteStillPicture(const PixelView& picture, int32_t format, int dpi, int quality, ByteSink& out);
bool WriteStillFile(const std::string& path, const PixelView& picture, int32_t format, int dpi, int quality);

class FrameFileQueue {
public:
    // `workers` threads (at least one) and at most `inFlight` frames queued or being written.
    FrameFileQueue(int workers, int inFlight);
    // Drops the frames not yet started and waits for those being written.
    ~FrameFileQueue();
    FrameFileQueue(const FrameFileQueue&) = delete;
    FrameFileQueue& operator=(const FrameFileQueue&) = delete;

    // Queues the file of `picture`, a view of `image`'s pixels, waiting while the queue is full. The
    // queue holds the image until the file is written; nobody may draw in it meanwhile. False, and
    // nothing queued, when an earlier frame failed.
    bool Share(const std::string& path, std::shared_ptr<MemImage> image, const PixelView& picture, int32_t format,
               int dpi, int quality);
    // A picture of this size that was written and is held by nobody else, for the next frame; none
    // when there is none.
    std::shared_ptr<MemImage> Spare(int32_t width, int32_t height);
    // Waits until every queued frame is written; true when all of them were. After a failure the
    // files of the frames queued after the first that failed are removed.
    bool Finish();
    // Drops the frames not yet started and waits for those being written; the files written stay,
    // but after a failure those of the frames queued after the first that failed.
    void Abandon();

    // The sizes for this machine: a thread for each core but the one that renders, a few at most.
    static int DefaultWorkers();

private:
    struct Job {
        uint64_t order;  // frames are counted as they are queued
        std::string path;
        std::shared_ptr<MemImage> image;
        PixelView view;
        int32_t format;
        int dpi;
        int quality;
    };
    void Work();
    void Stop();
    // With the lock held: the files written of the frames queued after the first that failed, taken
    // from the list, to be removed once the lock is let go.
    std::vector<std::string> TakeFilesAfterFailure();
    static void RemoveFiles(const std::vector<std::string>& paths);

    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<Job> mJobs;
    std::vector<std::shared_ptr<MemImage>> mSpare;  // pictures written and held by nobody else
    int mBusy = 0;
    int mInFlight;
    uint64_t mNextOrder = 0;
    std::set<uint64_t> mUnfinished;  // frames queued or being written
    // Frames written that a frame queued before them may still fail; only those, as a frame can fail
    // only while it is unfinished.
    std::deque<std::pair<uint64_t, std::string>> mWritten;
    uint64_t mFailedOrder = UINT64_MAX;  // the first frame that failed
    bool mFailed = false;
    bool mStopping = false;
    std::vector<std::thread> mThreads;
};

// The queue of the image sequence being exported, while MorphSaveBMPQueueStart's queue is open.
extern std::unique_ptr<FrameFileQueue> StillFrameQueue;
