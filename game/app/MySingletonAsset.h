/*
 * Gives each asset class T one shared object, built on first use. Instance() asks Resources for it
 * under the type's name, stores a default-built T when that yields none, then runs the one-time
 * OnInitialized hook through Initialize(). The pointer is static per T, while the initialised flag
 * belongs to the object. Unload() drops just this pointer: Resources keeps its own reference until
 * UnloadAll(), and until then a reload returns the same object, already initialised.
 */
#pragma once
// Base of configuration assets: loaded from the application's resources on first access
// and initialised once (the flag lives on the asset object).
#include <filesystem>
#include <memory>
#include <string>

#include "game/app/MyUtil.h"
#include "game/app/Resources.h"

template <class T>
class MySingletonAsset {
public:
    static inline const std::string DEFAULT_DATA_FOLDER = "Data";
    static inline const std::string DEFAULT_DATA_SUBFOLDER = "";

    virtual ~MySingletonAsset() = default;

    static T* Instance() {
        if (!_instance) {
            _instance = Resources::Load<T>(ResourceFilePath());
            if (!_instance) {
                // The default object built below is stored too, so this is logged once, and
                // Resources is not asked again until Unload().
                MyUtil::PrintLogMessage("Missing configuration asset " + ResourceFilePath(),
                                        MyUtil::LogMessageType::Error, MyUtil::LoggingMode::Errors,
                                        T::TypeName);
                _instance = std::make_shared<T>();
            }
        }
        _instance->Initialize();
        return _instance.get();
    }

    void Initialize() {
        if (_initialized) return;
        // Set before the hook runs, so an OnInitialized() that calls Instance() gets the object
        // back instead of recursing.
        _initialized = true;
        OnInitialized();
    }
    virtual void OnInitialized() {}

    static std::string ResourceFilePath() { return WithSubfolder(T::TypeName); }
    static std::string AssetConfigPath() {
        std::filesystem::path folder(DEFAULT_DATA_FOLDER);
        if (!DEFAULT_DATA_SUBFOLDER.empty()) folder /= DEFAULT_DATA_SUBFOLDER;
        return folder.string();
    }

    // Drops the loaded asset (a new engine run loads it again).
    static void Unload() { _instance.reset(); }

private:
    static std::string WithSubfolder(const std::string& name) {
        if (DEFAULT_DATA_SUBFOLDER.empty()) return name;
        return (std::filesystem::path(DEFAULT_DATA_SUBFOLDER) / name).string();
    }
    static inline std::shared_ptr<T> _instance;
    bool _initialized = false;
};
