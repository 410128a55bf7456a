#pragma once

#include <string>
#include <string_view>

namespace plaza::utils {

/// Paths and files in the writable folder.
class PlazaFileUtils {
public:
    static std::string getDocumentPath(std::string_view name);
    static std::string getResourcePath(std::string_view name);
    static bool isFileExist(std::string_view path);

    /// Below the writable folder. False also when it is there already.
    static bool createDirectory(std::string_view name);
    /// Replaces the file, or leaves it as it was and returns false.
    static bool createFile(const void* data, long size, const std::string& path);
    static bool createFile(std::string_view text, const std::string& path);
};

}  // namespace plaza::utils
