#pragma once

// The talents of one gladiator: the original talents (class, species, subclass, learnt or drawn),
// the bonus talents of equipped enchanted items, and the combined talents every rule reads.
// Only the originals are saved.

#include "engine/core/Json.h"
#include "game/characters/Talent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GladiatorObject;

class TalentSystem {
public:
    // The numbers callers pass to name an array.
    enum talArrayTypes : int { ORIGINAL_ARRAY = 1, BONUS_ARRAY = 2, TALENTS_ARRAY = 3 };

    GladiatorObject* myGladiatorObject = nullptr;  // owner, not owned
    std::vector<Talent> originalTalentsArray;
    std::vector<Talent> talentsArray;
    std::vector<Talent> bonusTalentsArray;
    // The talents table; bound at set-up, owned by GameData.
    const RowTable<TalentRow>* talentsData = nullptr;

    void setupTalents(GladiatorObject* owner);
    void clearTalents();
    void addTalent(std::int64_t talentID, std::int64_t currentLevel,
                   int whichArrayName = ORIGINAL_ARRAY);
    void addTalents(const std::vector<Talent>& source, int whichArrayName);
    void removeTalent(std::int64_t talentID, std::int64_t amt, std::vector<Talent>& whichArray);
    // Level of the talent in the named array, capped (and stored capped) at its maximum.
    [[nodiscard]] std::int64_t checkForTalent(std::int64_t talentID,
                                              int whichArrayName = TALENTS_ARRAY);
    [[nodiscard]] std::int64_t checkTalentPointsAssigned(std::string_view tree) const;
    void resetToOriginalTalents();
    void combineOriginalAndBonusTalents();
    [[nodiscard]] Talent* getTalent(std::int64_t talentID);
    [[nodiscard]] std::vector<Talent>* getTalArray(int whichArrayName);
    // Rows of the talents table of a tree, in the table's order.
    [[nodiscard]] std::vector<TalentRow> getTalents(std::string_view currentTree,
                                                    bool mySkillsOnly = false);
    [[nodiscard]] std::optional<TalentRow> retrieveTalentFromData(
        std::int64_t talentID, std::string_view tree = {}) const;
    [[nodiscard]] std::string getTalentsSummary(bool allowLineBreaks = true) const;
    [[nodiscard]] std::size_t getTalentsArraySize() const { return talentsArray.size(); }

    engine::Json& saveData(engine::Json& data) const;
    void loadData(const engine::Json& data, bool fromServer = false);
};

}  // namespace game
