// The desktop launcher: the host in a window.

#include <cstdlib>

#include "Desktop/launcher/GameLoop.h"
#include "Engine/Engine.h"
#include "Utilities/ResourceNames.h"

using namespace engine;

namespace {

/// The first of these environment variables that is set and not empty.
std::string environment(std::initializer_list<const char*> names) {
    // A variable that is set but empty is passed over, so the next name gets its turn.
    for (const char* name : names) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

// These are only starting values: `main` lets the command line change them afterwards.
HostOptions defaultOptions() {
    const std::string dataHome = environment({"XDG_DATA_HOME"});
    return {.dataFolder = (dataHome.empty() ? environment({"HOME"}) + "/.local/share" : dataHome) + "/vantorel",
            .language = environment({"LC_ALL", "LC_MESSAGES", "LANG"})};
}

int fail(const std::string& reason) {
    warn("{}", reason);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    HostOptions options = defaultOptions();
    const std::string summary = "Plays Vantorel. The mouse is your finger and Esc is the back key.";
    // A status means that the run ends here, with 0 after "--help" as well as with an error code.
    if (const auto status = parseOptions(argc, argv, summary, options.commandLine())) return *status;

    Window window;  // Outlives the host, whose scenes hold its textures.
    Host host;
    if (const std::string error = host.open(options); !error.empty()) return fail(error);
    if (const std::string error = window.open("Vantorel"); !error.empty()) return fail(error);
    // The icon is optional: without it the game starts all the same.
    if (const auto icon = Image::decode(files::read(res::kItemRed).value_or(""))) window.setIcon(*icon);
    audio::openDevice();

    host.launch();
    // The loop object is made after `launch`, so the time spent there does not count towards the
    // first frame. Pacing follows each step.
    for (GameLoop loop(host, window); !director::hasEnded(); loop.pace()) loop.step();

    audio::closeDevice();
    // A failed save takes precedence over the exit status that the game asked for.
    return host.close() ? director::exitStatus() : fail("The last changes could not be saved.");
}
