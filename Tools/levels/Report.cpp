/*
 * Turns the measured win rates into a summary, a table of levels and an SVG plot. All three look
 * up each level's plan by its number to learn its band, and take their percentages from
 * `percentOf`. `Tally` gathers the figures for a row of the summary, while the plot's parts share
 * `xOf` and `yOf`, so that dots, shading and grid agree. Numbers must lie within the plan's range,
 * as `planOf` throws for others.
 */
#include "Tools/levels/Report.h"

#include <fmt/format.h>

#include <algorithm>

#include "Tools/levels/Plan.h"
#include "Tools/levels/Seeds.h"

namespace levels {
namespace {

constexpr int kFirstLevelOfSkill = 21;  ///< From here on, chance alone should not be enough.

/// By `ECandyType`.
constexpr std::array kNames{"",       "yellow",    "red",   "green",       "purple",         "orange",
                            "blue",   "wafer",     "ice",   "jelly",       "coloured jelly", "cupcake",
                            "pastry", "ice cream", "mouse", "gingerbread", "monster",        "rocket"};

double percentOf(int wins) {
    return 100.0 * wins / kMeasuredGames;
}

// Both limits belong to the band, so a hard level won exactly 45% of the time is inside.
bool isInBand(const Measurement& level) {
    const Band& band = *planOf(level.number).band;
    return percentOf(level.wins.bot) >= band.lowestPercent && percentOf(level.wins.bot) <= band.highestPercent;
}

/// The figures of some of the levels; the rates are in percent.
struct Tally {
    // `counts` picks levels by number. Until the loop ends, `bot` and `random` are sums; then they
    // become plain means in which each level weighs the same.
    Tally(const std::vector<Measurement>& levels, const auto& counts) {
        for (const Measurement& level : levels) {
            if (!counts(level.number)) continue;
            ++count;
            inBand += isInBand(level);
            bot += percentOf(level.wins.bot);
            random += percentOf(level.wins.random);
            lowest = std::min(lowest, percentOf(level.wins.bot));
            highest = std::max(highest, percentOf(level.wins.bot));
        }
        // With no level counted, the divisor of 1 keeps the means at 0 instead of dividing by
        // zero.
        bot /= std::max(count, 1);
        random /= std::max(count, 1);
    }

    int count = 0;
    int inBand = 0;
    double bot = 0;
    double random = 0;
    // The extremes start at the wrong ends, so that the first level counted replaces both.
    double lowest = 100;
    double highest = 0;
};

// The plot's axes, in its own points.
double xOf(double level) {
    return 50 + 2.2 * level;
}

// SVG counts y downwards, hence the minus: 0% is at 350 and 100% at 50.
double yOf(double percent) {
    return 350 - 3 * percent;
}

// Bands are told apart by address. This works across source files because they are inline
// constants, each with a single address in the program.
const char* colorOf(const Band* band) {
    return band == &kHard ? "#d1495b" : "#1f77b4";
}

// The words go into the markup as they are, so they must not contain characters that XML reserves.
std::string text(double x, double y, std::string_view anchor, std::string_view words, std::string_view color = "#444") {
    return fmt::format("<text x='{:.0f}' y='{:.0f}' text-anchor='{}' fill='{}'>{}</text>\n", x, y, anchor, color,
                       words);
}

std::string axes() {
    std::string svg;
    for (int percent = 0; percent <= 100; percent += 20) {
        svg += fmt::format("<path d='M{:.0f} {:.0f}H{:.0f}' stroke='#ddd'/>\n", xOf(0), yOf(percent), xOf(kLevelCount));
        svg += text(xOf(0) - 6, yOf(percent) + 4, "end", fmt::format("{}%", percent));
    }
    for (int level = 50; level <= kLevelCount; level += 50) {
        svg += text(xOf(level), yOf(0) + 20, "middle", std::to_string(level));
    }
    return svg + text(xOf(0), 30, "start", "Games won, by level; the bands are shaded") +
           text(xOf(275), 30, "end", "● bot", colorOf(&kRegular)) +
           text(xOf(342), 30, "end", "● bot, hard levels", colorOf(&kHard)) +
           text(xOf(400), 30, "end", "● random swaps", "#999");
}

// Draws a rectangle from the band's first level to its last, over levels of other bands in between
// too. The half level on each side keeps the outermost dots inside. For levels 1 to 10 at 90 to
// 100% it runs from x 51 to 73 and from y 80 to 50.
std::string shadeOf(const Band* band) {
    // Start at opposite ends, so that the first level found sets both.
    int first = kLevelCount, last = 1;
    for (int number = 1; number <= kLevelCount; ++number) {
        if (planOf(number).band != band) continue;
        first = std::min(first, number);
        last = number;
    }
    return fmt::format("<path d='M{:.0f} {:.0f}H{:.0f}V{:.0f}H{:.0f}z' fill='{}' opacity='0.1'/>\n", xOf(first - 0.5),
                       yOf(band->lowestPercent), xOf(last + 0.5), yOf(band->highestPercent), xOf(first - 0.5),
                       colorOf(band));
}

}  // namespace

std::string summaryOf(const std::vector<Measurement>& levels) {
    std::string page =
        "| levels | band | in the band | bot, mean | bot, range | random, mean |\n|---|---|---|---|---|---|\n";
    const auto addRow = [&](std::string_view name, std::string_view band, const Tally& tally) {
        page += fmt::format("| {} | {} | {} of {} | {:.1f}% | {:.0f} to {:.0f}% | {:.1f}% |\n", name, band,
                            tally.inBand, tally.count, tally.bot, tally.lowest, tally.highest, tally.random);
    };
    for (const Band* band : kBands) {
        addRow(band->name, fmt::format("{} to {}%", band->lowestPercent, band->highestPercent),
               Tally(levels, [&](int number) { return planOf(number).band == band; }));
    }
    addRow("all", "", Tally(levels, [](int) { return true; }));
    addRow(fmt::format("{} to {}", kFirstLevelOfSkill, kLevelCount), "",
           Tally(levels, [](int number) { return number >= kFirstLevelOfSkill; }));

    std::vector<std::string> stretches;
    constexpr int kStretch = 85;
    // With 400 levels the stretches start at 61, 146, 231 and 316, and the last ends at 400. Hard
    // levels are left out, as their low rates would pull the means down.
    for (int first = 61; first < kLevelCount; first += kStretch) {
        const Tally tally(levels, [&](int number) {
            return planOf(number).band == &kRegular && number >= first && number < first + kStretch;
        });
        stretches.push_back(fmt::format("{:.1f}% from level {}", tally.bot, first));
    }
    return page + fmt::format("\nThe bot's mean on the regular levels: {}.\n", fmt::join(stretches, ", "));
}

std::string tableOf(const std::vector<Measurement>& levels) {
    std::string page = "| level | shape | targets | moves | bot | random | |\n|---|---|---|---|---|---|---|\n";
    for (const Measurement& level : levels) {
        const Plan& plan = planOf(level.number);
        std::vector<std::string> targets, notes;
        // These are the targets of the level as measured, with their counts; the plan has only the
        // kinds of piece. The type is the index into `kNames`, so that array must keep the order
        // of the enumeration.
        for (const auto& [type, count] : level.level.targets)
            targets.push_back(fmt::format("{} {}", count, kNames[type]));
        if (plan.band == &kHard) notes.emplace_back("hard");
        if (plan.isDebut) notes.emplace_back("new piece");
        if (level.level.gift) notes.emplace_back("gift");
        if (!isInBand(level)) notes.emplace_back("**outside its band**");
        page += fmt::format("| {} | {} | {} | {} | {:.0f}% | {:.0f}% | {} |\n", level.number, plan.shape.name,
                            fmt::join(targets, ", "), level.level.moves, percentOf(level.wins.bot),
                            percentOf(level.wins.random), fmt::join(notes, ", "));
    }
    return page;
}

std::string plotOf(const std::vector<Measurement>& levels) {
    std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 960 385' font-family='sans-serif' font-size='13'>\n"
        "<rect width='960' height='385' fill='white'/>\n" +
        axes();
    // SVG paints in the order of the text, so the shading goes in before the dots and lies beneath
    // them.
    for (const Band* band : kBands) svg += shadeOf(band);
    for (const Measurement& level : levels) {
        const auto dot = [&](int wins, double radius, const char* color) {
            // Levels are only 2.2 points apart, so x keeps a decimal; rounded to whole points, the
            // dots would be unevenly spaced.
            return fmt::format("<circle cx='{:.1f}' cy='{:.0f}' r='{}' fill='{}'/>", xOf(level.number),
                               yOf(percentOf(wins)), radius, color);
        };
        // The random player's dot comes first and is smaller, so the bot's dot lies on top where
        // the two meet.
        svg +=
            dot(level.wins.random, 1.5, "#999") + dot(level.wins.bot, 2.5, colorOf(planOf(level.number).band)) + "\n";
    }
    return svg + "</svg>\n";
}

}  // namespace levels
