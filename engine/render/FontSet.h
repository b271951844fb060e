#pragma once
// The two faces of the interface (DejaVu Sans and Sans Bold) opened at each pixel size asked.
#include <filesystem>
#include <map>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontSet {
public:
    // `folder` holds DejaVuSans.ttf and DejaVuSans-Bold.ttf.
    explicit FontSet(std::filesystem::path folder);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // None (logged once per face) when the face cannot be opened.
    TTF_Font* Get(bool bold, int pixelSize);

private:
    std::filesystem::path _folder;
    std::map<std::pair<bool, int>, TTF_Font*> _fonts;
    bool _reported[2] = {false, false};
    bool _ttfReady = false;
};

}  // namespace engine
