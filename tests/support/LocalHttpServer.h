#pragma once
// An HTTP server on 127.0.0.1 at a free port, serving on its own thread for the life of the
// object. Tests give it handlers that answer as a real or a misbehaving service would.
#include <httplib.h>

#include <string>
#include <thread>

namespace test_support {

class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& Http() { return _server; }
    // Starts listening; call after the handlers are set.
    void Start();
    int Port() const { return _port; }
    std::string Url(const std::string& path = "/") const;

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};

}  // namespace test_support
