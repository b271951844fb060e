#pragma once
// Tweens and callbacks laid out on one timeline. Tweens put into a sequence leave the
// registry; the sequence drives them (the registry's tag and target queries still find them).
// Completing the sequence completes all of them and fires the callbacks not yet fired, once.
// A sequence eases linearly unless told otherwise; its loops rewind its contents.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    static std::shared_ptr<Sequence> Create();  // registered, starts on the next advance

    Sequence* Append(TweenPtr tween);                      // after everything so far
    Sequence* Join(TweenPtr tween);                        // at the start of the last one placed
    Sequence* Insert(float atTime, TweenPtr tween);
    Sequence* AppendInterval(float seconds);
    Sequence* PrependInterval(float seconds);
    Sequence* AppendCallback(std::function<void()> callback);
    Sequence* InsertCallback(float atTime, std::function<void()> callback);

    Sequence() : Tween(0) {}

protected:
    void Apply(float p, int loop) override;
    void OnLoopStart() override;
    void ForEachChild(const std::function<void(Tween&)>& visit) override;

private:
    struct Item {
        float start;
        TweenPtr tween;                  // or
        std::function<void()> callback;  // fired once when the timeline passes start
        bool fired = false;
    };
    void Place(Item item);  // keeps the items in timeline order
    void Extend(float end);
    std::vector<Item> _items;
    float _lastPlacedStart = 0;
};

}  // namespace engine
