// Writes the table backgrounds (backgrounds/*.png) and the interface pictures (ui/*.png);
// with --contact-sheets, one overview of the backgrounds instead.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>
#include <vector>

#include "tools/gfx/ContactSheet.h"
#include "tools/gfx/Font.h"
#include "tools/uigen/Backgrounds.h"
#include "tools/uigen/GiftPicture.h"
#include "tools/uigen/Icons.h"
#include "tools/uigen/TablePictures.h"
#include "tools/uigen/WidgetPictures.h"

namespace {

namespace fs = std::filesystem;

// Pairs a picture, held by value, with its file name. The name is a bare pointer that is not
// owned, so it has to outlive the entry; string literals do.
struct NamedBackground {
    const char* file;
    gfx::Canvas picture;
};

// Draws all the backgrounds anew on each call and holds them in memory together. Both the separate
// files and the contact sheet are made from this list, so a background added here appears in both,
// and the order here is the order of the sheet's cells.
std::vector<NamedBackground> Backgrounds() {
    std::vector<NamedBackground> all;
    all.push_back({"green.png", uigen::Felt(gfx::Color::Hex(0x1f6e3a), 11)});
    all.push_back({"blue.png", uigen::Felt(gfx::Color::Hex(0x1f4f8e), 12)});
    all.push_back({"red.png", uigen::Felt(gfx::Color::Hex(0x8c1f2b), 13)});
    all.push_back({"wood.png", uigen::Wood(14)});
    all.push_back({"slate.png", uigen::Slate(15)});
    all.push_back({"night.png", uigen::NightSky(16)});
    all.push_back({"marble.png", uigen::Marble(17)});
    all.push_back({"leather.png", uigen::Leather(18)});
    return all;
}

void WriteBackgrounds(const fs::path& folder) {
    // The returned vector lives until the loop ends, so the references into it stay valid.
    for (const NamedBackground& background : Backgrounds()) background.picture.SavePng(folder / background.file);
}

// Every background side by side, to look them over.
void WriteBackgroundsSheet(const fs::path& file) {
    // Has to outlive the sheet's drawing and stay unchanged once the next loop starts, since the
    // cells are pointers to pictures inside this vector.
    const std::vector<NamedBackground> all = Backgrounds();
    std::vector<const gfx::Canvas*> cells;
    for (const NamedBackground& background : all) cells.push_back(&background.picture);
    gfx::ContactSheet(cells, 4, uigen::BACKGROUND_WIDTH / 3, uigen::BACKGROUND_HEIGHT / 3, gfx::Color::Hex(0x202020))
        .SavePng(file);
}

// Draws and saves one picture per statement, each freed before the next is drawn. The font is
// needed only for the foundation's letter.
void WriteInterface(const fs::path& folder, gfx::Font& bold) {
    uigen::ColumnSlot().SavePng(folder / "slot.png");
    uigen::FreecellSlot().SavePng(folder / "slot_freecell.png");
    uigen::FoundationSlot(bold).SavePng(folder / "slot_foundation.png");
    uigen::Highlight().SavePng(folder / "highlight.png");
    uigen::Button().SavePng(folder / "button.png");
    uigen::Panel().SavePng(folder / "panel.png");
    uigen::White().SavePng(folder / "white.png");
    uigen::RoundedPanel().SavePng(folder / "rounded_panel.png");
    uigen::RaisedButton().SavePng(folder / "raised_button.png");
    uigen::Pill().SavePng(folder / "pill.png");
    uigen::Ring().SavePng(folder / "ring.png");
    // Round a button's face, and round a card (its corner at the table's card size).
    uigen::FocusFrame(uigen::FOCUS_FRAME_BUTTON_RADIUS).SavePng(folder / "focus_frame.png");
    uigen::FocusFrame(uigen::FOCUS_FRAME_CARD_RADIUS).SavePng(folder / "focus_frame_card.png");
    // The two states are separate files, as are the full and empty stars below.
    uigen::Toggle(true).SavePng(folder / "toggle_on.png");
    uigen::Toggle(false).SavePng(folder / "toggle_off.png");
    uigen::SliderKnob().SavePng(folder / "slider_knob.png");
    uigen::UndoIcon().SavePng(folder / "icon_undo.png");
    uigen::HintIcon().SavePng(folder / "icon_hint.png");
    uigen::MenuIcon().SavePng(folder / "icon_menu.png");
    uigen::AutoCompleteIcon().SavePng(folder / "icon_autocomplete.png");
    uigen::CloseIcon().SavePng(folder / "icon_close.png");
    uigen::CheckIcon().SavePng(folder / "icon_check.png");
    uigen::CoinIcon().SavePng(folder / "icon_gold.png");
    uigen::TrophyIcon().SavePng(folder / "icon_trophy.png");
    uigen::StarIcon(true).SavePng(folder / "star_full.png");
    uigen::StarIcon(false).SavePng(folder / "star_empty.png");
    uigen::GiftPicture().SavePng(folder / "gift.png");
    uigen::GiftRays().SavePng(folder / "gift_rays.png");
}

}  // namespace

int main(int argc, char** argv) {
    fs::path fonts;
    fs::path out;
    fs::path contactSheets;
    // Arguments are read in pairs of flag and value. A last flag without a value is not read: with
    // "--fonts DIR --out", the loop stops after the first pair and out stays empty. Unknown flags
    // are skipped along with their value, and a repeated flag keeps its last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--fonts") fonts = argv[i + 1];
        else if (flag == "--out") out = argv[i + 1];
        else if (flag == "--contact-sheets") contactSheets = argv[i + 1];
    }
    // The two empty() results are equal when both targets are given or neither is, so exactly one
    // is required. The fonts folder is required in both modes.
    if (fonts.empty() || out.empty() == contactSheets.empty()) {
        std::fprintf(stderr, "usage: %s --fonts DIR (--out CONTENT_DIR | --contact-sheets DIR)\n", argv[0]);
        return 2;
    }
    try {
        // The sheet needs no text, so this mode returns before the font is opened.
        if (!contactSheets.empty()) {
            WriteBackgroundsSheet(contactSheets / "backgrounds.png");
            return 0;
        }
        // Opened inside the try block, so that a std::exception from loading it is reported like
        // one from drawing or saving.
        gfx::Font bold(fonts / "DejaVuSans-Bold.ttf");
        WriteBackgrounds(out / "backgrounds");
        WriteInterface(out / "ui", bold);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "uigen: %s\n", error.what());
        // Exit code 1 means the work failed, 2 that the arguments were wrong. Nothing here removes
        // the pictures saved before the failure.
        return 1;
    }
    return 0;
}
