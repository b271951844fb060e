/*
 * Keeps the display tree consistent while nodes are moved, switched on or off and destroyed.
 * Parents own children through shared pointers and children point back with raw ones, so both
 * sides are changed together in SetParent and Detach. A change in effective activity travels down
 * the subtree through PropagateActive, which wakes, enables or disables components. Destroy
 * normally queues the node with the engine, which later calls DestroyNow to tear down the subtree
 * and then unlink it. Hooks may alter the tree at any step, so the loops work on copies or indices
 * and check the state again.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Node::Node(std::string name) : _name(std::move(name)) {}
Node::~Node() = default;

// The constructor is private, which std::make_shared could not reach, hence the plain `new`.
std::shared_ptr<Node> Node::New(std::string name) { return std::shared_ptr<Node>(new Node(std::move(name))); }

Node* Node::CreateChild(std::string name) {
    auto child = New(std::move(name));
    AddChild(child);
    return child.get();
}

void Node::SetName(std::string name) {
    _name = std::move(name);
    MarkDirty();
}

void Node::MarkDirty() const {
    if (Engine::HasCurrent()) Engine::Current().MarkDirty();
}

// ---- hierarchy ----

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (IsSceneRoot()) {
        Log::Error("A screen's root node cannot be re-parented");
        return;
    }
    if (!parent) {
        Scene* active = Engine::HasCurrent() ? Engine::Current().Scenes().ActiveScene() : nullptr;
        if (!active) {
            Log::Error("SetParent(nullptr) of \"" + _name + "\" with no screen loaded");
            return;
        }
        parent = active->Root();
    }
    if (parent == _parent) return;
    // Refuses a cycle; IsChildOf is true for the node itself, so this also catches a node given
    // itself as parent.
    if (parent->IsChildOf(this)) {
        Log::Error("\"" + _name + "\" cannot become a child of its own descendant \"" + parent->Path() + "\"");
        return;
    }
    // World values are read before Detach, because they depend on the old parent.
    const Vec2 worldPosition = Position();
    const float worldRotation = Rotation();
    const Vec2 worldScale = LossyScale();
    const Vec2 size = Size();
    const bool wasActive = ActiveInHierarchy();

    // Detach drops the old parent's owning reference; this one keeps the node alive until the new
    // parent holds it.
    auto self = shared_from_this();
    Detach();
    parent->_children.push_back(self);
    _parent = parent;

    if (worldPositionStays) {
        const Vec2 parentScale = parent->LossyScale();
        // Local values are what remains after removing the parent's share: a world scale of 2
        // under a parent scale of 4 becomes 0.5. Under a zero parent scale the world scale is
        // stored as it is.
        _localRotation = worldRotation - parent->Rotation();
        _localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y};
        SetSize(size);
        SetPosition(worldPosition);
    }
    MarkDirty();
    const bool nowActive = ActiveInHierarchy();
    // Hooks run last, when the tree is already in its new shape, and only if the move changed the
    // effective state.
    if (wasActive != nowActive) PropagateActive(nowActive);
}

void Node::AddChild(std::shared_ptr<Node> child, bool worldPositionStays) {
    if (child) child->SetParent(this, worldPositionStays);
}

void Node::Detach() {
    if (!_parent) return;
    std::erase_if(_parent->_children, [this](const std::shared_ptr<Node>& c) { return c.get() == this; });
    _parent = nullptr;
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    auto it = std::ranges::find_if(siblings, [this](const auto& c) { return c.get() == this; });
    return static_cast<int>(it - siblings.begin());
}

// `index` is the position after removal: moving A to 2 in A, B, C, D gives B, C, A, D. Values out
// of range are clamped.
void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    auto self = siblings[from];
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
    MarkDirty();
}

void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(_parent ? _parent->_children.size() : 0)); }

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->_parent)
        if (n == ancestor) return true;
    return false;
}

// Takes one name per turn and goes into the first child that bears it, active or not. "Panel/Undo"
// looks for "Panel", then for "Undo" inside it. A missing name or an empty path gives null.
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (node && !path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Node* next = nullptr;
        for (const auto& child : node->_children)
            if (child->_name == name) {
                next = child.get();
                break;
            }
        node = next;
    }
    return node == this ? nullptr : const_cast<Node*>(node);
}

Node* Node::Root() {
    Node* n = this;
    while (n->_parent && !n->_parent->IsSceneRoot()) n = n->_parent;
    return n;
}

// Only a scene's root carries the scene pointer, so a free tree ends at a node without one and
// gives null.
Scene* Node::GetScene() const {
    const Node* n = this;
    while (n->_parent) n = n->_parent;
    return n->_sceneRootOf;
}

std::string Node::Path() const {
    if (IsSceneRoot()) return {};
    std::string path = _name;
    for (const Node* n = _parent; n && !n->IsSceneRoot(); n = n->_parent) path = n->_name + "/" + path;
    return path;
}

void Node::MarkSceneRoot(Scene* scene) {
    _sceneRootOf = scene;
    // The screen's origin is the bottom left of the window, where top-level nodes measure from.
    _anchorMin = _anchorMax = _pivot = {0, 0};
}

// ---- active state ----

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->_parent)
        if (!n->_activeSelf) return false;
    return true;
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    MarkDirty();
    const bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) PropagateActive(nowActive);
}

void Node::PropagateActive(bool nowActive) {
    // Hooks may add components or children, or flip the state again; each step re-checks.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        // If a hook flipped the state, the nested call has already delivered the newer one, so
        // this older pass stops.
        if (ActiveInHierarchy() != nowActive) return;
        Component* c = _components[i].get();
        if (nowActive) {
            ActivateComponent(c);
        } else {
            c->RunDisable();
            if (Engine::HasCurrent()) Engine::Current().Routines().StopAll(c);
        }
    }
    // The copy holds strong references, so hooks can move or remove children during the loop. A
    // child that is itself inactive is skipped, as its effective state did not change.
    const auto children = _children;
    for (const auto& child : children)
        if (child->_parent == this && child->_activeSelf && ActiveInHierarchy() == nowActive)
            child->PropagateActive(nowActive);
}

// Awake runs once, on first activation, and is queued instead while a construction scope is open;
// EndConstruction then delivers both Awake and OnEnable.
void Node::ActivateComponent(Component* c) {
    if (c->_destroyed) return;
    if (!c->_awoken) {
        if (Engine::HasCurrent() && Engine::Current().Constructing()) {
            Engine::Current().QueueAwake(c);
            return;
        }
        c->RunAwake();
    }
    // Checked after Awake, which may have disabled the component or deactivated the node.
    if (c->_enabled && c->_node == this && ActiveInHierarchy()) c->RunEnable();
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_node = this;
    _components.push_back(std::move(component));
    MarkDirty();
    if (ActiveInHierarchy()) ActivateComponent(c);
}

// ---- lifetime ----

void Node::Destroy(float delay) {
    if (_destroyed) return;
    if (IsSceneRoot()) {
        Log::Error("A screen's root node cannot be destroyed");
        return;
    }
    if (!Engine::HasCurrent()) {
        DestroyNow();
        return;
    }
    // Set only for destruction at the end of this frame; a delayed one leaves IsPendingDestroy
    // false.
    if (delay <= 0) _pendingDestroy = true;
    Engine::Current().QueueDestroy(weak_from_this(), delay);
}

void Node::DontDestroyOnLoad() {
    if (!Engine::HasCurrent()) {
        Log::Error("DontDestroyOnLoad of \"" + _name + "\" with no engine running");
        return;
    }
    Node* top = Root();
    if (top != this) Log::Error("DontDestroyOnLoad of \"" + Path() + "\" keeps its top-level node \"" + top->_name + "\"");
    Node* persistent = Engine::Current().Scenes().PersistentScene().Root();
    if (top->_parent != persistent) top->SetParent(persistent, true);
}

// Tears down before detaching, so OnDestroy hooks still find the node under its parent. `self`
// keeps the node alive once the parent lets go of it.
void Node::DestroyNow() {
    if (_destroyed) return;
    auto self = shared_from_this();
    TearDown();
    Detach();
    MarkDirty();
}

// Marks the node destroyed first, so a Destroy call from a hook does nothing. Components go before
// child nodes, and descendants stay linked to their own parents.
void Node::TearDown() {
    _destroyed = true;
    _pendingDestroy = false;
    const bool engine = Engine::HasCurrent();
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        c->RunDestroy();
        // Comes after RunDestroy, so calls, routines or tweens the hook started for this component
        // are removed too.
        if (engine) Engine::Current().ForgetComponent(c);
    }
    if (engine) Engine::Current().ForgetNode(this);
    const auto children = _children;
    for (const auto& child : children) child->TearDown();
}

}  // namespace engine
