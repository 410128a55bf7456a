#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "Engine/render/Renderer.h"

/// The resizable desktop window. It shows the design area as large as fits, in its own proportions.
class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    ~Window();

    /// Returns, in one line, why there can be no window; an empty text when it is open.
    std::string open(const std::string& title);
    void setIcon(const engine::Image& image);

    /// Shows the frame, unless it is what the window shows already. Takes the list and leaves an old one to reuse.
    void present(engine::DrawList& frame);
    /// The window's content was lost or resized: the next frame is drawn whatever it holds.
    void invalidate() { stale_ = true; }

    /// The design point under a mouse position.
    engine::Vec2 toDesignPoint(int x, int y) const;

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<engine::Renderer> renderer_;
    engine::DrawList shown_;
    bool stale_ = true;
};
