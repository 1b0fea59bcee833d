/*
 * Checks resting, switching weapons and using a backpack item as ways to spend a round. The
 * fixture stands two active fighters opposite each other and counts the roundComplete signal of
 * each, so a test can tell an action that ended its round from one that was refused. A test sets
 * the gladiator's state, calls a routine and then steps the world at 60 frames a second until the
 * delayed effects and the report arrive. Tests that loop over cases must reset the flags and
 * counters they read, because the world is kept from one case to the next.
 */
#include "BattleTestWorld.h"

#include "game/battle/ActionDispatch.h"
#include "game/battle/RestAndItems.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/SkillSystem.h"
#include "game/tomes/TomeOfSkills.h"

namespace game::test {

class RestTest : public BattleTestWorld {
protected:
    void SetUp() override {
        BattleTestWorld::SetUp();
        standOpposite(arena);
        hero->isActiveGladiator = true;
        enemy->isActiveGladiator = true;
        hero->roundComplete.connect(hero, [this](bool) { ++heroReports; });
        enemy->roundComplete.connect(enemy, [this](bool) { ++enemyReports; });
        world->stepFrames(60);  // both have entered combat and stand
    }

    // Counts reports of either kind, since the handlers ignore the signal's bool; zero therefore
    // means that the round did not end, not that it ended inactive.
    int heroReports = 0;
    int enemyReports = 0;
};

// Half of the 4 units at a spirit of -10 makes a tally of 2, whereas 25 units at a spirit of 30
// add nothing.
TEST_F(RestTest, RestingRecoversAndGathersSpiritBelowZero) {
    struct Case {
        std::int64_t spirit;
        double units;
        double tally;
        const char* why;
    } cases[] = {
        {-10, 4, 2, "half a spirit step below zero"},
        {0, 4, 0, "nothing at zero"},
        {30, 25, 0, "nothing above zero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto& g = *hero->myGladiatorObject;
        g.currentSpirit = c.spirit;
        g.spiritUnits = c.units;
        g.currentHealth = 10;
        g.currentEssence = 0;
        g.maxEssence = 1000;
        hero->tempSpiritAmt = 0;
        // Completion latches this flag, and a further completion is ignored while it is set, so
        // without the reset the later cases would report nothing.
        hero->roundCompleteFlag = false;
        heroReports = 0;
        // Worked out before the rest, because doRest changes the pools these lines read. The cap
        // matters when 10 plus the recovery exceeds maxHealth.
        const double health = std::min(g.maxHealth, 10 + g.getRestRecoveryAmt(true));
        const double essence = std::min(g.maxEssence, g.getRestRecoveryAmt(false));
        routines::doRest(*hero);
        EXPECT_DOUBLE_EQ(hero->tempSpiritAmt, c.tally);
        EXPECT_DOUBLE_EQ(g.currentHealth, health);
        EXPECT_DOUBLE_EQ(g.currentEssence, essence);
        EXPECT_EQ(hero->currentAnimName, "StandingTired");
        // 22 frames are 0.37 s, short of the 0.6 s (36 frames) the report takes; the next 16 bring
        // the total to 38.
        world->stepFrames(22);
        EXPECT_EQ(heroReports, 0) << "0.4 s and the round's own 0.2 s";
        world->stepFrames(16);
        EXPECT_EQ(heroReports, 1);
    }
}

TEST_F(RestTest, ALostLegKeepsThePoseWhileResting) {
    struct Case {
        bool front, back;
        const char* anim;
    } cases[] = {
        {false, false, "StandingTired"},
        {true, false, "Default"},
        {false, true, "Default"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anim);
        auto& g = *hero->myGladiatorObject;
        g.lostFrontLeg = c.front;
        g.lostBackLeg = c.back;
        hero->roundCompleteFlag = false;
        // The first case leaves StandingTired behind, so the pose is put back to show that a rest
        // with a lost leg does not choose it.
        hero->currentAnimName = "Default";
        routines::doRest(*hero);
        EXPECT_EQ(hero->currentAnimName, c.anim);
        // Outlasts the 0.6 s of the rest's completion, so that no pending report runs into the
        // next case.
        world->stepFrames(40);
    }
}

TEST_F(RestTest, WeaponSwitchNeedsARangedWeapon) {
    auto& g = *enemy->myGladiatorObject;
    ASSERT_FALSE(g.myInventory->checkInventoryHasRangedWeapon());
    g.favRangedWeapon.clear();
    const auto before = g.myInventory->getCurrentWeapon();
    enemy->currentAnimName = "Default";
    routines::doAction(*enemy, TomeOfSkills::SWITCH_WEAPON);
    // Two seconds exceed the 115 frames in which an accepted switch is seen to finish, so silence
    // here means refusal and not a late report.
    world->stepFrames(120);
    EXPECT_EQ(enemy->currentAnimName, "Default") << "no switch is shown";
    EXPECT_EQ(enemyReports, 0) << "the refused switch leaves the round open";
    EXPECT_EQ(g.myInventory->getCurrentWeapon(), before);
}

TEST_F(RestTest, WeaponSwitchTakesUpTheBowAndBack) {
    auto& g = *enemy->myGladiatorObject;
    auto dagger = g.myInventory->addItemToInventoryByID(10001);
    ASSERT_NE(dagger, nullptr);
    g.myInventory->equipItem(dagger);
    auto bow = g.myInventory->addItemToInventoryByID(10401, 0, 0, false, 0, true);
    ASSERT_NE(bow, nullptr);
    ASSERT_FALSE(g.myInventory->hasRangedWeaponEquipped());
    // The order matters: the second pass starts with the bow the first one took up, and the same
    // call must then return to melee.
    for (bool toRanged : {true, false}) {
        SCOPED_TRACE(toRanged ? "to the bow" : "back to melee");
        enemy->roundCompleteFlag = false;
        enemyReports = 0;
        routines::doSwitchWeapon(*enemy);
        EXPECT_EQ(enemy->currentAnimName, "SwitchWeapon");
        world->stepFrames(23);
        // Frame 23 is one short of 0.4 s (24 frames), so the old weapon is still held: with
        // toRanged true, no ranged weapon yet.
        EXPECT_EQ(g.myInventory->hasRangedWeaponEquipped(), !toRanged) << "the switch comes after 0.4 s";
        world->stepFrames(2);
        EXPECT_EQ(g.myInventory->hasRangedWeaponEquipped(), toRanged);
        world->stepFrames(90);
        EXPECT_EQ(enemyReports, 1) << "1 s later the round ends";
    }
}

// --- backpack items ---

class ItemUseTest : public RestTest {
protected:
    static constexpr std::int64_t SMALL_HEALTH_POTION = 11001;

    // Adds the pieces one by one, then looks the entry up by its ID, so callers get the one the
    // backpack holds and can compare against that pointer later.
    InventoryItemPtr stock(std::int64_t itemID, int count) {
        auto& inv = *hero->myGladiatorObject->myInventory;
        InventoryItemPtr item;
        for (int i = 0; i < count; ++i) item = inv.addItemToInventoryByID(itemID);
        return inv.getInventoryItemByID(itemID);
    }
    std::int64_t held(std::int64_t itemID) const {
        return hero->myGladiatorObject->myInventory->checkInventoryItemQtyByID(itemID);
    }
};

TEST_F(ItemUseTest, DrinkingAPotionTakesOneAndEndsTheRound) {
    struct Case {
        int stack;
        std::int64_t left;
        const char* why;
    } cases[] = {
        {3, 2, "a stack of three leaves two"},
        {1, 0, "the last one leaves the backpack"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto& g = *hero->myGladiatorObject;
        // Two potions are left from the first case; without emptying the stack the second would
        // start with three instead of one.
        g.myInventory->removeItemFromInventoryByID(SMALL_HEALTH_POTION, true);
        auto potion = stock(SMALL_HEALTH_POTION, c.stack);
        ASSERT_NE(potion, nullptr);
        ASSERT_EQ(held(SMALL_HEALTH_POTION), c.stack);
        // The previous drink set this to maxPotionCooldown, and a running cooldown refuses the
        // potion.
        g.potionCooldown = 0;
        g.currentHealth = 20;
        hero->roundCompleteFlag = false;
        heroReports = 0;
        const double enemyHealth = enemy->myGladiatorObject->currentHealth;
        routines::doUseItem(*hero, potion);
        EXPECT_EQ(held(SMALL_HEALTH_POTION), c.left);
        EXPECT_EQ(g.potionCooldown, g.maxPotionCooldown);
        ASSERT_TRUE(hero->currentSkill && hero->currentSkill->item);
        // The round's skill must still refer to the potion when the last one has left the
        // backpack, although the healing is yet to come.
        EXPECT_EQ(hero->currentSkill->item, potion);
        world->stepFrames(40);
        EXPECT_EQ(g.currentHealth, 20) << "the potion takes effect after 0.7 s";
        world->stepFrames(5);
        EXPECT_GT(g.currentHealth, 20);
        // 40 + 5 + 65 is 110 frames, or 1.83 s, inside the 2 s drink; 30 more pass both its end
        // and the 0.2 s before the report.
        world->stepFrames(65);
        EXPECT_EQ(heroReports, 0) << "a drink lasts 2 s";
        world->stepFrames(30);
        EXPECT_EQ(heroReports, 1);
        EXPECT_GE(enemy->myGladiatorObject->currentHealth, enemyHealth - 1) << "the bottle does 1 at most";
        EXPECT_EQ(hero->currentSkill->element, "physical") << "the bottle struck in the potion's name";
    }
}

TEST_F(ItemUseTest, ThePotionsLearnedSkillKeepsItsElement) {
    auto potion = stock(SMALL_HEALTH_POTION, 1);
    auto& g = *hero->myGladiatorObject;
    g.potionCooldown = 0;
    SkillPtr owned = g.mySkills->getSkill(potion->itemSkill);
    ASSERT_NE(owned, nullptr);
    owned->element = "holy";
    // The bottle strikes: the thrower's round skill turns physical, its own skill does not.
    hero->currentSkill = owned;
    // The routine runs on the struck fighter but changes the thrower's currentSkill. That pointer
    // and owned are the same object here, so writing "physical" in place would spoil the learned
    // skill; a separate object has to take its place.
    routines::hitByItem(*enemy);
    EXPECT_EQ(owned->element, "holy");
    EXPECT_EQ(hero->currentSkill->element, "physical");
    EXPECT_NE(hero->currentSkill, owned);
    const double before = enemy->myGladiatorObject->currentHealth;
    world->stepFrames(10);
    EXPECT_GE(enemy->myGladiatorObject->currentHealth, before - 1);
}

TEST_F(ItemUseTest, AnItemThatIsNoPotionStillEndsTheRound) {
    auto potion = stock(SMALL_HEALTH_POTION, 2);
    // An item with a skill but no routine of its own.
    potion->itemMiscType = "---";
    hero->myGladiatorObject->potionCooldown = 0;
    routines::doUseItem(*hero, potion);
    EXPECT_EQ(held(SMALL_HEALTH_POTION), 1);
    // 40 frames are far fewer than a drink's 2 s, so the report shows that the round ended without
    // waiting for a drinking routine.
    world->stepFrames(40);
    EXPECT_EQ(heroReports, 1) << "used up, and the round ends";
}

TEST_F(ItemUseTest, RefusedItemsStayAndLeaveTheRoundOpen) {
    struct Case {
        bool bothArmsLost;
        bool noItem;
        bool noSkill;
        std::int64_t potionCooldown;
        const char* why;
    } cases[] = {
        {true, false, false, 0, "both arms lost"},
        {false, true, false, 0, "no item"},
        {false, false, true, 0, "the item names no skill"},
        {false, false, false, 2, "a potion handed over while the last drink's cooldown runs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto& g = *hero->myGladiatorObject;
        g.myInventory->removeItemFromInventoryByID(SMALL_HEALTH_POTION, true);
        auto potion = stock(SMALL_HEALTH_POTION, 1);
        g.lostBothArms = c.bothArmsLost;
        g.potionCooldown = c.potionCooldown;
        // This changes the stocked item itself, which is why a case begins by removing the old
        // potion and stocking another.
        if (c.noSkill) potion->itemSkill = 0;
        hero->roundCompleteFlag = false;
        heroReports = 0;
        routines::doUseItem(*hero, c.noItem ? nullptr : potion);
        // An accepted drink would have reported within 140 frames, so 150 without a report mean
        // that the item was refused.
        world->stepFrames(150);
        EXPECT_EQ(held(SMALL_HEALTH_POTION), 1);
        EXPECT_EQ(g.potionCooldown, c.potionCooldown) << "nothing was drunk";
        EXPECT_EQ(heroReports, 0);
    }
}

}  // namespace game::test
