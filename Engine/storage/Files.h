#pragma once

// Finding, reading and writing files. A relative name is looked for along the search paths; an absolute one is itself.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

/// The host names the packaged resources' folder and the folder that the game may write to.
void setRoots(std::string_view resourceFolder, std::string_view writableFolder);
/// Ends with a slash.
const std::string& writablePath();

/// Folders to search, in order, each absolute or below the resources' folder, which itself is searched after them.
void setSearchPaths(const std::vector<std::string>& folders);
/// Adds a folder that is searched after all the others.
void addSearchPath(std::string_view folder);
/// Changes whenever the search paths do, so that a cache of what was found can tell when it is out of date.
unsigned searchRevision();

/// Where the file or folder is; empty when it is nowhere.
std::string fullPath(std::string_view name);
bool exists(std::string_view name);
/// The name of a file in the same folder as `neighbour`.
std::string beside(std::string_view neighbour, std::string_view name);

std::optional<std::string> read(std::string_view name);
/// Writes beside the file and renames, so the file is wholly old or wholly new. False, with a warning, on any failure.
bool write(const std::string& path, std::string_view bytes);

}  // namespace engine::files
