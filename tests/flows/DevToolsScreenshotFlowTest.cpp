/*
 * Takes pictures of the developer tools and leaves the judging to whoever looks at them; the one
 * assertion only guards a cast. Each test starts from newGame, which replaces the game data held
 * by the GlobalVars singleton, then opens a scene, presses buttons by name and lets frames pass so
 * the screen settles before a shot. The editor flag and the champion mode flags sit in that
 * singleton, not in the game data, so they are raised before the scene opens.
 */
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/menus/CreateCharacterScene.h"
#include "game/panels/CreateChampionPanel.h"
#include "game/panels/HaxxorPanel.h"
#include "game/tomes/TomeOfSpecies.h"

#include "support/ScreenshotStage.h"

#include "engine/core/SceneTree.h"
#include "engine/ui/OptionButton.h"

namespace {

// The developer tools of an editor run as a developer sees them: the cheat console on the
// character sheet after a few commands, and the developer panel over the sheet.
using DevToolsScreenshot = harness::ScreenshotStage;

game::GameData& newGame() {
    game::GlobalVars& gv = game::GlobalVars::get();
    gv.editorRun = true;
    gv.createNewGameData();
    game::GameData& game = *gv.gameData;
    game.setupNewGladiatorObject(true);
    game.setupNewCampaign();
    game.currentHour = 14;
    game::GladiatorObject& hero = *game.myGladiatorObject;
    hero.characterName = "Aurelia";
    hero.setCharacterSpecies(game::TomeOfSpecies::SPECIES_HUMAN);
    hero.setCharacterClass("WARRIOR", "FIGHTER");
    hero.addStartingWeapon();
    hero.updateGladiatorStats();
    return game;
}

TEST_F(DevToolsScreenshot, CheatConsole) {
    newGame();
    open(game::SceneNames::CHARACTER_PANEL_SCENE);
    frames(90);
    press("ButtonCheatConsole");
    frames(10);
    press("ButtonAddGold");
    frames(20);
    press("ButtonAlignmentGood");
    frames(30);
    shot("cheat_console.png");
}

TEST_F(DevToolsScreenshot, DeveloperPanel) {
    newGame();
    open(game::SceneNames::CHARACTER_PANEL_SCENE);
    frames(60);
    game::HaxxorPanel& panel = game::HaxxorPanel::attachToTree(app_.tree());
    // The panel opens on a held chord, so the check is fed OPEN_HOLD times in a row with the same
    // arguments. No frames pass in between: the loop itself stands for the time of holding.
    for (int i = 0; i < game::HaxxorPanel::OPEN_HOLD; ++i) panel.chordCheck(true, false);
    frames(10);
    press("ButtonAddGold");
    frames(30);
    shot("developer_panel.png");
}

// The champion editor on the creation screen's champion page, champion 3 loaded, with the
// item overlay open.
TEST_F(DevToolsScreenshot, ChampionEditor) {
    newGame();
    game::GlobalVars& gv = game::GlobalVars::get();
    gv.zenMaster = true;
    gv.CREATE_BOSS_MODE = true;
    open(game::SceneNames::CREATE_CHARACTER_SCENE);
    frames(60);
    auto* wizard = dynamic_cast<game::CreateCharacterScene*>(app_.tree().getCurrentScene());
    ASSERT_NE(wizard, nullptr);
    game::CreateChampionPanel* editor = wizard->getChampionPanel();
    engine::OptionButton* champions = editor->getList("ChampionTRName");
    champions->select(3);
    // The signal is emitted by hand with the index just selected, so its listeners run as they
    // would for a choice made in the list.
    champions->itemSelected.emit(3);
    frames(20);
    shot("champion_editor_gear.png");
    press("ButtonShowItemPanel");
    frames(30);
    shot("champion_editor.png");
    press("ButtonShowSkillPanel");
    frames(10);
    editor->onSkillTreeSelected(4);  // "warfare"
    frames(10);
    shot("champion_editor_skills.png");
    press("ButtonShowSpecialBodyPartsPanel");
    frames(10);
    shot("champion_editor_body_parts.png");
    frames(20);  // past the buttons' quarter-second gate
    press("ButtonPhotoMode");
    frames(30);
    shot("champion_editor_photo.png");
    // The singleton outlives the test, so both flags are lowered again or later tests in the same
    // process would open their scenes in champion mode.
    gv.zenMaster = false;
    gv.CREATE_BOSS_MODE = false;
}

}  // namespace
