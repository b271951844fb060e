#pragma once
// The game's sound effects, each made from noise and sine tones.
#include "tools/soundgen/Wave.h"

namespace soundgen {

Wave CardDeal();        // a card flicked onto the table: a rising swish, 0.12 s
Wave CardMove();        // a card laid down softly, 0.1 s
Wave CardFoundation();  // a bright two-note chime, 0.35 s
Wave ButtonClick();     // a short tick, 0.05 s
Wave CardUndo();        // a card taken back: a falling swish, 0.15 s
Wave Hint();            // a soft rising two-note nudge, 0.3 s
Wave ScoreCount();      // gold counted out: a run of bright coin clinks, 0.5 s

}  // namespace soundgen
