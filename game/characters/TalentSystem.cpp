#include "game/characters/TalentSystem.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/LoadGuard.h"
#include "game/characters/RecordContext.h"
#include "game/tomes/TomeOfCharacterClasses.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace game {

using engine::asString;
using engine::asWhole;
using engine::member;

namespace {

// The table row of a talent id: by its key first, then by the id column.
engine::Json* findRow(engine::Json* table, std::int64_t id) {
    if (!table || !table->is_object()) return nullptr;
    auto it = table->find(std::to_string(id));
    if (it != table->end() && it->is_object() && asWhole(member(*it, "ID"), id) == id) return &*it;
    for (auto& row : *table) {
        if (row.is_object() && asWhole(member(row, "ID"), -1) == id) return &row;
    }
    return nullptr;
}

}  // namespace

void TalentSystem::setupTalents(GladiatorObject* owner) {
    myGladiatorObject = owner;
    talentsData = RecordContext::talentsTable();
}

void TalentSystem::clearTalents() {
    originalTalentsArray.clear();
    talentsArray.clear();
    bonusTalentsArray.clear();
    if (myGladiatorObject) myGladiatorObject->addSpeciesClassBonusTalents();
}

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
    if (whichArrayName == TALENTS_ARRAY) {
        originalLevel = checkForTalent(talentID, ORIGINAL_ARRAY);
        bonusLevel = checkForTalent(talentID, BONUS_ARRAY);
    }
    if (RecordContext::isLevellingUp()) bonusLevel = 0;

    engine::Json* row = findRow(talentsData, talentID);
    if (!row) {
        engine::log("Cannot find talent ID " + std::to_string(talentID));
        return;
    }
    // The table keeps its drawback marks as true-or-false from here on.
    if (!member(*row, "isVirtue").is_boolean()) (*row)["isVirtue"] = true;
    Talent talent(*row);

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

void TalentSystem::removeTalent(std::int64_t talentID, std::int64_t amt,
                                std::vector<Talent>& whichArray) {
    for (auto it = whichArray.begin(); it != whichArray.end(); ++it) {
        if (it->ID != talentID || it->currentLevel <= 0) continue;
        it->currentLevel -= amt;
        if (it->currentLevel <= 0) {
            it->currentLevel = 0;
            whichArray.erase(it);
        }
        return;
    }
}

std::int64_t TalentSystem::checkForTalent(std::int64_t talentID, int whichArrayName) {
    std::vector<Talent>* arr = getTalArray(whichArrayName);
    if (!arr) return 0;
    for (Talent& t : *arr) {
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
    bonusTalentsArray.clear();
    addTalents(originalTalentsArray, TALENTS_ARRAY);
}

void TalentSystem::combineOriginalAndBonusTalents() {
    talentsArray.clear();
    addTalents(originalTalentsArray, TALENTS_ARRAY);
    addTalents(bonusTalentsArray, TALENTS_ARRAY);
}

Talent* TalentSystem::getTalent(std::int64_t talentID) {
    for (Talent& t : talentsArray) {
        if (t.ID == talentID) return &t;
    }
    return nullptr;
}

std::vector<engine::Json> TalentSystem::getTalents(std::string_view currentTree, bool mySkillsOnly) {
    std::vector<engine::Json> rows;
    if (!talentsData || !talentsData->is_object()) return rows;
    for (const auto& row : *talentsData) {
        if (asString(member(row, "talentTree")) != currentTree) continue;
        if (mySkillsOnly && checkForTalent(asWhole(member(row, "ID"))) <= 0) continue;
        rows.push_back(row);
    }
    return rows;
}

std::optional<engine::Json> TalentSystem::retrieveTalentFromData(std::int64_t talentID,
                                                                 std::string_view tree) const {
    if (!talentsData || !talentsData->is_object()) return std::nullopt;
    for (const auto& row : *talentsData) {
        if (asWhole(member(row, "ID"), -1) != talentID) continue;
        if (!tree.empty() && asString(member(row, "talentTree")) != tree) continue;
        return row;
    }
    return std::nullopt;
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
    for (const Talent& t : originalTalentsArray) t.saveData(section);
    data["talentsData"] = std::move(section);
    return data;
}

void TalentSystem::loadData(const engine::Json& data, bool fromServer) {
    clearTalents();
    setupTalents(myGladiatorObject);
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
        std::int64_t id = 0;
        std::int64_t level = 0;
        guard.whole(member(entry, "talentID"), "talentID", id, 0, 99999);
        guard.whole(member(entry, "currentLevel"), "currentLevel", level, 0, 100);
        if (id >= 1100 &&
            std::find(subclassTalents.begin(), subclassTalents.end(), id) == subclassTalents.end()) {
            continue;
        }
        addTalent(id, level, ORIGINAL_ARRAY);
    }
}

}  // namespace game
