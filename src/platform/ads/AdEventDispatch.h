// Raising an SDK event safely: the handler is copied first, so a handler that replaces or clears the
// subscription (for example by destroying the advert it belongs to) never destroys itself mid-call.
#pragma once

#include <functional>
#include <utility>

template <typename... Args, typename... Passed>
void FireAdEvent(const std::function<void(Args...)>& handler, Passed&&... args) {
    if (handler) {
        auto copy = handler;
        copy(std::forward<Passed>(args)...);
    }
}
