/*
 * Supplies time, random numbers, language and settings from file-level state that a host or test
 * can replace. Each has a default, so nothing needs to be set before reading.
 */
#include "Engine/core/Device.h"

#include <array>
#include <optional>
#include <random>

namespace engine {
namespace {

// Empty while the clock follows the system. Microseconds let short steps add up: sixty advances of
// 1/60 second store 16667 each, 1000020 in all, which reads as one second.
std::optional<std::int64_t> manualMicroseconds;
std::mt19937 generator{std::random_device{}()};
Language language = Language::English;
OrderedMap<std::string, std::string> settings;
OrderedMap<std::string, std::function<std::string()>> settingSources;

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

constexpr std::array<std::pair<std::string_view, Language>, 7> kLanguageCodes{{
    {"fr", Language::French},
    {"de", Language::German},
    {"es", Language::Spanish},
    {"ru", Language::Russian},
    {"ko", Language::Korean},
    {"ja", Language::Japanese},
    {"pt", Language::Portuguese},
}};

}  // namespace

std::time_t wallClock::now() {
    return manualMicroseconds ? *manualMicroseconds / kMicrosecondsPerSecond : std::time(nullptr);
}

void wallClock::set(std::time_t moment) {
    manualMicroseconds = moment * kMicrosecondsPerSecond;
}

void wallClock::advance(double seconds) {
    if (manualMicroseconds) *manualMicroseconds += std::llround(seconds * kMicrosecondsPerSecond);
}

int randomBelow(int bound) {
    // A bound of 0 or less returns without drawing, so it does not shift a seeded sequence.
    return bound > 0 ? static_cast<int>(generator() % static_cast<unsigned>(bound)) : 0;
}

void seedRandom(std::uint32_t seed) {
    generator.seed(seed);
}

Language currentLanguage() {
    return language;
}

void setLanguage(std::string_view code) {
    // Cuts "pt_BR.UTF-8" to "pt"; a code without a separator stays whole. The comparison below is
    // case-sensitive.
    code = code.substr(0, code.find_first_of("_-.@"));
    language = Language::English;
    for (const auto& [knownCode, known] : kLanguageCodes) {
        if (code == knownCode) language = known;
    }
}

std::string setting(std::string_view name, std::string_view fallback) {
    // Storing the answer, even an empty one, keeps the source from being asked again. `contains`
    // comes first because `[]` would add an empty function, and calling that throws.
    if (!settings.contains(name) && settingSources.contains(name)) setSetting(name, settingSources[name]());
    const std::string* text = settings.find(name);
    return text ? *text : std::string(fallback);
}

void setSetting(std::string_view name, std::string_view text) {
    settings[name] = text;
}

void setSettingSource(std::string_view name, std::function<std::string()> source) {
    settingSources[name] = std::move(source);
}

}  // namespace engine
