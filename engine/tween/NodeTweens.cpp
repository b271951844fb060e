/*
 * Builds tweens that read and write one property of a node through a getter and setter pair. The
 * public functions differ in the property and the space they work in, and share NodeTween, which
 * creates the tween and ties it to the node. The lambdas hold a bare node pointer, so they must
 * not run after the node is gone.
 */
#include "engine/tween/NodeTweens.h"

#include "engine/core/Node.h"

namespace engine {
namespace {

template <class T>
TweenPtr NodeTween(Node* node, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    TweenPtr t = To<T>(std::move(get), std::move(set), end, duration);
    // The target is what links the tween to the node's lifetime. SetTarget returns a plain
    // pointer, so the owning one is kept in t and returned.
    t->SetTarget(node);
    return t;
}

}  // namespace

TweenPtr DOMove(Node* node, Vec2 worldPosition, float duration) {
    return NodeTween<Vec2>(node, [node] { return node->Position(); }, [node](Vec2 p) { node->SetPosition(p); },
                           worldPosition, duration);
}

// The setter rereads y at each step and changes only x, so a DOMoveY can run on the same node at
// the same time without either undoing the other.
TweenPtr DOMoveX(Node* node, float worldX, float duration) {
    return NodeTween<float>(
        node, [node] { return node->Position().x; },
        [node](float x) { node->SetPosition({x, node->Position().y}); }, worldX, duration);
}

TweenPtr DOMoveY(Node* node, float worldY, float duration) {
    return NodeTween<float>(
        node, [node] { return node->Position().y; },
        [node](float y) { node->SetPosition({node->Position().x, y}); }, worldY, duration);
}

TweenPtr DOLocalMove(Node* node, Vec2 localPosition, float duration) {
    return NodeTween<Vec2>(
        node, [node] { return node->LocalPosition(); }, [node](Vec2 p) { node->SetLocalPosition(p); },
        localPosition, duration);
}

// Like DOMoveX, takes the other coordinate afresh at each step, but in the parent's space.
TweenPtr DOLocalMoveX(Node* node, float localX, float duration) {
    return NodeTween<float>(
        node, [node] { return node->LocalPosition().x; },
        [node](float x) { node->SetLocalPosition({x, node->LocalPosition().y}); }, localX, duration);
}

TweenPtr DOLocalMoveY(Node* node, float localY, float duration) {
    return NodeTween<float>(
        node, [node] { return node->LocalPosition().y; },
        [node](float y) { node->SetLocalPosition({node->LocalPosition().x, y}); }, localY, duration);
}

TweenPtr DOAnchorPos(Node* node, Vec2 anchoredPosition, float duration) {
    return NodeTween<Vec2>(
        node, [node] { return node->AnchoredPosition(); }, [node](Vec2 p) { node->SetAnchoredPosition(p); },
        anchoredPosition, duration);
}

TweenPtr DOScale(Node* node, Vec2 scale, float duration) {
    return NodeTween<Vec2>(node, [node] { return node->LocalScale(); }, [node](Vec2 s) { node->SetLocalScale(s); },
                           scale, duration);
}

TweenPtr DOScale(Node* node, float uniformScale, float duration) {
    return DOScale(node, Vec2{uniformScale, uniformScale}, duration);
}

// Nodes store a local angle, so the parent's world rotation is subtracted at each step: a world
// angle of 90 under a parent at 30 sets 60. Reading the parent each time keeps the world angle on
// course while the parent turns; a root node subtracts 0.
TweenPtr DORotate(Node* node, float degrees, float duration) {
    return NodeTween<float>(
        node, [node] { return node->Rotation(); },
        [node](float r) { node->SetLocalRotation(r - (node->Parent() ? node->Parent()->Rotation() : 0)); },
        degrees, duration);
}

// No parent correction here, so a turning parent's rotation adds to this one.
TweenPtr DOLocalRotate(Node* node, float degrees, float duration) {
    return NodeTween<float>(
        node, [node] { return node->LocalRotation(); }, [node](float r) { node->SetLocalRotation(r); }, degrees,
        duration);
}

TweenPtr DOSizeDelta(Node* node, Vec2 sizeDelta, float duration) {
    return NodeTween<Vec2>(node, [node] { return node->SizeDelta(); }, [node](Vec2 s) { node->SetSizeDelta(s); },
                           sizeDelta, duration);
}

}  // namespace engine
