/*
 * Builds the endless win dances out of tweens. Play first finishes the tweens still running on the
 * cards, then makes a Dance, whose constructor creates the pivot, and Choreograph sets up the
 * chosen variant on it. Approach sends the cards off one by one, and each card's completion
 * callback moves it under the pivot and starts its loops. The Dance is gone when Play returns
 * while the tweens run on, so the callbacks hold nodes and plain values, not the Dance.
 */
#include "game/play/WinAnimation.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenRegistry.h"

using engine::Ease;
using engine::LoopType;
using engine::Node;
using engine::TweenPtr;
using engine::Vec2;

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// To the end value and back, for ever, sine in and out.
TweenPtr BackAndForth(TweenPtr tween) {
    tween->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::InOutSine);
    return tween;
}

// A turn by `degrees` from the angle the node has when it starts.
TweenPtr TurnBy(Node* node, float degrees, float duration) {
    TweenPtr turn = engine::DOLocalRotate(node, degrees, duration);
    turn->SetRelative();
    return turn;
}

// A continuous turn by `degrees` every `period` seconds.
void Spin(Node* node, float degrees, float period) { TurnBy(node, degrees, period)->SetEase(Ease::Linear)->SetLoops(-1); }

// Angle 0 straight above the pivot, growing clockwise.
Vec2 Polar(float radius, float angle) { return {radius * std::sin(angle), radius * std::cos(angle)}; }

using Motions = std::function<void(Node* card, int index)>;

// Borrows the card list by reference, so the vector must outlive this object; Play keeps both
// alive just long enough to start the tweens.
class Dance {
public:
    Dance(const std::vector<Node*>& cards, Node* layer) : _cards(cards), _layer(layer) {
        pivot = layer->CreateChild("Rotating Parent");
        pivot->SetLocalPosition({0, 0});
    }

    void PivotAt(Vec2 at) { pivot->SetLocalPosition(at); }
    // `y` is the other end of the swing, not a distance: after PivotAt({0, 150}), a bob to -150
    // moves between 150 and -150. PivotAt therefore comes first.
    void PivotBob(float y, float duration) { BackAndForth(engine::DOLocalMoveY(pivot, y, duration)); }
    void PivotSpin(float degrees, float period) { Spin(pivot, degrees, period); }
    float LayerHeight() const { return _layer->Size().y; }

    // Card i leaves after i × step; on arrival it goes under the pivot, behind the cards
    // already there, and starts its endless motions.
    void Approach(Vec2 point, float duration, float step, Motions motions) {
        for (int i = 0; i < static_cast<int>(_cards.size()); ++i) {
            Node* card = _cards[i];
            // A copy of the pointer, because capturing `this` to reach `pivot` would leave the
            // callback with a dead Dance.
            Node* joins = pivot;
            // With a step of 0.1 s and a duration of 0.25 s, card 51 leaves at 5.1 s and arrives
            // at 5.35 s, long after the first cards have begun to dance.
            engine::DOLocalMove(card, point, duration)
                ->SetDelay(static_cast<float>(i) * step)
                ->SetEase(Ease::InOutSine)
                ->OnComplete([card, joins, i, motions] {
                    // The card's local coordinates are the pivot's from here on, so the motions
                    // must start after this: their end values are meant in the pivot's space.
                    card->SetParent(joins, true);
                    card->SetSiblingIndex(0);
                    motions(card, i);
                });
        }
    }

    Node* pivot;

private:
    const std::vector<Node*>& _cards;
    Node* _layer;
};

// Out along the card's ray, then breathing in and out on it for ever.
void RayMotions(Node* card, float angle) {
    engine::DOLocalMove(card, Polar(230, angle), 0.5f)->SetEase(Ease::InOutSine)->OnComplete([card, angle] {
        // Chained to the end of the outward move, since both tweens drive the same position. The
        // swing then runs between radius 230 and radius 100, 0.75 s each way.
        BackAndForth(engine::DOLocalMove(card, Polar(100, angle), 0.75f));
    });
}

// The cases have to cover 0 to VARIANTS_COUNT - 1, the range ChooseVariant draws from. Any other
// number is logged and starts no motion, so the cards stay where they are.
void Choreograph(int variant, Dance& d) {
    switch (variant) {
        case 0:
            d.PivotAt({0, 150});
            d.PivotBob(-150, 1.5f);
            d.Approach({-200, 0}, 0.25f, 0.1f, [](Node* c, int) {
                // Just x and the angle are driven here; the up and down comes from the pivot's
                // bob.
                BackAndForth(engine::DOLocalMoveX(c, 200, 2));
                Spin(c, 360, 2);
            });
            break;
        case 1:
            d.PivotAt({0, 150});
            d.PivotSpin(-360, 10);
            d.PivotBob(-150, 1.5f);
            d.Approach({200, -100}, 0.25f, 0.1f, [](Node* c, int) {
                // x and y take 2 s and 3 s one way, so there and back is 4 s and 6 s, and a card's
                // path in the pivot's space repeats every 12 s.
                BackAndForth(engine::DOLocalMoveX(c, -200, 2));
                BackAndForth(engine::DOLocalMoveY(c, 100, 3));
                Spin(c, 360, 2);
            });
            break;
        case 2:
            d.PivotAt({0, -50});
            d.PivotSpin(-360, 5);
            d.PivotBob(50, 2);
            d.Approach({150, -150}, 0.25f, 0.1f, [](Node* c, int) {
                BackAndForth(engine::DOLocalMoveX(c, -150, 3));
                BackAndForth(engine::DOLocalMoveY(c, 150, 2));
                Spin(c, 360, 1.5f);
            });
            break;
        case 3:
            d.PivotAt({0, -100});
            d.PivotSpin(-360, 3);
            d.PivotBob(100, 3);
            // All 52 cards leave within 3 s.
            d.Approach({0, -200}, 0.25f, 3.0f / 52, [](Node* c, int) {
                BackAndForth(engine::DOScale(c, 1.5f * c->LocalScale().x, 1.5f));  // over the table's card size
                Spin(c, 360, 3);
            });
            break;
        case 4:
            d.Approach({0, 0}, 0.25f, 0.1f, [](Node* c, int i) {
                // Card 13 gets 13 × kTurn / 52, a quarter turn, so it swings between the pivot and
                // (230, 0). The 52 cards together fill the circle evenly.
                BackAndForth(engine::DOLocalMove(c, Polar(230, static_cast<float>(i) * kTurn / 52), 1.25f));
                Spin(c, 360, 3);
            });
            break;
        case 5:
            // Eight rays, 45 degrees apart: cards 0, 8, 16 and so on share one and follow each
            // other at 0.8 s. As 52 = 6 × 8 + 4, the first four rays carry seven cards and the
            // others six.
            d.Approach({0, 0}, 0.25f, 0.1f, [](Node* c, int i) { RayMotions(c, static_cast<float>(i) * kTurn / 8); });
            break;
        case 6:
            d.PivotSpin(-360, 10);
            // mod 51: the last card shares the first card's ray.
            d.Approach({0, 0}, 0.25f, 0.1f, [](Node* c, int i) {
                RayMotions(c, static_cast<float>(i % 51) * kTurn / 52);
                // Incremental goes on from the angle the last round reached (90, 180, 270
                // degrees), where a plain restart would snap back. The easing makes the card slow
                // down at every quarter turn.
                TurnBy(c, 90, 2.5f)->SetEase(Ease::InOutSine)->SetLoops(-1, LoopType::Incremental);
            });
            break;
        case 7: {
            // Taken from the layer so that the swing fits its height: a layer 1000 high gives 300,
            // and the cards move between 300 and -300.
            const float h = 0.3f * d.LayerHeight();
            d.Approach({-230, h}, 0.5f, 0.1f, [h](Node* c, int) {
                BackAndForth(engine::DOLocalMoveX(c, 230, 1));
                BackAndForth(engine::DOLocalMoveY(c, -h, 3.333f));
            });
            break;
        }
        case 8:
            // Unlike PivotSpin, this turns the pivot once round in 5 s and then back again,
            // slowing at both ends.
            BackAndForth(TurnBy(d.pivot, 360, 5));
            d.Approach({-200, 200}, 0.5f, 0.1f, [](Node* c, int) {
                BackAndForth(engine::DOLocalMoveX(c, 200, 1));
                BackAndForth(engine::DOLocalMoveY(c, -200, 3.333f));
                BackAndForth(TurnBy(c, 90, 1));
            });
            break;
        default:
            engine::Log::Error("[WinAnimation Error!] no variant " + std::to_string(variant));
    }
}

}  // namespace

int WinAnimation::ChooseVariant(int previous) {
    // Starting from `previous` forces at least one draw. A value outside the range, such as -1,
    // accepts the first draw.
    int variant = previous;
    while (variant == previous) variant = engine::Random::Range(0, VARIANTS_COUNT);
    return variant;
}

// The running tweens are completed before Choreograph, as doing it afterwards would also hit the
// approach moves just started.
Node* WinAnimation::Play(int variant, const std::vector<Node*>& cards, Node* layer) {
    // A flight or re-spacing still running would fight the dance.
    for (Node* card : cards) engine::TweenRegistry::Current().Complete(static_cast<const void*>(card));
    Dance dance(cards, layer);
    Choreograph(variant, dance);
    return dance.pivot;
}
