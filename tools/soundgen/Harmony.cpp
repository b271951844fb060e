/*
 * Turns chords into concrete pitches by trying everything in a range. VoiceLead lets Voicings
 * enumerate the ways to place the chord's pitch classes, scores each with Muddiness plus either
 * Movement or a centre-and-spread term, and keeps the cheapest. MelodyPitches instead filters the
 * range through Chord::Contains. No state survives a call, so continuity comes solely from the
 * previous voicing passed in.
 */
#include "tools/soundgen/Harmony.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace soundgen {
namespace {

// % keeps the sign of a negative pitch, hence the second wrap: -1 gives -1 + 12 = 11.
int PitchClass(int pitch) { return ((pitch % 12) + 12) % 12; }

// Voicings for every choice of octave per pitch class.
void Voicings(const std::vector<int>& classes, std::size_t next, int low, int high, std::vector<int>& current,
              std::vector<std::vector<int>>& out) {
    if (next == classes.size()) {
        // Muddiness needs ascending neighbours and VoiceLead reads front and back as lowest and
        // highest. Sorting a copy keeps current in class order for pop_back.
        std::vector<int> sorted = current;
        std::sort(sorted.begin(), sorted.end());
        out.push_back(sorted);
        return;
    }
    // A class with no pitch in the range ends its branch here, so no voicing at all comes out.
    for (int pitch = low; pitch <= high; ++pitch) {
        if (PitchClass(pitch) != classes[next]) continue;
        current.push_back(pitch);
        Voicings(classes, next + 1, low, high, current, out);
        current.pop_back();
    }
}

double Muddiness(const std::vector<int>& voicing) {
    double cost = 0;
    for (std::size_t i = 1; i < voicing.size(); ++i) {
        const int gap = voicing[i] - voicing[i - 1];
        if (gap == 0) cost += 100;
        else if (gap <= 2 && voicing[i - 1] < 60) cost += 6;  // a low second is mud
        else if (gap == 1) cost += 3;
    }
    return cost;
}

double Movement(const std::vector<int>& from, const std::vector<int>& to) {
    // Each new note is paired with the nearest old one: how far the hands move.
    double cost = 0;
    for (int pitch : to) {
        // Two new notes may share one old note: {60, 64, 67} to {59, 65, 67} costs 1 + 1 + 0 = 2.
        int nearest = std::numeric_limits<int>::max();
        for (int old : from) nearest = std::min(nearest, std::abs(pitch - old));
        cost += nearest;
    }
    return cost;
}

}  // namespace

std::vector<int> Chord::PitchClasses() const {
    std::vector<int> classes;
    for (int tone : tones) classes.push_back(PitchClass(root + tone));
    return classes;
}

bool Chord::Contains(int pitch) const {
    const auto classes = PitchClasses();
    return std::find(classes.begin(), classes.end(), PitchClass(pitch)) != classes.end();
}

std::vector<int> VoiceLead(const std::vector<int>& previous, const Chord& chord, int low, int high) {
    std::vector<std::vector<int>> candidates;
    std::vector<int> current;
    Voicings(chord.PitchClasses(), 0, low, high, current, candidates);
    const double middle = (low + high) / 2.0;
    std::vector<int> best;
    double bestCost = std::numeric_limits<double>::max();
    for (const auto& voicing : candidates) {
        double cost = Muddiness(voicing);
        if (previous.empty()) {
            double centre = 0;
            for (int pitch : voicing) centre += pitch;
            centre /= static_cast<double>(voicing.size());
            // Lower is better, so width earns a discount: in 48..72, {50, 70} is centred on 60 and
            // spans 20, costing 0 - 6 = -6.
            cost += std::abs(centre - middle) - 0.3 * (voicing.back() - voicing.front());
        } else {
            cost += Movement(previous, voicing);
        }
        // Strictly less, so the first of equal voicings wins; with no candidates the result stays
        // empty.
        if (cost < bestCost) {
            bestCost = cost;
            best = voicing;
        }
    }
    return best;
}

std::vector<int> MelodyPitches(const Chord& chord, const std::vector<int>& scale, int tonic, bool passing,
                               int low, int high) {
    std::vector<int> pitches;
    for (int pitch = low; pitch <= high; ++pitch) {
        if (chord.Contains(pitch)) {
            pitches.push_back(pitch);
            continue;
        }
        if (!passing) continue;
        // The scale is held as semitones above the tonic, not as pitch classes from C.
        const bool inScale = std::find(scale.begin(), scale.end(), PitchClass(pitch - tonic)) != scale.end();
        // Over C major 7 in C major, D and A pass, but F is dropped for touching E.
        if (inScale && !chord.Contains(pitch - 1) && !chord.Contains(pitch + 1)) pitches.push_back(pitch);
    }
    return pitches;
}

}  // namespace soundgen
