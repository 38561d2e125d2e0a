#pragma once
// A tiny HTTP server for tests: listens on 127.0.0.1 (a free port), reads each request whole
// and answers it with one canned response, sends it a byte at a time, closes the connection
// without a word or holds it open without answering; over TLS when given a server context.
// Runs on its own thread until destroyed.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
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
    enum class Reply {
        Answer,
        /// The response one byte every 20 ms.
        Drip,
        /// The connection closed once the request is read, with nothing sent.
        Close,
        /// The connection held open, nothing sent.
        Hold,
    };

    /// A raw response: status line, headers and body.
    static std::string response(int status, std::string_view reason, std::string_view body,
                                std::string_view extraHeaders = "") {
        return "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
               "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
               std::string(extraHeaders) + "Connection: close\r\n\r\n" + std::string(body);
    }

    /// Replies to every request with `cannedResponse` as `reply` says; over TLS with `tls`
    /// (the server owns it from then on).
    explicit LocalHttpServer(std::string cannedResponse, Reply reply = Reply::Answer,
                             SSL_CTX* tls = nullptr)
        : response_(std::move(cannedResponse)), reply_(reply), tls_(tls) {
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
        SSL_CTX_free(tls_);
    }

    std::string url(std::string_view path = "/") const {
        return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) +
               std::string(path);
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
    struct Connection {
        int fd = -1;
        SSL* ssl = nullptr;
    };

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
        std::vector<Connection> held;
        while (!stop_) {
            if (!readable(listener_)) {
                continue;
            }
            Connection connection{accept(listener_, nullptr, nullptr)};
            if (connection.fd < 0) {
                continue;
            }
            if (tls_ && !handshake(connection)) {
                finish(connection);  // the client refused the certificate
                continue;
            }
            std::string request = readRequest(connection);
            {
                std::lock_guard lock(mutex_);
                requests_.push_back(request);
            }
            if (reply_ == Reply::Hold) {
                held.push_back(connection);
                continue;
            }
            if (reply_ == Reply::Answer) {
                sendBytes(connection, response_);
            }
            for (size_t i = 0; reply_ == Reply::Drip && i < response_.size() && !stop_; ++i) {
                if (!sendBytes(connection, std::string_view(response_).substr(i, 1))) {
                    break;  // the client gave up
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            finish(connection);
        }
        for (Connection& connection : held) {
            finish(connection);
        }
    }

    bool handshake(Connection& connection) {
        timeval wait{2, 0};
        setsockopt(connection.fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        connection.ssl = SSL_new(tls_);
        SSL_set_fd(connection.ssl, connection.fd);
        return SSL_accept(connection.ssl) == 1;
    }

    static bool sendBytes(Connection& connection, std::string_view bytes) {
        if (connection.ssl) {
            return SSL_write(connection.ssl, bytes.data(), static_cast<int>(bytes.size())) > 0;
        }
        return send(connection.fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0;
    }

    static void finish(Connection& connection) {
        if (connection.ssl) {
            SSL_shutdown(connection.ssl);
            SSL_free(connection.ssl);
        }
        close(connection.fd);
    }

    // Reads the headers and as many body bytes as Content-Length announces.
    std::string readRequest(Connection& connection) {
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
            if (!(connection.ssl && SSL_pending(connection.ssl) > 0) && !readable(connection.fd)) {
                continue;
            }
            int got = connection.ssl
                          ? SSL_read(connection.ssl, buffer, sizeof buffer)
                          : static_cast<int>(recv(connection.fd, buffer, sizeof buffer, 0));
            if (got <= 0) {
                break;
            }
            request.append(buffer, static_cast<size_t>(got));
        }
        return request;
    }

    std::string response_;
    Reply reply_;
    SSL_CTX* tls_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
};

}  // namespace engine::testing
