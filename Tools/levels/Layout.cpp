#include "Tools/levels/Layout.h"

#include <fmt/format.h>

#include <algorithm>

#include "Tools/levels/Dice.h"

namespace levels {
namespace {

constexpr int kSmallestPattern = 4;

/// The code of the cells that hold the piece, or queue it.
int codeOf(ECandyType type) {
    return type - ECandyWaferCookie + ECellWafer;
}

/// The share of the board's cells that one kind of obstacle may take, in percent.
int largestShare(ECandyType obstacle) {
    return obstacle == ECandyWaferCookie ? 45 : obstacle == ECandyColoredJellyCookie ? 18 : 28;
}

/// Targets of a colour that the lessons' moves collect, but far more of them than those moves can.
CandyTargets lessonTargets(int number) {
    if (number == 1) return {{ECandyOrange, 15}, {ECandyGreen, 15}};
    if (number == 2) return {{ECandyOrange, 25}, {ECandyRed, 20}};
    return {{ECandyGreen, 20}, {ECandyBlue, 20}, {ECandyPurple, 20}};
}

class Designer {
public:
    Designer(const Plan& plan, const Knobs& knobs)
        : plan_(plan), knobs_(knobs), dice_(plan.number * 1000 + knobs.variant), free_(plan.shape.cells) {}

    LevelFile design() {
        level_.moves = knobs_.moves;
        if (plan_.gift > 0) level_.gift = plan_.gift;
        paint(free_, ECellPlain);
        if (plan_.number <= kLastLessonLevel) {
            level_.targets = lessonTargets(plan_.number);
            return level_;
        }

        // Wafers come first among the targets, since they fly to the first one; what is queued takes the cells left.
        std::vector<ECandyType> features = plan_.features;
        std::sort(features.begin(), features.end());
        for (const ECandyType feature : features) {
            if (isCollectibleType(feature)) {
                queueCollectibles();
            } else if (isEnemyType(feature)) {
                queue(feature, plan_.isDebut ? 3 : dice_.between(3, 6));
            } else {
                placeObstacle(feature);
            }
        }
        addColors();
        return level_;
    }

private:
    void paint(const Cells& cells, int code) {
        for (std::size_t place = 0; place < cells.size(); ++place) {
            if (cells[place]) level_.tiles[place / kBoardSize][place % kBoardSize] = code;
        }
    }

    /// Every piece supplied is asked for.
    void supply(ECandyType type, const Cells& cells) {
        paint(cells, codeOf(type));
        free_ &= ~cells;
        level_.targets[type] += static_cast<int>(cells.count());
    }

    /// The figure's own details, or else the patterns that lie on the free cells whole.
    std::vector<Cells> placesFor(ECandyType obstacle) {
        const int kinds = static_cast<int>(plan_.features.size());
        const int percent = largestShare(obstacle) * (110 - 10 * kinds - 5 * knobs_.variant) / 100;
        const int most = std::max(7 - knobs_.variant / 4, static_cast<int>(plan_.shape.cells.count()) * percent / 100);
        const auto fits = [&](const Cells& cells) {
            const int count = static_cast<int>(cells.count());
            return (cells & ~free_).none() && count >= kSmallestPattern && count <= most;
        };

        std::vector<Cells> details;
        const auto& [first, second] = plan_.shape.details;
        for (const Cells& detail : {first, second}) {
            if (fits(detail)) details.push_back(detail);
        }
        if (kinds == 1 && fits(first | second)) details.push_back(first | second);

        std::vector<Cells> general;
        for (const Drawing& pattern : patterns()) {
            if (fits(pattern.cells)) general.push_back(pattern.cells);
        }
        const bool prefersDetails = dice_.percent(isSymmetric(plan_.shape.cells) ? 50 : 100 - 10 * knobs_.variant);
        return general.empty() || (prefersDetails && !details.empty()) ? details : general;
    }

    /// Leaves the obstacle out where nothing fits.
    void placeObstacle(ECandyType obstacle) {
        if (std::vector<Cells> places = placesFor(obstacle); !places.empty()) supply(obstacle, dice_.take(places));
    }

    /// Which cells carry the codes makes no difference to the game.
    void queue(ECandyType type, int count) {
        Cells cells;
        for (std::size_t place = 0; static_cast<int>(cells.count()) < count; ++place) cells[place] = free_[place];
        supply(type, cells);
    }

    void queueCollectibles() {
        std::vector<ECandyType> kinds{ECandyCupcake, ECandyPastry, ECandyIcecream};
        const bool twoKinds = !plan_.isDebut && plan_.features.size() < 3 && dice_.percent(50);
        queue(dice_.take(kinds), twoKinds ? dice_.between(1, 2) : 2);
        if (twoKinds) queue(dice_.take(kinds), 1);
    }

    /// Obstacles alone make a level only in its first variant: where they turn out too quick, sweets are added.
    void addColors() {
        const int room = kMostTargets - static_cast<int>(level_.targets.size());
        const bool mayDoWithout = room < kMostTargets && knobs_.variant == 0 && dice_.percent(40);
        const int count = mayDoWithout ? 0 : std::min(room, dice_.between(1, 2) + (room == kMostTargets));

        std::vector<ECandyType> colors{ECandyYellow, ECandyRed, ECandyGreen, ECandyPurple, ECandyOrange, ECandyBlue};
        for (int index = 0; index < count; ++index) {
            // Each further colour partly comes by itself, while the player goes for the first.
            const int each = knobs_.sweets * 3 / (count + 2);
            level_.targets[dice_.take(colors)] = std::clamp((each + 2) / 5 * 5, 10, 95);
        }
    }

    const Plan& plan_;
    const Knobs& knobs_;
    Dice dice_;
    Cells free_;  ///< The cells that are still plain.
    LevelFile level_;
};

}  // namespace

Knobs firstGuess(const Plan& plan, int variant) {
    const int cells = static_cast<int>(plan.shape.cells.count());
    const int kinds = static_cast<int>(plan.features.size());
    return {.variant = variant, .sweets = plan.length * cells / (34 + 5 * kinds), .moves = plan.length + 5};
}

LevelFile layOut(const Plan& plan, const Knobs& knobs) {
    return Designer(plan, knobs).design();
}

std::string toPropertyList(const LevelFile& level) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    text += fmt::format("  <key>moves</key><integer>{}</integer>\n", level.moves);
    if (level.gift) text += fmt::format("  <key>gift</key><integer>{}</integer>\n", *level.gift);
    text += "  <key>targetCandies</key>\n  <dict>\n";
    for (const auto& [type, count] : level.targets) {
        text += fmt::format("    <key>{}</key><integer>{}</integer>\n", +type, count);
    }
    text += "  </dict>\n  <key>tiles</key>\n  <array>\n";
    for (const auto& row : level.tiles) {
        text += fmt::format("    <array><integer>{}</integer></array>\n", fmt::join(row, "</integer><integer>"));
    }
    return text + "  </array>\n</dict>\n</plist>\n";
}

}  // namespace levels
