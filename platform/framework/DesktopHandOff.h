// Handing something to a program of the desktop: the opener of addresses and files ("xdg-open"),
// the mail composer ("xdg-email"). The program is found on PATH (or given as a path) and run with
// an argument vector, never through a shell.
#pragma once

#include <QString>
#include <QStringList>

namespace core {

enum class HandOffResult {
    Taken,      // the program ended with status 0, or still runs after the wait and is left to run
    Missing,    // the program is not installed (not found, or cannot be started)
    Refused,    // it ended with a non-zero status or by a signal: nothing took what it was given
};

// Runs `program` with `arguments` and waits for its end, at most `waitMs` milliseconds; a program
// still running then has taken what it was given and is left to run (also past the editor's end).
// Its input and output are the null device. `error` gets the reason when the result is not Taken.
HandOffResult HandOff(const QString& program, const QStringList& arguments, QString& error, int waitMs);

}  // namespace core
