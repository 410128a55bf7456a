// vantorel-drive: one command a line on standard input, one JSON answer a line on standard output.

#include <iostream>

#include "Tools/driver/Driver.h"
#include "plaza/utils/JsonUtils.h"

// Reads the options, opens the driver and answers commands until the input or the game ends. A
// missing data folder is refused before the driver is opened, and exits like a failed opening.
// Blank lines get no answer.
int main(int argc, char** argv) {
    DriverOptions options;
    std::vector<Option> commandLine = options.commandLine();
    commandLine.push_back({"--seed", "NUMBER", "make every random draw repeatable", into(options.seed)});
    commandLine.push_back({"--now", "SECONDS", "start the wall clock here, counted from the epoch", into(options.now)});
    const std::string summary = "Runs the game without a display, from commands on standard input (docs/driver.md).";
    if (const auto status = parseOptions(argc, argv, summary, commandLine)) return *status;

    Driver driver;
    const std::string error = options.dataFolder.empty() ? "--data-dir is required." : driver.open(options);
    if (!error.empty()) {
        engine::warn("{}", error);
        return EXIT_FAILURE;
    }
    // The game's end is tested before reading, so that the loop does not wait for input to a
    // finished game.
    for (std::string line; !engine::director::hasEnded() && std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == line.npos) continue;
        // std::endl flushes, so a caller on a pipe sees each answer before it sends the next
        // command.
        std::cout << plaza::utils::JsonUtils::toJsonString(driver.run(line)) << std::endl;
    }
    // A failed close overrides the game's own exit status.
    return driver.close() ? engine::director::exitStatus() : EXIT_FAILURE;
}
