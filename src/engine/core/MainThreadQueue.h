// Work handed to the main thread from any thread (asset loads, simulated service answers).
#pragma once

#include <functional>

class MainThreadQueue {
public:
    /// Safe to call from any thread.
    static void Post(std::function<void()> fn);
    /// Runs everything posted so far, in order; work posted while running waits for the next frame.
    static void RunPending();
    static bool HasPending();
    static void Clear();
    /// Called (on the posting thread) after every Post, so a sleeping frame loop wakes up; the backend
    /// installs it. Must be safe to call from any thread.
    static void SetWakeHandler(std::function<void()> wake);
};
