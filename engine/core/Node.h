#pragma once
// A node of the display tree: a name, a tag, an active flag, a rect transform and the
// components attached to it. A parent owns its children; a node's world position is in
// screen pixels (origin bottom left, y up), its local position in its parent's units.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Scene;

class Node : public std::enable_shared_from_this<Node> {
public:
    // A free node; it belongs nowhere until it is given a parent.
    static std::shared_ptr<Node> New(std::string name = "Node");
    // A new child of this node, created in place.
    Node* CreateChild(std::string name);
    ~Node();

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    // ---- hierarchy ----
    Node* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    Node* GetChild(std::size_t index) const { return _children[index].get(); }
    const std::vector<std::shared_ptr<Node>>& Children() const { return _children; }
    // Re-attaches this node (with its subtree) as the last child of `parent` (nothing when
    // it is already the parent; the active screen's root for none). With worldPositionStays
    // the node keeps its world position, rotation, scale and size, else its local values.
    void SetParent(Node* parent, bool worldPositionStays = true);
    void AddChild(std::shared_ptr<Node> child, bool worldPositionStays = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsChildOf(const Node* ancestor) const;  // true for the node itself too
    // Path of names joined by '/' below this node ("Panel/Undo").
    Node* Find(std::string_view path) const;
    // The topmost ancestor below its scene's root (the node itself when top-level).
    Node* Root();
    // The scene this node belongs to, or none for a free node.
    Scene* GetScene() const;
    // Path of names from the scene root, joined by '/'.
    std::string Path() const;

    // ---- active state ----
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // ---- lifetime ----
    // Destruction is deferred to the end of the frame (or after `delay` seconds of scaled time).
    // With no engine running the node goes at once.
    void Destroy(float delay = 0);
    bool IsDestroyed() const { return _destroyed; }
    bool IsPendingDestroy() const { return _pendingDestroy; }
    // Keeps this top-level node across screen loads (called on a child, it keeps the child's
    // top-level ancestor, with a log line).
    void DontDestroyOnLoad();
    std::weak_ptr<Node> Weak() { return weak_from_this(); }

    // ---- rect transform ----
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    // Fills the parent with the given insets (left, bottom, right, top).
    void StretchToParent(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The node's own size: its anchors' span of the parent's size plus sizeDelta.
    Vec2 Size() const;
    // Sets the size keeping the current anchors.
    void SetSize(Vec2 size);
    // The rectangle in the node's local space, pivot at the origin.
    Rect LocalRect() const;

    // Position of the pivot in the parent's local space.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 p);
    Vec2 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec2 s);
    float LocalRotation() const { return _localRotation; }  // degrees, counter-clockwise
    void SetLocalRotation(float degrees);

    // World (screen pixel) position of the pivot.
    Vec2 Position() const;
    void SetPosition(Vec2 worldPosition);
    float Rotation() const;  // world rotation, degrees
    Vec2 LossyScale() const;

    Affine2D LocalToParent() const;
    Affine2D LocalToWorld() const;
    Affine2D WorldToLocal() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }
    // Axis-aligned bounds of the node's rectangle in world space.
    Rect WorldRect() const;

    // ---- components ----
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Searches this node and its descendants, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : _children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectComponents<T>(out, includeInactive);
        return out;
    }
    // Searches this node and its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->_parent)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // ---- engine internals ----
    void MarkSceneRoot(Scene* scene);
    bool IsSceneRoot() const { return _sceneRootOf != nullptr; }
    // Runs the end-of-frame removal of this subtree (the engine calls it).
    void DestroyNow();

private:
    explicit Node(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void Detach();  // removes this node from its parent's children
    // Delivers a change of ActiveInHierarchy to this subtree's components.
    void PropagateActive(bool nowActive);
    void ActivateComponent(Component* component);
    void TearDown();  // the removal of this subtree, before it leaves its parent
    Rect ParentRect() const;
    Vec2 AnchorReference() const;  // where anchoredPosition is measured from, in the parent
    void MarkDirty() const;
    template <class T>
    void CollectComponents(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : _children) child->CollectComponents<T>(out, includeInactive);
    }

    std::string _name;
    std::string _tag;
    Node* _parent = nullptr;
    std::vector<std::shared_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Scene* _sceneRootOf = nullptr;
    bool _activeSelf = true;
    bool _destroyed = false;
    bool _pendingDestroy = false;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{0, 0};
    Vec2 _anchoredPosition{0, 0};
    Vec2 _localScale{1, 1};
    float _localRotation = 0;

    friend class Component;
};

}  // namespace engine

template <class T>
T* engine::Component::GetComponent() const {
    return _node ? _node->GetComponent<T>() : nullptr;
}
