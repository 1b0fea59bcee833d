/*
 * Builds a fighter's record and keeps its derived numbers current. createNewGladiator sets the
 * level, creates the attached systems, chooses or rolls species, looks and alignment, adds gear,
 * and ends in updateGladiatorStats. That recompute needs all four systems and runs in a fixed
 * order, because bonuses from gear feed the totals that health, essence and armour rest on. The
 * random helpers read fields set by earlier steps, above all species, gender and level, so the
 * order of creation matters.
 */
#include "game/characters/GladiatorObjectParts.h"

#include "game/globals/LoadGuard.h"
#include "game/utils/DecimalRounding.h"

#include <cmath>

namespace game {

GladiatorObject::GladiatorObject() = default;
// Defined here, where the system classes are complete, because a std::unique_ptr must see the full
// type to delete it.
GladiatorObject::~GladiatorObject() = default;

// The pointer leads into this object, so writing through it changes the stat itself. Names must
// match exactly in lower case; anything else gives null, which the caller has to test.
double* GladiatorObject::baseStatField(std::string_view stat) {
    if (stat == "strength") return &baseStrength;
    if (stat == "agility") return &baseAgility;
    if (stat == "intellect") return &baseIntellect;
    if (stat == "vitality") return &baseVitality;
    if (stat == "attack") return &baseAttack;
    if (stat == "defence") return &baseDefence;
    if (stat == "stamina") return &baseStamina;
    if (stat == "charisma") return &baseCharisma;
    return nullptr;
}

double* GladiatorObject::totalStatField(std::string_view stat) {
    if (stat == "strength") return &totalStrength;
    if (stat == "agility") return &totalAgility;
    if (stat == "intellect") return &totalIntellect;
    if (stat == "vitality") return &totalVitality;
    if (stat == "attack") return &totalAttack;
    if (stat == "defence") return &totalDefence;
    if (stat == "stamina") return &totalStamina;
    if (stat == "charisma") return &totalCharisma;
    return nullptr;
}

// --- identity ---

std::int64_t GladiatorObject::getGladiatorID() {
    // The ID is drawn on first request and stays the same from then on.
    if (!gladiatorID) gladiatorID = RecordContext::getUniqueGladiatorID();
    return *gladiatorID;
}

void GladiatorObject::assignIDs() {
    if (auto account = RecordContext::storeAccountID()) steamID = account;
    // Version numbers are stamped on the player's record alone; without a store account steamID
    // keeps its value.
    if (isPlayer) {
        versionNumber = RecordContext::versionNumber();
        versionNumberInt = RecordContext::versionNumberInt();
    }
}

void GladiatorObject::checkLoginDay() {
    // Zero marks a record with no login yet. Any change of day, such as 31 to 1, sets the fights
    // back to 12 and does not add to what is left.
    const int today = RecordContext::dayOfMonth();
    if (lastLoginDay == 0 || today != lastLoginDay) {
        lastLoginDay = today;
        botFightsLeft = 12;
    }
}

bool GladiatorObject::checkIsPlayer() const {
    const GladiatorObject* p = RecordContext::player();
    return isPlayer && p && gladiatorID == p->gladiatorID;
}

// --- systems and the recompute ---

void GladiatorObject::clearAllSystems(bool forced) {
    // Without forced only missing systems are created and existing ones keep their contents. Each
    // new system is given this record as its owner.
    if (forced || !myInventory) {
        myInventory = std::make_unique<InventorySystem>();
        myInventory->setupInventory(this);
    }
    if (forced || !mySkills) {
        mySkills = std::make_unique<SkillSystem>();
        mySkills->setupSkills(this);
    }
    if (forced || !myTalents) {
        myTalents = std::make_unique<TalentSystem>();
        myTalents->setupTalents(this);
    }
    if (forced || !myStatusEffects) {
        myStatusEffects = std::make_unique<StatusEffectSystem>();
        myStatusEffects->setupStatusEffects(this);
    }
    // The custom values are cleared on every call, even when no system was replaced.
    customCharacterHeight = 0;
    customCharacterWeight = 0;
    customAvatarNum = 0;
    customHomelandName.clear();
    customSpeciesName.clear();
}

void GladiatorObject::updateGladiatorStats() {
    if (!myInventory || !mySkills || !myTalents || !myStatusEffects) return;
    // Health and essence are asked to refill only outside combat, so a recompute in the middle of
    // a fight does not heal.
    const bool refill = !RecordContext::inCombat();
    updatePrimaryStats();
    getProtections();
    getHealthValue(refill);
    getEssenceValue(refill, refill);
    // Talents go back to their originals before the bonuses are gathered, and the two are combined
    // after that. Without the reset, repeated recomputes would pile up the same bonuses.
    myTalents->resetToOriginalTalents();
    mySkills->setupSkills(this);
    changeAlignment(0);
    checkInventoryBonuses();
    myTalents->combineOriginalAndBonusTalents();
    checkMinMaxStats();
    // Repeated because the gear bonuses and the stat limits applied since the first pass can
    // change the totals.
    getHealthValue(refill);
    getEssenceValue(refill, refill);
    getArmourValue();
    if (nextXP == 0) getXP();
    if (!mySkills->checkForSkill(S::SURRENDER)) addSkill(S::SURRENDER);
}

void GladiatorObject::doColorsToHTML() {
    // Colours are held as html text already; a stored value is normalised to the one form.
    for (std::string* c : {&bloodColorHex, &hairColorHex, &skinColorHex}) {
        // Text that cannot be normalised stays as it was.
        if (auto norm = LoadGuard::normalColour(*c)) *c = *norm;
    }
    for (std::optional<std::string>* c : {&customHairColorHex, &customSkinColorHex, &customEyeColorHex}) {
        if (*c) {
            if (auto norm = LoadGuard::normalColour(**c)) **c = *norm;
        }
    }
}

void GladiatorObject::resetPrimaryStats() {
    for (double* b : {&baseStrength, &baseAgility, &baseIntellect, &baseVitality, &baseAttack,
                      &baseDefence, &baseStamina, &baseCharisma}) {
        *b = 1;
    }
    // The "FOOL" subclass starts with 15 orbs instead of 5; an unset subclass counts as any other.
    powerOrbs = characterSubClassName.value_or("") == "FOOL" ? 15 : 5;
}

// At level 7 a grand champion gets 13 + 17 = 30, as 16.8 is rounded up, and other bosses get 11 +
// 16 = 27.
std::int64_t GladiatorObject::getBossPowerOrbs() const {
    const double level = static_cast<double>(characterLevel);
    if (grandChampionID > 0) return 13 + static_cast<std::int64_t>(decimalCeil(level * 2.4));
    return 11 + static_cast<std::int64_t>(decimalCeil(level * 2.2));
}

// At level 5 the talent gives 18 + 30 = 48 instead of 8 + 10 = 18.
std::int64_t GladiatorObject::getRegularPowerOrbsBase() {
    if (myTalents && myTalents->checkForTalent(T::BLISSFUL_IGNORANCE) > 0) {
        return 18 + 6 * characterLevel;
    }
    return 8 + 2 * characterLevel;
}

// --- creation ---

void GladiatorObject::createNewGladiator(std::int64_t gLev, bool forceRandom,
                                         bool _allowRandomInventory) {
    // Set first because the rolls for alignment, hair colour and stats below all read the level.
    characterLevel = gLev;
    allowRandomInventory = _allowRandomInventory;
    randomID = RecordContext::getRandomID();
    uniqueID = RecordContext::getUniqueID();
    setDirection(facing.RIGHT);
    clearAllSystems();
    if (isPlayer) {
        assignIDs();
        stars = 10;
        if (RecordContext::isMultiplayer()) gold = 2000;
    }
    if (RecordContext::zenMaster()) speciesNum = SP::SPECIES_AUTOMATON;

    if (isPlayer && !forceRandom) {
        setCharacterSpecies(speciesNum);
        setGladiatorParameters();
        doRandomHair();
        doRandomSize();
        voiceAssigned = false;
        setVoiceParameters();
    } else {
        customHairColorHex.reset();
        customSkinColorHex.reset();
        if (RecordContext::coinFlip(0.15)) {
            speciesNum = SP::SPECIES_HUMAN;
        } else {
            doRandomSpecies();
        }
        // Follows the species choice, since some species allow only one side of the alignment.
        doRandomAlignment();
        setGladiatorParameters();
        doRandomSize();
        auto& species = TomeOfSpecies::get();
        (void)species.get_species_data(static_cast<int>(speciesNum));
        // The limits sit on the shared species object, so the lookup above has to run first for
        // this species.
        homelandNum = RecordContext::randomBetween(species.minHomelands, species.maxHomelands);
        if (speciesNum == SP::SPECIES_HUMAN) {
            featuresNum = RecordContext::coinFlip(0.2)
                              ? RecordContext::randomBetween(1, TomeOfSpecies::maxFeatures)
                              : 0;
            genderNum = RecordContext::coinFlip(0.15) ? TomeOfSpecies::GENDER_FEMALE
                                                      : TomeOfSpecies::GENDER_MALE;
        } else {
            genderNum = TomeOfSpecies::GENDER_MISC;
        }
        setCharacterVoiceSet(0);
        if (!isPlayer && characterLevel > 1) doRandomStats();
    }

    // The range of hair depends on gender, which the random branch has only just settled.
    doRandomHair();
    setGladiatorParameters();
    if (!isPlayer) {
        const bool blob = speciesNum == SP::SPECIES_SAGAN_BLOB;
        // A blob is recoloured at any level; other computer fighters need level 5 and a lucky
        // flip.
        if (blob || (characterLevel >= 5 && RecordContext::coinFlip(randomColorChance))) {
            setSkinColor(0, true, true);
        }
    }
    setVoiceParameters();
    doRandomName();
    // Gear goes in before the final recompute so that its bonuses are counted.
    if (!startingGearAdded && !RecordContext::createBossMode()) addEquipment();
    updateGladiatorStats();
}

void GladiatorObject::doRandomSpecies() {
    if (RecordContext::completedGameOnce() && !isPlayer && RecordContext::randomBetween(1, 20) == 20) {
        setCharacterSpecies(SP::SPECIES_AUTOMATON);
        return;
    }
    const int playable = TomeOfSpecies::get().getMaxSpecies();
    // The top number is left out: a maximum of 12 gives 1 to 11. The inner max keeps the range
    // valid when the maximum is 1 or less.
    setCharacterSpecies(RecordContext::randomBetween(1, std::max(1, playable - 1)));
}

void GladiatorObject::doRandomAlignment() {
    // The champion-authoring mode keeps the alignment the author set.
    if (RecordContext::createBossMode()) return;
    // Level 10 gives 30 to either side, then shifts by up to 20, so the result lies between 10 and
    // 50 or between -50 and -10.
    std::int64_t amount = characterLevel * 3;
    if (RecordContext::coinFlip(0.5)) amount = -amount;
    amount += RecordContext::randomBetween(-20, 20);
    const auto fixed = TomeOfSpecies::get().checkSpeciesAlignment(static_cast<int>(speciesNum));
    // A fixed species keeps the size and loses only the choice of sign: 14 becomes -14 for an evil
    // one.
    if (fixed == "evil") amount = -std::llabs(amount);
    if (fixed == "good") amount = std::llabs(amount);
    // Zeroed first so that the change below starts from neutral and not from an earlier value.
    alignmentValue = 0;
    changeAlignment(amount);
}

void GladiatorObject::doRandomHair() {
    if (genderNum == TomeOfSpecies::GENDER_FEMALE) {
        // Hair numbers are split by gender: 62 to 79 here, 0 to 61 for everyone else.
        hairNum = RecordContext::randomBetween(62, 79);
    } else {
        hairNum = RecordContext::randomBetween(0, 61);
    }
    beardNum = RecordContext::randomBetween(0, TomeOfSpecies::maxBeard);
    if (speciesNum == SP::SPECIES_UNDEAD && RecordContext::coinFlip(0.75)) {
        hairNum = 0;
        beardNum = 0;
    }
    if (!isPlayer && characterLevel >= 5 && RecordContext::coinFlip(randomColorChance)) {
        setHairColor(0, true);
    }
}

void GladiatorObject::doRandomSize() {
    // Needs the weight and height limits in place, so callers set the species parameters first.
    // The limits lose their fractions in the cast: 60.5 counts as 60.
    characterWeight = static_cast<double>(RecordContext::randomBetween(
        static_cast<std::int64_t>(minWeight), static_cast<std::int64_t>(maxWeight)));
    characterHeight = static_cast<double>(RecordContext::randomBetween(
        static_cast<std::int64_t>(minHeight), static_cast<std::int64_t>(maxHeight)));
    setCharacterHeight(characterHeight);
    setCharacterWeight(characterWeight);
}

}  // namespace game
