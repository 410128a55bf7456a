/*
 * Runs the application delegate in a sandbox through launch, background and return, then checks
 * stored values, files, log output and the recorded Java calls. Each test builds its own sandbox
 * before the delegate, since settings and calls go through it.
 */
#include "AppDelegate.h"

#include <gmock/gmock.h>

#include "Engine/Engine.h"
#include "Tests/Support/JavaSandbox.h"
#include "Utilities/Keys.h"

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::Optional;
using testing::SizeIs;
using testing::StartsWith;

TEST(AppDelegate, LaunchEndsTheContestAndFindsDownloadsBehindThePackage) {
    Sandbox sandbox;
    sandbox.write("Resources/Levels/Level9999.plist", "downloaded");
    // The package has a file of this name too, and its copy, which starts with a bracket, must
    // win; the level exists only as a download.
    sandbox.write("Resources/Data/tutorial.json", "downloaded");
    store::set(keys::kContestMode, true);

    ASSERT_TRUE(AppDelegate().applicationDidFinishLaunching());
    Sandbox::run();

    EXPECT_NE(director::runningScene(), nullptr);
    EXPECT_EQ(store::get(keys::kContestMode), Value(false));
    EXPECT_EQ(files::read("Levels/Level9999.plist"), "downloaded");
    EXPECT_THAT(files::read("Data/tutorial.json"), Optional(StartsWith("[")));
    EXPECT_THAT(takeJavaCalls(sandbox), Contains(R"(SendEventFiredForFirebase["app_launch",""])"));
}

TEST(AppDelegate, TheAnalyticsKeysAreNeverLoggedOrStored) {
    Sandbox sandbox;
    // Both values share a prefix, so a single search finds either one.
    setSetting("analyticsGameKey", "c0ffee01");
    setSetting("analyticsSecretKey", "c0ffee02");
    setVerboseLog(true);
    testing::internal::CaptureStderr();
    AppDelegate application;
    application.applicationDidFinishLaunching();
    application.applicationDidEnterBackground();

    std::string written = testing::internal::GetCapturedStderr();
    for (const TraceEvent& event : sandbox.events) written += Value(event.args).description();
    for (const auto& file : std::filesystem::recursive_directory_iterator(sandbox.path())) {
        written += files::read(file.path().string()).value_or("");
    }
    // Finding "Background" proves that output was captured at all; without it, an empty log would
    // pass.
    EXPECT_THAT(written, AllOf(HasSubstr("Background"), Not(HasSubstr("c0ffee"))));
}

TEST(AppDelegate, RemindersArePendingOnlyWhileThePlayerIsAway) {
    Sandbox sandbox;
    AppDelegate application;
    const auto reminder = [](int seconds, int id) {
        // The doubled braces leave {12,} in the pattern: a text of at least 12 characters.
        return MatchesRegex(
            fmt::format(R"(fireLocalNotification\[{}\.0+,2,".{{12,}}","Vantorel",false,{}\])", seconds, id));
    };
    const std::string wentAway = R"(SendEventFiredForFirebase["app_background",""])";

    application.applicationDidEnterBackground();
    EXPECT_FALSE(director::isAnimating());
    // The delays are 1, 2, 4, 7 and 10 days in seconds.
    EXPECT_THAT(takeJavaCalls(sandbox),
                ElementsAre(wentAway, reminder(86400, 0), reminder(172800, 1), reminder(345600, 2), reminder(604800, 3),
                            reminder(864000, 4), R"(SendEventFiredForFirebase["first_launch",""])"));

    // Switched off while away, yet the five reminders already set are still cancelled on return.
    store::set(keys::kRemindersOn, false);
    application.applicationWillEnterForeground();
    EXPECT_TRUE(director::isAnimating());
    EXPECT_THAT(takeJavaCalls(sandbox), AllOf(SizeIs(5), Each(StartsWith("cancelLocalNotification"))));

    application.applicationDidEnterBackground();
    application.applicationWillEnterForeground();
    // With reminders off nothing is set or cancelled, and the first launch is not reported again.
    EXPECT_THAT(takeJavaCalls(sandbox), ElementsAre(wentAway));
}
