/*
 * Gets an OpenGL ES 2 context without a display, through SDL's offscreen driver and a hidden
 * window. `offscreen` makes a surface with empty handles, and `open` fills them step by step,
 * stopping at the first failure. The destructor undoes just the steps that succeeded, last one
 * first.
 */
#include "Engine/render/Surface.h"

#include <SDL.h>

#include "Engine/core/Log.h"

namespace engine {

struct Surface::Handles {
    bool hasVideo = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    bool open(Size pixels) {
        // The override priority beats a driver named in the environment. Both hints have to be set
        // before the video subsystem starts.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!hasVideo) return false;

        // SDL applies these when it makes the window and the context, so they are set before
        // either.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
            SDL_GL_SetAttribute(bits, 8);
        }
        window = SDL_CreateWindow("", 0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height),
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window) context = SDL_GL_CreateContext(window);
        return context != nullptr;
    }
};

Surface::Surface(Size size) : size_(size), handles_(std::make_unique<Handles>()) {}

Surface::~Surface() {
    if (handles_->context) SDL_GL_DeleteContext(handles_->context);
    if (handles_->window) SDL_DestroyWindow(handles_->window);
    if (handles_->hasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Surface> Surface::offscreen(Size pixels) {
    std::unique_ptr<Surface> surface(new Surface(pixels));
    if (surface->handles_->open(pixels)) return surface;
    // Read before the surface goes, as its destructor calls SDL again.
    warn("Cannot draw off screen: {}", SDL_GetError());
    return nullptr;
}

}  // namespace engine
