/*
 * Plays a two-part story and then asks for the chapter intro screen. The constructor builds the
 * whole node tree and two timelines; doGameSceneReady picks the art, skins the hero and starts the
 * first timeline. From there the timelines call methods by name through callMethod, while process
 * scrolls the first scene frame by frame. The member phase selects the text and what CONTINUE
 * does, and ending marks that leaving has begun, which the delayed button checks before it
 * appears.
 */
#include "game/menus/Corvalon3IntroScene.h"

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
#include "game/tomes/Animations.h"
#include "game/utils/Music.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Translation.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Node2D.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

#include <cmath>
#include <memory>

namespace game {

namespace {

constexpr std::string_view INTRO = "graphics/backgrounds/intro/";
// Ordered back to front: the index also sets the child order in buildLayout and the speed in
// process. Raising LAYERS without adding a name still compiles, but the new entry is empty and
// layerPath builds a path with no file name before the ending.
constexpr std::array<std::string_view, Corvalon3IntroScene::LAYERS> LAYER_NAMES = {"parallax_BG", "parallax_MG",
                                                                                   "parallax_MG_B", "parallax_FG"};
constexpr float VIEW_WIDTH = 1280;

// settingsBound() is tested first, so settings() is not read while no settings are bound; the
// answer is then false and the default art stays.
bool classicArt() {
    const GlobalVars& gv = GlobalVars::get();
    return gv.settingsBound() && gv.settings().useClassicArenas;
}

// layerPath(1, true) gives "graphics/backgrounds/intro/parallax_MG_retro.png"; with false the same
// path ends in "parallax_MG.png".
std::string layerPath(std::size_t i, bool classic) {
    return std::string(INTRO) + std::string(LAYER_NAMES[i]) + (classic ? "_retro.png" : ".png");
}

}  // namespace

Corvalon3IntroScene::Corvalon3IntroScene() : GameScene(std::string(SceneNames::CORVALON3_INTRO_SCENE)) {
    canShowCharacterMiniPanel = false;
    setProcess(true);
    buildLayout();
    buildTimelines();
}

Corvalon3IntroScene::~Corvalon3IntroScene() = default;

// The nodes belong to the tree, and the members are plain pointers into it, so they must not be
// deleted here. The names "Scene1" and "Scene2" are repeated as track paths in buildTimelines and
// have to change together.
void Corvalon3IntroScene::buildLayout() {
    scene1_ = createChild<engine::Node2D>("Scene1");
    scrolling_ = scene1_->createChild<engine::Node2D>("ScrollingBG");
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        // Two copies side by side, so the layer wraps without a seam.
        auto* layer = scrolling_->createChild<engine::Node2D>("Layer" + std::to_string(i));
        for (int copy = 0; copy < 2; ++copy) {
            auto* p = PanelKit::picture(layer, "Copy" + std::to_string(copy), {{LAYER_WIDTH * static_cast<float>(copy), 0}, {LAYER_WIDTH, 720}},
                                        layerPath(i, false));
            p->setStretchMode(engine::StretchMode::SCALE);
        }
        layers_[i] = layer;
        // The hero walks between the far hills and the near ones.
        if (i == 1) {
            // Adding the walker inside the loop places it after Layer1 and before Layer2 among the
            // children of ScrollingBG.
            walker_ = scrolling_->addChild(makeGladiator("Gladiator"));
            walker_->setPosition({240, 640});
            walker_->setScale({0.7f, 0.7f});
        }
    }
    lensFlare_ = PanelKit::picture(scene1_, "LensFlare", {{0, 60}, {260, 260}}, "graphics/backgrounds/arena_champion_intro/lens_flare.png");
    lensFlare_->setStretchMode(engine::StretchMode::SCALE);

    scene2_ = createChild<engine::Node2D>("Scene2");
    // doGameSceneReady swaps slots 0 and 1 by index when classic art is on; the cliff in slot 2
    // keeps this one picture.
    scene2Art_[0] = PanelKit::picture(scene2_, "DesertSands", {{0, 0}, {1280, 720}}, std::string(INTRO) + "desert_sands.png");
    scene2Art_[1] = PanelKit::picture(scene2_, "DistantTown", {{0, 0}, {1280, 720}}, std::string(INTRO) + "distant_town.png");
    auto* cliff = scene2_->createChild<engine::Node2D>("Cliff");
    scene2Art_[2] = PanelKit::picture(cliff, "Sprite", {{0, 0}, {1280, 720}}, std::string(INTRO) + "foreground_cliff.png");
    for (auto* art : scene2Art_) art->setStretchMode(engine::StretchMode::SCALE);
    standing_ = cliff->addChild(makeGladiator("Gladiator"));
    standing_->setPosition({260, 470});
    standing_->setScale({0.8f, 0.8f});
    scene2_->hide();

    // A sibling of both scenes rather than a child, so the fade from black on their "modulate"
    // does not darken the header, text or button.
    auto* ui = createChild<engine::CanvasLayer>("UILayer", 10);
    header_ = ui->addChild(std::make_unique<BigHeader>());
    header_->setRect({{140, 20}, {1000, 130}});
    header_->hide();
    auto* box = PanelKit::box(ui, "ChapterTextBox", {{460, 430}, {760, 180}});
    box->setMouseFilter(engine::MouseFilter::IGNORE);
    auto* text = PanelKit::label(box, "Label", {{20, 12}, {720, 156}}, 19);
    text->setAutowrap(true);
    text->setVerticalAlignment(engine::VAlign::TOP);
    box->hide();
    textBox_ = box;
    dialogue_ = ui->addChild(std::make_unique<Dialogue>());
    continue_ = PanelKit::button(ui, sceneName, std::string(BTN_CONTINUE), {{1020, 636}, {220, 56}}, 20);
}

void Corvalon3IntroScene::buildTimelines() {
    anim_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
    // The animation is exactly as long as its last key, so cutsceneComplete falls on the final
    // moment. Left alone, this scene shows the header at 1 s, the text at 2.5 s, starts to close
    // at 40 s and ends at 41 s.
    auto one = std::make_shared<engine::Animation>(COMPLETE_AT);
    one->track("Scene1", "modulate").add(0, engine::Color{0, 0, 0, 1}).add(HEADER_AT, engine::Color{1, 1, 1, 1});
    one->methodTrack(".")
        .add(HEADER_AT, "showBigHeader")
        .add(TEXT_AT, "showChapterText")
        .add(FADE_OUT_AT, "fadeOutCutscene")
        .add(COMPLETE_AT, "cutsceneComplete");
    anim_->addAnimation("ChapterIntroAnim1", std::move(one));
    auto two = std::make_shared<engine::Animation>(COMPLETE_AT);
    two->track("Scene2", "modulate").add(0, engine::Color{0, 0, 0, 1}).add(HEADER_AT, engine::Color{1, 1, 1, 1});
    // This scene has no title, so its text takes the header's moment at 1 s and the cheer follows
    // at 3 s.
    two->methodTrack(".")
        .add(HEADER_AT, "showChapterText")
        .add(TRIUMPH_AT, "doTriumphant")
        .add(FADE_OUT_AT, "fadeOutCutscene")
        .add(COMPLETE_AT, "cutsceneComplete");
    anim_->addAnimation("ChapterIntroAnim2", std::move(two));
}

// These strings must match the names on the method tracks in buildTimelines. An unknown name
// returns false and runs nothing.
bool Corvalon3IntroScene::callMethod(std::string_view method, const engine::Json& /*args*/) {
    if (method == "showBigHeader") showBigHeader();
    else if (method == "showChapterText") showChapterText();
    else if (method == "doTriumphant") doTriumphant();
    else if (method == "fadeOutCutscene") fadeOutCutscene();
    else if (method == "cutsceneComplete") cutsceneComplete();
    else return false;
    return true;
}

void Corvalon3IntroScene::doGameSceneReady() {
    const bool classic = classicArt();
    if (classic) {
        scene2Art_[0]->setTexturePath(std::string(INTRO) + "desert_sands_retro.png");
        scene2Art_[1]->setTexturePath(std::string(INTRO) + "distant_town_retro.png");
        for (std::size_t i = 0; i < layers_.size(); ++i)
            for (engine::Node* copy : layers_[i]->getChildren())
                if (auto* p = dynamic_cast<engine::TextureRect*>(copy)) p->setTexturePath(layerPath(i, true));
        lensFlare_->hide();
    }
    JEXSoundManager::get().playAmbient("HighWind");
    parallaxLayers = static_cast<int>(layers_.size());
    phase = 1;
    const GameData* g = GlobalVars::get().gameData.get();
    // Without a player gladiator both figures keep the look makeGladiator gave them, and the
    // walking animation is not started.
    if (g != nullptr && g->myGladiatorObject) {
        walker_->skinGladiator(g->myGladiatorObject, true);
        walker_->forcePlayAnim(Animations::animNames::WALK_FORWARD, 0, 0.33, false, true);
        standing_->skinGladiator(g->myGladiatorObject, true);
    }
    continue_->set_btn_visible(false);
    doScene1();
    JEXSoundManager::get().playBGMusic(Music::INTRO_THEME);
}

void Corvalon3IntroScene::process(double delta) {
    // Hiding the first scene in doScene2 also stops the scrolling, so offsets_ and sun_ keep their
    // last values.
    if (!scene1_->isVisible()) return;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        // Nearer layers move faster: indexes 0 to 3 run at 15, 30, 45 and 60 pixels a second.
        offsets_[i] += SCROLL_SPEED * (0.5 + 0.5 * static_cast<double>(i)) * delta;
        // The offset itself keeps growing and only the drawn position wraps. At 1300 the layer
        // sits at x = -20, and its second copy, starting at 1260, fills the right edge.
        layers_[i]->setPosition({-static_cast<float>(std::fmod(offsets_[i], LAYER_WIDTH)), 0});
    }
    sun_ += FLARE_SPEED * delta;
    // The flare leaves the view at 1280 and travels on to 2180 before restarting at -400, so about
    // nine seconds pass after it slips off the right side.
    if (sun_ > VIEW_WIDTH + 900) sun_ = -400;
    lensFlare_->setPosition({static_cast<float>(sun_), 60});
}

void Corvalon3IntroScene::doScene1() {
    scene1_->show();
    scene2_->hide();
    anim_->play("ChapterIntroAnim1");
}

void Corvalon3IntroScene::doScene2() {
    scene2_->show();
    scene1_->hide();
    anim_->play("ChapterIntroAnim2");
    standing_->forcePlayAnim(Animations::animNames::IDLE, 0, 0.33, false, true);
}

void Corvalon3IntroScene::showBigHeader() {
    continue_->setText(engine::tr("CONTINUE"));
    header_->show();
    (void)header_->showHeader(engine::tr("CORVALON_III"), engine::tr("CORVALON3_SUB_TITLE"));
    // With the header at 1 s, CONTINUE appears at about 1.5 s, before the first text.
    button_.run(showButtonAfter(0.5));
}

engine::Task<> Corvalon3IntroScene::showButtonAfter(double seconds) {
    co_await engine::delay(seconds);
    // Checked after the wait, because the story may have started to end in the meantime and the
    // button must then stay hidden.
    if (!ending) continue_->set_btn_visible(true);
}

void Corvalon3IntroScene::showChapterText() {
    continue_->setText(engine::tr("CONTINUE"));
    // Both timelines call this method, so phase must already be 2 when the second one starts;
    // doNextStoryScene sets it before doScene2.
    const std::string text = engine::tr(phase == 1 ? "CORVALON3_INTRO_TEXT_A" : "CORVALON3_INTRO_TEXT_B");
    dialogue_->start_dialogue({text}, textBox_);
    textBox_->show();
    button_.run(showButtonAfter(0.1));
}

void Corvalon3IntroScene::doTriumphant() { standing_->forcePlayAnim(Animations::animNames::CELEBRATE4); }

void Corvalon3IntroScene::fadeOutCutscene() {
    continue_->set_btn_visible(false);
    header_->hideHeader();
}

// Reached at the end of either timeline: a first scene left to run out goes straight to leaving,
// without the second.
void Corvalon3IntroScene::cutsceneComplete() { endStoryCutscene(); }

void Corvalon3IntroScene::doNextStoryScene() {
    continue_->set_btn_visible(false);
    dialogue_->stop_dialogue();
    textBox_->hide();
    if (phase == 1) {
        phase = 2;
        header_->hideHeader();
        doScene2();
        return;
    }
    endStoryCutscene();
}

// The first call clears the screen and leaves after half a second. A further call, such as the
// timeline's end arriving during that wait, leaves at once.
void Corvalon3IntroScene::endStoryCutscene() {
    if (!ending) {
        ending = true;
        textBox_->hide();
        continue_->set_btn_visible(false);
        leave_.run(leaveSoon());
        return;
    }
    // Dropped first, so the waiting task does not ask for the same transition a second time.
    leave_.cancel();
    (void)Transition::get().transitionWhenIdle(std::string(SceneNames::CHAPTER_INTRO_SCENE));
}

engine::Task<> Corvalon3IntroScene::leaveSoon() {
    co_await engine::delay(0.5);
    (void)Transition::get().transitionWhenIdle(std::string(SceneNames::CHAPTER_INTRO_SCENE));
}

void Corvalon3IntroScene::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (bName == BTN_CONTINUE) doNextStoryScene();
}

}  // namespace game
