/*
 * Runs HTTP requests one at a time on a worker thread and hands the answers back to the thread
 * that asked. `send` queues the address for the worker and keeps the tag and callback on its own
 * side; `work` transfers the address, and `deliver` pairs each answer with the oldest waiting
 * callback. The mutex guards the addresses and the answers, while the pairing rests on both sides
 * keeping the same order. The first `get` starts the worker, and a `get` after `shutDown` starts a
 * new one.
 */
#include "Engine/network/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace engine::http {
namespace {

constexpr std::size_t kLargestBody = 16 * 1024 * 1024;
constexpr long kConnectSeconds = 10;
constexpr long kTransferSeconds = 30;

std::size_t appendToBody(char* bytes, std::size_t /*one*/, std::size_t count, void* body) {
    auto& text = *static_cast<std::string*>(body);
    // A count other than the one given makes curl end the transfer with a write error, so a body
    // over the limit yields an error and no partial text.
    if (text.size() + count > kLargestBody) return 0;
    text.append(bytes, count);
    return count;
}

int abortWhenStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Anything but 0 makes curl abort, so the destructor need not sit out a transfer's full time
    // limit.
    return static_cast<std::atomic<bool>*>(stopping)->load();
}

Response transfer(const std::string& url, std::atomic<bool>& stopping) {
    Response response;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTransferSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &appendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &abortWhenStopping);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping);
    // An HTTP status such as 404 still counts as completed: the code is 404 and the error stays
    // empty.
    if (const CURLcode status = curl_easy_perform(curl); status != CURLE_OK) {
        return {.error = curl_easy_strerror(status)};
    }
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.code);
    return response;
}

/// Transfers one address after the other, so answers come in the order of their requests.
/// Only texts cross to its thread: callbacks hold engine objects and stay behind.
class Client {
public:
    ~Client() {
        {
            // Set under the lock, or the worker could test `stopping_`, miss the notification and
            // sleep on, and `join` would hang.
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    void send(std::string url, std::string tag, Callback callback) {
        waiting_.push_back({std::move(tag), std::move(callback)});
        const std::lock_guard lock(mutex_);
        urls_.push_back(std::move(url));
        changed_.notify_all();
    }

    void deliver() {
        // No lock is held while callbacks run, so a callback may send a new request.
        for (Response& response : takeResponses()) {
            const auto [tag, callback] = std::move(waiting_.front());
            waiting_.pop_front();
            response.tag = tag;
            callback(response);
        }
    }

    void wait() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return urls_.empty(); });
    }

private:
    std::deque<Response> takeResponses() {
        const std::lock_guard lock(mutex_);
        return std::move(responses_);
    }

    void work() {
        std::unique_lock lock(mutex_);
        while (changed_.wait(lock, [this] { return stopping_ || !urls_.empty(); }), !stopping_) {
            // The address stays queued during its transfer, so that `wait` does not return early.
            // It leaves under the same lock that adds its answer, so after `wait` the answer is
            // ready for `deliver`.
            const std::string url = urls_.front();
            lock.unlock();
            Response response = transfer(url, stopping_);
            lock.lock();
            urls_.pop_front();
            responses_.push_back(std::move(response));
            changed_.notify_all();
        }
    }

    std::deque<std::pair<std::string, Callback>> waiting_;  ///< Tags and callbacks; the engine's thread only.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> urls_;  ///< The first is under way.
    std::deque<Response> responses_;
    std::atomic<bool> stopping_ = false;
    // Last, because the thread starts at once and uses the members above.
    std::thread thread_{[this] { work(); }};
};

std::unique_ptr<Client> client;

}  // namespace

void get(std::string url, std::string tag, Callback callback) {
    if (!client) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        client = std::make_unique<Client>();
    }
    client->send(std::move(url), std::move(tag), std::move(callback));
}

void deliverResponses() {
    if (client) client->deliver();
}

void waitForTransfers() {
    if (client) client->wait();
}

void shutDown() {
    client.reset();
}

}  // namespace engine::http
