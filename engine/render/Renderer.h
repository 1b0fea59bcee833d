#pragma once

// The window and SDL renderer: a 1280x720 logical stage scaled (letterboxed) into the window,
// GPU-accelerated where there is one; headless, a software renderer drawing into memory; where
// the window's GL draws on the processor, a software renderer drawing into memory that GL shows.

#include "engine/render/GlStageShow.h"
#include "engine/render/GlxPartPresent.h"
#include "engine/render/Texture.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

enum class WindowMode { WINDOWED, FULLSCREEN, BORDERLESS };
enum class BlendMode { MIX, ADD, NONE };

struct WindowOptions {
    bool headless = false;
    std::string title = "Corvalon 3";
    int width = 1280;
    int height = 720;
    WindowMode mode = WindowMode::WINDOWED;
    bool resizable = true;
    bool highDpi = true;
    bool vsync = true;
    // On a GL that draws on the processor, under X11: show only the changed parts of a frame,
    // copied from a back buffer that is never swapped (see GlxPartPresent). Off: the kept stage.
    bool presentChangedParts = true;
    // On a GL that draws on the processor: the stage drawn by the engine's software renderer and
    // GL given only the finished picture (see GlStageShow). Off: GL draws the stage itself.
    bool softwareStageOnCpuGl = true;
};

// One corner of a drawn triangle, in stage pixels; u and v are 0..1 over the texture.
struct Vertex {
    float x = 0, y = 0;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

// One drawing call on the stage, kept so a frame can be compared with the last one shown and
// drawn later with what is hidden or off screen left out.
struct DrawCommand {
    enum class Kind : std::uint8_t { CLEAR, QUAD, TRIANGLES, FILL, CLIP };
    Kind kind = Kind::QUAD;
    BlendMode blend = BlendMode::MIX;
    bool clipped = false;  // CLIP: whether clipping is on
    bool still = false;    // from a still backdrop picture
    std::uint32_t rgba = 0;
    TexturePtr texture;
    Texture* raw = nullptr;  // the picture, also when it is not shared; only while recorded
    std::uint64_t id = 0;    // the picture's id and version, to compare frames by
    std::uint64_t version = 0;
    float src[4]{};  // QUAD: source rectangle; FILL and CLIP: x, y, w, h
    float origin[2]{}, xAxis[2]{}, yAxis[2]{};
    float box[4]{};  // stage bounds: min x, min y, max x, max y
    // Stage bounds of the pixels it may change: within the box; on a GPU, for a blended picture,
    // around the picture's pixels that are not clear (drawn blended, a clear texel changes nothing).
    float reach[4]{};
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

class Renderer;

// What a frame drew so far: the draw calls and the stage pixels they covered (a full-screen
// picture is 1280x720), for benchmarks and the drawing budget.
struct DrawStats {
    std::uint64_t draws = 0;
    std::uint64_t clips = 0;  // changes of the renderer's clip made
    double pixels = 0;
    std::uint64_t flushes = 0;  // GL's drawing handed to its rasterizer threads before the present
    [[nodiscard]] double screens() const { return pixels / (1280.0 * 720.0); }
};

// An offscreen picture to draw into (thumbnails, portraits).
class RenderTarget {
public:
    // For `renderer`, or the current one when null; its pixels in `format` (an SDL pixel
    // format), RGBA32 unless said.
    RenderTarget(int width, int height, Renderer* renderer = nullptr, std::uint32_t format = 0);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] bool valid() const;

private:
    friend class Renderer;
    struct SDL_Texture* tex_ = nullptr;
    std::uint64_t generation_ = 0;
    int width_;
    int height_;
    std::uint32_t format_;
};

class Renderer {
public:
    static constexpr int STAGE_WIDTH = 1280;
    static constexpr int STAGE_HEIGHT = 720;

    // The renderer that draws now (the last one opened), or nullptr.
    [[nodiscard]] static Renderer* current();

    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    [[nodiscard]] bool open(const WindowOptions& options);
    void close();
    [[nodiscard]] bool isOpen() const { return renderer_ != nullptr; }
    [[nodiscard]] bool isHeadless() const { return headless_; }
    [[nodiscard]] bool isSoftware() const { return software_; }
    // GL whose back buffer keeps the shown frame, shown in parts by copy (WindowOptions).
    [[nodiscard]] bool copiesChangedParts() const { return partPresent_ != nullptr; }
    // A software stage shown in a GL window (WindowOptions::softwareStageOnCpuGl).
    [[nodiscard]] const GlStageShow* stageShow() const { return stageShow_.get(); }
    [[nodiscard]] SDL_Renderer* sdl() const { return renderer_; }
    // Whether a stage pixel is one of the window's (or of the headless surface).
    [[nodiscard]] bool drawsAtStageSize() const { return renderer_ != nullptr && atStageSize(); }
    [[nodiscard]] SDL_Window* window() const { return window_; }

    void beginFrame(std::uint8_t r = 0, std::uint8_t g = 0, std::uint8_t b = 0);
    void present();
    // Counted since the last beginFrame() (or drawRecorded()).
    [[nodiscard]] const DrawStats& stats() const { return stats_; }

    // Between beginRecording() and endRecording(), drawing on the stage (not into targets) is
    // kept instead of drawn. endRecording() says whether the frame differs from the last one
    // drawn by drawRecorded(): a picture, colour or clip, or a corner moved by half a pixel or
    // more, so slow motion is drawn at the rate it needs. drawRecorded() draws the frame, leaving
    // out what is off the stage or under a later opaque picture that covers the whole stage.
    // drawRecorded(true) may draw only the parts of the stage that changed since the shown
    // frame, where the shown picture is kept (a software renderer's surface; GL's back buffer
    // where it is copied to the window in parts; on a GPU, a kept stage-sized target copied to
    // the window), at the stage's own size: the same pixels as drawing it all. present() then
    // shows only those parts where it can.
    void beginRecording();
    bool endRecording();
    void drawRecorded(bool changesOnly = false);
    // The shown picture is lost (the window was exposed or resized): the next frame differs.
    void invalidate() { shownValid_ = false; }
    // What has been recorded so far this frame, for the drawer to adjust (see
    // CanvasItem::setDrawnRate) before endRecording().
    [[nodiscard]] std::vector<DrawCommand>& recorded() { return frame_; }
    // Marks what is drawn next as part of a still backdrop (see CanvasItem::setStill).
    void setStill(bool still) { still_ = still; }
    // Clipping of stage drawing, in stage pixels; off when `on` is false.
    void setClip(bool on, float x = 0, float y = 0, float w = 0, float h = 0);
    // Whether a recorded frame's clip is given to the renderer only when a draw would be cut by
    // it (on unless switched off, to compare).
    void setLazyClip(bool lazy) { lazyClip_ = lazy; }

    // Drawing, in stage pixels.
    void drawTriangles(Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                       BlendMode blend = BlendMode::MIX);
    // A textured parallelogram: `origin` is where the source's top-left lands, `xAxis`/`yAxis`
    // the stage vectors of one source pixel step. src = {x, y, w, h} in texture pixels.
    void drawTextureQuad(Texture& texture, const float src[4], const float origin[2], const float xAxis[2],
                         const float yAxis[2], std::uint32_t rgba, BlendMode blend = BlendMode::MIX);
    void fillRect(float x, float y, float w, float h, std::uint32_t rgba);
    // On a software renderer, translucent one-colour rectangles and unscaled pictures are
    // blended straight into the stage's pixels (the same bytes as SDL's paths, several times
    // faster); off, SDL draws them, to compare with.
    void setSoftwareBlend(bool on) { softwareBlend_ = on; }

    // Offscreen drawing: everything between begin and end goes into the target.
    bool beginTarget(RenderTarget& target, std::uint32_t clearRgba = 0);
    void endTarget();
    // Pixels of a target as a new texture (for thumbnails), or nullptr.
    [[nodiscard]] TexturePtr readTarget(RenderTarget& target, std::string name);

    // The last drawn stage, 1280x720 RGBA32, owned by the caller (nullptr on failure).
    [[nodiscard]] SDL_Surface* readStage();
    [[nodiscard]] bool saveScreenshot(const std::string& pngPath);

    // Window.
    void setWindowMode(WindowMode mode);
    [[nodiscard]] WindowMode windowMode() const { return mode_; }
    void setWindowSize(int width, int height);
    void windowSize(int& width, int& height) const;
    void setWindowResizable(bool resizable);
    void setWindowPosition(int x, int y);
    // The size of the display the window is on; the stage size when there is no window.
    void displaySize(int& width, int& height) const;
    void setTitle(const std::string& title);

private:
    // Where the window's GL draws on the processor: the stage drawn by SDL's software renderer
    // into stageSurface_ and shown by stageShow_; left to GL where that cannot be.
    void drawStageInSoftware();
    bool beginTargetNoClear(RenderTarget& target);
    // The recorded frame emptied, its meshes' buffers kept for the next one's.
    void clearFrame();
    void recycle(DrawCommand& c);
    void count(float minX, float minY, float maxX, float maxY, double area);
    [[nodiscard]] bool recordingStage() const { return recording_ && targetStack_.empty(); }
    void execute(const DrawCommand& c);
    // Hands what the frame has issued to GL's rasterizer threads (see flushAt_).
    void flushEarly();
    // Filtered or nearest sampling of a picture on GL, from its next draw on.
    void sampleNearest(struct SDL_Texture* t, bool nearest);
    void execQuad(Texture& texture, const float part[4], const float origin[2], const float xAxis[2], const float yAxis[2],
                  std::uint32_t rgba, BlendMode blend);
    void execTriangles(Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                       BlendMode blend);
    void execFill(float x, float y, float w, float h, std::uint32_t rgba);
    void execClip(bool on, float x, float y, float w, float h);
    // The clip a recorded frame asks for, given to SDL at once (applyClip) or only before a draw
    // that it would cut, or that the one SDL has would cut (applyClipFor): on a GPU drawn on the
    // CPU each change of it costs about as much as a small picture.
    struct ClipState {
        bool on = false;
        std::array<int, 4> rect{};  // x0, y0, x1, y1
        bool operator==(const ClipState&) const = default;
    };
    void wantClip(bool on, float x, float y, float w, float h);
    void applyClip();
    void applyClipFor(const float box[4]);
    // Every change of the drawing target goes through here: SDL starts a target unclipped and
    // gives the window back its own clip when drawing returns to it.
    void switchTarget(struct SDL_Texture* to);
    // The surface SDL's software renderer draws the stage into, when it may be blended into
    // directly (see SoftwareBlend); nullptr when SDL must draw.
    [[nodiscard]] SDL_Surface* blendSurface() const;
    // The pixels SDL's software renderer draws the stage into (the stage surface, a software
    // window's own), whatever their size; nullptr where GL draws.
    [[nodiscard]] SDL_Surface* softwareStage() const;
    // That surface when `texture`, drawn through SDL's copy `t` with `blend`, may be blended
    // into it directly; nullptr when SDL must draw it.
    [[nodiscard]] SDL_Surface* pictureBlendSurface(const Texture& texture, struct SDL_Texture* t, BlendMode blend) const;
    // A translucent rectangle of one colour blended into that surface as SDL's blended fill of
    // x, y, w, h would; false when SDL must draw it.
    bool blendRect(float x, float y, float w, float h, std::uint32_t rgba);
    // Untextured triangles in upright rectangles of one colour each (see piecesOfTriangles),
    // blended into that surface as SDL draws each; false, nothing drawn, when SDL must draw them.
    bool blendPieces(const std::vector<Vertex>& vertices, const std::vector<int>& indices);
    // A picture's part `src` drawn upright at x, y, w, h, blended into that surface as SDL's
    // unscaled blit would (w and h cut to the part's size); false when SDL must draw it.
    bool blendTexture(Texture& texture, struct SDL_Texture* t, const int src[4], float x, float y, float w, float h,
                      std::uint32_t rgba, BlendMode blend);
    // Textured triangles blended into that surface as SDL's software triangles would draw
    // them; false when SDL must draw them.
    bool blendMesh(Texture& texture, struct SDL_Texture* t, const std::vector<Vertex>& vertices,
                   const std::vector<int>& indices, BlendMode blend);
    bool drawBackdrop(std::size_t from, std::size_t to);
    // SDL's clip, within which the blends above draw (the stage when it is off); none when it is
    // on and empty, which is left to SDL.
    [[nodiscard]] std::optional<std::array<int, 4>> blendClip() const;  // x, y, w, h
    // A picture of the stage's size copied over all of it, opaque; counted in the stats unless
    // drawn into another picture.
    void copyWholeStage(struct SDL_Texture* picture, bool counted = true);
    // The pixel format of the kept pictures of the stage: that of the software stage's pixels (a
    // software window's own, or the stage shown by GL; drawn into as the stage is, they hold the
    // bytes drawing into it gives, and are copied to it without converting each pixel); RGBA32
    // elsewhere.
    [[nodiscard]] std::uint32_t keptFormat() const;
    [[nodiscard]] std::unique_ptr<RenderTarget> newBackdropPicture(int width, int height);
    // The kept picture of the backdrop's first `layers` still pictures (at `stills` in the frame),
    // made now when there is none; the pictures of `wanted` are not given up for it.
    RenderTarget* backdropLevel(std::size_t layers, const std::vector<std::size_t>& wanted,
                                const std::vector<std::size_t>& stills, float sx, float sy);
    void drawPass();
    // Where a pass starts drawing: the last opaque cover of the whole stage (everything before
    // it is hidden), and the end of the still backdrop from there (start itself when none).
    [[nodiscard]] std::size_t firstShown() const;
    std::optional<std::size_t> shownFrom_;  // firstShown() of the frame being drawn
    [[nodiscard]] std::size_t backdropEnd(std::size_t start) const;
    // The parts of the stage where the recorded frame differs from the shown one, in whole
    // pixels, of finer squares where `fine`; empty when it is better drawn whole.
    [[nodiscard]] std::vector<std::array<int, 4>> changedParts(bool fine = false) const;  // x, y, w, h
    [[nodiscard]] bool keepsShownPicture() const;
    [[nodiscard]] bool atStageSize() const;
    // About how many stages of pixels drawing the recorded frame whole covers.
    [[nodiscard]] double wholeScreens() const;
    void drawParts(const std::vector<std::array<int, 4>>& parts);
    // GL shown by copy, the frame's kept backdrop with nothing moving among its still pictures
    // (partsAtOnce): the parts (fine squares, not overlapping) drawn in one pass over the
    // commands, the same pixels as a pass per part with a draw and a clip change a part fewer;
    // false, nothing drawn, where the kept backdrop is not used this frame.
    [[nodiscard]] bool partsAtOnce() const;
    bool drawPartsAtOnce(const std::vector<std::array<int, 4>>& parts);
    // The parts of fine squares, or those of coarser squares round them where drawing the frame
    // over those in one pass costs less (fewer stretches for what reaches past them).
    [[nodiscard]] std::vector<std::array<int, 4>> cheapestSquares(std::vector<std::array<int, 4>> fine) const;
    // On a GPU: draws into the kept stage and copies it to the window; false when there is none.
    bool drawIntoKeptStage(const std::vector<std::array<int, 4>>& parts);
    // Shows the drawn parts (all of the window when `parts` is empty) by copy from GL's back
    // buffer; false where a swap must show it.
    bool copyToWindow(const std::vector<std::array<int, 4>>& parts);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // The stage's own pixels where SDL's software renderer draws into memory: headless, or shown
    // in a GL window by stageShow_, whose window renderer is windowRenderer_ (letterboxing the
    // stage in the window, and so placing the mouse on it).
    SDL_Surface* stageSurface_ = nullptr;
    std::unique_ptr<GlStageShow> stageShow_;
    SDL_Renderer* windowRenderer_ = nullptr;
    bool headless_ = false;
    bool software_ = false;  // drawing on the CPU: headless, or SDL's software renderer
    bool softwareBlend_ = true;
    WindowMode mode_ = WindowMode::WINDOWED;
    std::optional<std::pair<int, int>> windowedPlace_;  // the framed window's place before full screen
    std::vector<struct SDL_Texture*> targetStack_;
    DrawStats stats_;
    float clipArea_[4] = {0, 0, STAGE_WIDTH, STAGE_HEIGHT};  // what the clip leaves of the stage, for the stats
    // While only a part of the stage is drawn again: every clip lies within it.
    std::optional<std::array<int, 4>> limit_;
    bool clipEmpty_ = false;
    // What the window is yet to be shown of what was drawn: parts, or (presentWhole_) all of it.
    std::vector<std::array<int, 4>> presentParts_;
    bool presentWhole_ = true;
    bool presentPending_ = false;
    // GL shown by copy: whether its back buffer holds the shown frame (not after a swap), and
    // the window's size at the last present.
    std::unique_ptr<GlxPartPresent> partPresent_;
    bool backKept_ = false;
    // GL shown by copy, while drawRecorded() draws a frame whole: the frame's pixels issued
    // (stats_) at which its drawing is handed to the rasterizer threads early; once a frame.
    double flushAt_ = std::numeric_limits<double>::infinity();
    std::pair<int, int> presentedSize_{0, 0};
    ClipState wantedClip_, appliedClip_;
    bool appliedKnown_ = false;  // whether appliedClip_ is what SDL has
    ClipState windowClip_;  // the window's, while drawing into a target
    bool lazyClip_ = true;
    bool recording_ = false;
    bool shownValid_ = false;
    std::vector<DrawCommand> frame_;
    std::vector<DrawCommand> shown_;
    std::vector<std::vector<Vertex>> spareVertices_;
    std::vector<std::vector<int>> spareIndices_;
    bool still_ = false;
    // The still backdrop: its picture, the commands it was drawn from, and last frame's.
    std::unique_ptr<RenderTarget> backdrop_;
    std::vector<DrawCommand> backdropDrawn_;
    std::vector<DrawCommand> backdropSeen_;
    // Frames drawn, and the one whose still backdrop was last compared with the kept one (the
    // parts of a frame share the answer: whether it is drawn as it is).
    std::uint64_t drawing_ = 0;
    std::uint64_t backdropComparedIn_ = 0;
    bool backdropAsItIs_ = false;
    // Pictures of only the backdrop's first still pictures (how many: 0 when not made for the
    // kept backdrop), under what moves above them.
    struct BackdropLevel {
        std::size_t layers = 0;
        std::unique_ptr<RenderTarget> picture;
    };
    static constexpr std::size_t MAX_BACKDROP_LEVELS = 4;
    std::vector<BackdropLevel> backdropLevels_;
    // On a GPU, whose back buffer is lost after a present: the stage drawn in a target, and
    // whether it holds the shown frame.
    std::unique_ptr<RenderTarget> keptStage_;
    bool keptStageShown_ = false;
};

// Saves a surface as PNG through a temporary file renamed over the destination.
[[nodiscard]] bool savePng(SDL_Surface* surface, const std::string& path);
// A new surface mirrored top-to-bottom (vertical) or left-to-right.
[[nodiscard]] SDL_Surface* flipSurface(SDL_Surface* surface, bool vertical);

}  // namespace engine
