/*
 * Spreads a list of levels over forked processes, which claim jobs from an atomic counter in
 * shared memory and write each result into its job's slot behind that counter. The parent reaps
 * the workers, redraws the progress and copies the results out once all have ended well. A worker
 * that throws or crashes ends with a status other than 0, which stops further claims and makes the
 * parent throw.
 */
#include "Tools/levels/Workers.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>

namespace levels {
namespace {

using namespace std::chrono_literals;

constexpr unsigned kMostWorkers = 256;

/// Lies in memory that all the processes share, with the results behind it.
struct Ledger {
    std::atomic<std::size_t> taken;
    std::atomic<std::size_t> done;
    std::atomic<int> levelOf[kMostWorkers];  ///< What each worker is at, to say where it crashed.
};

class ProgressBar {
public:
    ProgressBar(std::string_view title, std::size_t total) : title_(title), total_(total) {}

    /// A terminal's line is redrawn; a log gets a line for each tenth.
    void show(std::size_t done) {
        constexpr std::size_t kWidth = 40;
        // In a log of 50 levels, 4 done is still step 0, and 5 done is step 1 and gets a line. The
        // total must be above 0.
        const std::size_t step = isTerminal_ ? done : done * 10 / total_;
        if (std::exchange(shownStep_, step) == step) return;
        const auto seconds = (std::chrono::steady_clock::now() - start_) / 1s;
        fmt::print(stderr, "{} [{:<{}}] {}/{}, {} s{}", title_, std::string(done * kWidth / total_, '#'), kWidth, done,
                   total_, seconds, isTerminal_ && done < total_ ? '\r' : '\n');
    }

private:
    std::string_view title_;
    std::size_t total_;
    // No real step has this value, so the first call prints.
    std::size_t shownStep_ = SIZE_MAX;
    bool isTerminal_ = isatty(STDERR_FILENO);
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

void runWorkers(std::string_view title, const std::vector<int>& numbers, std::size_t resultSize, void* results,
                const std::function<void(int number, void* result)>& work) {
    const std::size_t size = sizeof(Ledger) + numbers.size() * resultSize;
    // Shared, because a fork's writes to private memory would stay in its own copy.
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("No memory to share with the workers");
    const std::shared_ptr<Ledger> ledger(new (memory) Ledger{}, [size](Ledger* mapped) { munmap(mapped, size); });
    char* sharedResults = static_cast<char*>(memory) + sizeof(Ledger);

    const auto runWorker = [&](unsigned worker) noexcept {
        try {
            // The increment hands each index to one worker: of 3 levels, the claims 0, 1 and 2 get
            // work and a later one ends the loop.
            for (std::size_t job; (job = ledger->taken++) < numbers.size(); ++ledger->done) {
                ledger->levelOf[worker] = numbers[job];
                work(numbers[job], sharedResults + job * resultSize);
            }
            return EXIT_SUCCESS;
        } catch (const std::exception& error) {
            fmt::print(stderr, "\n{}\n", error.what());
            return EXIT_FAILURE;
        }
    };
    std::map<pid_t, unsigned> workers;
    // The lower bound covers a core count reported as 0; the upper one keeps `worker` within
    // `levelOf`.
    for (unsigned worker = 0; worker < std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers); ++worker) {
        const pid_t process = fork();
        // _exit skips the exit handlers and the unflushed output that the child inherited from the
        // parent.
        if (process == 0) _exit(runWorker(worker));
        // When a fork fails, the workers that did start take its share.
        if (process > 0) workers[process] = worker;
    }

    std::string failure = workers.empty() ? "No worker could be started" : "";
    for (ProgressBar bar(title, numbers.size()); !workers.empty(); bar.show(ledger->done)) {
        int status = 0;
        // Returns 0 while no worker has ended, and 0 is not a key of the map, so the loop sleeps
        // and redraws the bar.
        const pid_t ended = waitpid(-1, &status, WNOHANG);
        const auto worker = workers.extract(ended);
        if (worker.empty()) {
            std::this_thread::sleep_for(100ms);
        } else if (status != 0) {
            failure = fmt::format("{} failed on level {}", title, ledger->levelOf[worker.mapped()].load());
            ledger->taken = numbers.size();  // The others finish the level that they are at.
        }
    }
    // Every worker has been reaped by now. On failure `results` stays untouched.
    if (!failure.empty()) throw std::runtime_error(failure);
    std::memcpy(results, sharedResults, numbers.size() * resultSize);
}

}  // namespace levels
