/*
 * Runs the built launcher as a separate process and checks its exit status, its output and the
 * files it leaves. Each test has its own temporary folder, which also holds the game's data.
 */
#include <gmock/gmock.h>

#include "Desktop/Host.h"
#include "Engine/storage/Files.h"
#include "Tests/Support/Sandbox.h"
#include "Tests/Support/Shell.h"

using testing::HasSubstr;

namespace {

class Launcher : public testing::Test {
protected:
    /// Runs the launcher without a display; a game that gets as far as its splash screen is then asked to close.
    ShellResult launch(const std::string& environment, const std::string& arguments) const {
        // The launcher runs in the background while the loop waits for it to end or to log its
        // splash screen. kill then asks it to close, and wait passes on its own exit status. The
        // arguments come last, so a second --data-dir replaces the first.
        return shell(fmt::format(
            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR={0} {1} "
            "'{2}/vantorel' --data-dir '{3}' {4} 2>&1 & "
            "while kill -0 $! 2>/dev/null && ! grep -qs SplashScreen '{3}/analytics.jsonl'; do sleep 0.05; done; "
            "kill $! 2>/dev/null; wait $!",
            folder.path().string(), environment, programFolder(), data, arguments));
    }

    TemporaryFolder folder;
    // Built from folder, so it must be declared after it.
    std::string data = folder.path() / "data";
};

TEST_F(Launcher, WhatKeepsTheGameFromRunningIsNamedInOneLine) {
    const std::string services = folder.write("services.json", "{\"online\": ");
    // No folder can be created beneath a regular file.
    const std::string noFolder = folder.write("a-file", "") + "/data";
    const std::pair<std::string, std::string> cases[]{
        {"", "No display"},
        {"--services " + services, services},
        {"--data-dir " + noFolder, "Cannot write to the data folder " + noFolder},
        {"--fast", "Unknown option --fast"},
        {"--language", "--language needs"},
    };
    for (const auto& [arguments, cause] : cases) {
        const ShellResult result = launch("", arguments);
        EXPECT_GT(result.status, 0) << arguments;
        EXPECT_THAT(result.output, HasSubstr(cause));
        // A display is missing in every case, so the other causes must be found before it is
        // looked for.
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
    }
}

TEST_F(Launcher, ASecondGameOnTheSameDataFolderIsRefused) {
    // Holds the data folder from the test's own process until the test ends.
    Host first;
    ASSERT_EQ(first.open({.dataFolder = data, .noJava = true}), "");
    const ShellResult second = launch("SDL_VIDEODRIVER=offscreen", "");
    EXPECT_GT(second.status, 0);
    EXPECT_THAT(second.output, HasSubstr("already running"));
}

TEST_F(Launcher, WithoutSoundAndWithADamagedSaveItSaysSoPlaysAndClosesCleanly) {
    const std::string damage = "This was a save once, before something else was written over it.";
    folder.write("data/save.db", damage);
    // SDL has no audio driver called none, so opening the sound fails; dummy would succeed
    // silently.
    const ShellResult result = launch("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none", "");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(result.output, HasSubstr("No sound device"));
    EXPECT_THAT(result.output, HasSubstr("The save was damaged"));
    EXPECT_EQ(engine::files::read(data + "/save.db.damaged"), damage);
}

}  // namespace
