#pragma once

#include <string>

struct ShellResult {
    int status;          ///< The exit status, or -1 when a signal ended the command.
    std::string output;  ///< Standard output.
};

/// Runs a command line and waits for it.
ShellResult shell(const std::string& commandLine);
