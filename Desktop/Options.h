#pragma once

// The command line of the launcher and of the tools that run the game.

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct Option {
    std::string name;       ///< With its dashes.
    std::string valueName;  ///< Empty for a switch.
    std::string help;
    std::function<bool(const std::string& value)> take;  ///< False refuses the value.
};

/// An option's `take` that stores the value, or for a flag sets it.
std::function<bool(const std::string&)> into(std::string& text);
std::function<bool(const std::string&)> into(long long& number);
std::function<bool(const std::string&)> into(std::optional<long long>& number);
std::function<bool(const std::string&)> into(bool& flag);

/// Applies the arguments. After "--help" or a mistake it prints what is due and returns the status to exit with.
std::optional<int> parseOptions(int argc, char** argv, const std::string& summary, const std::vector<Option>& options);
