// The HTTP client on arbitrary bytes as the server's whole answer (status line, headers and
// body) from a local server. Every outcome must be a finished transfer; any crash, leak or
// hang is a bug.

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "tests/engine/net/LocalHttpServer.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::setEnabled(false);
    engine::testing::LocalHttpServer server(std::string(reinterpret_cast<const char*>(data), size));
    engine::World world;
    auto& client = world.service<engine::HttpClient>();
    client.setMaxBodyBytes(4096);
    auto transfer = client.post(server.url(), "a=1", "text/plain", std::chrono::milliseconds(500));
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!transfer->finished() && std::chrono::steady_clock::now() < giveUp) {
        world.step(1.0f / 60.0f);
    }
    if (!transfer->finished() || transfer->response().body.size() > 4096) {
        __builtin_trap();
    }
    return 0;
}
