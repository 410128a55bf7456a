#include "Desktop/Services.h"

// WIRE(core): placeholder body.
std::string loadServices(const std::string&) {
    return {};
}
