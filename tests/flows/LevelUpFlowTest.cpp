#include "game/buttons/JEXButton.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/TalentSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/menus/LevelUpScene.h"
#include "game/panels/BigHeader.h"
#include "game/panels/TalentTreePanel.h"
#include "game/panels/UpgradeStatsPanel.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfTalents.h"

#include "support/CampaignFixture.h"
#include "support/GameWorld.h"

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

namespace {

using game::GlobalVars;
using game::LevelUpScene;

struct LevelUpFlow : ::testing::Test {
    harness::GameWorld game;
    engine::LogCapture console;

    void SetUp() override {
        harness::beginCampaign();
    }
    game::GladiatorObject& hero() { return *GlobalVars::get().gameData->myGladiatorObject; }
    void press(std::string_view name) {
        game.advanceSeconds(0.3);
        ASSERT_TRUE(game.pressButton(name)) << name;
    }
    [[nodiscard]] bool continueShown() {
        game::JEXButton* b = game.findButton("ButtonContinue");
        return b != nullptr && b->isVisibleInTree() && !b->isDisabled();
    }
    LevelUpScene* openNight() {
        auto* night = dynamic_cast<LevelUpScene*>(game.openScene(game::SceneNames::LEVELUP_SCENE));
        game.advanceSeconds(2.5);  // the strike, the music and the new header
        return night;
    }
};

TEST_F(LevelUpFlow, AWarriorSpendsItsOrbsAndATalentPointAndTheNightPasses) {
    hero().setCharacterSpecies(game::TomeOfSpecies::SPECIES_HUMAN);
    hero().setCharacterClass("WARRIOR", "FIGHTER");
    hero().powerOrbs = 0;
    hero().updateGladiatorStats();
    const std::int64_t day = GlobalVars::get().gameData->currentDay;
    const double strength = hero().baseStrength;
    LevelUpScene* night = openNight();
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(hero().characterLevel, 2);
    EXPECT_TRUE(GlobalVars::get().gameData->isLevellingUp);
    EXPECT_EQ(night->levelUpPhase, LevelUpScene::PHASE_STATS);
    EXPECT_TRUE(night->getUpgradeStatsPanel()->isVisible());
    EXPECT_EQ(hero().powerOrbs, 2);
    EXPECT_FALSE(continueShown()) << "the orbs come first";

    press("ButtonStrength");
    EXPECT_EQ(night->getHeader()->getSubText()->getText(),
              engine::format(engine::tr("STAT_IMPROVED"), {"Strength"}) + " " + engine::tr("STAT_IMPROVED_2"));
    press("ButtonStrength");
    EXPECT_EQ(hero().baseStrength, strength + 2);
    EXPECT_EQ(night->getHeader()->getSubText()->getText(), engine::tr("POWER_FLOWS_THROUGH_YOU"));
    EXPECT_TRUE(continueShown());
    press("ButtonContinue");
    game.advanceSeconds(1.0);

    game::TalentTreePanel* talents = night->getTalentTreePanel();
    EXPECT_FALSE(night->getUpgradeStatsPanel()->isVisible());
    EXPECT_TRUE(talents->isVisible());
    EXPECT_TRUE(talents->getTreeSelector()->isVisible()) << "a choice of trees";
    EXPECT_FALSE(continueShown());
    press("ButtonWarfareTree");
    EXPECT_EQ(night->levelUpPhase, LevelUpScene::PHASE_TALENTS);
    press("TalentButton2_1");
    press("ButtonLearnTalent");
    EXPECT_EQ(hero().myTalents->checkForTalent(game::TomeOfTalents::AXE_MASTERY, game::TalentSystem::ORIGINAL_ARRAY), 1);
    EXPECT_TRUE(continueShown());
    console.clear();
    press("ButtonContinue");
    EXPECT_FALSE(GlobalVars::get().gameData->isLevellingUp);
    EXPECT_TRUE(GlobalVars::get().gameData->returnFromSave) << "the hub saves on arrival";
    EXPECT_FALSE(hero().readyToLevelUp);
    EXPECT_EQ(GlobalVars::get().gameData->currentDay, day + 1) << "the night passes";
    EXPECT_EQ(GlobalVars::get().currentSceneName, game::SceneNames::BATTLE_CARAVAN_SCENE);
    game.advanceSeconds(4.0);
    EXPECT_EQ(game.currentSceneName(), game::SceneNames::BATTLE_CARAVAN_SCENE);
    EXPECT_FALSE(GlobalVars::get().gameData->returnFromSave) << "the hub saved on arrival";
}

TEST_F(LevelUpFlow, AnAutomatonWithoutACoreGetsStrengthsExtraPointAndMayGoOnAtOnce) {
    hero().setCharacterSpecies(game::TomeOfSpecies::SPECIES_AUTOMATON);
    hero().updateGladiatorStats();
    ASSERT_TRUE(hero().automatonCoreStat.empty());
    const double strength = hero().baseStrength, agility = hero().baseAgility;
    LevelUpScene* night = openNight();
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(hero().automatonCoreStat, "strength");
    EXPECT_EQ(hero().baseStrength, strength + 2) << "the core statistic's extra point is not lost";
    EXPECT_EQ(hero().baseAgility, agility + 1);
    EXPECT_TRUE(continueShown()) << "no orbs need spending";
    press("ButtonContinue");
    game.advanceSeconds(1.0);
    EXPECT_EQ(night->getTalentTreePanel()->currentTree, "robotics");
    EXPECT_EQ(night->getHeader()->getSubText()->getText(), engine::tr("SELECT_TALENTS_AUTOMATON"));
}

TEST_F(LevelUpFlow, BlissfulIgnoranceGainsSixOrbsAndSkipsTheTalents) {
    hero().setCharacterSpecies(game::TomeOfSpecies::SPECIES_HUMAN);
    hero().myTalents->addTalent(game::TomeOfTalents::BLISSFUL_IGNORANCE, 1);
    hero().powerOrbs = 0;
    hero().characterLevel = 19;
    hero().updateGladiatorStats();
    LevelUpScene* night = openNight();
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(hero().powerOrbs, 6);
    for (int i = 0; i < 6; ++i) press("ButtonStamina");
    ASSERT_TRUE(continueShown());
    console.clear();
    press("ButtonContinue");
    EXPECT_FALSE(night->getTalentTreePanel()->isVisible());
    EXPECT_EQ(GlobalVars::get().currentSceneName, game::SceneNames::BATTLE_CARAVAN_SCENE) << "the night passes";
}

}  // namespace
