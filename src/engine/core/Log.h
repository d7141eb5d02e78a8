// The engine's log: one line per message on standard error, switched off in a normal build.
#pragma once

#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);
    /// "info", "warning" or "error", as a line shows it.
    static const char* LevelName(LogLevel level);

    /// A normal build switches output off; tests keep it on.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    /// Keeps output on even when the game switches it off (the developer's --log option).
    static void KeepOn(bool keep);
    /// Takes the lines instead of the writer (tests capture lines with this). An empty sink restores it.
    static void SetSink(Sink sink);
    /// Replaces the standard-error writer for the whole run (a test runner keeps each test's lines
    /// apart with it). An empty writer restores standard error.
    static void SetWriter(Sink writer);
};
