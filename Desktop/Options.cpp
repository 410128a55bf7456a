/*
 * Matches the command line against a table of options and writes the values straight into the
 * caller's variables. The `into` overloads build the `take` function of an option: each converts
 * one text, stores it and says whether it was acceptable. They keep a reference, so the variable
 * has to outlive the option. Arguments are applied from left to right, so a repeated option
 * overwrites its earlier value, and those before a mistake have already taken effect.
 */
#include "Desktop/Options.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "Engine/core/Log.h"

namespace {

constexpr int kUsageError = 2;

// The whole text must be one number in range: "12x" is refused because parsing stops at the x,
// short of the end.
bool parseNumber(const std::string& text, long long& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

void printHelp(const std::string& program, const std::string& summary, const std::vector<Option>& options) {
    fmt::print("Usage: {} [options]\n{}\n\n", program, summary);
    for (const Option& option : options) fmt::print("  {:<20} {}\n", option.name + " " + option.valueName, option.help);
    fmt::print("  {:<20} {}\n", "--help", "show this text");
}

}  // namespace

std::function<bool(const std::string&)> into(std::string& text) {
    return [&text](const std::string& value) { return !(text = value).empty(); };
}

std::function<bool(const std::string&)> into(long long& number) {
    return [&number](const std::string& value) { return parseNumber(value, number); };
}

std::function<bool(const std::string&)> into(std::optional<long long>& number) {
    // Giving the option fills the optional, so a given 0 differs from an absent option.
    return [&number](const std::string& value) { return parseNumber(value, number.emplace()); };
}

std::function<bool(const std::string&)> into(bool& flag) {
    return [&flag](const std::string&) { return flag = true; };
}

std::optional<int> parseOptions(int argc, char** argv, const std::string& summary, const std::vector<Option>& options) {
    for (int index = 1; index < argc; ++index) {
        const std::string name = argv[index];
        if (name == "--help" || name == "-h") {
            printHelp(std::filesystem::path(argv[0]).filename(), summary, options);
            return 0;
        }
        const auto option =
            std::find_if(options.begin(), options.end(), [&](const Option& known) { return known.name == name; });
        if (option == options.end()) {
            engine::warn("Unknown option {}; see --help.", name);
            return kUsageError;
        }
        const bool needsValue = !option->valueName.empty();
        // The index moves on only for an option with a value. If that runs off the end, the check
        // stops there, before argv[index] is read.
        if ((needsValue && ++index == argc) || !option->take(needsValue ? argv[index] : "")) {
            engine::warn("{} needs a valid {}; see --help.", name, option->valueName);
            return kUsageError;
        }
    }
    return std::nullopt;
}
