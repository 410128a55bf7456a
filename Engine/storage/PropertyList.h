#pragma once

// XML property lists as values. Dictionaries keep the file's order. An integer too large for an int reads as its text.

#include <string>
#include <string_view>

#include "Engine/core/Value.h"

namespace engine::plist {

/// None when the text is no property list.
Value parse(std::string_view text);
/// None when the file is missing, unreadable or no property list.
Value read(std::string_view fileName);
/// Replaces the file, or leaves it as it was and returns false. Entries that are none are left out.
bool write(const std::string& path, const Value& root);

}  // namespace engine::plist
