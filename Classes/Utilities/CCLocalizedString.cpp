/*
 * Looks up texts in the table of the current language and fills in their placeholders. The table
 * is read from its property list on the first lookup, and again whenever the language differs from
 * the loaded one.
 */
#include "Utilities/CCLocalizedString.h"

#include <fmt/core.h>

#include <map>
#include <optional>

#include "Engine/core/Device.h"
#include "Engine/storage/PropertyList.h"

using namespace engine;

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

const char* fileSuffix(Language language) {
    switch (language) {
        case Language::French: return "fr";
        case Language::German: return "de";
        case Language::Spanish: return "es";
        case Language::Russian: return "ru";
        case Language::Korean: return "ko";
        // The suffix is part of the file's name: Japanese is "jp" here, not the ISO code "ja".
        case Language::Japanese: return "jp";
        case Language::Portuguese: return "pt";
        case Language::English: break;
    }
    return "en";
}

const Table& currentTable() {
    static Table table;
    static std::optional<Language> loaded;
    if (loaded != currentLanguage()) {
        // Noted before the reading, so a file that cannot be read is not tried again at each
        // lookup.
        loaded = currentLanguage();
        table.clear();
        const Value file = plist::read(fmt::format("Localization/Localized_{}.plist", fileSuffix(*loaded)));
        for (const auto& [key, text] : file.asMap()) table[key] = text.asString();
    }
    return table;
}

}  // namespace

const char* CCLocalizedString(const char* key) {
    const Table& table = currentTable();
    const auto entry = table.find(std::string_view(key));
    return entry == table.end() ? key : entry->second.c_str();
}

std::string fillPlaceholders(std::string_view pattern, const ValueVector& arguments) {
    std::string text;
    auto next = arguments.begin();
    while (!pattern.empty()) {
        // Example: "%d of %d%%" with the one argument 3 gives "3 of %d%". Inserted text is not
        // scanned, so a "%d" inside an argument stays.
        if (next != arguments.end() && (pattern.starts_with("%d") || pattern.starts_with("%s"))) {
            text += next++->asString();
            pattern.remove_prefix(2);
        } else {
            text += pattern.front();
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return text;
}
