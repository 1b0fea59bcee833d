#include "support/HeadlessWorld.h"

#include "engine/core/SceneTree.h"
#include "engine/platform/App.h"
#include "engine/ui/Button.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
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
