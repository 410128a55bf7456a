#pragma once

// The XXTEA cipher over texts of any bytes. Only the key's first 16 bytes count.

#include <string>
#include <string_view>

namespace xxtea {

/// The result is Base64.
std::string encrypt(std::string_view data, std::string_view key);
/// Empty when the text was not made by `encrypt` with this key.
std::string decrypt(std::string_view text, std::string_view key);

}  // namespace xxtea
