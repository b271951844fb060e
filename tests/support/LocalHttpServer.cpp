#include "tests/support/LocalHttpServer.h"

#include <chrono>
#include <stdexcept>

namespace test_support {

LocalHttpServer::LocalHttpServer() = default;

LocalHttpServer::~LocalHttpServer() {
    _server.stop();
    if (_thread.joinable()) _thread.join();
}

void LocalHttpServer::Start() {
    // One request a connection: a client's idle keep-alive connection would hold a worker,
    // and so the server's shutdown, for the keep-alive time.
    _server.set_keep_alive_max_count(1);
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("no free port on 127.0.0.1");
    // The socket listens from the bind on, so a client may connect before the thread runs.
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // A stop before the loop runs would be lost and the thread would serve on for ever.
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

}  // namespace test_support
