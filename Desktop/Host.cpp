/*
 * Runs the game's life on the desktop, from opening the save to shutting down. open() has to
 * succeed first, because it claims the data folder, opens the store and makes the notice bar that
 * later calls write to; launch() then creates the application that the background and foreground
 * calls need. Each frame brings in outside answers, steps the director and looks for unsaved
 * changes. The lock on the data folder is held throughout and tells close() whether there is
 * anything to shut down.
 */
#include "Desktop/Host.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "AppDelegate.h"
#include "Desktop/JavaSide.h"
#include "Desktop/Services.h"
#include "Engine/Engine.h"
#include "Engine/network/Http.h"

using namespace engine;

namespace {

/// Beside the program; a build that shares another's resources finds them where it was told.
std::string resourceFolder() {
    const std::string beside = programFolder() + "/Resources";
    return files::exists(beside) ? beside : RESOURCES_FOLDER;
}

}  // namespace

std::string programFolder() {
    // The link names the executable itself, so the result does not depend on the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::vector<Option> HostOptions::commandLine() {
    return {
        {"--data-dir", "FOLDER", "where the save is kept", into(dataFolder)},
        {"--language", "CODE", "en, fr, de, es, ru, ko, ja or pt", into(language)},
        {"--services", "FILE", "a JSON file that sets up the sandbox's services", into(servicesFile)},
        {"--no-java", "", "play offline, without the Java side", into(noJava)},
        {"--verbose", "", "log what the game does", into(verbose)},
    };
}

std::string Host::open(const HostOptions& options) {
    // A closed connection or a file-size limit is a failed write, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // Decoded pictures are large and short-lived: their memory goes back to the system instead of staying in the heap.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
    setVerboseLog(options.verbose);
    setLanguage(options.language);
    if (!options.servicesFile.empty()) {
        if (std::string error = loadServices(options.servicesFile); !error.empty()) return error;
    }
    // Claimed before the store opens, so that two running games never share one save.db.
    if (std::string error = claimDataFolder(options.dataFolder); !error.empty()) return error;
    files::setRoots(resourceFolder(), options.dataFolder);

    const store::OpenResult save = store::open(files::writablePath() + "save.db");
    // The lock is still held on this return; close(), which the destructor calls too, releases it.
    if (!save.usable) return save.message;
    notices_ = make<NoticeBar>();
    director::overlay()->addChild(notices_, NoticeBar::kZOrder);
    if (!save.message.empty()) {
        warn("{}", save.message);
        notices_->show("The save was damaged. It has been set aside and a new one started.", NoticeBar::kLongSeconds);
    }

    if (!options.noJava) {
        javaSide::start({programFolder(), files::writablePath(), options.servicesFile, options.checkJni});
    }
    return {};
}

std::string Host::claimDataFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && ::access(folder.c_str(), W_OK | X_OK) == 0) {
        // Close-on-exec keeps a program started from here from inheriting the descriptor, and with
        // it the lock.
        lockFile_ = ::open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    }
    // Covers a folder that cannot be made, one that is not writable and a lock file that does not
    // open. Only the first sets `error`; the others leave their cause in errno.
    if (lockFile_ < 0) {
        return fmt::format("Cannot write to the data folder {}: {}.", folder,
                           error ? error.message() : std::strerror(errno));
    }
    // Fails at once instead of waiting. The system drops the lock when the process ends, so a file
    // left by a crash does not block the next start.
    if (::flock(lockFile_, LOCK_EX | LOCK_NB) != 0) {
        ::close(std::exchange(lockFile_, -1));
        return fmt::format("Another Vantorel is already running on the data folder {}.", folder);
    }
    return {};
}

bool Host::close() {
    if (lockFile_ < 0) return true;
    http::shutDown();
    notices_ = nullptr;
    director::shutDown();
    // The result is kept so that a failed save does not cut the shutdown short. The lock goes only
    // after the store is closed, when another process may open the save.
    const bool saved = store::close();
    javaSide::stop();
    ::close(std::exchange(lockFile_, -1));
    return saved;
}

void Host::launch() {
    application_ = std::make_unique<AppDelegate>();
    if (!application_->applicationDidFinishLaunching()) director::end(1);
}

void Host::enterBackground() {
    // Before launch the flag stays untouched; afterwards the exchange lets only the first of
    // several calls through to the handler.
    if (!isLaunched() || std::exchange(inBackground_, true)) return;
    cancelTouches();
    application_->applicationDidEnterBackground();
    // Comes after the handler, so that what it changes is committed too.
    store::commit();
}

void Host::enterForeground() {
    if (std::exchange(inBackground_, false)) application_->applicationWillEnterForeground();
}

void Host::runFrame(float seconds) {
    // In the background answers are left waiting, while the director's frame and the save check go
    // on.
    if (!inBackground_) {
        javaSide::deliverAnswers();
        http::deliverResponses();
        for (const std::string& notice : javaSide::takeNotices()) notices_->show(notice);
    }
    director::runFrame(seconds);
    watchSaves();
}

void Host::watchSaves() {
    // Only the change from saved to unsaved shows a notice: states of false, true, true, false,
    // true over five frames give two.
    const bool wasFailing = std::exchange(saveIsFailing_, store::hasUnsavedChanges());
    if (saveIsFailing_ && !wasFailing) {
        notices_->show("Your progress cannot be saved. Is the disk full?", NoticeBar::kLongSeconds);
    }
}
