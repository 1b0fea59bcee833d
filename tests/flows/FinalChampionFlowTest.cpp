// The final champion's battle on the arena screen: each fall before the last phase moves the
// battle on (the moon flight before phases 2 and 3, none before 4), the champion comes back
// healed and re-armed, the player acts first, and a fall in phase 4 ends the battle.

#include "game/battle/ArenaScene.h"
#include "game/battle/DamageIntake.h"
#include "game/battle/BattleAI.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventoryItem.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/misc/MoonCutscene.h"
#include "game/tomes/ItemTypes.h"
#include "game/tomes/TomeOfChampions.h"

#include "support/GameWorld.h"

#include "engine/anim/AnimationPlayer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::ArenaScene;
using game::GameData;
using game::GlobalVars;

// Opens the final champion's battle and lets a test knock the champion down at will. open() builds
// the game data first and only then takes a reference to it, makes sure the player is armed, and
// turns the generated enemy into the champion by its ID before the arena opens. fell() needs both
// of its steps: health at zero does nothing by itself until the death check runs. It can be called
// once per phase, because the champion heals between falls.
class FinalChampionFlow : public ::testing::Test {
protected:
    // The final champion's battle, started at once with the player's round.
    ArenaScene* open() {
        GlobalVars::get().bindSettings(&game::SettingsData::get());
        GlobalVars::get().createNewGameData();
        GlobalVars::get().zenMaster = true;
        GameData& g = game();
        g.setupNewGladiatorObject(true);
        if (!g.myGladiatorObject->myInventory->hasAnyWeaponEquipped()) g.myGladiatorObject->addStartingWeapon();
        g.setupNewGladiatorObject(false);
        g.enemyGladiatorObject->championID = game::TomeOfChampions::ULTRATUS_OMEGA;
        g.arenaName = "ARENA_ULTRATUS_ARENA";
        g.currentHour = 12;
        g.battlesFoughtToday = 3;
        g.dailyArenaRules = {"RULE_STANDARD"};
        auto* arena = dynamic_cast<ArenaScene*>(world.openScene(game::SceneNames::ARENA_SCENE));
        world.advanceSeconds(1.0);
        return arena;
    }
    GameData& game() { return *GlobalVars::get().gameData; }
    static void fell(game::Gladiator* g) {
        g->myGladiatorObject->currentHealth = 0;
        game::routines::checkForDeath(*g, false);
    }

    harness::GameWorld world;
};

TEST_F(FinalChampionFlow, TheBattleReachesEachOfItsFourPhases) {
    ArenaScene* arena = open();
    ASSERT_NE(arena, nullptr);
    ASSERT_TRUE(arena->setupRefusal.empty()) << arena->setupRefusal;
    game::Gladiator* champion = arena->enemyGladiator;
    ASSERT_TRUE(champion->myGladiatorObject->checkIsUltratusOmega());
    ASSERT_EQ(arena->starboundBattlePhase, 1);
    game::BattleAI* ai = arena->getBattleAI();
    ASSERT_TRUE(ai->battleInProgress);

    struct Row {
        int phase;
        int bossDifficulty;
        bool moonFlight;
        bool forwards;
        const char* why;
    };
    // Each row is one fall, and the order is fixed, because a row starts from the phase the row
    // before it reached: 1 to 2, 2 to 3, 3 to 4.
    const Row rows[] = {
        {2, 3, true, true, "into phase 2: the flight to the moon"},
        {3, 4, true, false, "into phase 3: the flight backwards"},
        {4, 3, false, false, "into phase 4: no taunt, no flight"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        // Set before the fall, so that it is already in force when the phase change begins.
        game().bossDifficultyLevel = r.bossDifficulty;
        fell(champion);
        world.stepFrames(2);
        EXPECT_EQ(arena->starboundBattlePhase, r.phase);
        EXPECT_TRUE(arena->battleIsOver) << "held while the phase changes";
        EXPECT_FALSE(ai->battleInProgress);
        EXPECT_FALSE(champion->myGladiatorObject->checkIsDead()) << "it heals itself in full";
        if (r.moonFlight) {
            // The flight does not start at once, so the test waits before looking for it. The
            // waits in this branch add up to 3.55 + 0.7 + 0.6 + 3.0 = 7.85 seconds, which the
            // change without a flight does not need.
            world.advanceSeconds(3.55);
            auto* flight = dynamic_cast<game::MoonCutscene*>(arena->moonCutscene.get());
            ASSERT_NE(flight, nullptr);
            world.advanceSeconds(0.7);
            const engine::AnimationPlayer* sky = flight->player();
            EXPECT_EQ(sky->getCurrentAnimation(), "ToTheMoon");
            // Both flights play the same animation; a negative speed is what turns the second one
            // round.
            EXPECT_EQ(sky->getPlayingSpeed() > 0, r.forwards);
            EXPECT_EQ(flight->heroRig()->animationPlayer->getCurrentAnimation(),
                      r.forwards ? "StarboundCarried" : "JumpFlip");
            world.advanceSeconds(0.6);
            EXPECT_TRUE(arena->battleIsOver);
            world.advanceSeconds(3.0);
        } else {
            EXPECT_EQ(arena->moonCutscene.get(), nullptr);
        }
        world.advanceSeconds(1.5);
        // Checked after a further 1.5 seconds in all rows, which is time for both fighters to land
        // and the round to be handed to the player.
        EXPECT_FALSE(arena->battleIsOver) << "resumed";
        EXPECT_TRUE(ai->battleInProgress);
        EXPECT_TRUE(ai->isHeroRound) << "the player acts first";
        EXPECT_TRUE(champion->isVisible());
        for (const game::Gladiator* shadow : {arena->heroGladiatorShadow, arena->enemyGladiatorShadow}) {
            ASSERT_NE(shadow, nullptr);
            EXPECT_TRUE(shadow->isVisible()) << "both drop back in with their shadows";
        }
        EXPECT_FALSE(champion->tagging || arena->heroGladiator->tagging) << "landed";
        EXPECT_FLOAT_EQ(arena->heroGladiator->getPosition().x, static_cast<float>(arena->arenaRightX / 2));
        const auto weapon = champion->myGladiatorObject->myInventory->getCurrentWeapon(false);
        // The weapons are checked only for phases 2 and 3; for phase 4 the shared checks above are
        // enough.
        if (r.phase == 2) {
            ASSERT_NE(weapon, nullptr);
            EXPECT_EQ(weapon->ID, game::ItemTypes::NOVA_CANNON);
        }
        if (r.phase == 3) {
            // With no custom colour the empty fallback fails the check instead of throwing. Only
            // the ending is compared, so whatever stands before the colour digits does not matter.
            EXPECT_TRUE(champion->myGladiatorObject->customSkinColorHex.value_or("").ends_with("ff2a00"));
            const auto offHand = champion->myGladiatorObject->myInventory->getCurrentWeapon(true);
            ASSERT_NE(offHand, nullptr);
            EXPECT_EQ(offHand->ID, 10709);
        }
    }
    // A fall in the last phase ends the battle.
    fell(champion);
    // The same flag that held the battle during a phase change is now set for good, so it proves
    // little alone. The phase staying at 4 and the champion being named the loser show that this
    // is the end.
    world.advanceSeconds(0.5);
    EXPECT_EQ(arena->starboundBattlePhase, 4) << "never past four";
    EXPECT_TRUE(arena->battleIsOver);
    EXPECT_EQ(arena->loser, champion);
}

}  // namespace
