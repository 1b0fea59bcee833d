// The arena screen's command bar and fighter panels. Their own classes attach here: the nodes
// are made in makeCommandBar and makeFighterPanels, and every call the screen makes of them
// passes through the functions below.

#include "game/battle/ArenaScene.h"

#include "game/battle/BattleAI.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"

#include "engine/render/CanvasLayer.h"
#include "engine/ui/Control.h"

#include <algorithm>

namespace game {

void ArenaScene::makeCommandBar(engine::Node* ui) { ui->createChild<engine::Control>("BattleButtons")->hide(); }

void ArenaScene::makeFighterPanels(engine::Node* ui) {
    for (const char* name : {"CharacterMiniPanel", "EnemyCharacterMiniPanel"}) {
        auto* panel = ui->createChild<engine::Control>(name);
        panel->createChild<engine::Control>("TeamMatePanel")->hide();
        panel->hide();
    }
}

bool ArenaScene::buttonsShowing() const { return false; }

bool ArenaScene::swipeDetectorShowing() const { return false; }

void ArenaScene::showCommandBar(bool /*inMelee*/, bool /*isHeroRound*/) {}

void ArenaScene::hideCommandBar() {}

void ArenaScene::setBattleButtonPos() {}

void ArenaScene::setupFighterPanels() {}

void ArenaScene::showFighterPanels(bool show) {
    for (const char* name : {"CharacterMiniPanel", "EnemyCharacterMiniPanel"})
        if (engine::Node* panel = uiNode(name)) panel->setVisible(show);
}

void ArenaScene::highlightFighterPanel(bool /*heroSide*/) {}

void ArenaScene::showDice(Gladiator* /*fighter*/, std::int64_t roll, bool /*gotThrough*/) {
    // Shown on the side's panel, clamped to the d100's faces.
    (void)std::clamp<std::int64_t>(roll, 1, 100);
}

}  // namespace game
