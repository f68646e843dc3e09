// hooks.cpp - the listeners of the core's events, kept per event in registration order.
// Lower layers announce through here, so they never call up into the subsystems that listen.

#include "core/hooks.h"

#include <array>
#include <cstddef>
#include <vector>

namespace {

constexpr std::size_t event_count = std::size_t(hook_event::variables_cleared) + 1;

std::array<std::vector<hook_listener>, event_count> listeners;

}  // namespace

void add_hook(hook_event event, hook_listener listener) {
    std::vector<hook_listener>& list = listeners[std::size_t(event)];
    for (hook_listener known : list)
        if (known == listener) return;   // a module started twice listens once
    list.push_back(listener);
}

void announce_event(hook_event event) {
    std::vector<hook_listener>& list = listeners[std::size_t(event)];
    if (event == hook_event::shutdown) {
        // Taken off the list before each call, so a listener that ends the process again (or
        // fails) is not run twice.
        while (!list.empty()) {
            hook_listener last = list.back();
            list.pop_back();
            last();
        }
        return;
    }
    for (hook_listener listener : list) listener();
}
