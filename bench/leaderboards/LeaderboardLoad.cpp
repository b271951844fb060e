// Many concurrent clients against a running leaderboard service: each adds entries under
// names of its own and reads entries and the board back, for a while, in one of two mixes:
// "reads" (nine reads to an add) or "writes" (nine adds to a read). Prints requests per
// second and latency percentiles, then checks that every accepted add can be read. The mix
// "static" reads ROW_PATH nine times and BOARD_PATH once, over and over: files of the replies'
// sizes served by nginx, the ceiling of this machine.
//   leaderboard_load HOST PORT PRIVATE_CODE PUBLIC_CODE [CLIENTS] [SECONDS] [reads|writes]
//   leaderboard_load HOST PORT ROW_PATH BOARD_PATH [CLIENTS] [SECONDS] static
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct ClientResult {
    std::vector<double> latenciesMs;
    std::vector<std::pair<std::string, int>> accepted;  // name and value
    int failures = 0;
    std::map<int, int> failedStatuses;  // 0: no answer
};

enum class Mix { Reads, Writes, Static };

void RunClient(const std::string& host, int port, const std::string& priv, const std::string& pub, Mix mix,
               int index, Clock::time_point end, ClientResult& out) {
    httplib::Client client(host, port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(10, 0);
    auto timed = [&](const std::string& path) {
        const auto start = Clock::now();
        auto res = client.Get(path);
        out.latenciesMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!res || res->status != 200) {
            ++out.failures;
            ++out.failedStatuses[res ? res->status : 0];
        }
        return res;
    };
    std::string last;  // the latest accepted name, read back in the reads mix
    for (int n = 0; Clock::now() < end; ++n) {
        if (mix == Mix::Static) {
            timed(n % 10 == 0 ? pub : priv);
            continue;
        }
        const bool write = (mix == Mix::Writes ? n % 10 != 0 : n % 10 == 0) || last.empty();
        if (write) {
            const std::string name = "load" + std::to_string(index) + "x" + std::to_string(n);
            const int value = 1 + (index * 7919 + n * 104729) % 100000;
            auto add = timed("/lb/" + priv + "/add/" + name + "/0/" + std::to_string(value) + "/h" + std::to_string(index));
            if (add && add->status == 200 && add->body == "OK\n") {
                out.accepted.emplace_back(name, value);
                last = name;
            }
        } else {
            timed(n % 10 == 5 ? "/lb/" + pub + "/pipe-seconds" : "/lb/" + pub + "/pipe-get/" + last + "/");
        }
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
        std::fprintf(stderr, "usage: leaderboard_load HOST PORT PRIVATE_CODE PUBLIC_CODE [CLIENTS] [SECONDS] [reads|writes]\n"
                             "       leaderboard_load HOST PORT ROW_PATH BOARD_PATH [CLIENTS] [SECONDS] static\n");
        return 2;
    }
    const std::string host = argv[1], priv = argv[3], pub = argv[4];
    const int port = std::stoi(argv[2]);
    const int clients = argc > 5 ? std::stoi(argv[5]) : 32;
    const double seconds = argc > 6 ? std::stod(argv[6]) : 10;
    const std::string mixName = argc > 7 ? argv[7] : "reads";
    const Mix mix = mixName == "writes" ? Mix::Writes : mixName == "static" ? Mix::Static : Mix::Reads;

    std::vector<ClientResult> results(clients);
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    for (int i = 0; i < clients; ++i)
        threads.emplace_back(RunClient, host, port, priv, pub, mix, i, end, std::ref(results[i]));
    for (auto& t : threads) t.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

    std::vector<double> all;
    std::size_t accepted = 0;
    int failures = 0;
    std::map<int, int> failedStatuses;
    for (auto& r : results) {
        for (const auto& [status, count] : r.failedStatuses) failedStatuses[status] += count;
        all.insert(all.end(), r.latenciesMs.begin(), r.latenciesMs.end());
        accepted += r.accepted.size();
        failures += r.failures;
    }
    const std::size_t requests = all.size();
    std::printf("%-6s clients %3d, %.1f s: %7zu requests, %6.0f req/s, p50 %6.2f ms, p99 %7.2f ms, %d failed", mixName.c_str(),
                clients, elapsed, requests, requests / elapsed, Percentile(all, 0.5), Percentile(all, 0.99), failures);
    for (const auto& [status, count] : failedStatuses) std::printf(" (%d: %d)", status, count);
    if (mix == Mix::Static) {
        std::printf("\n");
        return failures == 0 ? 0 : 1;
    }

    // Nothing lost: every accepted add reads back with its value (checked by 8 clients).
    std::atomic<std::size_t> missing = 0;
    std::vector<std::thread> checkers;
    for (int c = 0; c < 8; ++c)
        checkers.emplace_back([&, c] {
            httplib::Client check(host, port);
            check.set_keep_alive(true);
            for (std::size_t r = c; r < results.size(); r += 8)
                for (const auto& [name, value] : results[r].accepted) {
                    auto res = check.Get("/lb/" + pub + "/pipe-get/" + name + "/");
                    if (!res || res->body.rfind(name + "|0|" + std::to_string(value) + "|", 0) != 0) ++missing;
                }
        });
    for (auto& t : checkers) t.join();
    std::printf(", %zu adds, %zu lost\n", accepted, missing.load());
    return missing == 0 && failures == 0 ? 0 : 1;
}
