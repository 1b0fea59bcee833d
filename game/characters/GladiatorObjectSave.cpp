// The record's save section "gladiatorData": its slots in write order and the checked read.

#include "game/characters/GladiatorObjectParts.h"

#include "game/globals/LoadGuard.h"
#include "game/globals/SaveSlots.h"
#include "game/tomes/TomeOfCharacterClasses.h"
#include "game/utils/DecimalRounding.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

#include <array>
#include <cmath>

namespace game {

using engine::Json;

namespace {

using G = GladiatorObject;
using RecordSlots = SaveSlots<GladiatorObject>;
using slots::Colour;
using slots::Colours;
using slots::Flag;
using slots::PlainKey;
using slots::Real;
using slots::Text;
using slots::Whole;
using slots::Way;

// Upper bound of the powerScore slot. A double holds whole numbers exactly up to 2^53, about 9e15,
// so scores up to this limit lose no precision in the record.
constexpr double kMaxCount = 1e12;
constexpr Whole PART{0, 999};
constexpr Whole GEAR{0, 99999};
// A first, fixed bound only. How many colours a list really holds is known once the lists are
// read, so loadData checks the three colour numbers again with fitIndex.
constexpr Whole COLOUR_NUM{0, 63};
// Unlike the colour numbers themselves, the three maxima may also be -1, so code that reads them
// must not use them as an index without a check.
constexpr Whole MAX_COLOUR{-1, 63};
// The same 0 to 90 range that getProtections clamps to. Change both together, or a resistance
// computed in play could fall outside what a load accepts.
constexpr Whole RESIST{0, 90};
// One limit shared by powerOrbs, gold, stars and stellarCrystals. It fits easily in 64 bits but
// not in 32, so a field that uses it needs a wide integer type.
constexpr Whole CURRENCY{0, 1000000000000};
// Matches the limits checkMinMaxStats applies outside multiplayer, with 1 as the lowest statistic.
// The tighter multiplayer limit of 299 is not enforced by this range; it comes from
// checkMinMaxStats.
constexpr Real STAT{1, 9999999};
constexpr Real ARMOUR{0, 1e9};
constexpr Real BODY{1, 2000};
constexpr Text OPT_TEXT{1024};
constexpr slots::Carried CARRIED{65536, false};

// These texts are the stored form of facingDirection. Renaming one here would make older records
// hold a value that is no longer in the list.
constexpr std::array<std::string_view, 2> FACING = {"left", "right"};
constexpr std::array<std::string_view, 3> SPARING = {"", "spare", "kill"};

// The table is a function-local static, so it is built once, on the first call, and both saveData
// and loadData use that same instance. A slot pairs a key with a member and its limits, or with a
// write function and a read function where plain copying is not enough. The key texts are the
// saved format, so renaming one cuts the link to existing records.
const RecordSlots& recordSlots() {
    static const RecordSlots table = {
        {"uniqueID", [](const G& o) { return Json(o.uniqueID); },
         [](G& o, const Json& v, const LoadGuard& g) {
             // The type is tested first, so the text is only taken out of a value that really is a
             // text. The key check with its limit of 64 then decides whether it may serve as an
             // identifier.
             if (v.is_string() && LoadGuard::isSafeKey(v.get<std::string>(), 64)) {
                 o.uniqueID = v.get<std::string>();
                 return true;
             }
             g.warn("uniqueID", "is not an identifier text; a new one is made");
             // A refused identifier is replaced, not kept, so the record leaves this slot with a
             // new one. The false result says that the stored value was not taken, although the
             // field did change.
             o.uniqueID = RecordContext::getUniqueID();
             return false;
         }},
        {"gladiatorID", &G::gladiatorID, Whole{0, 999999999999}},
        // A saved record is the player's.
        {"isPlayer", [](const G&) { return Json(true); },
         [](G& o, const Json&, const LoadGuard&) {
             // The stored value is not looked at: whatever the record says, loading it marks it as
             // the player's, and writing puts true.
             o.isPlayer = true;
             return true;
         }},
        {"characterName", &G::characterName, Text{256}},
        {"characterTitle", &G::characterTitle, OPT_TEXT},
        {"characterLevel", &G::characterLevel, Whole{1, 80}},
        {"currentXP", &G::currentXP, Whole{0, 1000000000}},
        {"alignmentValue", [](const G& o) { return Json(o.alignmentValue); },
         [](G& o, const Json& v, const LoadGuard& g) {
             const bool took = g.whole(v, "alignmentValue", o.alignmentValue, -1000, 1000);
             // Refreshes nextXP, which is written but not read back. The characterLevel slot
             // stands earlier in the table, and reading in table order has the level in place by
             // now; moving this slot above it would break that. The call is made even if the
             // alignment was refused.
             o.getNextXP();
             return took;
         }},
        // Derived from the level on load.
        {"nextXP", &G::nextXP, Whole{}, Way::SAVE_ONLY},
        {"victoryQuote", &G::victoryQuote, Text{512}},
        {"tauntQuote", &G::tauntQuote, Text{512}},
        {"hasBlood", &G::hasBlood},
        {"showSeveredBones", &G::showSeveredBones},
        {"bloodColorHex", &G::bloodColorHex, Colour{}},
        {"hairColorNum", &G::hairColorNum, COLOUR_NUM},
        {"hairColorHex", &G::hairColorHex, Colour{}},
        {"skinColorNum", &G::skinColorNum, COLOUR_NUM},
        {"skinColorHex", &G::skinColorHex, Colour{}},
        {"eyeColorNum", &G::eyeColorNum, COLOUR_NUM},
        {"eyeColorHex", &G::eyeColorHex, Colour{}},
        {"skinColors", &G::skinColors, Colours{}},
        {"hairColors", &G::hairColors, Colours{}},
        {"eyeColors", &G::eyeColors, Colours{}},
        {"preferredArmourPaletteNum", &G::preferredArmourPaletteNum, Whole{0, 26}},
        {"preferredSkinPaletteNum", &G::preferredSkinPaletteNum, Whole{0, 26}},
        {"canChangeHairColor", &G::canChangeHairColor},
        {"canChangeSkinColor", &G::canChangeSkinColor},
        {"canChangeEyeColor", &G::canChangeEyeColor},
        {"maxHairColor", &G::maxHairColor, MAX_COLOUR},
        {"maxSkinColor", &G::maxSkinColor, MAX_COLOUR},
        {"maxEyeColor", &G::maxEyeColor, MAX_COLOUR},
        {"customHairColorHex", &G::customHairColorHex, Colour{}},
        {"customSkinColorHex", &G::customSkinColorHex, Colour{}},
        {"customEyeColorHex", &G::customEyeColorHex, Colour{}},
        {"speciesData", &G::speciesData, CARRIED},
        {"speciesNum", &G::speciesNum, Whole{1, 16, true}},
        {"homelandNum", &G::homelandNum, Whole{1, 55, true}},
        {"genderNum", &G::genderNum, Whole{1, 3}},
        {"avatarNum", &G::avatarNum, Whole{0, 13}},
        {"hairNum", &G::hairNum, Whole{0, 82}},
        {"skullType", &G::skullType, Whole{0, 99}},
        {"beardNum", &G::beardNum, Whole{0, 23}},
        {"featuresNum", &G::featuresNum, Whole{0, 25}},
        // Class keys are capitals whichever way they were stored.
        {"characterClassName", [](const G& o) { return Json(engine::utf8::asciiUpper(o.characterClassName)); },
         [](G& o, const Json& v, const LoadGuard& g) {
             // The copy starts as the current class, so if a refused value leaves it alone, the
             // record keeps the class it had. The capitals are applied after the check and on both
             // outcomes: a stored "warrior" ends as "WARRIOR". The later class number lookup in
             // loadData works on this form.
             std::string s = o.characterClassName;
             const bool took = g.safeKey(v, "characterClassName", s, 32);
             o.characterClassName = engine::utf8::asciiUpper(s);
             return took;
         }},
        {"speciesName", &G::speciesName, OPT_TEXT},
        {"homelandName", &G::homelandName, OPT_TEXT},
        {"homelandDesc", &G::homelandDesc, OPT_TEXT},
        {"homelandBGPic", &G::homelandBGPic, PlainKey{}},
        {"speciesDesc", &G::speciesDesc, OPT_TEXT},
        {"featuresAvailable", &G::featuresAvailable},
        {"beardsAvailable", &G::beardsAvailable},
        {"hairAvailable", &G::hairAvailable},
        {"genderAvailable", &G::genderAvailable},
        {"nameOriginNum", &G::nameOriginNum, Whole{-1, 24}},
        // Sizes are kept to one decimal, rounded up.
        {"characterHeight", [](const G& o) { return Json(o.characterHeight); },
         [](G& o, const Json& v, const LoadGuard& g) {
             const bool took = g.real(v, "characterHeight", o.characterHeight, 1, 1000);
             // Rounding follows the range check and also runs when the value was refused, so the
             // field ends with one decimal either way. For example 171.23 becomes 171.3. Since the
             // upper limit is a whole number, rounding up cannot push a value past it.
             o.characterHeight = decimalCeil(o.characterHeight);
             return took;
         }},
        {"characterWeight", [](const G& o) { return Json(o.characterWeight); },
         [](G& o, const Json& v, const LoadGuard& g) {
             const bool took = g.real(v, "characterWeight", o.characterWeight, 1, 2000);
             // Same order as for the height: check the range first, then round up, so 80.01
             // becomes 80.1 and 2000 stays 2000.
             o.characterWeight = decimalCeil(o.characterWeight);
             return took;
         }},
        {"dummyArmourNum", &G::dummyArmourNum, GEAR},
        {"shieldNum", &G::shieldNum, GEAR},
        {"weaponNum", &G::weaponNum, GEAR},
        {"helmetNum", &G::helmetNum, GEAR},
        {"breastplateNum", &G::breastplateNum, GEAR},
        {"shoulderguardNum", &G::shoulderguardNum, GEAR},
        {"gauntletNum", &G::gauntletNum, GEAR},
        {"thighguardNum", &G::thighguardNum, GEAR},
        {"shinguardNum", &G::shinguardNum, GEAR},
        {"bootNum", &G::bootNum, GEAR},
        {"capeNum", &G::capeNum, GEAR},
        {"specialHeadSkullNum", &G::specialHeadSkullNum, PART},
        {"specialBeardNum", &G::specialBeardNum, PART},
        {"specialHairNum", &G::specialHairNum, PART},
        {"specialHeadNum", &G::specialHeadNum, PART},
        {"specialEyesNum", &G::specialEyesNum, PART},
        {"specialFeaturesNum", &G::specialFeaturesNum, PART},
        {"specialRacialFeaturesNum", &G::specialRacialFeaturesNum, PART},
        {"specialTorsoNum", &G::specialTorsoNum, PART},
        {"specialGroinNum", &G::specialGroinNum, PART},
        {"specialUpperArmLeftNum", &G::specialUpperArmLeftNum, PART},
        {"specialLowerArmLeftNum", &G::specialLowerArmLeftNum, PART},
        {"specialHandLeftNum", &G::specialHandLeftNum, PART},
        {"specialHandLeftFrontNum", &G::specialHandLeftFrontNum, PART},
        {"specialUpperArmRightNum", &G::specialUpperArmRightNum, PART},
        {"specialLowerArmRightNum", &G::specialLowerArmRightNum, PART},
        {"specialHandRightNum", &G::specialHandRightNum, PART},
        {"specialUpperLegLeftNum", &G::specialUpperLegLeftNum, PART},
        {"specialLowerLegLeftNum", &G::specialLowerLegLeftNum, PART},
        {"specialFootLeftNum", &G::specialFootLeftNum, PART},
        {"specialUpperLegRightNum", &G::specialUpperLegRightNum, PART},
        {"specialLowerLegRightNum", &G::specialLowerLegRightNum, PART},
        {"specialFootRightNum", &G::specialFootRightNum, PART},
        {"currentArmourTotal", &G::currentArmourTotal, ARMOUR},
        {"maxArmourTotal", &G::maxArmourTotal, ARMOUR},
        {"currentArmourHead", &G::currentArmourHead, ARMOUR},
        {"maxArmourHead", &G::maxArmourHead, ARMOUR},
        {"currentArmourTorso", &G::currentArmourTorso, ARMOUR},
        {"maxArmourTorso", &G::maxArmourTorso, ARMOUR},
        {"currentArmourArms", &G::currentArmourArms, ARMOUR},
        {"maxArmourArms", &G::maxArmourArms, ARMOUR},
        {"currentArmourShield", &G::currentArmourShield, ARMOUR},
        {"maxArmourShield", &G::maxArmourShield, ARMOUR},
        {"currentArmourLegs", &G::currentArmourLegs, ARMOUR},
        {"maxArmourLegs", &G::maxArmourLegs, ARMOUR},
        {"currentEquipmentBurden", &G::currentEquipmentBurden, ARMOUR},
        {"maxEquipmentBurden", &G::maxEquipmentBurden, ARMOUR},
        {"equipmentBurdenStatus", &G::equipmentBurdenStatus, PlainKey{}},
        {"avatarScaleX", &G::avatarScaleX, Real{0.01, 10}},
        {"avatarScaleY", &G::avatarScaleY, Real{0.01, 10}},
        {"updateAvatar", &G::updateAvatar},
        {"hideHelmet", &G::hideHelmet},
        {"baseStrength", &G::baseStrength, STAT},
        {"totalStrength", &G::totalStrength, STAT},
        {"baseAgility", &G::baseAgility, STAT},
        {"totalAgility", &G::totalAgility, STAT},
        {"baseIntellect", &G::baseIntellect, STAT},
        {"totalIntellect", &G::totalIntellect, STAT},
        {"baseVitality", &G::baseVitality, STAT},
        {"totalVitality", &G::totalVitality, STAT},
        {"baseAttack", &G::baseAttack, STAT},
        {"totalAttack", &G::totalAttack, STAT},
        {"baseDefence", &G::baseDefence, STAT},
        {"totalDefence", &G::totalDefence, STAT},
        {"baseStamina", &G::baseStamina, STAT},
        {"totalStamina", &G::totalStamina, STAT},
        {"baseCharisma", &G::baseCharisma, STAT},
        {"totalCharisma", &G::totalCharisma, STAT},
        {"fireResist", &G::fireResist, RESIST},
        {"physicalResist", &G::physicalResist, RESIST},
        {"sonicResist", &G::sonicResist, RESIST},
        {"frostResist", &G::frostResist, RESIST},
        {"lightningResist", &G::lightningResist, RESIST},
        {"poisonResist", &G::poisonResist, RESIST},
        {"necroticResist", &G::necroticResist, RESIST},
        {"psychicResist", &G::psychicResist, RESIST},
        {"powerOrbs", &G::powerOrbs, CURRENCY},
        {"gold", &G::gold, CURRENCY},
        {"stars", &G::stars, CURRENCY},
        {"stellarCrystals", &G::stellarCrystals, CURRENCY},
        {"moveSpeed", &G::moveSpeed, Real{-10000, 10000}},
        {"jumpPower", &G::jumpPower, Real{-10000, 10000}},
        {"facingDirection", &G::facingDirection, slots::OneOf{FACING}},
        {"weaponReach", &G::weaponReach, Real{0, 1000}},
        {"currentHealth", &G::currentHealth, Real{0, 1e9}},
        {"maxHealth", &G::maxHealth, Real{0, 1e9}},
        {"currentEssence", &G::currentEssence, Real{0, 1e9}},
        {"maxEssence", &G::maxEssence, Real{0, 1e9}},
        {"currentSpirit", &G::currentSpirit, Real{-10000, 10000}},
        {"maxSpirit", &G::maxSpirit, Real{1, 10000}},
        {"spiritUnits", &G::spiritUnits, Real{0, 10000}},
        {"powerScore", &G::powerScore, Real{0, kMaxCount}},
        {"isDead", &G::isDead},
        {"startingGearAdded", &G::startingGearAdded},
        {"voiceSet", &G::voiceSet, Whole{0, 41}},
        {"voiceAssigned", &G::voiceAssigned},
        {"voicePitch", &G::voicePitch, Real{0.1, 4}},
        {"altMeleeWeapon", &G::altMeleeWeapon, CARRIED},
        {"hasUniqueHead", &G::hasUniqueHead},
        {"minHeight", &G::minHeight, BODY},
        {"maxHeight", &G::maxHeight, BODY},
        {"minWeight", &G::minWeight, BODY},
        {"maxWeight", &G::maxWeight, BODY},
        // Written as the mode the record is saved in.
        {"gameMode", [](const G&) { return Json(RecordContext::getGameMode()); },
         [](G& o, const Json& v, const LoadGuard& g) {
             // Reading fills the record's own gameMode, but writing takes the mode from the
             // context and ignores that field. A record loaded from one mode and saved in another
             // therefore carries the new mode.
             return slots::take(g, "gameMode", v, o.gameMode, OPT_TEXT);
         }},
        {"championID", &G::championID, Whole{0, 99}},
        {"grandChampionID", &G::grandChampionID, Whole{0, 99}},
        // A champion's name is its translated key.
        {"championTRName", [](const G& o) { return Json(o.championTRName); },
         [](G& o, const Json& v, const LoadGuard& g) {
             const bool took = g.safeKey(v, "championTRName", o.championTRName);
             // Relies on championID having been read, so its slot must stay above this one. For a
             // champion the name from the characterName slot is overwritten by the translation of
             // the key, so it follows the language in use; with championID 0 the stored name
             // stays.
             if (o.championID > 0) o.characterName = RecordContext::tr(o.championTRName);
             return took;
         }},
        {"todaysFightsArray", [](const G& o) { return Json(o.todaysFightsArray); },
         [](G& o, const Json& v, const LoadGuard& g) {
             // Something that is not a list leaves the present fights alone, whereas rewardsArray
             // is emptied in the same case.
             if (!v.is_array()) {
                 g.warn("todaysFightsArray", "is not a list; kept the current list");
                 return false;
             }
             // The result has five entries whatever was stored. A stored [true, true] becomes
             // true, true, false, false, false, and a list of seven loses its last two. Both cases
             // are warned about but still count as taken.
             std::vector<bool> fights(5, false);
             for (std::size_t i = 0; i < 5 && i < v.size(); ++i) fights[i] = engine::asBool(v[i]);
             if (v.size() != 5) g.warn("todaysFightsArray", "does not hold five entries; repaired");
             // Assigned only after the whole list has been built, so the field does not pass
             // through a half-filled state.
             o.todaysFightsArray = fights;
             return true;
         }},
        {"rewardsArray",
         [](const G& o) {
             Json out = Json::array();
             // Each entry supplies its own stored form, which RewardEntry::fromStored turns back
             // into an entry on load. A change to one side needs the matching change on the other.
             for (const auto& e : o.rewardsArray) out.push_back(e.stored());
             return out;
         },
         [](G& o, const Json& v, const LoadGuard& g) {
             // Cleared before the type check, so a value that is not a list leaves no rewards, and
             // loading into a record that already has some replaces them instead of appending.
             o.rewardsArray.clear();
             if (!v.is_array()) {
                 g.warn("rewardsArray", "is not a list; emptied");
                 return false;
             }
             bool dropped = false;
             for (const auto& e : v) {
                 // An entry that cannot be read comes back empty and is dropped alone; the good
                 // ones around it are kept in their order. At most 64 are stored, and the warning
                 // below concerns unreadable entries, not those past that limit.
                 auto entry = RewardEntry::fromStored(e);
                 if (!entry) dropped = true;
                 else if (o.rewardsArray.size() < 64) o.rewardsArray.push_back(std::move(*entry));
             }
             // One warning for the whole list, however many entries were dropped.
             if (dropped) g.warn("rewardsArray", "holds entries that are no reward entries; dropped them");
             return true;
         }},
        {"readyToLevelUp", &G::readyToLevelUp},
        {"customSkinShader", &G::customSkinShader, Whole{0, 26}},
        {"fightsWon", &G::fightsWon, Whole{0, 1000000000}},
        {"fightsLost", &G::fightsLost, Whole{0, 1000000000}},
        {"talentResetsUsed", &G::talentResetsUsed, Whole{0, 1000000}},
        {"characterTitlesArray", &G::characterTitlesArray, slots::Texts{64, 256}},
        {"oathBreaker", &G::oathBreaker},
        {"alwaysSpare", &G::alwaysSpare, slots::OneOf{SPARING}},
        {"customCharacterWeight", &G::customCharacterWeight, Real{0, 2000}},
        {"customCharacterHeight", &G::customCharacterHeight, Real{0, 2000}},
        {"customAvatarNum", &G::customAvatarNum, Whole{0, 13}},
        {"customHomelandName", &G::customHomelandName, PlainKey{}},
        {"customSpeciesName", &G::customSpeciesName, PlainKey{}},
        {"customSeason", &G::customSeason, PlainKey{}},
        {"compassPoint", [](const G& o) { return Json::array({o.compassPoint.x, o.compassPoint.y}); },
         [](G& o, const Json& v, const LoadGuard& g) {
             // Both coordinates must be numbers before either is used, so the position is replaced
             // as a pair or not at all. A list such as [4, null] keeps the current point.
             if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
                 // Both start at 0, so a coordinate that the range check leaves unset becomes 0
                 // and not the old coordinate.
                 double x = 0, y = 0;
                 g.real(v[0], "compassPoint", x, -1e7, 1e7);
                 g.real(v[1], "compassPoint", y, -1e7, 1e7);
                 o.compassPoint = {x, y};
                 return true;
             }
             // A null or a text is passed over without a warning; other wrong shapes are reported.
             // In each of these cases the current position stays.
             if (!v.is_null() && !v.is_string()) g.warn("compassPoint", "is not a position; kept the current one");
             return false;
         }},
        {"favMeleeWeapon", &G::favMeleeWeapon, Text{256}},
        {"favMeleeAltWeapon", &G::favMeleeAltWeapon, Text{256}},
        {"favShield", &G::favShield, Text{256}},
        {"favRangedWeapon", &G::favRangedWeapon, Text{256}},
        {"baseSpeciesName", &G::baseSpeciesName, PlainKey{}},
        {"levelSeal", &G::levelSeal, Whole{0, 999999999999}},
        {"crime", &G::crime, Whole{0, 1000000}},
        // The store gives a whole number of 64 bits; a stored none is none.
        {"steamID", [](const G& o) { return o.steamID ? Json(*o.steamID) : Json(nullptr); },
         [](G& o, const Json& v, const LoadGuard& g) {
             // Null is a proper value here, the written form of a record without an identifier, so
             // it clears the field and counts as taken.
             if (v.is_null()) {
                 o.steamID.reset();
                 return true;
             }
             // The unsigned test must come first. An identifier of 2^63 or more would turn
             // negative if read as a signed number, and would then be refused. The second half
             // admits numbers held as signed when they are 0 or more, so 5 passes and -5 does not.
             if (v.is_number_unsigned() || (v.is_number_integer() && v.get<std::int64_t>() >= 0)) {
                 o.steamID = v.get<std::uint64_t>();
                 return true;
             }
             // Identifiers stored as text or with a fraction end up here too. The field is cleared
             // and not kept, so a bad value cannot leave the identifier of an earlier load in
             // place.
             g.warn("steamID", "is not an account identifier; cleared");
             o.steamID.reset();
             return false;
         }},
        {"versionNumber", &G::versionNumber, Text{32}},
        {"versionNumberInt", &G::versionNumberInt, Whole{0, 1000000000}},
        {"isMultiplayerCharacter", &G::isMultiplayerCharacter},
        {"preferredArenaNumber", &G::preferredArenaNumber, Whole{-1, 1000}},
        {"totalFights", &G::totalFights, Whole{0, 1000000000}},
        {"botFightsLeft", &G::botFightsLeft, Whole{0, 1000}},
        // Written as today's day of the month.
        {"lastLoginDay", [](const G&) { return Json(RecordContext::dayOfMonth()); },
         [](G& o, const Json& v, const LoadGuard& g) { return g.whole(v, "lastLoginDay", o.lastLoginDay, 0, 31); }},
        {"characterSubClassName", &G::characterSubClassName, PlainKey{}},
        {"invMemRef", &G::invMemRef, Whole{0, 999999999999}},
        {"automatonCoreStat", &G::automatonCoreStat, PlainKey{}},
        // Read from records that carry them, never written: the class number follows the class.
        {"characterClassNum", &G::characterClassNum, Whole{0, 7}, Way::LOAD_ONLY},
        {"nickname", &G::nickname, Text{256}, Way::LOAD_ONLY},
    };
    return table;
}

}  // namespace

// Writes the record under "gladiatorData" in the given object and returns a reference to that same
// object, so calls can be chained. It is not a pure read: it refreshes equipment flags,
// identifiers and the login day in the record before writing.
engine::Json& GladiatorObject::saveData(engine::Json& data) {
    // The two weapon flags are taken from the inventory as it is now. Without an inventory they
    // keep their last values.
    if (myInventory) {
        usingRangedWeapon = myInventory->hasRangedWeaponEquipped();
        usingShield = myInventory->hasShieldEquipped();
    }
    // Both calls run before the slots are written, so whatever they set in the record goes into
    // this save and not into the next one.
    assignIDs();
    checkLoginDay();
    Json section = Json::object();
    recordSlots().save(*this, section);
    // Anything that is not a dictionary is replaced by an empty one, losing what it held. An
    // existing dictionary keeps its other keys, and only "gladiatorData" is overwritten.
    if (!data.is_object()) data = Json::object();
    data["gladiatorData"] = std::move(section);
    return data;
}

// Expects the inner section, the value saveData puts under "gladiatorData", and not the object
// around it. Slots are read first; the steps after them repair values that depend on each other
// and rebuild derived ones, so their order matters.
void GladiatorObject::loadData(const engine::Json& data) {
    const LoadGuard guard("gladiatorData");
    if (!data.is_object()) {
        // Null counts as nothing saved and is passed over without a warning. Either way the return
        // comes before the steps below, so the record stays as it was.
        if (!data.is_null()) guard.warn("gladiatorData", "is not a dictionary; nothing read");
        return;
    }
    recordSlots().load(*this, data, guard);

    // Indices into the colour lists must point into them.
    auto fitIndex = [&](std::int64_t& num, const std::vector<std::string>& list, const char* key) {
        // A list of 8 colours allows 0 to 7, so 8 becomes 0. With an empty list a number above 0
        // also becomes 0, and a 0 is left alone, so code that indexes the list must still check
        // that it is not empty.
        if (num > 0 && num >= static_cast<std::int64_t>(list.size())) {
            guard.warn(key, "points past its colour list; using 0");
            num = 0;
        }
    };
    // These checks have to wait until the slots are read, because the colour numbers stand before
    // their lists in the table and cannot be judged while they are read.
    fitIndex(hairColorNum, hairColors, "hairColorNum");
    fitIndex(skinColorNum, skinColors, "skinColorNum");
    fitIndex(eyeColorNum, eyeColors, "eyeColorNum");

    // The class decides the subclass; a missing or foreign subclass is drawn again.
    characterClassNum = TomeOfCharacterClasses::getCharacterClassNum(characterClassName);
    // The number was just looked up from the class name, replacing one an older record may have
    // carried. If the lookup finds none, -1 is passed on to the subclass calls.
    const int classNum = static_cast<int>(characterClassNum.value_or(-1));
    if (!characterSubClassName || characterSubClassName->empty()) {
        characterSubClassName = TomeOfCharacterClasses::setCharacterSubClass(classNum);
    }
    // Runs on a subclass drawn just above as well as on a stored one. It catches a subclass that
    // belongs to another class, for example after the class name in the record has changed.
    if (!TomeOfCharacterClasses::checkSubclassLegit(classNum, characterSubClassName.value_or(""))) {
        characterSubClassName = TomeOfCharacterClasses::setCharacterSubClass(classNum);
    }

    // Needs the stored lastLoginDay in the record, so it comes after the slots.
    checkLoginDay();
    // Comes after fitIndex, so the colour numbers have already been corrected when the colours are
    // converted.
    doColorsToHTML();
    if (RecordContext::isMultiplayer()) {
        // The multiplayer basics of the current game: fixed difficulties, no campaign options.
        if (GameData* g = RecordContext::game()) {
            // These writes go to the current game, not to this record, so loading a record in
            // multiplayer changes settings that others share. With boostChampions off,
            // updatePrimaryStats leaves out its extra 1.0 for champions.
            g->gameDifficultyLevel = 3;
            g->bossDifficultyLevel = 3;
            g->permadeathMode = false;
            g->boostChampions = false;
        }
    } else {
        // Done only outside multiplayer, so in multiplayer the stellarCrystals value read from the
        // record is left as it is.
        resetStellarCrystals();
    }
    // Comes after the fields, class, subclass and game settings are settled, so the figures are
    // worked out from final values and not from half-read ones.
    updateGladiatorStats();
    attemptRestoreFavouriteWeapons();
}

}  // namespace game
