/*
 * Starts a desktop program and turns what happens within the wait into a HandOffResult. A program
 * that ends in time has its process object deleted before the return. One that still runs has its
 * object parked in a set shared by all calls, since destroying a QProcess kills its program. The
 * finished signal later empties that place, which needs the calling thread's event loop to run.
 */
#include "platform/framework/DesktopHandOff.h"

#include <QObject>
#include <QProcess>
#include <QStandardPaths>

#include <set>

namespace core {
namespace {

// Programs still running after the hand-off, each with its process object; never destroyed, as
// such a program may outlive the editor.
std::set<QProcess*>& RunningHandOffs() {
    static auto* running = new std::set<QProcess*>;
    return *running;
}

}  // namespace

HandOffResult HandOff(const QString& name, const QStringList& arguments, QString& error, int waitMs) {
    error.clear();
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) {
        error = QStringLiteral("the program \"%1\" is not installed").arg(name);
        return HandOffResult::Missing;
    }
    auto* process = new QProcess;
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program, arguments, QIODevice::ReadOnly);
    if (!process->waitForStarted()) {
        error = QStringLiteral("\"%1\" cannot be started: %2").arg(program, process->errorString());
        delete process;
        return HandOffResult::Missing;
    }
    // waitForFinished also answers false for a program that has already ended, so the state
    // decides whether it still runs.
    if (!process->waitForFinished(waitMs) && process->state() != QProcess::NotRunning) {
        RunningHandOffs().insert(process);
        QObject::connect(process, &QProcess::finished, process, [process] {
            RunningHandOffs().erase(process);
            // The object is the sender of the signal being handled, so it may only be deleted
            // later.
            process->deleteLater();
        });
        return HandOffResult::Taken;
    }
    HandOffResult result = HandOffResult::Taken;
    // Checked first, because the exit code means nothing after a crash.
    if (process->exitStatus() != QProcess::NormalExit) {
        error = QStringLiteral("\"%1\" ended abnormally").arg(program);
        result = HandOffResult::Refused;
    } else if (process->exitCode() != 0) {
        error = QStringLiteral("\"%1\" ended with status %2").arg(program).arg(process->exitCode());
        result = HandOffResult::Refused;
    }
    delete process;
    return result;
}

}  // namespace core
