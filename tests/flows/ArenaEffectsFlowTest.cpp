// The arena screen's effects layer: bound at set-up with the day's weather, and the fighters'
// effect requests arriving at it through the screen's services.

#include "game/battle/ArenaScene.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/misc/FXCanvas.h"
#include "game/misc/SpriteSheetFX.h"
#include "game/misc/TemperatureLayer.h"
#include "game/tomes/SpecialFX.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfTime.h"

#include "support/GameWorld.h"

#include "engine/render/Particles.h"

#include <gtest/gtest.h>

namespace {

using game::ArenaScene;
using game::FXCanvas;
using game::GlobalVars;
using FX = game::SpecialFX::effects;

// A fresh game at noon on the cliffs, with an armed player of level 10 against a computer
// gladiator. The weather is left to the tests, which pass it to open.
class ArenaEffectsFlow : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalVars::get().bindSettings(&game::SettingsData::get());
        GlobalVars::get().createNewGameData();
        game::GameData& g = *GlobalVars::get().gameData;
        g.setupNewGladiatorObject(true);
        g.myGladiatorObject->characterLevel = 10;
        // The arena refuses a player without a weapon, and then there would be no effects layer to
        // look at.
        if (!g.myGladiatorObject->myInventory->hasAnyWeaponEquipped()) g.myGladiatorObject->addStartingWeapon();
        g.setupNewGladiatorObject(false);
        g.arenaName = std::string(game::TomeOfArenas::arenas::ARENA_CLIFFS_OF_CARNAGE);
        g.currentHour = 12;
        // Past the day's first battle, so the logo and announcer do not open the fight.
        g.battlesFoughtToday = 3;
        g.dailyArenaRules = {"RULE_STANDARD"};
    }

    // The weather has to be set before the scene opens, since the layer is bound to it during
    // set-up. Sounds are cleared first, so playedSound answers for this opening alone. The result
    // is null when the scene is not the arena, hence the checks in the callers.
    ArenaScene* open(int weather) {
        GlobalVars::get().gameData->weather = weather;
        world.clearSounds();
        return dynamic_cast<ArenaScene*>(world.openScene(game::SceneNames::ARENA_SCENE));
    }

    harness::GameWorld world;
};

TEST_F(ArenaEffectsFlow, TheArenaBindsItsLayerWithTheDaysWeather) {
    struct Row {
        int weather;
        bool stormy;
        const char* ambience;
        const char* why;
    };
    // Both rows use the same arena, so any difference in ambience or lightning comes from the
    // weather.
    const Row rows[] = {
        {game::TomeOfTime::STORM, true, "Rain", "a storm over the cliffs"},
        {game::TomeOfTime::FINE, false, "HighWind", "the cliffs' own wind on a fine day"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        ArenaScene* arena = open(r.weather);
        ASSERT_NE(arena, nullptr);
        auto* fx = arena->getNode<FXCanvas>("FXCanvas");
        ASSERT_NE(fx, nullptr);
        EXPECT_EQ(fx->arena.get(), arena);
        EXPECT_EQ(fx->effectsSprite.get(), arena->effectsSprite);
        EXPECT_TRUE(fx->weatherOn);
        EXPECT_EQ(fx->isStormy, r.stormy);
        // The temperature layer shows in either weather; only the lightning depends on the storm.
        EXPECT_TRUE(fx->temperatureLayer()->isVisible());
        EXPECT_EQ(fx->lightningRect()->isVisible(), r.stormy);
        EXPECT_TRUE(world.playedSound(r.ambience)) << r.ambience;
    }
}

TEST_F(ArenaEffectsFlow, TheFightersRequestsReachTheLayerThroughTheScreen) {
    ArenaScene* arena = open(game::TomeOfTime::FINE);
    ASSERT_NE(arena, nullptr);
    world.advanceSeconds(1.0);
    ASSERT_NE(arena->heroGladiator, nullptr);
    // The requests go through the ArenaServices interface, not through FXCanvas, so the screen's
    // forwarding is tested as well.
    game::ArenaServices& services = *arena;
    // Counts direct children only, so a burst added under some other node would not be found.
    auto particles = [&] {
        int n = 0;
        for (std::size_t i = 0; i < arena->getChildCount(); ++i)
            if (dynamic_cast<engine::Particles*>(arena->getChild(i))) ++n;
        return n;
    };
    services.doVisualFX(FX::POISONED, arena->heroGladiator);
    // No frame is stepped in between: the burst must be there as soon as the request returns.
    EXPECT_EQ(particles(), 1) << "the burst is added to the arena screen";
    services.doVisualFX(FX::HIT_SPARKS, arena->enemyGladiator);
    auto* sheet = arena->findChild<game::SpriteSheetFX>("SpriteSheetFX", false);
    ASSERT_NE(sheet, nullptr) << "the shared sheet moved into the arena";
    EXPECT_TRUE(sheet->isVisible());
    // Long enough for both effects to finish. They end differently: the burst leaves the arena's
    // children, while the shared sheet is only hidden, which is why its pointer is used again
    // below.
    world.advanceSeconds(5.0);
    EXPECT_EQ(particles(), 0);
    EXPECT_FALSE(sheet->isVisible());
}

}  // namespace
