// Common's timed waits on the user-interface thread: with the event loop running, without it, and
// until the mouse button is released. Times are in seconds.
#pragma once

namespace Common {

// Lets the application process its events until the time has passed; at least one pass of event
// processing happens even for 0, so any handler may run before it returns.
void Wait(float seconds);
// Waits without processing events.
void WaitTime(float seconds);
// True as soon as the mouse button is up (at once when it already is), False when the time runs
// out with the button still down. The toolkit learns of the release from its event queue, so the
// queue is processed while it waits.
bool WaitToMouseUp(float seconds);
// Wait(0.1): pending redraws and events are handled before the caller goes on.
void CleanUI();

}  // namespace Common
