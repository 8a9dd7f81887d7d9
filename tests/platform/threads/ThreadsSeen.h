// The threads that ran parts of some work, for tests of work that should spread over several: a part
// can wait until a second thread has run one, so that a machine too busy to start the other threads
// soon still shows the spread, however late they come.
#pragma once

#include "platform/threads/Cores.h"

#include <chrono>
#include <mutex>
#include <set>
#include <thread>

namespace testthreads {

class ThreadsSeen {
public:
    // Notes the calling thread, then waits until a second thread has been noted, up to a minute after
    // this was made; on a single core it does not wait, as nobody else would come.
    void NoteAndWaitForASecond() {
        {
            const std::lock_guard<std::mutex> hold(mLock);
            mSeen.insert(std::this_thread::get_id());
        }
        if (threads::Cores() < 2) return;
        while (Count() < 2 && std::chrono::steady_clock::now() < mUntil)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    size_t Count() {
        const std::lock_guard<std::mutex> hold(mLock);
        return mSeen.size();
    }

private:
    const std::chrono::steady_clock::time_point mUntil = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    std::mutex mLock;
    std::set<std::thread::id> mSeen;
};

}  // namespace testthreads
