/*
 * Holds what one fighter can do in battle: a list of Skill records, unique by id, and a list of
 * ids for the command bar. setupSkills must run first, because it stores the owner and the skills
 * table that later lookups read; loadData reaches it through clearSkills. Skills enter through
 * addSkill, which turns a table row into a record of the fighter's own, and cooldowns live on
 * those records. The bar holds ids only, so makeArrayFromBattleBar builds fresh records from the
 * table and copies the running cooldowns in. setupActiveSkills and chooseCombatSkills filter the
 * list by range, weapon and talent tree.
 */
#include "game/characters/SkillSystem.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/LoadGuard.h"
#include "game/characters/RecordContext.h"
#include "game/globals/GameData.h"
#include "game/globals/SaveSlots.h"
#include "game/tomes/TomeOfCharacterClasses.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfTalents.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Utf8.h"

#include <algorithm>
#include <span>

namespace game {

using S = TomeOfSkills::skills;
using T = TomeOfTalents::talents;

namespace {

constexpr std::string_view UNIVERSAL = "universal";
constexpr std::string_view USE_ITEMS = "use_items";

const SkillRow* findSkillRow(const RowTable<SkillRow>* table, std::int64_t id) {
    return table ? table->find(id) : nullptr;
}

// The bounds for a stored skill id, shared by the skill entries and the bar so that both accept
// the same numbers.
constexpr slots::Whole SKILL_NUM{0, 99999};

// Class skills (1100..1199) a load keeps: only those the fighter's class and subclass grant.
std::vector<int> grantedClassSkills(const GladiatorObject* g) {
    // Without a fighter nothing is granted, so isForeignClassSkill then refuses every id from 1100
    // to 1199.
    if (!g) return {};
    return TomeOfCharacterClasses::getCharacterClassBonuses(g->characterClassName,
                                                            g->characterSubClassName.value_or(""))
        .skills;
}
// True only inside the class range: with {1101} granted, 1102 is foreign, while 1101 and 1200 are
// not. Ids outside 1100..1199 pass here and are judged by the caller's other checks.
bool isForeignClassSkill(std::int64_t id, const std::vector<int>& granted) {
    return id >= 1100 && id <= 1199 && std::find(granted.begin(), granted.end(), id) == granted.end();
}

// A known skill's save entry. The skill is named twice (older saves carry only one of the two);
// its item is found again from the backpack, so itemID is only written.
struct SkillEntry {
    std::int64_t ID = 0;
    std::int64_t skillID = 0;
    std::int64_t itemID = 0;
};

const SaveSlots<SkillEntry>& skillEntrySlots() {
    using E = SkillEntry;
    static const SaveSlots<SkillEntry> table = {
        {"ID", &E::ID, SKILL_NUM},
        {"skillID", &E::skillID, SKILL_NUM},
        {"itemID", &E::itemID, slots::Whole{}, slots::Way::SAVE_ONLY},
    };
    return table;
}

// The bar's ids in order: a bad entry, an id the skills table does not know and a class skill
// the class does not grant become empty entries; entries past the bar's length are left out.
bool loadBattleBar(SkillSystem& s, const engine::Json& v, const LoadGuard& g) {
    // The old bar is cleared only once the value is known to be a list, so a refused value leaves
    // the empty entries that clearSkills made. A null value is refused without a warning.
    if (!v.is_array()) {
        if (!v.is_null()) g.warn("battleBarArray1", "is not a list; the bar stays empty");
        return false;
    }
    const std::vector<int> granted = grantedClassSkills(s.myGladiatorObject);
    s.battleBarArray1.clear();
    for (const auto& stored : v) {
        if (s.battleBarArray1.size() >= SkillSystem::maxBattleBarEntries) break;
        // Starts as the empty id, so an entry that yields no number still takes up its place in
        // the bar.
        std::int64_t id = SkillSystem::NO_SKILL_ID;
        g.whole(stored, "battleBarArray1", id, SKILL_NUM.lo, SKILL_NUM.hi);
        if (id != SkillSystem::NO_SKILL_ID && !findSkillRow(s.skillsData, id)) {
            g.warn("battleBarArray1", "holds an unknown skill " + std::to_string(id) + "; emptied");
            id = SkillSystem::NO_SKILL_ID;
        }
        if (isForeignClassSkill(id, granted)) id = SkillSystem::NO_SKILL_ID;
        // Older saves may hold a skill past the shown entries: it goes back to the skills grid.
        if (static_cast<std::int64_t>(s.battleBarArray1.size()) >= SkillSystem::shownBattleBarEntries)
            id = SkillSystem::NO_SKILL_ID;
        // Empty entries are pushed too, since an entry's index decides its button; skipping one
        // would shift all later skills.
        s.battleBarArray1.push_back(id);
    }
    return true;
}

// The bar section. A load always starts on the first bar.
const SaveSlots<SkillSystem>& battleBarSlots() {
    // The bar is written by a lambda and read by loadBattleBar, because its entries need checks
    // against the skills table and the fighter's class.
    static const SaveSlots<SkillSystem> table = {
        {"currentBattleBarNumber", &SkillSystem::currentBattleBarNumber, slots::Whole{}, slots::Way::SAVE_ONLY},
        {"battleBarArray1", [](const SkillSystem& s) { return engine::Json(s.battleBarArray1); }, &loadBattleBar},
    };
    return table;
}

}  // namespace

// Binds the owner and the table, then adds the basic skills, the species skills and the two use
// entries. The table must be set before the first addSkill, which otherwise finds no row and only
// logs. Calling this again adds no skill twice, but setupBattleBars appends another twelve
// entries, so a rebuild goes through clearSkills.
void SkillSystem::setupSkills(GladiatorObject* gObject) {
    myGladiatorObject = gObject;
    skillsData = RecordContext::skillsTable();
    for (std::int64_t id : {S::REST, S::WALK_FORWARD, S::WALK_BACKWARD, S::JUMP, S::ATTACK_QUICK,
                            S::ATTACK_MEDIUM, S::ATTACK_POWER, S::ATTACK_LEAP}) {
        addSkill(id);
    }
    if (gObject) {
        const auto bonuses =
            TomeOfSpecies::get().getCharacterSpeciesBonuses(static_cast<int>(gObject->speciesNum));
        for (int special : bonuses.skills) addSkill(special);
    }
    addSkill(S::USE_ITEM);
    addSkill(S::USE_SKILL);
    setupBattleBars();
}

// Both lists are emptied before the setup, so skills gained since the last one are dropped and the
// bar is back to twelve empty entries.
void SkillSystem::clearSkills(GladiatorObject* gObject) {
    skillsArray.clear();
    battleBarArray1.clear();
    setupSkills(gObject);
}

// Only the first number of each inner list is read, as the skill id; empty inner lists are passed
// over.
void SkillSystem::addSkills(const std::vector<std::vector<std::int64_t>>& tempSkillsArray) {
    for (const auto& entry : tempSkillsArray) {
        if (!entry.empty()) addSkill(entry.front());
    }
}

// Keeps the list unique by id. A skill already known is left as it is, so an item passed along
// with it is not bound. An unknown id is logged and adds nothing. The record is built from the
// row, so a cooldown set on it never reaches the shared table.
void SkillSystem::addSkill(std::int64_t skillID, InventoryItemPtr item) {
    if (checkForSkill(skillID)) return;
    const SkillRow* row = findSkillRow(skillsData, skillID);
    if (!row) {
        engine::log("Cannot find skill ID " + std::to_string(skillID));
        return;
    }
    auto skill = std::make_shared<Skill>(*row);
    if (item) skill->item = std::move(item);
    skillsArray.push_back(std::move(skill));
}

void SkillSystem::removeSkill(std::int64_t ID) {
    std::erase_if(skillsArray, [&](const SkillPtr& s) { return s->ID == ID; });
}

// A bound item is what marks a skill as coming from the backpack; skills learned in other ways
// have a null item and stay.
void SkillSystem::removeItemSkills() {
    std::erase_if(skillsArray, [](const SkillPtr& s) { return s->item != nullptr; });
}

// Rebuilds the item skills from the backpack, so those of items no longer usable or carried
// disappear. If two items share one itemSkill, only the first is bound, since an id can be in the
// list once. Without an owner or inventory the old item skills are still removed.
void SkillSystem::getSkillsFromItems() {
    removeItemSkills();
    if (!myGladiatorObject || !myGladiatorObject->myInventory) return;
    for (const auto& item : myGladiatorObject->myInventory->getUseableItems()) {
        if (!checkForSkill(item->itemSkill)) addSkill(item->itemSkill, item);
    }
}

// Works on a copy of the row, so the zeroed costs and derived level do not alter the table other
// fighters read.
std::optional<SkillRow> SkillSystem::retrieveSkillFromData(std::int64_t skillID) const {
    const SkillRow* found = findSkillRow(skillsData, skillID);
    if (!found) return std::nullopt;
    SkillRow row = *found;
    row.cooldown = 0;
    row.essenceCost = 0;
    row.skillID = row.ID;
    row.skillLevel = Skill::levelForTier(row.skillTier);
    return row;
}

// An owned skill comes back as the shared record itself, so changes to it last. The fallback
// record is new on each call and not added to the list, so changes to it are lost with it. Null
// means that the table does not know the id either.
SkillPtr SkillSystem::getSkill(std::int64_t skillID) const {
    for (const auto& s : skillsArray) {
        if (s->ID == skillID) return s;
    }
    if (auto row = retrieveSkillFromData(skillID)) return std::make_shared<Skill>(*row);
    return nullptr;
}

bool SkillSystem::checkForSkill(std::int64_t skillID) const {
    return std::any_of(skillsArray.begin(), skillsArray.end(),
                       [&](const SkillPtr& s) { return s->ID == skillID; });
}

// Zero means ready, but also not owned; use checkForSkill to tell the two apart.
std::int64_t SkillSystem::checkSkillCooldown(std::int64_t skillID) const {
    for (const auto& s : skillsArray) {
        if (s->ID == skillID) return s->cooldown;
    }
    return 0;
}

std::int64_t SkillSystem::checkAllSkillCooldowns() const {
    return std::count_if(skillsArray.begin(), skillsArray.end(),
                         [](const SkillPtr& s) { return s->cooldown > 0; });
}

std::int64_t SkillSystem::getCombatSkillsArraySize() const {
    return std::count_if(skillsArray.begin(), skillsArray.end(), [](const SkillPtr& s) {
        return s->talentTree != UNIVERSAL && s->talentTree != USE_ITEMS;
    });
}

std::vector<std::vector<std::string>> SkillSystem::getSkillsIDArray() const {
    std::vector<std::vector<std::string>> out;
    for (auto it = skillsArray.rbegin(); it != skillsArray.rend(); ++it) {
        out.push_back({(*it)->skillName, (*it)->talentTree, std::to_string((*it)->skillLevel)});
    }
    return out;
}

bool SkillSystem::checkSkillAreaMatches(const Skill& skill) const {
    auto* g = RecordContext::game();
    const std::string area = g ? g->getAreaType() : std::string();
    if (skill.areaSpecial == "arena") return area == GameData::areaTypes::ARENA;
    if (skill.areaSpecial == "dungeon") return area == GameData::areaTypes::DUNGEON;
    return true;
}

// "use_skill" is the catch-all for skills outside the two named trees. An unknown tree name
// matches no skill.
bool SkillSystem::isInTalentTree(const Skill& skill, std::string_view talentTree) {
    if (talentTree == UNIVERSAL) return skill.talentTree == UNIVERSAL;
    if (talentTree == USE_ITEMS) return skill.talentTree == USE_ITEMS;
    if (talentTree == "use_skill") {
        return skill.talentTree != UNIVERSAL && skill.talentTree != USE_ITEMS;
    }
    return false;
}

// A slot beyond the array is ignored rather than growing it, and a null skill is stored as the
// NO_SKILL_ID record.
void SkillSystem::addActiveSkill(SkillPtr skill, std::size_t slotNum,
                                 std::vector<SkillPtr>& whichSkillsArray) const {
    if (slotNum >= whichSkillsArray.size()) return;
    if (!skill) skill = getSkill(NO_SKILL_ID);
    whichSkillsArray[slotNum] = std::move(skill);
}

std::vector<SkillPtr> SkillSystem::setupActiveSkills(std::string_view talentTree, bool inMeleeRange) {
    // Must come before the walk below, because it removes and adds entries in skillsArray.
    getSkillsFromItems();
    std::vector<SkillPtr> cells(activeSkillCells);
    const SkillPtr noSkill = getSkill(NO_SKILL_ID);
    // The twelve cells share one placeholder record, so a change made through one of them would
    // show in all.
    for (std::size_t i = 0; i < 12; ++i) cells[i] = noSkill;

    auto* owner = myGladiatorObject;
    const InventorySystem* inv = owner ? owner->myInventory.get() : nullptr;
    const bool ranged = inv && inv->hasRangedWeaponEquipped();
    const bool shield = inv && inv->hasShieldEquipped();
    std::size_t counter = 0;
    for (const auto& skill : skillsArray) {
        // Item skills take consecutive cells from 1. The area is checked before counting, so an
        // item that does not fit the area leaves no gap.
        if (talentTree == USE_ITEMS && skill->item) {
            if (checkSkillAreaMatches(*skill)) addActiveSkill(skill, ++counter, cells);
            continue;
        }
        if (!isInTalentTree(*skill, talentTree)) continue;
        // Counted before the range and shield checks, so a skill keeps its cell when it cannot be
        // used. With a melee, a ranged and an "any" skill, in melee range without a ranged weapon,
        // cells 1 and 3 are filled and cell 2 keeps the placeholder. Universal skills ignore the
        // count and use their own buttonSlot, with negatives raised to 0.
        ++counter;
        const std::size_t cell =
            skill->talentTree == UNIVERSAL ? static_cast<std::size_t>(std::max<std::int64_t>(0, skill->buttonSlot))
                                           : counter;
        // The holy skills are left out here because the block after the loop picks one of them by
        // alignment. The test relies on their ids lying together between these two constants.
        if (skill->ID >= S::HOLY_HEAL && skill->ID <= S::UNHOLY_SMITE) continue;
        if (skill->ID == S::SHIELD_BLOCK && !shield) continue;
        const std::string& range = skill->skillRange;
        bool place = false;
        if (range == "any" || range == "meleeAndRanged" || skill->uniqueSkill) {
            place = true;
        } else if (range == "ranged") {
            place = !inMeleeRange && ranged;
        } else {
            // Any other range counts as melee, which needs the enemy close and no ranged weapon in
            // hand.
            place = inMeleeRange && !ranged;
        }
        if (place) addActiveSkill(skill, cell, cells);
    }

    // The holy slot follows the two alignments while a battle runs.
    if (RecordContext::inCombat() && owner && !owner->checkIsAutomaton()) {
        const GladiatorObject* enemy = nullptr;
        if (auto* g = RecordContext::game()) {
            // The player and the team mate face the enemy record; any other fighter faces the
            // player. A missing enemy counts as good below.
            const bool playerSide = owner == g->myGladiatorObject.get() ||
                                    owner == g->teamMateMyGladiatorObject.get();
            enemy = playerSide ? g->enemyGladiatorObject.get() : g->myGladiatorObject.get();
        }
        const bool enemyGood = !enemy || enemy->checkIsGood();
        // Like alignments give a heal and unlike ones a smite: good against good is HOLY_HEAL,
        // good against evil HOLY_SMITE, evil against good UNHOLY_SMITE and evil against evil
        // UNHOLY_HEAL.
        std::int64_t holy = owner->checkIsGood() ? (enemyGood ? S::HOLY_HEAL : S::HOLY_SMITE)
                                                 : (enemyGood ? S::UNHOLY_SMITE : S::UNHOLY_HEAL);
        // getSkill falls back to the table, so the fighter need not own the holy skill to have it
        // in this cell.
        if (auto s = getSkill(holy)) cells[9] = s;
    }
    return cells;
}

// Starts the cooldown on the owned record, less the talent reductions. A skill that is not owned,
// or whose cooldownMax is 0 or less, is left alone.
void SkillSystem::triggerCooldown(std::int64_t skillID) {
    for (const auto& s : skillsArray) {
        if (s->ID != skillID || s->cooldownMax <= 0) continue;
        double cd = static_cast<double>(s->cooldownMax);
        if (auto* owner = myGladiatorObject) {
            cd -= owner->getTalentAmount(T::CPU_BOOST).first;
            if (skillID == S::THROW_WEAPON) cd -= owner->getTalentAmount(T::ARE_YOU_NOT_ENTERTAINED).first;
            if (s->element != "physical" && s->element != "sonic") {
                cd -= owner->getTalentAmount(T::ATOMIC_ESSENCE).first;
            }
        }
        // The fraction is cut off, then the result is held to 1..9. A cooldownMax of 5 less 1.5
        // gives 3; 4 less 6 gives 1, so talents cannot remove a cooldown entirely; 12 with no
        // reduction gives 9.
        s->cooldown = std::clamp(static_cast<std::int64_t>(cd), std::int64_t{1}, std::int64_t{9});
        return;
    }
}

void SkillSystem::resetCooldowns() {
    for (const auto& s : skillsArray) s->cooldown = 0;
}

// One tick for each owned skill: 3 becomes 2, 1 becomes 0 and 0 stays. A value above 9 is first
// brought down to 9, so 12 becomes 8.
void SkillSystem::updateCooldowns() {
    for (const auto& s : skillsArray) {
        s->cooldown = s->cooldown > 0 ? std::clamp<std::int64_t>(s->cooldown, 1, 9) - 1 : 0;
    }
}

// Appends rather than replaces, so it relies on the bar having been emptied when exactly twelve
// entries are wanted.
void SkillSystem::setupBattleBars() { battleBarArray1.insert(battleBarArray1.end(), 12, NO_SKILL_ID); }

void SkillSystem::cutBattleBar() {
    if (battleBarArray1.size() > maxBattleBarEntries) battleBarArray1.resize(maxBattleBarEntries);
}

std::vector<SkillPtr> SkillSystem::makeArrayFromBattleBar() {
    cutBattleBar();
    std::vector<SkillPtr> out;
    // Entry 1 belongs to button 2. The number advances for empty and unknown entries as well, so a
    // skill in the third entry gets button 4 even when the first two are empty.
    std::int64_t button = 2;
    for (std::int64_t id : battleBarArray1) {
        const std::int64_t slot = button++;
        if (id == NO_SKILL_ID) continue;
        auto row = retrieveSkillFromData(id);
        if (!row) continue;
        auto skill = std::make_shared<Skill>(*row);
        skill->buttonSlot = slot;
        // The record is new, so the running cooldown has to be copied from the owned skill. It is
        // a snapshot: a later triggerCooldown does not change the records returned here.
        skill->cooldown = checkSkillCooldown(id);
        out.push_back(std::move(skill));
    }
    return out;
}

bool SkillSystem::checkBattleBarHasSkill(std::int64_t skillID) const {
    return std::find(battleBarArray1.begin(), battleBarArray1.end(), skillID) != battleBarArray1.end();
}

// Here pos counts from 0, unlike addSkillToBattleBar, which counts from 1. Past the end reads as
// an empty entry.
std::int64_t SkillSystem::getSkillAtBattleBarSlot(std::size_t pos) const {
    return pos < battleBarArray1.size() ? battleBarArray1[pos] : NO_SKILL_ID;
}

namespace {

// The entries the ring shows, as a range of the bar list.
std::vector<std::int64_t>::const_iterator shownEnd(const std::vector<std::int64_t>& bar) {
    // Limited by the bar's real size, so a bar shorter than the shown part gives its own end and
    // not an iterator past it.
    const auto shown = static_cast<std::size_t>(SkillSystem::shownBattleBarEntries);
    return bar.begin() + static_cast<std::ptrdiff_t>(std::min(bar.size(), shown));
}

}  // namespace

std::int64_t SkillSystem::checkFreeBattleBarSlot() const {
    auto it = std::find(battleBarArray1.cbegin(), shownEnd(battleBarArray1), NO_SKILL_ID);
    return it == shownEnd(battleBarArray1) ? 1 : (it - battleBarArray1.cbegin()) + 1;
}

// The position is checked before anything is removed, which is what keeps the bar unchanged on
// failure. Removing the skill next prevents a second copy and may free the very entry that the
// search then finds. With a position given, the skill that stood there drops off the bar.
bool SkillSystem::addSkillToBattleBar(std::int64_t skillID, std::optional<std::int64_t> pos) {
    const auto entries = std::min(static_cast<std::int64_t>(battleBarArray1.size()), shownBattleBarEntries);
    if (pos && (*pos < 1 || *pos > entries)) return false;
    removeSkillFromBattleBar(skillID);
    if (!pos) {
        auto it = std::find(battleBarArray1.cbegin(), shownEnd(battleBarArray1), NO_SKILL_ID);
        if (it != shownEnd(battleBarArray1)) battleBarArray1[static_cast<std::size_t>(it - battleBarArray1.cbegin())] = skillID;
    } else {
        battleBarArray1[static_cast<std::size_t>(*pos - 1)] = skillID;
    }
    return true;
}

// Empties the entry instead of erasing it, so the skills after it keep their buttons.
void SkillSystem::removeSkillFromBattleBar(std::int64_t skillID) {
    auto it = std::find(battleBarArray1.begin(), battleBarArray1.end(), skillID);
    if (it != battleBarArray1.end()) *it = NO_SKILL_ID;
}

// Runs once per npcSkillsAdded flag. Universal skills go on the bar only when unique, and skills
// with an itemID of 1 or more stay off. Once the shown entries are full, further skills are left
// off without an error.
void SkillSystem::doNPCAddSkillsToBattleBar() {
    if (npcSkillsAdded) return;
    const auto owned = skillsArray;
    for (const auto& s : owned) {
        if ((s->talentTree != UNIVERSAL || s->uniqueSkill) && s->itemID < 1) addSkillToBattleBar(s->ID);
    }
    npcSkillsAdded = true;
}

// Candidates come from this system's own list, while weapon and usability are judged on gObj, or
// on the owner when gObj is null. "any" on either side matches, and skills still cooling down are
// left out. Null means that no skill was chosen.
SkillPtr SkillSystem::chooseCombatSkills(std::string_view skillMechanic, std::string_view skillRange,
                                         GladiatorObject* gObj, GladiatorObject* /*enemy*/,
                                         std::int64_t sNum) {
    GladiatorObject* self = gObj ? gObj : myGladiatorObject;
    const bool sonicWeapon = self && self->myInventory && self->myInventory->hasSonicWeaponEquipped();
    std::vector<SkillPtr> candidates;
    for (const auto& s : skillsArray) {
        if (s->ID == S::SURRENDER || (s->ID >= 1300 && s->ID <= 1399)) continue;
        if (s->talentTree == UNIVERSAL || s->talentTree == USE_ITEMS) continue;
        const bool mechanicOk =
            skillMechanic == "any" || s->skillMechanic == "any" || s->skillMechanic == skillMechanic;
        const bool rangeOk = skillRange == "any" || s->skillRange == "any" ||
                             s->skillRange == "meleeAndRanged" || s->skillRange == skillRange;
        if (!mechanicOk || !rangeOk || checkSkillCooldown(s->ID) != 0) continue;
        // The skills between these two ids can be played only with a sonic weapon equipped.
        if (s->ID >= S::POWER_CHORD && s->ID <= S::REQUIEM_OF_STORMS && !sonicWeapon) continue;
        candidates.push_back(s);
    }
    if (!self) return nullptr;
    if (skillMechanic == "damage") {
        // Damage skills are tried in random order and the first usable one is returned; sNum plays
        // no part.
        engine::rng().shuffle(std::span<SkillPtr>(candidates));
        for (std::size_t i = 0; i + 1 < candidates.size(); ++i) {
            SkillPtr owned = getSkill(candidates[i]->ID);
            if (owned && TomeOfSkills::checkSkillUsable(*owned, *self)) return owned;
        }
        return nullptr;
    }
    if (candidates.size() < 2) return nullptr;
    const auto last = static_cast<std::int64_t>(candidates.size()) - 1;
    // sNum is an index counted from 0 and held to the list: with three candidates, 7 picks the
    // last and -1 the first. If that pick is not usable the answer is null, and no other candidate
    // is tried.
    const auto index = static_cast<std::size_t>(std::clamp<std::int64_t>(sNum, 0, last));
    SkillPtr pick = candidates[index];
    return TomeOfSkills::checkSkillUsable(*pick, *self) ? pick : nullptr;
}

// Unless allowUniversal is set, common universal skills and item skills are hidden, and in single
// player the player's own list shows only what is on the bar. With it set, none of these filters
// apply.
std::string SkillSystem::getSkillsSummary(bool allowUniversal) const {
    std::string text = RecordContext::tr("SKILLS") + "\n------------\n";
    const auto* owner = myGladiatorObject;
    const bool playerOwnBar = owner && owner->isPlayer && !RecordContext::isMultiplayer();
    bool any = false;
    for (const auto& s : skillsArray) {
        if (!allowUniversal) {
            if (s->talentTree == UNIVERSAL && !s->uniqueSkill) continue;
            if (s->itemID >= 1) continue;
            if (playerOwnBar && !checkBattleBarHasSkill(s->ID)) continue;
        }
        text += RecordContext::tr(engine::utf8::asciiUpper(s->skillName)) + "\n";
        any = true;
    }
    if (!any) text += RecordContext::tr("NONE") + "\n";
    return text;
}

// Writes the skills keyed by id and then the bar, into the caller's object, which is returned. The
// bar is cut to its maximum length first, which is why saving is not const.
engine::Json& SkillSystem::saveData(engine::Json& data) {
    engine::Json skills = engine::Json::object();
    for (const auto& s : skillsArray) {
        engine::Json entry = engine::Json::object();
        skillEntrySlots().save(SkillEntry{s->ID, s->ID, s->itemID}, entry);
        skills[std::to_string(s->ID)] = std::move(entry);
    }
    data["skillsData"] = std::move(skills);
    cutBattleBar();
    engine::Json bar = engine::Json::object();
    battleBarSlots().save(*this, bar);
    data["battleBarData"] = std::move(bar);
    return data;
}

void SkillSystem::loadData(const engine::Json& data, const engine::Json& battleBarData,
                           GladiatorObject* gObject) {
    myGladiatorObject = gObject;
    // Gives the fighter its basic and species skills and sets the table, which both addSkill and
    // the bar check need before any stored id can be resolved.
    clearSkills(gObject);
    const std::vector<int> granted = grantedClassSkills(gObject);
    const LoadGuard guard("skillsData");
    if (data.is_object()) {
        for (const auto& [key, stored] : data.items()) {
            SkillEntry entry;
            if (stored.is_object()) skillEntrySlots().load(entry, stored, guard);
            // skillID wins and ID is the fallback: an entry holding only ID 1105 leaves skillID at
            // 0 and loads 1105.
            const std::int64_t id = entry.skillID != 0 ? entry.skillID : entry.ID;
            if (id <= 0) {
                guard.warn(key, "names no skill; skipped");
                continue;
            }
            if (RecordContext::isMultiplayer() && id == S::SURRENDER) continue;
            // Ids 1200 to 1400, both included, are not taken from the save. Those granted by
            // setupSkills are already in the list, and getSkillsFromItems adds those of carried
            // items.
            if (id >= 1200 && id <= 1400) continue;
            if (isForeignClassSkill(id, granted)) continue;
            // Skills that setupSkills has already added are stored in the save as well; addSkill
            // ignores these repeats.
            addSkill(id);
        }
    } else if (!data.is_null()) {
        guard.warn("skillsData", "is not a dictionary; no skills restored");
    }

    // The number is only ever written by the slots table, so it is set here for each load.
    currentBattleBarNumber = 1;
    const LoadGuard barGuard("battleBarData");
    if (battleBarData.is_object()) {
        battleBarSlots().load(*this, battleBarData, barGuard);
    } else if (!battleBarData.is_null()) {
        barGuard.warn("battleBarData", "is not a dictionary; the bar stays empty");
    }
}

}  // namespace game
