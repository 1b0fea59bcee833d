#include "game/panels/ItemDisplay.h"

#include "game/characters/InventoryItem.h"
#include "game/characters/ShaderMaterials.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfPalettes.h"

#include "engine/render/Textures.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextureRect.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {

// Node name and place of one slot's picture.
struct SlotLook {
    const char* node;
    engine::Rect2 rect;  // inside the holder
};

// Pieces of one item sit together the way they are worn: boots and shin guards side by side,
// the pants between their thigh guards.
constexpr float S = ItemDisplay::SIDE;
// The entries must stay in the order of the Slot enum, because the constructor uses the same index
// for both. Rectangles are fractions of the side: with 360, the helmet starts at 72, 72 and
// measures 216 by 216.
const std::array<SlotLook, ItemDisplay::SLOT_COUNT> LOOKS = {{
    {"Helmet", {{S * 0.2f, S * 0.2f}, {S * 0.6f, S * 0.6f}}},
    {"Breastplate", {{S * 0.2f, S * 0.15f}, {S * 0.6f, S * 0.7f}}},
    {"Tabard", {{S * 0.36f, S * 0.45f}, {S * 0.28f, S * 0.45f}}},
    {"Weapon", {{S * 0.1f, S * 0.1f}, {S * 0.8f, S * 0.8f}}},
    {"MiscItem", {{S * 0.2f, S * 0.2f}, {S * 0.6f, S * 0.6f}}},
    {"ShoulderGuard", {{S * 0.2f, S * 0.2f}, {S * 0.6f, S * 0.6f}}},
    {"ArmGuard", {{S * 0.12f, S * 0.2f}, {S * 0.4f, S * 0.6f}}},
    {"Gauntlet", {{S * 0.5f, S * 0.3f}, {S * 0.38f, S * 0.45f}}},
    {"Cape", {{S * 0.15f, S * 0.1f}, {S * 0.7f, S * 0.8f}}},
    {"ShinGuardL", {{S * 0.1f, S * 0.1f}, {S * 0.38f, S * 0.45f}}},
    {"ShinGuardR", {{S * 0.52f, S * 0.1f}, {S * 0.38f, S * 0.45f}}},
    {"BootL", {{S * 0.1f, S * 0.52f}, {S * 0.38f, S * 0.38f}}},
    {"BootR", {{S * 0.52f, S * 0.52f}, {S * 0.38f, S * 0.38f}}},
    {"ThighGuardL", {{S * 0.06f, S * 0.25f}, {S * 0.3f, S * 0.5f}}},
    {"ThighGuardR", {{S * 0.64f, S * 0.25f}, {S * 0.3f, S * 0.5f}}},
    {"Pants", {{S * 0.3f, S * 0.2f}, {S * 0.4f, S * 0.6f}}},
    {"Shield", {{S * 0.15f, S * 0.15f}, {S * 0.7f, S * 0.7f}}},
}};

// Replaces only the first match, and returns the name unchanged when there is none. It derives the
// file names of companion pieces, so "boot_03" would give "shinguard_03".
std::string replaced(std::string s, std::string_view from, std::string_view to) {
    const auto at = s.find(from);
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

// Rotations are set in radians while the turning speeds are given in degrees; 0.2 degrees is about
// 0.0035.
constexpr float degrees(float d) { return d * std::numbers::pi_v<float> / 180.0f; }

}  // namespace

ItemDisplay::ItemDisplay() : engine::Control(std::string(NODE_NAME)) {
    setSize({SIDE, SIDE});
    setMouseFilter(engine::MouseFilter::IGNORE);
    starburst_ = PanelKit::picture(this, "Starburst", {{0, 0}, {SIDE, SIDE}}, STARBURST);
    starburst_->setStretchMode(engine::StretchMode::SCALE);
    // The pivot is the centre, 180, 180, so the starburst spins in place rather than around its
    // corner. The holder is set up the same way.
    starburst_->setPivotOffset({SIDE / 2, SIDE / 2});
    starburst_->setMouseFilter(engine::MouseFilter::IGNORE);
    holder_ = createChild<engine::Control>("Holder");
    holder_->setRect({{0, 0}, {SIDE, SIDE}});
    holder_->setPivotOffset({SIDE / 2, SIDE / 2});
    holder_->setMouseFilter(engine::MouseFilter::IGNORE);
    for (std::size_t i = 0; i < SLOT_COUNT; ++i) {
        slots_[i] = PanelKit::picture(holder_, LOOKS[i].node, LOOKS[i].rect, {});
        slots_[i]->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
        slots_[i]->setMouseFilter(engine::MouseFilter::IGNORE);
        slots_[i]->hide();
    }
    // Hidden until setupItemPanel or setActive turns it on.
    hide();
}

// Visibility and per-frame processing are switched together, so a hidden display does no turning.
void ItemDisplay::setActive(bool isActive) {
    active = isActive;
    setVisible(isActive);
    setProcess(isActive);
}

std::string ItemDisplay::slotPath(Slot s) const { return slots_[s]->isVisible() ? paths_[s] : std::string(); }

void ItemDisplay::fill(Slot s, const InventoryItem& item, std::string path) {
    if (!engine::Textures::get().exists(path)) path = std::string(MISSING);
    engine::TextureRect* sprite = slots_[s];
    sprite->setTexturePath(path);
    paths_[s] = path;
    // Slots are reused from item to item, so an earlier item's palette must be cleared first.
    sprite->setMaterial(nullptr);
    // A rune, a prefix or a suffix counts as an enchantment, with 0 meaning none. Unique items
    // keep their own colours even when enchanted, and when no palette comes back the picture stays
    // plain.
    const bool enchanted = item.runeID != 0 || item.itemPrefix != 0 || item.itemSuffix != 0;
    if (item.itemRarity != TomeOfArtefacts::Rarities::UNIQUE && enchanted)
        if (auto material = TomeOfPalettes::doPaletteShader(item)) sprite->setMaterial(ShaderMaterials::toMaterial(*material));
    sprite->show();
}

void ItemDisplay::setupItemPanel(const InventoryItem& item) {
    setActive(true);
    rotate = false;
    // All slots are hidden first because the branches below only show the ones they need; pieces
    // of the previous item would otherwise remain.
    for (auto* sprite : slots_) sprite->hide();
    starburst_->setModulate(engine::colorFromRgba(engine::parseHexColor(TomeOfArtefacts::getItemRarityColor(item)).value_or(0xFFFFFFFF)));
    const std::string& f = item.fileName;
    // Builds the path from folder and file name, so a helmet's file is looked for under
    // "graphics/gladiator/helmet/".
    auto gear = [&](Slot s, std::string_view folder, const std::string& file) {
        fill(s, item, "graphics/gladiator/" + std::string(folder) + "/" + file + ".png");
    };
    const std::string& armour = item.itemArmourType;
    if (item.itemType == "armour" && armour == "helmet") {
        gear(HELMET, "helmet", f);
    } else if (item.itemType == "armour" && armour == "breastplate") {
        gear(BREASTPLATE, "breastplate", f);
    } else if (item.itemType == "armour" && armour == "shoulderguard") {
        gear(SHOULDER_GUARD, "shoulderguardR", f);
    } else if (item.itemType == "armour" && armour == "cape") {
        gear(CAPE, "capes", f);
    } else if (item.itemType == "armour" && armour == "armguard") {
        // One arm guard item is drawn as two pieces; the gauntlet's file name comes from the arm
        // guard's.
        gear(ARM_GUARD, "armguardR", f);
        gear(GAUNTLET, "gauntletR", replaced(f, "armguard", "gauntlet"));
    } else if (item.itemType == "armour" && armour == "boot") {
        // A boot item fills four slots, a boot and a shin guard for each leg, all from the one
        // file name.
        gear(SHIN_GUARD_L, "shinguardL", replaced(f, "boot", "shinguard"));
        gear(BOOT_L, "bootL", f);
        gear(SHIN_GUARD_R, "shinguardR", replaced(f, "boot", "shinguard"));
        gear(BOOT_R, "bootR", f);
    } else if (item.itemType == "armour" && armour == "pants") {
        gear(THIGH_GUARD_L, "thighguardL", replaced(f, "pants", "thighguard"));
        gear(THIGH_GUARD_R, "thighguardR", replaced(f, "pants", "thighguard"));
        gear(PANTS, "pants", f);
        gear(TABARD, "tabard", replaced(f, "pants", "tabard"));
    } else if (item.itemType == "armour" && armour == "shield") {
        gear(SHIELD, "shield", f);
    } else if (item.itemType == "weapon") {
        gear(WEAPON, "weapon", f);
        rotate = true;
    } else {
        // Everything else uses its inventory icon, including armour of a type not listed above.
        fill(MISC_ITEM, item, "graphics/inventoryIcons/" + f + ".png");
    }
    // A weapon shown earlier leaves the holder at an angle, so each new item starts upright.
    holder_->setRotation(0);
    lastAnimation = "ItemDisplayAppear";
}

void ItemDisplay::process(double /*delta*/) {
    if (!active) return;
    // The step is per frame and does not use the elapsed time. At 60 frames a second the starburst
    // turns 3 degrees a second, and a weapon 12 degrees the other way.
    starburst_->setRotation(starburst_->getRotation() + degrees(STARBURST_TURN));
    if (rotate) holder_->setRotation(holder_->getRotation() + degrees(WEAPON_TURN));
}

}  // namespace game
