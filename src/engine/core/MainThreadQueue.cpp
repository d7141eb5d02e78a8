// A mutex-guarded queue drained once per frame.
#include "engine/core/MainThreadQueue.h"

#include <mutex>
#include <vector>

namespace {
// The mutex guards only the list, never the running of the work.
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
} // namespace

void MainThreadQueue::Post(std::function<void()> fn) {
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(fn));
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(g_mutex);
        // Swapping empties the queue under a brief lock, so a callback can call Post without
        // deadlock and its work waits for the next run.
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
