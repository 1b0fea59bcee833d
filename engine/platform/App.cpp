#include "engine/platform/App.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/platform/Input.h"
#include "engine/platform/Os.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Material.h"
#include "engine/render/Textures.h"
#include "engine/ui/Cursors.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Gui.h"

#include <SDL.h>
#include <SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <exception>

namespace engine {

namespace {
constexpr double FRAME_SECONDS = 1.0 / 60.0;
// A stall (a debugger, a dragged window) is not allowed to fast-forward the game.
constexpr double MAX_FRAME_DELTA = 0.25;
// At rest, frames before the paced items' next refresh are not even recorded; something else
// that changes then (with no input, which ends the rest at once) shows at that refresh, and
// within this many frames (at the arena's 12 refreshes a second, the refresh comes first).
constexpr int RECORDED_AT_LEAST_EVERY = 6;

// A frame makes and frees a few megabytes of small blocks (draw lists, texts, the GL driver's
// buffers). glibc gives the heap's top back to the system whenever more than 128 KB of it is free,
// so every drawn frame faulted those pages in again: a fifth of a resting arena's processor time.
constexpr int KEPT_FREE_HEAP = 64 << 20;
// Setting that threshold stops glibc raising its threshold for mapping a block on its own as it
// goes, so each picture-sized block (a resized copy of a picture, a kept picture made again) was
// mapped afresh and its pages faulted in: blocks up to this size come from the heap as well.
constexpr int HEAP_BLOCK_MOST = 16 << 20;

void keepHeapBetweenFrames() {
#if defined(__GLIBC__)
    (void)mallopt(M_TRIM_THRESHOLD, KEPT_FREE_HEAP);
    (void)mallopt(M_MMAP_THRESHOLD, HEAP_BLOCK_MOST);
#endif
}

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

// Said once when the windowed start fails, so a player over SSH or on a bare console learns
// what went wrong and what to do instead.
void explainNoWindow(const std::string& reason) {
    log("No window could be opened: " + reason);
    if (!envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY"))
        log("There is no display to open it on (DISPLAY and WAYLAND_DISPLAY are not set): start the game "
            "from a desktop session, or with SSH use 'ssh -X'.");
    log("To run without a window or sound device, start it with --headless (see --help).");
}

// With no display SDL falls back to a driver whose windows nobody sees, and the game would run
// unseen until killed. Those drivers are only taken when asked for by name.
bool realDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver != nullptr ? driver : "";
    if (name != "offscreen" && name != "dummy") return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked != nullptr && std::string(asked).find(name) != std::string::npos) return true;
    explainNoWindow("no display was found (only SDL's invisible '" + name + "' video driver started)");
    return false;
}
}  // namespace

App::App() = default;

App::~App() {
    tree_.reset();
    if (audioOpened_) AudioMixer::get().shutdown();
    Gui::reset();
    Cursors::reset();  // SDL cursors must go before the video system does
    Fonts::reset();
    clearMaterialTextures();
    Textures::reset();
    renderer_.close();
    if (sdlStarted_) {
        IMG_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    }
}

bool App::init(const AppOptions& options) {
    options_ = options;
    options_.window.headless = options.run.headless;
    keepHeapBetweenFrames();
    if (options_.run.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        const std::string reason = std::string("cannot start SDL's video: ") + SDL_GetError();
        if (options_.run.headless) log("App: " + reason);
        else explainNoWindow(reason);
        return false;
    }
    sdlStarted_ = true;
    if (!options_.run.headless && !realDisplay()) return false;
    IMG_Init(IMG_INIT_PNG);
    if (!renderer_.open(options_.window)) {
        if (!options_.run.headless) explainNoWindow(SDL_GetError());
        return false;
    }
    // Headless runs keep the silent back end, which logs every play for tests.
    if (!options_.run.headless) audioOpened_ = AudioMixer::get().openDevice();
    tree_ = std::make_unique<SceneTree>();
    tree_->setFixedStep(options_.run.headless);
    // Sounds end and music fades move on the tree's clock.
    tree_->addFrameHook([](double delta) { AudioMixer::get().update(delta); });
    // Pictures of a screen that has closed are let go once the next one is in.
    tree_->sceneChanged.connect([](Node*) {
        releaseUnusedMaterialTextures();
        Textures::get().releaseUnused();
        Fonts::get().releaseUnused();
    });
    return true;
}

int App::run() {
    if (!tree_) return 1;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    std::uint64_t last = SDL_GetPerformanceCounter();
    for (std::uint64_t frames = 0; !tree_->quitRequested() && !quitRequested(); ++frames) {
        if (options_.run.frames && frames >= *options_.run.frames) break;
        if (options_.run.headless) {
            runFrame(SceneTree::TICK);
            continue;
        }
        const std::uint64_t start = SDL_GetPerformanceCounter();
        runFrame(std::min(MAX_FRAME_DELTA, static_cast<double>(start - last) / freq));
        last = start;
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / freq;
        if (spent < FRAME_SECONDS) SDL_Delay(static_cast<Uint32>((FRAME_SECONDS - spent) * 1000.0));
    }
    int code = tree_->getExitCode();
    if (!options_.run.screenshot.empty()) {
        // Drawn again and read before presenting: after a present the back buffer's content
        // is undefined on GPU renderers.
        draw();
        if (!saveScreenshot(options_.run.screenshot)) code = code == 0 ? 1 : code;
    }
    return code;
}

void App::runFrame(double delta) {
    pollEvents();
    tree_->step(delta);
    // Headless frames are seen by nobody: only a screenshot (draw() then saveScreenshot) draws.
    if (options_.run.headless) return;
    if (!tree_ || !renderer_.isOpen()) return;
    // At rest (the last frame recorded was like the one on screen, its changes all paced),
    // recording the frames before the next paced refresh would find them alike too.
    if (restsUntil_ && !inputSinceRecorded_ && tree_->getTime() < *restsUntil_ &&
        ++framesRested_ < RECORDED_AT_LEAST_EVERY)
        return;
    framesRested_ = 0;
    inputSinceRecorded_ = false;
    // A frame like the one on screen is not drawn again: an idle screen rests.
    if (drawCanvasIfChanged(tree_->getRoot(), renderer_, tree_->getTime(), options_.clearColor)) {
        renderer_.present();
        ++framesDrawn_;
        // What changed may go on changing: the next frame is recorded.
        restsUntil_.reset();
    } else {
        restsUntil_ = nextPacedRefresh();
    }
}

void App::draw() {
    if (tree_ && renderer_.isOpen()) drawCanvas(tree_->getRoot(), renderer_, tree_->getTime(), options_.clearColor);
}

bool App::saveScreenshot(const std::string& pngPath) {
    bool ok = renderer_.saveScreenshot(pngPath);
    if (ok) log("Screenshot saved to " + pngPath);
    return ok;
}

bool App::injectEvent(const InputEvent& event) {
    inputSinceRecorded_ = true;
    if (!tree_) return false;
    try {
        return deliver(event);
    } catch (const std::exception& ex) {
        log(std::string("input: a handler failed: ") + ex.what());
        return true;
    }
}

bool App::deliver(const InputEvent& event) {
    InputEvent swipe;
    bool swiped = Input::get().update(event, tree_->getTime(), swipe);
    bool used = tree_->pushInput(event);
    if (!used && event.type != InputEventType::TOUCH) used = Gui::get().dispatch(tree_->getRoot(), event);
    if (swiped) tree_->pushInput(swipe);
    return used;
}

Vec2 App::touchToStage(float nx, float ny) const {
    int w = Renderer::STAGE_WIDTH, h = Renderer::STAGE_HEIGHT;
    renderer_.windowSize(w, h);
    // Undo the letterboxing of the stage inside the window.
    float scale = std::min(static_cast<float>(w) / Renderer::STAGE_WIDTH, static_cast<float>(h) / Renderer::STAGE_HEIGHT);
    float ox = (static_cast<float>(w) - Renderer::STAGE_WIDTH * scale) * 0.5f;
    float oy = (static_cast<float>(h) - Renderer::STAGE_HEIGHT * scale) * 0.5f;
    return {(nx * static_cast<float>(w) - ox) / scale, (ny * static_cast<float>(h) - oy) / scale};
}

void App::pollEvents() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev) != 0) {
        // Any event, a window's too (an exposed window is drawn again), ends a rest.
        inputSinceRecorded_ = true;
        InputEvent e;
        switch (ev.type) {
            case SDL_QUIT: tree_->quit(0); continue;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                e.type = InputEventType::MOUSE_BUTTON;
                e.position = {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)};
                e.button = ev.button.button;
                e.pressed = ev.type == SDL_MOUSEBUTTONDOWN;
                break;
            case SDL_MOUSEMOTION:
                e.type = InputEventType::MOUSE_MOTION;
                e.position = {static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)};
                e.relative = {static_cast<float>(ev.motion.xrel), static_cast<float>(ev.motion.yrel)};
                break;
            case SDL_MOUSEWHEEL:
                e.type = InputEventType::MOUSE_WHEEL;
                e.position = Input::get().getMousePosition();
                e.relative = {ev.wheel.preciseX, ev.wheel.preciseY};
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                e.type = InputEventType::TOUCH;
                e.position = touchToStage(ev.tfinger.x, ev.tfinger.y);
                e.pressed = ev.type != SDL_FINGERUP;
                e.touchId = static_cast<std::int64_t>(ev.tfinger.fingerId);
                if (ev.type == SDL_FINGERMOTION) {
                    e.drag = true;
                    Vec2 before = touchToStage(ev.tfinger.x - ev.tfinger.dx, ev.tfinger.y - ev.tfinger.dy);
                    e.relative = e.position - before;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                e.type = InputEventType::KEY;
                e.key = ev.key.keysym.sym;
                e.pressed = ev.type == SDL_KEYDOWN;
                e.repeat = ev.key.repeat != 0;
                break;
            case SDL_TEXTINPUT:
                e.type = InputEventType::TEXT;
                e.text = ev.text.text;
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    ev.window.event == SDL_WINDOWEVENT_SHOWN || ev.window.event == SDL_WINDOWEVENT_RESTORED)
                    renderer_.invalidate();
                if (ev.window.event != SDL_WINDOWEVENT_FOCUS_GAINED && ev.window.event != SDL_WINDOWEVENT_FOCUS_LOST) continue;
                e.type = InputEventType::WINDOW_FOCUS;
                e.pressed = ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                break;
            default: continue;
        }
        injectEvent(e);
    }
}

}  // namespace engine
