/*
 * Cuts and joins texts, and prints numbers with a fixed count of decimals; the JSON writer and the
 * value setters take their number texts from here.
 */
#include "plaza/utils/StringUtils.h"

#include <fmt/format.h>

namespace plaza::utils {

std::vector<std::string> StringUtils::split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    // Each pass takes one piece off the front: "a//b" cut at "/" gives "a" and "", and the rest,
    // "b", is added after the loop. An empty delimiter would match at 0 for ever.
    while (!delimiter.empty()) {
        const std::size_t end = text.find(delimiter);
        if (end == text.npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string StringUtils::join(const std::vector<std::string>& items, std::string_view separator) {
    return fmt::to_string(fmt::join(items, separator));
}

std::string StringUtils::join(const std::list<std::string>& items, std::string_view separator) {
    return fmt::to_string(fmt::join(items, separator));
}

std::string StringUtils::toString(int number) {
    return std::to_string(number);
}

std::string StringUtils::toString(long number) {
    return std::to_string(number);
}

std::string StringUtils::toString(float number) {
    return fmt::format("{:.7f}", number);
}

std::string StringUtils::toString(double number) {
    // Fixed notation has no exponent, so 1e-20 comes out as all zeros.
    return fmt::format("{:.16f}", number);
}

std::string StringUtils::toString(bool flag) {
    return flag ? "1" : "0";
}

}  // namespace plaza::utils
