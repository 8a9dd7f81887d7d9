// The viewer's thumbnail jobs on a small pool of threads, started when a loading has cells to make
// and ended when none is left, so that an idle viewer has no thread to wake. One lock guards the
// pool and every queue: it is held only to hand out a cell or take a result in, never while a
// picture is decoded.
#include "editor/dialogs/ViewerThumbJobs.h"

#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/dialogs/ViewerGrid.h"
#include "platform/threads/Cores.h"
#include "platform/threads/GiveWay.h"

#include <QFileInfo>
#include <QMetaObject>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace ViewerThumbs {

Made MakeOne(const QString& path) {
    Made made;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        made.outcome = Made::Outcome::Missing;
        return made;
    }
    // Only a regular file (or a link to one) is handed to the engine: a FIFO or a device named like
    // a picture would block or never end.
    if (!info.isFile()) {
        made.outcome = Made::Outcome::NotAFile;
        return made;
    }
    try {
        Declares::EnginePicture box(kBoxWidth, kBoxHeight);
        Declares::libImageSetViewHeight(kBoxHeight);
        if (Declares::libImageShowThumb(box, 0, 0, kBoxWidth, kBoxHeight, core::FolderItem(path), made.width,
                                        made.height)) {
            made.outcome = Made::Outcome::Drawn;
            made.box = box.Image();
        } else {
            made.failure = Declares::libImageFileFailure();
        }
    } catch (const std::exception& e) {
        made.failure = QString::fromUtf8(e.what());  // no engine: the cell says why
    }
    return made;
}

}  // namespace ViewerThumbs

using ViewerThumbs::Made;

struct ViewerThumbJobs::Queue {
    QStringList paths;          // by cell
    ViewerGrid::ThumbWalk walk;  // the cells handed out; the walk goes on from the first in view
    int32_t left = 0;           // cells not yet handed out
    std::vector<int32_t*> running;  // the cells of the jobs running now, moved up by a removal
    std::vector<Made> arrived;
    ViewerThumbJobs* notify = nullptr;  // null once the jobs were stopped
    bool wakePosted = false;
};

namespace {

struct Pool {
    std::mutex lock;
    std::vector<std::shared_ptr<ViewerThumbJobs::Queue>> queues;  // those with cells left, newest last
    int threads = 0;        // started and not yet ended
    int running = 0;        // of them, those decoding
    bool giveBack = false;  // pictures were decoded or jobs stopped: the memory goes back once none runs
    bool ending = false;    // the program ends: no thread starts, and those left end after their picture
    std::condition_variable ended;  // a thread ended
};

// Never destroyed: a thread may still be decoding when the program ends.
Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

// Enough threads for a folder of small pictures to be made in a few seconds, few enough that the
// window's thread and the rest of the program keep cores to run on, and that a folder of huge
// pictures does not decode more of them at once than memory takes.
int PoolSize() { return int(std::clamp(threads::Cores() / 2, 1u, 4u)); }

// The next cell of a queue to make: the walk from the first cell in view on, wrapping round.
bool NextCell(ViewerThumbJobs::Queue& q, int32_t& cell) {
    for (int32_t n = 0; n < q.paths.size() && q.left > 0; ++n)
        if (const std::optional<int32_t> i = q.walk.Tick()) {
            --q.left;
            cell = *i;
            return true;
        }
    q.left = 0;
    return false;
}

void Serve() {
    threads::GiveWayToRendering();  // the window's thread comes first
    Pool& pool = ThePool();
    std::unique_lock<std::mutex> hold(pool.lock);
    for (;;) {
        std::shared_ptr<ViewerThumbJobs::Queue> queue;
        int32_t cell = 0;
        while (!pool.queues.empty() && !queue) {
            if (NextCell(*pool.queues.back(), cell)) queue = pool.queues.back();
            else pool.queues.pop_back();
        }
        if (!queue) {
            if (pool.giveBack && pool.running == 0 && !pool.ending) {
                pool.giveBack = false;
                hold.unlock();
                try {
                    Declares::libImageReleaseIdleMemory();
                } catch (const std::exception&) {
                    // No engine: it kept nothing.
                }
                hold.lock();
                continue;
            }
            // Nothing left: the thread ends; the next loading starts threads afresh.
            --pool.threads;
            pool.ended.notify_all();
            return;
        }
        const QString path = queue->paths.at(cell);
        queue->running.push_back(&cell);
        ++pool.running;
        hold.unlock();
        Made made = ViewerThumbs::MakeOne(path);
        hold.lock();
        --pool.running;
        // A large picture's memory stays with the engine for the next: once no thread has more to
        // make, it goes back.
        pool.giveBack = true;
        std::erase(queue->running, &cell);
        if (queue->notify && cell >= 0) {
            made.cell = cell;
            queue->arrived.push_back(std::move(made));
            if (!queue->wakePosted) {
                queue->wakePosted = true;
                // The jobs object outlives this post: it clears notify under the lock before it goes.
                ViewerThumbJobs* jobs = queue->notify;
                QMetaObject::invokeMethod(jobs, [jobs] { emit jobs->Arrived(); }, Qt::QueuedConnection);
            }
        }
    }
}

// At the program's end, before what the threads use (the engine, the toolkit) goes.
struct EndWithTheProgram {
    ~EndWithTheProgram() { ViewerThumbs::EndThreads(true); }
};

// Threads up to `wanted`, called under the pool's lock.
void Spawn(Pool& pool, int wanted) {
    // Made once the first thread is about to start, so ended before all that was made before it.
    static EndWithTheProgram endWithTheProgram;
    if (pool.ending) return;
    for (; pool.threads < wanted; ++pool.threads) {
        try {
            std::thread(Serve).detach();
        } catch (const std::exception&) {
            return;  // the threads there are do the work
        }
    }
}

}  // namespace

void ViewerThumbs::EndThreads(bool forGood) {
    Pool& pool = ThePool();
    std::unique_lock<std::mutex> hold(pool.lock);
    pool.ending = true;
    for (const std::shared_ptr<ViewerThumbJobs::Queue>& q : pool.queues) q->left = 0, q->notify = nullptr;
    pool.queues.clear();
    pool.ended.wait(hold, [&pool] { return pool.threads == 0; });
    pool.giveBack = false;
    pool.ending = forGood;
}

int32_t ViewerThumbs::Running() {
    Pool& pool = ThePool();
    const std::lock_guard<std::mutex> hold(pool.lock);
    return pool.running;
}

bool ViewerThumbs::Idle() {
    Pool& pool = ThePool();
    const std::lock_guard<std::mutex> hold(pool.lock);
    return pool.running == 0 && !pool.giveBack && pool.queues.empty();
}

ViewerThumbJobs::ViewerThumbJobs(QObject* parent) : QObject(parent) {}

ViewerThumbJobs::~ViewerThumbJobs() {
    Stop();
    // The window's pictures went before its last child: now the memory they took can go back too.
    Pool& pool = ThePool();
    const std::lock_guard<std::mutex> hold(pool.lock);
    pool.giveBack = true;
    Spawn(pool, 1);
}

void ViewerThumbJobs::Start(const QStringList& paths) {
    Stop();
    mFirst = 0;
    if (paths.isEmpty()) return;
    auto queue = std::make_shared<Queue>();
    queue->paths = paths;
    queue->walk.Reset(int32_t(paths.size()));
    queue->left = int32_t(paths.size());
    queue->notify = this;
    Pool& pool = ThePool();
    {
        const std::lock_guard<std::mutex> hold(pool.lock);
        pool.queues.push_back(queue);
        pool.giveBack = false;
        Spawn(pool, PoolSize());
    }
    mQueue = std::move(queue);
}

void ViewerThumbJobs::Stop() {
    if (!mQueue) return;
    Pool& pool = ThePool();
    std::vector<Made> dropped;
    {
        const std::lock_guard<std::mutex> hold(pool.lock);
        mQueue->notify = nullptr;
        mQueue->left = 0;
        dropped.swap(mQueue->arrived);
        std::erase(pool.queues, mQueue);
        // The last thread to end gives the memory back; with none left, one is started for it.
        pool.giveBack = true;
        Spawn(pool, 1);
    }
    mQueue.reset();
}

void ViewerThumbJobs::StartAt(int32_t first) {
    mFirst = first;
    if (!mQueue) return;
    const std::lock_guard<std::mutex> hold(ThePool().lock);
    mQueue->walk.StartAt(first);
}

void ViewerThumbJobs::Remove(int32_t cell) {
    if (!mQueue) return;
    const std::lock_guard<std::mutex> hold(ThePool().lock);
    Queue& q = *mQueue;
    if (cell < 0 || cell >= q.paths.size()) return;
    if (!q.walk.Tried(cell)) --q.left;
    q.walk.Remove(cell);
    q.paths.removeAt(cell);
    for (int32_t* running : q.running) {
        if (*running == cell) *running = -1;  // its result is dropped
        else if (*running > cell) --*running;
    }
    std::erase_if(q.arrived, [cell](const Made& m) { return m.cell == cell; });
    for (Made& m : q.arrived)
        if (m.cell > cell) --m.cell;
}

std::vector<Made> ViewerThumbJobs::Take(size_t most) {
    std::vector<Made> taken;
    if (!mQueue) return taken;
    const std::lock_guard<std::mutex> hold(ThePool().lock);
    std::vector<Made>& arrived = mQueue->arrived;
    if (arrived.size() <= most) {
        taken.swap(arrived);
        mQueue->wakePosted = false;
        return taken;
    }
    // The rest waits for the next turn of the event loop, so that a key or a close that came in
    // between is answered first.
    taken.assign(std::make_move_iterator(arrived.begin()), std::make_move_iterator(arrived.begin() + long(most)));
    arrived.erase(arrived.begin(), arrived.begin() + long(most));
    QMetaObject::invokeMethod(this, [this] { emit Arrived(); }, Qt::QueuedConnection);
    return taken;
}
