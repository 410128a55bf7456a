/*
 * Reads the command's output to its end before pclose waits for the exit status, so a full pipe
 * cannot block the command.
 */
#include "Tests/Support/Shell.h"

#include <sys/wait.h>

#include <cstdio>

ShellResult shell(const std::string& commandLine) {
    FILE* pipe = popen(commandLine.c_str(), "r");
    if (!pipe) return {-1, "cannot start a shell"};
    std::string output;
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}
