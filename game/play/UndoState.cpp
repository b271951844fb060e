#include "game/play/UndoState.h"

#include "engine/core/Node.h"
#include "game/table/GameCard.h"

std::string UndoCardProperty::ToString() const {
    return "[" + gameCard->ToString() + " -> " + (parent ? parent->Name() : std::string()) + "]";
}
