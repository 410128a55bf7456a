#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Property.h"
#include "Engine/scene/Director.h"
#include "Utilities/TutorialData.h"

enum eConfigTypes { eConfigShops, eConfigUtilities, eConfigTutorial, eConfigDownload };

/// The services that outlive a scene: scene changes, advertising, remote values, configuration and the cloud's answers.
/// It is a layer only so that it can run actions; it is never part of a scene.
class CCGameUtils : public engine::Layer {
public:
    static CCGameUtils* sharedManager();
    bool init() override;

    // The screen

    /// Chooses the artwork for the device and makes its folder the search path.
    static void setUpContentScaleFactor();
    static void setUpResoltionPolicy(engine::ResolutionPolicy policy);
    static double getImageScaleFactorX() { return 1.0; }

    // Scene changes

    /// Covers the running scene, and a moment later shows the new one in place of it and of any that wait under it.
    /// A second call before then only exchanges the scene to be shown.
    void goToScene(engine::Scene* scene);
    void loadNextScene();
    /// The cover alone, for a caller that has a slow scene to build. It takes all touches and keys.
    void showLoadingScreen();
    /// The same cover over a screen that need not be running yet.
    static void addLoadingCover(engine::Node* screen);
    REF_PROPERTY(engine::Scene, NextScene, NextScene);

    // Advertising

    void showAdmobFullScreen();
    void showAdmobBanner();
    void hideAdmobBanner();
    void ShowAdmobNative(engine::Node* parent);
    void ShowMoreGames(engine::Node* parent);
    /// The outcome arrives later, as the event `kVideoWatched` or `kVideoFailed`.
    void ShowAdColonyVideo(engine::Ref* sender = nullptr);
    static void onAdColonyVideoDidFinish();
    static void onAdColonyVideoNotReady();

    // Remote values, read anew on every call. An unknown key is false, empty or 0.

    bool getFirebaseBooleanValue(std::string_view key);
    std::string getFirebaseStringValue(std::string_view key);
    int getFirebaseIntegerValue(std::string_view key);
    static bool isOnline();

    // Time; see TimeString.h.

    static std::string getCurrentStringTime();
    static std::tm GetTimeDifference(std::string_view first, std::string_view second);

    // Configuration files and level downloads (CCGameUtilsConfig.cpp)

    void loadAndParseConfig(eConfigTypes kind);
    /// Empty when the file is missing.
    std::string loadConfigFromFile(eConfigTypes kind);
    void parseConfig(eConfigTypes kind, std::string_view text);
    /// A text that is no JSON array ends the game when the frame is over, and leaves the list empty until then.
    void parseTasksConfig(eConfigTypes kind, std::string_view text);
    /// Asks for the announced levels that are missing, or with `force` for all of them. The number of playable levels
    /// rises with the first call that has nothing to ask for.
    void loadUpdateFiles(bool force);

    std::vector<TutorialData> tutorialData;  ///< The story, in order.

    // The cloud database's answers (CCGameUtilsSync.cpp). What is malformed in them is ignored.

    void TopScoresOfLeaderboard(std::string_view json);
    void UserScoreOfFbID(std::string_view json);
    void ScoreTableData(std::string_view json);
    void MyHighScore(std::string_view json);
    static void onKeyValueQuery(std::string_view json, std::string_view second);
    /// A push message. The game has no use for one.
    void GetAdsID(std::string_view /*first*/, std::string_view /*second*/) {}

    /// Friends' scores: by user id, then by level number, a record of the texts "currentLevel", "fbId", "levelPoints"
    /// and "levelStars". Null until the first scores have arrived.
    const engine::ValueMap* getFriendsScoreDictionary() const;
    void setFriendsScoreDictionary(std::optional<engine::ValueMap> scores);
    /// An answer's records in that form; nothing when it is no JSON array.
    std::optional<engine::ValueMap> getDictionaryFromJson(std::string_view json);
    /// True when the answer holds a new record or more points. Those points are taken over.
    bool checkApplyDifferenceInDictionary(const engine::ValueMap& answer);

    /// Once for each installation: grants the coins, and uploads the progress as soon as the cloud user is signed in.
    static void ProcessFacebookLoginBonus();
    void SyncInitialLoginWithFirebase();
    REF_PROPERTY(engine::Action, FirstLoginAction, FirstLoginAction);

private:
    void loadFriendsScores();
    void mergeFriendsScores(const engine::ValueMap& answer);

    std::optional<engine::ValueMap> FriendsScoreDictionary;
};
