#pragma once

#include <cairo.h>

#include <vector>

#include "Engine/text/Fonts.h"
#include "Engine/text/TextStyle.h"

namespace engine {

/// A text shaped by Pango, in the fonts' one size. It is heavy, so it is kept only while measuring or painting.
class Paragraph {
public:
    /// From the start of its baseline, y down.
    struct Line {
        float width = 0;
        Rect ink;
    };

    /// Valid UTF-8 of a bounded length, without control characters other than line breaks.
    static std::string madeSafe(std::string_view text);

    /// The text must be safe.
    explicit Paragraph(const TextSetting& setting);
    Paragraph(const Paragraph&) = delete;
    ~Paragraph();

    const fonts::Typeface& typeface() const { return face_; }
    bool lacksGlyphs() const;
    /// Wraps at this width, unless it is 0. A longer word is broken, or else left to stick out.
    void wrap(float width, bool breaksWords);
    std::vector<Line> lines() const;
    Size size() const;

    /// Fills a line's letters, and as far around them as `spread`, with the start of its baseline at the origin.
    void paintLine(cairo_t* canvas, int line, float spread) const;

private:
    const fonts::Typeface& face_;
    PangoLayout* layout_;
};

}  // namespace engine
