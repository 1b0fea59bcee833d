// Champions, titles, fight records, the training dummy, the dungeon meters, the hurt sounds
// and the multiplayer fair-play test.

#include "game/characters/GladiatorObjectParts.h"

#include "game/tomes/TomeOfCharacterClasses.h"
#include "game/tomes/VoiceSets.h"
#include "game/utils/DecimalRounding.h"

#include "engine/core/Utf8.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Turns the size of the alignment into a grade from 1 to 25 and the sign into good or evil. A
// value of 200 gives 5 + 1 = 6 and the key ALIGNMENT_GOOD_6; 960 already reaches 25. Zero has no
// text.
std::string alignmentDesc(std::int64_t alignment) {
    if (alignment == 0) return "";
    const auto grade = std::min<std::int64_t>(
        25, static_cast<std::int64_t>(decimalRound(std::abs(static_cast<double>(alignment)) * 0.025)) + 1);
    return RC::tr("ALIGNMENT_" + std::string(alignment > 0 ? "GOOD" : "EVIL") + "_" + std::to_string(grade));
}

}  // namespace

// --- sounds ---

void GladiatorObject::playDamageSound() {
    if (speciesNum == SP::SPECIES_SAGAN_BLOB) {
        // The jelly's own two voices, or the golem and monster voices when the setting is off.
        const bool own = RC::useSaganBlobVoices();
        // The swap is written back to voiceSet, so it outlasts this sound, and a later change of
        // the setting is undone by the opposite pair.
        if (own && voiceSet == VoiceSets::VOICE_GOLEM) voiceSet = VoiceSets::VOICE_BLOB_1;
        if (own && voiceSet == VoiceSets::VOICE_MONSTER) voiceSet = VoiceSets::VOICE_BLOB_2;
        if (!own && voiceSet == VoiceSets::VOICE_BLOB_1) voiceSet = VoiceSets::VOICE_GOLEM;
        if (!own && voiceSet == VoiceSets::VOICE_BLOB_2) voiceSet = VoiceSets::VOICE_MONSTER;
    }
    std::string kind = "Flesh";
    // The count is the highest sample number for the kind. Samples start at 1, so bones play
    // DamageBones1 to DamageBones3.
    std::int64_t count = 7;
    if (speciesNum == SP::SPECIES_UNDEAD) kind = "Bones", count = 3;
    if (speciesNum == SP::SPECIES_SAGAN_BLOB) kind = "Jelly", count = 1;
    if (speciesNum == SP::SPECIES_FLORALISK) kind = "Wood", count = 2;
    if (speciesNum == SP::SPECIES_AUTOMATON) kind = "Metal", count = 1;
    RC::playSFX("Damage" + kind + std::to_string(RC::randomBetween(1, count)), RC::getPitchVariance());
}

void GladiatorObject::playDamageArmourSound() {
    RC::playSFX("DamageArmour" + std::to_string(RC::randomBetween(1, 7)), RC::getPitchVariance());
}

// --- texts ---

std::string GladiatorObject::getCharDetails(bool showAlignment) {
    std::string text = RC::tr("LEVEL") + " " + std::to_string(characterLevel);
    // Neutral characters are skipped here so that the empty description does not leave a double
    // space.
    if (showAlignment && alignmentValue != 0) text += " " + alignmentDesc(alignmentValue);
    text += " " + speciesName.value_or("");
    if (checkIsAutomaton()) text += " " + getCharacterClassNameTitle();
    if (!characterSubClassName) {
        characterSubClassName = RC::tr("CONSTRUCT");
    } else if (checkIsUltratusOmega()) {
        text += " " + RC::tr("PARAGON");
    } else if (characterSubClassName->empty()) {
        // No subclass chosen yet: the class alone, not " | " after an empty word.
        text += " " + RC::tr(characterClassName);
    } else {
        text += " " + RC::tr(*characterSubClassName) + " | " + RC::tr(characterClassName);
    }
    return text;
}

std::string GladiatorObject::getCharacterClassNameTitle(bool main, bool sub) {
    // Automatons and the omega champion answer before main and sub are looked at, so those flags
    // have no effect on them.
    if (checkIsAutomaton()) {
        if (!automatonCoreStat.empty()) {
            return RC::tr("AUTOMATON_" + engine::utf8::asciiUpper(automatonCoreStat)) + " " + RC::tr("CONSTRUCT");
        }
        return RC::tr("CONSTRUCT");
    }
    if (checkIsUltratusOmega()) return RC::tr("PARAGON");
    // Fills in an absent subclass so that the lines below can read it.
    if (!characterSubClassName) characterSubClassName = "CONSTRUCT";
    if (main && sub) return RC::tr(*characterSubClassName) + " | " + RC::tr(characterClassName);
    if (main) return RC::tr(characterClassName);
    return RC::tr(*characterSubClassName);
}

// Recomputes and stores the title for champions and constructs, which is why setChampionID calls
// it and drops the result. Players and other opponents keep the title they have.
std::optional<std::string> GladiatorObject::getCharacterTitle() {
    if (!isPlayer) {
        if (checkIsArenaChampion()) {
            characterTitle = RC::tr("ARENA_CHAMPION");
        } else if (isTrainingDummy || checkIsAutomaton()) {
            characterTitle = RC::tr("CONSTRUCT");
        }
    }
    return characterTitle;
}

void GladiatorObject::setCharacterTitle(const std::string& newTitle) {
    characterTitle = newTitle;
    // New titles go to the front of the list. One already listed becomes the current title but
    // keeps its place.
    if (std::find(characterTitlesArray.begin(), characterTitlesArray.end(), newTitle) ==
        characterTitlesArray.end()) {
        characterTitlesArray.insert(characterTitlesArray.begin(), newTitle);
    }
}

// The three texts share one stem: TRAINING_DUMMY leads to TRAINING_DUMMY_DESC,
// TRAINING_DUMMY_TQUOTE and TRAINING_DUMMY_VQUOTE.
std::string GladiatorObject::getChampionDesc() const { return RC::tr(championTRName + "_DESC"); }
std::string GladiatorObject::getChampionTauntQuote() const { return RC::tr(championTRName + "_TQUOTE"); }
std::string GladiatorObject::getChampionVictoryQuote() const { return RC::tr(championTRName + "_VQUOTE"); }

// --- tests ---

bool GladiatorObject::checkIsFatigued() const {
    // The status effect alone is enough, whatever essence is left; otherwise 25 percent or less
    // counts as fatigued.
    if (myStatusEffects && myStatusEffects->checkForStatusEffect("penalty_stamina")) return true;
    return RC::getPercent(currentEssence, maxEssence) <= 25;
}

bool GladiatorObject::checkIsUltratusOmega() const {
    // In a boss rush the same champion is treated as an ordinary one, so it does not get the
    // paragon class name.
    return !RC::isBossRush() && championID == ULTRATUS_OMEGA;
}

bool GladiatorObject::checkIsRealPerson() const {
    const bool mp = RC::isMultiplayer();
    // In multiplayer anyone who is not a bot counts; in single player just the player does. A
    // record marked as a multiplayer enemy counts in both.
    return (!isBot && mp) || (isPlayer && !mp) || isMultiplayerEnemy;
}

bool GladiatorObject::checkIsTrainingDummy() {
    // Despite its name this changes the record. The flag is worked out anew on each call, and a
    // dummy has its statistics, talents and texts rewritten.
    isTrainingDummy = false;
    if (isPlayer) return false;
    const std::string dummyName = RC::tr("SHOPKEEPER_TRAINING_ARENA");
    if ((characterName == "Training Dummy" || championTRName == "TRAINING_DUMMY") && !checkIsRealPerson()) {
        championTRName = "TRAINING_DUMMY";
        characterName = dummyName;
        isTrainingDummy = true;
    }
    // After the first call the name is already the translated one, so this test recognises the
    // dummy again.
    if (characterName == dummyName) isTrainingDummy = true;
    if (isTrainingDummy) {
        // From the quote's key, so asking twice (the loader, then the arena) does not look up
        // the already translated quote as a key.
        characterTitle = "'" + (championTRName.empty() ? RC::tr(tauntQuote) : getChampionTauntQuote()) + "'";
        if (myTalents) myTalents->clearTalents();
        // The dummy keeps pace with the player: at level 20 all eight statistics become 25. With
        // no player it is built for level 1.
        const GladiatorObject* player = RC::player();
        const double level = player ? static_cast<double>(player->characterLevel) : 1.0;
        const double stat = decimalRound(level * 1.25);
        for (double* b : {&baseStrength, &baseAgility, &baseIntellect, &baseVitality, &baseAttack,
                          &baseDefence, &baseStamina, &baseCharisma}) {
            *b = stat;
        }
        tauntQuote = getChampionTauntQuote();
        victoryQuote = getChampionVictoryQuote();
        // Skipped while any of the four parts is absent, as on a record still being put together.
        if (myInventory && mySkills && myTalents && myStatusEffects) doRejuvinate();
    }
    return isTrainingDummy;
}

// --- changes ---

void GladiatorObject::setChampionID(std::int64_t id) {
    // championTRName must be set before this call, since the name and quotes are built from it.
    // The number goes in first because doFightRecord picks the fixed records by it.
    championID = id;
    gladiatorID = id;
    characterName = RC::tr(championTRName);
    (void)getCharacterTitle();
    doFightRecord();
    tauntQuote = getChampionTauntQuote();
    victoryQuote = getChampionVictoryQuote();
    allowRandomInventory = false;
}

// The count stops at zero, so a negative amount cannot push it below.
void GladiatorObject::changeLosses(std::int64_t amt) { fightsLost = std::max<std::int64_t>(0, fightsLost + amt); }

void GladiatorObject::attemptRestoreFavouriteWeapons() {
    if (!RC::isMultiplayer() || !myInventory) return;
    // An empty favourite means none was saved, so the flags say which weapon kinds the inventory
    // has to restore.
    usingRangedWeapon = !favRangedWeapon.empty();
    usingShield = !favShield.empty();
    myInventory->restoreFavouriteWeapons(usingRangedWeapon, usingShield);
}

void GladiatorObject::changeTorchlight(double amt) {
    // Stays between empty and full, so overspending or overfilling is cut off instead of carried
    // over.
    currentTorchlight = std::clamp(currentTorchlight + amt, 0.0, maxTorchlight);
}

void GladiatorObject::changeHunger(double amt) { currentHunger = std::clamp(currentHunger + amt, 0.0, maxHunger); }

double GladiatorObject::getTorchlightPercent() const { return RC::getPercent(currentTorchlight, maxTorchlight); }
double GladiatorObject::getHungerPercent() const { return RC::getPercent(currentHunger, maxHunger); }

// --- fair play ---

bool GladiatorObject::setAsOathbreaker(bool isOathBreaker, std::int64_t _crime) {
    // Sets the flag, a new random mark and the reason code together; lifting the flag puts the
    // code back to 0. checkOathBreaker saves the same three fields, so a field added here has to
    // be saved there too.
    oathBreaker = isOathBreaker;
    invMemRef = RC::randomBetween(100000, 999999999);
    crime = isOathBreaker ? _crime : 0;
    return isOathBreaker;
}

bool GladiatorObject::checkOathBreaker(bool testOnly) {
    // Reason codes: 1 level, 2 money, 3 statistics, 4 talent points, 5 power score,
    // 6 subclass, 7 level seal.
    const bool wasBreaker = oathBreaker;
    // The tests write straight into the record, so the old values are kept for a trial run to put
    // back.
    const std::int64_t oldCrime = crime;
    const std::int64_t oldMark = invMemRef;
    bool breach = false;
    // Later breaches overwrite the code of earlier ones: a record failing the level and the money
    // test ends with 2. The returned answer stays true once any test has failed.
    auto flag = [&](bool broken, std::int64_t code) {
        if (broken) breach = setAsOathbreaker(true, code) || breach;
    };
    const double level = static_cast<double>(characterLevel);
    flag(characterLevel < 1 || characterLevel > 80, 1);
    flag(gold > 5000000 || stars > 500000, 2);
    // At level 10 this is 285, so the statistics may add up to four times that, 1140.
    const double fairStats = 8 + 5 + 4 + 2 + 6 * level + 200;
    flag(getTotalStatPoints() > fairStats * 4, 3);
    if (myTalents) {
        std::int64_t assigned = 0;
        for (const auto& t : myTalents->originalTalentsArray) assigned += t.currentLevel;
        flag(static_cast<double>(assigned) > level + 12, 4);
    }
    // At level 10 the limit is 10 * (2500 + 22800) = 253000.
    flag(powerScore > 10 * (250 * level + 20 * fairStats * 4), 5);
    // Automatons and the omega champion are exempt because setGladiatorParameters gives them fixed
    // class names. An empty subclass, meaning none chosen yet, is not a breach either.
    if (characterSubClassName && characterClassNum && !checkIsAutomaton() && !checkIsUltratusOmega()) {
        flag(!characterSubClassName->empty() &&
                 TomeOfCharacterClasses::checkSubclassLegit(static_cast<int>(*characterClassNum),
                                                           *characterSubClassName) == false,
             6);
    }
    // A positive seal must divide by 7: 21 passes and 22 does not. Zero or less is not tested.
    flag(levelSeal > 0 && levelSeal % 7 != 0, 7);
    if (testOnly) {
        oathBreaker = wasBreaker;
        crime = oldCrime;
        invMemRef = oldMark;
    } else if (oathBreaker) {
        // Depends on the stored flag, not on this run's answer, so a record marked earlier keeps
        // the title even when no test fails now.
        setCharacterTitle("Oathbreaker");
    }
    return breach;
}

}  // namespace game
