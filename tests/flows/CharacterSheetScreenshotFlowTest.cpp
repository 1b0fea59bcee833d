/*
 * Builds one level 6 warrior in a fresh campaign, opens the character panel on the vital
 * statistics and takes a picture on each of four tabs. The order matters: the game data comes
 * before the hero, and gear and skills are in place before the scene opens. One hero and one open
 * scene serve the whole run, so a press starts from the tab left by the one before. Frames run
 * between a press and its picture to give the new tab time to show.
 */
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/SkillSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/menus/CharacterPanelScene.h"
#include "game/panels/ShopPanel.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfSpecies.h"

#include "support/ScreenshotStage.h"

#include "engine/core/SceneTree.h"

namespace {

// The character sheet as the player sees it: the vital statistics, the talent tree and the
// skills ring of an armed warrior with a few learned skills.
using SheetScreenshot = harness::ScreenshotStage;
using S = game::TomeOfSkills::skills;

TEST_F(SheetScreenshot, EveryTab) {
    game::GlobalVars::get().createNewGameData();
    game::GameData& game = *game::GlobalVars::get().gameData;
    game.setupNewGladiatorObject(true);
    game.setupNewCampaign();
    game.currentHour = 14;
    game::GladiatorObject& hero = *game.myGladiatorObject;
    hero.characterName = "Aurelia";
    hero.setCharacterSpecies(game::TomeOfSpecies::SPECIES_HUMAN);
    hero.setCharacterClass("WARRIOR", "FIGHTER");
    hero.characterLevel = 6;
    hero.fightsWon = 11;
    hero.fightsLost = 2;
    hero.addStartingWeapon();
    hero.myInventory->addItemToInventoryByID(1003);
    hero.myInventory->addItemToInventoryByID(2003);
    auto boots = hero.myInventory->addItemToInventoryByID(6002, 0, 0, false, 0, true);
    hero.myInventory->addItemToInventoryByID(11001);
    for (std::int64_t id : {S::TAUNT, S::SHOVE, S::GRAPPLE, S::THROW_WEAPON}) hero.mySkills->addSkill(id);
    hero.mySkills->addSkillToBattleBar(S::SHOVE, 5);
    // Comes after the last change to level, gear and skills, so the update takes them all in.
    hero.updateGladiatorStats();
    game.forceCharacterPanelSection = "VITAL_STATS";
    open(game::SceneNames::CHARACTER_PANEL_SCENE);
    frames(120);
    shot("sheet_vitals.png");
    press("ButtonTalents");
    frames(40);
    shot("sheet_talents.png");
    press("ButtonSkills");
    frames(30);
    shot("sheet_skills.png");
    press("ButtonInventory");
    frames(30);
    // The cast is asserted because the next step calls the panel directly.
    auto* sheet = dynamic_cast<game::CharacterPanelScene*>(app_.tree().getCurrentScene());
    ASSERT_NE(sheet, nullptr);
    if (boots) sheet->getShopPanel()->itemSelected(boots);
    frames(30);
    shot("sheet_inventory.png");
}

}  // namespace
