#pragma once
// A template is a named builder that creates a subtree, the way an editor's prefab would.
// Instantiate runs it with the engine's construction scope, so every component of the new
// subtree is fully configured before its Awake and OnEnable run.
#include <functional>
#include <string>

namespace engine {

class Node;

struct Template {
    std::string name;
    std::function<Node*(Node* parent)> build;  // creates the subtree under parent, returns its root
    explicit operator bool() const { return static_cast<bool>(build); }
};

Node* Instantiate(const Template& t, Node* parent);

// Defers Awake/OnEnable of components added while it lives until the outermost scope ends.
class ConstructionScope {
public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace engine
