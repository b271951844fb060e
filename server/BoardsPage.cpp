/*
 * Builds the whole page as one string from boards already read and ordered by the caller. Names
 * and dates pass through EscapeHtml on their way in, while numbers and times are formatted here
 * and need no escaping. No state is kept between calls.
 */
#include "server/BoardsPage.h"

#include <cstdio>

namespace leaderboards {

namespace {

// Hundredths of a second as m:ss.cc.
std::string TimeText(std::int64_t hundredths) {
    char text[48];
    // 12345 gives 2 minutes, 123 % 60 = 3 seconds and 45 hundredths: "2:03.45".
    std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", static_cast<long long>(hundredths / 6000),
                  static_cast<long long>(hundredths / 100 % 60), static_cast<long long>(hundredths % 100));
    return text;
}

}  // namespace

// A single pass over the input, so the '&' of an entity just written is not escaped again. Bytes
// of multi-byte UTF-8 characters match no case and pass unchanged.
std::string EscapeHtml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string BoardsPage(const std::vector<BoardWithEntries>& boards) {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>FreeCell leaderboards</title>"
        "<style>body{font-family:sans-serif;margin:2em}table{border-collapse:collapse;margin-bottom:2em}"
        "td,th{padding:.2em .8em;border-bottom:1px solid #ccc}td.value{text-align:right}</style></head><body>\n"
        "<h1>FreeCell leaderboards</h1>\n";
    if (boards.empty()) html += "<p id=\"no-boards\">No leaderboards yet.</p>\n";
    for (const auto& [board, entries] : boards) {
        html += "<section class=\"board\"><h2>" + EscapeHtml(board.name) + "</h2>\n";
        if (entries.empty()) {
            html += "<p class=\"empty\">No entries yet.</p></section>\n";
            // The section is already closed above, so the table and its closing tags must be
            // skipped.
            continue;
        }
        html += "<table><tr><th>#</th><th>Player</th><th>" + std::string(board.times ? "Time" : "Score") +
                "</th><th>Date</th></tr>\n";
        // Ranks follow the order of the entries, so equal values still get different ranks.
        int rank = 0;
        for (const Entry& e : entries) {
            // The value shown comes from `seconds` on both kinds of board; `score` does not
            // appear.
            html += "<tr><td>" + std::to_string(++rank) + "</td><td class=\"player\">" + EscapeHtml(e.name) +
                    "</td><td class=\"value\">" + (board.times ? TimeText(e.seconds) : std::to_string(e.seconds)) +
                    "</td><td>" + EscapeHtml(e.date) + "</td></tr>\n";
        }
        html += "</table></section>\n";
    }
    return html + "</body></html>\n";
}

}  // namespace leaderboards
