#pragma once
// An RGBA picture held in an SDL surface, drawn into with anti-aliased shapes and other
// pictures, and written out as PNG.
#include <filesystem>
#include <functional>

#include "tools/gfx/Color.h"
#include "tools/gfx/Shape.h"

struct SDL_Surface;

namespace gfx {

class Canvas {
public:
    // Colour of the paint at a point (pixel centres are at half-integer coordinates).
    using Paint = std::function<Color(float x, float y)>;

    // Fully transparent.
    Canvas(int width, int height);
    // Takes ownership of any SDL surface and converts it to RGBA.
    static Canvas Adopt(SDL_Surface* surface);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const;
    int Height() const;
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Lays `color` over the pixel, `coverage` of it.
    void Blend(int x, int y, Color color, float coverage);

    void Fill(const Shape& shape, Color color);
    void Fill(const Shape& shape, const Paint& paint);
    // Every pixel set to the paint (no blending): backgrounds.
    void FillWhole(const Paint& paint);
    // Lays a picture over this one, its colours multiplied by `tint`.
    void Draw(const Canvas& picture, int x, int y, Color tint = WHITE);
    void DrawCentred(const Canvas& picture, Point centre, Color tint = WHITE);

    // Lays a picture turned `radians` anticlockwise about its point `pivot`, which lands on
    // `at`; sampled between pixels, so that its edges stay smooth.
    void DrawTurned(const Canvas& picture, Point pivot, Point at, float radians);

    Canvas Rotated180() const;
    // Resampled by averaging, with alpha weighting so edges keep their colour.
    Canvas Resized(int width, int height) const;
    // The smallest part that holds every pixel that is not fully transparent.
    Canvas CroppedToInk() const;

    // Creates missing folders; throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    explicit Canvas(SDL_Surface* rgbaSurface);
    unsigned char* Row(int y) const;

    SDL_Surface* _surface;
};

}  // namespace gfx
