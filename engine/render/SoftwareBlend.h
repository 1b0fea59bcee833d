#pragma once

// Blending straight into a software renderer's surface, byte for byte as SDL's own software
// paths do it, but a row at a time so the compiler can use whole vectors: one translucent
// colour over a rectangle (on the stage's RGBA32 surface SDL takes a generic per-pixel path for
// that, about ten times slower), and an unscaled picture by its alpha, tinted or not.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct SDL_Surface;

namespace engine {

struct Vertex;

// x, y, w, h in whole pixels.
using PixelRect = std::array<int, 4>;

// The pixels SDL's software renderer fills for a rectangle given in fractional pixels: each of
// x, y, w and h cut toward zero, w and h at least one. Nothing when w or h is not positive, or a
// value is too large to be a place on any surface.
[[nodiscard]] std::optional<PixelRect> softwareFillArea(float x, float y, float w, float h);

// A rectangle of one colour, in fractional pixels.
struct UniformRect {
    float x = 0, y = 0, w = 0, h = 0;
    std::uint32_t rgba = 0;
};

// Untextured triangles that SDL's software renderer draws as one blended fill: (0, 1, 2) and
// (0, 2, 3) over the corners (x0, y0), (x1, y0), (x1, y1), (x0, y1), all of one colour, turning
// the way an upright rectangle's corners do (a mirrored one SDL does not always take for a fill).
[[nodiscard]] std::optional<UniformRect> fillOfTriangles(const std::vector<Vertex>& vertices,
                                                         const std::vector<int>& indices);

// A mesh of upright rectangles of one colour each, every one its own pair of triangles (a, b, c)
// and (a, c, d), as an outline's or a line's pieces come. SDL's software renderer fills those
// whose diagonal from a runs down to the right or up to the left, and draws the others as its
// two triangles. False, `pieces` left empty, when any piece is no such rectangle or reaches
// beyond where pieces are blended here.
struct RectanglePiece {
    UniformRect rect;
    bool filled = false;  // else drawn as triangles
};
[[nodiscard]] bool piecesOfTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                                     std::vector<RectanglePiece>& pieces);

// A rectangle piece SDL draws as two untextured triangles, blended into the surface within
// `clip` (x, y, w, h) as SDL's software triangles blend it: false when SDL must draw it.
[[nodiscard]] bool blendTrianglePiece(SDL_Surface* surface, const UniformRect& rect, const PixelRect& clip);

// Picture rows are blended eight pixels at a time where the processor has AVX2, else four: the
// same bytes. Off, four at a time, to compare the two.
void setWidestRows(bool on);
// Whether rows go eight pixels at a time now.
[[nodiscard]] bool widestRows();

// Whether blendFill draws on this surface: 32-bit RGBA, ARGB or XRGB pixels directly reachable.
[[nodiscard]] bool blendsInto(const SDL_Surface* surface);

// Blends `rgba` (SDL's blend: colour x alpha / 255 added to the pixel x (255 - alpha) / 255,
// the alpha channel likewise, an unused fourth byte set to 0) over `area`, cut to the surface.
// False, with nothing drawn, on a surface blendsInto() refuses.
[[nodiscard]] bool blendFill(SDL_Surface* surface, const PixelRect& area, std::uint32_t rgba);

// Whether blendPicture draws from `picture` onto `target`: an RGBA32 picture onto an RGBA32
// (the headless stage) or RGB888 (a window's) surface, directly reachable: the pairs whose blits
// were compared with SDL's.
[[nodiscard]] bool blendsPicture(const SDL_Surface* target, const SDL_Surface* picture);

// Blends the part `from` (x, y, w, h) of `picture` unscaled onto `target` with its top-left at
// x, y, within `clip` and both surfaces, byte for byte as SDL's unscaled blended blit: by the
// picture's own alpha when `modulate` (0xRRGGBBAA) is plain white, otherwise through SDL's
// modulating blit (each channel x its modulation / 255, then premultiplied, then blended).
// False, with nothing drawn, on surfaces blendsPicture() refuses.
[[nodiscard]] bool blendPicture(SDL_Surface* target, int x, int y, const SDL_Surface* picture, const PixelRect& from,
                                const PixelRect& clip, std::uint32_t modulate);

// Textured triangles (each three corners, by `indices` or in order when there are none) blended
// onto `target` within `clip`, byte for byte as SDL's software renderer draws them through
// SDL_RenderGeometry at a scale of 1 with its blended textured triangles: corners cut to whole
// pixels, a pixel drawn when its middle lies within (SDL's top-left rule on shared edges), the
// picture's pixel found by SDL's own integer interpolation, and blended as SDL's per-pixel
// blit with the corners' colour as modulation. Only RGBA32 pictures onto the surfaces
// blendsPicture() takes, every corner of one colour and within the picture. False, with nothing
// drawn, for anything else, or where SDL might take two triangles in a row for a rectangle
// (any two of their corners level or plumb), or for places so far off that SDL's sums would overflow.
[[nodiscard]] bool blendTriangles(SDL_Surface* target, const SDL_Surface* picture, const std::vector<Vertex>& vertices,
                                  const std::vector<int>& indices, const PixelRect& clip);

}  // namespace engine
