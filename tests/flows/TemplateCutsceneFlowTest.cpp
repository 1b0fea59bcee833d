// The numbered cut-scene template: one phase per CONTINUE, each allowed 2.5 s after its phase
// began, the end past the last phase, and with cut-scenes off (not enforced) the end 0.4 s
// after the start with no phase played.

#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/menus/TemplateCutscene.h"

#include "support/CampaignFixture.h"
#include "support/GameWorld.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A cut-scene of three phases that counts what the template asks of it.
class ThreePhases : public game::TemplateCutscene {
public:
    ThreePhases() : TemplateCutscene("ThreePhases") {
        for (int n = 1; n <= 3; ++n)
            player()->addAnimation("Cutscene" + std::to_string(n), std::make_shared<engine::Animation>(1.0));
    }
    void playMusic() override { ++musicStarts; }
    void doSpecial() override { ++specials; }
    void endIntro() override {
        ++ends;
        endedAt = elapsed;
    }
    void process(double delta) override { elapsed += delta; }
    int musicStarts = 0;
    int specials = 0;
    int ends = 0;
    double elapsed = 0;
    double endedAt = -1;
};

struct TemplateCutsceneFlow : ::testing::Test {
    harness::GameWorld world;
    ThreePhases* scene = nullptr;

    void open(bool cutscenes) {
        harness::startCampaignDay(world);
        game::SettingsData::get().showCutscenes = cutscenes;
        auto owned = std::make_unique<ThreePhases>();
        owned->setProcess(true);
        scene = world.tree().getRoot().addChild(std::move(owned));
        world.stepFrames(1);
    }
    void TearDown() override { game::SettingsData::get().showCutscenes = true; }
};

TEST_F(TemplateCutsceneFlow, EachContinueStartsTheNextPhaseAndTheThirdEndsIt) {
    open(true);
    world.advanceSeconds(0.3);
    EXPECT_EQ(scene->phase, 1);
    EXPECT_EQ(scene->musicStarts, 1);
    for (int phase = 2; phase <= 3; ++phase) {
        SCOPED_TRACE(phase);
        world.advanceSeconds(2.2);
        EXPECT_FALSE(scene->battleButton()->isVisibleInTree() && !scene->battleButton()->isDisabled())
            << "not yet 2.5 s into the phase";
        world.advanceSeconds(0.4);
        ASSERT_TRUE(world.pressButton("ButtonToBattle"));
        EXPECT_EQ(scene->phase, phase);
        EXPECT_EQ(scene->specials, phase);
    }
    world.advanceSeconds(2.6);
    ASSERT_TRUE(world.pressButton("ButtonToBattle"));
    EXPECT_EQ(scene->ends, 1) << "past the last phase";
}

TEST_F(TemplateCutsceneFlow, WithCutScenesOffItEndsAfterFourTenthsOfASecondPlayingNothing) {
    open(false);
    world.advanceSeconds(1.0);
    EXPECT_EQ(scene->ends, 1);
    EXPECT_NEAR(scene->endedAt, 0.4, 1.5 / 60);
    EXPECT_EQ(scene->musicStarts, 0);
    EXPECT_EQ(scene->phase, 0);
}

}  // namespace
