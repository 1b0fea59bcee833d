#pragma once

// The game's fonts (DejaVu Sans, regular and bold) at any size and outline, with the rendered
// texts cached: a text is rasterised white once and tinted when drawn.

#include "engine/render/Texture.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontStyle {
    int size = 18;
    bool bold = false;
    int outline = 0;  // pixels around each glyph, drawn in the outline colour

    bool operator==(const FontStyle&) const = default;
};

struct TextSize {
    int w = 0;
    int h = 0;
};

class Fonts {
public:
    static Fonts& get();
    static void reset();
    // Which set of fonts draws now: a new one after reset(), whose pictures are new too.
    [[nodiscard]] std::uint64_t generation() const { return generation_; }

    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Size of one line of text (no wrapping) in pixels, outline included.
    [[nodiscard]] TextSize measure(std::string_view text, const FontStyle& style);
    [[nodiscard]] int lineHeight(const FontStyle& style);
    [[nodiscard]] int ascent(const FontStyle& style);
    // How far the pen moves past one character, and the kerning adjustment between two.
    [[nodiscard]] int glyphAdvance(std::uint32_t ch, const FontStyle& style);
    [[nodiscard]] int kerning(std::uint32_t previous, std::uint32_t ch, const FontStyle& style);
    // True when the font (regular or bold) draws this character itself, not as a missing box.
    [[nodiscard]] bool hasGlyph(std::uint32_t ch, bool bold);

    // White glyphs of one line; with outlineOnly the outline ring alone (for the outline colour).
    // Empty text gives nullptr.
    [[nodiscard]] TexturePtr renderLine(std::string_view text, const FontStyle& style, bool outlineOnly = false);

    // Breaks text into lines no wider than maxWidth (at spaces, or inside a word too long
    // for a line); '\n' always breaks. maxWidth <= 0 only breaks at '\n'.
    [[nodiscard]] std::vector<std::string> wrap(std::string_view text, const FontStyle& style, int maxWidth);

    // Drops cached texts nobody draws any more.
    void releaseUnused();

private:
    TTF_Font* font(int size, bool bold, int outline);

    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, TexturePtr> lines_;
    std::string key_;  // the look-up's key, made in place: every text of every frame asks
    std::uint64_t generation_ = 0;
    bool failed_ = false;
};

}  // namespace engine
