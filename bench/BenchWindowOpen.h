// A project opened through the editor's main window as a user opens it: the program started as
// main() starts it (its own wiring and start-up, the real engine, a user who has answered the
// set-up), then File > Open Project with the file dialog answered, timed from the dialog's answer
// until the window has painted the project's title, storyboard and edit views and the preview shows
// its frame. Runs in a process of its own, since the program's start-up takes the process's
// application object and engine; on the X server of DISPLAY when there is one.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace benchwindow {

// In the running process, before any application object is made: starts the program and opens
// `project` (of `sequences` sequences) `rounds` times, the project closed before each open; writes
// the seconds of each open, one a line, to `out`. Returns the process's exit status: 0 when every
// open showed the project.
int RunOpens(int argc, char** argv, const QString& project, int sequences, int rounds, const QString& out);

// Runs RunOpens in a child process of this program (`self`), started with `--window` on the Qt
// platform `platform` (the one this process was started with; the X server when empty and DISPLAY is
// set, else the off-screen one), and reads its seconds; empty when it failed.
std::vector<double> OpensInChild(const char* self, const QString& project, int sequences, int rounds,
                                 const QString& out, const QByteArray& platform);

// Whether argv asks for RunOpens, and runs it: the child's side of OpensInChild.
bool IsChild(int argc, char** argv);
int RunChild(int argc, char** argv);

}  // namespace benchwindow
