#pragma once

#include <functional>
#include <string>

namespace plaza::twitter {

class Twitter {
public:
    using Callback = std::function<void(int result)>;

    /// One tweet at a time: a second one takes over, and the first one's callback is never called.
    static void tweet(const std::string& text, const std::string& link, Callback callback);
};

}  // namespace plaza::twitter
