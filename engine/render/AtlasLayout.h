#pragma once
// Where each picture of an atlas goes: rows filled left to right, the atlas about as wide as
// it is high. Every picture is framed by a pixel of its own edge repeated, so filtering at its
// border blends with itself, as at the edge of a texture of its own, never with a neighbour.
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

struct AtlasLayout {
    static constexpr int kFrame = 1;

    struct Place {
        int x = 0, y = 0, width = 0, height = 0;  // the picture's own pixels, from the top left
    };
    int width = 0, height = 0;
    std::vector<Place> places;  // by picture; an empty size gets an empty place

    struct Size {
        int width = 0, height = 0;
    };
    // None when the atlas would not fit `maxSide` (0: no limit).
    static std::optional<AtlasLayout> Pack(const std::vector<Size>& sizes, int maxSide);
    // Picture `index` (row-major, its place's size) with its frame: the pixels that go at
    // Framed(index), so an atlas is filled a picture at a time with no copy of it whole.
    std::vector<std::uint32_t> WithFrame(std::size_t index, const std::uint32_t* picture) const;
    Place Framed(std::size_t index) const;
};

}  // namespace engine
