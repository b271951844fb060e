#pragma once
// Tween shortcuts on a node's transform. Each tween targets the node, so it is killed when
// the node is destroyed and can be found with the registry's target queries.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Node;

TweenPtr DOMove(Node* node, Vec2 worldPosition, float duration);
TweenPtr DOMoveX(Node* node, float worldX, float duration);
TweenPtr DOMoveY(Node* node, float worldY, float duration);
TweenPtr DOLocalMove(Node* node, Vec2 localPosition, float duration);
TweenPtr DOLocalMoveX(Node* node, float localX, float duration);
TweenPtr DOLocalMoveY(Node* node, float localY, float duration);
TweenPtr DOAnchorPos(Node* node, Vec2 anchoredPosition, float duration);
TweenPtr DOScale(Node* node, Vec2 scale, float duration);
TweenPtr DOScale(Node* node, float uniformScale, float duration);
// World rotation in degrees, straight from the start value to the end value (no shortest
// path); with SetRelative() it turns by that many degrees.
TweenPtr DORotate(Node* node, float degrees, float duration);
// The same in the parent's space: a node turning inside a turning parent.
TweenPtr DOLocalRotate(Node* node, float degrees, float duration);
TweenPtr DOSizeDelta(Node* node, Vec2 sizeDelta, float duration);

}  // namespace engine
