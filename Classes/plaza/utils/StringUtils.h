#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace plaza::utils {

/// Splitting and joining texts, and numbers as text whatever the locale.
class StringUtils {
public:
    /// Empty pieces are kept, so there is always at least one. An empty delimiter splits nothing.
    static std::vector<std::string> split(std::string_view text, std::string_view delimiter);
    static std::string join(const std::vector<std::string>& items, std::string_view separator);
    static std::string join(const std::list<std::string>& items, std::string_view separator);

    static std::string toString(int number);
    static std::string toString(long number);
    static std::string toString(float number);   ///< With 7 digits after the point.
    static std::string toString(double number);  ///< With 16 digits after the point.
    static std::string toString(bool flag);      ///< "1" or "0".
};

}  // namespace plaza::utils
