/*
 * Runs the fighter panel and its parts in a game world without a window: stat bars, time bar,
 * armour areas, team mate panel, speech bubble and bonus mark, then saving a fighter to disk. Most
 * tests bind a fighter record to a widget, change the record directly, step frames or seconds and
 * read what is shown, so the widgets must pick changes up from the shared record. The save tests
 * use a second fixture with a scene and a screen of its own. Settings, game mode and signals are
 * global, so tests set what they depend on before acting.
 */
#include "game/panels/CharacterMiniPanel.h"

#include "../characters/GladiatorTestWorld.h"

#include "game/buttons/JEXButton.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/menus/GameScene.h"
#include "game/framework/Transition.h"
#include "game/utils/JEXUtils.h"
#include "game/panels/ArmourAreas.h"
#include "game/panels/BattleSpeechBubble.h"
#include "game/panels/MiniBar.h"
#include "game/misc/NotificationPopup.h"
#include "game/panels/TeamMatePanel.h"
#include "game/panels/TimeLeftBar.h"
#include "support/FileSizeLimit.h"
#include "support/GameWorld.h"
#include "support/HeadlessRenderer.h"

#include "engine/core/Files.h"
#include "engine/core/Translation.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/NinePatchRect.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextureRect.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using game::CharacterMiniPanel;
using game::GladiatorObject;
using game::MiniBar;

// World, player and opponent for the widget tests. Widgets are added under the world's root, which
// owns them; tests hold plain pointers.
class FighterPanels : public game::test::GladiatorTestWorld {
protected:
    void SetUp() override {
        // Has to run first: makePlayer, makeRecord and the game data used below come from the base
        // fixture.
        GladiatorTestWorld::SetUp();
        // Tests below compare shown words such as "Select your move", so the shipped translations
        // are loaded for each test.
        engine::translation().loadFolder(engine::resourcesDir() / "translations");
        player = makePlayer();
        player->characterName = "Hero";
        enemy = makeRecord();
        enemy->characterName = "Enemy";
        // Test and game data refer to the same record, so a change made through either is seen by
        // both.
        game->enemyGladiatorObject = enemy;
    }

    // Creates a panel and hands it to the root. The settings run before the panel joins the tree,
    // so side and hero flags are in place by the time it does.
    CharacterMiniPanel* addPanel(const std::function<void(CharacterMiniPanel&)>& settings = {}) {
        auto panel = std::make_unique<CharacterMiniPanel>();
        // An empty std::function throws when called, so the default argument is tested first and
        // leaves the panel as constructed.
        if (settings) settings(*panel);
        return world->root().addChild(std::move(panel));
    }

    // Also serves widgets that are not bars, such as ArmourAreas and TeamMatePanel. The root takes
    // ownership, and the returned pointer is good until the widget is freed.
    template <class Bar>
    Bar* addBar(std::unique_ptr<Bar> bar) {
        return world->root().addChild(std::move(bar));
    }

    std::shared_ptr<GladiatorObject> player;
    std::shared_ptr<GladiatorObject> enemy;
};

// --- the stat bars ---

TEST_F(FighterPanels, BarsShowChangesOnlyAfterTheFirstReading) {
    // Each row takes a first reading, changes the record, looks one frame later and again after
    // 1.2 seconds. This separates three things: the text of the moment, the target set at once,
    // and the fill that moves towards it.
    struct Case {
        std::string kind;
        bool mini;
        bool animated;
        std::function<void(GladiatorObject&)> change;
        std::string textAfter;  // the bar's text right after the change
        double fillTarget;
        const char* why;
    };
    // Changes are measured from the baseline set in the loop: health 100 of 100, essence 50 of
    // 100, armour 50 of 80. So essence 62 reads "+12". Health 112 of 100 is held to the maximum
    // and reads "100 / 100", with no plus.
    const Case cases[] = {
        {"health", false, true, [](GladiatorObject& g) { g.currentHealth = 60; }, "-40", 60, "a loss shows its size"},
        {"health", false, true, [](GladiatorObject& g) { g.currentHealth = 112; g.maxHealth = 100; }, "100 / 100", 100,
         "above the maximum shows the maximum"},
        {"essence", false, true, [](GladiatorObject& g) { g.currentEssence = 62; }, "+12", 62, "a gain shows a plus"},
        {"health", false, false, [](GladiatorObject& g) { g.currentHealth = 60; }, "60 / 100", 60,
         "without animated bars no change text"},
        {"health", true, true, [](GladiatorObject& g) { g.currentHealth = 60; }, "", 60, "a mini bar writes nothing"},
        {"health", true, true, [](GladiatorObject& g) { g.isDead = true; }, "0 / 100", 0,
         "a dead fighter's health reads 0, even on a mini bar"},
        {"armour", false, true, [](GladiatorObject& g) { g.currentArmourTotal = 30; }, "50", 30,
         "armour never shows a change, only its value after the second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new record per row, so a change such as isDead does not carry over into the next one.
        auto g = std::make_shared<GladiatorObject>();
        g->maxHealth = g->currentHealth = 100;
        g->maxEssence = 100;
        g->currentEssence = 50;
        g->maxArmourTotal = 80;
        g->currentArmourTotal = 50;
        // Set before the bar is built, so the bar runs under the row's setting from its first
        // reading.
        game::GlobalVars::get().settings().doAnimatedUI = c.animated;
        MiniBar* bar = addBar(std::make_unique<MiniBar>(c.kind, c.mini));
        bar->initBar(g);
        world->stepFrames(1);
        const std::string first = bar->getStatText()->getText();
        // A sign here would mean the step from "never read" to the first value had been taken for
        // a gain or loss. Mini bars are left out because they normally write nothing.
        if (!c.mini) {
            EXPECT_EQ(first.find_first_of("+-"), std::string::npos) << "the first reading is a value: " << first;
        }
        c.change(*g);
        world->stepFrames(1);
        // Armour is compared with the text read before the change, because it holds its old value
        // for the first second.
        EXPECT_EQ(bar->getStatText()->getText(), c.kind == "armour" ? first : c.textAfter);
        EXPECT_EQ(bar->fillTarget(), c.fillTarget);
        // Longer than the second for which a change such as "-40" stays up, so the plain value
        // must be back and the fill at rest.
        world->advanceSeconds(1.2);
        if (c.kind == "armour") {
            EXPECT_EQ(bar->getStatText()->getText(), "30");
        } else if (!c.mini) {
            EXPECT_EQ(bar->getStatText()->getText().find_first_of("+-"), std::string::npos) << "a second later the value";
        }
        EXPECT_NEAR(bar->getFill()->getValue(), c.fillTarget, 1e-6) << "the fill has caught up";
        bar->queueFree();
        // Gives the queued removal a frame to happen before the next row adds its bar.
        world->stepFrames(1);
    }
}

TEST_F(FighterPanels, SpiritBarRunsBothWaysAndFlashesOnItsFirstReading) {
    auto g = std::make_shared<GladiatorObject>();
    g->maxSpirit = 100;
    g->currentSpirit = 0;
    MiniBar* bar = addBar(std::make_unique<MiniBar>("spirit"));
    bar->initBar(g);
    EXPECT_EQ(bar->lastAnimation(), "FlashStressed") << "the never-read marker counts as lower";
    // The scale runs from minus the maximum, so a spirit of 0 sits in the middle and not at the
    // empty end.
    EXPECT_EQ(bar->getFill()->getMin(), -100);
    EXPECT_DOUBLE_EQ(bar->frequencyX, 1.0);
    world->stepFrames(1);
    g->currentSpirit = -100;
    world->stepFrames(1);
    EXPECT_EQ(bar->lastAnimation(), "FlashInspired") << "falling spirit plays the inspired flash, as the game pairs them";
    // The frequency grows with the distance travelled from the calm reading: 1.0 at spirit 0, 5.0
    // at -100.
    EXPECT_DOUBLE_EQ(bar->frequencyX, 5.0);
    bar->doSpiritText();
    EXPECT_EQ(bar->getSpiritText()->getText(), "Stressed");
    EXPECT_TRUE(game::SignalManager::get().hasToolTip(bar));
}

TEST_F(FighterPanels, HealthBarFreezesWhileTheBattleIsOver) {
    auto g = std::make_shared<GladiatorObject>();
    g->maxHealth = g->currentHealth = 100;
    MiniBar* bar = addBar(std::make_unique<MiniBar>("health"));
    bar->initBar(g);
    world->stepFrames(1);
    // The bar learns of the end through this global signal. The record itself goes on changing,
    // which is what the freeze has to hide.
    game::SignalManager::get().doBattleOver.emit();
    g->currentHealth = 10;
    // Long enough for a change text to come and go, so an unchanged "100 / 100" means the loss was
    // not picked up, rather than merely delayed.
    world->advanceSeconds(1.5);
    EXPECT_EQ(bar->getStatText()->getText(), "100 / 100");
    // No second change is made: after resuming, the bar has to find the missed 10 by itself.
    game::SignalManager::get().doBattleResume.emit();
    world->advanceSeconds(1.5);
    EXPECT_EQ(bar->getStatText()->getText(), "10 / 100");
}

// The maximum is taken once, so the bar drains against a fixed scale even if the record's maximum
// changes during the move.
TEST_F(FighterPanels, TimeLeftBarKeepsItsFirstMaximumAndVanishesAtZero) {
    auto g = std::make_shared<GladiatorObject>();
    g->maxTimeLeftToMakeMove = 1200;
    g->currentTimeLeftToMakeMove = 600;
    auto* bar = addBar(std::make_unique<game::TimeLeftBar>());
    bar->initBar(g);
    EXPECT_FALSE(bar->isVisible()) << "bound but hidden";
    EXPECT_EQ(bar->getStatText()->getText(), "Select your move");
    bar->showBar(true);
    // Lowered below the 600 still left. A bar that read it again would report a maximum of 300 and
    // look full instead of half full.
    g->maxTimeLeftToMakeMove = 300;
    world->stepFrames(1);
    EXPECT_EQ(bar->getFill()->getMax(), 1200);
    EXPECT_EQ(bar->getFill()->getValue(), 600);
    EXPECT_TRUE(bar->getFill()->isVisible());
    // Zero hides the fill and the text, not just the length of the bar.
    g->currentTimeLeftToMakeMove = 0;
    world->stepFrames(1);
    EXPECT_FALSE(bar->getFill()->isVisible());
    EXPECT_FALSE(bar->getStatText()->isVisible());
}

TEST_F(FighterPanels, ArmourAreasTintByWholePercent) {
    struct Case {
        double current, max;
        bool visible;
        std::optional<engine::Color> tint;  // none: the previous tint stays
        const char* why;
    };
    // The grey and orange parts are written as n / 255 because colours are stored as floats from 0
    // to 1.
    const engine::Color white{1, 1, 1, 1}, smoke{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1}, yellow{1, 1, 0, 1},
        orange{1, 165 / 255.0f, 0, 1}, red{1, 0, 0, 1};
    // The rows sit on both sides of each limit at 75, 50 and 25. Their order matters: 0.4 % rounds
    // to 0 and sets no tint, so the area keeps the red left by the 1 % row while still being
    // visible. Visibility thus follows the raw amount, not the rounded percentage.
    const Case cases[] = {
        {100, 100, true, white, "whole"},          {99, 100, true, smoke, "99 %"},
        {75, 100, true, smoke, "75 %"},            {74, 100, true, yellow, "74 %"},
        {50, 100, true, yellow, "50 %"},           {49, 100, true, orange, "49 %"},
        {25, 100, true, orange, "25 %"},           {24, 100, true, red, "24 %"},
        {1, 100, true, red, "1 %"},                {0.4, 100, true, std::nullopt, "under half a percent: tint stays"},
        {0, 100, false, std::nullopt, "nothing left: hidden"},
    };
    auto g = std::make_shared<GladiatorObject>();
    g->maxArmourHead = 100;
    g->currentArmourHead = 60;
    auto* areas = addBar(std::make_unique<game::ArmourAreas>());
    areas->initBar(g);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Taken before the change, as the expected colour for rows that leave the tint alone.
        const engine::Color before = areas->getArea(0)->getModulate();
        g->currentArmourHead = c.current;
        g->maxArmourHead = c.max;
        world->stepFrames(1);
        EXPECT_EQ(areas->getArea(0)->isVisible(), c.visible);
        const engine::Color shown = areas->getArea(0)->getModulate();
        const engine::Color want = c.tint.value_or(before);
        // Compared with a tolerance because the parts are floats. Alpha is not compared.
        EXPECT_NEAR(shown.r, want.r, 1e-4);
        EXPECT_NEAR(shown.g, want.g, 1e-4);
        EXPECT_NEAR(shown.b, want.b, 1e-4);
    }
}

TEST_F(FighterPanels, TeamMatePanelMarksTheDeadAndCanBeForcedAway) {
    auto* panel = addBar(std::make_unique<game::TeamMatePanel>());
    auto partner = makeRecord();
    partner->characterName = "Partner";
    partner->isDead = true;
    panel->setupPanel(partner, true);
    EXPECT_TRUE(panel->isVisible());
    // The expectation asks checkIsDead rather than relying on the flag set above, and takes the
    // word from the translation table, so it follows both.
    EXPECT_EQ(panel->getNameText()->getText(), partner->checkIsDead() ? "Partner [ " + engine::tr("DEAD") + " ]" : "Partner");
    panel->forceInvisible();
    // An ordinary show() must not undo forceInvisible, even once a frame has passed.
    panel->show();
    world->stepFrames(1);
    EXPECT_FALSE(panel->isVisible()) << "forced away for the rest of the screen";
}

// --- the fighter panel ---

TEST_F(FighterPanels, PanelTextsFromTheRecord) {
    // onLeft drives the side, the hero flag, the alignment sign and the subclass together, so each
    // row describes a whole side of the battle screen.
    struct Case {
        std::string name;
        bool onLeft;
        bool bot;
        int fontSize;
        const char* subclass;
        const char* why;
    };
    const Case cases[] = {
        {"Abcdefghijklmnopqr", true, false, 24, "", "18 characters keep the default size"},
        {"Abcdefghijklmnopqrs", false, true, 20, "MAN_AT_ARMS", "19 characters are drawn smaller; a long title"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CharacterMiniPanel* panel = addPanel([&c](CharacterMiniPanel& p) {
            p.panelOnLeft = c.onLeft;
            p.isHeroPanel = c.onLeft;
            p.showHealthPanel = true;
        });
        // Both rows reuse the same record, so each field the panel reads is set again, and before
        // setup_panel fills the texts.
        enemy->characterName = c.name;
        enemy->isBot = c.bot;
        // The sign matters to the title: -30 on the right leads with "Evil ", while 30 on the left
        // has no such prefix.
        enemy->alignmentValue = c.onLeft ? 30 : -30;
        enemy->setCharacterClass("WARRIOR", c.subclass);
        panel->setup_panel(enemy);
        EXPECT_EQ(panel->getNameText()->getText(), c.name);
        EXPECT_EQ(panel->getNameText()->getFontStyle().size, c.fontSize);
        const std::string title = panel->getTitleText()->getText();
        EXPECT_EQ(title.ends_with(" [ Bot ]"), c.bot) << title;
        EXPECT_EQ(title.starts_with("Evil "), !c.onLeft) << "the opponent's side leads with the alignment: " << title;
        // The minimum size is the room the text needs, so this fails when a long title would run
        // past its space. The next check pins the label's own width, which stays the same however
        // short the title is.
        EXPECT_LE(panel->getTitleText()->getMinimumSize().x, CharacterMiniPanel::HEADER_TEXT_WIDTH)
            << "the title fits between the portrait and the dice: " << title;
        EXPECT_EQ(panel->getTitleText()->getSize().x, CharacterMiniPanel::HEADER_TEXT_WIDTH);
        EXPECT_EQ(panel->label("AlignmentText")->getText(), std::to_string(enemy->alignmentValue));
        EXPECT_EQ(panel->label("CharacterLevel")->getText(), std::to_string(enemy->characterLevel));
        EXPECT_EQ(panel->findChild<engine::Control>("SavePortrait")->getPosition().x > 200, !c.onLeft)
            << "mirrored layout on the right: the portrait on the outer side";
        // The shared reference has to lead to the player's panel. An opponent's panel that
        // registered would redirect whoever uses it.
        EXPECT_EQ(game::GlobalVars::get().characterMiniPanel.get() == panel, c.onLeft) << "only a hero panel registers";
        panel->queueFree();
        world->stepFrames(1);
    }
}

TEST_F(FighterPanels, FightRecordAndPotionPictures) {
    // The spaces go once a count reaches four digits, whatever the total length: "1000 - 3" would
    // be shorter than "999 - 999" and is still written tight.
    EXPECT_EQ(CharacterMiniPanel::fightRecordText(999, 999), "999 - 999");
    EXPECT_EQ(CharacterMiniPanel::fightRecordText(1000, 3), "1000-3");
    struct Case {
        double health;
        int picture;
    };
    // The percentage is rounded first and then lowered to a picture step. 79.5 rounds to 80 and
    // gets picture 80; 79.4 rounds to 79 and falls to 60. A plain cut to whole numbers would give
    // 60 for both.
    const Case cases[] = {{100, 100}, {79.5, 80}, {79.4, 60}, {40, 40}, {19, 0}, {0, 0}};
    CharacterMiniPanel* panel = addPanel();
    panel->setup_panel(player);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        player->maxHealth = 100;
        player->currentHealth = c.health;
        // Refreshes the summary at once, without waiting for a frame.
        panel->updateSummaryPanel();
        EXPECT_EQ(CharacterMiniPanel::potionPicture(static_cast<int>(game::JEXUtils::getPercent(c.health, 100))),
                  "graphics/ui/misc/health_potion_big_" + std::to_string(c.picture) + ".png");
        ASSERT_TRUE(panel->getPotion()->getTexture() != nullptr);
    }
    player->fightsWon = 12;
    player->fightsLost = 3;
    // The fight counts were changed after setup, so the panel is told to read them again.
    panel->updatePanel();
    EXPECT_EQ(panel->label("FightRecord")->getText(), "12 - 3");
}

TEST_F(FighterPanels, DiceHighlightAndInfoButton) {
    // The current scene is global state, so it is named before the panel is set up.
    game::GlobalVars::get().currentSceneName = std::string(game::SceneNames::ARENA_SCENE);
    CharacterMiniPanel* panel = addPanel([](CharacterMiniPanel& p) { p.showHealthPanel = true; });
    panel->setup_panel(player);
    EXPECT_FALSE(panel->getDice()->isVisible());
    panel->showDice(true, 42, true);
    EXPECT_TRUE(panel->getDice()->isVisible());
    EXPECT_EQ(panel->label("DiceRoll")->getText(), "42");
    // The picture is recognised by part of its file name, which leaves its folder free to change.
    // The header checks below do the same with their colour names.
    EXPECT_EQ(panel->getDice()->getTexture()->path().find("d20small_bad") != std::string::npos, true);
    EXPECT_EQ(panel->lastAnimation(), "DiceRoll");
    panel->showCombatSelectedHighlight(true);
    EXPECT_NE(panel->getHeaderBox()->getTexture()->path().find("orange"), std::string::npos);
    panel->showCombatSelectedHighlight(false);
    EXPECT_NE(panel->getHeaderBox()->getTexture()->path().find("royalblue"), std::string::npos);

    EXPECT_TRUE(panel->getInfoButton()->isVisible()) << "the player's own panel";
    EXPECT_EQ(panel->getInfoButton()->getText(), "Info");
    game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
    // Asks for the panel to be enabled again in the new mode. The button must stay hidden even
    // though the argument is true.
    panel->set_panel_enabled(true);
    EXPECT_FALSE(panel->getInfoButton()->isVisible()) << "hidden in an online battle";
}

// --- the speech bubble and the special-bonus mark ---

TEST_F(FighterPanels, SpeechBubbleSaysTheFirstLineOnItsSide) {
    using game::BattleSpeechBubble;
    // The hero flag also picks the side, so a bubble is tested in its plain and mirrored form, and
    // once with the request to stay.
    struct Case {
        bool heroPanel;
        bool stayVisible;
        const char* why;
    };
    const Case cases[] = {
        {true, false, "the player's bubble fades after its few seconds"},
        {false, false, "the opponent's bubble, mirrored, with its own label"},
        {false, true, "a bubble told to stay stays"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CharacterMiniPanel* panel = addPanel([&](CharacterMiniPanel& p) {
            p.isHeroPanel = c.heroPanel;
            p.panelOnLeft = c.heroPanel;
        });
        // The bubble is fetched after the panel has had a frame in the tree.
        world->stepFrames(1);
        BattleSpeechBubble* bubble = panel->getSpeechBubble();
        ASSERT_NE(bubble, nullptr);
        EXPECT_FALSE(bubble->isVisible()) << "hidden until something is said";
        EXPECT_EQ(bubble->enemyBubble, !c.heroPanel);
        // The staying bubble is driven through say directly, because its flags are not part of the
        // doSpeechBubble call used for the fading ones.
        if (c.stayVisible) {
            bubble->say({"Stay a while.", "Unseen."}, true, true);
        } else {
            panel->doSpeechBubble({"Hit me. I dare you.", "Never shown."});
        }
        EXPECT_TRUE(bubble->isVisible());
        EXPECT_EQ(bubble->currentAnimation(), c.stayVisible ? "AppearAndStay" : "Appear");
        // The label is still empty at this point although the bubble is visible, so code that
        // needs the text has to wait for the pop-in.
        EXPECT_EQ(bubble->shownLabel()->getText(), "") << "the line shows once the bubble has popped in";
        world->advanceSeconds(0.5);
        const std::string line = c.stayVisible ? "Stay a while." : "Hit me. I dare you.";
        EXPECT_EQ(bubble->shownLabel()->getText(), line) << "only the first line is ever shown";
        EXPECT_TRUE(bubble->shownLabel()->isVisible());
        // The player's bubble writes to the first label and the opponent's to the second. The
        // other one must stay hidden, or two texts would overlap.
        EXPECT_FALSE((c.heroPanel ? bubble->getLabel2() : bubble->getLabel1())->isVisible());
        // Together with the half second above this exceeds the whole show and fade time, so a
        // bubble still visible now is one that stays.
        world->advanceSeconds(BattleSpeechBubble::SHOW_SECONDS + BattleSpeechBubble::FADE_SECONDS);
        EXPECT_EQ(bubble->isVisible(), c.stayVisible);
        panel->queueFree();
        world->stepFrames(1);
    }
}

TEST_F(FighterPanels, ASecondLineReplacesTheFirstAndRestartsTheBubble) {
    CharacterMiniPanel* panel = addPanel();
    world->stepFrames(1);
    game::BattleSpeechBubble* bubble = panel->getSpeechBubble();
    panel->doSpeechBubble({"First."});
    // Half a second before the first line would start to fade, so its timer is still pending when
    // the second line arrives.
    world->advanceSeconds(game::BattleSpeechBubble::SHOW_SECONDS - 0.5);
    panel->doSpeechBubble({"Second."});
    // One second past the end of the first line's show time. If the old timer had survived, it
    // would have taken the second line away early.
    world->advanceSeconds(1.5);
    EXPECT_TRUE(bubble->isVisible()) << "the first line's fade no longer runs";
    EXPECT_EQ(bubble->shownLabel()->getText(), "Second.");
    // An empty list neither clears the text nor fails on reading a first line that does not exist.
    panel->doSpeechBubble({});
    EXPECT_EQ(bubble->shownLabel()->getText(), "Second.") << "nothing to say changes nothing";
}

TEST_F(FighterPanels, SpecialBonusMarkPopsAndGoes) {
    CharacterMiniPanel* panel = addPanel();
    world->stepFrames(1);
    panel->setup_panel(player);
    engine::TextureRect* mark = panel->getBonusMark();
    // An assertion that ends the test, because the next lines use the pointer.
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->isVisible());
    panel->showSpecialBonusProcced();
    EXPECT_EQ(panel->lastAnimation(), "SpecialBonusProcced");
    world->advanceSeconds(0.5);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_NE(mark->getTexture(), nullptr);
    // Three seconds after the start in total, by which time the mark has to have hidden itself.
    world->advanceSeconds(2.5);
    EXPECT_FALSE(mark->isVisible()) << "gone again after a moment";
}

// --- the save road ---

class FighterPanelSave : public ::testing::Test {
protected:
    void SetUp() override {
        // Opening may fail on a machine without graphics support. The result is kept so that the
        // portrait is checked only where one can be drawn.
        rendererOpen = harness::openHeadlessRenderer(renderer);
        game::GlobalVars::get().savePassPhrase = "a test pass phrase";
        // Creates the game data that the fighter is stored in a few lines below, so it has to come
        // first.
        game::GlobalVars::get().createNewGameData();
        auto p = std::make_shared<GladiatorObject>();
        p->setIsPlayer(true);
        p->createNewGladiator(1);
        p->characterName = "Saver";
        game::GlobalVars::get().gameData->myGladiatorObject = p;
        // The tree returns its general scene type. The cast holds because the object handed over
        // on the next line is a GameScene.
        scene = static_cast<game::GameScene*>(
            world.tree().changeScene(std::make_unique<game::GameScene>("SaveScene"), "SaveScene"));
        auto* ui = scene->createChild<engine::Control>("UILayer");
        panel = ui->addChild(std::make_unique<CharacterMiniPanel>());
        panel->setup_panel(p);
    }

    // Starts a save, either the screen's or the panel's own, and runs it for five frames. An
    // unfinished task fails the test by itself, so a false result cannot pass for a failed write
    // when the save simply did not end.
    bool save(bool viaScreen) {
        engine::Task<bool> task = viaScreen ? scene->doManualSaveGladiator() : panel->saveGladiator();
        world.stepFrames(5);
        EXPECT_TRUE(task.done());
        return task.done() && task.result().value_or(false);
    }

    // Declared before the world, so it is destroyed after it: members go in reverse order, and
    // nodes in the world may still hold textures. The scene and panel pointers below own nothing.
    engine::Renderer renderer;
    bool rendererOpen = false;
    harness::GameWorld world;
    game::GameScene* scene = nullptr;
    CharacterMiniPanel* panel = nullptr;
};

TEST_F(FighterPanelSave, ReportsWhatTheWriterDid) {
    EXPECT_TRUE(save(false));
    // Read after the first save has succeeded. The id is optional, so reading it relies on the
    // fighter having one by then.
    const std::int64_t id = *game::GlobalVars::get().gameData->myGladiatorObject->gladiatorID;
    const auto path = game::SaveGamesData::get().getSavePath(id);
    EXPECT_TRUE(std::filesystem::exists(path));
    if (rendererOpen) {
        EXPECT_TRUE(std::filesystem::exists(game::SaveGamesData::get().getImagePath(id))) << "with its portrait";
    }
    // The file's content after a good save, kept to compare with at the end.
    const std::string before = *engine::readFile(path);
    // Success shows no popup, so the one found later must come from the failed saves.
    EXPECT_EQ(game::Transition::get().notificationPopup.get(), nullptr);
    {
        // The disk fills part way through the write.
        harness::FileSizeLimit limit(64);
        EXPECT_FALSE(save(false)) << "a failed write is reported as such";
    }
    {
        // A second limit in its own block. Each limit ends with its block, so the checks below run
        // without it.
        harness::FileSizeLimit limit(64);
        EXPECT_FALSE(save(true)) << "and the screen's save does not go on as if saved";
    }
    game::NotificationPopup* toast = game::Transition::get().notificationPopup.get();
    ASSERT_NE(toast, nullptr) << "the save error is shown";
    EXPECT_TRUE(toast->isError);
    // Two failed writes have happened by now. The old content must be intact, which rules out
    // writing straight over the save file.
    EXPECT_EQ(*engine::readFile(path), before) << "the previous save stays whole";
}

TEST_F(FighterPanelSave, BossRushSkipsAndTheEndGameSavesWithoutAPortrait) {
    game::GameModes::get().setGameMode(game::GameModes::gameModes::BOSS_RUSH);
    EXPECT_TRUE(save(true)) << "a boss rush is never written, and that is no failure";
    EXPECT_EQ(game::Transition::get().notificationPopup.get(), nullptr);
    // Leaves the boss rush, as the rest of the test needs saves that really reach the disk.
    game::GameModes::get().setGameMode(game::GameModes::gameModes::SOLO_CORVALON3);
    ASSERT_TRUE(save(false));
    const std::int64_t id = *game::GlobalVars::get().gameData->myGladiatorObject->gladiatorID;
    const auto image = game::SaveGamesData::get().getImagePath(id);
    // A recognisable text takes the place of the image, so any new portrait written over it would
    // show up in the comparison below.
    ASSERT_TRUE(engine::writeFileAtomic(image, "the old portrait"));
    // Set after the first save and before the second, so the flag is the difference between the
    // two.
    game::GlobalVars::get().gameData->endGameReached = true;
    EXPECT_TRUE(save(false));
    EXPECT_EQ(*engine::readFile(image), "the old portrait") << "after the end game the portrait on disk stays untouched";
}

}  // namespace
