// One editor per user: the first start takes an exclusive lock on a file in the user's private
// temporary folder and listens on a local socket beside it; a later start finds the lock taken and
// hands the documents it was asked to open to the running editor over that socket. The kernel
// drops the lock when its process ends, however it ends, so a crash never blocks the next start.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace App {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The lock "Blendivore.lock" and the socket "Blendivore.socket" in `folder`, which must be the
    // user's own and closed to others (Common::TemporaryFolder). Where the socket's path would be
    // too long for a local socket, it lies in $XDG_RUNTIME_DIR under a name made from the folder.
    explicit SingleInstance(const core::FolderItem& folder, QObject* parent = nullptr);
    // Lets go of the lock and stops listening.
    ~SingleInstance() override;

    enum class Claim { First, Running, Failed };
    // Tries the lock without waiting: First when this object holds it now, Running when another
    // process holds it, Failed when the lock file cannot be opened (no single-instance guard then).
    Claim TryClaim();
    bool Holds() const { return mFd >= 0; }

    // Only while holding the lock: listens for later starts; each hand-off gives its documents
    // (absolute paths, in order; possibly none) to `received`. False when the socket cannot be made.
    bool Listen(std::function<void(const QStringList& documents)> received);

    // A later start: gives the documents to the running editor and waits for it to answer, at
    // most `timeoutMs` milliseconds (the running editor may be in a step of its start-up that
    // handles no events), then confirms. Relative paths are made absolute against the current
    // folder. False when nobody took them; the request is then withdrawn, so that an editor that
    // reads it later (it was stopped or hung meanwhile) drops it instead of opening the documents.
    bool HandOff(const QStringList& documents, int timeoutMs);

    QString LockFile() const { return mLockFile; }
    QString SocketFile() const { return mSocketFile; }

    // The message's documents, or nothing when it is not a hand-off of ours; at most 1 MiB is read,
    // and only absolute paths without control characters are taken.
    static QStringList ParseMessage(const QByteArray& message, bool* valid = nullptr);
    static QByteArray MakeMessage(const QStringList& absolutePaths);

private:
    void Serve();

    QString mLockFile;
    QString mSocketFile;
    int mFd = -1;
    QLocalServer* mServer = nullptr;
    std::function<void(const QStringList&)> mReceived;
};

}  // namespace App
