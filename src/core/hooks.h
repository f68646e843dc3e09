// hooks.h - events that the core and the program store announce to the modules above them.
// A module registers its listener at start-up; the announcer never names who listens.
#pragma once

enum class hook_event {
    shutdown,         // the interpreter is leaving: listeners close what they own
    program_changed,  // the program's lines (or where they lie) changed: cached forms are stale
    escape,           // Escape acknowledged, or the window closed: listeners drop what was queued to happen
    variables_cleared,  // (the last kind) every variable has been discarded (RUN, CLEAR, NEW, loading)
};

using hook_listener = void (*)();

// Adds a listener for `event` (once: adding it again does nothing). Shutdown listeners run in the reverse order of registration, so a
// module started later is stopped earlier; the others run in the order they were added.
void add_hook(hook_event event, hook_listener listener);

// Calls every listener of `event`. A listener of shutdown runs at most once.
void announce_event(hook_event event);
