#pragma once

// Small pictures that hold still share a few large GPU textures (pages) on GL: on a GL that draws
// on the processor each change of texture between two draws costs about as much as a small
// picture's pixels, and SDL joins consecutive draws of one texture into one. Each picture sits
// in its page with a border of one texel copying its edge texels, so filtering near its edges
// reads what clamping to the edge of a texture of its own would.

#include <cstdint>
#include <optional>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

// Rectangles placed in a page of fixed size, in rows (shelves) of similar heights; a released
// place is free for the next picture that fits it.
class AtlasPacker {
public:
    struct Place {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Place&) const = default;
    };

    AtlasPacker(int width, int height) : width_(width), height_(height) {}

    // A free place of w x h, or none when the page has no room for it.
    [[nodiscard]] std::optional<Place> place(int w, int h);
    // Frees a place given by place(); the same place twice, or one never given, is ignored.
    void release(const Place& place);
    [[nodiscard]] bool empty() const { return shelves_.empty(); }

private:
    struct Span {
        int x = 0, w = 0;
        bool used = false;
    };
    struct Shelf {
        int y = 0, h = 0;
        std::vector<Span> spans;  // across the whole width, in order
    };
    // A place of w in the shelf's first free span wide enough, or none.
    static std::optional<int> take(Shelf& shelf, int w);

    int width_;
    int height_;
    int top_ = 0;  // below the last shelf
    std::vector<Shelf> shelves_;
};

// The picture's RGBA32 pixels with a border of one texel all round copying its edge texels
// (corners from its corners): (w + 2) x (h + 2), row by row.
[[nodiscard]] std::vector<std::uint32_t> withBorder(const SDL_Surface* picture);

// Where a placed picture's top-left texel lies in its page, the page's size, and whether the
// page is sampled at the nearest texel (else filtered).
struct AtlasSlot {
    SDL_Texture* page = nullptr;
    int x = 0, y = 0;
    int pageWidth = 0, pageHeight = 0;
    bool nearest = false;
};

// The pages of the open renderer (dropped when the renderer changes). A page is sampled one way
// for good, at the nearest texel or filtered (SDL hands GL a texture's mode at once, so
// changing it would part every run): pictures drawn upright and unscaled on whole pixels (texts,
// icons) go to nearest pages, which llvmpipe shades at about half the cost, the rest to filtered
// ones.
namespace atlas {

constexpr int PAGE_SIZE = 2048;  // a power of two: texel centres in page coordinates are exact
constexpr int MAX_PAGES = 4;     // 16 MB each, of either kind
// Larger pictures keep a texture of their own; long ones (texts, weapons) are placed too.
constexpr int MAX_WIDTH = 1024;
constexpr int MAX_HEIGHT = 256;

struct Entry {
    std::uint64_t generation = 0;
    int page = -1;
    AtlasPacker::Place place;  // the border included
};

// Places `picture` in a page of `renderer` of the kind asked for and uploads it; none when it is
// too large or every such page is full and there are MAX_PAGES.
[[nodiscard]] std::optional<Entry> add(SDL_Renderer* renderer, const SDL_Surface* picture, bool nearest);
// The slot of a placed picture, or none when its renderer is gone.
[[nodiscard]] std::optional<AtlasSlot> slot(const Entry& entry);
// A texel of opaque white (with its border) in the page drawn from last, or in the first page
// (either kind samples it as white):
// a small draw of plain colour samples it, so that it does not part a run of draws from the
// page. None when there is no page.
[[nodiscard]] std::optional<AtlasSlot> white(SDL_Renderer* renderer);
// Frees a placed picture's place (nothing when its renderer is gone); a page left empty is
// destroyed.
void remove(const Entry& entry);
// Bumped by every remove(): a picture refused for want of room may try again.
[[nodiscard]] std::uint64_t releases();
// Pages alive now, for tests and figures.
[[nodiscard]] int pageCount();

}  // namespace atlas

}  // namespace engine
