/*
 * Picks the folders to read content from: the installed one alone if it exists, else the build
 * roots.
 */
#include "engine/app/ContentLocation.h"

#include <SDL.h>

#include <system_error>

namespace engine {

std::vector<std::filesystem::path> ContentRoots(const std::filesystem::path& installedFolder,
                                                std::vector<std::filesystem::path> buildRoots) {
    char* base = SDL_GetBasePath();
    if (!base) return buildRoots;
    const std::filesystem::path installed = (std::filesystem::path(base) / installedFolder).lexically_normal();
    // SDL allocated the string, so SDL frees it, after the path has copied it.
    SDL_free(base);
    std::error_code error;
    if (std::filesystem::is_directory(installed, error)) return {installed};
    return buildRoots;
}

}  // namespace engine
