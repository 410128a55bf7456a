#pragma once

#include <string>

/// Checks the services file and hands its settings to the engine. Returns what is wrong with it, or an empty text.
std::string loadServices(const std::string& file);
