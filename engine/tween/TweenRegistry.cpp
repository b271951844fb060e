/*
 * Holds the shared list of running tweens, steps them once per update and answers searches by tag
 * or target. Tweens owned by a sequence are not stepped here, but searches still reach them
 * through ForEachChild. Completing and killing go through KillMatching, which collects its matches
 * first and sweeps the list afterwards. A tween's _registered flag has to change whenever it
 * enters or leaves the list.
 */
#include "engine/tween/TweenRegistry.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {

TweenRegistry& TweenRegistry::Current() { return Engine::Current().Tweens(); }

void TweenRegistry::Add(std::shared_ptr<Tween> tween) {
    // A flag instead of a search: a refresh of the table starts dozens of fades at once.
    if (!tween || tween->_registered) return;
    // Set before the move below, which leaves `tween` empty.
    tween->_registered = true;
    _tweens.push_back(std::move(tween));
}

void TweenRegistry::Remove(const Tween* tween) {
    std::erase_if(_tweens, [tween](const std::shared_ptr<Tween>& t) {
        if (t.get() != tween) return false;
        t->_registered = false;
        return true;
    });
}

void TweenRegistry::Update(float scaledDt, float unscaledDt) {
    // The copied pointers keep each tween alive and the loop valid while callbacks add to or
    // remove from _tweens.
    const auto snapshot = _tweens;
    for (const auto& t : snapshot)
        if (t->IsActive() && !t->_inSequence) t->Advance(t->_unscaled ? unscaledDt : scaledDt);
    Sweep();
}

void TweenRegistry::Sweep() {
    std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) {
        // A tween taken into a sequence also leaves, since its sequence drives it from then on.
        const bool leaves = !t->IsActive() || t->_inSequence;
        if (leaves) t->_registered = false;
        return leaves;
    });
}

std::vector<std::pair<std::shared_ptr<Tween>, bool>> TweenRegistry::Matching(const Match& match) const {
    std::vector<std::pair<std::shared_ptr<Tween>, bool>> out;
    // An inactive tween hides its contents too: the visit returns before reaching its children. A
    // parent is listed ahead of its children.
    std::function<void(Tween&, bool)> visit = [&](Tween& t, bool nested) {
        if (!t.IsActive()) return;
        if (match(t)) out.emplace_back(t.shared_from_this(), nested);
        t.ForEachChild([&](Tween& child) { visit(child, true); });
    };
    for (const auto& t : _tweens) visit(*t, false);
    return out;
}

bool TweenRegistry::Any(const Match& match) const { return !Matching(match).empty(); }

int TweenRegistry::KillMatching(const Match& match, bool complete) {
    int count = 0;
    for (const auto& [tween, nested] : Matching(match)) {
        if (!tween->IsActive()) continue;  // finished by an earlier one's callbacks
        if (complete) tween->Complete();
        // Inside a sequence it must also stay where it is now, whatever the sequence does.
        if (!complete || nested) tween->_killed = true;
        // Tweens that an earlier callback already finished are skipped above and not counted.
        ++count;
    }
    Sweep();
    return count;
}

bool TweenRegistry::IsTweening(std::string_view tag) const {
    return Any([tag](const Tween& t) { return t.Id() == tag; });
}

int TweenRegistry::Complete(std::string_view tag) { return Kill(tag, true); }

int TweenRegistry::Kill(std::string_view tag, bool complete) {
    // A copy: a callback may free the string the caller passed.
    const std::string id(tag);
    return KillMatching([id](const Tween& t) { return t.Id() == id; }, complete);
}

bool TweenRegistry::IsTweening(const void* target) const {
    return Any([target](const Tween& t) { return t.Target() == target; });
}

int TweenRegistry::Complete(const void* target) { return Kill(target, true); }

int TweenRegistry::Kill(const void* target, bool complete) {
    // Tweens without a target hold null, so a null argument would otherwise match all of them.
    if (!target) return 0;
    return KillMatching([target](const Tween& t) { return t.Target() == target; }, complete);
}

void TweenRegistry::KillAll() {
    const auto snapshot = _tweens;
    // The list is emptied before the flags are set, and no completion callback runs.
    _tweens.clear();
    for (const auto& t : snapshot) {
        t->_killed = true;
        t->_registered = false;
    }
}

}  // namespace engine
