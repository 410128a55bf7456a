/*
 * Opens font files on demand and creates Pango layouts from them, using a private Fontconfig
 * configuration. typeface() loads and measures a font once and keeps the result by name;
 * newLayout() then sets text in that font, and adds the fallback fonts only for text that needs
 * them. One Library, created at first use, holds the configuration, the font map and both caches.
 * Layouts are handed to the caller, who must release them with g_object_unref().
 */
#include "Engine/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <array>

#include "Engine/core/Device.h"
#include "Engine/core/Log.h"
#include "Engine/core/StringMap.h"
#include "Engine/storage/Files.h"

namespace engine::fonts {
namespace {

constexpr std::string_view kPlainFont = "Arial";
// Opened in place of the plain font's name, which is not looked up as a file.
constexpr const char* kPlainFile = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";

struct Fallback {
    const char* file;
    float extraWeight;  ///< In ems, beside a heavy typeface.
};

constexpr Fallback kKorean{"/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf", 0.045f};
constexpr Fallback kJapanese{"/usr/share/fonts/opentype/mplus/Mplus1-ExtraBold.otf", 0};

class Library {
public:
    Library() {
        FcConfigSetCurrent(config_);  // Or Pango would have the system's configuration loaded all the same.
        fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        context_ = pango_font_map_create_context(fontMap_);
        cairo_font_options_t* options = cairo_font_options_create();
        // Hinting and rounded positions would fit glyphs to whole pixels at one size; without
        // them, measurements stay in proportion when scaled.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context_, FALSE);
        // Pango would otherwise take the language from the system's locale, and the choice of
        // glyphs could differ between machines.
        pango_context_set_language(context_, pango_language_from_string("en"));
    }

    /// The family of the font in a file, which is opened when it is first asked for. Empty when there is none.
    const std::string& familyIn(const std::string& path) {
        // The entry is made before the file is opened and stays empty on failure, so a bad file is
        // tried and reported here just once.
        const auto [entry, isNew] = families_.try_emplace(path);
        if (!isNew) return entry->second;
        const FcFontSet* before = FcConfigGetFonts(config_, FcSetApplication);
        // New fonts are appended, so the old count is the index of the first one added: with 2
        // fonts before, it is 2. If the count has not grown, the file held no usable font.
        const int index = before ? before->nfont : 0;
        FcConfigAppFontAddFile(config_, reinterpret_cast<const FcChar8*>(path.c_str()));
        const FcFontSet* added = FcConfigGetFonts(config_, FcSetApplication);
        FcChar8* family = nullptr;
        if (added && added->nfont > index) FcPatternGetString(added->fonts[index], FC_FAMILY, 0, &family);
        if (family) {
            entry->second = reinterpret_cast<const char*>(family);
            // Pango caches what the configuration contained, and would not find the new font
            // without this.
            pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(fontMap_));
        } else if (!path.empty()) {
            reportProblem("Missing font", path);
        }
        return entry->second;
    }

    // The families are a list separated by commas, searched in order for each character. The text
    // is read up to its first zero byte.
    PangoLayout* newLayout(const std::string& families, const std::string& text) const {
        PangoFontDescription* description = pango_font_description_new();
        pango_font_description_set_family(description, families.c_str());
        pango_font_description_set_absolute_size(description, kEm * PANGO_SCALE);
        PangoLayout* layout = pango_layout_new(context_);
        pango_layout_set_font_description(layout, description);
        pango_layout_set_text(layout, text.c_str(), -1);
        pango_font_description_free(description);
        return layout;
    }

    StringMap<Typeface> typefaces;

private:
    FcConfig* config_ = FcConfigCreate();
    PangoFontMap* fontMap_;
    PangoContext* context_;
    StringMap<std::string> families_;  ///< By path.
};

Library& library() {
    // Never destroyed, so fonts stay usable while other static objects are torn down at exit.
    static auto* instance = new Library;
    return *instance;
}

Typeface load(std::string_view font) {
    const bool isPlain = font == kPlainFont;
    Typeface face{.family = library().familyIn(isPlain ? kPlainFile : files::fullPath(font)), .isHeavy = !isPlain};
    if (face.family.empty()) {
        reportProblem("Missing font", font);
        // A missing font gets a copy of the plain typeface, which the caller then caches under the
        // missing name. The plain font itself must not come here, or the two functions would call
        // each other forever.
        if (!isPlain) return typeface(kPlainFont);
    }
    // Ascent and line height come from laying out one digit, and Pango's units are divided by
    // PANGO_SCALE to match kEm.
    PangoLayout* sample = library().newLayout(face.family, "0");
    int height = 0;
    pango_layout_get_size(sample, nullptr, &height);
    face.ascent = static_cast<float>(pango_layout_get_baseline(sample)) / PANGO_SCALE;
    face.lineHeight = static_cast<float>(height) / PANGO_SCALE;
    g_object_unref(sample);
    return face;
}

}  // namespace

const Typeface& typeface(std::string_view font) {
    if (const auto found = library().typefaces.find(font); found != library().typefaces.end()) return found->second;
    // Loaded before anything is inserted, because load() may itself add the plain font to this
    // map.
    Typeface face = load(font);
    return library().typefaces.emplace(font, std::move(face)).first->second;
}

PangoLayout* newLayout(const Typeface& face, const std::string& text) {
    PangoLayout* layout = library().newLayout(face.family, text);
    // The fallback fonts are large, and most players never need them opened.
    const bool isAscii = std::all_of(text.begin(), text.end(), [](unsigned char byte) { return byte < 0x80; });
    // Text beyond ASCII always takes the longer way below, even if the font has all its glyphs.
    if (isAscii && pango_layout_get_unknown_glyphs_count(layout) == 0) return layout;
    g_object_unref(layout);

    std::array order{kKorean.file, kJapanese.file, kPlainFile};
    // A character that both fonts contain comes from the one named first, so the player's language
    // decides.
    if (currentLanguage() == Language::Japanese) std::swap(order[0], order[1]);
    std::string families = face.family;
    for (const char* file : order) families += ',' + library().familyIn(file);
    return library().newLayout(families, text);
}

// Extra boldness for glyphs that Pango took from a fallback font, so that they hold up beside a
// heavy typeface: 0.045 of kEm for the Korean font, none for the Japanese. The plain typeface is
// not heavy and gets none.
float extraWeight(const Typeface& face, PangoFont* font) {
    FcChar8* file = nullptr;
    if (!face.isHeavy || !font) return 0;
    FcPatternGetString(pango_fc_font_get_pattern(PANGO_FC_FONT(font)), FC_FILE, 0, &file);
    for (const Fallback& fallback : {kKorean, kJapanese}) {
        // Compared by file, as this is the very path that the font was opened with.
        if (file && std::string_view(reinterpret_cast<const char*>(file)) == fallback.file) {
            return fallback.extraWeight * kEm;
        }
    }
    return 0;
}

}  // namespace engine::fonts
