/*
 * Stages the meeting of two fighters before a battle and then leads to the arena or back out. The
 * constructor builds a fixed node tree; doGameSceneReady fills it from the current game's two
 * records and starts the "BattleIntro" timeline. That timeline drives the rest by name through
 * callMethod: blast, names, crest and taunts. READY plays the same timeline backwards and changes
 * scene after a delay, or online against a person just reports readiness. For a challenged player
 * the two sides are swapped, which the rigs, bubbles, header and crest must all follow.
 */
#include "game/menus/BattleIntroScene.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/framework/Transition.h"
#include "game/net/JEXServerUtils.h"
#include "game/panels/Dialogue.h"
#include "game/panels/HeadToHeadCrest.h"
#include "game/panels/PanelKit.h"
#include "game/panels/VersusHeader.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/GameModes.h"
#include "game/utils/Music.h"
#include "game/tomes/Narrator.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/Translation.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

#include <array>

namespace game {

namespace {

using Rules = ArenaRules::arenaRules;

// The two places mirror each other about the middle of the 1280-wide picture: 215 from the left
// edge and 1280 - 1065 = 215 from the right. With OFF_STAGE the fighters start at x = -205 and x =
// 1485, outside both edges.
constexpr float RIG_SCALE = 0.78f;
constexpr float FEET_Y = 676;
constexpr float HERO_X = 215;
constexpr float ENEMY_X = 1065;
constexpr float OFF_STAGE = 420;

// The intro's moments: the fighters step in, the blast brings the names and the buttons, then the
// crest, then the taunts. Every call lies after END_FROM, so running the timeline back from
// there calls nothing again.
constexpr double STEP_IN = 1.2;
constexpr double BLAST_AT = 2.2;
constexpr double CREST_AT = 2.5;
constexpr double TALK_AT = 3.0;
constexpr double HERO_SPEECH_AT = 3.1;
// Leaves the hero 4.7 - 3.1 = 1.6 s before the opponent speaks; the opponent then has 1.9 s until
// both bubbles close.
constexpr double ENEMY_SPEECH_AT = 4.7;
constexpr double SPEECHES_END_AT = 6.6;
constexpr double INTRO_LENGTH = 7.0;

// doGameSceneReady rolls 1 to 6 and subtracts one for the index, so the length of this list and
// the range of that roll must change together.
constexpr std::array<std::string_view, 6> ENTRANCE_MUSIC = {
    Music::CHAMPION_ENTRANCE_1, Music::CHAMPION_ENTRANCE_2, Music::CHAMPION_ENTRANCE_3,
    Music::CHAMPION_ENTRANCE_4, Music::CHAMPION_ENTRANCE_5, Music::CHAMPION_ENTRANCE_6};

// The settings are read only once they are bound; before that the answer is the newer set of arena
// pictures.
bool classicArenas() {
    const GlobalVars& gv = GlobalVars::get();
    return gv.settingsBound() && gv.settings().useClassicArenas;
}

// The integrity check as the versus screen asks it: a test that never marks the record.
bool failsIntegrity(GladiatorObject* g) { return g != nullptr && g->checkOathBreaker(true); }

// The text box is inset by 24 on each side and 12 from the top. For a 360 x 140 bubble it is 312 x
// 86, which leaves 42 free at the bottom. The child must keep the name "Label", since
// doGameSceneReady finds it by that name to clear the text.
engine::TextureRect* makeBubble(engine::Node* parent, std::string name, engine::Rect2 rect, std::string_view path) {
    auto* bubble = PanelKit::picture(parent, std::move(name), rect, path);
    bubble->setStretchMode(engine::StretchMode::SCALE);
    auto* label = PanelKit::label(bubble, "Label", {{24, 12}, {rect.size.x - 48, rect.size.y - 54}}, 19,
                                  engine::HAlign::CENTER, true);
    label->setFontColor({0.14f, 0.1f, 0.06f, 1});
    label->setAutowrap(true);
    label->setVerticalAlignment(engine::VAlign::CENTER);
    return bubble;
}

}  // namespace

// Processing is switched on for the frame counter behind the integrity poll. The tree is complete
// before doGameSceneReady runs, so that method can use the member pointers without building
// anything.
BattleIntroScene::BattleIntroScene() : GameScene(std::string(SceneNames::BATTLE_INTRO_SCENE)) {
    setProcess(true);
    buildScene();
}

BattleIntroScene::~BattleIntroScene() = default;

// Reads no game data, so the scene can be built without a current game. The node names are part of
// the contract: timeline tracks and later lookups reach nodes by these strings, and renaming one
// here breaks them without a compile error.
void BattleIntroScene::buildScene() {
    background_ = PanelKit::picture(this, "BackgroundImage", {{0, 0}, {1280, 720}},
                                    "graphics/backgrounds/arena_portraits/arena_portrait1.jpg");
    background_->setStretchMode(engine::StretchMode::KEEP_ASPECT_COVERED);

    auto* stage = createChild<engine::Node2D>("BattleIntro");
    firewall_ = stage->createChild<engine::Sprite>("Firewall");
    firewall_->setTexturePath("graphics/ui/versus/firewall.png");
    firewall_->setHframes(4);
    firewall_->setPosition({640, 620});
    firewall_->setScale({2.0f, 1.6f});
    // Stays hidden and its player idle unless doGameSceneReady finds a champion battle.
    firewall_->hide();
    auto* fire = firewall_->createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto burn = std::make_shared<engine::Animation>(0.4, true);
    // Four frames of 0.1 s fill the 0.4 s length. NEAREST makes the frame number jump instead of
    // passing through fractions.
    burn->track(".", "frame", engine::Interpolation::NEAREST).add(0, 0).add(0.1, 1).add(0.2, 2).add(0.3, 3);
    fire->addAnimation("burn", std::move(burn));

    auto* rigs = stage->createChild<engine::Node2D>("Gladiators");
    for (const char* name : {"HeroGladiator", "EnemyGladiator"}) {
        Gladiator* rig = rigs->addChild(makeGladiator(name));
        const bool left = std::string_view(name) == "HeroGladiator";
        rig->setPosition({left ? HERO_X : ENEMY_X, FEET_Y});
        // The right-hand fighter faces left.
        rig->setScale({left ? RIG_SCALE : -RIG_SCALE, RIG_SCALE});
        // Hidden until doGameSceneReady has skinned the rigs, so an unskinned figure is not seen.
        rig->hide();
    }

    intro_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
    // Uses the default backdrop light, because arena and hour are not known yet. doGameSceneReady
    // builds the timeline again under the same name with the real light.
    buildIntroTimeline();

    auto* ui = createChild<engine::CanvasLayer>("UILayer", 10);
    auto* band = ui->createChild<engine::ColorRect>("ColorRect", engine::Color{0, 0, 0, 0.55f});
    band->setRect({{0, 644}, {1280, 76}});
    band->setMouseFilter(engine::MouseFilter::IGNORE);
    band->hide();

    energyBlast_ = ui->createChild<engine::Sprite>("EnergyBlast");
    energyBlast_->setTexturePath("graphics/ui/versus/energy_blast.png");
    energyBlast_->setHframes(6);
    energyBlast_->setPosition({640, 300});
    energyBlast_->setScale({2.6f, 2.6f});
    auto* blastPlayer = energyBlast_->createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto blast = std::make_shared<engine::Animation>(0.5);
    auto& frames = blast->track(".", "frame", engine::Interpolation::NEAREST);
    // Keys fall at 0, 0.08 and so on up to 0.40 s, so the sixth frame holds for the last 0.1 s.
    for (int f = 0; f < 6; ++f) frames.add(f * 0.08, f);
    // The blast hides itself at its end; no other call is needed to clear it away after it has
    // played.
    blast->track(".", "visible", engine::Interpolation::NEAREST).add(0, true).add(0.5, false);
    blastPlayer->addAnimation("blast", std::move(blast));

    header_ = ui->addChild(std::make_unique<VersusHeader>());
    crest_ = ui->addChild(std::make_unique<HeadToHeadCrest>());
    crest_->setPosition({420, 118});

    bubbles_ = ui->createChild<engine::Control>("SpeechBubbles");
    bubbles_->setRect({{0, 0}, {1280, 720}});
    bubbles_->setMouseFilter(engine::MouseFilter::IGNORE);
    makeBubble(bubbles_, "SpeechBubbleHero", {{40, 150}, {360, 140}}, "graphics/ui/versus/speech_bubble_left.png");
    makeBubble(bubbles_, "SpeechBubbleEnemy", {{880, 150}, {360, 140}}, "graphics/ui/versus/speech_bubble_right.png");
    // One Dialogue serves both bubbles; each start_dialogue call names the bubble to write into.
    dialogue = bubbles_->addChild(std::make_unique<Dialogue>());

    auto* lamp = ui->createChild<engine::Control>("EnemyReadyLight");
    lamp->setRect({{1060, 592}, {200, 48}});
    lamp->setMouseFilter(engine::MouseFilter::IGNORE);
    PanelKit::picture(lamp, "EnemyReadyFG", {{0, 0}, {200, 48}}, "graphics/ui/versus/ready_glow.png")
        ->setStretchMode(engine::StretchMode::SCALE);
    PanelKit::picture(lamp, "bIcon", {{6, 4}, {40, 40}}, "graphics/ui/versus/ready_icon.png")
        ->setStretchMode(engine::StretchMode::SCALE);
    PanelKit::label(lamp, "Label", {{52, 0}, {144, 48}}, 17, engine::HAlign::LEFT, true)
        ->setVerticalAlignment(engine::VAlign::CENTER);

    // The names given here are the ones onButtonPressed compares with. Both buttons keep 24 from
    // their edge: 1056 + 200 = 1256 of 1280.
    exit_ = PanelKit::button(ui, sceneName, std::string(BTN_EXIT), {{24, 656}, {200, 54}}, 20);
    ready_ = PanelKit::button(ui, sceneName, std::string(BTN_TO_BATTLE), {{1056, 656}, {200, 54}}, 20);
}

// Returns the tint the backdrop is multiplied by. An arena with neither a sunset nor an evening
// path counts as underground and stays fully lit at any hour; having one of the two is enough to
// follow the clock. Daytime is tested before sunset, and every remaining hour gets the blue night
// tint.
engine::Color BattleIntroScene::backdropLight(int hour, const ArenaData& arena) {
    const bool underground = arena.sunsetPath.empty() && arena.eveningPath.empty();
    if (underground || GameData::isDaytimeHour(hour)) return {1, 1, 1, 1};
    if (GameData::isSunsetHour(hour)) return {1.0f, 0.7f, 0.55f, 1};
    return {0.3f, 0.34f, 0.58f, 1};
}

// The same animation serves both directions: forwards it walks the fighters in and brightens the
// backdrop, backwards it walks them out and dims it. Track paths are relative names from
// buildScene, and the hero's track moves the left-hand rig whoever stands there.
void BattleIntroScene::buildIntroTimeline(engine::Color backdrop) {
    auto a = std::make_shared<engine::Animation>(INTRO_LENGTH);
    const std::string rigs = "BattleIntro/Gladiators/";
    a->track(rigs + "HeroGladiator", "position")
        .add(0, engine::Vec2{HERO_X - OFF_STAGE, FEET_Y})
        .add(STEP_IN, engine::Vec2{HERO_X, FEET_Y});
    a->track(rigs + "EnemyGladiator", "position")
        .add(0, engine::Vec2{ENEMY_X + OFF_STAGE, FEET_Y})
        .add(STEP_IN, engine::Vec2{ENEMY_X, FEET_Y});
    a->track("BackgroundImage", "modulate").add(0, engine::Color{0.2f, 0.2f, 0.25f, 1}).add(STEP_IN, backdrop);
    // Each name added here needs a matching branch in callMethod, otherwise its moment passes
    // without effect.
    auto& calls = a->methodTrack(".");
    calls.add(BLAST_AT, "doEnergyBlastAnim")
        .add(CREST_AT, "doShowHeadToHeadCrest")
        .add(TALK_AT, "doGladiatorsTalk")
        .add(HERO_SPEECH_AT, "doHeroSpeech")
        .add(ENEMY_SPEECH_AT, "doEnemySpeech")
        .add(SPEECHES_END_AT, "endBattleSpeeches")
        .add(INTRO_LENGTH, "doEndBattleIntro");
    intro_->addAnimation("BattleIntro", std::move(a));
}

// Turns the timeline's method names into direct calls. False tells the caller that the name is not
// handled here.
bool BattleIntroScene::callMethod(std::string_view method, const engine::Json& /*args*/) {
    if (method == "doEnergyBlastAnim") doEnergyBlastAnim();
    else if (method == "doShowHeadToHeadCrest") doShowHeadToHeadCrest();
    else if (method == "doGladiatorsTalk") doGladiatorsTalk();
    else if (method == "doHeroSpeech") doHeroSpeech();
    else if (method == "doEnemySpeech") doEnemySpeech();
    else if (method == "endBattleSpeeches") endBattleSpeeches();
    else if (method == "doEndBattleIntro") doEndBattleIntro();
    else return false;
    return true;
}

engine::Node* BattleIntroScene::enemyReadyLight() const {
    engine::Node* ui = getUILayer();
    return ui ? ui->findChild("EnemyReadyLight", false) : nullptr;
}

// Picks a rig by side, not by owner. The left node is called "HeroGladiator" even when the
// challenged player's opponent stands in it.
Gladiator* BattleIntroScene::slotRig(bool left) const {
    return getNode<Gladiator>(left ? "BattleIntro/Gladiators/HeroGladiator" : "BattleIntro/Gladiators/EnemyGladiator");
}

bool BattleIntroScene::isChampion() const {
    const GameData* game = currentGame();
    return game != nullptr && game->isChampionBattle();
}

// True only online. It decides the swap of sides, so every method that places something left or
// right asks it again.
bool BattleIntroScene::challenged() const {
    const GameData* game = currentGame();
    return isMultiplayer && game && game->myGladiatorObject && game->myGladiatorObject->MP_CHALLENGED;
}

// --- start-up ---

void BattleIntroScene::doGameSceneReady() {
    // The order matters: the mode flags come first because the light, the buttons and the swap
    // depend on them; then arena and timeline, rigs, playback and bubbles, and finally the online
    // checks.
    GameData* game = currentGame();
    ready_->setText(engine::tr("READY"));
    exit_->setText(engine::tr("EXIT"));
    if (game == nullptr || !game->myGladiatorObject) {
        // Nothing to show: the only way is back out.
        engine::log("The versus screen opened without a current game and a player.");
        energyBlast_->hide();
        prepareEnemyLight(false);
        ready_->set_btn_visible(false);
        // Leaving from here works without a game, since doExitChosen tests for one before touching
        // it.
        exit_->set_btn_visible(true);
        return;
    }
    // From here on both records are dereferenced without further tests, so a missing opponent has
    // to be created first.
    if (!game->enemyGladiatorObject) game->setupNewGladiatorObject(false);
    isMultiplayer = GameModes::get().isMultiplayer();
    if (isMultiplayer) SignalManager::get().challengeCancelled.connect(tracker(), [this] { doChallengeCancelled(); });
    isSurvivalBattle = ArenaRules::get().checkArenaHasRule(Rules::RULE_SURVIVAL, game->dailyArenaRules);

    // Puts the blast back to its first frame and out of sight, so that it first appears when
    // doEnergyBlastAnim plays it.
    if (auto* blast = energyBlast_->getNode<engine::AnimationPlayer>("AnimationPlayer")) blast->stop();
    energyBlast_->setFrame(0);
    energyBlast_->hide();
    firewall_->hide();
    prepareEnemyLight(false);

    JEXSoundManager& sound = JEXSoundManager::get();
    if (isChampion()) {
        sound.playSFX(Narrator::FACETHEARENACHAMPION);
        game->enemyGladiatorObject->doFightRecord();
        // The music already playing goes on.
        firewall_->show();
        if (auto* fire = firewall_->getNode<engine::AnimationPlayer>("AnimationPlayer")) fire->play("burn");
    } else {
        // The roll is one-based: 1 gives entry 0 and 6 gives entry 5, the last one.
        const auto n = static_cast<std::size_t>(JEXUtils::randomBetween(1, 6));
        sound.playBGMusic(ENTRANCE_MUSIC[n - 1]);
    }

    hideCharacterMiniPanel();
    if (engine::Node* band = getUILayer()->findChild("ColorRect", false)) band->show();
    showButtons(false);

    arenaData = TomeOfArenas::get().getArenaData(game->arenaName);
    game->arenaData = arenaData;
    // Online fights drop the day's rules and keep the standard one alone.
    if (isMultiplayer) game->dailyArenaRules = {std::string(Rules::RULE_STANDARD)};
    // The arena number completes the file name: number 3 in the newer set gives
    // "graphics/backgrounds/arena_portraits/arena_portrait3.jpg".
    backgroundPath_ = std::string(classicArenas() ? "graphics/backgrounds/arena_portraits_retro/arena_portrait"
                                                  : "graphics/backgrounds/arena_portraits/arena_portrait") +
                      std::to_string(arenaData.arenaNum) + ".jpg";
    background_->setTexturePath(backgroundPath_);
    // Must come before play below, so that the backdrop brightens to this arena's light and not to
    // the default.
    buildIntroTimeline(backdropLight(game->currentHour, arenaData));

    // Unswapped, the player is on the left. A challenged player takes the right-hand rig and
    // bubble, so heroGladiator still means the player's own fighter but no longer the node named
    // "HeroGladiator".
    const bool swap = challenged();
    heroGladiator = slotRig(!swap);
    enemyGladiator = slotRig(swap);
    auto& me = game->myGladiatorObject;
    auto& them = game->enemyGladiatorObject;
    me->updateGladiatorStats();
    them->updateGladiatorStats();
    heroGladiator->skinGladiator(me, true);
    enemyGladiator->skinGladiator(them, true);
    for (Gladiator* rig : {heroGladiator, enemyGladiator}) {
        rig->showWeapon(true);
        rig->doIdle();
    }

    intro_->play("BattleIntro");
    heroGladiator->show();
    enemyGladiator->show();

    speechBubbleHero = bubbles_->getNode<engine::TextureRect>(swap ? "SpeechBubbleEnemy" : "SpeechBubbleHero");
    speechBubbleEnemy = bubbles_->getNode<engine::TextureRect>(swap ? "SpeechBubbleHero" : "SpeechBubbleEnemy");
    // Each bubble is given an empty line, hidden and cleared, so no earlier or placeholder text
    // shows when it opens for its taunt.
    for (engine::TextureRect* bubble : {speechBubbleHero, speechBubbleEnemy}) {
        dialogue->start_dialogue({""}, bubble);
        bubble->hide();
        if (auto* label = bubble->getNode<engine::Label>("Label")) label->setText("");
    }
    bubbles_->hide();

    // With zenMaster the buttons are there at once instead of at the blast, 2.2 s in.
    if (GlobalVars::get().zenMaster) showButtons(true);
    // Kept after play: a refusal for equal ids stops the timeline, and starting it afterwards
    // would undo that.
    if (isMultiplayer) doOnlineStartChecks();
    // The other player may have pressed READY while this machine was still on its way here.
    if (isMultiplayer && JEXServerUtils::get().opponentReady) prepareEnemyLight(true);
}

// Sets the opponent's lamp, which exists for online play and is hidden otherwise. A bot is lit
// whatever the argument says. Every call that ends up lit also plays the clink, so avoid calling
// it repeatedly for the same state.
void BattleIntroScene::prepareEnemyLight(bool enemyReady) {
    engine::Node* lamp = enemyReadyLight();
    if (lamp == nullptr) return;
    if (!isMultiplayer) {
        lamp->hide();
        return;
    }
    const GameData* game = currentGame();
    if (game && game->enemyGladiatorObject && game->enemyGladiatorObject->isBot) enemyReady = true;
    lamp->show();
    if (auto* fg = lamp->getNode<engine::CanvasItem>("EnemyReadyFG")) fg->setVisible(enemyReady);
    auto* icon = lamp->getNode<engine::CanvasItem>("bIcon");
    auto* label = lamp->getNode<engine::Label>("Label");
    if (enemyReady) {
        if (icon) icon->setModulate({1, 1, 1, 1});
        if (label) label->setFontColor({1, 1, 1, 1});
        JEXSoundManager::get().playUI("harrowind_clink");
    } else {
        // Unlit, the icon is almost transparent: an alpha of 27/255 is about 0.11.
        if (icon) icon->setModulate({0, 28 / 255.0f, 27 / 255.0f, 27 / 255.0f});
        if (label) label->setFontColor({0.25f, 0.25f, 0.25f, 1});
    }
    if (label) label->setText(engine::tr("ENEMY_READY"));
}

// The argument is a wish that later rules can narrow. Solo survival and champion fights never show
// EXIT, even for true. Online, a record that fails the integrity check takes READY away and
// redraws the names with the oathbreaker line, and this happens for false as well.
void BattleIntroScene::showButtons(bool show) {
    ready_->set_btn_visible(show);
    exit_->set_btn_visible(show);
    if (!isMultiplayer) {
        if (isSurvivalBattle || isChampion()) exit_->set_btn_visible(false);
        return;
    }
    GameData* game = currentGame();
    if (!game) return;
    for (GladiatorObject* g : {game->myGladiatorObject.get(), game->enemyGladiatorObject.get()}) {
        if (!failsIntegrity(g)) continue;
        ready_->set_btn_visible(false);
        doShowCharacterNames(true);
    }
}

// --- the timeline's moments ---

void BattleIntroScene::doEnergyBlastAnim() {
    // The header and blast come once per scene; a second call returns before it can show the
    // buttons again.
    if (headerShown) return;
    headerShown = true;
    showButtons(true);
    energyBlast_->show();
    if (auto* blast = energyBlast_->getNode<engine::AnimationPlayer>("AnimationPlayer")) blast->play("blast");
    JEXSoundManager::get().playSFX("LightningStrike");
    doShowCharacterNames(false);
}

// Fills the header. The integrity line is considered online or when showButtons forces it; a solo
// fight without that shows the ordinary details.
void BattleIntroScene::doShowCharacterNames(bool forceOathbreaker) {
    GameData* game = currentGame();
    if (!game || !game->myGladiatorObject || !game->enemyGladiatorObject) return;
    GladiatorObject& me = *game->myGladiatorObject;
    GladiatorObject& them = *game->enemyGladiatorObject;
    const bool checked = isMultiplayer || forceOathbreaker;
    auto subLine = [checked](GladiatorObject& g) {
        // The && binds before the ?:, so OATHBREAKER needs both conditions and every other case
        // falls through to the details.
        return checked && failsIntegrity(&g) ? engine::tr("OATHBREAKER") : g.getCharDetails(true);
    };
    std::string heroMain = me.characterName;
    // The mark follows the player's own name, not a side, so it moves to the right with a swap. A
    // player named Bran reads "Bran  (YOU )", with YOU translated.
    if (isMultiplayer) heroMain += "  (" + engine::tr("YOU") + " )";
    std::string enemyMain = them.characterName;
    if (them.isBot) enemyMain += "  ( " + engine::tr("BOT") + " )";
    const std::string heroSub = subLine(me);
    const std::string enemySub = subLine(them);
    if (challenged()) {
        // With swapped sides the trivia line is left empty.
        header_->showHeader(enemyMain, enemySub, heroMain, heroSub, true, "");
        return;
    }
    // A champion is introduced by its description, any other opponent by its trivia quote.
    const std::string trivia = them.checkIsArenaChampion() ? them.getChampionDesc() : them.triviaQuote;
    header_->showHeader(heroMain, heroSub, enemyMain, enemySub, true, trivia);
}

void BattleIntroScene::doShowHeadToHeadCrest() {
    GameData* game = currentGame();
    if (!game || !game->myGladiatorObject || !game->enemyGladiatorObject) return;
    JEXSoundManager::get().playSFX("Whoosh");
    // Hands the records over in left, right order, the same order as the header.
    if (challenged())
        crest_->setupPanel(game->enemyGladiatorObject, game->myGladiatorObject);
    else
        crest_->setupPanel(game->myGladiatorObject, game->enemyGladiatorObject);
}

// Opens just the shared container. The two bubbles inside stay hidden until speak shows each one.
void BattleIntroScene::doGladiatorsTalk() { bubbles_->show(); }

// Bubble, rig and record must belong to the same fighter; the callers pair them after the swap has
// been settled. If one is missing, nothing is shown and no sound is played.
void BattleIntroScene::speak(engine::TextureRect* bubble, Gladiator* rig, const std::shared_ptr<GladiatorObject>& record) {
    if (!bubble || !rig || !record) return;
    bubble->show();
    dialogue->start_dialogue({record->tauntQuote}, bubble);
    rig->doFacialExpression(ExpressionTypes::eyes::ANGRY, ExpressionTypes::mouth::OPEN);
    record->playVocalSound("Taunt", 0);
}

void BattleIntroScene::doHeroSpeech() {
    GameData* game = currentGame();
    if (game) speak(speechBubbleHero, heroGladiator, game->myGladiatorObject);
}

void BattleIntroScene::doEnemySpeech() {
    // A computer opponent of an ordinary fight says nothing.
    if (!isMultiplayer && !isChampion()) return;
    GameData* game = currentGame();
    if (game) speak(speechBubbleEnemy, enemyGladiator, game->enemyGladiatorObject);
}

// The null tests matter because the bubbles and rigs are assigned late in doGameSceneReady, which
// may return before that.
void BattleIntroScene::endBattleSpeeches() {
    for (engine::TextureRect* bubble : {speechBubbleHero, speechBubbleEnemy})
        if (bubble) bubble->hide();
    for (Gladiator* rig : {heroGladiator, enemyGladiator})
        if (rig) rig->doFacialExpression(ExpressionTypes::eyes::ANGRY, ExpressionTypes::mouth::CALM);
}

// Opens the given bubble with the message but does not close it; hiding it is up to the caller.
void BattleIntroScene::say(const std::vector<std::string>& message, engine::Node* whichSpeechBubble) {
    if (whichSpeechBubble == nullptr) return;
    whichSpeechBubble->show();
    dialogue->start_dialogue(message, whichSpeechBubble);
}

// --- leaving ---

void BattleIntroScene::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (bName == BTN_TO_BATTLE) {
        const GameData* game = currentGame();
        const bool bot = game && game->enemyGladiatorObject && game->enemyGladiatorObject->isBot;
        // A bot sends no ready message, so a fight against one starts locally, as in solo play.
        if (!isMultiplayer || bot) {
            doForceEndBattleIntro();
            return;
        }
        // Against a person both must be ready; the game server's word opens the arena.
        pressReadyOnline();
    } else if (bName == BTN_EXIT) {
        doExitChosen();
    }
}

// endIntroAlready makes this run once, so repeated READY presses cannot start a second rewind or
// scene change.
void BattleIntroScene::doForceEndBattleIntro() {
    if (endIntroAlready) return;
    endIntroAlready = true;
    if (engine::Node* lamp = enemyReadyLight()) lamp->hide();
    showButtons(false);
    for (engine::TextureRect* bubble : {speechBubbleHero, speechBubbleEnemy})
        if (bubble) bubble->hide();
    header_->hide();
    // Back from the two-second mark at double speed: the fighters step out within a second.
    intro_->seek(END_FROM, true);
    // Two seconds of timeline at double speed last 1.0 s. The fighters stand still for the first
    // 0.4 s, down to the 1.2 s mark, and walk off in the remaining 0.6 s. leaveForArena waits the
    // same 1.0 s, so a change to END_FROM or END_SPEED must be matched there.
    intro_->play("BattleIntro", 0, -END_SPEED);
    header_->hideHeader();
    ready_->set_btn_visible(false);
    leaving_.run(leaveForArena());
}

engine::Task<> BattleIntroScene::leaveForArena() {
    // The scene may be destroyed during the wait. The handle is tested afterwards, before any
    // member is read.
    engine::NodeHandle<BattleIntroScene> self(this);
    co_await engine::delay(1.0);
    if (!self.get()) co_return;
    // A solo champion fight carries its music on into the arena. The same flag skips stopAllSounds
    // and is passed inverted to the transition, so the two must stay in step.
    const bool keepMusic = !isMultiplayer && isChampion();
    if (!keepMusic) JEXSoundManager::get().stopAllSounds();
    Transition::get().transition_to(SceneNames::ARENA_SCENE, 2, !keepMusic);
}

// Reached from the EXIT button and from the boxes' confirmation. Combat is cleared in both modes;
// online the rest is left to the challengeCancelled handler, and solo play returns to the caravan.
void BattleIntroScene::doExitChosen() {
    showButtons(false);
    GameData* game = currentGame();
    if (game) game->inCombat = false;
    if (isMultiplayer) {
        SignalManager::get().challengeCancelled.emit();
        return;
    }
    GladiatorObject* player = game ? game->myGladiatorObject.get() : nullptr;
    // The opponent may be chosen again today; a fight that did not come from the selector has
    // no slot to free.
    const int slot = game ? game->fightSelectedGladiatorNum : 0;
    // Slots count from 1: slot 3 clears entry 2. Slot 0 or one beyond the array's size changes
    // nothing, and the lower bound is tested before the cast so a negative number cannot wrap to a
    // large index.
    if (player && slot >= 1 && static_cast<std::size_t>(slot) <= player->todaysFightsArray.size())
        player->todaysFightsArray[static_cast<std::size_t>(slot - 1)] = false;
    Transition::get().transition_to(SceneNames::BATTLE_CARAVAN_SCENE);
}

void BattleIntroScene::process(double /*delta*/) {
    // The integrity poll of online play; in solo play the counter only grows.
    ++sCounter;
    // Called after the increment, so the current frame is already counted when the interval is
    // compared.
    pollIntegrity();
}

}  // namespace game
