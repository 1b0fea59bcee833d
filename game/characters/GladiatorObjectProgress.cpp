// Alignment, experience and levels; the spirit meter and power score; death, rejuvenation,
// elemental ticks and the fighter's voice.

#include "game/characters/GladiatorObjectParts.h"

#include "game/characters/Gladiator.h"

#include "game/tomes/GameDifficulties.h"
#include "game/tomes/TomeOfCharacterClasses.h"
#include "game/utils/DecimalRounding.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Level-ups and boss level changes both stop at this cap, and isMaxCharacterLevel tests against
// it.
constexpr std::int64_t kMaxLevel = 80;
// Each level-up advances the integrity counter by this step.
constexpr std::int64_t kLevelSealStep = 7;

double modScaleOffset(int level) { return GameDifficulties::getModScaleOffset(level); }

}  // namespace

// --- alignment ---

bool GladiatorObject::isBornEvil() const {
    const std::string sub = characterSubClassName.value_or("");
    return speciesNum == TomeOfSpecies::SPECIES_HAXXAPOD || sub == "THUG" || sub == "DARK_PALADIN";
}

bool GladiatorObject::isBornGood() const {
    const std::string sub = characterSubClassName.value_or("");
    return checkIsAutomaton() || sub == "ZEN_MONK" || sub == "PALADIN";
}

// A shift of 0 is a useful call: it skips the arithmetic but still corrects the sign for born good
// or evil fighters and brings the skills into line with the alignment.
void GladiatorObject::changeAlignment(std::int64_t shift) {
    if (RC::isBossRush()) return;
    // This must come before the isBornGood test, which also accepts automatons and would move them
    // from 0 to 10.
    if (checkIsAutomaton()) {
        alignmentValue = 0;
        return;
    }
    if (isBornEvil()) {
        // A born evil fighter is first put on the negative side, and a shift towards good is then
        // refused. Starting from 0, a shift of 5 ends at -10. The born good block mirrors this.
        if (alignmentValue >= 0) alignmentValue = -10;
        if (shift > 0) return;
    }
    if (isBornGood()) {
        if (alignmentValue <= 0) alignmentValue = 10;
        if (shift < 0) return;
    }
    if (shift != 0) {
        const auto conviction = static_cast<std::int64_t>(getTalentAmount(T::CONVICTION).first);
        // CONVICTION strengthens the shift in its own direction: with an amount of 3, a shift of 5
        // becomes 8 and a shift of -5 becomes -8.
        shift += shift > 0 ? conviction : -conviction;
        alignmentValue = std::clamp<std::int64_t>(alignmentValue + shift, -1000, 1000);
    }
    if (!mySkills) return;
    // The opposite pair of skills is removed before the matching pair is added, so the fighter
    // does not keep both. At exactly 0 the skills are left as they are.
    if (alignmentValue < 0) {
        mySkills->removeSkill(S::HOLY_SMITE);
        mySkills->removeSkill(S::HOLY_HEAL);
        mySkills->addSkill(S::UNHOLY_HEAL);
        mySkills->addSkill(S::UNHOLY_SMITE);
    } else if (alignmentValue > 0) {
        mySkills->removeSkill(S::UNHOLY_SMITE);
        mySkills->removeSkill(S::UNHOLY_HEAL);
        mySkills->addSkill(S::HOLY_HEAL);
        mySkills->addSkill(S::HOLY_SMITE);
    }
}

double GladiatorObject::getHolyAmt() const {
    // The absolute value makes strong evil count as much as strong good: 100 and -100 both give 10
    // + 130 = 140, or 280 with DIVINE_CONNECTION.
    double amount = 10 + std::abs(decimalCeil(1.3 * static_cast<double>(alignmentValue)));
    if (myTalents && myTalents->checkForTalent(T::DIVINE_CONNECTION) > 0) amount *= 2;
    return decimalCeil(amount);
}

double GladiatorObject::getPaladinDamage(bool opponentIsGood) const {
    double amount = 10 + std::abs(decimalCeil(0.1 * static_cast<double>(alignmentValue)));
    // The clamp comes before the doublings, so the damage runs from 20 to 200, and up to 400
    // against an opponent of the other alignment. Alignment 1000 gives 110, cut to 100 and doubled
    // to 200.
    amount = std::clamp(amount, 10.0, 100.0) * 2;
    if (opponentIsGood != checkIsGood()) amount *= 2;
    return amount;
}

double GladiatorObject::winningBattle(const GladiatorObject& opponent) const {
    return RC::getPercent(currentHealth, opponent.currentHealth);
}

double GladiatorObject::getReward(double loserPowerScore, bool wantGold) const {
    if (wantGold) return decimalCeil(addBonusTalentAsPercent(loserPowerScore * 10, T::GREAT_ENTERTAINER));
    const GladiatorObject* player = RC::player();
    // Experience is scaled by the player's level when there is a player, not by this fighter's. At
    // level 1 the reward is a whole bar, so one such reward is enough to level up.
    const std::int64_t playerLevel = player ? player->characterLevel : characterLevel;
    if (playerLevel == 1) return static_cast<double>(nextXP);
    double factor = 1.0;
    // Up to level 5 the factor is 1. After that it falls with the level: 0.955 at level 6, 0.7 at
    // level 40, and no lower than 0.4, which is reached at level 80.
    if (playerLevel > 5) factor = std::max(0.4, 1.0 - 0.0075 * static_cast<double>(playerLevel));
    return decimalCeil(loserPowerScore * factor);
}

// --- experience and levels ---

std::int64_t GladiatorObject::calculateNextXP() {
    const std::int64_t level = characterLevel;
    double value = 50;
    if (level != 1) {
        // The step per level grows in brackets. Level 10 uses 15, so it needs (10 x 15 + 30) x 1.5
        // = 270, while level 1 has a fixed base of 50 and needs 75.
        const std::int64_t k = level < 5 ? 9 : level < 10 ? 13 : level < 20 ? 15 : level < 30 ? 16
                               : level < 40 ? 17 : 18;
        value = static_cast<double>(level * k + 30);
    }
    nextXP = static_cast<std::int64_t>(decimalCeil(value * 1.5));
    return nextXP;
}

std::int64_t GladiatorObject::getNextXP() { return calculateNextXP(); }

std::int64_t GladiatorObject::getXP() {
    // A threshold of 0 means it has not been worked out yet. Setting it here also puts the current
    // experience back to 0.
    if (nextXP == 0) setNextXP();
    return currentXP;
}

void GladiatorObject::setNextXP() {
    currentXP = 0;
    calculateNextXP();
}

void GladiatorObject::addXP(std::int64_t amount) {
    if (checkCanLevelUp()) return;
    // Surplus is dropped, not carried over: with 70 of 75, a gain of 20 stops at 75. Once a
    // level-up is waiting, further gains are ignored by the test above.
    currentXP = std::min(currentXP + amount, nextXP);
}

bool GladiatorObject::checkCanLevelUp() const {
    if (isMaxCharacterLevel()) return false;
    return readyToLevelUp || currentXP >= nextXP;
}

bool GladiatorObject::isMaxCharacterLevel() const { return characterLevel >= kMaxLevel; }

// This changes the level and the orbs but not the experience. doLevelUpComplete has to follow,
// since it clears readyToLevelUp and works out the next threshold from the new level.
void GladiatorObject::doLevelUp() {
    const std::int64_t orbs =
        myTalents && myTalents->checkForTalent(T::BLISSFUL_IGNORANCE) > 0 ? 6 : 2;
    characterLevel += 1;
    if (characterLevel >= kMaxLevel) {
        characterLevel = kMaxLevel;
    } else {
        levelSeal += kLevelSealStep;
    }
    changePowerOrbs(orbs);
}

// The step may be negative. Unlike doLevelUp this leaves levelSeal alone, and the orbs are set
// afresh for the new level instead of being added to.
void GladiatorObject::doBossChangeLevel(std::int64_t step) {
    characterLevel = std::clamp<std::int64_t>(characterLevel + step, 1, kMaxLevel);
    powerOrbs = getBossPowerOrbs();
}

void GladiatorObject::doLevelUpComplete() {
    readyToLevelUp = false;
    setNextXP();
}

void GladiatorObject::resetArmourValue(bool alsoCurrent) {
    for (auto* f : {&maxArmourTotal, &maxArmourHead, &maxArmourTorso, &maxArmourArms,
                    &maxArmourShield, &maxArmourLegs}) {
        *f = 0.0;
    }
    // Without alsoCurrent only the maxima are cleared, so the wear on the armour survives while
    // the maxima are built up again.
    if (!alsoCurrent) return;
    for (auto* f : {&currentArmourTotal, &currentArmourHead, &currentArmourTorso, &currentArmourArms,
                    &currentArmourShield, &currentArmourLegs}) {
        *f = 0.0;
    }
}

ArmourDamageResult GladiatorObject::damageArmour(std::string_view area, double amount, bool shieldBlock) {
    // Without an inventory nothing absorbs the blow, so the full amount is handed back.
    if (!myInventory) return {amount, "", ""};
    return myInventory->damageArmour(area, amount, shieldBlock);
}

// --- spirit and power score ---

bool GladiatorObject::hasSpecialSpirit() const {
    return myStatusEffects && myStatusEffects->hasSpecialSpirit();
}

void GladiatorObject::setSpecialSpirit(bool isMultiplayerBattle) {
    std::int64_t good = 0;
    std::int64_t bad = 0;
    if (isMultiplayerBattle && checkIsRealPerson()) {
        // One shared roll picks both spirits here: 0 to 19 gives index 0, 80 to 99 gives 4, and a
        // roll of 100 gives 5, which the limit below brings back to 4.
        good = bad = RC::commonDiceRoll() / 20;
    } else {
        good = RC::randomBetween(0, 4);
        bad = RC::randomBetween(0, 4);
    }
    good = std::min<std::int64_t>(good, 4);
    bad = std::min<std::int64_t>(bad, 4);
    spiritGood = TomeOfStatusEffects::getSpiritArray(true)[static_cast<std::size_t>(good)];
    spiritBad = TomeOfStatusEffects::getSpiritArray(false)[static_cast<std::size_t>(bad)];
    // HOPELESS is not handed out in multiplayer; WRETCHED takes its place.
    if (RC::isMultiplayer() && spiritBad == SE::HOPELESS) spiritBad = std::string(SE::WRETCHED);
    spiritType = std::string(SE::NORMAL);
    currentSpirit = 0;
}

void GladiatorObject::changeSpiritValue(double amt, bool force) {
    if (checkIsAutomaton()) return;
    const GameData* g = RC::game();
    if (g && g->battleType == GameData::TRAINING_DUMMY) return;
    // While a special spirit is active the meter is frozen, unless the caller forces the change.
    if (hasSpecialSpirit() && !force) return;
    auto holds = [this](std::int64_t t) { return myTalents && myTalents->checkForTalent(t) > 0; };
    if (amt < 0 && holds(T::CALM_PRESENCE)) {
        amt = decimalRound(amt + returnBonusTalentAsPercent(std::abs(amt), T::CALM_PRESENCE));
    }
    currentSpirit += amt;
    // UNWAVERING adds the gain a second time, so 10 counts as 20. BALLADEER instead scales the
    // whole meter after the gain, and is not used when UNWAVERING is held.
    if (amt > 0 && holds(T::UNWAVERING)) {
        currentSpirit += decimalCeil(amt);
    } else if (amt > 0 && holds(T::BALLADEER)) {
        currentSpirit = addBonusTalentAsPercent(currentSpirit, T::BALLADEER);
    }
    currentSpirit = decimalCeil(std::clamp(currentSpirit, -maxSpirit, maxSpirit));
    // An amount of -10000 or less is a command to empty the meter fully. It is tested apart so
    // that UNSHAKEABLE_FAITH, which otherwise keeps the meter from going below 0, does not block
    // it.
    if (amt <= -10000) currentSpirit = -maxSpirit;
    if (amt > -10000 && holds(T::UNSHAKEABLE_FAITH) && currentSpirit < 0) currentSpirit = 0;

    if (!myStatusEffects) return;
    // With UNWAVERING the good spirit is granted on any change that gets this far, even if the
    // meter is not full.
    if (holds(T::UNWAVERING) || currentSpirit >= maxSpirit) {
        spiritType = spiritGood.value_or(std::string(SE::NORMAL));
        if (spiritGood) myStatusEffects->addStatusEffectByName(*spiritGood, false);
    } else if (currentSpirit <= -maxSpirit) {
        spiritType = spiritBad.value_or(std::string(SE::NORMAL));
        if (spiritBad) myStatusEffects->addStatusEffectByName(*spiritBad, true);
    }
}

double GladiatorObject::getPowerScore(bool scaleByDifficulty) {
    double score = 250.0 * static_cast<double>(characterLevel);
    double stats = 20 * (totalStrength + totalAgility + totalIntellect + totalVitality + totalAttack +
                         totalDefence + totalStamina + totalCharisma);
    // Difficulty scales only the share from the statistics, not the level, armour or weapon
    // shares, and it is left out in multiplayer.
    if (scaleByDifficulty && !RC::isMultiplayer()) stats *= modScaleOffset(RC::gameDifficultyLevel());
    score += stats + 0.05 * maxArmourTotal.value_or(0);
    if (myInventory) {
        if (auto weapon = myInventory->getCurrentWeapon()) score += 2 * getWeaponDamage(weapon.get());
        score += myInventory->getEnchantPowerScores();
    }
    // The factors come to 4 percent. Level 10 with statistics totalling 100, unscaled and without
    // armour or inventory, gives (2500 + 2000) x 0.04 = 180.
    powerScore = decimalCeil(score * 2 * 0.02);
    return powerScore;
}

// --- death and rejuvenation ---

bool GladiatorObject::checkIsDead() const { return currentHealth == 0 || lostHead || lostTorso; }

// Yielding needs a body that is whole where it counts: a fighter at 0 health may yield, but one
// who has lost head or torso is dead by checkIsDead and cannot.
bool GladiatorObject::checkCanYield() const {
    if (checkIsAutomaton()) return false;
    return currentHealth == 0 && !lostHead && !lostTorso;
}

void GladiatorObject::doDeath() {
    currentHealth = 0;
    // The flag makes the permadeath step run once per death, so the fight and the loss are not
    // counted again on a second call. The fatality mark must be set before the first call.
    if (isDead) return;
    if (fatality.value_or(false)) doPermadeathActivated();
    isDead = true;
}

void GladiatorObject::doPermadeathActivated() {
    GameData* g = RC::game();
    if (!g || !g->permadeathMode || !checkIsPlayer()) return;
    changeTotalFights(1);
    changeLosses(1);
    g->characterDiedForever = true;
    g->timeOfDeath = g->getTimePlayed();
    // The battle screen saves the gladiator at once, through the actor.
    if (myGladiator) myGladiator->doSaveGladiator();
}

void GladiatorObject::doFullHeal() {
    currentHealth = maxHealth;
    currentEssence = maxEssence;
}

void GladiatorObject::doRejuvinate(bool reapersBargain, bool forceFull) {
    // In a boss rush the player's wounds carry over: health, limbs and isDead are left alone,
    // while the steps after this block still run.
    const bool keepBody = isPlayer && RC::isBossRush();
    if (!keepBody) {
        isDead = false;
        const GameData* g = RC::game();
        const bool survival = g && g->currentSurvivalRound != 0;
        // Between survival rounds a real person keeps their wounds as well, unless a full or a
        // bargain revival is asked for.
        if (forceFull || reapersBargain || !survival || !checkIsRealPerson()) {
            changeHealthValue(maxHealth);
            // A reaper's bargain gives back health and limbs in the middle of a fight's reckoning,
            // but no armour repair, and the forfeited experience stays forfeited.
            if (!reapersBargain) {
                currentHealth = maxHealth;
                currentEssence = maxEssence;
                forfeitedXP = false;
                if (myInventory) myInventory->repairArmour();
            }
            lostFrontLeg = lostBackLeg = lostWeaponArm = lostShieldArm = false;
            lostBothArms = lostBothLegs = false;
            if (!reapersBargain) lostArmourArray.clear();
        }
    }
    potionCooldown = 0;
    // Head and torso are restored in every case, because checkIsDead would otherwise go on
    // reporting the fighter as dead.
    lostHead = false;
    lostTorso = false;
    changeEssenceValue(maxEssence);
    getEssenceValue(true, true);
    fatality.reset();
    if (mySkills) mySkills->resetCooldowns();
    if (myStatusEffects) myStatusEffects->clearAllStatusEffects();
    spiritGood.reset();
    spiritBad.reset();
    if (!reapersBargain) {
        usedSpecialSkillThisBattle = false;
        usedHolySkillThisBattle = false;
    }
    lastElement.clear();
    // This has to come after the resets above, since it draws the new pair of spirits and empties
    // the meter.
    setSpecialSpirit(RC::isMultiplayer());
    if (!reapersBargain) setDirection(facing.RIGHT);
}

void GladiatorObject::doArmourDestroyed(const InventoryItemPtr& invItem) {
    // Listeners are told first, and the statistics are worked out again afterwards.
    RC::emitArmourWasDestroyed(*this, invItem);
    updateGladiatorStats();
}

std::int64_t GladiatorObject::getElementalStatusDamageBonus() const {
    // A tenth of intellect, held between 1 and 10: intellect 50 gives 5, and 100 or more gives 10.
    return std::clamp<std::int64_t>(static_cast<std::int64_t>(decimalCeil(totalIntellect * 0.1)), 1, 10);
}

double GladiatorObject::takeElementalDamage(std::string_view dmgType,
                                            const GladiatorObject& enemy) const {
    // The percentage comes from the inflicter's intellect, but it is taken from the bearer's own
    // maximum health.
    const double percentage = static_cast<double>(enemy.getElementalStatusDamageBonus());
    double damage = 1 + RC::returnPercent(maxHealth, percentage);
    // The bearer's round roll lives on its battle actor, the bonus mark on the inflicter's.
    const double vortex = enemy.getTalentAmount(T::VORTEX).first;
    if (vortex > 0 && myGladiator && static_cast<double>(myGladiator->diceRoll2) <= vortex) {
        if (enemy.myGladiator) enemy.myGladiator->doSpecialBonusProcced("VORTEX");
        damage *= 2;
    }
    struct Element {
        std::string_view name;
        std::string_view rule;
        std::int64_t resist;
    };
    const Element elements[] = {
        {"fire", Rules::RULE_DOUBLE_FIRE, fireResist},
        {"frost", Rules::RULE_DOUBLE_FROST, frostResist},
        {"poison", Rules::RULE_DOUBLE_POISON, poisonResist},
        {"lightning", Rules::RULE_DOUBLE_LIGHTNING, lightningResist},
        {"necrotic", Rules::RULE_DOUBLE_NECROMANCY, necroticResist},
    };
    // Doubling comes before the resistance, and it stacks with the vortex: 11 becomes 22 and then
    // 44. A type not in the table gets neither rule nor resistance, only the talent reductions
    // below.
    for (const auto& e : elements) {
        if (dmgType != e.name) continue;
        if (RC::checkArenaHasRule(e.rule)) damage *= 2;
        damage = RC::subtractPercent(damage, static_cast<double>(e.resist));
    }
    damage = subtractBonusTalentAsPercent(damage, T::WEATHER_THE_STORM);
    damage = subtractBonusTalentAsPercent(damage, T::BHAARGLES_APPRENTICE);
    // The result is negative so that it can be applied as a change to health.
    return -decimalCeil(damage);
}

void GladiatorObject::playVocalSound(std::string_view sType, std::int64_t sMax) const {
    const GameData* g = RC::game();
    if (g && g->battleType == GameData::TRAINING_DUMMY) return;
    // Set 2 with type "Hurt" and sMax 3 gives keys such as "Voice2_Hurt1". With sMax at 0 no
    // number is added.
    std::string key = "Voice" + std::to_string(voiceSet) + "_" + std::string(sType);
    if (sMax > 0) key += std::to_string(RC::randomBetween(1, sMax));
    double pitch = voicePitch;
    if (myStatusEffects && myStatusEffects->checkForStatusEffect(SE::COLOSSUS)) {
        pitch = 0.81;
    } else if (myStatusEffects && myStatusEffects->checkForStatusEffect(SE::LITTLE_FAT_KID)) {
        pitch = 1.5;
    }
    RC::playSFX(key, pitch);
}

void GladiatorObject::playWeaponSound(bool defend) const {
    if (!myInventory) return;
    const auto weapon = myInventory->getCurrentWeapon();
    if (!weapon) return;
    const std::string& kind = weapon->itemWeaponType;
    // Kinds without a branch below keep these defaults, so they defend with "DefendClub1".
    std::string family = "Club";
    std::int64_t count = 1;
    if (kind == "axe" || kind == "polearm") {
        family = defend ? "Sword" : "Axe";
        count = defend ? 5 : 2;
    } else if (kind == "sword") {
        family = "Sword";
        // The catalogue holds five sword defences; an eighth variant would play nothing.
        count = defend ? 5 : 8;
    } else if (kind == "club") {
        count = defend ? 3 : 5;
    } else if (kind == "bow") {
        family = defend ? "Club" : "Bow";
        count = defend ? 3 : 1;
    }
    // A weapon's own sound replaces only the attack sound; defending still uses the family picked
    // above.
    if (!defend && !weapon->sfxName.empty()) {
        RC::playSFX(weapon->sfxName);
        return;
    }
    const std::string variant = std::to_string(RC::randomBetween(1, count));
    RC::playSFX(defend ? "Defend" + family + variant : family + variant);
}

}  // namespace game
