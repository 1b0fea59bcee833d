#pragma once

// The creation wizard's second page: species and homeland arrows, gender, a random gladiator,
// and the swatch picker for hair, beard, face and the hair, skin and eye colours, all changing
// the player's record in place. Every opening of the creation screen starts here from a fresh
// random gladiator.

#include "game/framework/BaseScene.h"
#include "game/panels/SwatchPanel.h"

#include "engine/core/Signal.h"

#include <cstdint>
#include <string>

namespace engine {
class Label;
}

namespace game {

class AppearancePanel : public BaseScene, public SwatchReceiver {
public:
    static constexpr std::string_view SCENE_NAME = "AppearancePanel";

    AppearancePanel();
    ~AppearancePanel() override;

    engine::Signal<> gladiatorUpdated;

    void setup_new_character() override;
    void doSceneReady() override {}
    void setupPanel();
    void updatePanels() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void swatchSelected(SwatchSlot* swatch, const std::string& s, const std::string& sType, std::int64_t sNum) override;

    void doRandomAvatar();
    void updateGladiatorSkin();
    void changeSpecies(std::int64_t amt);
    void changeHomeland(std::int64_t amt);
    void changeGender(std::int64_t amt);
    void changeHair(std::int64_t amt);
    void changeBeard(std::int64_t amt);
    void changeFeatures(std::int64_t amt);
    void changeHairColor(std::int64_t amt);
    void changeEyeColor(std::int64_t amt);
    void changeSkinColor(std::int64_t amt);
    void swatchComplete() { updatePanels(); }

    [[nodiscard]] SwatchPanel* getSwatchPanel() const { return swatch_; }
    [[nodiscard]] engine::Label* getValue(std::string_view row) const;
    [[nodiscard]] JEXButton* getButton(std::string_view name) const;

private:
    void buildLayout();
    void openPicker(std::string_view kind, const std::string& heading);

    engine::Label* header_ = nullptr;
    engine::Label* speciesLabel_ = nullptr;
    engine::Label* speciesValue_ = nullptr;
    engine::Label* homelandLabel_ = nullptr;
    engine::Label* homelandValue_ = nullptr;
    engine::Node* featuresRow_ = nullptr;
    engine::Label* featuresLabel_ = nullptr;
    engine::Label* featuresValue_ = nullptr;
    engine::Node* hairRow_ = nullptr;
    engine::Label* hairLabel_ = nullptr;
    engine::Label* hairValue_ = nullptr;
    engine::Node* colourRow_ = nullptr;
    engine::Label* hairColorLabel_ = nullptr;
    engine::Label* skinColorLabel_ = nullptr;
    engine::Label* eyeColorLabel_ = nullptr;
    std::vector<JEXButton*> buttons_;
    SwatchPanel* swatch_ = nullptr;
    std::string hairTypeText_, beardTypeText_, featuresText_, hairColorText_, skinColorText_, eyeColorText_;
};

}  // namespace game
