// The task is handed over through one flag: the starter sets it once the task is in place and the
// thread clears it once the task has ended, so neither touches the task or its failure while the
// other may. A waiter often comes a millisecond or so before the task ends, and a wake from sleep
// would cost it tens of microseconds more: it waits awake for a while, letting the task's own
// threads run where they want its core, and only then sleeps.
#include "platform/threads/Aside.h"

#include "platform/threads/Spin.h"

#include <chrono>
#include <utility>

namespace threads {

namespace {

constexpr std::chrono::microseconds kWaitAwake{3000};

}  // namespace

Aside::~Aside() {
    if (!mThread.joinable()) return;
    try {
        Wait();
    } catch (...) {
        // Nobody waits for this task any longer: what it threw goes with it.
    }
    mStop = true;
    mBusy.store(true, std::memory_order_release);
    mBusy.notify_all();
    mThread.join();
}

void Aside::Start(std::function<void()> task) {
    Wait();
    if (!mThread.joinable()) mThread = std::thread([this] { Serve(); });
    mTask = std::move(task);
    mBusy.store(true, std::memory_order_release);
    mBusy.notify_all();
}

void Aside::Wait() {
    const auto ended = [&] { return !mBusy.load(std::memory_order_acquire); };
    if (!SpinFor(kWaitAwake, ended, true))
        while (!ended()) mBusy.wait(true, std::memory_order_acquire);
    if (mFailure) std::rethrow_exception(std::exchange(mFailure, nullptr));
}

void Aside::Serve() {
    for (;;) {
        mBusy.wait(false, std::memory_order_acquire);
        if (mStop) return;
        try {
            mTask();
        } catch (...) {
            mFailure = std::current_exception();
        }
        mTask = nullptr;
        mBusy.store(false, std::memory_order_release);
        mBusy.notify_all();
    }
}

}  // namespace threads
