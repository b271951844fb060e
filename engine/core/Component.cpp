/*
 * Delivers the lifecycle hooks and passes a component's calls and routines to the engine's queues
 * under its own pointer. The Run functions for one-off and paired hooks set a state flag before
 * calling the hook, which keeps it from being delivered twice, and an exception from a hook is
 * logged, not passed on. Update and LateUpdate have no flag and run each time they are asked for.
 */
#include "engine/core/Component.h"

#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A failing hook is logged and the frame goes on, as players would rather keep playing.
template <class F>
void Guarded(const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(hook) + " threw: " + e.what());
    } catch (...) {
        Log::Error(std::string(hook) + " threw an unknown exception");
    }
}

}  // namespace

Component::~Component() {
    // A component freed without the end-of-frame removal (a free node dropped by its owner,
    // engine shutdown) must leave no calls, routines or tweens behind.
    if (Engine::HasCurrent()) Engine::Current().ForgetComponent(this);
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (Engine::HasCurrent()) Engine::Current().MarkDirty();
    // A component that has not woken, is destroyed or sits in an inactive tree only records the
    // flag here and gets no hook.
    if (!_awoken || _destroyed || !_node || !_node->ActiveInHierarchy()) return;
    if (enabled)
        RunEnable();
    else
        RunDisable();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _node && _node->ActiveInHierarchy();
}

void Component::RegisterMethod(std::string name, std::function<void()> method) {
    // Registering a name again replaces its method.
    _methods[std::move(name)] = std::move(method);
}

void Component::Invoke(const std::string& name, float delay) { InvokeRepeating(name, delay, -1); }

void Component::InvokeRepeating(const std::string& name, float delay, float repeatRate) {
    auto it = _methods.find(name);
    if (it == _methods.end()) {
        Log::Error("Invoke: no method named \"" + name + "\" is registered");
        return;
    }
    Engine& engine = Engine::Current();
    // At scaled time 12 a delay of 0.5 is due at 12.5. The -1 from Invoke makes it a single call.
    engine.Calls().Add(this, name, it->second, engine.Clock().time + delay, repeatRate);
}

void Component::CancelInvoke() { Engine::Current().Calls().Cancel(this); }
void Component::CancelInvoke(std::string_view name) { Engine::Current().Calls().Cancel(this, name); }
bool Component::IsInvoking() const { return Engine::Current().Calls().IsInvoking(this); }
bool Component::IsInvoking(std::string_view name) const { return Engine::Current().Calls().IsInvoking(this, name); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!_node || !_node->ActiveInHierarchy() || _destroyed) {
        Log::Error("A routine cannot start on an inactive or destroyed node" +
                   (_node ? " (" + _node->Path() + ")" : std::string()));
        return {};
    }
    return Engine::Current().Routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) { Engine::Current().Routines().Stop(handle); }
void Component::StopAllCoroutines() { Engine::Current().Routines().StopAll(this); }

void Component::RunAwake() {
    if (_awoken || _destroyed) return;
    // Set first, so an Awake that throws counts as done and is not run again.
    _awoken = true;
    Guarded("Awake", [this] { Awake(); });
}

void Component::RunEnable() {
    if (_enabledCalled || _destroyed) return;
    // Pairs the hooks: OnEnable cannot come twice without an OnDisable between them.
    _enabledCalled = true;
    Guarded("OnEnable", [this] { OnEnable(); });
}

void Component::RunDisable() {
    // A component that never got OnEnable gets no OnDisable either.
    if (!_enabledCalled) return;
    _enabledCalled = false;
    Guarded("OnDisable", [this] { OnDisable(); });
}

void Component::RunStart() {
    if (_started || _destroyed) return;
    _started = true;
    Guarded("Start", [this] { Start(); });
}

void Component::RunUpdate() { Guarded("Update", [this] { Update(); }); }
void Component::RunLateUpdate() { Guarded("LateUpdate", [this] { LateUpdate(); }); }

void Component::RunDestroy() {
    if (_destroyed) return;
    // OnDisable runs while the component does not yet count as destroyed. The flag is set before
    // OnDestroy, so a hook that enables the component again there cannot bring on another
    // OnEnable.
    RunDisable();
    _destroyed = true;
    if (_awoken) Guarded("OnDestroy", [this] { OnDestroy(); });
}

}  // namespace engine
