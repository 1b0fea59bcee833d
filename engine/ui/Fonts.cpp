/*
 * Measures text, breaks it into lines and renders single lines to textures through SDL_ttf.
 * Measuring and rendering both go through font(), which opens a font once per size, weight and
 * outline and keeps it until the instance is destroyed. renderLine adds a second cache, of
 * finished pictures, which releaseUnused trims. measure, lineHeight and ascent use the font
 * without an outline and add the outline's width themselves. When a font cannot be opened, callers
 * get empty sizes, null textures or style.size rather than an error.
 */
#include "engine/ui/Fonts.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <memory>

namespace engine {

namespace {

constexpr const char* REGULAR_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Past this many cached texts, the ones no longer drawn are dropped.
constexpr std::size_t CACHE_SOFT_LIMIT = 4096;

std::unique_ptr<Fonts>& instance() {
    static std::unique_ptr<Fonts> fonts;
    return fonts;
}

void appendNumber(std::string& out, int n) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

}  // namespace

Fonts& Fonts::get() {
    auto& f = instance();
    if (!f) f = std::make_unique<Fonts>();
    return *f;
}

void Fonts::reset() { instance().reset(); }

Fonts::Fonts() {
    static std::uint64_t made = 0;
    // Each instance gets a higher number than the one before, so the value tells instances apart
    // across reset().
    generation_ = ++made;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        log(std::string("Fonts: TTF_Init failed: ") + TTF_GetError());
        failed_ = true;
    }
}

Fonts::~Fonts() {
    lines_.clear();
    for (auto& [key, f] : fonts_)
        if (f != nullptr) TTF_CloseFont(f);
}

// The returned font belongs to the cache, so callers must not close it. It may be null.
TTF_Font* Fonts::font(int size, bool bold, int outline) {
    size = std::clamp(size, 4, 400);
    outline = std::clamp(outline, 0, 32);
    auto key = std::make_tuple(size, bold, outline);
    // A stored null is a hit too, so a key that failed is not tried again.
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    if (!failed_) {
        f = TTF_OpenFont(bold ? BOLD_FONT : REGULAR_FONT, size);
        if (f == nullptr) {
            log(std::string("Fonts: cannot open font: ") + TTF_GetError());
            // One failed open stops all later ones, which also keeps the message from repeating;
            // fonts opened earlier go on working.
            failed_ = true;
        } else {
            TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
            if (outline > 0) TTF_SetFontOutline(f, outline);
        }
    }
    fonts_[key] = f;
    return f;
}

TextSize Fonts::measure(std::string_view text, const FontStyle& style) {
    TTF_Font* f = font(style.size, style.bold, 0);
    if (f == nullptr) return {};
    int w = 0;
    int h = 0;
    std::string s(text);
    if (!s.empty()) TTF_SizeUTF8(f, s.c_str(), &w, &h);
    // The font's height replaces the measured one, so an empty text still takes up a full line.
    // With outline 1, a 50 x 22 text measures 52 x 24.
    h = TTF_FontHeight(f);
    return {w + 2 * style.outline, h + 2 * style.outline};
}

int Fonts::lineHeight(const FontStyle& style) {
    TTF_Font* f = font(style.size, style.bold, 0);
    return f ? TTF_FontLineSkip(f) + 2 * style.outline : style.size;
}

int Fonts::ascent(const FontStyle& style) {
    TTF_Font* f = font(style.size, style.bold, 0);
    return f ? TTF_FontAscent(f) + style.outline : style.size;
}

int Fonts::glyphAdvance(std::uint32_t ch, const FontStyle& style) {
    TTF_Font* f = font(style.size, style.bold, 0);
    int advance = 0;
    if (f == nullptr || TTF_GlyphMetrics32(f, ch, nullptr, nullptr, nullptr, nullptr, &advance) != 0) return 0;
    return advance;
}

int Fonts::kerning(std::uint32_t previous, std::uint32_t ch, const FontStyle& style) {
    TTF_Font* f = font(style.size, style.bold, 0);
    if (f == nullptr || previous == 0 || ch == 0) return 0;
    // -1 is also the error answer (no kerning table, a missing glyph): taken as none.
    int k = TTF_GetFontKerningSizeGlyphs32(f, previous, ch);
    return k == -1 ? 0 : k;
}

bool Fonts::hasGlyph(std::uint32_t ch, bool bold) {
    TTF_Font* f = font(18, bold, 0);
    // Which characters a font file covers does not depend on the size, so one fixed size answers
    // for all.
    return f != nullptr && TTF_GlyphIsProvided32(f, ch) != 0;
}

TexturePtr Fonts::renderLine(std::string_view text, const FontStyle& style, bool outlineOnly) {
    if (text.empty()) return nullptr;
    if (outlineOnly && style.outline <= 0) return nullptr;
    // At size 18, bold, outline 1, the text OK has the key 18b1f|OK for its fill and 18b1o|OK for
    // its outline. key_ is a member, so its storage is reused from one lookup to the next.
    key_.clear();
    appendNumber(key_, style.size);
    key_ += style.bold ? 'b' : 'r';
    appendNumber(key_, style.outline);
    key_ += outlineOnly ? "o|" : "f|";
    key_ += text;
    if (auto it = lines_.find(key_); it != lines_.end()) return it->second;
    const std::string key = key_;
    TTF_Font* f = font(style.size, style.bold, outlineOnly ? style.outline : 0);
    // Failures are not put in lines_, so a later call for the same text tries again.
    if (f == nullptr) return nullptr;
    std::string s(text);
    // White, because the key holds no colour: one cached picture has to serve the text in any
    // colour.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) return nullptr;
    if (!outlineOnly && style.outline > 0) {
        // Pad the fill so it lines up with its outline ring.
        SDL_Surface* padded = SDL_CreateRGBSurfaceWithFormat(0, surface->w + 2 * style.outline,
                                                             surface->h + 2 * style.outline, 32, SDL_PIXELFORMAT_RGBA32);
        if (padded != nullptr) {
            // Copies pixels and alpha unchanged. Blending onto the empty surface would darken the
            // soft edges: white at half alpha would turn grey.
            SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
            SDL_Rect dst{style.outline, style.outline, surface->w, surface->h};
            SDL_BlitSurface(surface, nullptr, padded, &dst);
            SDL_FreeSurface(surface);
            surface = padded;
        }
    }
    // Trimmed before the new picture goes in, so that one cannot be dropped. Pictures still held
    // elsewhere stay, so the cache can grow past the limit.
    if (lines_.size() > CACHE_SOFT_LIMIT) releaseUnused();
    auto tex = std::make_shared<Texture>(surface, "text:" + s);
    tex->allowAtlas();
    lines_[key] = tex;
    return tex;
}

// Fills each line with as many words as fit and starts a new one at every newline. An empty text
// gives one empty line, and a newline at the end adds an empty last line. With maxWidth of 0 or
// less, only newlines break the text.
std::vector<std::string> Fonts::wrap(std::string_view text, const FontStyle& style, int maxWidth) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (maxWidth <= 0) {
            out.emplace_back(para);
        } else {
            std::string line;
            std::size_t i = 0;
            while (i < para.size()) {
                // Next word with the blanks before it.
                std::size_t j = i;
                while (j < para.size() && para[j] == ' ') ++j;
                while (j < para.size() && para[j] != ' ') ++j;
                // The blanks travel with the word after them, so spacing inside a line and at the
                // start of a paragraph is kept.
                std::string candidate = line + std::string(para.substr(i, j - i));
                if (measure(candidate, style).w <= maxWidth || line.empty()) {
                    if (measure(candidate, style).w > maxWidth && line.empty()) {
                        // One word wider than the line: break it by characters.
                        std::string piece;
                        std::size_t k = i;
                        while (k < j) {
                            std::size_t n = utf8::charLength(para, k);
                            std::string next = piece + std::string(para.substr(k, n));
                            // The first character of a piece is taken even if it is too wide
                            // alone; otherwise the loop would not move on. After a push, the same
                            // character is tried again on an empty piece.
                            if (!piece.empty() && measure(next, style).w > maxWidth) {
                                out.push_back(piece);
                                piece.clear();
                                continue;
                            }
                            piece = next;
                            k += n;
                        }
                        // The last piece stays open so that following words can join it: with room
                        // for two characters, abcde yields ab and cd, and e begins the next line.
                        line = piece;
                    } else {
                        line = candidate;
                    }
                    i = j;
                } else {
                    // The word is not consumed here; it comes round again with an empty line. The
                    // blanks before it are skipped, so a wrapped line does not begin with them.
                    out.push_back(line);
                    line.clear();
                    while (i < para.size() && para[i] == ' ') ++i;
                }
            }
            out.push_back(line);
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return out;
}

void Fonts::releaseUnused() {
    // A count of 1 means the cache holds the last reference.
    std::erase_if(lines_, [](const auto& e) { return e.second.use_count() == 1; });
}

}  // namespace engine
