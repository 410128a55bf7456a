#pragma once

// The persistent key-value store. Reads come from memory. All writes of one frame reach the disk together when the
// frame ends, so a purchase is wholly there or wholly absent after a kill. Until it is opened it lives in memory only.

#include <string>
#include <string_view>

#include "Engine/core/Value.h"

namespace engine::store {

/// None when the key was never written.
const Value& get(std::string_view key);
/// Takes a bool, an int, a float or a text; none removes the key.
void set(std::string_view key, Value value);

bool getBool(std::string_view key, bool fallback = false);
int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});

struct OpenResult {
    bool usable = false;
    std::string message;  ///< Why it is not usable, or that a damaged save was set aside; else empty.
};

/// Loads the save, or starts one. A damaged file is renamed, never overwritten.
OpenResult open(const std::string& path);
/// Writes what changed as one transaction. The director calls it after every frame, so game code needs to only
/// before it changes a file that must not get ahead of the store.
/// On failure the file keeps the last good save, and the changes wait for a later commit.
bool commit();
/// After a commit: true when it failed.
bool hasUnsavedChanges();
/// Commits, closes the file and forgets every value. False when changes were lost.
bool close();

}  // namespace engine::store
