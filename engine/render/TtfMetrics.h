#pragma once
// Text measured with the interface's faces, as the renderer lays labels out.
#include "engine/render/FontSet.h"
#include "engine/render/TextLayout.h"

namespace engine {

class TtfMetrics : public TextMetrics {
public:
    explicit TtfMetrics(FontSet& fonts) : _fonts(fonts) {}
    float Advance(const TextRun& style, std::string_view text) override;
    float Ascent(const TextRun& style) override;
    float LineHeight(const TextRun& style) override;

private:
    FontSet& _fonts;
};

}  // namespace engine
