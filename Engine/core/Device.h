#pragma once

// What the game asks of the world around it: the time, chance, the language and the host's settings.
// Each comes through here so that a host or a test can decide it.

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "Engine/core/Value.h"

namespace engine {

namespace wallClock {

/// Seconds since the epoch.
std::time_t now();
/// From now on the clock stands at this moment and moves only through `advance`.
void set(std::time_t moment);
/// Moves a clock that was `set`.
void advance(double seconds);

}  // namespace wallClock

/// A number from 0 to `bound` - 1; 0 when `bound` is not positive. This is not the board's generator.
int randomBelow(int bound);
/// Makes the draws repeatable. Without it they differ from run to run.
void seedRandom(std::uint32_t seed);

enum class Language {
    English = 0,
    French = 2,
    German = 4,
    Spanish = 5,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
    Portuguese = 11,
};

Language currentLanguage();
/// Takes a code or a locale name, such as "ja" or "pt_BR.UTF-8". Any language not listed above counts as English.
void setLanguage(std::string_view code);

/// A configured text (a host, an id, a key), or `fallback` when the host gave none under this name.
std::string setting(std::string_view name, std::string_view fallback = {});
void setSetting(std::string_view name, std::string_view text);
/// For a setting that costs something to find out: `source` is asked once, when the setting is first read, unless the
/// setting has been given by then.
void setSettingSource(std::string_view name, std::function<std::string()> source);

}  // namespace engine
