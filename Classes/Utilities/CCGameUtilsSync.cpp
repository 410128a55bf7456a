// Keeping the save and the cloud database in step: its answers, the friends' scores, and the upload at the first login.

#include <array>

#include "Engine/Engine.h"
#include "Platform/Android.h"
#include "Platform/FirebaseBridge.h"
#include "Platform/Share.h"
#include "Utilities/Balances.h"
#include "Utilities/Bounds.h"
#include "Utilities/CCGameUtils.h"
#include "Utilities/Keys.h"
#include "Utilities/ScoreTable.h"
#include "plaza/facebook/Facebook.h"
#include "plaza/utils/JsonUtils.h"
#include "plaza/utils/PlazaFileUtils.h"

using namespace engine;
using plaza::utils::JsonUtils;

namespace {

constexpr char kLoginBonusTaken[] = "KeyOfFacebookLogin";
// An onKeyValueQuery answer may write this key and so set the bonus; until then it is
// kDefaultLoginBonus.
constexpr char kLoginBonusCoins[] = "KeyOfFacebookBonusCoins";
constexpr int kDefaultLoginBonus = 2000;
constexpr char kContestCountry[] = "IN";
// Tells a level never recorded from one recorded with 0 stars.
constexpr int kUnset = -1;

// The fields of a friend's record.
constexpr char kUserId[] = "fbId";
constexpr char kLevel[] = "currentLevel";
constexpr char kPoints[] = "levelPoints";
constexpr char kStars[] = "levelStars";

struct SocialUser {
    std::string id;  ///< Empty when no user is known.
    std::string name;
};

SocialUser socialUser() {
    const auto* user = plaza::facebook::Facebook::getInstance()->getUser();
    // With no user the id is empty, and both callers test for that instead of a null pointer.
    return user ? SocialUser{user->getId(), user->getName()} : SocialUser{};
}

std::string friendsScoresPath() {
    return plaza::utils::PlazaFileUtils::getDocumentPath("FriendsScore.plist");
}

ValueMap objectOf(std::string_view json) {
    ValueMap entries;
    // The parser's verdict is not looked at: the callers loop over whatever entries it filled in.
    JsonUtils::parse(json, entries);
    return entries;
}

/// Of what an answer holds, the store takes whole numbers, flags and texts, and level counts only within a map.
bool isStorable(std::string_view key, const Value& value) {
    return (value.isInt() || value.isBool() || value.isString()) && bounds::mayStore(key, value);
}

/// The player's own records bring back progress made on another device. Nothing is ever lowered.
void restoreOwnProgress(const ValueMap& answer) {
    const std::string ownId = plaza::facebook::Session::isLoggedIn() ? socialUser().id : "";
    if (ownId.empty()) return;
    for (const auto& entry : answer.get(ownId).asMap()) {
        const Value& record = entry.second;
        // Records hold texts, as getDictionaryFromJson builds them, and asInt() turns them back
        // into numbers.
        const int level = record[kLevel].asInt();
        // A level out of range skips its own record only; unchecked, it would also raise the
        // highest level below.
        if (!bounds::isLevelNumber(keys::kHighestLevel, level)) continue;
        balances::raiseTo(keys::levelScore(level), record[kPoints].asInt());
        balances::raiseTo(keys::levelStars(level), record[kStars].asInt());
        balances::raiseTo(keys::kHighestLevel, level, 1);
    }
}

/// For saves from before scores were kept.
int scoreWorth(int stars) {
    constexpr std::array kScores{0, 2000, 3000, 5000};
    // The number of stars is the index: 2 stars give 3000, while 4 or -1 give 0.
    return stars >= 0 && stars < std::ssize(kScores) ? kScores[stars] : 0;
}

// Sends levels 1 to highestLevel. One without stored stars is passed over; one with 3 stars but no
// score is sent with 5000 points from scoreWorth.
void pushLevelScores(int highestLevel) {
    for (int previous = 0; previous < highestLevel; ++previous) {
        const int level = previous + 1;
        const int stars = store::getInt(keys::levelStars(level), kUnset);
        if (stars == kUnset) continue;
        const int score = store::getInt(keys::levelScore(level), kUnset);
        FirebaseBridge::pushDataToLevelHighScoreTable(level, score == kUnset ? scoreWorth(stars) : score, stars);
    }
}

/// A save from before the time was kept gets an estimate, which it keeps.
int settleMinutesPlayed(int highestLevel) {
    constexpr float kSecondsPerLevel = 6 * 60;
    // At highest level 50 the estimate is 50 * 360 = 18000 seconds, or 300 minutes. A player still
    // on level 1 gets none.
    if (store::getInt(keys::kSecondsPlayed) <= 0 && highestLevel > 1) {
        store::set(keys::kSecondsPlayed, static_cast<float>(highestLevel) * kSecondsPerLevel);
    }
    // Read anew to include an estimate just stored; a negative time counts as 0, and odd seconds
    // are dropped.
    return std::max(store::getInt(keys::kSecondsPlayed), 0) / 60;
}

}  // namespace

void CCGameUtils::TopScoresOfLeaderboard(std::string_view json) {
    dispatchEvent(events::kLeaderboard, json);
}

void CCGameUtils::ScoreTableData(std::string_view json) {
    for (const auto& [key, value] : objectOf(json)) {
        // Coins in the answer are ignored, so the balance on the device stands. Other values
        // replace the stored ones, even with lower numbers.
        if (key != keys::kCoins && isStorable(key, value)) store::set(key, value);
    }
}

void CCGameUtils::MyHighScore(std::string_view json) {
    for (const auto& [key, value] : objectOf(json)) {
        if (value.isString()) store::set(key, value);
        if (!value.isInt()) continue;
        if (key == "points") balances::raiseTo(keys::kTotalScore, value.asInt());
        // Compared in whole minutes: with 3599 seconds stored, an answer of 59 changes nothing and
        // one of 60 stores 3600.
        if (key == "totalDurationPlayed" && store::getInt(keys::kSecondsPlayed) / 60 < value.asInt()) {
            store::set(keys::kSecondsPlayed, value.asFloat() * 60);
        }
    }
}

void CCGameUtils::onKeyValueQuery(std::string_view json, std::string_view /*second*/) {
    for (const auto& [key, value] : objectOf(json)) {
        if (!isStorable(key, value)) continue;
        // Outside the contest's country the switch is stored as false rather than skipped, so one
        // left on by an earlier answer goes off.
        const bool barred = key == keys::kContestMode && Android::getCurrentCountry() != kContestCountry;
        store::set(key, barred ? Value(false) : value);
    }
}

// Friends' scores

const ValueMap* CCGameUtils::getFriendsScoreDictionary() const {
    // Points into the member: setFriendsScoreDictionary can leave it dangling, so fetch it again
    // after the scores are replaced.
    return FriendsScoreDictionary ? &*FriendsScoreDictionary : nullptr;
}

void CCGameUtils::setFriendsScoreDictionary(std::optional<ValueMap> scores) {
    FriendsScoreDictionary = std::move(scores);
}

void CCGameUtils::loadFriendsScores() {
    const Value file = plist::read(friendsScoresPath());
    // Without a usable file the dictionary stays unset, and the getter gives null.
    if (file.isMap()) setFriendsScoreDictionary(file.asMap());
}

void CCGameUtils::UserScoreOfFbID(std::string_view json) {
    const std::optional<ValueMap> answer = getDictionaryFromJson(json);
    // An empty answer stops here, because mergeFriendsScores would create a dictionary for it and
    // the getter would no longer be null.
    if (!answer || answer->empty()) return;
    restoreOwnProgress(*answer);
    mergeFriendsScores(*answer);
}

std::optional<ValueMap> CCGameUtils::getDictionaryFromJson(std::string_view json) {
    const Value rows = JsonUtils::parse(json);
    if (!rows.isVector()) return std::nullopt;

    ValueMap scores;
    for (const Value& row : rows.asVector()) {
        // A row with a wrongly typed field is dropped alone; the rest of the answer still counts.
        if (!row[kUserId].isString() || !row[kLevel].isInt() || !row[kPoints].isInt() || !row[kStars].isInt()) continue;
        ValueMap record;
        for (const char* field : {kLevel, kUserId, kPoints, kStars}) record[field] = row[field].asString();

        // A row for user "77", level 5 and 3000 points ends up as four texts in scores["77"]["5"].
        // A later row for the same user and level replaces the earlier one.
        Value& levels = scores[row[kUserId].asString()];
        if (!levels.isMap()) levels = ValueMap();
        (*levels.ifMap())[row[kLevel].asString()] = std::move(record);
    }
    return scores;
}

void CCGameUtils::mergeFriendsScores(const ValueMap& answer) {
    if (!FriendsScoreDictionary) FriendsScoreDictionary.emplace();
    bool changed = false;
    for (const auto& [userId, levels] : answer) {
        if (!checkApplyDifferenceInDictionary(answer)) continue;
        (*FriendsScoreDictionary)[userId] = levels;
        changed = true;
    }
    if (changed) plist::write(friendsScoresPath(), *FriendsScoreDictionary);
}

bool CCGameUtils::checkApplyDifferenceInDictionary(const ValueMap& answer) {
    // Gives null for a null parent, a missing key or an entry that is no map, so the two lookups
    // below can be chained.
    const auto dictionaryIn = [](ValueMap* parent, const std::string& key) -> ValueMap* {
        Value* entry = parent ? parent->find(key) : nullptr;
        return entry ? entry->ifMap() : nullptr;
    };

    bool differs = false;
    for (const auto& [userId, levels] : answer) {
        ValueMap* heldLevels = dictionaryIn(FriendsScoreDictionary ? &*FriendsScoreDictionary : nullptr, userId);
        for (const auto& [level, record] : levels.asMap()) {
            ValueMap* held = dictionaryIn(heldLevels, level);
            // Equal points count as no change: with 3000 held, 3000 is skipped and 3500 is taken
            // over.
            if (held && record[kPoints].asInt() <= held->get(kPoints).asInt()) continue;
            differs = true;
            if (!held) break;
            (*held)[kPoints] = record[kPoints];
        }
    }
    return differs;
}

// The first login

void CCGameUtils::ProcessFacebookLoginBonus() {
    if (store::getBool(kLoginBonusTaken)) return;
    const int bonus = store::getInt(kLoginBonusCoins, kDefaultLoginBonus);
    balances::add(keys::kCoins, bonus, keys::kStartingCoins);
    analytics::resourceEvent(analytics::Flow::Source, keys::kCoins, bonus, "Bonus", "fbLoginBonus");
    store::set(kLoginBonusTaken, true);

    CCGameUtils* shared = sharedManager();
    // The cloud sign-in may come later than this call, so the upload is tried once a second; the
    // action is kept so that the upload can stop it.
    shared->setFirstLoginAction(
        shared->runAction(actions::every(1, [shared] { shared->SyncInitialLoginWithFirebase(); })));
}

void CCGameUtils::SyncInitialLoginWithFirebase() {
    if (!FirebaseBridge::isUserLoggedIn()) return;
    // Stopped before the upload; left running, it would send everything again a second later.
    stopAction(FirstLoginAction);

    const int highestLevel = bounds::highestLevel();
    pushLevelScores(highestLevel);
    const int minutes = settleMinutesPlayed(highestLevel);
    if (highestLevel > 1) pushScoreTableRow();
    if (const int score = store::getInt(keys::kTotalScore); score > 0) {
        FirebaseBridge::pushDataToContestTable("globalContestID", score, minutes, 0);
        Share::postArcadeScore(score);
    }
    if (const SocialUser user = socialUser(); !user.id.empty()) {
        FirebaseBridge::topScoresFromLevelFriends(user.id, 1);
        Android::SetUserPropertyForFirebase("fbID", user.id);
        Android::SetUserPropertyForFirebase("name", user.name);
    }
}
