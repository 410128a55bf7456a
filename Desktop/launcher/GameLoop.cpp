/*
 * Turns SDL events into touches, keys and background changes, and runs the game against the real
 * clock. A step handles the waiting events first, so the frame that follows already sees them,
 * then measures the time since the last frame, runs the host and presents the result. `pace`
 * relies on the time that `step` recorded, so it belongs after it.
 */
#include "Desktop/launcher/GameLoop.h"

#include <thread>

using namespace engine;

namespace {

using Seconds = std::chrono::duration<double>;

/// After a stall the game goes on from where it was instead of leaping ahead.
constexpr Seconds kLongestStep{0.1};

// Whatever the window event is, the next frame gets drawn again, even if its content is unchanged.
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
            // A key that is held down counts as one press.
            if (event.key.repeat) return;
            return dispatchKey(event.key.keysym.sym == SDLK_ESCAPE ? Key::Back : Key::Other, event.type == SDL_KEYDOWN);
    }
}

}  // namespace

void GameLoop::step() {
    // With a null argument the event stays in the queue, so the loop below still handles it,
    // including the one that restores the window.
    if (host_.isInBackground()) SDL_WaitEvent(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event);) handleEvent(event, host_, window_);

    const Clock::time_point before = std::exchange(lastFrame_, Clock::now());
    // A frame after 0.016 s advances the game by 0.016 s, one after 3 s by only 0.1 s.
    host_.runFrame(static_cast<float>(std::min<Seconds>(lastFrame_ - before, kLongestStep).count()));
    if (host_.isInBackground() || director::hasEnded()) return;
    director::buildFrame(frame_);
    window_.present(frame_);
}

// Counts from the start of the frame, so the work done in `step` is part of the interval. At 1/60
// s it wakes about 16.2 ms after that start, or returns at once if that has passed.
void GameLoop::pace() const {
    // A little short of the interval, so that where the display paces the frames none of its beats is missed.
    std::this_thread::sleep_until(lastFrame_ + Seconds(director::frameInterval() * 0.97));
}
