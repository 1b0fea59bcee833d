/*
 * Stages one night at the campfire, from dressing the hero's rig to leaving for the hub. The
 * constructor builds the node tree, and doGameSceneReady fills it from the game data and ends in
 * doLieDown, which starts the night at once, leaves the end-of-day panel in charge or opens the
 * rest panel. A night begins in doRest, which moves the clock, redraws the sky and starts a timed
 * task; that task wakes the hero, begins the new day and requests the transition. nightsBegun and
 * leaving_ work as one-way latches, so repeated requests for a night or for the way out do
 * nothing.
 */
#include "game/menus/CampfireScene.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/framework/Transition.h"
#include "game/panels/CharacterMiniPanel.h"
#include "game/panels/PanelKit.h"
#include "game/panels/RestPanel.h"
#include "game/panels/YouMustRestPanel.h"
#include "game/tomes/Animations.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfTime.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/NodeHandle.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Node2D.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

#include <utility>

namespace game {

namespace {

constexpr std::string_view BACKGROUNDS = "graphics/backgrounds/corvalon3/";
constexpr engine::Vec2 HERO_FEET{560, 600};
constexpr float HERO_SCALE = 0.75f;
// A percentage: doSleeping rolls 1 to 100 and plays the voice on 1 to 30.
constexpr int REST_VOICE_CHANCE = 30;

// Particles count as on while no settings are bound; the order of the test keeps settings() from
// being called in that case.
bool particlesOn() {
    const GlobalVars& gv = GlobalVars::get();
    return !gv.settingsBound() || gv.settings().doParticles;
}

}  // namespace

CampfireScene::CampfireScene() : CampfireScene(std::string(SceneNames::CAMPFIRE_SCENE)) {}

// The layout is built here rather than when the scene becomes ready, so a variant's own
// constructor body can already use the backdrop, the field and the animation player.
CampfireScene::CampfireScene(std::string sceneName) : GameScene(std::move(sceneName)) { buildLayout(); }

CampfireScene::~CampfireScene() = default;

void CampfireScene::buildLayout() {
    backdrop_ = PanelKit::picture(this, "Background", {{0, 0}, {1280, 720}}, backdropFor(BEDTIME_HOUR));
    backdrop_->setStretchMode(engine::StretchMode::SCALE);
    auto* field = createChild<engine::Node2D>("Field");
    field_ = field;
    // The stars cover only the upper half of the 720-high screen. Their strength is set later, in
    // setupBackdrop.
    starfield_ = PanelKit::picture(field, "Starfield", {{0, 0}, {1280, 360}},
                                   std::string(BACKGROUNDS) + "campfire_starfield.png");
    starfield_->setStretchMode(engine::StretchMode::SCALE);
    starfield_->setMouseFilter(engine::MouseFilter::IGNORE);
    // The shadow rig first, so the hero is drawn over it.
    heroGladiatorShadow = field->addChild(makeGladiator("GladiatorShadow"));
    heroGladiatorShadow->setPosition(HERO_FEET);
    heroGladiatorShadow->setScale({HERO_SCALE, HERO_SCALE});
    heroGladiatorShadow->hide();
    heroGladiator = field->addChild(makeGladiator("Gladiator"));
    heroGladiator->setPosition(HERO_FEET);
    heroGladiator->setScale({HERO_SCALE, HERO_SCALE});
    auto* fire = PanelKit::picture(field, "Campfire", {{760, 470}, {200, 200}}, std::string(BACKGROUNDS) + "campfire_fire.png");
    fire->setMouseFilter(engine::MouseFilter::IGNORE);
    sleepyZ_ = PanelKit::label(field, "SleepyZ", {{500, 380}, {160, 80}}, 40, engine::HAlign::CENTER, true);
    sleepyZ_->setText("Z z z");
    sleepyZ_->setFontColor({0.85f, 0.9f, 1.0f, 0.9f});
    sleepyZ_->setOutlineSize(2);
    sleepyZ_->hide();
    createChild<engine::Node2D>("FXCanvas");

    // Layers of their own: the rigs' parts draw by z index, which would put them over panels.
    auto* ui = createChild<engine::CanvasLayer>("UILayer", 10);
    ui->addChild(makeWorldMiniPanel({12, 12}));
    restPanel_ = ui->addChild(std::make_unique<RestPanel>());
    youMustRest_ = ui->addChild(std::make_unique<YouMustRestPanel>());
    // The slot keeps the quit task with the scene, as night_ and cover_ do for theirs.
    youMustRest_->quitChosen.connect(tracker(), [this] { quit_.run(doQuitToTitleScreen()); });

    // Layer 20 lies above the panels' layer 10, so the black square covers them too. It ignores
    // the mouse, so clicks reach the panels even while it is shown.
    auto* transition = createChild<engine::CanvasLayer>("Transition", 20);
    blackSquare_ = transition->createChild<engine::ColorRect>("BlackSquare", engine::Color{0, 0, 0, 1});
    blackSquare_->setRect({{0, 0}, {1280, 720}});
    blackSquare_->setMouseFilter(engine::MouseFilter::IGNORE);
    blackSquare_->hide();

    animations_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
}

engine::Node* CampfireScene::getStarfield() const { return starfield_; }

engine::Node* CampfireScene::getSleepyZ() const { return sleepyZ_; }

// Daytime is tested before sunset, and any hour that is neither counts as night. A sunset hour
// gives "graphics/backgrounds/corvalon3/campfire_dusk.png".
std::string CampfireScene::backdropFor(int hour) {
    const char* word = "night";
    if (GameData::isDaytimeHour(hour))
        word = "day";
    else if (GameData::isSunsetHour(hour))
        word = "dusk";
    return std::string(BACKGROUNDS) + "campfire_" + word + ".png";
}

// Runs twice in a visit with a night: once on arrival and again from setupCampfire, after doRest
// has moved the clock. Without game data it shows the sky of BEDTIME_HOUR.
void CampfireScene::setupBackdrop() {
    const GameData* game = GlobalVars::get().gameData.get();
    const int hour = game != nullptr ? game->currentHour : BEDTIME_HOUR;
    backdropPath_ = backdropFor(hour);
    backdrop_->setTexturePath(backdropPath_);
    // The stars fade in with the dusk; by day the sky holds none.
    float stars = 1.0f;
    if (GameData::isDaytimeHour(hour))
        stars = 0.0f;
    else if (GameData::isSunsetHour(hour))
        stars = 0.5f;
    starfield_->setModulate({1, 1, 1, stars});
}

void CampfireScene::doGameSceneReady() {
    GameData* game = GlobalVars::get().gameData.get();
    starfield_->setVisible(particlesOn());
    setupBackdrop();
    // The panel is shown only when the day ended by force and the next one is not yet due. If it
    // is due, doLieDown starts the night without asking, and a panel would be in its way.
    if (game != nullptr && game->enforcedSlumber && !game->readyToBeginNextDay)
        youMustRest_->doShow();
    else
        youMustRest_->hide();
    blackSquare_->show();
    cover_.run(liftCover());

    GladiatorObject* hero = game != nullptr ? game->myGladiatorObject.get() : nullptr;
    using A = Animations::animNames;
    // The first match wins. A due new day puts the hero to sleep; a survival run keeps him
    // standing even if he could level up, so round 3 with a level waiting still gives IDLE.
    std::string_view pose = A::IDLE;
    if (game != nullptr && game->readyToBeginNextDay)
        pose = A::CAMPFIRE_SLEEP;
    else if (game != nullptr && game->currentSurvivalRound > 0)
        pose = A::IDLE;
    else if (hero != nullptr && hero->checkCanLevelUp())
        pose = A::CAMPFIRE_SLEEP;
    heroGladiator->startingAnimName = std::string(pose);
    // The rig stays hidden until it is dressed, and for the whole visit if there is no hero
    // record.
    heroGladiator->hide();
    if (game != nullptr && game->myGladiatorObject) {
        heroGladiator->skinGladiator(game->myGladiatorObject, true);
        heroGladiatorShadow->skinGladiator(game->myGladiatorObject, true);
        heroGladiator->setShadow(heroGladiatorShadow);
        heroGladiatorShadow->hide();
        heroGladiator->showWeapon(false);
        heroGladiator->showShield(false);
        heroGladiator->show();
        heroGladiator->doIdle();
    }

    SignalManager& signals = SignalManager::get();
    signals.doRest.connect(tracker(), [this](bool fromAwake) { doRest(fromAwake); });
    signals.doReturnToBattleCaravan.connect(tracker(), [this] { doReturnToBattleCaravan(); });
    // Has to come last: it can begin the night immediately, and that plays on the rig dressed
    // above.
    doLieDown();
}

engine::Task<> CampfireScene::liftCover() {
    // The cover hides the rig being dressed; it goes once the scene stands.
    co_await engine::delay(0.25);
    blackSquare_->hide();
}

// With enforcedSlumber set, nothing is opened here: the end-of-day panel is already up, and the
// night waits for the doRest signal.
void CampfireScene::doLieDown() {
    const GameData* game = GlobalVars::get().gameData.get();
    if (game != nullptr && game->readyToBeginNextDay) {
        doRest(false);
        return;
    }
    if (game != nullptr && game->enforcedSlumber) return;
    JEXSoundManager::get().playMusicEvent("GuitarEventQuestion");
    if (restPanel_ != nullptr) {
        RestPanel* panel = restPanel_;
        // Cleared before the panel is shown, so this scene never holds a pointer to a freed panel
        // and a second call does not open it again.
        restPanel_ = nullptr;  // it frees itself once it has answered
        panel->showPanel();
    }
}

// The counter is not lowered in this class, so a second request is refused even after the night's
// task has finished.
void CampfireScene::doRest(bool /*fromAwake*/) {
    // One night per visit, whichever of the panels asked for it.
    if (night_.running() || nightsBegun > 0) return;
    ++nightsBegun;
    // Once the night has begun the sheet would only bring the hero back to a second one.
    if (auto* mini = dynamic_cast<CharacterMiniPanel*>(getCharacterMiniPanelNode())) mini->set_panel_enabled(false);
    GameData* game = GlobalVars::get().gameData.get();
    // Moves the clock only up to bedtime: 15 becomes 22, while 23 stays as it is. This must
    // precede setupCampfire, which picks the backdrop by the current hour.
    if (game != nullptr && game->currentHour < BEDTIME_HOUR) TomeOfTime::get().setHour(BEDTIME_HOUR);
    setupCampfire();
    doSleeping();
    const bool wrapped = game != nullptr && game->readyToBeginNextDay;
    // The wait is 2 seconds when the next day is already due, otherwise 1; doWake follows when it
    // runs out.
    night_.run(night(wrapped ? LONG_NIGHT_TIME : NIGHT_TIME));
}

void CampfireScene::setupCampfire() {
    setupSceneLights();
    setupBackdrop();
}

void CampfireScene::doSleeping() {
    JEXSoundManager::get().playSFX("OwlHoot");
    heroGladiator->forcePlayAnim(Animations::animNames::CAMPFIRE_SLEEP, 0.5, 0, false, true);
    sleepyZ_->show();
    heroGladiator->doFacialExpression(ExpressionTypes::eyes::BLINK, ExpressionTypes::mouth::CALM);
    const GameData* game = GlobalVars::get().gameData.get();
    if (game != nullptr && game->myGladiatorObject && JEXUtils::randomBetween(1, 100) <= REST_VOICE_CHANCE)
        game->myGladiatorObject->playVocalSound("Rest", 2);
}

engine::Task<> CampfireScene::night(double wait) {
    co_await engine::delay(wait);
    doWake();
}

void CampfireScene::doWake() {
    if (prepNewDayOK()) doReturnToBattleCaravan(true);
}

// Returns true in every case, so doWake always goes on to the way out. Clearing enforcedSlumber
// keeps the end-of-day panel from coming up again on the next visit because of this night.
bool CampfireScene::prepNewDayOK() {
    TomeOfTime::get().beginNewDay();
    if (GameData* game = GlobalVars::get().gameData.get()) {
        game->adventurePositions = CarriedValue::emptyList();
        game->adventurePositionsUsed = CarriedValue::emptyList();
        game->enforcedSlumber = false;
    }
    return true;
}

void CampfireScene::doSkipNight() { doWake(); }

// Only the first call counts, for the stored flag as well as the transition. doWake passes true;
// the signal connected in doGameSceneReady uses the default, false.
void CampfireScene::doReturnToBattleCaravan(bool returnFromOw) {
    if (leaving_) return;
    leaving_ = true;
    if (GameData* game = GlobalVars::get().gameData.get()) game->returnFromOverworld = returnFromOw;
    animations_->stop(false);
    // The night can be shorter than the fade that brought the campfire on screen: the way out
    // waits for that fade instead of being dropped.
    const bool multiplayer = GameModes::get().isMultiplayer();
    (void)Transition::get().transitionWhenIdle(
        std::string(multiplayer ? SceneNames::MULTIPLAYER_LOBBY_SCENE : SceneNames::BATTLE_CARAVAN_SCENE),
        multiplayer ? 0 : 0.5);
}

}  // namespace game
