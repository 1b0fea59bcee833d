// The arena screen's command bar and fighter panels. Their own classes attach here: the nodes
// are made in makeCommandBar and makeFighterPanels, and every call the screen makes of them
// passes through the functions below.

#include "game/battle/ArenaScene.h"

#include "game/battle/BattleAI.h"
#include "game/panels/BattleButtons.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/CharacterMiniPanel.h"
#include "game/tomes/CameraTypes.h"
#include "game/utils/JEXUtils.h"

#include "engine/render/CanvasLayer.h"
#include "engine/ui/Control.h"

#include <algorithm>

namespace game {

namespace {

constexpr float PANEL_MARGIN = 12;
constexpr float BAR_ANCHOR_Y = 390;
constexpr float BAR_MIN_X = 240;
// Together with BAR_MIN_X this keeps the bar's anchor between 240 and 980 on a stage 1280 wide.
constexpr float BAR_MAX_X = 1280 - 300;

// An empty handle or a node of another class gives null, so the screen works without a bar as long
// as callers test the result.
BattleButtons* barOf(const engine::NodeHandle<engine::Node>& handle) { return dynamic_cast<BattleButtons*>(handle.get()); }

// The fighter panels in a battle show the stat bars and armour, not the purse.
std::unique_ptr<CharacterMiniPanel> makePanel(bool hero) {
    auto panel = std::make_unique<CharacterMiniPanel>();
    // These names are the keys by which the functions below find the panels again through uiNode,
    // so a rename has to be made in both places.
    panel->setName(hero ? "CharacterMiniPanel" : "EnemyCharacterMiniPanel");
    panel->isHeroPanel = hero;
    panel->panelOnLeft = hero;
    panel->showHealthPanel = true;
    panel->showArmourPanel = true;
    panel->showMoneyPanel = false;
    panel->showSummaryPanel = false;
    // The layout mirrors: the hero's panel starts 12 from the left edge, and the enemy's x is 1280
    // less the margin and the panel's width, so it ends 12 from the right edge.
    panel->setPosition({hero ? PANEL_MARGIN : 1280 - PANEL_MARGIN - CharacterMiniPanel::PANEL_WIDTH, PANEL_MARGIN});
    return panel;
}

}  // namespace

// The UI layer owns the bar and the scene keeps only a handle to it. It stays hidden until
// showCommandBar.
void ArenaScene::makeCommandBar(engine::Node* ui) {
    BattleButtons* bar = ui->addChild(std::make_unique<BattleButtons>());
    bar->hide();
    bar->linkToArena(this);
    bar->battleButtonPressed.connect(this, [this](SkillPtr skill) { battleButtonPressed(skill); });
    battleButtons = bar;
}

void ArenaScene::makeFighterPanels(engine::Node* ui) {
    for (bool hero : {true, false}) ui->addChild(makePanel(hero))->hide();
}

bool ArenaScene::buttonsShowing() const {
    const BattleButtons* bar = barOf(battleButtons);
    // A missing bar counts as not showing.
    return bar != nullptr && bar->buttonsShowing;
}

bool ArenaScene::swipeDetectorShowing() const {
    const BattleButtons* bar = barOf(battleButtons);
    return bar != nullptr && bar->swipeDetectorShowing;
}

void ArenaScene::showCommandBar(bool inMelee, bool isHeroRound) {
    BattleButtons* bar = barOf(battleButtons);
    if (bar == nullptr) return;
    bar->show();
    bar->doShowTimeBar(true);
    // The bar opens in the universal phase, whatever phase it was in when last hidden.
    bar->setButtonPhase(ButtonPhases::UNIVERSAL, inMelee, isHeroRound);
}

void ArenaScene::hideCommandBar() {
    BattleButtons* bar = barOf(battleButtons);
    if (bar == nullptr) return;
    // The menu is closed and the swipe detection cancelled as well as the bar hidden, so neither
    // is left running behind an invisible bar. Repeated calls must stay harmless, because
    // walkOutOfUnlostFight makes them every second.
    bar->hide_menu();
    bar->cancelSwipeJumpDetect();
    bar->hide();
}

void ArenaScene::doJumpSwipeDetect() {
    if (BattleButtons* bar = barOf(battleButtons)) bar->doJumpSwipeDetect();
}

void ArenaScene::setBattleButtonPos() {
    BattleButtons* bar = barOf(battleButtons);
    const GameData* game = GlobalVars::get().gameData.get();
    if (bar == nullptr || heroGladiator == nullptr || game == nullptr) return;
    // The zoomed-out camera follows nobody, so the bar keeps to the middle of the stage, 640 of
    // 1280.
    engine::Vec2 anchor{640, BAR_ANCHOR_Y};
    if (game->battleCameraType != CameraTypes::ZOOMED_OUT) {
        // The fighter followed by the camera, a little behind its facing.
        Gladiator* followed = game->battleCameraType == CameraTypes::FOLLOW_ENEMY && enemyGladiator ? enemyGladiator : heroGladiator;
        const bool left = followed->myGladiatorObject && followed->myGladiatorObject->facingLeft();
        anchor.x = followed->getStageTransform().origin().x - (left ? 60.0f : 20.0f);
    }
    // A followed fighter at x 270 facing right gives 250, which stands; facing left gives 210,
    // which is raised to 240.
    anchor.x = JEXUtils::minMax(anchor.x, BAR_MIN_X, BAR_MAX_X);
    hPos = Vector2D{anchor.x, anchor.y};
    bar->updatePos(anchor);
}

void ArenaScene::setupFighterPanels() {
    auto* heroPanel = dynamic_cast<CharacterMiniPanel*>(uiNode("CharacterMiniPanel"));
    auto* enemyPanel = dynamic_cast<CharacterMiniPanel*>(uiNode("EnemyCharacterMiniPanel"));
    characterMiniPanel = heroPanel;
    // Each side is set up only if both its panel and its fighter exist, so one missing side does
    // not hold up the other.
    if (heroPanel != nullptr && heroGladiator != nullptr) heroPanel->setup_panel(heroGladiator->myGladiatorObject);
    if (enemyPanel != nullptr && enemyGladiator != nullptr) enemyPanel->setup_panel(enemyGladiator->myGladiatorObject);
    // The command bar offers the player's record from here on.
    if (BattleButtons* bar = barOf(battleButtons)) bar->doInitBattleButtons();
}

void ArenaScene::showFighterPanels(bool show) {
    for (const char* name : {"CharacterMiniPanel", "EnemyCharacterMiniPanel"})
        if (auto* panel = dynamic_cast<CharacterMiniPanel*>(uiNode(name))) panel->set_visible(show);
}

void ArenaScene::highlightFighterPanel(bool heroSide) {
    // The two panels get opposite values, so exactly one side is highlighted when both exist.
    if (auto* panel = dynamic_cast<CharacterMiniPanel*>(uiNode("CharacterMiniPanel"))) panel->showCombatSelectedHighlight(heroSide);
    if (auto* panel = dynamic_cast<CharacterMiniPanel*>(uiNode("EnemyCharacterMiniPanel")))
        panel->showCombatSelectedHighlight(!heroSide);
}

void ArenaScene::showSpecialBonusProcced(Gladiator* fighter) {
    if (fighter == nullptr || !fighter->myGladiatorObject) return;
    // The side comes from the fighter's record, not from comparing it with heroGladiator.
    const char* side = fighter->myGladiatorObject->isPlayer ? "CharacterMiniPanel" : "EnemyCharacterMiniPanel";
    if (auto* panel = dynamic_cast<CharacterMiniPanel*>(uiNode(side))) panel->showSpecialBonusProcced();
}

void ArenaScene::showDice(Gladiator* fighter, std::int64_t roll, bool gotThrough) {
    if (fighter == nullptr || !fighter->myGladiatorObject) return;
    // Shown on the side's panel, clamped to the d100's faces.
    const char* side = fighter->myGladiatorObject->isPlayer ? "CharacterMiniPanel" : "EnemyCharacterMiniPanel";
    // A roll of 0 is shown as 1 and 117 as 100. Whether it got through is passed separately, so
    // clamping changes only the number shown.
    if (auto* panel = dynamic_cast<CharacterMiniPanel*>(uiNode(side)))
        panel->showDice(true, std::clamp<std::int64_t>(roll, 1, 100), gotThrough);
}

}  // namespace game
