// The reward arithmetic of the end-of-battle panel.

#include "game/panels/EndBattlePanel.h"

#include "game/utils/DecimalRounding.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/Translation.h"

#include <algorithm>

namespace game {

namespace {

std::int64_t ceilOf(double v) { return static_cast<std::int64_t>(decimalCeil(v)); }

// The cast cuts off a fraction that addPercent leaves, whereas ceilOf rounds up.
std::int64_t raisedBy(std::int64_t v, double percent) {
    return static_cast<std::int64_t>(JEXUtils::addPercent(static_cast<double>(v), percent));
}

void winRewards(const EndBattlePanel::RewardFacts& f, EndBattlePanel::Rewards& r) {
    r.stars += f.peoplesChampion;
    std::int64_t gold = ceilOf(f.winnerPurse);
    std::int64_t xp = ceilOf(f.winXP);
    // Each factor is rounded up before the next is applied, so a bot fight can pay a little more
    // than one factor of 0.36 would: a purse of 11 becomes 7 and then 5, where 3.96 would give 4.
    if (f.multiplayer) {
        xp = ceilOf(static_cast<double>(xp) * 0.8);
        gold = ceilOf(static_cast<double>(gold) * 0.6);
        if (f.botFight) {
            gold = ceilOf(static_cast<double>(gold) * 0.6);
            xp = ceilOf(static_cast<double>(xp) * 0.6);
        }
    }
    // Both caps come before the champion and choice bonuses, so the final sums may pass them. A
    // capped purse of 500000 won from an arena champion doubles to 1000000, and slaying him
    // outside multiplayer adds 10 percent more.
    gold = std::min(gold, EndBattlePanel::GOLD_CAP);
    xp = std::min(xp, f.winnerNextXP);
    if (f.loserIsArenaChampion) {
        xp = f.winnerNextXP;
        gold *= 2;
    }
    // A victory without a choice counts as slain, so spared is false then.
    const double bonus = f.multiplayer ? 20 : 10;
    if (f.spared) {
        xp = raisedBy(xp, bonus);
    } else {
        gold = raisedBy(gold, bonus);
    }
    // The minimum is applied last, so even an empty purse yields 10 gold.
    gold = std::max(gold, EndBattlePanel::MIN_WIN_GOLD);

    const bool realMultiplayer = f.multiplayer && !f.botFight;
    r.lineKey = "END_BATTLE_REWARD_SUB";
    r.lineHasGold = r.lineHasXP = true;
    // Fights against real opponents skip the level rules; bot fights go through them although they
    // count as multiplayer.
    if (!realMultiplayer) {
        // For a winner of level 20, an opponent of level 15 or lower gives no experience, but an
        // arena champion of level 10 to 15 still gives half a level. The gold is kept in both
        // cases, even where the line doesn't name it.
        if (f.loserLevel <= f.winnerLevel - 5) {
            if (f.loserIsArenaChampion && f.loserLevel >= f.winnerLevel - 10) {
                xp = ceilOf(0.5 * static_cast<double>(f.winnerNextXP));
                // The experience was just worked out anew, which dropped the earlier bonus for
                // sparing, so it is added again here.
                if (f.spared) xp = raisedBy(xp, 10);
            } else {
                xp = 0;
                r.lineKey = "END_BATTLE_REWARD_SUB_LOW_LEVEL";
                r.lineHasGold = r.lineHasXP = false;
            }
        } else if (f.winnerCanLevelUp) {
            // Only the line leaves the experience out; r.xp keeps its value. xpBarOutcome is what
            // answers that none is added for a winner who can already level up.
            r.lineKey = "END_BATTLE_REWARD_SUB_NO_XP";
            r.lineHasXP = false;
        }
    }
    r.gold = gold;
    r.xp = xp;
    r.showGold = true;
    r.showStars = !f.training && !f.simulacrum;
}

void defeatRewards(const EndBattlePanel::RewardFacts& f, EndBattlePanel::Rewards& r) {
    const bool realMultiplayer = f.multiplayer && !f.botFight;
    // A quarter of the purse, rounded up: 101 gives 26. The minimum for a victory doesn't apply,
    // so an empty purse pays nothing.
    r.gold = ceilOf(ceilOf(f.consolationPurse) * 0.25);
    r.xp = realMultiplayer ? ceilOf(0.1 * static_cast<double>(f.playerNextXP)) : 0;
    // This replaces the starting stars set by computeRewards, while a victory adds to them.
    r.stars = f.multiplayer ? 1 : 0;
    r.lineKey = "END_BATTLE_REWARD_SUB_NO_XP";
    r.lineHasGold = true;
    // The winner here is the opponent, never the player's own record.
    r.xpPrefix = f.multiplayer && f.winnerLevel >= f.loserLevel - 5;
    r.showGold = true;
    r.showStars = f.multiplayer;
}

}  // namespace

// The order of the tests decides: training hides a stalemate, and a stalemate hides who won. On a
// defeat, spared means that the player was let live. The views point at string literals, so they
// stay valid.
std::string_view EndBattlePanel::outcomePicture(bool classic, bool playerWon, bool spared, bool stalemate, bool training) {
    if (classic) return "graphics/shopkeepers/organizer_bot/mini_organizer_bot_retro.png";
    if (training) return "graphics/ui/battle/outcome_training.png";
    if (stalemate) return "graphics/ui/battle/outcome_stalemate.png";
    if (playerWon) return spared ? "graphics/ui/battle/outcome_mercy.png" : "graphics/ui/battle/outcome_victory.png";
    return spared ? "graphics/ui/battle/outcome_spared.png" : "graphics/ui/battle/outcome_defeat.png";
}

EndBattlePanel::Rewards EndBattlePanel::computeRewards(const RewardFacts& f) {
    Rewards r;
    r.stars = f.mobile ? 1 : 3;
    if (f.training || f.simulacrum || f.stalemate) {
        // Nothing is paid but a training fight's share of a level.
        r.stars = 0;
        r.gold = 0;
        // A next level that needs 250 experience gives 83 here, from 82.5 rounded up.
        r.xp = f.training ? ceilOf(0.33 * static_cast<double>(f.winnerNextXP)) : 0;
        // The time limit's message wins over the other two. A plain stalemate without that rule
        // matches no case, and its empty key makes rewardLine return an empty line.
        if (f.stalemate && f.timeLimitRule) {
            r.lineKey = "BATTLE_DEFEAT_TIME_LIMIT";
        } else if (f.simulacrum) {
            r.lineKey = "END_BATTLE_SIMULATION_OVER";
        } else if (f.training) {
            r.lineKey = "END_BATTLE_BEAT_TRAINING_DUMMY";
            r.lineHasXP = true;
        }
        r.showStars = f.multiplayer && !f.training && !f.simulacrum;
        return r;
    }
    if (f.playerWon) {
        winRewards(f, r);
    } else {
        defeatRewards(f, r);
    }
    // This comes after both outcomes so that it overrides whatever line they chose. Gold and stars
    // stay as they were worked out.
    if (f.forfeitedXP) {
        r.xp = 0;
        r.lineKey = "XP_FORFEITED";
        r.lineHasGold = true;
        r.lineHasXP = false;
        r.xpPrefix = false;
    }
    return r;
}

std::string EndBattlePanel::rewardLine(const Rewards& r) {
    if (r.lineKey.empty()) return {};
    std::vector<std::string> args;
    // Gold goes in before experience, so a text that takes both must expect them in that order.
    if (r.lineHasGold) args.push_back(std::to_string(r.gold));
    if (r.lineHasXP) args.push_back(std::to_string(r.xp));
    std::string line = engine::format(engine::tr(r.lineKey), args);
    if (r.xpPrefix) line = "+" + std::to_string(r.xp) + " " + engine::tr("XP") + " | " + line;
    return line;
}

// The first matching reason wins, so a player at the highest level never reads about the champion.
// Experience is added only if none of the three holds; a survival run changes just the text.
EndBattlePanel::XPBarOutcome EndBattlePanel::xpBarOutcome(bool atMaxLevel, bool readyForChampion, bool canLevelUp,
                                                         bool survivalRun) {
    if (atMaxLevel) return {"YOU_ARE_AT_MAX_LEVEL", false};
    if (readyForChampion) return {"NO_XP_UNTIL_CHAMPION_DEFEATED", false};
    if (!canLevelUp) return {"END_BATTLE_LEVEL_UP", true};
    return {survivalRun ? "END_BATTLE_LEVEL_UP" : "END_BATTLE_CANNOT_LEVEL_UP", false};
}

}  // namespace game
