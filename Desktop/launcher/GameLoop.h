#pragma once

#include <chrono>

#include "Desktop/Host.h"
#include "Desktop/launcher/Window.h"

/// Joins the window to the host in real time: the mouse is the finger, Esc the back key, minimising the background.
class GameLoop {
public:
    GameLoop(Host& host, Window& window) : host_(host), window_(window) {}

    /// Takes the input, runs a frame and shows it. While minimised it first sleeps until something happens.
    void step();
    /// Sleeps until the next frame is due.
    void pace() const;

private:
    using Clock = std::chrono::steady_clock;

    Host& host_;
    Window& window_;
    engine::DrawList frame_;
    Clock::time_point lastFrame_ = Clock::now();
};
