/*
 * Writes log lines to standard error and passes trace events to a single optional observer;
 * problems go to both.
 */
#include "Engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

bool verbose = false;
std::function<void(TraceEvent)> traceObserver;

}  // namespace

void setVerboseLog(bool on) {
    verbose = on;
}

bool isVerboseLog() {
    return verbose;
}

void writeLogLine(std::string_view line) {
    // The explicit length is needed because a string_view may lack a terminating zero.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void reportProblem(std::string_view what, std::string_view subject) {
    warn("{}: {}", what, subject);
    trace("problem", what, {subject});
}

bool check(bool condition, std::string_view message, const char* file, const char* function, int line) {
    if (!condition) {
        reportProblem("Assert failed", message);
        // The location goes only to the log, so the traced problem does not change when code
        // moves.
        warn("{} function:{} line:{}", file, function, line);
    }
    return condition;
}

void setTraceObserver(std::function<void(TraceEvent)> observer) {
    traceObserver = std::move(observer);
}

void trace(std::string_view kind, std::string_view name, ValueVector args) {
    // Calling an empty std::function would throw. The event gets its own copies of both texts, so
    // an observer may keep it.
    if (traceObserver) traceObserver({std::string(kind), std::string(name), std::move(args)});
}

}  // namespace engine
