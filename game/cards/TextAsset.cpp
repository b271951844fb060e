/*
 * Reads the text from disk anew at each call: exactly `size` bytes from `offset`, or the whole
 * file when no size is set.
 */
#include "game/cards/TextAsset.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

std::string TextAsset::text() const {
    std::ifstream in(path, std::ios::binary);
    if (in && size) {
        std::string slice(static_cast<std::size_t>(*size), '\0');
        in.seekg(static_cast<std::streamoff>(offset));
        in.read(slice.data(), static_cast<std::streamsize>(slice.size()));
        // A short read falls through to the error instead of returning part of a deal.
        if (in && static_cast<std::uint64_t>(in.gcount()) == *size) return slice;
    } else if (in) {
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    engine::Log::Error("[GameManager Error!] cannot read deal text " + name + " in " + path);
    return {};
}
