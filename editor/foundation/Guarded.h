// A step whose failure is dropped: the window's handlers and the shutdown steps go on whatever one
// step throws, as the program's unhandled-failure rule asks.
#pragma once

#include <exception>
#include <utility>

namespace Common {

template <typename Step> void Guarded(Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (const std::exception&) {
    }
}

}  // namespace Common
