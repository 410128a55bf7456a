#pragma once

// A process holds one run of the game, so tools that need many runs play each in a child.

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <new>

/// Starts the work in a child process, which exits with 0 unless the work throws.
pid_t startChild(const std::function<void()>& work);
/// True when the child exited with 0.
bool waitForChild(pid_t child);

void* allocateShared(std::size_t bytes);

/// An object that the children started afterwards share with their parent. It lasts as long as the process.
template <typename T>
T& makeShared() {
    return *new (allocateShared(sizeof(T))) T{};
}
