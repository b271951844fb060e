#pragma once
// The saved-data record as the game writes it, with what the interop checks need: a string
// shared by reference, a null string, lists with spare capacity, non-ASCII text. The same
// values are built by the .NET program under mono/, whose library names these are.
#include <string_view>

#include "engine/platform/NrbfValue.h"

namespace engine::platform_test {

inline constexpr std::string_view kAppLibrary =
    "FreeCell, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kLanguageLibrary =
    "EnginePlatform, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

NrbfObject GameDataFixture();

}  // namespace engine::platform_test
