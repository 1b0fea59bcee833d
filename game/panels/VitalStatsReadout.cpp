/*
 * Turns a gladiator, its inventory and the game's state into the finished strings of the character
 * sheet. build fills the headers and the eight primary rows, then has buildWeapons, buildArmour
 * and buildMisc fill the rest of the same readout, which it returns by value. The small helpers
 * wrap text in the colour, alignment and picture tags of the rich text labels. Side-by-side texts
 * are matched by line breaks alone, so a line added to one needs its partner in the other. Both
 * the inventory and the game may be null, and fallback values then take their place.
 */
#include "game/panels/VitalStatsReadout.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventoryItem.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/tomes/GameDifficulties.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfRunes.h"
#include "game/utils/JEXUtils.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"

#include <cmath>

namespace game {

namespace {

std::string tr(std::string_view key) { return engine::tr(std::string(key)); }

std::string colored(std::string_view color, std::string_view text) {
    return "[color=" + std::string(color) + "]" + std::string(text) + "[/color]";
}

std::string right(const std::string& text) { return "[right]" + text + "[/right]"; }

std::string percent(double value) { return VitalStatsReadout::number(value) + "%"; }

// "+4 STR" and, with a rune, ",+3 FIRE".
std::string bonusText(GladiatorObject& g, const InventoryItem& item) {
    const auto [amount, stat] = g.getBonusStatWeaponDamage(item);
    std::string text = "+" + VitalStatsReadout::number(amount) + " " + tr(stat);
    // A runeID of 0 means that the item carries no rune, and the text ends after the statistic.
    if (item.runeID != 0) text += "," + TomeOfRunes::getRuneSummary(item.runeID, true);
    return text;
}

std::string bonusLabel() { return tr("SHEET_BONUS_DAMAGE"); }

}  // namespace

std::string VitalStatsReadout::heading(std::string_view text) { return colored(HEADING_COLOR, text); }

// The separator lies inside the colour tag, so the value appended by the caller appears in the
// default text colour.
std::string VitalStatsReadout::label(std::string_view text) { return colored(LABEL_COLOR, std::string(text) + " : "); }

std::string VitalStatsReadout::warning(std::string_view text) { return colored(WARNING_COLOR, text); }

std::string VitalStatsReadout::title(std::string_view key) { return TitleCase::capitalised(tr(key)); }

// Length is measured in characters and not bytes, so accented names are not cut early. A name
// exactly at the limit stays whole; a longer one becomes the limit plus three dots.
std::string VitalStatsReadout::itemName(std::string_view name) {
    if (engine::utf8::length(name) <= MAX_ITEM_NAME) return std::string(name);
    return std::string(engine::utf8::prefix(name, MAX_ITEM_NAME)) + "...";
}

std::string VitalStatsReadout::number(double value) { return JEXUtils::numberText(value); }

// Builds an inline picture tag: "gold" gives graphics/ui/icons/stats/sheet_gold.png. A new line on
// the sheet needs a picture under that naming.
std::string VitalStatsReadout::sign(std::string_view name) {
    return "[img]graphics/ui/icons/stats/sheet_" + std::string(name) + ".png[/img]";
}

// The gladiator is required; game may be null. metric only affects how height and weight are
// written in the miscellaneous text.
VitalStatsReadout VitalStatsReadout::build(GladiatorObject& g, GameData* game, bool metric) {
    VitalStatsReadout r;
    r.primaryHeader = tr("PRIMARY");
    r.secondaryHeader = title("SECONDARY");
    r.miscHeader = title("MISC");
    r.powerScore = number(g.getPowerScore());
    r.primarySubHeader = {tr("STAT_NAME"), tr("BASE_STAT"), tr("TOTAL_STAT")};
    // The order must stay that of VitalStatsPanel::STAT_KEYS, because the panel puts icon i beside
    // primary[i]. Each entry holds the translation key, then the base and the total value.
    const std::array<std::pair<const char*, std::pair<double, double>>, 8> stats = {{
        {"STRENGTH", {g.baseStrength, g.totalStrength}},
        {"AGILITY", {g.baseAgility, g.totalAgility}},
        {"INTELLECT", {g.baseIntellect, g.totalIntellect}},
        {"VITALITY", {g.baseVitality, g.totalVitality}},
        {"ATTACK", {g.baseAttack, g.totalAttack}},
        {"DEFENCE", {g.baseDefence, g.totalDefence}},
        {"STAMINA", {g.baseStamina, g.totalStamina}},
        {"CHARISMA", {g.baseCharisma, g.totalCharisma}},
    }};
    for (std::size_t i = 0; i < stats.size(); ++i)
        r.primary[i] = {tr(stats[i].first), number(stats[i].second.first), number(stats[i].second.second)};
    r.buildWeapons(g);
    r.buildArmour(g);
    r.buildMisc(g, game, metric);
    return r;
}

void VitalStatsReadout::buildWeapons(GladiatorObject& g) {
    weaponsHeading = tr("SHEET_EQUIPPED_WEAPONS");
    damageHeading = title("DAMAGE");
    // Cleared first because the return for an unarmed gladiator sets the left text alone.
    weaponsLeft.clear();
    weaponsRight.clear();
    InventorySystem* inv = g.myInventory.get();
    const InventoryItemPtr main = inv != nullptr ? inv->getCurrentWeapon() : nullptr;
    // Without a main weapon the rule about fighting unarmed replaces the whole list, the ranged
    // weapon included.
    if (!main) {
        weaponsLeft = tr("NONE") + "\n\n" + tr("RULE_NO_WEAPON_NO_ENTRY_DESC") + "\n";
        return;
    }
    const InventoryItemPtr alt = inv->getCurrentWeapon(true);
    std::string left = heading(title("MELEE")) + "\n";
    // The leading break stands opposite the MELEE heading. With one weapon the left reads heading,
    // name, bonus, total, and the right reads blank, damage, bonus, total: four lines on both
    // sides.
    std::string rightText = "\n";
    // The MAIN label is needed only to tell two weapons apart, so a single weapon is shown by its
    // name alone.
    left += (alt ? label(tr("MAIN")) : std::string()) + itemName(main->itemName) + "\n";
    rightText += number(g.getWeaponDamage(main.get())) + "\n";
    left += bonusLabel() + "\n";
    rightText += bonusText(g, *main) + "\n";
    if (alt) {
        left += label(tr("ALT")) + itemName(alt->itemName) + "\n";
        rightText += number(g.getWeaponDamage(alt.get())) + "\n";
        left += bonusLabel() + "\n";
        rightText += bonusText(g, *alt) + "\n";
    }
    left += heading(tr("SHEET_TOTAL_MELEE_DAMAGE")) + "\n";
    // The total is asked of the inventory and not summed from the figures above it.
    rightText += number(inv->getAllWeaponsDamage()) + "\n";
    if (!g.favRangedWeapon.empty()) {
        left += "\n" + heading(title("RANGED")) + "\n";
        // Two breaks match the blank line and the RANGED heading on the left.
        rightText += "\n\n";
        // The favourite may be named on the record and yet not be found in the inventory. The
        // heading then stands alone, and the two sides still match.
        if (const InventoryItemPtr ranged = inv->getFavouriteWeapon(false)) {
            left += itemName(ranged->itemName) + "\n" + bonusLabel() + "\n";
            rightText += number(g.getWeaponDamage(ranged.get())) + "\n" + bonusText(g, *ranged) + "\n";
        }
    }
    weaponsLeft = left;
    // The right side is wrapped once, when complete, so that a single alignment tag covers its
    // lines.
    weaponsRight = right(rightText);
}

void VitalStatsReadout::buildArmour(GladiatorObject& g) {
    armourHeading = tr("SHEET_EQUIPPED_ARMOUR");
    armourValueHeading = title("ARMOUR");
    weightHeading = title("WEIGHT");
    std::string left;
    std::string middle;
    InventorySystem* inv = g.myInventory.get();
    // Without an inventory the list is empty and the totals below are 0.
    if (inv != nullptr) {
        for (const InventoryItemPtr& piece : inv->getAllEquippedArmour()) {
            left += itemName(piece->itemName) + "\n";
            middle += number(static_cast<double>(piece->itemMaxArmour)) + "\n";
        }
    }
    left += "\n" + label(tr("TOTAL_STAT")) + "\n";
    // The leading break gives the blank line between the pieces and the total, as on the left.
    // With three pieces both texts have the total on their fifth line.
    middle += "\n" + number(inv != nullptr ? inv->tallyArmourValues() : 0) + "\n";
    armourLeft = left;
    armourMiddle = right(middle);
    armourRight = right("\n" + number(inv != nullptr ? inv->getEquipmentBurden(true) : 0) + "\n");
}

void VitalStatsReadout::buildMisc(GladiatorObject& g, GameData* game, bool metric) {
    // A true value also proves that game is not null, which the time played line relies on when it
    // reads timeOfDeath without another check.
    const bool dead = game != nullptr && game->characterDiedForever;
    statHeading = g.getCharDetails();
    if (dead) statHeading += " [ " + tr("DEAD") + " ]";

    const bool multiplayer = GameModes::get().isMultiplayer();
    std::string t;
    // Adds the line break itself, so line({}) leaves a blank line between sections.
    auto line = [&t](const std::string& text) { t += text + "\n"; };
    auto difficulty = [](int level) {
        // The highest level is itself valid, hence the > and not >=. A level outside the table
        // gives an empty text and is not used as an index.
        if (level < 0 || level > GameDifficulties::maxDifficultyLevel) return std::string();
        return tr(GameDifficulties::gameDifficultyLevels[static_cast<std::size_t>(level)]);
    };
    line(sign("misc") + heading(tr("SHEET_MISC_STATS")));
    line(sign("difficulty") + label(tr("GAME_DIFFICULTY")) + " " + difficulty(game != nullptr ? game->gameDifficultyLevel : 0));
    line(sign("difficulty") + label(tr("BOSSES_DIFFICULTY")) + " " + difficulty(game != nullptr ? game->bossDifficultyLevel : 0));
    if (game != nullptr && game->permadeathMode)
        line(warning(tr("PERMADEATH_ON")) + (dead ? warning(", " + tr("DEAD")) : std::string()));
    if (game != nullptr && game->boostChampions) line(warning(tr("BOOST_CHAMPIONS_ON")));
    // Day and gold are left out of multiplayer; the stars below are shown in both modes.
    if (!multiplayer) {
        line(sign("day") + label(title("DAY")) + std::to_string(game != nullptr ? game->currentDay : 1));
        line(sign("gold") + label(title("GOLD")) + std::to_string(g.getGold()));
    }
    line(sign("stars") + label(title("STARS")) + std::to_string(g.getStars()));
    // Chapters minus defeated grand champions: with 10 chapters and 3 defeated, 7 remain. Without
    // a game it is 0.
    const int remain = game != nullptr ? game->maxChapter - game->getGrandChampionsDefeated() : 0;
    line(sign("champions") + label(title("CHAMPIONS_REMAIN")) + std::to_string(remain));
    line(sign("power_score") + label(title("POWER_SCORE")) + number(g.getPowerScore()));
    const std::int64_t nextXP = g.getNextXP();
    line(sign("xp") + label(tr("XP")) + std::to_string(g.currentXP) + " / " + std::to_string(nextXP));
    // Rounded down, so that 99.6 percent shows as 99 and a level does not look complete too early.
    const double xpPercent = std::floor(JEXUtils::getPercent(static_cast<double>(g.currentXP), static_cast<double>(nextXP)));
    // The second value is the level being worked towards: a gladiator at level 4 reads about level
    // 5.
    line(engine::format(tr("XP_PERCENT"), {number(xpPercent), std::to_string(g.characterLevel + 1)}));
    // getDiscount(100) is treated as the price left of 100, so a result of 85 shows as a 15%
    // discount.
    line(sign("discount") + label(title("DISCOUNT")) + " " + number(100 - g.getDiscount(100)) + "%");
    // A dead gladiator shows the stored time of death, a living one the running time, and without
    // a game the value is empty.
    const std::string played = dead ? game->timeOfDeath : (game != nullptr ? game->getTimePlayed() : std::string());
    line(sign("time_played") + label(title("TIME_PLAYED")) + " " + played + "\n");

    line(sign("battle") + heading(tr("SHEET_BATTLE_STATS")));
    line(sign("fight_record") + label(title("FIGHT_RECORD")) + " " + std::to_string(g.fightsWon) + " " + tr("WINS") + ", " +
         std::to_string(g.fightsLost) + " " + tr("LOSSES"));
    const double health = g.getHealthValue(true);
    line(sign("health") + label(title("HEALTH")) + " " + number(health) + " / " + number(g.getHealthValue(false)));
    // The flag chooses the pool: true asks for the health regained by rest, and false, a few lines
    // below, for the essence.
    line(sign("health_regained") + label(tr("SHEET_HEALTH_REGAINED")) + number(g.getRestRecoveryAmt(true)));
    const double essence = g.getEssenceValue(true);
    line(sign("essence") + label(title("ESSENCE")) + " " + number(essence) + " / " + number(g.getEssenceValue(false)));
    line(sign("essence_regained") + label(tr("SHEET_ESSENCE_REGAINED")) + number(g.getRestRecoveryAmt(false)));
    line(sign("movement") + label(title("MOVEMENT_PER_TURN")) + " " + g.getMoveSpeedText());
    line(sign("push_power") + label(title("PUSH_POWER")) + g.getPushPowerText());
    line(sign("elemental_damage") + label(title("BONUS_ELEMENTAL_DAMAGE")) + std::to_string(g.getElementalStatusDamageBonus()) + "%");
    line({});

    line(sign("hit_chance") + heading(tr("SHEET_HIT_CHANCE_STATS")));
    line(sign("hit_chance") + label(tr("SHEET_BASE_HIT_CHANCE")) + " " + percent(g.showHitChance()));
    line(sign("critical") + label(tr("SHEET_BASE_CRITICAL_CHANCE")) + " " + percent(g.getCriticalHitChance()));
    line(sign("critical_resist") + label(tr("SHEET_BASE_CRITICAL_RESIST")) + " " + percent(g.getCriticalHitResistChance()));
    // Whole labels: the kind of attack and of defence decline with the noun in other languages.
    const std::array<std::array<const char*, 3>, 4> defences = {{
        {"SHEET_BASE_MELEE_DEFENCE", "parry", "parry"},
        {"SHEET_BASE_RANGED_DEFENCE", "dodge", "dodge"},
        {"SHEET_BASE_MAGIC_DEFENCE", "resist", "magic_resist"},
        {"SHEET_BASE_SONIC_DEFENCE", "ignore", "sonic_ignore"},
    }};
    // Each row holds the label key, the kind of defence to ask for and the picture name. The last
    // two differ where the sheet has its own picture: magic asks for "resist" but shows
    // sheet_magic_resist.png.
    for (const auto& d : defences) line(sign(d[2]) + label(tr(d[0])) + percent(g.getDefendChance(0, d[1]).first));
    line(sign("shield_block") + label(tr("SHEET_SHIELD_BLOCK_CHANCE")) + percent(g.getShieldBlockChance()));
    line({});

    line(sign("protections") + heading(tr("PROTECTIONS")));
    // The key serves twice: FIRE gives the picture sheet_fire.png and the label
    // SHEET_FIRE_PROTECTION. A new row needs both to exist.
    const std::array<std::pair<const char*, std::int64_t>, 7> protections = {{
        {"PHYSICAL", g.physicalResist},
        {"FIRE", g.fireResist},
        {"FROST", g.frostResist},
        {"LIGHTNING", g.lightningResist},
        {"POISON", g.poisonResist},
        {"SONIC", g.sonicResist},
        {"NECROTIC", g.necroticResist},
    }};
    for (const auto& [key, value] : protections)
        line(sign(engine::utf8::asciiLower(key)) + label(tr("SHEET_" + std::string(key) + "_PROTECTION")) + std::to_string(value) + "%");
    line({});

    line(sign("appearance") + heading(tr("APPEARANCE")));
    line(sign("alignment") + label(tr("ALIGNMENT")) + TitleCase::capitalised(TomeOfKnowledge::getAlignmentString(g.alignmentValue)) + " ( " +
         TomeOfKnowledge::getAlignmentDesc(g.alignmentValue) + ", " + std::to_string(g.alignmentValue) + " )");
    // Two bonus lines, each beginning with its own line break.
    const std::string bonuses = TomeOfKnowledge::getHeightWeightBonusText(g);
    // The search starts at 1 to pass the break that opens the text. For "\nA\nB" it finds position
    // 2, giving "\nA" for height and "\nB" for weight. With no second break, the whole text goes
    // to height and weight gets nothing.
    const std::size_t split = bonuses.find('\n', 1);
    const std::string heightBonus = bonuses.substr(0, split);
    const std::string weightBonus = split == std::string::npos ? std::string() : bonuses.substr(split);
    line(sign("height") + label(tr("HEIGHT")) + TomeOfKnowledge::getCharacterHeight(g.characterHeight, metric) + " : " + heightBonus);
    // The height is passed along with the weight. As the bonus opens with its own break, it
    // appears on the line below the figure.
    line(sign("weight") + label(tr("WEIGHT")) + TomeOfKnowledge::getCharacterWeight(g.characterWeight, g.characterHeight, metric) + " : " +
         weightBonus);
    // Species and homeland are optional on the record. If unset, their label stays with nothing
    // after it, and the description leaves a blank line.
    line(sign("species") + label(tr("SPECIES_TYPE")) + g.speciesName.value_or(""));
    line(g.speciesDesc.value_or(""));
    line(sign("homeland") + label(tr("HOMELAND")) + g.homelandName.value_or(""));
    line(g.homelandDesc.value_or(""));
    misc = t;
}

}  // namespace game
