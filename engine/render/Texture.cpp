/*
 * Keeps a picture's pixels in an RGBA32 surface and derives the rest from them on demand: facts
 * about its alpha, a GPU texture, a place in the atlas and resized copies. Each result is kept
 * until markDirty() drops it or flags it for renewal, so that call must follow a change to the
 * pixels. A global generation number tells whether a GPU texture or atlas place belongs to the
 * present renderer.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {
// Starts at 1 so that the 0 in a new texture's generation fields never matches a real renderer.
std::uint64_t gGeneration = 1;
std::uint64_t gNextId = 1;
}

std::uint64_t currentRendererGeneration() { return gGeneration; }
void bumpRendererGeneration() { ++gGeneration; }

// The surface passed in is either kept or freed after conversion, so the caller must not touch it
// again. Null input or a failed conversion gives a 1 x 1 surface instead.
Texture::Texture(SDL_Surface* surface, std::string path, bool placeholder)
    : placeholder_(placeholder), id_(gNextId++), path_(std::move(path)) {
    if (surface == nullptr) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    } else if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface_ = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (surface_ == nullptr) {
            log("Texture: could not convert " + path_ + ": " + SDL_GetError());
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
        }
    } else {
        surface_ = surface;
    }
    width_ = surface_ ? surface_->w : 0;
    height_ = surface_ ? surface_->h : 0;
}

Texture::~Texture() {
    if (atlas_) atlas::remove(*atlas_);
    // A renderer that was destroyed took its textures with it.
    if (gpu_ != nullptr && gpuGeneration_ == gGeneration) SDL_DestroyTexture(gpu_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

std::uint32_t Texture::pixel(int x, int y) const {
    if (surface_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Rows are stepped by pitch, not width x 4, because SDL may pad them.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const std::uint8_t* p = row + x * 4;
    // Bytes 255, 128, 0, 255 in memory give 0xFF8000FF, whatever the machine's byte order.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

bool Texture::isBlank() const {
    if (blank_ < 0) {
        blank_ = 1;
        if (surface_ != nullptr && SDL_LockSurface(surface_) == 0) {
            for (int y = 0; y < surface_->h && blank_ == 1; ++y) {
                const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
                for (int x = 0; x < surface_->w; ++x) {
                    if (row[x * 4 + 3] != 0) {  // RGBA32: alpha is the fourth byte
                        blank_ = 0;
                        break;
                    }
                }
            }
            SDL_UnlockSurface(surface_);
        } else {
            // Pixels that cannot be read count as not blank, so the picture is still drawn.
            blank_ = 0;
        }
    }
    return blank_ == 1;
}

bool Texture::isOpaque() const {
    if (opaque_ < 0) {
        // Stays 0 if the surface cannot be locked: wrongly claiming opacity could hide what should
        // show beneath.
        opaque_ = 0;
        if (surface_ != nullptr && SDL_LockSurface(surface_) == 0) {
            opaque_ = 1;
            for (int y = 0; y < surface_->h && opaque_ == 1; ++y) {
                const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
                for (int x = 0; x < surface_->w; ++x) {
                    if (row[x * 4 + 3] != 255) {
                        opaque_ = 0;
                        break;
                    }
                }
            }
            SDL_UnlockSurface(surface_);
        }
    }
    return opaque_ == 1;
}

std::array<int, 4> Texture::contentBox() const {
    if (!content_) {
        content_ = std::array<int, 4>{0, 0, width_, height_};
        if (surface_ != nullptr && SDL_LockSurface(surface_) == 0) {
            // The box starts inside out, so the first visible pixel sets all four edges; x1 and y1
            // lie one past the last pixel. Visible pixels at (2, 3) and (5, 3) alone give {2, 3,
            // 4, 1}. With none, x1 stays 0 and the box is empty.
            int x0 = surface_->w, y0 = surface_->h, x1 = 0, y1 = 0;
            for (int y = 0; y < surface_->h; ++y) {
                const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
                for (int x = 0; x < surface_->w; ++x) {
                    if (row[x * 4 + 3] == 0) continue;
                    x0 = std::min(x0, x), x1 = std::max(x1, x + 1);
                    y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
                }
            }
            SDL_UnlockSurface(surface_);
            content_ = x1 > x0 ? std::array<int, 4>{x0, y0, x1 - x0, y1 - y0} : std::array<int, 4>{0, 0, 0, 0};
        }
    }
    return *content_;
}

void Texture::markDirty() {
    blank_ = -1;
    opaque_ = -1;
    content_.reset();
    ++version_;
    dirty_ = true;
    // This destroys the textures scaledCopy() handed out, so pointers from it must not be kept
    // across this call.
    scaled_.clear();
    if (atlas_) atlas::remove(*atlas_);
    atlas_.reset();
    // Lasts until allowAtlas() is called again; until then atlasSlot() returns nothing.
    atlasAllowed_ = false;
}

std::optional<AtlasSlot> Texture::atlasSlot(SDL_Renderer* renderer, bool nearest) {
    if (!atlasAllowed_ || renderer == nullptr || surface_ == nullptr) return std::nullopt;
    if (atlas_ && atlas_->generation != gGeneration) atlas_.reset();
    if (!atlas_) {
        // After a refusal, asking again is pointless until the renderer changes or the atlas
        // counts another release, so draws in between skip the attempt.
        if (atlasRefusedIn_ == gGeneration && atlasRefusedAt_ == atlas::releases()) return std::nullopt;
        atlas_ = atlas::add(renderer, surface_, nearest);
        if (!atlas_) {
            atlasRefusedIn_ = gGeneration;
            atlasRefusedAt_ = atlas::releases();
            return std::nullopt;
        }
    }
    return atlas::slot(*atlas_);
}

// The texture stays owned by this one: the pointer holds until markDirty(), eviction by a later
// call or this texture's end. Growth of the list does not disturb it, as only the unique_ptr
// moves.
Texture* Texture::scaledCopy(int sx, int sy, int sw, int sh, int w, int h, bool mirrored) {
    // A nine-patch stretches five pieces of its picture every frame; fewer kept and each frame
    // would make them all again.
    constexpr std::size_t KEEP = 8;
    ++useCounter_;
    for (auto& e : scaled_) {
        if (e.sx == sx && e.sy == sy && e.sw == sw && e.sh == sh && e.w == w && e.h == h && e.mirrored == mirrored) {
            e.lastUse = useCounter_;
            return e.texture.get();
        }
    }
    if (surface_ == nullptr || w <= 0 || h <= 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (out == nullptr) return nullptr;
    SDL_Rect src{sx, sy, sw, sh};
    SDL_BlendMode old;
    SDL_GetSurfaceBlendMode(surface_, &old);
    // Without blending, the scaled blit copies colour and alpha as they are; blending onto the
    // empty surface would alter them. The old mode is put back afterwards.
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(surface_, &src, out, nullptr);
    SDL_SetSurfaceBlendMode(surface_, old);
    if (mirrored) {
        // Left-right, in place.
        for (int y = 0; y < h; ++y) {
            auto* row = static_cast<std::uint32_t*>(out->pixels) + y * (out->pitch / 4);
            // Whole 32-bit pixels are swapped, so the channel order within each is kept.
            std::reverse(row, row + w);
        }
    }
    if (scaled_.size() >= KEEP) {
        // The copy unused for longest makes room. A hit renews lastUse, so pieces drawn every
        // frame outlast one-off sizes.
        auto oldest = std::min_element(scaled_.begin(), scaled_.end(),
                                       [](const Scaled& a, const Scaled& b) { return a.lastUse < b.lastUse; });
        scaled_.erase(oldest);
    }
    scaled_.push_back({sx, sy, sw, sh, w, h, mirrored, std::make_unique<Texture>(out, path_ + "#scaled"), useCounter_});
    return scaled_.back().texture.get();
}

SDL_Texture* Texture::sdlTexture(SDL_Renderer* renderer) {
    if (renderer == nullptr || surface_ == nullptr) return nullptr;
    // Only forgotten, not destroyed: the old renderer already freed it, and destroying it again
    // would be a double free.
    if (gpu_ != nullptr && gpuGeneration_ != gGeneration) gpu_ = nullptr;
    // Changed pixels go into the existing GPU texture, which spares making a new one. This must
    // come after the generation check, or it would write to a dead texture.
    if (gpu_ != nullptr && dirty_) {
        SDL_UpdateTexture(gpu_, nullptr, surface_->pixels, surface_->pitch);
        dirty_ = false;
    }
    if (gpu_ == nullptr) {
        gpu_ = SDL_CreateTextureFromSurface(renderer, surface_);
        gpuGeneration_ = gGeneration;
        dirty_ = false;
        if (gpu_ == nullptr) {
            log("Texture: could not upload " + path_ + ": " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
    }
    return gpu_;
}

}  // namespace engine
