/*
 * Builds paths in the writable folder and hands the remaining work to the engine's file functions
 * and the standard library.
 */
#include "plaza/utils/PlazaFileUtils.h"

#include <filesystem>

#include "Engine/storage/Files.h"

using namespace engine;

namespace plaza::utils {

std::string PlazaFileUtils::getDocumentPath(std::string_view name) {
    return files::writablePath() + "/" + std::string(name);
}

std::string PlazaFileUtils::getResourcePath(std::string_view name) {
    return files::fullPath(name);
}

bool PlazaFileUtils::isFileExist(std::string_view path) {
    return files::exists(path);
}

bool PlazaFileUtils::createDirectory(std::string_view name) {
    std::error_code ignored;
    // Makes the last folder only, so for "a/b" the folder "a" has to exist. Errors come back as
    // false instead of an exception.
    return std::filesystem::create_directory(getDocumentPath(name), ignored);
}

bool PlazaFileUtils::createFile(const void* data, long size, const std::string& path) {
    // The sign is tested first, since a negative size would turn into an enormous length.
    return size >= 0 && createFile(std::string_view(static_cast<const char*>(data), size), path);
}

bool PlazaFileUtils::createFile(std::string_view text, const std::string& path) {
    return files::write(path, text);
}

}  // namespace plaza::utils
