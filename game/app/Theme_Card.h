#pragma once
// A card design the player can own and select: 52 faces indexed by a card's picture index.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/SpriteAtlas.h"
#include "game/app/ThemeBase.h"
#include "game/app/ThemePicture.h"

class Theme_Card : public ThemeBase<Theme_Card> {
public:
    ThemePicture designSprite;              // the theme's button in the design menu
    std::vector<ThemePicture> cardSprites;  // 52, by picture index

    // The face at a picture index as the table shows it: drawn from one atlas of the design's
    // faces, loaded with the first face asked for and freed once no card shows any.
    engine::SpritePtr CardFace(int index) const;
    bool FacesLoaded() const { return !_faces.expired(); }

    static const std::vector<std::shared_ptr<Theme_Card>>& Configured();
    static std::vector<std::string>& OwnedNames();

private:
    mutable std::weak_ptr<const engine::SpriteAtlas> _faces;
};
