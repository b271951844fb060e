#pragma once
// The commands of the leaderboard protocol, read from a request's raw path (its percent
// escapes still in place, so that an escaped "/" stays inside its piece):
//   /lb/CODE/add/NAME/SCORE/SECONDS/TEXT   (TEXT may be empty)
//   /lb/CODE/pipe-seconds  ·  /lb/CODE/pipe-seconds-asc
//   /lb/CODE/pipe-get/NAME/
//   /lb/CODE/delete/NAME
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace leaderboards {

struct AddCommand {
    std::string name;
    std::int64_t score;
    std::int64_t seconds;
    std::string text;
};
struct ReadBoardCommand {
    bool ascending;
};
struct ReadOneCommand {
    std::string name;
};
struct DeleteCommand {
    std::string name;
};
using Command = std::variant<AddCommand, ReadBoardCommand, ReadOneCommand, DeleteCommand>;

struct ParsedRequest {
    std::string code;
    Command command;
};

// The limits a request must keep.
constexpr std::size_t MAX_PATH_BYTES = 1024;
constexpr std::size_t MAX_NAME_CHARACTERS = 40;
constexpr std::size_t MAX_TEXT_BYTES = 64;
// The game reads values as 32-bit integers. 0 is an account that has not played yet (sign-up
// writes it); negative values have no meaning.
constexpr std::int64_t MAX_VALUE = 2147483647;

// The request, or the reason it is refused (the text after "error ").
std::variant<ParsedRequest, std::string> ParseRequest(std::string_view rawPath);

// Writes a refusal reason when a name cannot be stored: empty, too long, not UTF-8, with a
// character that would break the reply rows ('|', control characters) or the path ('/'), or
// one that would make it look like another name (bidirectional controls, invisible ones).
std::string NameProblem(const std::string& name);

}  // namespace leaderboards
