#pragma once
// Screens registered by name. A load requested during a frame happens at the end of that
// frame; the old screen is destroyed, the new one built, then sceneLoaded is raised. Nodes
// marked to survive live in a persistent scene that is never unloaded.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine {

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void Register(std::string name, SceneBuilder builder);
    bool IsRegistered(const std::string& name) const;
    void LoadScene(std::string name);  // deferred to the end of the frame
    bool HasPendingLoad() const { return _pending.has_value(); }
    // Performs the requested load (the engine calls this at the end of a frame).
    void ProcessPendingLoad();

    Scene* ActiveScene() const { return _active.get(); }
    Scene& PersistentScene() { return *_persistent; }

    Event<Scene&> sceneLoaded;

    // The first component of class T in the loaded screens (active screen, then persistent).
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* s : LoadedScenes())
            if (auto* t = s->Root()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Scene* s : LoadedScenes()) {
            auto part = s->Root()->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }
    std::vector<Scene*> LoadedScenes() const;

    // Tears down both scenes (engine shutdown).
    void UnloadAll();

private:
    std::map<std::string, SceneBuilder> _builders;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::optional<std::string> _pending;
};

}  // namespace engine
