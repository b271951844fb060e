#pragma once
// The game's sound effects: cards from shaped noise and tones, the interface's small cues,
// and the rewards played on the music's instruments. Each is brought to one loudness when
// it is written.
#include "tools/soundgen/Wave.h"

namespace soundgen {

// Cards
Wave CardDeal();        // a card flicked onto the table: a rising swish, 0.12 s
Wave CardPickUp();      // a card lifted off the table: a light brush, 0.08 s
Wave CardMove();        // a card laid down softly, 0.1 s
Wave CardFoundation();  // a bright two-note chime, 0.35 s
Wave CardRefused();     // a muted two-knock "no", 0.22 s
Wave CardUndo();        // a card taken back: a falling swish, 0.15 s

// Interface
Wave ButtonClick();     // a short tick, 0.05 s
Wave Hint();            // a soft rising two-note nudge, 0.3 s
// Popups play their sounds slowed down (pitch 0.4 when they open, 0.3 when they close), so
// these are written fast and high (Wave::ForPlaybackPitch) to sound as made at those pitches.
inline constexpr double POPUP_OPEN_PITCH = 0.4;
inline constexpr double POPUP_CLOSE_PITCH = 0.3;
Wave PopupOpen();       // an airy upward breath with a soft bell, 0.25 s as heard
Wave PopupClose();      // the same breath downwards, lower, 0.2 s as heard

// Rewards
Wave Coins();           // a few coins clinking into a purse, 0.6 s
Wave GiftCount();       // a rising run of celesta notes while gold is counted, 1.3 s
Wave WinFanfare();      // a warm arpeggio up to a held major chord, 3 s

}  // namespace soundgen
