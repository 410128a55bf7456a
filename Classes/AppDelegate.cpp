/*
 * Brings up analytics, the view and the splash scene at launch, then reacts as the app leaves and
 * regains the screen. Going to the background halts animation and music and may schedule the whole
 * set of reminders; coming back restarts both and cancels what is pending. The two sides meet in a
 * marker in the store, so cancelling needs nothing kept in memory.
 */
#include "AppDelegate.h"

#include <array>

#include "Engine/Engine.h"
#include "Platform/Android.h"
#include "Scenes/CCSplashScene.h"
#include "Utilities/CCGameUtils.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/Configured.h"
#include "Utilities/Keys.h"
#include "plaza/facebook/Session.h"

using namespace engine;

namespace {

constexpr char kPendingReminders[] = "KeyOfNotifVal";  ///< Any value but `kNonePending` means all of them.
constexpr int kNonePending = -1;
constexpr char kFirstLaunchReported[] = "first_launch_notif";

struct Reminder {
    int id;
    const char* textKey;
    float days;
};

// Cancelling goes by these ids, so they must stay distinct from one another.
constexpr std::array kReminders{
    Reminder{0, "Notif1", 1}, Reminder{1, "Notif2", 2},  Reminder{2, "Notif3", 4},
    Reminder{3, "Notif4", 7}, Reminder{4, "Notif5", 10},
};
constexpr int kReminderKind = 2;
constexpr float kSecondsPerDay = 86400;

void startAnalytics() {
    analytics::setInfoLog(true);
    analytics::setVerboseLog(true);
    analytics::configureBuild("v23");
    analytics::configureResourceCurrencies({keys::kCoins});
    analytics::configureResourceItemTypes(
        {keys::kHearts, keys::kRowClears, keys::kColumnClears, keys::kSwaps, keys::kCrushes, keys::kMegaCrushes});
    analytics::initialize(configured::analyticsGameKey(), configured::analyticsSecretKey());
}

void setUpDisplay() {
    if (!director::hasView()) director::createView("My Game");
    director::setDisplayStats(false);
    director::setFrameInterval(1.0 / 60);
}

void scheduleReminders() {
    for (const Reminder& reminder : kReminders) {
        // The delay is in seconds: 2 days give 2 * 86400 = 172800.
        Android::fireLocalNotification(reminder.days * kSecondsPerDay, kReminderKind,
                                       CCLocalizedString(reminder.textKey), "Vantorel", false, reminder.id);
    }
    // The draw is below 5 and never -1, so whichever number comes out marks the set as pending.
    store::set(kPendingReminders, randomBelow(kReminders.size()));
}

// Cancels the full set whatever number is stored, then resets the marker so that the next return
// skips this.
void cancelReminders() {
    for (const Reminder& reminder : kReminders) Android::cancelLocalNotification(reminder.id);
    store::set(kPendingReminders, kNonePending);
}

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    plaza::facebook::Session::start();
    startAnalytics();
    setUpDisplay();
    CCGameUtils::setUpContentScaleFactor();
    Android::SendEventFiredForFirebase("app_launch", "");
    CCGameUtils::setUpResoltionPolicy(ResolutionPolicy::ExactFit);
    files::addSearchPath(files::writablePath() + "Resources/");  // Downloads; a packaged file of the same name wins.
    store::set(keys::kContestMode, false);
    // Comes last, so that the splash scene is made with the search path and the cleared contest
    // mode in place.
    director::replaceScene(CCSplashScene::GetScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    analytics::designEvent("Background");
    director::stopAnimation();
    audio::pauseMusic();
    Android::SendEventFiredForFirebase("app_background", "");
    if (store::getBool(keys::kRemindersOn, true)) scheduleReminders();
    if (!store::getBool(kFirstLaunchReported)) {
        Android::SendEventFiredForFirebase("first_launch", "");
        store::set(kFirstLaunchReported, true);
    }
}

void AppDelegate::applicationWillEnterForeground() {
    director::startAnimation();
    audio::resumeMusic();
    // Tests the marker and not the player's setting, so reminders left before the setting was
    // turned off are still cancelled.
    if (store::getInt(kPendingReminders, kNonePending) != kNonePending) cancelReminders();
}
