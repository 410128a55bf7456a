/*
 * Opens an SDL window with an OpenGL ES 2 context and draws the game's frames into the largest
 * centred area of the design's proportions. `fitDesignInto` is the shared piece: it gives the
 * opening size, the area to draw in and the area that mouse positions refer to, so picture and
 * input agree. `open` has to succeed before anything is presented. `present` remembers the last
 * list it drew and skips the work when the next one is equal, unless `invalidate` was called in
 * between.
 */
#include "Desktop/launcher/Window.h"

#include <fmt/core.h>

#include <algorithm>

#include "Engine/scene/Director.h"

using namespace engine;

namespace {

/// Leaves room for the title bar and a panel that the desktop does not report.
constexpr float kShareOfScreen = 0.9f;

/// The largest box of the design's proportions, centred in the room.
Rect fitDesignInto(Size room) {
    // The tighter side decides the scale. For a design of 640 x 960, a room of 1000 x 960 gives
    // scale 1 and an area that starts 180 from the left. Rounding keeps the area on whole pixels.
    const Size design = windowSize();
    const Size exact = design * std::min(room.width / design.width, room.height / design.height);
    const Size size{std::round(exact.width), std::round(exact.height)};
    return {{std::floor((room.width - size.width) / 2), std::floor((room.height - size.height) / 2)}, size};
}

Size openingSize() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return windowSize() * 0.6f;
    return fitDesignInto(Size{screen.w, screen.h} * kShareOfScreen).size;
}

/// With no display the library quietly falls back to drivers that show nothing, which is of no use to a player.
bool hasDisplay() {
    // Needs a successful SDL_Init, as there is no current driver before it. A driver chosen
    // through the environment is accepted even if it shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

// The frame and the renderer go first, while the context still exists; as members they would
// otherwise be destroyed after this body. The null checks cover a window that failed to open
// halfway.
Window::~Window() {
    shown_.clear();
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

std::string Window::open(const std::string& title) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that gives the window the focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return fmt::format("No display to open a window on: {}.", SDL_GetError());
    if (!hasDisplay()) return "No display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY leads to one.";

    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    const Size size = openingSize();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Catches both failures, since the context stays null when there is no window.
    if (!context_) return fmt::format("Cannot open an OpenGL ES 2 window: {}.", SDL_GetError());

    SDL_SetWindowMinimumSize(window_, 180, 320);
    SDL_GL_SetSwapInterval(1);
    // Comes after the context has been created, which also makes it current.
    renderer_ = std::make_unique<Renderer>();
    return {};
}

void Window::setIcon(const Image& image) {
    // The surface borrows the image's pixels, four bytes each, without copying them. It is freed
    // here, while the image still exists.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

void Window::present(DrawList& frame) {
    // The exchange comes first so that the flag is cleared on each call.
    if (!std::exchange(stale_, false) && frame == shown_) return;
    int width = 0;
    int height = 0;
    // Drawing counts in pixels, of which a high-density display has more than the window has
    // units.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    renderer_->draw(frame, fitDesignInto({width, height}));
    SDL_GL_SwapWindow(window_);
    std::swap(frame, shown_);
}

// Mouse positions come in window units, not pixels, and count down from the top, while design
// points count up from the bottom. A position in the margins gives a point outside the design.
Vec2 Window::toDesignPoint(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const Rect view = fitDesignInto({width, height});
    return windowSize().at((x - view.minX()) / view.size.width, (height - y - view.minY()) / view.size.height);
}
