// A battle's end on the arena screen, played through the command bar: a training fight and
// two regular wins, one spared and one slain, with their rewards and the way out.

#include "game/battle/ArenaScene.h"
#include "game/battle/DamageIntake.h"
#include "game/battle/BattleAI.h"
#include "game/panels/BattleButtons.h"
#include "game/buttons/BattleButton.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/Skill.h"
#include "game/characters/SkillSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/panels/D20Dice.h"
#include "game/framework/Transition.h"
#include "game/panels/EndBattlePanel.h"
#include "game/misc/NotificationPopup.h"
#include "game/panels/SpareOrKillPanel.h"
#include "game/panels/SpecialDeathPanel.h"
#include "game/tomes/TomeOfChampions.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/utils/DecimalRounding.h"
#include "game/utils/JEXUtils.h"

#include "support/FileSizeLimit.h"
#include "support/ArenaFlowFixture.h"
#include "support/GameWorld.h"

#include "engine/core/Translation.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextureRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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
        auto& player = *harness::startCampaignDay(world).myGladiatorObject;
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

    // Opens a page of the bar by its key and presses the first command on it that the player
    // may use (SURRENDER aside); returns that command, or null when the page offered none.
    game::SkillPtr pressFromPage(ArenaScene* arena, std::string_view pageKey) {
        game::BattleButtons* b = bar(arena);
        if (!b || !world.pressButton(pageKey)) return nullptr;
        world.stepFrames(20);
        game::GladiatorObject& player = *arena->heroGladiator->myGladiatorObject;
        for (int n = 2; n <= game::BattleButtons::BUTTON_COUNT; ++n) {
            game::BattleButton* button = b->getButton(n);
            if (!button || !button->isVisible() || !button->buttonActive || !button->skill) continue;
            const game::SkillPtr skill = button->skill;
            if (skill->ID == game::TomeOfSkills::SURRENDER || !game::TomeOfSkills::checkSkillUsable(*skill, player))
                continue;
            if (!world.pressButton(button->buttonName)) return nullptr;
            world.stepFrames(5);
            return skill;
        }
        return nullptr;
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

    // Presses this command, or when the bar does not offer it (an attack out of reach) a step
    // forward, else a rest, so every round of the player's is played; true when it was this one.
    bool pressOrStepIn(ArenaScene* arena, std::string_view key, std::int64_t skillID) {
        using S = game::TomeOfSkills;
        if (pressCommand(arena, key, skillID)) return true;
        if (!pressCommand(arena, "WALK_FORWARD", S::WALK_FORWARD)) pressCommand(arena, "REST", S::REST);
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
            if (pressOrStepIn(arena, key, id)) pressed.insert(std::string(key));
        }
        for (int rounds = 0; rounds < 400 && !arena->battleIsOver; ++rounds) {
            if (!awaitPlayerRound(arena)) break;
            pressOrStepIn(arena, "ATTACK_POWER", S::ATTACK_POWER);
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
    auto dummy = harness::loadTrainingDummy();
    ASSERT_NE(dummy, nullptr) << "the training dummy's record loads";
    g().enemyGladiatorObject = dummy;
    const int hour = g().currentHour;
    auto& player = *g().myGladiatorObject;
    const std::int64_t xpBefore = player.currentXP;
    const std::int64_t goldBefore = player.gold;
    ArenaScene* arena = open();
    ASSERT_NE(arena, nullptr);
    world.advanceSeconds(1.0);

    // A skill from the skills page: the bar hands it to the fighter, its cooldown starts, and
    // the round runs to its end (what the skill itself does is its own routine's business).
    game::BattleAI* ai = arena->getBattleAI();
    ASSERT_TRUE(awaitPlayerRound(arena));
    const std::int64_t turns = ai->turnsPassed;
    const game::SkillPtr skill = pressFromPage(arena, "USE_SKILL");
    ASSERT_NE(skill, nullptr) << "a new gladiator has a skill to use";
    SCOPED_TRACE(skill->skillName);
    EXPECT_FALSE(arena->buttonsShowing());
    ASSERT_NE(arena->heroGladiator->currentSkill, nullptr);
    EXPECT_EQ(arena->heroGladiator->currentSkill->ID, skill->ID);
    EXPECT_EQ(bar(arena)->selectedSkill, skill);
    if (skill->cooldownMax > 0) {
        EXPECT_GT(player.mySkills->getSkill(skill->ID)->cooldown, 0) << "its cooldown runs";
    }
    ASSERT_TRUE(awaitPlayerRound(arena)) << "the skill's round ends and the player's next one comes";
    EXPECT_GT(ai->turnsPassed, turns);

    // A potion from the items page, pressed by its skill's key.
    constexpr std::int64_t SMALL_HEALTH_POTION = 11001;
    player.myInventory->addItemToInventoryByID(SMALL_HEALTH_POTION);
    player.potionCooldown = 0;
    player.currentHealth = player.maxHealth / 2;
    const std::int64_t potions = player.myInventory->checkInventoryItemQtyByID(SMALL_HEALTH_POTION);
    const double wounded = player.currentHealth;
    ASSERT_TRUE(world.pressButton("USE_ITEM"));
    world.stepFrames(20);
    ASSERT_TRUE(world.pressButton("DRINK_SMALL_HEALTH_POTION"));
    world.stepFrames(5);
    EXPECT_EQ(player.myInventory->checkInventoryItemQtyByID(SMALL_HEALTH_POTION), potions - 1);
    EXPECT_EQ(player.potionCooldown, player.maxPotionCooldown);
    ASSERT_TRUE(awaitPlayerRound(arena)) << "the drink's round ends too";
    EXPECT_GT(player.currentHealth, wounded) << "the potion healed";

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
        // The panel's picture is the outcome's own, drawn, not a stand-in.
        const auto* outcome = panel->findChild<engine::TextureRect>("OrganizerBot");
        ASSERT_NE(outcome, nullptr);
        ASSERT_TRUE(outcome->getTexture());
        EXPECT_FALSE(outcome->getTexture()->isPlaceholder());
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

// Leaving for the level-up night saves first. A failed write keeps the player on the arena with
// the save error shown; the leaving is counted once, and the next Done writes and goes on.
TEST_F(BattleEndFlow, AFailedSaveKeepsThePlayerHereAndDoneTriesAgain) {
    auto dummy = harness::loadTrainingDummy();
    ASSERT_NE(dummy, nullptr) << "the training dummy's record loads";
    g().enemyGladiatorObject = dummy;
    ArenaScene* arena = open();
    ASSERT_NE(arena, nullptr);
    world.advanceSeconds(1.0);
    playToTheEnd(arena);
    ASSERT_TRUE(arena->battleIsOver);
    awaitExit(arena);
    auto& player = *g().myGladiatorObject;
    player.readyToLevelUp = true;
    const int hour = g().currentHour;
    const auto savePath = game::SaveGamesData::get().getSavePath(player.getGladiatorID());
    std::filesystem::remove(savePath);
    {
        // The disk fills part way through the write.
        harness::FileSizeLimit limit(64);
        ASSERT_TRUE(world.pressButton(ArenaScene::BTN_EXIT));
        world.advanceSeconds(1.0);
    }
    EXPECT_EQ(world.tree().getCurrentScene(), arena) << "the player does not go on as if saved";
    EXPECT_FALSE(std::filesystem::exists(savePath));
    game::NotificationPopup* toast = game::Transition::get().notificationPopup.get();
    ASSERT_NE(toast, nullptr) << "the save error is shown";
    EXPECT_TRUE(toast->isError);
    EXPECT_EQ(g().currentHour, hour + 1);

    world.advanceSeconds(0.5);
    ASSERT_TRUE(world.pressButton(ArenaScene::BTN_EXIT));
    world.advanceSeconds(3.0);
    EXPECT_TRUE(std::filesystem::exists(savePath)) << "written on the second try";
    EXPECT_EQ(g().currentHour, hour + 1) << "the hour is spent once";
    EXPECT_EQ(GlobalVars::get().currentSceneName, game::SceneNames::LEVELUP_SCENE);
}

// A permanent death in a permadeath campaign is saved at once, through the player's fighter
// and the arena screen, before the battle's end has run.
TEST_F(BattleEndFlow, APermanentDeathIsSavedAtOnce) {
    g().setupNewGladiatorObject(false);
    g().dailyArenaRules = {"RULE_STANDARD"};
    g().battlesFoughtToday = 1;
    g().permadeathMode = true;
    ArenaScene* arena = open();
    ASSERT_NE(arena, nullptr);
    world.advanceSeconds(1.0);
    ASSERT_TRUE(world.pressButton(game::D20Dice::BUTTON_ROLL));
    world.advanceSeconds(1.0);
    auto& player = *g().myGladiatorObject;
    ASSERT_EQ(player.myGladiator, arena->heroGladiator) << "the record is bound to its fighter in battle";
    const auto savePath = game::SaveGamesData::get().getSavePath(player.getGladiatorID());
    std::filesystem::remove(savePath);
    player.setFatality();
    player.doDeath();
    EXPECT_TRUE(g().characterDiedForever);
    world.advanceSeconds(1.0);
    EXPECT_TRUE(std::filesystem::exists(savePath)) << "the death is written to the save at once";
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
    game::routines::checkForDeath(*arena->enemyGladiator, false);
    game::routines::checkForDeath(*arena->heroGladiator, false);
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
