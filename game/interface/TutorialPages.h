#pragma once
// The tutorial's pages, one shown at a time: Next turns to the next page and, on the last one,
// closes the popup; Back turns back. The dots show which page is open.
#include <vector>

#include "engine/core/Component.h"

namespace engine { class Button; class Image; class Node; }

class TutorialPages : public engine::Component {
public:
    std::vector<engine::Node*> pages;
    std::vector<engine::Image*> dots;
    engine::Button* backButton = nullptr;
    engine::Button* nextButton = nullptr;
    engine::Node* nextLabel = nullptr;  // "Next", and "Let's play" on the last page
    engine::Node* lastLabel = nullptr;

    void Next();
    void Back();
    int Page() const { return _page; }

protected:
    void Start() override { Show(0); }

private:
    void Show(int page);
    int _page = 0;
};
