/*
 * Computes where framed pictures go in one atlas and produces the framed pixels for each. Pack
 * walks the sizes once in the order given, filling rows, and records positions without the frame.
 * Framed and WithFrame then derive the matching outer rectangle and its pixels from the recorded
 * place.
 */
#include "engine/render/AtlasLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

std::optional<AtlasLayout> AtlasLayout::Pack(const std::vector<Size>& sizes, int maxSide) {
    double area = 0;
    int widest = 0;
    for (const Size& s : sizes)
        if (s.width > 0 && s.height > 0) {
            area += static_cast<double>(s.width + 2 * kFrame) * (s.height + 2 * kFrame);
            widest = std::max(widest, s.width + 2 * kFrame);
        }
    // The square root of the framed area aims at a square, but a row is never narrower than the
    // widest picture. Four 10x10 pictures take 12x12 each, so the area is 576 and the row width
    // 24: two rows of two, with places at (1,1), (13,1), (1,13) and (13,13).
    int rowWidth = std::max(widest, static_cast<int>(std::ceil(std::sqrt(area))));
    if (maxSide > 0) rowWidth = std::min(rowWidth, maxSide);
    AtlasLayout layout;
    layout.places.resize(sizes.size());
    int x = 0, y = 0, rowHeight = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const Size& s = sizes[i];
        if (s.width <= 0 || s.height <= 0) continue;
        const int w = s.width + 2 * kFrame, h = s.height + 2 * kFrame;
        // With x at 0 a picture is placed even if it is wider than the row; the check against
        // maxSide at the end then rejects the layout.
        if (x > 0 && x + w > rowWidth) {
            y += rowHeight;
            x = 0;
            rowHeight = 0;
        }
        layout.places[i] = {x + kFrame, y + kFrame, s.width, s.height};
        x += w;
        rowHeight = std::max(rowHeight, h);
        layout.width = std::max(layout.width, x);
    }
    layout.height = y + rowHeight;
    if (maxSide > 0 && (layout.width > maxSide || layout.height > maxSide)) return std::nullopt;
    return layout;
}

AtlasLayout::Place AtlasLayout::Framed(std::size_t index) const {
    const Place& p = places.at(index);
    return {p.x - kFrame, p.y - kFrame, p.width + 2 * kFrame, p.height + 2 * kFrame};
}

std::vector<std::uint32_t> AtlasLayout::WithFrame(std::size_t index, const std::uint32_t* picture) const {
    const Place& p = places.at(index);
    if (p.width <= 0 || p.height <= 0) return {};
    const int framedWidth = p.width + 2 * kFrame;
    std::vector<std::uint32_t> out(static_cast<std::size_t>(framedWidth) * (p.height + 2 * kFrame));
    for (int row = 0; row < p.height + 2 * kFrame; ++row) {
        // Clamping repeats the edge rows: for a height of 2, the rows 0 to 3 read source rows 0,
        // 0, 1, 1.
        const int from = std::clamp(row - kFrame, 0, p.height - 1);
        const std::uint32_t* line = picture + static_cast<std::size_t>(from) * p.width;
        std::uint32_t* to = out.data() + static_cast<std::size_t>(row) * framedWidth;
        std::memcpy(to + kFrame, line, static_cast<std::size_t>(p.width) * 4);
        for (int f = 0; f < kFrame; ++f) {
            to[f] = line[0];
            to[framedWidth - 1 - f] = line[p.width - 1];
        }
    }
    return out;
}

}  // namespace engine
