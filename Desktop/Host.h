#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Desktop/NoticeBar.h"
#include "Desktop/Options.h"
#include "Engine/scene/Director.h"

struct HostOptions {
    std::string dataFolder;
    std::string language;
    std::string servicesFile;
    bool noJava = false;
    bool checkJni = false;
    bool verbose = false;

    /// The command-line options that fill these in.
    std::vector<Option> commandLine();
};

/// What a phone does for the game, apart from the screen: it opens the save, starts the Java side, calls the
/// application's three handlers and beats the frames. The launcher puts a window on it, the driver a script.
/// There is one in a process.
class Host {
public:
    Host() = default;
    Host(const Host&) = delete;
    ~Host() { close(); }

    /// Returns, in one line, why the game cannot run here; an empty text when it can.
    std::string open(const HostOptions& options);
    /// Saves and shuts everything down. False when the last changes could not be saved.
    bool close();

    void launch();
    bool isLaunched() const { return application_ != nullptr; }
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

    /// Delivers the answers that have come from Java and the network, then runs one frame.
    void runFrame(float seconds);

private:
    std::string claimDataFolder(const std::string& folder);
    void watchSaves();

    std::unique_ptr<engine::Application> application_;
    engine::RefPtr<NoticeBar> notices_;
    int lockFile_ = -1;
    bool inBackground_ = false;
    bool saveIsFailing_ = false;
};

/// The folder that holds the running program.
std::string programFolder();
