// A mutex-guarded queue drained once per frame.
#include "engine/core/MainThreadQueue.h"

#include <mutex>
#include <vector>

namespace {
// Collects callables under one mutex, which also guards the wake handler, and runs them in batches
// outside it.
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
std::function<void()> g_wake;
} // namespace

void MainThreadQueue::Post(std::function<void()> fn) {
    std::function<void()> wake;
    {
        std::lock_guard lock(g_mutex);
        g_queue.push_back(std::move(fn));
        wake = g_wake;
    }
    // Called on a copy after the lock is released, so a handler that uses this queue cannot
    // deadlock.
    if (wake) {
        wake();
    }
}

bool MainThreadQueue::HasPending() {
    std::lock_guard lock(g_mutex);
    return !g_queue.empty();
}

void MainThreadQueue::SetWakeHandler(std::function<void()> wake) {
    std::lock_guard lock(g_mutex);
    g_wake = std::move(wake);
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(g_mutex);
        // The swap empties the queue at once, so running work can Post without touching the vector
        // being iterated.
        work.swap(g_queue);
    }
    for (auto& fn : work) {
        fn();
    }
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
}
