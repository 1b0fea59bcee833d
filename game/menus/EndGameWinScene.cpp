/*
 * Builds the three pictures of the ending and the animation that drives each, and fills in the
 * steps TemplateCutscene leaves open. Everything is created in the constructor; the animations
 * then find the nodes by path, so the names in buildScenes and in the tracks must agree.
 * Completion is recorded from the music step, and special adds the sounds and the hero's pose for
 * a phase. The flag endGameReached set here is what later lets EndGameSummaryScene save the game.
 */
#include "game/menus/EndGameWinScene.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/framework/Transition.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/Achievements.h"
#include "game/tomes/Animations.h"
#include "game/utils/Music.h"
#include "game/utils/JEXSoundManager.h"
#include "engine/core/Utf8.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/render/Node2D.h"
#include "engine/ui/TextureRect.h"

#include <memory>

namespace game {

namespace {

constexpr std::string_view ENDGAME = "graphics/backgrounds/endgame/";

// The number picks both the node name and the picture: 2 gives Intro2 showing ending2.png. The
// tracks in buildScenes and the lookups in hideAnims and special rely on these names.
engine::Node2D* phaseScene(engine::Node* intro, int n) {
    auto* scene = intro->createChild<engine::Node2D>("Intro" + std::to_string(n));
    PanelKit::picture(scene, "BGImage", {{0, 0}, {1280, 720}}, std::string(ENDGAME) + "ending" + std::to_string(n) + ".png")
        ->setStretchMode(engine::StretchMode::SCALE);
    return scene;
}

}  // namespace

EndGameWinScene::EndGameWinScene() : TemplateCutscene(std::string(SceneNames::ENDGAME_WIN_SCENE)) {
    enforceCutscene = true;
    buildScenes();
}

EndGameWinScene::~EndGameWinScene() = default;

void EndGameWinScene::buildScenes() {
    engine::Node* root = intro();
    auto* one = phaseScene(root, 1);
    auto* stage = one->createChild<engine::Node2D>("BGImage2");
    hero_ = stage->addChild(makeGladiator("Gladiator"));
    hero_->setPosition({640, 500});
    hero_->setScale({0.75f, 0.75f});
    // Phases 2 and 3 each get a ship of their own under the same name, resting at y 260 in phase 2
    // and at y 360 in phase 3, where its flight begins.
    for (int n = 2; n <= 3; ++n) {
        auto* scene = phaseScene(root, n);
        auto* ship = scene->createChild<engine::Node2D>("Ship");
        PanelKit::picture(ship, "Sprite", {{-256, -128}, {512, 256}}, std::string(ENDGAME) + "starship.png")
            ->setStretchMode(engine::StretchMode::SCALE);
        ship->setPosition({640, n == 2 ? 260.0f : 360.0f});
        auto* bob = ship->createChild<engine::AnimationPlayer>("AnimationPlayer");
        auto a = std::make_shared<engine::Animation>(2.0, true);
        // It starts and ends at y 260 with its low point at 275 between, so it can repeat without
        // a jump. Only phase 2 plays it: in phase 3 the cutscene animation moves the same position
        // itself.
        a->track(".", "position").add(0, engine::Vec2{640, 260}).add(1.0, engine::Vec2{640, 275}).add(2.0, engine::Vec2{640, 260});
        bob->addAnimation("bobship", std::move(a));
    }
    for (int n = 1; n <= 3; ++n) {
        auto a = std::make_shared<engine::Animation>(PHASE_LENGTH);
        // Each animation sets the visibility of all three pictures, not just its own. For n = 2
        // the values are false, true, false, so the right one shows whatever was on screen before.
        for (int k = 1; k <= 3; ++k)
            a->track("Intro/Intro" + std::to_string(k), "visible", engine::Interpolation::NEAREST).add(0, k == n);
        // The picture brightens from black during the first half second, just before the text is
        // called for at 0.6.
        a->track("Intro/Intro" + std::to_string(n), "modulate").add(0, engine::Color{0, 0, 0, 1}).add(0.5, engine::Color{1, 1, 1, 1});
        if (n == 3) {
            // The ship leaves for the stars.
            a->track("Intro/Intro3/Ship", "position").add(0, engine::Vec2{640, 360}).add(PHASE_LENGTH, engine::Vec2{1500, -200});
            a->track("Intro/Intro3/Ship", "scale").add(0, engine::Vec2{1, 1}).add(PHASE_LENGTH, engine::Vec2{0.2f, 0.2f});
        }
        a->methodTrack(".").add(TEXT_AT, "showCutsceneText");
        player()->addAnimation("Cutscene" + std::to_string(n), std::move(a));
    }
}

// The match is exact, so the key must already be in upper case, as recordCompletion makes it. An
// unknown class gives an empty view, which the caller must not pass on as an achievement.
std::string_view EndGameWinScene::classAchievement(std::string_view classKey) {
    using A = Achievements::acArray;
    if (classKey == "WARRIOR") return A::ACH_COMPLETE_GAME_WARRIOR;
    if (classKey == "WIZARD") return A::ACH_COMPLETE_GAME_WIZARD;
    if (classKey == "PRIEST") return A::ACH_COMPLETE_GAME_PRIEST;
    if (classKey == "KNIGHT") return A::ACH_COMPLETE_GAME_KNIGHT;
    if (classKey == "BARD") return A::ACH_COMPLETE_GAME_BARD;
    if (classKey == "ROGUE") return A::ACH_COMPLETE_GAME_ROGUE;
    return {};
}

// Without a game nothing is recorded at all. Without a hero the game is still marked as finished
// and the settings, if bound, are still told, but the automaton and class achievements are left
// out.
void EndGameWinScene::recordCompletion() {
    GlobalVars& gv = GlobalVars::get();
    GameData* g = gv.gameData.get();
    if (g == nullptr) return;
    g->endGameReached = true;
    const GladiatorObject* hero = g->myGladiatorObject.get();
    if (hero != nullptr && hero->checkIsAutomaton()) Achievements::get().doAchievement(Achievements::acArray::ACH_COMPLETE_GAME_AUTOMATON);
    if (gv.settingsBound()) gv.settings().doCompletedGame();
    if (hero != nullptr) {
        const std::string_view ach = classAchievement(engine::utf8::asciiUpper(hero->characterClassName));
        if (!ach.empty()) Achievements::get().doAchievement(ach);
    }
}

void EndGameWinScene::hideAnims() {
    for (int n = 1; n <= 3; ++n)
        if (engine::Node* scene = intro()->findChild("Intro" + std::to_string(n), false)) scene->hide();
}

void EndGameWinScene::playMusic() {
    // The completion records hang on this step, so an edit to the music must keep this call; it is
    // the only one in the class.
    recordCompletion();
    JEXSoundManager::get().stopAllSounds();
    JEXSoundManager::get().playBGMusic(Music::FINAL_VICTORY_THEME);
}

// The phase is handed over as a value, so a task still waiting keeps to the phase it was started
// for even if the member moves on.
void EndGameWinScene::doSpecial() { (void)special(phase); }

engine::Task<> EndGameWinScene::special(int forPhase) {
    co_await engine::delay(0.2);
    const GameData* g = GlobalVars::get().gameData.get();
    if (g != nullptr && g->myGladiatorObject) {
        // The hero is dressed again at every call, and with no hero loaded the figure is left as
        // it is.
        hero_->skinGladiator(g->myGladiatorObject, true);
        hero_->forcePlayAnim(Animations::animNames::CELEBRATE6);
    }
    JEXSoundManager& sound = JEXSoundManager::get();
    if (forPhase == 2) {
        sound.playUI("DaysRemainingThrob");
        sound.playUI("StarboundShipIdle");
        hero_->hide();
        if (auto* bob = intro()->getNode<engine::AnimationPlayer>("Intro2/Ship/AnimationPlayer")) bob->play("bobship");
    } else if (forPhase == 3) {
        sound.playUI("StarboundShipAccelerate");
        // Together with the opening 0.2 seconds the laugh comes about 6.2 seconds after the step
        // began, inside a phase 8 seconds long.
        co_await engine::delay(LAUGH_AFTER);
        sound.playUI("Voice31_Laugh");
    }
}

void EndGameWinScene::endIntro() {
    // The summary is asked for once, however often the ending is told to finish.
    if (ended_) return;
    ended_ = true;
    (void)Transition::get().transitionWhenIdle(std::string(SceneNames::ENDGAME_SUMMARY_SCENE), 1, false);
}

}  // namespace game
