#include "Engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "Engine/render/QuadPainter.h"
#include "Engine/render/TextureStore.h"
#include "Engine/scene/Director.h"

namespace engine {
namespace {

/// Layouts like to put edges on the very centres of pixels, where rounding could go either way and open a seam.
/// Moving everything by a sliver of a pixel settles it.
constexpr Vec2 kTieBreak{-1.0 / 64, -1.0 / 64};

/// Texts are rasterised at a few magnifications only, so that one that pulses or pops in is not made anew every frame.
constexpr std::array kTextMagnifications{1.f, 1.5f, 2.f, 3.f};
constexpr float kLongestTextPixels = 2040;

/// Sparing a smaller quad its blending is not worth a draw call of its own.
constexpr float kSmallestUnblendedArea = 200 * 200;

/// What plain colours are drawn from, so that they share a batch with the small pictures.
class WhitePixel : public PixelSource {
public:
    WhitePixel() : PixelSource({1, 1}, false) {}
    Image render(Vec2 /*density*/) const override { return {1, 1, {255, 255, 255, 255}}; }
};

Color premultiplied(Color color, std::uint8_t alpha) {
    const auto scaled = [alpha](unsigned channel) { return static_cast<std::uint8_t>((channel * alpha + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), alpha};
}

Vec2 times(Vec2 point, Vec2 factors) {
    return {point.x * factors.x, point.y * factors.y};
}

Vec2 rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

bool isSolid(const Quad& quad) {
    return quad.color.a == 255 && quad.topOpacity == 255;
}

bool spansWindow(const Quad& quad) {
    const Rect window{{}, windowSize()};
    const Rect bounds = quad.bounds();
    return bounds.contains({}) && bounds.contains(window.size.at(1, 1)) && quad.isUpright() &&
           quad.clip == Clip{.box = window};
}

}  // namespace

struct Renderer::State {
    Vec2 toPixels(Vec2 point) const { return times(point, pixelsPerPoint) + kTieBreak; }
    TextureStore::Request requestFor(const Quad& quad) const;
    std::span<const Quad> uncovered(std::span<const Quad> quads);
    std::array<Vec2, 4> pixelCorners(const Quad& quad, Vec2 density) const;
    void add(const Quad& quad, Vec2 density, const TextureStore::Slot& slot);

    TextureStore textures;
    QuadPainter painter;
    WhitePixel white;
    Vec2 pixelsPerPoint;
    int drawCalls = 0;
};

TextureStore::Request Renderer::State::requestFor(const Quad& quad) const {
    if (!quad.source) return {&white, {1, 1}};
    if (!quad.source->scalable) return {quad.source.get(), {1, 1}};

    const float scale = std::max(quad.corners[0].distanceTo(quad.corners[1]) / quad.region.size.width,
                                 quad.corners[0].distanceTo(quad.corners[3]) / quad.region.size.height);
    const float magnification = *std::find_if(kTextMagnifications.begin(), kTextMagnifications.end() - 1,
                                              [scale](float step) { return scale <= step * 1.01f; });
    const Size size = quad.source->size;
    return {quad.source.get(),
            {std::min(pixelsPerPoint.x * magnification, kLongestTextPixels / size.width),
             std::min(pixelsPerPoint.y * magnification, kLongestTextPixels / size.height)}};
}

/// The quads from the last one that hides the whole window.
std::span<const Quad> Renderer::State::uncovered(std::span<const Quad> quads) {
    for (std::size_t index = quads.size(); index-- > 1;) {
        const Quad& quad = quads[index];
        if (isSolid(quad) && spansWindow(quad) && textures.find(requestFor(quad)).opaque) return quads.subspan(index);
    }
    return quads;
}

/// A picture that is shown pixel for pixel is laid on whole pixels, where filtering does not blur it.
std::array<Vec2, 4> Renderer::State::pixelCorners(const Quad& quad, Vec2 density) const {
    std::array<Vec2, 4> corners;
    std::transform(quad.corners.begin(), quad.corners.end(), corners.begin(), [this](Vec2 at) { return toPixels(at); });
    const Vec2 shown = corners[2] - corners[0];
    const Vec2 own = times(quad.region.size.at(1, 1), density);
    if (quad.source && quad.isUpright() && std::abs(std::abs(shown.x) - own.x) < 0.01f &&
        std::abs(std::abs(shown.y) - own.y) < 0.01f) {
        const Vec2 shift = rounded(corners[3]) - corners[3];
        for (Vec2& corner : corners) corner += shift;
    }
    return corners;
}

void Renderer::State::add(const Quad& quad, Vec2 density, const TextureStore::Slot& slot) {
    const Size size = quad.bounds().size;
    const bool sparesBlending = slot.opaque && isSolid(quad) && size.width * size.height >= kSmallestUnblendedArea;
    QuadPainter::Brush brush{slot.texture, !sparesBlending, quad.clip};
    const Vec2 low = rounded(toPixels(quad.clip.box.origin));
    const Vec2 high = rounded(toPixels({quad.clip.box.maxX(), quad.clip.box.maxY()}));
    brush.clip.box = Rect::between(low, high);

    const Rect region = quad.source ? quad.region : Rect{white.size.center(), {}};
    const auto texel = [&](float x, float y) { return slot.origin + times({x, y}, slot.scale); };
    const std::array<Vec2, 4> corners = pixelCorners(quad, density);
    const Color lower = premultiplied(quad.color, quad.color.a);
    const Color upper = premultiplied(quad.color, quad.topOpacity);
    painter.add(brush, {{{corners[0], texel(region.minX(), region.maxY()), lower},
                         {corners[1], texel(region.maxX(), region.maxY()), lower},
                         {corners[2], texel(region.maxX(), region.minY()), upper},
                         {corners[3], texel(region.minX(), region.minY()), upper}}});
}

Renderer::Renderer() : state_(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

void Renderer::draw(const DrawList& list, Rect viewport) {
    viewport = {rounded(viewport.origin), {std::round(viewport.size.width), std::round(viewport.size.height)}};
    if (viewport.size.width < 1 || viewport.size.height < 1) return;
    State& state = *state_;
    state.pixelsPerPoint = {viewport.size.width / windowSize().width, viewport.size.height / windowSize().height};
    state.textures.beginFrame();

    const std::span<const Quad> quads = state.uncovered(list.quads());
    std::vector<TextureStore::Request> requests;
    requests.reserve(quads.size());
    for (const Quad& quad : quads) requests.push_back(state.requestFor(quad));
    const std::vector<TextureStore::Slot> slots = state.textures.findAll(requests);
    for (std::size_t index = 0; index < quads.size(); ++index) {
        state.add(quads[index], requests[index].density, slots[index]);
    }
    state.drawCalls = state.painter.paint(viewport);
    state.textures.endFrame();
    glFlush();  // Where no buffers are swapped, the GL driver would pile the frames up with all their textures.
}

Image Renderer::capture(Rect viewport) const {
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    Image image = Image::blank(whole(viewport.size.width), whole(viewport.size.height));
    glReadPixels(whole(viewport.minX()), whole(viewport.minY()), image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(image.at(0, y), image.at(0, y + 1), image.at(0, image.height - 1 - y));
    }
    return image;
}

int Renderer::drawCalls() const {
    return state_->drawCalls;
}

std::size_t Renderer::textureBytes() const {
    return state_->textures.bytes();
}

}  // namespace engine
