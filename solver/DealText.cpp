/*
 * Reads and writes a deal as JSON. Read checks the outer shape first, then takes the entries one
 * by one and stops at the first bad one, so a Deal is returned only when all 52 entries have
 * passed.
 */
#include "solver/DealText.h"

#include <array>
#include <nlohmann/json.hpp>

namespace solver {

namespace {

constexpr std::array<const char*, Card::RANKS> RANK_NAMES = {"A", "2", "3", "4", "5", "6", "7",
                                                             "8", "9", "10", "J", "Q", "K"};

// Names must match exactly: "10" is the ten, while "T" or "k" give 0, which stands for unknown.
int RankForName(const std::string& name) {
    for (int rank = 1; rank <= Card::RANKS; ++rank) {
        if (name == RANK_NAMES[rank - 1]) return rank;
    }
    return 0;
}

std::optional<Deal> Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::optional<Deal> DealText::Read(std::string_view text, std::string* error) {
    // With exceptions switched off, bad JSON comes back as a discarded value.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return Fail(error, "the text is not JSON");
    if (!json.is_object() || !json.contains("cardsList") || !json["cardsList"].is_array()) {
        return Fail(error, "there is no \"cardsList\" array");
    }
    const auto& list = json["cardsList"];
    if (list.size() != 52) return Fail(error, "\"cardsList\" holds " + std::to_string(list.size()) + " cards, not 52");
    Deal deal;
    std::array<bool, 64> seen{};
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& entry = list[i];
        const std::string where = "card no " + std::to_string(i + 1);
        if (!entry.is_object() || !entry.contains("card") || !entry["card"].is_string() ||
            !entry.contains("suit") || !entry["suit"].is_number_integer()) {
            return Fail(error, where + " lacks a \"card\" name or a \"suit\" number");
        }
        const int rank = RankForName(entry["card"].get<std::string>());
        const int suit = entry["suit"].get<int>();
        if (rank == 0) return Fail(error, where + " has an unknown rank name");
        // Checked before the Card is built, as a suit outside 0..3 would spill into the rank bits.
        if (suit < 0 || suit >= Card::SUITS) return Fail(error, where + " has an unknown suit");
        deal[i] = Card(rank, suit);
        // Exactly 52 valid entries without a repeat are a full deck, so no search for missing
        // cards is needed.
        if (seen[deal[i].Code()]) return Fail(error, where + " is there twice");
        seen[deal[i].Code()] = true;
    }
    return deal;
}

std::string DealText::Write(const Deal& deal) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (Card card : deal) {
        // The library turns a braced list of pairs that start with a string into an object, not
        // into nested arrays.
        list.push_back({{"card", RANK_NAMES[card.Rank() - 1]}, {"suit", card.Suit()}});
    }
    nlohmann::ordered_json json;
    json["cardsList"] = std::move(list);
    return json.dump();
}

}  // namespace solver
