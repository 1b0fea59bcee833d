// The arena screen opened headless from the current game: the set-up in its order for each
// kind of battle, the refusal of a player without a weapon, a champion that cannot be read,
// and the first turn.

#include "game/battle/ArenaParallax.h"
#include "game/battle/ArenaScene.h"
#include "game/battle/BattleAI.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/buttons/JEXButton.h"
#include "game/panels/D20Dice.h"
#include "game/framework/JEXConfirmationBox.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/panels/BattleSpeechBubble.h"
#include "game/panels/CharacterMiniPanel.h"
#include "game/tomes/TomeOfChampions.h"
#include "game/tomes/TomeOfPalettes.h"
#include "game/tomes/GameModes.h"
#include "game/utils/JEXSoundManager.h"
#include "game/globals/SignalManager.h"

#include "support/ArenaFlowFixture.h"
#include "support/GameWorld.h"
#include "support/TornChampionRecord.h"

#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace {

using game::ArenaScene;
using game::GameData;
using game::GlobalVars;

// A campaign on its first day with a player of level 5 holding a weapon, and the opponent the
// caller asks for.
class ArenaFlow : public ::testing::Test {
protected:
    // Runs before each test as usual, and is also called by hand in the table tests, so that a row
    // starts from a new campaign day and not from what the last battle left.
    void SetUp() override {
        harness::startCampaignDay(world);
    }
    // The pass phrase is global and would otherwise carry over into other tests.
    void TearDown() override { GlobalVars::get().savePassPhrase = phrase; }

    // Looks the game up at every call instead of keeping a reference, so it still points at the
    // current campaign after SetUp has been run again.
    GameData& g() { return *GlobalVars::get().gameData; }

    // Swaps the opponent for the dummy before the scene opens; the set-up then finds a training
    // battle by itself. ASSERT_NE works only in a function returning void, and a failure leaves
    // this helper, not the calling test.
    void trainingDummy() {
        auto dummy = harness::loadTrainingDummy();
        ASSERT_NE(dummy, nullptr) << "the training dummy's record loads";
        g().enemyGladiatorObject = dummy;
    }

    // Reports a scene of the wrong type but still returns null, as ASSERT cannot be used in a
    // function with a result. Callers check the pointer before using it.
    ArenaScene* open() {
        auto* scene = dynamic_cast<ArenaScene*>(world.openScene(game::SceneNames::ARENA_SCENE));
        EXPECT_NE(scene, nullptr);
        return scene;
    }

    harness::GameWorld world;
    // Filled while the fixture is being built, before SetUp starts a campaign, so it holds the
    // phrase as it was beforehand.
    const std::string phrase = GlobalVars::get().savePassPhrase;
};

TEST_F(ArenaFlow, TrainingBattleStartsAtOnceWithThePlayer) {
    trainingDummy();
    // Both counters are read before opening, because the set-up itself raises them. Training adds
    // one to the player's total fights but leaves the day's battles alone.
    const auto fights = g().myGladiatorObject->totalFights;
    const int foughtToday = g().battlesFoughtToday;
    ArenaScene* arena = open();
    ASSERT_NE(arena, nullptr);
    EXPECT_TRUE(arena->setupRefusal.empty());
    EXPECT_TRUE(arena->isTrainingBattle);
    EXPECT_EQ(g().battleType, GameData::TRAINING_DUMMY);
    EXPECT_EQ(g().myGladiatorObject->totalFights, fights + 1);
    EXPECT_EQ(g().battlesFoughtToday, foughtToday) << "training is not one of the day's battles";
    ASSERT_NE(arena->heroGladiator, nullptr);
    ASSERT_NE(arena->enemyGladiator, nullptr);
    EXPECT_EQ(arena->heroGladiator->myGladiatorObject, g().myGladiatorObject);
    EXPECT_EQ(arena->enemyGladiator->myGladiatorObject, g().enemyGladiatorObject);
    // The sign matters as well as the distance: the difference is positive only when the enemy
    // stands to the right of the player.
    EXPECT_EQ(arena->enemyGladiator->getPosition().x - arena->heroGladiator->getPosition().x, 299);
    ASSERT_NE(arena->arenaParallax, nullptr);
    EXPECT_EQ(arena->arenaLeftX, game::ArenaParallax::LEFT_X);
    EXPECT_EQ(arena->arenaRightX, game::ArenaParallax::RIGHT_X);
    ASSERT_NE(arena->getBattleAI(), nullptr);
    EXPECT_TRUE(arena->battleAIReady);
    auto* exit = world.findButton(ArenaScene::BTN_EXIT);
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->isVisible()) << "the player may walk out of training";
    // No roll button is pressed here. After a second the fight must be running by itself, with the
    // player's fighter active.
    world.advanceSeconds(1.0);
    EXPECT_TRUE(arena->getBattleAI()->battleInProgress) << "no dice before training";
    EXPECT_EQ(arena->getBattleAI()->activeGladiator, arena->heroGladiator);
    // Training is fought under the standard rule alone, whatever the day had drawn.
    EXPECT_EQ(g().dailyArenaRules, std::vector<std::string>{"RULE_STANDARD"});
}

// Compared whole with the steps the scene records, so a missing, additional or swapped step fails.
const std::vector<std::string> kSetUpOrder = {"setupArena", "setupRulesPanel", "setupHazards", "setupGladiators",
                                               "setupBattleAI", "setupUI", "setupFX", "setupCameraOptions"};

// Each kind of battle: how its opponent is made, the battle type and screen flag it ends in,
// whether it starts without dice, counts as one of the day's battles and keeps the day's rules.
enum class Opponent { TRAINING, REGULAR, CHAMPION, SIMULACRUM };
struct BattleKind {
    Opponent opponent;
    int battleType;
    bool startsAtOnce;
    bool countsForTheDay;
    bool keepsTheDaysRules;
    const char* why;
};

// All four battles run in the same world, one after another. Each pass starts a new campaign day,
// prepares the opponent, checks the state right after opening, lets the opening play and, where
// there are dice, rolls them.
TEST_F(ArenaFlow, EveryKindOfBattleSetsUpInTheSameOrder) {
    const BattleKind kinds[] = {
        {Opponent::TRAINING, GameData::TRAINING_DUMMY, true, false, false, "training dummy"},
        {Opponent::REGULAR, GameData::REGULAR_BATTLE, false, true, true, "a computer gladiator"},
        {Opponent::CHAMPION, GameData::ARENA_CHAMPION_BATTLE, false, true, true, "the chapter's champion"},
        {Opponent::SIMULACRUM, GameData::SIMULACRUM_BATTLE, true, false, false, "a champion's simulacrum"},
    };
    for (const BattleKind& k : kinds) {
        SCOPED_TRACE(k.why);
        // The first pass repeats what gtest has already done; the later ones need it to shed the
        // previous battle's rules, counters and opponent.
        SetUp();
        // Deliberately not the standard rule, so that rules which were kept can be told from rules
        // which were replaced. First blood also changes the starting distance, checked further
        // down.
        const std::vector<std::string> dayRules = {"RULE_FIRST_BLOOD"};
        g().dailyArenaRules = dayRules;
        // Any arena but the champions' hall would do: the champion's battle has to move to the
        // hall by itself.
        g().arenaName = "ARENA_THE_BONE_PIT";
        // A battle that counts makes this 3; training and the simulacrum must leave it at 2.
        g().battlesFoughtToday = 2;
        if (k.opponent == Opponent::TRAINING) trainingDummy();
        if (k.opponent == Opponent::REGULAR) g().setupNewGladiatorObject(false);
        if (k.opponent == Opponent::CHAMPION || k.opponent == Opponent::SIMULACRUM) {
            g().setupNewGladiatorObject(false);
            g().enemyGladiatorObject->championID = game::TomeOfChampions::XANFAR_THE_HAUNTED;
            g().enemyGladiatorObject->isSimulcrum = k.opponent == Opponent::SIMULACRUM;
            // Only the champion's battle has its type set beforehand. For the simulacrum the
            // set-up must find the type itself, from the opponent's mark.
            if (k.opponent == Opponent::CHAMPION) g().setBattleType(GameData::ARENA_CHAMPION_BATTLE);
        }
        ArenaScene* arena = open();
        ASSERT_NE(arena, nullptr);
        EXPECT_EQ(arena->setupSteps, kSetUpOrder);
        EXPECT_EQ(g().battleType, k.battleType);
        EXPECT_TRUE(g().inCombat);
        EXPECT_EQ(g().getAreaType(), GameData::areaTypes::ARENA);
        EXPECT_EQ(g().battlesFoughtToday, k.countsForTheDay ? 3 : 2);
        EXPECT_EQ(g().dailyArenaRules == dayRules, k.keepsTheDaysRules);
        // The backup must hold the day's rules in every case, also for training and the
        // simulacrum, where the fight itself goes by others.
        EXPECT_EQ(arena->backupRulesArray, dayRules) << "put back when the player leaves";
        if (k.opponent == Opponent::CHAMPION || k.opponent == Opponent::SIMULACRUM) {
            // The opponent's record is replaced by the champion's own, so both its number and the
            // simulacrum mark have to survive the exchange.
            EXPECT_EQ(g().enemyGladiatorObject->championID, game::TomeOfChampions::XANFAR_THE_HAUNTED)
                << "the champion's own record was read";
            EXPECT_EQ(g().enemyGladiatorObject->isSimulcrum, k.opponent == Opponent::SIMULACRUM);
        }
        if (k.opponent == Opponent::SIMULACRUM) {
            EXPECT_EQ(g().enemyGladiatorObject->customSkinShader, game::TomeOfPalettes::PALETTE_HOLOGRAPHIC);
        }
        if (k.opponent == Opponent::CHAMPION) {
            EXPECT_EQ(g().arenaName, "ARENA_THE_HALL_OF_CHAMPIONS");
        }
        const double distance = arena->enemyGladiator->getPosition().x - arena->heroGladiator->getPosition().x;
        // The champion's battle keeps the first blood rule and still starts at 299, so the rule
        // alone does not decide: 598, twice as far, is for the regular battle only.
        EXPECT_EQ(distance, k.keepsTheDaysRules && k.opponent == Opponent::REGULAR ? 598 : 299)
            << "first blood starts the fighters further apart, never in a champion battle";
        // The bubble is looked at after 4 seconds for the other kinds. The champion's case waits
        // another 1.6, so its taunt is read at 5.6 seconds.
        world.advanceSeconds(4.0);
        auto* enemyPanel = dynamic_cast<game::CharacterMiniPanel*>(arena->uiNode("EnemyCharacterMiniPanel"));
        ASSERT_NE(enemyPanel, nullptr);
        game::BattleSpeechBubble* taunt = enemyPanel->getSpeechBubble();
        if (k.opponent == Opponent::CHAMPION) {
            // Two seconds after the intro, the dice already up.
            world.advanceSeconds(1.6);
            ASSERT_FALSE(g().enemyGladiatorObject->tauntQuote.empty());
            EXPECT_TRUE(taunt->isVisible()) << "the champion taunts from its panel";
            EXPECT_EQ(taunt->shownLabel()->getText(), g().enemyGladiatorObject->tauntQuote);
        } else {
            EXPECT_FALSE(taunt->isVisible()) << "only a champion taunts as the battle opens";
        }
        game::BattleAI* ai = arena->getBattleAI();
        // A fight without dice is already running here; one with dice must still be waiting for
        // the roll, so the two flags are opposites.
        EXPECT_EQ(ai->battleInProgress, k.startsAtOnce);
        EXPECT_EQ(arena->rollingDice, !k.startsAtOnce);
        if (!k.startsAtOnce) {
            ASSERT_TRUE(world.pressButton(game::D20Dice::BUTTON_ROLL));
            // Time for the roll to finish and for the first turn to be handed over.
            world.advanceSeconds(1.5);
            EXPECT_FALSE(arena->rollingDice);
            // A champion may end it with its first blow, so the turn count tells.
            EXPECT_GE(ai->turnsPassed, 1) << "the dice hand over the first turn";
        }
        // Called by hand to match the SetUp above, so the pass phrase is back in place before the
        // next row starts.
        TearDown();
        // queueFree only marks the scene for removal, and the frame after it carries that out.
        // Without that frame the next row would open its arena while the old one was still there.
        world.tree().getCurrentScene()->queueFree();
        world.stepFrames(1);
    }
    // Checked once after the loop, since the keys gather over all four battles. They are joined
    // into one string so that a failure names them.
    std::string missing;
    for (const auto& key : engine::translation().missingKeys()) missing += key + " ";
    EXPECT_TRUE(missing.empty()) << "keys without an English text: " << missing;
}

TEST_F(ArenaFlow, APlayerWithoutAWeaponIsRefusedAndNothingIsCounted) {
    // There is a proper opponent, so the missing weapon is the only thing left to refuse.
    g().setupNewGladiatorObject(false);
    // Called with both values so that no weapon stays in either place; the check below makes sure
    // of it.
    g().myGladiatorObject->myInventory->unequipWeapon(false);
    g().myGladiatorObject->myInventory->unequipWeapon(true);
    ASSERT_FALSE(g().myGladiatorObject->myInventory->hasAnyWeaponEquipped());
    const auto fights = g().myGladiatorObject->totalFights;
    const int today = g().battlesFoughtToday;
    ArenaScene* arena = open();
    ASSERT_NE(arena, nullptr);
    EXPECT_TRUE(arena->noWeaponWarningShown);
    EXPECT_EQ(arena->getBattleAI(), nullptr);
    // Not a single step was recorded: the refusal comes before the set-up begins, which is why the
    // counters and the battle type are untouched.
    EXPECT_TRUE(arena->setupSteps.empty());
    EXPECT_EQ(g().myGladiatorObject->totalFights, fights);
    EXPECT_EQ(g().battlesFoughtToday, today);
    EXPECT_EQ(g().battleType, GameData::NO_BATTLE);
    auto* box = arena->findChild<game::JEXConfirmationBox>(game::JEXConfirmationBox::SCENE_NAME);
    ASSERT_NE(box, nullptr);
    world.advanceSeconds(3.0);
    // The answer is given by emitting the signal directly, without looking for a button in the
    // box. The change of scene then gets a second to take place.
    game::SignalManager::get().confirmPrompt.emit();
    world.advanceSeconds(1.0);
    EXPECT_EQ(world.currentSceneName(), game::SceneNames::CAMPFIRE_SCENE) << "the answer leads to the campfire";
}

// The champion named by the opponent's record is read only when it is a champion of the
// ladder; a failed read ends the set-up with its reason on screen, not with an empty opponent.
TEST_F(ArenaFlow, AnOpponentsChampionNumberIsCheckedAndAFailedReadEndsTheSetUp) {
    struct Row {
        std::int64_t championID;
        bool breakTheFiles;
        bool refused;
        const char* why;
    };
    // The two ends of the ladder must pass and the number just after the last must not. Zero means
    // no champion and is no error. The last row has a valid number but a damaged record, so it
    // reaches the failed read and not the range check.
    const Row rows[] = {
        {game::TomeOfChampions::THE_FEARFUL_PRISONER, false, false, "the first champion of the ladder"},
        {game::TomeOfChampions::ULTRATUS_OMEGA, false, false, "the last one"},
        {game::TomeOfChampions::ULTRATUS_OMEGA + 1, false, true, "past the ladder: no such file may be read"},
        {987654321, false, true, "a far number"},
        {0, false, false, "no champion at all: a computer gladiator"},
        {game::TomeOfChampions::SIR_GALDOVIN, true, true, "a champion whose file cannot be read"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        SetUp();
        g().setupNewGladiatorObject(false);
        // Kept to tell by identity whether the set-up put another object in the opponent's place.
        auto before = g().enemyGladiatorObject;
        before->championID = r.championID;
        g().setBattleType(GameData::ARENA_CHAMPION_BATTLE);
        // Stays empty for rows whose files are to be readable. Where it is needed it must be made
        // before open, so that the read meets the damaged record.
        std::optional<harness::TornChampionRecord> torn;
        if (r.breakTheFiles) {
            torn.emplace(r.championID);
            ASSERT_TRUE(torn->ok());
        }
        const auto fights = g().myGladiatorObject->totalFights;
        // Starts listening before the scene opens, as the message is written during the set-up.
        engine::LogCapture log;
        ArenaScene* arena = open();
        ASSERT_NE(arena, nullptr);
        if (r.refused) {
            EXPECT_EQ(arena->setupRefusal, ArenaScene::CHAMPION_RECORD_UNREADABLE);
            EXPECT_EQ(g().enemyGladiatorObject, before) << "the opponent stays as it was";
            EXPECT_EQ(arena->getBattleAI(), nullptr) << "no fight against an empty opponent";
            EXPECT_EQ(g().myGladiatorObject->totalFights, fights);
            EXPECT_TRUE(log.contains("cannot begin"));
            auto* box = arena->findChild<game::JEXConfirmationBox>(game::JEXConfirmationBox::SCENE_NAME);
            ASSERT_NE(box, nullptr) << "the reason is shown on screen";
            // A text equal to its own key would mean that the player is shown the bare key and not
            // a reason.
            EXPECT_NE(engine::tr(ArenaScene::CHAMPION_RECORD_UNREADABLE), ArenaScene::CHAMPION_RECORD_UNREADABLE);
        } else {
            EXPECT_TRUE(arena->setupRefusal.empty());
            ASSERT_NE(arena->getBattleAI(), nullptr);
            EXPECT_EQ(g().enemyGladiatorObject->championID, r.championID);
            // With number 0 both sides are false: the same object must still be there. With any
            // champion's number both are true, as the record read from the file is a new object.
            EXPECT_EQ(g().enemyGladiatorObject != before, r.championID != 0) << "a champion is read from its file";
            EXPECT_EQ(g().myGladiatorObject->totalFights, fights + 1);
        }
        // Ended before the tear-down, so that the damaged record belongs to this row alone.
        torn.reset();
        TearDown();
        world.tree().getCurrentScene()->queueFree();
        world.stepFrames(1);
    }
}

// The logo and announcer open the day's first battle and every champion battle; the music
// follows the player's victories in this arena, and champion battles keep theirs.
TEST_F(ArenaFlow, IntroAndMusicFollowTheDayAndTheVictoriesHere) {
    struct Row {
        int victoriesHere;
        int foughtBefore;
        bool champion;
        bool intro;
        int track;  // index into the arena's three tracks; -1: the music is left alone
        const char* why;
    };
    // Six is both even and a multiple of three and gets the third track, so the test for three
    // comes before the one for even. Zero counts as a multiple of three too. The champion's row
    // has four battles behind it, so its intro cannot come from being the day's first.
    const Row rows[] = {
        {0, 0, false, true, 2, "the day's first battle, no victory yet: the third track"},
        {3, 1, false, false, 2, "the second battle: no intro; a multiple of three"},
        {6, 1, false, false, 2, "six"},
        {2, 1, false, false, 1, "even: the second track"},
        {4, 1, false, false, 1, "four"},
        {1, 1, false, false, 0, "odd: the first track"},
        {5, 1, false, false, 0, "five"},
        {1, 4, true, true, -1, "a champion battle always has its intro and keeps its music"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        SetUp();
        g().arenaName = "ARENA_CLIFFS_OF_CARNAGE";
        g().dailyArenaRules = {"RULE_STANDARD"};
        g().currentVictoriesHere = r.victoriesHere;
        g().battlesFoughtToday = r.foughtBefore;
        g().setupNewGladiatorObject(false);
        if (r.champion) {
            g().enemyGladiatorObject->championID = game::TomeOfChampions::THE_FEARFUL_PRISONER;
            g().setBattleType(GameData::ARENA_CHAMPION_BATTLE);
        }
        // Cleared so that a theme found later was started by this battle. For the champion's row,
        // a name that is still empty proves that the music was not changed.
        game::JEXSoundManager::get().currentMusicThemeName.clear();
        world.clearSounds();
        ArenaScene* arena = open();
        ASSERT_NE(arena, nullptr);
        // The logo sounds early and is checked after half a second; the theme is read only after
        // four seconds in all.
        world.advanceSeconds(0.5);
        EXPECT_EQ(world.playedSound("logo_appears_scifi"), r.intro);
        world.advanceSeconds(3.5);
        const std::string theme = game::JEXSoundManager::get().currentMusicThemeName;
        if (r.track < 0) {
            EXPECT_TRUE(theme.empty()) << theme;
        } else {
            // A track number beyond the arena's list makes at() throw instead of reading past its
            // end.
            EXPECT_EQ(theme, arena->arenaData.musicTrack.at(static_cast<std::size_t>(r.track)));
        }
        EXPECT_TRUE(world.playedSound("battleUI_appears"));
        world.tree().getCurrentScene()->queueFree();
        world.stepFrames(1);
    }
}

// The clock stands at 12 in every row. Chapter 13 must turn it to 18 and chapter 24 to 21, while
// chapter 5 leaves it alone. The hour is read from the game data, so the set-up changes the
// campaign's own clock and not just the look of the arena.
TEST_F(ArenaFlow, SomeChaptersAreFoughtAtTheirOwnHour) {
    struct Row {
        int chapter;
        int hour;
        const char* why;
    };
    for (const Row r : {Row{13, 18, "the sunset hour plus one"}, Row{24, 21, "the late hour plus one"},
                        Row{5, 12, "others keep the clock"}}) {
        SCOPED_TRACE(r.why);
        SetUp();
        g().currentChapter = r.chapter;
        g().currentHour = 12;
        g().setupNewGladiatorObject(false);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(g().currentHour, r.hour) << "and it stays so afterwards";
        world.tree().getCurrentScene()->queueFree();
        world.stepFrames(1);
    }
}

// In the multiplayer mode the challenger fights from the left on both screens; a bot is no
// person, so its fight plays as a solo one (no heckles) but keeps the mode's single rule.
TEST_F(ArenaFlow, MultiplayerSidesAndBotFights) {
    struct Row {
        bool bot;
        bool challenged;
        bool multiplayerBattle;
        bool heroOnTheRight;
        const char* why;
    };
    const Row rows[] = {
        {false, false, true, false, "the challenger stands on the left"},
        {false, true, true, true, "the challenged player fights from the right"},
        {true, true, false, false, "a bot fight is played like a solo one"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        SetUp();
        // The mode is global and not part of the fixture, so it is set for each row and put back
        // after the loop.
        game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
        // Two rules, neither of them the standard one, so the single rule found later must have
        // replaced them.
        g().dailyArenaRules = {"RULE_FIRST_BLOOD", "RULE_SPIKES"};
        g().setupNewGladiatorObject(false);
        g().enemyGladiatorObject->isBot = r.bot;
        g().myGladiatorObject->MP_CHALLENGED = r.challenged;
        ArenaScene* arena = open();
        ASSERT_NE(arena, nullptr);
        EXPECT_EQ(arena->botFight, r.bot);
        EXPECT_EQ(arena->checkIsMultiplayer(), r.multiplayerBattle);
        // False for the bot as well: its fight plays like a solo one, but this flag still follows
        // the game mode.
        EXPECT_FALSE(arena->singlePlayerFight);
        EXPECT_EQ(g().dailyArenaRules, std::vector<std::string>{"RULE_STANDARD"}) << "the mode's one rule";
        const float hx = arena->heroGladiator->getPosition().x, ex = arena->enemyGladiator->getPosition().x;
        EXPECT_EQ(hx > ex, r.heroOnTheRight);
        // Changing sides moves only the positions. The fighter called hero remains the local
        // player's, even when it stands on the right.
        EXPECT_EQ(arena->heroGladiator->myGladiatorObject, g().myGladiatorObject);
        // Two people start 598 apart, a bot fight at the usual 299. The absolute value is needed
        // because the player may be on either side.
        EXPECT_EQ(std::abs(hx - ex), r.multiplayerBattle ? 598 : 299);
        // The panel is asked for in every row, so a hidden panel in the bot's fight shows that the
        // request was turned down.
        arena->doShowHecklePanel(true);
        EXPECT_EQ(arena->uiNode("HecklePanel")->isVisible(), r.multiplayerBattle) << "only a person can be heckled";
        world.tree().getCurrentScene()->queueFree();
        world.stepFrames(1);
    }
    // Back to solo, so that tests run after this one do not open their arenas in multiplayer.
    game::GameModes::get().setGameMode(game::GameModes::gameModes::SOLO_CORVALON3);
}

// A whole battle on the screen, against an archer: every shot lands through the screen's
// projectile service and every round ends, so the battle reaches its end.
TEST_F(ArenaFlow, ABattleAgainstAnArcherRunsToItsEnd) {
    g().setupNewGladiatorObject(false);
    auto& enemy = *g().enemyGladiatorObject;
    // The weapon is put into the inventory first and then equipped by its number. The check after
    // it makes sure that the opponent really holds a bow, since a fight hand to hand would prove
    // nothing about projectiles.
    enemy.myInventory->addItemToInventoryByID(10401);
    enemy.myInventory->equipWeaponByID(10401, false);
    ASSERT_EQ(enemy.myInventory->getCurrentWeaponType(), "bow");
    g().dailyArenaRules = {"RULE_STANDARD"};
    // Not the day's first battle, so no intro delays the dice and one second is enough before the
    // roll.
    g().battlesFoughtToday = 3;
    ArenaScene* arena = open();
    ASSERT_NE(arena, nullptr);
    world.advanceSeconds(1.0);
    ASSERT_TRUE(world.pressButton(game::D20Dice::BUTTON_ROLL));
    int landings = 0;
    // The handler writes to a local variable through a reference, while SignalManager lives on
    // after the test. It is therefore disconnected at the end, before landings goes out of scope.
    auto counter = game::SignalManager::get().projectileHitSomething.connect(
        [&landings](game::Gladiator*, bool, bool, std::shared_ptr<game::InventoryItem>) { ++landings; });
    int frames = 0;
    // Runs in batches of 30 frames and looks at the bar after each batch. The limit of 200000
    // frames makes a battle that gets stuck fail with its turn count instead of running for ever.
    while (!arena->battleIsOver && frames < 200000) {
        world.stepFrames(30);
        frames += 30;
        // The player's rounds wait for a command on the bar: the player keeps its distance.
        if (arena->buttonsShowing()) world.pressButton("REST");
    }
    EXPECT_TRUE(arena->battleIsOver) << "after " << frames << " frames, turn " << arena->getBattleAI()->turnsPassed;
    EXPECT_NE(arena->winner, nullptr);
    EXPECT_GT(landings, 0) << "the archer shot";
    counter.disconnect();
}

}  // namespace
