// Whole-file writes through QSaveFile, unbuffered: a buffered write that fails only when the
// buffer is flushed at the commit would still be committed, a cut file reported as saved.
#include "editor/foundation/WholeFileSave.h"

#include <QSaveFile>

namespace Common {

namespace {

bool WriteAll(QSaveFile& out, const char* data, qint64 size) {
    qint64 done = 0;
    while (done < size) {
        const qint64 put = out.write(data + done, size - done);
        if (put <= 0) return false;
        done += put;
    }
    return true;
}

// The pieces a writer makes, gathered into blocks of a mebibyte and each block written whole to the
// unbuffered file (a piece of a block or more goes as it is); after a block the file refused, every
// write fails.
class BlockDevice : public QIODevice {
public:
    explicit BlockDevice(QSaveFile& file) : mFile(file) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    bool isSequential() const override { return true; }
    qint64 size() const override { return mWritten; }
    bool Failed() const { return mFailed; }
    bool WriteBlock() {
        mFailed = mFailed || !WriteAll(mFile, mBlock.constData(), mBlock.size());
        mBlock.clear();
        return !mFailed;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (mFailed) return -1;
        if (mBlock.isEmpty() && size >= kBlock) {
            // A block already: written as it is, not copied.
            mFailed = !WriteAll(mFile, data, size);
            if (mFailed) return -1;
            mWritten += size;
            return size;
        }
        mBlock.append(data, size);
        mWritten += size;
        if (mBlock.size() >= kBlock && !WriteBlock()) return -1;
        return size;
    }

private:
    static constexpr qsizetype kBlock = qsizetype(1) << 20;
    QSaveFile& mFile;
    QByteArray mBlock;
    qint64 mWritten = 0;
    bool mFailed = false;
};

}  // namespace

bool SaveWholeFile(const QString& path, const QByteArray& bytes, QString* reason) {
    if (path.isEmpty()) return false;
    QSaveFile out(path);
    const auto fail = [&] {
        if (reason) *reason = out.errorString();
        return false;
    };
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail();
    if (!WriteAll(out, bytes.constData(), bytes.size())) {
        fail();
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) return fail();
    return true;
}

struct WholeFileOut::Parts {
    explicit Parts(const QString& path) : file(path), blocks(file) {}
    QSaveFile file;
    BlockDevice blocks;
};

WholeFileOut::WholeFileOut(const QString& path) : mParts(std::make_unique<Parts>(path)) {}

// QSaveFile drops the working file when it goes uncommitted.
WholeFileOut::~WholeFileOut() = default;

bool WholeFileOut::Open(QString* reason) {
    if (mParts->file.fileName().isEmpty()) return false;
    if (mParts->file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return true;
    if (reason) *reason = mParts->file.errorString();
    return false;
}

QIODevice& WholeFileOut::Device() { return mParts->blocks; }

bool WholeFileOut::Refused(QString* reason) const {
    if (!mParts->blocks.Failed()) return false;
    if (reason) *reason = mParts->file.errorString();
    return true;
}

bool WholeFileOut::Commit(QString* reason) {
    QSaveFile& file = mParts->file;
    if (mParts->blocks.Failed() || !mParts->blocks.WriteBlock()) {
        if (reason) *reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (file.commit()) return true;
    if (reason) *reason = file.errorString();
    return false;
}

bool SaveWholeFileFrom(const QString& path, const std::function<bool(QIODevice& out)>& write, QString* reason) {
    WholeFileOut out(path);
    if (!out.Open(reason)) return false;
    const bool keep = write(out.Device());
    if (out.Refused(reason) || !keep) return false;
    return out.Commit(reason);
}

}  // namespace Common
