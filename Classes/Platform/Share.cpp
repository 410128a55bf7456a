/*
 * Passes banners, interstitials, game services and sharing on to the activity class by Java method
 * name. No call returns a result, so a caller can't tell from here whether anything was shown or
 * posted.
 */
#include "Platform/Share.h"

#include "Engine/java/Java.h"
#include "Platform/JavaClasses.h"

using namespace engine;
using namespace javaClasses;

void Share::showAdmobFullScreen() {
    java::call(kActivity, "displayAdmobInterstitial");
}

void Share::displayAdmobBaner() {
    java::call(kActivity, "displayAdmobBaner");
}

void Share::hideAdmobBaner() {
    java::call(kActivity, "hideAdmobBaner");
}

void Share::postArcadeScore(int score) {
    java::call(kActivity, "postArcadeScore", score);
}

void Share::showLeaderBoard() {
    java::call(kActivity, "showLeaderBoard");
}

void Share::showAchievements() {
    java::call(kActivity, "showAchievements");
}

void Share::unlockAchievement(std::string_view id) {
    java::call(kActivity, "unlockAchievement", id);
}

void Share::incrementAchievement(std::string_view id, int steps) {
    java::call(kActivity, "incrementAchievement", id, steps);
}

// Calls "openWebURL", a different Java method from the "openURL" behind `Android::openURL`, so the
// two are not interchangeable without checking the Java side.
void Share::OpenUrl(std::string_view address) {
    java::call(kActivity, "openWebURL", address);
}

void Share::shareOnFacebook() {
    java::call(kActivity, "shareOnFacebook");
}

void Share::shareOnTwitter() {
    java::call(kActivity, "shareOnTwitter");
}

void Share::shareOnGooglePlus() {
    java::call(kActivity, "shareOnGooglePlus");
}

// Stores the layer before the call, so it is already set while Java handles the button.
void Share::backButtonClicked(CCGameLayer* layer) {
    mGamePlay = layer;
    java::call(kActivity, "backButtonClicked");
}
