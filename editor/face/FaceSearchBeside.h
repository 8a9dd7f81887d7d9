// The face windows' slow searches (detection, the fit) run on a thread beside the window's while its
// event loop turns: paints are answered, the busy cursor shows, and nothing the user does reaches a
// window until the search has ended. A window asked to close meanwhile closes once it has, and the
// search's result is dropped.
#pragma once

#include <functional>

class QWidget;

namespace Face {

// Runs `search` on a thread of its own and waits for it with the event loop turning. Keys, clicks and
// the wheel wait until it has ended, and a drop is refused; a window's close waits too, and makes the
// answer false: the caller then drops what the search found and writes nothing. An error of the
// search is raised here once it has ended. A search asked for while one runs raises std::logic_error.
bool RunBeside(const std::function<void()>& search);

// A search is running: the face windows take no input.
bool SearchRunning();
// A window that closes itself while a search runs: it closes once the search has ended, and the
// search's result is dropped. Nothing happens when no search runs.
void CloseAfterSearch(QWidget* window);

}  // namespace Face
