#pragma once

// The words every item, shop, inventory and battle routine uses about items: kinds and sub-kinds,
// body slots, armour areas and the weapons the game logic names. The values are stored in the
// item table and in saves, so they are part of the data format.

#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace game {

class InventoryItem;

class ItemTypes {
public:
    using Entry = std::pair<std::string_view, std::string_view>;  // key, stored value

    // Marks a sub-kind field that does not apply to the item.
    static constexpr std::string_view NOT_OF_KIND = "---";

    struct itemTypes {
        static constexpr std::string_view ALL = "all";
        static constexpr std::string_view ARMOUR = "armour";
        static constexpr std::string_view WEAPON = "weapon";
        static constexpr std::string_view MAGIC = "magic";
    };
    struct itemArmourTypes {
        static constexpr std::string_view ALL = "all";
        static constexpr std::string_view HELMET = "helmet";
        static constexpr std::string_view PANTS = "pants";
        static constexpr std::string_view BOOT = "boot";
        static constexpr std::string_view BREASTPLATE = "breastplate";
        static constexpr std::string_view SHIELD = "shield";
        static constexpr std::string_view SHOULDERGUARD = "shoulderguard";
        static constexpr std::string_view ARMGUARD = "armguard";
        static constexpr std::string_view CAPE = "cape";
    };
    struct itemWeaponTypes {
        static constexpr std::string_view ALL = "all";
        static constexpr std::string_view SWORD = "sword";
        static constexpr std::string_view AXE = "axe";
        static constexpr std::string_view POLEARM = "polearm";
        static constexpr std::string_view CLUB = "club";
        static constexpr std::string_view BOW = "bow";
        static constexpr std::string_view GUN = "gun";
        static constexpr std::string_view SONIC = "sonic";
        static constexpr std::string_view WAND = "wand";
    };
    struct itemMagicTypes {
        static constexpr std::string_view ALL = "all";
        static constexpr std::string_view POTION = "potion";
        static constexpr std::string_view BLUEPRINT = "blueprint";
        static constexpr std::string_view RUNE = "rune";
    };
    struct itemSlots {
        static constexpr std::string_view HEAD = "head";
        static constexpr std::string_view TORSO = "torso";
        static constexpr std::string_view UPPER_ARM = "upper_arm";
        static constexpr std::string_view LOWER_ARM = "lower_arm";
        static constexpr std::string_view FOREARM = "forearm";
        static constexpr std::string_view ALT_HAND = "alt_hand";
        static constexpr std::string_view MAIN_HAND = "main_hand";
        static constexpr std::string_view LEG = "leg";
        static constexpr std::string_view FOOT = "foot";
        static constexpr std::string_view NECK = "neck";
        static constexpr std::string_view BACK = "back";
        static constexpr std::string_view FINGER = "finger";
    };
    struct armourAreas {
        static constexpr std::string_view HEAD = "head";
        static constexpr std::string_view TORSO = "torso";
        static constexpr std::string_view LEGS = "legs";
        static constexpr std::string_view ARMS = "arms";
        static constexpr std::string_view SHIELD = "shield";
        static constexpr std::string_view ALL = "all";
        static constexpr std::string_view NONE = "";
    };

    // The ordered tables, as the sub-category look-up hands them out.
    static const std::array<Entry, 4> itemTypesTable;
    static const std::array<Entry, 9> itemArmourTypesTable;
    static const std::array<Entry, 9> itemWeaponTypesTable;
    static const std::array<Entry, 4> itemMagicTypesTable;
    static const std::array<Entry, 3> itemMagicTypesMultiplayerTable;
    static const std::array<Entry, 12> itemSlotsTable;

    // Every weapon the game names, in value order; two keys share 10015.
    struct WeaponID {
        std::string_view key;
        int value;
    };
    static const std::array<WeaponID, 103> weaponIDs;
    [[nodiscard]] static int weaponID(std::string_view key);  // 0 when unknown

    static constexpr int SHANK = 10000;
    static constexpr int AUTOCANNON = 10507;
    static constexpr int NOVA_CANNON = 10708;
    static constexpr int YETI_CLUB = 10701;
    static constexpr int BLUEPRINT_TEMPLATE = 14001;
    static constexpr int RUNE_TEMPLATE = 14002;

    // True when the item's slot lies in the armour area; "all" and "" never match.
    [[nodiscard]] static bool getArmourArea(const InventoryItem& item, std::string_view area);
    [[nodiscard]] static bool slotInArmourArea(std::string_view slot, std::string_view area);

    // The sub-kind table of an item kind; the magic table depends on the game mode.
    [[nodiscard]] static std::span<const Entry> getItemSubCategories(std::string_view kind);
    [[nodiscard]] static std::span<const Entry> getItemSubCategories(std::string_view kind,
                                                                     bool multiplayer);
};

}  // namespace game
