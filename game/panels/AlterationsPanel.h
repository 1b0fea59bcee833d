#pragma once

// HECHAOS's alterations: hair, skin (alloy) and eye colours and the armour and skin gradients,
// previewed at once on the gladiator and paid for all together in stars. Leaving unpaid gives
// the gladiator his looks from before the visit back; one payment per opening.
//
// Node tree: "Frame" with "ButtonDyeHair", "ButtonDyeSkin", "ButtonDyeEyes", "ArmourGradient"
// and "SkinGradient" (sliders, each with a "…Name" label), "Tally" ("HairCost", "SkinCost",
// "EyeCost", "ArmourCost", "SkinGradientCost", "Total"), "ButtonReset", "ButtonAlterations",
// "ButtonExit", "EquipPanel" (the rig); then "SwatchPanel" (the colour picker).

#include "game/panels/ServicePanel.h"
#include "game/panels/SwatchPanel.h"

#include "engine/core/Signal.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Slider;
}

namespace game {

class EquipPanel;

class AlterationsPanel : public ServicePanel, public SwatchReceiver {
public:
    static constexpr std::string_view NODE_NAME = "AlterationsPanel";
    static constexpr std::string_view EMBLEM = "graphics/ui/services/alterations.png";
    static constexpr std::int64_t HAIR_PRICE = 2;
    static constexpr std::int64_t SKIN_PRICE = 4;
    static constexpr std::int64_t EYE_PRICE = 8;
    static constexpr std::int64_t GRADIENT_PRICE = 12;

    AlterationsPanel();
    ~AlterationsPanel() override;

    std::int64_t dyeCost = 0;
    std::int64_t hairPrice = HAIR_PRICE;
    std::int64_t skinPrice = SKIN_PRICE;
    std::int64_t eyePrice = EYE_PRICE;
    std::optional<std::string> pickedHair, pickedSkin, pickedEye;
    std::string picking;  // "HAIR_COLOR", "SKIN_COLOR" or "EYE_COLOR"
    bool allowAlterations = false;
    bool isAutomaton = false;
    std::int64_t armourGradient = 0;
    std::int64_t skinGradient = 0;

    engine::Signal<> alterationsComplete;

    void setupPanel(Shopkeeper* shopKeeper);
    void updatePanel();
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void swatchSelected(SwatchSlot* swatch, const std::string& s, const std::string& sType, std::int64_t sNum) override;
    // A colour picked for the change being picked (previewed on the gladiator at once).
    void pickColour(const std::string& hex);
    void onGradient(double value, int which);
    void hidePanel() override { alterationsComplete.emit(); }

    [[nodiscard]] engine::Slider* armourSlider() const { return armourSlider_; }
    [[nodiscard]] engine::Slider* skinSlider() const { return skinSlider_; }
    [[nodiscard]] SwatchPanel* picker() const { return picker_; }

private:
    void undoPicks();
    void lockControls();
    void pay();

    std::optional<std::string> backupHair_, backupSkin_, backupEye_;
    std::int64_t backupArmourGradient_ = 0;
    std::int64_t backupSkinGradient_ = 0;
    JEXButton* dyeHair_ = nullptr;
    JEXButton* dyeSkin_ = nullptr;
    JEXButton* dyeEyes_ = nullptr;
    JEXButton* reset_ = nullptr;
    JEXButton* pay_ = nullptr;
    JEXButton* exit_ = nullptr;
    engine::Slider* armourSlider_ = nullptr;
    engine::Slider* skinSlider_ = nullptr;
    engine::Label* armourName_ = nullptr;
    engine::Label* skinName_ = nullptr;
    engine::Control* tally_ = nullptr;
    engine::Label* hairCost_ = nullptr;
    engine::Label* skinCost_ = nullptr;
    engine::Label* eyeCost_ = nullptr;
    engine::Label* armourCost_ = nullptr;
    engine::Label* skinGradientCost_ = nullptr;
    engine::Label* total_ = nullptr;
    EquipPanel* rig_ = nullptr;
    SwatchPanel* picker_ = nullptr;
    bool closing_ = false;
};

}  // namespace game
