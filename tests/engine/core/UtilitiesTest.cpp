// The small shared pieces: events, random numbers, float comparison and the log.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "CoreTestSupport.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

using namespace engine;
using namespace coretest;

TEST(Event, HandlersRunInSubscriptionOrderAndMayUnsubscribeDuringTheRun) {
    Event<int> event;
    std::vector<std::string> calls;
    // The first handler captures this by reference and reads it only when it runs, by which time
    // the real token has replaced the 0.
    Event<int>::Token second = 0;
    event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // Unsubscribing takes effect after the running pass: "second" is still called for 1. The
        // handler added on the next line likewise waits, so "late" is missing from the first list.
        // By the second call it is the newest subscriber and the only one InvokeLast reaches.
        event.Unsubscribe(second);
        event.Subscribe([&](int) { calls.push_back("late"); });
    });
    second = event.Subscribe([&](int) { calls.push_back("second"); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second"})) << "the running pass is not disturbed";
    calls.clear();
    event.InvokeLast(2);
    EXPECT_EQ(calls, std::vector<std::string>{"late"}) << "only the most recent subscriber";
}

TEST(Random, RangesAreHalfOpenForIntegersAndClosedForTheUnitFloat) {
    Random::InitState(7);
    std::set<int> seen;
    // The upper bound 3 must never appear. Two thousand draws over five values make a missing one
    // practically impossible, and the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range gives its start";
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
    }
}

TEST(Random, ASeedGivesTheSameSequenceAndTheGeneratorsAreIndependent) {
    auto draw = [](SeededRandom& r) {
        std::vector<int> v;
        for (int i = 0; i < 8; ++i) v.push_back(r.Next(1000));
        return v;
    };
    SeededRandom a(42), b(42);
    Random::InitState(42);
    const std::vector<int> first = draw(a);
    // Drawn between the two sequences: if SeededRandom shared state with the global generator, b
    // would no longer match a.
    Random::value();  // the global generator moves on its own
    EXPECT_EQ(draw(b), first);
    Random::InitState(3);
    const float x = Random::value();
    Random::InitState(3);
    EXPECT_EQ(Random::value(), x);
}

TEST(Math, ApproximatelyUsesARelativeToleranceWithATinyFloor) {
    struct Case {
        float a, b;
        bool equal;
    };
    const float tiny = std::numeric_limits<float>::denorm_min();
    // The tolerance grows with the numbers: at a million a difference of 0.5 passes and 2 does
    // not, while at 1 the limit lies between 0.0000005 and 0.000002. Next to zero a relative
    // tolerance vanishes, so a floor between 7 and 9 of the smallest denormals takes over.
    const Case cases[] = {
        {1.f, 1.f, true},         {1.f, 1.0000005f, true}, {1.f, 1.000002f, false},
        {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2, false}, {0, 0, true},
        {0, 7 * tiny, true},      {0, 9 * tiny, false},     {0.1f + 0.2f, 0.3f, true},
    };
    for (const Case& c : cases) EXPECT_EQ(Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
}

TEST(Log, ASinkHearsEveryLineEvenWithTheOutputSwitchedOff) {
    std::vector<std::pair<Log::Level, std::string>> lines;
    // The sink is global and writes into a local vector, so the previous one has to be put back
    // before this test returns.
    Log::Sink previous = Log::SetSink([&](Log::Level l, std::string_view s) { lines.emplace_back(l, s); });
    Log::SetEnabled(false);
    Log::Info("hello");
    Log::Error("oops");
    Log::SetEnabled(true);
    Log::SetSink(std::move(previous));
    // An assertion that stops the test, because the lines below index into the vector.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::make_pair(Log::Level::Info, std::string("hello")));
    EXPECT_EQ(lines[1], std::make_pair(Log::Level::Error, std::string("oops")));
}
