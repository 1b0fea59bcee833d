#include "support/HeadlessWorld.h"

#include "engine/core/SceneTree.h"
#include "engine/platform/App.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

TEST(App, HeadlessRunCountsFramesAndSavesTheLastOne) {
    auto path = harness::tempPath("engine_draw_app_shot.png");
    std::filesystem::remove(path);
    engine::AppOptions options;
    options.run.headless = true;
    options.run.frames = 30;
    options.run.screenshot = path.string();
    options.clearColor = 0x204060FF;
    engine::App app;
    ASSERT_TRUE(app.init(options));
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.tree().getFrameCount(), 30u);
    EXPECT_DOUBLE_EQ(app.tree().getTime(), 30.0 / 60.0) << "each headless frame is exactly 1/60 s";
    SDL_Surface* shot = IMG_Load(path.string().c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1280);
    EXPECT_EQ(shot->h, 720);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(*static_cast<Uint32*>(shot->pixels), shot->format, &r, &g, &b);
    EXPECT_EQ(r, 0x20);
    EXPECT_EQ(b, 0x60);
    SDL_FreeSurface(shot);
    std::filesystem::remove(path);
}

TEST(App, InjectedClicksReachButtonsAfterNodes) {
    engine::AppOptions options;
    options.run.headless = true;
    engine::App app;
    ASSERT_TRUE(app.init(options));
    auto* button = app.tree().getRoot().createChild<engine::Button>("Go", "Go");
    button->setRect({{100, 100}, {120, 40}});
    int presses = 0;
    button->pressed.connect([&] { ++presses; });
    engine::InputEvent e;
    e.type = engine::InputEventType::MOUSE_BUTTON;
    e.button = 1;
    e.position = {150, 120};
    e.pressed = true;
    EXPECT_TRUE(app.injectEvent(e));
    e.pressed = false;
    EXPECT_TRUE(app.injectEvent(e));
    EXPECT_EQ(presses, 1);
}

// Counts the frames recorded: every recorded frame draws it.
struct RecordCounter : engine::Node2D {
    int recorded = 0;
    void draw(engine::Canvas&) override { ++recorded; }
};

engine::TexturePtr block(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 40, 255));
    return std::make_shared<engine::Texture>(s, "block");
}

// A window at rest, its only motion paced (an arm creeping each frame, held between the paced
// item's four refreshes a second): frames before the next refresh are not recorded, but for one
// in six, which shows whatever else changed; input ends the rest at once.
TEST(App, AtRestOnlyOneFrameInSixIsRecordedBeforeThePacedRefresh) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    struct Row {
        const char* why;
        int inputAt = -1;   // the frame before which an event comes
        int changeAt = -1;  // the frame before which something unpaced appears
        float secondRate = 0;  // of a second paced item beside the first
        // Each frame: D drawn, U recorded and found like the one shown, S not recorded.
        std::string frames;
    };
    const Row rows[] = {
        {"at rest", -1, -1, 0, "DUSSSSSUSSSSSUSD"},
        {"input ends the rest", 5, -1, 0, "DUSSSUSSSSSUSSSD"},
        {"an unpaced change shows five frames late at most", -1, 2, 0, "DUSSSSSDUSSSSSUD"},
        {"two paced items: the sooner refresh ends the rest", -1, -1, 16, "DUSDUSSDUSSDUSSD"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        engine::AppOptions options;  // a window, on SDL's dummy driver
        options.window.resizable = false;
        engine::App app;
        ASSERT_TRUE(app.init(options));
        engine::Node& root = app.tree().getRoot();
        auto* body = root.createChild<engine::Node2D>("Body");
        body->setDrawnRate(4);
        auto* arm = body->createChild<engine::Sprite>("Arm");
        arm->setTexture(block(40, 80));
        engine::Sprite* secondArm = nullptr;
        if (row.secondRate > 0) {
            auto* second = root.createChild<engine::Node2D>("Second");
            second->setDrawnRate(row.secondRate);
            secondArm = second->createChild<engine::Sprite>("Arm");
            secondArm->setTexture(block(40, 80));
        }
        auto* counter = root.addChild(std::make_unique<RecordCounter>());
        auto* other = root.createChild<engine::Sprite>("Other");
        other->setTexture(block(30, 30));
        other->setPosition({600, 300});
        other->hide();
        std::string seen;
        for (int f = 0; f < static_cast<int>(row.frames.size()); ++f) {
            arm->setPosition({100 + 0.7f * static_cast<float>(f), 100});
            if (secondArm != nullptr) secondArm->setPosition({900 + 0.7f * static_cast<float>(f), 100});
            if (f == row.changeAt) other->show();
            if (f == row.inputAt) {
                engine::InputEvent e;
                e.type = engine::InputEventType::MOUSE_MOTION;
                e.position = {5, 5};
                (void)app.injectEvent(e);
            }
            const int recorded = counter->recorded;
            const std::uint64_t drawn = app.framesDrawn();
            // Steps a binary fraction of a second long: the refreshes fall on whole frames.
            app.runFrame(1.0 / 64);
            seen += app.framesDrawn() > drawn ? 'D' : counter->recorded > recorded ? 'U' : 'S';
        }
        EXPECT_EQ(seen, row.frames);
    }
}

// A frame's worth of small blocks freed at the heap's top stays with the process for the next frame.
TEST(App, KeepsTheHeapAFrameFreedForTheNext) {
#if defined(__GLIBC__)
    // glibc's threshold for mapping a block on its own as at start-up (before the blocks freed
    // by other tests raised it).
    (void)mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    engine::AppOptions options;
    options.run.headless = true;
    engine::App app;
    ASSERT_TRUE(app.init(options));
    // A picture-sized block, more than the heap has free, is not mapped on its own (its pages
    // faulted in afresh each time) but grows the heap, which keeps it.
    const std::size_t mapped = mallinfo2().hblks, size = mallinfo2().fordblks + (4u << 20);
    ASSERT_LT(size, 16u << 20) << "the heap has too much free for this check";
    char* volatile picture = static_cast<char*>(std::malloc(size));  // not optimised away
    picture[0] = 1;
    EXPECT_EQ(mallinfo2().hblks, mapped) << "a picture-sized block was mapped on its own";
    std::free(picture);
    // More than the heap has free, so the blocks grow its top.
    const std::size_t count = (mallinfo2().fordblks + (8u << 20)) / 2000 + 1;
    std::vector<void*> blocks(count);
    for (void*& b : blocks) {
        b = std::malloc(2000);
        static_cast<char*>(b)[0] = 1;
    }
    const std::size_t grown = mallinfo2().arena;
    for (void* b : blocks) std::free(b);
    EXPECT_EQ(mallinfo2().arena, grown) << "freeing a frame's blocks gave the heap's pages back";
#else
    GTEST_SKIP() << "the heap's trim threshold is glibc's";
#endif
}

}  // namespace
