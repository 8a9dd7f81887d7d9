// Still frames written on worker threads: while an image sequence is exported, each rendered frame is
// copied and handed to a few threads that encode and write it, so that rendering goes on meanwhile.
// Only a few frames are in flight at once, and their copies are reused; a frame that cannot be written
// fails the queue, which then takes no more frames.
#pragma once

#include "platform/imageio/PictureWriters.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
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

    // Copies the picture and queues its file, waiting while the queue is full. False, and nothing
    // queued, when an earlier frame failed or memory runs out.
    bool Add(const std::string& path, const PixelView& picture, int32_t format, int dpi, int quality);
    // Waits until every queued frame is written; true when all of them were.
    bool Finish();
    // Drops the frames not yet started and waits for those being written; the files written stay.
    void Abandon();

    // The sizes for this machine: a thread for each core but the one that renders, a few at most.
    static int DefaultWorkers();

private:
    struct Job {
        std::string path;
        std::vector<uint8_t> pixels;
        PixelView view;
        int32_t format;
        int dpi;
        int quality;
    };
    void Work();
    void Stop();

    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<Job> mJobs;
    std::vector<std::vector<uint8_t>> mSpare;  // copies of frames written, reused for the next ones
    int mBusy = 0;
    int mInFlight;
    bool mFailed = false;
    bool mStopping = false;
    std::vector<std::thread> mThreads;
};

// The queue of the image sequence being exported, while MorphSaveBMPQueueStart's queue is open.
extern std::unique_ptr<FrameFileQueue> StillFrameQueue;
