/*
 * Runs a libmicrohttpd daemon that turns each request into a call of LeaderboardService::Handle
 * and the reply into an HTTP response. The constructor reads the numeric listening address, builds
 * the context and starts the daemon with Answer as its callback. Answer checks method and framing,
 * finds the client's address and hands the reply to Send. The polling threads share one context
 * and one service, so Handle must bear being called from several threads at once.
 */
#include "server/HttpServer.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>

#include <cstring>
#include <stdexcept>

namespace leaderboards {

// What Answer needs from the server, passed through the daemon's closure pointer. The service is
// held by reference and must outlive the daemon.
struct HttpContext {
    LeaderboardService& service;
    std::string trustedProxy;
};

namespace {

// The path reaches the service with its escapes in place: an escaped "/" must stay inside
// its piece.
size_t KeepEscapes(void*, MHD_Connection*, char* text) { return std::strlen(text); }

// The peer's address in numeric text, or an empty string when the library has none to give.
std::string PeerAddress(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (!info || !info->client_addr) return {};
    char text[INET6_ADDRSTRLEN] = {};
    const sockaddr* a = info->client_addr;
    if (a->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(a)->sin_addr, text, sizeof text);
    else if (a->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(a)->sin6_addr, text, sizeof text);
    // For any other address family the buffer is still all zeros, which gives an empty string.
    return text;
}

// The client's address: the peer's, or behind the trusted proxy the last one it appended to
// X-Forwarded-For (earlier ones are the client's own word).
std::string ClientAddress(MHD_Connection* connection, const std::string& trustedProxy) {
    std::string peer = PeerAddress(connection);
    // The comparison is by text, so the option must be spelled as inet_ntop writes it: an IPv6
    // address in its shortened form, for example.
    if (trustedProxy.empty() || peer != trustedProxy) return peer;
    const char* forwarded = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "X-Forwarded-For");
    if (!forwarded) return peer;
    std::string last = forwarded;
    // From "a, b" this keeps " b", and the trimming below makes it "b". A header without a comma
    // is used whole.
    if (const auto comma = last.rfind(','); comma != std::string::npos) last = last.substr(comma + 1);
    const auto start = last.find_first_not_of(" \t");
    const auto end = last.find_last_not_of(" \t");
    // When only blanks follow the last comma, the peer's own address is used.
    return start == std::string::npos ? peer : last.substr(start, end - start + 1);
}

// Builds and queues one response. MHD_NO, when no response can be made or queued, tells the
// library to drop the connection.
MHD_Result Send(MHD_Connection* connection, const LeaderboardService::Reply& reply, bool close) {
    // The library has to copy the body: the reply is gone once Answer returns, while the bytes may
    // still be waiting to be sent.
    MHD_Response* response =
        MHD_create_response_from_buffer(reply.body.size(), const_cast<char*>(reply.body.data()), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
    if (close) MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
    // This gives up only our own reference; a queued response is kept by the connection until it
    // has been sent.
    MHD_destroy_response(response);
    return queued;
}

// Called once the headers are in (`*state` still null), then once the request is complete: a
// reply queued on the first call closes the connection, which suits a refusal.
MHD_Result Answer(void* cls, MHD_Connection* connection, const char* url, const char* method, const char*,
                  const char*, size_t* bodyBytes, void** state) {
    // Only the address of this variable matters: as a non-null marker in `*state` it tells the
    // second call from the first. Nothing is allocated per request, so nothing has to be freed at
    // its end.
    static int headersRead;
    const bool head = std::strcmp(method, MHD_HTTP_METHOD_HEAD) == 0;
    if (!*state) {
        if (!head && std::strcmp(method, MHD_HTTP_METHOD_GET) != 0)
            return Send(connection, {405, "error only GET and HEAD are served\n"}, true);
        // A Content-Length of exactly "0" announces no body and passes. Any other value, or any
        // Transfer-Encoding, is refused before body bytes are read.
        const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
        if ((length && std::strcmp(length, "0") != 0) ||
            MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_TRANSFER_ENCODING))
            return Send(connection, {400, "error a GET or HEAD request takes no body\n"}, true);
        *state = &headersRead;
        // Returning without a queued response makes the library go on and call again when the
        // request is complete.
        return MHD_YES;
    }
    if (*bodyBytes != 0) return MHD_NO;  // refused above; never reached
    auto& context = *static_cast<HttpContext*>(cls);
    const auto reply = context.service.Handle(url, ClientAddress(connection, context.trustedProxy),
                                              head ? LeaderboardService::Method::Head : LeaderboardService::Method::Get);
    return Send(connection, reply, false);
}

}  // namespace

HttpServer::HttpServer(LeaderboardService& service, const HttpOptions& o) {
    sockaddr_in v4{};
    sockaddr_in6 v6{};
    sockaddr* address = nullptr;
    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL;
    // inet_pton takes numeric addresses only, so a host name such as "localhost" fails both
    // attempts and ends in the exception.
    if (inet_pton(AF_INET, o.host.c_str(), &v4.sin_addr) == 1) {
        v4.sin_family = AF_INET;
        v4.sin_port = htons(static_cast<std::uint16_t>(o.port));
        address = reinterpret_cast<sockaddr*>(&v4);
    } else if (inet_pton(AF_INET6, o.host.c_str(), &v6.sin6_addr) == 1) {
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(static_cast<std::uint16_t>(o.port));
        address = reinterpret_cast<sockaddr*>(&v6);
        flags |= MHD_USE_IPv6;
    } else {
        throw std::runtime_error("not a numeric address: " + o.host);
    }
    // Must exist before the daemon starts, since a polling thread may call Answer before
    // MHD_start_daemon has returned.
    _context = std::make_unique<HttpContext>(HttpContext{service, o.trustedProxy});
    // The port argument is 0 because MHD_OPTION_SOCK_ADDR supplies both address and port. The
    // option list is untyped and read up to MHD_OPTION_END, so each value must have the type its
    // option expects.
    _daemon = MHD_start_daemon(flags, 0, nullptr, nullptr, &Answer, _context.get(),
                               MHD_OPTION_SOCK_ADDR, address,
                               MHD_OPTION_THREAD_POOL_SIZE, o.threads,
                               MHD_OPTION_CONNECTION_LIMIT, o.connections,
                               MHD_OPTION_PER_IP_CONNECTION_LIMIT, o.connectionsPerAddress,
                               MHD_OPTION_CONNECTION_TIMEOUT, o.idleSeconds,
                               MHD_OPTION_LISTEN_BACKLOG_SIZE, o.backlog,
                               MHD_OPTION_UNESCAPE_CALLBACK, &KeepEscapes, nullptr,
                               MHD_OPTION_END);
    if (!_daemon) throw std::runtime_error("cannot listen on " + o.host + ":" + std::to_string(o.port));
    // With port 0 the system picks a free one, so the port in use is asked from the daemon; the
    // option's value serves only if that gives no answer.
    const MHD_DaemonInfo* info = MHD_get_daemon_info(_daemon, MHD_DAEMON_INFO_BIND_PORT);
    _port = info ? info->port : o.port;
}

// Stopping waits for the polling threads to end. It happens in the destructor's body, before the
// members are destroyed, so no callback is left using the context.
HttpServer::~HttpServer() { MHD_stop_daemon(_daemon); }

}  // namespace leaderboards
