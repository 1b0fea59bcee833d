// Skill card texts and the small classifications of TomeOfSkills.

#include "game/tomes/TomeOfSkills.h"

#include "engine/core/Plural.h"
#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "game/utils/TitleCase.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

namespace {

std::string amountText(int amount) { return "[color=#ffd47e]" + std::to_string(amount) + "[/color]"; }

// Fills the first "%s" (or "%1$s") with the first amount and the second with the second; a
// third has no number to show and is dropped.
std::string fillAmounts(const std::string& text, const std::array<int, 2>& amounts) {
    // The list is sized to the larger of two and the placeholder count, so the two assignments
    // below stay in range even for a text with one "%s" or none. A text with three gets three
    // slots, and the third keeps its empty string.
    std::vector<std::string> args(std::max<std::size_t>(2, engine::placeholderCount(text)));
    args[0] = amountText(amounts[0]);
    args[1] = amountText(amounts[1]);
    return engine::format(text, args);
}

std::string header(const Skill& skill, int essenceCost) {
    std::string h;
    // Cooldowns of 2 to 998 get a line; 1 or less and 999 or more print nothing.
    if (skill.cooldownMax > 1 && skill.cooldownMax < 999)
        h += engine::tr("COOLDOWN") + " [color=#ffd47e]" + std::to_string(skill.cooldownMax) + "[/color]\n";
    // -1 is the default getSkillInfo passes on when its caller gave no cost, and a cost of 0 has
    // nothing to show either. A cost of -5 takes the else branch and is negated, so the gain line
    // reads 5.
    if (essenceCost != -1 && essenceCost != 0) {
        if (essenceCost > 0)
            h += "[color=#1c7ae3]" + engine::tr("ESSENCE_COST") + " " + std::to_string(essenceCost) + "[/color]\n";
        else
            h += "[color=#1c7ae3]" + engine::format(engine::tr("GAIN_ESSENCE"), {std::to_string(-essenceCost)}) +
                 "[/color]\n";
    }
    if (engine::utf8::asciiUpper(skill.skillMechanic) != "NONE") {
        h += TitleCase::capitalised(engine::tr(engine::utf8::asciiUpper(skill.talentTree) + "_TREE"));
        const std::string element = engine::utf8::asciiUpper(skill.element);
        if (element != "NONE") h += " | " + TitleCase::capitalised(engine::tr(element));
        h += "\n";
        const auto id = static_cast<int>(skill.skillID != 0 ? skill.skillID : skill.ID);
        if (TomeOfSkills::isSpecialTauntSkill(id)) h += "[color=#a76ada]" + engine::tr("TAUNT") + "[/color]";
        if (skill.skillMechanic == "damage") {
            if (TomeOfSkills::canDoCritical(skill))
                h += "[color=#ff1b1b]" + engine::tr("CAN_DO_CRITICAL_DAMAGE") + "[/color]";
            if (skill.knockback) h += "\n[color=#3b4bc5]" + engine::tr("KNOCKBACK") + "[/color]";
            if (skill.bypassArmour) h += engine::tr("BYPASS_ARMOUR") + " " + engine::tr("YES") + "\n";
        }
    }
    return h;
}

}  // namespace

// A rank is recognised by an underscore in the second last place, so "FIRE_BALL_1" loses two
// characters and gives "FIRE_BALL_DESC", while "NO_SKILL2" gives "NO_SKILL2_DESC". A two-digit
// rank would not be cut. The size test keeps the index from wrapping on names shorter than two
// characters.
std::string TomeOfSkills::getSkillDescKey(std::string_view skillName) {
    if (skillName.size() >= 2 && skillName[skillName.size() - 2] == '_')
        return std::string(skillName.substr(0, skillName.size() - 2)) + "_DESC";
    return std::string(skillName) + "_DESC";
}

int TomeOfSkills::getSkillInfoAmount(const Skill& skill) {
    const auto id = static_cast<int>(skill.skillID != 0 ? skill.skillID : skill.ID);
    return getSkillAmount(id)[0];
}

// No gladiator is passed to getSkillAmount, so the numbers are those of the player's gladiator
// whoever owns the skill.
std::string TomeOfSkills::getSkillInfo(const Skill& skill, bool getDesc, bool getFullDesc, int essenceCost) {
    const auto id = static_cast<int>(skill.skillID != 0 ? skill.skillID : skill.ID);
    const std::array<int, 2> amounts = getSkillAmount(id);
    const std::string head = header(skill, essenceCost);
    if (!getDesc) return std::to_string(amounts[0]);
    const bool ranked = skill.skillName.size() >= 2 && skill.skillName[skill.skillName.size() - 2] == '_';
    // The form follows the last amount shown: that is the one a description counts in ("for %s
    // rounds"); a table gives the singular as the key's "|one" row.
    const std::string descKey = getSkillDescKey(skill.skillName);
    const std::string general = engine::tr(descKey);
    // Capped at two because there are two amounts, which keeps amounts[shown - 1] valid. With two
    // placeholders and amounts of 40 and 1, the 1 picks the singular form.
    const std::size_t shown = std::min<std::size_t>(2, engine::placeholderCount(general));
    std::string desc = shown == 0 ? general : engine::trCount(descKey, amounts[shown - 1]);
    if (!ranked && skill.uniqueSkill) desc += " [" + engine::tr("ONCE_PER_BATTLE") + "]";
    if (engine::placeholderCount(desc) > 0) desc = fillAmounts(desc, amounts);
    return getFullDesc ? head + "\n" + desc : desc;
}

bool TomeOfSkills::canDoCritical(const Skill& skill) {
    const auto id = static_cast<int>(skill.skillID != 0 ? skill.skillID : skill.ID);
    return skill.skillMechanic == "damage" && id != ATTACK_QUICK &&
           (skill.element == "physical" || skill.element == "sonic");
}

bool TomeOfSkills::isSpecialRangedSkill(int id) {
    return id == HAMSTRING || id == TRUE_SHOT || id == SUPPRESSIVE_FIRE || id == DAZING_SHOT ||
           id == EAGLE_TALON || id == HEART_PIERCE;
}

bool TomeOfSkills::isSpecialTauntSkill(int id) {
    return id == TAUNT || id == INTIMIDATE || id == BOAST || id == PROVOKE || id == BURP || id == FART ||
           id == I_AM_FARTACUS;
}

std::string TomeOfSkills::addLineBreak(std::string_view text) {
    return std::string(text) + "\n[color=#ffd47e]--------------------------------[/color]\n";
}

std::string TomeOfSkills::numberText(double number) {
    // The finite and size tests come with the cast: converting NaN, infinity or a value beyond
    // long long is undefined behaviour. Below 1e15 a double holds whole numbers exactly.
    if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 1e15)
        return std::to_string(static_cast<long long>(number));
    char buf[64];
    // Without a precision to_chars writes the shortest digits that read back as the same double.
    // It adds no terminating zero, so the string is cut at res.ptr.
    auto res = std::to_chars(buf, buf + sizeof buf, number);
    return std::string(buf, res.ptr);
}

std::string TomeOfSkills::doColourizeStat(double number, bool forceBad) {
    // Truncation drops the fraction before the sign test: -0.5 counts as zero and stays green,
    // -1.2 turns red. The printed number keeps its fraction.
    const bool bad = forceBad || std::trunc(number) < 0;
    return std::string(bad ? "[color=#cd0000]" : "[color=#00ff12]") + numberText(number) + "[/color]";
}

}  // namespace game
