/*
 * Shows the last page of a campaign and returns the player to the title screen. Making the scene
 * ready starts one task that awards the achievement, waits for the save, dresses the hero and then
 * runs beginIntro for the music and the closing words. The exit button is hidden until the end of
 * that chain, so the player's way out opens only after the save has been waited for. Leaving runs
 * as a second task, guarded by a flag.
 */
#include "game/menus/EndGameSummaryScene.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/Achievements.h"
#include "game/tomes/Animations.h"
#include "game/tomes/GameDifficulties.h"
#include "game/utils/Music.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/Translation.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Node2D.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

namespace game {

EndGameSummaryScene::EndGameSummaryScene() : GameScene(std::string(SceneNames::ENDGAME_SUMMARY_SCENE)) {
    canShowCharacterMiniPanel = false;
    PanelKit::picture(this, "Background", {{0, 0}, {1280, 720}}, "graphics/backgrounds/endgame/summary_bg.png")
        ->setStretchMode(engine::StretchMode::SCALE);
    auto* stage = createChild<engine::Node2D>("Stage");
    hero_ = stage->addChild(makeGladiator("Gladiator"));
    hero_->setPosition({260, 600});
    hero_->setScale({0.85f, 0.85f});
    // Kept hidden until start has dressed it, so an undressed figure is never seen; without a hero
    // it stays hidden.
    hero_->hide();
    auto* ui = createChild<engine::CanvasLayer>("UILayer", 10);
    auto* bubble = PanelKit::box(ui, "DescriptionBubble", {{480, 160}, {720, 300}});
    bubble->setMouseFilter(engine::MouseFilter::IGNORE);
    auto* label = PanelKit::label(bubble, "Label", {{30, 20}, {660, 260}}, 22, engine::HAlign::CENTER);
    label->setAutowrap(true);
    bubble->hide();
    bubble_ = bubble;
    exit_ = PanelKit::button(ui, sceneName, std::string(BTN_TO_BATTLE), {{740, 500}, {200, 56}}, 20);
}

EndGameSummaryScene::~EndGameSummaryScene() = default;

void EndGameSummaryScene::doGameSceneReady() {
    hideCharacterMiniPanel();
    exit_->set_btn_visible(false);
    exit_->setText(engine::tr("EXIT"));
    start_.run(start());
}

engine::Task<> EndGameSummaryScene::start() {
    GameData* g = GlobalVars::get().gameData.get();
    // The flag is set by EndGameWinScene::recordCompletion. Without it nothing is awarded or
    // saved, but the page still plays.
    if (g != nullptr && g->endGameReached) {
        const int top = GameDifficulties::maxDifficultyLevel;
        // Both levels must be at the top: a top game difficulty with a lower boss difficulty earns
        // nothing here.
        if (g->gameDifficultyLevel == top && g->bossDifficultyLevel == top)
            Achievements::get().doAchievement(Achievements::acArray::ACH_COMPLETE_GAME_HELLSCAPE);
        // The page waits here until the save has finished. The result is kept in saved but does
        // not change what follows: the closing words and the exit button come either way.
        saved = co_await doSaveGladiator();
    }
    if (g != nullptr && g->myGladiatorObject) {
        hero_->skinGladiator(g->myGladiatorObject, true);
        hero_->show();
        hero_->forcePlayAnim(Animations::animNames::CELEBRATE4, 0.5, 1, false, true);
    }
    co_await beginIntro();
}

engine::Task<> EndGameSummaryScene::beginIntro() {
    if (engine::Node* rest = getNode("UILayer/YouMustRestPanel")) rest->hide();
    // Hidden again because beginIntro is public and may be called without doGameSceneReady just
    // before it.
    exit_->set_btn_visible(false);
    JEXSoundManager::get().stopAllSounds();
    JEXSoundManager::get().playBGMusic(Music::TITLE_THEME);
    // A second of music comes before the words. The button follows the bubble at once, so the two
    // appear together.
    co_await engine::delay(1.0);
    if (auto* label = bubble_->findChild<engine::Label>("Label", false)) label->setText(engine::tr("ENDGAME_SUMMARY"));
    bubble_->show();
    allowBattleButton();
}

void EndGameSummaryScene::allowBattleButton() { exit_->set_btn_visible(true); }

void EndGameSummaryScene::endScene() {
    // A second press while the first is still quitting is ignored. The flag is not cleared again,
    // so the scene can be left once.
    if (leaving_) return;
    leaving_ = true;
    quit_.run(doQuitToTitleScreen());
}

void EndGameSummaryScene::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (bName == BTN_TO_BATTLE) endScene();
}

}  // namespace game
