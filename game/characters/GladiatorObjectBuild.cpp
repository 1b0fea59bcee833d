// How a record gets its statistics, body measures, looks, voice and class, and how a computer
// opponent is built after its statistics are spread.

#include "game/characters/GladiatorObjectParts.h"

#include "game/globals/LoadGuard.h"
#include "game/tomes/StatTypes.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfCharacterClasses.h"
#include "game/tomes/TomeOfCharacterNames.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/DecimalRounding.h"

#include "engine/core/Utf8.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// A position within a range as a whole percent, cut toward zero.
double wholePercent(double measure, double lo, double hi) {
    // An empty or reversed range counts as the middle, so the bonuses that subtract 50 come to
    // zero and nothing is divided by zero.
    if (hi <= lo) return 50;
    // A measure outside the range gives less than 0 or more than 100; the bonus methods clamp
    // their own results for that reason.
    return decimalTrunc((measure - lo) / (hi - lo) * 100);
}

// Turns a difficulty level into a multiplier in steps of a quarter: level 0 gives 0.25, level 1
// gives 0.5 and level 3 gives 1.0. Arena champions follow the boss setting instead of the game
// setting.
double difficultyModFor(const GladiatorObject& g) {
    return 0.25 * ((g.checkIsArenaChampion() ? RC::bossDifficultyLevel() : RC::gameDifficultyLevel()) + 1);
}

}  // namespace

// --- stat allotment ---

double GladiatorObject::getTotalStatPoints() const {
    // Counts base values alone, without anything derived from them. checkOathBreaker compares this
    // sum with a limit that grows with level.
    return baseStrength + baseAgility + baseIntellect + baseVitality + baseAttack + baseDefence +
           baseStamina + baseCharisma;
}

// The automaton test comes first, so a boss automaton also gets the plain ten points per level
// unless forceNoAutomaton is set. At level 10 an automaton gets 100 points, a boss 57 and anyone
// else 38.
double GladiatorObject::getRecommendedStatPoints(bool boss, bool forceNoAutomaton) const {
    const double level = static_cast<double>(characterLevel);
    if (checkIsAutomaton() && !forceNoAutomaton) return level * 8 + level * 2;
    if (boss) return decimalCeil((18 + level * 2) * 1.5);
    return 18 + level * 2;
}

// Zero asks for a full build: statistics are reset, a class is drawn and the regular pool is
// spent. Any other value is a remainder to add on top of what is already placed, which is how
// doRandomBossStats uses it.
void GladiatorObject::doRandomStats(double originalPts) {
    if (originalPts == 0) {
        resetPrimaryStats();
        // The class must come before the spread. Outside boss mode setCharacterClass resets the
        // statistics, so calling it later would wipe the spent points, and the preferred
        // statistics below are looked up by class name.
        if (!checkIsArenaChampion()) setNPCCharacterClass();
    }
    double points = originalPts != 0 ? originalPts : static_cast<double>(getRegularPowerOrbsBase());
    doFightRecord();
    // A champion asked for a full build stops after the reset and the fight record; its points
    // come through doRandomBossStats, which passes a remainder.
    if (!checkIsArenaChampion() || originalPts != 0) {
        if (checkIsAutomaton()) {
            // Automatons ignore the point pool. Each of the eight statistics rises by the level
            // and the core statistic by the level once more, so at level 10 the core gains 20 and
            // the others 10.
            const double level = static_cast<double>(characterLevel);
            for (auto stat : {"strength", "agility", "vitality", "stamina", "charisma", "attack",
                              "defence", "intellect"}) {
                change_primary_stat(stat, level, false);
            }
            if (!automatonCoreStat.empty())
                change_primary_stat(engine::utf8::asciiLower(automatonCoreStat), level, false);
        } else {
            // With five preferred statistics the odds are 30, 20, 10, 10 and 10 percent in list
            // order, and the last 20 percent is spread evenly over all eight. A shorter list makes
            // every draw even.
            const auto preferred = StatTypes::getStatsArray(engine::utf8::asciiUpper(characterClassName));
            while (points > 0) {
                const double r = RC::randomRealBetween(0.0, 1.0);
                std::string stat;
                if (preferred.size() >= 5 && r <= 0.3) {
                    stat = preferred[0];
                } else if (preferred.size() >= 5 && r <= 0.5) {
                    stat = preferred[1];
                } else if (preferred.size() >= 5 && r <= 0.6) {
                    stat = preferred[2];
                } else if (preferred.size() >= 5 && r <= 0.7) {
                    stat = preferred[3];
                } else if (preferred.size() >= 5 && r <= 0.8) {
                    stat = preferred[4];
                } else {
                    stat = std::string(StatTypes::ALL_STATS_ARRAY[static_cast<std::size_t>(
                        RC::randomBetween(0, 7))]);
                }
                // Passing false skips the full recalculation for each point; derived values stay
                // as they were until updateGladiatorStats runs.
                change_primary_stat(stat, 1, false);
                // A fraction left in the pool still buys a whole point, so 38.25 points make 39
                // draws.
                points -= 1;
            }
        }
    }
    // The flag lets this happen once per record; without it a second call would pile more talents,
    // skills and items on the same opponent.
    if (!checkIsArenaChampion() && !consumablesSet) {
        setNPCTalents();
        setNPCSkills();
        setNPCConsumables();
        consumablesSet = true;
    }
}

// Places the share rounded up but takes the exact share from the pool: a share of 6.75 adds 7
// points and leaves the pool 6.75 smaller. An empty name places nothing, and the share is still
// taken.
double GladiatorObject::assignBossStat(std::string_view stat, double remaining, double share) {
    if (!stat.empty()) change_primary_stat(stat, decimalCeil(share), false);
    return remaining - share;
}

void GladiatorObject::doRandomBossStats(std::string_view primaryStat, std::string_view secondaryStat,
                                        std::string_view tertiaryStat) {
    resetPrimaryStats();
    double p = static_cast<double>(getBossPowerOrbs());
    p = assignBossStat(primaryStat, p, 0.4 * p);
    p = assignBossStat(secondaryStat, p, 0.25 * p);
    p = assignBossStat(tertiaryStat, p, 0.15 * p);
    // A remainder other than zero keeps doRandomStats from resetting the three statistics just
    // placed.
    doRandomStats(p);
}

// Invents a past for computer opponents by rolling once per level for wins and once for losses.
// Players keep the record they earned.
void GladiatorObject::doFightRecord() {
    if (isPlayer) return;
    // Both counts start from zero because doRandomStats and setChampionID can each call this for
    // the same record.
    fightsWon = 0;
    fightsLost = 0;
    double winChance = 0.7, lossChance = 0.4;
    std::int64_t winLo = 1, winHi = 4, lossLo = 0, lossHi = 3;
    // Tested before the arena champion, so the better odds win if both tests hold.
    if (checkIsGrandChampion()) {
        winChance = 0.95, lossChance = 0.05, winLo = 3, winHi = 6, lossLo = 0, lossHi = 1;
    } else if (checkIsArenaChampion()) {
        winChance = 0.85, lossChance = 0.2, winLo = 2, winHi = 5, lossLo = 0, lossHi = 2;
    }
    // An ordinary opponent of level 10 averages about 17 wins (10 levels at 0.7 with a mean of
    // 2.5) and 6 losses (10 at 0.4 with a mean of 1.5).
    for (std::int64_t level = 1; level <= characterLevel; ++level) {
        if (RC::coinFlip(winChance)) changeWins(RC::randomBetween(winLo, winHi));
        if (RC::coinFlip(lossChance)) changeLosses(RC::randomBetween(lossLo, lossHi));
    }
    // These two champions have fixed records, which replace whatever was rolled above.
    if (championID == THE_FEARFUL_PRISONER) {
        fightsWon = 23;
        fightsLost = 0;
    } else if (championID == ULTRATUS_OMEGA) {
        fightsWon = 999;
        fightsLost = 0;
    }
}

// Stores the height, enlarged by the talent where it is held, and derives the vertical scale from
// the stored result. setCharacterWeight may copy that scale, so height has to be set before
// weight.
void GladiatorObject::setCharacterHeight(double height) {
    characterHeight = height;
    if (myTalents && myTalents->checkForTalent(T::JUGGERNAUT) > 0) {
        characterHeight = addBonusTalentAsPercent(height, T::JUGGERNAUT);
    }
    // A height of 100 gives a scale of 0.7 and a height of 200 gives 1.0.
    avatarScaleY = 0.4 + characterHeight * 0.003;
}

// Tall characters parry better. Within the range the raw value runs from -2.5 to 2.5: at 90
// percent it is 40 * 0.05 = 2. The limit of 10 matters for heights outside the range, which a
// custom height allows.
std::int64_t GladiatorObject::getCharacterHeightParryBonus() const {
    const double raw = (wholePercent(characterHeight, minHeight, maxHeight) - 50) * 0.05;
    return static_cast<std::int64_t>(decimalRound(std::clamp(raw, -10.0, 10.0)));
}

std::int64_t GladiatorObject::getCharacterHeightDodgeBonus() const {
    // An exact mirror, so whatever height adds to parrying it takes from dodging.
    return -getCharacterHeightParryBonus();
}

std::int64_t GladiatorObject::getCharacterWeightHealthBonus() const {
    const double raw = (wholePercent(characterWeight, minWeight, maxWeight) - 50) * 0.2;
    return static_cast<std::int64_t>(decimalRound(std::clamp(raw, -25.0, 25.0)));
}

// Three times the health bonus with the sign turned, so weight that adds health costs speed. A
// health bonus of 8 gives -24; a bonus of 10 would give -30 and is held at -25.
std::int64_t GladiatorObject::getCharacterWeightSpeedBonus() const {
    const double raw = 3.0 * static_cast<double>(getCharacterWeightHealthBonus());
    return -static_cast<std::int64_t>(decimalRound(std::clamp(raw, -25.0, 25.0)));
}

void GladiatorObject::change_primary_stat(std::string_view stat, double amount, bool doUpdateAllStats) {
    double* base = baseStatField(stat);
    // A name that matches no statistic is ignored without any report, so a misspelt or wrongly
    // cased name loses its points silently.
    if (!base) return;
    *base += amount;
    if (doUpdateAllStats) updateGladiatorStats();
}

// --- appearance ---

void GladiatorObject::setGladiatorParameters() {
    // Rebuilds what follows from species, gender and homeland. The colour, gender and homeland
    // changers call it after every change, so hand-picked values must live in the custom fields,
    // which are applied again here; a value written straight into a derived field is lost at the
    // next call.
    auto& tome = TomeOfSpecies::get();
    const auto species = tome.get_species_data(static_cast<int>(speciesNum));
    const bool female = genderNum == TomeOfSpecies::GENDER_FEMALE;
    baseSpeciesName = species.speciesName;
    if (species.speciesName) {
        speciesName = RC::tr(*species.speciesName);
        speciesDesc = RC::tr(*species.speciesName + "_DESC");
    }
    featuresAvailable = species.featuresAvailable;
    beardsAvailable = species.beardsAvailable && !female;
    hairAvailable = species.hairAvailable;
    genderAvailable = species.genderAvailable;
    // A species without a figure of its own leaves the current avatar in place.
    if (species.avatarNum) avatarNum = *species.avatarNum;
    // The swatches are kept in the record's one colour form (html text, alpha first).
    auto htmlList = [](const std::vector<std::string>& list) {
        std::vector<std::string> out;
        // An unreadable colour becomes opaque white instead of being dropped, so the list keeps
        // its length and swatch numbers still match the species data.
        for (const auto& c : list) out.push_back(LoadGuard::normalColour(c).value_or("ffffffff"));
        return out;
    };
    skinColors = htmlList(species.skinColors);
    hairColors = htmlList(species.hairColors);
    eyeColors = htmlList(species.eyeColors);
    canChangeHairColor = species.canChangeHairColor;
    canChangeSkinColor = species.canChangeSkinColor;
    canChangeEyeColor = species.canChangeEyeColor;
    hasUniqueHead = species.hasUniqueHead;
    // The limits are copied afresh on each call, so the female adjustments below are subtracted
    // once and do not add up over repeated calls.
    minHeight = species.minHeight;
    maxHeight = species.maxHeight;
    minWeight = species.minWeight;
    maxWeight = species.maxWeight;
    if (female) {
        if (speciesNum != SP::SPECIES_GLAMOURZON) {
            minHeight -= 25;
            maxHeight -= 25;
            maxWeight -= 20;
            minWeight -= 10;
        }
        // Replaces the species avatar for females. setCharacterWeight, further down, may still
        // change it to the skinny figure.
        avatarNum = TomeOfSpecies::AVATAR_HUMAN_FEMALE;
    }
    // Clamping comes before the custom measures, so those may lie outside the species range. A
    // custom value of zero means none was set.
    characterHeight = std::clamp(characterHeight, minHeight, maxHeight);
    characterWeight = std::clamp(characterWeight, minWeight, maxWeight);
    if (customCharacterHeight != 0) characterHeight = customCharacterHeight;
    if (customCharacterWeight != 0) characterWeight = customCharacterWeight;
    if (!species.featuresAvailable) featuresNum = 0;
    if (!species.beardsAvailable) beardNum = 0;
    if (!species.hairAvailable) hairNum = 0;
    // Species without genders are forced to the neutral value. Coming back from one to a species
    // with genders would leave that value behind, so it turns male.
    if (!species.genderAvailable) {
        genderNum = TomeOfSpecies::GENDER_MISC;
    } else if (genderNum == TomeOfSpecies::GENDER_MISC) {
        genderNum = TomeOfSpecies::GENDER_MALE;
    }

    // The raw homeland name serves three uses: as a text key, with a suffix as the key of the
    // description, and in lower case as the picture name. It must not be translated before those
    // are built.
    const auto homeland = tome.get_homeland_data(static_cast<int>(homelandNum));
    homelandName = RC::tr(homeland.homelandName);
    nameOriginNum = homeland.nameOriginNum;
    homelandDesc = RC::tr(homeland.homelandName + "_DESC");
    homelandBGPic = engine::utf8::asciiLower(homeland.homelandName);
    skullType = homeland.skullType;

    // A custom colour wins. Otherwise the number goes back to 0 and the homeland's first colour is
    // used; an empty list or an unreadable entry keeps the colour already there.
    auto pick = [](const std::optional<std::string>& custom, std::int64_t& num,
                   const std::vector<std::string>& homelandList, std::string& value) {
        if (custom) {
            value = *custom;
        } else {
            num = 0;
            if (!homelandList.empty()) value = LoadGuard::normalColour(homelandList.front()).value_or(value);
        }
    };
    pick(customHairColorHex, hairColorNum, homeland.hairColors, hairColorHex);
    pick(customSkinColorHex, skinColorNum, homeland.skinColors, skinColorHex);
    pick(customEyeColorHex, eyeColorNum, homeland.eyeColors, eyeColorHex);

    hasBlood = species.hasBlood;
    showSeveredBones = species.showSeveredBones;
    if (speciesNum == SP::SPECIES_AUTOMATON) {
        // Automatons bleed their skin colour, so this must follow the colour choice above.
        bloodColorHex = skinColorHex;
    } else if (speciesNum == SP::SPECIES_SAGAN_BLOB) {
        // Draws a random colour when none is held. The false matters: with true, setSkinColor
        // would call back into this method. Once drawn, the colour sits in the custom field and
        // survives later calls until that field is cleared.
        if (!customSkinColorHex) setSkinColor(0, false);
        bloodColorHex = customSkinColorHex.value_or(skinColorHex);
    } else {
        bloodColorHex = LoadGuard::normalColour(species.bloodColorHex).value_or("ffff0000");
    }
    // These are highest valid indexes, so an empty list gives -1.
    maxHairColor = static_cast<std::int64_t>(hairColors.size()) - 1;
    maxSkinColor = static_cast<std::int64_t>(skinColors.size()) - 1;
    maxEyeColor = static_cast<std::int64_t>(eyeColors.size()) - 1;

    // Height goes first because the weight step can take over the vertical scale.
    setCharacterHeight(characterHeight);
    setCharacterWeight(characterWeight);
    // Called for its effects, not its answer: a training dummy gets its name, title and statistics
    // here.
    checkIsTrainingDummy();
    // Custom names are laid over the names taken from the tome, so they have to come after those.
    if (!customHomelandName.empty()) homelandName = RC::tr(customHomelandName);
    if (!customSpeciesName.empty()) speciesName = RC::tr(customSpeciesName);
    // These two kinds carry a fixed class name, whatever class was set before.
    if (checkIsAutomaton()) characterClassName = "CONSTRUCT";
    if (checkIsUltratusOmega()) characterClassName = "PARAGON";
    // Comes after the height is final, since a computer opponent's pitch depends on it.
    setVoiceParameters();
}

// Makes the record a fresh member of the species: homeland, colours, name, hair and size are drawn
// again, and statistics and talents are reset before the bonuses are granted, so points spent
// earlier are lost.
void GladiatorObject::setCharacterSpecies(std::int64_t species) {
    auto& tome = TomeOfSpecies::get();
    speciesNum = std::clamp<std::int64_t>(species, 1, 16);
    (void)tome.get_species_data(static_cast<int>(speciesNum));
    // The homeland range is read from the tome itself, not from the returned species data, so keep
    // the species lookup ahead of this line.
    homelandNum = RC::randomBetween(tome.minHomelands, tome.maxHomelands);
    setSpeciesColours();
    // The first pass supplies what the next steps read: the name origin of the new homeland and
    // the class name of an automaton. The second pass at the end works in the new hair and size.
    setGladiatorParameters();
    resetPrimaryStats();
    if (myTalents) myTalents->clearTalents();
    addBonusStats();
    addBonusSkills();
    addSpeciesClassBonusTalents();
    doRandomName();
    doRandomHair();
    doRandomSize();
    setGladiatorParameters();
}

// Steps through the species and wraps at both ends: one step back from 1 lands on the last, one
// step past the last lands on 1.
void GladiatorObject::changeSpecies(std::int64_t step) {
    customHairColorHex.reset();
    customSkinColorHex.reset();
    const int count = TomeOfSpecies::get().getMaxSpecies();
    std::int64_t next = speciesNum + step;
    if (next < 1) next = count;
    if (next > count) next = 1;
    speciesNum = next;
    setCharacterSpecies(next);
    setGladiatorParameters();
    doRandomSize();
    doRandomName();
    // While the flag is set, setVoiceParameters returns at once and the voice of the former
    // species would stay.
    voiceAssigned = false;
    setVoiceParameters();
    doRandomHair();
}

// Clearing the flag first lets the parameter pass draw a new voice. The two true arguments drop
// custom hair and skin colours so that the new homeland's colours show; a custom eye colour stays.
void GladiatorObject::changeHomeland(std::int64_t step) {
    voiceAssigned = false;
    auto& tome = TomeOfSpecies::get();
    (void)tome.get_species_data(static_cast<int>(speciesNum));
    homelandNum = changeBodyProp(homelandNum, step, tome.minHomelands, tome.maxHomelands, true, true);
    setGladiatorParameters();
    // Must follow the parameter pass, which sets the name origin of the new homeland.
    doRandomName();
}

void GladiatorObject::changeGender() {
    voiceAssigned = false;
    // Relies on the order of the avatar numbers: figures up to this one switch between female and
    // male, and higher ones become neutral. The parameter pass then makes neutral male if the
    // species has genders.
    if (avatarNum <= TomeOfSpecies::AVATAR_HUMAN_FEMALE_SKINNY) {
        genderNum = genderNum == TomeOfSpecies::GENDER_FEMALE ? TomeOfSpecies::GENDER_MALE
                                                              : TomeOfSpecies::GENDER_FEMALE;
    } else {
        genderNum = TomeOfSpecies::GENDER_MISC;
    }
    doRandomName();
    setGladiatorParameters();
    voiceAssigned = false;
    setVoiceParameters();
}

// Wraps to the opposite end instead of stopping: in a range of 0 to 4, one step up from 4 gives 0
// and one step down from 0 gives 4. A larger overshoot is not carried over, so 3 plus 5 also gives
// 0. A forced value replaces the sum but is wrapped the same way.
std::int64_t GladiatorObject::changeBodyProp(std::int64_t value, std::int64_t step, std::int64_t minimum,
                                             std::int64_t maximum, bool clearCustomHair,
                                             bool clearCustomSkin, std::optional<std::int64_t> forced) {
    if (clearCustomHair) customHairColorHex.reset();
    if (clearCustomSkin) customSkinColorHex.reset();
    std::int64_t v = forced ? *forced : value + step;
    if (v < minimum) v = maximum;
    if (v > maximum) v = minimum;
    return v;
}

void GladiatorObject::changeSkinColor(std::int64_t step) {
    // An empty list would give -1 as the upper end; it is raised to 0, and the setter then finds
    // no swatch and leaves the custom colour empty.
    const auto last = static_cast<std::int64_t>(skinColors.size()) - 1;
    setSkinColor(changeBodyProp(skinColorNum, step, 0, std::max<std::int64_t>(0, last)));
}

void GladiatorObject::changeHairColor(std::int64_t step) {
    const auto last = static_cast<std::int64_t>(hairColors.size()) - 1;
    setHairColor(changeBodyProp(hairColorNum, step, 0, std::max<std::int64_t>(0, last)));
}

void GladiatorObject::changeEyeColor(std::int64_t step) {
    const auto last = static_cast<std::int64_t>(eyeColors.size()) - 1;
    setEyeColor(changeBodyProp(eyeColorNum, step, 0, std::max<std::int64_t>(0, last)));
}

namespace {

// No value means the number is out of range or the colour is unreadable. The setters store that
// result as it is, which clears the custom colour and brings back the homeland's.
std::optional<std::string> swatch(const std::vector<std::string>& list, std::int64_t num) {
    if (num < 0 || num >= static_cast<std::int64_t>(list.size())) return std::nullopt;
    return LoadGuard::normalColour(list[static_cast<std::size_t>(num)]);
}

std::string randomColour() {
    const bool hue = RC::coinFlip(0.5);
    return LoadGuard::normalColour(RC::getRandomColor(hue)).value_or("ffffffff");
}

}  // namespace

// A jelly gets a random colour whatever number is asked for. Pass setGP as false when calling from
// setGladiatorParameters, or the two would call each other.
void GladiatorObject::setSkinColor(std::int64_t num, bool setGP, bool forceRandomColor) {
    skinColorNum = num;
    customSkinColorHex = swatch(skinColors, num);
    if (speciesNum == SP::SPECIES_SAGAN_BLOB || forceRandomColor) customSkinColorHex = randomColour();
    if (setGP) setGladiatorParameters();
}

void GladiatorObject::setHairColor(std::int64_t num, bool forceRandomColor) {
    hairColorNum = num;
    customHairColorHex = swatch(hairColors, num);
    if (forceRandomColor) customHairColorHex = randomColour();
    // The choice reaches the visible hair colour through this pass, which copies the custom field.
    setGladiatorParameters();
}

void GladiatorObject::setEyeColor(std::int64_t num) {
    eyeColorNum = num;
    customEyeColorHex = swatch(eyeColors, num);
    setGladiatorParameters();
}

// With the three custom colours gone, the next parameter pass falls back to the homeland's.
// setCharacterSpecies calls it just before such a pass.
void GladiatorObject::setSpeciesColours() {
    customHairColorHex.reset();
    customSkinColorHex.reset();
    customEyeColorHex.reset();
}

void GladiatorObject::doRandomName() {
    std::optional<int> origin;
    if (nameOriginNum) origin = static_cast<int>(*nameOriginNum);
    characterName = TomeOfCharacterNames::getRandomName(origin, static_cast<int>(genderNum));
    // The word test works on lower case text, and a name that fails it is replaced by a second
    // draw.
    if (TomeOfCharacterNames::checkIllegalWords(engine::utf8::toLower(characterName))) {
        characterName = TomeOfCharacterNames::getRandomName(origin, static_cast<int>(genderNum));
    }
    // The quote is looked up by name, so it waits until the name is settled.
    triviaQuote = TomeOfKnowledge::getTriviaQuote(characterName);
}

void GladiatorObject::setCharacterVoiceSet(std::int64_t step) {
    const auto species = TomeOfSpecies::get().get_species_data(static_cast<int>(speciesNum));
    const auto& list = genderNum == TomeOfSpecies::GENDER_FEMALE ? species.voiceSetsFemale : species.voiceSets;
    // Without any voice for this gender the current voice stays and no sample is played.
    if (list.empty()) return;
    const auto last = static_cast<std::int64_t>(list.size()) - 1;
    tempVoiceNum += step;
    // Step 0 means a random pick; other steps move through the list. The limits below also catch a
    // number left over from a species with a longer list.
    if (step == 0) tempVoiceNum = RC::randomBetween(0, last);
    if (tempVoiceNum < 0) tempVoiceNum = last;
    if (tempVoiceNum > last) tempVoiceNum = 0;
    voiceSet = list[static_cast<std::size_t>(tempVoiceNum)];
    if (step != 0) playVocalSound("Hurt", 15);
    setVoiceParameters();
}

void GladiatorObject::setCharacterVoicePitch(double pitch, bool playSample) {
    voicePitch = pitch;
    if (playSample) playVocalSound("Hurt", 15);
}

void GladiatorObject::setVoiceParameters() {
    // setGladiatorParameters ends here on every call, so this guard keeps a voice from changing
    // with each small edit. Clear voiceAssigned to get a new draw.
    if (voiceAssigned) return;
    const auto species = TomeOfSpecies::get().get_species_data(static_cast<int>(speciesNum));
    if (genderNum == TomeOfSpecies::GENDER_FEMALE && !species.voiceSetsFemale.empty()) {
        // The last female entry is left out of the random draw: three entries allow index 0 or 1.
        // The lower limit of 0 still lets a single entry be drawn, and setCharacterVoiceSet can
        // reach them all.
        const auto last = std::max<std::int64_t>(0, static_cast<std::int64_t>(species.voiceSetsFemale.size()) - 2);
        voiceSet = species.voiceSetsFemale[static_cast<std::size_t>(RC::randomBetween(0, last))];
    } else if (!species.voiceSets.empty()) {
        const auto last = static_cast<std::int64_t>(species.voiceSets.size()) - 1;
        voiceSet = species.voiceSets[static_cast<std::size_t>(RC::randomBetween(0, last))];
    }
    if (!isPlayer) {
        // Starts between 0.95 and 1.05. The height tests add up, so a height of 70 raises the
        // pitch by 0.10 and a height of 200 lowers it by 0.10. A player's pitch is not touched.
        double pitch = RC::randomRealBetween(9.5, 10.5) * 0.1;
        if (characterHeight < 100) pitch += 0.05;
        if (characterHeight < 80) pitch += 0.05;
        if (characterHeight > 140) pitch -= 0.05;
        if (characterHeight > 190) pitch -= 0.05;
        voicePitch = pitch;
    }
    voiceAssigned = true;
}

// Picks the body figure from the weight relative to maxWeight, so the limits must already belong
// to the current species and gender. With a maximum of 100, a human male is big from 80, skinny up
// to 60 and normal between; a female is skinny up to 80.
void GladiatorObject::setCharacterWeight(double weight) {
    characterWeight = weight;
    using TS = TomeOfSpecies;
    if (genderNum == TS::GENDER_MALE && avatarNum <= TS::AVATAR_HUMAN_MALE_SKINNY) {
        if (weight >= 0.8 * maxWeight) {
            avatarNum = TS::AVATAR_HUMAN_MALE_BIG;
        } else if (weight <= 0.6 * maxWeight) {
            avatarNum = TS::AVATAR_HUMAN_MALE_SKINNY;
        } else {
            avatarNum = TS::AVATAR_HUMAN_MALE;
        }
    } else if (avatarNum == TS::AVATAR_HUMAN_FEMALE || avatarNum == TS::AVATAR_HUMAN_FEMALE_SKINNY) {
        avatarNum = weight <= 0.8 * maxWeight ? TS::AVATAR_HUMAN_FEMALE_SKINNY : TS::AVATAR_HUMAN_FEMALE;
    }
    if (myTalents && myTalents->checkForTalent(T::JUGGERNAUT) > 0) {
        // Width follows height here, which keeps the enlarged figure in proportion and needs
        // setCharacterHeight to have run first.
        avatarScaleX = avatarScaleY;
    } else {
        // A weight of 100 gives a width scale of 0.925.
        avatarScaleX = 0.75 + characterWeight * 0.00175;
    }
}

bool GladiatorObject::isSkinny() const {
    using TS = TomeOfSpecies;
    // Automaton and skeleton avatars count as skinny whatever they weigh.
    return avatarNum == TS::AVATAR_HUMAN_FEMALE_SKINNY || avatarNum == TS::AVATAR_HUMAN_MALE_SKINNY ||
           avatarNum == TS::AVATAR_AUTOMATON || avatarNum == TS::AVATAR_SKELETON;
}

// --- class grants ---

void GladiatorObject::setCharacterClass(std::string_view className, std::string_view subClassName) {
    // Sets class and subclass, then grants their bonuses. Outside boss mode this wipes statistics
    // and talents first, so spend points after it, not before.
    characterClassName = engine::utf8::asciiUpper(std::string(className));
    characterClassNum = TomeOfCharacterClasses::getCharacterClassNum(characterClassName);
    const int classNum = static_cast<int>(characterClassNum.value_or(-1));
    // With no subclass given, the tome supplies one for the class number; -1 stands for a class
    // name it does not know.
    if (subClassName.empty()) {
        characterSubClassName = TomeOfCharacterClasses::setCharacterSubClass(classNum);
    } else {
        characterSubClassName = std::string(subClassName);
    }
    // The tests below read this copy, so one replacement cannot trigger another.
    const std::string sub = characterSubClassName.value_or("");
    if (speciesNum == SP::SPECIES_HAXXAPOD && sub == "PALADIN") characterSubClassName = "CAVALIER";
    if (speciesNum == SP::SPECIES_HAXXAPOD && sub == "ZEN_MONK") characterSubClassName = "INQUISITOR";
    if (speciesNum == SP::SPECIES_AUTOMATON && sub == "DARK_PALADIN") characterSubClassName = "TEMPLAR";
    if (!RC::createBossMode()) {
        resetPrimaryStats();
        if (myTalents) myTalents->clearTalents();
    } else {
        addSpeciesClassBonusTalents();
    }
    addBonusStats();
    addBonusSkills();
    addSpeciesClassBonusTalents();
}

void GladiatorObject::setNPCCharacterClass() {
    static constexpr std::string_view classes[] = {"KNIGHT", "WARRIOR", "WIZARD", "ROGUE", "BARD", "PRIEST"};
    // Leaves out the subclass, so the tome supplies that as well.
    setCharacterClass(classes[static_cast<std::size_t>(RC::randomBetween(0, 5))]);
}

// Adds to the present values, so calling it twice without a reset stacks the bonuses. The species
// amount is applied twice: an amount of 2 raises each listed statistic by 4.
void GladiatorObject::addBonusStats() {
    const auto cls = TomeOfCharacterClasses::getCharacterClassBonuses(characterClassName,
                                                                      characterSubClassName.value_or(""));
    for (const auto& stat : cls.stats) change_primary_stat(stat, cls.amount, false);
    const auto species = TomeOfSpecies::get().getCharacterSpeciesBonuses(static_cast<int>(speciesNum));
    for (const auto& stat : species.stats) {
        change_primary_stat(stat, species.amount, false);
        change_primary_stat(stat, species.amount, false);
    }
}

void GladiatorObject::addBonusSkills() {
    if (!mySkills) return;
    // In boss mode the skills already held are kept; otherwise the set is emptied and built again
    // before the class skills go in.
    if (!RC::createBossMode()) {
        mySkills->clearSkills(this);
        mySkills->setupSkills(this);
    }
    const auto cls = TomeOfCharacterClasses::getCharacterClassBonuses(characterClassName,
                                                                      characterSubClassName.value_or(""));
    for (int id : cls.skills) addSkill(id, true);
    // Everyone with a skill set can surrender; the test avoids a second copy if the class has
    // already granted it.
    if (!mySkills->checkForSkill(S::SURRENDER)) addSkill(S::SURRENDER);
}

void GladiatorObject::addSpeciesClassBonusTalents() {
    // Automatons receive no class or species talents, just the weapon check.
    if (checkIsAutomaton()) {
        if (!canDualWield() && myInventory) myInventory->unequipWeapon(true);
        return;
    }
    if (!myTalents) return;
    myTalents->setupTalents(this);
    const auto cls = TomeOfCharacterClasses::getCharacterClassBonuses(characterClassName,
                                                                      characterSubClassName.value_or(""));
    const auto species = TomeOfSpecies::get().getCharacterSpeciesBonuses(static_cast<int>(speciesNum));
    for (int t : cls.talents) myTalents->addTalent(t, 1);
    for (int t : species.talents) myTalents->addTalent(t, 1);
    for (int t : cls.subclassTalents) myTalents->addTalent(t, 1);
    // Runs after the grants, so the test sees the talents as they now stand.
    if (!canDualWield() && myInventory) myInventory->unequipWeapon(true);
}

// Spends one talent point per level on random talents. Automatons draw from their own tree, others
// from the computer's trees, and in boss mode a given list replaces either.
void GladiatorObject::setNPCTalents(const std::vector<std::string>& bossTree) {
    if (!myTalents) return;
    std::int64_t points = characterLevel * 1;
    std::vector<std::string> trees;
    if (checkIsAutomaton()) {
        trees = {"robotics"};
    } else {
        for (auto t : TomeOfTalents::cpuTalentTrees()) trees.emplace_back(t);
    }
    // Many draws miss, so the tries are limited to keep the loop from running on; points left at
    // the end are dropped.
    int tries = 500;
    if (RC::createBossMode()) {
        tries = 1000;
        myTalents->clearTalents();
        addSpeciesClassBonusTalents();
        if (!bossTree.empty()) trees = bossTree;
    }
    const auto& ids = TomeOfTalents::allTalentKeys();
    if (ids.empty() || trees.empty()) return;
    while (points > 0 && tries-- > 0) {
        const auto& tree = trees[static_cast<std::size_t>(RC::randomBetween(0, static_cast<std::int64_t>(trees.size()) - 1))];
        const int id = ids[static_cast<std::size_t>(RC::randomBetween(0, static_cast<std::int64_t>(ids.size()) - 1))].first;
        // Tree and talent are drawn separately, so a talent that does not belong to the tree finds
        // no row and costs one try.
        const auto row = myTalents->retrieveTalentFromData(id, tree);
        if (!row) continue;
        const auto required = row->talentPointsReq;
        const auto maxLevel = row->maxLevel;
        const auto held = myTalents->checkForTalent(id);
        // The tree must already hold enough points, so deeper talents open up as earlier draws
        // fill it.
        if (myTalents->checkTalentPointsAssigned(tree) >= required && (held == 0 || held < maxLevel) && maxLevel >= 1) {
            // The level drawn is capped by the points left: a roll of 3 with 2 points remaining
            // buys 2.
            const auto level = std::min(RC::randomBetween(1, maxLevel), points);
            myTalents->addTalent(id, level, TalentSystem::ORIGINAL_ARRAY);
            points -= level;
        }
    }
}

void GladiatorObject::setNPCSkills(const std::vector<std::string>& bossTrees) {
    if (!mySkills) return;
    const double mod = difficultyModFor(*this);
    // At level 20 this gives 4 or 5. A multiplier of 0.5 turns that into 2 or 3 after rounding up.
    // The limit of 8 applies before and after, so at level 80 the same multiplier gives 4.
    double count = 1 + static_cast<double>(characterLevel) * 0.1 + static_cast<double>(RC::randomBetween(1, 2));
    count = std::min(count, 8.0);
    count = std::min(decimalCeil(count * mod), 8.0);
    const auto preferred = TomeOfCharacterClasses::getPreferredTalentTree(characterClassName);
    std::vector<std::string> trees(preferred.begin(), preferred.end());
    // Here the earlier count is replaced and has no limit of 8; the tries below still bound it.
    // The class skills are granted again because the set has just been emptied.
    if (RC::createBossMode() && RC::zenMaster()) {
        mySkills->clearSkills(this);
        addBonusSkills();
        count = 1 + static_cast<double>(characterLevel) * 0.5;
        stars = 1000;
        gold = 987654;
        if (!bossTrees.empty()) trees = bossTrees;
    }
    const auto& essentials = TomeOfSkills::essentialSkills();
    const auto& all = TomeOfSkills::allSkillKeys();
    // A fraction in the count buys a whole skill. After 100 tries the character keeps what it has,
    // even if the count was not reached.
    for (int tries = 0; tries < 100 && count > 0; ++tries) {
        // Zero fails the range test below, so a draw from empty lists is simply skipped.
        std::int64_t id = 0;
        if (RC::coinFlip(0.2) && !essentials.empty()) {
            id = essentials[static_cast<std::size_t>(RC::randomBetween(0, static_cast<std::int64_t>(essentials.size()) - 1))];
        } else if (!all.empty()) {
            id = all[static_cast<std::size_t>(RC::randomBetween(0, static_cast<std::int64_t>(all.size()) - 1))].first;
        }
        if (id <= 1000 || id >= 3000 || mySkills->checkForSkill(id)) continue;
        const auto row = mySkills->retrieveSkillFromData(id);
        if (!row) continue;
        const std::string& tree = row->talentTree;
        // Only skills from the allowed trees pass, and the special tree is refused even if it is
        // listed.
        if (tree == "special" || std::find(trees.begin(), trees.end(), tree) == trees.end()) continue;
        if (!row->availableInShop) continue;
        if (characterLevel < row->skillLevel) continue;
        mySkills->addSkill(id);
        count -= 1;
    }
    // An extra beyond the count: half of the shield bearers get the block skill if their level
    // allows it, whatever their trees.
    if (myInventory && myInventory->hasShieldEquipped() && RC::coinFlip(0.5) &&
        !mySkills->checkForSkill(S::SHIELD_BLOCK)) {
        if (auto row = mySkills->retrieveSkillFromData(S::SHIELD_BLOCK);
            row && characterLevel >= row->skillLevel) {
            mySkills->addSkill(S::SHIELD_BLOCK);
        }
    }
}

void GladiatorObject::setNPCConsumables() {
    if (!myInventory) return;
    // Levels up to 6 get nothing. Level 7 gives one draw and level 13 reaches the limit of 4,
    // before difficulty scales the number and rounds it up.
    double draws = decimalFloor(static_cast<double>(characterLevel - 5) * 0.5);
    if (draws <= 0) return;
    draws = decimalCeil(std::min(draws, 4.0) * difficultyModFor(*this));
    const RowTable<ItemRow>* items = RC::itemTable();
    // Moves the two fixed item series up one step per ten levels: level 25 gives 2, so 11003 and
    // 11007. From level 30 both stay at their last item.
    const auto tenth = static_cast<std::int64_t>(decimalFloor(static_cast<double>(characterLevel) * 0.1));
    for (int i = 0; i < static_cast<int>(draws); ++i) {
        std::int64_t id = 0;
        if (RC::coinFlip(0.2)) {
            id = std::min<std::int64_t>(11001 + tenth, 11004);
        } else if (RC::coinFlip(0.2)) {
            // Tested after the first flip has failed, so the odds are 20 percent, 16 percent and
            // 64 percent for the open draw.
            id = std::min<std::int64_t>(11005 + tenth, 11008);
        } else {
            id = RC::randomBetween(TomeOfArtefacts::minConsumableNum, TomeOfArtefacts::maxConsumableNum());
        }
        if (!items) continue;
        const ItemRow* row = items->find(id);
        // An unknown item or one above the character's level uses up the draw without a
        // replacement.
        if (!row || row->itemLevel > characterLevel) continue;
        // The quantity grows with the number of draws: with 4 draws it is 1 to 5 of the item.
        const auto qty = RC::randomBetween(1, 1 + static_cast<std::int64_t>(draws));
        for (std::int64_t q = 0; q < qty; ++q) myInventory->addItemToInventoryByID(id);
    }
}

}  // namespace game
