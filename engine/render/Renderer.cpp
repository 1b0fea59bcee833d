#include "engine/render/Renderer.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>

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

SDL_Color unpack(std::uint32_t rgba) {
    return SDL_Color{static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16), static_cast<Uint8>(rgba >> 8),
                     static_cast<Uint8>(rgba)};
}

}  // namespace

RenderTarget::RenderTarget(int width, int height, Renderer* renderer) : width_(width), height_(height) {
    Renderer* r = renderer ? renderer : Renderer::current();
    if (r == nullptr || !r->isOpen() || width <= 0 || height <= 0) return;
    tex_ = SDL_CreateTexture(r->sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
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
        headlessSurface_ = SDL_CreateRGBSurfaceWithFormat(0, STAGE_WIDTH, STAGE_HEIGHT, 32, SDL_PIXELFORMAT_RGBA32);
        if (headlessSurface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(headlessSurface_);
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
        renderer_ = SDL_CreateRenderer(window_, -1, rflags);
        if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (renderer_ == nullptr) {
            log(std::string("Renderer: cannot create a renderer: ") + SDL_GetError());
            close();
            return false;
        }
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_RenderSetLogicalSize(renderer_, STAGE_WIDTH, STAGE_HEIGHT);
        setWindowMode(options.mode);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    bumpRendererGeneration();
    gCurrent = this;
    return true;
}

void Renderer::close() {
    if (gCurrent == this) gCurrent = nullptr;
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
        bumpRendererGeneration();
    }
    renderer_ = nullptr;
    targetStack_.clear();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (headlessSurface_ != nullptr) SDL_FreeSurface(headlessSurface_);
    headlessSurface_ = nullptr;
}

void Renderer::beginFrame(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    if (renderer_ == nullptr) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    targetStack_.clear();
    SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
    SDL_RenderClear(renderer_);
}

void Renderer::present() {
    if (renderer_ != nullptr) SDL_RenderPresent(renderer_);
}

void Renderer::drawTriangles(Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                             BlendMode blend) {
    if (renderer_ == nullptr || vertices.empty()) return;
    SDL_Texture* t = texture ? texture->sdlTexture(renderer_) : nullptr;
    if (t != nullptr) {
        SDL_SetTextureBlendMode(t, sdlBlend(blend));
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(blend));
    }
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    std::vector<SDL_Vertex> v(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& s = vertices[i];
        v[i].position = {s.x, s.y};
        v[i].color = {s.r, s.g, s.b, s.a};
        v[i].tex_coord = {s.u, s.v};
    }
    SDL_RenderGeometry(renderer_, t, v.data(), static_cast<int>(v.size()), indices.empty() ? nullptr : indices.data(),
                       static_cast<int>(indices.size()));
}

void Renderer::drawTextureQuad(Texture& texture, const float src[4], const float origin[2], const float xAxis[2],
                               const float yAxis[2], std::uint32_t rgba, BlendMode blend) {
    if (renderer_ == nullptr || src[2] <= 0 || src[3] <= 0) return;
    SDL_Color c = unpack(rgba);
    if (c.a == 0) return;
    float ox = origin[0], oy = origin[1];
    float xx = xAxis[0], xy = xAxis[1], yx = yAxis[0], yy = yAxis[1];
    float det = xx * yy - xy * yx;
    if (std::fabs(det) < 1e-9f) return;
    // A mirrored quad is the same picture flipped left-right with the x axis reversed.
    int flip = SDL_FLIP_NONE;
    if (det < 0) {
        flip = SDL_FLIP_HORIZONTAL;
        ox += xx * src[2];
        oy += xy * src[2];
        xx = -xx;
        xy = -xy;
    }
    float dot = xx * yx + xy * yy;
    float lx = std::sqrt(xx * xx + xy * xy), ly = std::sqrt(yx * yx + yy * yy);
    SDL_Texture* t = texture.sdlTexture(renderer_);
    if (t == nullptr) return;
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
        if (headless_ && upright && (resized || flip != SDL_FLIP_NONE) && w * h <= 4096.0f * 4096.0f) {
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
                SDL_RenderCopy(renderer_, st, nullptr, &sd);
                return;
            }
        }
        if (upright) SDL_RenderCopyExF(renderer_, t, &s, &d, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        else SDL_RenderCopyExF(renderer_, t, &s, &d, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // Skewed (a rotated child of a stretched parent): two textured triangles.
    float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    float u0 = src[0] / tw, v0 = src[1] / th, u1 = (src[0] + src[2]) / tw, v1 = (src[1] + src[3]) / th;
    if (flip != SDL_FLIP_NONE) std::swap(u0, u1);
    SDL_Vertex v[4];
    auto corner = [&](int i, float fx, float fy, float u, float vv) {
        v[i].position = {ox + xx * src[2] * fx + yx * src[3] * fy, oy + xy * src[2] * fx + yy * src[3] * fy};
        v[i].color = c;  // geometry takes its colour from the vertices
        v[i].tex_coord = {u, vv};
    };
    corner(0, 0, 0, u0, v0);
    corner(1, 1, 0, u1, v0);
    corner(2, 1, 1, u1, v1);
    corner(3, 0, 1, u0, v1);
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t, v, 4, idx, 6);
}

void Renderer::fillRect(float x, float y, float w, float h, std::uint32_t rgba) {
    if (renderer_ == nullptr) return;
    SDL_Color c = unpack(rgba);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{x, y, w, h};
    SDL_RenderFillRectF(renderer_, &r);
}

bool Renderer::beginTarget(RenderTarget& target, std::uint32_t clearRgba) {
    if (renderer_ == nullptr || !target.valid()) return false;
    targetStack_.push_back(SDL_GetRenderTarget(renderer_));
    SDL_SetRenderTarget(renderer_, target.tex_);
    SDL_Color c = unpack(clearRgba);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    return true;
}

void Renderer::endTarget() {
    if (renderer_ == nullptr || targetStack_.empty()) return;
    SDL_SetRenderTarget(renderer_, targetStack_.back());
    targetStack_.pop_back();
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
    SDL_SetRenderTarget(renderer_, target.tex_);
    return true;
}

SDL_Surface* Renderer::readStage() {
    if (renderer_ == nullptr) return nullptr;
    if (headless_) return SDL_ConvertSurfaceFormat(headlessSurface_, SDL_PIXELFORMAT_RGBA32, 0);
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
