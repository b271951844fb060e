#pragma once
// Pictures of one set (the faces of a card design) that renderers pack side by side into one
// texture at the size they are drawn: a table of cards then needs one texture and one upload
// instead of one a picture. Each member is a Sprite of its own size, so whatever shows it
// lays it out as any picture.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {

class SpriteAtlas : public std::enable_shared_from_this<SpriteAtlas> {
public:
    // `pictures` may hold none for a picture that could not be read; its member is none too.
    static std::shared_ptr<const SpriteAtlas> Make(std::string name, std::vector<SpritePtr> pictures);

    const std::string& Name() const { return _name; }
    const std::vector<SpritePtr>& Pictures() const { return _pictures; }
    std::uint64_t Id() const { return _id; }
    // The picture at `index` as a rectangle of the atlas: the same sprite while anything holds
    // it, and the atlas lives as long as any of its members.
    SpritePtr Member(std::size_t index) const;

    SpriteAtlas(std::string name, std::vector<SpritePtr> pictures);

private:
    std::string _name;
    std::vector<SpritePtr> _pictures;
    mutable std::vector<std::weak_ptr<const Sprite>> _members;
    std::uint64_t _id;
};

using SpriteAtlasPtr = std::shared_ptr<const SpriteAtlas>;

}  // namespace engine
