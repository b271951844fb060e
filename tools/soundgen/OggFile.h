#pragma once
// Writes a piece as Ogg Vorbis (through libsndfile): about a tenth of the size of PCM, which
// the game streams instead of holding decoded.
#include <filesystem>

#include "tools/soundgen/Stereo.h"

namespace soundgen {

// Creates missing folders; throws std::runtime_error when the file cannot be written.
void WriteOgg(const Stereo& piece, const std::filesystem::path& file);

}  // namespace soundgen
