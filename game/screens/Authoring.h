#pragma once
// Small building blocks for the authored screens: what an editor would place by hand.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine { class Node; class Image; class Button; }

namespace Authoring {

// A path below the content roots (generated or shipped); empty (logged) when none holds it.
std::string ContentPath(const std::string& relativePath);
// The picture at a path below the content roots.
engine::SpritePtr ContentSprite(const std::string& relativePath);
// The same picture cut for nine-slice drawing with these borders (pixels).
engine::SpritePtr ContentSprite(const std::string& relativePath, engine::SpriteBorder border);
// A sound of the content's sounds folder, decoded the first time it is asked for.
engine::AudioClipPtr ContentSound(const std::string& fileName);
// A track of the content's music folder, streamed as it plays.
engine::AudioClipPtr ContentMusic(const std::string& fileName);

// A node of the given size, centred on `anchor` of its parent and placed at `position`
// from that anchor.
engine::Node* Place(engine::Node* parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                    engine::Vec2 size);
engine::Node* Stretch(engine::Node* parent, const std::string& name);

engine::Image* AddImage(engine::Node* node, engine::SpritePtr sprite, engine::Color color = engine::Color::White(),
                        bool raycastTarget = true);
// A label that shows `text` (English) in the interface language and follows it.
engine::Text* AddText(engine::Node* node, const std::string& text, int fontSize, engine::Color color,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = false);
// A label whose text the code sets (numbers, names, texts already translated).
engine::Text* AddValueText(engine::Node* node, const std::string& text, int fontSize, engine::Color color,
                           engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = false);
// The keyboard's glowing frame, `outset` units outside its parent: a focus-frame picture
// drawn round a corner of `cornerRadius` pixels, tinted `color`, that takes no touches.
engine::Template FocusFrameTemplate(const std::string& name, const std::string& picture, float cornerRadius,
                                    float outset, engine::Color color);
// A tinted rounded button with an icon and a caption under it.
engine::Button* AddIconButton(engine::Node* parent, const std::string& name, engine::Vec2 anchor,
                              engine::Vec2 position, engine::Vec2 size, const std::string& icon,
                              const std::string& caption);

}  // namespace Authoring
