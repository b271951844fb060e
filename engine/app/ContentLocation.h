#pragma once
// Where the read-only content lives: beside an installed program (<prefix>/share/freecell),
// else in the build tree the program was built in.
#include <filesystem>
#include <vector>

namespace engine {

// `installedFolder` is relative to the program's folder; `buildRoots` are used when it is absent.
std::vector<std::filesystem::path> ContentRoots(const std::filesystem::path& installedFolder,
                                                std::vector<std::filesystem::path> buildRoots);

}  // namespace engine
