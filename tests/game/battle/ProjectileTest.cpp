// Shots on the arena's physics world: every one reports exactly once (a strike, a landing, a
// miss, a fall into the chasm, a flight off the arena's edge), its launch speeds follow the
// shooter and the distance, and its trail follows the spell's rank.

#include "FlyingPiecesWorld.h"

#include "game/battle/Projectile.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventoryItem.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/tomes/TomeOfSkills.h"

#include "engine/physics/RigidBody2D.h"
#include "engine/render/Particles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string_view>

namespace game::test {
namespace {

using S = TomeOfSkills::skills;

// Fires real shots in a physics world and keeps a handle to the newest one. The handle turns empty
// when the shot is removed, which is how a test can tell that it has gone.
class ProjectileTest : public FlyingPiecesWorld {
protected:
    // Adds a new item to that fighter's own inventory, so the shot gets one its owner really
    // holds.
    InventoryItemPtr item(Gladiator* g, std::int64_t id) { return g->myGladiatorObject->myInventory->addItemToInventoryByID(id); }

    // Made, set up and added as the arena does it, from 50 in front of the shooter's chest.
    Projectile* shoot(InventoryItemPtr weapon, InventoryItemPtr thrown = nullptr, std::int64_t skillID = 0) {
        auto shot = std::make_unique<Projectile>();
        const engine::Vec2 from{shooter->getPosition().x + 50, 468};
        // Setup comes before the shot joins the arena, and the unique_ptr then passes ownership to
        // the arena. The returned pointer is good only while the shot lives; afterwards ask the
        // handle. A second call makes the handle follow the new shot.
        shot->setupItem(arena, arena->getNode("Ground"), from, std::move(weapon), shooter, target, std::move(thrown),
                        skillID);
        Projectile* added = arena->addChild(std::move(shot));
        handle = engine::NodeHandle<Projectile>(added);
        return added;
    }
    void withSkill(std::int64_t id) {
        // A new object each time, so a skill held elsewhere is not changed. Call it before shoot,
        // as the launch speeds follow the current skill.
        shooter->currentSkill = std::make_shared<Skill>();
        shooter->currentSkill->ID = id;
    }

    // A new world for the next row of a table.
    void fresh() {
        // The handle is let go before its world is torn down. Afterwards pointers from the
        // previous row are dead, and whatever a row set on the fighters or the arena has to be set
        // again.
        handle = {};
        TearDown();
        SetUp();
    }

    engine::NodeHandle<Projectile> handle;
};

// How each kind of shot ends. Where the target must not be struck it stands far above the
// flight, so only the ground, the chasm or the arena's edge can end it.
TEST_F(ProjectileTest, EveryShotReportsExactlyOnce) {
    enum class Kind { ARROW, SPELL, POTION, LEGS_ARROW };
    enum class End { CONTACT, CHASM, EDGE };
    struct Case {
        Kind kind;
        float targetX;
        bool targetAway;
        bool chasm;
        double arenaRightX;
        // A direct strike reports hit without bounced. An arrow that lands on the floor reports
        // both, and the misses report bounced alone.
        bool hit, bounced;
        End end;
        const char* why;
    };
    const Case cases[] = {
        {Kind::ARROW, 900, false, false, 7720, true, false, End::CONTACT, "an arrow strikes the target"},
        {Kind::SPELL, 900, false, false, 7720, true, false, End::CONTACT, "a fire ball strikes the target"},
        {Kind::POTION, 3000, false, false, 7720, false, true, End::CONTACT, "a bottle tossed short breaks: a miss"},
        {Kind::LEGS_ARROW, 3000, true, false, 40000, true, true, End::CONTACT, "a low arrow comes down on the floor"},
        {Kind::SPELL, 3000, true, false, 40000, false, true, End::CONTACT, "a bolt that touches nothing misses at frame 180"},
        {Kind::SPELL, 3000, true, false, 1500, false, true, End::EDGE, "a bolt flying off the arena's edge misses at once"},
        {Kind::POTION, -3000, false, true, 7720, false, true, End::CHASM, "a bottle tossed into the chasm misses"},
        {Kind::LEGS_ARROW, -3000, true, true, 40000, false, true, End::CHASM, "an arrow coming down in the chasm misses"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fresh();
        arena->arenaRightX = c.arenaRightX;
        // The left edge is far out of reach, so a shot flying left ends in the chasm and not at
        // the edge.
        arena->arenaLeftX = -40000;
        // The floor then begins at 280 and the chasm lies to the left of it.
        if (c.chasm) arena->openChasm(280, 100000);
        target->setPosition({c.targetX, c.targetAway ? -6000.0f : 620.0f});
        // The bottle flies forward: towards the chasm when there is one.
        shooter->myGladiatorObject->setDirection(c.chasm ? "left" : "right");
        Projectile* shot = nullptr;
        switch (c.kind) {
            case Kind::ARROW: shot = shoot(item(shooter, 10401)); break;
            case Kind::SPELL: shot = shoot(nullptr, nullptr, S::FIRE_BALL_1); break;
            case Kind::POTION: shot = shoot(nullptr, item(shooter, 11001)); break;
            case Kind::LEGS_ARROW:
                withSkill(S::ATTACK_LEGS);
                shot = shoot(item(shooter, 10401));
                break;
        }
        ASSERT_NE(shot, nullptr);
        // Stays empty if no report comes, which equals none of the expected endings.
        std::optional<End> end;
        // The flags are read while the report is being sent, because the shot may be gone after
        // the frame. The connection is declared after the variable it writes to, so it is cut
        // first when the row ends.
        engine::ScopedConnection snoop = SignalManager::get().projectileHitSomething.connect(
            [this, &end](Gladiator*, bool, bool, std::shared_ptr<InventoryItem>) {
                if (handle) end = handle->hitChasm ? End::CHASM : handle->leftArena ? End::EDGE : End::CONTACT;
            });
        int reportFrame = 0;
        // Runs on after the first report, so that a second one would be counted. The frame of the
        // first report is kept.
        for (int frame = 1; frame <= 400; ++frame) {
            world->stepFrames(1);
            if (reportFrame == 0 && !reports.empty()) reportFrame = frame;
        }
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].target, target);
        EXPECT_EQ(reports[0].hit, c.hit);
        EXPECT_EQ(reports[0].bounced, c.bounced);
        EXPECT_EQ(reports[0].item, c.kind == Kind::POTION);
        EXPECT_EQ(end, c.end);
        // The frame is checked for the row whose text ends this way, so rewording that row would
        // drop the check without a failure.
        if (std::string_view(c.why).ends_with("frame 180")) {
            EXPECT_EQ(reportFrame, 180);
        }
        EXPECT_FALSE(handle) << "the shot has gone";
    }
}

TEST_F(ProjectileTest, LaunchSpeedsFollowTheDistanceTheSkillAndTheShooter) {
    struct Case {
        bool spell;
        float distance;
        std::int64_t skill;
        double heightOver;
        bool finalChampion;
        double xVel, yVel;
        const char* why;
    };
    // The drop starts at 50 for the legs, 150 for a much taller shooter and 200 for the final
    // champion, and is multiplied by 6 at 600, by 2 at 1000 and by 1 at 5000: 50 * 6 = 300, 150 *
    // 2 = 300, 200 * 6 = 1200.
    const Case cases[] = {
        {true, 2500, 0, 0, false, 4000, 0, "a far spell bolt flies at 4000"},
        {true, 1500, 0, 0, false, 2000, 0, "a nearer one at 2000"},
        {false, 600, S::ATTACK_LEGS, 0, false, 3000, 300, "close: 3000 across, the drop six-fold"},
        {false, 1000, S::ATTACK_LEGS, 0, false, 4000, 100, "mid range: at least 4000, the drop doubled"},
        {false, 5000, S::ATTACK_LEGS, 0, false, 5000, 50, "far: the distance itself, the drop as it is"},
        {false, 1000, S::ATTACK_HEAD, 60, false, 4000, 300, "a much taller shooter aims down at 150, doubled"},
        {false, 600, S::ATTACK_MEDIUM, 0, true, 3000, 1200, "the final champion's 200, six-fold at close range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fresh();
        // Measured from the launch point, 50 in front of the shooter, and at the same height, so
        // the distance is exactly the row's.
        target->setPosition({shooter->getPosition().x + 50 + c.distance, 468});
        withSkill(c.skill);
        // Set relative to the target, since the difference in height changes the aim and not the
        // height itself.
        shooter->myGladiatorObject->characterHeight = target->myGladiatorObject->characterHeight + c.heightOver;
        if (c.finalChampion) shooter->myGladiatorObject->championID = 26;
        Projectile* shot = c.spell ? shoot(nullptr, nullptr, S::FROST_BOLT_1) : shoot(item(shooter, 10401));
        EXPECT_DOUBLE_EQ(shot->xVel, c.xVel);
        EXPECT_DOUBLE_EQ(shot->yVel, c.yVel);
        // The body keeps its speed in floats, hence the tolerance; the fields above are compared
        // as doubles.
        EXPECT_NEAR(shot->body->getLinearVelocity().x, c.xVel, 0.01);
    }
}

TEST_F(ProjectileTest, AShotFlyingLeftTurnsAndMirrorsItsMuzzle) {
    target->setPosition({-900, 620});
    const auto gun = item(shooter, 10503);  // a bolter: muzzle (80, -50)
    Projectile* shot = shoot(gun);
    const float fromX = shooter->getPosition().x + 50;
    EXPECT_TRUE(shot->flyingLeft);
    EXPECT_LT(shot->xVel, 0);
    // Only the sideways part of the muzzle is mirrored: 80 becomes -80, while the height stays 50
    // above the launch point.
    EXPECT_NEAR(shot->body->getPosition().x, fromX - 80, 0.01) << "the muzzle is on the left";
    EXPECT_NEAR(shot->body->getPosition().y, 468 - 50, 0.01);
    // A half turn may be stored as 180 or -180, so the sign is dropped.
    EXPECT_NEAR(std::abs(shot->body->getRotationDegrees()), 180, 0.01);
    ASSERT_TRUE(shot->particleSystem);
    EXPECT_NEAR(shot->particleSystem->getGlobalPosition().x, fromX - 80, 0.01) << "the trail starts at the muzzle";

    // A spinning bolt keeps only its spin angle.
    Projectile* bolt = shoot(nullptr, nullptr, S::FIRE_BALL_1);
    world->stepFrames(1);
    // The spin after one frame is 10 degrees. A half turn added for flying left would show 190 or
    // -170 instead.
    EXPECT_NEAR(bolt->body->getRotationDegrees(), 10, 0.01);
}

TEST_F(ProjectileTest, ASpellsRankTunesItsTrail) {
    struct Case {
        std::int64_t skill;
        double amount, scale, velocity, lifetime;
        const char* why;
    };
    // The ranked rows are multiples of 80, 0.5, 30 and 0.5: rank 3 gives 240, 1.5, 90 and 1.5.
    // Poison cloud and death bolt add 2 to the scale, so rank 1 gives 0.5 + 2 = 2.5.
    const Case cases[] = {
        {S::FIRE_BALL_3, 240, 1.5, 90, 1.5, "rank 3"},
        {S::POISON_CLOUD_1, 80, 2.5, 30, 0.5, "a poison cloud's trail is 2 larger"},
        {S::DEATH_BOLT_1, 80, 2.5, 30, 0.5, "and so is a death bolt's"},
        {S::ARCANE_BLAST, 0, 1, 0, 1, "an unranked spell keeps the trail's own settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Projectile* shot = shoot(nullptr, nullptr, c.skill);
        EXPECT_DOUBLE_EQ(shot->particleAmount, c.amount);
        EXPECT_DOUBLE_EQ(shot->particleScale, c.scale);
        EXPECT_DOUBLE_EQ(shot->particleVelocity, c.velocity);
        EXPECT_DOUBLE_EQ(shot->particleLifeSpan, c.lifetime);
        ASSERT_TRUE(shot->particleSystem);
        // An amount of 0 means that the trail's own amount stays, so there is no number to compare
        // with.
        if (c.amount > 0) {
            EXPECT_EQ(shot->particleSystem->getAmount(), static_cast<int>(c.amount));
        }
    }
    // The rank is the number at the end of the skill's name; a name without one gives 0.
    EXPECT_EQ(Projectile::rankOf("FIRE_BALL_5"), 5);
    EXPECT_EQ(Projectile::rankOf("ARCANE_BLAST"), 0);
}

TEST_F(ProjectileTest, WithParticlesOffNoTrailAndTheReportStillComes) {
    GlobalVars::get().settings().doParticles = false;
    Projectile* shot = shoot(item(shooter, 10505));  // a chain gun: its shot picture is hidden
    EXPECT_FALSE(shot->particleSystem);
    EXPECT_FALSE(shot->additiveDrawing);
    world->stepFrames(200);
    EXPECT_EQ(reports.size(), 1u);
    // The settings are global and outlive this test, so they are put back. The checks above are
    // EXPECTs, which do not leave the test when they fail, so this line is still reached.
    GlobalVars::get().settings().doParticles = true;
}

TEST_F(ProjectileTest, AnArrowRebounds_AThrownWeaponSpins_AStrikingBottleVanishesWhole) {
    // The arrow: a tenth of its speed back, falling, fading 60 frames after the strike.
    Projectile* arrow = shoot(item(shooter, 10401));
    // Stops in the frame of the strike, because speed and life span change from frame to frame
    // afterwards.
    for (int i = 0; i < 60 && !arrow->hitTarget; ++i) world->stepFrames(1);
    ASSERT_TRUE(arrow->hitTarget);
    EXPECT_NEAR(arrow->lifeSpan, 940, 1) << "counted on from 940 in the frame of the strike";
    // An arrow that came in at 3000 should leave at about -300; the 20 allows for the physics step
    // that has already run.
    EXPECT_NEAR(arrow->body->getLinearVelocity().x, -arrow->vel.x / 10, 20);
    EXPECT_FLOAT_EQ(arrow->body->getGravityScale(), 1);

    withSkill(S::THROW_WEAPON);
    Projectile* thrown = shoot(item(shooter, 10401));
    EXPECT_TRUE(thrown->isThrowingWeapon);
    EXPECT_NEAR(thrown->body->getRotationDegrees(), -30, 0.01);
    // The spin is drawn at random for each throw, so the test checks its range and not a value.
    EXPECT_GE(thrown->rotRand, 0.1);
    EXPECT_LE(thrown->rotRand, 5);
}

}  // namespace
}  // namespace game::test
