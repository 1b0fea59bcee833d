/*
 * Plays the level-up night from the opening of its scene to the scene it leads to. Arriving raises
 * the level and starts a ceremony; statistics are improved first, then a talent is learned, and
 * closing the level passes the night or goes on with a survival run. The tests prepare the hero
 * before opening the scene, because the scene acts on species, talents and orbs as it arrives.
 * Scene and tests share the campaign through GlobalVars, so loops that need a clean start call
 * SetUp again for each case. Short waits place the checks before, during or after an animation.
 */
#include "game/buttons/JEXButton.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/TalentSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/menus/CampfireScene.h"
#include "game/menus/LevelUpScene.h"
#include "game/panels/BigHeader.h"
#include "game/panels/TalentTreePanel.h"
#include "game/panels/UpgradeStatsPanel.h"
#include "game/panels/YouMustRestPanel.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/Music.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfTalents.h"

#include "support/CampaignFixture.h"
#include "support/GameWorld.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/render/Node2D.h"
#include "engine/ui/TextureRect.h"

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
    // The wait lets the screen settle before the press. A refused press fails the test but returns
    // only from this helper, so the lines after it still run.
    void press(std::string_view name) {
        game.advanceSeconds(0.3);
        ASSERT_TRUE(game.pressButton(name)) << name;
    }
    // True only for a button that exists, is visible along with its parents and can be pressed. A
    // button that is hidden or disabled counts as not shown, whichever way the scene withholds it.
    [[nodiscard]] bool continueShown() {
        game::JEXButton* b = game.findButton("ButtonContinue");
        return b != nullptr && b->isVisibleInTree() && !b->isDisabled();
    }
    // Returns after 2.5 s, when the statistics panel is already up. Tests of the ceremony itself
    // open the scene directly, since this would skip past it.
    LevelUpScene* openNight() {
        auto* night = dynamic_cast<LevelUpScene*>(game.openScene(game::SceneNames::LEVELUP_SCENE));
        game.advanceSeconds(2.5);  // the strike, the music and the new header
        return night;
    }
};

TEST_F(LevelUpFlow, AWarriorSpendsItsOrbsAndATalentPointAndTheNightPasses) {
    hero().setCharacterSpecies(game::TomeOfSpecies::SPECIES_HUMAN);
    hero().setCharacterClass("WARRIOR", "FIGHTER");
    // Emptied so that the two orbs found after opening are exactly those this level gave.
    hero().powerOrbs = 0;
    // Brings the statistics in line with the new species and class before the starting strength is
    // read for the later comparison.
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
    // The first press leaves one orb, so the header names the improved statistic and asks for
    // more. The second spends the last orb, which changes the text and lets the player go on.
    EXPECT_EQ(night->getHeader()->getSubText()->getText(),
              engine::format(engine::tr("STAT_IMPROVED"), {"Strength"}) + " " + engine::tr("STAT_IMPROVED_2"));
    press("ButtonStrength");
    EXPECT_EQ(hero().baseStrength, strength + 2);
    EXPECT_EQ(night->getHeader()->getSubText()->getText(), engine::tr("POWER_FLOWS_THROUGH_YOU"));
    EXPECT_TRUE(continueShown());
    press("ButtonContinue");
    // Gives the statistics panel time to fade out and the talent tree to take its place.
    game.advanceSeconds(1.0);

    game::TalentTreePanel* talents = night->getTalentTreePanel();
    EXPECT_FALSE(night->getUpgradeStatsPanel()->isVisible());
    EXPECT_TRUE(talents->isVisible());
    EXPECT_TRUE(talents->getTreeSelector()->isVisible()) << "a choice of trees";
    EXPECT_FALSE(continueShown());
    press("ButtonWarfareTree");
    EXPECT_EQ(night->levelUpPhase, LevelUpScene::PHASE_TALENTS);
    // Learning takes two steps: the talent is picked in the tree, then confirmed with the learn
    // button. Only after that may the night be closed.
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
    // The globals name the destination as soon as the night is closed, while the scene itself
    // changes later, which is why it is checked again after four seconds.
    EXPECT_EQ(GlobalVars::get().currentSceneName, game::SceneNames::BATTLE_CARAVAN_SCENE);
    game.advanceSeconds(4.0);
    EXPECT_EQ(game.currentSceneName(), game::SceneNames::BATTLE_CARAVAN_SCENE);
    // The finish raises this flag and the hub takes it down once it has saved, so seeing it both
    // ways proves that the handover took place.
    EXPECT_FALSE(GlobalVars::get().gameData->returnFromSave) << "the hub saved on arrival";
}

TEST_F(LevelUpFlow, AnAutomatonWithoutACoreGetsStrengthsExtraPointAndMayGoOnAtOnce) {
    hero().setCharacterSpecies(game::TomeOfSpecies::SPECIES_AUTOMATON);
    hero().updateGladiatorStats();
    // The case depends on no core having been chosen before the night; with one set, the fallback
    // to strength would not be tried.
    ASSERT_TRUE(hero().automatonCoreStat.empty());
    const double strength = hero().baseStrength, agility = hero().baseAgility;
    LevelUpScene* night = openNight();
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(hero().automatonCoreStat, "strength");
    // Strength rises by two and agility by one: one point for the level in each, and one more for
    // strength as the core.
    EXPECT_EQ(hero().baseStrength, strength + 2) << "the core statistic's extra point is not lost";
    EXPECT_EQ(hero().baseAgility, agility + 1);
    EXPECT_TRUE(continueShown()) << "no orbs need spending";
    press("ButtonContinue");
    game.advanceSeconds(1.0);
    // The automaton's tree is already selected, so no choice of trees has to be made first.
    EXPECT_EQ(night->getTalentTreePanel()->currentTree, "robotics");
    EXPECT_EQ(night->getHeader()->getSubText()->getText(), engine::tr("SELECT_TALENTS_AUTOMATON"));
}

TEST_F(LevelUpFlow, BlissfulIgnoranceGainsSixOrbsAndSkipsTheTalents) {
    hero().setCharacterSpecies(game::TomeOfSpecies::SPECIES_HUMAN);
    hero().myTalents->addTalent(game::TomeOfTalents::BLISSFUL_IGNORANCE, 1);
    // Starts from nothing, so the six orbs counted below all come from this one level.
    hero().powerOrbs = 0;
    hero().characterLevel = 19;
    hero().updateGladiatorStats();
    LevelUpScene* night = openNight();
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(hero().powerOrbs, 6);
    // Each press spends one orb, and all six must go before the continue button appears.
    for (int i = 0; i < 6; ++i) press("ButtonStamina");
    ASSERT_TRUE(continueShown());
    console.clear();
    press("ButtonContinue");
    // With the talent step skipped, the same button that normally leads to the tree ends the night
    // at once.
    EXPECT_FALSE(night->getTalentTreePanel()->isVisible());
    EXPECT_EQ(GlobalVars::get().currentSceneName, game::SceneNames::BATTLE_CARAVAN_SCENE) << "the night passes";
}

TEST_F(LevelUpFlow, TheCeremonyRisesFromTheCampToTheSkyAndThePanelsFadeInAndOut) {
    hero().setCharacterSpecies(game::TomeOfSpecies::SPECIES_HUMAN);
    hero().setCharacterClass("WARRIOR", "FIGHTER");
    hero().powerOrbs = 0;
    hero().updateGladiatorStats();
    // Opened without the helper, because the first checks concern the moment before the ceremony
    // has moved at all.
    auto* night = dynamic_cast<LevelUpScene*>(game.openScene(game::SceneNames::LEVELUP_SCENE));
    ASSERT_NE(night, nullptr);
    ASSERT_NE(dynamic_cast<game::CampfireScene*>(night), nullptr) << "the night is a campfire";
    EXPECT_FALSE(night->heroGladiator->isVisible()) << "the ceremony takes the figure's place";
    EXPECT_FALSE(night->getStarfield()->isVisible());
    engine::AnimationPlayer* timelines = night->getAnimationPlayer();
    // Half a second in, the view is still panning and the lightning is on screen; the panels must
    // not be there yet.
    game.advanceSeconds(0.5);
    EXPECT_EQ(timelines->getCurrentAnimation(), LevelUpScene::PAN_TO_SKY);
    EXPECT_TRUE(night->getLightning()->isVisible());
    EXPECT_FALSE(night->getUpgradeStatsPanel()->isVisible()) << "the panels wait for the sky";

    game.advanceSeconds(2.5);
    EXPECT_EQ(night->getSky()->getPosition().y, 0.0f) << "the view has risen to the sky";
    // The view does not move; the camp is pushed down by the sky's height while the sky comes to
    // rest at 0.
    EXPECT_EQ(night->getNode<engine::Node2D>("Field")->getPosition().y, LevelUpScene::SKY_HEIGHT)
        << "the camp is below";
    EXPECT_FALSE(night->getLightning()->isVisible()) << "the strike's end puts the lightning away";
    EXPECT_TRUE(night->getUpgradeStatsPanel()->isVisible());
    EXPECT_EQ(night->getUpgradeStatsPanel()->getModulate().a, 1.0f) << "faded in";
    EXPECT_EQ(timelines->getAssignedAnimation(), LevelUpScene::SHOW_UPGRADE_PANEL);

    press("ButtonStrength");
    press("ButtonStrength");
    press("ButtonContinue");
    // Caught in the middle of the fade. The panel leaves by playing its own entrance backwards, so
    // the animation's name is the same as before and only the negative speed tells the two apart.
    game.advanceSeconds(0.2);
    EXPECT_EQ(timelines->getCurrentAnimation(), LevelUpScene::SHOW_UPGRADE_PANEL);
    EXPECT_LT(timelines->getPlayingSpeed(), 0.0) << "played backwards";
    EXPECT_TRUE(night->getUpgradeStatsPanel()->isVisible()) << "seen as it fades out";
    EXPECT_LT(night->getUpgradeStatsPanel()->getModulate().a, 1.0f);
    EXPECT_FALSE(continueShown());
    game.advanceSeconds(1.0);
    game::TalentTreePanel* talents = night->getTalentTreePanel();
    // Hiding must wait for the end of the reversed animation, or the fade would not be seen.
    EXPECT_FALSE(night->getUpgradeStatsPanel()->isVisible()) << "put away after the fade";
    EXPECT_FALSE(night->getBonusPanel()->isVisible());
    EXPECT_TRUE(talents->isVisible());
    EXPECT_EQ(timelines->getAssignedAnimation(), LevelUpScene::SHOW_TALENT_TREE_PANEL);
    EXPECT_EQ(talents->getModulate().a, 1.0f);

    press("ButtonWarfareTree");
    EXPECT_EQ(talents->getAnimations()->getCurrentAnimation(), game::TalentTreePanel::TALENT_SKETCH_APPEAR)
        << "the chosen tree's pictures fade in";
    // Waits just past the length of the fade, so the pictures must have reached full opacity.
    game.advanceSeconds(game::TalentTreePanel::SKETCH_APPEAR_TIME + 0.1);
    EXPECT_EQ(talents->getClassSketch()->getModulate().a, 1.0f);
}

// Nobody lies down on this night: the end-of-day panel's request to rest (or any other) must
// not pass the night before the level is spent and closed.
TEST_F(LevelUpFlow, ARestRequestDoesNotEndTheNightBeforeTheLevelIsClosed) {
    // An automaton needs no orbs spent, so the night could be closed at once; a rest request let
    // through by mistake would find little else in its way.
    hero().setCharacterSpecies(game::TomeOfSpecies::SPECIES_AUTOMATON);
    hero().updateGladiatorStats();
    game::GameData& data = *GlobalVars::get().gameData;
    // Enforced slumber makes the scene show the panel that sends the player to rest, which is the
    // source of the request tried here.
    data.enforcedSlumber = true;
    data.readyToBeginNextDay = false;
    const std::int64_t day = data.currentDay;
    LevelUpScene* night = openNight();
    ASSERT_NE(night, nullptr);
    ASSERT_TRUE(night->getYouMustRestPanel()->isVisible()) << "the campfire's set-up under enforced slumber";
    night->getYouMustRestPanel()->endShow();
    // The signal is emitted directly, as any sender could do, and then given 2.5 s in which to
    // begin a night by mistake.
    game::SignalManager::get().doRest.emit(true);
    game.advanceSeconds(2.5);
    EXPECT_EQ(night->nightsBegun, 0);
    EXPECT_EQ(data.currentDay, day);
    EXPECT_EQ(GlobalVars::get().currentSceneName, game::SceneNames::LEVELUP_SCENE);
    EXPECT_TRUE(data.isLevellingUp);

    press("ButtonContinue");
    game.advanceSeconds(1.0);
    press("TalentButton1_1");
    press("ButtonLearnTalent");
    ASSERT_TRUE(continueShown());
    press("ButtonContinue");
    // Had the earlier request only been put off, the day would now stand at two more instead of
    // one.
    EXPECT_EQ(data.currentDay, day + 1) << "exactly one new day";
    EXPECT_FALSE(data.enforcedSlumber) << "the campfire's wake-up clears it";
    EXPECT_FALSE(data.isLevellingUp);
    EXPECT_EQ(GlobalVars::get().currentSceneName, game::SceneNames::BATTLE_CARAVAN_SCENE);
}

TEST_F(LevelUpFlow, TheFinishPassesTheNightOrGoesOnWithTheSurvivalRun) {
    struct Row {
        int survivalRound;
        std::string_view scene;
        std::int64_t days;
        int roundAfter;
        const char* why;
    };
    // A run has four fights: round 2 goes on to 3 in the arena, while round 4 ends the run and
    // resets it to 0. Only the row without a run adds a day here.
    const Row rows[] = {
        {0, game::SceneNames::BATTLE_CARAVAN_SCENE, 1, 0, "no run: the night passes"},
        {2, game::SceneNames::ARENA_SCENE, 0, 3, "mid-run: the next fight, no new day"},
        {4, game::SceneNames::BATTLE_CARAVAN_SCENE, 0, 0, "after the last fight: the hub, the day over"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        // Starts a new campaign for each row, so the day, the round and the level of the row
        // before do not carry over.
        SetUp();
        hero().setCharacterSpecies(game::TomeOfSpecies::SPECIES_HUMAN);
        // Taken after SetUp, so that it refers to the campaign this row has just begun.
        game::GameData& data = *GlobalVars::get().gameData;
        data.currentSurvivalRound = r.survivalRound;
        const std::int64_t day = data.currentDay;
        LevelUpScene* night = openNight();
        ASSERT_NE(night, nullptr);
        EXPECT_EQ(night->isSurvivalBattle, r.survivalRound > 0);
        // Calls the finish directly, passing over orbs and talents, because only the choice of the
        // next scene is under test.
        night->doLevelUpComplete();
        EXPECT_EQ(GlobalVars::get().currentSceneName, r.scene);
        EXPECT_EQ(data.currentDay, day + r.days);
        EXPECT_EQ(data.currentSurvivalRound, r.roundAfter);
        EXPECT_FALSE(hero().readyToLevelUp);
        // Lets the change of scene run its course before the next row opens another night.
        game.advanceSeconds(2.0);
    }
}

// The rare egg (1 in 100): Mr Muji over the camp, a longer pause and the fun loop. The draws
// are searched for a night that shows it.
TEST_F(LevelUpFlow, TheRareEggLengthensThePauseAndPlaysTheFunLoop) {
    struct Row {
        bool classic;
        std::string_view portrait;
        std::string_view sky;
        const char* why;
    };
    const Row rows[] = {
        {false, "graphics/shopkeepers/corvalon3/mr_muji.png", "graphics/backgrounds/level_up.png",
         "Mr Muji's portrait"},
        {true, "graphics/backgrounds/muji_retro.png", "graphics/backgrounds/level_up_retro.png",
         "the classic look"},
    };
    // The seed of a night with the egg: the same draws come before it whatever the look.
    std::uint64_t eggSeed = 0;
    hero().setCharacterSpecies(game::TomeOfSpecies::SPECIES_HUMAN);
    // At 1 in 100 the chance that 4999 seeds all miss is about 1.5e-22, so running out means that
    // the egg no longer appears. The flag is readable as soon as openScene returns, so no time has
    // to pass for each try.
    for (std::uint64_t seed = 1; seed < 5000 && eggSeed == 0; ++seed) {
        engine::resetRng(seed);
        auto* opened = dynamic_cast<LevelUpScene*>(game.openScene(game::SceneNames::LEVELUP_SCENE));
        ASSERT_NE(opened, nullptr);
        if (opened->mujiEgg) eggSeed = seed;
    }
    ASSERT_NE(eggSeed, 0u) << "no egg in 5000 nights";
    game::SettingsData& settings = game::SettingsData::get();
    // Remembered because the loop switches the look both ways and the setting is shared.
    const bool classicBefore = settings.useClassicShopkeepers;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        settings.useClassicShopkeepers = r.classic;
        SetUp();
        hero().setCharacterSpecies(game::TomeOfSpecies::SPECIES_HUMAN);
        game::JEXSoundManager& sound = game::JEXSoundManager::get();
        // Cleared so that a theme left from the search or from the row before cannot satisfy the
        // music check.
        sound.currentMusicThemeName.clear();
        // Set immediately before the scene opens, after SetUp: any number drawn in between would
        // shift the sequence and could lose the egg.
        engine::resetRng(eggSeed);
        auto* night = dynamic_cast<LevelUpScene*>(game.openScene(game::SceneNames::LEVELUP_SCENE));
        ASSERT_NE(night, nullptr);
        ASSERT_TRUE(night->mujiEgg);
        auto* egg = night->getNode<engine::TextureRect>("EggPicture");
        ASSERT_NE(egg, nullptr);
        EXPECT_TRUE(egg->isVisible());
        // Compares only the end of the loaded path, as it may begin with a folder of the machine.
        // The length is checked first, since the subtraction would wrap round for a shorter path;
        // a picture without a texture gives an empty path and fails.
        auto shows = [](const engine::TextureRect* picture, std::string_view path) {
            const std::string loaded = picture->getTexture() ? picture->getTexture()->path() : std::string{};
            return loaded.size() >= path.size() && loaded.compare(loaded.size() - path.size(), path.size(), path) == 0;
        };
        EXPECT_TRUE(shows(egg, r.portrait)) << egg->getTexture()->path();
        EXPECT_TRUE(shows(night->getSky(), r.sky)) << night->getSky()->getTexture()->path();
        // 2.3 s and then 0.4 s more put the two checks on either side of the 2.5 s pause: no fun
        // loop at 2.3, the loop playing at 2.7.
        game.advanceSeconds(2.3);
        EXPECT_NE(sound.currentMusicThemeName, game::Music::LEVEL_UP_ALT_THEME) << "2.5 s before the music";
        game.advanceSeconds(0.4);
        EXPECT_EQ(sound.currentMusicThemeName, game::Music::LEVEL_UP_ALT_THEME);
        EXPECT_EQ(night->getHeader()->getMainText()->getText(), engine::tr("CONGRATULATIONS"));
        // At 3.9 s the congratulation must have given way to the header of the statistics step.
        game.advanceSeconds(1.2);
        EXPECT_NE(night->getHeader()->getMainText()->getText(), engine::tr("CONGRATULATIONS"));
        EXPECT_EQ(night->levelUpPhase, LevelUpScene::PHASE_STATS);
    }
    settings.useClassicShopkeepers = classicBefore;
}

}  // namespace
