/*
 * Reads the rows of the challenges from two table files, each of which holds two lists. Each
 * public function names its file and list and passes `readRows` a parser, which makes one row or
 * returns `nullopt` when a needed value is missing or unusable. Nothing is kept here, so every
 * call reads the table again.
 */
#include "Challenges/ChallengeTables.h"

#include "Utilities/PowerUps.h"
#include "Utilities/TableFile.h"

using namespace engine;
using namespace tableFile;

namespace {

/// The mega crush is no prize of a challenge.
EPowerItemType prizeOf(const Value& entry) {
    // An unknown name and the mega crush both give none, so such a row is kept and not refused.
    const PowerUp* powerUp = findPowerUp(entry["Power"].asString());
    return powerUp && powerUp->type != EPowerItemMegaCrush ? powerUp->type : EPowerItemNone;
}

std::optional<LevelChallengeRow> parseLevelRow(const Value& entry, int /*place*/) {
    const auto level = amountOf(entry["Level"]);
    const auto coins = amountOf(entry["Coins"]);
    // Coins are required even where the row names a power-up.
    if (!level || !coins) return std::nullopt;
    return LevelChallengeRow{*level, *coins, prizeOf(entry)};
}

std::optional<StarMilestone> parseMilestone(const Value& entry, int /*place*/) {
    const auto stars = amountOf(entry["Stars"]);
    const auto amount = amountOf(entry["Coins"]);
    if (!stars || !amount) return std::nullopt;
    return StarMilestone{*stars, *amount, prizeOf(entry)};
}

std::optional<Achievement> parseAchievement(const Value& entry, int /*place*/) {
    const auto target = amountOf(entry["Target"]);
    // The 0 only fills the place of a missing target, and the check below then refuses the goal.
    Achievement goal{entry["Title"].asString(), entry["Text"].asString(), entry["Key"].asString(), target.value_or(0),
                     entry["ID"].asString()};
    // Without its two keys a goal could be neither measured nor marked as paid.
    if (!target || goal.counterKey.empty() || goal.claimedKey.empty()) return std::nullopt;
    for (const auto& [key, value] : entry["Reward"].asMap()) {
        const auto amount = amountOf(value);
        // One bad amount refuses the whole goal, so that it never pays part of its reward.
        if (!amount) return std::nullopt;
        goal.reward[key] = *amount;
    }
    return goal;
}

std::optional<OfferTask> parseOfferTask(const Value& entry, int /*place*/) {
    const auto text = [&](const char* key) { return entry[key].asString(); };
    const auto coins = amountOf(entry["coins"]);
    // Only the coins and the key are required. The other texts may be empty.
    if (!coins || text("Key").empty()) return std::nullopt;
    return OfferTask{text("ID"), text("Title"), text("Text"), text("Image"), text("URL"), *coins, text("Key")};
}

}  // namespace

namespace challengeTables {

std::vector<LevelChallengeRow> levelRows() {
    return readRows(res::kLevelChallengeTable, "Levels", parseLevelRow);
}

std::vector<StarMilestone> starMilestones() {
    return readRows(res::kLevelChallengeTable, "Stars", parseMilestone);
}

std::vector<Achievement> achievements() {
    return readRows(res::kMissionTable, "Achievements", parseAchievement);
}

std::vector<OfferTask> offerTasks() {
    return readRows(res::kMissionTable, "Travel", parseOfferTask);
}

}  // namespace challengeTables
