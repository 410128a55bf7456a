#pragma once

#include <memory>

#include "Engine/core/Geometry.h"

namespace engine {

/// Something for a `Renderer` to draw on: an OpenGL ES 2 context with a stencil buffer, current while it lives.
class Surface {
public:
    /// Exactly this many pixels, with no need of a display. Null, with the reason in a warning, when it cannot be had.
    static std::unique_ptr<Surface> offscreen(Size pixels);
    ~Surface();

    /// All of it.
    Rect viewport() const { return {{}, size_}; }

private:
    struct Handles;

    explicit Surface(Size size);

    Size size_;
    std::unique_ptr<Handles> handles_;
};

}  // namespace engine
