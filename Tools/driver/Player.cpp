/*
 * Turns a player's steps into driver command lines. Gestures, waits and launches all pass through
 * runLine, so afterEachCommand sees them in order. The waiting steps poll the shown nodes between
 * single frames and throw when the watchdog runs out, whereas a command that fails merely returns
 * its answer.
 */
#include "Tools/driver/Player.h"

#include <stdexcept>

#include "Tools/driver/ShownNodes.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"
#include "Utilities/TimeString.h"

using namespace engine;

namespace {

// Two minutes of game time: 7200 frames at 60 a second.
constexpr int kWatchdogFrames = 120 * 60;
constexpr float kCellSize = 65;

}  // namespace

Player::Player(const DriverOptions& options) {
    if (const std::string error = driver_.open(options); !error.empty()) throw std::runtime_error(error);
}

Value Player::runLine(const std::string& line) {
    Value answer = driver_.run(line);
    if (afterEachCommand) afterEachCommand(line);
    return answer;
}

// Rounds to whole frames: 1.3 seconds make 78 commands, and less than half a frame makes none.
void Player::wait(double seconds) {
    for (long frames = std::lround(seconds / Driver::kFrameSeconds); frames > 0; --frames) runLine("wait 0.017");
}

// The condition is tested before the first frame, so one that already holds costs no time.
void Player::waitUntil(const std::string& what, const std::function<bool()>& holds) {
    for (int frame = 0; !holds(); ++frame) {
        if (frame == kWatchdogFrames) throw std::runtime_error("Waited in vain for " + what + " on " + screenName());
        wait(Driver::kFrameSeconds);
    }
}

void Player::waitForScreen(const std::string& name) {
    waitUntil(name, [&] { return screenName() == name; });
}

bool Player::tapIfShown(const std::string& name) {
    const std::vector<ShownNode> found = findShown(name);
    // The list is in drawing order, so its last entry lies on top.
    if (!found.empty()) tap(found.back().box.center());
    return !found.empty();
}

void Player::tapWhenShown(const std::string& name) {
    waitUntil(name, [&] { return !findShown(name).empty(); });
    wait(1.3);  // The slowest entrance.
    // Looked up anew, because a node found before the pause is no longer valid and may have moved.
    tapIfShown(name);
}

void Player::drag(Vec2 from, Vec2 to, int steps) {
    run("down {} {}", from.x, from.y);
    for (int step = 1; step <= steps; ++step) {
        // Four steps from 0 to 100 give 25, 50, 75 and 100.
        const Vec2 point = from + (to - from) * (static_cast<float>(step) / steps);
        run("move {} {}", point.x, point.y);
    }
    run("up {} {}", to.x, to.y);
}

bool Player::swap(unsigned choice) {
    const Value board = run("board");
    const ValueVector& swaps = board["swaps"].asVector();
    if (swaps.empty()) return false;

    const ValueVector& origin = board["origin"].asVector();
    // The number wraps, so 7 among 5 swaps takes index 2.
    const ValueVector& cells = swaps[choice % swaps.size()].asVector();
    const auto centreOf = [&](const Value& column, const Value& row) {
        // Half a cell leads to the centre: column 2 lies 2.5 * 65 = 162.5 from the origin.
        return Vec2{origin[0].asFloat(), origin[1].asFloat()} +
               Vec2{column.asInt() + 0.5, row.asInt() + 0.5} * kCellSize;
    };
    drag(centreOf(cells[0], cells[1]), centreOf(cells[2], cells[3]));
    return true;
}

void Player::launchToMap() {
    // Set before the launch, so that the game finds them when it starts.
    run("set {} true", keys::kStoryDone);
    run("set firstDate \"{}\"", timeString::today());
    run("set KeyOfDailyChallengePreviousDay 1");
    run("launch");
    tapWhenShown(res::kBtnPlay);
    waitForScreen("CCLevelsScene");
}
