#pragma once
// The service's HTTP layer on GNU libmicrohttpd: event-driven, so that a slow or idle client
// holds a socket and a little memory, never a thread. A few polling threads share the
// connections; each request is answered on its thread. Requests are taken as they are framed:
// a GET or HEAD that carries a body is refused and its connection closed (a proxy might have
// read that body as the next request), pipelined requests are answered in order, and the query
// string is not part of the path the service sees.
#include <memory>
#include <string>

#include "server/LeaderboardService.h"

struct MHD_Daemon;

namespace leaderboards {

struct HttpOptions {
    std::string host = "127.0.0.1";
    int port = 8787;                  // 0: any free port
    unsigned threads = 4;             // polling threads
    unsigned connections = 16000;     // at most, over all clients
    unsigned connectionsPerAddress = 64;  // 0: no limit (behind a proxy every client is the proxy)
    unsigned idleSeconds = 10;        // a connection that sends nothing for so long is closed
    unsigned backlog = 1024;          // of the listening socket
    // The address of a reverse proxy whose X-Forwarded-For names the client; empty: none is
    // trusted and that header is ignored.
    std::string trustedProxy;
};

class HttpServer {
public:
    // Listens and serves until destroyed; throws when it cannot listen.
    HttpServer(LeaderboardService& service, const HttpOptions& options);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    int Port() const { return _port; }

private:
    std::unique_ptr<struct HttpContext> _context;  // the callbacks' closure, outlives the daemon
    MHD_Daemon* _daemon = nullptr;
    int _port = 0;
};

}  // namespace leaderboards
