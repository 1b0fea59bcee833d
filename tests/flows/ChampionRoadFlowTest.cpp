// The whole champion road, headless: a new campaign's opening story and first card, then for
// each of the 24 chapters the portal, the tower, the champion's entrance, the versus screen,
// the champion's battle played out by the game's own rules with the computer deciding for
// both sides, victory, two rewards, the next chapter's card and its new day; the final
// champion's four phases and its moon flight; the ending, the summary and the title, where
// the automaton is now open. Once more with cut-scenes off, and once with a save and load
// in the middle of the ladder.

#include "game/battle/ArenaScene.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/menus/ChampionDefeatedScene.h"
#include "game/misc/MoonCutscene.h"
#include "game/panels/ItemPanel.h"
#include "game/panels/RewardsPanel.h"
#include "game/panels/SpareOrKillPanel.h"
#include "game/panels/D20Dice.h"
#include "game/tomes/TomeOfChampions.h"

#include "support/CampaignFixture.h"
#include "support/ChampionLadder.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using game::GameData;
using game::GlobalVars;
using game::SceneNames;

// Plays the campaign from screen to screen without a person. drive() looks at the current scene
// every tenth of a second, presses what a player would press there and notes what it sees in a
// RoadReport, until the title, the chosen chapter's hub, an unknown screen or the time limit.
// expectWholeLadder() then judges that report together with the settings. The three tests differ
// in where they start and whether cut-scenes are on, and one saves and loads halfway.
struct RoadReport {
    std::vector<std::string> scenes;  // every screen in the order the road reached it
    std::set<int> championsBeaten;
    // Counts entries into the arena, so a second one in the same chapter means that the first
    // fight was lost.
    std::map<int, int> battlesByChapter;
    int rewardsChosen = 0;
    int cards = 0;
    int maxFinalPhase = 0;
    bool moonFlight = false;
    bool reachedTitle = false;
    // Stays empty when the drive ended at the title or at the chapter it was told to stop at.
    std::string stuckAt;
};

class ChampionRoadFlow : public ::testing::Test {
protected:
    harness::GameWorld world;

    void SetUp() override {
        harness::startCampaignDay(world);
        settings().completedGameOnce = false;
        settings().showCutscenes = true;
        settings().noAutoSave = false;
        data().myGladiatorObject->characterName = "Aurelia";
    }
    // The settings are shared beyond this test, and a finished road sets completedGameOnce, so
    // both values are put back.
    void TearDown() override {
        settings().completedGameOnce = false;
        settings().showCutscenes = true;
    }
    static game::SettingsData& settings() { return game::SettingsData::get(); }
    static GameData& data() { return *GlobalVars::get().gameData; }
    [[nodiscard]] std::string scene() const { return world.currentSceneName(); }

    // A button that is absent, hidden or disabled gives false and no test failure, so drive() can
    // try it on every tick until the screen is ready for it.
    bool pressIfShown(std::string_view name) {
        game::JEXButton* b = world.findButton(name);
        if (b == nullptr || !b->isVisibleInTree() || b->isDisabled()) return false;
        return world.pressButton(name);
    }

    // Plays the road from whatever screen is on until the title screen (or `stopAtChapter`'s
    // hub), pressing on every screen what a player would press, and lets the computer fight
    // the hero's side in the arena.
    RoadReport drive(int stopAtChapter = 0, double mostSeconds = 60 * 60 * 2) {
        RoadReport r;
        std::string last;
        int spareToggle = 0;
        // The limit is game time, not real time: two hours in steps of 0.1 seconds are about
        // 72,000 rounds of the loop.
        for (double t = 0; t < mostSeconds; t += 0.1) {
            // The scene is read once per round; if a press changes it, the next round sees the new
            // one.
            const std::string now = scene();
            // A screen is noted when it differs from the one before, so staying on it for many
            // rounds counts as one visit, one card or one battle.
            if (now != last) {
                r.scenes.push_back(now);
                last = now;
                if (now == SceneNames::CHAPTER_INTRO_SCENE) ++r.cards;
                if (now == SceneNames::ARENA_SCENE) ++r.battlesByChapter[data().currentChapter];
            }
            if (now == SceneNames::TITLE_SCENE) {
                r.reachedTitle = true;
                return r;
            }
            if (now == SceneNames::BATTLE_CARAVAN_SCENE) {
                // Checked before any button is pressed, so the drive stops on the hub with the
                // chapter untouched. A value of 0 means never stop here.
                if (stopAtChapter > 0 && data().currentChapter == stopAtChapter) return r;
                // A new day goes first; the portal is tried in a round where that button could not
                // be pressed.
                if (!pressIfShown("ButtonBeginNewDay")) {
                    game::JEXButton* portal = world.findButton("ButtonPortal");
                    if (portal != nullptr && portal->isVisibleInTree() && !portal->isDisabled()) {
                        // The hero is strengthened between the check and the press, so that it
                        // happens before each entry, retries included, and not on rounds where the
                        // portal is closed. This is why pressIfShown() is not used here.
                        harness::strengthenHeroForChampion(data());
                        world.pressButton("ButtonPortal");
                    }
                }
            } else if (now == SceneNames::CAMPFIRE_SCENE) {
                // A lost fight: the hero rests and tries again on the next day, as a player would.
                pressIfShown("ButtonExit");
            } else if (now == SceneNames::CORVALON3_INTRO_SCENE || now == SceneNames::CHAPTER_INTRO_SCENE) {
                pressIfShown("ButtonContinue");
            } else if (now == SceneNames::DOOMTREK_INTRO_SCENE) {
                pressIfShown("ButtonShowIntro");
            } else if (now == SceneNames::LOCAL_CHAMPION_INTRO_SCENE || now == SceneNames::BATTLE_INTRO_SCENE ||
                       now == SceneNames::ENDGAME_WIN_SCENE || now == SceneNames::ENDGAME_SUMMARY_SCENE) {
                pressIfShown("ButtonToBattle");
            } else if (now == SceneNames::ARENA_SCENE) {
                auto* arena = dynamic_cast<game::ArenaScene*>(world.tree().getCurrentScene());
                if (arena != nullptr) {
                    // The hero's command bar is up: the computer's own decision plays the round.
                    harness::playHeroRoundByComputer(*arena);
                    // Keeps the highest phase seen, because the value is read afresh in every
                    // round and from every battle's own arena.
                    r.maxFinalPhase = std::max(r.maxFinalPhase, arena->starboundBattlePhase);
                    // Once seen it stays true, although the flight lasts only for part of the
                    // battle.
                    if (arena->moonCutscene) r.moonFlight = true;
                    pressIfShown(game::D20Dice::BUTTON_ROLL);
                    // The counter grows in each round the panel is up, whether or not the press
                    // lands: odd values try to spare, starting with the first, and even values to
                    // slay, so both endings are tried.
                    if (arena->getSpareOrKillPanel() != nullptr)
                        pressIfShown(++spareToggle % 2 ? game::SpareOrKillPanel::BUTTON_SPARE
                                                       : game::SpareOrKillPanel::BUTTON_SLAY);
                    if (arena->exitButtonsShown) pressIfShown(game::ArenaScene::BTN_EXIT);
                }
            } else if (now == SceneNames::CHAMPION_DEFEATED_SCENE) {
                auto* beaten = dynamic_cast<game::ChampionDefeatedScene*>(world.tree().getCurrentScene());
                if (beaten != nullptr) {
                    // This runs in every round on this screen; a set keeps the repeats from
                    // counting.
                    r.championsBeaten.insert(beaten->chapter);
                    game::RewardsPanel* panel = beaten->rewardsPanel();
                    // At most one card is taken per round, since the loop breaks after a press;
                    // the panel then gets a time step to update before the next choice.
                    for (int c = 1; c <= game::RewardsPanel::CARDS && panel->choicesLeft > 0; ++c) {
                        game::ItemPanel* card = panel->card(c);
                        if (card->content()->isVisibleInTree() && !card->chosen && card->mainButton()->isVisibleInTree()) {
                            card->mainButton()->pressButton();
                            ++r.rewardsChosen;
                            break;
                        }
                    }
                    // Tried in every round, also while rewards are still being chosen; it takes
                    // effect when the button is shown and enabled.
                    pressIfShown(game::ChampionDefeatedScene::BTN_PORTAL);
                }
            } else {
                // A screen the driver has no rule for ends the road at once and is named in the
                // report, instead of using up the whole time limit.
                r.stuckAt = now;
                return r;
            }
            world.advanceSeconds(0.1);
        }
        r.stuckAt = "out of time at " + scene();
        return r;
    }

    void expectWholeLadder(const RoadReport& r, int firstChapter) {
        int losses = 0;
        std::string road;
        // The screens are joined into one line so that a failure message shows the path that led
        // to it.
        for (const std::string& s : r.scenes) road += s + " ";
        EXPECT_TRUE(r.stuckAt.empty()) << r.stuckAt << " after " << road << " hour " << data().currentHour;
        for (int c = firstChapter; c <= 24; ++c) {
            SCOPED_TRACE("chapter " + std::to_string(c));
            EXPECT_TRUE(r.championsBeaten.count(c)) << "its champion fell";
            // A chapter that never reached the arena has no entry in the map, and at() would throw
            // for it.
            const int battles = r.battlesByChapter.count(c) ? r.battlesByChapter.at(c) : 0;
            EXPECT_GE(battles, 1) << "a battle fought";
            // One battle per chapter is the win, so a chapter fought three times adds two losses.
            losses += battles - 1;
        }
        EXPECT_LE(losses, 3) << "a hero this strong loses seldom";
        EXPECT_EQ(r.maxFinalPhase, 4) << "the final champion's four phases";
        EXPECT_TRUE(r.moonFlight) << "and the flight to the moon";
        // From chapter 1 this is 2 x 23 = 46, and from chapter 13 it is 2 x 11 = 22.
        EXPECT_EQ(r.rewardsChosen, 2 * (24 - firstChapter)) << "two rewards a chapter, none for the last";
        EXPECT_TRUE(r.reachedTitle);
        EXPECT_TRUE(settings().completedGameOnce) << "the automaton is open in character creation";
    }
};

TEST_F(ChampionRoadFlow, ANewCampaignPlaysItsStoryAndAllTwentyFourChampionsToTheEnding) {
    world.openScene(SceneNames::CORVALON3_INTRO_SCENE);
    const RoadReport r = drive();
    // Guards the fixed positions read below, from the front and from the back of the list.
    ASSERT_GE(r.scenes.size(), 3u);
    EXPECT_EQ(r.scenes[0], SceneNames::CORVALON3_INTRO_SCENE);
    EXPECT_EQ(r.scenes[1], SceneNames::CHAPTER_INTRO_SCENE) << "the first chapter's card";
    EXPECT_EQ(r.cards, 24) << "a card for chapters 1 to 24";
    expectWholeLadder(r, 1);
    // The title is the last screen noted, so the ending and the summary stand third and second
    // from the end.
    EXPECT_EQ(r.scenes[r.scenes.size() - 3], SceneNames::ENDGAME_WIN_SCENE);
    EXPECT_EQ(r.scenes[r.scenes.size() - 2], SceneNames::ENDGAME_SUMMARY_SCENE);
}

TEST_F(ChampionRoadFlow, WithCutScenesOffTheLadderGoesStraightFromTowerToArena) {
    // Set after SetUp, which turns cut-scenes on, and before the first screen opens.
    settings().showCutscenes = false;
    world.openScene(SceneNames::BATTLE_CARAVAN_SCENE);
    const RoadReport r = drive();
    expectWholeLadder(r, 1);
    for (const std::string& s : r.scenes) {
        EXPECT_NE(s, SceneNames::LOCAL_CHAMPION_INTRO_SCENE) << "no entrance";
        EXPECT_NE(s, SceneNames::BATTLE_INTRO_SCENE) << "no versus screen on this road";
    }
    // The road starts on the first chapter's hub, past its card, which leaves the cards for
    // chapters 2 to 24.
    EXPECT_EQ(r.cards, 23) << "chapter cards play whatever the setting; chapter 1 has none here";
}

TEST_F(ChampionRoadFlow, ASaveInTheMiddleOfTheLadderLoadsAtItsChapterAndPlaysOn) {
    settings().showCutscenes = false;
    world.openScene(SceneNames::BATTLE_CARAVAN_SCENE);
    const RoadReport first = drive(13);
    ASSERT_TRUE(first.stuckAt.empty()) << first.stuckAt;
    ASSERT_EQ(data().currentChapter, 13);
    // The id is copied now because the game data that holds it is replaced before the load.
    const std::int64_t id = *data().myGladiatorObject->gladiatorID;
    ASSERT_EQ(game::SaveGamesData::get().doSaveGladiator(), 1);

    // New game data drops the chapter and the victories held in memory, so what is checked below
    // must come from the save.
    GlobalVars::get().createNewGameData();
    data().setupNewGladiatorObject(true);
    ASSERT_EQ(game::SaveGamesData::get().doLoadGladiator(id, *data().myGladiatorObject, false, true), std::optional<bool>(true));
    data().myGladiatorObject->setIsPlayer(true);
    EXPECT_EQ(data().currentChapter, 13) << "the ladder resumes where it was saved";
    // The victories over the twelve champions already beaten must come back with the save, not
    // just the chapter number.
    for (int c = 1; c <= 12; ++c)
        EXPECT_TRUE(data().checkHasDefeatedGrandChampion(game::TomeOfChampions::getGrandChampionID(c))) << c;
    EXPECT_GT(data().championLevel, 8) << "the chapter's champion level fixed again on load";
    world.openScene(SceneNames::BATTLE_CARAVAN_SCENE);
    // This drive begins an empty report, so the ladder is judged from chapter 13 on.
    const RoadReport rest = drive();
    expectWholeLadder(rest, 13);
}

}  // namespace
