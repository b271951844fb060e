#pragma once
// The web page at "/": every board with its entries, best first, for people without the app.
// Codes and entry texts (the players' secret-code hashes) are never shown.
#include <string>
#include <vector>

#include "server/LeaderboardStore.h"

namespace leaderboards {

struct BoardWithEntries {
    Board board;
    std::vector<Entry> entries;
};

std::string BoardsPage(const std::vector<BoardWithEntries>& boards);
// Text safe inside HTML elements and attribute values.
std::string EscapeHtml(const std::string& text);

}  // namespace leaderboards
