#pragma once

#include <random>
#include <string>
#include <vector>

#include "Tools/driver/Player.h"

/// Throws seeded random input at the game, never waiting for an animation, and checks after each input that the game
/// reported no problem and that no balance is negative. A finding throws `std::runtime_error`.
class Monkey {
public:
    Monkey(Player& player, unsigned seed) : player_(player), random_(seed) {}

    void giveInput();
    /// Finds its way to the map as a player would, and proves that the map takes touches.
    void returnToMap();

private:
    int below(int bound) { return static_cast<int>(random_() % static_cast<unsigned>(bound)); }
    template <typename Items>
    const auto& oneOf(const Items& items) {
        return items[below(static_cast<int>(std::size(items)))];
    }
    engine::Vec2 anyPoint();
    /// A button that is shown, more often one near the top of the pile; any point when there is none.
    engine::Vec2 anyButton();

    void tapButton();
    void doubleTap();
    void tapAnywhere();
    void dragAnywhere();
    void halfATouch();
    void playSwap();
    void dragPowerUp();
    void pressBack();
    void leaveOrReturn();
    void jumpClock();
    void answerLate();
    void jumpToLevel();
    void linger();

    void stepTowardsMap();
    void checkHealth();

    Player& player_;
    std::mt19937 random_;
    bool inBackground_ = false;
};
