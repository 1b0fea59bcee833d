/*
 * Drives the face of a gladiator actor and reads the result back from the texture paths of its eye
 * and mouth nodes. The record given to skinGladiator decides the folder, and expressions, blinks,
 * talk and emotions then change the pictures. Three counters decide what happens over time:
 * nextFaceCounter for a random face, blinking for a running blink, and nextBlink for the wait
 * until the next one. The tests mostly set these by hand before runFaceTimers, and where a value
 * is drawn at random they check its range.
 */
#include "GladiatorTestWorld.h"

#include "game/tomes/TomeOfSpecies.h"

namespace game::test {

namespace {

class GladiatorFace : public GladiatorTestWorld {
protected:
    // A human drawn from avatar folder 2, whatever its build.
    std::shared_ptr<GladiatorObject> human() {
        auto g = makeRecord();
        // Set before the record is skinned, so the expected paths can be written out with avatar2.
        g->customAvatarNum = 2;
        return g;
    }
};

// A null sprite or one without a texture gives an empty path, so a missing picture shows up as a
// failed comparison and not as a crash.
std::string pathOf(const engine::Sprite* s) { return s && s->getTexture() ? s->getTexture()->path() : ""; }

TEST_F(GladiatorFace, HolyAndUnholyEyesReplaceEveryFace) {
    struct Row {
        std::int64_t species;
        std::int64_t alignment;
        std::string eyes;  // after doFacialExpression and after doBlink
        const char* why;
    };
    const std::string G = "graphics/gladiator/";
    // The limits themselves count: -1000 and 1000 change the eyes, while -999 still shows the
    // avatar's own.
    const Row rows[] = {
        {1, -1000, G + "specials/eyes_unholy.png", "at the evil limit"},
        {1, 1000, G + "specials/eyes_holy.png", "at the good limit"},
        {1, -999, G + "avatar2/eyes_right.png", "short of the limit"},
        {4, -1000, G + "specials/cycladian_eyes/eyes_unholy.png", "a cycladian's own folder"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        auto* a = addActor();
        auto rec = makeRecord(r.species);
        rec->customAvatarNum = 2;
        a->skinGladiator(rec);
        // Changed after skinning, so the new eyes can only come from the alignment read when the
        // expression is drawn.
        rec->alignmentValue = r.alignment;
        a->doFacialExpression();
        EXPECT_EQ(pathOf(a->eyesNode), r.eyes);
        a->doBlink();
        // The only row with ordinary eyes, and so the only one where a blink swaps the picture.
        if (r.alignment == -999) {
            EXPECT_EQ(pathOf(a->eyesNode), G + "avatar2/eyes_blink.png");
        } else {
            EXPECT_EQ(pathOf(a->eyesNode), r.eyes) << "holy eyes never close";
        }
        a->queueFree();
    }
}

TEST_F(GladiatorFace, CycladiansTakeTheirOwnFolders) {
    auto* a = addActor();
    a->skinGladiator(makeRecord(TomeOfSpecies::SPECIES_CYCLADIAN));
    a->doFacialExpression("eyes_up", "mouth_sad");
    EXPECT_EQ(pathOf(a->eyesNode), "graphics/gladiator/specials/cycladian_eyes/eyes_up.png");
    EXPECT_EQ(pathOf(a->mouthNode), "graphics/gladiator/specials/cycladian_mouths/mouth_sad.png");
}

TEST_F(GladiatorFace, AUniqueHeadHasNoMouthAndHidesItsEyesWhileBlinking) {
    auto* a = addActor();
    auto rec = makeRecord(TomeOfSpecies::SPECIES_GOLEM);
    a->skinGladiator(rec);
    // The checks below hold only for such a head, so the test stops if the species no longer has
    // one.
    ASSERT_TRUE(rec->hasUniqueHead);
    EXPECT_FALSE(a->mouthNode->isVisible());
    // The eye picture is chosen by skull type and not by expression: avatar 7 with skull type 2
    // would use avatar7/eyes_2.png.
    EXPECT_EQ(pathOf(a->eyesNode),
              "graphics/gladiator/avatar" + std::to_string(rec->avatarNum) + "/eyes_" + std::to_string(rec->skullType) + ".png");
    const auto before = pathOf(a->mouthNode);
    a->doEmotion("angry");
    a->doTalk();
    EXPECT_EQ(pathOf(a->mouthNode), before) << "emotions and talk leave a unique head alone";
    a->doBlink();
    EXPECT_FALSE(a->eyesNode->isVisible());
    // A running random face would hold off the end of the blink, so it is cleared first. With
    // blinking at 1, one call lowers it to 0 and ends the blink.
    a->nextFaceCounter = 0;
    a->blinking = 1;
    a->runFaceTimers();
    EXPECT_TRUE(a->eyesNode->isVisible()) << "the eyes come back when the blink ends";
}

TEST_F(GladiatorFace, UndeadBlinkChangesNothingButTheFaceComesBack) {
    auto* a = addActor();
    auto rec = makeRecord(TomeOfSpecies::SPECIES_UNDEAD);
    a->skinGladiator(rec);
    // Starts from a face that is not the default, so that its return at the end can be seen.
    a->doFacialExpression("eyes_angry", "mouth_shout");
    const auto eyes = pathOf(a->eyesNode);
    a->doBlink();
    EXPECT_GT(a->blinking, 0);
    EXPECT_EQ(pathOf(a->eyesNode), eyes);
    a->blinking = 1;
    a->runFaceTimers();
    EXPECT_EQ(pathOf(a->mouthNode), "graphics/gladiator/avatar5/mouth_calm.png") << "the default face is put back";
}

TEST_F(GladiatorFace, FaceTimers) {
    struct Row {
        std::int64_t faceCounter, blinking, nextBlink;
        std::string anim;
        std::int64_t expectFace, expectBlinking;  // -1: drawn anew (not checked exactly)
        bool expectDefaultFace;
        const char* why;
    };
    // The rows follow an order of precedence: a random face runs down first, then a blink, and
    // only when both are 0 does the countdown matter. In the first row nextBlink is already due,
    // yet only the face counter moves, from 5 to 4.
    const Row rows[] = {
        {5, 3, 0, "Idle", 4, 3, false, "a random face holds off the blink and the countdown"},
        {1, 0, 50, "Idle", 0, 0, true, "the random face ends with the default face"},
        {0, 3, 0, "Idle", 0, 2, false, "a blink holds off a new random face"},
        {0, 1, 50, "Idle", 0, 0, true, "the blink ends with the default face"},
        {0, 0, 50, "Idle", 0, 0, false, "nothing is due"},
        {0, 0, 0, "AttackTorso1", 0, 0, false, "due, but neither standing nor idle: only a new countdown"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        auto* a = addActor();
        a->skinGladiator(human());
        // The shouting mouth differs from the calm default, so the mouth's path tells whether the
        // default face was put back.
        a->doFacialExpression("eyes_angry", "mouth_shout");
        a->nextFaceCounter = r.faceCounter;
        a->blinking = r.blinking;
        a->nextBlink = r.nextBlink;
        a->currentAnimName = r.anim;
        a->runFaceTimers();
        EXPECT_EQ(a->nextFaceCounter, r.expectFace);
        EXPECT_EQ(a->blinking, r.expectBlinking);
        EXPECT_EQ(pathOf(a->mouthNode) == "graphics/gladiator/avatar2/mouth_calm.png", r.expectDefaultFace);
        // True only for the last row, where the countdown is due and nothing holds it off, so a
        // new one must be drawn.
        if (r.nextBlink <= 0 && r.faceCounter == 0 && r.blinking == 0) {
            EXPECT_GE(a->nextBlink, 25);
            EXPECT_LE(a->nextBlink, 400);
        }
        a->queueFree();
    }
}

TEST_F(GladiatorFace, AnIdleFighterBlinksOrPullsAFaceWhenTheCountdownEnds) {
    auto* a = addActor();
    a->skinGladiator(human());
    // Either a blink or a face may be drawn, so the round is repeated to give both a chance. The
    // counters are set anew because the previous round left one of them running.
    for (int round = 0; round < 20; ++round) {
        a->nextFaceCounter = 0;
        a->blinking = 0;
        a->nextBlink = 1;
        a->currentAnimName = "Idle";
        world->stepFrames(1);  // lowers the countdown to 0, then the timers act
        EXPECT_TRUE(a->blinking > 0 || a->nextFaceCounter > 0);
        EXPECT_GE(a->nextBlink, 25);
        // Stays 0 when a blink was drawn, and then there is no length to check.
        if (a->nextFaceCounter > 0) {
            EXPECT_LE(a->nextFaceCounter, 120);
            EXPECT_GE(a->nextFaceCounter, 30);
        }
    }
}

TEST_F(GladiatorFace, RandomFaceWithoutAnEnemyIsABlink) {
    auto* a = addActor();
    a->skinGladiator(human());
    a->doRandomFace();
    EXPECT_GT(a->blinking, 0);
    EXPECT_EQ(a->nextFaceCounter, 0);
    auto* enemy = addActor();
    enemy->skinGladiator(makeRecord());
    // With an enemy set, the same call must start a face lasting at least 30, even though the
    // blink from the first call has not been cleared.
    a->myEnemyGladiator = enemy;
    a->doRandomFace();
    EXPECT_GE(a->nextFaceCounter, 30);
    EXPECT_LE(a->nextFaceCounter, 120);
}

TEST_F(GladiatorFace, TalkClosesTheMouthAfterItsDelayWhateverCameBetween) {
    auto* a = addActor();
    a->skinGladiator(human());
    a->doTalk(0.3);
    EXPECT_EQ(pathOf(a->mouthNode), "graphics/gladiator/avatar2/mouth_open.png");
    // A different mouth halfway through shows that the delayed closing does not depend on the
    // mouth still being open.
    a->doFacialExpression("eyes_right", "mouth_sad");
    // Just past the 0.3 seconds given to doTalk, so the closing is due.
    world->advanceSeconds(0.35);
    EXPECT_EQ(pathOf(a->mouthNode), "graphics/gladiator/avatar2/mouth_calm.png");
}

}  // namespace

}  // namespace game::test
