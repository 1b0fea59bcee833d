/*
 * Checks where the portrait panel puts its gladiator when zoomed in and out. The target place is
 * first tested alone as a function of height and weight. A fixture then creates game data, a
 * gladiator and a panel, in that order, and the zoom is run to its end and compared with that
 * function.
 */
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/PortraitPanel.h"

#include "support/GameWorld.h"

#include "engine/core/SceneTree.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

class Portrait : public ::testing::Test {
protected:
    Portrait() {
        GlobalVars::get().createNewGameData();
        GlobalVars::get().gameData->setupNewGladiatorObject(true);
        portrait_ = world_.tree().getRoot().addChild(std::make_unique<PortraitPanel>());
        world_.stepFrames(2);
    }
    // Valid only after the constructor has set up the gladiator in the global game data.
    GladiatorObject& hero() { return *GlobalVars::get().gameData->myGladiatorObject; }

    harness::GameWorld world_;
    PortraitPanel* portrait_ = nullptr;
};

TEST(PortraitPlaces, TheZoomedPlaceFollowsHeightAndWeightWithinItsFloors) {
    struct Case {
        double height, weight;
        engine::Vec2 expected;
        const char* why;
    };
    // The x values fit 80 - weight / 2: 200 gives -20, 60 gives 50, and 260 would give -50 but is
    // held at -40. For y, a height of 180 gives 980 + 540 = 1520, while 100 would give 1280 and is
    // raised to 1320.
    const Case cases[] = {
        {100, 200, {-20, 1320}, "a short one's feet stay at the floor of 1320"},
        {254, 200, {-20, 1742}, "a tall one goes lower, 980 + 3 x height"},
        {180, 260, {-40, 1520}, "a heavy one goes left, but not past -40"},
        {180, 60, {50, 1520}, "a light one stands further right"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const engine::Vec2 at = PortraitPanel::zoomedPlace(c.height, c.weight);
        EXPECT_FLOAT_EQ(at.x, c.expected.x);
        EXPECT_FLOAT_EQ(at.y, c.expected.y);
    }
}

TEST_F(Portrait, ZoomingMovesTheRigToItsPlaceAndARedrawThereKeepsIt) {
    portrait_->doZoom(true);
    world_.advanceSeconds(1.0);
    const engine::Vec2 zoomed = PortraitPanel::zoomedPlace(hero().characterHeight, hero().characterWeight);
    EXPECT_EQ(portrait_->getPlace(), zoomed);
    EXPECT_NEAR(portrait_->getGladiator()->getScale().x, 2.05f, 1e-4f);
    // A copy, kept for two comparisons: after the redraw and after zooming out again.
    const engine::Vec2 drawnAt = portrait_->getGladiator()->getPosition();
    // A redraw while zoomed must not shift the rig or send it back to its normal place.
    portrait_->updatePanels();
    world_.stepFrames(3);
    EXPECT_EQ(portrait_->getGladiator()->getPosition(), drawnAt) << "already there: only the scale settles";

    portrait_->doZoom(false);
    world_.advanceSeconds(1.0);
    EXPECT_EQ(portrait_->getPlace(), PortraitPanel::NORMAL_PLACE);
    EXPECT_NEAR(portrait_->getGladiator()->getScale().x, 0.8f, 1e-4f);
    // Zoomed, the feet go far below the frame so that the head fills it.
    EXPECT_GT(drawnAt.y, portrait_->getGladiator()->getPosition().y + 200);
}

}  // namespace
}  // namespace game
