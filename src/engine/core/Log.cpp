// Log output to standard error or to a replaceable sink. Lines may come from worker threads (picture
// loading): each is written whole, under one lock.
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace {
std::atomic<bool> g_enabled = true;
std::atomic<bool> g_keptOn = false;
std::recursive_mutex g_lock; // a sink that logs again stays on its thread
Log::Sink g_sink;
Log::Sink g_writer;

} // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    if (!g_enabled) {
        return;
    }
    const std::lock_guard<std::recursive_mutex> hold(g_lock);
    if (g_sink) {
        g_sink(level, message);
        return;
    }
    if (g_writer) {
        g_writer(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", Log::LevelName(level), static_cast<int>(message.size()),
                 message.data());
}

void Log::SetEnabled(bool enabled) {
    g_enabled = enabled || g_keptOn;
}
void Log::KeepOn(bool keep) {
    g_keptOn = keep;
    g_enabled = g_enabled || keep;
}
bool Log::IsEnabled() {
    return g_enabled;
}
void Log::SetSink(Sink sink) {
    const std::lock_guard<std::recursive_mutex> hold(g_lock);
    g_sink = std::move(sink);
}
void Log::SetWriter(Sink writer) {
    const std::lock_guard<std::recursive_mutex> hold(g_lock);
    g_writer = std::move(writer);
}
