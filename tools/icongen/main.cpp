// Writes the app's icon (icons/freecell.png) for the desktop entry and the package.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

#include "tools/icongen/AppIcon.h"

int main(int argc, char** argv) {
    std::filesystem::path fonts;
    std::filesystem::path out;
    // Reads flags in pairs: a last flag without a value is dropped and an unknown one is skipped
    // with its value, leaving the check below to notice what is missing.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--fonts") fonts = argv[i + 1];
        else if (flag == "--out") out = argv[i + 1];
    }
    // Status 2 marks bad arguments, while 1 marks an exception while making the icon.
    if (fonts.empty() || out.empty()) {
        std::fprintf(stderr, "usage: %s --fonts DIR --out CONTENT_DIR\n", argv[0]);
        return 2;
    }
    try {
        gfx::Font bold(fonts / "DejaVuSans-Bold.ttf");
        icongen::AppIcon(256, bold).SavePng(out / "icons" / "freecell.png");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "icongen: %s\n", error.what());
        return 1;
    }
    return 0;
}
