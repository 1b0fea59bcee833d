// What the arena screen does for the fighters and the turn controller during a duel. Each
// service forwards to the node that does the work; where that node does not exist yet the
// service stays quiet, but never leaves a round waiting.

#include "game/battle/ArenaScene.h"

#include "game/battle/ArenaParallax.h"
#include "game/battle/BattleAI.h"
#include "game/battle/BattleCameraController.h"
#include "game/battle/BouncingItem.h"
#include "game/battle/Projectile.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameBuilds.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/misc/BloodParticleGenerator.h"
#include "game/misc/FXCanvas.h"
#include "game/misc/ShockWaveEffect.h"
#include "game/misc/SpiritCutScene.h"
#include "game/panels/FightLog.h"
#include "game/tomes/CameraTypes.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/Log.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera2D.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace game {

namespace {

// How long the camera button stays blocked after a press; doUpdateCameraType loads it into
// camButtonDelay.
constexpr std::int64_t CAMERA_BUTTON_FRAMES = 20;

bool mobileBuild() { return GameBuilds::isMobile(GlobalVars::get().gameBuild); }

}  // namespace

// A fight against a bot counts as solo even in a multiplayer mode. Its draws, first-turn dice and
// heckle panel then follow the local path, and nothing is broadcast for it.
bool ArenaScene::checkIsMultiplayer() const { return GameModes::get().isMultiplayer() && !botFight; }

double ArenaScene::gladiatorDistance() const {
    // The camera keeps gladiatorDistanceX up to date once it follows the fight; until then
    // the fighters' own positions tell it.
    return ArenaServices::gladiatorDistance();
}

// Brings the screen in line with the round that is starting, so the turn controller's isHeroRound
// must already be set for it.
void ArenaScene::beginRound() {
    doShowHecklePanel(false);
    if (camera) camera->clearFocus();
    setupRulesPanel();
    // The argument is true for the opponent's round; without a turn controller it is false, as in
    // the player's own.
    highlightFighterPanel(battleAI && !battleAI->isHeroRound);
    updateTeammates();
    if (auto* tooltip = dynamic_cast<engine::Control*>(uiNode("Tooltip"))) {
        // The tooltip sits at the left edge when the player's fighter faces left, otherwise near
        // the right one. Only x changes, so its height is kept.
        const bool left = heroGladiator && heroGladiator->myGladiatorObject && heroGladiator->myGladiatorObject->facingLeft();
        tooltip->setPosition({left ? 8.0f : 1044.0f, tooltip->getPosition().y});
    }
}

void ArenaScene::doScreenShake(int shakeSize) {
    // Every size shakes in every view; the camera obeys the player's setting.
    if (camera) camera->doScreenShake(shakeSize);
}

void ArenaScene::focusOnGladiator(Gladiator* fighter, bool startOfTurn) {
    if (camera) camera->focusOnGladiator(fighter, startOfTurn);
}

// Without a camera the answer is 0, so callers need no check of their own.
int ArenaScene::cameraTypeInForce() const { return camera ? camera->getCameraType() : 0; }

void ArenaScene::returnCameraToDefault(Gladiator* focus) {
    if (!camera) return;
    // The view type is reset before the focus is set, so the focus is made under the default view.
    camera->setToDefaultCameraType();
    camera->focusOnGladiator(focus);
}

void ArenaScene::doVisualFX(std::int64_t effect, Gladiator* fighter, double extra) {
    if (auto* fx = getNode<FXCanvas>("FXCanvas")) fx->doVisualFX(effect, fighter, extra);
}

void ArenaScene::doBloodSplat(int shakeSize, Gladiator* fighter, engine::Node* bodyNode, bool splatter) {
    // Training draws no blood, whatever the hit.
    if (isTrainingBattle) return;
    // The effects layer's blood generator, made on first use.
    auto* fx = getNode("FXCanvas");
    if (!fx) return;
    // The generator is found by its node name, so the name it gives itself when made must stay the
    // same, or each splat would add another one.
    auto* blood = dynamic_cast<BloodParticleGenerator*>(fx->getNode("BloodParticleGenerator"));
    if (!blood) blood = fx->addChild(std::make_unique<BloodParticleGenerator>());
    blood->doBloodSplat(shakeSize, fighter, bodyNode, splatter, this, effectsSprite);
}

void ArenaScene::doEffect(std::string_view effectName, engine::Vec2 pos, double power) {
    // The shockwave is the only effect drawn here. Other names are ignored, and so is everything
    // on a mobile build or with particles switched off in the settings.
    if (!GlobalVars::get().settings().doParticles || mobileBuild()) return;
    if (effectName != Effects::SHOCKWAVE) return;
    if (auto* wave = getNode<ShockWaveEffect>("Effects/Shockwave"))
        wave->doShockwave(pos, power);
}

void ArenaScene::doFightLog(std::string_view message, Gladiator* fighter) {
    if (auto* log = dynamic_cast<FightLog*>(uiNode("FightLog"))) log->doFightLog(message, fighter);
}

void ArenaScene::doSpiritCutScene(Gladiator* fighter) {
    engine::Node* ui = getUILayer();
    // With nothing to show, the scene counts as ended at once, so whoever waits for its end goes
    // on.
    if (!ui || !fighter) {
        endSpiritCutScene(fighter);
        return;
    }
    // The music pause and the hidden fighter panels are both undone in endSpiritCutScene, so every
    // way out of the scene must pass through there.
    JEXSoundManager::get().pauseBGMusic(true);
    showFighterPanels(false);
    auto* scene = ui->addChild(std::make_unique<SpiritCutScene>());
    spiritCutscene = engine::NodeHandle<engine::Node>(scene);
    scene->doCutScene(fighter, fighter->myGladiatorObject, this);
}

// The screen is restored before the base service carries on with the fight. It may run without a
// scene having started, since resuming the music and showing the panels don't depend on one.
void ArenaScene::endSpiritCutScene(Gladiator* fighter) {
    JEXSoundManager::get().pauseBGMusic(false);
    showFighterPanels(true);
    ArenaServices::endSpiritCutScene(fighter);
}

void ArenaScene::createProjectile(engine::Node* bodyNode, Gladiator* shooter, std::shared_ptr<InventoryItem> weapon,
                                  Gladiator* target, std::shared_ptr<InventoryItem> thrownItem, std::int64_t skillID) {
    if (!shooter || !target) {
        // Nothing to fly at: the shooter's round goes on as if the shot had landed.
        ArenaServices::createProjectile(bodyNode, shooter, std::move(weapon), target, std::move(thrownItem), skillID);
        return;
    }
    const GladiatorObject* record = shooter->myGladiatorObject.get();
    auto* from = dynamic_cast<engine::Node2D*>(bodyNode);
    // A body node that is no Node2D, or a null one, has no position to give, so the shooter's own
    // is used.
    engine::Vec2 start = from ? from->getGlobalPosition() : shooter->getGlobalPosition();
    if (thrownItem) {
        start.y += 20;
    } else {
        // A shot ignores the height of the body node and leaves at 80% of the shooter's height
        // above its position: a height of 400 gives 320. Without a record the height counts as 0.
        start.y = shooter->getGlobalPosition().y - static_cast<float>(0.8 * (record ? record->characterHeight : 0));
    }
    const float step = thrownItem ? 100.0f : 50.0f;
    start.x += (record && record->facingLeft()) ? step : -step;
    auto shot = std::make_unique<Projectile>();
    // The projectile is fully set up before it enters the tree. After the move below, shot is
    // empty, and only the pointer returned by addChild may be used.
    shot->setupItem(this, getNode("Ground"), start, std::move(weapon), shooter, target, std::move(thrownItem), skillID);
    Projectile* added = addChild(std::move(shot));
    projectile = engine::NodeHandle<engine::Node>(added);
    // The camera rides along until the landing sends it back.
    if (camera && added->body) camera->trackProjectile(added->body);
}

void ArenaScene::createBouncingItem(engine::Node* bodyNode, Gladiator* fighter, std::string_view itemColor,
                                    std::string_view bloodColor) {
    if (!fighter || !fighter->myGladiatorObject) return;
    const GladiatorObject& record = *fighter->myGladiatorObject;
    auto piece = std::make_unique<BouncingItem>();
    // The piece starts 400 above the fighter's position, as y grows downwards. The scene owns it
    // from addChild on, and bouncingItem is only a handle to it.
    piece->setupItem(this, bodyNode, fighter->getGlobalPosition() - engine::Vec2{0, 400}, record.facingLeft(),
                     record.avatarScaleY, itemColor, bloodColor, getNode("Ground"));
    bouncingItem = engine::NodeHandle<engine::Node>(addChild(std::move(piece)));
}

void ArenaScene::doProjectileHit(Gladiator* target, bool hit, bool bouncedOnGround,
                                 std::shared_ptr<InventoryItem> thrownItem) {
    // The camera is released from the projectile first, so whatever the hit sets going starts from
    // the default view on the target.
    returnCameraToDefault(target);
    ArenaServices::doProjectileHit(target, hit, bouncedOnGround, std::move(thrownItem));
}

// The request to show is only a wish: in a solo fight or after the end of the battle it is turned
// into a hide.
void ArenaScene::doShowHecklePanel(bool show) {
    engine::Node* panel = uiNode("HecklePanel");
    if (!panel) return;
    // Only a person on the other side can be heckled.
    if (!checkIsMultiplayer() || battleIsOver) show = false;
    if (auto* button = dynamic_cast<JEXButton*>(uiNode("HecklePanel/ButtonHeckle"))) {
        // The button rests while turnsPassed is 1 and while the cooldown that doSendHeckle sets to
        // 3 is still above 0. The panel itself may be visible then, just without its button.
        const bool cooling = !battleAI || battleAI->turnsPassed == 1 || battleAI->heckleCoolDown > 0;
        button->setVisible(show && !cooling);
        button->set_btn_enabled(show && !cooling);
    }
    panel->setVisible(show);
}

void ArenaScene::showToolTip(bool show) {
    if (engine::Node* tooltip = uiNode("Tooltip")) tooltip->setVisible(show);
}

void ArenaScene::showDebugInfo(std::string_view text) {
    auto* label = dynamic_cast<engine::Label*>(uiNode("DebugPanel/DebugText"));
    if (!label) return;
    std::string report(text);
    // An empty text asks for the standard report of rolls and actions; any other text is written
    // as given.
    if (report.empty()) {
        report = "Common Dice Roll " + std::to_string(battleAI ? battleAI->commonRoll : 0) + "\n";
        report += std::string("In melee range? ") + (inMeleeRange() ? "true" : "false") + "\n";
        for (Gladiator* g : {heroGladiator, enemyGladiator}) {
            if (!g || !g->myGladiatorObject) continue;
            // An action not chosen yet is printed as 0.
            report += g->myGladiatorObject->characterName + " " + std::to_string(g->diceRoll) + " " +
                      std::to_string(g->diceRoll2) + " " + std::to_string(g->primaryAction.value_or(0)) + " " +
                      std::to_string(g->secondaryAction.value_or(0)) + "\n" + std::string(17, '_') + "\n";
        }
    }
    // The report is added to what the label already holds, so earlier entries stay readable.
    label->setText(label->getText() + report);
}

engine::Task<> ArenaScene::doUpdateCameraType() {
    // Presses during the delay are dropped, not saved up.
    if (camButtonDelay > 0) co_return;
    camButtonDelay = CAMERA_BUTTON_FRAMES;
    if (auto* b = dynamic_cast<JEXButton*>(uiNode("CameraControl/ButtonCamera"))) b->set_btn_enabled(false);
    // The camera moves to its next type first, since the options and button positions set after it
    // belong to the new view.
    if (camera) camera->setNextDefaultCameraType();
    setupCameraOptions();
    setBattleButtonPos();
    // The battle buttons come back only in the player's own round with a living fighter; in other
    // cases there is no wait at all.
    if (battleAI && battleAI->isHeroRound && heroGladiator && heroGladiator->myGladiatorObject &&
        !heroGladiator->myGladiatorObject->checkIsDead()) {
        co_await engine::delay(0.1);
        // The turn controller may have gone during the wait, so it is checked a second time.
        if (battleAI) battleAI->showBattleButtons();
    }
    doScreenShake(TomeOfKnowledge::shakeSizes::TINY);
}

void ArenaScene::updateLights() {
    auto* light = getNode<engine::Node2D>("Light");
    if (!light) return;
    if (mobileBuild()) {
        light->hide();
    } else if (heroGladiator) {
        // The light hangs 280 to the right of the player's fighter and 100 above it: a fighter at
        // 500, 600 puts it at 780, 500.
        const engine::Vec2 p = heroGladiator->getGlobalPosition();
        light->setGlobalPosition({p.x + 280, p.y - 100});
    }
    if (!camera) return;
    // The ground's body and area and the effects sprite follow the camera sideways and keep their
    // own height, so the floor stays under the view however far the fight moves.
    const float cx = camera->getPosition().x;
    for (const char* path : {"Ground/StaticBody2D", "Ground/Area2D"})
        if (auto* n = getNode<engine::Node2D>(path)) n->setPosition({cx, n->getPosition().y});
    if (effectsSprite) effectsSprite->setPosition({cx, effectsSprite->getPosition().y});
}

}  // namespace game
