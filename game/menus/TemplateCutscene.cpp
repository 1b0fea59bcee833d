/*
 * Steps a cut-scene through numbered animations. Shortly after the scene is ready, start either
 * ends the intro at once or, with autoStartCutscene set, enters the first phase; from there each
 * press of CONTINUE calls changeCutscene. The phase counter ties the parts together, since it
 * picks both the animation and the text that callMethod brings up. Once no animation carries the
 * next number, endIntro takes over.
 */
#include "game/menus/TemplateCutscene.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/framework/Transition.h"
#include "game/panels/Dialogue.h"
#include "game/panels/PanelKit.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Translation.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Node2D.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace game {

TemplateCutscene::TemplateCutscene(std::string name) : GameScene(std::move(name)) {
    canShowCharacterMiniPanel = false;
    intro_ = createChild<engine::Node2D>("Intro");
    auto* ui = createChild<engine::CanvasLayer>("UILayer", 10);
    // The bubble hangs under UILayer, not under Intro, so hiding intro_ leaves it in place.
    auto* bubble = PanelKit::box(ui, "DescriptionBubble", {{190, 520}, {900, 110}});
    bubble->setMouseFilter(engine::MouseFilter::IGNORE);
    auto* label = PanelKit::label(bubble, "Label", {{20, 10}, {860, 90}}, 20, engine::HAlign::CENTER);
    label->setAutowrap(true);
    bubble_ = bubble;
    dialogue_ = ui->addChild(std::make_unique<Dialogue>());
    toBattle_ = PanelKit::button(ui, sceneName, std::string(BTN_TO_BATTLE), {{1040, 646}, {210, 56}}, 20);
    anim_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
}

TemplateCutscene::~TemplateCutscene() = default;

// Also true while no settings are bound; enforceCutscene overrules a player who turned cut-scenes
// off.
bool TemplateCutscene::playing() const {
    const GlobalVars& gv = GlobalVars::get();
    return enforceCutscene || !gv.settingsBound() || gv.settings().showCutscenes;
}

bool TemplateCutscene::callMethod(std::string_view method, const engine::Json& /*args*/) {
    if (method != "showCutsceneText") return false;
    showCutsceneText();
    return true;
}

void TemplateCutscene::doGameSceneReady() {
    hideAnims();
    hideCharacterMiniPanel();
    toBattle_->set_btn_visible(false);
    toBattle_->setText(engine::tr("CONTINUE"));
    start_.run(start());
}

engine::Task<> TemplateCutscene::start() {
    co_await engine::delay(0.2);
    intro_->hide();
    // Comes before the playing() check, so the specials are set up even when the cut-scene is
    // skipped.
    setupSpecials();
    if (!playing()) {
        co_await engine::delay(0.2);
        endIntro();
        co_return;
    }
    if (autoStartCutscene) co_await doInitIntro();
}

engine::Task<> TemplateCutscene::doInitIntro() {
    beginIntro();
    (void)Transition::get().fade_from_black(0, 2);
    co_await engine::delay(SKIP_DELAY);
    allowBattleButton();
}

void TemplateCutscene::beginIntro() {
    phase = 0;
    intro_->show();
    playMusic();
    changeCutscene();
}

// The phase is raised before the lookup, so beginIntro's 0 leads to "Cutscene1". If "Cutscene3" is
// the last one, the next press looks for "Cutscene4", fails and ends the intro with the button
// still disabled.
void TemplateCutscene::changeCutscene() {
    if (!playing()) return;
    toBattle_->set_btn_enabled(false);
    ++phase;
    const std::string name = "Cutscene" + std::to_string(phase);
    if (!anim_->hasAnimation(name)) {
        endIntro();
        return;
    }
    anim_->play(name);
    doSpecial();
    allow_.run(allowAfterSkipDelay());
}

engine::Task<> TemplateCutscene::allowAfterSkipDelay() {
    co_await engine::delay(SKIP_DELAY);
    allowBattleButton();
}

void TemplateCutscene::allowBattleButton() {
    toBattle_->set_btn_visible(true);
    toBattle_->set_btn_enabled(true);
}

// Relies on the phase changeCutscene has already raised: in phase 2 the key is ENDGAME_TEXT_2. The
// name is filled in only when there is a gladiator with a non-empty one.
void TemplateCutscene::showCutsceneText() {
    std::string text = engine::tr("ENDGAME_TEXT_" + std::to_string(phase));
    const GameData* g = GlobalVars::get().gameData.get();
    const std::string name = g != nullptr && g->myGladiatorObject ? g->myGladiatorObject->characterName : "";
    if (!name.empty()) text = engine::format(text, {name});
    dialogue_->start_dialogue({text}, bubble_);
}

void TemplateCutscene::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    // The typing is stopped before the label is emptied, so the old text cannot run on into the
    // next phase.
    dialogue_->stop_dialogue();
    if (auto* label = bubble_->findChild<engine::Label>("Label", false)) label->setText("");
    if (bName == BTN_TO_BATTLE) changeCutscene();
}

}  // namespace game
