// A seed names one run of the monkey on every machine: the draws happen in the same order
// whatever the compiler or processor, so a failure found on one replays on another.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "tools/monkey/MonkeyMoves.h"
#include "tools/monkey/TableCards.h"

namespace {

using nlohmann::json;

// A dealt table with two buttons and no popup: every kind of action can be drawn.
json Table() {
    json columns = json::array();
    for (int c = 0; c < 8; ++c) columns.push_back(json::array());
    for (int i = 0; i < 52; ++i) columns[i % 8].push_back(TableCards::Name({i % 13 + 1, i / 13}));
    return json{{"columns", columns},
                {"freecells", {nullptr, nullptr, nullptr, nullptr}},
                {"foundations", {json::array(), json::array(), json::array(), json::array()}},
                {"moves", 3},
                {"popups", json::array()},
                {"buttons", {{"Bottom/Undo", true}, {"Bottom/Hint", true}}}};
}

// FNV-1a over every command, in order: the same on 32- and 64-bit machines.
std::uint64_t Fingerprint(unsigned seed, int actions) {
    const DealBook none("/nonexistent", "/nonexistent");
    MonkeyMoves moves(seed, none);
    const json table = Table();
    std::uint64_t hash = 14695981039346656037ull;
    for (int i = 0; i < actions; ++i)
        for (const std::string& command : moves.Next(table))
            for (const char c : command + "\n") hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

}  // namespace

TEST(MonkeyMoves, ASeedDrawsTheSameCommandsOnEveryMachine) {
    // Recorded once; a compiler that orders the draws of one expression otherwise changes them.
    const std::map<unsigned, std::uint64_t> recorded = {{1, 4178806581421039938ull}, {100061, 15605506155507749660ull}};
    for (const auto& [seed, fingerprint] : recorded) EXPECT_EQ(Fingerprint(seed, 500), fingerprint) << "seed " << seed;
}
