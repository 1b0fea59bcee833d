/*
 * Fills a battle button with a skill for a prepared gladiator, then checks its badges, cooldown
 * ring, enabled state and tooltip. Each row takes its own gladiator and skill, lets setup alter
 * them, and only then calls setActive, so everything the button depends on must be in place by
 * that call. The reason for a refusal travels through GlobalVars::reasonCannotUse, which is
 * compared with the text the tooltip signal delivers.
 */
#include "game/buttons/BattleButton.h"

#include "../tomes/RulesTestWorld.h"
#include "game/globals/SignalManager.h"
#include "game/tomes/TomeOfSkills.h"

#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace {

using game::BattleButton;
using game::GladiatorObject;
using game::TomeOfSkills;
using game::testing::RulesTestWorld;

// What the button shows once filled. costText: the cost badge's text, or "" when the badge is
// hidden; nullopt leaves it unchecked. reasonKey: the refusal stored and shown as the tooltip.
struct ButtonCase {
    int skillID;
    // May be empty, which leaves the gladiator and skill as made; the loop tests it before
    // calling.
    std::function<void(GladiatorObject&, game::Skill&)> setup;
    bool inCombat;
    bool enabled;
    std::optional<std::string> costText;
    bool costRed;
    std::string cooldownText;  // "" when the ring is hidden
    // True is no promise that the badge shows: the test then works out the expected state from the
    // skill's hit chance and target.
    bool hitMayShow;           // false: the hit badge must be hidden
    std::string reasonKey;     // "" when nothing is refused
    const char* why;
};

TEST(BattleButtonShows, CostHitChanceCooldownAndRefusals) {
    using S = TomeOfSkills;
    // The essence rows turn on the fire ball's cost of 101: the default 1000 covers it and 50 does
    // not. The two TAUNT rows differ only in inCombat, so they show that the same lost head
    // refuses the skill in battle and not outside it.
    const ButtonCase cases[] = {
        {S::FIRE_BALL_1, {}, true, true, "101", false, "", true, "", "a usable spell shows its cost and is enabled"},
        {S::REST, [](GladiatorObject& g, game::Skill&) { g.currentEssence = 10; }, true, true, "+REST", false, "",
         false, "", "rest shows its recovery as a gain and never lacks essence"},
        {S::FIRE_BALL_1,
         [](GladiatorObject& g, game::Skill&) {
             // With no essence at all the spell would be refused for its cost, so an enabled
             // button here is the work of the status alone.
             g.currentEssence = 0;
             RulesTestWorld::addStatus(g, "boundless_energy");
         },
         true, true, "--", false, "", true, "", "boundless energy: no number, never disabled"},
        {S::TAUNT, [](GladiatorObject& g, game::Skill&) { g.lostHead = true; }, true, false, "", false, "", false,
         "CANNOT_USE_SONIC", "refused in battle: greyed, the reason, no badges"},
        {S::TAUNT, [](GladiatorObject& g, game::Skill&) { g.lostHead = true; }, false, true, std::nullopt, false, "",
         true, "", "on the skills screen nothing is refused"},
        {S::FIRE_BALL_1,
         [](GladiatorObject&, game::Skill& s) {
             s.cooldown = 2;
             s.cooldownMax = 3;
         },
         true, false, "101", false, "2", false, "CANNOT_USE_COOLDOWN", "a running cooldown shows the rounds left"},
        {S::FIRE_BALL_1,
         [](GladiatorObject& g, game::Skill& s) {
             s.cooldown = 2;
             s.cooldownMax = 3;
             g.currentEssence = 50;
         },
         true, false, "101", true, "2", false, "CANNOT_USE_NOT_ENOUGH_ESSENCE",
         "cooling down and short of essence: red cost, the shortage is the reason"},
    };
    RulesTestWorld world;
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.why);
        world.resetDay();
        // Declared before the button, which is given a raw pointer to it, so the gladiator is
        // destroyed after the button.
        auto g = RulesTestWorld::makeGladiator();
        // Must come before setup, since some rows lower currentEssence and would otherwise be
        // overwritten.
        g->maxEssence = g->currentEssence = 1000;
        game::SkillPtr skill = S::getSkillByID(c.skillID);
        ASSERT_TRUE(skill);
        if (c.setup) c.setup(*g, *skill);
        // Cleared so that a reason left by the previous row cannot satisfy this row's checks.
        game::GlobalVars::get().reasonCannotUse.clear();

        BattleButton button("BattleBar", "1");
        button.setupButtonExtras();
        // Set before setActive, because it decides whether a refusal applies when the button is
        // filled.
        button.inCombat = c.inCombat;
        button.setActive(skill, g.get());

        EXPECT_TRUE(button.isVisible()) << "a refused skill button stays visible";
        EXPECT_EQ(!button.isDisabled(), c.enabled);
        if (c.costText) {
            EXPECT_EQ(button.getCostBadge()->isVisible(), !c.costText->empty());
            if (!c.costText->empty()) {
                // "+REST" is a placeholder, as the amount depends on the gladiator: a recovery of
                // 12.4 would be expected as "+12", rounded to the nearest whole number.
                const std::string expected =
                    *c.costText == "+REST" ? "+" + std::to_string(std::lround(g->getRestRecoveryAmt(false))) : *c.costText;
                EXPECT_EQ(button.getEssenceCostText()->getText(), expected);
            }
        }
        // Red is recognised by a low green channel. This is checked for hidden badges as well,
        // which must not be tinted either.
        EXPECT_EQ(button.getCostBadge()->getModulate().g < 0.5f, c.costRed);
        EXPECT_EQ(button.getCooldownRing()->isVisible(), !c.cooldownText.empty());
        if (!c.cooldownText.empty()) {
            auto* left = button.findChild<engine::Label>("CooldownLeft");
            ASSERT_NE(left, nullptr);
            EXPECT_EQ(left->getText(), c.cooldownText);
            // The ring is scaled to the full cooldown while the label counts what is left: with 2
            // of 3 rounds to go, the maximum is 3 and the text "2".
            EXPECT_DOUBLE_EQ(button.getCooldownRing()->getMax(), static_cast<double>(skill->cooldownMax));
        }
        if (c.hitMayShow) {
            const int chance = S::getSkillHitChance(*skill, *g, world.game().enemyGladiatorObject.get()).first;
            // A chance of 0 or a skill aimed at oneself hides the badge instead of showing "0%".
            const bool shown = chance != 0 && !skill->targetSelf;
            EXPECT_EQ(button.getHitBadge()->isVisible(), shown);
            if (shown) {
                EXPECT_EQ(button.getHitChanceText()->getText(), std::to_string(chance) + "%");
            }
        } else {
            EXPECT_FALSE(button.getHitBadge()->isVisible());
        }

        // The tooltip: the refusal reason, or the skill's information when nothing is refused.
        std::string tipMain;
        // Connected before onToolTipPointer is called, so that the text sent during that call is
        // caught.
        auto tip = game::SignalManager::get().toggleToolTip.connect(
            [&](bool, engine::Node*, std::string, std::string main) { tipMain = std::move(main); });
        game::SignalManager::get().onToolTipPointer(&button, true);
        if (c.reasonKey.empty()) {
            EXPECT_TRUE(game::GlobalVars::get().reasonCannotUse.empty());
            EXPECT_FALSE(tipMain.empty());
        } else {
            // Searches for the translated reason instead of comparing whole texts, so the stored
            // text may hold more than this one phrase. The tooltip must then equal the stored text
            // exactly.
            EXPECT_NE(game::GlobalVars::get().reasonCannotUse.find(engine::tr(c.reasonKey)), std::string::npos)
                << game::GlobalVars::get().reasonCannotUse;
            EXPECT_EQ(tipMain, game::GlobalVars::get().reasonCannotUse);
        }
    }
}

}  // namespace
