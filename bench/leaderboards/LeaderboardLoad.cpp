// Many concurrent clients against a running leaderboard service: each adds entries under
// names of its own and reads the board and its entries back, for a while. Prints requests per
// second and latency percentiles, then checks that every accepted add can be read.
//   leaderboard_load HOST PORT PRIVATE_CODE PUBLIC_CODE [CLIENTS] [SECONDS]
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Each client thread fills its own ClientResult, so no lock is taken; main reads them only after
// joining every thread.
struct ClientResult {
    std::vector<double> latenciesMs;
    std::vector<std::pair<std::string, int>> accepted;  // name and value
    int failures = 0;
};

void RunClient(const std::string& host, int port, const std::string& priv, const std::string& pub, int index,
               Clock::time_point end, ClientResult& out) {
    httplib::Client client(host, port);
    // One connection is reused across requests, so latencies mostly leave out connection set-up;
    // no-delay keeps small requests from being held back for batching.
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(10, 0);
    auto timed = [&](const std::string& path) {
        const auto start = Clock::now();
        auto res = client.Get(path);
        // Failed requests are timed as well, so they count in the percentiles and the request
        // total.
        out.latenciesMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!res || res->status != 200) ++out.failures;
        return res;
    };
    // The deadline is checked between rounds only, so a round begun just before it still finishes.
    for (int n = 0; Clock::now() < end; ++n) {
        // The x keeps names unique across clients: client 1 in round 23 gives load1x23, client 12
        // in round 3 gives load12x3.
        const std::string name = "load" + std::to_string(index) + "x" + std::to_string(n);
        const int value = 1 + (index * 7919 + n * 104729) % 100000;
        auto add = timed("/lb/" + priv + "/add/" + name + "/0/" + std::to_string(value) + "/h" + std::to_string(index));
        // A 200 with any other body is not counted as a failure, but its entry is left out of the
        // final read-back.
        if (add && add->status == 200 && add->body == "OK\n") out.accepted.emplace_back(name, value);
        timed("/lb/" + pub + "/pipe-get/" + name + "/");
        if (n % 10 == 0) timed("/lb/" + pub + "/pipe-seconds");
    }
}

double Percentile(std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    const auto k = static_cast<std::size_t>(p * (v.size() - 1));
    std::nth_element(v.begin(), v.begin() + k, v.end());
    return v[k];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: leaderboard_load HOST PORT PRIVATE_CODE PUBLIC_CODE [CLIENTS] [SECONDS]\n");
        return 2;
    }
    const std::string host = argv[1], priv = argv[3], pub = argv[4];
    const int port = std::stoi(argv[2]);
    const int clients = argc > 5 ? std::stoi(argv[5]) : 32;
    const double seconds = argc > 6 ? std::stod(argv[6]) : 10;

    // Sized before the threads start and never resized, because each thread holds a reference to
    // its element.
    std::vector<ClientResult> results(clients);
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    for (int i = 0; i < clients; ++i)
        threads.emplace_back(RunClient, host, port, priv, pub, i, end, std::ref(results[i]));
    for (auto& t : threads) t.join();
    // Taken after the joins, so the rate also covers rounds that ran past the deadline.
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

    std::vector<double> all;
    std::size_t accepted = 0;
    int failures = 0;
    for (auto& r : results) {
        all.insert(all.end(), r.latenciesMs.begin(), r.latenciesMs.end());
        accepted += r.accepted.size();
        failures += r.failures;
    }
    const std::size_t requests = all.size();
    std::printf("clients %d, %.1f s: %zu requests, %.0f req/s, p50 %.2f ms, p99 %.2f ms, %d failed\n", clients, elapsed,
                requests, requests / elapsed, Percentile(all, 0.5), Percentile(all, 0.99), failures);

    // Nothing lost: every accepted add reads back with its value.
    httplib::Client check(host, port);
    std::size_t missing = 0;
    for (const auto& r : results)
        for (const auto& [name, value] : r.accepted) {
            auto res = check.Get("/lb/" + pub + "/pipe-get/" + name + "/");
            // Matches only at the start of the reply; the closing bar stops 12 from passing for
            // 123. A failed read counts as missing.
            if (!res || res->body.rfind(name + "|0|" + std::to_string(value) + "|", 0) != 0) ++missing;
        }
    std::printf("accepted adds %zu, read back %zu, lost %zu\n", accepted, accepted - missing, missing);
    return missing == 0 && failures == 0 ? 0 : 1;
}
