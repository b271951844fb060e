#pragma once
// A game screen on the real engine for benchmarks, reusing the tests' fixture.
#include "tests/support/GameTestFixture.h"

class BenchTable : public GameTestFixture {
public:
    BenchTable() { SetUp(); }
    ~BenchTable() override { TearDown(); }
    void TestBody() override {}
    using GameTestFixture::Advance;
    using GameTestFixture::FindCard;
    using GameTestFixture::Game;
    using GameTestFixture::LoadGameScreen;
    using GameTestFixture::SetPosition;
    using GameTestFixture::StartGameScreen;
    using GameTestFixture::Tick;
    using GameTestFixture::engine;
    using GameTestFixture::events;
    using GameTestFixture::ColumnPoint;
};
