#pragma once

#include <cstddef>
#include <memory>

#include "Engine/render/DrawList.h"
#include "Engine/render/Texture.h"

namespace engine {

/// Draws lists with OpenGL ES 2. The host makes a context with a stencil buffer current before it makes the one
/// renderer, and keeps the context until the renderer is gone. Without a renderer the engine makes no GL call.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws the design area into `viewport`, in pixels from the lower left, and blackens the rest of the surface.
    void draw(const DrawList& list, Rect viewport);
    /// What was last drawn there.
    Image capture(Rect viewport) const;

    /// Of the last `draw`.
    int drawCalls() const;
    std::size_t textureBytes() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
