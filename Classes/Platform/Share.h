#pragma once

#include <string_view>

class CCGameLayer;

/// Interstitials and banners, the game services, and links. Without the Java side every call does nothing.
class Share {
public:
    static void showAdmobFullScreen();
    static void displayAdmobBaner();
    static void hideAdmobBaner();

    static void postArcadeScore(int score);
    static void showLeaderBoard();
    static void showAchievements();
    static void unlockAchievement(std::string_view id);
    static void incrementAchievement(std::string_view id, int steps);

    static void OpenUrl(std::string_view address);
    static void shareOnFacebook();
    static void shareOnTwitter();
    static void shareOnGooglePlus();
    static void backButtonClicked(CCGameLayer* layer);

    static inline CCGameLayer* mGamePlay = nullptr;  ///< Who last reported the back button; may be gone.
};
