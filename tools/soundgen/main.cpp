// Writes the sound effects to sounds/*.wav (44.1 kHz, 16-bit, mono).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

#include "tools/soundgen/Sounds.h"

int main(int argc, char** argv) {
    // Accepts exactly the option and one folder. A wrong call exits with 2, a failed write with 1,
    // so a build script can tell them apart.
    if (argc != 3 || std::string_view(argv[1]) != "--out") {
        std::fprintf(stderr, "usage: %s --out CONTENT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[2]) / "sounds";
    // SaveWav throws on failure, so the first one that fails ends the run; files written before it
    // stay on disk.
    try {
        soundgen::CardDeal().SaveWav(folder / "card_deal.wav");
        soundgen::CardMove().SaveWav(folder / "card_move.wav");
        soundgen::CardFoundation().SaveWav(folder / "card_foundation.wav");
        soundgen::ButtonClick().SaveWav(folder / "button_click.wav");
        soundgen::CardUndo().SaveWav(folder / "card_undo.wav");
        soundgen::Hint().SaveWav(folder / "hint.wav");
        soundgen::ScoreCount().SaveWav(folder / "score_count.wav");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soundgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
