#pragma once

// The desktop's stand-in for the phone's Java half: a JVM inside the game's process.

#include <string>
#include <string_view>
#include <vector>

namespace javaSide {

struct Options {
    std::string programFolder, dataFolder, servicesFile;
    bool checkJni = false;
};

/// False, with a one-line warning, when there is no JVM or a class is missing: the game then plays offline.
bool start(const Options& options);
/// Runs the answers that are queued for the game. Called between frames.
void deliverAnswers();
/// Blocks until downloads and other background work have ended.
void waitUntilIdle();
/// What a phone would have shown over the game since the last call.
std::vector<std::string> takeNotices();
/// Has the Java side call one of its native methods. Returns what went wrong, or an empty text.
std::string callNative(std::string_view classPath, std::string_view method, std::string_view jsonArray);
void stop();

}  // namespace javaSide
