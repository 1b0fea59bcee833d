// The versus screen opened headless: from the fight selector's versus button through the intro
// into the arena, the way back out, a champion's intro, and the sides of an online duel.

#include "game/battle/ArenaScene.h"
#include "game/buttons/JEXButton.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/menus/BattleIntroScene.h"
#include "game/panels/EnemyTrivia.h"
#include "game/panels/HeadToHeadCrest.h"
#include "game/panels/VersusHeader.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfChampions.h"

#include "support/CampaignFixture.h"
#include "support/GameWorld.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Translation.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

#include <gtest/gtest.h>

namespace {

using game::BattleIntroScene;
using game::GameData;
using game::GlobalVars;

// A campaign on its first day with the day's five opponents and a player holding a weapon.
class VersusFlow : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, which matters because entry()
    // dereferences the optional opponent list without checking it. The arena and rule are fixed so
    // that results do not depend on the day's draw.
    void SetUp() override {
        harness::startCampaignDayWithOpponents(world);
        ASSERT_TRUE(g().npcGladiatorsData.has_value());
        hero().characterLevel = 3;
        g().arenaName = "ARENA_CLIFFS_OF_CARNAGE";
        g().dailyArenaRules = {"RULE_STANDARD"};
    }
    // The mode lives in a singleton. The duel test restores it at the end of each round, but an
    // assertion that leaves the round early would skip that, and this still runs.
    void TearDown() override { game::GameModes::get().setGameMode(game::GameModes::gameModes::SOLO_CORVALON3); }

    // Looked up afresh on each call, so a test does not hold on to an old object if the game data
    // is replaced.
    GameData& g() { return *GlobalVars::get().gameData; }
    game::GladiatorObject& hero() { return *g().myGladiatorObject; }
    // Slots count from 1 like the selector's buttons: slot 2 reads index 1. A slot of 0 would turn
    // into a huge unsigned index. The returned shared pointer keeps the opponent alive across
    // scene changes.
    std::shared_ptr<game::GladiatorObject> entry(int slot) { return (*g().npcGladiatorsData)[static_cast<std::size_t>(slot - 1)]; }

    // Uses EXPECT because a fatal assertion cannot be used in a function that returns a value;
    // callers assert on the pointer again before using it.
    BattleIntroScene* open() {
        auto* scene = dynamic_cast<BattleIntroScene*>(world.openScene(game::SceneNames::BATTLE_INTRO_SCENE));
        EXPECT_NE(scene, nullptr);
        return scene;
    }
    // Gives null when the running scene is of another type, for instance while the selector is
    // still open.
    BattleIntroScene* current() { return dynamic_cast<BattleIntroScene*>(world.tree().getCurrentScene()); }
    // Accepts null, so a missing button counts as not shown.
    static bool shown(const game::JEXButton* b) { return b != nullptr && b->isVisibleInTree(); }
    static std::string text(const game::VersusHeader* h, std::string_view name) { return h->text(name)->getText(); }
    static std::string bubbleText(const engine::TextureRect* bubble) {
        return bubble->getNode<engine::Label>("Label")->getText();
    }

    harness::GameWorld world;
};

// Follows one opponent by identity: the shared pointer taken from the day's list must turn up in
// the game data, on the versus screen, in the crest and finally in the arena, so a copy made on
// the way would fail.
TEST_F(VersusFlow, ASoloFightGoesFromTheSelectorThroughTheVersusScreenIntoTheArena) {
    world.openScene(game::SceneNames::FIGHT_SELECTOR_SCENE);
    world.advanceSeconds(1.8);
    ASSERT_TRUE(world.pressButton("ButtonGladiator2"));
    world.advanceSeconds(0.8);
    ASSERT_TRUE(world.pressButton("ButtonBeforeBattle"));
    world.advanceSeconds(3);
    ASSERT_EQ(world.currentSceneName(), game::SceneNames::BATTLE_INTRO_SCENE);
    BattleIntroScene* scene = current();
    ASSERT_NE(scene, nullptr);
    const auto opponent = entry(2);
    ASSERT_EQ(g().enemyGladiatorObject, opponent);

    // The screen itself, before the blast.
    EXPECT_EQ(scene->backgroundPath(), "graphics/backgrounds/arena_portraits/arena_portrait" +
                                           std::to_string(g().arenaData.arenaNum) + ".jpg");
    EXPECT_EQ(scene->heroGladiator, scene->slotRig(true)) << "the player stands on the left";
    EXPECT_EQ(scene->heroGladiator->myGladiatorObject, g().myGladiatorObject);
    EXPECT_EQ(scene->enemyGladiator->myGladiatorObject, opponent);
    EXPECT_FALSE(scene->enemyReadyLight()->isVisible()) << "no ready lamp in solo play";
    EXPECT_FALSE(scene->firewall()->isVisible());

    // The intro timeline brings the names, the buttons, the crest and the player's taunt.
    for (int i = 0; i < 600 && !scene->crest()->panelReady; ++i) world.stepFrames(1);
    EXPECT_TRUE(scene->headerShown);
    EXPECT_TRUE(shown(scene->readyButton()));
    EXPECT_TRUE(shown(scene->exitButton())) << "an ordinary fight may be left";
    EXPECT_EQ(scene->readyButton()->getText(), engine::tr("READY"));
    EXPECT_TRUE(scene->header()->isVisible());
    EXPECT_EQ(text(scene->header(), "PlayerMainText"), hero().characterName);
    EXPECT_EQ(text(scene->header(), "EnemyMainText"), opponent->characterName);
    EXPECT_EQ(text(scene->header(), "EnemySubText"), opponent->getCharDetails(true));
    EXPECT_EQ(scene->header()->trivia()->getText(), opponent->triviaQuote);
    EXPECT_EQ(scene->crest()->gObj, g().myGladiatorObject) << "the crest's first fighter is the player";
    EXPECT_EQ(scene->crest()->eObj, opponent);
    EXPECT_TRUE(world.playedSound("LightningStrike"));
    // The taunt comes later than the crest, so the bubbles are read after a further wait.
    world.advanceSeconds(2.5);
    EXPECT_EQ(bubbleText(scene->speechBubbleHero), hero().tauntQuote);
    EXPECT_FALSE(scene->speechBubbleEnemy->isVisible()) << "a computer opponent of an ordinary fight says nothing";
    EXPECT_EQ(bubbleText(scene->speechBubbleEnemy), "");

    // READY twice: the forced end runs once, runs the intro back and opens the arena.
    ASSERT_TRUE(world.pressButton("ButtonToBattle"));
    EXPECT_TRUE(scene->endIntroAlready);
    EXPECT_FALSE(shown(scene->readyButton()));
    EXPECT_FALSE(scene->header()->isVisible());
    // A negative speed means the animation plays backwards; it starts from END_FROM, so the
    // closing does not replay the whole intro.
    EXPECT_LT(scene->introPlayer()->getPlayingSpeed(), 0) << "the intro runs back";
    EXPECT_DOUBLE_EQ(scene->introPlayer()->getCurrentAnimationPosition(), BattleIntroScene::END_FROM);
    // The second request stands for an impatient player. As endIntroAlready is set by now, it must
    // neither restart the closing nor change the scene early, which the check half a second later
    // confirms.
    scene->doForceEndBattleIntro();
    world.advanceSeconds(0.5);
    EXPECT_EQ(world.currentSceneName(), game::SceneNames::BATTLE_INTRO_SCENE);
    world.advanceSeconds(3.5);
    ASSERT_EQ(world.currentSceneName(), game::SceneNames::ARENA_SCENE);
    auto* arena = dynamic_cast<game::ArenaScene*>(world.tree().getCurrentScene());
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->enemyGladiator->myGladiatorObject, opponent) << "the opponent of the versus screen fights";
    EXPECT_EQ(arena->heroGladiator->myGladiatorObject, g().myGladiatorObject);
    // An arena that could not be set up would leave its reason in this string.
    EXPECT_TRUE(arena->setupRefusal.empty());
}

// The portrait is one picture for every hour, so the screen lights it: the small hours are dark,
// however the day began, and a cellar keeps its own light.
TEST_F(VersusFlow, TheBackdropIsLitByTheHourOfTheFight) {
    struct Row {
        int hour;
        const char* arena;
        bool dark;
        const char* why;
    };
    // Hour 4 appears twice with different arenas, so the pair shows that the place, and not just
    // the hour, decides the light.
    const Row rows[] = {
        {4, "ARENA_CLIFFS_OF_CARNAGE", true, "4 am is night"},
        {12, "ARENA_CLIFFS_OF_CARNAGE", false, "midday"},
        {18, "ARENA_CLIFFS_OF_CARNAGE", true, "sunset dims the portrait"},
        {4, "ARENA_THE_INFERNAL_CAVERNS", false, "underground there is no hour"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        // Hour and arena are set before the scene opens, and a new scene is opened for each row.
        g().currentHour = r.hour;
        g().arenaName = r.arena;
        BattleIntroScene* scene = open();
        ASSERT_NE(scene, nullptr);
        world.advanceSeconds(2);
        const engine::Color lit = scene->background()->getModulate();
        // Blue below 0.9 counts as dimmed, and the comparison works both ways: the midday and
        // cavern rows must stay at 0.9 or above.
        EXPECT_EQ(lit.b < 0.9f, r.dark) << lit.r << " " << lit.g << " " << lit.b;
        // Sunset also passes the blue test, so the night row must in addition have its red below
        // 0.5. The cavern row shares the hour but is left out by its dark flag.
        if (r.hour == 4 && r.dark) {
            EXPECT_LT(lit.r, 0.5f) << "night, not a day sky";
        }
    }
}

TEST_F(VersusFlow, ExitFreesTheChosenOpponentAndReturnsToTheHub) {
    // The selected number counts from 1 while the lists count from 0, so selecting 3 clears index
    // 2. The values 0 and 9 lie on either side of the five slots and must leave the list as it
    // was.
    struct Case {
        int selected;
        std::vector<bool> before;
        std::vector<bool> after;
        const char* why;
    };
    const Case cases[] = {
        {3, {false, false, true, false, false}, {false, false, false, false, false}, "the chosen slot is free again"},
        {0, {false, true, false, false, false}, {false, true, false, false, false}, "no slot chosen: nothing changes"},
        {9, {true, true, true, true, true}, {true, true, true, true, true}, "a slot out of range changes nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        g().setupNewGladiatorObject(false);
        g().fightSelectedGladiatorNum = c.selected;
        // Set by hand so that finding it false after the exit shows that leaving cleared it.
        g().inCombat = true;
        hero().todaysFightsArray = c.before;
        BattleIntroScene* scene = open();
        ASSERT_NE(scene, nullptr);
        // The exit button is brought in by the intro, so a press right after opening would come
        // too early.
        world.advanceSeconds(3);
        ASSERT_TRUE(world.pressButton("ButtonExit"));
        // Checked straight after the press, before the scene changes: the slot is freed by the
        // button itself and not by the hub.
        EXPECT_EQ(hero().todaysFightsArray, c.after);
        EXPECT_FALSE(g().inCombat);
        world.advanceSeconds(3);
        EXPECT_EQ(world.currentSceneName(), game::SceneNames::BATTLE_CARAVAN_SCENE) << "the hub, not the selector";
    }
}

// A champion battle differs from an ordinary one in four visible ways: fire, no exit, a
// description in place of the trivia quote, and an opponent who speaks.
TEST_F(VersusFlow, AChampionSpeaksBehindTheFireAndCannotBeLeft) {
    auto champion = std::make_shared<game::GladiatorObject>();
    champion->setIsPlayer(false);
    // A load that yields no result at all is treated like a failed one, so the test stops before
    // it uses a half-filled champion.
    ASSERT_TRUE(game::SaveGamesData::get()
                    .doLoadGladiator(game::TomeOfChampions::XANFAR_THE_HAUNTED, *champion, true)
                    .value_or(false));
    // Opponent and battle type must both be in place before the scene opens, since the
    // announcement and the fire are checked right after opening.
    g().enemyGladiatorObject = champion;
    g().setBattleType(GameData::ARENA_CHAMPION_BATTLE);
    champion->fightsWon = champion->fightsLost = -7;  // a record no fight could leave
    BattleIntroScene* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(world.playedSound("face_the_arena_champion"));
    EXPECT_TRUE(scene->firewall()->isVisible());
    EXPECT_GE(champion->fightsWon, 0) << "the champion invents its fight record";
    EXPECT_GE(champion->fightsLost, 0);
    // The flag stays true once set. Looking after each of 360 frames, six seconds, catches a
    // button that appears briefly during the intro and is hidden again by the end.
    bool exitEverShown = false;
    for (int i = 0; i < 360; ++i) {
        world.stepFrames(1);
        exitEverShown = exitEverShown || shown(scene->exitButton());
    }
    EXPECT_FALSE(exitEverShown);
    EXPECT_TRUE(shown(scene->readyButton()));
    EXPECT_EQ(scene->header()->trivia()->getText(), champion->getChampionDesc());
    EXPECT_TRUE(scene->speechBubbleEnemy->isVisible()) << "a champion answers the taunt";
    EXPECT_EQ(bubbleText(scene->speechBubbleEnemy), champion->tauntQuote);
    ASSERT_TRUE(world.pressButton("ButtonToBattle"));
    world.advanceSeconds(4);
    EXPECT_EQ(world.currentSceneName(), game::SceneNames::ARENA_SCENE);
}

// The challenger stands on the left whoever is looking, so for the challenged player the hero's
// own rig, name and crest place move to the side otherwise used by the enemy.
TEST_F(VersusFlow, OnlineDuelsShowTheChallengerOnTheLeftOnBothMachines) {
    struct Case {
        bool challenged;
        bool bot;
        const char* why;
    };
    const Case cases[] = {
        {false, true, "the challenger against a bot: lamp lit, READY opens the arena"},
        {true, false, "the challenged player sees every pair swapped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Both rounds share one world, so without this the lamp sound of the bot round would still
        // be found in the second.
        world.clearSounds();
        game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
        g().setupNewGladiatorObject(false);
        g().enemyGladiatorObject->isBot = c.bot;
        hero().MP_CHALLENGED = c.challenged;
        BattleIntroScene* scene = open();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(g().dailyArenaRules, std::vector<std::string>{"RULE_STANDARD"});
        // With challenged false this asks for slotRig(true), the left side; with challenged true
        // it asks for slotRig(false), the right.
        EXPECT_EQ(scene->heroGladiator, scene->slotRig(!c.challenged));
        EXPECT_EQ(scene->slotRig(true)->myGladiatorObject, c.challenged ? g().enemyGladiatorObject : g().myGladiatorObject);
        EXPECT_EQ(scene->enemyReadyLight()->isVisible(), true);
        EXPECT_EQ(world.playedSound("harrowind_clink"), c.bot) << "the lamp lights only for the bot";
        world.advanceSeconds(3);
        const std::string you = hero().characterName + "  (" + engine::tr("YOU") + " )";
        EXPECT_EQ(text(scene->header(), c.challenged ? "EnemyMainText" : "PlayerMainText"), you);
        // In the bot round the local player is the challenger, so the bot's name belongs in the
        // enemy field. In the other round that field holds the player's own name.
        if (c.bot) {
            EXPECT_EQ(text(scene->header(), "EnemyMainText"),
                      g().enemyGladiatorObject->characterName + "  ( " + engine::tr("BOT") + " )");
        }
        if (c.challenged) {
            EXPECT_EQ(scene->header()->trivia()->getText(), "");
        }
        EXPECT_EQ(scene->crest()->gObj, c.challenged ? g().enemyGladiatorObject : g().myGladiatorObject);
        ASSERT_TRUE(world.pressButton("ButtonToBattle"));
        // A bot needs no waiting, so the closing starts with the press. Against a person the press
        // just disables the button, and the intro stays open.
        EXPECT_EQ(scene->endIntroAlready, c.bot) << "against a person READY waits for the other side";
        if (!c.bot) {
            EXPECT_TRUE(scene->readyButton()->isDisabled());
        }
        // Cleared along with the mode so that the next round starts from the solo state before it
        // sets its own values.
        hero().MP_CHALLENGED = false;
        game::GameModes::get().setGameMode(game::GameModes::gameModes::SOLO_CORVALON3);
    }
}

}  // namespace
