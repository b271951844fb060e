/*
 * Formats an entry as "[card -> parent]" for text output; without a parent the part after the
 * arrow stays empty.
 */
#include "game/play/UndoState.h"

#include "engine/core/Node.h"
#include "game/table/GameCard.h"

std::string UndoCardProperty::ToString() const {
    std::string text = "[";
    text += gameCard->ToString();
    text += " -> ";
    if (parent) text += parent->Name();
    text += "]";
    return text;
}
