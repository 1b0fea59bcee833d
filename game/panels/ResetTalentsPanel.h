#pragma once

// The magic shop's talent reset: for a price in stars, worked out once at opening, every
// learned talent is forgotten and the character sheet opens on its talents to spend the points
// again. One press decides, once; the panel then fades out and reports whether it was paid.
//
// Node tree (inside "Frame"): "About", "PricePanel", "ButtonResetTalents", "ButtonExit".

#include "game/panels/ServicePanel.h"

#include "engine/core/Signal.h"

#include <cstdint>

namespace game {

class GladiatorObject;
class MoneyPanel;

class ResetTalentsPanel : public ServicePanel {
public:
    static constexpr std::string_view NODE_NAME = "ResetTalentsPanel";
    static constexpr std::string_view EMBLEM = "graphics/ui/services/talent_reset.png";
    static constexpr std::int64_t MULTIPLAYER_PRICE = 20;

    // Stars for a reset: ceil(level x 1.8 x (1 + resets x 0.5)) less the CHAMELEON share of it
    // (rounded half away from zero), never below nothing; 20 in multiplayer.
    [[nodiscard]] static std::int64_t priceFor(std::int64_t level, std::int64_t resetsUsed, double chameleonPercent,
                                               bool multiplayer);
    [[nodiscard]] static std::int64_t priceFor(const GladiatorObject& hero);

    ResetTalentsPanel();
    ~ResetTalentsPanel() override;

    std::int64_t price = 0;
    bool paid = false;

    engine::Signal<bool> resetTalentsComplete;  // doTalents: the reset was paid

    void setupPanel(Shopkeeper* shopKeeper);
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void hidePanel() override { resetTalentsComplete.emit(paid); }

    [[nodiscard]] bool decided() const { return decided_; }
    [[nodiscard]] MoneyPanel* pricePanel() const { return price_; }

private:
    void decide(bool reset);

    engine::Label* about_ = nullptr;
    MoneyPanel* price_ = nullptr;
    JEXButton* reset_ = nullptr;
    JEXButton* exit_ = nullptr;
    bool decided_ = false;
};

}  // namespace game
