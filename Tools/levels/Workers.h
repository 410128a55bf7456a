#pragma once

// Work on all cores. There is one board to a process, so the workers are forked.

#include <cstring>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace levels {

/// What `forEachLevel` does, with each result as `resultSize` bytes.
void runWorkers(std::string_view title, const std::vector<int>& numbers, std::size_t resultSize, void* results,
                const std::function<void(int number, void* result)>& work);

/// Calls `work` with each level's number, under a progress bar, and returns what it returned, in the same order.
/// Throws when a worker throws or crashes. Call it before this process has started any thread.
template <typename Work>
auto forEachLevel(std::string_view title, const std::vector<int>& numbers, const Work& work) {
    using Result = std::invoke_result_t<Work, int>;
    static_assert(std::is_trivially_copyable_v<Result>);
    std::vector<Result> results(numbers.size());
    runWorkers(title, numbers, sizeof(Result), results.data(), [&](int number, void* destination) {
        const Result result = work(number);
        std::memcpy(destination, &result, sizeof result);
    });
    return results;
}

}  // namespace levels
