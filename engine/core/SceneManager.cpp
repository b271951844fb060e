/*
 * Keeps screen builders by name and swaps the active scene. LoadScene only notes the name;
 * ProcessPendingLoad later empties the old scene, makes a new one, runs its builder and raises
 * sceneLoaded. The persistent scene is untouched by loads and emptied only by UnloadAll.
 */
#include "engine/core/SceneManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Template.h"

namespace engine {
namespace {

// Runs the end-of-frame removal of every top-level node of a scene.
void DestroyContents(Scene& scene) {
    const auto children = scene.Root()->Children();
    for (const auto& child : children) child->DestroyNow();
}

}  // namespace

// Until the first load, nodes made top-level go to an empty, unnamed screen.
SceneManager::SceneManager() : _active(std::make_unique<Scene>("")), _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, SceneBuilder builder) { _builders[std::move(name)] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) const { return _builders.contains(name); }

void SceneManager::LoadScene(std::string name) {
    // Unknown names are refused here, so the lookup with at() during the load finds its builder.
    if (!IsRegistered(name)) {
        Log::Error("LoadScene: no screen named \"" + name + "\" is registered");
        return;
    }
    // A later request in the same frame replaces an earlier one.
    _pending = std::move(name);
}

void SceneManager::ProcessPendingLoad() {
    if (!_pending) return;
    const std::string name = std::move(*_pending);
    // Cleared before anything is destroyed or built, so a LoadScene call made by the builder or a
    // sceneLoaded listener is kept for the next call.
    _pending.reset();
    DestroyContents(*_active);
    _active = std::make_unique<Scene>(name);
    {
        ConstructionScope scope;
        try {
            _builders.at(name)(*_active);
        } catch (const std::exception& e) {
            // The partly built screen stays active, and sceneLoaded is still raised for it.
            Log::Error("Building the screen \"" + name + "\" failed: " + e.what());
        }
    }
    sceneLoaded.Invoke(*_active);
}

// The order matters to FindObjectOfType, which returns the first match.
std::vector<Scene*> SceneManager::LoadedScenes() const { return {_active.get(), _persistent.get()}; }

void SceneManager::UnloadAll() {
    _pending.reset();
    DestroyContents(*_active);
    DestroyContents(*_persistent);
}

}  // namespace engine
