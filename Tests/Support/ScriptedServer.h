/*
 * Serves canned responses from a thread of its own, so a test can make real requests against the
 * port. The constructor listens before it starts the thread, which then takes one connection per
 * response.
 */
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

/// Gives each of its raw HTTP responses to one connection on loopback, in order.
class ScriptedServer {
public:
    explicit ScriptedServer(std::vector<std::string> responses) {
        auto* generic = reinterpret_cast<sockaddr*>(&address_);
        socklen_t size = sizeof address_;
        // The address leaves the port at 0, so the system picks a free one; getsockname writes it
        // back for port().
        EXPECT_TRUE(bind(socket_, generic, size) == 0 && listen(socket_, 4) == 0 &&
                    getsockname(socket_, generic, &size) == 0);
        thread_ = std::thread([this, responses = std::move(responses)] {
            for (const std::string& response : responses) {
                const int client = accept(socket_, nullptr, nullptr);
                char request[4096];
                if (recv(client, request, sizeof request, 0) > 0)
                    send(client, response.data(), response.size(), MSG_NOSIGNAL);
                close(client);
            }
        });
    }
    ~ScriptedServer() {
        // Wakes a thread still waiting in accept when fewer requests came than responses. Without
        // it the join would hang.
        shutdown(socket_, SHUT_RDWR);
        thread_.join();
        close(socket_);
    }

    int port() const { return ntohs(address_.sin_port); }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::thread thread_;
};
