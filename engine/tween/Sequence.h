#pragma once
// Tweens and callbacks laid out on one timeline. Tweens put into a sequence leave the
// registry; the sequence drives them. Completing the sequence completes all of them.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    static std::shared_ptr<Sequence> Create();  // registered, starts on the next advance

    Sequence* Append(TweenPtr tween);                      // after everything so far
    Sequence* Join(TweenPtr tween);                        // at the start of the last appended
    Sequence* Insert(float atTime, TweenPtr tween);
    Sequence* AppendInterval(float seconds);
    Sequence* PrependInterval(float seconds);
    Sequence* AppendCallback(std::function<void()> callback);
    Sequence* InsertCallback(float atTime, std::function<void()> callback);

    Sequence() : Tween(0) {}

protected:
    void Apply(float p, int loop) override;

private:
    struct Item {
        float start;
        TweenPtr tween;                  // or
        std::function<void()> callback;  // fired once when the timeline passes start
        bool fired = false;
    };
    void Place(float start, TweenPtr tween);
    void Extend(float end);
    std::vector<Item> _items;
    float _lastAppendStart = 0;
    float _position = 0;  // timeline seconds already applied
};

}  // namespace engine
