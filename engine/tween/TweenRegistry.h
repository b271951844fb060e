#pragma once
// The engine's running tweens, and the questions other code asks of them by tag or target:
// is any running, complete them all (jump to the end and run completion steps), kill them all.
// The queries also reach the tweens inside sequences; one completed or killed that way is
// left alone by its sequence from then on. Commands work on a snapshot, so callbacks may
// create, complete or kill tweens while they run.
#include <functional>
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
    // Advances every tween on its own clock; finished tweens leave the registry. Tweens
    // added meanwhile take their first step in the next update.
    void Update(float scaledDt, float unscaledDt);

    bool IsTweening(std::string_view tag) const;
    int Complete(std::string_view tag);
    int Kill(std::string_view tag, bool complete = false);
    // A string literal is a tag, not a target.
    bool IsTweening(const char* tag) const { return IsTweening(std::string_view(tag)); }
    int Complete(const char* tag) { return Complete(std::string_view(tag)); }
    int Kill(const char* tag, bool complete = false) { return Kill(std::string_view(tag), complete); }
    bool IsTweening(const void* target) const;
    int Complete(const void* target);
    int Kill(const void* target, bool complete = false);
    void KillAll();

    std::size_t Count() const { return _tweens.size(); }
    bool Empty() const { return _tweens.empty(); }

private:
    using Match = std::function<bool(const Tween&)>;
    // Active tweens that match, with whether each is the content of a sequence.
    std::vector<std::pair<std::shared_ptr<Tween>, bool>> Matching(const Match& match) const;
    bool Any(const Match& match) const;
    int KillMatching(const Match& match, bool complete);
    void Sweep();  // drops the finished

    std::vector<std::shared_ptr<Tween>> _tweens;
};

}  // namespace engine
