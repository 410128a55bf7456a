#pragma once

// The hearts' rules. The store holds the only count, so whatever gives or takes a heart is seen everywhere at once.

namespace hearts {

/// Hearts come back up to this many. Purchases and gifts may go beyond it.
inline constexpr int kFull = 10;
inline constexpr int kRefillMinutes = 30;

int count();

/// Takes the hearts only when the player has them. Breaking into the full set starts the wait for the next one.
bool spend(int amount = 1);

/// Gives back the hearts that the time since the stamp has earned. Returns the seconds until the next one, or 0 when
/// none is missing.
int refill();

}  // namespace hearts
