/*
 * Runs a template's builder between the current engine's begin and end construction calls, under
 * the active scene's root when no parent is given.
 */
#include "engine/core/Template.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

Node* Instantiate(const Template& t, Node* parent) {
    if (!t) {
        Log::Error("Instantiate: the template \"" + t.name + "\" has no builder");
        return nullptr;
    }
    if (!parent) parent = Engine::Current().Scenes().ActiveScene()->Root();
    // Must precede the build: its destructor then ends construction after the builder returns or
    // throws.
    ConstructionScope scope;
    return t.build(parent);
}

ConstructionScope::ConstructionScope() {
    if (Engine::HasCurrent()) Engine::Current().BeginConstruction();
}

ConstructionScope::~ConstructionScope() {
    if (Engine::HasCurrent()) Engine::Current().EndConstruction();
}

}  // namespace engine
