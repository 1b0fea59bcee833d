/*
 * Runs the level-up night as coroutines and signals laid over the campfire screen. The constructor
 * builds the nodes and timelines; once the scene is ready, the campfire's set-up ends in
 * doLieDown, which levels the gladiator and starts doLevelUp in sequence_. That pans to the sky
 * and opens the statistics panel through phase_. From there the player leads: panel signals change
 * the header and reveal Continue, and doContinue reads levelUpPhase to choose between the talent
 * tree and the end. doLevelUpComplete closes the night once and hands over to the next survival
 * round or the campfire's wake-up.
 */
#include "game/menus/LevelUpScene.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/TalentSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/panels/BigHeader.h"
#include "game/panels/PanelKit.h"
#include "game/panels/TalentTreePanel.h"
#include "game/panels/UpgradeStatsPanel.h"
#include "game/tomes/Achievements.h"
#include "game/tomes/GameModes.h"
#include "game/utils/Music.h"
#include "game/tomes/StatTypes.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"
#include "game/utils/TitleCase.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {

constexpr std::string_view SKY = "graphics/backgrounds/level_up.png";
constexpr std::string_view SKY_RETRO = "graphics/backgrounds/level_up_retro.png";
// The rare egg is Mr Muji himself, in his shop portrait.
constexpr std::string_view EGG = "graphics/shopkeepers/corvalon3/mr_muji.png";
constexpr std::string_view EGG_RETRO = "graphics/backgrounds/muji_retro.png";
constexpr std::string_view BOLT = "graphics/effects/level_up_lightning.png";
// The camp's tint when the view has left it for the night sky.
constexpr engine::Color CAMP_AT_NIGHT{0.16f, 0.17f, 0.32f, 1};
constexpr engine::Color WHITE{1, 1, 1, 1};
// The panels rise this far into place as they fade in.
constexpr float PANEL_RISE = 30.0f;

// A missing gladiator or talent list counts as not having the talent, so doContinue can ask
// without a check of its own.
bool hasBlissfulIgnorance(GladiatorObject* g) {
    return g && g->myTalents && g->myTalents->checkForTalent(TomeOfTalents::BLISSFUL_IGNORANCE) > 0;
}

// Null while no settings are bound; the caller then keeps the non-classic pictures.
const SettingsData* settings() {
    const GlobalVars& gv = GlobalVars::get();
    return gv.settingsBound() ? &gv.settings() : nullptr;
}

}  // namespace

LevelUpScene::LevelUpScene() : CampfireScene(std::string(SceneNames::LEVELUP_SCENE)) {
    // The ceremony runs on by itself; leaving for the sheet halfway would start it again.
    canShowCharacterMiniPanel = false;
    // The layout comes first: it creates the nodes, such as "LevelUpSky" and "Lightning/Bolt",
    // that the tracks in buildAnimations address by path. A node renamed in one place must be
    // renamed in the other.
    buildLayout();
    buildAnimations();
}

LevelUpScene::~LevelUpScene() = default;

void LevelUpScene::buildLayout() {
    using engine::HAlign;
    // The sky waits above the camp until the view rises to it.
    sky_ = PanelKit::picture(this, "LevelUpSky", {{0, -SKY_HEIGHT}, {1280, SKY_HEIGHT}}, std::string(SKY));
    sky_->setStretchMode(engine::StretchMode::SCALE);
    // The pictures and the full-screen flash ignore the mouse, or they could catch clicks meant
    // for the panels and buttons.
    sky_->setMouseFilter(engine::MouseFilter::IGNORE);
    egg_ = PanelKit::picture(this, "EggPicture", {{990, 300}, {280, 400}}, std::string(EGG));
    egg_->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    egg_->setMouseFilter(engine::MouseFilter::IGNORE);
    egg_->hide();

    lightning_ = createChild<engine::Control>("Lightning");
    auto* flash = lightning_->createChild<engine::ColorRect>("Flash", engine::Color{0.85f, 0.9f, 1.0f, 1.0f});
    flash->setRect({{0, 0}, {1280, 720}});
    flash->setMouseFilter(engine::MouseFilter::IGNORE);
    auto* bolt = PanelKit::picture(lightning_, "Bolt", {{250, 0}, {240, 720}}, std::string(BOLT));
    bolt->setMouseFilter(engine::MouseFilter::IGNORE);
    lightning_->hide();

    bonusPanel_ = createChild<engine::Control>("BonusPanel");
    healthBonus_ = PanelKit::label(bonusPanel_, "HealthBonus", {{60, 300}, {220, 40}}, 24, HAlign::LEFT, true);
    healthBonus_->setFontColor({0.9f, 0.3f, 0.3f, 1});
    essenceBonus_ = PanelKit::label(bonusPanel_, "EssenceBonus", {{60, 344}, {220, 40}}, 24, HAlign::LEFT, true);
    essenceBonus_->setFontColor({0.4f, 0.6f, 1.0f, 1});
    bonusPanel_->hide();

    // addChild takes ownership and hands back a plain pointer, so the panel fields are borrowed
    // from the scene's tree and must not be deleted here.
    statsPanel_ = addChild(std::make_unique<UpgradeStatsPanel>(true));
    talentPanel_ = addChild(std::make_unique<TalentTreePanel>());
    talentPanel_->isLevelUp = true;
    header_ = addChild(std::make_unique<BigHeader>());
    header_->setRect({{140, 0}, {1000, 130}});
    header_->hide();
    // The node names given to the buttons come back as bName in onButtonPressed, so both places
    // must agree.
    continue_ = PanelKit::button(this, sceneName, "ButtonContinue", {{1070, 70}, {190, 50}}, 20);
    exit_ = PanelKit::button(this, sceneName, "ButtonExit", {{20, 656}, {160, 52}}, 18);
}

void LevelUpScene::buildAnimations() {
    using engine::Animation;
    using engine::Interpolation;
    engine::AnimationPlayer* player = getAnimationPlayer();

    // The camp sinks out of view as the sky comes down into it: the view rises to the stars,
    // slowly at first, after a moment at the fire while the screen fades in.
    auto pan = std::make_shared<Animation>(PAN_TIME);
    // Camp and sky use the same key times and stay SKY_HEIGHT apart at each key, so no gap opens
    // between them. At PAN_EASE the camp is at 720 * 0.35 = 252 and the sky at -720 * 0.65 = -468,
    // which is 252 - 720. The first stretch covers 252 pixels in 0.4 s, the last 468 in 0.3 s,
    // hence the slow start.
    for (const char* path : {"Background", "Field"})
        pan->track(path, "position:y")
            .add(0, 0.0f)
            .add(PAN_HOLD, 0.0f)
            .add(PAN_EASE, SKY_HEIGHT * 0.35f)
            .add(PAN_TIME, SKY_HEIGHT);
    // The camp darkens towards the night sky as it goes, so a day's sky meets the stars softly.
    for (const char* path : {"Background", "Field"})
        pan->track(path, "modulate").add(0, WHITE).add(PAN_HOLD, WHITE).add(PAN_TIME, CAMP_AT_NIGHT);
    // The middle factor has to stay 1 minus the camp's, 0.65 against 0.35, or the two pictures
    // part halfway.
    pan->track("LevelUpSky", "position:y")
        .add(0, -SKY_HEIGHT)
        .add(PAN_HOLD, -SKY_HEIGHT)
        .add(PAN_EASE, -SKY_HEIGHT * 0.65f)
        .add(PAN_TIME, 0.0f);
    player->addAnimation(std::string(PAN_TO_SKY), std::move(pan));

    // The statistics and the bonus fade in rising; played backwards they fade out sinking.
    auto upgrade = std::make_shared<Animation>(PANEL_TIME);
    for (const char* path : {"UpgradeStatsPanel", "BonusPanel"}) {
        // A flag cannot be blended, so the track uses NEAREST. It yields true at any time, also
        // when played backwards, which is why prepareTalentPanel hides both panels again after the
        // fade-out.
        upgrade->track(path, "visible", Interpolation::NEAREST).add(0, true);
        upgrade->track(path, "modulate:a").add(0, 0.0f).add(PANEL_TIME, 1.0f);
        upgrade->track(path, "position:y").add(0, PANEL_RISE).add(PANEL_TIME, 0.0f);
    }
    player->addAnimation(std::string(SHOW_UPGRADE_PANEL), std::move(upgrade));

    // This timeline has no visible track: showTalentTreePanel turns the panel on itself 0.1 s
    // after the start, when a quarter of the 0.4 s fade has passed.
    auto talents = std::make_shared<Animation>(PANEL_TIME);
    talents->track("TalentTreePanel", "modulate:a").add(0, 0.0f).add(PANEL_TIME, 1.0f);
    talents->track("TalentTreePanel", "position:y").add(0, PANEL_RISE).add(PANEL_TIME, 0.0f);
    player->addAnimation(std::string(SHOW_TALENT_TREE_PANEL), std::move(talents));

    // The bolt falls as the view leaves the camp (the screen is still fading in before that),
    // flickers once with a second flash and is gone.
    lightningPlayer_ = createChild<engine::AnimationPlayer>("LightningPlayer");
    // The strike needs a player of its own because doLevelUp starts it together with the pan,
    // which occupies the campfire's player at that time.
    auto strike = std::make_shared<Animation>(STRIKE_TIME);
    strike->track("Lightning", "visible", Interpolation::NEAREST).add(0, true);
    strike->track("Lightning/Flash", "modulate:a")
        .add(0, 0.0f)
        .add(0.4, 0.0f)
        .add(0.44, 0.9f)
        .add(0.6, 0.1f)
        .add(0.72, 0.0f)
        .add(0.76, 0.6f)
        .add(STRIKE_TIME, 0.0f);
    strike->track("Lightning/Bolt", "modulate:a")
        .add(0, 0.0f)
        .add(0.4, 0.0f)
        .add(0.42, 1.0f)
        .add(0.66, 0.9f)
        .add(0.7, 0.15f)
        .add(0.76, 1.0f)
        .add(STRIKE_TIME, 0.0f);
    // The last key calls hideLightning on the scene itself through callMethod, so the full-screen
    // flash does not stay in the scene as a visible node with zero alpha.
    strike->methodTrack(".").add(STRIKE_TIME, "hideLightning");
    lightningPlayer_->addAnimation(std::string(STRIKE), std::move(strike));
}

// Receives the timelines' method keys by name. The string must match the one in buildAnimations
// exactly; an unknown name is answered with false and nothing runs.
bool LevelUpScene::callMethod(std::string_view method, const engine::Json& /*args*/) {
    if (method == "hideLightning") {
        hideLightning();
        return true;
    }
    return false;
}

void LevelUpScene::hideLightning() { lightning_->hide(); }

void LevelUpScene::enterTree() {
    CampfireScene::enterTree();
    // Before the panels start: the statistics panel gives the automaton's bonus when it starts.
    GladiatorObject* g = currentPlayer();
    // Only an empty core statistic is filled in, so a choice made earlier stays.
    if (g && g->checkIsAutomaton() && g->automatonCoreStat.empty())
        g->setAutomatonCoreStat(std::string(StatTypes::STAT_STRENGTH));
}

// Hides the panels, rolls for the egg and connects the automaton's signal before the campfire's
// set-up is called. That set-up starts the ceremony, which already reads mujiEgg, so nothing here
// may move below it.
void LevelUpScene::doGameSceneReady() {
    togglePanel(statsPanel_, false);
    togglePanel(talentPanel_, false);
    egg_->hide();
    // One roll out of a hundred brings the egg. It also changes doLevelUp: the music waits at
    // least 2.5 s instead of 1 s and is another theme.
    mujiEgg = JEXUtils::randomBetween(1, 100) == 100;
    if (mujiEgg) {
        egg_->show();
        const SettingsData* s = settings();
        const bool retro = s && s->useClassicShopkeepers;
        egg_->setTexturePath(std::string(retro ? EGG_RETRO : EGG));
        sky_->setTexturePath(std::string(retro ? SKY_RETRO : SKY));
    }
    SignalManager::get().coreStatSelected.connect(tracker(), [this](bool levelUp) {
        phase_.run(doCompleteAutomatonCreation(levelUp));
    });
    // The campfire's set-up: stars, the end-of-day panel under enforced slumber, the figure
    // without weapon and shield, its listeners; it ends in doLieDown, the ceremony.
    CampfireScene::doGameSceneReady();
}

void LevelUpScene::doRest(bool /*fromAwake*/) {
    // Nobody lies down on this night: the level-up decides when the night passes.
}

// Clears the hero and the stars from the camp, applies the level, puts up the first header and
// starts the ceremony. beginLevelUp keeps a second call from starting the ceremony again.
void LevelUpScene::doLieDown() {
    levelUpPhase = PHASE_INTRO;
    heroGladiator->hide();
    heroGladiatorShadow->hide();
    if (engine::Node* stars = getStarfield()) stars->hide();
    GladiatorObject* g = currentPlayer();
    // The level is applied before the ceremony is started, because doLevelUp reads characterLevel
    // for its title and the achievement.
    if (g) g->doLevelUp();
    exit_->set_btn_visible(false);
    // Continue stays away until the statistics are settled. Pressed while the phase is still
    // PHASE_INTRO, it would make doContinue end the night at once and skip both panels.
    showContinue(false);
    continue_->setText(engine::tr("CONTINUE"));
    levelUpMainText = engine::tr("CONGRATULATIONS");
    levelUpSubText = engine::tr("YOU_GROW_MORE_POWERFUL");
    header_->show();
    header_->showHeader(levelUpMainText, levelUpSubText, true);
    GameData* game = currentGame();
    isSurvivalBattle = game && game->currentSurvivalRound > 0;
    if (g) g->playVocalSound("Cheer", 0);
    if (!beginLevelUp) {
        // Stays set for the whole ceremony; doLevelUpComplete clears it.
        if (game) game->isLevellingUp = true;
        sequence_.run(doLevelUp());
    }
}

// The delay sets the shortest wait, and the end of the animation can only lengthen it. With the
// egg, 2.5 s outlast the 1 s pan; without it both take 1 s, and the pan's end decides if it comes
// late.
engine::Task<> LevelUpScene::waitFor(double seconds, std::string_view animation) {
    co_await engine::delay(seconds);
    auto ended = getAnimationPlayer()->waitEnd(std::string(animation));
    co_await ended;
}

// Carries the ceremony from the pan to the open statistics panel. beginLevelUp is set before the
// first co_await, so a call made during the waits returns at once.
engine::Task<> LevelUpScene::doLevelUp() {
    if (beginLevelUp) co_return;
    beginLevelUp = true;
    getAnimationPlayer()->play(PAN_TO_SKY);
    lightningPlayer_->play(STRIKE);
    // The silence comes first; in the other order it would cut off the thunder.
    JEXSoundManager::get().stopAllSounds();
    JEXSoundManager::get().playSFX("LightningStrike");
    co_await waitFor(mujiEgg ? 2.5 : 1.0, PAN_TO_SKY);
    JEXSoundManager::get().playBGMusic(mujiEgg ? Music::LEVEL_UP_ALT_THEME : Music::LEVEL_UP_THEME);
    co_await engine::delay(1.0);
    GladiatorObject* g = currentPlayer();
    if (!g) co_return;
    const bool automaton = g->checkIsAutomaton();
    levelUpMainText = engine::format(engine::tr("YOU_ARE_NOW_LEVEL_X"), {std::to_string(g->characterLevel)});
    // The class title is added for an automaton or a gladiator with a subclass; a missing subclass
    // name and an empty one count alike.
    if (automaton || !g->characterSubClassName.value_or("").empty())
        levelUpMainText += " " + g->getCharacterClassNameTitle();
    // Upper-casing turns the core statistic into its translation key: "strength" becomes STRENGTH.
    levelUpSubText = automaton ? engine::format(engine::tr("ALL_STATS_IMPROVED"),
                                                {engine::tr(engine::utf8::asciiUpper(g->automatonCoreStat))})
                               : engine::tr("IMPROVE_A_STAT");
    header_->setText(levelUpMainText, levelUpSubText, true);
    // Connected once only, since a second connection would run each handler twice per signal.
    if (!statsListening_) {
        statsListening_ = true;
        SignalManager& signals = SignalManager::get();
        signals.statUpgraded.connect(tracker(), [this](const std::string& stat) { doStatUpgraded(stat); });
        signals.statUpgradeComplete.connect(tracker(), [this](const std::string&) { completeUpgradeStats(); });
    }
    // This coroutine itself runs in sequence_, so the panel's task goes into the other slot and
    // both carry on side by side.
    phase_.run(showUpgradeStatsPanel(true));
    const std::int64_t level = g->characterLevel;
    // Only full tens from 10 to 80 count: level 20 gives ACH_REACH_LEVEL_20, while 25 and 90 give
    // nothing.
    if (level % 10 == 0 && level >= 10 && level <= 80)
        Achievements::get().doAchievement("ACH_REACH_LEVEL_" + std::to_string(level));
    // The panel itself gives an automaton its bonus, so Continue does not wait for a finished
    // upgrade. The 0.2 s exceed the 0.1 s in showUpgradeStatsPanel, so the panel is there before
    // the button.
    if (automaton) {
        co_await engine::delay(0.2);
        showContinue(true);
    }
}

// The phase is set before the wait, so doContinue already leads to the talents when the button
// appears. With doShow false both panels are hidden and no fade is played.
engine::Task<> LevelUpScene::showUpgradeStatsPanel(bool doShow) {
    levelUpPhase = PHASE_STATS;
    GladiatorObject* g = currentPlayer();
    bonusPanel_->setVisible(doShow);
    if (g) {
        healthBonus_->setText("+" + JEXUtils::numberText(g->getHealthBonus()) + " " + engine::tr("HEALTH"));
        essenceBonus_->setText("+" + JEXUtils::numberText(g->getEssenceBonus()) + " " + engine::tr("ESSENCE"));
    }
    co_await engine::delay(0.1);
    togglePanel(statsPanel_, doShow);
    if (!doShow) co_return;
    // The panel is refreshed before the fade starts, so it appears with the current values.
    statsPanel_->updatePanels();
    getAnimationPlayer()->play(SHOW_UPGRADE_PANEL);
}

// Runs for each statUpgraded signal; while at least one power orb is left, a second sentence is
// added to the header.
void LevelUpScene::doStatUpgraded(const std::string& stat) {
    GladiatorObject* g = currentPlayer();
    levelUpSubText = engine::format(engine::tr("STAT_IMPROVED"), {TitleCase::capitalised(stat)});
    if (g && g->powerOrbs >= 1) levelUpSubText += " " + engine::tr("STAT_IMPROVED_2");
    header_->setText(levelUpMainText, levelUpSubText, false);
}

// For a gladiator who spends the orbs by hand, this signal is what brings Continue back.
void LevelUpScene::completeUpgradeStats() {
    GladiatorObject* g = currentPlayer();
    levelUpSubText = engine::tr(g && g->checkIsAutomaton() ? "AUTOMATON_UPGRADED" : "POWER_FLOWS_THROUGH_YOU");
    header_->setText(levelUpMainText, levelUpSubText, false);
    showContinue(true);
}

// Swaps the statistics for the talents. Continue is hidden at once, because the phase stays
// PHASE_STATS until a tree is selected and another press would start this swap again.
engine::Task<> LevelUpScene::prepareTalentPanel() {
    togglePanel(statsPanel_, false);
    bonusPanel_->hide();
    header_->hide();
    showContinue(false);
    // The fade-out shows the panel once more as it sinks away; it is put away for good after.
    getAnimationPlayer()->playBackwards(SHOW_UPGRADE_PANEL);
    // The 0.5 s outlast the 0.4 s fade, so the panels are put away only after they have faded.
    co_await waitFor(0.5, SHOW_UPGRADE_PANEL);
    togglePanel(statsPanel_, false);
    bonusPanel_->hide();
    GladiatorObject* g = currentPlayer();
    const bool automaton = g && g->checkIsAutomaton();
    levelUpSubText = engine::tr(automaton ? "SELECT_TALENTS_AUTOMATON" : "SELECT_A_TALENT_TREE");
    header_->setText(levelUpMainText, levelUpSubText, false);
    co_await engine::delay(0.1);
    header_->show();
    // The talent signals are connected only now, so a tree's report during the statistics cannot
    // change the header or reveal Continue.
    if (!talentsListening_) {
        talentsListening_ = true;
        SignalManager& signals = SignalManager::get();
        signals.talentTreeSelected.connect(tracker(), [this] { doTalentTreeSelected(); });
        signals.talentAdded.connect(tracker(), [this] { completeTalentsAdded(); });
    }
    co_await showTalentTreePanel(true);
}

// Enchanted items come off and the statistics are recomputed before the tree opens, so talents are
// chosen on values without them; doLevelUpComplete puts the items back.
engine::Task<> LevelUpScene::showTalentTreePanel(bool doShow) {
    GladiatorObject* g = currentPlayer();
    if (g && g->myInventory) {
        g->myInventory->unequipEnchantedItems();
        g->updateGladiatorStats();
    }
    if (doShow) getAnimationPlayer()->play(SHOW_TALENT_TREE_PANEL);
    co_await engine::delay(0.1);
    togglePanel(talentPanel_, doShow);
    if (!doShow) co_return;
    talentPanel_->showPanel();
    // An automaton goes straight to the ROBOTICS tree, while the others choose a tree first.
    if (g && g->checkIsAutomaton())
        talentPanel_->setTalentTree(std::string(TomeOfTalents::talentTrees::ROBOTICS), false);
    else
        talentPanel_->selectNewTalentTree();
}

// From this phase on Continue ends the night, because doContinue opens the talents only in
// PHASE_STATS.
void LevelUpScene::doTalentTreeSelected() {
    GladiatorObject* g = currentPlayer();
    levelUpSubText = engine::tr(g && g->checkIsAutomaton() ? "SELECT_TALENTS_AUTOMATON" : "SELECT_TALENTS");
    header_->setText(levelUpMainText, levelUpSubText, false);
    levelUpPhase = PHASE_TALENTS;
}

void LevelUpScene::completeTalentsAdded() { showContinue(true); }

// A core statistic chosen outside a level-up is ignored; otherwise Continue follows after half a
// second.
engine::Task<> LevelUpScene::doCompleteAutomatonCreation(bool levelUp) {
    if (!levelUp) co_return;
    co_await engine::delay(0.5);
    showContinue(true);
}

// Visibility and enabling change together, so the hidden button is never left enabled.
void LevelUpScene::showContinue(bool doShow) {
    continue_->set_btn_visible(doShow);
    continue_->set_btn_enabled(doShow);
}

void LevelUpScene::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (bName == "ButtonContinue") doContinue();
    if (bName == "ButtonExit") doLevelUpComplete();
}

// Blissful ignorance is tested first, so such a gladiator goes from the statistics straight to the
// end. For the others PHASE_STATS leads to the talent tree and any other phase to the end.
void LevelUpScene::doContinue() {
    GladiatorObject* g = currentPlayer();
    if (hasBlissfulIgnorance(g)) return doLevelUpComplete();
    if (levelUpPhase == PHASE_STATS) {
        phase_.run(prepareTalentPanel());
        return;
    }
    doLevelUpComplete();
}

void LevelUpScene::doLevelUpComplete() {
    if (finished_) return;
    // Set before anything else, so a second press cannot prepare another survival round or pass
    // another night.
    finished_ = true;
    GameData* game = currentGame();
    GladiatorObject* g = currentPlayer();
    if (g && g->myInventory) {
        // The items return before the gladiator's own doLevelUpComplete, and the statistics are
        // recomputed with them. This also runs when the talent tree was skipped and nothing had
        // been taken off.
        g->myInventory->reequipEnchantedItems();
        g->updateGladiatorStats();
    }
    if (game) game->isLevellingUp = false;
    showContinue(false);
    header_->hideHeader();
    if (g) g->doLevelUpComplete();
    if (game) game->returnFromSave = true;
    if (g && GameModes::get().isMultiplayer()) g->checkOathBreaker();
    // A survival run goes on without a night: the next round is prepared and doWake is not
    // reached.
    if (game && game->currentSurvivalRound > 0) {
        game->prepareNextSurvivalRound();
        return;
    }
    // The night passes as at the campfire: a new day, then the hub (or the lobby).
    doWake();
}

}  // namespace game
