#pragma once

// A picture held in memory: its pixels on the CPU (for sizes, recolouring and tests without a
// window) and a GPU copy made on first draw for the renderer that draws it.

#include "engine/render/Atlas.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Takes ownership of `surface`, converted to 32-bit RGBA.
    Texture(SDL_Surface* surface, std::string path, bool placeholder = false);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] const std::string& path() const { return path_; }
    // True when the file was missing and the generator drew this picture.
    [[nodiscard]] bool isPlaceholder() const { return placeholder_; }
    // RGBA32 pixels; never null for a constructed texture.
    [[nodiscard]] SDL_Surface* surface() const { return surface_; }
    // The colour at a pixel as 0xRRGGBBAA; 0 outside the picture.
    [[nodiscard]] std::uint32_t pixel(int x, int y) const;

    // Every pixel fully transparent (an empty equipment slot, a part a species lacks): drawing
    // it changes nothing, so canvases skip it. Worked out once, again after markDirty().
    [[nodiscard]] bool isBlank() const;
    // Every pixel fully opaque: drawn unmodulated, it hides everything beneath it.
    [[nodiscard]] bool isOpaque() const;
    // The smallest rectangle {x, y, w, h} holding every pixel that is not fully transparent (w
    // and h 0 for a blank picture): a draw of the rest changes nothing. Worked out once, again
    // after markDirty().
    [[nodiscard]] std::array<int, 4> contentBox() const;
    // Bumped by markDirty(), so a picture whose pixels changed is never taken for its old self.
    [[nodiscard]] std::uint64_t version() const { return version_; }
    // Unique among all pictures ever made, unlike an address.
    [[nodiscard]] std::uint64_t id() const { return id_; }

    // The GPU copy for the current renderer, made (or remade after a renderer change) on demand.
    [[nodiscard]] SDL_Texture* sdlTexture(SDL_Renderer* renderer);
    // Call after changing surface() pixels so the next draw uploads them again. A picture that
    // changes leaves the atlas.
    void markDirty();

    // The picture holds still (read from a file, a text): on GL it may share a page of the
    // atlas with others.
    void allowAtlas() { atlasAllowed_ = true; }
    // Its place in a page of the atlas for `renderer`, placed there on first ask, in a page
    // sampled at the nearest texel when `nearest` (how it is drawn first); none when it may not
    // be, is too large, or finds no room.
    [[nodiscard]] std::optional<AtlasSlot> atlasSlot(SDL_Renderer* renderer, bool nearest = false);

    // A copy of part of this picture resized to w x h (nearest pixel), kept for the next
    // frames: the software renderer blends an unscaled picture many times faster than it
    // scales one while blending.
    [[nodiscard]] Texture* scaledCopy(int sx, int sy, int sw, int sh, int w, int h, bool mirrored = false);

private:
    struct Scaled {
        int sx, sy, sw, sh, w, h;
        bool mirrored;
        std::unique_ptr<Texture> texture;
        std::uint64_t lastUse;
    };

    SDL_Surface* surface_ = nullptr;
    std::vector<Scaled> scaled_;
    std::uint64_t useCounter_ = 0;
    SDL_Texture* gpu_ = nullptr;
    std::uint64_t gpuGeneration_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool placeholder_ = false;
    bool dirty_ = false;
    mutable signed char blank_ = -1;  // unknown until asked
    mutable signed char opaque_ = -1;
    mutable std::optional<std::array<int, 4>> content_;
    bool atlasAllowed_ = false;
    std::optional<atlas::Entry> atlas_;
    // Refused for want of room, and the atlas's releases then: it tries again after one.
    std::uint64_t atlasRefusedIn_ = 0;
    std::uint64_t atlasRefusedAt_ = 0;
    std::uint64_t version_ = 0;
    std::uint64_t id_;
    std::string path_;
};

using TexturePtr = std::shared_ptr<Texture>;

// Renderer generations: a GPU copy made for an older renderer is never used or freed twice.
[[nodiscard]] std::uint64_t currentRendererGeneration();
void bumpRendererGeneration();

}  // namespace engine
