/*
 * Turns short calls into finished nodes, images, labels and content assets for the screen
 * builders. Asset functions resolve a relative path through ContentPath and hand the result to the
 * engine's loaders. Node functions create a child of the given parent and return it for the next
 * call, so AddIconButton is a chain of Place, AddImage and AddText. The decoded sounds are the one
 * thing kept between calls.
 */
#include "game/screens/Authoring.h"

#include <filesystem>
#include <map>

#include "engine/core/Node.h"
#include "engine/platform/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interface/LocalizedText.h"
#include "game/interface/FocusFrameMetrics.h"

namespace Authoring {

engine::SpritePtr ContentSprite(const std::string& relativePath) {
    return engine::Sprite::Load(ContentPath(relativePath));
}

engine::SpritePtr ContentSprite(const std::string& relativePath, engine::SpriteBorder border) {
    return engine::Sprite::Load(ContentPath(relativePath), border);
}

engine::AudioClipPtr ContentSound(const std::string& fileName) {
    // Decoded once for the run: every new game builds its screen again.
    static std::map<std::string, engine::AudioClipPtr> decoded;
    if (auto it = decoded.find(fileName); it != decoded.end()) return it->second;
    engine::AudioClipPtr clip = engine::AudioClip::Load(ContentPath("sounds/" + fileName));
    // A failed load is not stored, so the next request for that name tries again.
    if (clip) decoded.emplace(fileName, clip);
    return clip;
}

engine::AudioClipPtr ContentMusic(const std::string& fileName) {
    return engine::AudioClip::Stream(ContentPath("music/" + fileName));
}

std::string ContentPath(const std::string& relativePath) {
    // No match gives an empty string, which the functions above pass on to the loaders.
    return engine::Files::FindContent(relativePath).value_or(std::filesystem::path()).string();
}

engine::Node* Place(engine::Node* parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                    engine::Vec2 size) {
    engine::Node* n = parent->CreateChild(name);
    // The same anchor given twice ties the node to a point, so the size delta is its real size.
    // The centre pivot makes the position refer to the node's middle.
    n->SetAnchors(anchor, anchor);
    n->SetPivot({0.5f, 0.5f});
    n->SetSizeDelta(size);
    n->SetAnchoredPosition(position);
    return n;
}

engine::Node* Stretch(engine::Node* parent, const std::string& name) {
    engine::Node* n = parent->CreateChild(name);
    n->StretchToParent();
    return n;
}

engine::Image* AddImage(engine::Node* node, engine::SpritePtr sprite, engine::Color color, bool raycastTarget) {
    auto* image = node->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    image->raycastTarget = raycastTarget;
    return image;
}

engine::Text* AddText(engine::Node* node, const std::string& text, int fontSize, engine::Color color,
                      engine::TextAnchor alignment, bool bold) {
    engine::Text* label = AddValueText(node, text, fontSize, color, alignment, bold);
    // This component is the difference from AddValueText: it holds the English text as the source
    // for translation.
    node->AddComponent<LocalizedText>()->SetEnglish(text);
    return label;
}

engine::Text* AddValueText(engine::Node* node, const std::string& text, int fontSize, engine::Color color,
                           engine::TextAnchor alignment, bool bold) {
    auto* label = node->AddComponent<engine::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->SetColor(color);
    label->alignment = alignment;
    label->bold = bold;
    return label;
}

engine::Template FocusFrameTemplate(const std::string& name, const std::string& picture, float cornerRadius,
                                    float outset, engine::Color color) {
    // Copies the arguments, since the builder runs after this function has returned.
    return {name, [=](engine::Node* parent) {
                const float border = uigen::FocusFrameBorder(cornerRadius);
                engine::Node* frame = Stretch(parent, name);
                // Negative insets push the edges outwards: an outset of 12 makes the frame 24
                // wider and 24 higher than its parent.
                frame->StretchToParent(-outset, -outset, -outset, -outset);
                auto* image = AddImage(frame, ContentSprite(picture, {border, border, border, border}), color, false);
                image->type = engine::Image::Type::Sliced;
                frame->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
                return frame;
            }};
}

engine::Button* AddIconButton(engine::Node* parent, const std::string& name, engine::Vec2 anchor,
                              engine::Vec2 position, engine::Vec2 size, const std::string& icon,
                              const std::string& caption) {
    engine::Node* node = Place(parent, name, anchor, position, size);
    AddImage(node, ContentSprite("ui/button.png"), {0.02f, 0.16f, 0.08f, 0.6f});
    // For a height of 200 the icon is 100 by 100 with its middle 24 above the centre, so it ends
    // 26 below the centre. The caption, 60 high and centred 32 above the bottom edge, starts 38
    // below the centre, which leaves 12 between them.
    engine::Node* iconNode = Place(node, "Icon", {0.5f, 0.5f}, {0, size.y * 0.12f}, {size.y * 0.5f, size.y * 0.5f});
    engine::Image* iconImage = AddImage(iconNode, ContentSprite("ui/" + icon), engine::Color::White(), false);
    auto* button = node->AddComponent<engine::Button>();
    // The icon is the target, so the disabled colour's 0.3 opacity is meant for it and not for the
    // dark face.
    button->targetGraphic = iconImage;
    button->normalColor = engine::Color::White();
    button->disabledColor = {1, 1, 1, 0.3f};
    engine::Node* captionNode = Place(node, "Label", {0.5f, 0}, {0, size.y * 0.16f}, {size.x, size.y * 0.3f});
    AddText(captionNode, caption, 32, engine::Color::White());
    return button;
}

}  // namespace Authoring
