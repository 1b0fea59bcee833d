/*
 * Packs small pictures into shared textures and hands out the slots to draw them from. AtlasPacker
 * only does the arithmetic of free and used rectangles; the atlas functions own the SDL textures
 * and pair each with a packer. add() finds or makes a page, uploads the bordered pixels and
 * returns an Entry, which slot() turns into texture coordinates and remove() gives back. An Entry
 * carries the renderer generation, so one from an earlier renderer is ignored. All pages live in
 * one global, gAtlas.
 */
#include "engine/render/Atlas.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace engine {

// First fit from the left: taking 100 from a free span of 2048 at x 0 leaves a used span of 100
// and a free one of 1948 at x 100.
std::optional<int> AtlasPacker::take(Shelf& shelf, int w) {
    for (std::size_t i = 0; i < shelf.spans.size(); ++i) {
        Span& s = shelf.spans[i];
        if (s.used || s.w < w) continue;
        const int x = s.x;
        // The insertion may move the vector's storage, which makes s dangling; that is why x was
        // copied and the span is then written through its index.
        if (s.w > w) shelf.spans.insert(shelf.spans.begin() + static_cast<std::ptrdiff_t>(i) + 1, Span{x + w, s.w - w, false});
        shelf.spans[i] = Span{x, w, true};
        return x;
    }
    return std::nullopt;
}

std::optional<AtlasPacker::Place> AtlasPacker::place(int w, int h) {
    if (w <= 0 || h <= 0 || w > width_ || h > height_) return std::nullopt;
    // A shelf not much taller than the picture first, the least to spare of them; then a new
    // shelf; then any shelf tall enough.
    for (int pass = 0; pass < 2; ++pass) {
        Shelf* best = nullptr;
        for (Shelf& s : shelves_) {
            // In the first pass a shelf may be at most h + h / 2 + 2 tall, so a picture 20 high
            // accepts shelves of 20 to 32 and does not waste a much taller one. The second pass
            // drops that limit.
            if (s.h < h || (pass == 0 && s.h > h + h / 2 + 2) || (best != nullptr && s.h >= best->h)) continue;
            for (const Span& span : s.spans)
                if (!span.used && span.w >= w) {
                    best = &s;
                    break;
                }
        }
        // take() cannot come back empty here, since best was chosen for having a free span at
        // least w wide.
        if (best != nullptr) return Place{*take(*best, w), best->y, w, h};
        if (pass == 0) {
            // Heights round up to a multiple of 4, so 18 becomes 20 and pictures of nearly equal
            // height share a shelf. The cap still leaves room for h, which was checked against
            // height_.
            const int sh = std::min(height_, (h + 3) / 4 * 4);
            if (top_ + sh <= height_) {
                shelves_.push_back(Shelf{top_, sh, {Span{0, width_, false}}});
                top_ += sh;
                return Place{*take(shelves_.back(), w), shelves_.back().y, w, h};
            }
        }
    }
    return std::nullopt;
}

void AtlasPacker::release(const Place& place) {
    for (std::size_t k = 0; k < shelves_.size(); ++k) {
        Shelf& shelf = shelves_[k];
        // Shelves never overlap, so y identifies one. The place may be lower than its shelf, hence
        // the comparison by height rather than equality.
        if (shelf.y != place.y || place.h > shelf.h) continue;
        auto& spans = shelf.spans;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            if (spans[i].x != place.x || spans[i].w != place.w || !spans[i].used) continue;
            spans[i].used = false;
            // Merging with both neighbours keeps two free spans from ever lying side by side, so
            // an empty shelf is always one single span, which the loop below relies on. The right
            // side goes first because that leaves index i valid for the left side.
            if (i + 1 < spans.size() && !spans[i + 1].used) {
                spans[i].w += spans[i + 1].w;
                spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            }
            if (i > 0 && !spans[i - 1].used) {
                spans[i - 1].w += spans[i].w;
                spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(i));
            }
            // Empty shelves at the bottom give their rows back to pictures of any height.
            while (!shelves_.empty() && shelves_.back().spans.size() == 1 && !shelves_.back().spans[0].used) {
                // Only shelves at the end of the list can go, because top_ is a single mark. An
                // empty shelf with a used one after it stays and can be filled again.
                top_ = shelves_.back().y;
                shelves_.pop_back();
            }
            return;
        }
        return;
    }
}

// Needs a picture of at least 1 x 1 with 4 bytes per pixel; add() checks both before calling.
std::vector<std::uint32_t> withBorder(const SDL_Surface* picture) {
    const int w = picture->w, h = picture->h, bw = w + 2;
    std::vector<std::uint32_t> out(static_cast<std::size_t>(bw) * static_cast<std::size_t>(h + 2));
    for (int y = 0; y < h + 2; ++y) {
        // For h = 3 the five output rows read source rows 0, 0, 1, 2, 2, which also fills the
        // corners.
        const int from = std::clamp(y - 1, 0, h - 1);
        // The pitch is in bytes and may exceed w * 4, so the row is found through a byte pointer.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(picture->pixels) +
                                                                 static_cast<std::ptrdiff_t>(from) * picture->pitch);
        std::uint32_t* to = out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(bw);
        to[0] = row[0];
        std::memcpy(to + 1, row, static_cast<std::size_t>(w) * 4);
        to[bw - 1] = row[w - 1];
    }
    return out;
}

namespace atlas {

namespace {

struct Page {
    SDL_Texture* texture = nullptr;
    AtlasPacker packer{PAGE_SIZE, PAGE_SIZE};
    AtlasPacker::Place white;
    // Counts pictures only. The white cell is left out, so 0 means the page may go although its
    // packer is not empty.
    int placed = 0;
    bool nearest = false;
};

struct Pages {
    std::uint64_t generation = 0;
    SDL_Renderer* renderer = nullptr;
    std::vector<std::unique_ptr<Page>> pages;  // by index; null once destroyed
    std::uint64_t releases = 0;
    std::size_t lastDrawn = 0;
};

Pages gAtlas;

// The pages of `renderer`: those of an earlier renderer went with it.
Pages& pagesOf(SDL_Renderer* renderer) {
    // The generation is compared as well as the pointer, since a new renderer could be given the
    // address of an old one.
    if (gAtlas.generation != currentRendererGeneration() || gAtlas.renderer != renderer) {
        gAtlas.pages.clear();
        gAtlas.generation = currentRendererGeneration();
        gAtlas.renderer = renderer;
    }
    return gAtlas;
}

int alive(const Pages& p) {
    int n = 0;
    for (const auto& page : p.pages) n += page != nullptr;
    return n;
}

}  // namespace

std::optional<Entry> add(SDL_Renderer* renderer, const SDL_Surface* picture, bool nearest) {
    if (renderer == nullptr || picture == nullptr || picture->w <= 0 || picture->h <= 0 || picture->w > MAX_WIDTH ||
        picture->h > MAX_HEIGHT || picture->format->format != SDL_PIXELFORMAT_RGBA32)
        return std::nullopt;
    Pages& p = pagesOf(renderer);
    const int w = picture->w + 2, h = picture->h + 2;
    std::optional<AtlasPacker::Place> place;
    std::size_t index = 0;
    for (; index < p.pages.size() && !place; ++index)
        if (p.pages[index] != nullptr && p.pages[index]->nearest == nearest) place = p.pages[index]->packer.place(w, h);
    if (place) {
        // The loop steps index once more after a successful place() before it tests the result, so
        // this steps back to the page that took the picture.
        --index;
    } else {
        // Nearest and filtered pages count together towards the limit.
        if (alive(p) >= MAX_PAGES) return std::nullopt;
        auto page = std::make_unique<Page>();
        page->texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, PAGE_SIZE, PAGE_SIZE);
        if (page->texture == nullptr) {
            log(std::string("Atlas: cannot make a page: ") + SDL_GetError());
            return std::nullopt;
        }
        SDL_SetTextureBlendMode(page->texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(page->texture, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        page->nearest = nearest;
        // The white texel first: pictures never share a page's first place with it.
        const std::optional<AtlasPacker::Place> white = page->packer.place(3, 3);
        // Nine white texels make one white texel with its own border, so filtering at the middle
        // one reads nothing but white.
        const std::uint32_t texels[9] = {~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
        const SDL_Rect wr{white->x, white->y, 3, 3};
        if (SDL_UpdateTexture(page->texture, &wr, texels, 3 * 4) != 0) {
            SDL_DestroyTexture(page->texture);
            return std::nullopt;
        }
        page->white = *white;
        // This always succeeds: the largest bordered picture is 1026 x 258, and the page holds
        // only the 3 x 3 cell.
        place = page->packer.place(w, h);
        // Entries refer to pages by index, so a new page fills the first empty slot and the others
        // never shift.
        for (index = 0; index < p.pages.size() && p.pages[index] != nullptr; ++index) {
        }
        if (index == p.pages.size()) p.pages.push_back(nullptr);
        p.pages[index] = std::move(page);
    }
    Page& page = *p.pages[index];
    const std::vector<std::uint32_t> pixels = withBorder(picture);
    const SDL_Rect r{place->x, place->y, w, h};
    // Draws of the page still queued must not see the new pixels (those places were free, but
    // the order of what SDL draws stays the order of the calls).
    SDL_RenderFlush(renderer);
    if (SDL_UpdateTexture(page.texture, &r, pixels.data(), w * 4) != 0) {
        // Without this the failed picture's place would stay marked as used with no Entry to free
        // it.
        page.packer.release(*place);
        return std::nullopt;
    }
    ++page.placed;
    return Entry{p.generation, static_cast<int>(index), *place};
}

std::optional<AtlasSlot> slot(const Entry& entry) {
    // gAtlas is only brought up to date by add(), so it may still describe an earlier renderer;
    // both comparisons are needed before its pages are touched.
    if (entry.generation != currentRendererGeneration() || gAtlas.generation != entry.generation) return std::nullopt;
    const auto index = static_cast<std::size_t>(entry.page);
    if (index >= gAtlas.pages.size() || gAtlas.pages[index] == nullptr) return std::nullopt;
    // Remembered so that white() can offer a texel from the same texture as the latest picture.
    gAtlas.lastDrawn = index;
    const Page& page = *gAtlas.pages[index];
    // Steps past the border: a 30 x 18 picture takes 32 x 20, and if placed at (0, 4) its own
    // texels start at (1, 5).
    return AtlasSlot{page.texture, entry.place.x + 1, entry.place.y + 1, PAGE_SIZE, PAGE_SIZE, page.nearest};
}

std::optional<AtlasSlot> white(SDL_Renderer* renderer) {
    if (gAtlas.generation != currentRendererGeneration() || gAtlas.renderer != renderer) return std::nullopt;
    const Page* page = gAtlas.lastDrawn < gAtlas.pages.size() ? gAtlas.pages[gAtlas.lastDrawn].get() : nullptr;
    // Falls back to the first live page when the remembered one has been destroyed or its index is
    // out of range.
    for (std::size_t i = 0; page == nullptr && i < gAtlas.pages.size(); ++i) page = gAtlas.pages[i].get();
    if (page == nullptr) return std::nullopt;
    return AtlasSlot{page->texture, page->white.x + 1, page->white.y + 1, PAGE_SIZE, PAGE_SIZE, page->nearest};
}

void remove(const Entry& entry) {
    if (entry.generation != currentRendererGeneration() || gAtlas.generation != entry.generation) return;
    const auto index = static_cast<std::size_t>(entry.page);
    if (index >= gAtlas.pages.size() || gAtlas.pages[index] == nullptr) return;
    Page& page = *gAtlas.pages[index];
    page.packer.release(entry.place);
    --page.placed;
    ++gAtlas.releases;
    // An empty page goes unless it is the last: a picture that comes and goes does not make
    // and destroy a page each time.
    if (page.placed == 0 && alive(gAtlas) > 1) {
        // Draws already queued may still read this page, so they are sent before its texture is
        // destroyed.
        SDL_RenderFlush(gAtlas.renderer);
        SDL_DestroyTexture(page.texture);
        gAtlas.pages[index].reset();
    }
}

std::uint64_t releases() { return gAtlas.releases; }

int pageCount() { return gAtlas.generation == currentRendererGeneration() ? alive(gAtlas) : 0; }

}  // namespace atlas

}  // namespace engine
