#include "Utilities/TimeString.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

#include "Engine/core/Device.h"

using namespace engine;

namespace timeString {
namespace {

constexpr std::time_t kMinute = 60;
constexpr std::time_t kHour = 60 * kMinute;
constexpr std::time_t kDay = 24 * kHour;
constexpr int kFirstYear = 1900;  ///< What `tm_year` counts from.
constexpr std::size_t kDateLength = 8;
constexpr std::size_t kLongestUnset = 5;

std::tm localFields(std::time_t moment) {
    std::tm fields{};
    localtime_r(&moment, &fields);
    return fields;
}

std::string write(std::time_t moment) {
    const std::tm at = localFields(moment);
    return fmt::format("{:02}{:02}{}{:02}{:02}{:02}", at.tm_mday, at.tm_mon, at.tm_year + kFirstYear, at.tm_hour,
                       at.tm_min, at.tm_sec);
}

std::tm read(std::string_view text) {
    std::tm at{};
    std::sscanf(std::string(text).c_str(), "%02d%02d%04d%02d%02d%02d", &at.tm_mday, &at.tm_mon, &at.tm_year,
                &at.tm_hour, &at.tm_min, &at.tm_sec);
    at.tm_year -= kFirstYear;
    return at;
}

/// When summer time ends, one hour's texts name two moments each. A stamp is made in the past, so it is taken for the
/// later of the two unless that is still to come; a stamp made just now is thus never an hour old.
std::time_t toMoment(std::tm fields) {
    fields.tm_isdst = -1;
    const std::time_t guess = std::mktime(&fields);
    const std::string text = write(guess);
    const std::time_t earlier = write(guess - kHour) == text ? guess - kHour : guess;
    const std::time_t later = write(guess + kHour) == text ? guess + kHour : guess;
    return later <= wallClock::now() ? later : earlier;
}

/// The record also carries the month and the year of `stored`.
std::tm span(std::time_t signedSeconds, const std::tm& stored) {
    const std::time_t seconds = std::abs(signedSeconds);
    std::tm parts{};
    parts.tm_sec = static_cast<int>(seconds % kMinute);
    parts.tm_min = static_cast<int>(seconds % kHour / kMinute);
    parts.tm_hour = static_cast<int>(seconds % kDay / kHour);
    parts.tm_mday = static_cast<int>(seconds / kDay);
    parts.tm_mon = stored.tm_mon;
    parts.tm_year = stored.tm_year;
    return parts;
}

}  // namespace

std::string now() {
    return write(wallClock::now());
}

std::string minutesAgo(int minutes) {
    return write(wallClock::now() - minutes * kMinute);
}

std::string today() {
    return now().substr(0, kDateLength);
}

bool isSet(std::string_view text) {
    return text.size() > kLongestUnset;
}

std::tm difference(std::string_view first, std::string_view second) {
    if (!isSet(first) || !isSet(second)) return {};
    const std::tm secondFields = read(second);
    return span(toMoment(read(first)) - toMoment(secondFields), secondFields);
}

long long totalMinutes(const std::tm& span) {
    return (span.tm_mday * kDay + span.tm_hour * kHour) / kMinute + span.tm_min;
}

Window windowOf(std::string_view start) {
    const std::tm fields = read(start);
    const std::time_t elapsed = wallClock::now() - toMoment(fields);
    return {.remaining = span(kDay - elapsed, fields), .ended = std::abs(elapsed) >= kDay};
}

int dayIndex(std::string_view date) {
    // Both are counted as if in UTC, where every calendar day is as long as the next.
    std::tm midnight = read(date.substr(0, kDateLength));
    std::tm present = localFields(wallClock::now());
    return static_cast<int>(std::abs(timegm(&present) - timegm(&midnight)) / kDay) + 1;
}

int daysSince(std::string_view date) {
    // Counted as if in UTC, where the two midnights lie whole days apart.
    std::tm midnight = read(date.substr(0, kDateLength));
    std::tm todaysMidnight = localFields(wallClock::now());
    todaysMidnight.tm_hour = todaysMidnight.tm_min = todaysMidnight.tm_sec = 0;
    return static_cast<int>((timegm(&todaysMidnight) - timegm(&midnight)) / kDay);
}

}  // namespace timeString
