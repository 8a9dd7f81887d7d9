// Runs this project's own programs from the tests. In the sanitizer build, the leak checker of this
// compiler's runtime can crash at a program's exit while it scans the thread-local block of a library
// loaded by dlopen ("Tracer caught signal 11"; see cmake/Sanitizers.cmake), turning a run that did
// all its work into a failure. Such a run, and only such a run, is started again, at most twice, as
// tests/support/sanitizer-run.sh does for the test programs; any other outcome is the program's own.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testsupport {

struct OwnToolRun {
    bool finished = false;  // false: it did not end in time (and was killed)
    int exitCode = -1;      // -1 when it crashed
    QByteArray out;
    QByteArray err;
};

// True when standard error tells that the leak checker's tracer crashed and no leak was reported.
inline bool LeakTracerCrashed(const QByteArray& err) {
    return err.contains("Tracer caught signal") && err.contains("LeakSanitizer has encountered a fatal error") &&
           !err.contains("ERROR: LeakSanitizer: detected memory leaks");
}

inline OwnToolRun RunOwnTool(const QString& program, const QStringList& args,
                             const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(), int timeoutMs = 120000) {
    OwnToolRun run;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, args);
        run = {};
        run.finished = process.waitForFinished(timeoutMs);
        if (!run.finished) {
            process.kill();
            process.waitForFinished(5000);
        }
        run.exitCode = run.finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        if (!run.finished || run.exitCode == 0 || !LeakTracerCrashed(run.err)) break;
    }
    return run;
}

}  // namespace testsupport
