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
#include "game/misc/Transition.h"
#include "game/panels/BigHeader.h"
#include "game/panels/PanelKit.h"
#include "game/panels/TalentTreePanel.h"
#include "game/panels/UpgradeStatsPanel.h"
#include "game/tomes/Achievements.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/Music.h"
#include "game/tomes/StatTypes.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/tomes/TomeOfTime.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {

bool hasBlissfulIgnorance(GladiatorObject* g) {
    return g && g->myTalents && g->myTalents->checkForTalent(TomeOfTalents::BLISSFUL_IGNORANCE) > 0;
}

const SettingsData* settings() {
    const GlobalVars& gv = GlobalVars::get();
    return gv.settingsBound() ? &gv.settings() : nullptr;
}

}  // namespace

LevelUpScene::LevelUpScene() : GameScene(std::string(SceneNames::LEVELUP_SCENE)) { buildLayout(); }

LevelUpScene::~LevelUpScene() = default;

void LevelUpScene::buildLayout() {
    using engine::HAlign;
    background_ = PanelKit::picture(this, "Background", {{0, 0}, {1280, 720}}, "graphics/backgrounds/level_up.png");
    background_->setStretchMode(engine::StretchMode::SCALE);
    egg_ = PanelKit::picture(this, "EggPicture", {{980, 300}, {260, 400}}, "graphics/backgrounds/muji_egg.png");
    egg_->hide();
    auto* holder = createChild<engine::Node2D>("HeroHolder");
    hero_ = holder->addChild(makeGladiator("HeroGladiator"));
    hero_->setPosition({640, 650});
    hero_->setScale({0.8f, 0.8f});
    lightning_ = createChild<engine::ColorRect>("Lightning", engine::Color{0.85f, 0.9f, 1.0f, 0.0f});
    lightning_->setRect({{0, 0}, {1280, 720}});
    lightning_->setMouseFilter(engine::MouseFilter::IGNORE);
    lightning_->hide();

    bonusPanel_ = createChild<engine::Control>("BonusPanel");
    healthBonus_ = PanelKit::label(bonusPanel_, "HealthBonus", {{60, 300}, {220, 40}}, 24, HAlign::LEFT, true);
    healthBonus_->setFontColor({0.9f, 0.3f, 0.3f, 1});
    essenceBonus_ = PanelKit::label(bonusPanel_, "EssenceBonus", {{60, 344}, {220, 40}}, 24, HAlign::LEFT, true);
    essenceBonus_->setFontColor({0.4f, 0.6f, 1.0f, 1});
    bonusPanel_->hide();

    statsPanel_ = addChild(std::make_unique<UpgradeStatsPanel>(true));
    talentPanel_ = addChild(std::make_unique<TalentTreePanel>());
    talentPanel_->isLevelUp = true;
    header_ = addChild(std::make_unique<BigHeader>());
    header_->setRect({{140, 0}, {1000, 130}});
    header_->hide();
    continue_ = PanelKit::button(this, sceneName, "ButtonContinue", {{1070, 70}, {190, 50}}, 20);
    exit_ = PanelKit::button(this, sceneName, "ButtonExit", {{20, 656}, {160, 52}}, 18);
}

void LevelUpScene::enterTree() {
    GameScene::enterTree();
    // Before the panels start: the statistics panel gives the automaton's bonus when it starts.
    GladiatorObject* g = currentPlayer();
    if (g && g->checkIsAutomaton() && g->automatonCoreStat.empty())
        g->setAutomatonCoreStat(std::string(StatTypes::STAT_STRENGTH));
}

void LevelUpScene::doGameSceneReady() {
    togglePanel(statsPanel_, false);
    togglePanel(talentPanel_, false);
    egg_->hide();
    mujiEgg = JEXUtils::randomBetween(1, 100) == 100;
    if (mujiEgg) {
        egg_->show();
        const SettingsData* s = settings();
        if (s && s->useClassicShopkeepers) {
            egg_->setTexturePath("graphics/backgrounds/muji_retro.png");
            background_->setTexturePath("graphics/backgrounds/level_up_retro.png");
        }
    }
    SignalManager::get().coreStatSelected.connect(tracker(), [this](bool levelUp) {
        phase_.run(doCompleteAutomatonCreation(levelUp));
    });
    if (currentPlayer() != nullptr) {
        auto shared = currentGame()->myGladiatorObject;
        hero_->skinGladiator(shared, true);
        hero_->showShield(false);
    }
    doLieDown();
}

void LevelUpScene::doLieDown() {
    levelUpPhase = PHASE_INTRO;
    hero_->hide();
    GladiatorObject* g = currentPlayer();
    if (g) g->doLevelUp();
    exit_->set_btn_visible(false);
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
        if (game) game->isLevellingUp = true;
        sequence_.run(doLevelUp());
    }
}

engine::Task<> LevelUpScene::doLevelUp() {
    if (beginLevelUp) co_return;
    beginLevelUp = true;
    lightning_->show();
    lightning_->setModulate({1, 1, 1, 1});
    lightning_->setColor({0.85f, 0.9f, 1.0f, 0.8f});
    JEXSoundManager::get().stopAllSounds();
    JEXSoundManager::get().playSFX("LightningStrike");
    co_await engine::delay(mujiEgg ? 2.5 : 1.0);
    lightning_->hide();
    JEXSoundManager::get().playBGMusic(mujiEgg ? Music::LEVEL_UP_ALT_THEME : Music::LEVEL_UP_THEME);
    co_await engine::delay(1.0);
    GladiatorObject* g = currentPlayer();
    if (!g) co_return;
    const bool automaton = g->checkIsAutomaton();
    levelUpMainText = engine::format(engine::tr("YOU_ARE_NOW_LEVEL_X"), {std::to_string(g->characterLevel)});
    if (automaton || !g->characterSubClassName.value_or("").empty())
        levelUpMainText += " " + g->getCharacterClassNameTitle();
    levelUpSubText = automaton ? engine::format(engine::tr("ALL_STATS_IMPROVED"),
                                                {engine::tr(engine::utf8::asciiUpper(g->automatonCoreStat))})
                               : engine::tr("IMPROVE_A_STAT");
    header_->setText(levelUpMainText, levelUpSubText, true);
    if (!statsListening_) {
        statsListening_ = true;
        SignalManager& signals = SignalManager::get();
        signals.statUpgraded.connect(tracker(), [this](const std::string& stat) { doStatUpgraded(stat); });
        signals.statUpgradeComplete.connect(tracker(), [this](const std::string&) { completeUpgradeStats(); });
    }
    phase_.run(showUpgradeStatsPanel(true));
    const std::int64_t level = g->characterLevel;
    if (level % 10 == 0 && level >= 10 && level <= 80)
        Achievements::get().doAchievement("ACH_REACH_LEVEL_" + std::to_string(level));
    if (automaton) {
        co_await engine::delay(0.2);
        showContinue(true);
    }
}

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
    if (doShow) statsPanel_->updatePanels();
}

void LevelUpScene::doStatUpgraded(const std::string& stat) {
    GladiatorObject* g = currentPlayer();
    levelUpSubText = engine::format(engine::tr("STAT_IMPROVED"), {TitleCase::capitalised(stat)});
    if (g && g->powerOrbs >= 1) levelUpSubText += " " + engine::tr("STAT_IMPROVED_2");
    header_->setText(levelUpMainText, levelUpSubText, false);
}

void LevelUpScene::completeUpgradeStats() {
    GladiatorObject* g = currentPlayer();
    levelUpSubText = engine::tr(g && g->checkIsAutomaton() ? "AUTOMATON_UPGRADED" : "POWER_FLOWS_THROUGH_YOU");
    header_->setText(levelUpMainText, levelUpSubText, false);
    showContinue(true);
}

engine::Task<> LevelUpScene::prepareTalentPanel() {
    togglePanel(statsPanel_, false);
    bonusPanel_->hide();
    header_->hide();
    showContinue(false);
    co_await engine::delay(0.5);
    togglePanel(statsPanel_, false);
    GladiatorObject* g = currentPlayer();
    const bool automaton = g && g->checkIsAutomaton();
    levelUpSubText = engine::tr(automaton ? "SELECT_TALENTS_AUTOMATON" : "SELECT_A_TALENT_TREE");
    header_->setText(levelUpMainText, levelUpSubText, false);
    co_await engine::delay(0.1);
    header_->show();
    if (!talentsListening_) {
        talentsListening_ = true;
        SignalManager& signals = SignalManager::get();
        signals.talentTreeSelected.connect(tracker(), [this] { doTalentTreeSelected(); });
        signals.talentAdded.connect(tracker(), [this] { completeTalentsAdded(); });
    }
    co_await showTalentTreePanel(true);
}

engine::Task<> LevelUpScene::showTalentTreePanel(bool doShow) {
    GladiatorObject* g = currentPlayer();
    if (g && g->myInventory) {
        g->myInventory->unequipEnchantedItems();
        g->updateGladiatorStats();
    }
    co_await engine::delay(0.1);
    togglePanel(talentPanel_, doShow);
    if (!doShow) co_return;
    talentPanel_->showPanel();
    if (g && g->checkIsAutomaton())
        talentPanel_->setTalentTree(std::string(TomeOfTalents::talentTrees::ROBOTICS), false);
    else
        talentPanel_->selectNewTalentTree();
}

void LevelUpScene::doTalentTreeSelected() {
    GladiatorObject* g = currentPlayer();
    levelUpSubText = engine::tr(g && g->checkIsAutomaton() ? "SELECT_TALENTS_AUTOMATON" : "SELECT_TALENTS");
    header_->setText(levelUpMainText, levelUpSubText, false);
    levelUpPhase = PHASE_TALENTS;
}

void LevelUpScene::completeTalentsAdded() { showContinue(true); }

engine::Task<> LevelUpScene::doCompleteAutomatonCreation(bool levelUp) {
    if (!levelUp) co_return;
    co_await engine::delay(0.5);
    showContinue(true);
}

void LevelUpScene::showContinue(bool doShow) {
    continue_->set_btn_visible(doShow);
    continue_->set_btn_enabled(doShow);
}

void LevelUpScene::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (bName == "ButtonContinue") doContinue();
    if (bName == "ButtonExit") doLevelUpComplete();
}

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
    finished_ = true;
    GameData* game = currentGame();
    GladiatorObject* g = currentPlayer();
    if (g && g->myInventory) {
        g->myInventory->reequipEnchantedItems();
        g->updateGladiatorStats();
    }
    if (game) game->isLevellingUp = false;
    showContinue(false);
    header_->hideHeader();
    if (g) g->doLevelUpComplete();
    if (game) game->returnFromSave = true;
    if (g && GameModes::get().isMultiplayer()) g->checkOathBreaker();
    if (game && game->currentSurvivalRound > 0) {
        game->prepareNextSurvivalRound();
        return;
    }
    doWake();
}

void LevelUpScene::doWake() {
    TomeOfTime::get().beginNewDay();
    if (GameData* game = currentGame()) game->enforcedSlumber = false;
    Transition::get().transition_to(GameModes::get().isMultiplayer() ? SceneNames::MULTIPLAYER_LOBBY_SCENE
                                                                     : SceneNames::BATTLE_CARAVAN_SCENE);
}

}  // namespace game
