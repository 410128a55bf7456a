/*
 * Forks the process for one piece of work and turns its outcome into an exit status, which the
 * parent waits for.
 */
#include "Tools/driver/Child.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "Engine/core/Log.h"

pid_t startChild(const std::function<void()>& work) {
    // Buffered output would be copied by the fork and written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("Cannot start a child process");
    if (child > 0) return child;
    // An exception must end here, or it would unwind into the child's copy of the caller.
    try {
        work();
    } catch (const std::exception& error) {
        engine::warn("{}", error.what());
        std::exit(EXIT_FAILURE);
    }
    std::exit(EXIT_SUCCESS);
}

bool waitForChild(pid_t child) {
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void* allocateShared(std::size_t bytes) {
    // Shared and anonymous, so processes forked later see the same bytes.
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return memory;
}
