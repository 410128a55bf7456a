#include "Desktop/JavaSide.h"

// WIRE(core): placeholder bodies.
namespace javaSide {
bool start(const Options&) {
    return false;
}
void deliverAnswers() {}
void waitUntilIdle() {}
std::vector<std::string> takeNotices() {
    return {};
}
std::string callNative(std::string_view, std::string_view, std::string_view) {
    return "no Java";
}
void stop() {}
}  // namespace javaSide
