#pragma once

#include <array>
#include <vector>

#include "Engine/render/DrawList.h"

namespace engine {

/// The renderer's GL calls: it gathers quads, and draws each run that shares a `Brush` in one call.
class QuadPainter {
public:
    struct Vertex {
        Vec2 position;  ///< In pixels from the viewport's lower left.
        Vec2 texel;     ///< Texture coordinates.
        Color color;    ///< Multiplied by its alpha.
    };

    struct Brush {
        unsigned texture = 0;
        bool blends = true;
        Clip clip;  ///< Its box is in whole pixels from the viewport's lower left.

        bool operator==(const Brush&) const = default;
    };

    QuadPainter();
    QuadPainter(const QuadPainter&) = delete;
    ~QuadPainter();

    void add(const Brush& brush, const std::array<Vertex, 4>& corners);
    /// Clears the surface, draws what was added and forgets it. Returns the number of draw calls.
    int paint(Rect viewport);

private:
    struct Run {
        Brush brush;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    void uploadVertices() const;
    void use(const Brush& brush, Rect viewport) const;

    unsigned colorProgram_;
    unsigned thresholdProgram_;  ///< Apart, because a shader that can discard pixels is slower for all of them.
    unsigned buffer_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
};

}  // namespace engine
