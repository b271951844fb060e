/*
 * Runs a frame by advancing the clock and then calling component hooks, scheduled calls, routines
 * and tweens in a fixed order, with the phase events fired in between. Components are gathered by
 * walking the loaded scene trees into a list of raw pointers, and each one's state is checked
 * again just before its hook runs. Destruction and Awake are deferred through two queues: the
 * first is drained near the end of Tick, the second when the outermost construction scope closes.
 * Engines stack, each one remembering the engine it replaced as current.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenRegistry.h"

namespace engine {
namespace {

Engine* current = nullptr;

// Testing ActiveSelf is enough: the walk stops at an inactive node, so its descendants are not
// reached.
void CollectFrom(const Node* node, std::vector<Component*>& out) {
    if (!node->ActiveSelf()) return;
    for (const auto& c : node->Components())
        if (c->Enabled()) out.push_back(c.get());
    for (const auto& child : node->Children()) CollectFrom(child.get(), out);
}

}  // namespace

namespace {
std::uint64_t NextRunId() {
    static std::uint64_t last = 0;
    return ++last;
}
}  // namespace

Engine::Engine()
    : _scenes(std::make_unique<SceneManager>()),
      _tweens(std::make_unique<TweenRegistry>()),
      _previous(current),
      _runId(NextRunId()) {
    current = this;
}

// Engines must be destroyed in reverse order of creation, since each hands `current` back to the
// one it replaced.
Engine::~Engine() {
    // Teardown runs with this engine current, so components can still reach it.
    Engine* outer = _previous;
    current = this;
    _scenes->UnloadAll();
    _tweens->KillAll();
    _routines.Clear();
    // The scenes go first, while the scheduler, routines and tweens that ForgetComponent uses
    // still exist.
    _scenes.reset();
    current = outer;
}

Engine& Engine::Current() {
    if (!current) {
        Log::Error("The engine was used before one was created");
        throw std::logic_error("no current engine");
    }
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

std::vector<Component*> Engine::CollectActiveComponents() const {
    std::vector<Component*> out;
    for (Scene* scene : _scenes->LoadedScenes()) CollectFrom(scene->Root(), out);
    return out;
}

void Engine::Tick(float unscaledDt) {
    _time.Advance(unscaledDt);

    inputPhase.Invoke();

    // Collected first: components added during the pass start in the next frame.
    const std::vector<Component*> components = CollectActiveComponents();
    for (Component* c : components)
        if (!c->HasStarted() && c->IsActiveAndEnabled()) c->RunStart();
    // State is tested per component, because an earlier hook in this pass may have disabled it or
    // deactivated its node.
    for (Component* c : components)
        if (c->HasStarted() && c->IsActiveAndEnabled()) c->RunUpdate();

    _scheduler.RunDue(_time.time);
    _routines.Step(false);
    pollPhase.Invoke();

    _tweens->Update(_time.deltaTime, _time.unscaledDeltaTime);

    // Collected again, so a started component whose node was activated during the frame is
    // included; one added this frame has not started and is skipped.
    for (Component* c : CollectActiveComponents())
        if (c->HasStarted() && c->IsActiveAndEnabled()) c->RunLateUpdate();
    layoutPhase.Invoke();
    renderPhase.Invoke();
    _routines.Step(true);

    ProcessDestroyQueue();
    _scenes->ProcessPendingLoad();
    frameEndPhase.Invoke();
}

// A delayed destruction counts only once it is due; until then SecondsUntilNextCall reports it.
bool Engine::IsBusy() const {
    return !_tweens->Empty() || _routines.NeedsEveryFrame() || _scenes->HasPendingLoad() ||
           std::ranges::any_of(_busyWhile, [](const auto& entry) { return entry.second(); }) ||
           std::ranges::any_of(_destroyQueue, [this](const PendingDestroy& d) { return d.dueScaled <= _time.time; });
}

// Scaled due times are converted to unscaled seconds: due at 12 with the clock at 10 and a time
// scale of 0.5 gives (12 - 10) / 0.5 = 4. An overdue call gives 0. With time stopped only the
// routines' answer counts, which also avoids dividing by zero.
std::optional<double> Engine::SecondsUntilNextCall() const {
    std::optional<double> next = _routines.SecondsUntilTimedWait(_time);
    if (_time.timeScale <= 0) return next;
    std::optional<double> scaledDue = _scheduler.NextDue();
    for (const PendingDestroy& d : _destroyQueue)
        if (!scaledDue || d.dueScaled < *scaledDue) scaledDue = d.dueScaled;
    if (scaledDue) {
        const double seconds = std::max(0.0, (*scaledDue - _time.time) / _time.timeScale);
        if (!next || seconds < *next) next = seconds;
    }
    return next;
}

void Engine::QueueDestroy(std::weak_ptr<Node> node, float delay) {
    _destroyQueue.push_back({std::move(node), _time.time + std::max(0.f, delay)});
}

void Engine::ProcessDestroyQueue() {
    // OnDestroy may destroy more nodes; those due now go in the same pass.
    for (;;) {
        std::vector<std::shared_ptr<Node>> due;
        // Due entries leave the queue before any node is destroyed, because DestroyNow can lead to
        // QueueDestroy and change this vector. Entries whose node is already gone are dropped.
        std::erase_if(_destroyQueue, [&](const PendingDestroy& d) {
            if (d.dueScaled > _time.time) return false;
            if (auto n = d.node.lock()) due.push_back(std::move(n));
            return true;
        });
        if (due.empty()) return;
        // The strong references keep each node alive through the batch; one already torn down with
        // its ancestor, or queued twice, returns at once from DestroyNow.
        for (const auto& n : due) n->DestroyNow();
    }
}

void Engine::BeginConstruction() { ++_constructionDepth; }

void Engine::EndConstruction() {
    if (_constructionDepth == 0) return;
    if (_constructionDepth > 1) {
        --_constructionDepth;
        return;
    }
    // The scope stays open while the queue drains: whatever the hooks build (another
    // template, a component added in Awake) joins the queue and wakes in this same pass.
    for (std::size_t i = 0; i < _awakeQueue.size(); ++i) {
        // Read by index, since a hook may append to the queue and reallocate it.
        Component* c = _awakeQueue[i];
        if (!c) continue;  // destroyed while queued
        // Cleared before the hooks run, so that a component skipped below can be queued again
        // later.
        c->_awakeQueued = false;
        Node* node = c->GetNode();
        if (!node || !node->ActiveInHierarchy()) continue;  // wakes when its node is activated
        c->RunAwake();
        if (c->IsActiveAndEnabled()) c->RunEnable();
    }
    _awakeQueue.clear();
    _constructionDepth = 0;
}

void Engine::QueueAwake(Component* component) {
    if (component->_awakeQueued) return;
    component->_awakeQueued = true;
    _awakeQueue.push_back(component);
}

void Engine::ForgetComponent(Component* component) {
    _scheduler.Cancel(component);
    _routines.StopAll(component);
    if (_tweens) _tweens->Kill(static_cast<const void*>(component));
    if (component->_awakeQueued) {
        // The slot is nulled rather than erased, so the index in EndConstruction's loop still
        // points at the right entry if this happens while the queue drains.
        std::ranges::replace(_awakeQueue, component, static_cast<Component*>(nullptr));
        component->_awakeQueued = false;
    }
}

void Engine::ForgetNode(Node* node) {
    if (_tweens) _tweens->Kill(static_cast<const void*>(node));
}

}  // namespace engine
