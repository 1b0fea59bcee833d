/*
 * Holds the ordered item tables and answers look-ups on them: weapon key to number, slot to armour
 * area, and item kind to its list of sub-kinds. The tables are constant, and the spans handed out
 * point straight into them, so callers own nothing and the spans stay valid while the program
 * runs. The one outside state is the current game mode, which is read only by the one-argument
 * sub-category look-up.
 */
#include "game/tomes/ItemTypes.h"

#include "game/tomes/GameModes.h"

namespace game {

// The array sizes are repeated in the class declaration. Adding an entry means raising both;
// raising the sizes without adding the entry compiles and leaves a pair of empty strings at the
// end.
const std::array<ItemTypes::Entry, 4> ItemTypes::itemTypesTable = {{
    {"ALL", itemTypes::ALL}, {"ARMOUR", itemTypes::ARMOUR}, {"WEAPON", itemTypes::WEAPON},
    {"MAGIC", itemTypes::MAGIC}}};

// As in the other tables, the first word of a pair is the upper-case key and the second the stored
// value; ALL leads the list as a choice of its own, not as a sub-kind an armour piece would have.
const std::array<ItemTypes::Entry, 9> ItemTypes::itemArmourTypesTable = {{
    {"ALL", itemArmourTypes::ALL}, {"HELMET", itemArmourTypes::HELMET},
    {"PANTS", itemArmourTypes::PANTS}, {"BOOT", itemArmourTypes::BOOT},
    {"BREASTPLATE", itemArmourTypes::BREASTPLATE}, {"SHIELD", itemArmourTypes::SHIELD},
    {"SHOULDERGUARD", itemArmourTypes::SHOULDERGUARD}, {"ARMGUARD", itemArmourTypes::ARMGUARD},
    {"CAPE", itemArmourTypes::CAPE}}};

const std::array<ItemTypes::Entry, 9> ItemTypes::itemWeaponTypesTable = {{
    {"ALL", itemWeaponTypes::ALL}, {"SWORD", itemWeaponTypes::SWORD},
    {"AXE", itemWeaponTypes::AXE}, {"POLEARM", itemWeaponTypes::POLEARM},
    {"CLUB", itemWeaponTypes::CLUB}, {"BOW", itemWeaponTypes::BOW}, {"GUN", itemWeaponTypes::GUN},
    {"SONIC", itemWeaponTypes::SONIC}, {"WAND", itemWeaponTypes::WAND}}};

const std::array<ItemTypes::Entry, 4> ItemTypes::itemMagicTypesTable = {{
    {"ALL", itemMagicTypes::ALL}, {"POTION", itemMagicTypes::POTION},
    {"BLUEPRINT", itemMagicTypes::BLUEPRINT}, {"RUNE", itemMagicTypes::RUNE}}};

// Potions are not offered in multiplayer.
const std::array<ItemTypes::Entry, 3> ItemTypes::itemMagicTypesMultiplayerTable = {{
    {"ALL", itemMagicTypes::ALL}, {"BLUEPRINT", itemMagicTypes::BLUEPRINT},
    {"RUNE", itemMagicTypes::RUNE}}};

// Has no ALL entry, unlike the kind and sub-kind tables, so index 0 is already a real slot.
const std::array<ItemTypes::Entry, 12> ItemTypes::itemSlotsTable = {{
    {"HEAD", itemSlots::HEAD}, {"TORSO", itemSlots::TORSO}, {"UPPER_ARM", itemSlots::UPPER_ARM},
    {"LOWER_ARM", itemSlots::LOWER_ARM}, {"FOREARM", itemSlots::FOREARM},
    {"ALT_HAND", itemSlots::ALT_HAND}, {"MAIN_HAND", itemSlots::MAIN_HAND},
    {"LEG", itemSlots::LEG}, {"FOOT", itemSlots::FOOT}, {"NECK", itemSlots::NECK},
    {"BACK", itemSlots::BACK}, {"FINGER", itemSlots::FINGER}}};

// Going from key to number is unambiguous, but going back is not: 10015 belongs to both
// BASTARD_SWORD and WAR_SWORD. SHANK, AUTOCANNON, NOVA_CANNON and YETI_CLUB are also constants in
// the class, so a changed number here must be changed there too.
const std::array<ItemTypes::WeaponID, 103> ItemTypes::weaponIDs = {{
    {"SHANK", 10000}, {"DAGGER", 10001}, {"KNIFE", 10002}, {"DIRK", 10003}, {"GLADIUS", 10004},
    {"SPATHA", 10005}, {"SHAMSHIR", 10006}, {"MACHETE", 10007}, {"HOOKSWORD", 10008},
    {"SABRE", 10009}, {"SCIMITAR", 10010}, {"FALCHION", 10011}, {"BROADSWORD", 10012},
    {"LONGSWORD", 10013}, {"KATANA", 10014}, {"BASTARD_SWORD", 10015}, {"WAR_SWORD", 10015},
    {"CLAYMORE", 10016}, {"GREATSWORD", 10017}, {"ODACHI", 10018}, {"MASSIVE_SWORD", 10019},
    {"CLEAVER", 10101}, {"HATCHET", 10102}, {"HAND_AXE", 10103}, {"WAR_AXE", 10104},
    {"PICK_AXE", 10105}, {"SAGARIS", 10106}, {"FRANCISCA", 10107}, {"LONG_AXE", 10108},
    {"BATTLE_AXE", 10109}, {"GREAT_AXE", 10110},
    {"STAFF", 10201}, {"SICKLE", 10202}, {"SCYTHE", 10203}, {"SPEAR", 10204},
    {"BARDICHE", 10205}, {"HALBERD", 10206}, {"PIKE", 10207}, {"GLAIVE", 10208},
    {"TRIDENT", 10209},
    {"BLACKJACK", 10301}, {"SMALL_HAMMER", 10302}, {"MALLET", 10303}, {"IRON_MACE", 10304},
    {"MORNING_STAR", 10305}, {"SCEPTER", 10306}, {"WARHAMMER", 10307}, {"FLAIL", 10308},
    {"MAUL", 10309}, {"ARCHEMACE", 10310}, {"SPIKED_MACE", 10311}, {"WAR_MALLET", 10312},
    {"CROSS_CLUB", 10313}, {"GREAT_MACE", 10314}, {"DUAL_FLAIL", 10315},
    {"SHORT_BOW", 10401}, {"ASH_BOW", 10402}, {"YEW_BOW", 10403}, {"LONG_BOW", 10404},
    {"COMPOSITE_BOW", 10405}, {"CRAB_BOW", 10406}, {"CROSSBOW", 10407}, {"BALLISTA", 10408},
    {"STEELBOUND_BOW", 10409}, {"TITANIUM_BOW", 10410},
    {"PEW_PEW", 10500}, {"PHASER", 10501}, {"LASER", 10502}, {"BOLTER", 10503},
    {"HEAVY_BOLTER", 10504}, {"CHAIN_GUN", 10505}, {"FLAME_THROWER", 10506},
    {"AUTOCANNON", 10507}, {"ROCKET_LAUNCHER", 10508}, {"XENON_BLASTER", 10509},
    {"MANDOLIN", 10601}, {"LUTE", 10602}, {"ACOUSTIC_GUITAR", 10603},
    {"TWIN_COUSTIC_GUITAR", 10604}, {"TELEBLASTER_GUITAR", 10605},
    {"STRATOBLASTER_GUITAR", 10606}, {"SCOURGE_GUITAR", 10607}, {"FLYING_V", 10608},
    {"KEYTAR", 10609}, {"TWIN_ELECTRIC_GUITAR", 10610},
    {"YETI_CLUB", 10701}, {"SKYMAN_SWORD", 10702}, {"ORVESK_AXE", 10703},
    {"GIGANTES_POLEARM", 10704}, {"BOW_OF_JUDGEMENT", 10705}, {"CYGNUS_BLADE", 10706},
    {"STARBOUND_BLADE", 10707}, {"NOVA_CANNON", 10708}, {"STARBOUND_BLADE_1_HAND", 10709},
    {"LIGHT_BLADE_YELLOW", 10710}, {"LIGHT_BLADE_GREEN", 10711}, {"LIGHT_BLADE_BLUE", 10712},
    {"LIGHT_BLADE_RED", 10713}, {"LIGHT_BLADE_PRISM", 10714}, {"XANFARS_GRASP", 10715},
    {"PUMPKIN_BOW", 10716}, {"WITCH_BROOM", 10717}, {"FORSAKEN_SWORD", 10718}}};

// Scans the table from the front and matches the key exactly: "KATANA" gives 10014, "katana" gives
// 0. The result 0 cannot be mistaken for a weapon, since the numbers in the table start at 10000.
int ItemTypes::weaponID(std::string_view key) {
    for (const auto& w : weaponIDs)
        if (w.key == key) return w.value;
    return 0;
}

// Takes stored slot values, not table keys. Areas can cover several slots: "back" counts as torso
// and "foot" as legs. The forearm slot belongs to the shield area and not to the arms, while hand,
// neck and finger slots lie in no area.
bool ItemTypes::slotInArmourArea(std::string_view slot, std::string_view area) {
    if (area == armourAreas::HEAD) return slot == itemSlots::HEAD;
    if (area == armourAreas::TORSO) return slot == itemSlots::TORSO || slot == itemSlots::BACK;
    if (area == armourAreas::LEGS) return slot == itemSlots::LEG || slot == itemSlots::FOOT;
    if (area == armourAreas::ARMS) return slot == itemSlots::UPPER_ARM || slot == itemSlots::LOWER_ARM;
    if (area == armourAreas::SHIELD) return slot == itemSlots::FOREARM;
    return false;
}

// Reads the mode at the moment of the call, so a list fetched before a mode change does not follow
// it. Before a mode is set the game does not count as multiplayer, and potions are listed.
std::span<const ItemTypes::Entry> ItemTypes::getItemSubCategories(std::string_view kind) {
    return getItemSubCategories(kind, GameModes::get().isMultiplayer());
}

// Depends on its arguments alone, so a caller can ask for either mode's list without touching the
// shared game mode.
std::span<const ItemTypes::Entry> ItemTypes::getItemSubCategories(std::string_view kind,
                                                                 bool multiplayer) {
    if (kind == itemTypes::ARMOUR) return itemArmourTypesTable;
    if (kind == itemTypes::WEAPON) return itemWeaponTypesTable;
    // The two arrays differ in length and therefore in type; both are converted to a span so that
    // the conditional has one common type.
    if (kind == itemTypes::MAGIC)
        return multiplayer ? std::span<const Entry>(itemMagicTypesMultiplayerTable)
                           : std::span<const Entry>(itemMagicTypesTable);
    // "all" and unknown kinds end up here and get the list of kinds itself, so the result is not
    // empty.
    return itemTypesTable;
}

}  // namespace game
