// Writes the table backgrounds (backgrounds/*.png) and the interface pictures (ui/*.png).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

#include "tools/gfx/Font.h"
#include "tools/uigen/Backgrounds.h"
#include "tools/uigen/Icons.h"
#include "tools/uigen/TablePictures.h"
#include "tools/uigen/WidgetPictures.h"

namespace {

namespace fs = std::filesystem;

void WriteBackgrounds(const fs::path& folder) {
    uigen::Felt(gfx::Color::Hex(0x1f6e3a), 11).SavePng(folder / "green.png");
    uigen::Felt(gfx::Color::Hex(0x1f4f8e), 12).SavePng(folder / "blue.png");
    uigen::Felt(gfx::Color::Hex(0x8c1f2b), 13).SavePng(folder / "red.png");
    uigen::Wood(14).SavePng(folder / "wood.png");
}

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
    uigen::Ring().SavePng(folder / "ring.png");
    uigen::Toggle(true).SavePng(folder / "toggle_on.png");
    uigen::Toggle(false).SavePng(folder / "toggle_off.png");
    uigen::SliderKnob().SavePng(folder / "slider_knob.png");
    uigen::UndoIcon().SavePng(folder / "icon_undo.png");
    uigen::HintIcon().SavePng(folder / "icon_hint.png");
    uigen::MenuIcon().SavePng(folder / "icon_menu.png");
    uigen::AutoCompleteIcon().SavePng(folder / "icon_autocomplete.png");
    uigen::CloseIcon().SavePng(folder / "icon_close.png");
}

}  // namespace

int main(int argc, char** argv) {
    fs::path fonts;
    fs::path out;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--fonts") fonts = argv[i + 1];
        else if (flag == "--out") out = argv[i + 1];
    }
    if (fonts.empty() || out.empty()) {
        std::fprintf(stderr, "usage: %s --fonts DIR --out CONTENT_DIR\n", argv[0]);
        return 2;
    }
    try {
        gfx::Font bold(fonts / "DejaVuSans-Bold.ttf");
        WriteBackgrounds(out / "backgrounds");
        WriteInterface(out / "ui", bold);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "uigen: %s\n", error.what());
        return 1;
    }
    return 0;
}
