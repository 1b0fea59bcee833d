// The character sheet: it opens from the world screens through the fighter panel's info button
// and goes back where it came from; every tab opens its panel; the battle bar is arranged by
// dragging skills on the skills tab, and the next fight's bar carries the same skills.

#include "game/battle/ArenaScene.h"
#include "game/panels/BattleButtons.h"
#include "game/battle/DropHolder.h"
#include "game/buttons/BattleButton.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/SkillSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/menus/CharacterPanelScene.h"
#include "game/framework/Transition.h"
#include "game/characters/Gladiator.h"
#include "game/characters/InventorySystem.h"
#include "game/panels/BackpackPanel.h"
#include "game/panels/ShopPanel.h"
#include "game/panels/CharacterMiniPanel.h"
#include "game/panels/EquipPanel.h"
#include "game/panels/InvSlot.h"
#include "game/panels/ItemPanel.h"
#include "game/panels/SkillsPanel.h"
#include "game/panels/TalentTreePanel.h"
#include "game/panels/VitalStatsPanel.h"
#include "game/panels/VitalStatsReadout.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfSkills.h"

#include "support/ArenaFlowFixture.h"
#include "support/CampaignFixture.h"
#include "support/GameWorld.h"

#include "engine/core/SceneTree.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollContainer.h"

#include <gtest/gtest.h>

namespace {

using game::CharacterPanelScene;
using game::GlobalVars;
using game::SceneNames;
using S = game::TomeOfSkills::skills;
// Marks an empty entry of the battle bar.
constexpr std::int64_t NO = game::SkillSystem::NO_SKILL_ID;

// Drives the character sheet as a player would, by button presses, mouse events and real screen
// changes. The hero is a fighter with three learned skills, which the drag tests move between grid
// and bar. Helpers that use ASSERT return void, as GoogleTest requires, and a failure in them ends
// only the helper.
struct SheetFlow : ::testing::Test {
    harness::GameWorld world;
    // Set anew by SetUp and not owned. A test that makes the game replace its data has to read the
    // pointer again from GlobalVars.
    game::GameData* g = nullptr;

    void SetUp() override {
        g = &harness::startCampaignDay(world);
        g->readyToBeginNextDay = false;
        hero().setCharacterClass("WARRIOR", "FIGHTER");
        // Added after the class is set. The stats are refreshed last, so that they take both
        // changes into account.
        for (std::int64_t id : {S::TAUNT, S::SHOVE, S::GRAPPLE}) hero().mySkills->addSkill(id);
        hero().updateGladiatorStats();
    }
    game::GladiatorObject& hero() { return *g->myGladiatorObject; }
    // A reference to the live bar, so writing through it changes the hero. Code that wants to
    // compare before and after has to take a copy.
    std::vector<std::int64_t>& bar() { return hero().mySkills->battleBarArray1; }
    // Null whenever the current scene is not the character sheet.
    CharacterPanelScene* sheet() { return dynamic_cast<CharacterPanelScene*>(world.tree().getCurrentScene()); }

    void press(std::string_view name) {
        // Leaves a short pause between two presses, so that the previous one has taken effect
        // before the button is looked up.
        world.advanceSeconds(0.3);
        ASSERT_TRUE(world.pressButton(name)) << name;
    }
    // Waits out a screen change; false when it does not end on `name`.
    bool arriveAt(std::string_view name) {
        // At most 600 frames, ten seconds at 60 frames a second. Reaching the name is not enough:
        // the fade must be over too. The name is compared again after the extra half second, so a
        // timeout and a screen that has moved on both give false.
        for (int i = 0; i < 600; ++i) {
            world.stepFrames(1);
            if (world.currentSceneName() == name && !game::Transition::get().fading) break;
        }
        world.advanceSeconds(0.5);
        return world.currentSceneName() == name;
    }
    // A screen reached as the game reaches it, so the way back is known.
    void goTo(std::string_view screen) {
        // Uses the game's own transition instead of openScene, because the sheet's exit depends on
        // the screen the player came from.
        game::Transition::get().transition_to(screen, 0);
        ASSERT_TRUE(arriveAt(screen)) << screen;
    }
    // The fighter panel's info button, then the sheet.
    void openSheetFrom(std::string_view screen) {
        ASSERT_EQ(world.currentSceneName(), screen);
        // The fighter panel is held globally and not by the screen, so it is fetched again here
        // for each screen. The cast gives null when there is none.
        auto* mini = dynamic_cast<game::CharacterMiniPanel*>(GlobalVars::get().characterMiniPanel.get());
        ASSERT_NE(mini, nullptr) << screen << " has the fighter panel";
        ASSERT_TRUE(mini->getInfoButton()->isVisibleInTree()) << screen;
        press("ButtonCharacterPanel");
        ASSERT_TRUE(arriveAt(SceneNames::CHARACTER_PANEL_SCENE)) << "from " << screen;
    }
    void leaveSheetTo(std::string_view screen) {
        press("ButtonDone");
        ASSERT_TRUE(arriveAt(screen)) << "EXIT goes back to " << screen;
    }

    // Builds one event for the left button. The pressed flag tells press from release and keeps
    // its default for plain motion. An event that a node has taken does not go on to the controls.
    void mouse(engine::InputEventType type, engine::Vec2 at, bool pressed = false) {
        engine::InputEvent e;
        e.type = type;
        e.button = 1;
        e.position = at;
        e.pressed = pressed;
        // As the window's events go: the nodes first, then the controls under the pointer.
        if (!world.tree().pushInput(e)) engine::Gui::get().dispatch(world.tree().getRoot(), e);
    }
    // Presses the button, carries it onto the drop target of ring position `position` and
    // lets go, then lets the drop finish.
    void drag(game::BattleButton* button, int position) {
        // Callers pass the result of a lookup straight in, and a skill that is not in the grid
        // gives null.
        ASSERT_NE(button, nullptr);
        game::SkillsPanel* panel = sheet()->getSkillsPanel();
        // Drop targets are named by ring position: position 6 is DropHolder6, which belongs to bar
        // entry 5.
        auto* zone = dynamic_cast<game::DropHolder*>(
            panel->getBattleBar()->getNode("DropHolders/DropHolder" + std::to_string(position)));
        ASSERT_NE(zone, nullptr);
        // Copied before the press, because the button starts to move once it is dragged.
        const engine::Rect2 from = button->getGlobalRect();
        mouse(engine::InputEventType::MOUSE_BUTTON, from.position + from.size * 0.5f, true);
        // Press, motion and release are kept in separate frames, so the panel sees a drag under
        // way before the drop arrives.
        world.stepFrames(1);
        // The dragged button's corner trails the pointer by 40 px both ways.
        const engine::Vec2 to = zone->getGlobalRect().position + engine::Vec2{40, 40};
        mouse(engine::InputEventType::MOUSE_MOTION, to);
        world.stepFrames(1);
        mouse(engine::InputEventType::MOUSE_BUTTON, to, false);
        world.advanceSeconds(0.3);
        // A drop still running would leave the bar half updated for the checks that follow and for
        // the next drag.
        ASSERT_FALSE(panel->dropRunning());
    }
    // Turns a bar entry into its ring position, which is one higher because position 1, the top,
    // holds no skill. Entry 3 is bar()[2] and stands at position 4.
    game::BattleButton* barButton(int entry) {
        return sheet()->getSkillsPanel()->getBattleBar()->getButton(entry + 1);
    }
};

// Makes the round trip from the caravan, the fight selector and the campfire. Three different
// origins show that the exit returns to where the player came from and not to one fixed screen.
TEST_F(SheetFlow, OpensFromEachWorldScreenGoesThroughItsTabsAndBack) {
    goTo(SceneNames::BATTLE_CARAVAN_SCENE);
    world.advanceSeconds(2.5);
    openSheetFrom(SceneNames::BATTLE_CARAVAN_SCENE);
    CharacterPanelScene* s = sheet();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->openTab(), "INVENTORY") << "no forced tab: the backpack";
    EXPECT_TRUE(s->getShopPanel()->isVisible());
    EXPECT_TRUE(s->getEquipPanel()->isVisible()) << "the preview beside the backpack";
    EXPECT_FALSE(s->getShopPanel()->findChild("Purse", false)->isVisible()) << "not over the tabs";
    EXPECT_FALSE(s->getVitalStatsPanel()->isVisible());
    EXPECT_FALSE(s->getTabButton("ButtonCheatConsole")->isVisible()) << "a desktop build";
    EXPECT_FALSE(s->getTabButton("ButtonLeaderboards")->isVisible());

    press("ButtonTalents");
    EXPECT_EQ(s->openTab(), "TALENTS");
    EXPECT_TRUE(s->getTalentTreePanel()->isVisible());
    EXPECT_FALSE(s->getVitalStatsPanel()->isVisible()) << "one tab at a time";
    press("ButtonSkills");
    EXPECT_EQ(s->openTab(), "SKILLS");
    EXPECT_TRUE(s->getSkillsPanel()->isVisible());
    press("ButtonSettings");
    EXPECT_NE(GlobalVars::get().settingsPanel.get(), nullptr) << "the settings overlay";
    EXPECT_TRUE(s->getSkillsPanel()->isVisible()) << "the open tab stays under it";
    // Closes the overlay before the next tab is pressed, so that it does not lie over the tab
    // buttons.
    GlobalVars::get().toggleSettingsPanel();
    world.stepFrames(2);
    press("ButtonVitalStats");
    EXPECT_EQ(s->openTab(), "VITAL_STATS");
    EXPECT_TRUE(s->getVitalStatsPanel()->isVisible());
    EXPECT_FALSE(s->getEquipPanel()->isVisible());
    EXPECT_EQ(s->getVitalStatsPanel()->getStatHeading()->getText(), hero().getCharDetails());
    press("ButtonInventory");
    EXPECT_EQ(s->openTab(), "INVENTORY");
    leaveSheetTo(SceneNames::BATTLE_CARAVAN_SCENE);

    goTo(SceneNames::FIGHT_SELECTOR_SCENE);
    world.advanceSeconds(1.0);
    openSheetFrom(SceneNames::FIGHT_SELECTOR_SCENE);
    leaveSheetTo(SceneNames::FIGHT_SELECTOR_SCENE);

    // The campfire waits for the player only when the rest is enforced; the night itself
    // takes the panel's button away.
    g->enforcedSlumber = true;
    goTo(SceneNames::CAMPFIRE_SCENE);
    openSheetFrom(SceneNames::CAMPFIRE_SCENE);
    leaveSheetTo(SceneNames::CAMPFIRE_SCENE);
    EXPECT_EQ(g->currentDay, 1) << "no night passed on the way";
    // Entering the campfire again without the enforced rest lets the night begin, which is the
    // state the last check needs.
    g->enforcedSlumber = false;
    goTo(SceneNames::CAMPFIRE_SCENE);
    auto* mini = dynamic_cast<game::CharacterMiniPanel*>(GlobalVars::get().characterMiniPanel.get());
    ASSERT_NE(mini, nullptr);
    EXPECT_FALSE(mini->getInfoButton()->isVisible()) << "no sheet once the night has begun";
}

// Opens the sheet once per requested section. Requests without a tab panel must leave openTab()
// empty, and only the settings request may bring up the overlay.
TEST_F(SheetFlow, TheSheetOpensOnTheTabItIsAskedFor) {
    struct Row {
        std::string tab;
        std::string open;
        bool settings;
        const char* why;
    };
    const Row rows[] = {
        {"SKILLS", "SKILLS", false, "after a skill is bought"},
        {"TALENTS", "TALENTS", false, "after a paid talent reset"},
        {"CHARACTER", "", false, "no tab panel"},
        {"ACHIEVEMENTS", "", false, "no tab panel"},
        {"SETTINGS", "", true, "only the settings overlay"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        g->forceCharacterPanelSection = row.tab;
        // Opened directly, without a transition, since no row uses the exit.
        world.openScene(SceneNames::CHARACTER_PANEL_SCENE);
        world.stepFrames(2);
        EXPECT_EQ(sheet()->openTab(), row.open);
        EXPECT_EQ(GlobalVars::get().settingsPanel.get() != nullptr, row.settings);
        EXPECT_EQ(g->forceCharacterPanelSection, row.tab) << "the sheet leaves it for the shop to clear";
        // The overlay belongs to GlobalVars and not to the sheet. Left open, it would still be
        // there after the row that asked for it.
        if (GlobalVars::get().showSettings) GlobalVars::get().toggleSettingsPanel();
        world.stepFrames(2);
    }
}

// Carries skills through every kind of drop: onto an empty entry, onto a taken one, onto its own
// place and onto the top. It then checks the result in a real fight. Positions given to drag() are
// one above the entry and two above the index in bar(), so position 8 is entry 7 and bar()[6].
TEST_F(SheetFlow, SkillsAreDraggedOntoTheBarSwappedAndKeptForTheNextFight) {
    // Starts from an empty bar, so that every skill found on it later was put there by this test.
    std::fill(bar().begin(), bar().end(), NO);
    bar()[2] = S::TAUNT;   // entry 3
    bar()[6] = S::SHOVE;   // entry 7
    // Makes the sheet open on the skills tab, so no tab has to be pressed before the first drag.
    g->forceCharacterPanelSection = "SKILLS";
    goTo(SceneNames::BATTLE_CARAVAN_SCENE);
    world.advanceSeconds(2.5);
    openSheetFrom(SceneNames::BATTLE_CARAVAN_SCENE);
    game::SkillsPanel* panel = sheet()->getSkillsPanel();
    ASSERT_TRUE(panel->isVisible());
    ASSERT_NE(panel->findGridButton("GRAPPLE"), nullptr) << "learned and off the bar";
    EXPECT_EQ(panel->findGridButton("TAUNT"), nullptr) << "on the bar, so not in the grid";
    EXPECT_EQ(panel->findGridButton("ATTACK_QUICK"), nullptr) << "basic commands never show";
    EXPECT_EQ(panel->findGridButton("USE_ITEM"), nullptr);
    ASSERT_NE(barButton(3), nullptr);
    ASSERT_TRUE(barButton(3)->skill);
    EXPECT_EQ(barButton(3)->skill->ID, S::TAUNT) << "entry 3 stands at position 4";

    // Position 6 is entry 5, stored in bar()[4]. The skill must leave the grid at the same time,
    // since the grid shows only what is not on the bar.
    drag(panel->findGridButton("GRAPPLE"), 6);
    EXPECT_EQ(bar()[4], S::GRAPPLE) << "grid to the empty entry 5";
    EXPECT_EQ(panel->findGridButton("GRAPPLE"), nullptr);
    EXPECT_TRUE(world.playedSound("skill_off"));

    // Position 8 is entry 7, where SHOVE stands. TAUNT takes its place and SHOVE goes back to
    // entry 3, so neither skill is lost.
    drag(barButton(3), 8);
    EXPECT_EQ(bar()[6], S::TAUNT) << "entry 3 dragged onto entry 7";
    EXPECT_EQ(bar()[2], S::SHOVE) << "the two swap";
    ASSERT_TRUE(barButton(3)->skill && barButton(7)->skill);
    EXPECT_EQ(barButton(3)->skill->ID, S::SHOVE) << "both redrawn at their new places";
    EXPECT_EQ(barButton(7)->skill->ID, S::TAUNT);

    // A copy, since bar() returns a reference and comparing that with itself would always succeed.
    const std::vector<std::int64_t> before = bar();
    drag(barButton(5), 6);
    EXPECT_EQ(bar(), before) << "dropped on its own entry: no change";

    // Position 1 is the top of the ring and has no entry behind it, so this drop takes the skill
    // off the bar.
    drag(barButton(7), 1);
    EXPECT_FALSE(hero().mySkills->checkBattleBarHasSkill(S::TAUNT)) << "the top takes none: back to the grid";
    EXPECT_NE(panel->findGridButton("TAUNT"), nullptr);
    // Entry 7 was emptied by the drop before, so TAUNT goes back without a swap.
    drag(panel->findGridButton("TAUNT"), 8);
    EXPECT_EQ(bar()[6], S::TAUNT);
    // The arrangement is now SHOVE in entry 3, GRAPPLE in 5 and TAUNT in 7. It is kept as a copy
    // to compare with after the tab change, after the exit and in the fight.
    const std::vector<std::int64_t> arranged = bar();

    // Behind another tab the ring's buttons take no press.
    const engine::Rect2 hidden = barButton(7)->getGlobalRect();
    press("ButtonVitalStats");
    mouse(engine::InputEventType::MOUSE_BUTTON, hidden.position + hidden.size * 0.5f, true);
    world.stepFrames(1);
    mouse(engine::InputEventType::MOUSE_BUTTON, hidden.position + hidden.size * 0.5f, false);
    world.advanceSeconds(0.3);
    EXPECT_EQ(bar(), arranged) << "a click on the figures moves no skill";

    leaveSheetTo(SceneNames::BATTLE_CARAVAN_SCENE);
    EXPECT_EQ(bar(), arranged);
    game::ArenaScene* arena = harness::openTrainingArena(world, *g);
    ASSERT_NE(arena, nullptr);
    world.advanceSeconds(1.5);
    game::BattleButtons* commands = harness::commandBar(*arena);
    ASSERT_NE(commands, nullptr);
    // Brings the skill buttons onto the command bar; they are read two frames later.
    commands->setButtonPhase(game::ButtonPhases::USE_SKILL, true);
    world.stepFrames(2);
    for (auto [entry, id] : {std::pair{3, S::SHOVE}, std::pair{5, S::GRAPPLE}, std::pair{7, S::TAUNT}}) {
        SCOPED_TRACE(entry);
        // The fight's bar counts positions as the sheet does, so entry 3 is again button 4.
        game::BattleButton* b = commands->getButton(entry + 1);
        ASSERT_TRUE(b != nullptr && b->skill);
        EXPECT_EQ(b->skill->ID, id) << "the fight's bar shows the sheet's arrangement";
    }
}

// Equips a helmet through the item card and follows the change into the preview, the armour total
// and the figures tab.
TEST_F(SheetFlow, EquippingFromTheBackpackDressesThePreviewAndChangesTheFigures) {
    hero().characterLevel = 10;
    hero().updateGladiatorStats();
    auto helmet = hero().myInventory->addItemToInventoryByID(1001, 0, 0, false, 0, true);
    ASSERT_TRUE(helmet);
    // The item must start out unequipped, or the card's main button would have nothing to put on.
    ASSERT_FALSE(helmet->itemEquipped);
    // Taken before the helmet is worn, as the value the later total has to exceed.
    const double armourBefore = hero().myInventory->tallyArmourValues();
    goTo(SceneNames::BATTLE_CARAVAN_SCENE);
    world.advanceSeconds(2.5);
    openSheetFrom(SceneNames::BATTLE_CARAVAN_SCENE);
    CharacterPanelScene* s = sheet();
    ASSERT_EQ(s->openTab(), "INVENTORY");
    game::ShopPanel* inventory = s->getShopPanel();
    game::InvSlot* cell = nullptr;
    // Looks for the cell that holds the very item added above, so another helmet in the backpack
    // cannot be mistaken for it.
    for (game::InvSlot* c : inventory->grid()->cells())
        if (c->invItem == helmet) cell = c;
    ASSERT_NE(cell, nullptr) << "the helmet is in the backpack grid";
    // The grid scrolls and a click goes to a screen position. The cell is therefore brought into
    // view first, a frame lets the scrolling take effect, and only then is its rectangle read.
    inventory->grid()->scroll()->ensureControlVisible(cell);
    world.stepFrames(1);
    const engine::Rect2 at = cell->getGlobalRect();
    world.advanceSeconds(0.3);
    ASSERT_TRUE(world.clickAt(at.position + at.size * 0.5f));
    world.stepFrames(1);
    ASSERT_NE(inventory->itemCard(), nullptr);
    EXPECT_EQ(inventory->itemCard()->invItem, helmet) << "the card shows the pick";
    game::Gladiator* preview = s->getEquipPanel()->gladiator();
    ASSERT_NE(preview->helmetNode, nullptr);
    // Keeps the texture of the bare head. The same node shows the helmet later, so only a saved
    // copy of the pointer can reveal the change.
    const engine::TexturePtr bareHead = preview->helmetNode->getTexture();

    press("ButtonItemMain");
    EXPECT_TRUE(helmet->itemEquipped) << "the card equips on the sheet, it never sells";
    EXPECT_EQ(hero().getGold(), 300) << "no money changed hands";
    EXPECT_NE(preview->helmetNode->getTexture(), bareHead) << "the preview wears it";
    EXPECT_GT(hero().myInventory->tallyArmourValues(), armourBefore);

    press("ButtonVitalStats");
    // The panel's text carries markup. It is reduced to plain text, so that tags inside the line
    // cannot break up the item's name.
    const std::string armour = engine::richTextPlain(s->getVitalStatsPanel()->getArmourLeft()->getText());
    EXPECT_NE(armour.find(helmet->itemName), std::string::npos) << "the figures list it";
    // Formats the expected total with the readout's own function, so rounding and digits match
    // what the panel prints.
    EXPECT_NE(s->getVitalStatsPanel()->getArmourMiddle()->getText().find(
                  game::VitalStatsReadout::number(hero().myInventory->tallyArmourValues())),
              std::string::npos);
    leaveSheetTo(SceneNames::BATTLE_CARAVAN_SCENE);
    EXPECT_TRUE(helmet->itemEquipped);
}

// Follows a paid talent reset from the locked sheet to its end. While points are open the tab bar
// is hidden and the fighter panel disabled, so neither can lead out; afterwards only the exit
// button comes back.
TEST_F(SheetFlow, AfterAPaidResetOnlyExitIsLeftOnceThePointsAreSpent) {
    // Both fields are set before the sheet opens, because it decides while opening whether its
    // talent tab is a reset.
    g->forceResetTalents = true;
    g->forceCharacterPanelSection = "TALENTS";
    goTo(SceneNames::BATTLE_CARAVAN_SCENE);
    world.advanceSeconds(2.5);
    // Goes to the sheet directly instead of through the info button, so arriveAt() has to wait for
    // the change of screen here.
    game::CharacterPanelScene::openOnTab("TALENTS");
    ASSERT_TRUE(arriveAt(SceneNames::CHARACTER_PANEL_SCENE));
    CharacterPanelScene* s = sheet();
    ASSERT_TRUE(s->getTalentTreePanel()->isResetTalentsPanel);
    EXPECT_EQ(s->openTab(), "TALENTS");
    EXPECT_FALSE(s->getTabBar()->isVisible()) << "no way out but spending the points";
    auto* mini = dynamic_cast<game::CharacterMiniPanel*>(GlobalVars::get().characterMiniPanel.get());
    ASSERT_NE(mini, nullptr);
    EXPECT_FALSE(mini->isEnabled);
    s->getTalentTreePanel()->keepOldTalents();  // reports the reset as finished
    world.stepFrames(1);
    EXPECT_TRUE(s->getTabBar()->isVisible());
    EXPECT_TRUE(mini->isEnabled);
    // The bar itself is visible again, so each button's own visibility has to be checked.
    for (std::string_view name : {"ButtonInventory", "ButtonVitalStats", "ButtonTalents", "ButtonSkills", "ButtonSettings"})
        EXPECT_FALSE(s->getTabButton(name)->isVisible()) << name;
    EXPECT_TRUE(s->getTabButton("ButtonDone")->isVisible());
    leaveSheetTo(SceneNames::BATTLE_CARAVAN_SCENE);
}

// The same exit button leads elsewhere in two special states: with a boss rush prepared it starts
// the first round, and with the gladiator dead for good it ends the game at the title screen.
TEST_F(SheetFlow, ExitStartsAPreparedBossRushAndEndsAGameLostForGood) {
    game::GameModes::get().setGameMode(game::GameModes::gameModes::BOSS_RUSH);
    g->setupBossRush(true, false);
    goTo(SceneNames::CHARACTER_PANEL_SCENE);
    press("ButtonDone");
    EXPECT_TRUE(arriveAt(SceneNames::ARENA_SCENE)) << "the rush's first round";
    EXPECT_EQ(g->bossRushMaxRounds, 25);
    EXPECT_FALSE(g->bossRushRandomized) << "always in the fixed order from the sheet";

    // Puts the normal mode back, so that the second half is not treated as a rush.
    game::GameModes::get().setGameMode(game::GameModes::gameModes::SOLO_CORVALON3);
    // Read again from the globals, so that the flags below are written to the game that is current
    // after the rush.
    g = GlobalVars::get().gameData.get();
    g->permadeathMode = true;
    g->characterDiedForever = true;
    // A name of its own, by which the check at the end can tell the fallen gladiator from a new
    // one.
    g->myGladiatorObject->characterName = "Fallen Vesta";
    goTo(SceneNames::CHARACTER_PANEL_SCENE);
    press("ButtonDone");
    EXPECT_TRUE(arriveAt(SceneNames::TITLE_SCENE));
    // Looked up through GlobalVars and not through g, which was read before the exit and still
    // points to the game that ended there.
    ASSERT_NE(GlobalVars::get().gameData, nullptr);
    EXPECT_FALSE(GlobalVars::get().gameData->permadeathMode) << "a fresh game";
    // The fresh game may have no gladiator yet. That counts as dropped too, so the name is
    // compared only when there is one.
    if (const auto& now = GlobalVars::get().gameData->myGladiatorObject) {
        EXPECT_NE(now->characterName, "Fallen Vesta") << "the fallen gladiator is dropped";
    }
}

// One button with three effects: on a world screen it opens the sheet, on the sheet it goes back,
// and in a battle it brings up the settings while the arena stays.
TEST_F(SheetFlow, TheInfoButtonLeavesTheSheetAndInABattleOpensTheSettings) {
    goTo(SceneNames::FIGHT_SELECTOR_SCENE);
    world.advanceSeconds(1.0);
    openSheetFrom(SceneNames::FIGHT_SELECTOR_SCENE);
    press("ButtonCharacterPanel");
    EXPECT_TRUE(arriveAt(SceneNames::FIGHT_SELECTOR_SCENE)) << "the same button goes back";

    game::ArenaScene* arena = harness::openTrainingArena(world, *g);
    ASSERT_NE(arena, nullptr);
    world.advanceSeconds(1.5);
    // Fetched again after the arena has opened, so the check looks at the panel that belongs to
    // the battle.
    auto* mini = dynamic_cast<game::CharacterMiniPanel*>(GlobalVars::get().characterMiniPanel.get());
    ASSERT_NE(mini, nullptr);
    ASSERT_TRUE(mini->getInfoButton()->isVisibleInTree());
    press("ButtonCharacterPanel");
    world.stepFrames(2);
    EXPECT_NE(GlobalVars::get().settingsPanel.get(), nullptr) << "in a battle: the settings";
    EXPECT_EQ(world.currentSceneName(), SceneNames::ARENA_SCENE) << "and no sheet";
    // Closes the global overlay, so that it is not left standing when the test ends.
    GlobalVars::get().toggleSettingsPanel();
}

}  // namespace
