// An item's colours: the palette tome's shader and gradient for a piece of gear, read from the item.

#include "game/tomes/TomeOfPalettes.h"

#include "game/characters/InventoryItem.h"
#include "game/tomes/TomeOfRunes.h"

#include <string>
#include <utility>

namespace game {

std::optional<TomeOfPalettes::ShaderMaterial> TomeOfPalettes::doPaletteShader(const InventoryItem& item,
                                                                             std::int64_t championID) {
    const bool unique = item.itemRarity == "unique";
    ShaderMaterial material;
    Gradient gradient;
    if (item.runeID != 0) {
        if (unique) return std::nullopt;
        material.shader = std::string(PALETTE_CYCLER);
        const auto rune = TomeOfRunes::getRune(item.runeID);
        gradient.name = std::string(elementGradient(rune ? rune->element : "physical"));
    } else {
        material.shader = std::string(GRADIENT_COLOR_SHADER);
        const std::int64_t id = item.itemSuffix != 0 ? item.itemSuffix : item.itemPrefix;
        gradient = setGradientColorShader(id);
    }
    // Champions' gear keeps its own colours; the stops go on a copy for this item only.
    if (championID <= 0) gradient = setHolyGradient(std::move(gradient), item);
    material.gradient = std::move(gradient);
    return material;
}

TomeOfPalettes::Gradient TomeOfPalettes::setHolyGradient(Gradient gradient, const InventoryItem& item) {
    if (item.alignmentValue > 0) {
        gradient.extraStops.push_back({0.25, "FFFFFF"});
        gradient.extraStops.push_back({0.5, "00FFFF"});
        gradient.extraStops.push_back({0.75, "F5DEB3"});
    } else if (item.alignmentValue < 0) {
        gradient.extraStops.push_back({0.25, "000000"});
        gradient.extraStops.push_back({0.5, "FF0000"});
        gradient.extraStops.push_back({0.75, "000000"});
    }
    return gradient;
}

}  // namespace game
