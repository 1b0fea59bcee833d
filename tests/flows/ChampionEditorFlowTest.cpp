// The champion editor of an editor run, as a developer uses it: the developer panel opens on its
// chord, its boss creator opens character creation on the champion page, a champion is loaded,
// changed and quick-saved, and the tower's champion loader reads what was written. The
// player's own save, which shares the champion's number, is never touched, and the current
// game goes on.

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/SkillSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/menus/CreateCharacterScene.h"
#include "game/panels/CreateChampionPanel.h"
#include "game/panels/HaxxorPanel.h"
#include "game/tomes/TomeOfChampions.h"
#include "game/tomes/TomeOfSkills.h"

#include "support/CampaignFixture.h"
#include "support/GameWorld.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/platform/Input.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/OptionButton.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using game::CreateChampionPanel;
using game::GlobalVars;
using game::SaveGamesData;

// Works the champion editor through its own buttons, fields and lists and then checks the files it
// leaves behind. openEditor() goes from the developer panel to character creation, whose champion
// page the helpers type into, choose from and press. The editor changes the current game's
// gladiator in place, while its saves go to a path for authored champions, apart from the player's
// save folder. The tests therefore save the player first, under the same number, and compare that
// file's bytes at the end. The run flags are global and are cleared after each test.
struct ChampionEditorFlow : ::testing::Test {
    harness::GameWorld world;
    game::GameData* g = nullptr;

    void SetUp() override {
        GlobalVars::get().editorRun = true;
        g = &harness::startCampaignDay(world);
    }
    // Opening the panel and its boss creator switches on global modes beyond the one SetUp sets.
    // Left on, they would turn later tests into editor runs.
    void TearDown() override {
        GlobalVars& gv = GlobalVars::get();
        gv.zenMaster = false;
        gv.CREATE_BOSS_MODE = false;
        gv.editorRun = false;
    }
    // Gives null while another scene is current, so the result must be fetched again after a scene
    // change.
    game::CreateCharacterScene* wizard() {
        return dynamic_cast<game::CreateCharacterScene*>(world.tree().getCurrentScene());
    }
    CreateChampionPanel* editor() { return wizard() ? wizard()->getChampionPanel() : nullptr; }
    // Time passes before the press, which keeps successive presses 0.3 s apart. A failed assertion
    // only leaves this helper; the calling test goes on.
    void press(std::string_view name) {
        world.advanceSeconds(0.3);
        ASSERT_TRUE(world.pressButton(name)) << name;
    }
    void type(std::string_view field, const std::string& text) {
        engine::LineEdit* f = editor()->getField(field);
        ASSERT_NE(f, nullptr) << field;
        f->setText(text);
        // The signal is sent by hand so that listeners react as they would to typing, whether or
        // not setting the text notifies them.
        f->textChanged.emit(text);
    }
    void choose(std::string_view list, int index) {
        engine::OptionButton* l = editor()->getList(list);
        ASSERT_NE(l, nullptr) << list;
        ASSERT_LT(index, l->getItemCount()) << list;
        // Selecting and reporting the selection are two steps here too: the first sets what the
        // list shows, the second makes the editor act on it.
        l->select(index);
        l->itemSelected.emit(index);
    }
    // Holds or lets go of Ctrl and backslash.
    static void holdChord(bool held) {
        engine::InputEvent swipe;
        // Each key goes in as an event of its own. The input state is global, so a call with true
        // needs a matching call with false, or the keys stay down.
        for (std::int32_t key : {game::HaxxorPanel::KEY_LCTRL, game::HaxxorPanel::KEY_CHORD}) {
            engine::InputEvent e;
            e.type = engine::InputEventType::KEY;
            e.key = key;
            e.pressed = held;
            (void)engine::Input::get().update(e, 0, swipe);
        }
    }
    // Opens the developer panel on its held chord and starts its boss creator.
    void openEditor() {
        game::HaxxorPanel& panel = game::HaxxorPanel::attachToTree(world.tree());
        holdChord(true);
        // The chord has to be held for this many frames before the panel opens. The keys are
        // released right after, so that the hold doesn't go on counting.
        world.stepFrames(game::HaxxorPanel::OPEN_HOLD);
        holdChord(false);
        ASSERT_TRUE(panel.showing);
        ASSERT_TRUE(GlobalVars::get().zenMaster);
        press("ButtonCreateBoss");
        world.advanceSeconds(3.0);
        ASSERT_EQ(world.currentSceneName(), game::SceneNames::CREATE_CHARACTER_SCENE);
        ASSERT_NE(editor(), nullptr);
        // Feeds the hold check directly, one call for each frame it would have seen, so the panel
        // closes without the world moving on.
        for (int i = 0; i < game::HaxxorPanel::OPEN_HOLD; ++i) panel.chordCheck(true, false);
        ASSERT_FALSE(panel.showing) << "closed on the same chord";
    }
};

TEST_F(ChampionEditorFlow, AChampionIsAuthoredAndTheTowerReadsItWhileThePlayersSaveStaysWhole) {
    // The player's own gladiator carries the number of the champion about to be authored.
    g->myGladiatorObject->gladiatorID = game::TomeOfChampions::THE_FEARFUL_PRISONER;
    // Saved before the editor opens, because the editor then works on this same gladiator object
    // and its data would no longer be the player's.
    ASSERT_EQ(SaveGamesData::get().doSaveGladiator(), 1);
    const fs::path playerSave = SaveGamesData::get().getSavePath(game::TomeOfChampions::THE_FEARFUL_PRISONER);
    // The result is dereferenced unchecked, which relies on the save above having written the
    // file.
    const std::string playerBytes = *engine::readFile(playerSave);
    const std::int64_t day = g->currentDay;
    const std::int64_t chapter = g->currentChapter;

    openEditor();
    ASSERT_EQ(wizard()->creationPhase, game::CreateCharacterScene::PHASE_CREATE_CHAMPION);
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_FALSE(world.tree().quitRequested()) << "an editor run shows the editor";

    // The first three entries are headings, which is why list entry 3 is the first to load a
    // champion.
    for (int heading : {0, 1, 2}) {
        SCOPED_TRACE(heading);
        choose("ChampionTRName", heading);
        EXPECT_EQ(editor()->getField("ChampionID")->getText(), "") << "the heading entries load nothing";
    }
    choose("ChampionTRName", 3);
    EXPECT_EQ(editor()->getField("ChampionID")->getText(), "3");
    // Refers to the current game's gladiator, now holding the loaded champion. Later edits show up
    // through it, and it serves as the reference for what the file should contain.
    game::GladiatorObject& record = *g->myGladiatorObject;
    EXPECT_EQ(record.championID, 3);
    EXPECT_EQ(GlobalVars::get().gameData.get(), g) << "loading a champion keeps the current game";
    EXPECT_EQ(g->currentDay, day);
    EXPECT_EQ(g->currentChapter, chapter);
    // Counted before a reward is added, since the loaded champion may bring its own; the check
    // after saving expects exactly one more.
    const std::size_t ownRewards = record.rewardsArray.size();

    // Looks.
    choose("OptionButtonSkinShader", 5);
    type("HairColorValue", "#22aa44");
    type("HairNum", "7");
    // The typed hair values are applied to the gladiator by this button, so it has to come before
    // the save.
    press("ButtonSetCustomBits");
    // Gear: the first weapon and the first helmet of the steppers.
    record.characterLevel = std::max<std::int64_t>(record.characterLevel, 10);
    press("ButtonRightWeapon");
    press("ButtonRightHelmet");
    // Rewards: typed into the item overlay with the list on its heading entry.
    press("ButtonShowItemPanel");
    EXPECT_TRUE(editor()->getItemLayer()->isVisible());
    // The number is the same as that of the stepped helmet. The two don't mix: the helmet is
    // looked for in the inventory, this one in the rewards list.
    type("AddRemoveItemLabel", "1001");
    type("Qty", "2");
    press("ButtonAddReward");
    // Skills.
    press("ButtonShowSkillPanel");
    EXPECT_FALSE(editor()->getItemLayer()->isVisible()) << "one overlay at a time";
    type("SkillNumber", std::to_string(game::TomeOfSkills::CHARGE));
    press("ButtonAddSkillByNumber");

    // Created just before the press, so that only messages from the quick save onwards are
    // captured.
    engine::LogCapture log;
    press("ButtonQuickSave");
    EXPECT_TRUE(log.contains("quick saving..."));
    EXPECT_EQ(editor()->status(), "Champion 3 saved.");

    // The tower's loader reads the authored record in this editor run.
    game::GladiatorObject champion;
    champion.setIsPlayer(false);
    // The loader returns an optional, and comparing with a filled one rejects both an empty result
    // and false.
    ASSERT_EQ(SaveGamesData::get().doLoadGladiator(3, champion, true), std::optional<bool>(true));
    // Equal paths show that the values checked next come from the authored file and not from
    // another record of champion 3.
    EXPECT_EQ(SaveGamesData::getChampionPath(3), SaveGamesData::getAuthoredChampionPath(3));
    EXPECT_EQ(champion.customSkinShader, 5);
    // The two fallbacks differ on purpose of the comparison: if neither side had a colour, ""
    // against "-" would still fail.
    EXPECT_EQ(champion.customHairColorHex.value_or(""), record.customHairColorHex.value_or("-"));
    EXPECT_EQ(champion.hairNum, 7);
    ASSERT_TRUE(champion.myInventory);
    EXPECT_NE(champion.myInventory->getInventoryItemByID(10001), nullptr) << "the stepped weapon";
    EXPECT_NE(champion.myInventory->getInventoryItemByID(1001), nullptr) << "the stepped helmet";
    // Fatal on a mismatch, because the next line takes the last element and that is undefined on
    // an empty list.
    ASSERT_EQ(champion.rewardsArray.size(), ownRewards + 1);
    const game::RewardEntry& added = champion.rewardsArray.back();
    EXPECT_EQ(added.kind, "InvItem");
    EXPECT_EQ(added.wholeAt(1), 1001);
    EXPECT_EQ(added.wholeAt(4), 2);
    ASSERT_TRUE(champion.mySkills);
    EXPECT_TRUE(champion.mySkills->checkForSkill(game::TomeOfSkills::CHARGE));
    // Goes through the chapter setup as well, which shows that the game itself picks up the
    // authored record and not only a direct load.
    g->doSetupNextChampion();
    EXPECT_EQ(g->championName, champion.characterName) << "the chapter's champion is the authored one";

    EXPECT_EQ(*engine::readFile(playerSave), playerBytes) << "the player's save is byte-identical";
    const auto saves = SaveGamesData::get().getAllFiles(SaveGamesData::get().getSaveFolder(), "dat");
    // Comparing the full list catches a stray file that the byte comparison would miss.
    EXPECT_EQ(saves, std::vector<std::string>{playerSave.filename().string()}) << "nothing else in the save folder";
}

TEST_F(ChampionEditorFlow, SaveAndGoWritesTheChampionFromTheHubAndNeverThePlayersSave) {
    g->myGladiatorObject->gladiatorID = game::TomeOfChampions::BOARHIDE_TRADER_PIGSUS;
    ASSERT_EQ(SaveGamesData::get().doSaveGladiator(), 1);
    const fs::path playerSave = SaveGamesData::get().getSavePath(game::TomeOfChampions::BOARHIDE_TRADER_PIGSUS);
    const std::string playerBytes = *engine::readFile(playerSave);
    openEditor();
    choose("ChampionTRName", 4);
    type("HairNum", "9");
    press("ButtonSetCustomBits");
    press("ButtonSave");
    world.advanceSeconds(1.0);
    EXPECT_EQ(world.currentSceneName(), game::SceneNames::BATTLE_CARAVAN_SCENE);
    // At this point the hub has been reached but the file is not written. The absence also shows
    // that the file found 3 s later comes from this save.
    EXPECT_FALSE(fs::exists(SaveGamesData::getAuthoredChampionPath(4))) << "the hub waits 2 s";
    world.advanceSeconds(3.0);
    ASSERT_TRUE(fs::exists(SaveGamesData::getAuthoredChampionPath(4))) << "saved from the hub";
    game::GladiatorObject champion;
    champion.setIsPlayer(false);
    ASSERT_EQ(SaveGamesData::get().doLoadGladiator(4, champion, true), std::optional<bool>(true));
    EXPECT_EQ(champion.hairNum, 9);
    EXPECT_EQ(*engine::readFile(playerSave), playerBytes) << "the player's save numbered 4 is untouched";
}

// SetUp marks this as an editor run too, so the flag alone must not bring up the editor; it takes
// the boss creator. The empty list shows that its setup never ran, not merely that the page is
// hidden.
TEST_F(ChampionEditorFlow, AnOrdinaryCreationNeverReachesTheEditor) {
    ASSERT_NE(world.openScene(game::SceneNames::CREATE_CHARACTER_SCENE), nullptr);
    world.advanceSeconds(1.0);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(wizard()->creationPhase, game::CreateCharacterScene::PHASE_SELECT_SPECIES);
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_EQ(editor()->getList("ChampionTRName")->getItemCount(), 0) << "never set up";
}

TEST_F(ChampionEditorFlow, AQuickSaveWithoutAChampionNumberIsRefusedOnScreen) {
    openEditor();
    struct Case {
        const char* typed;
        const char* status;
        const char* why;
    };
    // 0 and 100 lie just outside the range of 1 to 99 and are named in the message. Text without
    // digits gives no number to name, so it gets the other wording.
    const Case cases[] = {
        {"", "Not saved: type the champion's number first.", "an empty field"},
        {"abc", "Not saved: type the champion's number first.", "a field without digits"},
        {"0", "Not saved: 0 is not a champion number (1 to 99).", "no champion has number 0"},
        {"100", "Not saved: 100 is not a champion number (1 to 99).", "beyond the champions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        type("ChampionID", c.typed);
        press("ButtonQuickSave");
        EXPECT_EQ(editor()->status(), c.status);
    }
    // The folder may be missing or empty. Existence is tested first because is_empty throws on a
    // path that doesn't exist.
    EXPECT_FALSE(fs::exists(SaveGamesData::getAuthoredChampionFolder()) &&
                 !fs::is_empty(SaveGamesData::getAuthoredChampionFolder()));
    // The save that leaves for the hub has its own check and wording, and it must refuse before
    // the scene changes.
    type("ChampionID", "");
    press("ButtonSave");
    EXPECT_EQ(editor()->status(), "Not saved: type a champion number from 1 to 99 first.");
    // In the successful case the hub is current after 1 s, so 2 s are enough to notice an unwanted
    // change.
    world.advanceSeconds(2.0);
    EXPECT_EQ(world.currentSceneName(), game::SceneNames::CREATE_CHARACTER_SCENE) << "the editor stays open";
}

}  // namespace
