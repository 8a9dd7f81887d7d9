// The lock is flock(2) on an open file description that this object keeps; the socket is a
// filesystem local socket in a folder only the user can enter, removed and made again by the
// holder of the lock, so a socket file left by a crashed editor is replaced.
#include "editor/app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>

namespace App {

namespace {

const QByteArray kGreeting = QByteArrayLiteral("BLENDIVORE-OPEN 1\n");
// The running editor's answer that it can take the documents, and the later start's word that it
// still waits for them: only then are they taken. A later start that gave up has closed its end, so
// a request the running editor reads late (it was stopped, or busy) is dropped, not opened.
const QByteArray kAnswer = QByteArrayLiteral("OK\n");
const QByteArray kConfirm = QByteArrayLiteral("GO\n");
constexpr qint64 kMaxMessage = 1 << 20;

// The room a local socket's path has, less its terminating NUL.
constexpr int kSocketPathRoom = int(sizeof(sockaddr_un{}.sun_path)) - 1;

// $XDG_RUNTIME_DIR when it is an absolute folder that is the user's own and closed to others.
QString PrivateRuntimeFolder() {
    const QByteArray dir = qgetenv("XDG_RUNTIME_DIR");
    if (dir.isEmpty() || dir[0] != '/') return {};
    struct stat st{};
    if (lstat(dir.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() ||
        (st.st_mode & 077) != 0)
        return {};
    return QString::fromLocal8Bit(dir);
}

}  // namespace

SingleInstance::SingleInstance(const core::FolderItem& folder, QObject* parent) : QObject(parent) {
    const QString dir = folder.NativePath();
    if (dir.isEmpty()) return;  // no private folder: no guard, no hand-off
    mLockFile = dir + QStringLiteral("/Blendivore.lock");
    mSocketFile = dir + QStringLiteral("/Blendivore.socket");
    if (mSocketFile.toLocal8Bit().size() > kSocketPathRoom) {
        const QString runtime = PrivateRuntimeFolder();
        const QByteArray tag = QCryptographicHash::hash(dir.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
        mSocketFile = runtime.isEmpty() ? QString() : runtime + QStringLiteral("/blendivore-") + QString::fromLatin1(tag);
        if (mSocketFile.toLocal8Bit().size() > kSocketPathRoom) mSocketFile.clear();
    }
}

SingleInstance::~SingleInstance() {
    if (mServer) {
        mServer->close();
        delete mServer;
    }
    if (mFd >= 0) close(mFd);  // the kernel lets go of the lock with the last descriptor
}

SingleInstance::Claim SingleInstance::TryClaim() {
    if (mFd >= 0) return Claim::First;
    if (mLockFile.isEmpty()) return Claim::Failed;
    const QByteArray path = QFile::encodeName(mLockFile);
    const int fd = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return Claim::Failed;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(fd);
        return error == EWOULDBLOCK ? Claim::Running : Claim::Failed;
    }
    mFd = fd;
    return Claim::First;
}

bool SingleInstance::Listen(std::function<void(const QStringList&)> received) {
    if (mFd < 0 || mSocketFile.isEmpty()) return false;
    mReceived = std::move(received);
    if (!mServer) {
        mServer = new QLocalServer();
        mServer->setSocketOptions(QLocalServer::UserAccessOption);
        connect(mServer, &QLocalServer::newConnection, this, &SingleInstance::Serve);
    }
    if (mServer->isListening()) return true;
    // Holding the lock, any socket file there is a dead editor's.
    QLocalServer::removeServer(mSocketFile);
    return mServer->listen(mSocketFile);
}

void SingleInstance::Serve() {
    while (QLocalSocket* socket = mServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        // The documents of a request answered and not yet confirmed.
        auto answered = std::make_shared<std::optional<QStringList>>();
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket, buffer, answered] {
            buffer->append(socket->readAll());
            if (buffer->size() > kMaxMessage) {
                socket->abort();
                return;
            }
            if (*answered) {
                if (buffer->size() < kConfirm.size()) return;
                const bool go = buffer->startsWith(kConfirm);
                const QStringList documents = std::move(**answered);
                answered->reset();
                buffer->clear();
                socket->disconnectFromServer();
                if (go && mReceived) mReceived(documents);
                return;
            }
            // The message ends with an empty line.
            if (!buffer->endsWith("\n\n")) return;
            bool valid = false;
            QStringList documents = ParseMessage(*buffer, &valid);
            buffer->clear();
            if (!valid || socket->state() != QLocalSocket::ConnectedState) {
                socket->abort();
                return;
            }
            *answered = std::move(documents);
            socket->write(kAnswer);
            socket->flush();
        });
    }
}

QByteArray SingleInstance::MakeMessage(const QStringList& absolutePaths) {
    QByteArray message = kGreeting;
    for (const QString& path : absolutePaths) message += path.toUtf8() + '\n';
    return message + '\n';
}

QStringList SingleInstance::ParseMessage(const QByteArray& message, bool* valid) {
    if (valid) *valid = false;
    QStringList documents;
    if (message.size() > kMaxMessage || !message.startsWith(kGreeting) || !message.endsWith("\n\n"))
        return documents;
    const QByteArray body = message.mid(kGreeting.size(), message.size() - kGreeting.size() - 1);
    for (const QByteArray& line : body.split('\n')) {
        if (line.isEmpty()) continue;
        const QString path = QString::fromUtf8(line);
        bool plain = path.startsWith(QLatin1Char('/')) && path.toUtf8() == line;
        for (const QChar c : path)
            if (c.category() == QChar::Other_Control) plain = false;
        if (plain) documents << QDir::cleanPath(path);
    }
    if (valid) *valid = true;
    return documents;
}

bool SingleInstance::HandOff(const QStringList& documents, int timeoutMs) {
    if (mSocketFile.isEmpty()) return false;
    QStringList absolute;
    for (const QString& document : documents)
        if (!document.isEmpty()) absolute << QFileInfo(document).absoluteFilePath();
    const QByteArray message = MakeMessage(absolute);
    QElapsedTimer clock;
    clock.start();
    // The running editor makes its socket right after taking the lock: keep trying a while.
    while (clock.elapsed() < timeoutMs) {
        QLocalSocket socket;
        socket.connectToServer(mSocketFile);
        if (!socket.waitForConnected(int(std::max<qint64>(1, timeoutMs - clock.elapsed())))) {
            usleep(50 * 1000);
            continue;
        }
        socket.write(message);
        if (!socket.waitForBytesWritten(int(std::max<qint64>(1, timeoutMs - clock.elapsed())))) return false;
        QByteArray answer;
        while (!answer.contains('\n') && clock.elapsed() < timeoutMs) {
            if (!socket.waitForReadyRead(int(std::max<qint64>(1, timeoutMs - clock.elapsed())))) break;
            answer += socket.readAll();
        }
        // Given up, the request is withdrawn: the socket closes unconfirmed.
        if (answer != kAnswer || clock.elapsed() >= timeoutMs) {
            socket.abort();
            return false;
        }
        socket.write(kConfirm);
        const bool sent = socket.waitForBytesWritten(1000) || socket.bytesToWrite() == 0;
        socket.disconnectFromServer();
        if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(1000);
        return sent;
    }
    return false;
}

}  // namespace App
