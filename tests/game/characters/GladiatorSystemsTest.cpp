// Talents, skills and the battle bar, status effects and the equipment rules.

#include "CharacterTestWorld.h"

#include "game/tomes/TomeOfCharacterClasses.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfTalents.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <optional>

namespace game::test {

using Systems = CharacterTestWorld;
using T = TomeOfTalents::talents;
using S = TomeOfSkills::skills;

// Original and bonus levels live in separate arrays with different rules: adding 4 then 2 to the
// originals leaves 2, while adding 1 twice to the bonuses gives 2.
TEST_F(Systems, TalentLevelsSetAddAndCap) {
    auto g = bareRecord();
    auto& t = *g->myTalents;
    t.addTalent(T::DUAL_WIELDING, 4);
    t.addTalent(T::DUAL_WIELDING, 2);
    EXPECT_EQ(t.checkForTalent(T::DUAL_WIELDING, TalentSystem::ORIGINAL_ARRAY), 2) << "originals are set";
    t.addTalent(T::SWORD_MASTERY, 1, TalentSystem::BONUS_ARRAY);
    t.addTalent(T::SWORD_MASTERY, 1, TalentSystem::BONUS_ARRAY);
    EXPECT_EQ(t.checkForTalent(T::SWORD_MASTERY, TalentSystem::BONUS_ARRAY), 2) << "bonuses add up";
    t.addTalent(T::SWORD_MASTERY, 1);
    // A check that names no array reads the combined levels, so they must be rebuilt after each
    // change: here 1 original plus 2 bonus makes 3.
    t.combineOriginalAndBonusTalents();
    EXPECT_EQ(t.checkForTalent(T::SWORD_MASTERY), 3);
    game->isLevellingUp = true;
    t.combineOriginalAndBonusTalents();
    EXPECT_EQ(t.checkForTalent(T::SWORD_MASTERY), 1) << "no bonus levels during the level-up night";
    game->isLevellingUp = false;

    // Written straight into the entry to get past addTalent. The last entry is SWORD_MASTERY
    // because its original level was the latest one added.
    t.originalTalentsArray.back().currentLevel = 99;
    const auto cap = t.originalTalentsArray.back().maxLevel;
    // Reading is what applies the cap: the check returns maxLevel and also writes it back over the
    // 99, so this query changes the record.
    EXPECT_EQ(t.checkForTalent(T::SWORD_MASTERY, TalentSystem::ORIGINAL_ARRAY), cap);
    EXPECT_EQ(t.originalTalentsArray.back().currentLevel, cap) << "the cap is stored";

    engine::LogCapture log;
    t.addTalent(99999, 1);
    EXPECT_TRUE(log.contains("Cannot find talent ID 99999"));
}

TEST_F(Systems, TalentLoadKeepsOnlyOwnSubclassTalent) {
    auto g = bareRecord();
    // The class has to be set before loading, since loadData decides from it which talents the
    // record may keep.
    g->setCharacterClass("KNIGHT", "CAVALIER");
    const int own = TomeOfCharacterClasses::getSubClassTalent("CAVALIER");
    const int foreign = TomeOfCharacterClasses::getSubClassTalent("THUG");
    const auto classTalent = TomeOfCharacterClasses::getCharacterClassBonuses("KNIGHT", "CAVALIER").talents.front();
    ASSERT_GT(own, 0);
    // Four entries for four rules: the own subclass talent stays, a foreign one is dropped, a
    // class talent saved at 3 comes back at 1, and one written with reals is read as whole
    // numbers.
    engine::Json section = {
        {std::to_string(own), {{"ID", own}, {"talentID", own}, {"currentLevel", 1}}},
        {std::to_string(foreign), {{"ID", foreign}, {"talentID", foreign}, {"currentLevel", 1}}},
        {std::to_string(classTalent), {{"ID", classTalent}, {"talentID", classTalent}, {"currentLevel", 3}}},
        {"306", {{"ID", 306.0}, {"talentID", 306.0}, {"currentLevel", 2.0}}},
    };
    g->myTalents->loadData(engine::Json{{"talentsData", section}}, true);
    auto& t = *g->myTalents;
    EXPECT_GT(t.checkForTalent(own, TalentSystem::ORIGINAL_ARRAY), 0);
    EXPECT_EQ(t.checkForTalent(foreign, TalentSystem::ORIGINAL_ARRAY), 0);
    EXPECT_EQ(t.checkForTalent(classTalent, TalentSystem::ORIGINAL_ARRAY), 1) << "class talents stay at 1";
    EXPECT_EQ(t.checkForTalent(306, TalentSystem::ORIGINAL_ARRAY), 2) << "reals from the server read as wholes";
}

TEST_F(Systems, SkillBarAndCooldowns) {
    auto g = bareRecord();
    auto& s = *g->mySkills;
    EXPECT_EQ(s.battleBarArray1.size(), 12u);
    EXPECT_GE(s.skillsArray.size(), 10u);
    // Called twice to show that a repeated setup doesn't lengthen the bar: it grows from 12 to 36
    // entries once and then stays there.
    s.setupSkills(g.get());
    s.setupSkills(g.get());
    EXPECT_EQ(s.battleBarArray1.size(), 36u);
    engine::Json saved = engine::Json::object();
    s.saveData(saved);
    EXPECT_EQ(saved["battleBarData"]["battleBarArray1"].size(), 36u);

    s.addSkill(S::CHARGE);
    auto charge = s.getSkill(S::CHARGE);
    struct Row { std::int64_t cooldownMax; bool cpuBoost; std::int64_t expected; };
    // The boosted row has to be last, because the talent stays on the record once added. It shows
    // that a cooldown of 1 isn't reduced to 0, while 12 without the boost is stored as 9 and 4
    // stays 4.
    const Row rows[] = {{12, false, 9}, {0, false, 0}, {4, false, 4}, {1, true, 1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.cooldownMax);
        // getSkill hands out the bar's own entry, so the maximum written here is what
        // triggerCooldown reads, and its result can be read back through the same pointer.
        charge->cooldownMax = r.cooldownMax;
        charge->cooldown = 0;
        if (r.cpuBoost) {
            g->myTalents->addTalent(T::CPU_BOOST, 1);
            g->myTalents->combineOriginalAndBonusTalents();
        }
        s.triggerCooldown(S::CHARGE);
        EXPECT_EQ(charge->cooldown, r.expected);
    }
    s.addSkillToBattleBar(S::CHARGE);
    // Positions count from 1, so 5 means index 4. The skill already sits on the bar from the call
    // before, and asking for a new place moves it instead of adding a second copy.
    s.addSkillToBattleBar(S::CHARGE, 5);
    EXPECT_EQ(std::count(s.battleBarArray1.begin(), s.battleBarArray1.end(), S::CHARGE), 1) << "placing moves";
    EXPECT_EQ(s.battleBarArray1[4], S::CHARGE);
}

// Only entries 1 to 11 are shown on the ring (entry e at position e + 1 of twelve), so no road
// may leave a skill on entry 12 or later, where it would be on neither the bar nor the grid.
TEST_F(Systems, BattleBarFillsOnlyTheShownEntries) {
    constexpr std::int64_t NO = SkillSystem::NO_SKILL_ID;
    struct Row {
        int filledBefore;                 // entries 1..n hold other skills first
        // Without a value the bar picks the entry itself; with one, that entry is asked for by its
        // number, counted from 1.
        std::optional<std::int64_t> pos;  // where CHARGE is asked to go
        // Tells whether the request was valid, not whether the skill got a place: on a full bar
        // the call still returns true although CHARGE is left off.
        bool accepted;
        std::int64_t chargeEntry;         // 0: not on the bar
        const char* why;
    };
    const Row rows[] = {
        {0, std::nullopt, true, 1, "an empty bar takes it on entry 1"},
        {10, std::nullopt, true, 11, "entry 11 is the last shown entry"},
        {11, std::nullopt, true, 0, "all eleven shown entries full: it stays in the grid, never on entry 12"},
        {0, 11, true, 11, "entry 11 can be asked for"},
        {0, 12, false, 0, "entry 12 is refused"},
        {0, 0, false, 0, "there is no entry 0"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        auto g = bareRecord();
        auto& s = *g->mySkills;
        // The fill loop and the check of index 11 below both rely on this length, so a shorter bar
        // must stop the test here.
        ASSERT_EQ(s.battleBarArray1.size(), 12u);
        // Fillers are written directly, past the placement rules, with ids from 2000 up so that
        // none equals CHARGE.
        for (int e = 0; e < r.filledBefore; ++e) s.battleBarArray1[static_cast<std::size_t>(e)] = 2000 + e;
        EXPECT_EQ(s.addSkillToBattleBar(S::CHARGE, r.pos), r.accepted);
        const auto it = std::find(s.battleBarArray1.begin(), s.battleBarArray1.end(), S::CHARGE);
        // Turns an index into an entry number by adding 1, which leaves 0 free to mean "not on the
        // bar".
        EXPECT_EQ(it == s.battleBarArray1.end() ? 0 : (it - s.battleBarArray1.begin()) + 1, r.chargeEntry);
        EXPECT_EQ(s.battleBarArray1[11], NO) << "entry 12 stays empty";
    }

    auto g = bareRecord();
    auto& s = *g->mySkills;
    ASSERT_TRUE(s.addSkillToBattleBar(S::CHARGE, 3));
    EXPECT_FALSE(s.addSkillToBattleBar(S::CHARGE, 12));
    EXPECT_EQ(s.battleBarArray1[2], S::CHARGE) << "a refused move leaves the skill where it was";
    // Overwrites CHARGE too, so entries 1 to 11 are all taken and only 12 is empty. The answer is
    // then 1, which means that a 1 alone doesn't prove that the first entry is free.
    for (int e = 0; e < 11; ++e) s.battleBarArray1[static_cast<std::size_t>(e)] = 2000 + e;
    EXPECT_EQ(s.checkFreeBattleBarSlot(), 1) << "entry 12 is not offered as free";
}

TEST_F(Systems, ASavedSkillOnEntryTwelveLoadsIntoTheGrid) {
    auto g = bareRecord();
    g->setCharacterClass("WARRIOR", "FIGHTER");
    engine::Json skills = {{"1003", {{"ID", 1003}, {"skillID", 1003}, {"itemID", 0}}}};
    // Eleven empty entries, then the skill at index 11, which is entry 12, then one more empty
    // entry: 13 in all, a length that setupSkills wouldn't give.
    engine::Json stored = engine::Json::array();
    for (int e = 1; e <= 11; ++e) stored.push_back(SkillSystem::NO_SKILL_ID);
    stored.push_back(1003);
    stored.push_back(SkillSystem::NO_SKILL_ID);
    g->mySkills->loadData(skills, {{"currentBattleBarNumber", 1}, {"battleBarArray1", stored}}, g.get());
    auto& s = *g->mySkills;
    EXPECT_EQ(s.battleBarArray1.size(), 13u) << "the stored length is kept";
    // The two checks belong together: loading takes the skill off the hidden entry but must not
    // forget it, or the player would lose it.
    EXPECT_TRUE(s.checkForSkill(S::CHARGE)) << "still learned";
    EXPECT_FALSE(s.checkBattleBarHasSkill(S::CHARGE)) << "off the bar, so the skills grid lists it";
}

TEST_F(Systems, SkillLoadDropsSpecialsAndForeignClassSkills) {
    auto g = bareRecord();
    // Which saved skills survive depends on the class, so it is set before the load.
    g->setCharacterClass("WARRIOR", "FIGHTER");
    engine::Json skills = {
        {"1300", {{"ID", 1300}, {"skillID", 1300}, {"itemID", 0}}},
        {"1205", {{"ID", 1205}, {"skillID", 1205}, {"itemID", 0}}},
        {"1105", {{"ID", 1105}, {"skillID", 1105}, {"itemID", 0}}},
        {"1003", {{"ID", 1003}, {"skillID", 1003}, {"itemID", 0}}},
    };
    // The bar names 1105, which the class doesn't grant, and 424242, which no skill has. Both
    // entries are emptied in place, so CHARGE keeps index 1 and doesn't slide forward.
    engine::Json bar = {{"currentBattleBarNumber", 1}, {"battleBarArray1", {1105, 1003, 100, 424242}}};
    g->mySkills->loadData(skills, bar, g.get());
    auto& s = *g->mySkills;
    EXPECT_FALSE(s.checkForSkill(S::HOLY_HEAL));
    EXPECT_FALSE(s.checkForSkill(1105)) << "the class no longer grants it";
    EXPECT_TRUE(s.checkForSkill(S::CHARGE));
    EXPECT_EQ(s.battleBarArray1[0], SkillSystem::NO_SKILL_ID);
    EXPECT_EQ(s.battleBarArray1[1], S::CHARGE);
    EXPECT_EQ(s.battleBarArray1[3], SkillSystem::NO_SKILL_ID) << "an unknown id is emptied";
}

TEST_F(Systems, StatusEffectsOnlyInCombatAndRefreshRules) {
    auto g = bareRecord();
    auto& e = *g->myStatusEffects;
    int signals = 0;
    auto c = SignalManager::get().statusEffectChanged.connect([&] { ++signals; });
    // Outside combat the add is dropped without a trace: no effect is stored and no change signal
    // goes out.
    e.addStatusEffectByName("hastened", false, 1, 5);
    EXPECT_EQ(e.checkForStatusEffect("hastened"), 0) << "no effects outside a battle";
    EXPECT_EQ(signals, 0);

    game->inCombat = true;
    e.addStatusEffectByName("hastened", false, 1, 5);
    e.getStatusEffectObject("hastened")->cooldown = 2;
    // A copy, so raising its cooldown to 6 leaves the stored effect at 2 until addStatusEffect
    // merges the two.
    StatusEffect fresh = *e.getStatusEffectObject("hastened");
    fresh.cooldown = 6;
    e.addStatusEffect(fresh);
    // The refresh lifts the remaining 2 but stops at the stored maximum: 6 was offered and 5 is
    // kept, and the maximum itself doesn't grow.
    EXPECT_EQ(e.getStatusEffectObject("hastened")->cooldown, 5);
    EXPECT_EQ(e.getStatusEffectObject("hastened")->cooldownMax, 5);

    e.addStatusEffectByName("extra_defence", false, 8, 3);
    e.addStatusEffectByName("stunned", true, 1, 1);
    // Has to follow the other two effects, because nothing new is accepted once this one is
    // present.
    e.addStatusEffectByName("detonating", false, 1, 999);
    // The argument false picks the positive side, and the comparison turns the check round: it
    // passes when the call returns true. Detonating was also added as positive, yet it is still
    // found further down.
    EXPECT_FALSE(e.clearPosOrNegStatusEffect(false) == false) << "a positive one exists";
    e.updateCooldowns();
    EXPECT_EQ(e.checkForStatusEffect("stunned"), 0) << "expired";
    e.addStatusEffectByName("scared", true, 1, 3);
    EXPECT_EQ(e.checkForStatusEffect("scared"), 0) << "nothing new while detonating";
    ASSERT_NE(e.getStatusEffectObject("detonating"), nullptr);
    // Together with the update above this makes six rounds, more than the other effects were
    // given.
    for (int i = 0; i < 5; ++i) e.updateCooldowns();
    EXPECT_NE(e.getStatusEffectObject("detonating"), nullptr) << "permanent effects stay";
}

TEST_F(Systems, AutomatonImmunitiesAndFirewall) {
    // Combat must be on first, otherwise every add would be dropped and the immunity checks would
    // pass for the wrong reason.
    game->inCombat = true;
    auto bot = bareRecord();
    bot->speciesNum = TomeOfSpecies::SPECIES_AUTOMATON;
    bot->myStatusEffects->addStatusEffectByName("stunned", true, 1, 2);
    EXPECT_EQ(bot->myStatusEffects->checkForStatusEffect("stunned"), 0);
    // The tome only builds the effect, and addStatusEffect stores it as it is. Immunities are
    // applied in the by-name call on the record's own system, so code that adds directly must
    // check them itself.
    bot->myStatusEffects->addStatusEffect(TomeOfStatusEffects::addStatusEffectByName("stunned", 1, 2));
    EXPECT_EQ(bot->myStatusEffects->checkForStatusEffect("stunned"), 1) << "direct adds are not checked";

    auto wise = bareRecord();
    wise->myTalents->addTalent(T::COGNITIVE_FIREWALL, 1);
    wise->myTalents->combineOriginalAndBonusTalents();
    // The second argument marks the effect as negative. The firewall stops this one and lets the
    // positive one after it through.
    wise->myStatusEffects->addStatusEffectByName("scared", true, 1, 2);
    wise->myStatusEffects->addStatusEffectByName("hastened", false, 1, 2);
    EXPECT_EQ(wise->myStatusEffects->checkForStatusEffect("scared"), 0);
    EXPECT_EQ(wise->myStatusEffects->checkForStatusEffect("hastened"), 1);
}

TEST_F(Systems, StackingAndBackpackLimit) {
    auto g = bareRecord();
    auto& inv = *g->myInventory;
    auto potion = inv.addItemToInventoryByID(11001);
    ASSERT_TRUE(potion);
    const auto maxQty = potion->itemMaxQty;
    ASSERT_GT(maxQty, 1);
    // Adds maxQty + 1 more to the first potion. With a maximum of 10 that makes 12 in all: one
    // full stack of 10 and a newer one of 2.
    for (std::int64_t i = 1; i < maxQty + 2; ++i) inv.addItemToInventoryByID(11001);
    EXPECT_EQ(inv.invItems.size(), 2u) << "a full stack starts a new entry at the front";
    EXPECT_EQ(inv.invItems.front()->itemCurrentQty, 2);
    // True although the older stack is full, because the front entry still has room.
    EXPECT_TRUE(inv.checkUnderMaxQty(*potion)) << "the newest stack decides";

    auto h = bareRecord();
    for (int i = 0; i < 3; ++i) {
        auto item = h->myInventory->addItemToInventoryByID(1001 + i, 0, 0, false, 0, true);
        ASSERT_TRUE(item);
        // Units fill the backpack, not entries: three different items at 33 each make 99, which
        // already counts as full.
        item->itemCurrentQty = 33;
    }
    EXPECT_TRUE(h->myInventory->checkBackpackFull()) << "3 stacks of 33";
}

TEST_F(Systems, WeaponAndShieldRules) {
    auto g = bareRecord();
    // High enough that the level rule doesn't keep a weapon from being equipped, whichever row is
    // found.
    g->characterLevel = 80;
    auto& inv = *g->myInventory;
    // Returns the first matching row's ID, or 0 when none matches; the assertion below turns a 0
    // into a clear stop.
    auto find = [&](auto pred) {
        for (const ItemRow& row : game->itemData) {
            if (pred(row)) return row.ID;
        }
        return std::int64_t{0};
    };
    const auto swordID = find([](const ItemRow& r) { return r.itemWeaponType == "sword" && !r.twoHands; });
    // Bows are left out because they count as ranged and would set the other favourite.
    const auto greatID =
        find([](const ItemRow& r) { return r.itemType == "weapon" && r.twoHands && r.itemWeaponType != "bow"; });
    const auto bowID = find([](const ItemRow& r) { return r.itemWeaponType == "bow"; });
    ASSERT_TRUE(swordID && greatID && bowID);
    auto sword = inv.addItemToInventoryByID(swordID);
    auto shield = inv.addItemToInventoryByID(7001);
    ASSERT_TRUE(sword->itemEquipped && shield->itemEquipped);
    EXPECT_EQ(g->favShield, shield->itemName);

    auto great = inv.addItemToInventoryByID(greatID);
    EXPECT_TRUE(great->itemEquipped);
    EXPECT_FALSE(sword->itemEquipped) << "a two-handed weapon is held alone";
    EXPECT_FALSE(shield->itemEquipped);
    inv.equipItem(shield);
    EXPECT_TRUE(shield->itemEquipped);
    EXPECT_FALSE(great->itemEquipped) << "a shield takes the two-handed weapon off";
    EXPECT_TRUE(g->favMeleeWeapon.empty()) << "taking off the only melee weapon clears the favourites";
    EXPECT_EQ(g->favShield, shield->itemName);
    inv.equipItem(great);
    inv.unequipItem(great);
    EXPECT_TRUE(g->favMeleeWeapon.empty()) << "a two-handed weapon taken off is no favourite";
    // Puts the shield back on so that the off-hand weapon has something to displace.
    inv.equipItem(shield);

    g->myTalents->addTalent(T::DUAL_WIELDING, 1);
    inv.equipItem(sword);
    // The last argument asks for the other hand. The same sword ID is used twice, so the two
    // entries are told apart by their pointers.
    auto second = inv.addItemToInventoryByID(swordID, 0, 0, true);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->inAltHand && second->itemEquipped);
    EXPECT_FALSE(shield->itemEquipped) << "an off-hand weapon takes the shield off";
    inv.unequipItem(sword);
    EXPECT_TRUE(second->itemEquipped);
    EXPECT_FALSE(second->inAltHand) << "the off-hand weapon moves into the main hand";

    // Fills the off hand again, so the bow has to clear both hands and not just the main one.
    inv.equipItem(sword, true);
    auto bow = inv.addItemToInventoryByID(bowID);
    EXPECT_TRUE(bow->itemEquipped);
    EXPECT_FALSE(sword->itemEquipped);
    EXPECT_FALSE(second->itemEquipped);
    EXPECT_EQ(g->favRangedWeapon, bow->itemName);
    EXPECT_TRUE(g->favShield.empty());
}

TEST_F(Systems, ConfiscateShankTakesOneUnitOfEachEntry) {
    auto g = bareRecord();
    auto& inv = *g->myInventory;
    ASSERT_TRUE(game->itemData.contains(10000));
    // Builds the entries by hand and puts them at the front, since adding by ID could merge them
    // into one stack. The returned pointer is the stored item, so its quantity can be followed
    // afterwards.
    auto stackOf = [&](std::int64_t qty) {
        auto item = std::make_shared<InventoryItem>();
        item->createItem(*game->itemData.find(10000));
        item->itemCurrentQty = qty;
        inv.invItems.insert(inv.invItems.begin(), item);
        return item;
    };
    stackOf(1);
    auto newer = stackOf(2);
    // Each entry loses one unit: the stack of 1 reaches zero and is removed, and the stack of 2
    // drops to 1.
    inv.confiscateShank();
    ASSERT_EQ(inv.invItems.size(), 1u) << "the one-unit entry is gone";
    EXPECT_EQ(inv.invItems.front(), newer);
    EXPECT_EQ(newer->itemCurrentQty, 1);
    // As an arena champion the record is passed over; otherwise this call would take the last unit
    // and remove the entry.
    g->championID = 5;
    inv.confiscateShank();
    EXPECT_EQ(newer->itemCurrentQty, 1) << "arena champions keep their shanks";
}

TEST_F(Systems, ComputerWeaponFollowsOnlyTheFirstMasteryHeld) {
    // A sword master whose 0.8 chance fails draws a kind at random: the axe mastery it also
    // holds is never looked at, so axes stay rare (about 4 in 100, not 17).
    int axes = 0;
    constexpr int kRecords = 300;
    for (int i = 0; i < kRecords; ++i) {
        auto g = bareRecord();
        g->characterLevel = 80;
        g->characterClassName = "WARRIOR";
        g->myTalents->addTalent(T::SWORD_MASTERY, 1);
        g->myTalents->addTalent(T::AXE_MASTERY, 1);
        g->myTalents->combineOriginalAndBonusTalents();
        g->myInventory->setNPCWeapon();
        if (g->myInventory->getCurrentWeaponType() == "axe") ++axes;
    }
    // A margin between the two outcomes: about 4 in 100 gives some 12 axes among 300 records,
    // about 17 in 100 gives some 51, and the limit is 30.
    EXPECT_LT(axes, kRecords / 10);
}

TEST_F(Systems, LevelRuleAndAutomatonArmour) {
    auto g = bareRecord();
    g->characterLevel = 1;
    ASSERT_TRUE(game->itemData.contains(1002));
    const ItemRow row = *game->itemData.find(1002);
    // The level check below rests on this item being one level above the gladiator, so a changed
    // table stops the test here.
    ASSERT_EQ(row.itemLevel, 2);
    // A level that is too low doesn't refuse the item: it is added and returned, just not worn.
    auto helmet = g->myInventory->addItemToInventory(row, true);
    EXPECT_FALSE(helmet->itemEquipped) << "level 2 is above level 1";
    g->championID = 5;
    g->myInventory->equipItem(helmet);
    EXPECT_TRUE(helmet->itemEquipped) << "an arena champion lowers the item's level";
    // Equipping changes the item itself: its level is written down from 2 to the champion's 1.
    EXPECT_EQ(helmet->itemLevel, 1);

    auto bot = bareRecord();
    bot->speciesNum = TomeOfSpecies::SPECIES_AUTOMATON;
    // Here the add itself is refused and gives null, so a caller has to test the result before
    // using it.
    EXPECT_EQ(bot->myInventory->addItemToInventoryByID(1001), nullptr);
}

TEST_F(Systems, RefusedPurchaseCostsNothing) {
    auto bot = bareRecord(true);
    bot->speciesNum = TomeOfSpecies::SPECIES_AUTOMATON;
    bot->gold = 5000;
    auto helmet = std::make_shared<InventoryItem>();
    ASSERT_TRUE(game->itemData.contains(1001));
    helmet->createItem(*game->itemData.find(1001));
    // Proves that the helmet is affordable, so the refusal below can't be put down to a lack of
    // gold.
    ASSERT_TRUE(bot->hasMoney(*helmet)) << helmet->itemGoldCost << " " << helmet->itemFinalCost;
    const auto result = bot->buyItem(helmet);
    EXPECT_FALSE(result.bought);
    EXPECT_EQ(bot->gold, 5000);

    auto human = bareRecord(true);
    human->gold = 5000;
    ASSERT_TRUE(human->hasMoney(*helmet));
    // The same helmet and the same gold with another species: this purchase goes through and takes
    // the final cost, not the base cost.
    const auto ok = human->buyItem(helmet);
    EXPECT_TRUE(ok.bought);
    EXPECT_EQ(human->gold, 5000 - helmet->itemFinalCost);
}

TEST_F(Systems, ComputerGladiatorsByLevel) {
    struct Row { std::int64_t level; };
    for (const Row r : {Row{1}, Row{7}, Row{13}}) {
        SCOPED_TRACE(r.level);
        // A seed for each level, 1001, 1007 and 1013, makes every draw repeatable and keeps one
        // level's result from depending on the one before.
        engine::resetRng(static_cast<std::uint64_t>(1000 + r.level));
        auto npc = std::make_shared<GladiatorObject>();
        npc->createNewGladiator(r.level);
        const auto& inv = *npc->myInventory;
        if (r.level == 1) {
            EXPECT_EQ(npc->characterClassName, npc->checkIsAutomaton() ? "CONSTRUCT" : "BARD");
            EXPECT_TRUE(inv.getAllEquippedArmour().empty());
            EXPECT_FALSE(npc->consumablesSet);
            // Level 1 fighters start without armour or consumables, so the checks below apply only
            // to higher levels.
            continue;
        }
        const auto classes = TomeOfCharacterClasses::getAllClasses();
        if (!npc->checkIsAutomaton()) {
            EXPECT_NE(std::find(classes.begin(), classes.end(), npc->characterClassName), classes.end());
            EXPECT_TRUE(TomeOfCharacterClasses::checkSubclassLegit(
                static_cast<int>(npc->characterClassNum.value_or(-1)), npc->characterSubClassName.value_or("")));
        }
        EXPECT_TRUE(npc->consumablesSet);
        EXPECT_TRUE(npc->startingGearAdded);
        EXPECT_TRUE(inv.hasAnyWeaponEquipped()) << "a computer opponent above level 1 is armed";
        std::int64_t talentPoints = 0;
        for (const auto& t : npc->myTalents->originalTalentsArray) {
            // Only IDs below 1100 count towards the points spent; talents numbered from there up
            // are left out of the sum.
            if (t.ID < 1100) talentPoints += t.currentLevel;
        }
        // The three extra points are slack: at most 10 at level 7 and 16 at level 13.
        EXPECT_LE(talentPoints, r.level + 3) << "drawn talents spend about one point a level";
        // At least 30 points at level 7, from 16 plus 14, and 42 at level 13.
        EXPECT_GE(npc->getTotalStatPoints(), 8 + 8 + 2 * r.level) << "the regular allowance is spread";
        if (r.level == 13) {
            EXPECT_GT(inv.invItems.size(), 1u);
        }
    }
}

// Old saves must still load and new saves must read as they always did: an item's entry keeps
// its keys, their order and their values.
TEST_F(Systems, AnItemsSaveEntryKeepsItsForm) {
    struct Case {
        std::int64_t id, prefix, suffix;
        // The whole text is compared, so a renamed, added or reordered key fails just as a changed
        // value does. The enchanted helmet differs from the plain one in itemPrefix alone.
        const char* expected;
        const char* why;
    } cases[] = {
        {1001, 0, 0,
         R"({"ID":1001,"itemSkill":0,"itemPrefix":0,"itemSuffix":0,"itemCurrentQty":1,"itemMaxQty":1,)"
         R"("itemEquipped":false,"inAltHand":false,"runeID":0,"itemRarity":"common","itemLevel":1,)"
         R"("alignmentValue":0,"uniqueItemID":77})",
         "a plain helmet"},
        {1001, 100, 0,
         R"({"ID":1001,"itemSkill":0,"itemPrefix":100,"itemSuffix":0,"itemCurrentQty":1,"itemMaxQty":1,)"
         R"("itemEquipped":false,"inAltHand":false,"runeID":0,"itemRarity":"common","itemLevel":1,)"
         R"("alignmentValue":0,"uniqueItemID":77})",
         "an enchanted helmet"},
        {11001, 0, 0,
         R"({"ID":11001,"itemSkill":3001,"itemPrefix":0,"itemSuffix":0,"itemCurrentQty":1,"itemMaxQty":10,)"
         R"("itemEquipped":false,"inAltHand":false,"runeID":0,"itemRarity":"common","itemLevel":1,)"
         R"("alignmentValue":0,"uniqueItemID":77})",
         "a potion, which names its skill"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto g = bareRecord();
        // With the last argument true the helmet comes back unequipped, as the expected text
        // requires; a plain add would try to wear it.
        auto item = g->myInventory->addItemToInventoryByID(c.id, c.prefix, c.suffix, false, 0, true);
        ASSERT_TRUE(item);
        // Fixed by hand so that the item's own number can be part of the expected text.
        item->uniqueItemID = 77;
        engine::Json section = engine::Json::object();
        // The second argument becomes the entry's key, which is why it is read back under "0".
        item->saveData(section, 0);
        EXPECT_EQ(section["0"].dump(), c.expected);
    }
}

}  // namespace game::test
