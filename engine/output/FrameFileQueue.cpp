// Still frames encoded and written by worker threads, a bounded number at a time.
#include "engine/output/FrameFileQueue.h"

#include "platform/imageio/OutputFile.h"

#include <algorithm>
#include <cstring>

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
    return file.Open(path) && WriteStillPicture(picture, format, dpi, quality, file) && file.Commit();
}

FrameFileQueue::FrameFileQueue(int workers, int inFlight) : mInFlight(std::max(1, inFlight)) {
    workers = std::max(1, workers);
    for (int i = 0; i < workers; ++i) mThreads.emplace_back([this] { Work(); });
}

FrameFileQueue::~FrameFileQueue() { Stop(); }

int FrameFileQueue::DefaultWorkers() {
    const unsigned cores = std::thread::hardware_concurrency();
    return int(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 8u));
}

void FrameFileQueue::Stop() {
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mStopping = true;
        mJobs.clear();
    }
    mChanged.notify_all();
    for (std::thread& t : mThreads)
        if (t.joinable()) t.join();
    mThreads.clear();
}

bool FrameFileQueue::Add(const std::string& path, const PixelView& picture, int32_t format, int dpi, int quality) {
    if (!picture.Valid()) return false;
    Job job{path, {}, picture, format, dpi, quality};
    try {
        // Rows packed tightly in the copy, made in the copy of a frame already written when there is one.
        const size_t rowBytes = size_t(picture.width) * 4;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            if (!mSpare.empty()) {
                job.pixels = std::move(mSpare.back());
                mSpare.pop_back();
            }
        }
        job.pixels.resize(rowBytes * size_t(picture.height));
        for (int32_t y = 0; y < picture.height; ++y)
            std::memcpy(&job.pixels[rowBytes * size_t(y)], picture.bits + int64_t(y) * picture.pitch, rowBytes);
        job.view.bits = job.pixels.data();
        job.view.pitch = picture.width * 4;
        std::unique_lock<std::mutex> lock(mMutex);
        mChanged.wait(lock, [this] { return mFailed || mStopping || int(mJobs.size()) + mBusy < mInFlight; });
        if (mFailed || mStopping) return false;
        mJobs.push_back(std::move(job));
    } catch (...) {
        return false;
    }
    mChanged.notify_all();
    return true;
}

bool FrameFileQueue::Finish() {
    std::unique_lock<std::mutex> lock(mMutex);
    mChanged.wait(lock, [this] { return mJobs.empty() && mBusy == 0; });
    return !mFailed;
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
            ok = false;
        }
        lock.lock();
        --mBusy;
        if (ok && !mStopping && int(mSpare.size()) < mInFlight) mSpare.push_back(std::move(job.pixels));
        if (!ok) {
            mFailed = true;
            mJobs.clear();
        }
        mChanged.notify_all();
    }
}
