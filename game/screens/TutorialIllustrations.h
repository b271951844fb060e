#pragma once
// The tutorial's pages: a rule in a sentence and a picture of it, laid out from the game's own
// card faces, slots and icons.
#include <functional>
#include <string>
#include <vector>

namespace engine { class Node; }

namespace TutorialIllustrations {
struct Page {
    std::string text;                         // English
    std::function<void(engine::Node*)> draw;  // fills the picture's node
};
const std::vector<Page>& Pages();
}  // namespace TutorialIllustrations
