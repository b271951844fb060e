// The rect transform of a node: anchors in the parent's rectangle, a pivot, a size and the
// anchored position of the pivot relative to the anchors' reference point.
#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {

// A value set to what it already was moves nothing on screen: no new frame for it (tweens
// and layouts set theirs every frame).
void Node::SetAnchorMin(Vec2 v) { if (v != _anchorMin) { _anchorMin = v; MarkDirty(); } }
// Moving an anchor leaves the size delta and anchored position as stored, so the node's size and
// place can change with it.
void Node::SetAnchorMax(Vec2 v) { if (v != _anchorMax) { _anchorMax = v; MarkDirty(); } }
// Sets both anchors together, so the node is marked dirty once rather than twice.
void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    MarkDirty();
}
// The anchored position is kept, so the rectangle shifts around the pivot: with equal anchors and
// a width of 100, going from pivot x 0 to 0.5 moves it 50 to the left.
void Node::SetPivot(Vec2 v) { if (v != _pivot) { _pivot = v; MarkDirty(); } }
void Node::SetSizeDelta(Vec2 v) { if (v != _sizeDelta) { _sizeDelta = v; MarkDirty(); } }
void Node::SetAnchoredPosition(Vec2 v) { if (v != _anchoredPosition) { _anchoredPosition = v; MarkDirty(); } }
void Node::SetLocalScale(Vec2 s) { if (s != _localScale) { _localScale = s; MarkDirty(); } }
void Node::SetLocalRotation(float degrees) { if (degrees != _localRotation) { _localRotation = degrees; MarkDirty(); } }

void Node::StretchToParent(float left, float bottom, float right, float top) {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = {-(left + right), -(bottom + top)};
    // Places the pivot so that the margins come out right for any pivot. With a parent 100 wide,
    // left 10, right 20 and pivot 0.5, the width is 70 and the offset 10 * 0.5 - 20 * 0.5 = -5.
    _anchoredPosition = {left * (1 - _pivot.x) - right * _pivot.x, bottom * (1 - _pivot.y) - top * _pivot.y};
    MarkDirty();
}

// A node without a parent gets an empty rectangle at the origin, so its anchors add nothing and
// its size is just the size delta.
Rect Node::ParentRect() const { return _parent ? _parent->LocalRect() : Rect{}; }

// Nothing is cached: while anchors are apart or not, the parent's size is worked out anew on each
// call, up to the root.
Vec2 Node::Size() const {
    const Rect parent = ParentRect();
    return (_anchorMax - _anchorMin) * Vec2{parent.width, parent.height} + _sizeDelta;
}

// Solves Size() for the size delta against the parent's present size; with the anchors apart, the
// result still follows later changes of the parent.
void Node::SetSize(Vec2 size) {
    const Rect parent = ParentRect();
    SetSizeDelta(size - (_anchorMax - _anchorMin) * Vec2{parent.width, parent.height});
}

// The pivot is the origin of local space: a size of 200 x 100 with pivot (0.5, 0) gives x from
// -100 to 100 and y from 0 to 100.
Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vec2 Node::AnchorReference() const {
    const Rect parent = ParentRect();
    const Vec2 origin{parent.x, parent.y}, extent{parent.width, parent.height};
    const Vec2 min = origin + _anchorMin * extent, max = origin + _anchorMax * extent;
    // The pivot also picks the point between the anchors: anchors at 0 and 100 with pivot 0.25
    // give 25.
    return min + (max - min) * _pivot;
}

Vec2 Node::LocalPosition() const { return AnchorReference() + _anchoredPosition; }
void Node::SetLocalPosition(Vec2 p) { SetAnchoredPosition(p - AnchorReference()); }

Vec2 Node::Position() const {
    // The translation of the matrix is where the local origin, the pivot, lands in the world.
    const Affine2D m = LocalToWorld();
    return {m.tx, m.ty};
}

void Node::SetPosition(Vec2 worldPosition) {
    const Vec2 local = _parent ? _parent->InverseTransformPoint(worldPosition) : worldPosition;
    // Under a parent scaled to zero no local position gives that world position.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return;
    SetLocalPosition(local);
}

float Node::Rotation() const {
    float degrees = 0;
    // A plain sum of angles up to the root: it is not wrapped to 360 and takes no account of
    // mirroring by negative scales.
    for (const Node* n = this; n; n = n->_parent) degrees += n->_localRotation;
    return degrees;
}

Vec2 Node::LossyScale() const {
    Vec2 scale{1, 1};
    // Multiplies per axis and ignores rotations, so under a rotated parent with unequal scales it
    // only approximates the true world scale.
    for (const Node* n = this; n; n = n->_parent) scale = scale * n->_localScale;
    return scale;
}

Affine2D Node::LocalToParent() const { return Affine2D::TRS(LocalPosition(), _localRotation, _localScale); }

// The parent's matrix stands on the left, so a point goes through this node's transform first and
// the root's last.
Affine2D Node::LocalToWorld() const { return _parent ? _parent->LocalToWorld() * LocalToParent() : LocalToParent(); }

Affine2D Node::WorldToLocal() const { return LocalToWorld().Inverse(); }

Rect Node::WorldRect() const {
    const Affine2D m = LocalToWorld();
    const Rect r = LocalRect();
    // Rotation or negative scale can make any corner the outermost, so all four are transformed
    // and bounded; a 10 x 10 square turned by 45 degrees gives about 14.1 x 14.1.
    const Vec2 corners[] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x, r.y + r.height}),
                            m.Apply({r.x + r.width, r.y + r.height})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
