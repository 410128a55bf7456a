#pragma once

// What the fuzzers stand on: the engine with the game's resources, a temporary writable folder and no Java side.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "Engine/scene/Node.h"

/// Each fuzzer defines this. The store is empty when it is called.
void fuzz(std::string_view input);

/// Makes a scene of these layers the running one.
void show(std::initializer_list<engine::Node*> layers);
/// Runs a frame and lists its drawing, which lays out every text in it.
void runFrame();
