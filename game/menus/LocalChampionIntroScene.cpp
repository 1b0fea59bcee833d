/*
 * Stages the champion's entrance before the battle. Set-up loads the opponent into the game data
 * and dresses the figure; if that fails, refused sends the player to another screen and no
 * entrance starts. Otherwise startEntrance either moves on after a short wait, when cutscenes are
 * off, or plays one timeline whose method keys come back through callMethod and trigger the steps:
 * fire bursts, jump, header, taunts, firewall and at last the button. The bursts run on their own
 * timer beside the timeline. Both ways to the battle meet in endChampionIntro, which leaves only
 * once.
 */
#include "game/menus/LocalChampionIntroScene.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/framework/Transition.h"
#include "game/panels/BigHeader.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/Animations.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/utils/Music.h"
#include "game/tomes/TomeOfChampions.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Translation.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Node2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

#include <cctype>
#include <memory>

namespace game {

namespace {

constexpr std::string_view BURST_GROUP = "fireBursts";
// The champion falls straight down between these two points: x stays 640 while y goes from 180 to
// 640.
constexpr engine::Vec2 BALCONY{640, 180};
constexpr engine::Vec2 FLOOR{640, 640};
constexpr float RIG_SCALE = 0.9f;

// Without bound settings the cutscene plays; english() likewise answers yes then.
bool cutscenesOn() {
    const GlobalVars& gv = GlobalVars::get();
    return !gv.settingsBound() || gv.settings().showCutscenes;
}

bool english() {
    const GlobalVars& gv = GlobalVars::get();
    return !gv.settingsBound() || gv.settings().checkEnglishLocale();
}

// Chapter 3 gives romanNumeral3.png, so the chapter must be one that has a picture.
std::string numeralPath(int chapter) {
    return "graphics/misc/romanNumerals/romanNumeral" + std::to_string(chapter) + ".png";
}

}  // namespace

// The key names the champion's voice recordings and so must not depend on the language of play. A
// record with a known translation key is looked up in English; otherwise the displayed name has to
// serve.
std::string LocalChampionIntroScene::announcerKey(const GladiatorObject& champion) {
    // The record's name was translated when it was read, in the language of that moment.
    if (champion.championID > 0 && engine::translation().has(champion.championTRName))
        return announcerKey(engine::translation().textIn(champion.championTRName, "en"));
    return announcerKey(champion.characterName);
}

// Drops the spaces and lowers the letters: "Iron Maw" becomes "ironmaw". Other characters, such as
// apostrophes, stay. An empty name gives an empty key, which the code that plays the voices tests
// for.
std::string LocalChampionIntroScene::announcerKey(std::string_view displayName) {
    std::string key;
    for (char c : displayName) {
        if (c == ' ') continue;
        // tolower is undefined for negative values other than EOF, and the bytes of accented
        // letters can be negative in a plain char, hence the cast.
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return key;
}

LocalChampionIntroScene::LocalChampionIntroScene() : GameScene(std::string(SceneNames::LOCAL_CHAMPION_INTRO_SCENE)) {
    canShowCharacterMiniPanel = false;
    // The nodes come before the timeline, whose position track addresses
    // "LocalChampionIntro/ChampionGladiator" by the names given in buildLayout.
    buildLayout();
    buildTimeline();
}

LocalChampionIntroScene::~LocalChampionIntroScene() = default;

void LocalChampionIntroScene::buildLayout() {
    PanelKit::picture(this, "Background", {{0, 0}, {1280, 720}}, "graphics/backgrounds/champion_intro/champion_intro_bg.png")
        ->setStretchMode(engine::StretchMode::SCALE);
    auto* stage = createChild<engine::Node2D>("LocalChampionIntro");
    auto* back = PanelKit::picture(stage, "DiamondsBG", {{0, 0}, {1280, 720}}, "graphics/fx/champion_intro/diamonds_bg.png");
    back->setStretchMode(engine::StretchMode::SCALE);
    diamondsBG_ = back;
    championGladiator = stage->addChild(makeGladiator("ChampionGladiator"));
    championGladiator->setPosition(BALCONY);
    // The negative x mirrors the figure; its size is 0.9 in both directions.
    championGladiator->setScale({-RIG_SCALE, RIG_SCALE});
    championGladiator->hide();
    auto* text = stage->createChild<engine::Control>("GrandChampionText");
    text->setRect({{520, 20}, {240, 150}});
    text->setMouseFilter(engine::MouseFilter::IGNORE);
    numeral_ = PanelKit::picture(text, "RomanNumeral", {{0, 0}, {240, 120}}, "");
    championText_ = PanelKit::label(text, "Champion", {{0, 118}, {240, 30}}, 20, engine::HAlign::CENTER, true);

    // Layer 8 lies over the stage and under UILayer on 10, so diamonds, bursts and fire pass in
    // front of the champion while the header and the button stay on top.
    auto* overlay = createChild<engine::CanvasLayer>("Overlay", 8);
    auto* front = PanelKit::picture(overlay, "DiamondsFG", {{0, 0}, {1280, 720}}, "graphics/fx/champion_intro/diamonds_fg.png");
    front->setStretchMode(engine::StretchMode::SCALE);
    diamondsFG_ = front;
    for (engine::Node* d : {diamondsBG_, diamondsFG_}) {
        auto* spin = d->createChild<engine::AnimationPlayer>("AnimationPlayer");
        // This loop changes only the opacity, from 0.4 to 1 and back within 2 s. The first and
        // last keys are equal, so the repeat shows no jump.
        auto a = std::make_shared<engine::Animation>(2.0, true);
        a->track(".", "modulate").add(0, engine::Color{1, 1, 1, 0.4f}).add(1.0, engine::Color{1, 1, 1, 1}).add(2.0, engine::Color{1, 1, 1, 0.4f});
        spin->addAnimation("Spin", std::move(a));
    }
    burstsNode_ = overlay->createChild<engine::Node2D>("Firebursts");
    for (int n = 1; n <= BURSTS; ++n) {
        auto* b = burstsNode_->createChild<engine::Sprite>("FireBurst" + std::to_string(n));
        b->setTexturePath("graphics/fx/champion_intro/fire_burst.png");
        // Four on each side, stepping in towards the champion.
        const int side = (n - 1) % 2;
        // Odd numbers stand on the left and even ones on the right, in pairs: bursts 1, 2, 3 and 4
        // get x 90, 1190, 200 and 1080. As doFireBurst counts up, the flames close in from both
        // edges.
        const int step = (n - 1) / 2;
        b->setPosition({side == 0 ? 90.0f + 110.0f * step : 1190.0f - 110.0f * step, 560});
        b->addToGroup(BURST_GROUP);
        auto* player = b->createChild<engine::AnimationPlayer>("AnimationPlayer");
        // Not looped: the flame shoots up within 0.15 s, then settles a little smaller and ends at
        // 60% opacity.
        auto flare = std::make_shared<engine::Animation>(0.5);
        flare->track(".", "scale").add(0, engine::Vec2{0.4f, 0.4f}).add(0.15, engine::Vec2{1.2f, 1.4f}).add(0.5, engine::Vec2{0.9f, 1.0f});
        flare->track(".", "modulate").add(0, engine::Color{1, 1, 1, 1}).add(0.5, engine::Color{1, 1, 1, 0.6f});
        player->addAnimation("burst", std::move(flare));
        b->hide();
    }
    // The common parent is hidden as well, so burst() has to show it before a single flame can be
    // seen.
    burstsNode_->hide();
    firewall_ = overlay->createChild<engine::Sprite>("Firewall");
    firewall_->setTexturePath("graphics/ui/versus/firewall.png");
    firewall_->setHframes(4);
    firewall_->setPosition({640, 640});
    firewall_->setScale({2.2f, 1.4f});
    auto* fire = firewall_->createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto burn = std::make_shared<engine::Animation>(0.4, true);
    // The sheet holds four frames side by side, each shown for 0.1 s; NEAREST keeps the frame
    // number whole.
    burn->track(".", "frame", engine::Interpolation::NEAREST).add(0, 0).add(0.1, 1).add(0.2, 2).add(0.3, 3);
    fire->addAnimation("burn", std::move(burn));
    firewall_->hide();
    quote_ = PanelKit::label(overlay, "ChampionQuote", {{240, 560}, {800, 50}}, 24, engine::HAlign::CENTER, true);
    quote_->setOutlineSize(3);
    quote_->setAutowrap(true);
    bubble_ = PanelKit::label(overlay, "DescriptionBubble", {{240, 500}, {800, 50}}, 20, engine::HAlign::CENTER);

    auto* ui = createChild<engine::CanvasLayer>("UILayer", 10);
    header_ = ui->addChild(std::make_unique<BigHeader>());
    header_->setRect({{140, 170}, {1000, 130}});
    header_->hide();
    toBattle_ = PanelKit::button(ui, sceneName, std::string(BTN_TO_BATTLE), {{1020, 650}, {230, 56}}, 20);
}

// One timeline carries the whole entrance. The position keys share WALK_OUT_AT and LANDED_AT with
// the method keys, so the fall starts with the jump animation and ends with the landing sound, and
// changing either constant moves both.
void LocalChampionIntroScene::buildTimeline() {
    intro_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto a = std::make_shared<engine::Animation>(INTRO_LENGTH);
    // The jump from the balcony to the floor.
    a->track("LocalChampionIntro/ChampionGladiator", "position")
        .add(0, BALCONY)
        .add(WALK_OUT_AT, BALCONY)
        .add(LANDED_AT, FLOOR);
    a->methodTrack(".")
        .add(0.05, "beginFirebursts")
        .add(WALK_OUT_AT, "beginChampionWalkOut")
        .add(LANDED_AT, "doChampionLanded")
        .add(HEADER_AT, "showChampionHeader")
        .add(TAUNT_AT, "doChampionTauntPose")
        .add(TAUNT2_AT, "doChampionTauntPose2")
        .add(TAUNT3_AT, "doChampionTauntPose3")
        .add(HIDE_HEADER_AT, "hideBigHeader")
        .add(FIRE_WALL_AT, "doFireWall")
        .add(BUTTON_AT, "allowBattleButton");
    intro_->addAnimation("LocalChampionIntro", std::move(a));
}

// Turns the timeline's method keys into calls. A new key in buildTimeline needs a branch here too,
// since an unknown name runs nothing and only returns false.
bool LocalChampionIntroScene::callMethod(std::string_view method, const engine::Json& /*args*/) {
    if (method == "beginFirebursts") beginFirebursts();
    else if (method == "beginChampionWalkOut") beginChampionWalkOut();
    else if (method == "doChampionLanded") doChampionLanded();
    else if (method == "showChampionHeader") showChampionHeader();
    else if (method == "doChampionTauntPose") doChampionTauntPose();
    else if (method == "doChampionTauntPose2") doChampionTauntPose2();
    else if (method == "doChampionTauntPose3") doChampionTauntPose3();
    else if (method == "hideBigHeader") hideBigHeader();
    else if (method == "doFireWall") doFireWall();
    else if (method == "allowBattleButton") allowBattleButton();
    else return false;
    return true;
}

// setupLocalChampion has to run before refused is tested, because it sets that flag. The button is
// hidden on both routes, and the entrance starts only when the champion is ready.
void LocalChampionIntroScene::doGameSceneReady() {
    championGladiator->hide();
    diamondsBG_->hide();
    diamondsFG_->hide();
    hideCharacterMiniPanel();
    setupLocalChampion();
    toBattle_->set_btn_visible(false);
    toBattle_->setText(engine::tr("CONTINUE"));
    if (refused) {
        // The tower says why on its own screen.
        (void)Transition::get().transitionWhenIdle(std::string(SceneNames::DOOMTREK_INTRO_SCENE));
        return;
    }
    start_.run(startEntrance());
}

// Fills the game data with the chapter's champion and dresses the figure. Without a game, or when
// setupArenaChampion reports a failure, it leaves early with refused set, and the figure stays
// hidden.
void LocalChampionIntroScene::setupLocalChampion() {
    GameData* g = GlobalVars::get().gameData.get();
    if (g == nullptr) {
        refused = true;
        return;
    }
    // An opponent object must exist before the steps below, which read the skin and the quote
    // through it without another check.
    if (!g->enemyGladiatorObject) g->setupNewGladiatorObject(false, false, false);
    chapter = g->currentChapter;
    championID = TomeOfChampions::getGrandChampionID(chapter);
    // Sets the champion battle and the champion's arena; a record that cannot be read leaves
    // the opponent as it was.
    if (g->setupArenaChampion()) {
        refused = true;
        return;
    }
    numeral_->setTexturePath(numeralPath(chapter));
    championText_->setText("");
    g->setBattleType(GameData::LOCAL_CHAMPION_BATTLE);
    championGladiator->skinGladiator(g->enemyGladiatorObject, true);
    championGladiator->show();
    quote_->setText("'" + g->enemyGladiatorObject->tauntQuote + "'");
}

// With cutscenes off, the music starts, half a second passes and the battle intro follows; neither
// the timeline nor the button is used.
engine::Task<> LocalChampionIntroScene::startEntrance() {
    co_await engine::delay(0.1);
    if (!cutscenesOn()) {
        startChampionMusic();
        co_await engine::delay(0.5);
        endChampionIntro();
        co_return;
    }
    co_await beginLocalChampionIntro();
}

engine::Task<> LocalChampionIntroScene::beginLocalChampionIntro() {
    const GameData* g = GlobalVars::get().gameData.get();
    // Stays empty when there is no opponent; the name call and the taunt both check for that
    // before they build a sound name.
    champName = g != nullptr && g->enemyGladiatorObject ? announcerKey(*g->enemyGladiatorObject) : "";
    JEXSoundManager& sound = JEXSoundManager::get();
    sound.playAmbient("HighWind", 0, 0.8);
    sound.playSFX("ReverseWind");
    if (burstTimer_) burstTimer_->stop();
    championGladiator->hide();
    // The first method key lies at 0.05 s and no co_await stands before the resets below, so the
    // bursts and the firewall are hidden and stopped before beginFirebursts can run.
    intro_->play("LocalChampionIntro");
    if (engine::SceneTree* tree = getTree()) {
        for (engine::Node* n : tree->getNodesInGroup(BURST_GROUP)) {
            n->hide();
            if (auto* p = n->findChild<engine::AnimationPlayer>("AnimationPlayer", false)) p->stop();
        }
    }
    diamondsBG_->show();
    diamondsFG_->show();
    firewall_->hide();
    if (auto* p = firewall_->findChild<engine::AnimationPlayer>("AnimationPlayer", false)) p->stop();
    for (engine::Node* d : {diamondsBG_, diamondsFG_})
        if (auto* p = d->findChild<engine::AnimationPlayer>("AnimationPlayer", false)) {
            // Both layers are stopped and started together, so they pulse in step from the
            // beginning.
            p->stop();
            p->play("Spin");
        }
    co_await engine::delay(1.0);
    // The spoken name is used only with the English locale; in other languages the entrance goes
    // on without it.
    if (english() && !champName.empty()) sound.playSFX(champName);
    sound.fadeOutMusic(2.2, true);
    co_await engine::delay(2.5);
}

// False until beginFirebursts has made the first timer, and again once that timer is stopped.
bool LocalChampionIntroScene::burstTimerRunning() const { return burstTimer_ && !burstTimer_->isStopped(); }

// Starts the beat of the bursts; outside a scene tree no timer can be made, so nothing happens. An
// earlier timer is stopped first, or two of them would drive doFireBurst and use up the flames too
// quickly.
void LocalChampionIntroScene::beginFirebursts() {
    engine::SceneTree* tree = getTree();
    if (tree == nullptr) return;
    if (burstTimer_) burstTimer_->stop();
    burstTimer_ = tree->createTimer(BURST_INTERVAL, this, true);
    burstTimer_->timeout.connect(tracker(), [this] { doFireBurst(); });
}

// Called once per timer beat. With eight flames, beats 1 to 8 light one each; beat 9 finds none
// left, so it plays the shout, stops the timer and starts the champion's music.
void LocalChampionIntroScene::doFireBurst() {
    ++bursts;
    if (bursts <= BURSTS) {
        (void)burst(bursts);
        return;
    }
    JEXSoundManager::get().playSFX("Raaah");
    if (burstTimer_) burstTimer_->stop();
    startChampionMusic();
}

// Finds the flame by its name from buildLayout, where the numbers start at 1 just as bursts does
// on its first beat. A number without a node skips the picture, but the drum still sounds.
engine::Task<> LocalChampionIntroScene::burst(int n) {
    burstsNode_->show();
    if (auto* b = burstsNode_->findChild("FireBurst" + std::to_string(n), false)) {
        b->show();
        if (auto* p = b->findChild<engine::AnimationPlayer>("AnimationPlayer", false)) p->play("burst");
    }
    // The drum follows 0.1 s after the flame starts, while it is still growing towards its peak at
    // 0.15 s.
    co_await engine::delay(0.1);
    JEXSoundManager::get().playSFX("DrumFire");
}

// Reached from the last burst, from the route without cutscenes and from the button. The flag lets
// only the first of them start the theme, so it is not started over.
void LocalChampionIntroScene::startChampionMusic() {
    if (musicStarted) return;
    musicStarted = true;
    JEXSoundManager::get().playBGMusic(Music::CHAMPION_INTRO_THEME);
}

// The jump animation is forced before the figure is shown, so the champion does not appear in an
// earlier pose for a moment.
void LocalChampionIntroScene::beginChampionWalkOut() {
    championGladiator->forcePlayAnim(Animations::animNames::JUMP_DOWN, 0.5, 0.5, false, true);
    championGladiator->show();
}

// Runs at the key where the position track reaches FLOOR, so the heavy step and the landing pose
// meet the ground together.
void LocalChampionIntroScene::doChampionLanded() {
    JEXSoundManager::get().playSFX("FootStepMassive");
    championGladiator->forcePlayAnim(Animations::animNames::JUMP_LAND, 0.5, 0.5, false, true);
}

// Without an opponent there is no name to show, so the header and the battle type are left alone.
// A champion without a title gets the translated ARENA_CHAMPION instead.
void LocalChampionIntroScene::showChampionHeader() {
    GameData* g = GlobalVars::get().gameData.get();
    if (g == nullptr || !g->enemyGladiatorObject) return;
    g->setBattleType(GameData::ARENA_CHAMPION_BATTLE);
    numeral_->setTexturePath(numeralPath(chapter));
    championText_->setText("");
    GladiatorObject& champion = *g->enemyGladiatorObject;
    header_->show();
    (void)header_->showHeader(champion.characterName, champion.getCharacterTitle().value_or(engine::tr("ARENA_CHAMPION")));
}

// Sets the body pose and the open mouth together; doChampionTauntPose3 later changes only the
// face.
void LocalChampionIntroScene::doChampionTauntPose() {
    championGladiator->forcePlayAnim(Animations::animNames::ANCESTRAL_WARCRY, 0.5, 0.5);
    championGladiator->doFacialExpression(ExpressionTypes::eyes::CAMERA, ExpressionTypes::mouth::OPEN);
}

// The spoken taunt is the announcer key with a suffix, such as "ironmaw_taunt", and is used only
// with the English locale. In other languages, or without a key, the opponent's own vocal sound
// takes its place.
void LocalChampionIntroScene::doChampionTauntPose2() {
    const GameData* g = GlobalVars::get().gameData.get();
    if (english() && !champName.empty())
        JEXSoundManager::get().playSFX(champName + "_taunt", 0, 4);
    else if (g != nullptr && g->enemyGladiatorObject)
        g->enemyGladiatorObject->playVocalSound("Taunt", 0);
}

void LocalChampionIntroScene::doChampionTauntPose3() {
    championGladiator->doFacialExpression(ExpressionTypes::eyes::CAMERA, ExpressionTypes::mouth::ANGRY);
}

void LocalChampionIntroScene::hideBigHeader() { header_->hideHeader(); }

// The fire is a loop that no later step of the timeline stops, so it burns on while the player
// decides to continue.
void LocalChampionIntroScene::doFireWall() {
    JEXSoundManager::get().playSFX("fire_ball");
    firewall_->show();
    if (auto* p = firewall_->findChild<engine::AnimationPlayer>("AnimationPlayer", false)) p->play("burn");
}

// Nothing else shows the button, so the player cannot leave with it before BUTTON_AT.
void LocalChampionIntroScene::allowBattleButton() {
    toBattle_->set_btn_visible(true);
    bubble_->setText("");
}

// leaving_ lets only the first call start the transition, so a second press while the screen fades
// does nothing. The burst timer is stopped too, so no further beat comes in during the change.
void LocalChampionIntroScene::endChampionIntro() {
    if (leaving_) return;
    leaving_ = true;
    if (burstTimer_) burstTimer_->stop();
    (void)Transition::get().transitionWhenIdle(std::string(SceneNames::BATTLE_INTRO_SCENE), 1, false);
}

// The music is asked for before leaving, so the theme has been started whichever way the scene
// ends; if the last burst has already started it, the call does nothing.
void LocalChampionIntroScene::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (bName != BTN_TO_BATTLE) return;
    startChampionMusic();
    endChampionIntro();
}

}  // namespace game
