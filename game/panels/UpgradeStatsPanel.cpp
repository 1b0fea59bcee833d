/*
 * Spends and refunds power orbs on the primary statistics of the current gladiator, writing
 * straight to the shared record. The same rows serve ordinary spending, the level-up night and an
 * automaton's choice of core statistic. doSceneReady settles the orbs and records the starting
 * values, which later act both as the floor for taking points back and as the target of a reset.
 * Button names are split into a statistic and an action, the matching operation changes the record
 * and signals it, and updatePanels redraws everything from the record.
 */
#include "game/panels/UpgradeStatsPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/TalentSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SignalManager.h"
#include "game/panels/PanelKit.h"
#include "game/panels/StatSelectorPanel.h"
#include "game/tomes/StatTypes.h"
#include "game/tomes/TomeOfCharacterClasses.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr std::size_t STATS = StatTypes::ALL_STATS_ARRAY.size();
constexpr engine::Color DIMMED_CAPTION{0.72f, 0.68f, 0.6f, 0.7f};

// Case is folded first, so "Strength" and "strength" find the same entry. An unknown name gives
// STATS, one past the last valid index, so callers must test the result before indexing with it.
std::size_t statIndex(std::string_view stat) {
    const std::string key = engine::utf8::asciiLower(stat);
    for (std::size_t i = 0; i < STATS; ++i)
        if (StatTypes::ALL_STATS_ARRAY[i] == key) return i;
    return STATS;
}

// "ButtonStrength" / "ButtonStrengthSubtract" / "ButtonStrengthSelect": the statistic key and
// the action ("", "Subtract" or "Select").
std::pair<std::string, std::string> parseStatButton(std::string_view bName) {
    for (std::string_view stat : StatTypes::ALL_STATS_ARRAY) {
        std::string stem = "Button" + std::string(stat);
        // Index 6 is the first letter after "Button". The arithmetic makes it a capital and relies
        // on the key starting with a lower-case ASCII letter: "strength" becomes "ButtonStrength".
        stem[6] = static_cast<char>(stem[6] - 'a' + 'A');
        if (bName.substr(0, stem.size()) != stem) continue;
        const std::string_view rest = bName.substr(stem.size());
        // The remainder must match exactly, so a key that is only the beginning of a longer name
        // does not claim that button; the search goes on.
        if (rest.empty() || rest == "Subtract" || rest == "Select") return {std::string(stat), std::string(rest)};
    }
    // An empty statistic means the name belongs to no row, and onButtonPressed then does nothing.
    return {};
}

std::int64_t coreStatSkill(std::string_view stat) {
    using S = TomeOfSkills;
    // The case numbers are positions in ALL_STATS_ARRAY, so reordering that array would change
    // which skill goes with which statistic. The result 0 means no skill, and selectCoreStat then
    // adds none.
    switch (statIndex(stat)) {
        case 0: return S::BARBARIAN_STORM;
        case 1: return S::WARRIOR_STRIKE;
        case 2: return S::LIGHTNING_BOLT_1;
        case 3: return S::CURE_WOUNDS;
        case 4: return S::SHADOW_STRIKE;
        case 5: return S::PHALANX;
        case 6: return S::PURIFY;
        case 7: return S::TAUNT;
        default: return 0;
    }
}

}  // namespace

UpgradeStatsPanel::UpgradeStatsPanel(bool isLevelUp_)
    : BaseScene(std::string(SCENE_NAME), std::string(SCENE_NAME)), isLevelUp(isLevelUp_) {
    buildLayout();
}

UpgradeStatsPanel::~UpgradeStatsPanel() = default;

void UpgradeStatsPanel::buildLayout() {
    using engine::HAlign;
    const std::string scene = sceneName;
    engine::Panel* box = PanelKit::box(this, "Panel", {{340, 128}, {600, 580}});
    title_ = PanelKit::label(box, "Title", {{20, 10}, {300, 36}}, 24, HAlign::LEFT, true);
    title_->setFontColor(PanelKit::HEADING);
    orbCounter_ = PanelKit::label(box, "MoneyPanelBig", {{320, 10}, {80, 36}}, 22, HAlign::RIGHT, true);
    orbCounter_->setFontColor({0.6f, 0.85f, 1.0f, 1});
    resetButton_ = PanelKit::button(box, scene, "ButtonResetStats", {{410, 12}, {80, 34}}, 14);
    randomButton_ = PanelKit::button(box, scene, "ButtonRandomStats", {{500, 12}, {80, 34}}, 14);
    for (std::size_t i = 0; i < STATS; ++i) {
        auto row = std::make_unique<StatSelectorPanel>(std::string(StatTypes::ALL_STATS_ARRAY[i]), scene);
        // Rows are 56 apart, starting at 56: index 0 sits at 56, index 1 at 112, index 7 at 448.
        // The points block starts at 512, so more or taller rows would need that block moved.
        row->setPosition({20, 56.0f + 56.0f * static_cast<float>(i)});
        rows_[i] = box->addChild(std::move(row));
    }
    pointsPanel_ = box->createChild<engine::Control>("PointsPanel");
    pointsHeading_ = PanelKit::label(pointsPanel_, "Heading", {{20, 512}, {300, 26}}, 15, HAlign::LEFT, true);
    pointsAmount_ = PanelKit::label(pointsPanel_, "Amount", {{20, 536}, {300, 34}}, 24, HAlign::LEFT, true);
    pointsAmount_->setFontColor({0.6f, 0.85f, 1.0f, 1});
    // This text uses the same strip as the points block. updatePanels shows the points only for a
    // level-up without an automaton and this text only for an automaton outside a level-up, so the
    // two never overlap.
    automatonInfo_ = box->createChild<engine::Control>("AutomatonInfo");
    automatonText_ = PanelKit::label(automatonInfo_, "Text", {{20, 516}, {560, 50}}, 18, HAlign::CENTER, true);
    automatonText_->setFontColor(PanelKit::HEADING);
    bossStats_ = box->createChild<engine::Control>("BossStats");
    bossLine_ = PanelKit::label(bossStats_, "Line", {{20, 540}, {560, 30}}, 12);
}

// The record is looked up afresh on each call and only borrowed. It is null when there is no game
// data or no gladiator, so callers check it first.
GladiatorObject* UpgradeStatsPanel::record() const {
    GameData* game = GlobalVars::get().gameData.get();
    return game ? game->myGladiatorObject.get() : nullptr;
}

bool UpgradeStatsPanel::devMode() const {
    const GlobalVars& gv = GlobalVars::get();
    return gv.zenMaster && gv.CREATE_BOSS_MODE;
}

double UpgradeStatsPanel::recorded(std::string_view stat) const {
    const std::size_t i = statIndex(stat);
    return i < STATS ? originalStats[i] : 1;
}

StatSelectorPanel* UpgradeStatsPanel::getRow(std::string_view stat) const {
    const std::size_t i = statIndex(stat);
    return i < STATS ? rows_[i] : nullptr;
}

void UpgradeStatsPanel::doSceneReady() {
    GladiatorObject* g = record();
    const GlobalVars& gv = GlobalVars::get();
    startingPowerOrbs = g ? g->powerOrbs : 0;
    // The later assignment wins: zenMaster replaces the record's own orbs with 2, and developer
    // mode, which also requires zenMaster, then replaces that 2 with the boss amount.
    if (gv.zenMaster) startingPowerOrbs = 2;
    if (devMode() && g) {
        startingPowerOrbs = g->getBossPowerOrbs();
        recommendedPowerOrbs = startingPowerOrbs;
        g->powerOrbs = startingPowerOrbs;
    }
    bossStats_->hide();
    // This has to follow the choice of starting orbs, because it writes that amount to the record
    // and remembers it. It also precedes the automaton's gains below, so the recorded values are
    // those from before the level.
    doOriginalStats(true);
    // levUpShown keeps a repeated doSceneReady on the same panel from granting the automaton's
    // level twice.
    if (isLevelUp && g && g->checkIsAutomaton() && !levUpShown) {
        // An automaton does not spend orbs; its level raises each statistic by 1 and the core one
        // by 2. With all at 5, the others end at 6, while the core goes to 6, back to 5 and then
        // to 7.
        for (std::string_view stat : StatTypes::ALL_STATS_ARRAY) g->change_primary_stat(stat, 1, false);
        // The record's core statistic may have been stored in capitals; the keys are lower case.
        if (double* core = g->baseStatField(engine::utf8::asciiLower(g->automatonCoreStat))) {
            *core -= 1;
            *core += 2;
        }
        g->updateGladiatorStats();
        levUpShown = true;
        SignalManager::get().coreStatSelected.emit(true);
    }
}

void UpgradeStatsPanel::showPanel() {
    show();
    bossStats_->hide();
    updatePanels();
}

// Works in two directions. With true it sets the starting orbs and records the present values;
// with false it puts the recorded values back, redraws and signals the change.
void UpgradeStatsPanel::doOriginalStats(bool saveStats) {
    GladiatorObject* g = record();
    if (!g) return;
    if (saveStats) {
        // Cleared first so that the amount granted below does not add to what the record already
        // held.
        g->powerOrbs = 0;
        // This subclass gets three times the orbs and at least 5: a start of 2 gives 6, while a
        // start of 1 gives 5 rather than 3.
        if (g->characterSubClassName.value_or("") == TomeOfCharacterClasses::characterSubClasses::FOOL)
            g->changePowerOrbs(std::max<std::int64_t>(3 * startingPowerOrbs, 5));
        else
            g->changePowerOrbs(startingPowerOrbs);
        // The field pointer is used without a test, so the record must have a field for each key
        // in ALL_STATS_ARRAY.
        for (std::size_t i = 0; i < STATS; ++i) originalStats[i] = *g->baseStatField(StatTypes::ALL_STATS_ARRAY[i]);
        originalPowerOrbs = g->powerOrbs;
        return;
    }
    JEXSoundManager::get().playUI("button_arcane_select");
    for (std::size_t i = 0; i < STATS; ++i) *g->baseStatField(StatTypes::ALL_STATS_ARRAY[i]) = originalStats[i];
    g->powerOrbs = originalPowerOrbs;
    // Developer mode overrides the restore just made: statistics drop to 1 and the orbs become the
    // current boss amount. The recorded values are replaced too, so the next subtraction is
    // measured against 1.
    if (devMode()) {
        startingPowerOrbs = g->getBossPowerOrbs();
        g->powerOrbs = startingPowerOrbs;
        for (std::string_view stat : StatTypes::ALL_STATS_ARRAY) *g->baseStatField(stat) = 1;
        originalStats.fill(1);
        originalPowerOrbs = g->powerOrbs;
    }
    g->updateGladiatorStats();
    updatePanels();
    SignalManager::get().statUpgraded.emit("");
}

std::int64_t UpgradeStatsPanel::levelUpLimit() const {
    GladiatorObject* g = record();
    const bool blissful = g && g->myTalents && g->myTalents->checkForTalent(TomeOfTalents::BLISSFUL_IGNORANCE) > 0;
    return blissful ? 6 : 2;
}

// A point can be taken back only while the value is strictly above three floors: the class, the
// species and the recorded value. Each class mention adds 1 to a base of 1, each species mention
// adds 2. With one mention in both and a recorded 4, the floors are 2, 3 and 4, so 5 may drop to 4
// but 4 may not drop.
bool UpgradeStatsPanel::checkStatAboveBase(std::string_view stat, double current, double recordedValue) const {
    GladiatorObject* g = record();
    if (!g) return false;
    const std::string key = engine::utf8::asciiLower(stat);
    double classFloor = 1;
    const auto cls = TomeOfCharacterClasses::getCharacterClassBonuses(g->characterClassName,
                                                                      g->characterSubClassName.value_or(""));
    for (const std::string& s : cls.stats)
        if (engine::utf8::asciiLower(s) == key) classFloor += 1;
    double speciesFloor = 1;
    for (const std::string& s : TomeOfSpecies::get().getCharacterSpeciesBonuses(static_cast<int>(g->speciesNum)).stats)
        if (engine::utf8::asciiLower(s) == key) speciesFloor += 2;
    return current > classFloor && current > recordedValue && current > speciesFloor;
}

void UpgradeStatsPanel::updatePanels() {
    GladiatorObject* g = record();
    if (!g) return;
    const bool automaton = g->checkIsAutomaton();
    automatonInfo_->setVisible(automaton && !isLevelUp);
    automatonText_->setText(engine::tr("SELECT_CORE_STAT"));
    // A redraw can change the record here: level-up orbs above the limit are cut, so 5 becomes 2,
    // or stays 5 when the talent raises the limit to 6.
    if (isLevelUp && g->powerOrbs > levelUpLimit()) g->powerOrbs = levelUpLimit();
    pointsHeading_->setText(engine::upperText(engine::tr("POINTS_TO_SPEND")));
    pointsAmount_->setText(std::to_string(g->powerOrbs));
    pointsPanel_->setVisible(isLevelUp && !automaton);
    title_->setText(engine::tr("PRIMARY") + " " + engine::tr("STATS"));
    orbCounter_->setText(std::to_string(g->powerOrbs));
    resetButton_->setText(engine::tr("RESET"));
    // The night records its values before it grants the level's orbs: a reset there would take
    // the new orbs away and leave nothing to spend, so the night offers none.
    resetButton_->set_btn_visible(!isLevelUp);
    randomButton_->setText(engine::tr("RANDOM"));
    randomButton_->set_btn_visible(devMode());
    for (std::size_t i = 0; i < STATS; ++i) {
        StatSelectorPanel* row = rows_[i];
        const std::string_view stat = StatTypes::ALL_STATS_ARRAY[i];
        const std::string upper = engine::utf8::asciiUpper(stat);
        const double value = *g->baseStatField(stat);
        row->getName()->setText(engine::tr(upper));
        row->getValue()->setText(JEXUtils::numberText(value));
        row->getDescription()->setText(engine::tr("ABOUT_" + upper));
        const bool canTakeBack = checkStatAboveBase(stat, value, originalStats[i]);
        row->getSubtractButton()->set_btn_enabled(canTakeBack);
        // A disabled button hides its caption; here the dimmed "-" says what the slot is for.
        if (!canTakeBack) row->getSubtractButton()->getLabel()->setModulate(DIMMED_CAPTION);
        // Automatons have no add or subtract buttons. They get the select button instead, and only
        // outside a level-up, where their gains are automatic.
        row->getAddButton()->set_btn_visible(!automaton);
        row->getSubtractButton()->set_btn_visible(!automaton);
        row->getSelectButton()->set_btn_visible(automaton && !isLevelUp);
        row->getSelectButton()->setText(engine::tr("SELECT"));
    }
    orbCounter_->setVisible(!automaton);
    if (devMode()) {
        bossLine_->setText(JEXUtils::numberText(g->getTotalStatPoints()) + " stat pts (rec " +
                           std::to_string(recommendedPowerOrbs) + "), reg is " +
                           std::to_string(g->getRegularPowerOrbsBase()));
        // The three choices used by randomBossStats get their defaults on the first developer-mode
        // redraw only, so later redraws leave them alone.
        if (!bossOptionsSetup) {
            bossOptionsSetup = true;
            primaryStat = "strength";
            secondaryStat = "agility";
            tertiaryStat = "vitality";
            bossStats_->show();
        }
    }
}

void UpgradeStatsPanel::addStat(std::string_view stat) {
    GladiatorObject* g = record();
    if (!g) return;
    const std::int64_t cost = g->get_primary_stat_cost(stat);
    // An exact match is enough: a cost equal to the remaining orbs is accepted and leaves 0.
    if (g->powerOrbs < cost) {
        JEXSoundManager::get().playUI("button_error");
        return;
    }
    g->changePowerOrbs(-cost);
    g->change_primary_stat(stat, 1);
    // The last argument rises as orbs run out: 1.3 with 4 left, 1.5 with none.
    JEXSoundManager::get().playUI("add_stat_point", 0, 0, 1.5 - 0.05 * static_cast<double>(g->powerOrbs));
    // Spending the last orb of a level-up sends statUpgradeComplete in place of statUpgraded,
    // after the redraw so that the panel already shows 0.
    if (isLevelUp && g->powerOrbs == 0) {
        updatePanels();
        SignalManager::get().statUpgradeComplete.emit("");
        return;
    }
    SignalManager::get().statUpgraded.emit(std::string(stat));
    updatePanels();
}

void UpgradeStatsPanel::subtractStat(std::string_view stat) {
    GladiatorObject* g = record();
    double* base = g ? g->baseStatField(stat) : nullptr;
    // The null test comes first because the later tests read through the pointer. During a
    // level-up the recorded value is the floor, so only points added since then can be returned.
    if (!base || !checkStatAboveBase(stat, *base, recorded(stat)) || *base <= 1) {
        JEXSoundManager::get().playUI("button_error");
        return;
    }
    g->changePowerOrbs(g->get_primary_stat_cost(stat));
    g->change_primary_stat(stat, -1);
    JEXSoundManager::get().playUI("add_stat_point", 0, 0, 0.9 - 0.01 * static_cast<double>(g->powerOrbs));
    SignalManager::get().statUpgraded.emit(std::string(stat));
    updatePanels();
}

void UpgradeStatsPanel::selectCoreStat(std::string_view stat) {
    GladiatorObject* g = record();
    if (!g) return;
    g->setAutomatonCoreStat(std::string(stat));
    updatePanels();
    // A statistic without a matching skill gives 0, which skips the grant.
    if (const std::int64_t skill = coreStatSkill(stat)) g->addSkill(skill, true);
    g->change_primary_stat(stat, 1);
    SignalManager::get().coreStatSelected.emit(isLevelUp);
}

// Reads whole orbs from free text. A minus counts only as the first character, other non-digits
// are skipped, and reading stops at the first dot: "-1a2.9" gives -12. Empty text gives 0.
void UpgradeStatsPanel::setTypedPowerOrbs(std::string_view text) {
    GladiatorObject* g = record();
    if (!g) return;
    std::int64_t value = 0;
    bool negative = false;
    std::size_t i = 0;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        i = 1;
    }
    for (; i < text.size() && text[i] != '.'; ++i) {
        if (text[i] < '0' || text[i] > '9') continue;
        // Capping at each digit also prevents overflow: from the cap, the next step reaches at
        // most 10,000,000,009, which fits in 64 bits before it is cut again.
        value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), 1'000'000'000);
    }
    g->powerOrbs = negative ? -value : value;
    // Only the counter is rewritten here; the level-up limit is applied at the next updatePanels.
    orbCounter_->setText(std::to_string(g->powerOrbs));
}

void UpgradeStatsPanel::randomBossStats() {
    GladiatorObject* g = record();
    if (!g) return;
    // The full boss amount is set before the random spread, and whatever remains is dropped
    // afterwards.
    g->powerOrbs = g->getBossPowerOrbs();
    g->doRandomBossStats(primaryStat, secondaryStat, tertiaryStat);
    g->powerOrbs = 0;
    updatePanels();
    updatePanels();
    SignalManager::get().statUpgraded.emit("");
}

void UpgradeStatsPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName,
                                        const ButtonParams& /*bParams*/) {
    if (bName == "ButtonResetStats") {
        // The mode is tested here as well as in updatePanels, so a press that arrives during a
        // level-up changes nothing.
        if (!isLevelUp) doOriginalStats(false);
        return;
    }
    if (bName == "ButtonRandomStats") return randomBossStats();
    const auto [stat, action] = parseStatButton(bName);
    if (stat.empty()) return;
    if (action.empty()) return addStat(stat);
    if (action == "Subtract") return subtractStat(stat);
    // parseStatButton returns just three actions, so what is left here is "Select".
    selectCoreStat(stat);
}

}  // namespace game
