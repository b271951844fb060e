// The music generator's harmony: chords voice-led by the smallest movement, and melodies kept
// off the notes that clash with the chord under them.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/soundgen/Harmony.h"
#include "tools/soundgen/TrackPlan.h"

namespace {

using soundgen::Chord;

TEST(Harmony, EachChordIsVoicedNearestTheOneBefore) {
    const struct {
        std::vector<int> from;
        Chord to;
        std::vector<int> expected;
    } cases[] = {
        {{60, 64, 67, 71}, Chord::Minor7(9), {60, 64, 67, 69}},     // Cmaj7 → Am7: the seventh steps down
        {{60, 64, 67, 71}, Chord::Major7(5), {60, 64, 65, 69}},     // → Fmaj7: two voices step
        {{57, 60, 64, 67}, Chord::Dominant7(7), {59, 62, 65, 67}},  // Am7 → G7: the common G stays
    };
    for (const auto& c : cases) EXPECT_EQ(soundgen::VoiceLead(c.from, c.to, 55, 76), c.expected);
}

TEST(Harmony, AFirstVoicingIsOpenAndInRange) {
    const std::vector<int> voicing = soundgen::VoiceLead({}, Chord::Major9(5), 50, 69);
    ASSERT_EQ(voicing.size(), 5u);
    EXPECT_GE(voicing.front(), 50);
    EXPECT_LE(voicing.back(), 69);
    for (std::size_t i = 1; i < voicing.size(); ++i)
        EXPECT_GT(voicing[i] - voicing[i - 1], voicing[i - 1] < 60 ? 2 : 0) << "no low seconds";
}

TEST(Harmony, MelodiesAvoidNotesASemitoneFromTheChord) {
    // F major over Fmaj7 (F A C E): B-flat rubs against A; G and D pass cleanly.
    const auto passing = soundgen::MelodyPitches(Chord::Major7(5), soundgen::MAJOR_SCALE, 5, true, 60, 72);
    EXPECT_EQ(passing, (std::vector<int>{60, 62, 64, 65, 67, 69, 72}));
    const auto strong = soundgen::MelodyPitches(Chord::Major7(5), soundgen::MAJOR_SCALE, 5, false, 60, 72);
    EXPECT_EQ(strong, (std::vector<int>{60, 64, 65, 69, 72}));
}

}  // namespace
