#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/BoardText.h"

// A position written as a text board; the test fails when the board is not a full deck.
inline solver::Position Board(const std::string& text) {
    std::string error;
    const auto position = solver::BoardText::Read(text, &error);
    EXPECT_TRUE(position) << error << "\n" << text;
    return position.value_or(solver::Position());
}

// Moves in notation; the test fails on a bad one.
inline std::vector<solver::Move> Moves(const std::string& text) {
    std::string error;
    const auto moves = solver::Move::ParseList(text, &error);
    EXPECT_TRUE(moves) << error;
    return moves.value_or(std::vector<solver::Move>());
}

// The cards of the clubs waiting for their Ace, King at the bottom: "KC QC ... 2C".
inline std::string ClubsDownToTwo() { return "KC QC JC TC 9C 8C 7C 6C 5C 4C 3C 2C"; }
