#pragma once

// The log, and the trace of what leaves the game for the platform.

#include <fmt/core.h>

#include <functional>
#include <string_view>

#include "Engine/core/Value.h"

namespace engine {

/// Chatter is written to standard error only while this is on; warnings and problems always are.
void setVerboseLog(bool on);
bool isVerboseLog();
void writeLogLine(std::string_view line);

template <typename... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    if (isVerboseLog()) writeLogLine(fmt::format(format, std::forward<Args>(args)...));
}

/// Something outside the program went wrong and the game copes: bad data, a failed download, a full disk.
template <typename... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    writeLogLine(fmt::format(format, std::forward<Args>(args)...));
}

/// A defect of the game itself, such as a missing picture: logged, and traced so that tests fail on it.
void reportProblem(std::string_view what, std::string_view subject);

/// An assertion that reports a problem and lets the game go on. Returns the condition.
bool check(bool condition, std::string_view message, const char* file = __builtin_FILE(),
           const char* function = __builtin_FUNCTION(), int line = __builtin_LINE());

/// One thing that crossed to the platform.
struct TraceEvent {
    std::string kind;  ///< "java", "analytics", "sound" or "problem".
    std::string name;
    ValueVector args;
};

/// Development tools watch the trace; in the shipped game nobody does.
void setTraceObserver(std::function<void(TraceEvent)> observer);
void trace(std::string_view kind, std::string_view name, ValueVector args = {});

}  // namespace engine
