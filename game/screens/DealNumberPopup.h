#pragma once
// Asks for the number of a classic deal and deals it; the deal that cannot be won only after
// a warning, and a deal in progress is not left unasked.
#include "engine/core/Template.h"

namespace DealNumberPopup {
engine::Template Template();
}  // namespace DealNumberPopup
