#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Log.h"

/// A fresh folder that is removed again.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }
    /// Writes a file below the folder, making the folders between, and returns its path.
    std::string write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

/// The engine without a host, for tests of single classes: the built resources, an empty store in memory, and a
/// temporary writable folder whose files also stand in for resources of the same name.
class Sandbox : public TemporaryFolder {
public:
    Sandbox();
    ~Sandbox();

    /// Runs frames of a sixtieth of a second; at least one.
    static void run(double seconds = 0);
    /// What the game reported as its own defects, each as "what: subject".
    std::vector<std::string> problems() const;

    std::vector<engine::TraceEvent> events;
};
