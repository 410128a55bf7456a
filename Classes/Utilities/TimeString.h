#pragma once

// Moments as saves hold them: local time written "DDMMYYYYhhmmss", with the month counted from 0. A date string is
// the first eight characters. Any text may be passed: what cannot be read of it counts as 0.

#include <ctime>
#include <string>
#include <string_view>

namespace timeString {

std::string now();
/// A negative number lies ahead.
std::string minutesAgo(int minutes);
/// The date string of today.
std::string today();

/// False for a text of five characters or fewer, such as an empty one or "nil".
bool isSet(std::string_view text);

/// How far two moments are apart, whichever comes first: whole days in `tm_mday`, the rest in `tm_hour`, `tm_min` and
/// `tm_sec`. All 0 when either text is not set.
std::tm difference(std::string_view first, std::string_view second);
/// The whole minutes of a difference.
long long totalMinutes(const std::tm& span);

/// The 24 hours that begin at a stored moment.
struct Window {
    std::tm remaining;  ///< The difference between now and their end; it grows again once they are over.
    bool ended;
};
Window windowOf(std::string_view start);

/// 1 during the stored date, 2 during the next calendar day, and so on. A date ahead counts by its distance too.
int dayIndex(std::string_view date);
/// Calendar days from the stored date to today: 0 during it, 1 the next day, and less than 0 for a date ahead.
int daysSince(std::string_view date);

}  // namespace timeString
