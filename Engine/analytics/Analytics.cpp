/*
 * Turns each game event into a line of JSON in a local file and also hands it to the trace. The
 * event functions pack their arguments into a ValueVector for `record`, which does both. Until
 * `initialize` has set the path, events are traced but not written. The build label is read as
 * each line is made, so `configureBuild` has to run before the first event that should carry it.
 */
#include "Engine/analytics/Analytics.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <filesystem>
#include <fstream>

#include "Engine/core/Device.h"
#include "Engine/core/Log.h"
#include "Engine/storage/Files.h"

namespace engine::analytics {
namespace {

/// At this size the file becomes the one older file that is kept, and a new one starts.
constexpr std::uintmax_t kLargestFile = 512 * 1024;

bool infoLog = false;
bool verboseLog = false;
std::string buildLabel;
std::string filePath;  ///< Empty until initialised.

// Whatever is not a string is written as a double, so Progress::Complete appears as 2.0. The
// writer escapes control characters, so a line break inside a message cannot split the record.
std::string toJsonLine(std::string_view name, const ValueVector& args) {
    rapidjson::StringBuffer text;
    rapidjson::Writer json(text);
    const auto writeText = [&](std::string_view value) { json.String(value.data(), value.size()); };
    json.StartObject();
    json.Key("time");
    json.Int64(wallClock::now());
    json.Key("build");
    writeText(buildLabel);
    json.Key("event");
    writeText(name);
    json.Key("args");
    json.StartArray();
    for (const Value& arg : args) {
        if (arg.isString()) {
            writeText(arg.asString());
        } else {
            json.Double(arg.asDouble());
        }
    }
    json.EndArray();
    json.EndObject();
    return text.GetString();
}

void record(std::string_view name, ValueVector args) {
    if (!filePath.empty()) {
        const std::string line = toJsonLine(name, args);
        if (verboseLog) log("Analytics: {}", line);
        std::error_code error;
        // For a missing file `file_size` sets `error` and returns the largest uintmax_t, which
        // passes the size test; `error`, read after the call, then prevents the rename. A file of
        // exactly 524288 bytes still takes another line.
        if (std::filesystem::file_size(filePath, error) > kLargestFile && !error) {
            std::filesystem::rename(filePath, filePath + ".old", error);
        }
        // The temporary stream closes at the end of the statement, so no handle of this function
        // is open at the next rename.
        std::ofstream(filePath, std::ios::app) << line << '\n';
    }
    // Stays last because it moves `args` away, which `toJsonLine` still has to read.
    trace("analytics", name, std::move(args));
}

}  // namespace

void setInfoLog(bool on) {
    infoLog = on;
}

void setVerboseLog(bool on) {
    verboseLog = on;
}

void configureBuild(std::string_view label) {
    buildLabel = label;
    trace("analytics", "configureBuild", {label});
}

void configureResourceCurrencies(const std::vector<std::string>& currencies) {
    trace("analytics", "configureResourceCurrencies", ValueVector(currencies.begin(), currencies.end()));
}

void configureResourceItemTypes(const std::vector<std::string>& itemTypes) {
    trace("analytics", "configureResourceItemTypes", ValueVector(itemTypes.begin(), itemTypes.end()));
}

void initialize(std::string_view gameKey, std::string_view secretKey) {
    filePath = files::writablePath() + "analytics.jsonl";
    // Tells only whether both keys are present, not their text. `log` also needs the engine's own
    // verbose switch.
    if (infoLog) log("Analytics go to {} (keys {})", filePath, gameKey.empty() || secretKey.empty() ? "unset" : "set");
    trace("analytics", "initialize");
}

void designEvent(std::string_view id) {
    record("design", {id});
}

void designEvent(std::string_view id, double value) {
    record("design", {id, value});
}

void progressionEvent(Progress status, std::string_view first, std::string_view second, std::string_view third) {
    // The JSON gives arguments no names, so their order here is the format that readers of the
    // file depend on.
    record("progression", {static_cast<int>(status), first, second, third});
}

void progressionEvent(Progress status, std::string_view first, std::string_view second, std::string_view third,
                      int score) {
    record("progression", {static_cast<int>(status), first, second, third, score});
}

void resourceEvent(Flow flow, std::string_view currency, int amount, std::string_view itemType,
                   std::string_view itemId) {
    record("resource", {static_cast<int>(flow), currency, amount, itemType, itemId});
}

void businessEvent(std::string_view currency, int cents, std::string_view itemType, std::string_view itemId,
                   std::string_view cartType) {
    record("business", {currency, cents, itemType, itemId, cartType});
}

void errorEvent(Severity severity, std::string_view message) {
    record("error", {static_cast<int>(severity), message});
}

}  // namespace engine::analytics
