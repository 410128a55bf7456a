/*
 * Plays the game with random input and throws as soon as something is wrong. Each call of
 * `giveInput` draws one habit by weight, carries it out through `player_` and then looks for
 * reported problems and negative balances. `returnToMap` undoes what the input may have left open,
 * such as a held touch or a game in the background, and shows that a player can still get from
 * there to a working map. All choices draw on `random_`, and `inBackground_` carries over from one
 * input to the next.
 */
#include "Tools/stress/Monkey.h"

#include <stdexcept>

#include "Engine/Engine.h"
#include "Engine/render/DrawList.h"
#include "Tools/driver/ShownNodes.h"
#include "Utilities/PowerUps.h"

using namespace engine;

namespace {

// These end in a space because the literal that follows each one starts with the method's name.
#define ACTIVITY "com/pallorix/vantorel/AppActivity "
#define BILLING "com/ostrevo/Game/inappbilling/LorquinInApp "
#define CLOUD "com/ostrevo/Game/Firebase/FirebaseDatabaseService "

/// What the platform may say at any moment, asked or not. "#" stands for a small number, "%" for a wild one.
constexpr const char* kLateAnswers[]{
    // Each entry is a class, a method and a JSON array of arguments, as the `native` command takes
    // them. Some arguments are JSON text themselves, hence the escaped quotes.
    ACTIVITY "onAdColonyAdFinished []",
    ACTIVITY "onAdColonyAdNotReady []",
    BILLING R"(onPurchaseSuccess ["bigsale5"])",
    BILLING R"(onPurchaseSuccess ["bigsale60"])",
    BILLING R"(onPurchaseSuccess ["pointscoins5000"])",
    BILLING R"(onPurchaseSuccess ["no such product"])",
    CLOUD R"(getTopListScores ["[{\"name\":\"Ann\",\"fbId\":\"#\",\"points\":#}]"])",
    CLOUD R"(getFacebookIdScores ["[{\"currentLevel\":#,\"fbId\":\"7\",\"levelPoints\":#,\"levelStars\":2}]"])",
    CLOUD R"(getFacebookIdScores ["[{\"currentLevel\":%,\"fbId\":\"7\",\"levelPoints\":%,\"levelStars\":%}]"])",
    CLOUD R"(getScoreTableData ["{\"KeyOfCandySwap\":#}"])",
    CLOUD R"(getScoreTableData ["{\"KeyOfLevel\":%,\"TotalLevelsLoaded\":%,\"KeyOfLevel1Star\":%}"])",
    CLOUD R"(sendGlobalValuesToGame ["{\"KeyOfLevel\":%,\"TotalLevelsLoaded\":%}", ""])",
    CLOUD R"(getMyTopListScore ["{\"points\":#}"])",
    CLOUD R"(sendGlobalValuesToGame ["{\"isTelvaroContest\":true}", ""])",
    CLOUD R"(sendGlobalValuesToGame ["{\"isTelvaroContest\":false}", ""])",
    R"(com/plaza/facebook/Request nativeCallback [#, 0, "", "{\"data\":[]}"])",
    R"(com/plaza/facebook/WebDialog nativeCompleteAppRequest [#, 0, "", "{\"request\":\"1\"}"])",
    R"(com/plaza/facebook/Dialog nativeCompleteDialog [#, false, "post", "1", 0])",
    "com/pallorix/vantorel/Marvintel quitGame []",
    "com/pallorix/vantorel/Marvintel resumeGame []",
};

// Handed to `skip` as they are; the negative ones ask for a step back in time.
constexpr int kClockJumps[]{59, 1800, 5 * 3600, 86'400, 3 * 86'400, -3600, -86'400};

// How many rounds `returnToMap` tries before it reports that there is no way back.
constexpr int kMostStepsToMap = 90;

bool isInLevel() {
    return screenName() == "CCGameLayer";
}

}  // namespace

void Monkey::giveInput() {
    // A weight of 0 rules the habit out on that kind of screen. In a level the weights add up to
    // 520, so `playSwap` with 260 makes up half of the input there.
    struct Habit {
        void (Monkey::*input)();
        int weight, weightInLevel;
    };
    static constexpr Habit kHabits[]{
        {&Monkey::tapButton, 200, 25},   {&Monkey::doubleTap, 40, 10},  {&Monkey::tapAnywhere, 30, 40},
        {&Monkey::dragAnywhere, 40, 30}, {&Monkey::halfATouch, 20, 20}, {&Monkey::playSwap, 0, 260},
        {&Monkey::dragPowerUp, 0, 30},   {&Monkey::pressBack, 20, 3},   {&Monkey::leaveOrReturn, 3, 3},
        {&Monkey::jumpClock, 6, 3},      {&Monkey::answerLate, 12, 6},  {&Monkey::jumpToLevel, 8, 0},
        {&Monkey::linger, 60, 90},
    };
    // Worked out anew for each input, since the one before may have entered or left a level.
    std::vector<int> weights;
    for (const Habit& habit : kHabits) weights.push_back(isInLevel() ? habit.weightInLevel : habit.weight);

    // In the background about half the calls bring the game back at once. The others go on to an
    // ordinary input, so the game also gets touches and late answers while it is away.
    if (inBackground_ && below(2) == 0) return leaveOrReturn();
    (this->*kHabits[std::discrete_distribution<>(weights.begin(), weights.end())(random_)].input)();
    // Checked after each single input, so that a problem shows up next to the input that caused
    // it.
    checkHealth();
}

Vec2 Monkey::anyPoint() {
    // With `below(n)` giving 0 to n - 1, x runs from -10 to 649 and y from -10 to 1145. Negative
    // values lie outside the window, whose corner is at 0.
    const int x = below(660) - 10;
    return {x, below(1156) - 10};
}

// A button counts when its box touches the window, even if part of it lies outside. With no button
// in sight any point will do, so `oneOf` never gets an empty list.
Vec2 Monkey::anyButton() {
    std::vector<Vec2> buttons;
    for (const ShownNode& shown : shownNodes()) {
        if (dynamic_cast<MenuItemSprite*>(shown.node) && shown.box.intersects({{}, windowSize()})) {
            buttons.push_back(shown.box.center());
        }
    }
    // About half the time only the last six listed are kept: of nine buttons the first three go.
    if (below(2) == 0 && buttons.size() > 6) buttons.erase(buttons.begin(), buttons.end() - 6);
    return buttons.empty() ? anyPoint() : oneOf(buttons);
}

void Monkey::tapButton() {
    player_.tap(anyButton());
}

void Monkey::doubleTap() {
    // Drawn once, because a second call could pick another button. The pause between the taps runs
    // from 0 to 0.15.
    const Vec2 point = anyButton();
    player_.tap(point);
    player_.wait(below(4) * 0.05);
    player_.tap(point);
}

void Monkey::tapAnywhere() {
    player_.tap(anyPoint());
}

void Monkey::dragAnywhere() {
    // Drawn in separate statements, since the order in which a call's arguments are evaluated is
    // unspecified and the same seed could otherwise give another drag.
    const Vec2 from = anyPoint();
    const Vec2 to = anyPoint();
    player_.drag(from, to, 1 + below(4));
}

// Sends one phase without the others: a move or a lift may come with no touch before it, and a
// touch may stay down through the inputs that follow.
void Monkey::halfATouch() {
    static constexpr const char* kPhases[]{"down", "move", "up"};
    const Vec2 point = below(2) == 0 ? anyButton() : anyPoint();
    player_.run("{} {} {}", oneOf(kPhases), point.x, point.y);
}

void Monkey::playSwap() {
    player_.swap(random_());
    player_.wait(below(8) * 0.1);
}

void Monkey::dragPowerUp() {
    // The icon drawn may not be on screen, and then this input does nothing. The drop point is
    // random, so it need not hit the board.
    const std::vector<ShownNode> icons = findShown(oneOf(kPowerUps).icon);
    if (!icons.empty()) player_.drag(icons.front().box.center(), anyPoint(), 2);
}

void Monkey::pressBack() {
    player_.run("back");
}

// The flag is the monkey's own record of where the game is, and `giveInput` and `returnToMap`
// trust it. Sending these commands from elsewhere would put it out of step.
void Monkey::leaveOrReturn() {
    inBackground_ = !inBackground_;
    player_.run("{}", inBackground_ ? "background" : "foreground");
}

void Monkey::jumpClock() {
    player_.run("skip {}", oneOf(kClockJumps));
}

void Monkey::answerLate() {
    std::string answer = oneOf(kLateAnswers);
    // Each mark gets a number of its own. Digits contain no mark, so searching from the start each
    // time still comes to an end.
    for (std::size_t at = 0; (at = answer.find('#')) != answer.npos;)
        answer.replace(at, 1, std::to_string(1 + below(30)));
    // The largest still fits a 32-bit int, but twice that does not.
    constexpr int kWildNumbers[]{-2'000'000'000, -1, 0, 10'001, 2'000'000'000};
    for (std::size_t at = 0; (at = answer.find('%')) != answer.npos;)
        answer.replace(at, 1, std::to_string(oneOf(kWildNumbers)));
    // Passed as an argument and not as the format, because the braces of its JSON would be taken
    // for placeholders. It may arrive twice in a row.
    for (int times = 1 + below(2); times > 0; --times) player_.run("native {}", answer);
}

/// By touch alone it would meet only the few levels around the player's highest.
void Monkey::jumpToLevel() {
    // With a highest level of 6 this picks from 1 to 6. On any screen but the map it does nothing.
    if (screenName() == "CCLevelsScene") player_.run("level {}", 1 + below(store::getInt(keys::kHighestLevel, 1)));
}

void Monkey::linger() {
    player_.wait(below(10) == 0 ? 3 : below(8) * 0.1);
    // Nothing reads this frame; building it runs the drawing code on whatever state the inputs
    // have left.
    DrawList frame;
    director::buildFrame(frame);
}

void Monkey::checkHealth() {
    const Value answer = player_.run("events");
    for (const Value& event : answer["events"].asVector()) {
        if (event["kind"] == Value("problem")) throw std::runtime_error("A problem: " + event.description());
    }
    // Zero is allowed, since coins, hearts and power-ups can all be used up.
    std::vector<const char*> balances{keys::kCoins, keys::kHearts};
    for (const PowerUp& powerUp : kPowerUps) balances.push_back(powerUp.countKey);
    for (const char* key : balances) {
        if (store::getInt(key) < 0) throw std::runtime_error(fmt::format("{} is negative", key));
    }
}

// Returns quietly when the game has ended. Otherwise the map counts as reached only if its
// settings button opens the shop screen, so on success the game stands there and not on the map.
void Monkey::returnToMap() {
    if (inBackground_) leaveOrReturn();
    // Lifts a touch that `halfATouch` may have left down, at a point outside the window.
    player_.run("up -1 -1");
    for (int step = 0; step < kMostStepsToMap && !director::hasEnded(); ++step) {
        player_.wait(1);
        if (screenName() == "CCLevelsScene" && player_.tapIfShown(res::kSettingBtn)) {
            player_.wait(0.5);
            if (screenName() == "ShopScene") return checkHealth();
        }
        stepTowardsMap();
    }
    if (!director::hasEnded()) throw std::runtime_error("No way leads to the map from " + screenName());
}

// Takes one step and leaves it to `returnToMap` to wait and call again. What covers the screen is
// closed first with back, which also serves when the expected button is not shown.
void Monkey::stepTowardsMap() {
    const std::string screen = screenName();
    const bool isCovered = !findShown("CCPopup").empty() || !findShown("OfferManager").empty();
    const char* wayOn = screen == "CCMainMenuScene" ? res::kBtnPlay : screen == "CCTutorialLayer" ? "Skip" : "Quit";
    if (isCovered || !player_.tapIfShown(wayOn)) pressBack();
}
