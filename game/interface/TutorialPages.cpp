/*
 * Turns the tutorial's pages by passing each change through Show, which keeps _page, the visible
 * page, the dots and the button labels in step.
 */
#include "game/interface/TutorialPages.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/interface/PopUp.h"

void TutorialPages::Next() {
    // With 3 pages, Next on page 1 shows page 2; on page 2 it closes the popup.
    if (_page + 1 < static_cast<int>(pages.size())) {
        Show(_page + 1);
    } else if (PopUp* popup = GetNode()->GetComponentInParent<PopUp>()) {
        popup->ClosePopup();
    }
}

void TutorialPages::Back() {
    if (_page > 0) Show(_page - 1);
}

void TutorialPages::Show(int page) {
    _page = page;
    const bool last = page + 1 == static_cast<int>(pages.size());
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) pages[i]->SetActive(i == page);
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
        engine::Color c = dots[i]->color();
        // Only the alpha changes, so a dot keeps its own tint.
        c.a = i == page ? 1.0f : 0.3f;
        dots[i]->SetColor(c);
    }
    if (backButton) backButton->GetNode()->SetActive(page > 0);
    if (nextLabel) nextLabel->SetActive(!last);
    if (lastLabel) lastLabel->SetActive(last);
}
