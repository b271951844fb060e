// Writes the sound effects to sounds/*.wav (44.1 kHz, 16-bit, mono) and the music to
// music/*.ogg (44.1 kHz stereo Ogg Vorbis), every one at the same loudness.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <string_view>
#include <vector>

#include "tools/soundgen/Loudness.h"
#include "tools/soundgen/OggFile.h"
#include "tools/soundgen/Sounds.h"
#include "tools/soundgen/Track.h"
#include "tools/soundgen/Tracks.h"

namespace {

void WriteEffects(const std::filesystem::path& folder) {
    const struct {
        const char* file;
        soundgen::Wave (*make)();
        double playedAtPitch = 1;
    } EFFECTS[] = {
        {"card_deal.wav", soundgen::CardDeal},       {"card_pickup.wav", soundgen::CardPickUp},
        {"card_move.wav", soundgen::CardMove},       {"card_foundation.wav", soundgen::CardFoundation},
        {"card_refused.wav", soundgen::CardRefused}, {"card_undo.wav", soundgen::CardUndo},
        {"button_click.wav", soundgen::ButtonClick}, {"hint.wav", soundgen::Hint},
        {"popup_open.wav", soundgen::PopupOpen, soundgen::POPUP_OPEN_PITCH},
        {"popup_close.wav", soundgen::PopupClose, soundgen::POPUP_CLOSE_PITCH},
        {"coins.wav", soundgen::Coins},              {"gift_count.wav", soundgen::GiftCount},
        {"win.wav", soundgen::WinFanfare},
    };
    for (const auto& effect : EFFECTS) {
        // Loudness is matched as the player hears the sound.
        soundgen::Wave heard = effect.make();
        soundgen::MatchLoudness({&heard.Samples()}, soundgen::EFFECTS_LOUDNESS_DB);
        (effect.playedAtPitch == 1 ? heard : heard.ForPlaybackPitch(effect.playedAtPitch)).SaveWav(folder / effect.file);
    }
}

void WriteMusic(const std::filesystem::path& folder) {
    // Each piece takes a second or two to render and encode; they are made side by side.
    std::vector<std::future<void>> pieces;
    for (const soundgen::TrackPlan& plan : soundgen::AllTracks())
        pieces.push_back(std::async(std::launch::async, [plan, folder] {
            soundgen::WriteOgg(soundgen::RenderTrack(plan), folder / (plan.name + ".ogg"));
        }));
    for (auto& piece : pieces) piece.get();  // rethrows a piece's failure
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::string_view(argv[1]) != "--out") {
        std::fprintf(stderr, "usage: %s --out CONTENT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path content = argv[2];
    try {
        WriteEffects(content / "sounds");
        WriteMusic(content / "music");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soundgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
