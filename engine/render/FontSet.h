#pragma once
// The two faces of the interface (DejaVu Sans and Sans Bold), each opened once and set to the
// pixel size asked: a face opened per size would keep its tables and glyphs once per size.
#include <filesystem>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontSet {
public:
    // `folder` holds DejaVuSans.ttf and DejaVuSans-Bold.ttf.
    explicit FontSet(std::filesystem::path folder);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The face at that size, valid until the next call; none (logged once per face) when the
    // face cannot be opened.
    TTF_Font* Get(bool bold, int pixelSize);

private:
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;
        bool reported = false;
    };
    std::filesystem::path _folder;
    Face _faces[2];  // regular, bold
    bool _ttfReady = false;
};

}  // namespace engine
