/*
 * Draws pictures pixel by pixel on the CPU, in an SDL surface that each canvas owns alone, and
 * saves them through libpng. Shapes, pictures and turned pictures all end in Blend, which clips to
 * the canvas and mixes by alpha; backgrounds and whole copies write through SetPixel, which does
 * not clip. Stored pixels are four bytes with colour not multiplied by alpha, while calculations
 * use floats from 0 to 1. Code that averages pixels therefore weights colour by alpha first and
 * divides it out afterwards.
 */
#include "tools/gfx/Canvas.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace gfx {
namespace {

SDL_Surface* CreateRgbaSurface(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(std::string("cannot create a surface: ") + SDL_GetError());
    SDL_FillRect(surface, nullptr, 0);
    return surface;
}

// Clamps first, because converting an out-of-range float to a byte is undefined, then rounds to
// nearest: 0.5 gives 128. A byte read by Pixel comes back unchanged.
unsigned char ToByte(float channel) {
    const float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
    return static_cast<unsigned char>(clamped * 255.0f + 0.5f);
}

// RGBA rows into a PNG file; false when libpng gave up.
bool EncodePng(png_structp png, png_infop info, std::FILE* out, int width, std::vector<unsigned char*>& rows) {
    // libpng jumps back here when it gives up.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(rows.size()), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Rows stored as they are, not predicted from their neighbours: our flat-coloured faces
    // and grainy tables compress as well or better so, and the game decodes them two to
    // three times faster, which the pictures of the first frame wait for.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

Canvas::Canvas(int width, int height) : _surface(CreateRgbaSurface(width, height)) {}

// Takes over the surface as it is; it must already be RGBA32, which Adopt sees to.
Canvas::Canvas(SDL_Surface* rgbaSurface) : _surface(rgbaSurface) {}

// The surface passed in is freed even when the conversion fails, so the caller must not use or
// free it afterwards. A null surface throws with SDL's own message, so a failed SDL call's result
// can be passed straight in.
Canvas Canvas::Adopt(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(std::string("no surface to adopt: ") + SDL_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) throw std::runtime_error(std::string("cannot convert a surface: ") + SDL_GetError());
    return Canvas(rgba);
}

Canvas::~Canvas() {
    // Null after the canvas has been moved from.
    if (_surface) SDL_FreeSurface(_surface);
}

Canvas::Canvas(Canvas&& other) noexcept : _surface(std::exchange(other._surface, nullptr)) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    // The old surface passes to `other` and is freed when that is destroyed.
    std::swap(_surface, other._surface);
    return *this;
}

int Canvas::Width() const { return _surface->w; }
int Canvas::Height() const { return _surface->h; }

unsigned char* Canvas::Row(int y) const {
    // Steps by the pitch, since SDL may pad a row beyond its width times four bytes.
    return static_cast<unsigned char*>(_surface->pixels) + static_cast<std::ptrdiff_t>(y) * _surface->pitch;
}

Color Canvas::Pixel(int x, int y) const {
    const unsigned char* p = Row(y) + x * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Canvas::SetPixel(int x, int y, Color color) {
    unsigned char* p = Row(y) + x * 4;
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

// Source-over for colours not multiplied by alpha. White at half coverage over opaque black has sa
// 0.5, da 0.5 and oa 1, which gives mid grey; over a transparent pixel da is 0, so the colour
// stays white and only alpha becomes 0.5.
void Canvas::Blend(int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    const float sa = color.a * coverage;
    // Also keeps oa above zero for the division below.
    if (sa <= 0.0f) return;
    if (sa >= 1.0f) return SetPixel(x, y, color);
    const Color d = Pixel(x, y);
    const float da = d.a * (1.0f - sa);
    const float oa = sa + da;
    SetPixel(x, y, {(color.r * sa + d.r * da) / oa, (color.g * sa + d.g * da) / oa,
                    (color.b * sa + d.b * da) / oa, oa});
}

void Canvas::Fill(const Shape& shape, Color color) {
    Fill(shape, [color](float, float) { return color; });
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
    const Rect& b = shape.Bounds();
    // One pixel of margin on each side leaves room for soft edges, and the limits are clipped to
    // the canvas. Bounds from x 10.3 to 15.3 visit columns 9 to 16, as `right` is exclusive.
    const int left = std::max(0, static_cast<int>(std::floor(b.x)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(b.y)) - 1);
    const int right = std::min(Width(), static_cast<int>(std::ceil(b.x + b.w)) + 1);
    const int bottom = std::min(Height(), static_cast<int>(std::ceil(b.y + b.h)) + 1);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const float cx = x + 0.5f;
            const float cy = y + 0.5f;
            const float coverage = shape.Coverage(cx, cy);
            if (coverage > 0.0f) Blend(x, y, paint(cx, cy), coverage);
        }
    }
}

void Canvas::FillWhole(const Paint& paint) {
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x) SetPixel(x, y, paint(x + 0.5f, y + 0.5f));
}

void Canvas::Draw(const Canvas& picture, int x, int y, Color tint) {
    for (int py = 0; py < picture.Height(); ++py) {
        for (int px = 0; px < picture.Width(); ++px) {
            if (picture.Row(py)[px * 4 + 3] == 0) continue;
            const Color c = picture.Pixel(px, py);
            // The picture's alpha goes in as coverage and the tint's as the colour's alpha, and
            // Blend multiplies them: 0.5 and 0.5 lay down a quarter.
            Blend(x + px, y + py, {c.r * tint.r, c.g * tint.g, c.b * tint.b, tint.a}, c.a);
        }
    }
}

void Canvas::DrawCentred(const Canvas& picture, Point centre, Color tint) {
    // Rounded to whole pixels, so the picture is not resampled: one 5 wide centred on x 10 would
    // start at 7.5 and starts at 8.
    Draw(picture, static_cast<int>(std::lround(centre.x - picture.Width() / 2.0f)),
         static_cast<int>(std::lround(centre.y - picture.Height() / 2.0f)), tint);
}

void Canvas::DrawTurned(const Canvas& picture, Point pivot, Point at, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    // Rows run down, so turning anticlockwise on screen maps (u, v) from the pivot to
    // (u c + v s, -u s + v c).
    float left = static_cast<float>(Width()), top = static_cast<float>(Height()), right = 0, bottom = 0;
    // The turned corners bound the area that the picture can reach, so only that box is visited.
    for (const Point corner : {Point{0, 0}, Point{static_cast<float>(picture.Width()), 0},
                               Point{0, static_cast<float>(picture.Height())},
                               Point{static_cast<float>(picture.Width()), static_cast<float>(picture.Height())}}) {
        const float u = corner.x - pivot.x, v = corner.y - pivot.y;
        const float x = at.x + u * c + v * s, y = at.y - u * s + v * c;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
    // Premultiplied, so that a transparent neighbour darkens nothing.
    auto sample = [&picture](int x, int y) -> Color {
        if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height()) return TRANSPARENT;
        const Color p = picture.Pixel(x, y);
        return {p.r * p.a, p.g * p.a, p.b * p.a, p.a};
    };
    const int x0 = std::max(0, static_cast<int>(std::floor(left))), x1 = std::min(Width(), static_cast<int>(std::ceil(right)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top))), y1 = std::min(Height(), static_cast<int>(std::ceil(bottom)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float u = x + 0.5f - at.x, v = y + 0.5f - at.y;
            // The turn undone: each target pixel looks up its place in the picture, which leaves
            // no holes. Subtracting 0.5 goes from pixel centres to indices, so with no turn and
            // pivot equal to `at`, column 3 gives sx 3 and fx 0 and is copied exactly.
            const float sx = pivot.x + u * c - v * s - 0.5f, sy = pivot.y + u * s + v * c - 0.5f;
            const int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
            const float fx = sx - ix, fy = sy - iy;
            const Color a = sample(ix, iy), b = sample(ix + 1, iy), d = sample(ix, iy + 1), e = sample(ix + 1, iy + 1);
            auto mix = [&](float Color::*channel) {
                return (a.*channel * (1 - fx) + b.*channel * fx) * (1 - fy) + (d.*channel * (1 - fx) + e.*channel * fx) * fy;
            };
            const float alpha = mix(&Color::a);
            if (alpha <= 0) continue;
            // The mixed colour is still multiplied by alpha; dividing restores it, and alpha then
            // serves as the coverage.
            Blend(x, y, {mix(&Color::r) / alpha, mix(&Color::g) / alpha, mix(&Color::b) / alpha, 1}, alpha);
        }
    }
}

Canvas Canvas::Rotated180() const {
    Canvas turned(Width(), Height());
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            turned.SetPixel(Width() - 1 - x, Height() - 1 - y, Pixel(x, y));
    return turned;
}

Canvas Canvas::Resized(int width, int height) const {
    Canvas resized(width, height);
    const float sx = static_cast<float>(Width()) / width;
    const float sy = static_cast<float>(Height()) / height;
    // Enough samples per target pixel to cover its whole footprint when shrinking.
    const int samplesX = std::max(2, static_cast<int>(std::ceil(sx)) * 2);
    const int samplesY = std::max(2, static_cast<int>(std::ceil(sy)) * 2);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < samplesY; ++j) {
                for (int i = 0; i < samplesX; ++i) {
                    // Samples sit at the middles of equal parts of the target pixel. With sx 2 and
                    // 4 samples, pixel 0 reads columns 0, 0, 1, 1. The limit guards against
                    // rounding past the last column.
                    const int px = std::min(Width() - 1, static_cast<int>((x + (i + 0.5f) / samplesX) * sx));
                    const int py = std::min(Height() - 1, static_cast<int>((y + (j + 0.5f) / samplesY) * sy));
                    const Color c = Pixel(px, py);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            // Colour is divided by the summed alpha, but alpha by the number of samples: half
            // opaque red and half transparent gives full red at alpha 0.5. Pixels without any
            // alpha stay transparent as created.
            if (a > 0) resized.SetPixel(x, y, {r / a, g / a, b / a, a / (samplesX * samplesY)});
        }
    }
    return resized;
}

Canvas Canvas::CroppedToInk() const {
    // The box starts inside out, so the first visible pixel sets all four sides, and `right` stays
    // -1 if there is none.
    int left = Width(), top = Height(), right = -1, bottom = -1;
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            if (Row(y)[x * 4 + 3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // A wholly transparent picture becomes one transparent pixel, so the result has a usable size.
    if (right < 0) return Canvas(1, 1);
    Canvas cropped(right - left + 1, bottom - top + 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) cropped.SetPixel(x - left, y - top, Pixel(x, y));
    return cropped;
}

void Canvas::SavePng(const std::filesystem::path& file) const {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) throw std::runtime_error("cannot create " + file.parent_path().string() + ": " + error.message());
    const auto fail = [&](const std::string& why) { throw std::runtime_error("cannot write " + file.string() + ": " + why); };
    std::FILE* out = std::fopen(file.string().c_str(), "wb");
    if (!out) fail(std::strerror(errno));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // A failed libpng set-up leaves `info` null, which skips the encoding and is reported below
    // with the other failures.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<unsigned char*> rows;
    for (int y = 0; y < Height(); ++y) rows.push_back(Row(y));
    const bool written = info && EncodePng(png, info, out, Width(), rows);
    // libpng's structures and the file are released before any error is thrown.
    png_destroy_write_struct(&png, &info);
    // Closing writes out what is still buffered, so a full disk may show only here.
    const bool closed = std::fclose(out) == 0;
    if (!written) fail("libpng could not encode it");
    if (!closed) fail(std::strerror(errno));
}

}  // namespace gfx
