/*
 * Plays the chapter's title card from one timeline. The constructor lays out the nodes and the
 * animation; doGameSceneReady picks the art and music and starts it; the animation's method keys
 * then come back through callMethod, which shows the header, types the story, clears the controls
 * and at last ends the card. CONTINUE skips to that same end, and the count in endings lets only
 * the first arrival through.
 */
#include "game/menus/ChapterIntroScene.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/framework/Transition.h"
#include "game/panels/BigHeader.h"
#include "game/panels/Dialogue.h"
#include "game/panels/PanelKit.h"
#include "game/utils/Music.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfTime.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Translation.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Node2D.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

#include <memory>

namespace game {

namespace {

// The spot for the default tower; with the classic picture the flames move to (582, 54).
constexpr engine::Vec2 FLAMES_AT{576, 60};

// The settings are read only once they are bound; until then the card uses the default art.
bool classicArt() {
    const GlobalVars& gv = GlobalVars::get();
    return gv.settingsBound() && gv.settings().useClassicArenas;
}

// The table is indexed by the number itself, with no offset. A number outside it, such as -1 or
// the table's own size, comes back as plain digits.
std::string romanNumeral(int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= TomeOfKnowledge::romanNumerals.size()) return std::to_string(n);
    return std::string(TomeOfKnowledge::romanNumerals[static_cast<std::size_t>(n)]);
}

// With no game loaded the card still works, as chapter 1.
int chapter() {
    const GameData* g = GlobalVars::get().gameData.get();
    return g != nullptr ? g->currentChapter : 1;
}

}  // namespace

ChapterIntroScene::ChapterIntroScene() : GameScene(std::string(SceneNames::CHAPTER_INTRO_SCENE)) {
    canShowCharacterMiniPanel = false;
    buildLayout();
}

ChapterIntroScene::~ChapterIntroScene() = default;

// Both tower pictures are made here, one exactly over the other, and doGameSceneReady leaves one
// visible. The header and text box start hidden and wait for their timeline keys.
void ChapterIntroScene::buildLayout() {
    auto* tower = createChild<engine::Node2D>("Tower");
    sprite_ = PanelKit::picture(tower, "Sprite", {{0, 0}, {1280, 720}}, "graphics/backgrounds/chapter_intro_tower.png");
    sprite_->setStretchMode(engine::StretchMode::SCALE);
    spriteRetro_ = PanelKit::picture(tower, "SpriteRetro", {{0, 0}, {1280, 720}}, "graphics/backgrounds/chapter_intro_tower_retro.png");
    spriteRetro_->setStretchMode(engine::StretchMode::SCALE);
    flames_ = PanelKit::picture(tower, "Flames", {FLAMES_AT, {128, 160}}, "graphics/backgrounds/chapter_intro_flames.png");
    flames_->setStretchMode(engine::StretchMode::SCALE);
    gladiator_ = tower->addChild(makeGladiator("Gladiator"));
    gladiator_->setPosition({300, 640});
    gladiator_->setScale({0.7f, 0.7f});

    auto* ui = createChild<engine::CanvasLayer>("UILayer", 10);
    header_ = ui->addChild(std::make_unique<BigHeader>());
    header_->setRect({{140, 20}, {1000, 130}});
    header_->hide();
    auto* box = PanelKit::box(ui, "ChapterTextBox", {{560, 420}, {660, 190}});
    box->setMouseFilter(engine::MouseFilter::IGNORE);
    auto* text = PanelKit::label(box, "Label", {{20, 12}, {620, 166}}, 20);
    text->setAutowrap(true);
    text->setVerticalAlignment(engine::VAlign::TOP);
    box->hide();
    textBox_ = box;
    dialogue_ = ui->addChild(std::make_unique<Dialogue>());
    continue_ = PanelKit::button(ui, sceneName, std::string(BTN_CONTINUE), {{1020, 636}, {220, 56}}, 20);

    anim_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto a = std::make_shared<engine::Animation>(COMPLETE_AT);
    // Only the tower comes up out of black, reaching full colour as the header's key fires; the UI
    // layer is not touched.
    a->track("Tower", "modulate").add(0, engine::Color{0, 0, 0, 1}).add(HEADER_AT, engine::Color{1, 1, 1, 1});
    // These keys call the scene by method name, so each string needs its branch in callMethod. The
    // last key lies at the animation's full length, 25 s.
    a->methodTrack(".")
        .add(HEADER_AT, "showBigHeader")
        .add(TEXT_AT, "showChapterText")
        .add(FADE_OUT_AT, "fadeOutCutscene")
        .add(COMPLETE_AT, "cutsceneComplete");
    anim_->addAnimation("ChapterIntroAnimNew", std::move(a));
}

bool ChapterIntroScene::callMethod(std::string_view method, const engine::Json& /*args*/) {
    if (method == "showBigHeader") showBigHeader();
    else if (method == "showChapterText") showChapterText();
    else if (method == "fadeOutCutscene") fadeOutCutscene();
    else if (method == "cutsceneComplete") cutsceneComplete();
    else return false;
    return true;
}

void ChapterIntroScene::doGameSceneReady() {
    GameData* g = GlobalVars::get().gameData.get();
    if (g != nullptr && g->myGladiatorObject) gladiator_->skinGladiator(g->myGladiatorObject, true);
    continue_->set_btn_visible(false);
    anim_->play("ChapterIntroAnimNew");
    // The hero's level, not the chapter, picks the theme: level 1, or no hero at all, gets the
    // first theme, and level 2 gets the other even in chapter 1.
    const bool firstLevel = g == nullptr || !g->myGladiatorObject || g->myGladiatorObject->characterLevel <= 1;
    JEXSoundManager::get().playBGMusic(firstLevel ? Music::FIRST_CHAPTER_THEME : Music::CHAPTER_THEME);
    const bool classic = classicArt();
    towerPath_ = classic ? "graphics/backgrounds/chapter_intro_tower_retro.png" : "graphics/backgrounds/chapter_intro_tower.png";
    sprite_->setVisible(!classic);
    spriteRetro_->setVisible(classic);
    flames_->setPosition(classic ? engine::Vec2{FLAMES_AT.x + 6, FLAMES_AT.y - 6} : FLAMES_AT);
    if (g != nullptr) g->doSetupNextChampion();
}

void ChapterIntroScene::showBigHeader() {
    continue_->setText(engine::tr("CONTINUE"));
    const int n = chapter();
    header_->show();
    (void)header_->showHeader(engine::tr("CHAPTER") + " " + romanNumeral(n), engine::tr("CHAPTER_TITLE_" + std::to_string(n)));
    button_.run(showButtonSoon());
}

engine::Task<> ChapterIntroScene::showButtonSoon() {
    co_await engine::delay(0.5);
    // The card may have ended during the half second; showing the button then would undo the
    // hiding in endStoryCutscene.
    if (endings == 0) continue_->set_btn_visible(true);
}

void ChapterIntroScene::showChapterText() {
    textBox_->show();
    dialogue_->start_dialogue({engine::tr("CHAPTER_DESC_" + std::to_string(chapter()))}, textBox_);
}

// Takes CONTINUE away one second before the timeline ends the card by itself.
void ChapterIntroScene::fadeOutCutscene() {
    continue_->set_btn_visible(false);
    header_->hideHeader();
}

void ChapterIntroScene::cutsceneComplete() { endStoryCutscene(); }

void ChapterIntroScene::endStoryCutscene() {
    // The timeline's end and CONTINUE may both come: the card ends, and a day begins, once.
    if (endings > 0) return;
    // Counted before the work below, so a second call made while the scene is changing stops at
    // the test above.
    ++endings;
    continue_->set_btn_visible(false);
    if (chapter() >= 2) TomeOfTime::get().beginNewDay();
    (void)Transition::get().transitionWhenIdle(std::string(SceneNames::BATTLE_CARAVAN_SCENE));
}

void ChapterIntroScene::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (bName == BTN_CONTINUE) endStoryCutscene();
}

}  // namespace game
