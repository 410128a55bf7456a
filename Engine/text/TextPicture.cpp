/*
 * Turns a measured text into pixels at a given density. `render` shapes the paragraph anew and
 * traces it along the stored baselines into masks of coverage, one for the letters and, if there
 * is a stroke, a wider one for that. The shadow is a moved and blurred copy of the widest mask.
 * Each mask is then coloured and laid over the image, from the back to the front.
 */
#include "Engine/text/TextPicture.h"

#include <algorithm>

#include "Engine/text/Paragraph.h"

namespace engine {
namespace {

/// How much of each pixel a shape covers.
class Coverage {
public:
    Coverage(int width, int height)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height)),
          canvas_(cairo_create(surface_)),
          width_(width),
          height_(height),
          stride_(cairo_image_surface_get_stride(surface_)) {
        cairo_set_line_join(canvas_, CAIRO_LINE_JOIN_ROUND);
    }
    Coverage(const Coverage&) = delete;
    ~Coverage() {
        cairo_destroy(canvas_);
        cairo_surface_destroy(surface_);
    }

    cairo_t* canvas() const { return canvas_; }

    void addMoved(const Coverage& other, Vec2 pixels) {
        // The offset is in pixels only while this canvas has its initial matrix, so nothing may be
        // traced on it before.
        cairo_set_source_surface(canvas_, other.surface_, pixels.x, pixels.y);
        cairo_paint(canvas_);
    }

    /// Three box blurs each way come close to a Gaussian one.
    void blur(Vec2 reach) {
        // Each pass spreads by a third of the reach, so a reach of 12 pixels is three blurs of
        // radius 4.
        constexpr int kPasses = 3;
        std::uint8_t* first = bytes();
        for (int pass = 0; pass < kPasses; ++pass) {
            for (int y = 0; y < height_; ++y) blurLine(first + y * stride_, width_, 1, reach.x / kPasses);
            for (int x = 0; x < width_; ++x) blurLine(first + x, height_, stride_, reach.y / kPasses);
        }
    }

    /// Lays the shape over a picture whose colours are multiplied by their alpha.
    void paintOn(Image& image, Color color) {
        const std::uint8_t* first = bytes();
        // The fourth channel is 255 so that alpha is blended by the same sum as the colours. White
        // at alpha 128 over an empty pixel gives (255 * 128 + 127) / 255 = 128 in all four.
        const std::uint8_t channels[]{color.r, color.g, color.b, 255};
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const int alpha = first[y * stride_ + x] * color.a / 255;
                if (alpha == 0) continue;
                std::uint8_t* pixel = image.at(x, y);
                for (const int channel : channels) {
                    *pixel = static_cast<std::uint8_t>((channel * alpha + *pixel * (255 - alpha) + 127) / 255);
                    ++pixel;
                }
            }
        }
    }

private:
    std::uint8_t* bytes() {
        cairo_surface_flush(surface_);
        return cairo_image_surface_get_data(surface_);
    }

    /// Averages each value with those within `radius`; the outermost pair counts by the radius's fraction.
    void blurLine(std::uint8_t* values, int count, int step, float radius) {
        const int whole = static_cast<int>(radius);
        const float fraction = radius - static_cast<float>(whole);
        // A radius of 1.5 takes in three whole values and a pair that counts half each, so the sum
        // is divided by 4.
        const float weight = 1 / (2 * radius + 1);
        const int margin = whole + 1;
        // The zeros on both sides let the window run past the ends, and the copy is needed because
        // `values` is overwritten on the way.
        line_.assign(count + 2 * margin, 0);
        int* original = line_.data() + margin;
        for (int index = 0; index < count; ++index) original[index] = values[index * step];

        int sum = 0;
        for (int index = 0; index < whole; ++index) sum += original[index];
        for (int index = 0; index < count; ++index) {
            // The window slides by one: the value that enters is added and the one that leaves is
            // taken off, so a step costs the same at any radius.
            sum += original[index + whole] - original[index - margin];
            const auto rim = static_cast<float>(original[index - margin] + original[index + margin]);
            values[index * step] =
                static_cast<std::uint8_t>((static_cast<float>(sum) + rim * fraction) * weight + 0.5f);
        }
    }

    cairo_surface_t* surface_;
    cairo_t* canvas_;
    int width_;
    int height_;
    int stride_;
    std::vector<int> line_;
};

}  // namespace

Image TextPicture::render(Vec2 density) const {
    Image image = Image::blank(static_cast<int>(std::ceil(size.width * density.x)),
                               static_cast<int>(std::ceil(size.height * density.y)));
    Paragraph paragraph(setting_);
    // The width and the breaking of words must match the last `wrap` in `TextLayout`, or the line
    // numbers no longer fit `baselines_`.
    paragraph.wrap(setting_.box.width / scale_, true);
    const auto trace = [&](const Coverage& coverage, float spread) {
        for (int line = 0; line < std::ssize(baselines_); ++line) {
            // A baseline on a whole pixel keeps the feet of the letters sharp.
            const cairo_matrix_t toPixels{.xx = scale_ * density.x,
                                          .yy = scale_ * density.y,
                                          .x0 = (baselines_[line].x - box_.minX()) * density.x,
                                          .y0 = std::round((box_.maxY() - baselines_[line].y) * density.y)};
            cairo_set_matrix(coverage.canvas(), &toPixels);
            // The matrix scales the spread up again, so it is divided first: 2 points at a scale
            // of 0.25 are 8 units.
            paragraph.paintLine(coverage.canvas(), line, spread / scale_);
        }
    };

    Coverage letters(image.width, image.height);
    Coverage stroked(image.width, image.height);
    const bool hasStroke = paint_.strokeWidth > 0;
    trace(letters, 0);
    if (hasStroke) trace(stroked, paint_.strokeWidth);

    if (paint_.shadowOpacity > 0) {
        Coverage shadow(image.width, image.height);
        shadow.addMoved(hasStroke ? stroked : letters,
                        {paint_.shadowOffset.x * density.x, paint_.shadowOffset.y * density.y});
        if (paint_.shadowBlur > 0) shadow.blur(density * (paint_.shadowBlur * kBlurReach));
        shadow.paintOn(image, {0, 0, 0, paint_.shadowOpacity});
    }
    if (hasStroke) stroked.paintOn(image, paint_.stroke);
    letters.paintOn(image, paint_.letters);
    return image;
}

}  // namespace engine
