// The project half's one host, and the tick clock its hosts read.
#include "editor/edit/EditProjectHost.h"

#include <cmath>
#include <ctime>
#include <stdexcept>

namespace Edit {

namespace {
std::shared_ptr<EditProjectHost>& Slot() {
    static std::shared_ptr<EditProjectHost> host;
    return host;
}
}  // namespace

EditProjectHost& ProjectHost() {
    if (!Slot()) throw std::logic_error("the editor's project half has no host: the main window puts its own in");
    return *Slot();
}

void SetProjectHost(std::shared_ptr<EditProjectHost> host) { Slot() = std::move(host); }

double TickClockSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Whole ticks of 1/60 s, as the tick count gives them.
    const double ticks = std::floor((double(now.tv_sec) + double(now.tv_nsec) / 1e9) * 60.0);
    return ticks / 60.0;
}

}  // namespace Edit
