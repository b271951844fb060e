// The service's program on loopback, spoken to through raw sockets: requests are taken as they
// are framed, and slow or many clients from one address do not stop the others.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Runs the leaderboard program as a child process on a temporary database and checks its answers
// over raw sockets. SetUp first runs the program once to create a board and keeps the two codes it
// prints; a test then calls Start, which learns the port, before it opens any connection. Client
// keeps bytes left over from one reply for the next, so pipelined replies can be read one at a
// time, while Ask uses a new connection per request. Different loopback source addresses play the
// part of different clients. TearDown stops the process and then removes its folder.
struct HttpReply {
    int status = 0;  // 0: the connection ended first
    std::string body;
};

// A connection from `source` (any 127.x address is loopback) that gives up reading after
// `timeout`.
class Client {
public:
    explicit Client(int port, const char* source = "127.0.0.1", std::chrono::milliseconds timeout = std::chrono::seconds(3)) {
        _fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, source, &local.sin_addr);
        // Binding before connecting fixes the address the server sees. The port is left zero, so
        // the system picks a free one.
        bind(_fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
        // Splits milliseconds into seconds and microseconds: 1500 ms becomes 1 s and 500000 µs.
        timeval tv{static_cast<time_t>(timeout.count() / 1000), static_cast<suseconds_t>(timeout.count() % 1000 * 1000)};
        setsockopt(_fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        if (connect(_fd, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) throw std::runtime_error("connect");
    }
    ~Client() { close(_fd); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Without MSG_NOSIGNAL, writing to a connection the server has closed would raise SIGPIPE and
    // end the test program. A partial send also counts as failure.
    bool Send(const std::string& bytes) { return send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size()); }
    // The next reply on the connection, framed by its Content-Length.
    HttpReply Read() {
        for (;;) {
            // The buffer is searched before the socket is read, because an earlier recv may
            // already have brought this reply.
            const auto end = _buffer.find("\r\n\r\n");
            if (end != std::string::npos) {
                const std::string head = _buffer.substr(0, end);
                const auto lengthAt = head.find("Content-Length: ");
                // 16 is the length of "Content-Length: ". The search is case-sensitive, and a
                // reply without the header counts as having no body.
                const std::size_t length = lengthAt == std::string::npos ? 0 : std::stoul(head.substr(lengthAt + 16));
                // A reply to HEAD may announce a length, but no body follows; waiting for one
                // would run into the timeout.
                const bool noBody = _lastWasHead;
                if (noBody || _buffer.size() >= end + 4 + length) {
                    // In "HTTP/1.1 200" the status starts at offset 9.
                    HttpReply reply{std::stoi(head.substr(9, 3)), noBody ? "" : _buffer.substr(end + 4, length)};
                    _buffer.erase(0, end + 4 + (noBody ? 0 : length));
                    return reply;
                }
            }
            char chunk[4096];
            const ssize_t got = recv(_fd, chunk, sizeof chunk, 0);
            // A closed connection, a reset and a timeout all end here, as a reply with status 0.
            if (got <= 0) return {};
            _buffer.append(chunk, static_cast<std::size_t>(got));
        }
    }
    // True when the server has ended the connection (or reset it) without a reply.
    bool Ended() {
        char c;
        // Does not wait: EAGAIN means the connection is open but silent. A byte that is there is
        // consumed and not put in the buffer, so Read should not follow on this connection.
        const ssize_t got = recv(_fd, &c, 1, MSG_DONTWAIT);
        return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }
    // Call before Read. The setting holds for the rest of the connection, so HEAD and GET cannot
    // be mixed on one Client.
    void ExpectHeadReply() { _lastWasHead = true; }

private:
    int _fd = -1;
    std::string _buffer;
    bool _lastWasHead = false;
};

std::string Get(const std::string& path, const std::string& method = "GET") {
    return method + " " + path + " HTTP/1.1\r\nHost: lb\r\n\r\n";
}

class HttpWireTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests running at the same time out of each other's
        // folder.
        dir = std::filesystem::temp_directory_path() /
              ("lb-wire-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        const std::string file = (dir / "boards.sqlite").string();
        FILE* codes = popen((std::string(FREECELL_LEADERBOARDS_BINARY) + " --db " + file + " new-board Scores").c_str(), "r");
        char line[128];
        while (fgets(line, sizeof line, codes)) {
            std::string text(line);
            // Drops the newline that fgets keeps, so it does not end up in the code.
            text.pop_back();
            if (text.starts_with("private ")) priv = text.substr(8);
            if (text.starts_with("public ")) pub = text.substr(7);
        }
        // Waits for the program to exit, so the board is created before a server opens the same
        // file.
        pclose(codes);
        ASSERT_FALSE(priv.empty());
        db = file;
    }
    // Runs the program with `options` after the storage, port and rate.
    void Start(std::vector<std::string> options = {"--connections-per-address", "64"}) {
        // Port 0 lets the system choose a free port. The test's options come last, so a later
        // "--rate 1" takes the place of the 0 here. Passing options also replaces the default
        // connection limit in the signature.
        std::vector<std::string> args = {FREECELL_LEADERBOARDS_BINARY, "--db", db, "--port", "0", "--rate", "0"};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        // argv points into the strings of `args`, which must stay unchanged until execv. The list
        // has to end with a null pointer.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        server = fork();
        if (server == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            execv(argv[0], argv.data());
            // Reached only if execv fails. _exit skips the cleanup of the test program, of which
            // this child is a copy.
            _exit(127);
        }
        // With the write end still open here, the read below would never see the end of the pipe
        // if the child died without printing.
        close(out[1]);
        // Reading the first line also serves as the wait for the server: tests connect as soon as
        // Start returns.
        std::string first;
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n') first += c;
        close(out[0]);
        // The port follows the last colon, so a line ending in ":41234" gives 41234.
        const auto colon = first.rfind(':');
        ASSERT_NE(colon, std::string::npos) << first;
        port = std::stoi(first.substr(colon + 1));
    }
    void TearDown() override {
        // `server` is still -1 if nothing was started, and kill(-1) would signal every process the
        // user may signal.
        if (server > 0) {
            kill(server, SIGTERM);
            // The process must be gone before the folder with its database is removed.
            waitpid(server, nullptr, 0);
        }
        std::filesystem::remove_all(dir);
    }
    std::string Lb(const std::string& code, const std::string& rest) { return "/lb/" + code + rest; }
    HttpReply Ask(const std::string& path) {
        Client c(port);
        c.Send(Get(path));
        return c.Read();
    }

    std::filesystem::path dir;
    std::string db, priv, pub;
    pid_t server = -1;
    int port = 0;
};

TEST_F(HttpWireTest, ABodyOnAGetIsNeverReadAsTheNextRequest) {
    Start();
    // A complete request that would add a score if the server took the body for a new request.
    const std::string smuggled = Get(Lb(priv, "/add/Smuggled/0/5/h"));
    {
        Client c(port);
        c.Send("GET " + Lb(pub, "/pipe-seconds") + " HTTP/1.1\r\nHost: lb\r\nContent-Length: " +
               std::to_string(smuggled.size()) + "\r\n\r\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the body in a later segment
        c.Send(smuggled);
        // Reads until the server closes or the timeout passes. "OK\n" is the answer to a
        // successful add, so it must not appear.
        for (HttpReply r = c.Read(); r.status != 0; r = c.Read()) EXPECT_NE(r.body, "OK\n");
    }
    // Checks the stored data as well, over a new connection.
    EXPECT_EQ(Ask(Lb(pub, "/pipe-get/Smuggled/")).body, "");
}

TEST_F(HttpWireTest, PipelinedRequestsAreAnsweredInOrder) {
    Start();
    ASSERT_EQ(Ask(Lb(priv, "/add/Ann/0/7/h")).body, "OK\n");
    Client c(port);
    // All four requests go out in one send. The third asks for Bob, whom the first adds, so it
    // succeeds only if the add has taken effect by then.
    c.Send(Get(Lb(priv, "/add/Bob/0/9/h")) + Get(Lb(pub, "/pipe-get/Ann/")) + Get(Lb(pub, "/pipe-get/Bob/")) +
           Get("/?utm_source=mail"));
    EXPECT_EQ(c.Read().body, "OK\n");
    // rfind with position 0 tests for a prefix; the fields after it are left open.
    EXPECT_EQ(c.Read().body.rfind("Ann|0|7|h|", 0), 0u);
    EXPECT_EQ(c.Read().body.rfind("Bob|0|9|h|", 0), 0u);
    const HttpReply page = c.Read();
    EXPECT_EQ(page.status, 200) << "a query string on the page is ignored";
    EXPECT_NE(page.body.find("<h1>FreeCell leaderboards</h1>"), std::string::npos);
}

TEST_F(HttpWireTest, HeadNeverWrites) {
    Start();
    ASSERT_EQ(Ask(Lb(priv, "/add/Ann/0/7/h")).body, "OK\n");
    for (const std::string& path : {Lb(priv, "/add/Head/0/5/h"), Lb(priv, "/delete/Ann")}) {
        Client c(port);
        c.ExpectHeadReply();
        c.Send(Get(path, "HEAD"));
        // A lost connection, status 0, would pass here too, so the scores themselves are looked up
        // afterwards.
        EXPECT_NE(c.Read().status, 200) << path;
    }
    EXPECT_EQ(Ask(Lb(pub, "/pipe-get/Head/")).body, "");
    EXPECT_EQ(Ask(Lb(pub, "/pipe-get/Ann/")).body.rfind("Ann|0|7|h|", 0), 0u);
    Client c(port);
    c.ExpectHeadReply();
    // HEAD as such is accepted: the same method on the page gets 200.
    c.Send(Get("/", "HEAD"));
    EXPECT_EQ(c.Read().status, 200);
}

TEST_F(HttpWireTest, ClientsDrippingHeadersDoNotStopTheOthers) {
    Start();
    // Forty clients (more than the service has threads) send their headers a byte at a time.
    std::vector<std::unique_ptr<Client>> slow;
    // Forty stays under the 64 connections allowed per address, and the requests that are counted
    // come from another address, so the limit plays no part.
    for (int i = 0; i < 40; ++i) slow.push_back(std::make_unique<Client>(port, "127.0.0.2"));
    std::atomic<bool> done = false;
    std::thread drip([&] {
        // The blank line that ends the headers is never sent. The 224 bytes at 50 ms each last
        // over 11 seconds, longer than the slow clients are needed.
        const std::string header = "GET / HTTP/1.1\r\nX-Slow: " + std::string(200, 'x');
        for (std::size_t at = 0; at < header.size() && !done; ++at) {
            for (auto& c : slow) c->Send(header.substr(at, 1));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    // Lets each slow client send a few bytes first, so the server is already holding them all when
    // the counted requests arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int answered = 0;
    for (int i = 0; i < 10; ++i) answered += Ask(Lb(pub, "/pipe-seconds")).status == 200;
    // Set before the join, which would otherwise wait for the whole header to be sent.
    done = true;
    drip.join();
    EXPECT_EQ(answered, 10);
}

TEST_F(HttpWireTest, ConnectionsFromOneAddressAreBounded) {
    Start();
    std::vector<std::unique_ptr<Client>> idle;
    for (int i = 0; i < 80; ++i) idle.push_back(std::make_unique<Client>(port, "127.0.0.3"));
    // The system can complete a connection before the program has looked at it, so the surplus
    // ones are closed a little after connect succeeds.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int ended = 0;
    for (auto& c : idle) ended += c->Ended();
    EXPECT_EQ(ended, 80 - 64) << "the service runs with --connections-per-address 64";
    EXPECT_EQ(Ask(Lb(pub, "/pipe-seconds")).status, 200) << "another address is served";
}

TEST_F(HttpWireTest, TheListenBacklogHoldsABurstOfClients) {
    Start();
    // A listening socket's Send-Q in ss is its backlog: a burst of connections beyond it waits
    // a second for the SYN to be sent again.
    FILE* ss = popen(("ss -Hltn 'sport = :" + std::to_string(port) + "'").c_str(), "r");
    ASSERT_NE(ss, nullptr);
    char line[256] = {};
    const bool read = fgets(line, sizeof line, ss) != nullptr;
    pclose(ss);
    ASSERT_TRUE(read) << "ss (iproute2) lists no listening socket on the port";
    char state[32];
    unsigned long queued = 0, backlog = 0;
    // In a listening socket's line the third column is Send-Q. The width 31 leaves room in `state`
    // for the terminating zero.
    ASSERT_EQ(std::sscanf(line, "%31s %lu %lu", state, &queued, &backlog), 3) << line;
    // Linux caps a backlog at net.core.somaxconn, so a machine with a lower setting fails here
    // whatever the program asks for.
    EXPECT_GE(backlog, 1024u) << line;
}

TEST_F(HttpWireTest, BehindTheTrustedProxyTheForwardedClientHasTheBucket) {
    Start({"--trusted-proxy", "127.0.0.1", "--rate", "1"});  // a burst of 2
    // Each call is a new connection, so requests share a bucket only through the address they are
    // counted under.
    auto ask = [&](const char* from, const std::string& forwarded) {
        Client c(port, from);
        c.Send("GET " + Lb(pub, "/pipe-seconds") + " HTTP/1.1\r\nHost: lb\r\nX-Forwarded-For: " + forwarded + "\r\n\r\n");
        return c.Read().status;
    };
    EXPECT_EQ(ask("127.0.0.1", "203.0.113.1"), 200);
    EXPECT_EQ(ask("127.0.0.1", "203.0.113.1"), 200);
    EXPECT_EQ(ask("127.0.0.1", "203.0.113.1"), 429);
    // The proxy appends the address it saw; what the client wrote before it is its own word.
    EXPECT_EQ(ask("127.0.0.1", "203.0.113.1, 203.0.113.2"), 200);
    EXPECT_EQ(ask("127.0.0.1", "203.0.113.2, 203.0.113.1"), 429);
    // Another sender's header is ignored: its own address has the bucket.
    EXPECT_EQ(ask("127.0.0.6", "203.0.113.3"), 200);
    EXPECT_EQ(ask("127.0.0.6", "203.0.113.4"), 200);
    // Three different forwarded addresses, yet the third request is refused, because all of them
    // count against 127.0.0.6.
    EXPECT_EQ(ask("127.0.0.6", "203.0.113.5"), 429);
}

}  // namespace
