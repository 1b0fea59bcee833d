/*
 * Turns the state of the bound record into what the fighter's rig shows: weapon, shield, helmet,
 * size, facing, animation and particles. Entering the tree finds the animation player, connects
 * the game-wide signals and hangs the particles on the head; most operations after that read
 * myGladiatorObject and do nothing without one. Several then repeat themselves on myShadow, a
 * second actor of this same class, which is marked by isShadow. The per-frame callback adds the
 * champion and species effects, and keeps a withdrawn fighter hidden. Sprite pointers can be null
 * until a record is skinned, which is why they are tested throughout.
 */
#include "game/characters/Gladiator.h"

#include "game/characters/EssenceOrb.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameBuilds.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/JEXUtils.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace game {

namespace {

using SE = TomeOfStatusEffects::statusEffectTypes;
using SP = TomeOfSpecies;

// The two effect scales replace the avatar's own scale instead of multiplying it.
constexpr double COLOSSUS_SCALE = 2.0;
constexpr double SMALL_FIGURE_SCALE = 0.5;
constexpr double TRAINING_DUMMY_SCALE = 0.825;

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // The casts matter because std::tolower is undefined for negative char values.
        if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

// Accepts null, so callers can pass sprites that are not bound yet.
void setShown(engine::Node* n, bool on) {
    if (n) n->setVisible(on);
}

}  // namespace

Gladiator::Gladiator() : engine::Node2D("Gladiator") { setProcess(true); }

// The pointer is cleared only if it still names this actor, since the record may have been bound
// to another one meanwhile.
Gladiator::~Gladiator() {
    // The record outlives its actor; it must not reach a figure that is gone.
    if (myGladiatorObject && myGladiatorObject->myGladiator == this) myGladiatorObject->myGladiator = nullptr;
}

engine::Skeleton* Gladiator::skeleton() const { return getNode<engine::Skeleton>("Skeleton"); }

engine::Sprite* Gladiator::rigSprite(std::string_view name) const {
    auto* sk = skeleton();
    return sk ? sk->findChild<engine::Sprite>(name, true) : nullptr;
}

bool Gladiator::inCombat() const {
    const auto& gv = GlobalVars::get();
    return gv.gameData && gv.gameData->inCombat;
}

// --- entering the tree ---

void Gladiator::enterTree() {
    EssenceOrb = "scenes/misc/EssenceOrb";
    // Leaving the tree and entering it again must not connect the handlers a second time.
    if (!signalsConnected) {
        signalsConnected = true;
        connectSignals();
    }
    // Until this is found, playAnim records the requested name but moves nothing on this rig.
    animationPlayer = getNode<engine::AnimationPlayer>("Skeleton/AnimationPlayer");
    if (animationPlayer) animationPlayer->stop();
    // Battle motion runs on the fixed step; a still figure's step does nothing.
    setPhysicsProcess(!isPortrait);
    setupParticles();
    // The game's random generator is seeded once at start-up and not again here, so a
    // seeded run (tests, replays) stays the same from start to end.
    nextBlink = JEXUtils::randomBetween(50, 250);
    if (auto* root = getNode<engine::AnimationPlayer>("AnimationPlayer")) root->play("ReadyToInit");
}

void Gladiator::connectSignals() {
    auto& sm = SignalManager::get();
    helmetSlot_ = engine::ScopedConnection(sm.toggleHideHelmet.connect(this, [this] {
        if (myGladiatorObject) doArmourRules();
    }));
    armourSlot_ = engine::ScopedConnection(sm.armourWasDestroyed.connect(
        this, [this](std::string name, std::shared_ptr<InventoryItem> item, const GladiatorObject* owner) {
            doArmourDestroyed(name, item, owner);
        }));
    battleOverSlot_ = engine::ScopedConnection(sm.doBattleOver.connect(this, [this] { doBattleOver(); }));
}

void Gladiator::readyToInitComplete() { nextBlink = JEXUtils::randomBetween(50, 250); }

// Walks down the bones and marks the nodes that have children of their own; leaf nodes keep their
// z setting as it is.
void Gladiator::setBoneNodesRelative(engine::Node* node) {
    if (node == nullptr) return;
    for (auto* child : node->getChildren()) {
        if (child->getChildCount() > 0) {
            if (auto* item = dynamic_cast<engine::CanvasItem*>(child)) item->setZAsRelative(true);
            setBoneNodesRelative(child);
        }
    }
}

// --- weapon and shield ---

void Gladiator::showWeapon(bool doShow) {
    if (!myGladiatorObject) return;
    auto& g = *myGladiatorObject;
    // With the weapon arm gone the second weapon slot is used instead, and if the shield arm is
    // gone as well nothing is held.
    if (g.lostWeaponArm) {
        texturizeItemSlot(weaponAltNode, "weapon2");
        if (g.lostShieldArm) doShow = false;
        if (weaponAltNode) {
            weaponAltNode->setVisible(doShow);
            weaponAltNode->setRotation(0);
        }
        // From here on doShow stands for the lost arm's hand, so the else branch below hides the
        // front hand sprite.
        doShow = false;
    } else if (weaponNode) {
        if (oldWeaponNodeZIndex) weaponNode->setZIndex(*oldWeaponNodeZIndex);
        texturizeItemSlot(weaponNode, "weapon");
        weaponNode->setVisible(doShow);
        weaponNode->setRotation(0);
    }
    if (handLeftFrontNode) {
        if (doShow) {
            handLeftFrontNode->setVisible(g.myInventory && g.myInventory->showWeaponHandFront());
        } else {
            handLeftFrontNode->setVisible(!g.lostWeaponArm);
        }
    }
    if (!isShadow && myShadow) myShadow->showWeapon(doShow);
}

// The request to show is only a wish: a lost shield arm, a missing shield or inventory, or a
// weapon that is both ranged and two-handed turns it off.
void Gladiator::showShield(bool doShow) {
    if (!myGladiatorObject) return;
    auto& g = *myGladiatorObject;
    const auto* inv = g.myInventory.get();
    if (g.lostShieldArm) doShow = false;
    if (inv && inv->hasRangedWeaponEquipped() && inv->hasTwoHandedWeaponEquipped()) doShow = false;
    if (!inv || !inv->hasShieldEquipped()) doShow = false;
    setShown(shieldNode, doShow);
    if (!isShadow) {
        if (myShadow) myShadow->showShield(doShow);
    } else if (shieldNode) {
        // Pushes the shadow's shield far back in the drawing order.
        shieldNode->setZIndex(-255);
    }
}

void Gladiator::setShadow(Gladiator* shadow) {
    if (shadow == nullptr) return;
    // Reads useCircularShadow at this moment, so the screen has to set it before handing over the
    // shadow. With the round shadow in use, the shadow figure's skeleton stays hidden.
    setShown(shadow->skeleton(), !useCircularShadow);
    myShadow = shadow;
    shadow->isShadow = true;
    // Moving by nothing puts the shadow under the fighter, on its own floor line.
    shadow->setPosition({getPosition().x, shadow->getPosition().y});
}

// --- animation ---

void Gladiator::playAnim(std::string animName, double blendTime, double speed, bool backwards, bool doLoop) {
    if (!myGladiatorObject) return;
    auto& g = *myGladiatorObject;
    // A dead fighter already in a death animation can change only to another death animation, so
    // late idle or hit requests don't make the body stand up.
    if (g.isDead && startsWith(currentAnimName, "Death") && !startsWith(animName, "Death")) return;
    if (arena && arena->rollingDice) return;
    if (animName.size() < 2) return;
    const auto* effects = g.myStatusEffects.get();
    // Replaces the name after the death test but before the speed rules, so an impervious fighter
    // asked to stand doesn't get the health-based speed.
    if (effects && effects->checkForStatusEffect(SE::IMPERVIOUS) != 0) animName = "RockOfAges";
    if (startsWith(animName, "Stand")) {
        const double p = JEXUtils::getPercent(g.currentHealth, g.maxHealth);
        // Standing ignores the caller's speed and quickens as health falls: 100 percent gives 1.0,
        // 90 percent gives 1.1, and from 80 percent down the limit of 1.2 holds. A spirit of -100
        // doubles the value before that limit.
        speed = std::abs(2.0 - p * 0.01);
        if (g.currentSpirit == -100) speed *= 2;
        speed = JEXUtils::minMax(speed, 0.1, 1.2);
    }
    if (inCombat() && effects) {
        // HASTENED is tested first and wins if both effects are present. The factor comes after
        // the standing limit, so a hastened stand can reach 1.2 * 1.5 = 1.8.
        if (effects->checkForStatusEffect(SE::HASTENED) != 0) {
            speed *= 1.5;
        } else if (effects->checkForStatusEffect(SE::SLOWED) != 0) {
            speed *= 0.75;
        }
    }
    // Stored even if the rig has no such animation; isStandingOrIdle and the death test above
    // judge by this name.
    currentAnimName = animName;
    if (animationPlayer && animationPlayer->hasAnimation(animName)) {
        animationPlayer->setAnimationLoop(animName, doLoop);
        animationPlayer->play(animName, blendTime, backwards ? -speed : speed, backwards);
    }
    if (myShadow) myShadow->playAnim(animName, blendTime, speed, backwards, doLoop);
}

// Skips the death, dice and status checks of playAnim for this rig and leaves currentAnimName
// unchanged. The shadow still goes through playAnim, with its checks.
void Gladiator::forcePlayAnim(std::string_view animName, double blendTime, double speed, bool backwards, bool doLoop) {
    if (animationPlayer && animationPlayer->hasAnimation(animName)) {
        animationPlayer->setAnimationLoop(animName, doLoop);
        animationPlayer->play(animName, blendTime, backwards ? -speed : speed, backwards);
    }
    if (myShadow) myShadow->playAnim(std::string(animName), blendTime, speed, backwards, doLoop);
}

// Picks the resting animation in order of priority. A startingAnimName set by the screen beats the
// rest, and a portrait plays "Default" outside combat and nothing during it.
void Gladiator::doIdle() {
    if (!startingAnimName.empty()) {
        playAnim(startingAnimName);
        return;
    }
    if (isPortrait) {
        if (!inCombat()) playAnim("Default");
        return;
    }
    const auto* inv = myGladiatorObject ? myGladiatorObject->myInventory.get() : nullptr;
    // Tested before the two-handed case, so a sonic weapon held in two hands gets the sonic pose.
    if (inv && inv->hasSonicWeaponEquipped()) {
        playAnim("IdleSonicWeapon", 2, 1, false, true);
    } else if (inv && inv->hasTwoHandedWeaponEquipped()) {
        playAnim("IdleTwoHandedWeapon", 2, 1, false, true);
    } else {
        playAnim("Idle", 2, 1, false, true);
    }
}

bool Gladiator::isStandingOrIdle() const {
    return startsWithNoCase(currentAnimName, "standing") || startsWithNoCase(currentAnimName, "idle");
}

std::string Gladiator::getEquippedWeaponTexture(bool altWeapon) const {
    std::string file;
    if (myGladiatorObject && myGladiatorObject->myInventory) {
        const auto& inv = *myGladiatorObject->myInventory;
        const auto& item = altWeapon ? inv.equippedWeaponAlt : inv.equippedWeaponMain;
        if (item) file = item->fileName;
    }
    return GlobalVars::get().getGladiatorPath(true) + "weapon/" + file + ".png";
}

// --- size and facing ---

void Gladiator::scaleGladiator() {
    // A portrait is scaled once; the flag set at the end of this method blocks later calls.
    if (isPortrait && portraitAngleAssigned) return;
    if (!myGladiatorObject) return;
    auto& g = *myGladiatorObject;
    auto* sk = skeleton();
    if (sk == nullptr) return;
    const auto* effects = g.myStatusEffects.get();
    const bool colossus = effects && effects->checkForStatusEffect(SE::COLOSSUS) != 0;
    const bool small = effects && effects->checkForStatusEffect(SE::LITTLE_FAT_KID) != 0;

    double sx = g.avatarScaleX;
    // A female figure is narrower by a fixed 0.1, so a scale of 1.0 becomes 0.9. Either effect
    // below overwrites this.
    if (g.genderNum == SP::GENDER_FEMALE) sx -= 0.1;
    if (colossus) sx = COLOSSUS_SCALE;
    // Comes after the colossus line, so the small figure wins when both effects are active; the
    // height below follows the same order.
    if (small) sx = SMALL_FIGURE_SCALE;
    // Only combat mirrors the figure; elsewhere the width stays as computed.
    if (g.facingLeft() && inCombat()) sx = -sx;
    engine::Vec2 scale = sk->getScale();
    scale.x = static_cast<float>(sx);

    if (g.isTrainingDummy) {
        if (myShadow) setShown(myShadow->skeleton(), false);
        if (auto* dummy = getNode<engine::Sprite>("TrainingDummy")) {
            const float d = static_cast<float>(TRAINING_DUMMY_SCALE);
            dummy->setScale({g.facingLeft() ? d : -d, d});
        }
    }
    if (!isPortrait) {
        // The rig stands upright with a negative y scale, so the sign is forced whatever the
        // record holds.
        double sy = -std::abs(g.avatarScaleY);
        if (colossus) sy = -COLOSSUS_SCALE;
        if (small) sy = -SMALL_FIGURE_SCALE;
        scale.y = static_cast<float>(sy);
        if (auto* head = getNode<engine::Node2D>("Skeleton/bone_pants/bone_torso/bone_head")) {
            const double ay = std::abs(g.avatarScaleY);
            // The head gets its own scale, capped at 1, from the avatar's height and not from the
            // effects. A height of 1 gives 1.04, held to 1; a height of 0.8 gives 0.22 + 0.8 -
            // 0.144 = 0.876.
            const float hs = static_cast<float>(std::min(1.0, 0.22 + ay - std::abs(0.18 * g.avatarScaleY)));
            head->setScale({hs, hs});
        }
    }
    sk->setScale(scale);

    const auto& gv = GlobalVars::get();
    if (gv.currentSceneName == SceneNames::CREATE_CHARACTER_SCENE) g.updateAvatar = true;
    if (gv.currentSceneName == SceneNames::CHARACTER_PANEL_SCENE && g.myTalents &&
        g.myTalents->checkForTalent(TomeOfTalents::JUGGERNAUT) > 0) {
        // Keeps the first position as the base, with 0 meaning not yet taken. Without it each call
        // would add the shift again: a talent amount of 20 puts the figure 17 units lower, however
        // often this runs.
        if (startYPos == 0) startYPos = sk->getPosition().y;
        const float y = static_cast<float>(startYPos + 0.85 * g.getTalentAmount(TomeOfTalents::JUGGERNAUT).first);
        sk->setPosition({sk->getPosition().x, y});
        if (auto* cs = getNode<engine::Node2D>("CircularShadow")) cs->setPosition({cs->getPosition().x, y});
    }
    if (myShadow) myShadow->scaleGladiator();
    if (auto* cs = getNode<engine::Node2D>("CircularShadow")) {
        // The round shadow's width follows the avatar's scale alone, so the effect sizes don't
        // change it.
        cs->setScale({static_cast<float>(g.avatarScaleX * 1.45), cs->getScale().y});
        cs->setVisible(useCircularShadow || isPortrait);
    }
    if (myShadow && GameBuilds::isMobile(gv.gameBuild)) myShadow->hide();
    if (isPortrait) portraitAngleAssigned = true;
}

// Mirrors the skeleton without telling the record, so the next scaleGladiator that gets as far as
// setting the scale takes the direction from the record again.
void Gladiator::flipDirection() {
    if (auto* sk = skeleton()) sk->setScale({-sk->getScale().x, sk->getScale().y});
}

// --- species rules and particles ---

void Gladiator::doSpeciesRules() {
    if (!myGladiatorObject) return;
    auto& g = *myGladiatorObject;
    setShown(beardNode, true);
    // Shown first because the rules below only hide the eyes; a figure given another record would
    // otherwise keep them hidden.
    setShown(eyesNode, true);
    if (g.speciesNum == SP::SPECIES_SAGAN_BLOB && mouthNode) {
        mouthNode->setSelfModulate(colorFromHtml(g.skinColorHex));
    }
    setShown(beardNode, g.genderNum != SP::GENDER_FEMALE);
    if (eyesNode) {
        float ey = 1.0f;
        if (g.homelandNum == SP::HOMELAND_DRAKONDIER) ey *= 0.6f;
        if (g.homelandNum == SP::HOMELAND_GUNTERIA) ey *= 0.75f;
        // Sets the height outright instead of multiplying it, so repeated calls don't flatten the
        // eyes further.
        eyesNode->setScale({eyesNode->getScale().x, ey});
    }
    // Avatar numbers from AVATAR_SKELETON upwards show no eyes.
    allowEyes = g.customAvatarNum < SP::AVATAR_SKELETON;
    if (g.championID == THE_YETI_PROJECT) setShown(eyesNode, false);
    if (g.championID == BLADETRON && !GlobalVars::get().settings().useClassicGladiators) setShown(eyesNode, false);
    if (!allowEyes) setShown(eyesNode, false);
    updateParticles();
    scaleEquipment();
}

void Gladiator::setupParticles() {
    particlesEyeFireA = getNode<engine::Particles>("Particles/ParticlesEyeFireA");
    particlesEyeFireB = getNode<engine::Particles>("Particles/ParticlesEyeFireB");
    particlesBubbles = getNode<engine::Particles>("Particles/ParticlesBubbles");
    auto* head = rigSprite("head_skull");
    if (head == nullptr) return;
    auto hang = [head](engine::Particles* p, engine::Vec2 shift) {
        // An emitter already on the head is left alone, so entering the tree again doesn't shift
        // it twice.
        if (p == nullptr || p->getParent() == head) return;
        p->reparent(head);
        p->setPosition(p->getPosition() + shift);
    };
    hang(particlesEyeFireA, {127, -74});
    if (particlesEyeFireB && particlesEyeFireA && particlesEyeFireB->getParent() != head) {
        particlesEyeFireB->reparent(head);
        // Placed relative to the first eye fire, which therefore has to be hung before this one.
        particlesEyeFireB->setPosition(particlesEyeFireA->getPosition() + engine::Vec2{29, 2});
    }
    hang(particlesBubbles, {100, -176});
}

void Gladiator::updateParticles() {
    if (!myGladiatorObject) return;
    const auto& g = *myGladiatorObject;
    // Portraits and shadows share the same rig but never emit from here.
    const bool allowed = !isPortrait && !isShadow;
    const bool eyeFire = allowed && g.speciesNum == SP::SPECIES_UNDEAD && g.championID != FALLEN_EMPEROR_ANTARES;
    const bool bubbles = allowed && g.speciesNum == SP::SPECIES_SAGAN_BLOB;
    if (particlesEyeFireA) particlesEyeFireA->setEmitting(eyeFire);
    if (particlesEyeFireB) particlesEyeFireB->setEmitting(eyeFire);
    if (particlesBubbles) particlesBubbles->setEmitting(bubbles);
}

void Gladiator::hideParticles() {
    for (auto* p : {particlesEyeFireA, particlesEyeFireB, particlesBubbles})
        if (p) p->setEmitting(false);
}

void Gladiator::scaleEquipment() {
    for (auto* s : {thighguardLeftNode, thighguardRightNode, shinguardLeftNode, shinguardRightNode, tabardNode,
                    pantsNode, shoulderguardLeftNode, shoulderguardRightNode, armguardLeftNode, armguardRightNode}) {
        // Resets only the width and keeps each piece's height; the weapon below has both reset.
        if (s) s->setScale({1, s->getScale().y});
    }
    if (weaponNode) weaponNode->setScale({1, 1});
}

void Gladiator::doArmourRules() {
    if (!myGladiatorObject) return;
    auto& g = *myGladiatorObject;
    // The setting governs the player's own fighter; other records keep the hideHelmet value they
    // already have.
    if (g.isPlayer) g.hideHelmet = GlobalVars::get().settings().hideHelmet;
    setShown(helmetNode, false);
    setShown(hairNode, true);
    if (g.lostHead) {
        setShown(helmetNode, false);
        setShown(hairNode, false);
        if (isShadow) {
            // On a shadow the whole head is hidden here, while the fighter itself loses only
            // helmet and hair in this method.
            for (auto* s : {headNode, eyesNode, beardNode, hairNode, racialFeaturesNode, featuresNode}) setShown(s, false);
        }
    } else {
        const auto* inv = g.myInventory.get();
        const auto& helmet = inv ? inv->equippedHelmet : nullptr;
        // A helmet shows only while its armour is above zero, and an unset value counts as zero,
        // so a broken helmet gives the hair back.
        if (helmet && helmet->ID >= 1 && g.currentArmourHead.value_or(0) > 0) {
            setShown(helmetNode, true);
            setShown(hairNode, inv->helmetAllowHair());
        }
        // Runs last so that hiding the helmet also brings back hair that the helmet would have
        // covered.
        if (g.hideHelmet) {
            setShown(hairNode, true);
            setShown(helmetNode, false);
        }
    }
    if (myShadow) myShadow->doArmourRules();
}

// --- the per-frame callback ---

void Gladiator::process(double /*delta*/) {
    if (isPortrait) return;
    if (hasWithdrawnFromBattle) {
        // Repeated each frame, so a fighter that has withdrawn is neither counted as dead nor made
        // visible again by another call.
        if (myGladiatorObject) myGladiatorObject->isDead = false;
        hide();
        return;
    }
    --nextBlink;
    if (!myGladiatorObject) return;
    auto& g = *myGladiatorObject;
    // Done every frame because showWeapon may have made the sprite visible since the last one.
    if (g.championID == PLATOS) setShown(weaponNode, false);
    if (g.speciesNum == SP::SPECIES_AUTOMATON && torsoNode) {
        // The constant part keeps the cogs turning even at zero health, and more health turns them
        // faster. The step is per frame, as delta is unused, and the second cog runs the other way
        // at double speed.
        const float turn = static_cast<float>(0.02 + 0.2 * g.getHealthPercent());
        if (auto* cog = torsoNode->getNode<engine::Node2D>("Cog1")) cog->setRotation(cog->getRotation() + turn);
        if (auto* cog = torsoNode->getNode<engine::Node2D>("Cog2")) cog->setRotation(cog->getRotation() - 2 * turn);
        // The spin stops at death, leaving the weapons at the angle they had reached.
        if (g.championID == BLADETRON && !g.checkIsDead()) {
            if (weaponNode) weaponNode->setRotation(weaponNode->getRotation() - 0.4f);
            if (weaponAltNode) {
                weaponAltNode->setRotation(weaponAltNode->getRotation() - 0.4f);
                weaponAltNode->setOffset({0, -30});
                weaponAltNode->setPosition({-10, 10});
            }
        }
    }
    runFaceTimers();
}

// --- the battle actor's services that only touch the rig ---

void Gladiator::withdrawFromBattle() {
    hide();
    if (myShadow) myShadow->hide();
    // The flag is what makes the withdrawal last: process sees it and hides the fighter again on
    // later frames.
    hasWithdrawnFromBattle = true;
}

void Gladiator::tallyUpSpirit(double amount) { tempSpiritAmt += amount; }

void Gladiator::doProjectileAttackComplete() { didProjectileAttack = false; }

// Answers false when the groin sprite is unbound or carries no tail.
bool Gladiator::checkTailIsVisible() const {
    auto* tail = groinNode ? groinNode->getNode<engine::Sprite>("UltratusTail") : nullptr;
    return tail && tail->isVisible();
}

void Gladiator::destroyEssenceShield() {
    // The qualified name is needed because the string member EssenceOrb hides the class inside
    // this scope. If there is no orb the cast yields null and nothing happens; an orb already
    // breaking ignores the call.
    if (auto* orb = dynamic_cast<game::EssenceOrb*>(essenceOrb.get())) orb->destroyOrb();
}

}  // namespace game
