/*
 * Looks a card rank up in a fixed table of pip places; no place is computed from the count of
 * pips.
 */
#include "tools/cardgen/PipLayout.h"

namespace cardgen {

std::vector<PipPlace> PipLayout(int rank) {
    // In the nine and ten the side pips sit at rows 0, 1/3, 2/3 and 1. The ten's centre pips lie
    // halfway between neighbouring rows, at 1/6 and 5/6.
    constexpr float THIRD = 1.0f / 3.0f;
    switch (rank) {
        case 2: return {{0, 0}, {0, 1}};
        case 3: return {{0, 0}, {0, 0.5f}, {0, 1}};
        case 4: return {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
        case 5: return {{-1, 0}, {1, 0}, {0, 0.5f}, {-1, 1}, {1, 1}};
        case 6: return {{-1, 0}, {1, 0}, {-1, 0.5f}, {1, 0.5f}, {-1, 1}, {1, 1}};
        case 7: return {{-1, 0}, {1, 0}, {0, 0.25f}, {-1, 0.5f}, {1, 0.5f}, {-1, 1}, {1, 1}};
        case 8:
            return {{-1, 0}, {1, 0}, {0, 0.25f}, {-1, 0.5f}, {1, 0.5f}, {0, 0.75f}, {-1, 1}, {1, 1}};
        case 9:
            return {{-1, 0}, {1, 0}, {-1, THIRD}, {1, THIRD}, {0, 0.5f},
                    {-1, 2 * THIRD}, {1, 2 * THIRD}, {-1, 1}, {1, 1}};
        case 10:
            return {{-1, 0}, {1, 0}, {0, THIRD / 2}, {-1, THIRD}, {1, THIRD},
                    {-1, 2 * THIRD}, {1, 2 * THIRD}, {0, 1 - THIRD / 2}, {-1, 1}, {1, 1}};
        default: return {};
    }
}

}  // namespace cardgen
