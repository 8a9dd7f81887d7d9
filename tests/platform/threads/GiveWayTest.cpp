// A worker that gives way to rendering runs in the class of idle work, and so do the threads it
// starts afterwards (the encoders' own), while the thread that started the worker keeps its class.
#include "platform/threads/GiveWay.h"
#include "tests/support/ProcessThreads.h"

#include <gtest/gtest.h>

#include <thread>
#include <unistd.h>

namespace {

TEST(GiveWay, TheWorkerAndTheThreadsItStartsGiveWayAndTheCallerDoesNot) {
    bool took = false, workerGivesWay = false, childGivesWay = false, childOfAPlainThread = true;
    std::thread([&] {
        took = threads::GiveWayToRendering();
        workerGivesWay = threads::GivesWay();
        std::thread([&] { childGivesWay = threads::GivesWay(); }).join();
    }).join();
    std::thread([&] { childOfAPlainThread = threads::GivesWay(); }).join();
    EXPECT_TRUE(took);
    EXPECT_TRUE(workerGivesWay);
    EXPECT_TRUE(childGivesWay);
    EXPECT_FALSE(childOfAPlainThread);
    EXPECT_FALSE(threads::GivesWay());
    EXPECT_FALSE(testsupport::ThreadGivesWay(gettid()));
}

}  // namespace
