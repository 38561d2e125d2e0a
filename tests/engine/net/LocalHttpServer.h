#pragma once
// A tiny HTTP server for tests: listens on 127.0.0.1 (a free port), reads each request whole
// and answers it with one canned response, or holds the connection open without answering.
// Runs on its own thread until destroyed.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine::testing {

class LocalHttpServer {
public:
    /// A raw response: status line, headers and body.
    static std::string response(int status, std::string_view reason, std::string_view body) {
        return "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
               "\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + std::string(body);
    }

    /// Answers every request with `cannedResponse`; with `answer` false it never answers.
    explicit LocalHttpServer(std::string cannedResponse, bool answer = true)
        : response_(std::move(cannedResponse)), answer_(answer) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = loopback(0);
        if (listener_ < 0 || bind(listener_, asSockaddr(address), sizeof address) != 0 ||
            listen(listener_, 4) != 0) {
            throw std::runtime_error("LocalHttpServer: cannot listen on 127.0.0.1");
        }
        socklen_t length = sizeof address;
        getsockname(listener_, asSockaddr(address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LocalHttpServer() {
        stop_ = true;
        thread_.join();
        close(listener_);
    }

    std::string url(std::string_view path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }
    /// Every request received so far, raw (request line, headers, body).
    std::vector<std::string> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    /// A port on which nothing listens (bound a moment ago, then closed).
    static int closedPort() {
        int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = loopback(0);
        bind(probe, asSockaddr(address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(probe, asSockaddr(address), &length);
        close(probe);
        return ntohs(address.sin_port);
    }

private:
    static sockaddr_in loopback(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    static sockaddr* asSockaddr(sockaddr_in& address) {
        return reinterpret_cast<sockaddr*>(&address);
    }

    // True when `fd` became readable within 20 ms.
    static bool readable(int fd) {
        pollfd entry{fd, POLLIN, 0};
        return poll(&entry, 1, 20) > 0;
    }

    void serve() {
        std::vector<int> held;
        while (!stop_) {
            if (!readable(listener_)) {
                continue;
            }
            int connection = accept(listener_, nullptr, nullptr);
            if (connection < 0) {
                continue;
            }
            std::string request = readRequest(connection);
            {
                std::lock_guard lock(mutex_);
                requests_.push_back(request);
            }
            if (!answer_) {
                held.push_back(connection);
                continue;
            }
            send(connection, response_.data(), response_.size(), MSG_NOSIGNAL);
            close(connection);
        }
        for (int connection : held) {
            close(connection);
        }
    }

    // Reads the headers and as many body bytes as Content-Length announces.
    std::string readRequest(int connection) {
        std::string request;
        char buffer[4096];
        while (!stop_) {
            size_t headerEnd = request.find("\r\n\r\n");
            if (headerEnd != std::string::npos) {
                size_t lengthAt = request.find("Content-Length: ");
                size_t length =
                    lengthAt < headerEnd ? std::strtoul(&request[lengthAt + 16], nullptr, 10) : 0;
                if (request.size() >= headerEnd + 4 + length) {
                    break;
                }
            }
            if (!readable(connection)) {
                continue;
            }
            ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) {
                break;
            }
            request.append(buffer, static_cast<size_t>(got));
        }
        return request;
    }

    std::string response_;
    bool answer_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
};

}  // namespace engine::testing
