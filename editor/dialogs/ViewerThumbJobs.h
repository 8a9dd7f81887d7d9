// The image viewer's thumbnails, made beside the window: the engine draws each picture fitted into
// its box on a few threads the program shares, from the first cell in view on, and every result
// comes back to the window's thread through its event loop. A new loading, or the end of the jobs,
// drops what is still to come; nothing here ever waits for a picture that is being decoded, whose
// result is dropped when it ends.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace ViewerThumbs {

// The thumbnail box of a cell: where the picture is fitted and centred.
constexpr int32_t kBoxLeft = 1, kBoxTop = 1, kBoxWidth = 94, kBoxHeight = 68;

// What the job of one cell made of its file.
struct Made {
    enum class Outcome { Drawn, Missing, NotAFile, Unreadable };
    int32_t cell = 0;
    Outcome outcome = Outcome::Unreadable;
    QImage box;                      // Drawn: the box with the picture, transparent around it
    int32_t width = 0, height = 0;   // Drawn: the picture's own size
    QString failure;                 // Unreadable: why, in the engine's words (empty when it gave none)
};

// The thumbnail of the file, made now on the calling thread (any thread).
Made MakeOne(const QString& path);

// Drops every job left and waits for the threads to end (those decoding end after their picture),
// before the engine goes; `forGood` at the program's end: no thread starts after it.
void EndThreads(bool forGood = false);

// The pictures being decoded on the shared threads now, for any window.
int32_t Running();
// Whether the shared threads have nothing left to do: no picture being decoded, and the memory
// given back after the last jobs ended.
bool Idle();

}  // namespace ViewerThumbs

class ViewerThumbJobs : public QObject {
    Q_OBJECT

public:
    explicit ViewerThumbJobs(QObject* parent = nullptr);
    // Drops the jobs left, without waiting for those running.
    ~ViewerThumbJobs() override;

    // The cells of a new loading, one file each; what an earlier loading still had to come is dropped.
    void Start(const QStringList& paths);
    // Drops every job, running or not; their results never arrive. The memory the pictures took is
    // given back once the jobs running now have ended.
    void Stop();
    // The cells from `first` on are made next (then those before it).
    void StartAt(int32_t first);
    // The cell the jobs were last told to go on from.
    int32_t First() const { return mFirst; }
    // Cell `cell` is gone: the cells after it move up one.
    void Remove(int32_t cell);
    // At most `most` of the results that arrived, the earliest first; when more are left, Arrived
    // comes again once the events waiting before it were answered.
    std::vector<ViewerThumbs::Made> Take(size_t most = 64);

    // A loading's cells as the pool's threads share them.
    struct Queue;

signals:
    // Results can be taken; raised on this object's thread, once for any number of results.
    void Arrived();

private:
    std::shared_ptr<Queue> mQueue;
    int32_t mFirst = 0;
};
