#pragma once

// HTTP requests. Transfers run on a thread of their own; answers are delivered between frames on the engine's thread.

#include <functional>
#include <string>

namespace engine::http {

struct Response {
    std::string tag;  ///< As given with the request.
    long code = 0;    ///< The HTTP status; 0 when no answer came.
    std::string body;
    std::string error;  ///< Empty when the transfer completed.
};

using Callback = std::function<void(const Response&)>;

/// Fetches an http or https address. The callback runs exactly once, later; wrap it in `whileAlive` if it uses a node.
void get(std::string url, std::string tag, Callback callback);

/// For the host: runs the callbacks of the transfers that have ended.
void deliverResponses();
/// For hosts on a clock of their own: blocks until no transfer is under way.
void waitForTransfers();
/// For the host: abandons the transfers and ends the thread.
void shutDown();

}  // namespace engine::http
