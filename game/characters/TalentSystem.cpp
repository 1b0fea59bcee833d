/*
 * Keeps a gladiator's talent levels in three lists and moves them to and from JSON. The combined
 * list is derived from the other two by addTalent, so it has to be rebuilt with
 * combineOriginalAndBonusTalents or resetToOriginalTalents after either of them changes.
 * setupTalents must have bound the talents table before a talent is added, because addTalent
 * builds each entry from its table row.
 */
#include "game/characters/TalentSystem.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/LoadGuard.h"
#include "game/characters/RecordContext.h"
#include "game/globals/SaveSlots.h"
#include "game/tomes/TomeOfCharacterClasses.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace game {

using engine::member;

namespace {

// A held original talent's save entry: keyed and named by the talent's id; the plain ID is
// written for older readers and not read back.
struct TalentEntry {
    std::int64_t ID = 0;
    std::int64_t talentID = 0;
    std::int64_t currentLevel = 0;
};

const SaveSlots<TalentEntry>& talentEntrySlots() {
    using E = TalentEntry;
    static const SaveSlots<TalentEntry> table = {
        {"ID", &E::ID, slots::Whole{}, slots::Way::SAVE_ONLY},
        {"talentID", &E::talentID, slots::Whole{0, 99999}},
        {"currentLevel", &E::currentLevel, slots::Whole{0, 100}},
    };
    return table;
}

}  // namespace

void TalentSystem::setupTalents(GladiatorObject* owner) {
    myGladiatorObject = owner;
    talentsData = RecordContext::talentsTable();
}

// With an owner set, its species and class talents are asked for again right after the wipe, so
// the lists need not end up empty.
void TalentSystem::clearTalents() {
    originalTalentsArray.clear();
    talentsArray.clear();
    bonusTalentsArray.clear();
    if (myGladiatorObject) myGladiatorObject->addSpeciesClassBonusTalents();
}

// A number outside the three names gives null, which addTalent takes as nothing to do and
// checkForTalent as level 0.
std::vector<Talent>* TalentSystem::getTalArray(int whichArrayName) {
    switch (whichArrayName) {
        case ORIGINAL_ARRAY: return &originalTalentsArray;
        case BONUS_ARRAY: return &bonusTalentsArray;
        case TALENTS_ARRAY: return &talentsArray;
        default: return nullptr;
    }
}

void TalentSystem::addTalent(std::int64_t talentID, std::int64_t currentLevel, int whichArrayName) {
    std::vector<Talent>* target = getTalArray(whichArrayName);
    if (!target) return;
    std::int64_t originalLevel = 0;
    std::int64_t bonusLevel = 0;
    // The combined level is worked out from the other two lists and the currentLevel argument is
    // ignored: original 2 and bonus 1 store 3. Both lists must therefore be filled first.
    if (whichArrayName == TALENTS_ARRAY) {
        originalLevel = checkForTalent(talentID, ORIGINAL_ARRAY);
        bonusLevel = checkForTalent(talentID, BONUS_ARRAY);
    }
    // While levelling up, the combined level is the original level alone, so 2 and 1 give 2.
    if (RecordContext::isLevellingUp()) bonusLevel = 0;

    const TalentRow* row = talentsData ? talentsData->find(talentID) : nullptr;
    if (!row) {
        engine::log("Cannot find talent ID " + std::to_string(talentID));
        return;
    }
    Talent talent(*row);

    // A talent already in the list is changed in place. An original takes the new level (1 then 2
    // leaves 2), while a bonus adds it (1 then 2 makes 3), so several sources can raise one
    // talent.
    if (!target->empty() && whichArrayName != TALENTS_ARRAY) {
        for (Talent& t : *target) {
            if (t.talentID != talentID) continue;
            if (whichArrayName == ORIGINAL_ARRAY) {
                t.currentLevel = currentLevel;
            } else {
                t.currentLevel += currentLevel;
            }
            return;
        }
    }
    talent.currentLevel =
        whichArrayName == TALENTS_ARRAY ? originalLevel + bonusLevel : currentLevel;
    target->push_back(std::move(talent));
}

void TalentSystem::addTalents(const std::vector<Talent>& source, int whichArrayName) {
    // Copied first: the source may be the target's own array.
    const std::vector<Talent> copy = source;
    for (const Talent& t : copy) addTalent(t.talentID, t.currentLevel, whichArrayName);
}

// Lowers the first matching entry that still has a level: 3 less 1 stays as 2, while 1 less 2
// leaves the list. Only the list passed in changes.
void TalentSystem::removeTalent(std::int64_t talentID, std::int64_t amt,
                                std::vector<Talent>& whichArray) {
    for (auto it = whichArray.begin(); it != whichArray.end(); ++it) {
        if (it->ID != talentID || it->currentLevel <= 0) continue;
        it->currentLevel -= amt;
        if (it->currentLevel <= 0) {
            it->currentLevel = 0;
            // The erase invalidates the iterator, so the loop must not go on after it.
            whichArray.erase(it);
        }
        return;
    }
}

std::int64_t TalentSystem::checkForTalent(std::int64_t talentID, int whichArrayName) {
    std::vector<Talent>* arr = getTalArray(whichArrayName);
    if (!arr) return 0;
    for (Talent& t : *arr) {
        // Entries are capped as the search passes them, which is why this method is not const.
        // With a maximum of 3, original 3 plus bonus 2 is stored as 5 and read back as 3.
        if (t.currentLevel > t.maxLevel) t.currentLevel = t.maxLevel;
        if (t.ID == talentID) return t.currentLevel;
    }
    return 0;
}

std::int64_t TalentSystem::checkTalentPointsAssigned(std::string_view tree) const {
    std::int64_t sum = 0;
    for (const Talent& t : originalTalentsArray) {
        if (t.talentTree == tree) sum += t.currentLevel;
    }
    return sum;
}

void TalentSystem::resetToOriginalTalents() {
    talentsArray.clear();
    // Bonuses go before the copy, since addTalent would otherwise count their levels into the
    // combined ones.
    bonusTalentsArray.clear();
    addTalents(originalTalentsArray, TALENTS_ARRAY);
}

void TalentSystem::combineOriginalAndBonusTalents() {
    talentsArray.clear();
    addTalents(originalTalentsArray, TALENTS_ARRAY);
    addTalents(bonusTalentsArray, TALENTS_ARRAY);
}

// The pointer aims into talentsArray, so adding, removing or rebuilding there can leave it
// dangling.
Talent* TalentSystem::getTalent(std::int64_t talentID) {
    for (Talent& t : talentsArray) {
        if (t.ID == talentID) return &t;
    }
    return nullptr;
}

std::vector<TalentRow> TalentSystem::getTalents(std::string_view currentTree, bool mySkillsOnly) {
    std::vector<TalentRow> rows;
    if (!talentsData) return rows;
    for (const TalentRow& row : *talentsData) {
        if (row.talentTree != currentTree) continue;
        // Held means a combined level above 0, so talents that come only from bonuses count too.
        if (mySkillsOnly && checkForTalent(row.ID) <= 0) continue;
        rows.push_back(row);
    }
    return rows;
}

std::optional<TalentRow> TalentSystem::retrieveTalentFromData(std::int64_t talentID,
                                                              std::string_view tree) const {
    const TalentRow* row = talentsData ? talentsData->find(talentID) : nullptr;
    if (!row || (!tree.empty() && row->talentTree != tree)) return std::nullopt;
    return *row;
}

std::string TalentSystem::getTalentsSummary(bool allowLineBreaks) const {
    std::string text = RecordContext::tr("TALENTS");
    text += allowLineBreaks ? "\n------------\n" : " : ";
    for (const Talent& t : talentsArray) {
        text += RecordContext::tr(t.talentName);
        if (allowLineBreaks) {
            text += t.currentLevel > 1 ? " [" + std::to_string(t.currentLevel) + "]\n" : "\n";
        } else {
            text += "[lv " + std::to_string(t.currentLevel) + "] , ";
        }
    }
    if (talentsArray.empty()) text += RecordContext::tr("NONE") + "\n";
    return text;
}

engine::Json& TalentSystem::saveData(engine::Json& data) const {
    engine::Json section = engine::Json::object();
    for (const Talent& t : originalTalentsArray) {
        engine::Json entry = engine::Json::object();
        talentEntrySlots().save(TalentEntry{t.ID, t.ID, t.currentLevel}, entry);
        section[std::to_string(t.talentID)] = std::move(entry);
    }
    data["talentsData"] = std::move(section);
    return data;
}

void TalentSystem::loadData(const engine::Json& data, bool fromServer) {
    clearTalents();
    setupTalents(myGladiatorObject);
    // Server data holds the entries under "talentsData"; otherwise data is already that section.
    const engine::Json& section = fromServer ? member(data, "talentsData") : data;
    if (!section.is_object()) {
        if (!section.is_null()) engine::log("talentsData: not a dictionary; no talents restored");
        return;
    }
    std::vector<int> subclassTalents;
    if (myGladiatorObject) {
        subclassTalents = TomeOfCharacterClasses::getCharacterClassBonuses(
                              myGladiatorObject->characterClassName,
                              myGladiatorObject->characterSubClassName.value_or(""))
                              .subclassTalents;
    }
    const LoadGuard guard("talentsData");
    for (const auto& [key, entry] : section.items()) {
        if (!entry.is_object()) {
            guard.warn(key, "is not a talent entry; skipped");
            continue;
        }
        TalentEntry saved;
        talentEntrySlots().load(saved, entry, guard);
        const std::int64_t id = saved.talentID;
        const std::int64_t level = saved.currentLevel;
        // Ids from 1100 up come back only if the current class and subclass grant them, so one
        // saved under another subclass is dropped. Without an owner the list is empty and all such
        // ids are dropped.
        if (id >= 1100 &&
            std::find(subclassTalents.begin(), subclassTalents.end(), id) == subclassTalents.end()) {
            continue;
        }
        // The id comes from the entry and not from its key, and the saved level replaces one
        // already held.
        addTalent(id, level, ORIGINAL_ARRAY);
    }
}

}  // namespace game
