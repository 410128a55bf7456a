/*
 * Shapes a text with Pango and reports or paints it line by line, in units of the size `kEm`,
 * which callers scale. The text goes through `madeSafe` before it reaches the constructor, which
 * also sets where words may break. `wrap` can then be called repeatedly, and `lines`, `size` and
 * `paintLine` go by the latest width, so a line's number is good only until the next `wrap`.
 */
#include "Engine/text/Paragraph.h"

#include <pango/pangocairo.h>

#include <algorithm>

namespace engine {
namespace {

// Checked before each letter, so the last one may pass it: 1999 bytes and a letter of four give
// 2003.
constexpr std::size_t kMostBytes = 2000;
constexpr long kLongestKoreanWord = 16;  // Letters; a longer run is no word and may break anywhere.
// Keeps the width within an int: 1e6 times `PANGO_SCALE`, which is 1024, is about 1.02e9, below
// the limit of 2.1e9.
constexpr float kWidestWrap = 1e6;

float fromPango(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

bool isKoreanWord(std::string_view word) {
    if (g_utf8_strlen(word.data(), std::ssize(word)) > kLongestKoreanWord) return false;
    for (const char* letter = word.data(); letter < word.data() + word.size(); letter = g_utf8_next_char(letter)) {
        if (g_unichar_get_script(g_utf8_get_char(letter)) == G_UNICODE_SCRIPT_HANGUL) return true;
    }
    return false;
}

/// Unicode lets Korean break between any two syllables, but readers expect it to break at spaces.
void setBreakRules(PangoLayout* layout, std::string_view text) {
    PangoAttrList* rules = pango_attr_list_new();
    pango_attr_list_insert(rules, pango_attr_insert_hyphens_new(FALSE));
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find_first_of(" \n", start), text.size());
        if (!isKoreanWord(text.substr(start, end - start))) continue;
        PangoAttribute* unbroken = pango_attr_allow_breaks_new(FALSE);
        // Pango counts in bytes, with the end excluded. Two words of two syllables, at three bytes
        // a syllable, with a space between them cover 0 to 6 and 7 to 13.
        unbroken->start_index = start;
        unbroken->end_index = end;
        pango_attr_list_insert(rules, unbroken);
    }
    pango_layout_set_attributes(layout, rules);
    pango_attr_list_unref(rules);
}

}  // namespace

std::string Paragraph::madeSafe(std::string_view text) {
    std::string safe;
    while (!text.empty() && safe.size() < kMostBytes) {
        // Malformed or cut-off bytes give a value that fails validation. Each costs one byte and
        // becomes a question mark, so decoding picks up again at the next.
        const gunichar letter = g_utf8_get_char_validated(text.data(), std::ssize(text));
        const bool isValid = g_unichar_validate(letter);
        const std::size_t length = isValid ? g_unichar_to_utf8(letter, nullptr) : 1;
        if (!isValid) {
            safe += '?';
        } else if (letter == '\n' || !g_unichar_iscntrl(letter)) {
            safe += text.substr(0, length);
        } else if (letter != '\r') {
            safe += ' ';
        }
        text.remove_prefix(length);
    }
    return safe;
}

Paragraph::Paragraph(const TextSetting& setting)
    : face_(fonts::typeface(setting.font)), layout_(fonts::newLayout(face_, setting.text)) {
    if (setting.box.width > 0) setBreakRules(layout_, setting.text);
}

Paragraph::~Paragraph() {
    g_object_unref(layout_);
}

bool Paragraph::lacksGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(layout_) > 0;
}

void Paragraph::wrap(float width, bool breaksWords) {
    if (width <= 0) return;
    pango_layout_set_wrap(layout_, breaksWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    pango_layout_set_width(layout_, static_cast<int>(std::min(width, kWidestWrap) * PANGO_SCALE));
}

std::vector<Paragraph::Line> Paragraph::lines() const {
    std::vector<Line> found;
    for (GSList* line = pango_layout_get_lines_readonly(layout_); line; line = line->next) {
        PangoRectangle ink, logical;
        pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(line->data), &ink, &logical);
        found.push_back({fromPango(logical.width),
                         {{fromPango(ink.x), fromPango(ink.y)}, {fromPango(ink.width), fromPango(ink.height)}}});
    }
    return found;
}

Size Paragraph::size() const {
    Size total;
    // Every line counts with the typeface's height, so letters from fallback fonts do not push
    // lines apart.
    for (const Line& line : lines()) total = {std::max(total.width, line.width), total.height + face_.lineHeight};
    return total;
}

void Paragraph::paintLine(cairo_t* canvas, int line, float spread) const {
    const PangoLayoutLine* shaped = pango_layout_get_line_readonly(layout_, line);
    float x = 0;
    for (GSList* link = shaped ? shaped->runs : nullptr; link; link = link->next) {
        const auto* run = static_cast<PangoGlyphItem*>(link->data);
        PangoFont* font = run->item->analysis.font;
        cairo_move_to(canvas, x, 0);
        if (font) pango_cairo_glyph_string_path(canvas, font, run->glyphs);
        // The path is kept for the stroke. Its pen is centred on the outline and half of it falls
        // outside, hence twice the spread: a spread of 3 needs a pen of 6.
        cairo_fill_preserve(canvas);
        cairo_set_line_width(canvas, 2 * spread + fonts::extraWeight(face_, font));
        cairo_stroke(canvas);
        x += fromPango(pango_glyph_string_get_width(run->glyphs));
    }
}

}  // namespace engine
