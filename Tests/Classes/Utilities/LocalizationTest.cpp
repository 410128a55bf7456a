/*
 * Checks the translation tables against the English one and the lookup that picks a table by the
 * device's language, then the filling of placeholders in a pattern. The tables are compared key by
 * key, because a missing text or a different placeholder would show up only in that one language.
 * Lookups follow the language set just before them.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "Engine/core/Device.h"
#include "Engine/storage/PropertyList.h"
#include "Tests/Support/Sandbox.h"
#include "Utilities/CCLocalizedString.h"

using namespace engine;

namespace {

// clang-format off
constexpr const char* kKeysInUse[]{
    "20Off", "30Off", "40Off", "50Off", "AskConsume", "AskSendLives", "Buy", "Buy199", "Buy499", "Buy5ForOffer",
    "Buy999", "claim", "Claimed", "CollectibleTut", "ColorWeightTut", "Congratulations", "CookieChallenge",
    "DayFormat", "DownloadFormat", "DownloadFormat2", "FinishLevelFormat", "FormatCoins", "Free", "FreeCoins",
    "FreeGift", "FreeSpin", "Get", "Gift", "GingerbreadTut", "GiveHeart", "GotIt", " Hearts", "HiddenTreasureFormat",
    "IceTut", "Install", "InstallFormat", "LikeThis", "ListLoad", "LoginFirst", "Match4", "MatchCombo", "MouseTut",
    "MyScoreFormat", "No", "NoCoins", "Notif1", "Notif2", "Notif3", "Notif4", "Notif5", "NotYetStarted", "Offline",
    "Oops", "oops", "Open", "OutOfMoves", "PassLevelFormat", "Play", "PlayOn", "PowerUpAdded", "QuitGame", "Rank",
    "Rate", "Rate5Star", "RateUs", "Restart", "Restore", "REWARD", "Reward", "Score: ", "SecretTreasure",
    "SelectPower", "SelectPowerH", "SelectPowerS", "SelectPowerT", "SelectPowerV", "Send", "SendHeart",
    "StarChallenge", "StarRewardFormat", "UpdateConsume", "UseHeart", "Wafer", "WeightTut", "WinPrizes", "Yes",
    "YouHave"};
// clang-format on

ValueMap tableOf(std::string_view suffix) {
    // The suffix names the table, not the language: Japanese is "ja" to the device but "jp" here.
    return plist::read(fmt::format("Localization/Localized_{}.plist", suffix)).asMap();
}

/// The letters that follow percent signs: "ds" for "%d of %s".
std::string placeholdersIn(const std::string& text) {
    std::string found;
    // Steps over the letter as well as the sign, so "%%" counts once, as "%", and its second sign
    // does not start a new placeholder. "%d%%" gives "d%". A sign at the very end adds nothing.
    for (auto at = text.find('%'); at != text.npos; at = text.find('%', at + 2)) found += text.substr(at + 1, 1);
    return found;
}

}  // namespace

TEST(Localization, EveryTableHasEveryKeyWithTheEnglishPlaceholders) {
    Sandbox sandbox;
    const ValueMap english = tableOf("en");
    // The key list stands for what the game looks up. English is checked against it first, as the
    // other tables are then measured by English.
    for (const char* key : kKeysInUse) EXPECT_TRUE(english.contains(key)) << key;

    for (const char* suffix : {"en", "fr", "de", "es", "ru", "ko", "jp", "pt"}) {
        const ValueMap table = tableOf(suffix);
        // Equal sizes together with a text for each English key also rule out extra keys in the
        // translation.
        EXPECT_EQ(table.size(), english.size()) << suffix;
        for (const auto& [key, original] : english) {
            const std::string text = table.get(key).asString();
            EXPECT_NE(text, "") << suffix << ": " << key;
            // Order matters as much as number, since arguments are filled in from left to right.
            EXPECT_EQ(placeholdersIn(text), placeholdersIn(original.asString())) << suffix << ": " << key;
        }
    }
}

TEST(Localization, TheDevicesLanguageChoosesTheTable) {
    Sandbox sandbox;
    // A regional code such as "pt_BR" is served by its language, and a language without a table,
    // such as "it", falls back to English.
    const std::pair<const char*, const char*> cases[]{{"fr", "fr"}, {"de", "de"}, {"es", "es"},    {"ru", "ru"},
                                                      {"ko", "ko"}, {"ja", "jp"}, {"pt_BR", "pt"}, {"it", "en"}};
    for (const auto& [language, suffix] : cases) {
        setLanguage(language);
        EXPECT_EQ(CCLocalizedString("QuitGame"), tableOf(suffix).get("QuitGame").asString()) << language;
    }
}

TEST(Localization, AKeyOfAnUnreadableTableComesBackItselfAndTheFileIsNotReadAgain) {
    Sandbox sandbox;
    const char* key = "Yes";
    const std::string broken = sandbox.write("Localization/Localized_de.plist", "<plist");
    setLanguage("de");
    EXPECT_EQ(CCLocalizedString(key), key);
    // With the broken file gone, the outcome of the first lookup still has to stand.
    std::filesystem::remove(broken);
    EXPECT_EQ(CCLocalizedString(key), key);
}

TEST(Localization, APatternCannotReadWhatWasNotPassed) {
    const std::tuple<const char*, ValueVector, const char*> cases[]{
        {"Level %d: %s!", {12, "%d"}, "Level 12: %d!"},
        {"%s and %s", {7}, "7 and %s"},
        {"%n%x%999999999d %d", {1}, "%n%x%999999999d 1"},
        {"-20%", {1}, "-20%"},
        {"%d%%d", {5, 6}, "5%d"},
    };
    // Text that was filled in is not scanned again, so the argument "%d" stays as it is. A
    // placeholder without an argument is kept, and unsupported ones such as "%x" are copied
    // without using one up. In "%d%%d" the 5 is filled in, "%%" becomes a single sign, and the d
    // after it is plain text, so 6 goes unused.
    for (const auto& [pattern, arguments, expected] : cases) EXPECT_EQ(fillPlaceholders(pattern, arguments), expected);

    Sandbox sandbox;
    setLanguage("en");
    // Takes the same path through a table: the key is looked up first, then the number goes into
    // the text found.
    EXPECT_EQ(formatLocalized("DayFormat", 3), "Day 3");
}
