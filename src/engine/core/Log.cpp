// Log output to standard error or to a replaceable sink.
#include "engine/core/Log.h"

#include <cstdio>

namespace {
bool g_enabled = true;
bool g_keptOn = false;
Log::Sink g_sink;

const char* LevelName(LogLevel level) {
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
} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (!g_enabled) {
        return;
    }
    if (g_sink) {
        g_sink(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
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
    g_sink = std::move(sink);
}
