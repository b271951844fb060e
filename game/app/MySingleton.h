#pragma once
// Base of the long-lived services: one instance per class, found in the loaded screens or
// created on first access, kept across screen changes, initialised once. After the instance
// has been destroyed (at shutdown) Instance() yields none. The static state belongs to one
// engine run, so a new engine (a new test) starts afresh.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"

template <class T>
class MySingleton : public engine::Component {
public:
    static T* Instance() {
        State& s = StateForCurrentEngine();
        if (s._alreadyDestroyed) return nullptr;
        if (!s._instance || s._node.expired() || s._node.lock()->IsDestroyed()) {
            auto& scenes = engine::Engine::Current().Scenes();
            T* found = scenes.template FindObjectOfType<T>(true);
            if (!found) {
                engine::Node* node = scenes.PersistentScene().Root()->CreateChild(T::TypeName);
                found = node->AddComponent<T>();
            }
            s._instance = found;
            s._node = found->GetNode()->Weak();
            found->GetNode()->Root()->DontDestroyOnLoad();
        }
        s._instance->Initialize();
        return s._instance;
    }

    void Initialize() {
        State& s = StateForCurrentEngine();
        if (s._initialized) return;
        s._initialized = true;
        OnInitialized();
    }

protected:
    virtual void OnInitialized() {}
    void OnDestroy() override {
        State& s = StateForCurrentEngine();
        if (s._instance == this) s._alreadyDestroyed = true;
    }

private:
    struct State {
        std::uint64_t _engineRun = 0;
        T* _instance = nullptr;
        std::weak_ptr<engine::Node> _node;
        bool _initialized = false;
        bool _alreadyDestroyed = false;
    };
    static State& StateForCurrentEngine() {
        static State state;
        const std::uint64_t run = engine::Engine::Current().RunId();
        if (state._engineRun != run) state = State{run, nullptr, {}, false, false};
        return state;
    }
};
