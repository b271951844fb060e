/*
 * Keeps the cards of one FreeCell position and plays moves on it. Columns are arrays with separate
 * heights, an empty free cell holds a default card, and a foundation is just the rank of its last
 * card. Apply carries out a move and AutoPlay repeats it for cards no longer needed in play.
 * Column hashes are cached with one stale bit each, so CanonicalHash reworks only the columns that
 * changed, while Pack and Unpack turn a position into bytes and back.
 */
#include "tools/solver/Position.h"

#include <algorithm>

namespace solver {

namespace {

// Every step can be undone, so different inputs give different results; 0 stays 0.
std::uint64_t Mix(std::uint64_t value) {
    value ^= value >> 30;
    value *= 0xbf58476d1ce4e5b9ULL;
    value ^= value >> 27;
    value *= 0x94d049bb133111ebULL;
    value ^= value >> 31;
    return value;
}

}  // namespace

Position Position::FromDeal(const Deal& deal) {
    Position position;
    // Deals row by row: with eight columns, card 8 lands on card 0.
    for (std::size_t i = 0; i < deal.size(); ++i) position.PushToColumn(static_cast<int>(i % COLUMNS), deal[i]);
    return position;
}

int Position::EmptyFreeCells() const {
    return static_cast<int>(std::count(_freeCells.begin(), _freeCells.end(), Card()));
}

int Position::EmptyColumns() const {
    return static_cast<int>(std::count(_heights.begin(), _heights.end(), 0));
}

int Position::CardsOnFoundations() const {
    return _foundations[0] + _foundations[1] + _foundations[2] + _foundations[3];
}

int Position::RunLength(int column) const {
    const int height = _heights[column];
    if (height == 0) return 0;
    int length = 1;
    // The length test keeps the lower index from falling below 0. For K, red 9, black 8, red 7 the
    // length grows from 1 to 3 and stops, as the 9 does not fit on the king.
    while (length < height &&
           _columns[column][height - length].FitsOn(_columns[column][height - length - 1])) {
        ++length;
    }
    return length;
}

// Each empty column doubles what the free cells can carry, but one being filled cannot serve as a
// stop on the way. Two empty cells and two empty columns allow 12 cards onto a card and 6 into an
// empty column.
int Position::MaxRunMove(bool toEmptyColumn) const {
    const int emptyColumns = EmptyColumns() - (toEmptyColumn ? 1 : 0);
    return (EmptyFreeCells() + 1) << std::max(emptyColumns, 0);
}

bool Position::IsSafeToFoundation(Card card) const {
    const int rank = card.Rank();
    if (rank != _foundations[card.Suit()] + 1) return false;
    // Only an ace could be put on a two, and an ace can go home as soon as it is uncovered.
    if (rank <= 2) return true;
    // Only a card of the other colour and one rank lower could be put on this card, and once
    // both of those are home the card has no use left in play.
    const int firstOther = card.IsRed() ? 0 : 1;
    // Suits 0 and 2 are black, 1 and 3 red. A red 5 goes home once both black foundations have
    // reached 4.
    return _foundations[firstOther] >= rank - 1 && _foundations[firstOther + 2] >= rank - 1;
}

// Returns the first fault found, or an empty string when each of the 52 cards is there exactly
// once.
std::string Position::Problem() const {
    std::array<int, 64> seen{};
    auto count = [&](Card card) {
        if (card.Rank() >= 1 && card.Rank() <= Card::RANKS) ++seen[card.Code()];
    };
    for (int column = 0; column < COLUMNS; ++column) {
        for (int row = 0; row < _heights[column]; ++row) {
            if (_columns[column][row].Rank() < 1 || _columns[column][row].Rank() > Card::RANKS) {
                return "column " + std::to_string(column + 1) + " holds an invalid card";
            }
            count(_columns[column][row]);
        }
    }
    for (Card card : _freeCells) count(card);
    for (int suit = 0; suit < Card::SUITS; ++suit) {
        if (_foundations[suit] > Card::RANKS) return "a foundation holds more than 13 cards";
        // A foundation stores only a rank, so a 3 counts as ace, two and three of its suit.
        for (int rank = 1; rank <= _foundations[suit]; ++rank) count(Card(rank, suit));
    }
    for (int suit = 0; suit < Card::SUITS; ++suit) {
        for (int rank = 1; rank <= Card::RANKS; ++rank) {
            const int times = seen[Card(rank, suit).Code()];
            if (times == 0) return "the card " + Card(rank, suit).Text() + " is missing";
            if (times > 1) return "the card " + Card(rank, suit).Text() + " is there more than once";
        }
    }
    return {};
}

// Does not check that the move is legal; the caller must. Only moves between columns can carry
// more than one card, since the other places use just the first one lifted.
void Position::Apply(const Move& move) {
    Card moved[COLUMN_CAPACITY];
    const int count = move.count;
    if (Move::IsColumn(move.from)) {
        auto& column = _columns[move.from];
        auto& height = _heights[move.from];
        for (int i = 0; i < count; ++i) {
            // Lifts the cards from the lowest up, so pushing them in that order keeps the run as
            // it was: height 7 and count 3 take rows 4, 5 and 6. The rows left behind are blanked
            // because operator== compares whole columns, beyond their heights too.
            moved[i] = column[height - count + i];
            column[height - count + i] = Card();
        }
        height = static_cast<std::uint8_t>(height - count);
        // Without this mark CanonicalHash would go on adding the hash of the column as it was.
        _staleHashes |= 1u << move.from;
    } else {
        moved[0] = _freeCells[move.from - Move::FIRST_FREE_CELL];
        _freeCells[move.from - Move::FIRST_FREE_CELL] = Card();
    }
    if (Move::IsColumn(move.to)) {
        for (int i = 0; i < count; ++i) PushToColumn(move.to, moved[i]);
    } else if (Move::IsFreeCell(move.to)) {
        _freeCells[move.to - Move::FIRST_FREE_CELL] = moved[0];
    } else {
        _foundations[moved[0].Suit()] = static_cast<std::uint8_t>(moved[0].Rank());
    }
}

void Position::AutoPlay(std::vector<Move>* played) {
    bool progress = true;
    // A card sent home can make another one safe in a place already passed, so passes repeat until
    // one plays nothing. With a two in column 0 and its ace in column 1, the first pass plays the
    // ace and the second the two.
    while (progress) {
        progress = false;
        for (int column = 0; column < COLUMNS; ++column) {
            if (_heights[column] && IsSafeToFoundation(Top(column))) {
                const Move move{Move::Column(column), Move::FOUNDATION, 1};
                Apply(move);
                if (played) played->push_back(move);
                progress = true;
            }
        }
        for (int cell = 0; cell < FREE_CELLS; ++cell) {
            if (!_freeCells[cell].IsNone() && IsSafeToFoundation(_freeCells[cell])) {
                const Move move{Move::FreeCell(cell), Move::FOUNDATION, 1};
                Apply(move);
                if (played) played->push_back(move);
                progress = true;
            }
        }
    }
}

std::uint64_t Position::CanonicalHash() const {
    // Sums of mixed parts do not depend on the order of the columns or of the free cells.
    std::uint64_t hash = 0;
    for (int column = 0; column < COLUMNS; ++column) {
        // This updates the cache although the method is const, so one position must not be hashed
        // from two threads at once.
        if (_staleHashes & (1u << column)) {
            std::uint64_t columnHash = _heights[column];
            for (int row = 0; row < _heights[column]; ++row) {
                columnHash = (columnHash ^ _columns[column][row].Code()) * 0x100000001b3ULL;
            }
            _columnHashes[column] = _heights[column] ? Mix(columnHash) : 0;
        }
        hash += _columnHashes[column];
    }
    _staleHashes = 0;
    // Adding 1 keeps a code of 0 from mixing to 0 and leaving no trace in the sum.
    for (Card card : _freeCells) hash += Mix(0x9e3779b97f4a7c15ULL * (card.Code() + 1));
    std::uint64_t foundations = 0;
    // Four bits hold any rank up to 13, and each suit keeps its own place, as foundations are not
    // interchangeable.
    for (std::uint8_t rank : _foundations) foundations = foundations << 4 | rank;
    return Mix(hash ^ foundations);
}

// Stricter than CanonicalHash: the same columns in another order hash alike but are not equal
// here.
bool Position::operator==(const Position& other) const {
    return _columns == other._columns && _heights == other._heights && _freeCells == other._freeCells &&
           _foundations == other._foundations;
}

// The foundations come first, then the free cells, then each column from its bottom card up,
// closed by a 0. No card in a column may therefore have code 0, and an empty column takes a single
// byte.
Position::Packed Position::Pack() const {
    Packed packed{};
    std::size_t at = 0;
    for (std::uint8_t rank : _foundations) packed[at++] = rank;
    for (Card card : _freeCells) packed[at++] = card.Code();
    for (int column = 0; column < COLUMNS; ++column) {
        for (int row = 0; row < _heights[column]; ++row) packed[at++] = _columns[column][row].Code();
        packed[at++] = 0;
    }
    return packed;
}

Position Position::Unpack(const Packed& packed) {
    Position position;
    std::size_t at = 0;
    for (auto& rank : position._foundations) rank = packed[at++];
    for (auto& card : position._freeCells) card = Card::FromCode(packed[at++]);
    for (int column = 0; column < COLUMNS; ++column) {
        while (packed[at] != 0) position.PushToColumn(column, Card::FromCode(packed[at++]));
        // Steps over the closing 0; otherwise every later column would read as empty.
        ++at;
    }
    return position;
}

}  // namespace solver
