#pragma once
// One engine instance drives one run of the game (or one test). Tick(dt) runs one frame:
//  1. clocks advance;
//  2. queued input is dispatched (inputPhase);
//  3. Start() of components that have not started, then Update() of every active component;
//  4. scheduled calls that are due, routines whose wait is over, web requests (pollPhase);
//  5. tweens advance;
//  6. LateUpdate(); rendering (renderPhase); routines waiting for the end of the frame;
//  7. nodes destroyed during the frame are removed, a requested screen load happens, then
//     frameEndPhase (changes that must wait for a frame's end, like the modal stack's).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class Node;
class TweenRegistry;

class Engine {
public:
    Engine();  // becomes the current engine
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();
    // Distinct for every engine of the process, even one built where an old one stood.
    std::uint64_t RunId() const { return _runId; }

    void Tick(float unscaledDt);

    Time::State& Clock() { return _time; }
    SceneManager& Scenes() { return *_scenes; }
    Scheduler& Calls() { return _scheduler; }
    RoutineRunner& Routines() { return _routines; }
    TweenRegistry& Tweens() { return *_tweens; }

    // Hooks for the layers above the core; each runs at its place in the frame.
    Event<> inputPhase;
    Event<> pollPhase;
    Event<> layoutPhase;  // after LateUpdate, before rendering
    Event<> renderPhase;
    Event<> frameEndPhase;  // last: after destruction and the screen load
    // The game's own way out (its quit question answered): the application ends after the frame.
    Event<> quitAsked;

    // ---- what the main loop needs to decide whether to draw or to sleep ----
    void MarkDirty() { _dirty = true; }
    bool IsDirty() const { return _dirty; }
    void ClearDirty() { _dirty = false; }
    // True while the engine must tick every frame: a tween runs, a routine waits for a frame,
    // the end of a frame or a condition, a destruction or a screen load is pending.
    bool IsBusy() const;
    // Work in flight outside the core (an open web request, a finger resting on the screen)
    // keeps the loop ticking while `condition` holds, until StopKeepingBusy with the token.
    using BusyToken = std::uint64_t;
    BusyToken KeepBusyWhile(std::function<bool()> condition) {
        _busyWhile.emplace(++_lastBusyToken, std::move(condition));
        return _lastBusyToken;
    }
    void StopKeepingBusy(BusyToken token) { _busyWhile.erase(token); }
    // Unscaled seconds until the next scheduled call, delayed destruction or routine waiting
    // for seconds is due, if any (those on scaled time count only while the time scale > 0).
    std::optional<double> SecondsUntilNextCall() const;

    // ---- destruction and construction (used by Node, Component and Template) ----
    void QueueDestroy(std::weak_ptr<Node> node, float delay);
    void BeginConstruction();
    void EndConstruction();
    bool Constructing() const { return _constructionDepth > 0; }
    // Awake and OnEnable of a component added inside a construction scope, delivered in
    // order of addition when the outermost scope ends.
    void QueueAwake(Component* component);
    // Removes every trace of a component being destroyed: calls, routines, tweens.
    void ForgetComponent(Component* component);
    void ForgetNode(Node* node);

private:
    // The loaded screens' active and enabled components, depth first (active screen first).
    std::vector<Component*> CollectActiveComponents() const;
    void ProcessDestroyQueue();

    Time::State _time;
    std::unique_ptr<SceneManager> _scenes;
    Scheduler _scheduler;
    RoutineRunner _routines;
    std::unique_ptr<TweenRegistry> _tweens;
    bool _dirty = true;
    int _constructionDepth = 0;
    std::vector<Component*> _awakeQueue;
    struct PendingDestroy {
        std::weak_ptr<Node> node;
        double dueScaled;
    };
    std::vector<PendingDestroy> _destroyQueue;
    std::map<BusyToken, std::function<bool()>> _busyWhile;
    BusyToken _lastBusyToken = 0;
    Engine* _previous = nullptr;
    std::uint64_t _runId;
};

}  // namespace engine
