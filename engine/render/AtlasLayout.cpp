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
    int rowWidth = std::max(widest, static_cast<int>(std::ceil(std::sqrt(area))));
    if (maxSide > 0) rowWidth = std::min(rowWidth, maxSide);
    AtlasLayout layout;
    layout.places.resize(sizes.size());
    int x = 0, y = 0, rowHeight = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const Size& s = sizes[i];
        if (s.width <= 0 || s.height <= 0) continue;
        const int w = s.width + 2 * kFrame, h = s.height + 2 * kFrame;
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

void AtlasLayout::Put(std::vector<std::uint32_t>& atlas, std::size_t index, const std::uint32_t* picture) const {
    const Place& p = places.at(index);
    if (p.width <= 0 || p.height <= 0) return;
    auto at = [&](int x, int y) -> std::uint32_t& { return atlas[static_cast<std::size_t>(y) * width + x]; };
    for (int row = -kFrame; row < p.height + kFrame; ++row) {
        const int from = std::clamp(row, 0, p.height - 1);
        const std::uint32_t* line = picture + static_cast<std::size_t>(from) * p.width;
        std::uint32_t* to = &at(p.x, p.y + row);
        std::memcpy(to, line, static_cast<std::size_t>(p.width) * 4);
        for (int f = 1; f <= kFrame; ++f) {
            to[-f] = line[0];
            to[p.width - 1 + f] = line[p.width - 1];
        }
    }
}

}  // namespace engine
