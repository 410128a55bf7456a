#pragma once

#include <string>
#include <vector>

#include "Engine/core/Log.h"
#include "Tools/driver/TemporaryFolder.h"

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
