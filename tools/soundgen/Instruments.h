#pragma once
// The soft instruments of the music. Each renders one note, with its release, into a piece.
#include "tools/soundgen/Note.h"
#include "tools/soundgen/Stereo.h"

namespace soundgen {

using Instrument = void (*)(const Note&, Stereo&);

void ElectricPiano(const Note& note, Stereo& out);  // two-operator FM with a faint tine
void Pad(const Note& note, Stereo& out);            // two detuned, filtered saws, one a side
void Pluck(const Note& note, Stereo& out);          // a plucked string (Karplus-Strong)
void Bass(const Note& note, Stereo& out);           // a round, rounded-off sine bass
void Bell(const Note& note, Stereo& out);           // a soft celesta: inharmonic partials

}  // namespace soundgen
