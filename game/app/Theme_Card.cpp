/*
 * Connects card designs to their configured and owned lists, and serves single faces from an atlas
 * that is built on demand and shared through a weak pointer.
 */
#include "game/app/Theme_Card.h"

#include "game/app/GDManager.h"
#include "game/app/GameConfig.h"

const std::vector<std::shared_ptr<Theme_Card>>& Theme_Card::Configured() { return GameConfig::Instance()->cardsThemes; }

std::vector<std::string>& Theme_Card::OwnedNames() { return GDManager::Instance()->unlockedThemes_Cards; }

engine::SpritePtr Theme_Card::CardFace(int index) const {
    if (index < 0 || index >= static_cast<int>(cardSprites.size())) return nullptr;
    // The local shared pointer keeps the atlas alive until the member has been fetched.
    engine::SpriteAtlasPtr faces = _faces.lock();
    if (!faces) {
        // Only the sizes are read here; the renderer decodes the faces when it packs them.
        std::vector<engine::SpritePtr> pictures;
        pictures.reserve(cardSprites.size());
        // Loaded in cardSprites order, since the index passed to Member() below is the picture
        // index.
        for (const ThemePicture& face : cardSprites) pictures.push_back(engine::Sprite::Load(face.Path()));
        faces = engine::SpriteAtlas::Make(name, std::move(pictures));
        _faces = faces;
    }
    return faces->Member(static_cast<std::size_t>(index));
}
