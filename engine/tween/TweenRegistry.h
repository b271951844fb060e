#pragma once
// The engine's running tweens, and the questions other code asks of them by tag or target:
// is any running, complete them all (jump to the end and run completion steps), kill them all.
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Tween;

class TweenRegistry {
public:
    static TweenRegistry& Current();  // the current engine's registry

    void Add(std::shared_ptr<Tween> tween);
    void Remove(const Tween* tween);
    // Advances every tween on its own clock; finished tweens leave the registry.
    void Update(float scaledDt, float unscaledDt);

    bool IsTweening(std::string_view tag) const;
    int Complete(std::string_view tag);
    int Kill(std::string_view tag, bool complete = false);
    bool IsTweening(const void* target) const;
    int Complete(const void* target);
    int Kill(const void* target, bool complete = false);
    void KillAll();

    std::size_t Count() const { return _tweens.size(); }
    bool Empty() const { return _tweens.empty(); }

private:
    std::vector<std::shared_ptr<Tween>> _tweens;
};

}  // namespace engine
