// dealpack DEALS_FOLDER PACK: packs every NAME.json of the folder into one file (DealPack).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "game/cards/DealPack.h"

// The exit status is 2 for a wrong argument count and 1 for any reported failure; the pack is
// written only after each deal has been read.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dealpack DEALS_FOLDER PACK\n");
        return 2;
    }
    std::vector<DealPack::Deal> deals;
    std::error_code error;
    // A folder that cannot be opened sets `error` instead of throwing, and the loop then runs zero
    // times.
    for (const auto& entry : std::filesystem::directory_iterator(argv[1], error)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in) {
            std::fprintf(stderr, "dealpack: cannot read %s\n", entry.path().c_str());
            return 1;
        }
        // The deal's name is the file name without its extension: a1.json gives a1.
        deals.push_back({entry.path().stem().string(), text.str()});
    }
    if (error || deals.empty()) {
        std::fprintf(stderr, "dealpack: no deals in %s%s%s\n", argv[1], error ? ": " : "", error.message().c_str());
        return 1;
    }
    // Write returns a reason on failure and nothing on success.
    if (const auto failure = DealPack::Write(argv[2], std::move(deals))) {
        std::fprintf(stderr, "dealpack: %s\n", failure->c_str());
        return 1;
    }
    return 0;
}
