/*
 * Draws a posed rig and its mirrored shadow through the real renderer and reads pixels back, to
 * check that sprites land where their bones' transforms say. Coloured blocks stand for body parts,
 * so the colour at a sprite's computed centre tells which part was drawn there. The order matters:
 * pose by stepping the tree, draw the canvas, then read the stage.
 */
#include "support/HeadlessRenderer.h"
#include "support/HeadlessWorld.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/SceneTree.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ColorRect.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using engine::AnimValue;
using engine::Color;
using engine::Vec2;

// An opaque block of one colour. The channels are narrowed to bytes, so they must lie between 0
// and 255.
engine::TexturePtr block(int w, int h, int r, int g, int b, const char* name) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, static_cast<Uint8>(r), static_cast<Uint8>(g),
                                         static_cast<Uint8>(b), 255));
    return std::make_shared<engine::Texture>(s, name);
}

struct Rgb {
    int r, g, b;
};

// Expects four bytes a pixel with red, green and blue first, and a point inside the surface, since
// nothing is clamped. Rows are pitch bytes apart, which may be more than width * 4.
Rgb at(SDL_Surface* s, Vec2 p) {
    int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    const auto* px = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {px[0], px[1], px[2]};
}

// Where a sprite's own centre lands on the stage.
Vec2 centreOf(const engine::Sprite& sprite) {
    return sprite.getStageTransform().apply(sprite.getRect().position + sprite.getRect().size * 0.5f);
}

TEST(SkeletonStage, RotatedRigAndItsShadowDrawWhereTheirBonesSay) {
    engine::Renderer renderer;
    ASSERT_TRUE(harness::openHeadlessRenderer(renderer));

    engine::SceneTree tree;
    engine::Node& root = tree.getRoot();
    root.createChild<engine::ColorRect>("Floor", Color::fromBytes(40, 40, 50))->setSize({1280, 720});

    auto* rig = root.createChild<engine::Skeleton>("Rig");
    rig->setPosition({640, 420});
    rig->setRotationDegrees(-20);  // the whole rig leans back
    rig->addBone("Hip", "", {0, 0});
    rig->addBone("Torso", "Hip", {0, -20});
    rig->addBone("Arm", "Torso", {0, -110});
    // The offsets passed below are half a block's height or width: 60 of 120 for the torso, 55 of
    // 110 for the arm.
    auto add = [](engine::Bone* bone, engine::TexturePtr tex, Vec2 offset) {
        auto* s = bone->createChild<engine::Sprite>(bone->getName() + "Sprite");
        s->setTexture(std::move(tex));
        s->setOffset(offset);
        return s;
    };
    auto* torso = add(rig->getBone("Torso"), block(50, 120, 200, 40, 40, "test:torso"), {0, -60});
    auto* arm = add(rig->getBone("Arm"), block(110, 24, 40, 200, 40, "test:arm"), {55, 0});

    auto raise = std::make_shared<engine::Animation>(1.0);
    // Half-way the arm is at -40 degrees to its torso; with the rig's own -20 it stands at -60 on
    // the stage.
    raise->track("Hip/Torso/Arm", "rotation_degrees").add(0.0, AnimValue{0.0f}).add(1.0, AnimValue{-80.0f});
    rig->getAnimationPlayer().addAnimation("Raise", raise);

    // The copy is taken after "Raise" was added, because the shadow plays it without being given
    // any animation itself. The scale turns it upside down and flattens it to 0.4 of its height.
    auto* shadow = root.addChild(rig->makeMirroredCopy({1, -0.4f}, Color{0.2f, 0.2f, 0.9f, 1.0f}));
    shadow->setPosition({640, 430});

    rig->getAnimationPlayer().play("Raise");
    shadow->getAnimationPlayer().play("Raise");
    for (int i = 0; i < 30; ++i) tree.step();
    EXPECT_NEAR(rig->getBone("Arm")->getRotationDegrees(), -40.0f, 1e-3);

    engine::drawCanvas(root, renderer, tree.getTime());
    SDL_Surface* shot = renderer.readStage();
    ASSERT_NE(shot, nullptr);

    Rgb t = at(shot, centreOf(*torso));
    EXPECT_GT(t.r, 150) << "torso drawn at its bone";
    EXPECT_LT(t.g, 80);
    Rgb a = at(shot, centreOf(*arm));
    EXPECT_GT(a.g, 150) << "arm drawn at its turned bone";
    EXPECT_LT(a.r, 80);
    auto* shadowArm = shadow->getNode<engine::Sprite>("Hip/Torso/Arm/ArmSprite");
    ASSERT_NE(shadowArm, nullptr);
    Vec2 sa = centreOf(*shadowArm);
    EXPECT_GT(sa.y, 430.0f) << "the shadow hangs below its origin";
    // The tint multiplies the arm's colour: 40, 200, 40 becomes about 8, 40, 36, hence the low red
    // and the small but visible blue.
    Rgb s = at(shot, sa);
    EXPECT_LT(s.r, 40) << "the shadow's arm is tinted";
    EXPECT_GT(s.b, 20);

    // With the variable set, the picture is kept at that path to look at; otherwise saving is
    // tried on a temporary file that is removed again.
    if (const char* out = std::getenv("CORVALON3_ANIM_STAGE_SHOT")) {
        EXPECT_TRUE(renderer.saveScreenshot(out));
    } else {
        auto path = harness::tempPath("engine_anim_stage.png");
        EXPECT_TRUE(renderer.saveScreenshot(path.string()));
        std::filesystem::remove(path);
    }
    // Freed only here, after the last pixel was read from it.
    SDL_FreeSurface(shot);
}

}  // namespace
