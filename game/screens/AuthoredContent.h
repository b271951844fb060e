#pragma once
// Registers what the editor would ship: the configuration asset and the screens by name.
namespace engine { class SceneManager; }

namespace AuthoredContent {
inline constexpr const char* kFirstScreen = "Main";
void Register(engine::SceneManager& scenes);
}  // namespace AuthoredContent
