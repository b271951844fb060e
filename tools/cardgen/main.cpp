// Writes every card design: cards/<design>/00.png ... 51.png in picture-index order, the
// back and the theme shop's preview. With --contact-sheets it writes one overview picture
// per design instead, to look the faces over.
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

struct Options {
    fs::path fonts;
    fs::path out;
    fs::path contactSheets;
};

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--fonts") options.fonts = argv[i + 1];
        else if (flag == "--out") options.out = argv[i + 1];
        else if (flag == "--contact-sheets") options.contactSheets = argv[i + 1];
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
    for (int i = 0; i < cardgen::CardIdentity::CARDS_IN_DECK; ++i)
        painter.Face(cardgen::CardIdentity::FromPictureIndex(i)).SavePng(folder / PictureName(i));
    painter.Back().SavePng(folder / "back.png");
    painter.DesignPreview().SavePng(folder / "design.png");
}

void WriteContactSheet(cardgen::CardPainter& painter, const fs::path& file) {
    std::vector<gfx::Canvas> pictures;
    for (int i = 0; i < cardgen::CardIdentity::CARDS_IN_DECK; ++i)
        pictures.push_back(painter.Face(cardgen::CardIdentity::FromPictureIndex(i)));
    pictures.push_back(painter.Back());
    std::vector<const gfx::Canvas*> cells;
    for (const gfx::Canvas& picture : pictures) cells.push_back(&picture);
    gfx::ContactSheet(cells, cardgen::CardIdentity::CARDS_PER_SUIT, gfx::CARD_PICTURE_WIDTH / 2,
                      gfx::CARD_PICTURE_HEIGHT / 2, gfx::Color::Hex(0x1f6e3a))
        .SavePng(file);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s --fonts DIR (--out CONTENT_DIR | --contact-sheets DIR)\n", argv[0]);
        return 2;
    }
    try {
        gfx::Font regular(options.fonts / "DejaVuSans.ttf");
        gfx::Font bold(options.fonts / "DejaVuSans-Bold.ttf");
        for (const cardgen::CardStyle& style : {cardgen::CardStyle::Classic(), cardgen::CardStyle::Modern()}) {
            cardgen::CardPainter painter(style, regular, bold);
            const std::string name(style.name);
            if (options.out.empty())
                WriteContactSheet(painter, options.contactSheets / (name + ".png"));
            else
                WriteDesign(painter, options.out / "cards" / name);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cardgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
