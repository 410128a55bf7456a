#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace levels {

/// Chance that is the same with every standard library, which its distributions and `std::shuffle` are not.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator_(seed) {}

    /// Both ends included.
    int between(int lowest, int highest) { return lowest + static_cast<int>(generator_() % (highest - lowest + 1)); }
    bool percent(int chance) { return between(1, 100) <= chance; }

    /// Takes one of the first `among` entries out of a list that is not empty.
    template <typename T>
    T take(std::vector<T>& list, std::size_t among = SIZE_MAX) {
        const auto chosen = list.begin() + generator_() % std::min(among, list.size());
        T entry = *chosen;
        list.erase(chosen);
        return entry;
    }

private:
    std::mt19937 generator_;
};

}  // namespace levels
