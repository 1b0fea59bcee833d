// The dungeon backpack and the gear a computer opponent is given.

#include "game/characters/InventorySystem.h"

#include "game/characters/InventorySystemParts.h"
#include "game/utils/DecimalRounding.h"

#include <algorithm>
#include <cmath>

namespace game {

// --- dungeon backpack ---

void InventorySystem::addDungeonItem(std::int64_t itemID) { dungeonItems.push_back(itemID); }

// Erases the first match alone, so an ID held twice needs two calls to vanish. An ID that is not
// held changes nothing.
void InventorySystem::removeDungeonItem(std::int64_t itemID) {
    auto it = std::find(dungeonItems.begin(), dungeonItems.end(), itemID);
    if (it != dungeonItems.end()) dungeonItems.erase(it);
}

bool InventorySystem::hasDungeonItem(std::int64_t itemID) const {
    return std::find(dungeonItems.begin(), dungeonItems.end(), itemID) != dungeonItems.end();
}

// addDungeonItem does not test this limit itself, so a caller that wants it kept must ask here
// first.
bool InventorySystem::checkDungeonBackpackFull() const {
    return static_cast<std::int64_t>(dungeonItems.size()) >= maxDungeonItems;
}

// --- computer-opponent gear ---

void InventorySystem::setNPCArmour() {
    if (!invOwner) return;
    GladiatorObject& o = *invOwner;
    // An automaton gets no armour from this block but still goes through the two calls at the end.
    if (!o.checkIsAutomaton()) {
        const std::int64_t level = o.characterLevel;
        std::int64_t cap = 0;
        if (RC::isMultiplayer()) {
            cap = level <= 5 ? 2 : level <= 10 ? 3 : static_cast<std::int64_t>(decimalTrunc((level - 1) * 0.4));
        } else {
            // Level 10 gives trunc(9 * 0.8) = 7 here, and trunc(1 * 0.8) = 0 at level 2, so levels
            // 1 and 2 skip the armour draws. In multiplayer level 10 gives 3 and level 11 gives
            // trunc(10 * 0.4) = 4.
            cap = static_cast<std::int64_t>(decimalTrunc((level - 1) * 0.8));
        }
        if (cap > 0) {
            // Drawn once and shared by the later tests against level, so those pass or fail
            // together. Level 1 never passes them; from level 11 on they always pass.
            const std::int64_t c = RC::randomBetween(1, 10);
            std::int64_t count = 0;
            const std::int64_t sets = TomeOfArtefacts::maxArmourSets;
            if (count <= cap && c < level && canWearHelmet() && attemptAddItem(1001, 1001 + sets)) ++cap;
            if (count <= cap && attemptAddItem(2001, 2001 + sets)) ++count;
            for (std::int64_t first : {3001, 4001, 5001, 6001}) {
                if (count <= cap && c < level && attemptAddItem(first, first + sets)) ++count;
            }
            if (count <= cap && RC::coinFlip(0.33) && c < level && attemptAddItem(7001, 7001 + sets)) ++count;
            if (RC::coinFlip(0.125)) attemptAddItem(8001, 8005);
        }
    }
    // Must follow the draws above, because it works on armour that is already worn.
    doMagicArmour();
    setNPCWeapon();
}

// Picks a weapon kind r, then draws an item from that kind's ID range. A main-hand call that finds
// nothing calls itself again with fresh draws. weaponSearchExhausted counts the calls and ends
// that recursion once it passes 80. An alt-hand call never repeats.
void InventorySystem::setNPCWeapon(bool altHand) {
    if (!invOwner) return;
    GladiatorObject& o = *invOwner;
    weaponSearchExhausted += 1;
    auto holds = [&](std::int64_t t) { return o.myTalents && o.myTalents->checkForTalent(t) > 0; };
    using T = TomeOfTalents::talents;
    // Only the first mastery held counts; when its chance fails the kind is drawn below.
    int r = 0;
    if (holds(T::SWORD_MASTERY)) {
        if (RC::coinFlip(0.8)) r = 1;
    } else if (holds(T::AXE_MASTERY)) {
        if (RC::coinFlip(0.8)) r = 2;
    } else if (holds(T::POLEARM_MASTERY)) {
        r = 3;
    } else if (holds(T::CLUB_MASTERY)) {
        if (RC::coinFlip(0.8)) r = 4;
    } else if (holds(T::BOW_MASTERY) && !o.checkIsAutomaton()) {
        // Of 100 draws about 70 give 5, 15 give 6 and 15 leave r at 0 for the general draw.
        if (RC::coinFlip(0.7)) {
            r = 5;
        } else if (RC::coinFlip(0.5)) {
            r = 6;
        }
    } else if (holds(T::GUN_MASTERY) || o.checkIsAutomaton()) {
        // An automaton with bow mastery lands here too, since the branch before it turns
        // automatons away.
        if (RC::coinFlip(0.25)) r = 6;
    } else if (holds(T::SONIC_MASTERY)) {
        if (RC::coinFlip(0.23)) r = 7;
    }
    // Runs after the mastery draw so that it can replace its result: 0.6 * 0.4, about 24 in 100,
    // end as kind 7.
    if (o.characterClassName == "BARD" && !altHand && RC::coinFlip(0.6)) {
        o.addBardSkills();
        if (RC::coinFlip(0.4)) r = 7;
    }
    // Kinds 6 and 7 cannot come from this draw; they need a mastery, an automaton or the bard's
    // chance above.
    if (r == 0) {
        if (RC::coinFlip(0.8)) {
            r = static_cast<int>(RC::randomBetween(1, 4));
        } else if (RC::coinFlip(0.5)) {
            r = 5;
        } else {
            r = static_cast<int>(RC::randomBetween(1, 5));
        }
    }
    // Kinds 5 to 7 are not used in the alt hand and are swapped for 4, 1 or 2.
    if (altHand && r > 4) r = RC::coinFlip(0.3) ? 4 : static_cast<int>(RC::randomBetween(1, 2));
    // Indexed by r, which is 1 to 7 by now; the first row only keeps the index equal to the kind.
    static constexpr std::pair<std::int64_t, std::int64_t> ranges[] = {
        {0, 0}, {10001, 10019}, {10101, 10110}, {10201, 10210}, {10301, 10314},
        {10401, 10410}, {10501, 10509}, {10601, 10606}};
    const bool found = attemptAddItem(ranges[r].first, ranges[r].second, 80, altHand);
    if (altHand) {
        doMagicWeapon();
        setNPCMiscItems();
    } else if (weaponSearchExhausted > 80) {
        // The fallback asks for one exact ID near the start of a kind's range: kind 3 with a last
        // draw of 2 gives 10001 + 200 + 2 = 10203. Kind 6 is left out of the list.
        static constexpr int kinds[] = {1, 2, 3, 4, 5, 7};
        const int k = kinds[RC::randomBetween(0, 5)];
        const std::int64_t id = 10001 + (k - 1) * 100 + RC::randomBetween(0, 2);
        attemptAddItem(id, id, 50);
        weaponSearchExhausted = 0;
        doMagicWeapon();
        setNPCMiscItems();
    } else if (!found) {
        setNPCWeapon(false);
    } else {
        doMagicWeapon();
        setNPCMiscItems();
    }
}

// Both paths end in setNPCMiscItems, either directly or through the alt-hand branch of
// setNPCWeapon. The shield comes off before the second weapon is drawn.
void InventorySystem::setNPCAltWeapon() {
    weaponSearchExhausted = 0;
    if (invOwner && hasOneHandWeaponEquippedOnly() && invOwner->canDualWield()) {
        unequipShield();
        setNPCWeapon(true);
    } else {
        setNPCMiscItems();
    }
}

void InventorySystem::setNPCMiscItems() {
    if (!invOwner || invOwner->characterLevel <= 5) return;
    // Level 25 gives 1 + trunc(2.5) = 3, so one to three attempts are made; a failed attempt is
    // not repeated.
    const auto upperBound = 1 + static_cast<std::int64_t>(decimalTrunc(static_cast<double>(invOwner->characterLevel) * 0.1));
    const auto picks = RC::randomBetween(1, upperBound);
    for (std::int64_t p = 0; p < picks; ++p) {
        attemptAddItem(TomeOfArtefacts::minConsumableNum, TomeOfArtefacts::maxConsumableNum(), 50);
    }
}

void InventorySystem::doMagicWeapon() {
    if (!invOwner) return;
    // One roll decides for all equipped weapons, so a pair is enchanted together or not at all.
    // Level 20 passes on 20 of 80 values, and level 80 or more always passes.
    const auto d = RC::randomBetween(1, 80);
    if (d > invOwner->characterLevel) return;
    // Walks a copy of the list, so the loop holds even if invItems changes meanwhile; the entries
    // point to the same items.
    const auto carried = invItems;
    for (const auto& i : carried) {
        if (i->itemEquipped && isWeapon(*i)) {
            TomeOfArtefacts::makeRareItem(*i, false, std::nullopt, static_cast<int>(invOwner->characterLevel));
        }
    }
}

void InventorySystem::doMagicArmour() {
    if (!invOwner) return;
    // Level 30 gives 1 + ceil(1.5) = 3, so the limit is drawn from 1 to 3.
    const auto limit = RC::randomBetween(
        1, 1 + static_cast<std::int64_t>(decimalCeil(static_cast<double>(invOwner->characterLevel) * 0.05)));
    std::int64_t enchanted = 0;
    const auto carried = invItems;
    for (const auto& i : carried) {
        // Unlike the weapons, each carried item has its own roll, and pieces early in the list use
        // up the limit first.
        const auto d = RC::randomBetween(1, 80);
        if (i->itemEquipped && isArmour(*i) && d <= invOwner->characterLevel && enchanted < limit) {
            TomeOfArtefacts::makeRareItem(*i, false, std::nullopt, static_cast<int>(invOwner->characterLevel));
            ++enchanted;
        }
    }
}

}  // namespace game
