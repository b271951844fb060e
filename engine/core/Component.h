#pragma once
// Behaviour attached to a node. The engine calls the lifecycle hooks: Awake when created
// (or first activated), OnEnable/OnDisable with the active state, Start before the first
// Update, Update and LateUpdate every frame while active, OnDestroy when the node goes.
// Scheduled calls and routines belong to their component and end with it.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Node;
class Routine;
class RoutineHandle;

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node* GetNode() const { return _node; }
    // Shorthands for the node's own component lookups.
    template <class T> T* GetComponent() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return _started; }
    bool HasAwoken() const { return _awoken; }

    // ---- calls by name on scaled time ----
    // A component makes a method callable by name by registering it (usually in its constructor).
    // Calls run while the node is inactive too and end with the component; a name that is not
    // registered is logged. A repeat rate <= 0 calls once.
    void RegisterMethod(std::string name, std::function<void()> method);
    void Invoke(const std::string& name, float delay);
    void InvokeRepeating(const std::string& name, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    // ---- routines ----
    // Runs the routine at once up to its first wait, then once a frame as its waits allow.
    // Routines need an active node: they stop when it becomes inactive, and one started on
    // an inactive node is refused with a log line.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Engine;
    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void RunDestroy();  // OnDisable if enabled, then OnDestroy if it ever woke

    Node* _node = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledCalled = false;  // OnEnable delivered and not yet matched by OnDisable
    bool _started = false;
    bool _destroyed = false;
    bool _awakeQueued = false;  // waiting for the end of a construction scope
    std::map<std::string, std::function<void()>, std::less<>> _methods;
};

}  // namespace engine

// Node.h completes the component lookups declared above.
#include "engine/core/Node.h"
