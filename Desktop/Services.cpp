/*
 * Validates a JSON file against a table of known keys, then passes its settings on to the engine.
 * Each rule pairs a key with a test and with the wording that completes the error message. An
 * unknown key only causes a warning, while a known key with an unsuitable value ends the check
 * with an error text. Settings are handed over after the whole file has passed, so a refused file
 * changes none of them.
 */
#include "Desktop/Services.h"

#include <array>
#include <filesystem>

#include "Engine/core/Device.h"
#include "Engine/core/Log.h"
#include "Engine/storage/Files.h"
#include "plaza/utils/JsonUtils.h"

using namespace engine;

namespace {

/// What a key of the file may hold. The Java side reads all of them but "settings"; see Services.java.
struct Rule {
    std::string_view key;
    // Completes the sentence "... must be ..." in the error message.
    std::string_view expected;
    // A plain function pointer, which the lambdas convert to because they capture nothing; this
    // lets the table be constexpr.
    bool (*accepts)(const Value&);
};

constexpr auto isFlag = [](const Value& value) { return value.isBool(); };
constexpr auto isText = [](const Value& value) { return value.isString(); };
constexpr auto isObject = [](const Value& value) { return value.isMap(); };

bool isObjectOfTexts(const Value& value) {
    const ValueMap& entries = value.asMap();
    return value.isMap() &&
           std::all_of(entries.begin(), entries.end(), [](const auto& entry) { return isText(entry.second); });
}

constexpr std::array kRules{
    Rule{"online", "true or false", isFlag},
    Rule{"country", "a text", isText},
    Rule{"remote", "an object", isObject},
    Rule{"globalValues", "an object", isObject},
    Rule{"purchases", R"("succeed" or "fail")",
         [](const Value& value) { return value == "succeed" || value == "fail"; }},
    Rule{"video", R"("finish" or "not-ready")",
         [](const Value& value) { return value == "finish" || value == "not-ready"; }},
    Rule{"downloads", "a text", isText},
    Rule{"openLinks", "true or false", isFlag},
    Rule{"settings", "an object of texts", isObjectOfTexts},
};

}  // namespace

// Messages name keys and never values, of which some are secrets.
std::string loadServices(const std::string& file) {
    // Passing an error code keeps `absolute` from throwing on a file system error; a path that
    // leads nowhere then shows up as a failed read.
    std::error_code ignored;
    const std::optional<std::string> text = files::read(std::filesystem::absolute(file, ignored).string());
    if (!text) return fmt::format("Cannot read the services file {}.", file);
    const Value root = plaza::utils::JsonUtils::parse(*text);
    // This also turns away valid JSON whose top level is a list or a single value.
    if (!root.isMap()) return fmt::format("The services file {} is not a well-formed JSON object.", file);

    for (const auto& entry : root.asMap()) {
        const auto rule =
            std::find_if(kRules.begin(), kRules.end(), [&](const Rule& known) { return known.key == entry.first; });
        if (rule == kRules.end()) {
            warn(R"(The services file {} has the unknown key "{}", which is ignored.)", file, entry.first);
        } else if (!rule->accepts(entry.second)) {
            return fmt::format(R"(In the services file {}, "{}" must be {}.)", file, rule->key, rule->expected);
        }
    }
    // Must stay behind the loop: only there is it known that each setting is a text.
    for (const auto& [name, value] : root["settings"].asMap()) setSetting(name, value.asString());
    return {};
}
