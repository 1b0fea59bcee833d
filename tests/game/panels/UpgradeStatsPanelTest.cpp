/*
 * Runs the statistics panel in its two modes, the creation wizard and the level-up night, for
 * gladiators with a class and for automatons. StatsHost puts a new record into the global game
 * data and collects the three signals the panel sends, so tests can check the order, number and
 * arguments of the calls. The panel spends power orbs straight from the record, which means orbs
 * and base statistics are read there after each press. When the record is changed relative to
 * adding the panel matters: floors, starting orbs and the automaton's bonus depend on it.
 */
#include "game/characters/GladiatorObject.h"
#include "game/characters/SkillSystem.h"
#include "game/characters/TalentSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/framework/BaseScene.h"
#include "game/panels/StatSelectorPanel.h"
#include "game/panels/UpgradeStatsPanel.h"
#include "game/tomes/StatTypes.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfTalents.h"

#include "support/GameWorld.h"

#include "engine/core/SceneTree.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::GlobalVars;
using game::UpgradeStatsPanel;

// The signal lambdas write into the members through this, so a host must not be moved. The hooks
// are declared last and are therefore destroyed first, while the vectors they fill still exist.
struct StatsHost {
    harness::GameWorld game;
    game::BaseScene* screen = nullptr;
    std::vector<std::string> upgraded;
    int completed = 0;
    std::vector<bool> coreSelected;
    std::vector<engine::ScopedConnection> hooks;

    // Leaves species and class alone; a test sets them on record() before it calls add(), so the
    // panel starts from the finished record.
    StatsHost() {
        GlobalVars::get().bindSettings(&game::SettingsData::get());
        screen = static_cast<game::BaseScene*>(
            game.tree().changeScene(std::make_unique<game::BaseScene>("Holder"), "Holder"));
        if (!GlobalVars::get().gameData) GlobalVars::get().createNewGameData();
        GlobalVars::get().gameData->setupNewGladiatorObject(true);
        auto& signals = game::SignalManager::get();
        hooks.emplace_back(signals.statUpgraded.connect([this](const std::string& s) { upgraded.push_back(s); }));
        hooks.emplace_back(signals.statUpgradeComplete.connect([this](const std::string&) { ++completed; }));
        // The flag tells the two modes apart: the tests below expect false from a choice in the
        // wizard and true from a level-up.
        hooks.emplace_back(signals.coreStatSelected.connect([this](bool l) { coreSelected.push_back(l); }));
        game.stepFrames(1);
    }
    game::GladiatorObject& record() { return *GlobalVars::get().gameData->myGladiatorObject; }
    // The mode goes in through the constructor, so it is already known when the panel enters the
    // scene.
    UpgradeStatsPanel* add(bool levelUp) {
        UpgradeStatsPanel* panel = screen->addChild(std::make_unique<UpgradeStatsPanel>(levelUp));
        game.stepFrames(1);
        return panel;
    }
    bool press(std::string_view name) {
        game.advanceSeconds(0.3);
        return game.pressButton(name);
    }
};

TEST(UpgradeStatsPanel, TheWizardSpendsTheStartingOrbsAboveTheFloors) {
    StatsHost host;
    game::GladiatorObject& g = host.record();
    g.setCharacterSpecies(game::TomeOfSpecies::SPECIES_HUMAN);
    g.setCharacterClass("WARRIOR", "FIGHTER");
    // Added after the class is set, so the class bonus is part of the floor the panel records.
    UpgradeStatsPanel* panel = host.add(false);
    EXPECT_EQ(g.powerOrbs, 5) << "a new record's orbs";
    // The class bonus statistics stand at 3 and may not go below what was recorded.
    EXPECT_EQ(g.baseStrength, 3);
    EXPECT_TRUE(panel->getRow("strength")->getSubtractButton()->isDisabled());
    ASSERT_TRUE(host.press("ButtonStrength"));
    EXPECT_EQ(g.baseStrength, 4);
    EXPECT_FALSE(panel->getRow("strength")->getSubtractButton()->isDisabled());
    ASSERT_TRUE(host.press("ButtonStrengthSubtract"));
    EXPECT_EQ(g.baseStrength, 3);
    // subtractStat is called directly because the button is disabled at the floor. The method has
    // to refuse by itself, and the clock is advanced by hand since press() is not used.
    host.game.advanceSeconds(0.3);
    panel->subtractStat("strength");
    EXPECT_EQ(g.baseStrength, 3) << "a take-back at the floor is refused";
    EXPECT_TRUE(host.game.playedSound("button_error"));
    // Five orbs take agility from 1 to 6 and the orbs from 5 to 0.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(host.press("ButtonAgility"));
    EXPECT_EQ(g.powerOrbs, 0);
    // Zero orbs complete a level-up on the night, but in the wizard the player may still take
    // points back.
    EXPECT_EQ(host.completed, 0) << "the wizard never completes a level-up";
    EXPECT_EQ(host.upgraded.back(), "agility");
    host.game.advanceSeconds(0.3);
    panel->addStat("agility");
    EXPECT_EQ(g.baseAgility, 6) << "no orbs, no point";
    // Reset returns to the recorded values, so both the statistic and the orbs come back together.
    ASSERT_TRUE(host.press("ButtonResetStats"));
    EXPECT_EQ(g.baseAgility, 1);
    EXPECT_EQ(g.powerOrbs, 5);
}

TEST(UpgradeStatsPanel, TheFoolRecordsThreeTimesTheOrbs) {
    StatsHost host;
    UpgradeStatsPanel* panel = host.add(false);
    // Without a class the record starts with 5; changing the class afterwards does not alter this
    // until doOriginalStats runs again, which gives 3 x 5 = 15.
    EXPECT_EQ(panel->startingPowerOrbs, 5);
    // As the wizard does on reaching the statistics page after the class page.
    host.record().setCharacterClass("BARD", "FOOL");
    panel->doOriginalStats(true);
    EXPECT_EQ(host.record().powerOrbs, 15);
    // On the level-up night with nothing left over the minimum of 5 is cut to the limit of 2.
    host.record().powerOrbs = 0;
    panel->startingPowerOrbs = 0;
    panel->isLevelUp = true;
    panel->doOriginalStats(true);
    EXPECT_EQ(host.record().powerOrbs, 5);
    // doOriginalStats raises 0 to the minimum of 5, and updatePanels then cuts 5 to the level-up
    // limit of 2. The second call is what keeps the minimum from giving away three orbs.
    panel->updatePanels();
    EXPECT_EQ(host.record().powerOrbs, 2);
}

// Each case states how many presses empty the orbs. The completion signal must come on the last
// one, neither earlier nor twice.
TEST(UpgradeStatsPanel, TheLevelUpNightCompletesOnTheLastOrb) {
    struct Case {
        bool blissful;
        int leftOver;
        int addsToComplete;
        const char* why;
    };
    const Case cases[] = {
        {false, 0, 2, "the level's two orbs"},
        {true, 0, 6, "six with blissful ignorance"},
        {false, 9, 2, "orbs left over from earlier days are cut to the limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new host for each case, so that the counters start at zero and no talent carries over.
        StatsHost host;
        game::GladiatorObject& g = host.record();
        g.setCharacterSpecies(game::TomeOfSpecies::SPECIES_HUMAN);
        if (c.blissful) g.myTalents->addTalent(game::TomeOfTalents::BLISSFUL_IGNORANCE, 1);
        g.updateGladiatorStats();
        // Set before the panel is added, so the panel sees the left-over orbs. In the third case 9
        // are held, yet only 2 can be spent.
        g.powerOrbs = c.leftOver;
        UpgradeStatsPanel* panel = host.add(true);
        // The level's orbs arrive after the panel has recorded its values, and updatePanels then
        // applies the limit to the new total.
        g.doLevelUp();
        panel->updatePanels();
        EXPECT_TRUE(panel->getPointsPanel()->isVisible());
        for (int i = 1; i <= c.addsToComplete; ++i) {
            ASSERT_TRUE(host.press("ButtonVitality"));
            // With two adds the count is 0 after the first and 1 after the second.
            EXPECT_EQ(host.completed, i == c.addsToComplete ? 1 : 0);
        }
        EXPECT_EQ(g.powerOrbs, 0);
        // Taking a point back after completing gives the orb back.
        ASSERT_TRUE(host.press("ButtonVitalitySubtract"));
        EXPECT_EQ(g.powerOrbs, 1);
        EXPECT_EQ(host.upgraded.back(), "vitality");
        // The values were recorded before the level's orbs came: a reset would take them away.
        EXPECT_FALSE(panel->getResetButton()->isVisible()) << "the night offers no reset";
        // The hidden button cannot be pressed, so the handler is called with its name. It must
        // refuse on its own, leaving the returned orb in place.
        panel->onButtonPressed(nullptr, "ButtonResetStats", {});
        EXPECT_EQ(g.powerOrbs, 1);
    }
}

// In the wizard an automaton spends no orbs: the add buttons and the counter give way to one
// select button per row, and the choice itself is worth a point.
TEST(UpgradeStatsPanel, AnAutomatonChoosesItsCoreStatistic) {
    StatsHost host;
    game::GladiatorObject& g = host.record();
    g.setCharacterSpecies(game::TomeOfSpecies::SPECIES_AUTOMATON);
    UpgradeStatsPanel* panel = host.add(false);
    EXPECT_TRUE(panel->getAutomatonInfo()->isVisible());
    EXPECT_FALSE(panel->getOrbCounter()->isVisible());
    EXPECT_FALSE(panel->getRow("vitality")->getAddButton()->isVisible());
    EXPECT_TRUE(panel->getRow("vitality")->getSelectButton()->isVisible());
    const double before = g.baseVitality;
    ASSERT_TRUE(host.press("ButtonVitalitySelect"));
    EXPECT_EQ(g.automatonCoreStat, "vitality");
    EXPECT_EQ(g.baseVitality, before + 1);
    // Choosing vitality also brings a skill into the record, so the choice has effects beyond the
    // number.
    EXPECT_NE(g.mySkills->getSkill(game::TomeOfSkills::CURE_WOUNDS), nullptr);
    ASSERT_EQ(host.coreSelected.size(), 1u);
    EXPECT_FALSE(host.coreSelected[0]);
}

// Adding the panel in level-up mode is enough to grant the bonus: 1 to each statistic and 1 more
// to the core one. A core name that matched no statistic would silently lose the extra point,
// which is why one case is held in capitals.
TEST(UpgradeStatsPanel, AnAutomatonsLevelUpBonusFindsItsCoreStatistic) {
    struct Case {
        const char* core;
        const char* boosted;
        const char* why;
    };
    const Case cases[] = {
        {"charisma", "charisma", "the statistic key"},
        {"STRENGTH", "strength", "a core statistic held in capitals still gets its extra point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        StatsHost host;
        game::GladiatorObject& g = host.record();
        g.setCharacterSpecies(game::TomeOfSpecies::SPECIES_AUTOMATON);
        g.setAutomatonCoreStat(c.core);
        std::vector<double> before;
        // Read before the panel exists, because the values have already risen when add() returns.
        for (auto stat : game::StatTypes::ALL_STATS_ARRAY) before.push_back(*g.baseStatField(stat));
        UpgradeStatsPanel* panel = host.add(true);
        for (std::size_t i = 0; i < before.size(); ++i) {
            const auto stat = game::StatTypes::ALL_STATS_ARRAY[i];
            // With charisma as the core, charisma must rise by 2 and strength by 1; the second
            // case turns that round.
            EXPECT_EQ(*g.baseStatField(stat), before[i] + (stat == c.boosted ? 2 : 1)) << stat;
        }
        ASSERT_EQ(host.coreSelected.size(), 1u);
        EXPECT_TRUE(host.coreSelected[0]);
        // The core was settled earlier, so the row offers no new choice and shimmers instead.
        EXPECT_FALSE(panel->getRow(c.boosted)->getSelectButton()->isVisible());
        EXPECT_TRUE(panel->getRow(c.boosted)->isShimmering());
        EXPECT_FALSE(panel->getRow("agility")->isShimmering());
    }
}

}  // namespace
