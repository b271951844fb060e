#pragma once
// A theme's picture named by its file: decoded when something shows it and freed once
// nothing does, so only the selected themes' pictures (and, while the design menu is open,
// its buttons) stay in memory.
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"

class ThemePicture {
public:
    ThemePicture() = default;
    explicit ThemePicture(std::string path) : _path(std::move(path)) {}

    // The decoded picture (shared with whatever shows it already); none, logged, when the
    // file cannot be read.
    engine::SpritePtr Load() const;
    // Whether the decoded picture is in memory now.
    bool IsLoaded() const { return !_loaded.expired(); }
    const std::string& Path() const { return _path; }

private:
    std::string _path;
    mutable std::weak_ptr<const engine::Sprite> _loaded;
};
