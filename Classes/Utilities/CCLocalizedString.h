#pragma once

// The game's texts in the device's language.

#include <string>
#include <string_view>

#include "Engine/core/Value.h"

/// The translation, valid until the language changes; or `key` itself when the table has none.
const char* CCLocalizedString(const char* key);

/// Puts the arguments, in order, in place of "%d" and "%s", and "%" in place of "%%". Any other percent sign, and a
/// placeholder for which no argument is left, stays as it is: no pattern can read what was not passed.
std::string fillPlaceholders(std::string_view pattern, const engine::ValueVector& arguments);

/// The translation with its placeholders filled with numbers and texts.
template <typename... Args>
std::string formatLocalized(const char* key, const Args&... args) {
    return fillPlaceholders(CCLocalizedString(key), engine::ValueVector{engine::Value(args)...});
}
