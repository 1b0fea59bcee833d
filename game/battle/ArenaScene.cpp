/*
 * Runs the battle screen: it builds the node tree up front, then prepares one fight from the
 * current game's two records and plays the opening. Set-up goes through a fixed chain of steps in
 * which the arena comes before the fighters, and the fighters before the controller, the effects
 * and the camera, since later steps read what earlier ones store. A refusal on the way ends the
 * chain and leaves the per-frame updates switched off. Once the opening is over, the controller is
 * told to begin, either at once or through a dice roll, and the physics tick then drives it.
 */
#include "game/battle/ArenaScene.h"

#include "game/battle/RoundFlow.h"
#include "game/net/JEXServerUtils.h"

#include "game/battle/ArenaParallax.h"
#include "game/battle/RestingPace.h"
#include "game/battle/BattleCameraController.h"
#include "game/battle/BattleAI.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/RecordContext.h"
#include "game/characters/SkillSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/menus/LocalChampionIntroScene.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/misc/CorvalonIIILogo.h"
#include "game/panels/D20Dice.h"
#include "game/misc/DayNightModulator.h"
#include "game/misc/FXCanvas.h"
#include "game/misc/ShockWaveEffect.h"
#include "game/framework/Transition.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/CameraTypes.h"
#include "game/tomes/GameModes.h"
#include "game/utils/Music.h"
#include "game/tomes/Narrator.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfChampions.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfPalettes.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfTime.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasLayer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/core/Utf8.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace game {

namespace {

using Rules = ArenaRules::arenaRules;

std::string announcerKey(const GladiatorObject& g) { return LocalChampionIntroScene::announcerKey(g); }

}  // namespace

// Only nodes are made here. Anything that needs the current game or its records waits for
// doGameSceneReady().
ArenaScene::ArenaScene() : GameScene(std::string(SceneNames::ARENA_SCENE), std::string(SceneNames::ARENA_SCENE)) {
    isArena = true;
    weatherOn = true;
    setPhysicsProcess(true);
    setProcess(true);
    buildScene();
}

ArenaScene::~ArenaScene() {
    // An online battle's shared roll and draws were this screen's.
    RecordContext::world().commonDiceQuery = nullptr;
    // Both queries capture this screen, and the record context outlives it, so they must be
    // cleared before the screen is gone.
    RecordContext::world().battleDrawQuery = nullptr;
    // The fighters and the controller are freed after this part of the screen is gone, so
    // they must not reach it while they go.
    if (engine::Node* fighters = getNode("Gladiators"))
        for (engine::Node* n : fighters->getChildren())
            if (auto* g = dynamic_cast<Gladiator*>(n)) g->arena = nullptr;
    if (battleAI) {
        // The controller's melee-range query goes with it.
        RecordContext::world().meleeRangeQuery = nullptr;
        battleAI->arena = nullptr;
    }
    battleAI = nullptr;
    heroGladiator = enemyGladiator = teamMateHeroGladiator = teamMateEnemyGladiator = nullptr;
}

// Gives null when there is no interface layer or no such path, which is why callers test the
// result before using it.
engine::Node* ArenaScene::uiNode(std::string_view path) const {
    engine::Node* ui = getUILayer();
    return ui ? ui->getNode(path) : nullptr;
}

Gladiator* ArenaScene::gladiatorNode(std::string_view name) const {
    return getNode<Gladiator>("Gladiators/" + std::string(name));
}

// --- the scene ---

void ArenaScene::buildScene() {
    // Drawn back to front: backdrop, ground and hazards, fighters, effects, then the interface.
    createChild<engine::Node2D>("ArenaParallaxHolder");
    auto* ground = createChild<engine::Node2D>("Ground");
    ground->createChild<engine::Node2D>("StaticBody2D");
    ground->createChild<engine::Node2D>("Area2D");
    auto* hazards = ground->createChild<engine::Node2D>("Hazards");
    for (const char* zone : {"ChasmLeft", "ChasmRight", "SpikesNearLeft", "SpikesNearRight", "SpikesFarLeft",
                             "SpikesFarRight"})
        hazards->createChild<engine::Node2D>(zone);
    buildHazardPictures();

    auto* fighters = createChild<engine::Node2D>("Gladiators");
    // Order in this list is drawing order: shadows lie behind, then the team mates, with the two
    // main fighters in front.
    for (const char* name : {"HeroGladiatorShadow", "EnemyGladiatorShadow", "TeamMateHeroGladiator",
                             "TeamMateEnemyGladiator", "HeroGladiator", "EnemyGladiator"}) {
        Gladiator* g = fighters->addChild(makeGladiator(name));
        // The flag comes from the node's name, so a shadow's name must keep its "Shadow" ending.
        g->isShadow = std::string_view(name).ends_with("Shadow");
    }
    auto* effects = createChild<engine::Node2D>("Effects");
    effects->createChild<engine::Node2D>("EffectsSprite");
    effects->addChild(std::make_unique<ShockWaveEffect>("Shockwave"));
    addChild(std::make_unique<FXCanvas>());
    addChild(std::make_unique<DayNightModulator>());
    auto* light = createChild<engine::Node2D>("Light");
    light->addToGroup("lights");
    camera = addChild(std::make_unique<BattleCameraController>());
    camera->setPosition({static_cast<float>(ArenaParallax::MID_X), 360});

    auto* ui = createChild<engine::CanvasLayer>("UILayer", 10);
    makeFighterPanels(ui);
    makeCommandBar(ui);
    makeSplatsAndFightLog(ui);
    buildRulesPanel(ui);
    auto* cam = ui->createChild<engine::Control>("CameraControl");
    cam->setRect({{1080, 660}, {190, 50}});
    PanelKit::button(cam, sceneName, std::string(BTN_CAMERA), {{0, 0}, {190, 50}}, 14);
    PanelKit::label(cam, "CameraText", {{0, 2}, {190, 46}}, 14, engine::HAlign::CENTER)
        ->setMouseFilter(engine::MouseFilter::IGNORE);
    auto* bars = ui->createChild<engine::Control>("WideScreenBars");
    bars->createChild<engine::ColorRect>("Top", engine::Color{0, 0, 0, 1})->setRect({{0, 0}, {1280, 60}});
    bars->createChild<engine::ColorRect>("Bottom", engine::Color{0, 0, 0, 1})->setRect({{0, 660}, {1280, 60}});
    bars->hide();
    // Top centre, between the two fighters' name plates, which stay on screen when these show.
    for (auto [name, x] : {std::pair{BTN_EXIT, 650.0f}, std::pair{BTN_FIGHT_SELECTOR, 460.0f}}) {
        // Each button is 170 wide: the selector covers 460 to 630 and the exit 650 to 820. The
        // pair is centred on 640, the middle of the 1280-wide screen.
        JEXButton* b = PanelKit::button(ui, sceneName, std::string(name), {{x, 12}, {170, 44}}, 16);
        b->setName(std::string(name));
        b->hide();
    }
    makeEndOfBattlePanels(ui);
    auto* heckle = ui->createChild<engine::Control>("HecklePanel");
    heckle->setRect({{440, 640}, {400, 70}});
    PanelKit::label(heckle, "WaitingForEnemyText", {{0, 0}, {400, 30}}, 18, engine::HAlign::CENTER);
    PanelKit::button(heckle, sceneName, std::string(BTN_HECKLE), {{130, 32}, {140, 36}}, 16)->setName("ButtonHeckle");
    heckle->hide();
    auto* debug = ui->createChild<engine::Control>("DebugPanel");
    PanelKit::label(debug, "DebugText", {{10, 100}, {500, 400}}, 12);
    debug->hide();
    ui->createChild<engine::Control>("Tooltip")->hide();
    auto* logoBox = ui->createChild<engine::Control>("LogoContainer");
    logoBox->setRect({{0, 0}, {1280, 720}});
    logoBox->setMouseFilter(engine::MouseFilter::IGNORE);
    logoBox->addChild(std::make_unique<CorvalonIIILogo>());

    // The interface slides in as the intro ends.
    auto* player = createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto enter = std::make_shared<engine::Animation>();
    enter->setLength(0.4);
    // Only the rules panel's opacity is animated, from clear to full in 0.4 seconds. The fighter
    // panels are switched on separately by runIntroAndFirstTurn().
    enter->track("UILayer/RulesPanel", "modulate:a").add(0, 0.0f).add(0.4, 1.0f);
    player->addAnimation("UIEnter", std::move(enter));
}

// --- start sequence ---

void ArenaScene::refuseSetup(std::string_view reasonKey) {
    // One key serves twice: it names the box's title, and with "_DESC" added its explanation. A
    // new reason therefore needs both texts, as with NO_GAME_FOR_BATTLE and
    // NO_GAME_FOR_BATTLE_DESC.
    setupRefusal = std::string(reasonKey);
    engine::log("The battle cannot begin: " + engine::tr(reasonKey));
    // The screen's updates stop, and the box leads back to the hub.
    noWeaponWarningShown = true;
    if (engine::Node* ui = getUILayer()) ui->hide();
    doJEXConfirmationBox(engine::tr(reasonKey), engine::tr(std::string(reasonKey) + "_DESC"), engine::tr("OK"), "",
                         true, true);
    // Connected for one answer only, so a later prompt does not send the player to the caravan
    // again.
    SignalManager::get().confirmPrompt.connect(
        this, [] { Transition::get().transition_to(SceneNames::BATTLE_CARAVAN_SCENE); }, engine::ConnectFlags::ONE_SHOT);
}

// Replaces a ladder champion's placeholder record with the one read by its number. Returns true
// for any other opponent without touching it, and false once a refusal is on screen, after which
// the caller must stop. The game must already hold an opponent record.
bool ArenaScene::loadOpponentChampion() {
    GameData* game = currentGame();
    // A reference to the game's own pointer, not a copy: assigning to it below changes the
    // opponent for the whole game.
    auto& enemy = game->enemyGladiatorObject;
    if (!enemy->checkIsArenaChampion()) return true;
    const std::int64_t id = enemy->championID;
    // The identifier names a file: only a champion of the ladder is read.
    if (id < TomeOfChampions::THE_FEARFUL_PRISONER || id > TomeOfChampions::ULTRATUS_OMEGA) {
        engine::log("The opponent's champion number " + std::to_string(id) + " is no champion of the ladder.");
        refuseSetup(CHAMPION_RECORD_UNREADABLE);
        return false;
    }
    // Noted before the record is replaced, because the simulacrum mark belongs to this battle's
    // opponent and is put back on the fresh record afterwards.
    const bool wasSimulacrum = enemy->isSimulcrum;
    // Read into a fresh record, so a failed read leaves the opponent as it was.
    auto champion = std::make_shared<GladiatorObject>();
    champion->setIsPlayer(false);
    // The result can be empty or hold false, and both count as a failed read.
    const auto ok = SaveGamesData::get().doLoadGladiator(id, *champion, true);
    if (!ok || !*ok) {
        engine::log("The record of champion " + std::to_string(id) + " could not be read.");
        refuseSetup(CHAMPION_RECORD_UNREADABLE);
        return false;
    }
    enemy = std::move(champion);
    if (wasSimulacrum) {
        enemy->isSimulcrum = true;
        enemy->customSkinShader = TomeOfPalettes::PALETTE_HOLOGRAPHIC;
        isSimulcrumBattle = true;
    }
    return true;
}

// The first match decides: a training dummy comes before a simulacrum, and a simulacrum before a
// champion battle, so a simulated champion is fought as a simulacrum. The flags set here steer the
// daily count, the rules, the intro and the music, so this must run before those steps.
void ArenaScene::setupBattleType() {
    GameData* game = currentGame();
    game->setAreaType(GameData::areaTypes::ARENA);
    GladiatorObject& enemy = *game->enemyGladiatorObject;
    if (enemy.checkIsTrainingDummy()) {
        game->setBattleType(GameData::TRAINING_DUMMY);
        isTrainingBattle = true;
    } else if (enemy.isSimulcrum) {
        game->setBattleType(GameData::SIMULACRUM_BATTLE);
        isSimulcrumBattle = true;
    } else if (!game->isChampionBattle()) {
        game->setBattleType(GameData::REGULAR_BATTLE);
    } else {
        // The champion type chosen by the screen that led here stays.
        game->setBattleType(game->battleType);
    }
}

// Checks what the fight needs before changing anything: a game, a player and a weapon in hand.
// Each failed check returns early with the updates stopped. The set-up steps that follow must keep
// their order.
void ArenaScene::doGameSceneReady() {
    GameData* game = currentGame();
    if (!game || !game->myGladiatorObject) {
        engine::log("The arena opened without a current game and a player.");
        refuseSetup("NO_GAME_FOR_BATTLE");
        return;
    }
    GladiatorObject& player = *game->myGladiatorObject;
    if (!player.myInventory || !player.myInventory->hasAnyWeaponEquipped()) {
        doShowNoWeaponWarning();
        return;
    }
    winner = loser = nullptr;
    singlePlayerFight = !GameModes::get().isMultiplayer();
    if (!singlePlayerFight) JEXServerUtils::get().setArena(this);
    if (game->enemyGladiatorObject && game->enemyGladiatorObject->isBot) botFight = true;
    // The formulas' shared roll is the round's, the server's in an online battle.
    if (checkIsMultiplayer()) {
        // The roll falls back to 1 as long as there is no controller to ask.
        RecordContext::world().commonDiceQuery = [this] { return battleAI ? static_cast<int>(battleAI->commonRoll) : 1; };
        RecordContext::world().battleDrawQuery = [this](std::int64_t lo, std::int64_t hi) { return battleRandomBetween(lo, hi); };
    }
    // Must come before loadOpponentChampion(), which reads the opponent's record without testing
    // for null.
    if (!game->enemyGladiatorObject) game->setupNewGladiatorObject(false, false, false);
    // A champion that cannot be read ends the set-up before the fight is counted.
    if (!loadOpponentChampion()) return;
    // Called for training and simulacrum battles as well; only today's count below leaves those
    // out.
    player.changeTotalFights(1);
    setupBattleType();
    if (auto* tint = getNode<DayNightModulator>("DayNightModulator")) tint->setupDayNight();
    // Raised before the intro is chosen, so the day's first fight is seen there as 1 and passes
    // its test of at most one.
    if (!isTrainingBattle && !isSimulcrumBattle) game->battlesFoughtToday += 1;
    // The arena goes first: the fighters are placed by the backdrop's middle marker, and the
    // camera limits use the floor edges read from it.
    setupArena();
    setupRulesPanel();
    setupHazards();
    setupGladiators();
    setupBattleAI();
    setupUI();
    setupFX();
    setupCameraOptions(true);
    doScreenShake(TomeOfKnowledge::shakeSizes::TINY);
    runIntroAndFirstTurn();
}

bool ArenaScene::isChampionBattle() const {
    const GameData* game = currentGame();
    return game && game->isChampionBattle();
}

// Hands out the game's own list, so writing through it changes the rules for the game, not just
// for this screen. Needs a current game.
std::vector<std::string>& ArenaScene::dayRules() const { return currentGame()->dailyArenaRules; }

void ArenaScene::setupArena() {
    setupSteps.emplace_back("setupArena");
    GameData* game = currentGame();
    // These chapters force their hour here, before the backdrop is asked to choose pictures by the
    // time of day.
    if (game->currentChapter == 13) game->currentHour = TomeOfTime::sunsetHour + 1;
    if (game->currentChapter == 24) game->currentHour = TomeOfTime::lateHour + 1;
    if (isChampionBattle()) game->getChampionArena(game->enemyGladiatorObject->checkIsAutomaton());
    if (!TomeOfArenas::isArenaKey(game->arenaName)) {
        // A game that has not drawn its day's arena yet fights in the day's arena.
        engine::log("No arena is set for this battle; the day's arena is used.");
        game->arenaName = game->dailyArena.empty() ? game->getDailyArenaName() : game->dailyArena;
    }
    arenaData = TomeOfArenas::get().getArenaData(game->arenaName);
    game->arenaData = arenaData;
    // The copy is taken before the next step can overwrite the list, so the day's real rules
    // survive a battle that is fought under the standard rule alone.
    backupRulesArray = game->dailyArenaRules;
    if (GameModes::get().isMultiplayer() || isTrainingBattle || isSimulcrumBattle)
        game->dailyArenaRules = {std::string(Rules::RULE_STANDARD)};
    auto* holder = getNode("ArenaParallaxHolder");
    if (arenaParallax) {
        // The old backdrop is only queued for removal and may still be in the tree, so it gives up
        // its name before the new one arrives.
        arenaParallax->setName("OldArenaParallax");
        arenaParallax->queueFree();
    }
    // An arena record without a scene name gets the daytime cliffs.
    arenaParallax = holder->addChild(std::make_unique<ArenaParallax>(arenaData.fileScene.value_or("ArenaCliffsDay")));
    arenaParallax->setupArena(arenaData);
    // A missing marker leaves the edge at its present value.
    arenaLeftX = arenaParallax->markerX("LeftXSprite", arenaLeftX);
    arenaRightX = arenaParallax->markerX("RightXSprite", arenaRightX);
}

void ArenaScene::setupGladiators() {
    setupSteps.emplace_back("setupGladiators");
    GameData* game = currentGame();
    const ArenaRules& rules = ArenaRules::get();
    // The gap follows the close range and is doubled online or under the first blood rule. A close
    // range of 121, for example, would give 200, or 400 when doubled.
    startingDistanceX = closeRange + 79;
    if (checkIsMultiplayer() || rules.checkArenaHasRule(Rules::RULE_FIRST_BLOOD, dayRules())) startingDistanceX *= 2;
    if (!game->enemyGladiatorObject) game->createNewEnemyGladiator();
    auto playerRecord = game->myGladiatorObject;
    auto enemyRecord = game->enemyGladiatorObject;
    playerRecord->doRejuvinate();
    enemyRecord->doRejuvinate();
    // Only the opponent's stats are worked out again here; the player's record is just restored.
    enemyRecord->updateGladiatorStats();

    heroGladiator = gladiatorNode("HeroGladiator");
    enemyGladiator = gladiatorNode("EnemyGladiator");
    heroGladiatorShadow = gladiatorNode("HeroGladiatorShadow");
    enemyGladiatorShadow = gladiatorNode("EnemyGladiatorShadow");
    teamMateHeroGladiator = gladiatorNode("TeamMateHeroGladiator");
    teamMateEnemyGladiator = gladiatorNode("TeamMateEnemyGladiator");
    heroDamageSplat = uiNode("HeroDamageSplat");
    enemyDamageSplat = uiNode("EnemyDamageSplat");
    heroStatusSplat = uiNode("HeroStatusSplat");
    enemyStatusSplat = uiNode("EnemyStatusSplat");
    enemyCharacterMiniPanel = uiNode("EnemyCharacterMiniPanel");

    const double midX = arenaParallax ? arenaParallax->markerX("MidXSprite", ArenaParallax::MID_X) : ArenaParallax::MID_X;
    const float floorY = static_cast<float>(ArenaParallax::FLOOR_Y);
    // With the middle marker at 800 the left fighter stands at 700 and the other at 700 plus the
    // starting distance.
    heroGladiator->setPosition({static_cast<float>(midX - 100), floorY});
    enemyGladiator->setPosition({static_cast<float>(midX - 100 + startingDistanceX), floorY});
    playerRecord->setupStartBattleFavourites();
    enemyRecord->setupStartBattleFavourites();
    // Swaps which nodes count as hero and enemy, after both have been placed. The local player's
    // record then lands on the right-hand node and the challenger's on the left. It must stay
    // ahead of the splat links and the skinning below, which go by these pointers.
    if (checkIsMultiplayer() && playerRecord->MP_CHALLENGED) {
        // The challenger fights from the left on both players' screens.
        std::swap(heroGladiator, enemyGladiator);
        std::swap(heroGladiatorShadow, enemyGladiatorShadow);
        std::swap(heroDamageSplat, enemyDamageSplat);
        std::swap(heroStatusSplat, enemyStatusSplat);
    }
    heroGladiator->myDamageSplat = heroDamageSplat.get();
    heroGladiator->myStatusSplat = heroStatusSplat.get();
    enemyGladiator->myDamageSplat = enemyDamageSplat.get();
    enemyGladiator->myStatusSplat = enemyStatusSplat.get();
    bindSplats();
    // A fighter and its shadow share one record, so the shadow matches the body it belongs to.
    heroGladiator->skinGladiator(playerRecord);
    heroGladiatorShadow->skinGladiator(playerRecord);
    enemyGladiator->skinGladiator(enemyRecord);
    enemyGladiatorShadow->skinGladiator(enemyRecord);
    // Ties each fighter to the screen, its opponent and its shadow. It runs after skinning because
    // it reads the record that skinning has given the fighter.
    for (auto [g, other, shadow] : {std::tuple{heroGladiator, enemyGladiator, heroGladiatorShadow},
                                    std::tuple{enemyGladiator, heroGladiator, enemyGladiatorShadow}}) {
        g->arena = this;
        g->myEnemyGladiator = other;
        g->isPlayer = g->myGladiatorObject->isPlayer;
        if (g->myGladiatorObject->mySkills)
            g->currentSkill = g->myGladiatorObject->mySkills->getSkill(TomeOfSkills::skills::NO_SKILL);
        // Follows the links above, so the rolls are made by a fighter that already knows its
        // arena, its opponent and its empty skill.
        routines::doPreRolls(*g);
        g->setShadow(shadow);
    }
    setupFighterPanels();
    heroGladiatorShadow->hide();
    enemyGladiatorShadow->hide();
    setupTeamMates();
    // Black with full opacity leaves just the outline. The null test is for battles without team
    // mates.
    if (arenaData.useSilhouettes)
        for (Gladiator* g : {heroGladiator, enemyGladiator, teamMateHeroGladiator, teamMateEnemyGladiator})
            if (g) g->setModulate({0, 0, 0, 1});
    // Done last, after the stats update above, so the opponent starts at full health.
    enemyRecord->doFullHeal();
}

void ArenaScene::setupBattleAI() {
    setupSteps.emplace_back("setupBattleAI");
    auto ai = std::make_unique<BattleAI>();
    // The tree owns the controller from here on, and the local pointer is used only to set it up.
    BattleAI* controller = addChild(std::move(ai));
    controller->setup(this);
    SignalManager::get().projectileHitSomething.connect(
        this, [this](Gladiator* target, bool hit, bool bounced, std::shared_ptr<InventoryItem> item) {
            doProjectileHit(target, hit, bounced, std::move(item));
        });
    // Opens the gate in physicsProcess(), which leaves the controller alone until the set-up above
    // is finished.
    battleAIReady = true;
}

void ArenaScene::setupUI() {
    setupSteps.emplace_back("setupUI");
    // Hidden until the intro is over; runIntroAndFirstTurn() shows them again.
    showFighterPanels(false);
    if (auto* exit = dynamic_cast<JEXButton*>(uiNode(BTN_EXIT))) {
        exit->setText(engine::tr("DONE"));
        // A training battle offers its exit from the start; in other battles the button stays
        // hidden here.
        exit->setVisible(isTrainingBattle);
    }
    if (auto* selector = dynamic_cast<JEXButton*>(uiNode(BTN_FIGHT_SELECTOR))) {
        selector->setText(engine::tr("FIGHT_SELECTOR"));
        selector->hide();
    }
    if (engine::Node* panel = uiNode("EndBattlePanel")) panel->hide();
    if (engine::Node* panel = uiNode("RetryBattlePanel")) panel->hide();
    if (engine::Node* heckle = uiNode("HecklePanel")) heckle->hide();
    const std::string enemyName = currentGame()->enemyGladiatorObject->characterName;
    if (auto* text = dynamic_cast<engine::Label*>(uiNode("HecklePanel/WaitingForEnemyText")))
        text->setText(engine::format(engine::tr("ENEMY_THINKING"), {enemyName}));
    if (auto* button = dynamic_cast<JEXButton*>(uiNode("HecklePanel/ButtonHeckle"))) button->setText(engine::tr("HECKLE"));
    if (engine::Node* debug = uiNode("DebugPanel")) debug->hide();
    startOpeningTagIns();
}

void ArenaScene::setupFX() {
    setupSteps.emplace_back("setupFX");
    effectsSprite = getNode<engine::Node2D>("Effects/EffectsSprite");
    if (auto* fx = getNode<FXCanvas>("FXCanvas")) {
        fx->setupFX(this, effectsSprite);
        fx->setupWeather(weatherOn);
        if (auto* haze = fx->findChild<engine::CanvasItem>("TemperatureLayer", false)) paceWhileResting(*haze, *this);
    }
    // While the player chooses, the fighters breathe and the birds drift: a few times a second.
    for (Gladiator* g : {heroGladiator, enemyGladiator, teamMateHeroGladiator, teamMateEnemyGladiator})
        if (auto* body = g != nullptr ? g->getNode<engine::CanvasItem>("Skeleton") : nullptr) paceWhileResting(*body, *this);
    // Birds exist only in arenas open to the sky, so finding none is normal.
    if (arenaParallax != nullptr)
        if (auto* birds = arenaParallax->findChild<engine::CanvasItem>("Birds")) paceWhileResting(*birds, *this, true);
}

void ArenaScene::setupCameraOptions(bool init) {
    // The first call also binds the camera to the fighters. A call with init false only applies
    // the chosen camera type again, without restarting the camera or adding a set-up step.
    if (init) setupSteps.emplace_back("setupCameraOptions");
    if (init && camera) {
        camera->makeCurrent();
        camera->bindGladiators(heroGladiator, enemyGladiator);
        camera->initCamera();
        if (engine::Node* control = uiNode("CameraControl")) control->hide();
    }
    const int type = currentGame()->battleCameraType;
    const bool zoomedOut = type == CameraTypes::ZOOMED_OUT;
    // A zoomed-out view turns the depth scrolling off and shows the black bars; other types do the
    // reverse.
    if (arenaParallax) arenaParallax->setParallaxOn(!zoomedOut);
    if (engine::Node* bars = uiNode("WideScreenBars")) bars->setVisible(zoomedOut);
    if (auto* text = dynamic_cast<engine::Label*>(uiNode("CameraControl/CameraText")))
        text->setText(engine::tr("CAMERA") + " : \n" + CameraTypes::getCameraTypeString(type));
    // Edges of -1400 and 4000 give limits of -1500 and 4100. The backdrop's layers start from the
    // same 100 beyond the left edge, so widening this margin alone could uncover their ends.
    if (camera) camera->setCameraLimitX(arenaLeftX - 100, arenaRightX + 100);
}

// Boss rush draws a random track before anything else is considered. A champion, training or
// simulacrum battle outside online play starts no track here, and neither does an arena with fewer
// than three.
void ArenaScene::chooseMusic() {
    const GameData* game = currentGame();
    JEXSoundManager& sound = JEXSoundManager::get();
    if (GameModes::get().isBossRush()) {
        sound.playBGMusic(Music::getRandomArenaMusic());
        return;
    }
    const bool special = isChampionBattle() || isTrainingBattle || isSimulcrumBattle;
    if ((checkIsMultiplayer() || !special) && arenaData.musicTrack.size() >= 3) {
        const int wins = game->currentVictoriesHere;
        // Divisibility by three is tested first. Victories of 0, 1, 2, 3, 4, 5 and 6 give tracks
        // 2, 0, 1, 2, 1, 0 and 2.
        const std::size_t track = wins % 3 == 0 ? 2 : wins % 2 == 0 ? 1 : 0;
        sound.playBGMusic(arenaData.musicTrack[track]);
    }
}

// Plays the opening as a timed sequence, shows the interface and hands over to the controller or
// the dice. The game can change or end during a wait, so its pointer is fetched again after the
// longer pauses and the routine stops if a record is gone.
engine::Task<> ArenaScene::runIntroAndFirstTurn() {
    GameData* game = currentGame();
    JEXSoundManager& sound = JEXSoundManager::get();
    auto* logo = getNode<CorvalonIIILogo>("UILayer/LogoContainer/CorvalonIIILogo");
    const bool multiplayer = GameModes::get().isMultiplayer();
    // The logo and announcer play for a champion battle or the day's first fight, but not online,
    // in training or against a simulacrum.
    const bool intro = !multiplayer && (isChampionBattle() || game->battlesFoughtToday <= 1) && !isTrainingBattle &&
                       !isSimulcrumBattle;
    if (intro) {
        co_await engine::delay(0.1);
        sound.playUI("logo_appears_scifi");
        if (logo) logo->doLogoAppear();
        co_await engine::delay(0.2);
        if (logo) logo->show();
        const GladiatorObject& enemy = *currentGame()->enemyGladiatorObject;
        if (isChampionBattle() && enemy.checkIsArenaChampion()) {
            // The champion's announcement is played only under an English locale; otherwise the
            // logo appears without a voice.
            if (GlobalVars::get().settings().checkEnglishLocale()) sound.playSFX(announcerKey(enemy));
        } else {
            sound.playSFX(Narrator::getIntro());
        }
        co_await engine::delay(2.6);
    } else {
        if (logo) logo->doLogoDisappear(true);
        if (engine::Node* box = uiNode("LogoContainer")) box->hide();
    }
    sound.playUI("battleUI_appears");
    if (auto* player = getNode<engine::AnimationPlayer>("AnimationPlayer")) player->play("UIEnter");
    co_await engine::delay(0.2);
    showFighterPanels(true);
    game = currentGame();
    if (!game || !game->myGladiatorObject || !game->enemyGladiatorObject) co_return;
    game->myGladiatorObject->doRejuvinate(false, multiplayer);
    game->enemyGladiatorObject->doRejuvinate(false, multiplayer);
    chooseMusic();
    // Connected before the dice are thrown below, so the result has a listener when it comes.
    SignalManager::get().d20DiceRolled.connect(this, [this](std::string result) { doDiceRollComplete(std::move(result)); });
    // These battles skip the roll and begin with the result "GOOD". An online battle rolls the
    // dice even when one of these conditions holds.
    const bool startAtOnce = GlobalVars::get().zenMaster || isTrainingBattle || isSimulcrumBattle;
    if (!checkIsMultiplayer() && startAtOnce) {
        if (battleAI) battleAI->beginBattle("GOOD");
    } else {
        doD20BattleDice();
    }
    // What follows is only the champion's taunt, two seconds after the start. The speech bubble
    // shows in any language, the recording only in English.
    if (!isChampionBattle()) co_return;
    co_await engine::delay(2.0);
    game = currentGame();
    if (!game || !game->enemyGladiatorObject) co_return;
    doPanelSpeechBubble(false, {game->enemyGladiatorObject->tauntQuote});
    if (GlobalVars::get().settings().checkEnglishLocale())
        sound.playSFX(announcerKey(*game->enemyGladiatorObject) + "_taunt", 0.0, 3.0);
}

// --- per-frame upkeep ---

void ArenaScene::process(double /*delta*/) {
    if (noWeaponWarningShown) return;
    // Counts drawn frames, not seconds. The button wakes when the count reaches 1, so a delay of
    // 30 frees it after 29 frames. The delay must start at 2 or more, since a count of 1 drops
    // straight to 0 and misses that step.
    if (camButtonDelay > 0) {
        --camButtonDelay;
        if (camButtonDelay == 1)
            if (auto* b = dynamic_cast<JEXButton*>(uiNode("CameraControl/ButtonCamera"))) b->set_btn_enabled(true);
    }
}

void ArenaScene::physicsProcess(double /*delta*/) {
    if (noWeaponWarningShown) return;
    if (camera && camera->heroGladiator) {
        // Measured once a tick; the camera places itself from it every drawn frame.
        camera->measure();
        gladiatorDistanceX = camera->gladiatorDistanceX;
    }
    // Needs both the finished set-up and a living controller. The buttons are placed after the
    // controller's update, so they follow the state of this same tick.
    if (battleAIReady && battleAI) {
        battleAI->updateBattleAI();
        setBattleButtonPos();
    }
    updateLights();
}

// Buttons are told apart by name alone, so a name used in buildScene() must match the constant
// tested here. Names not listed are ignored.
void ArenaScene::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (bName == BTN_CAMERA) {
        doUpdateCameraType();
    } else if (bName == BTN_HECKLE) {
        doSendHeckle();
        doShowHecklePanel(false);
    } else if (bName == BTN_EXIT) {
        leaveBattle();
    } else if (bName == BTN_FIGHT_SELECTOR) {
        leaveBattle(true);
    } else if (bName == BTN_EXIT2) {
        Transition::get().transition_to(SceneNames::CAMPFIRE_SCENE);
    } else if (bName == BTN_RETRY) {
        GameData* game = GlobalVars::get().gameData.get();
        // The player is restored before the rematch, so the lost fight's wounds are not carried
        // into the champion's intro screen.
        if (game && game->myGladiatorObject) game->myGladiatorObject->doRejuvinate();
        Transition::get().transition_to(SceneNames::LOCAL_CHAMPION_INTRO_SCENE, 2);
    }
}

}  // namespace game
