/*
 * Measures a text and keeps the results for reuse. `of` returns the cached layout of an equal
 * setting or constructs one: the text is made safe, a scale is found, the lines are wrapped at it,
 * and baselines and ink are placed with y up from the label's lower left. `paintedBox` widens the
 * ink for a paint, and `picture` keeps the few pictures made last. The caches are changed without
 * a lock, so calls must not overlap between threads.
 */
#include "Engine/text/TextLayout.h"

#include <algorithm>

#include "Engine/core/Device.h"
#include "Engine/core/Log.h"
#include "Engine/core/StringMap.h"
#include "Engine/text/Paragraph.h"
#include "Engine/text/TextPicture.h"

namespace engine {
namespace {

constexpr std::size_t kLayoutsInGeneration = 1024;
constexpr std::size_t kLongestCachedText = 4096;
constexpr std::size_t kPicturesOfLayout = 4;

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestFontSize = 1;

// The language counts because the fallback fonts depend on it. The numbers have a fixed length,
// and the line break keeps the end of the font's name apart from the start of the text.
std::string keyOf(const TextSetting& setting) {
    const float numbers[]{setting.fontSize,
                          setting.box.width,
                          setting.box.height,
                          setting.room.width,
                          setting.room.height,
                          static_cast<float>(setting.align),
                          static_cast<float>(setting.verticalAlign),
                          static_cast<float>(currentLanguage())};
    return std::string(reinterpret_cast<const char*>(numbers), sizeof numbers) + setting.font + '\n' + setting.text;
}

/// By how much a size must be scaled to fit the room; at most 1.
float shareThatFits(Size size, Size room) {
    const auto share = [](float length, float limit) { return limit > 0 && length > limit ? limit / length : 1; };
    // A text of 300 by 50 in a room of 200 by 100 gives 2/3 and 1, and the smaller share wins.
    return std::min(share(size.width, room.width), share(size.height, room.height));
}

/// Points for each unit of the paragraph.
float fittingScale(Paragraph& paragraph, const TextSetting& setting) {
    // The lower limit keeps the scale above 0, since widths are divided by it. A size of 64 gives
    // 64 / 128 = 0.5.
    float scale = std::max(setting.fontSize, kSmallestFontSize) / fonts::kEm;
    if (setting.room == Size{}) return scale;
    if (setting.box.width <= 0) return scale * shareThatFits(paragraph.size() * scale, setting.room);

    // Smaller letters wrap differently, so the size is found by trying.
    const float width = setting.room.width > 0 ? std::min(setting.room.width, setting.box.width) : setting.box.width;
    for (; scale * fonts::kEm > kSmallestFontSize; scale *= kShrinkStep) {
        // Words stay whole here, so one that sticks out counts as too wide and the letters shrink
        // further instead of breaking it.
        paragraph.wrap(setting.box.width / scale, false);
        if (shareThatFits(paragraph.size() * scale, {width, setting.room.height}) == 1) break;
    }
    return scale;
}

/// The share of the spare room that lies before the text. Both alignments list start, centre and end in this order.
float leadingShare(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

std::shared_ptr<const TextLayout> TextLayout::of(const TextSetting& setting) {
    // Two generations: what was not asked for while a whole generation filled up is dropped.
    using Generation = StringMap<std::shared_ptr<const TextLayout>>;
    static auto& young = *new Generation;
    static auto& old = *new Generation;

    if (setting.text.size() > kLongestCachedText) return std::make_shared<TextLayout>(setting);
    std::string key = keyOf(setting);
    if (const auto found = young.find(key); found != young.end()) return found->second;
    const auto aged = old.find(key);
    auto layout = aged != old.end() ? aged->second : std::make_shared<const TextLayout>(setting);
    // `aged` points into `old`, so its layout is copied before this line replaces the map. A
    // layout found there goes into `young` again and survives.
    if (young.size() == kLayoutsInGeneration) old = std::exchange(young, {});
    young.emplace(std::move(key), layout);
    return layout;
}

TextLayout::TextLayout(const TextSetting& setting) : setting_(setting), size_(setting.box) {
    setting_.text = Paragraph::madeSafe(setting.text);
    if (setting_.text.empty()) return;
    Paragraph paragraph(setting_);
    scale_ = fittingScale(paragraph, setting_);
    paragraph.wrap(setting_.box.width / scale_, true);
    if (paragraph.lacksGlyphs()) reportProblem("Missing glyph", setting_.text);

    const Size text = paragraph.size() * scale_;
    if (size_.width <= 0) size_.width = text.width;
    if (size_.height <= 0) size_.height = text.height;

    const fonts::Typeface& face = paragraph.typeface();
    // Spare height of 60 in a box of 100, centred, puts the text's top at 100 - 60 * 0.5 = 70 and
    // the first baseline an ascent below. A text taller than its box has negative spare room and
    // sticks out.
    float y = size_.height - (size_.height - text.height) * leadingShare(setting_.verticalAlign) - face.ascent * scale_;
    for (const Paragraph::Line& line : paragraph.lines()) {
        const Vec2 start{(size_.width - line.width * scale_) * leadingShare(setting_.align), y};
        // Blank lines get a baseline too, because `TextPicture` matches baselines to lines by
        // number.
        baselines_.push_back(start);
        y -= face.lineHeight * scale_;
        if (line.ink.size == Size{}) continue;
        // The negative scale turns the paragraph's y, which runs down, into the label's, which
        // runs up.
        const Rect ink = Affine::of(start, 0, {scale_, -scale_}).apply(line.ink);
        ink_ = ink_.size == Size{} ? ink : ink_.joinedWith(ink);
    }
}

Rect TextLayout::paintedBox(const TextPaint& paint) const {
    if (ink_.size == Size{}) return {};
    constexpr float kSlackEms = 0.04f;  // For thickened fallback letters.
    const Rect stroked = ink_.grownBy(paint.strokeWidth + scale_ * fonts::kEm * kSlackEms + 2);
    if (paint.shadowOpacity == 0) return stroked;
    const Rect shadow{stroked.origin + Vec2{paint.shadowOffset.x, -paint.shadowOffset.y}, stroked.size};
    return stroked.joinedWith(shadow.grownBy(paint.shadowBlur * TextPicture::kBlurReach));
}

SharedPixels TextLayout::picture(const TextPaint& paint) const {
    for (const auto& [knownPaint, known] : pictures_) {
        if (knownPaint == paint) return known;
    }
    if (pictures_.size() == kPicturesOfLayout) pictures_.erase(pictures_.begin());
    const auto made = std::make_shared<TextPicture>(setting_, paint, scale_, baselines_, paintedBox(paint));
    return pictures_.emplace_back(paint, made).second;
}

}  // namespace engine
