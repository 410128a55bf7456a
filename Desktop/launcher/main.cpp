// The desktop launcher: a window, the mouse as the finger and Esc as the back key, on top of the host.

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "Desktop/Host.h"
#include "Desktop/launcher/Window.h"
#include "Engine/Engine.h"
#include "Utilities/ResourceNames.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// After a stall the game goes on from where it was instead of leaping ahead.
constexpr Seconds kLongestStep{0.1};

/// The first of these environment variables that is set and not empty.
std::string environment(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

HostOptions defaultOptions() {
    const std::string dataHome = environment({"XDG_DATA_HOME"});
    return {.dataFolder = (dataHome.empty() ? environment({"HOME"}) + "/.local/share" : dataHome) + "/vantorel",
            .language = environment({"LC_ALL", "LC_MESSAGES", "LANG"})};
}

void handleWindowEvent(const SDL_WindowEvent& event, Host& host, Window& window) {
    window.invalidate();
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return host.enterBackground();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return host.enterForeground();
    }
}

void handleEvent(const SDL_Event& event, Host& host, Window& window) {
    switch (event.type) {
        case SDL_QUIT: return director::end();
        case SDL_WINDOWEVENT: return handleWindowEvent(event.window, host, window);
        case SDL_MOUSEMOTION:
            return dispatchTouch(TouchPhase::Moved, window.toDesignPoint(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return dispatchTouch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                                 window.toDesignPoint(event.button.x, event.button.y));
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) return;
            return dispatchKey(event.key.keysym.sym == SDLK_ESCAPE ? Key::Back : Key::Other, event.type == SDL_KEYDOWN);
    }
}

void runUntilEnded(Host& host, Window& window) {
    DrawList frame;
    Clock::time_point lastFrame = Clock::now();
    while (!director::hasEnded()) {
        if (host.isInBackground()) SDL_WaitEvent(nullptr);
        for (SDL_Event event; SDL_PollEvent(&event);) handleEvent(event, host, window);

        const Clock::time_point now = Clock::now();
        host.runFrame(std::min<Seconds>(now - std::exchange(lastFrame, now), kLongestStep).count());
        if (host.isInBackground() || director::hasEnded()) continue;
        director::buildFrame(frame);
        window.present(frame);
        // A little short of the interval, so that where the display paces the frames none of its beats is missed.
        std::this_thread::sleep_until(now + Seconds(director::frameInterval() * 0.97));
    }
}

int fail(const std::string& reason) {
    warn("{}", reason);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    HostOptions options = defaultOptions();
    const std::string summary = "Plays Vantorel. The mouse is your finger and Esc is the back key.";
    if (const auto status = parseOptions(argc, argv, summary, options.commandLine())) return *status;

    Window window;  // Outlives the host, whose scenes hold its textures.
    Host host;
    if (const std::string error = host.open(options); !error.empty()) return fail(error);
    if (const std::string error = window.open("Vantorel"); !error.empty()) return fail(error);
    if (const auto icon = Image::decode(files::read(res::kItemRed).value_or(""))) window.setIcon(*icon);
    audio::openDevice();

    host.launch();
    runUntilEnded(host, window);

    audio::closeDevice();
    return host.close() ? director::exitStatus() : fail("The last changes could not be saved.");
}
