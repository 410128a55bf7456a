/*
 * Batches textured quads and draws them with OpenGL ES 2. `add` turns each into two triangles and
 * extends the last run while the brush stays the same; `paint` clears the surface, uploads the
 * vertices once and issues one draw call a run. Before each call, `use` sets program, blending,
 * stencil and scissor from the brush. State that no brush changes is set in the constructor, so a
 * GL context must be current from there on, the destructor included.
 */
#include "Engine/render/QuadPainter.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <string>

#include "Engine/core/Log.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kTexel, kColor };

// Maps positions within the viewport to GL's range of -1 to 1: with a width of 800, x = 400
// becomes 0.
constexpr const char* kVertexShader = R"(
uniform vec2 viewportSize;
attribute vec2 position;
attribute vec2 texel;
attribute vec4 color;
varying vec2 place;
varying lowp vec4 tint;
void main() {
    gl_Position = vec4(position / viewportSize * 2.0 - 1.0, 0.0, 1.0);
    place = texel;
    tint = color;
})";

// The threshold applies to picture and tint together. A discarded pixel changes neither colour nor
// stencil, so a mask can follow a picture's outline. The leading line break keeps a `#define` put
// in front on its own line.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform float threshold;
varying vec2 place;
varying lowp vec4 tint;
void main() {
    gl_FragColor = texture2D(picture, place) * tint;
#ifdef HAS_THRESHOLD
    if (gl_FragColor.a <= threshold) discard;
#endif
})";

void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only flags the shader: it lives on while attached to the program.
    glDeleteShader(shader);
}

GLuint createProgram(const std::string& definitions) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, definitions + kFragmentShader);
    // Takes effect at linking, so it must come first. Fixed locations let both programs share one
    // vertex set-up.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        reportProblem("Cannot build a shader", reason.data());
    }
    return program;
}

void setAttribute(Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are scaled, 255 becoming 1.0. The offset counts from the start of the buffer bound to
    // GL_ARRAY_BUFFER, so that must be bound first.
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(QuadPainter::Vertex),
                          reinterpret_cast<const void*>(offset));
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

/// For `glViewport` and `glScissor`.
void setBox(void (*setter)(GLint, GLint, GLsizei, GLsizei), Vec2 origin, Size size) {
    setter(static_cast<GLint>(origin.x), static_cast<GLint>(origin.y), static_cast<GLsizei>(size.width),
           static_cast<GLsizei>(size.height));
}

void clearSurface() {
    // `glClear` obeys the scissor box and the write masks, which the last run of the previous
    // frame may have narrowed.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

QuadPainter::QuadPainter()
    : colorProgram_(createProgram("")), thresholdProgram_(createProgram("#define HAS_THRESHOLD")) {
    glGenBuffers(1, &buffer_);
    // Expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glDisable(GL_DITHER);
}

QuadPainter::~QuadPainter() {
    glDeleteBuffers(1, &buffer_);
    glDeleteProgram(colorProgram_);
    glDeleteProgram(thresholdProgram_);
}

void QuadPainter::add(const Brush& brush, const std::array<Vertex, 4>& corners) {
    // Only the last run is compared, since joining an earlier one could change what lies on top.
    // Two quads with equal brushes in a row make one run of 12 vertices.
    if (runs_.empty() || runs_.back().brush != brush) runs_.push_back({brush, static_cast<int>(vertices_.size())});
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        vertices_.push_back(corners[corner]);
        ++runs_.back().vertexCount;
    }
}

int QuadPainter::paint(Rect viewport) {
    clearSurface();
    setBox(glViewport, viewport.origin, viewport.size);
    uploadVertices();
    for (const Run& run : runs_) {
        use(run.brush, viewport);
        glDrawArrays(GL_TRIANGLES, run.firstVertex, run.vertexCount);
    }
    const int calls = static_cast<int>(runs_.size());
    vertices_.clear();
    runs_.clear();
    return calls;
}

void QuadPainter::uploadVertices() const {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    setAttribute(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    setAttribute(kTexel, 2, GL_FLOAT, offsetof(Vertex, texel));
    setAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void QuadPainter::use(const Brush& brush, Rect viewport) const {
    const Clip& clip = brush.clip;
    const GLuint program = clip.alphaThreshold < 1 ? thresholdProgram_ : colorProgram_;
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "viewportSize"), viewport.size.width, viewport.size.height);
    // The program without the threshold has no such active uniform; its location is -1, which GL
    // ignores.
    glUniform1f(glGetUniformLocation(program, "threshold"), clip.alphaThreshold);
    glBindTexture(GL_TEXTURE_2D, brush.texture);

    const bool drawsColor = clip.writtenBits == 0;
    setEnabled(GL_BLEND, drawsColor && brush.blends);
    glColorMask(drawsColor, drawsColor, drawsColor, drawsColor);
    // Needed for writing too, as GL leaves the stencil alone while the test is off.
    setEnabled(GL_STENCIL_TEST, clip.testedBits != 0 || clip.writtenBits != 0);
    // With no tested bits this passes everywhere. The value is also what gets written: with
    // written bits 2, value 2 sets that bit and value 0 clears it.
    glStencilFunc(GL_EQUAL, clip.stencilValue, clip.testedBits);
    glStencilMask(clip.writtenBits);
    glEnable(GL_SCISSOR_TEST);
    setBox(glScissor, viewport.origin + clip.box.origin, clip.box.size);
}

}  // namespace engine
