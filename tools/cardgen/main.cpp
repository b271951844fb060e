// Writes card designs: cards/<design>/00.png ... 51.png in picture-index order, the back,
// the theme shop's preview and the main menu's fan of aces; every design, or the one named by --design (the build draws the
// designs side by side). With --contact-sheets it writes two overview pictures per design
// instead: all faces with the back, and columns of overlapping cards as on the table.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/cardgen/CardPainter.h"
#include "tools/gfx/CardMetrics.h"
#include "tools/gfx/ContactSheet.h"

namespace {

namespace fs = std::filesystem;
using cardgen::CardIdentity;

struct Options {
    fs::path fonts;
    fs::path out;
    fs::path contactSheets;
    std::string design;
};

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--fonts") options.fonts = argv[i + 1];
        else if (flag == "--out") options.out = argv[i + 1];
        else if (flag == "--contact-sheets") options.contactSheets = argv[i + 1];
        else if (flag == "--design") options.design = argv[i + 1];
        else return false;
    }
    return argc % 2 == 1 && !options.fonts.empty() && (options.out.empty() != options.contactSheets.empty());
}

std::string PictureName(int index) {
    char name[8];
    std::snprintf(name, sizeof name, "%02d.png", index);
    return name;
}

void WriteDesign(cardgen::CardPainter& painter, const fs::path& folder) {
    for (int i = 0; i < CardIdentity::CARDS_IN_DECK; ++i)
        painter.Face(CardIdentity::FromPictureIndex(i)).SavePng(folder / PictureName(i));
    painter.Back().SavePng(folder / "back.png");
    painter.DesignPreview().SavePng(folder / "design.png");
    painter.AceFan().SavePng(folder / "fan.png");
}

const gfx::Color SHEET_GROUND = gfx::Color::Hex(0x1f6e3a);

void WriteFacesSheet(cardgen::CardPainter& painter, const fs::path& file) {
    std::vector<gfx::Canvas> pictures;
    for (int i = 0; i < CardIdentity::CARDS_IN_DECK; ++i) pictures.push_back(painter.Face(CardIdentity::FromPictureIndex(i)));
    pictures.push_back(painter.Back());
    std::vector<const gfx::Canvas*> cells;
    for (const gfx::Canvas& picture : pictures) cells.push_back(&picture);
    gfx::ContactSheet(cells, CardIdentity::CARDS_PER_SUIT, gfx::CARD_PICTURE_WIDTH / 2, gfx::CARD_PICTURE_HEIGHT / 2,
                      SHEET_GROUND)
        .SavePng(file);
}

// One column a suit, King at the top down to the Ace, each card covering the one before as
// on the table: at the size a card shows on the design screen (134 x 188, rows 40 apart),
// close to what a phone shows.
void WriteCoveredSheet(cardgen::CardPainter& painter, const fs::path& file) {
    constexpr int CARD_W = gfx::CARD_PICTURE_WIDTH / 2;
    constexpr int CARD_H = gfx::CARD_PICTURE_HEIGHT / 2;
    constexpr int ROW = 40;
    constexpr int GAP = 10;
    gfx::Canvas sheet(GAP + 4 * (CARD_W + GAP), GAP * 2 + 12 * ROW + CARD_H);
    sheet.FillWhole([](float, float) { return SHEET_GROUND; });
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 13; rank >= 1; --rank)
            sheet.Draw(painter.Face({rank, suit}).Resized(CARD_W, CARD_H), GAP + suit * (CARD_W + GAP),
                       GAP + (13 - rank) * ROW);
    sheet.SavePng(file);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s --fonts DIR (--out CONTENT_DIR | --contact-sheets DIR) [--design NAME]\n",
                     argv[0]);
        return 2;
    }
    try {
        gfx::Font regular(options.fonts / "DejaVuSans.ttf");
        gfx::Font bold(options.fonts / "DejaVuSans-Bold.ttf");
        bool found = false;
        for (const cardgen::CardStyle& style : cardgen::CardStyle::All()) {
            const std::string name(style.name);
            if (!options.design.empty() && options.design != name) continue;
            found = true;
            cardgen::CardPainter painter(style, regular, bold);
            if (options.out.empty()) {
                WriteFacesSheet(painter, options.contactSheets / (name + ".png"));
                WriteCoveredSheet(painter, options.contactSheets / (name + "_covered.png"));
            } else {
                WriteDesign(painter, options.out / "cards" / name);
            }
        }
        if (!found) {
            std::fprintf(stderr, "cardgen: no design is named '%s'\n", options.design.c_str());
            return 2;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cardgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
