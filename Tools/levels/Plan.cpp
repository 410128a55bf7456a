#include "Tools/levels/Plan.h"

#include <algorithm>
#include <cmath>

#include "Tools/levels/Dice.h"

namespace levels {
namespace {

constexpr int kLastOpeningLevel = 10;
constexpr int kLastTeachingLevel = 60;
constexpr int kPracticeLevels = 2;  ///< After a debut, so many levels have the new piece too.

/// The lessons' patterns need the middle of the board whole.
Drawing lessonShape(int number) {
    // clang-format off
    static const Drawing kShapes[] = {
        {"biscuit", cellsOf({".........", "..#####..", ".#######.", ".#######.", ".#######.",
                             ".#######.", ".#######.", ".#######.", "..#####.."})},
        {"plate",   cellsOf({"..#####..", ".#######.", "#########", "#########", "#########",
                             "#########", "#########", ".#######.", "..#####.."})},
        {"peach",   cellsOf({".###.###.", "#########", "#########", "#########", "#########",
                             "#########", "#########", ".#######.", "..#####.."})},
    };
    // clang-format on
    return kShapes[number - 1];
}

/// Many of its cells have all eight neighbours, so that matches of any colour can be made about anywhere.
bool isOpen(const Cells& cells) {
    int inner = 0;
    for (int line = 1; line < kLastLine; ++line) {
        for (int column = 1; column < kLastLine; ++column) {
            bool isInner = true;
            for (int near = 0; near < 9; ++near) isInner &= cells[placeOf(line + near / 3 - 1, column + near % 3 - 1)];
            inner += isInner;
        }
    }
    return inner >= 18;
}

bool isRoomy(const Cells& cells) {
    const bool hasAMiddle = cells[placeOf(kBoardSize / 2, kBoardSize / 2)];
    return cells.count() >= 57 && hasAMiddle && isOpen(cells) && isSymmetric(cells);
}

/// Hands out what has waited long, so that everything gets its turn and nothing comes twice in a row.
template <typename T>
class Rota {
public:
    void add(T entry) { waiting_.push_back(entry); }

    /// One of the `among` that suit and have waited longest. At least one must suit.
    T next(Dice& dice, std::size_t among, const auto& suits) {
        std::vector<T> suitable;
        std::copy_if(waiting_.begin(), waiting_.end(), std::back_inserter(suitable), suits);
        const T chosen = dice.take(suitable, among);
        std::erase(waiting_, chosen);
        add(chosen);
        return chosen;
    }

    int size() const { return static_cast<int>(waiting_.size()); }

private:
    std::vector<T> waiting_;
};

class Planner {
public:
    Planner() {
        std::vector<const Drawing*> unsorted;
        for (const Drawing& shape : shapes()) unsorted.push_back(&shape);
        while (!unsorted.empty()) shapes_.add(dice_.take(unsorted));
    }

    /// Call it for each level in turn.
    Plan plan(int number) {
        Plan plan{.number = number};
        chooseFeatures(plan);
        chooseDifficulty(plan);
        plan.shape = number <= kLastLessonLevel ? lessonShape(number) : chooseShape(plan);
        if (number == 1 || number % 10 == 5) plan.gift = number == 1 ? 100 : plan.band == &kHard ? 300 : 200;
        return plan;
    }

private:
    void chooseFeatures(Plan& plan) {
        for (const Debut& debut : kDebuts) {
            const int since = plan.number - debut.level;
            if (since == 0) features_.add(debut.feature);
            if (since >= 0 && since <= kPracticeLevels) plan.features = {debut.feature};
            plan.isDebut |= since == 0;
        }
        if (plan.isDebut) return;

        // Now and then a level of sweets alone is a rest.
        const bool isMixed = plan.number > kLastTeachingLevel;
        int count = dice_.percent(isMixed ? 6 : 18) ? 0 : 1;
        if (count > 0 && dice_.percent(isMixed ? 80 : 35)) ++count;
        if (count > 1 && isMixed && dice_.percent(10 + plan.number / 10)) ++count;

        const auto goesWithTheOthers = [&](ECandyType feature) {
            return std::none_of(plan.features.begin(), plan.features.end(), [&](ECandyType other) {
                return other == feature || (entersLater(other) && entersLater(feature)) ||
                       (count > 2 && isJellyType(other) && isJellyType(feature));
            });
        };
        const auto liesOnTheBoard = [&](ECandyType type) { return !entersLater(type) && goesWithTheOthers(type); };
        while (std::ssize(plan.features) < std::min(count, features_.size())) {
            // What enters later cannot be seen at the start, so it gets fewer turns than the obstacles.
            plan.features.push_back(dice_.percent(55) ? features_.next(dice_, 3, goesWithTheOthers)
                                                      : features_.next(dice_, 3, liesOnTheBoard));
        }
    }

    void chooseDifficulty(Plan& plan) {
        const int number = plan.number;
        const auto aim = [&](const Band& band, int first, int last, double from, double to) {
            plan.band = &band;
            plan.winRate = std::lerp(from, to, static_cast<double>(number - first) / (last - first));
        };
        // One level in each five is hard, and never one of the first two, which are a rest after the last.
        if (number > kLastTeachingLevel && number % 5 == 1) nextHard_ = number + dice_.between(2, 4);

        if (number <= kLastOpeningLevel) {
            aim(kOpening, 1, kLastOpeningLevel, 0.99, 0.97);
        } else if (number <= kLastTeachingLevel) {
            aim(kTeaching, kLastOpeningLevel + 1, kLastTeachingLevel, 0.84, 0.75);
            if (plan.isDebut) plan.winRate = 0.87;
        } else if (number == nextHard_) {
            aim(kHard, kLastTeachingLevel + 1, kLevelCount, 0.34, 0.32);
        } else {
            aim(kRegular, kLastTeachingLevel + 1, kLevelCount, 0.73, 0.57);
        }
        plan.length = number <= kLastOpeningLevel ? 20 : dice_.between(17, 24) + number / 80;
    }

    Drawing chooseShape(const Plan& plan) {
        const bool needsGround = std::any_of(plan.features.begin(), plan.features.end(), entersLater);
        const bool needsRoom = plan.band == &kOpening || plan.isDebut || plan.features.size() > 2;
        const bool needsOpen = std::count(plan.features.begin(), plan.features.end(), ECandyColoredJellyCookie) > 0;
        const bool savesGround = !needsGround && plan.number > kLastTeachingLevel;  // Grounded shapes are in demand.
        return *shapes_.next(dice_, 4, [&](const Drawing* shape) {
            if (isGrounded(shape->cells) ? savesGround : needsGround) return false;
            return needsRoom ? isRoomy(shape->cells) : !needsOpen || isOpen(shape->cells);
        });
    }

    Dice dice_{400};
    Rota<const Drawing*> shapes_;
    Rota<ECandyType> features_;
    int nextHard_ = 0;
};

}  // namespace

const Plan& planOf(int number) {
    static const std::vector<Plan> plans = [] {
        std::vector<Plan> all;
        Planner planner;
        for (int level = 1; level <= kLevelCount; ++level) all.push_back(planner.plan(level));
        return all;
    }();
    return plans.at(number - 1);
}

}  // namespace levels
