/*
 * Points the engine at the built resources and a temporary folder, records its trace events for
 * one test, and undoes this when the test ends.
 */
#include "Tests/Support/Sandbox.h"

#include <cmath>

#include "Engine/scene/Director.h"
#include "Engine/storage/Files.h"
#include "Engine/storage/Store.h"

using namespace engine;

Sandbox::Sandbox() {
    files::setRoots(RESOURCES_FOLDER, path().string());
    files::setSearchPaths({path()});
    setTraceObserver([this](TraceEvent event) { events.push_back(std::move(event)); });
}

Sandbox::~Sandbox() {
    director::shutDown();
    store::close();
    // The observer holds this object, so it goes before the events do, yet after the shutdown it
    // still records.
    setTraceObserver(nullptr);
}

void Sandbox::run(double seconds) {
    // Half a second gives 30 frames; 0 rounds to none and is raised to 1.
    for (long frames = std::max(1L, std::lround(seconds * 60)); frames > 0; --frames) director::runFrame(1.f / 60);
}

std::vector<std::string> Sandbox::problems() const {
    std::vector<std::string> found;
    for (const TraceEvent& event : events) {
        if (event.kind == "problem") found.push_back(event.name + ": " + event.args.at(0).asString());
    }
    return found;
}
