#pragma once
// The names of the app's screens.
#include <string>

namespace SceneNames {
inline const std::string Main = "Main";  // the main menu; the app opens on it
inline const std::string Game = "Game";  // the table
}  // namespace SceneNames
