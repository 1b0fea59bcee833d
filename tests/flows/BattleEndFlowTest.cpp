// A battle's end on the arena screen, played through the command bar: a training fight and
// two regular wins, one spared and one slain, with their rewards and the way out.

#include "game/battle/ArenaScene.h"
#include "game/battle/BattleAI.h"
#include "game/battle/BattleButtons.h"
#include "game/buttons/BattleButton.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/misc/D20Dice.h"
#include "game/panels/EndBattlePanel.h"
#include "game/panels/SpareOrKillPanel.h"
#include "game/panels/SpecialDeathPanel.h"
#include "game/tomes/TomeOfChampions.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/utils/DecimalRounding.h"
#include "game/utils/JEXUtils.h"

#include "support/GameWorld.h"

#include "engine/core/Translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace {

using game::ArenaScene;
using game::GameData;
using game::GlobalVars;

class BattleEndFlow : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalVars::get().bindSettings(&game::SettingsData::get());
        GlobalVars::get().createNewGameData();
        g().setupNewGladiatorObject(true);
        g().setupNewCampaign();
        for (int i = 0; i < 900 && (g().restockRunning() || g().generatingNPCGladiators()); ++i) world.stepFrames(1);
        auto& player = *g().myGladiatorObject;
        if (!player.myInventory->hasAnyWeaponEquipped()) player.addStartingWeapon();
        // A sturdy player, so every run ends in the player's win.
        player.maxHealth = player.currentHealth = 5000;
    }

    GameData& g() { return *GlobalVars::get().gameData; }

    ArenaScene* open() {
        auto* scene = dynamic_cast<ArenaScene*>(world.openScene(game::SceneNames::ARENA_SCENE));
        EXPECT_NE(scene, nullptr);
        return scene;
    }

    game::BattleButtons* bar(ArenaScene* arena) { return dynamic_cast<game::BattleButtons*>(arena->battleButtons.get()); }

    // Presses the command bar's button that carries this command, by its button name; while
    // the screen has no bar of its own, the command goes the bar's road (battleButtonPressed).
    bool pressCommand(ArenaScene* arena, std::string_view key, std::int64_t skillID) {
        if (game::BattleButtons* b = bar(arena)) {
            game::BattleButton* button = b->findSkillButton(key);
            if (!button) return false;
            const bool pressed = world.pressButton(button->buttonName);
            world.stepFrames(20);
            return pressed;
        }
        auto skill = arena->heroGladiator->myGladiatorObject->mySkills->getSkill(skillID);
        if (!skill) return false;
        arena->battleButtonPressed(skill);
        world.stepFrames(20);
        return true;
    }

    // Waits for the start of the player's next round; false when the battle ended first.
    bool awaitPlayerRound(ArenaScene* arena) {
        game::BattleAI* ai = arena->getBattleAI();
        for (int i = 0; i < 60 * 60; ++i) {
            if (arena->battleIsOver) return false;
            const std::int64_t round = ai->turnsPassed * 2 + (ai->isHeroRound ? 1 : 0);
            const bool barUp = bar(arena) ? arena->buttonsShowing() : !ai->processingRound;
            if (ai->battleInProgress && ai->isHeroRound && ai->activeGladiator == arena->heroGladiator && barUp &&
                round != lastRound_) {
                world.stepFrames(10);
                lastRound_ = round;
                return true;
            }
            world.stepFrames(1);
        }
        return false;
    }

    // The player's first rounds: an attack, a move, a rest; then attacks to the end.
    std::set<std::string> playToTheEnd(ArenaScene* arena) {
        using S = game::TomeOfSkills;
        std::set<std::string> pressed;
        lastRound_ = -1;
        const std::pair<std::string_view, std::int64_t> opening[] = {
            {"ATTACK_POWER", S::ATTACK_POWER}, {"WALK_FORWARD", S::WALK_FORWARD}, {"REST", S::REST}};
        for (const auto& [key, id] : opening) {
            if (!awaitPlayerRound(arena)) break;
            if (pressCommand(arena, key, id)) pressed.insert(std::string(key));
        }
        for (int rounds = 0; rounds < 400 && !arena->battleIsOver; ++rounds) {
            if (!awaitPlayerRound(arena)) break;
            if (!pressCommand(arena, "ATTACK_POWER", S::ATTACK_POWER)) pressCommand(arena, "REST", S::REST);
        }
        for (int i = 0; i < 600 && !arena->battleIsOver; ++i) world.stepFrames(1);
        return pressed;
    }

    // Steps until the exit buttons are up.
    void awaitExit(ArenaScene* arena) {
        for (int i = 0; i < 60 * 30 && !arena->exitButtonsShown; ++i) world.stepFrames(1);
        ASSERT_TRUE(arena->exitButtonsShown);
        world.advanceSeconds(0.5);
    }

    harness::GameWorld world;
    std::int64_t lastRound_ = -1;
};

TEST_F(BattleEndFlow, TrainingFightEndsAndLeaves) {
    auto dummy = std::make_shared<game::GladiatorObject>();
    dummy->setIsPlayer(false);
    ASSERT_TRUE(game::SaveGamesData::get().doLoadGladiator(game::TomeOfChampions::TRAINING_DUMMY, *dummy, true).value_or(false));
    g().enemyGladiatorObject = dummy;
    const int hour = g().currentHour;
    auto& player = *g().myGladiatorObject;
    const std::int64_t xpBefore = player.currentXP;
    const std::int64_t goldBefore = player.gold;
    ArenaScene* arena = open();
    ASSERT_NE(arena, nullptr);
    world.advanceSeconds(1.0);
    const auto pressed = playToTheEnd(arena);
    ASSERT_TRUE(arena->battleIsOver);
    EXPECT_TRUE(pressed.count("ATTACK_POWER"));
    EXPECT_EQ(arena->winner, arena->heroGladiator);
    EXPECT_EQ(arena->getSpareOrKillPanel(), nullptr) << "training has no choice";
    awaitExit(arena);
    auto* panel = arena->getEndBattlePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->goldReward, 0);
    EXPECT_EQ(panel->xpReward, static_cast<std::int64_t>(game::decimalCeil(0.33 * player.nextXP)));
    EXPECT_EQ(player.gold, goldBefore);
    EXPECT_GE(player.currentXP, xpBefore);
    ASSERT_TRUE(world.pressButton(ArenaScene::BTN_EXIT));
    world.advanceSeconds(1.0);
    EXPECT_EQ(g().currentHour, hour + 1) << "training costs an hour";
    EXPECT_EQ(g().battleType, GameData::NO_BATTLE);
}

TEST_F(BattleEndFlow, SpareAndSlayPayByTheirChoice) {
    for (const bool spare : {true, false}) {
        SCOPED_TRACE(spare ? "spared" : "slain");
        g().setupNewGladiatorObject(false);
        auto enemy = g().enemyGladiatorObject;
        enemy->characterLevel = g().myGladiatorObject->characterLevel;
        enemy->maxHealth = enemy->currentHealth = 1;
        g().dailyArenaRules = {"RULE_STANDARD"};
        g().battlesFoughtToday = 1;
        g().enforcedSlumber = false;
        auto& player = *g().myGladiatorObject;
        player.alwaysSpare.clear();
        player.currentXP = 0;
        player.readyToLevelUp = false;
        const std::int64_t goldBefore = player.gold;
        const std::int64_t alignmentBefore = player.alignmentValue;
        const int hour = g().currentHour;

        ArenaScene* arena = open();
        ASSERT_NE(arena, nullptr);
        world.advanceSeconds(1.0);
        // The intro refills both records: make the player sturdy and the opponent frail after it,
        // so the run's end does not hang on the draws.
        player.maxHealth = player.currentHealth = 5000;
        enemy->currentHealth = 1;
        ASSERT_TRUE(world.pressButton(game::D20Dice::BUTTON_ROLL));
        // A player of iron health outlasts whatever the opponent lands, so the choice always comes.
        player.baseVitality = 5000;
        player.updateGladiatorStats();
        player.currentHealth = player.maxHealth;
        playToTheEnd(arena);
        ASSERT_TRUE(arena->battleIsOver);
        ASSERT_EQ(arena->winner, arena->heroGladiator);
        for (int i = 0; i < 600 && !arena->getSpareOrKillPanel(); ++i) world.stepFrames(1);
        game::SpareOrKillPanel* choice = arena->getSpareOrKillPanel();
        ASSERT_NE(choice, nullptr);
        EXPECT_TRUE(choice->isVisible());
        // The rewards by their formulas, from the loser's power score.
        const double p = enemy->getPowerScore(true);
        const auto purse = static_cast<std::int64_t>(player.getReward(p, true));
        const auto nextXP = player.getNextXP();
        const auto winXP = std::min<std::int64_t>(static_cast<std::int64_t>(player.getReward(p, false)), nextXP);
        const auto capped = std::min<std::int64_t>(purse, game::EndBattlePanel::GOLD_CAP);
        const auto expectGold = std::max<std::int64_t>(
            10, spare ? capped : static_cast<std::int64_t>(game::JEXUtils::addPercent(static_cast<double>(capped), 10)));
        const auto expectXP = spare ? static_cast<std::int64_t>(game::JEXUtils::addPercent(static_cast<double>(winXP), 10))
                                    : winXP;
        ASSERT_TRUE(world.pressButton(spare ? game::SpareOrKillPanel::BUTTON_SPARE : game::SpareOrKillPanel::BUTTON_SLAY));
        awaitExit(arena);
        auto* panel = arena->getEndBattlePanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->goldReward, expectGold);
        EXPECT_EQ(panel->xpReward, expectXP);
        EXPECT_EQ(player.gold, goldBefore + expectGold);
        EXPECT_EQ(panel->starsReward, 3);
        EXPECT_EQ(player.alignmentValue - alignmentBefore, spare ? 3 : -3);
        EXPECT_FALSE(g().enforcedSlumber);
        const auto wins = player.fightsWon;
        ASSERT_TRUE(world.pressButton(ArenaScene::BTN_EXIT));
        world.advanceSeconds(2.0);
        EXPECT_EQ(player.fightsWon, wins + 1);
        EXPECT_EQ((g().currentHour - hour + 24) % 24, 3) << "a battle costs three hours";
        EXPECT_EQ(g().enemyGladiatorObject, nullptr);
    }
}

// Both fall in the same blow: one outcome (the player's fighter loses), no choice is waited for,
// and the battle reaches its rewards and exit buttons.
TEST_F(BattleEndFlow, BothFallingEndsTheBattleOnce) {
    g().setupNewGladiatorObject(false);
    g().dailyArenaRules = {"RULE_STANDARD"};
    g().battlesFoughtToday = 1;
    ArenaScene* arena = open();
    ASSERT_NE(arena, nullptr);
    world.advanceSeconds(1.0);
    ASSERT_TRUE(world.pressButton(game::D20Dice::BUTTON_ROLL));
    world.advanceSeconds(1.0);
    arena->heroGladiator->myGladiatorObject->currentHealth = 0;
    arena->enemyGladiator->myGladiatorObject->currentHealth = 0;
    // The opponent's death is reported first, naming the player as the winner.
    arena->enemyGladiator->checkForDeath(false);
    arena->heroGladiator->checkForDeath(false);
    ASSERT_TRUE(arena->battleIsOver);
    EXPECT_EQ(arena->winner, arena->enemyGladiator);
    EXPECT_EQ(arena->loser, arena->heroGladiator);
    awaitExit(arena);
    EXPECT_EQ(arena->getSpareOrKillPanel(), nullptr) << "no one is left to choose";
    EXPECT_TRUE(g().enforcedSlumber) << "a defeat sends the player to sleep";
}

// A time limit run out: a guillotine for each fighter, the rules panel hidden, the player's
// fighter recorded as the loser, and a stalemate that pays nothing and sends the player to sleep.
TEST_F(BattleEndFlow, ATimeLimitGuillotinesBoth) {
    g().setupNewGladiatorObject(false);
    g().dailyArenaRules = {"RULE_TIME_LIMIT_10"};
    g().battlesFoughtToday = 1;
    const std::int64_t gold = g().myGladiatorObject->gold;
    ArenaScene* arena = open();
    ASSERT_NE(arena, nullptr);
    world.advanceSeconds(1.0);
    ASSERT_TRUE(world.pressButton(game::D20Dice::BUTTON_ROLL));
    world.advanceSeconds(1.0);
    arena->doSpecialArenaDeath(game::SpecialDeathPanel::deathTypes::TIMELIMIT_10);
    EXPECT_TRUE(arena->isStalemate);
    EXPECT_EQ(arena->winner, arena->enemyGladiator);
    EXPECT_EQ(arena->loser, arena->heroGladiator);
    ASSERT_NE(arena->specialDeathPanel1.get(), nullptr);
    ASSERT_NE(arena->specialDeathPanel2.get(), nullptr);
    if (engine::Node* rules = arena->uiNode("RulesPanel")) {
        EXPECT_FALSE(rules->isVisible());
    }
    world.advanceSeconds(1.0);
    EXPECT_TRUE(arena->heroGladiator->myGladiatorObject->lostTorso) << "the blade has fallen";
    EXPECT_TRUE(arena->enemyGladiator->myGladiatorObject->lostTorso);
    awaitExit(arena);
    EXPECT_EQ(arena->getSpareOrKillPanel(), nullptr);
    auto* panel = arena->getEndBattlePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->goldReward, 0);
    EXPECT_EQ(panel->subText, engine::tr("BATTLE_DEFEAT_TIME_LIMIT"));
    EXPECT_EQ(g().myGladiatorObject->gold, gold);
    EXPECT_TRUE(g().enforcedSlumber);
}

}  // namespace
