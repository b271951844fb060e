/*
 * Hands out one sprite per picture of the set, made on first request and shared while something
 * still holds it.
 */
#include "engine/ui/SpriteAtlas.h"

#include <utility>

namespace engine {

SpriteAtlas::SpriteAtlas(std::string name, std::vector<SpritePtr> pictures)
    : _name(std::move(name)), _pictures(std::move(pictures)), _members(_pictures.size()), _id(Sprite::NextId()) {}

SpriteAtlasPtr SpriteAtlas::Make(std::string name, std::vector<SpritePtr> pictures) {
    return std::make_shared<SpriteAtlas>(std::move(name), std::move(pictures));
}

SpritePtr SpriteAtlas::Member(std::size_t index) const {
    if (index >= _pictures.size() || !_pictures[index]) return nullptr;
    if (SpritePtr alive = _members[index].lock()) return alive;
    SpritePtr member = Sprite::InAtlas(shared_from_this(), index);
    // Kept weak: the member owns the atlas, so a strong pointer here would be a cycle that frees
    // neither.
    _members[index] = member;
    return member;
}

}  // namespace engine
