#pragma once

// The choice of a beaten champion's rewards: up to five reward cards in a row, of which the
// player picks two (by default), with a prompt that counts down the choices left. Each chosen
// entry is granted to the player's record; when no choice is left the cards fade and
// SignalManager's rewardsComplete goes out.
//
// Node tree: "Rewards" with "ItemPanel1".."ItemPanel5" (reward cards), "RewardText".

#include "game/globals/RewardEntry.h"

#include "engine/core/TaskSlot.h"
#include "engine/ui/Control.h"

#include <array>
#include <vector>

namespace engine {
class Label;
}

namespace game {

class ItemPanel;

class RewardsPanel : public engine::Control {
public:
    static constexpr int CARDS = 5;
    static constexpr double PROMPT_AFTER = 1.25;
    static constexpr double CARD_STEP = 0.1;

    RewardsPanel();
    ~RewardsPanel() override;

    int rewardsToChooseFrom = 2;
    int availableRewards = 5;
    std::vector<RewardEntry> entries;
    int choicesLeft = 0;
    int choicesTotal = 0;

    void setupRewards(std::vector<RewardEntry> rewards, double delay);
    void doGrantReward(RewardEntry entry);
    void showRewardsText();

    [[nodiscard]] ItemPanel* card(int r) const { return cards_[static_cast<std::size_t>(r - 1)]; }
    [[nodiscard]] engine::Label* rewardText() const { return text_; }

private:
    engine::Task<> promptAfter(double seconds);

    std::array<ItemPanel*, CARDS> cards_{};
    engine::Label* text_ = nullptr;
    engine::TaskSlot prompt_;
};

}  // namespace game
