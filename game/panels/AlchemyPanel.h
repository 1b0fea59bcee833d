#pragma once

// The magic shop's alchemy: stars into gold at a rate that grows with the gladiator's level.
// One conversion (or one refusal) per opening; the shop front makes a fresh panel each time.
//
// Node tree (inside "Frame"): "GoldPanel", "StarsPanel", "StarsSlider", "StarsText",
// "GoldText", "ButtonAlchemize", "ButtonExit".

#include "game/panels/ServicePanel.h"

#include "engine/core/Signal.h"

#include <cstdint>

namespace engine {
class Slider;
}

namespace game {

class MoneyPanel;

class AlchemyPanel : public ServicePanel {
public:
    static constexpr std::string_view NODE_NAME = "AlchemyPanel";
    static constexpr std::string_view EMBLEM = "graphics/ui/services/alchemy.png";
    static constexpr std::int64_t minTransmuteRate = 10;
    static constexpr std::int64_t maxTransmuteRate = 1000;

    // Gold for one star at that level.
    [[nodiscard]] static std::int64_t rateFor(std::int64_t level);

    AlchemyPanel();
    ~AlchemyPanel() override;

    std::int64_t transmuteRate = 0;
    std::int64_t starsToTransmute = 0;
    std::int64_t goldAfterTransmute = 0;

    engine::Signal<> alchemizeComplete;

    void setupPanel(Shopkeeper* shopKeeper);
    void refresh();
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void hidePanel() override { alchemizeComplete.emit(); }

    [[nodiscard]] engine::Slider* slider() const { return slider_; }
    [[nodiscard]] engine::Label* starsText() const { return starsText_; }
    [[nodiscard]] engine::Label* goldText() const { return goldText_; }
    [[nodiscard]] bool decided() const { return decided_; }

private:
    void onSlider(double value);
    void transmute(std::int64_t stars);

    MoneyPanel* gold_ = nullptr;
    MoneyPanel* stars_ = nullptr;
    engine::Slider* slider_ = nullptr;
    engine::Label* starsText_ = nullptr;
    engine::Label* goldText_ = nullptr;
    JEXButton* alchemize_ = nullptr;
    JEXButton* exit_ = nullptr;
    bool decided_ = false;
};

}  // namespace game
