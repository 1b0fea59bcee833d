// A fighter's death, broken armour and the winner's finishers, on a stand-in arena.

#include "../characters/GladiatorTestWorld.h"
#include "game/battle/DamageIntake.h"

#include "game/battle/ArenaServices.h"
#include "game/battle/BattleAI.h"
#include "game/battle/BattleEnd.h"
#include "game/battle/ComputerOpponent.h"
#include "game/characters/InventoryItem.h"
#include "game/globals/SignalManager.h"

#include <tuple>
#include <vector>

namespace game::test {

namespace {

// Records what the fighters' routines ask of the arena, in the order asked, so a test can count
// calls and see who they were for.
struct FateArena : ArenaServices {
    std::vector<std::pair<Gladiator*, Gladiator*>> battlesOver;  // winner, loser
    std::vector<engine::Node*> flung;
    std::vector<bool> tagIns;  // isHero of each partner tag-in from a death
    void doBattleOver(Gladiator* winner, Gladiator* loser) override {
        battlesOver.emplace_back(winner, loser);
        // The battle is also marked as over on the arena itself, so code that reads the flag
        // afterwards finds a finished battle.
        battleIsOver = true;
    }
    void createBouncingItem(engine::Node* picture, Gladiator*, std::string_view, std::string_view) override {
        // Only the node is kept, which is enough to count the pieces and to tell whose body they
        // came from.
        flung.push_back(picture);
    }
    void doTagInTeamMate(bool isHero, bool, bool, bool fromDeath) override {
        // Tag-ins for other reasons are dropped, so the list's size is the number of partners
        // brought in by a death.
        if (fromDeath) tagIns.push_back(isHero);
    }
};

}  // namespace

// Puts two duellists on the recording arena with a BattleAI already in a running battle. Each test
// then changes the records directly and calls the routines itself. The fighters and the AI are
// plain pointers into the world's tree, while the arena is a member of the fixture.
class FighterFateTest : public GladiatorTestWorld {
protected:
    void SetUp() override {
        GladiatorTestWorld::SetUp();
        std::tie(hero, enemy) = addDuellists();
        for (Gladiator* g : {hero, enemy}) {
            g->arena = &arena;
            // A record that is not tagged in loses no armour, so both must be in the ring before a
            // test breaks a piece.
            g->myGladiatorObject->isTaggedIn = true;
        }
        hero->myEnemyGladiator = enemy;
        enemy->myEnemyGladiator = hero;
        arena.heroGladiator = hero;
        arena.enemyGladiator = enemy;
        // The tree owns the AI; the fixture keeps only a pointer to it. The arena gets its two
        // fighters before the AI is set up with it.
        ai = world->root().addChild(std::make_unique<BattleAI>());
        ai->setup(&arena);
        ai->beginBattle("GOOD");
        // Lets what beginBattle started run for 40 frames before the test body acts.
        world->stepFrames(40);
    }

    // Reports a broken piece of the given kind to the record. The piece is made on the spot and is
    // not put into the record's inventory, so only its kind and its equipped flag are filled in.
    void breakArmourOf(GladiatorObject& record, const std::string& kind) {
        auto piece = std::make_shared<InventoryItem>();
        piece->itemArmourType = kind;
        piece->itemEquipped = true;
        record.doArmourDestroyed(piece);
    }

    FateArena arena;
    Gladiator* hero = nullptr;
    Gladiator* enemy = nullptr;
    BattleAI* ai = nullptr;
};

// checkForDeath answers whether the fighter is dead and also starts the consequences. The second
// call must still answer true, yet add no second entry to battlesOver.
TEST_F(FighterFateTest, ADeathEndsTheBattleOnce) {
    enemy->myGladiatorObject->currentHealth = 0;
    EXPECT_TRUE(routines::checkForDeath(*enemy, false));
    EXPECT_TRUE(routines::checkForDeath(*enemy, false)) << "a second report of the same death";
    ASSERT_EQ(arena.battlesOver.size(), 1u);
    EXPECT_EQ(arena.battlesOver[0].first, hero);
    EXPECT_EQ(arena.battlesOver[0].second, enemy);
    EXPECT_EQ(enemy->currentAnimName, "Death1");
    EXPECT_FALSE(routines::checkForDeath(*hero, false)) << "the living winner is not dead";
}

// Takes one side through three deaths in turn: with a living partner, by surrender, and with the
// partner dead. The arena's lists are not cleared in between, so the later counts include the
// earlier endings.
TEST_F(FighterFateTest, ATagTeamDeathBringsThePartnerIn) {
    Gladiator* partner = addActor(false, "EnemyPartner");
    partner->skinGladiator(makeRecord());
    // The partner is skinned with a record first, because the rules look at its health to decide
    // whether the side can go on.
    enemy->myTeamMateGladiator = partner;
    arena.isTagTeamBattle = true;

    enemy->myGladiatorObject->currentHealth = 0;
    routines::checkForDeath(*enemy, false);
    EXPECT_TRUE(enemy->tagging);
    EXPECT_TRUE(arena.battlesOver.empty()) << "the battle goes on";
    // The tag from checkForDeath is still running here, so this second death must not queue
    // another tag-in.
    routines::doDeath(*enemy, "Death1");
    world->advanceSeconds(1.0);
    EXPECT_TRUE(arena.tagIns.empty()) << "the partner comes in 1.2 s after the death";
    // 1.0 s and 0.4 s make 1.4 s, just past the 1.2 s at which the partner is due.
    world->advanceSeconds(0.4);
    ASSERT_EQ(arena.tagIns.size(), 1u) << "a death during a running tag starts no second tag";
    EXPECT_FALSE(arena.tagIns[0]) << "the opponent's side";

    // The surrender of a fighter with a living partner ends the battle at once.
    enemy->tagging = false;
    // The partner still has health here, so it is the surrender alone that turns this death into
    // the end of the battle.
    enemy->surrendered = true;
    routines::doDeath(*enemy, "DeathSurrender");
    ASSERT_EQ(arena.battlesOver.size(), 1u);
    EXPECT_EQ(arena.battlesOver[0].first, hero);

    // A dead partner: the second death of the side ends the battle.
    partner->myGladiatorObject->currentHealth = 0;
    // The surrender has ended the battle, so it is put back in progress for the next death to
    // count as one in a running fight.
    ai->battleInProgress = true;
    enemy->surrendered = false;
    routines::doDeath(*enemy, "Death1");
    // One ending from the surrender and one from this death.
    EXPECT_EQ(arena.battlesOver.size(), 2u);
}

// Each kind is broken once in the loop, because the hero's pictures are not shown again between
// cases: a piece flung in one case stays hidden in the next.
TEST_F(FighterFateTest, BrokenArmourFallsOffItsOwnFighterOnly) {
    struct Case {
        std::string kind;
        std::size_t flung;
        const char* why;
    };
    const Case cases[] = {
        {"boot", 4, "two shin guards and two boots"},
        {"breastplate", 1, "one breastplate"},
        {"cape", 0, "a cape is hidden, not flung"},
        {"helmet", 1, "the helmet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The lists start empty for each case, so the expected array holds just the one kind and
        // the flung count belongs to this piece alone.
        arena.flung.clear();
        hero->myGladiatorObject->lostArmourArray.clear();
        enemy->myGladiatorObject->lostArmourArray.clear();
        // The same name on both sides: only the record that wore the piece loses it.
        enemy->myGladiatorObject->characterName = hero->myGladiatorObject->characterName;
        breakArmourOf(*hero->myGladiatorObject, c.kind);
        // Time has to pass before the checks, as the loss is looked at after the frames that
        // follow the call and not at once.
        world->advanceSeconds(0.4);
        EXPECT_EQ(hero->myGladiatorObject->lostArmourArray, std::vector<std::string>{c.kind});
        EXPECT_TRUE(enemy->myGladiatorObject->lostArmourArray.empty()) << "a namesake keeps its armour";
        std::size_t nonNull = 0;
        for (auto* picture : arena.flung) {
            // Stops at a null entry before it is used. A flung piece must also be hidden on the
            // body, or it would show twice.
            ASSERT_NE(picture, nullptr);
            EXPECT_FALSE(picture->isVisible());
            ++nonNull;
        }
        EXPECT_EQ(nonNull, c.flung);
    }
    // Broken again: the kind is recorded once.
    breakArmourOf(*hero->myGladiatorObject, "helmet");
    // The array still holds the helmet from the last case, so its size stays 1 only if the repeat
    // is not added.
    world->advanceSeconds(0.4);
    EXPECT_EQ(hero->myGladiatorObject->lostArmourArray.size(), 1u);
}

// Three situations in turn on one record: tagged out, in the ring with a portrait sharing the
// record, and shown again after the losses.
TEST_F(FighterFateTest, OnlyTheFighterInTheRingLosesArmour) {
    hero->myGladiatorObject->isTaggedIn = false;
    breakArmourOf(*hero->myGladiatorObject, "breastplate");
    world->advanceSeconds(0.4);
    EXPECT_TRUE(hero->myGladiatorObject->lostArmourArray.empty());
    EXPECT_TRUE(arena.flung.empty());

    // A portrait of the same record hides the piece but flings nothing.
    hero->myGladiatorObject->isTaggedIn = true;
    // The portrait is a second body on the hero's own record, so the record alone cannot tell the
    // two apart when a piece breaks.
    Gladiator* portrait = addActor(true, "Portrait");
    portrait->skinGladiator(hero->myGladiatorObject);
    arena.flung.clear();
    breakArmourOf(*hero->myGladiatorObject, "helmet");
    world->advanceSeconds(0.4);
    // The hero's helmet may be in the list; only the portrait's must not be.
    for (auto* picture : arena.flung) EXPECT_NE(picture, portrait->helmetNode);
    // The nodes are checked for null first, since a skin may come without that piece.
    if (portrait->helmetNode) {
        EXPECT_FALSE(portrait->helmetNode->isVisible());
    }

    // A tag-in shows everything again but the lost kinds.
    hero->updateLostArmour();
    if (hero->helmetNode) {
        EXPECT_FALSE(hero->helmetNode->isVisible());
    }
    // The breastplate broke while the fighter was tagged out, so it was not recorded as lost and
    // must be visible, unlike the helmet.
    if (hero->breastplateNode) {
        EXPECT_TRUE(hero->breastplateNode->isVisible());
    }
}

TEST_F(FighterFateTest, LostLimbs) {
    struct Case {
        // A pointer to member lets the table name the flag, so one loop can set and clear each of
        // them on the same record.
        bool GladiatorObject::*part;
        const char* why;
    };
    const Case cases[] = {
        {&GladiatorObject::lostWeaponArm, "the weapon arm only"}, {&GladiatorObject::lostShieldArm, "the shield arm"},
        {&GladiatorObject::lostFrontLeg, "the front leg"},       {&GladiatorObject::lostBackLeg, "the back leg"},
        {&GladiatorObject::lostHead, "the head only"},           {&GladiatorObject::lostTorso, "the torso only"},
    };
    EXPECT_FALSE(routines::hasLostLimb(*hero));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto& g = *hero->myGladiatorObject;
        // One flag is set at a time and cleared again below, so each has to be enough by itself
        // and none can hide behind an earlier one.
        g.*c.part = true;
        EXPECT_TRUE(routines::hasLostLimb(*hero));
        g.*c.part = false;
    }
}

// Needs no world: the two number functions work on bare records and a drawn number, so the draw
// can be fixed for each case.
TEST(FinisherAnimationTest, NumbersFollowTheBody) {
    struct Case {
        std::int64_t drawn;
        bool weaponArm, shieldArm, bothLegs, oneLeg, loserLegless, chasm;
        std::int64_t spare, slay;
        const char* why;
    };
    // The combined rows pin down the order of the rules. With both arms lost a 4 becomes 2 for the
    // weapon arm, and the slay number then goes on to 1 for the shield arm, while the spare number
    // stays 2. Missing legs come after the arms and override them with 5 and 6.
    const Case cases[] = {
        {3, false, false, false, false, false, false, 3, 3, "a whole winner keeps the draw"},
        {5, true, false, false, false, false, false, 2, 2, "no weapon arm: 2"},
        {2, false, true, false, false, false, false, 1, 1, "no shield arm and a 2: 1"},
        {4, false, true, false, false, false, false, 4, 4, "no shield arm, other draws stand"},
        {3, false, false, true, false, false, false, 5, 6, "a legless winner: spare 5, slay 6"},
        {3, false, false, false, true, false, false, 3, 1, "one leg lost: slay 1"},
        {3, false, false, false, false, true, false, 4, 3, "a legless loser is spared with 4"},
        {5, false, false, false, false, false, true, 5, 1, "a chasm arena never uses slay 5"},
        {4, true, true, false, false, false, false, 2, 1, "both arms lost: the weapon arm's 2, then the shield arm's 1"},
        {3, true, false, true, false, false, false, 5, 6, "weapon arm and both legs lost: 2, then the legs' 6"},
        {5, true, false, false, true, false, true, 2, 1, "weapon arm and one leg lost: 2, then the leg's 1"},
        {2, false, true, true, false, false, false, 5, 6, "shield arm and legs lost: 1, then the legs' 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GladiatorObject winner;
        GladiatorObject loser;
        winner.lostWeaponArm = c.weaponArm;
        winner.lostShieldArm = c.shieldArm;
        winner.lostBothLegs = c.bothLegs;
        // One lost leg is set as the front leg, and the flag for both legs stays as the case gives
        // it.
        winner.lostFrontLeg = c.oneLeg;
        loser.lostBothLegs = c.loserLegless;
        // Only sparing looks at the loser's body and only slaying at the chasm. With a draw of 3
        // and a legless loser the results are 4 and 3.
        EXPECT_EQ(routines::spareAnimNumber(c.drawn, winner, loser), c.spare);
        EXPECT_EQ(routines::slayAnimNumber(c.drawn, winner, c.chasm), c.slay);
    }
}

// The draw is not fixed here and need not be: without legs the winner's slay number is 6 whatever
// was drawn. The loser's is then the smaller of 6 and 5.
TEST_F(FighterFateTest, ALeglessWinnersSlayPairsWithTheLosersHighest) {
    hero->myGladiatorObject->lostBothLegs = true;
    routines::doKillEnemy(*hero);
    world->advanceSeconds(0.3);
    // Stops the test before the players are dereferenced if either fighter has none.
    ASSERT_TRUE(hero->animationPlayer && enemy->animationPlayer);
    EXPECT_EQ(hero->animationPlayer->getCurrentAnimation(), "WinnerSlay6");
    EXPECT_EQ(enemy->animationPlayer->getCurrentAnimation(), "LoserSlain5") << "the loser's number is the winner's, at most 5";
}

TEST_F(FighterFateTest, FinishersMoveTheAlignmentAndReportOnce) {
    struct Case {
        bool spare;
        bool dummy;
        std::int64_t alignment;
        const char* why;
    };
    const Case cases[] = {
        {true, false, 3, "sparing is good"},
        {false, false, -3, "slaying is evil"},
        {true, true, 0, "a training dummy moves nothing outside multiplayer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Starting from 0 makes the expected alignment the change itself, 3 up for sparing and 3
        // down for slaying.
        hero->myGladiatorObject->alignmentValue = 0;
        hero->myGladiatorObject->characterSubClassName = std::string{};
        enemy->myGladiatorObject->isTrainingDummy = c.dummy;
        // Cleared so that a slaying in an earlier case cannot be read as the result of this one.
        enemy->myGladiatorObject->fatality.reset();
        int reports = 0;
        // The connection ends with the loop pass. It must not outlive reports, which the slot
        // holds by reference.
        engine::ScopedConnection slot(hero->spareOrKillComplete.connect(hero, [&reports] { ++reports; }));
        if (c.spare) {
            routines::doSpareEnemy(*hero);
        } else {
            routines::doKillEnemy(*hero);
        }
        // The checks fall at 1.1 s, 1.4 s and 5.4 s: before the report, just after it, and long
        // enough after to catch a second one.
        world->advanceSeconds(1.1);
        EXPECT_EQ(reports, 0) << "the report comes about 1.2 s after the start";
        world->advanceSeconds(0.3);
        EXPECT_EQ(reports, 1);
        world->advanceSeconds(4);
        EXPECT_EQ(reports, 1) << "exactly once";
        EXPECT_EQ(hero->myGladiatorObject->alignmentValue, c.alignment);
        // An unset fatality reads as false, so sparing may leave it untouched, but slaying has to
        // set it to true.
        EXPECT_EQ(enemy->myGladiatorObject->fatality.value_or(false), !c.spare);
    }
}

}  // namespace game::test
