#pragma once

// Changes to stored counts: coins, hearts, power-ups, scores. `fallback` is what a key never written counts as.

#include <string_view>

namespace balances {

/// Adds to the count, stopping at the ends of the int range instead of wrapping around. Returns the new count.
int add(std::string_view key, int amount, int fallback = 0);

/// Takes the amount only when the count covers it.
bool spend(std::string_view key, int amount, int fallback = 0);

/// Raises the count to `value` when it is lower, and tells whether it was.
bool raiseTo(std::string_view key, int value, int fallback = 0);

}  // namespace balances
