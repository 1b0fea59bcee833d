// The face: eyes and mouth pictures, moods, talking, blinking, the holy and unholy eyes, and
// the counters that make an idle figure blink and pull faces by itself (counted in drawn
// frames).

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/SceneTree.h"
#include "engine/render/Textures.h"

namespace game {

namespace {

using SP = TomeOfSpecies;
using E = ExpressionTypes;

constexpr std::int64_t ALIGNMENT_MIN = -1000;
constexpr std::int64_t ALIGNMENT_MAX = 1000;

}  // namespace

void Gladiator::setEyesPicture(const std::string& path) {
    if (eyesNode) eyesNode->setTexture(engine::loadTexture(path));
}

void Gladiator::setMouthPicture(const std::string& path) {
    if (mouthNode) mouthNode->setTexture(engine::loadTexture(path));
}

// Returns a folder ending in a slash, to which callers add the expression name and ".png".
// Cycladians share one folder; the others use their avatar's, with avatar 0 standing in when there
// is no record.
std::string Gladiator::getBaseEyes() const {
    const std::string folder = GlobalVars::get().getGladiatorPath();
    if (myGladiatorObject && myGladiatorObject->speciesNum == SP::SPECIES_CYCLADIAN) {
        return folder + "specials/cycladian_eyes/";
    }
    return folder + "avatar" + std::to_string(myGladiatorObject ? myGladiatorObject->avatarNum : 0) + "/";
}

std::string Gladiator::getBaseMouth() const {
    const std::string folder = GlobalVars::get().getGladiatorPath();
    if (myGladiatorObject && myGladiatorObject->speciesNum == SP::SPECIES_CYCLADIAN) {
        return folder + "specials/cycladian_mouths/";
    }
    return folder + "avatar" + std::to_string(myGladiatorObject ? myGladiatorObject->avatarNum : 0) + "/";
}

// More than a question: when it answers true it has already set the holy or unholy eyes. Callers
// must then leave the eyes alone, or they would paint over them.
bool Gladiator::hasHolyEyes() {
    if (!myGladiatorObject) return false;
    const auto& g = *myGladiatorObject;
    if (g.hasUniqueHead) return false;
    const std::string folder = GlobalVars::get().getGladiatorPath();
    const bool cycladian = g.speciesNum == SP::SPECIES_CYCLADIAN;
    const std::string specials = folder + (cycladian ? "specials/cycladian_eyes/" : "specials/");
    // The limit itself counts: -1000 gives unholy eyes, -999 gives ordinary ones. The holy side
    // mirrors this at 1000.
    if (g.alignmentValue < 0 && g.alignmentValue <= ALIGNMENT_MIN) {
        setEyesPicture(specials + "eyes_unholy.png");
        return true;
    }
    if (g.alignmentValue > 0 && g.alignmentValue >= ALIGNMENT_MAX) {
        setEyesPicture(specials + "eyes_holy.png");
        return true;
    }
    return false;
}

void Gladiator::doFacialExpression(std::string_view eyes, std::string_view mouth) {
    if (!myGladiatorObject) return;
    const auto& g = *myGladiatorObject;
    // A unique head has one eye picture, picked by skull type, and no separate mouth. Avatar 12
    // with skull type 3 uses "avatar12/eyes_3.png".
    if (g.hasUniqueHead) {
        setEyesPicture(GlobalVars::get().getGladiatorPath() + "avatar" + std::to_string(g.avatarNum) + "/eyes_" +
                       std::to_string(g.skullType) + ".png");
        if (mouthNode) mouthNode->hide();
    } else {
        if (mouthNode) mouthNode->show();
        // Holy eyes replace only the eyes; the mouth below still follows the requested expression.
        if (!hasHolyEyes()) setEyesPicture(getBaseEyes() + std::string(eyes) + ".png");
        setMouthPicture(getBaseMouth() + std::string(mouth) + ".png");
    }
    if (!allowEyes && eyesNode) eyesNode->hide();
}

void Gladiator::doEmotion(std::string_view emotionType) {
    if (!myGladiatorObject || myGladiatorObject->hasUniqueHead) return;
    // Holy eyes end the call, so here the mouth keeps its picture too, unlike in
    // doFacialExpression.
    if (hasHolyEyes()) return;
    setEyesPicture(getBaseEyes() + E::randomEyes(emotionType) + ".png");
    // The mouth changes only when 0 is drawn, so a mood often shows in the eyes alone.
    if (JEXUtils::randomBetween(0, 2) == 0) setMouthPicture(getBaseMouth() + E::randomMouth(emotionType) + ".png");
}

void Gladiator::doTalk(double del) {
    if (!myGladiatorObject || myGladiatorObject->hasUniqueHead) return;
    setMouthPicture(getBaseMouth() + std::string(E::mouth::OPEN) + ".png");
    auto* tree = getTree();
    if (tree == nullptr) return;
    // Closes the mouth even if another face was set meanwhile, as a talking figure should.
    auto timer = tree->createTimer(del, this);
    // The mouth path is built when the timer fires, so it follows the avatar of that moment. The
    // record is checked again because it may have gone by then.
    timer->timeout.connect(this, [this] {
        if (myGladiatorObject) setMouthPicture(getBaseMouth() + std::string(E::mouth::CALM) + ".png");
    });
}

// Closes the eyes and sets how many frames they stay closed; runFaceTimers counts that down and
// opens them again. The counter is set before the early exits, so it also runs for figures whose
// eyes do not change.
void Gladiator::doBlink() {
    blinking = JEXUtils::randomBetween(5, 25);
    const double longBlink = JEXUtils::randomBetween(0.1, 4.0, true);
    if (longBlink == 4.0 && inCombat()) blinking = JEXUtils::randomBetween(30, 600);
    if (!myGladiatorObject) return;
    const auto& g = *myGladiatorObject;
    if (g.speciesNum == SP::SPECIES_UNDEAD || g.speciesNum == SP::SPECIES_YEREN) return;
    if (!allowEyes) {
        if (eyesNode) eyesNode->hide();
        return;
    }
    if (eyesNode) eyesNode->show();
    // Holy eyes never get the blink picture; they stay open.
    if (hasHolyEyes()) return;
    // A unique head has no blink picture, so it blinks by hiding the eyes. runFaceTimers shows
    // them again when the count ends.
    if (g.hasUniqueHead) {
        if (eyesNode) eyesNode->hide();
        return;
    }
    setEyesPicture(getBaseEyes() + std::string(E::eyes::BLINK) + ".png");
}

void Gladiator::doRandomFace() {
    // Without an enemy an idle figure only blinks, unless boss creation mode is on.
    if (myEnemyGladiator == nullptr && !GlobalVars::get().CREATE_BOSS_MODE) {
        doBlink();
        return;
    }
    std::string_view emotion;
    if (inCombat() && myGladiatorObject && myEnemyGladiator && myEnemyGladiator->myGladiatorObject) {
        const double winning = myGladiatorObject->winningBattle(*myEnemyGladiator->myGladiatorObject);
        // Above 150 the fighter looks happy, below 50 scared, and from 50 to 150 inclusive sad.
        emotion = winning > 150 ? E::emotions::HAPPY : winning < 50 ? E::emotions::SCARED : E::emotions::SAD;
    } else {
        switch (JEXUtils::randomBetween(1, 5)) {
            case 1: emotion = E::emotions::HAPPY; break;
            case 2: emotion = E::emotions::ANGRY; break;
            case 3: emotion = E::emotions::SCARED; break;
            case 4: emotion = E::emotions::CALM; break;
            default: emotion = E::emotions::SAD; break;
        }
    }
    doEmotion(emotion);
    // Frames until runFaceTimers puts the default expression back.
    nextFaceCounter = JEXUtils::randomBetween(30, 120);
}

// Handles one counter per call, in order of priority. While a pulled face is counting down, the
// blink counter stands still, and a new face or blink starts only when both have run out.
void Gladiator::runFaceTimers() {
    if (nextFaceCounter >= 1) {
        if (--nextFaceCounter == 0) doFacialExpression();
    } else if (blinking >= 1) {
        if (--blinking == 0) {
            const bool uniqueHead = myGladiatorObject && myGladiatorObject->hasUniqueHead;
            // Undoes the hiding by which doBlink closes a unique head's eyes; the other heads get
            // the default expression's pictures instead.
            if (uniqueHead && allowEyes) {
                if (eyesNode) eyesNode->show();
            } else {
                doFacialExpression();
            }
        }
    } else if (nextBlink <= 0) {
        nextBlink = JEXUtils::randomBetween(100, 400);
        // A low draw now and then shortens the pause, so blinks do not come too evenly.
        if (JEXUtils::randomBetween(0.1, 2.0, true) <= 0.2) nextBlink = JEXUtils::randomBetween(25, 100);
        // The pause is renewed before this check, so a figure busy with another animation misses
        // this turn and is not asked again on the very next frame.
        if (isStandingOrIdle()) {
            if (JEXUtils::randomBetween(0.1, 4.0, true) <= 1.0) {
                doRandomFace();
            } else {
                doBlink();
            }
        }
    }
}

}  // namespace game
