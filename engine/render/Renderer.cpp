#include "engine/render/Renderer.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/GlxPartPresent.h"
#include "engine/render/MovingRegions.h"
#include "engine/render/SoftwareBlend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {

namespace {

Renderer* gCurrent = nullptr;

SDL_BlendMode sdlBlend(BlendMode b) {
    switch (b) {
        case BlendMode::ADD: return SDL_BLENDMODE_ADD;
        case BlendMode::NONE: return SDL_BLENDMODE_NONE;
        default: return SDL_BLENDMODE_BLEND;
    }
}

// Waits, briefly, until the window manager has put on (or taken off) the window's frame. SDL
// places a window by the frame sizes it last heard of, so a move made before the news arrives
// lands off by the old frame (a borderless window at -1, -20). Without a window manager the frame
// never comes and the wait ends at its limit.
void waitForFrame(SDL_Window* window, bool framed) {
    constexpr Uint32 LIMIT_MS = 300;
    const Uint32 start = SDL_GetTicks();
    for (;;) {
        SDL_PumpEvents();
        int top = 0, left = 0, bottom = 0, right = 0;
        if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return;  // no frames here
        if ((top > 0 || left > 0) == framed || SDL_GetTicks() - start >= LIMIT_MS) return;
        SDL_Delay(5);
    }
}

// Cuts the source part `src` of an unscaled quad to the picture's pixels that are not clear and
// moves its origin along: the same picture on fewer stage pixels. A part between texels is left
// whole. False when nothing of it would show.
bool cutToContent(const Texture& texture, float src[4], float& ox, float& oy) {
    for (int i = 0; i < 4; ++i)
        if (src[i] != std::floor(src[i])) return true;
    const auto [bx, by, bw, bh] = texture.contentBox();
    const float x0 = std::max(src[0], static_cast<float>(bx)), y0 = std::max(src[1], static_cast<float>(by));
    const float x1 = std::min(src[0] + src[2], static_cast<float>(bx + bw));
    const float y1 = std::min(src[1] + src[3], static_cast<float>(by + bh));
    if (x1 <= x0 || y1 <= y0) return false;
    ox += x0 - src[0], oy += y0 - src[1];
    src[0] = x0, src[1] = y0, src[2] = x1 - x0, src[3] = y1 - y0;
    return true;
}

// On GL, plain colour drawn over at most this many stage pixels (its box) samples the atlas's
// white texel, so that it does not part a run of draws from one page; sampling costs more a
// pixel than plain colour, which outweighs the change of texture saved on larger draws.
constexpr float SMALL_PLAIN = 32.0f * 32.0f;

// The white texel's centre in its page.
SDL_FPoint whiteCentre(const AtlasSlot& white) {
    return {(static_cast<float>(white.x) + 0.5f) / static_cast<float>(white.pageWidth),
            (static_cast<float>(white.y) + 0.5f) / static_cast<float>(white.pageHeight)};
}

// The rectangle round parts (x, y, w, h each).
std::array<int, 4> enclosing(const std::vector<std::array<int, 4>>& parts) {
    int x0 = std::numeric_limits<int>::max(), y0 = x0, x1 = std::numeric_limits<int>::min(), y1 = x1;
    for (const auto& [x, y, w, h] : parts)
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + w), y1 = std::max(y1, y + h);
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Color unpack(std::uint32_t rgba) {
    return SDL_Color{static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16), static_cast<Uint8>(rgba >> 8),
                     static_cast<Uint8>(rgba)};
}

}  // namespace

RenderTarget::RenderTarget(int width, int height, Renderer* renderer, std::uint32_t format)
    : width_(width), height_(height), format_(format != 0 ? format : static_cast<std::uint32_t>(SDL_PIXELFORMAT_RGBA32)) {
    Renderer* r = renderer ? renderer : Renderer::current();
    if (r == nullptr || !r->isOpen() || width <= 0 || height <= 0) return;
    tex_ = SDL_CreateTexture(r->sdl(), format_, SDL_TEXTUREACCESS_TARGET, width, height);
    generation_ = currentRendererGeneration();
    if (tex_ == nullptr) log(std::string("RenderTarget: cannot create: ") + SDL_GetError());
    else SDL_SetTextureBlendMode(tex_, SDL_BLENDMODE_BLEND);
}

RenderTarget::~RenderTarget() {
    if (tex_ != nullptr && generation_ == currentRendererGeneration()) SDL_DestroyTexture(tex_);
}

bool RenderTarget::valid() const { return tex_ != nullptr && generation_ == currentRendererGeneration(); }

Renderer* Renderer::current() { return gCurrent; }

Renderer::~Renderer() { close(); }

bool Renderer::open(const WindowOptions& options) {
    close();
    headless_ = options.headless;
    if (headless_) {
        stageSurface_ = SDL_CreateRGBSurfaceWithFormat(0, STAGE_WIDTH, STAGE_HEIGHT, 32, SDL_PIXELFORMAT_RGBA32);
        if (stageSurface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(stageSurface_);
        if (renderer_ == nullptr) {
            log(std::string("Renderer: cannot create the software renderer: ") + SDL_GetError());
            close();
            return false;
        }
    } else {
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            log(std::string("Renderer: cannot start video: ") + SDL_GetError());
            return false;
        }
        Uint32 flags = SDL_WINDOW_SHOWN;
        if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
        if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, flags);
        if (window_ == nullptr) {
            log(std::string("Renderer: cannot open a window: ") + SDL_GetError());
            return false;
        }
        Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (options.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
        // A software renderer's surface goes to the window as it is, not uploaded into a GL
        // texture and drawn again by a second renderer (on a machine without a GPU that doubled
        // the cost of a frame). The environment's SDL_FRAMEBUFFER_ACCELERATION still decides.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        renderer_ = SDL_CreateRenderer(window_, -1, rflags);
        if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (renderer_ == nullptr) {
            log(std::string("Renderer: cannot create a renderer: ") + SDL_GetError());
            close();
            return false;
        }
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_RenderSetLogicalSize(renderer_, STAGE_WIDTH, STAGE_HEIGHT);
        if (options.softwareStageOnCpuGl) drawStageInSoftware();
        setWindowMode(options.mode);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    software_ = headless_ || (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0);
    if (!software_ && options.presentChangedParts) partPresent_ = GlxPartPresent::create(window_, renderer_);
    wantedClip_ = {};
    appliedKnown_ = false;
    bumpRendererGeneration();
    gCurrent = this;
    return true;
}

void Renderer::drawStageInSoftware() {
    std::unique_ptr<GlStageShow> show = GlStageShow::create(window_, renderer_);
    if (show == nullptr) return;
    // In the window's byte order (a software window's too), shown without converting a pixel.
    SDL_Surface* stage = SDL_CreateRGBSurfaceWithFormat(0, STAGE_WIDTH, STAGE_HEIGHT, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* software = stage != nullptr ? SDL_CreateSoftwareRenderer(stage) : nullptr;
    if (software == nullptr) {
        log(std::string("Renderer: cannot draw the stage in software; GL draws it: ") + SDL_GetError());
        if (stage != nullptr) SDL_FreeSurface(stage);
        return;
    }
    windowRenderer_ = renderer_;
    renderer_ = software;
    stageSurface_ = stage;
    stageShow_ = std::move(show);
    log("Renderer: GL draws on the processor here: the stage is drawn in software and GL shows it");
}

void Renderer::close() {
    if (gCurrent == this) gCurrent = nullptr;
    partPresent_.reset();
    // Its GL objects go while the window renderer's context is still there.
    stageShow_.reset();
    backKept_ = false;
    presentedSize_ = {0, 0};
    presentParts_.clear();
    presentWhole_ = true;
    presentPending_ = false;
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
        bumpRendererGeneration();
    }
    renderer_ = nullptr;
    if (windowRenderer_ != nullptr) {
        SDL_DestroyRenderer(windowRenderer_);
        bumpRendererGeneration();
    }
    windowRenderer_ = nullptr;
    targetStack_.clear();
    frame_.clear();
    shown_.clear();
    shownValid_ = false;
    recording_ = false;
    backdrop_.reset();
    backdropDrawn_.clear();
    backdropSeen_.clear();
    keptStage_.reset();
    keptStageShown_ = false;
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (stageSurface_ != nullptr) SDL_FreeSurface(stageSurface_);
    stageSurface_ = nullptr;
}

void Renderer::beginFrame(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    if (renderer_ == nullptr) return;
    switchTarget(nullptr);
    targetStack_.clear();
    if (recording_) {
        clearFrame();
        DrawCommand& c = frame_.emplace_back();
        c.kind = DrawCommand::Kind::CLEAR;
        c.rgba = std::uint32_t{r} << 24 | std::uint32_t{g} << 16 | std::uint32_t{b} << 8 | 0xFF;
        return;
    }
    SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
    SDL_RenderClear(renderer_);
    stats_ = {};
    presentParts_.clear();
    presentWhole_ = presentPending_ = true;
}

void Renderer::count(float minX, float minY, float maxX, float maxY, double area) {
    ++stats_.draws;
    const double box = static_cast<double>(maxX - minX) * static_cast<double>(maxY - minY);
    if (box <= 0) return;
    const float* a = clipArea_;
    const double seen = static_cast<double>(std::max(0.0f, std::min(maxX, a[2]) - std::max(minX, a[0]))) *
                        static_cast<double>(std::max(0.0f, std::min(maxY, a[3]) - std::max(minY, a[1])));
    stats_.pixels += std::fabs(area) * std::min(1.0, seen / box);
}

void Renderer::present() {
    if (renderer_ == nullptr) return;
    std::vector<std::array<int, 4>> parts;
    if (!presentWhole_) parts = std::move(presentParts_);
    presentParts_.clear();
    presentWhole_ = true;
    presentPending_ = false;
    if (stageShow_ != nullptr) {
        SDL_RenderFlush(renderer_);
        stageShow_->show(*stageSurface_, parts);
        return;
    }
    if (window_ != nullptr && software_ && !parts.empty()) {
        // Only the parts drawn again go to the window.
        SDL_RenderFlush(renderer_);
        std::vector<SDL_Rect> rects;
        for (const auto& [x, y, w, h] : parts) rects.push_back({x, y, w, h});
        if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) == 0) return;
    }
    if (partPresent_ != nullptr) {
        // After a swap GL's back buffer holds anything.
        backKept_ = copyToWindow(parts);
        if (backKept_) return;
    }
    SDL_RenderPresent(renderer_);
}

bool Renderer::copyToWindow(const std::vector<std::array<int, 4>>& parts) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
    // Only at the stage's own size, and the first present at a size swaps: after it GL's back
    // buffer is sure to have the window's size.
    const bool sameSize = presentedSize_ == std::pair{w, h};
    presentedSize_ = {w, h};
    if (!sameSize || w != STAGE_WIDTH || h != STAGE_HEIGHT) return false;
    // SDL's queued drawing must reach the back buffer before it is copied.
    SDL_RenderFlush(renderer_);
    if (parts.empty()) {
        partPresent_->copy(0, 0, w, h, h);
        return true;
    }
    // One rectangle round them all: each copy waits for the X server's answer, which costs more
    // than copying the unchanged pixels between the parts (the same there in the back buffer and
    // the window).
    const auto [x, y, pw, ph] = enclosing(parts);
    partPresent_->copy(x, y, pw, ph, h);
    return true;
}

void Renderer::execTriangles(Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                             BlendMode blend) {
    if (renderer_ == nullptr || vertices.empty()) return;
    // On GL a picture of the atlas is drawn from its page when the corners lie within it (SDL
    // refuses corners beyond a texture, which in a page would fall within it).
    std::optional<AtlasSlot> paged;
    if (!software_ && texture != nullptr &&
        std::all_of(vertices.begin(), vertices.end(),
                    [](const Vertex& c) { return c.u >= 0 && c.u <= 1 && c.v >= 0 && c.v <= 1; }))
        paged = texture->atlasSlot(renderer_);
    if (paged && paged->nearest) paged.reset();  // triangles are filtered
    SDL_Texture* t = paged ? paged->page : texture ? texture->sdlTexture(renderer_) : nullptr;
    if (t != nullptr) {
        if (!software_) sampleNearest(t, false);
        SDL_SetTextureBlendMode(t, sdlBlend(blend));
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(blend));
    }
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    std::vector<SDL_Vertex> v(vertices.size());
    float lo[2] = {vertices[0].x, vertices[0].y}, hi[2] = {lo[0], lo[1]};
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& s = vertices[i];
        v[i].position = {s.x, s.y};
        v[i].color = {s.r, s.g, s.b, s.a};
        v[i].tex_coord = {s.u, s.v};
        if (paged) {
            const auto tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
            v[i].tex_coord = {(static_cast<float>(paged->x) + s.u * tw) / static_cast<float>(paged->pageWidth),
                              (static_cast<float>(paged->y) + s.v * th) / static_cast<float>(paged->pageHeight)};
        }
        lo[0] = std::min(lo[0], s.x), lo[1] = std::min(lo[1], s.y);
        hi[0] = std::max(hi[0], s.x), hi[1] = std::max(hi[1], s.y);
    }
    double area = 0;
    const std::size_t n = indices.empty() ? vertices.size() : indices.size();
    for (std::size_t i = 0; i + 2 < n; i += 3) {
        auto at = [&](std::size_t k) -> const Vertex& {
            return vertices[indices.empty() ? k : static_cast<std::size_t>(indices[k])];
        };
        const Vertex &a = at(i), &b = at(i + 1), &c = at(i + 2);
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
    }
    count(lo[0], lo[1], hi[0], hi[1], area);
    if (t == nullptr && !software_ && (hi[0] - lo[0]) * (hi[1] - lo[1]) <= SMALL_PLAIN) {
        if (const std::optional<AtlasSlot> white = atlas::white(renderer_)) {
            t = white->page;
            SDL_SetTextureBlendMode(t, sdlBlend(blend));
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_SetTextureAlphaMod(t, 255);
            for (SDL_Vertex& c : v) c.tex_coord = whiteCentre(*white);
        }
    }
    // A plain mesh drawn from the atlas's white texel has no picture of its own to blend.
    if (t != nullptr && texture != nullptr && blendMesh(*texture, t, vertices, indices, blend)) return;
    if (t == nullptr && blend == BlendMode::MIX) {
        // SDL fills such a rectangle, pixel by pixel on the RGBA32 stage.
        if (const std::optional<UniformRect> rect = fillOfTriangles(vertices, indices))
            if (blendRect(rect->x, rect->y, rect->w, rect->h, rect->rgba)) return;
        if (blendPieces(vertices, indices)) return;
    }
    SDL_RenderGeometry(renderer_, t, v.data(), static_cast<int>(v.size()), indices.empty() ? nullptr : indices.data(),
                       static_cast<int>(indices.size()));
}

bool Renderer::blendPieces(const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
    // An outline's pieces, each blended here as SDL draws it: filled, or as two triangles.
    static std::vector<RectanglePiece> pieces;
    SDL_Surface* s = blendSurface();
    const std::optional<PixelRect> clip = s != nullptr ? blendClip() : std::nullopt;
    if (!clip || !piecesOfTriangles(vertices, indices, pieces)) return false;
    // What SDL still holds queued lands first.
    SDL_RenderFlush(renderer_);
    for (const RectanglePiece& p : pieces) {
        if (p.filled) (void)blendRect(p.rect.x, p.rect.y, p.rect.w, p.rect.h, p.rect.rgba);
        else (void)blendTrianglePiece(s, p.rect, *clip);
    }
    return true;
}

void Renderer::sampleNearest(SDL_Texture* t, bool nearest) {
    const SDL_ScaleMode want = nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode mode = want;
    if (SDL_GetTextureScaleMode(t, &mode) != 0 || mode == want) return;
    // SDL gives GL the new mode at once: draws of the picture still queued would take it too.
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(t, want);
}

void Renderer::execQuad(Texture& texture, const float part[4], const float origin[2], const float xAxis[2],
                        const float yAxis[2], std::uint32_t rgba, BlendMode blend) {
    if (renderer_ == nullptr || part[2] <= 0 || part[3] <= 0) return;
    SDL_Color c = unpack(rgba);
    if (c.a == 0) return;
    float ox = origin[0], oy = origin[1];
    float xx = xAxis[0], xy = xAxis[1], yx = yAxis[0], yy = yAxis[1];
    float det = xx * yy - xy * yx;
    if (std::fabs(det) < 1e-9f) return;
    // On GL, upright and unscaled on whole stage pixels, each pixel's centre falls on a texel's:
    // the nearest texel is what filtering gives, and much cheaper on a GL drawing on the CPU; and
    // only the part of the picture with pixels in it need be drawn, unless the draw replaces what
    // is beneath. (Cut so, a filtered draw comes out a step off here and there on llvmpipe.)
    float src[4] = {part[0], part[1], part[2], part[3]};
    const bool exact = !software_ && xx == 1 && xy == 0 && yx == 0 && yy == 1 && ox == std::floor(ox) &&
                       oy == std::floor(oy) && atStageSize();
    if (exact && blend != BlendMode::NONE && !cutToContent(texture, src, ox, oy)) return;
    // A mirrored quad is the same picture flipped left-right with the x axis reversed.
    int flip = SDL_FLIP_NONE;
    if (det < 0) {
        flip = SDL_FLIP_HORIZONTAL;
        ox += xx * src[2];
        oy += xy * src[2];
        xx = -xx;
        xy = -xy;
    }
    {
        const float ex = xx * src[2], ey = xy * src[2], fx = yx * src[3], fy = yy * src[3];
        const float minX = ox + std::min(0.0f, ex) + std::min(0.0f, fx), maxX = ox + std::max(0.0f, ex) + std::max(0.0f, fx);
        const float minY = oy + std::min(0.0f, ey) + std::min(0.0f, fy), maxY = oy + std::max(0.0f, ey) + std::max(0.0f, fy);
        count(minX, minY, maxX, maxY, static_cast<double>(det) * src[2] * src[3]);
    }
    float dot = xx * yx + xy * yy;
    float lx = std::sqrt(xx * xx + xy * xy), ly = std::sqrt(yx * yx + yy * yy);
    // On GL a picture of the atlas is drawn from its page: an exact draw from either kind (at
    // texel centres filtering gives the nearest texel's bytes), any other from a filtered page
    // only, else from its own texture.
    std::optional<AtlasSlot> paged = software_ ? std::nullopt : texture.atlasSlot(renderer_, exact);
    if (paged && paged->nearest && !exact) paged.reset();
    SDL_Texture* t = paged ? paged->page : texture.sdlTexture(renderer_);
    if (t == nullptr) return;
    const int px = paged ? paged->x : 0, py = paged ? paged->y : 0;
    SDL_SetTextureBlendMode(t, sdlBlend(blend));
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    if (std::fabs(dot) <= 1e-4f * lx * ly) {
        float w = src[2] * lx, h = src[3] * ly;
        float cx = ox + xx * src[2] * 0.5f + yx * src[3] * 0.5f;
        float cy = oy + xy * src[2] * 0.5f + yy * src[3] * 0.5f;
        double angle = std::atan2(xy, xx) * 180.0 / M_PI;
        SDL_Rect s{static_cast<int>(src[0]), static_cast<int>(src[1]), static_cast<int>(src[2]), static_cast<int>(src[3])};
        SDL_FRect d{cx - w * 0.5f, cy - h * 0.5f, w, h};
        bool upright = std::fabs(angle) < 1e-3;
        bool resized = std::fabs(w - src[2]) > 0.5f || std::fabs(h - src[3]) > 0.5f;
        if (software_ && upright && (resized || flip != SDL_FLIP_NONE) && w * h <= 4096.0f * 4096.0f) {
            // Software drawing: blend a resized (or mirrored) copy; resizing or mirroring while
            // blending is many times slower.
            Texture* scaled = texture.scaledCopy(s.x, s.y, s.w, s.h, static_cast<int>(std::lround(w)),
                                                 static_cast<int>(std::lround(h)), flip != SDL_FLIP_NONE);
            SDL_Texture* st = scaled ? scaled->sdlTexture(renderer_) : nullptr;
            if (st != nullptr) {
                SDL_SetTextureBlendMode(st, sdlBlend(blend));
                SDL_SetTextureColorMod(st, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(st, c.a);
                SDL_Rect sd{static_cast<int>(std::lround(d.x)), static_cast<int>(std::lround(d.y)), scaled->width(),
                            scaled->height()};
                const int whole[4] = {0, 0, sd.w, sd.h};
                if (blendTexture(*scaled, st, whole, static_cast<float>(sd.x), static_cast<float>(sd.y),
                                 static_cast<float>(sd.w), static_cast<float>(sd.h), rgba, blend))
                    return;
                SDL_RenderCopy(renderer_, st, nullptr, &sd);
                return;
            }
        }
        const int cut[4] = {s.x, s.y, s.w, s.h};
        if (upright && flip == SDL_FLIP_NONE && blendTexture(texture, t, cut, d.x, d.y, d.w, d.h, rgba, blend)) return;
        if (!software_ && !paged) sampleNearest(t, exact);  // a page keeps its mode
        s.x += px, s.y += py;
        if (upright) SDL_RenderCopyExF(renderer_, t, &s, &d, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        else SDL_RenderCopyExF(renderer_, t, &s, &d, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // Skewed (a rotated child of a stretched parent): two textured triangles.
    if (!software_) sampleNearest(t, false);
    const float tw = paged ? static_cast<float>(paged->pageWidth) : static_cast<float>(texture.width());
    const float th = paged ? static_cast<float>(paged->pageHeight) : static_cast<float>(texture.height());
    const float sx = src[0] + static_cast<float>(px), sy = src[1] + static_cast<float>(py);
    float u0 = sx / tw, v0 = sy / th, u1 = (sx + src[2]) / tw, v1 = (sy + src[3]) / th;
    if (flip != SDL_FLIP_NONE) std::swap(u0, u1);
    // Kept between calls: many bone pieces a frame are drawn this way.
    static std::vector<Vertex> v(4);
    static const std::vector<int> idx = {0, 1, 2, 0, 2, 3};
    auto corner = [&](int i, float fx, float fy, float u, float vv) {
        // Geometry takes its colour from the corners.
        v[static_cast<std::size_t>(i)] = {ox + xx * src[2] * fx + yx * src[3] * fy, oy + xy * src[2] * fx + yy * src[3] * fy,
                                          c.r, c.g, c.b, c.a, u, vv};
    };
    corner(0, 0, 0, u0, v0);
    corner(1, 1, 0, u1, v0);
    corner(2, 1, 1, u1, v1);
    corner(3, 0, 1, u0, v1);
    if (blendMesh(texture, t, v, idx, blend)) return;
    SDL_Vertex sv[4];
    for (std::size_t i = 0; i < 4; ++i) sv[i] = {{v[i].x, v[i].y}, {v[i].r, v[i].g, v[i].b, v[i].a}, {v[i].u, v[i].v}};
    SDL_RenderGeometry(renderer_, t, sv, 4, idx.data(), 6);
}

void Renderer::execFill(float x, float y, float w, float h, std::uint32_t rgba) {
    if (renderer_ == nullptr) return;
    count(x, y, x + w, y + h, static_cast<double>(w) * h);
    if (blendRect(x, y, w, h, rgba)) return;
    SDL_Color c = unpack(rgba);
    if (!software_ && w * h <= SMALL_PLAIN) {
        if (const std::optional<AtlasSlot> white = atlas::white(renderer_)) {
            SDL_SetTextureBlendMode(white->page, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(white->page, 255, 255, 255);
            SDL_SetTextureAlphaMod(white->page, 255);
            const SDL_FPoint uv = whiteCentre(*white);
            const SDL_Vertex corners[4] = {{{x, y}, c, uv}, {{x + w, y}, c, uv}, {{x + w, y + h}, c, uv}, {{x, y + h}, c, uv}};
            const int idx[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(renderer_, white->page, corners, 4, idx, 6);
            return;
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{x, y, w, h};
    SDL_RenderFillRectF(renderer_, &r);
}

SDL_Surface* Renderer::blendSurface() const {
    if (!software_ || !softwareBlend_ || renderer_ == nullptr || SDL_GetRenderTarget(renderer_) != nullptr) return nullptr;
    // Only at the stage's own size is a stage pixel one of the surface's.
    if (!atStageSize()) return nullptr;
    SDL_Surface* s = softwareStage();
    if (s == nullptr || s->w != STAGE_WIDTH || s->h != STAGE_HEIGHT || !blendsInto(s)) return nullptr;
    return s;
}

SDL_Surface* Renderer::pictureBlendSurface(const Texture& texture, SDL_Texture* t, BlendMode blend) const {
    if (blend != BlendMode::MIX || t == nullptr) return nullptr;
    SDL_Surface* stage = blendSurface();
    // SDL blits from its own copy of the picture: the same pixels only in the same format.
    Uint32 format = 0;
    int tw = 0, th = 0;
    if (stage == nullptr || SDL_QueryTexture(t, &format, nullptr, &tw, &th) != 0 || format != SDL_PIXELFORMAT_RGBA32 ||
        tw != texture.width() || th != texture.height() || !blendsPicture(stage, texture.surface()))
        return nullptr;
    return stage;
}

bool Renderer::blendTexture(Texture& texture, SDL_Texture* t, const int src[4], float x, float y, float w, float h,
                            std::uint32_t rgba, BlendMode blend) {
    SDL_Surface* stage = pictureBlendSurface(texture, t, blend);
    if (stage == nullptr) return false;
    // SDL cuts the place to whole pixels and blits unscaled only when the size then is the
    // part's, a part within the picture.
    const std::optional<PixelRect> area = softwareFillArea(x, y, w, h);
    if (!area || (*area)[2] != src[2] || (*area)[3] != src[3] || w < 1 || h < 1 || src[0] < 0 || src[1] < 0 ||
        src[0] + src[2] > texture.width() || src[1] + src[3] > texture.height())
        return false;
    const std::optional<PixelRect> clip = blendClip();
    if (!clip) return false;
    SDL_RenderFlush(renderer_);
    return blendPicture(stage, (*area)[0], (*area)[1], texture.surface(), {src[0], src[1], src[2], src[3]}, *clip, rgba);
}

bool Renderer::blendMesh(Texture& texture, SDL_Texture* t, const std::vector<Vertex>& vertices,
                         const std::vector<int>& indices, BlendMode blend) {
    SDL_Surface* stage = pictureBlendSurface(texture, t, blend);
    if (stage == nullptr) return false;
    const std::optional<PixelRect> clip = blendClip();
    if (!clip) return false;
    SDL_RenderFlush(renderer_);
    return blendTriangles(stage, texture.surface(), vertices, indices, *clip);
}

std::optional<PixelRect> Renderer::blendClip() const {
    if (!SDL_RenderIsClipEnabled(renderer_)) return PixelRect{0, 0, STAGE_WIDTH, STAGE_HEIGHT};
    SDL_Rect c;
    SDL_RenderGetClipRect(renderer_, &c);
    // What an empty clip means is left to SDL.
    if (c.w <= 0 || c.h <= 0) return std::nullopt;
    return PixelRect{c.x, c.y, c.w, c.h};
}

bool Renderer::blendRect(float x, float y, float w, float h, std::uint32_t rgba) {
    SDL_Surface* s = blendSurface();
    const std::optional<PixelRect> area = softwareFillArea(x, y, w, h);
    if (s == nullptr || !area) return false;
    const std::optional<PixelRect> clip = blendClip();
    if (!clip) return false;
    SDL_Rect a{(*area)[0], (*area)[1], (*area)[2], (*area)[3]};
    const SDL_Rect c{(*clip)[0], (*clip)[1], (*clip)[2], (*clip)[3]};
    if (!SDL_IntersectRect(&a, &c, &a)) return true;
    // What SDL still holds queued lands first.
    SDL_RenderFlush(renderer_);
    return blendFill(s, {a.x, a.y, a.w, a.h}, rgba);
}

namespace {

constexpr float STAGE_W = static_cast<float>(Renderer::STAGE_WIDTH);
constexpr float STAGE_H = static_cast<float>(Renderer::STAGE_HEIGHT);
// Moves smaller than this are not worth a new frame.
constexpr float SHOWN_TOLERANCE = 0.5f;
// On a GPU, drawing only the changed parts into the kept stage and copying it to the window pays
// only for a frame covering at least this many stages whole (measured on llvmpipe: a title of 1.3
// drew dearer that way, an arena of 2.1 and 3.5 cheaper).
constexpr double KEPT_STAGE_WORTH = 2.0;
// Frames drawn and not yet shown add up their parts; past this many the whole window is shown.
constexpr std::size_t MAX_PRESENT_PARTS = 256;
// GL drawing on the processor shades a frame only when it is handed over; a frame drawn whole is
// handed over once this many stages have been issued (the kept backdrop's copy, or the first
// full-stage layers), so its threads shade them while the rest is issued. A frame drawn in parts
// waits for the present: at rest a scene more costs more than the overlap saves.
constexpr double EARLY_FLUSH_STAGES = 0.5;
// On GL drawing on the processor each part is a pass of its own (every command reaching it,
// under its own clip): two parts are drawn as one when the box around both draws at most this
// many pixels more (four squares; measured on llvmpipe, the title's frames 15 % cheaper).
constexpr long JOIN_SLACK = 4 * 32 * 32;
// The squares a frame's changed parts are made of: 32 px; where GL's parts are drawn in one pass,
// 16 px or blocks of them, whichever costs least for the frame: finer squares shade fewer
// pixels, but what reaches past them is drawn once per stretch of them it reaches.
constexpr int TILE = 32;
constexpr int FINE_TILE = 16;
// On llvmpipe a draw of its own (its clip set, its set-up and binning) costs about as much as
// shading this many pixels.
constexpr double DRAW_PIXELS = 4500;
struct Squares {
    explicit Squares(int size) : tile(size) {}
    int tile;
    int cols = (Renderer::STAGE_WIDTH + tile - 1) / tile, rows = (Renderer::STAGE_HEIGHT + tile - 1) / tile;
    std::array<std::array<bool, (Renderer::STAGE_WIDTH + FINE_TILE - 1) / FINE_TILE>,
               (Renderer::STAGE_HEIGHT + FINE_TILE - 1) / FINE_TILE>
        marked{};
};

// The squares a box may reach, a pixel beyond it included (filtering and rounding reach that
// far), as first and last column and row; false when it reaches none.
bool squaresOf(const Squares& g, float x0, float y0, float x1, float y1, int& c0, int& r0, int& c1, int& r1) {
    if (x1 < -1 || y1 < -1 || x0 > STAGE_W + 1 || y0 > STAGE_H + 1) return false;
    c0 = std::max(0, static_cast<int>(std::floor(x0)) - 1) / g.tile;
    r0 = std::max(0, static_cast<int>(std::floor(y0)) - 1) / g.tile;
    c1 = std::min(g.cols - 1, std::max(-1, static_cast<int>(std::ceil(x1)) + 1) / g.tile);
    r1 = std::min(g.rows - 1, std::max(-1, static_cast<int>(std::ceil(y1)) + 1) / g.tile);
    return true;
}

// The marked squares from column c0 to c1 and row r0 to r1 as rectangles (x, y, w, h, in whole
// pixels within the stage), none overlapping: runs along each row, joined with the same run on
// the rows below.
void squareRuns(const Squares& g, int c0, int r0, int c1, int r1, std::vector<std::array<int, 4>>& parts) {
    const auto& marked = g.marked;
    const int tile = g.tile;
    parts.clear();
    // Parts that ended on the row above, and those ending on this one: kept between calls.
    static std::vector<std::size_t> open;
    static std::vector<std::size_t> next;
    open.clear();
    for (int r = r0; r <= r1; ++r) {
        next.clear();
        for (int c = c0; c <= c1;) {
            if (!marked[r][c]) {
                ++c;
                continue;
            }
            int e = c;
            while (e <= c1 && marked[r][e]) ++e;
            const int x = c * tile, w = std::min(Renderer::STAGE_WIDTH, e * tile) - x;
            const int y = r * tile, h = std::min(Renderer::STAGE_HEIGHT, (r + 1) * tile) - y;
            auto above = std::find_if(open.begin(), open.end(), [&](std::size_t k) { return parts[k][0] == x && parts[k][2] == w; });
            if (above != open.end()) {
                parts[*above][3] += h;
                next.push_back(*above);
            } else {
                next.push_back(parts.size());
                parts.push_back({x, y, w, h});
            }
            c = e;
        }
        std::swap(open, next);
    }
}

std::vector<std::array<int, 4>> squareRuns(const Squares& g, int c0, int r0, int c1, int r1) {
    std::vector<std::array<int, 4>> parts;
    squareRuns(g, c0, r0, c1, r1, parts);
    return parts;
}

// Joins parts whose box round both adds at most JOIN_SLACK pixels; drawing more of the stage again
// shows the same picture. Many parts are left as they are: the search grows with their cube.
std::vector<std::array<int, 4>> joinParts(std::vector<std::array<int, 4>> parts) {
    if (parts.size() > 96) return parts;
    auto area = [](const std::array<int, 4>& p) { return static_cast<long>(p[2]) * p[3]; };
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < parts.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < parts.size() && !joined; ++j) {
                const auto &a = parts[i], &b = parts[j];
                const int x0 = std::min(a[0], b[0]), y0 = std::min(a[1], b[1]);
                const std::array<int, 4> box{x0, y0, std::max(a[0] + a[2], b[0] + b[2]) - x0,
                                             std::max(a[1] + a[3], b[1] + b[3]) - y0};
                if (area(box) - area(a) - area(b) > JOIN_SLACK) continue;
                parts[i] = box;
                parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
            }
    }
    return parts;
}

bool within(float a, float b, float tolerance) { return a == b || std::fabs(a - b) < tolerance; }

void quadBox(const float src[4], const float o[2], const float xa[2], const float ya[2], float box[4]) {
    const float ex = xa[0] * src[2], ey = xa[1] * src[2], fx = ya[0] * src[3], fy = ya[1] * src[3];
    box[0] = o[0] + std::min(0.0f, ex) + std::min(0.0f, fx);
    box[2] = o[0] + std::max(0.0f, ex) + std::max(0.0f, fx);
    box[1] = o[1] + std::min(0.0f, ey) + std::min(0.0f, fy);
    box[3] = o[1] + std::max(0.0f, ey) + std::max(0.0f, fy);
}

// The bounds of what a blended quad of `texture` may change: its part with pixels in it, a texel
// beyond all round (filtering reads that far), mapped onto the stage. Its box when that part is
// the whole part drawn or nothing (left as it is).
void quadReach(const Texture& texture, const DrawCommand& c, float reach[4]) {
    std::copy(c.box, c.box + 4, reach);
    const auto [bx, by, bw, bh] = texture.contentBox();
    if (bw <= 0 || bh <= 0) return;
    const float x0 = std::max(c.src[0], static_cast<float>(bx) - 1), y0 = std::max(c.src[1], static_cast<float>(by) - 1);
    const float x1 = std::min(c.src[0] + c.src[2], static_cast<float>(bx + bw) + 1);
    const float y1 = std::min(c.src[1] + c.src[3], static_cast<float>(by + bh) + 1);
    if (x1 <= x0 || y1 <= y0 || (x0 == c.src[0] && y0 == c.src[1] && x1 == c.src[0] + c.src[2] && y1 == c.src[1] + c.src[3]))
        return;
    const float part[4] = {x0, y0, x1 - x0, y1 - y0};
    const float dx = x0 - c.src[0], dy = y0 - c.src[1];
    const float at[2] = {c.origin[0] + c.xAxis[0] * dx + c.yAxis[0] * dy, c.origin[1] + c.xAxis[1] * dx + c.yAxis[1] * dy};
    quadBox(part, at, c.xAxis, c.yAxis, reach);
}

bool upright(const DrawCommand& c) { return c.xAxis[1] == 0 && c.yAxis[0] == 0 && c.xAxis[0] > 0 && c.yAxis[1] > 0; }

// Drawn unrotated at full strength from an opaque picture: nothing beneath shows through.
bool opaqueQuad(const DrawCommand& c) {
    return c.kind == DrawCommand::Kind::QUAD && c.blend != BlendMode::ADD && (c.rgba & 0xFF) == 0xFF && upright(c) &&
           c.raw->isOpaque();
}

// Nothing of it reaches the stage (a pixel's margin for filtering): not kept, so that what moves
// out there (a bird between its crossings) neither draws nor makes a frame differ.
bool offStage(const DrawCommand& c) {
    return c.box[2] < -1 || c.box[3] < -1 || c.box[0] > STAGE_W + 1 || c.box[1] > STAGE_H + 1;
}

// One colour at full strength, untextured (a backdrop's plain fill): nothing beneath shows
// through either.
bool opaqueFill(const DrawCommand& c) {
    if (c.kind == DrawCommand::Kind::FILL) return (c.rgba & 0xFF) == 0xFF;
    if (c.kind != DrawCommand::Kind::TRIANGLES || c.raw != nullptr || c.blend == BlendMode::ADD) return false;
    const std::optional<UniformRect> rect = fillOfTriangles(c.vertices, c.indices);
    return rect && (rect->rgba & 0xFF) == 0xFF;
}

bool coversStage(const DrawCommand& c) {
    // The box first: it rules out nearly every command at once.
    return c.box[0] <= 0 && c.box[1] <= 0 && c.box[2] >= STAGE_W && c.box[3] >= STAGE_H &&
           (opaqueQuad(c) || opaqueFill(c));
}

// Alike to within `tolerance` stage pixels (0: exactly alike).
bool sameShown(const DrawCommand& a, const DrawCommand& b, float tolerance = SHOWN_TOLERANCE) {
    auto near = [tolerance](float p, float q) { return within(p, q, tolerance); };
    if (a.kind != b.kind || a.blend != b.blend || a.clipped != b.clipped || a.rgba != b.rgba || a.id != b.id ||
        a.version != b.version)
        return false;
    for (int i = 0; i < 4; ++i)
        if (!near(a.box[i], b.box[i])) return false;
    switch (a.kind) {
        case DrawCommand::Kind::QUAD:
            for (int i = 0; i < 4; ++i)
                if (a.src[i] != b.src[i]) return false;
            // The box alone misses a turn about the middle.
            return near(a.origin[0], b.origin[0]) && near(a.origin[1], b.origin[1]) &&
                   near(a.xAxis[0] * a.src[2], b.xAxis[0] * b.src[2]) && near(a.xAxis[1] * a.src[2], b.xAxis[1] * b.src[2]) &&
                   near(a.yAxis[0] * a.src[3], b.yAxis[0] * b.src[3]) && near(a.yAxis[1] * a.src[3], b.yAxis[1] * b.src[3]);
        case DrawCommand::Kind::TRIANGLES:
            if (a.vertices.size() != b.vertices.size() || a.indices != b.indices) return false;
            for (std::size_t i = 0; i < a.vertices.size(); ++i) {
                const Vertex &p = a.vertices[i], &q = b.vertices[i];
                if (!near(p.x, q.x) || !near(p.y, q.y) || p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a ||
                    p.u != q.u || p.v != q.v)
                    return false;
            }
            return true;
        case DrawCommand::Kind::FILL:
        case DrawCommand::Kind::CLIP:
            for (int i = 0; i < 4; ++i)
                if (a.src[i] != b.src[i] && !near(a.src[i], b.src[i])) return false;
            return true;
        default: return true;
    }
}

// Calls `each(corners, lo, hi)` for every triangle of a TRIANGLES command: its three corners'
// indices and the box around them.
template <typename Each>
void forEachTriangle(const DrawCommand& c, Each&& each) {
    const std::size_t n = c.indices.empty() ? c.vertices.size() : c.indices.size();
    for (std::size_t i = 0; i + 2 < n; i += 3) {
        float lo[2] = {STAGE_W * 4, STAGE_H * 4}, hi[2] = {-STAGE_W * 4, -STAGE_H * 4};
        int corner[3];
        for (std::size_t k = 0; k < 3; ++k) {
            corner[k] = c.indices.empty() ? static_cast<int>(i + k) : c.indices[i + k];
            const Vertex& v = c.vertices[static_cast<std::size_t>(corner[k])];
            lo[0] = std::min(lo[0], v.x), lo[1] = std::min(lo[1], v.y);
            hi[0] = std::max(hi[0], v.x), hi[1] = std::max(hi[1], v.y);
        }
        each(corner, lo, hi);
    }
}

// The triangles of `c` that may reach `area` (x0, y0, x1, y1; a pixel's margin for rounding), as
// indices into its corners; false when they all may.
bool trianglesReaching(const DrawCommand& c, const float area[4], std::vector<int>& kept) {
    kept.clear();
    bool all = true;
    forEachTriangle(c, [&](const int corner[3], const float lo[2], const float hi[2]) {
        if (hi[0] < area[0] - 1 || lo[0] > area[2] + 1 || hi[1] < area[1] - 1 || lo[1] > area[3] + 1) all = false;
        else kept.insert(kept.end(), corner, corner + 3);
    });
    return all;
}

}  // namespace

void Renderer::drawTriangles(Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                             BlendMode blend) {
    if (!recordingStage()) {
        execTriangles(texture, vertices, indices, blend);
        return;
    }
    if (vertices.empty()) return;
    DrawCommand& c = frame_.emplace_back();
    c.kind = DrawCommand::Kind::TRIANGLES;
    c.still = still_;
    c.blend = blend;
    c.raw = texture;
    if (texture != nullptr) {
        c.texture = texture->weak_from_this().lock();
        c.id = texture->id();
        c.version = texture->version();
    }
    // Into the buffers of an earlier frame's meshes: no new ones each frame.
    if (!spareVertices_.empty()) c.vertices = std::move(spareVertices_.back()), spareVertices_.pop_back();
    if (!spareIndices_.empty()) c.indices = std::move(spareIndices_.back()), spareIndices_.pop_back();
    c.vertices.assign(vertices.begin(), vertices.end());
    c.indices.assign(indices.begin(), indices.end());
    c.box[0] = c.box[2] = vertices[0].x;
    c.box[1] = c.box[3] = vertices[0].y;
    for (const Vertex& v : vertices) {
        c.box[0] = std::min(c.box[0], v.x), c.box[1] = std::min(c.box[1], v.y);
        c.box[2] = std::max(c.box[2], v.x), c.box[3] = std::max(c.box[3], v.y);
    }
    std::copy(c.box, c.box + 4, c.reach);
    if (offStage(c)) {
        recycle(c);
        frame_.pop_back();
    }
}

void Renderer::drawTextureQuad(Texture& texture, const float src[4], const float origin[2], const float xAxis[2],
                               const float yAxis[2], std::uint32_t rgba, BlendMode blend) {
    if (!recordingStage()) {
        execQuad(texture, src, origin, xAxis, yAxis, rgba, blend);
        return;
    }
    if (src[2] <= 0 || src[3] <= 0 || (rgba & 0xFF) == 0) return;
    DrawCommand& c = frame_.emplace_back();
    c.kind = DrawCommand::Kind::QUAD;
    c.still = still_;
    c.blend = blend;
    c.rgba = rgba;
    c.raw = &texture;
    c.texture = texture.weak_from_this().lock();
    c.id = texture.id();
    c.version = texture.version();
    std::copy(src, src + 4, c.src);
    std::copy(origin, origin + 2, c.origin);
    std::copy(xAxis, xAxis + 2, c.xAxis);
    std::copy(yAxis, yAxis + 2, c.yAxis);
    quadBox(src, origin, xAxis, yAxis, c.box);
    if (offStage(c)) {
        frame_.pop_back();
        return;
    }
    // The software renderer's parts and regions go by the box, as they always have.
    if (!software_ && blend != BlendMode::NONE) quadReach(texture, c, c.reach);
    else std::copy(c.box, c.box + 4, c.reach);
}

void Renderer::fillRect(float x, float y, float w, float h, std::uint32_t rgba) {
    if (!recordingStage()) {
        execFill(x, y, w, h, rgba);
        return;
    }
    DrawCommand& c = frame_.emplace_back();
    c.kind = DrawCommand::Kind::FILL;
    c.still = still_;
    c.rgba = rgba;
    c.src[0] = x, c.src[1] = y, c.src[2] = w, c.src[3] = h;
    c.box[0] = std::min(x, x + w), c.box[1] = std::min(y, y + h), c.box[2] = std::max(x, x + w), c.box[3] = std::max(y, y + h);
    std::copy(c.box, c.box + 4, c.reach);
    if (offStage(c)) frame_.pop_back();
}

void Renderer::setClip(bool on, float x, float y, float w, float h) {
    if (!recordingStage()) {
        execClip(on, x, y, w, h);
        return;
    }
    DrawCommand& c = frame_.emplace_back();
    c.kind = DrawCommand::Kind::CLIP;
    c.clipped = on;
    if (on) c.src[0] = x, c.src[1] = y, c.src[2] = w, c.src[3] = h;
}

void Renderer::execClip(bool on, float x, float y, float w, float h) {
    if (renderer_ == nullptr) return;
    wantClip(on, x, y, w, h);
    applyClip();
}

void Renderer::applyClip() {
    if (appliedKnown_ && appliedClip_ == wantedClip_) return;
    if (wantedClip_.on) {
        const auto& [x0, y0, x1, y1] = wantedClip_.rect;
        const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    appliedClip_ = wantedClip_;
    appliedKnown_ = true;
    ++stats_.clips;
}

void Renderer::applyClipFor(const float box[4]) {
    // Neither clip cuts what lies two pixels inside both (filtering and rounding reach a pixel
    // beyond a draw's box): the draw is the same under either.
    constexpr float MARGIN = 2;
    auto inside = [box](const ClipState& c) {
        return !c.on || (box[0] >= static_cast<float>(c.rect[0]) + MARGIN && box[1] >= static_cast<float>(c.rect[1]) + MARGIN &&
                         box[2] <= static_cast<float>(c.rect[2]) - MARGIN && box[3] <= static_cast<float>(c.rect[3]) - MARGIN);
    };
    if (lazyClip_ && appliedKnown_ && inside(wantedClip_) && inside(appliedClip_)) return;
    applyClip();
}

void Renderer::switchTarget(SDL_Texture* to) {
    SDL_Texture* from = SDL_GetRenderTarget(renderer_);
    if (to == from) return;
    if (from == nullptr) windowClip_ = wantedClip_;
    SDL_SetRenderTarget(renderer_, to);
    if (to == nullptr) {
        // The window's own clip is back; given again before the next draw that needs one.
        wantedClip_ = windowClip_;
        appliedKnown_ = false;
    } else {
        wantedClip_ = appliedClip_ = {};
        appliedKnown_ = true;
    }
}

void Renderer::wantClip(bool on, float x, float y, float w, float h) {
    clipEmpty_ = false;
    if (!on && !limit_) {
        clipArea_[0] = 0, clipArea_[1] = 0, clipArea_[2] = STAGE_WIDTH, clipArea_[3] = STAGE_HEIGHT;
        wantedClip_ = {};
        return;
    }
    if (!on) x = 0, y = 0, w = STAGE_WIDTH, h = STAGE_HEIGHT;
    SDL_Rect r{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), static_cast<int>(std::ceil(w)),
               static_cast<int>(std::ceil(h))};
    if (limit_) {
        // Drawing a part again: the clip goes no further than the part.
        const auto& l = *limit_;
        const int x0 = std::max(r.x, l[0]), y0 = std::max(r.y, l[1]);
        const int x1 = std::min(r.x + r.w, l[2]), y1 = std::min(r.y + r.h, l[3]);
        r = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        const float x1f = std::min(x + w, static_cast<float>(l[2])), y1f = std::min(y + h, static_cast<float>(l[3]));
        x = std::max(x, static_cast<float>(l[0])), y = std::max(y, static_cast<float>(l[1]));
        w = x1f - x, h = y1f - y;
        if (r.w == 0 || r.h == 0) r = {l[0], l[1], 0, 0}, w = 0, h = 0;
    }
    clipEmpty_ = r.w == 0 || r.h == 0;
    clipArea_[0] = x, clipArea_[1] = y, clipArea_[2] = x + std::max(0.0f, w), clipArea_[3] = y + std::max(0.0f, h);
    wantedClip_ = {true, {r.x, r.y, r.x + r.w, r.y + r.h}};
}

void Renderer::beginRecording() {
    clearFrame();
    recording_ = true;
}

void Renderer::clearFrame() {
    for (DrawCommand& c : frame_) recycle(c);
    frame_.clear();
}

void Renderer::recycle(DrawCommand& c) {
    // A few thousand kept at most: a frame's worth of meshes, not every one ever drawn.
    constexpr std::size_t MOST = 4096;
    if (c.vertices.capacity() > 0 && spareVertices_.size() < MOST) spareVertices_.push_back(std::move(c.vertices));
    if (c.indices.capacity() > 0 && spareIndices_.size() < MOST) spareIndices_.push_back(std::move(c.indices));
}

bool Renderer::endRecording() {
    recording_ = false;
    still_ = false;
    if (!shownValid_ || frame_.size() != shown_.size()) return true;
    for (std::size_t i = 0; i < frame_.size(); ++i)
        if (!sameShown(frame_[i], shown_[i])) return true;
    return false;
}

void Renderer::execute(const DrawCommand& c) {
    // Some renderers take an empty clip for none.
    if (clipEmpty_ && c.kind != DrawCommand::Kind::CLIP) return;
    switch (c.kind) {
        case DrawCommand::Kind::CLEAR:
            SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(c.rgba >> 24), static_cast<Uint8>(c.rgba >> 16),
                                   static_cast<Uint8>(c.rgba >> 8), 255);
            if (limit_) {
                // A clear ignores the clip: only the part drawn again is cleared.
                const auto& l = *limit_;
                const SDL_Rect r{l[0], l[1], l[2] - l[0], l[3] - l[1]};
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_RenderFillRect(renderer_, &r);
            } else {
                SDL_RenderClear(renderer_);
            }
            break;
        case DrawCommand::Kind::QUAD: {
            // An opaque picture at full strength replaces what is beneath: no blending needed.
            const BlendMode blend = c.blend == BlendMode::MIX && opaqueQuad(c) ? BlendMode::NONE : c.blend;
            applyClipFor(c.box);
            execQuad(*c.raw, c.src, c.origin, c.xAxis, c.yAxis, c.rgba, blend);
            break;
        }
        case DrawCommand::Kind::TRIANGLES: {
            applyClipFor(c.box);
            // Drawing a part again: only the triangles that reach it (the far side of a ring
            // does not), each triangle being drawn alone.
            static std::vector<int> reaching;
            if (limit_ && !trianglesReaching(c, clipArea_, reaching)) {
                if (!reaching.empty()) execTriangles(c.raw, c.vertices, reaching, c.blend);
            } else {
                execTriangles(c.raw, c.vertices, c.indices, c.blend);
            }
            break;
        }
        case DrawCommand::Kind::FILL:
            applyClipFor(c.box);
            execFill(c.src[0], c.src[1], c.src[2], c.src[3], c.rgba);
            break;
        case DrawCommand::Kind::CLIP:
            // Given to the renderer when a draw needs it.
            wantClip(c.clipped, c.src[0], c.src[1], c.src[2], c.src[3]);
            if (!lazyClip_) applyClip();
            break;
    }
    if (stats_.pixels >= flushAt_) flushEarly();
}

void Renderer::flushEarly() {
    if (partPresent_ == nullptr || !targetStack_.empty()) return;
    SDL_RenderFlush(renderer_);
    partPresent_->flush();
    ++stats_.flushes;
    flushAt_ = std::numeric_limits<double>::infinity();
}

void Renderer::drawRecorded(bool changesOnly) {
    recording_ = false;
    ++drawing_;
    if (renderer_ != nullptr) {
        switchTarget(nullptr);
        targetStack_.clear();
        stats_ = {};
        // The frame holds still while it is drawn: where its passes start is found once.
        shownFrom_.reset();
        shownFrom_ = firstShown();
        const bool atOnce = changesOnly && partsAtOnce();
        std::vector<std::array<int, 4>> parts = changesOnly ? changedParts(atOnce) : std::vector<std::array<int, 4>>{};
        if (atOnce && !parts.empty()) parts = cheapestSquares(std::move(parts));
        constexpr double NEVER = std::numeric_limits<double>::infinity();
        flushAt_ = partPresent_ != nullptr && parts.empty() ? EARLY_FLUSH_STAGES * STAGE_W * STAGE_H : NEVER;
        // Added to what the window has not been shown yet, should a frame go unpresented.
        if (!presentPending_) presentParts_.clear(), presentWhole_ = false;
        presentPending_ = true;
        presentWhole_ = presentWhole_ || parts.empty() || presentParts_.size() + parts.size() > MAX_PRESENT_PARTS;
        if (presentWhole_) presentParts_.clear();
        else presentParts_.insert(presentParts_.end(), parts.begin(), parts.end());
        if (software_ || partPresent_ != nullptr) {
            // The shown picture is kept where it is drawn (a surface, GL's unswapped back buffer).
            if (parts.empty()) drawPass();
            else if (partPresent_ == nullptr) drawParts(parts);
            else if (!atOnce || !drawPartsAtOnce(parts)) drawParts(joinParts(parts));
        } else if (parts.empty() || wholeScreens() < KEPT_STAGE_WORTH || !drawIntoKeptStage(parts)) {
            // Most of the stage changed, or the frame is cheap to draw whole: straight into the
            // window, with no copy.
            keptStageShown_ = false;
            drawPass();
        }
        flushAt_ = NEVER;
        shownFrom_.reset();
    }
    std::swap(frame_, shown_);
    // Kept only to compare the next frame with: the pictures may go.
    for (DrawCommand& c : shown_) {
        c.texture.reset();
        c.raw = nullptr;
    }
    shownValid_ = true;
}

void Renderer::drawParts(const std::vector<std::array<int, 4>>& parts) {
    for (const auto& [x, y, w, h] : parts) {
        limit_ = std::array<int, 4>{x, y, x + w, y + h};
        execClip(false, 0, 0, 0, 0);
        drawPass();
    }
    limit_.reset();
    execClip(false, 0, 0, 0, 0);
}

bool Renderer::drawIntoKeptStage(const std::vector<std::array<int, 4>>& parts) {
    if (keptStage_ && !keptStage_->valid()) keptStage_.reset();
    if (!keptStage_) {
        keptStageShown_ = false;
        keptStage_ = std::make_unique<RenderTarget>(STAGE_WIDTH, STAGE_HEIGHT, this);
        // Copied pixel for pixel: the nearest pixel is the same picture as filtering, and much
        // cheaper on a CPU's GL.
        if (keptStage_->valid()) SDL_SetTextureScaleMode(keptStage_->tex_, SDL_ScaleModeNearest);
    }
    if (!keptStage_->valid() || !beginTargetNoClear(*keptStage_)) return false;
    // The first frame into it is drawn whole; after that only what changed.
    if (keptStageShown_) drawParts(parts);
    else drawPass();
    endTarget();
    copyWholeStage(keptStage_->tex_);
    keptStageShown_ = true;
    return true;
}

std::size_t Renderer::firstShown() const {
    if (shownFrom_) return *shownFrom_;
    std::size_t start = 0;
    bool clipped = false;
    for (std::size_t i = 0; i < frame_.size(); ++i) {
        const DrawCommand& c = frame_[i];
        if (c.kind == DrawCommand::Kind::CLIP) clipped = c.clipped;
        else if (!clipped && coversStage(c)) start = i;
    }
    return start;
}

double Renderer::wholeScreens() const {
    const std::size_t start = firstShown();
    // Boxes within the clip; the still backdrop is one kept picture.
    float area[4] = {0, 0, STAGE_W, STAGE_H};
    double pixels = 0;
    bool still = false;
    for (std::size_t i = start; i < frame_.size(); ++i) {
        const DrawCommand& c = frame_[i];
        if (c.kind == DrawCommand::Kind::CLIP) {
            if (c.clipped) area[0] = c.src[0], area[1] = c.src[1], area[2] = c.src[0] + c.src[2], area[3] = c.src[1] + c.src[3];
            else area[0] = 0, area[1] = 0, area[2] = STAGE_W, area[3] = STAGE_H;
            continue;
        }
        if (c.kind == DrawCommand::Kind::CLEAR) continue;
        if (c.still) {
            still = true;
            continue;
        }
        const float w = std::min(c.box[2], area[2]) - std::max(c.box[0], area[0]);
        const float h = std::min(c.box[3], area[3]) - std::max(c.box[1], area[1]);
        if (w > 0 && h > 0) pixels += static_cast<double>(w) * h;
    }
    return pixels / (static_cast<double>(STAGE_W) * STAGE_H) + (still ? 1.0 : 0.0);
}

void Renderer::drawPass() {
    const std::size_t start = firstShown();
    // The clip in force where drawing starts.
    const DrawCommand* clip = nullptr;
    for (std::size_t i = 0; i < start; ++i)
        if (frame_[i].kind == DrawCommand::Kind::CLIP) clip = &frame_[i];
    if (clip != nullptr) execute(*clip);
    // The drawable part of the stage: the clip's, within the part drawn again.
    float area[4];
    auto setArea = [&](const DrawCommand* k) {
        if (k != nullptr && k->clipped)
            area[0] = k->src[0], area[1] = k->src[1], area[2] = k->src[0] + k->src[2], area[3] = k->src[1] + k->src[3];
        else area[0] = 0, area[1] = 0, area[2] = STAGE_W, area[3] = STAGE_H;
        if (limit_) {
            const auto& l = *limit_;
            area[0] = std::max(area[0], static_cast<float>(l[0])), area[1] = std::max(area[1], static_cast<float>(l[1]));
            area[2] = std::min(area[2], static_cast<float>(l[2])), area[3] = std::min(area[3], static_cast<float>(l[3]));
        }
    };
    setArea(clip);
    std::size_t i = start;
    if (clip == nullptr || !clip->clipped) {
        const std::size_t end = backdropEnd(start);
        if (end > start + 1 && drawBackdrop(start, end)) i = end;
    }
    // A clip is given only before a draw that shows: of the clips between two such draws the
    // last decides (a part drawn again leaves out most of a frame's draws).
    const DrawCommand* pending = nullptr;
    for (; i < frame_.size(); ++i) {
        const DrawCommand& c = frame_[i];
        if (c.kind == DrawCommand::Kind::CLIP) {
            setArea(&c);
            clip = &c;
            if (lazyClip_) {
                pending = &c;
                continue;
            }
        } else if (c.kind != DrawCommand::Kind::CLEAR &&
                   (c.reach[2] < area[0] - 1 || c.reach[0] > area[2] + 1 || c.reach[3] < area[1] - 1 ||
                    c.reach[1] > area[3] + 1)) {
            continue;  // nothing of it would show
        }
        if (pending != nullptr) execute(*pending), pending = nullptr;
        execute(c);
    }
    if (pending != nullptr) execute(*pending);
    if (clip != nullptr && clip->clipped) execClip(false, 0, 0, 0, 0);
    // What follows the pass meets the clip as the frame left it.
    applyClip();
}

std::size_t Renderer::backdropEnd(std::size_t start) const {
    // A still backdrop from its opaque cover on, up to its last still picture.
    std::size_t end = start;
    if (start < frame_.size() && frame_[start].still && coversStage(frame_[start]))
        for (std::size_t k = start; k < frame_.size() && frame_[k].kind != DrawCommand::Kind::CLIP; ++k)
            if (frame_[k].still) end = k + 1;
    return end;
}

bool Renderer::partsAtOnce() const {
    if (partPresent_ == nullptr) return false;
    const std::size_t start = firstShown();
    for (std::size_t i = 0; i < start; ++i)
        if (frame_[i].kind == DrawCommand::Kind::CLIP && frame_[i].clipped) return false;
    // A backdrop to keep with nothing moving among its still pictures, and nothing cleared after it.
    const std::size_t end = backdropEnd(start);
    if (end <= start + 1) return false;
    for (std::size_t k = start; k < end; ++k)
        if (!frame_[k].still && frame_[k].kind != DrawCommand::Kind::CLEAR) return false;
    for (std::size_t k = end; k < frame_.size(); ++k)
        if (frame_[k].kind == DrawCommand::Kind::CLEAR) return false;
    return true;
}

namespace {

// The fine squares the parts cover, in blocks of n x n: a block is marked where the parts reach
// into it (the squares of n times the size marked as finding the changes in them would).
Squares squaresOfParts(const std::vector<std::array<int, 4>>& parts, int n = 1) {
    Squares marked(FINE_TILE);
    const int block = n * marked.tile;
    // The first and one past the last fine square along an axis, whole blocks.
    auto span = [&](int from, int length, int count) {
        return std::pair{from / block * n, std::min(count, (from + length + block - 1) / block * n)};
    };
    for (const auto& [x, y, w, h] : parts) {
        const auto [r0, r1] = span(y, h, marked.rows);
        const auto [c0, c1] = span(x, w, marked.cols);
        for (int r = r0; r < r1; ++r)
            for (int c = c0; c < c1; ++c) marked.marked[r][c] = true;
    }
    return marked;
}

// How one pass over the marked squares draws a command: not at all (false), once unclipped
// (`runs` empty: the squares hold every pixel it may change) or within each of `runs`.
bool onePassRuns(const Squares& marked, const DrawCommand& c, std::vector<std::array<int, 4>>& runs) {
    runs.clear();
    int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
    if (!squaresOf(marked, c.reach[0], c.reach[1], c.reach[2], c.reach[3], c0, r0, c1, r1)) return false;
    // Known once it reaches both a marked square and another.
    bool any = false, all = true;
    for (int r = r0; r <= r1 && (all || !any); ++r)
        for (int k = c0; k <= c1 && (all || !any); ++k) any = any || marked.marked[r][k], all = all && marked.marked[r][k];
    if (!any) return false;
    if (!all) squareRuns(marked, c0, r0, c1, r1, runs);
    return true;
}

// About what one pass over the marked squares costs, in pixels: the backdrop's copies (one draw)
// and each command from `from` on as onePassRuns draws it; `stretched` tells whether any is drawn
// in stretches.
double onePassCost(const std::vector<DrawCommand>& frame, std::size_t from, const Squares& marked, bool& stretched) {
    double pixels = 0, draws = 1;
    for (int r = 0; r < marked.rows; ++r)
        for (int c = 0; c < marked.cols; ++c)
            if (marked.marked[r][c]) pixels += marked.tile * marked.tile;
    // Its box within the stage or the stretch (the frame's clips left out: an estimate).
    auto shade = [&](const float box[4], float x0, float y0, float x1, float y1) {
        const float w = std::min(box[2], x1) - std::max(box[0], x0), h = std::min(box[3], y1) - std::max(box[1], y0);
        if (w > 0 && h > 0) pixels += static_cast<double>(w) * h;
        ++draws;
    };
    static std::vector<std::array<int, 4>> runs;
    for (std::size_t i = from; i < frame.size(); ++i) {
        const DrawCommand& c = frame[i];
        if (c.kind == DrawCommand::Kind::CLIP || !onePassRuns(marked, c, runs)) continue;
        if (runs.empty()) shade(c.box, 0, 0, STAGE_W, STAGE_H);
        stretched = stretched || !runs.empty();
        for (const auto& [x, y, w, h] : runs)
            shade(c.box, static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w), static_cast<float>(y + h));
    }
    return pixels + DRAW_PIXELS * draws;
}

}  // namespace

std::vector<std::array<int, 4>> Renderer::cheapestSquares(std::vector<std::array<int, 4>> fine) const {
    const std::size_t from = backdropEnd(firstShown());
    bool stretched = false;
    double least = onePassCost(frame_, from, squaresOfParts(fine), stretched);
    // Coarser squares hold more pixels and draw all the finer ones draw: they pay only by joining
    // stretches.
    if (!stretched) return fine;
    std::vector<std::array<int, 4>> best;
    for (const int n : {2, 4}) {
        const Squares wide = squaresOfParts(fine, n);
        const double cost = onePassCost(frame_, from, wide, stretched);
        if (cost < least) least = cost, best = squareRuns(wide, 0, 0, wide.cols - 1, wide.rows - 1);
    }
    return best.empty() ? fine : best;
}

bool Renderer::drawPartsAtOnce(const std::vector<std::array<int, 4>>& parts) {
    const std::size_t start = firstShown(), end = backdropEnd(start);
    const Squares marked = squaresOfParts(parts);
    // The backdrop of the first part as a pass draws it (deciding for the frame whether it is
    // kept), then the others' straight from the kept picture, which needs no clip.
    const auto& [fx, fy, fw, fh] = parts.front();
    limit_ = std::array<int, 4>{fx, fy, fx + fw, fy + fh};
    execClip(false, 0, 0, 0, 0);
    const bool kept = drawBackdrop(start, end);
    limit_.reset();
    execClip(false, 0, 0, 0, 0);
    if (!kept) return false;
    for (std::size_t p = 1; p < parts.size(); ++p) {
        const auto& [x, y, w, h] = parts[p];
        const SDL_Rect r{x, y, w, h};
        SDL_RenderCopy(renderer_, backdrop_->tex_, &r, &r);
        count(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w), static_cast<float>(y + h),
              static_cast<double>(w) * h);
    }
    // Then each command once: unclipped where the parts hold every pixel it may reach, else within
    // each stretch of the parts it reaches, under the frame's own clip.
    const DrawCommand* clip = nullptr;
    auto wantFrameClip = [&] {
        if (clip != nullptr) wantClip(clip->clipped, clip->src[0], clip->src[1], clip->src[2], clip->src[3]);
        else wantClip(false, 0, 0, 0, 0);
    };
    static std::vector<std::array<int, 4>> runs;
    for (std::size_t i = end; i < frame_.size(); ++i) {
        const DrawCommand& c = frame_[i];
        if (c.kind == DrawCommand::Kind::CLIP) {
            clip = &c;
            execute(c);
            continue;
        }
        if (!onePassRuns(marked, c, runs)) continue;
        if (runs.empty()) {
            execute(c);
            continue;
        }
        for (const auto& [x, y, w, h] : runs) {
            limit_ = std::array<int, 4>{x, y, x + w, y + h};
            wantFrameClip();
            execute(c);
        }
        limit_.reset();
        wantFrameClip();
    }
    if (clip != nullptr && clip->clipped) execClip(false, 0, 0, 0, 0);
    applyClip();
    return true;
}

bool Renderer::atStageSize() const {
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    return sx == 1 && sy == 1 && viewport.x == 0 && viewport.y == 0 && viewport.w == STAGE_WIDTH &&
           viewport.h == STAGE_HEIGHT;
}

bool Renderer::keepsShownPicture() const {
    if (!shownValid_) return false;
    if (headless_) return true;
    // GL shown by copy keeps it in the back buffer, but not across a swap.
    if (partPresent_ != nullptr && !backKept_) return false;
    // A software renderer's window surface keeps what was drawn, a GPU's kept stage too; only
    // at the stage's own size are the parts' edges whole pixels.
    return atStageSize();
}

std::vector<std::array<int, 4>> Renderer::changedParts(bool fine) const {
    if (!keepsShownPicture()) return {};
    // Squares of the stage touched by a command that differs in any way from the shown one,
    // where it was and where it is now.
    Squares changed(fine ? FINE_TILE : TILE);
    int marked = 0;
    auto mark = [&](float x0, float y0, float x1, float y1) {
        int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
        if (!squaresOf(changed, x0, y0, x1, y1, c0, r0, c1, r1)) return;
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                if (!changed.marked[r][c]) changed.marked[r][c] = true, ++marked;
    };
    auto markCommand = [&](const DrawCommand& c) {
        if (c.kind != DrawCommand::Kind::TRIANGLES) {
            // Only the pixels it may change (a blended picture's clear margins change nothing).
            mark(c.reach[0], c.reach[1], c.reach[2], c.reach[3]);
            return;
        }
        // A ring or a strip: its triangles, not the box around them all.
        forEachTriangle(c, [&](const int*, const float lo[2], const float hi[2]) { mark(lo[0], lo[1], hi[0], hi[1]); });
    };
    // The whole stage is cheaper at once: on a GPU sooner, the kept stage's copy to the window
    // costing a stage of its own.
    const int most = changed.cols * changed.rows * (software_ || partPresent_ != nullptr ? 3 : 2);
    // A command alike in both frames: marked where it was and where it is, when it changed.
    auto pair = [&](const DrawCommand& now, const DrawCommand& was) {
        if (sameShown(now, was, 0)) return true;
        // A new clear or clip changes everything after it.
        if (now.kind == DrawCommand::Kind::CLEAR || now.kind == DrawCommand::Kind::CLIP || now.kind != was.kind)
            return false;
        markCommand(now);
        markCommand(was);
        return marked * 4 <= most;
    };
    // One only in this frame or only in the shown one.
    auto lone = [&](const DrawCommand& c) {
        if (c.kind == DrawCommand::Kind::CLEAR || c.kind == DrawCommand::Kind::CLIP) return false;
        markCommand(c);
        return marked * 4 <= most;
    };
    // Commands come and go (a particle is born or dies): the frames are matched from both ends,
    // and what lies between is marked in both.
    const std::size_t n = frame_.size(), m = shown_.size();
    auto alike = [](const DrawCommand& a, const DrawCommand& b) {
        return a.kind == b.kind && a.id == b.id && a.clipped == b.clipped;
    };
    std::size_t head = 0, tail = 0;
    while (head < n && head < m && alike(frame_[head], shown_[head])) ++head;
    while (tail < n - head && tail < m - head && alike(frame_[n - 1 - tail], shown_[m - 1 - tail])) ++tail;
    for (std::size_t i = 0; i < head; ++i)
        if (!pair(frame_[i], shown_[i])) return {};
    for (std::size_t k = 0; k < tail; ++k)
        if (!pair(frame_[n - 1 - k], shown_[m - 1 - k])) return {};
    for (std::size_t i = head; i < n - tail; ++i)
        if (!lone(frame_[i])) return {};
    for (std::size_t i = head; i < m - tail; ++i)
        if (!lone(shown_[i])) return {};
    return squareRuns(changed, 0, 0, changed.cols - 1, changed.rows - 1);
}

bool Renderer::drawBackdrop(std::size_t from, std::size_t to) {
    // Drawn at the stage's size in the window, so it is copied pixel for pixel.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    const int w = static_cast<int>(std::lround(viewport.w * sx)), h = static_cast<int>(std::lround(viewport.h * sy));
    bool compose = false;
    if (backdropComparedIn_ != drawing_) {
        // Compared once a frame: its parts share the answer.
        backdropComparedIn_ = drawing_;
        backdropAsItIs_ = true;
        // The still pictures, to compare exactly: a picture kept is only used for the same frame.
        std::vector<DrawCommand> still;
        for (std::size_t k = from; k < to; ++k)
            if (frame_[k].still) {
                DrawCommand& c = still.emplace_back(frame_[k]);
                c.texture.reset();
                c.raw = nullptr;
            }
        auto same = [](const std::vector<DrawCommand>& a, const std::vector<DrawCommand>& b) {
            if (a.size() != b.size()) return false;
            for (std::size_t k = 0; k < a.size(); ++k)
                if (!sameShown(a[k], b[k], 0)) return false;
            return true;
        };
        if (backdrop_ && (backdrop_->width() != w || backdrop_->height() != h || !backdrop_->valid() ||
                          backdrop_->format_ != keptFormat())) {
            backdrop_.reset();
            backdropDrawn_.clear();
        }
        if (!backdrop_ || !same(still, backdropDrawn_)) {
            // A backdrop that changes every frame (the camera is moving) is drawn as it is; one
            // that stood still for a frame is kept.
            const bool steady = same(still, backdropSeen_);
            backdropSeen_ = std::move(still);
            if (!steady) return false;
            if (!backdrop_) {
                backdrop_ = newBackdropPicture(w, h);
                backdropLevels_.clear();
            }
            if (!backdrop_) return false;
            // Made again below, from the pictures of the layers under what moves.
            compose = true;
            for (BackdropLevel& level : backdropLevels_) level.layers = 0;
        }
        backdropAsItIs_ = false;
    } else if (backdropAsItIs_ || !backdrop_) {
        return false;
    }
    // What moves among the still pictures (a bird between two layers, the fighters under the
    // temperature wash) is drawn again only within a few regions around it: there the still
    // layers below it come from a picture of their own, and everything from there on is drawn
    // again in order, the still layers above it too. Each thing that moves, and how many still
    // layers lie below it:
    std::vector<std::size_t> stills;  // where each still picture is in the frame
    std::vector<std::pair<std::size_t, std::array<float, 4>>> moving;
    for (std::size_t k = from; k < to; ++k) {
        const DrawCommand& c = frame_[k];
        if (c.still) stills.push_back(k);
        else if (c.kind != DrawCommand::Kind::CLEAR)
            moving.push_back({stills.size(), {c.reach[0], c.reach[1], c.reach[2], c.reach[3]}});
    }
    std::vector<std::size_t> levels;
    for (const auto& m : moving) levels.push_back(m.first);
    std::sort(levels.begin(), levels.end(), std::greater<>());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    // A few pictures are kept; what lies on layers without one starts from the nearest below.
    std::vector<std::size_t> kept = levels;
    if (kept.size() > MAX_BACKDROP_LEVELS) kept.resize(MAX_BACKDROP_LEVELS);
    std::erase(kept, std::size_t{0});
    std::vector<RenderTarget*> pictures(kept.size(), nullptr);
    for (std::size_t i = kept.size(); i-- > 0;) pictures[i] = backdropLevel(kept[i], kept, stills, sx, sy);
    if (compose) {
        // All the still layers: the highest of those pictures and the layers above it.
        if (!beginTargetNoClear(*backdrop_)) {
            backdropDrawn_.clear();
            backdropAsItIs_ = true;
            return false;
        }
        SDL_RenderSetScale(renderer_, sx, sy);
        std::size_t layer = 0;
        if (!kept.empty() && pictures.front() != nullptr) {
            copyWholeStage(pictures.front()->tex_, false);
            layer = kept.front();
        }
        // Composed whole, whichever part of the stage is being drawn: nothing left out for it.
        const std::optional<std::array<int, 4>> part = std::exchange(limit_, std::nullopt);
        for (; layer < stills.size(); ++layer) execute(frame_[stills[layer]]);
        limit_ = part;
        endTarget();
        if (limit_) execClip(false, 0, 0, 0, 0);
        backdropDrawn_ = backdropSeen_;
    }

    // Higher layers first: a region is right everywhere but where something lower moves, and
    // that lies in a region drawn after it.
    struct Region {
        std::array<int, 4> box;
        SDL_Texture* below;  // the still layers under it, or none: drawn from the cover
        std::size_t first;   // what is drawn again over that picture
    };
    std::vector<Region> regions;
    std::vector<std::array<int, 4>> boxes;
    for (const std::size_t level : levels) {
        std::vector<std::array<float, 4>> here;
        for (const auto& m : moving)
            if (m.first == level) here.push_back(m.second);
        std::size_t first = from;
        SDL_Texture* below = nullptr;
        for (std::size_t i = 0; i < kept.size() && below == nullptr; ++i)
            if (kept[i] <= level && pictures[i] != nullptr) below = pictures[i]->tex_, first = stills[kept[i] - 1] + 1;
        for (const std::array<int, 4>& box : movingRegions(here, STAGE_WIDTH, STAGE_HEIGHT)) {
            regions.push_back({box, below, first});
            boxes.push_back(box);
        }
    }
    // The kept picture of them all where nothing moves (at the stage's own size a part of it
    // is copied pixel for pixel; else all of it, under the regions too), under the clip the
    // pass starts with.
    applyClip();
    if (backdrop_->width() == STAGE_WIDTH && backdrop_->height() == STAGE_HEIGHT) {
        SDL_SetTextureBlendMode(backdrop_->tex_, SDL_BLENDMODE_NONE);
        for (const auto& [x0, y0, x1, y1] : outsideRegions(boxes, STAGE_WIDTH, STAGE_HEIGHT)) {
            const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
            SDL_RenderCopy(renderer_, backdrop_->tex_, &r, &r);
            count(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1), static_cast<float>(y1),
                  static_cast<double>(r.w) * r.h);
        }
    } else {
        copyWholeStage(backdrop_->tex_);
    }
    if (stats_.pixels >= flushAt_) flushEarly();
    for (const Region& region : regions) {
        const auto& [x0, y0, x1, y1] = region.box;
        execClip(true, static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                 static_cast<float>(y1 - y0));
        if (clipEmpty_) continue;  // beyond the part drawn again
        if (region.below != nullptr) copyWholeStage(region.below);
        for (std::size_t k = region.first; k < to; ++k)
            if (frame_[k].kind != DrawCommand::Kind::CLEAR && reachesRegion(frame_[k].reach, region.box)) execute(frame_[k]);
    }
    execClip(false, 0, 0, 0, 0);
    return true;
}

SDL_Surface* Renderer::softwareStage() const {
    if (stageSurface_ != nullptr) return stageSurface_;
    // In a software window SDL's software renderer draws into the window's surface (and takes
    // it anew after a resize, as this does).
    return software_ && window_ != nullptr ? SDL_GetWindowSurface(window_) : nullptr;
}

std::uint32_t Renderer::keptFormat() const {
    const SDL_Surface* shown = softwareStage();
    return shown != nullptr && shown->format != nullptr ? shown->format->format
                                                        : static_cast<std::uint32_t>(SDL_PIXELFORMAT_RGBA32);
}

void Renderer::copyWholeStage(SDL_Texture* picture, bool counted) {
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    const SDL_Rect stage{0, 0, STAGE_WIDTH, STAGE_HEIGHT};
    SDL_RenderCopy(renderer_, picture, nullptr, &stage);
    if (counted) count(0, 0, STAGE_W, STAGE_H, static_cast<double>(STAGE_W) * STAGE_H);
}

std::unique_ptr<RenderTarget> Renderer::newBackdropPicture(int w, int h) {
    auto picture = std::make_unique<RenderTarget>(w, h, this, keptFormat());
    if (!picture->valid()) return nullptr;
    // At the stage's size it is copied pixel for pixel (see the kept stage).
    if (w == STAGE_WIDTH && h == STAGE_HEIGHT) SDL_SetTextureScaleMode(picture->tex_, SDL_ScaleModeNearest);
    return picture;
}

RenderTarget* Renderer::backdropLevel(std::size_t layers, const std::vector<std::size_t>& wanted,
                                      const std::vector<std::size_t>& stills, float sx, float sy) {
    auto at = [&](std::size_t n) {
        return std::find_if(backdropLevels_.begin(), backdropLevels_.end(),
                            [n](const BackdropLevel& l) { return l.layers == n; });
    };
    if (auto kept = at(layers); kept != backdropLevels_.end()) return kept->picture.get();
    // Drawn on the largest wanted picture below it, made first.
    BackdropLevel* base = nullptr;
    for (std::size_t n : wanted)
        if (n < layers && at(n) != backdropLevels_.end()) {
            base = &*at(n);
            break;
        }
    auto free = std::find_if(backdropLevels_.begin(), backdropLevels_.end(), [&](const BackdropLevel& l) {
        return std::find(wanted.begin(), wanted.end(), l.layers) == wanted.end();
    });
    if (free == backdropLevels_.end()) {
        std::unique_ptr<RenderTarget> picture = newBackdropPicture(backdrop_->width(), backdrop_->height());
        if (!picture) return nullptr;
        const std::ptrdiff_t keep = base != nullptr ? &*base - backdropLevels_.data() : -1;
        backdropLevels_.push_back({0, std::move(picture)});
        if (keep >= 0) base = &backdropLevels_[static_cast<std::size_t>(keep)];
        free = backdropLevels_.end() - 1;
    }
    free->layers = 0;
    if (!beginTargetNoClear(*free->picture)) return nullptr;
    SDL_RenderSetScale(renderer_, sx, sy);
    std::size_t first = 0;
    if (base != nullptr) {
        copyWholeStage(base->picture->tex_, false);
        first = base->layers;
    }
    const std::optional<std::array<int, 4>> part = std::exchange(limit_, std::nullopt);  // as for the backdrop
    for (std::size_t i = first; i < layers; ++i) execute(frame_[stills[i]]);
    limit_ = part;
    endTarget();
    if (limit_) execClip(false, 0, 0, 0, 0);
    free->layers = layers;
    return free->picture.get();
}

bool Renderer::beginTarget(RenderTarget& target, std::uint32_t clearRgba) {
    if (renderer_ == nullptr || !target.valid()) return false;
    targetStack_.push_back(SDL_GetRenderTarget(renderer_));
    switchTarget(target.tex_);
    SDL_Color c = unpack(clearRgba);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    return true;
}

void Renderer::endTarget() {
    if (renderer_ == nullptr || targetStack_.empty()) return;
    SDL_Texture* back = targetStack_.back();
    targetStack_.pop_back();
    switchTarget(back);
}

TexturePtr Renderer::readTarget(RenderTarget& target, std::string name) {
    if (!beginTargetNoClear(target)) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, target.width(), target.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (s != nullptr && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        log(std::string("Renderer: cannot read a target: ") + SDL_GetError());
        SDL_FreeSurface(s);
        s = nullptr;
    }
    endTarget();
    if (s == nullptr) return nullptr;
    return std::make_shared<Texture>(s, std::move(name));
}

bool Renderer::beginTargetNoClear(RenderTarget& target) {
    if (renderer_ == nullptr || !target.valid()) return false;
    targetStack_.push_back(SDL_GetRenderTarget(renderer_));
    switchTarget(target.tex_);
    return true;
}

SDL_Surface* Renderer::readStage() {
    if (renderer_ == nullptr) return nullptr;
    if (stageSurface_ != nullptr) return SDL_ConvertSurfaceFormat(stageSurface_, SDL_PIXELFORMAT_RGBA32, 0);
    // Windowed: read the letterboxed stage at its drawn size, then scale to the stage size.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_Rect phys{static_cast<int>(viewport.x * sx), static_cast<int>(viewport.y * sy),
                  static_cast<int>(viewport.w * sx), static_cast<int>(viewport.h * sy)};
    SDL_Surface* raw = SDL_CreateRGBSurfaceWithFormat(0, phys.w, phys.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (raw == nullptr) return nullptr;
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    int rc = SDL_RenderReadPixels(renderer_, &phys, SDL_PIXELFORMAT_RGBA32, raw->pixels, raw->pitch);
    SDL_RenderSetLogicalSize(renderer_, STAGE_WIDTH, STAGE_HEIGHT);
    appliedKnown_ = false;
    if (rc != 0) {
        SDL_FreeSurface(raw);
        return nullptr;
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, STAGE_WIDTH, STAGE_HEIGHT, 32, SDL_PIXELFORMAT_RGBA32);
    if (out != nullptr) {
        SDL_SetSurfaceBlendMode(raw, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(raw, nullptr, out, nullptr);
    }
    SDL_FreeSurface(raw);
    return out;
}

bool Renderer::saveScreenshot(const std::string& pngPath) {
    SDL_Surface* s = readStage();
    if (s == nullptr) {
        log("Renderer: nothing to save for a screenshot");
        return false;
    }
    // The stage is opaque even where nothing was drawn.
    auto* p = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) p[y * s->pitch + x * 4 + 3] = 255;
    bool ok = savePng(s, pngPath);
    SDL_FreeSurface(s);
    return ok;
}

void Renderer::setWindowMode(WindowMode mode) {
    const WindowMode before = mode_;
    mode_ = mode;
    if (window_ == nullptr) return;
    switch (mode) {
        case WindowMode::FULLSCREEN: SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP); break;
        case WindowMode::BORDERLESS:
            // Where the framed window stood, to put it back there afterwards.
            if (before == WindowMode::WINDOWED) {
                int x = 0, y = 0;
                SDL_GetWindowPosition(window_, &x, &y);
                windowedPlace_ = {x, y};
            }
            SDL_SetWindowFullscreen(window_, 0);
            SDL_SetWindowBordered(window_, SDL_FALSE);
            waitForFrame(window_, false);
            break;
        default:
            SDL_SetWindowFullscreen(window_, 0);
            SDL_SetWindowBordered(window_, SDL_TRUE);
            if (before == WindowMode::WINDOWED) break;
            // Left at the screen's corner its title bar would sit above the screen: back to where
            // it stood before, or the middle of the screen when it never stood anywhere else.
            waitForFrame(window_, true);
            if (windowedPlace_) SDL_SetWindowPosition(window_, windowedPlace_->first, windowedPlace_->second);
            else SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
            break;
    }
}

void Renderer::setWindowSize(int width, int height) {
    if (window_ != nullptr && width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
}

void Renderer::windowSize(int& width, int& height) const {
    width = STAGE_WIDTH;
    height = STAGE_HEIGHT;
    if (window_ != nullptr) SDL_GetWindowSize(window_, &width, &height);
}

void Renderer::setWindowResizable(bool resizable) {
    if (window_ != nullptr) SDL_SetWindowResizable(window_, resizable ? SDL_TRUE : SDL_FALSE);
}

void Renderer::setWindowPosition(int x, int y) {
    if (window_ != nullptr) SDL_SetWindowPosition(window_, x, y);
}

void Renderer::displaySize(int& width, int& height) const {
    width = STAGE_WIDTH;
    height = STAGE_HEIGHT;
    if (window_ == nullptr) return;
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0) {
        width = mode.w;
        height = mode.h;
    }
}

void Renderer::setTitle(const std::string& title) {
    if (window_ != nullptr) SDL_SetWindowTitle(window_, title.c_str());
}

bool savePng(SDL_Surface* surface, const std::string& path) {
    if (surface == nullptr) return false;
    fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    fs::path tmp = target;
    tmp += ".tmp";
    if (IMG_SavePNG(surface, tmp.string().c_str()) != 0) {
        log("savePng: cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    fs::rename(tmp, target, ec);
    if (ec) {
        log("savePng: cannot move into place " + path + ": " + ec.message());
        removeFile(tmp);
        return false;
    }
    return true;
}

SDL_Surface* flipSurface(SDL_Surface* surface, bool vertical) {
    if (surface == nullptr) return nullptr;
    SDL_Surface* src = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (src == nullptr) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, src->w, src->h, 32, SDL_PIXELFORMAT_RGBA32);
    if (out != nullptr) {
        for (int y = 0; y < src->h; ++y) {
            auto* from = static_cast<std::uint8_t*>(src->pixels) + y * src->pitch;
            auto* to = static_cast<std::uint8_t*>(out->pixels) + (vertical ? src->h - 1 - y : y) * out->pitch;
            if (vertical) {
                std::memcpy(to, from, static_cast<std::size_t>(src->w) * 4);
            } else {
                for (int x = 0; x < src->w; ++x) std::memcpy(to + (src->w - 1 - x) * 4, from + x * 4, 4);
            }
        }
    }
    SDL_FreeSurface(src);
    return out;
}

}  // namespace engine
