#pragma once
// Which card a picture shows. Pictures of a design are ordered by suit (clubs, diamonds,
// spades, hearts) and within a suit as 2 3 4 5 6 7 8 9 10 A J K Q: the game looks a face up
// by that index.
#include <string_view>

namespace cardgen {

struct CardIdentity {
    static constexpr int CARDS_PER_SUIT = 13;
    static constexpr int CARDS_IN_DECK = 52;

    int rank = 1;  // 1 Ace ... 11 Jack, 12 Queen, 13 King
    int suit = 0;  // 0 clubs, 1 diamonds, 2 spades, 3 hearts

    static CardIdentity FromPictureIndex(int index);
    int PictureIndex() const;

    bool IsRed() const;
    bool IsCourt() const;
    std::string_view RankName() const;
    std::string_view SuitSymbol() const;
};

}  // namespace cardgen
