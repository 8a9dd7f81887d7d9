// Still frames encoded and written by worker threads, a bounded number at a time.
#include "engine/output/FrameFileQueue.h"

#include "engine/output/ExportError.h"
#include "platform/imageio/OutputFile.h"
#include "platform/threads/Cores.h"
#include "platform/threads/GiveWay.h"

#include <algorithm>
#include <cstdio>

// Share puts a frame on the job list under mMutex, Work takes it off on a worker thread, writes it
// with the lock let go and records the outcome, and Finish or Stop ends the run. One condition
// variable announces room in the queue, new jobs, finished writes and stopping alike. Frames are
// numbered in the order queued, and mUnfinished, mWritten and mFailedOrder compare those numbers
// to decide which files must go after a failure.
std::unique_ptr<FrameFileQueue> StillFrameQueue;

bool WriteStillPicture(const PixelView& picture, int32_t format, int dpi, int quality, ByteSink& out) {
    switch (format) {
        case 0: return picturewriter::WriteBmp(picture, dpi, out);
        case 1: return picturewriter::WriteJpeg(picture, quality, dpi, out);
        case 2: return picturewriter::WriteTiff(picture, dpi, out);
        case 3: return picturewriter::WritePng(picture, dpi, out);
        case 4: return picturewriter::WriteTga(picture, out);
        case 5: return picturewriter::WriteGif(picture, out);
        default: return false;
    }
}

bool WriteStillFile(const std::string& path, const PixelView& picture, int32_t format, int dpi, int quality) {
    OutputFile file;
    // The chain ends at the first step that fails, so Commit is reached only after a complete
    // encode.
    if (file.Open(path) && WriteStillPicture(picture, format, dpi, quality, file) && file.Commit()) return true;
    output::NoteSinkError(file, "the picture cannot be encoded");
    return false;
}

FrameFileQueue::FrameFileQueue(int workers, int inFlight) : mInFlight(std::max(1, inFlight)) {
    workers = std::max(1, workers);
    for (int i = 0; i < workers; ++i)
        mThreads.emplace_back([this] {
            threads::GiveWayToRendering();
            Work();
        });
}

FrameFileQueue::~FrameFileQueue() { Stop(); }

int FrameFileQueue::DefaultWorkers() {
    const unsigned cores = threads::Cores();
    // One core is left for rendering: 8 cores give 7 workers, 1 core still gives 1, and 32 give 8.
    return int(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 8u));
}

void FrameFileQueue::Stop() {
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mStopping = true;
        for (const Job& job : mJobs) mUnfinished.erase(job.order);
        mJobs.clear();
    }
    mChanged.notify_all();
    // Joined without the lock, because a worker needs mMutex to record the frame it is finishing.
    for (std::thread& t : mThreads)
        if (t.joinable()) t.join();
    mThreads.clear();
    std::vector<std::string> after;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // Collected only after the join: until then a frame being written could still fail or add
        // its file to mWritten.
        after = TakeFilesAfterFailure();
    }
    RemoveFiles(after);
}

std::vector<std::string> FrameFileQueue::TakeFilesAfterFailure() {
    std::vector<std::string> after;
    if (!mFailed) return after;
    // Entries stand in the order the writes finished, not in frame order, so the whole list is
    // searched. With 2, 5 and 4 written and 3 failed, the files of 5 and 4 are handed back.
    for (auto& [order, path] : mWritten)
        if (order > mFailedOrder) after.push_back(std::move(path));
    mWritten.clear();
    return after;
}

void FrameFileQueue::RemoveFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) std::remove(path.c_str());
}

bool FrameFileQueue::Share(const std::string& path, std::shared_ptr<MemImage> image, const PixelView& picture,
                           int32_t format, int dpi, int quality) {
    if (!image || !picture.Valid()) return false;
    try {
        Job job{0, path, std::move(image), picture, format, dpi, quality};
        std::unique_lock<std::mutex> lock(mMutex);
        // Frames being written count towards the limit as well: with mInFlight 4, one queued and
        // two busy let this frame in, one more makes it wait.
        mChanged.wait(lock, [this] { return mFailed || mStopping || int(mJobs.size()) + mBusy < mInFlight; });
        if (mFailed || mStopping) return false;
        job.order = mNextOrder;
        // The number is entered before the job is queued and taken out again if queueing throws.
        // One left behind would never finish and would keep mWritten from being trimmed past it.
        mUnfinished.insert(job.order);
        try {
            mJobs.push_back(std::move(job));
        } catch (...) {
            mUnfinished.erase(job.order);
            throw;
        }
        ++mNextOrder;
    } catch (...) {
        return false;
    }
    mChanged.notify_all();
    return true;
}

std::shared_ptr<MemImage> FrameFileQueue::Spare(int32_t width, int32_t height) {
    std::lock_guard<std::mutex> lock(mMutex);
    while (!mSpare.empty()) {
        std::shared_ptr<MemImage> image = std::move(mSpare.back());
        mSpare.pop_back();
        // A picture of another size is let go here rather than put back, so old sizes disappear as
        // they are met.
        if (image->mWidth == width && image->mHeight == height) return image;
    }
    return nullptr;
}

bool FrameFileQueue::Finish() {
    std::vector<std::string> after;
    bool failed = false;
    {
        std::unique_lock<std::mutex> lock(mMutex);
        // An empty job list is not enough, since a frame taken off it is counted in mBusy until
        // its write is recorded.
        mChanged.wait(lock, [this] { return mJobs.empty() && mBusy == 0; });
        failed = mFailed;
        after = TakeFilesAfterFailure();
    }
    RemoveFiles(after);
    return !failed;
}

void FrameFileQueue::Abandon() { Stop(); }

void FrameFileQueue::Work() {
    std::unique_lock<std::mutex> lock(mMutex);
    for (;;) {
        mChanged.wait(lock, [this] { return mStopping || !mJobs.empty(); });
        if (mJobs.empty()) return;  // stopping, nothing left
        Job job = std::move(mJobs.front());
        mJobs.pop_front();
        ++mBusy;
        lock.unlock();
        bool ok = false;
        try {
            ok = WriteStillFile(job.path, job.view, job.format, job.dpi, job.quality);
        } catch (...) {
            output::NoteExportError(0, "out of memory");
            ok = false;
        }
        lock.lock();
        --mBusy;
        // Kept for a next frame when nobody else holds it; let go of before anyone is told.
        if (ok && !mStopping && job.image.use_count() == 1 && int(mSpare.size()) < mInFlight)
            mSpare.push_back(std::move(job.image));
        job.image.reset();
        // Taken out before the trimming below, which keeps files from the oldest unfinished frame
        // on: with 4 and 6 unfinished and 3 then 5 in mWritten, 3 is dropped and 5 stays.
        mUnfinished.erase(job.order);
        if (ok) {
            try {
                mWritten.emplace_back(job.order, std::move(job.path));
            } catch (...) {
                // A frame that cannot be noted could not be taken back after a failure: it goes at
                // once and fails the queue itself.
                std::remove(job.path.c_str());
                ok = false;
                output::NoteExportError(0, "out of memory");
            }
        }
        if (!ok) {
            mFailed = true;
            // Workers finish out of order, so frame 5 may fail before frame 3 does; the smallest
            // number wins.
            mFailedOrder = std::min(mFailedOrder, job.order);
            for (const Job& dropped : mJobs) mUnfinished.erase(dropped.order);
            mJobs.clear();
        } else if (!mFailed) {
            // Frames written before every unfinished one can no longer follow a failure.
            const uint64_t oldest = mUnfinished.empty() ? mNextOrder : *mUnfinished.begin();
            while (!mWritten.empty() && mWritten.front().first < oldest) mWritten.pop_front();
        }
        mChanged.notify_all();
    }
}
