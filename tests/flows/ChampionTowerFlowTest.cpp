// The champions' tower: the statues by chapter, the camera's glide to the current one, the
// first meeting that leads into the champion's entrance by itself, the buttons of a second
// visit, the straight road into the arena with cut-scenes off, and the refusals (no weapon, a
// champion record that cannot be read) shown on the tower itself.

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/menus/DoomtrekIntroScene.h"
#include "game/misc/ChampionPillar.h"
#include "game/framework/Transition.h"
#include "game/panels/BigHeader.h"
#include "game/framework/JEXConfirmationBox.h"
#include "game/tomes/TomeOfChampions.h"

#include "support/CampaignFixture.h"
#include "support/GameWorld.h"
#include "support/TornChampionRecord.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "engine/render/Camera2D.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using game::DoomtrekIntroScene;
using game::GameData;
using game::GlobalVars;
using game::SceneNames;
using game::TomeOfChampions;

// Each refusal in a world of its own: a test that replaced the game under a standing hub would
// leave the hub's sequences reading the old one.
struct Refusal {
    // Takes the hero's weapons away before the tower opens.
    bool unarmed;
    // Damages the record of the current chapter's champion before the tower opens.
    bool unreadable;
    // Translation key of the refusal box's header. It must have a real text, because the test also
    // checks that the translation differs from the key.
    const char* heading;
};

// Holds one game world per test and drives the tower through it. The settings are a singleton that
// outlives the world, so both set-up and tear-down put the two switches used here back to their
// usual values.
struct ChampionTowerFlow : ::testing::Test {
    harness::GameWorld world;

    // Also called by hand at the top of each table row, to give that row a new campaign day and
    // the default settings. A row's own settings and chapter must therefore be written after it.
    void SetUp() override {
        harness::startCampaignDay(world);
        settings().showCutscenes = true;
        settings().useClassicArenas = false;
    }
    void TearDown() override {
        settings().showCutscenes = true;
        settings().useClassicArenas = false;
    }
    static game::SettingsData& settings() { return game::SettingsData::get(); }
    // Looks the game up on every call instead of keeping a reference, so it follows the campaign
    // that a repeated SetUp puts in place.
    static GameData& data() { return *GlobalVars::get().gameData; }
    // Opens the tower and runs two frames, so that callers see it after its first updates. It
    // returns null when another scene came up; the expectation only records that, so callers
    // assert the pointer before using it.
    DoomtrekIntroScene* open() {
        auto* tower = dynamic_cast<DoomtrekIntroScene*>(world.openScene(SceneNames::DOOMTREK_INTRO_SCENE));
        EXPECT_NE(tower, nullptr);
        world.stepFrames(2);
        return tower;
    }
    void expectRefusal(const Refusal& r);
    // The confirmation box on the tower, found by its scene name, or null while none is shown.
    game::JEXConfirmationBox* box(DoomtrekIntroScene* tower) {
        return tower->findChild<game::JEXConfirmationBox>(game::JEXConfirmationBox::SCENE_NAME);
    }
};

// Walks the ladder at its start, middle, last champion and after the end. For chapter 9, statues 1
// to 8 are hidden, 9 pulses in full colour and 10 to 24 are still silhouettes.
TEST_F(ChampionTowerFlow, StatuesShowTheLadderAsTheChapterStands) {
    struct Row {
        int chapter;
        bool classic;
        const char* numeral;
        const char* why;
    };
    const Row rows[] = {
        {1, false, "I", "chapter 1: no statue gone, the first pulses, the rest silhouettes"},
        {9, true, "IX", "chapter 9 in the classic art set"},
        {24, false, "XXIV", "chapter 24: only the last champion stands"},
        {25, false, "XXV", "a finished campaign: every statue gone, no current one"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        SetUp();
        settings().useClassicArenas = r.classic;
        data().currentChapter = r.chapter;
        DoomtrekIntroScene* tower = open();
        ASSERT_NE(tower, nullptr);
        EXPECT_EQ(tower->activeRow()->getName(), r.classic ? "PillarsMGRetro" : "PillarsMG");
        EXPECT_EQ(tower->backdropPath(), std::string("graphics/backgrounds/arena_champion_intro/") +
                                             (r.classic ? "pillars_bg_retro.png" : "pillars_bg.png"));
        for (int n = 1; n <= 24; ++n) {
            SCOPED_TRACE("statue " + std::to_string(n));
            game::ChampionPillar* p = tower->pillar(n);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->isVisible(), n >= r.chapter) << "beaten statues are gone";
            // A beaten statue is only checked for being hidden; its silhouette and animation no
            // longer matter.
            if (n < r.chapter) continue;
            EXPECT_EQ(p->isSilhouette(), n != r.chapter);
            EXPECT_EQ(p->player()->getCurrentAnimation(), n == r.chapter ? "Pulse" : "");
        }
        EXPECT_EQ(tower->header()->getSubText()->getText(),
                  engine::format(engine::tr("READY_TO_FACE_CHAMPION"), {r.numeral}));
        // With 24 statues, chapter 25 has no current one, so the camera gets no target.
        EXPECT_EQ(tower->cameraTarget().has_value(), r.chapter <= 24);
    }
}

TEST_F(ChampionTowerFlow, TheCameraGlidesOneAndAQuarterPerCentOfTheWayEachStep) {
    data().currentChapter = 5;
    // Marked as met so that the tower stays open for the twelve seconds the glide is watched,
    // instead of leaving for the entrance.
    data().addToGrandChampionsFaced(TomeOfChampions::getGrandChampionID(5));
    DoomtrekIntroScene* tower = open();
    ASSERT_NE(tower, nullptr);
    ASSERT_TRUE(tower->cameraTarget());
    const float target = tower->cameraTarget()->x;
    // Read after the two frames of open(), so the glide may already have begun. The check
    // therefore uses the distance still left at this point, not the full one.
    const float before = tower->camera()->getPosition().x;
    world.stepFrames(1);
    const float after = tower->camera()->getPosition().x;
    // 1/60 s times 0.75: 1.25 % of the remaining distance a step.
    EXPECT_NEAR(after - before, (target - before) * 0.0125f, 0.05f);
    // Twelve seconds are 720 steps. Each leaves 98.75 % of the distance, so about 0.012 % remains:
    // 5000 units would shrink to roughly 0.6, inside the tolerance of 1.
    world.advanceSeconds(12);
    EXPECT_NEAR(tower->camera()->getPosition().x, target, 1.0f) << "it arrives";
}

// Visits the same tower twice in one campaign. The first visit records the meeting and leaves by
// itself; the second finds that record and waits for a button.
TEST_F(ChampionTowerFlow, TheFirstMeetingLeadsIntoTheEntranceAndALaterVisitOffersTheButtons) {
    data().currentChapter = 3;
    const int id = TomeOfChampions::getGrandChampionID(3);
    // The whole first half rests on this: a champion already met would never trigger the automatic
    // entrance.
    ASSERT_FALSE(data().checkHasFacedGrandChampion(id));
    DoomtrekIntroScene* tower = open();
    ASSERT_NE(tower, nullptr);
    world.advanceSeconds(1.4);
    EXPECT_TRUE(tower->buttons()->isVisible()) << "armed: the buttons come with the header";
    // Added to the 1.4 seconds already run, this puts the clock safely past the moment of the
    // first meeting.
    world.advanceSeconds(DoomtrekIntroScene::FIRST_MEETING_AT);
    EXPECT_TRUE(data().checkHasFacedGrandChampion(id));
    EXPECT_EQ(GlobalVars::get().currentSceneName, SceneNames::LOCAL_CHAMPION_INTRO_SCENE);
    // The global scene name is checked as soon as the change is due, the scene the world really
    // shows only after two more seconds, when the change has had time to finish.
    world.advanceSeconds(2.0);
    EXPECT_EQ(world.currentSceneName(), SceneNames::LOCAL_CHAMPION_INTRO_SCENE);

    tower = open();
    ASSERT_NE(tower, nullptr);
    // Waits a full second beyond the moment at which the first visit left, so staying here is a
    // decision and not just a matter of time.
    world.advanceSeconds(DoomtrekIntroScene::FIRST_MEETING_AT + 1.0);
    EXPECT_EQ(GlobalVars::get().currentSceneName, SceneNames::DOOMTREK_INTRO_SCENE) << "no second entrance by itself";
    EXPECT_TRUE(tower->buttons()->isVisible());
    for (const char* b : {"ButtonShowIntro", "ButtonSkipIntro", "ButtonExit"}) {
        SCOPED_TRACE(b);
        ASSERT_NE(world.findButton(b), nullptr);
        EXPECT_TRUE(world.findButton(b)->isVisibleInTree());
    }
    EXPECT_EQ(world.findButton("ButtonExit")->getText(), engine::tr("RETURN_TO_TOWN"));
    // Taken before leaving, so that any change of the hour on the way back to town would show.
    const int hour = data().currentHour;
    ASSERT_TRUE(world.pressButton("ButtonExit"));
    world.advanceSeconds(0.1);
    EXPECT_EQ(GlobalVars::get().currentSceneName, SceneNames::BATTLE_CARAVAN_SCENE);
    EXPECT_EQ(data().currentHour, hour) << "the portal's hours are not given back";
}

// Two roads to the same fight: with cut-scenes off the tower moves on alone, with them on the
// player presses the skip button. Both must load the chapter's champion as the enemy, set the
// battle type and choose the arena.
TEST_F(ChampionTowerFlow, SkippingOrCutScenesOffLoadTheChampionAndOpenTheArena) {
    struct Row {
        bool cutscenes;
        int chapter;
        const char* arena;
        const char* why;
    };
    const Row rows[] = {
        {false, 2, "ARENA_THE_HALL_OF_CHAMPIONS", "cut-scenes off: straight on"},
        {true, 4, "ARENA_ULTRATUS_ARENA", "the skip button; an automaton champion fights in its own arena"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        SetUp();
        settings().showCutscenes = r.cutscenes;
        data().currentChapter = r.chapter;
        // Keeps the first meeting out of both rows, so the arena is reached by the road under test
        // and not through the entrance scene.
        data().addToGrandChampionsFaced(TomeOfChampions::getGrandChampionID(r.chapter));
        DoomtrekIntroScene* tower = open();
        ASSERT_NE(tower, nullptr);
        if (r.cutscenes) {
            world.advanceSeconds(DoomtrekIntroScene::FIRST_MEETING_AT + 0.5);
            ASSERT_TRUE(world.pressButton("ButtonSkipIntro"));
        } else {
            // With the two frames of open() this makes about 0.43 seconds, just short of the half
            // second after which the tower may move on.
            world.advanceSeconds(0.4);
            EXPECT_EQ(GlobalVars::get().currentSceneName, SceneNames::DOOMTREK_INTRO_SCENE);
            // Half a second, or once the tower's own fade-in is over.
            world.advanceSeconds(game::Transition::FADE_LENGTH);
        }
        EXPECT_EQ(GlobalVars::get().currentSceneName, SceneNames::ARENA_SCENE);
        ASSERT_TRUE(data().enemyGladiatorObject);
        EXPECT_EQ(data().enemyGladiatorObject->championID, TomeOfChampions::getGrandChampionID(r.chapter));
        EXPECT_EQ(data().battleType, GameData::ARENA_CHAMPION_BATTLE);
        EXPECT_EQ(data().arenaName, r.arena);
    }
}

// Shared course of both refusals, always in chapter 6. The obstacle is put in place first, because
// the tower has to meet it while opening. A failed ASSERT here ends only this function, so each
// test calls it as its last step.
void ChampionTowerFlow::expectRefusal(const Refusal& r) {
    data().currentChapter = 6;
    if (r.unarmed) {
        // Called with both values of the flag, so that no weapon stays equipped under either of
        // them.
        data().myGladiatorObject->myInventory->unequipWeapon(false);
        data().myGladiatorObject->myInventory->unequipWeapon(true);
    }
    // Declared outside the block so that the damaged record lasts until the function returns.
    // Inside the block it would be destroyed before the tower opens.
    std::optional<harness::TornChampionRecord> torn;
    if (r.unreadable) {
        torn.emplace(TomeOfChampions::getGrandChampionID(6));
        ASSERT_TRUE(torn->ok());
    }
    engine::LogCapture log;
    DoomtrekIntroScene* tower = open();
    ASSERT_NE(tower, nullptr);
    world.advanceSeconds(1.5);
    game::JEXConfirmationBox* refusal = box(tower);
    ASSERT_NE(refusal, nullptr) << "the reason is on screen";
    EXPECT_EQ(refusal->getHeaderLabel()->getText(), engine::tr(r.heading));
    EXPECT_NE(engine::tr(r.heading), r.heading) << "an English text";
    EXPECT_FALSE(tower->buttons()->isVisible()) << "no road leads on";
    // Runs past the moment of a first meeting. The champion has not been marked as met here, so
    // only the refusal keeps the tower from leaving for the entrance.
    world.advanceSeconds(DoomtrekIntroScene::FIRST_MEETING_AT);
    EXPECT_EQ(GlobalVars::get().currentSceneName, SceneNames::DOOMTREK_INTRO_SCENE) << "no entrance either";
    // Both cases show a box, but only the unreadable record leaves a text in the tower's own
    // refusal field; for the missing weapon it stays empty.
    EXPECT_EQ(tower->refusal.empty(), !r.unreadable);
    ASSERT_TRUE(world.pressButton("ButtonYes"));
    world.advanceSeconds(0.1);
    EXPECT_EQ(GlobalVars::get().currentSceneName, SceneNames::BATTLE_CARAVAN_SCENE);
}

TEST_F(ChampionTowerFlow, NoWeaponIsRefusedOnTheTowerAndLeadsBackToTown) {
    expectRefusal({true, false, "RULE_NO_WEAPON_NO_ENTRY"});
}

TEST_F(ChampionTowerFlow, AnUnreadableChampionRecordIsRefusedOnTheTowerAndLeadsBackToTown) {
    expectRefusal({false, true, "CHAMPION_RECORD_UNREADABLE"});
}

}  // namespace
