// CPU cost of the rules on the table value alone: a move applied and taken back, the legal
// moves and the hint of a mid-game position.
#include <benchmark/benchmark.h>

#include "game/cards/CardName.h"
#include "game/rules/HintSearch.h"
#include "game/rules/Rules.h"

namespace {

// Cuts a space-separated list into cards, first name at the bottom of the pile and last name at
// its end, where cards are taken. A name that CardName::Parse does not recognise is skipped
// without a report, so a typo gives a shorter pile.
rules::PileCards Pile(std::string_view names) {
    rules::PileCards pile;
    while (!names.empty()) {
        const std::size_t end = names.find(' ');
        if (const auto card = CardName::Parse(names.substr(0, end))) pile.push_back(rules::TableCard::Of(*card));
        // For "AC 2C 3C" the space is at 2, so three characters go and "2C 3C" remains. The last
        // name has no space after it; there the whole view is dropped, which ends the loop.
        names.remove_prefix(end == std::string_view::npos ? names.size() : end + 1);
    }
    return pile;
}

// The same mid-game table as the end-of-move benchmark.
rules::Table MidGame() {
    rules::Table t;
    const char* columns[] = {"KC QH JS 10H 9S 8H 7C", "3D 7H QC JD 10S 9D", "AH 8S 5D 4S 9C", "2S 10D 6C QS 3H 8D",
                             "KD 4D 7S 10C 5H",       "KS 6D 9H 3S 7D JC",  "KH 5S 8C QD 6H", "JH 4H 2H 6S"};
    // The array has eight strings, so rules::COLUMNS must not exceed eight.
    for (int i = 0; i < rules::COLUMNS; ++i) t.columns[i] = Pile(columns[i]);
    t.freecells[0] = Pile("4C");
    t.freecells[2] = Pile("5C");
    t.foundations[0] = Pile("AC 2C 3C");
    t.foundations[1] = Pile("AD 2D");
    t.foundations[2] = Pile("AS");
    return t;
}

// The inverse puts the card back, so every iteration starts from the same table. Legality is
// checked once, before the loop, and stays out of the timing.
void BM_ApplyMoveAndItsInverse(benchmark::State& state) {
    rules::Table table = MidGame();
    const rules::Move move{rules::Place::Column(0), rules::Place::Column(3), 1};  // 7C onto 8D
    if (!rules::Accepts(table, move)) state.SkipWithError("the move should be legal");
    for (auto _ : state) {
        rules::Apply(table, move);
        rules::Apply(table, rules::Inverse(move));
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_ApplyMoveAndItsInverse);

void BM_AcceptsAndApply(benchmark::State& state) {
    rules::Table table = MidGame();
    const rules::Move move{rules::Place::Column(0), rules::Place::Column(3), 1};
    for (auto _ : state) {
        // Both checks are timed along with the move. The inverse below runs unconditionally, so
        // the move chosen here has to be legal in MidGame().
        if (rules::IsMovable(table, move.from, move.count) && rules::Accepts(table, move)) rules::Apply(table, move);
        rules::Apply(table, rules::Inverse(move));
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_AcceptsAndApply);

void BM_LegalMoves(benchmark::State& state) {
    const rules::Table table = MidGame();
    for (auto _ : state) benchmark::DoNotOptimize(rules::LegalMoves(table));
}
BENCHMARK(BM_LegalMoves);

void BM_FindHint(benchmark::State& state) {
    const rules::Table table = MidGame();
    if (!rules::FindHint(table)) state.SkipWithError("the mid-game position should leave a hint");
    for (auto _ : state) benchmark::DoNotOptimize(rules::FindHint(table));
}
BENCHMARK(BM_FindHint);

}  // namespace
