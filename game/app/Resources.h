#pragma once
// Assets shipped with the application, loaded by name. The authored content registers a
// factory for each asset; the first load builds it and later loads return the same object.
#include <functional>
#include <map>
#include <memory>
#include <string>

class Resources {
public:
    template <class T>
    static void Register(const std::string& name, std::function<std::shared_ptr<T>()> factory) {
        Factories()[name] = [factory] { return std::static_pointer_cast<void>(factory()); };
    }
    // The asset, or none when nothing of that name is registered.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& name) {
        auto& loaded = Loaded();
        if (auto it = loaded.find(name); it != loaded.end()) return std::static_pointer_cast<T>(it->second);
        auto f = Factories().find(name);
        if (f == Factories().end()) return nullptr;
        auto asset = f->second();
        loaded[name] = asset;
        return std::static_pointer_cast<T>(asset);
    }
    // Forgets built assets (a new engine run builds them again).
    static void UnloadAll() { Loaded().clear(); }

private:
    using Factory = std::function<std::shared_ptr<void>()>;
    static std::map<std::string, Factory>& Factories() { static std::map<std::string, Factory> f; return f; }
    static std::map<std::string, std::shared_ptr<void>>& Loaded() { static std::map<std::string, std::shared_ptr<void>> l; return l; }
};
