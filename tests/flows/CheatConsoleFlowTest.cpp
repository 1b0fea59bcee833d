// The cheat console on the character sheet: its tab shows in an editor run, opening it greets
// without marking the game, every command marks the game before it acts, and the commands
// answer as the console answers.

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/SkillSystem.h"
#include "game/characters/TalentSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/menus/CharacterPanelScene.h"
#include "game/panels/CheatConsolePanel.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfSpecies.h"

#include "support/CampaignFixture.h"
#include "support/GameWorld.h"

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/OptionButton.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using game::CheatConsolePanel;
using game::GlobalVars;
using game::SceneNames;

// Each test gets its own world and campaign day from SetUp. The helpers look up the hero and the
// sheet afresh at each call and keep no pointer to either, so they stay right when a test opens
// the sheet a second time.
struct ConsoleFlow : ::testing::Test {
    harness::GameWorld world;
    // Null until SetUp points it at the game data that startCampaignDay returns; the fixture does
    // not delete it.
    game::GameData* g = nullptr;

    void SetUp() override {
        // Set for every test here, because the flag sits in the shared GlobalVars and one test
        // below turns it off.
        GlobalVars::get().editorRun = true;
        g = &harness::startCampaignDay(world);
        hero().setCharacterSpecies(game::TomeOfSpecies::SPECIES_HUMAN);
        hero().alignmentValue = 0;
    }
    game::GladiatorObject& hero() { return *g->myGladiatorObject; }
    // Gives null when the current scene is not a character panel, so console() may be called only
    // while the sheet is open.
    game::CharacterPanelScene* sheet() {
        return dynamic_cast<game::CharacterPanelScene*>(world.tree().getCurrentScene());
    }
    CheatConsolePanel* console() { return sheet()->getCheatConsole(); }
    // A failed ASSERT returns from this helper only: the failure is recorded and the calling test
    // goes on. The same holds for press and type.
    void openSheet() {
        ASSERT_NE(world.openScene(SceneNames::CHARACTER_PANEL_SCENE), nullptr);
        world.advanceSeconds(1.0);
        ASSERT_NE(sheet(), nullptr);
    }
    void press(std::string_view name) {
        // The wait comes before the press, not after it, so a check that follows sees the state
        // the press itself left.
        world.advanceSeconds(0.3);
        ASSERT_TRUE(world.pressButton(name)) << name;
    }
    void type(std::string_view field, const std::string& text) {
        engine::LineEdit* f = console()->getField(field);
        ASSERT_NE(f, nullptr) << field;
        f->setText(text);
    }
};

// The flag changes before each openSheet, so each half looks at a sheet opened under that value.
TEST_F(ConsoleFlow, TheTabShowsOnlyInAnEditorRunAndOpeningDoesNotMark) {
    GlobalVars::get().editorRun = false;
    openSheet();
    EXPECT_FALSE(sheet()->getTabButton("ButtonCheatConsole")->isVisible()) << "a desktop run without --editor";

    GlobalVars::get().editorRun = true;
    openSheet();
    ASSERT_TRUE(sheet()->getTabButton("ButtonCheatConsole")->isVisible());
    world.clearSounds();
    press("ButtonCheatConsole");
    EXPECT_TRUE(console()->isVisible());
    EXPECT_EQ(sheet()->openTab(), "CHEAT_CONSOLE");
    EXPECT_TRUE(world.playedSound(CheatConsolePanel::SOLO_ONLY_SOUND)) << "the first opening of a visit";
    // Kept so the second opening can be compared with it. No openSheet comes between the two, so
    // both belong to one visit.
    const std::string greeting = console()->reply();
    EXPECT_NE(greeting.find("cheat console"), std::string::npos) << greeting;
    EXPECT_FALSE(g->usedCConsole) << "opening alone never marks";

    press("ButtonInventory");
    EXPECT_FALSE(console()->isVisible()) << "another tab hides the console";
    world.clearSounds();
    press("ButtonCheatConsole");
    EXPECT_FALSE(world.playedSound(CheatConsolePanel::SOLO_ONLY_SOUND)) << "a later opening is silent";
    EXPECT_EQ(console()->reply(), greeting);
    EXPECT_FALSE(g->usedCConsole);
}

// Runs a table of commands against one open sheet and one hero. What a case changes stays changed
// for those after it, so a case whose result depends on a starting value sets that value in its
// own before step.
TEST_F(ConsoleFlow, CommandsMarkTheGameAndAnswer) {
    struct Case {
        // Null when the case needs no preparation.
        std::function<void(ConsoleFlow&)> before;
        std::vector<std::string> presses;
        // Compared whole, and only after the last press; an empty text means the reply is not
        // compared.
        std::string reply;
        std::function<void(ConsoleFlow&)> check;
        const char* why;
    };
    // The first case shows the sum: 200 + 5 x 10,000 = 50,200, while the reply names the 10,000 of
    // the last press beside the new total.
    const Case cases[] = {
        {[](ConsoleFlow& f) { f.hero().gold = 200; },
         {"ButtonAddGold", "ButtonAddGold", "ButtonAddGold", "ButtonAddGold", "ButtonAddGold"},
         "+10000 Gold !\nYour Gold : 50200.",
         [](ConsoleFlow& f) { EXPECT_EQ(f.hero().gold, 50200); },
         "five presses of add gold give 50,000; the reply names the total"},
        {[](ConsoleFlow& f) { f.hero().stars = 0; }, {"ButtonAddStars"}, "+100 Stars !\nYour Stars : 100.",
         [](ConsoleFlow& f) { EXPECT_EQ(f.hero().stars, 100); }, "one press of add stars gives 100"},
        {[](ConsoleFlow& f) { f.hero().characterLevel = 80; }, {"ButtonAddLevel"}, "Level 80",
         [](ConsoleFlow& f) { EXPECT_EQ(f.hero().characterLevel, 80); }, "level 80 stays"},
        {[](ConsoleFlow& f) { f.hero().characterLevel = 4; }, {"ButtonAddLevel"}, "Level 5",
         [](ConsoleFlow& f) { EXPECT_EQ(f.hero().characterLevel, 5); }, "one level a press"},
        {[](ConsoleFlow& f) { f.hero().alignmentValue = 0; }, {"ButtonAlignmentGood"}, "", [](ConsoleFlow& f) { EXPECT_EQ(f.hero().getAlignment(), 10); },
         "good steps by 10"},
        {[](ConsoleFlow& f) { f.hero().alignmentValue = 0; }, {"ButtonAlignmentEvil", "ButtonAlignmentEvil"}, "",
         [](ConsoleFlow& f) {
             EXPECT_EQ(f.hero().getAlignment(), -20);
             // Searching backwards from position 0 can match only at the start, so this tests a
             // prefix. From 0, the second press brings the value to -20, while the first line
             // still names the step of -10. What follows the side's name is left open.
             EXPECT_EQ(f.console()->reply().rfind("Alignment -10\n-20\n(Evil, ", 0), 0u) << f.console()->reply();
         },
         "evil steps by -10 and names the value and the side"},
        {[](ConsoleFlow& f) {
             // With the start at 0 and the typed text read as 0, the sum stays 0.
             f.hero().alignmentValue = 0;
             f.type("AlignmentText", "abc");
         }, {"ButtonClearFights"}, "Alignment changed by 0",
         [](ConsoleFlow& f) { EXPECT_EQ(f.hero().getAlignment(), 0); }, "no digits read as 0"},
        {[](ConsoleFlow& f) { f.hero().baseAgility = 7; }, {"ButtonAgility"}, "Added 1 to stat!",
         [](ConsoleFlow& f) { EXPECT_EQ(f.hero().baseAgility, 8); }, "a stat button adds 1 to its own stat"},
        {[](ConsoleFlow& f) { f.hero().baseCharisma = 3; }, {"ButtonAllStats"},
         "All your base primary stats were improved by 1",
         [](ConsoleFlow& f) { EXPECT_EQ(f.hero().baseCharisma, 4); }, "all stats by 1"},
        {nullptr, {"ButtonResetStats"}, "All your base primary stats were reset!",
         [](ConsoleFlow& f) { EXPECT_EQ(f.hero().baseStrength, 1); }, "reset puts every base stat to 1"},
        {[](ConsoleFlow& f) {
             f.type("SetDaysText", "");
             f.type("SetHoursText", "");
         },
         {"ButtonSetDay"}, "Day set to . Hour set to ",
         [](ConsoleFlow& f) { EXPECT_EQ(f.g->currentDay, 1); }, "empty fields begin day 1 and repeat the empty texts"},
        {nullptr, {"ButtonWinFight"}, "You are not in battle right now.", nullptr, "no battle on the sheet"},
        {[](ConsoleFlow& f) { f.g->grandChampionsDefeated.clear(); }, {"ButtonDefeatStarbound"},
         "Setting grand champions to 12",
         [](ConsoleFlow& f) { EXPECT_EQ(f.g->localChampionsDefeated.size(), 50u); },
         "grand champions 1 to 12 and local champions 1 to 50"},
        {[](ConsoleFlow& f) { f.type("ArmourSetText", "3"); }, {"ButtonArmourSet"}, "Added armour set : 3",
         [](ConsoleFlow& f) {
             // Steps through 1003, 2003 and so on to 7003: the thousands tell the piece and the
             // rest is the set typed in the field.
             for (std::int64_t id = 1003; id <= 7003; id += 1000)
                 EXPECT_TRUE(f.hero().myInventory->checkInventoryForItemByID(id)) << id;
         },
         "the seven pieces of set 3"},
    };
    // Opened before the loop because some before steps type into console fields, which exist only
    // on an open sheet.
    openSheet();
    press("ButtonCheatConsole");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Cleared for each case; otherwise the mark left by the first command would satisfy all
        // the later ones.
        g->usedCConsole = false;
        if (c.before) c.before(*this);
        for (const std::string& b : c.presses) press(b);
        // Holds even for the win-fight case, whose command only answers that there is no battle.
        EXPECT_TRUE(g->usedCConsole) << "every command marks the game";
        if (!c.reply.empty()) {
            EXPECT_EQ(console()->reply(), c.reply);
        }
        if (c.check) c.check(*this);
    }
}

TEST_F(ConsoleFlow, AnItemChoiceAddsTheItemAtOnceAndTheHourSliderMarks) {
    openSheet();
    press("ButtonCheatConsole");
    press("ButtonHelmet");
    engine::OptionButton* list = console()->getItemList();
    // Entry 0 is the prompt, so a second entry is needed for there to be a helmet to choose.
    ASSERT_GT(list->getItemCount(), 1) << "helmets listed";
    const std::int64_t id = list->getItem(1)->id;
    // Whole-number division drops the set: 1003 / 1000 gives 1.
    EXPECT_EQ(id / 1000, 1) << "a helmet's id is 1000 and its set";
    const bool had = hero().myInventory->checkInventoryForItemByID(id);
    // The hero must lack the helmet beforehand, or finding it afterwards would prove nothing.
    ASSERT_FALSE(had);
    g->usedCConsole = false;
    // Emitting the signal stands in for the player's pick, and no button press follows: the choice
    // itself is the command.
    list->itemSelected.emit(1);
    EXPECT_TRUE(g->usedCConsole);
    EXPECT_TRUE(hero().myInventory->checkInventoryForItemByID(id));
    EXPECT_EQ(list->getSelected(), 0) << "back on the prompt";
    EXPECT_EQ(console()->reply().rfind("It is done.\n+ 1 ", 0), 0u) << console()->reply();
    list->itemSelected.emit(0);
    EXPECT_EQ(console()->reply(), "Select an item first.") << "the prompt names no item";

    // Cleared again so that the mark from the item choice cannot pass for the slider's.
    g->usedCConsole = false;
    console()->getHourSlider()->setValue(9);
    EXPECT_TRUE(g->usedCConsole) << "the hour slider is a command";
    EXPECT_EQ(g->currentHour, 9);
}

// Goes through the pick lists one by one on a single sheet. Skills and talents take two steps, a
// choice and then a button, while limbs, towns and arenas are checked straight after the choice.
TEST_F(ConsoleFlow, PickListChoicesMarkTheGameAndAnswer) {
    openSheet();
    press("ButtonCheatConsole");
    // Clears the mark, emits the choice and expects the mark back, so each use proves its own
    // choice. An index outside the list ends the lambda before anything is emitted.
    auto choose = [&](std::string_view list, int index) {
        engine::OptionButton* l = console()->getPickList(list);
        ASSERT_NE(l, nullptr) << list;
        ASSERT_LT(index, l->getItemCount()) << list;
        g->usedCConsole = false;
        l->itemSelected.emit(index);
        EXPECT_TRUE(g->usedCConsole) << "a choice is a command: " << list;
    };
    // Checks neither the list nor the index, so both must be known to be good at the call.
    auto entryAt = [&](std::string_view list, int index) { return console()->getPickList(list)->getItem(index); };

    // Skills and talents: the prompt entry is no choice.
    press("ButtonAddSkill");
    EXPECT_EQ(console()->reply(), "Select a skill first.");
    choose("OptionButtonSkills", 0);
    press("ButtonAddSkill");
    EXPECT_EQ(console()->reply(), "Select a skill first.") << "the prompt names no skill";
    int unknown = 1;
    // Starts past the prompt and stops at the first skill the hero has not learned, so the check
    // after the button can pass only through this command.
    while (unknown < console()->getPickList("OptionButtonSkills")->getItemCount() &&
           hero().mySkills->checkForSkill(entryAt("OptionButtonSkills", unknown)->id))
        ++unknown;
    const int skill = entryAt("OptionButtonSkills", unknown)->id;
    choose("OptionButtonSkills", unknown);
    press("ButtonAddSkill");
    EXPECT_EQ(console()->reply(), "Added skill : " + std::to_string(skill));
    EXPECT_TRUE(hero().mySkills->checkForSkill(skill));

    press("ButtonAddTalent");
    EXPECT_EQ(console()->reply(), "Select a talent first.");
    ASSERT_GT(console()->getPickList("OptionButtonTalents")->getItemCount(), 1);
    const int talent = entryAt("OptionButtonTalents", 1)->id;
    choose("OptionButtonTalents", 1);
    press("ButtonAddTalent");
    EXPECT_EQ(console()->reply(), "Added talent : " + std::to_string(talent) + " at lev 1");
    // At least 1, not exactly 1, because nothing here checks that the hero lacked the talent
    // before.
    EXPECT_GE(hero().myTalents->checkForTalent(talent), 1);

    // The champion list numbers the arena's twelve grand champions and no more.
    const auto labels = CheatConsolePanel::championLabels();
    ASSERT_EQ(labels.size(), 27u);
    EXPECT_EQ(labels[0], "Select a champion");
    EXPECT_EQ(labels[3].rfind("G I> ", 0), 0u) << labels[3];
    EXPECT_EQ(labels[14].rfind("G XII> ", 0), 0u) << labels[14];
    EXPECT_EQ(labels[15], "NOT READY YET");
    EXPECT_EQ(labels[26], "NOT READY YET");

    choose("OptionButtonLimbs", 4);
    EXPECT_EQ(console()->limbLoseID, 5) << "the position plus one";
    EXPECT_EQ(entryAt("OptionButtonLimbs", 4)->text, "Back Leg");
    {
        // Captures the log for this block only, so the scene name found in it comes from the warp
        // choice.
        engine::LogCapture log;
        choose("ButtonWarpToTown", 0);
        EXPECT_TRUE(log.contains(SceneNames::CHARACTER_PANEL_SCENE)) << "the warp only names the screen";
    }
    EXPECT_EQ(world.currentSceneName(), SceneNames::CHARACTER_PANEL_SCENE);

    g->usedCConsole = false;
    // Emitted directly because choose would stop at an index outside the list. The mark is set
    // even though no arena is found.
    console()->getPickList("ArenaLocations")->itemSelected.emit(7);
    EXPECT_TRUE(g->usedCConsole);
    EXPECT_EQ(console()->reply(), "Cannot find arena 7") << "a position past the arenas' numbers";
    EXPECT_EQ(world.currentSceneName(), SceneNames::CHARACTER_PANEL_SCENE);
    choose("ArenaLocations", 1);
    EXPECT_EQ(console()->reply(), "Arena changing to ARENA_CLIFFS_OF_CARNAGE") << "arena number 2";
    EXPECT_EQ(g->arenaName, "ARENA_CLIFFS_OF_CARNAGE");
}

TEST_F(ConsoleFlow, AChampionChoiceOpensTheTowerOrALocalChampionsEntrance) {
    struct Case {
        int position;
        std::string_view screen;
        const char* why;
    };
    const Case cases[] = {
        {3, SceneNames::DOOMTREK_INTRO_SCENE, "a grand champion: the tower"},
        {2, SceneNames::LOCAL_CHAMPION_INTRO_SCENE, "the training dummy's row is no ladder id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Opened again for each case, since the choice in the case before has led away from the
        // sheet.
        openSheet();
        press("ButtonCheatConsole");
        g->usedCConsole = false;
        console()->getPickList("LocalChampionFights")->itemSelected.emit(c.position);
        EXPECT_TRUE(g->usedCConsole);
        // Read before time moves on, because console() needs the sheet to be the current scene and
        // the next second brings the champion's screen.
        EXPECT_EQ(console()->reply(), "Preparing Champion Battle ");
        world.advanceSeconds(1.0);
        EXPECT_EQ(GlobalVars::get().currentSceneName, c.screen);
    }
}

TEST_F(ConsoleFlow, MultiplayerCoversTheConsole) {
    openSheet();
    // The mode changes after the sheet is open but before the console tab is pressed, so the cover
    // has to appear on a sheet that was opened in the earlier mode.
    game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
    press("ButtonCheatConsole");
    EXPECT_TRUE(console()->getCover()->isVisible());
    const std::int64_t gold = hero().gold;
    // Calls the handler directly, past the cover, to show that the handler itself refuses the
    // command and does not rely on the cover to block the click.
    console()->onButtonPressed(nullptr, "ButtonAddGold", {});
    EXPECT_EQ(hero().gold, gold) << "no command gets through";
    EXPECT_FALSE(g->usedCConsole);
    // The mode is held by a shared object that SetUp does not touch, so it is put back for the
    // tests that follow.
    game::GameModes::get().setGameMode(game::GameModes::gameModes::SOLO_CORVALON3);
}

}  // namespace

namespace {

// Needs no world or fixture, since readAmount is called on the class and depends on the text
// alone.
TEST(ConsoleAmounts, ATypedFieldReadsAsAWholeNumber) {
    struct Case {
        const char* text;
        int expected;
        const char* why;
    };
    // In 1x2 the letter is skipped and the digits join into 12; reading does not stop at 1. The
    // fourteen nines would not fit a 32-bit int, whereas the limit of a billion does.
    const Case cases[] = {
        {"", 0, "empty"},
        {"abc", 0, "no digits"},
        {"25", 25, "digits"},
        {"-10", -10, "a leading minus"},
        {"1x2", 12, "the digits of the text"},
        {"99999999999999", 1'000'000'000, "held within a billion"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(game::CheatConsolePanel::readAmount(c.text), c.expected);
    }
}

}  // namespace
