/*
 * Resolves names to paths through an ordered list of folders, and reads and writes whole files.
 * The roots and the search list are shared by all functions here, and setRoots() resets the list,
 * so folders must be added after it. Reading goes through fullPath(), while writing takes its path
 * as given, without a search.
 */
#include "Engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "Engine/core/Log.h"

namespace engine::files {
namespace {

std::string resourceRoot = "./";
std::string writableRoot = "./";
// Copies resourceRoot, so it has to be defined after it.
std::vector<std::string> searchPaths{resourceRoot};
unsigned revision = 0;

std::string withSlash(std::string_view folder) {
    return std::string(folder) + (folder.ends_with('/') ? "" : "/");
}

// With the resources in "/game/", "fonts" becomes "/game/fonts/", while "/extra" becomes
// "/extra/".
std::string searchFolder(std::string_view folder) {
    return (folder.starts_with('/') ? "" : resourceRoot) + withSlash(folder);
}

bool isThere(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

bool writeAndSync(const std::string& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    // A write may take only part of the bytes or be interrupted by a signal, so it goes on until
    // none are left. Bytes left over after a break mean failure.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        bytes.remove_prefix(written);
    }
    const bool synced = bytes.empty() && ::fsync(file) == 0;
    // The file is closed first in the expression, so that it is closed even when writing failed.
    return ::close(file) == 0 && synced;
}

}  // namespace

void setRoots(std::string_view resourceFolder, std::string_view writableFolder) {
    // Made absolute now, so a later change of the working directory does not move the roots.
    resourceRoot = withSlash(std::filesystem::absolute(resourceFolder).string());
    writableRoot = withSlash(std::filesystem::absolute(writableFolder).string());
    setSearchPaths({});
}

const std::string& writablePath() {
    return writableRoot;
}

// The revision rises once here and once more for each folder, so compare it for being different,
// not for being one higher.
void setSearchPaths(const std::vector<std::string>& folders) {
    ++revision;
    searchPaths.clear();
    for (const std::string& folder : folders) addSearchPath(folder);
    searchPaths.push_back(resourceRoot);
}

void addSearchPath(std::string_view folder) {
    ++revision;
    searchPaths.push_back(searchFolder(folder));
}

unsigned searchRevision() {
    return revision;
}

std::string fullPath(std::string_view name) {
    // System calls stop at a zero byte and would check a shorter name than the one returned.
    if (name.empty() || name.find('\0') != name.npos) return {};
    if (name.starts_with('/')) return isThere(std::string(name)) ? std::string(name) : std::string();
    // Each path is a copy, so appending the name leaves the search list unchanged.
    for (std::string path : searchPaths) {
        if (isThere(path += name)) return path;
    }
    return {};
}

bool exists(std::string_view name) {
    return !fullPath(name).empty();
}

// Works on the text alone: "ui/menu.json" and "menu.png" give "ui/menu.png", whether or not it
// exists.
std::string beside(std::string_view neighbour, std::string_view name) {
    return std::filesystem::path(neighbour).replace_filename(name);
}

std::optional<std::string> read(std::string_view name) {
    const std::string path = fullPath(name);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // Fewer bytes than the size promised count as failure; an empty file gives an empty text, not
    // none.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool write(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".part";
    // Synced before the rename, or a power cut could leave the new name on contents that never
    // reached the disk.
    if (writeAndSync(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    warn("Cannot write {}: {}", path, std::strerror(errno));
    ::unlink(draft.c_str());
    return false;
}

}  // namespace engine::files
