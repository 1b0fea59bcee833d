/*
 * Checks where a resource name leads when both the authored resources and a generated folder may
 * hold it, first as a bare path and then as a loaded texture. The fixture points the engine's
 * generated folder at a temporary one, put() fills it, and the tests look names up through
 * findResource() or the texture store. The override and the store outlast a single test, so the
 * fixture sets or resets both before and after each one.
 */
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Textures.h"

#include "support/HeadlessWorld.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A generated folder of its own for each test, restored afterwards.
class FindResource : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = harness::tempPath("generated_lookup");
        // Clears what a run that was cut off may have left at this path.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::setGeneratedDirOverride(dir_);
        engine::Textures::reset();
    }
    void TearDown() override {
        // The override goes before the folder it names is deleted.
        engine::setGeneratedDirOverride({});
        engine::Textures::reset();
        fs::remove_all(dir_);
    }
    void put(const std::string& relative, std::string_view bytes) {
        fs::create_directories((dir_ / relative).parent_path());
        // A failed ASSERT leaves put() but not the test that called it.
        ASSERT_TRUE(engine::writeFileAtomic(dir_ / relative, bytes));
    }
    fs::path dir_;
};

TEST_F(FindResource, ResourcesWinThenGeneratedThenTheMissingResourcesPath) {
    put("config/build_settings.json", "{}");
    put("graphics/made/only_here.png", "x");
    struct Row {
        const char* path;
        fs::path expected;
        const char* why;
    };
    // Rows one and four need a real build_settings.json in the resources; without it the generated
    // copy would be the one to find.
    const Row rows[] = {
        {"config/build_settings.json", engine::resourcePath("config/build_settings.json"),
         "an authored file replaces a generated one of the same name"},
        {"graphics/made/only_here.png", dir_ / "graphics/made/only_here.png", "a generated file is found"},
        {"resources/graphics/made/only_here.png", dir_ / "graphics/made/only_here.png",
         "a name starting with the resources folder itself is found the same way"},
        {"resources/config/build_settings.json", engine::resourcePath("config/build_settings.json"),
         "and an authored file still wins for it"},
        {"graphics/made/nowhere.png", engine::resourcePath("graphics/made/nowhere.png"),
         "missing everywhere gives the resources path, which does not exist"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(engine::findResource(r.path), r.expected);
    }
}

TEST_F(FindResource, GeneratedPictureLoadsWithoutAPlaceholderOrALogLine) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    fs::create_directories(dir_ / "graphics/made");
    ASSERT_EQ(IMG_SavePNG(s, (dir_ / "graphics/made/green.png").c_str()), 0);
    SDL_FreeSurface(s);

    // Starts before the first look-up, so a complaint from exists() is caught as well as one from
    // the load.
    engine::LogCapture capture;
    EXPECT_TRUE(engine::Textures::get().exists("graphics/made/green.png"));
    auto tex = engine::loadTexture("graphics/made/green.png");
    EXPECT_FALSE(tex->isPlaceholder());
    EXPECT_EQ(tex->width(), 8);
    EXPECT_TRUE(capture.lines().empty());
}

}  // namespace
