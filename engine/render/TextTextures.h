#pragma once
// Labels rendered into textures (cropped to their ink), cached by what they show: the runs (text, face, pixel size,
// colour), the wrap width and the alignment of lines. A label that stops being drawn is let
// go after a while.
#include <map>
#include <string>
#include <vector>

#include "engine/render/FontSet.h"
#include "engine/ui/Text.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextTextures {
public:
    // The lines are laid out in a box of width × height pixels; the texture holds only the
    // part of it with ink, `ink` pixels from the box's top-left corner.
    struct Label {
        SDL_Texture* texture = nullptr;  // none for an empty label
        int width = 0, height = 0;       // the box
        struct {
            int left = 0, top = 0, width = 0, height = 0;
        } ink;
    };
    enum class LineAlign { Left, Center, Right };

    TextTextures(SDL_Renderer* renderer, FontSet& fonts) : _renderer(renderer), _fonts(fonts) {}
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // Runs with sizes in pixels. The box is at least wrapWidth wide, lines aligned in it.
    const Label& Get(const std::vector<TextRun>& pixelRuns, float wrapWidth, LineAlign align);
    // Call once per drawn frame: forgets labels not drawn for kKeepFrames frames.
    void EndFrame();
    std::size_t Count() const { return _labels.size(); }

    static constexpr int kKeepFrames = 60;

private:
    struct Entry {
        Label label;
        long long lastUsed = 0;
    };
    Label Render(const std::vector<TextRun>& runs, float wrapWidth, LineAlign align);
    SDL_Renderer* _renderer;
    FontSet& _fonts;
    std::map<std::string, Entry> _labels;
    long long _frame = 0;
};

}  // namespace engine
