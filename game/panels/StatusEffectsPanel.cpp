/*
 * Shows a fighter's status effects in a fixed row of icons that are created once and reused.
 * setupStatusEffects sets the fighter, and updateStatusEffects redraws the row from its effect
 * list, both then and whenever statusEffectChanged fires. Slot numbers follow the list, while
 * setMirrored decides only where each slot stands.
 */
#include "game/panels/StatusEffectsPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/globals/SignalManager.h"
#include "game/panels/StatusEffectIcon.h"

namespace game {

StatusEffectsPanel::StatusEffectsPanel() : engine::Control("StatusEffectsPanel") {
    setMouseFilter(engine::MouseFilter::IGNORE);
    setSize({SLOTS * StatusEffectIcon::SLOT_WIDTH, StatusEffectIcon::SLOT_HEIGHT});
    for (std::size_t i = 0; i < SLOTS; ++i) {
        // The panel's child list takes ownership; slots_ keeps plain pointers to the icons.
        slots_[i] = addChild(std::make_unique<StatusEffectIcon>("StatusEffect" + std::to_string(i)));
        slots_[i]->hide();
    }
    setMirrored(false);
}

StatusEffectsPanel::~StatusEffectsPanel() = default;

void StatusEffectsPanel::ready() {
    SignalManager::get().statusEffectChanged.connect(tracker(), [this] { updateStatusEffects(); });
}

void StatusEffectsPanel::setMirrored(bool mirrored) {
    for (std::size_t i = 0; i < SLOTS; ++i) {
        // Mirroring reverses the order: slot 0 goes to the last column. The label line follows the
        // column, so neighbouring names alternate either way.
        const std::size_t column = mirrored ? SLOTS - 1 - i : i;
        slots_[i]->setPosition({static_cast<float>(column) * StatusEffectIcon::SLOT_WIDTH, 0});
        slots_[i]->setLabelLine(static_cast<int>(column % 2));
    }
}

void StatusEffectsPanel::setupStatusEffects(std::shared_ptr<GladiatorObject> gObj) {
    myGladiatorObject = std::move(gObj);
    updateStatusEffects();
}

void StatusEffectsPanel::updateStatusEffects() {
    // Clearing the whole row first removes icons left from a longer list, and also empties it when
    // there is no fighter.
    for (StatusEffectIcon* slot : slots_) slot->hide();
    if (!myGladiatorObject || !myGladiatorObject->myStatusEffects) return;
    const auto& effects = myGladiatorObject->myStatusEffects->statusEffectsArray;
    // Effects beyond the last slot aren't shown, so shownCount can be lower than the number on the
    // fighter.
    for (std::size_t i = 0; i < effects.size() && i < SLOTS; ++i) {
        slots_[i]->show();
        slots_[i]->setStatusEffectSprite(effects[i]);
    }
}

StatusEffectIcon* StatusEffectsPanel::getSlot(std::size_t index) const { return index < SLOTS ? slots_[index] : nullptr; }

std::size_t StatusEffectsPanel::shownCount() const {
    std::size_t n = 0;
    for (const StatusEffectIcon* slot : slots_) n += slot->isVisible() ? 1 : 0;
    return n;
}

}  // namespace game
