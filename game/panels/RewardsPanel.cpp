/*
 * Deals out reward cards and counts down the player's picks. setupRewards() trims the list, fills
 * the cards one after another and starts a delayed prompt. Each pick comes back through
 * SignalManager's rewardGranted, is granted to the current hero and lowers the count, after which
 * the prompt is refreshed. That refresh also ends the choice: at zero picks left it announces
 * completion and fades the cards.
 */
#include "game/panels/RewardsPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SignalManager.h"
#include "game/panels/ItemPanel.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/TomeOfRewards.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/Translation.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <memory>

namespace game {

RewardsPanel::RewardsPanel() : engine::Control("RewardsPanel") {
    setRect({{0, 0}, {1280, 720}});
    setMouseFilter(engine::MouseFilter::IGNORE);
    auto* row = createChild<engine::Control>("Rewards");
    row->setRect({{0, 0}, {1280, 720}});
    row->setMouseFilter(engine::MouseFilter::IGNORE);
    const float width = ItemPanel::SIZE.x * 0.68f;
    const float gap = 12;
    // Centres the row on the 1280 wide stage: five scaled card widths and the four gaps between
    // them are taken off, and half of the rest is the left margin.
    const float left = (1280 - (width * CARDS + gap * (CARDS - 1))) / 2;
    for (int r = 1; r <= CARDS; ++r) {
        auto* card = row->addChild(std::make_unique<ItemPanel>(true, "ItemPanel" + std::to_string(r)));
        card->setPosition({left + static_cast<float>(r - 1) * (width + gap), 180});
        card->setScale({0.68f, 0.68f});
        card->set_visible(false);
        cards_[static_cast<std::size_t>(r - 1)] = card;
    }
    text_ = PanelKit::label(this, "RewardText", {{240, 560}, {800, 44}}, 26, engine::HAlign::CENTER, true);
    text_->setOutlineSize(3);
    SignalManager::get().rewardGranted.connect(tracker(), [this](RewardEntry e) { doGrantReward(std::move(e)); });
}

RewardsPanel::~RewardsPanel() = default;

void RewardsPanel::setupRewards(std::vector<RewardEntry> rewards, double delay) {
    // choicesTotal keeps the number of picks offered, while choicesLeft is capped below and counts
    // down. Both limits are read here, so changes to them must come before this call.
    choicesLeft = choicesTotal = rewardsToChooseFrom;
    if (static_cast<int>(rewards.size()) > availableRewards) rewards.resize(static_cast<std::size_t>(availableRewards));
    entries = std::move(rewards);
    // With fewer entries than picks the count could never reach zero, and the panel would never
    // finish. One entry with two picks leaves 1; an empty list leaves 0, so the delayed prompt
    // goes straight to completion.
    choicesLeft = std::min(choicesLeft, static_cast<int>(entries.size()));
    for (int r = 1; r <= CARDS; ++r) {
        ItemPanel* c = card(r);
        const auto i = static_cast<std::size_t>(r - 1);
        if (i < entries.size()) {
            // Each card starts 0.1 seconds after the one before: with a delay of 0.5 the five
            // begin at 0.5 to 0.9, and the prompt follows at 1.75.
            c->setupRewardPanel(entries[i], delay + CARD_STEP * (r - 1));
        } else {
            c->set_visible(false);
        }
    }
    text_->setText("");
    prompt_.run(promptAfter(delay + PROMPT_AFTER));
}

engine::Task<> RewardsPanel::promptAfter(double seconds) {
    co_await engine::delay(seconds);
    showRewardsText();
}

void RewardsPanel::showRewardsText() {
    // A single offered pick needs no countdown, so the prompt stays blank until it is spent.
    if (choicesTotal == 1 && choicesLeft > 0) {
        text_->setText("");
    } else if (choicesLeft > 1) {
        text_->setText(engine::format(engine::tr("CHOOSE_REWARDS"), {std::to_string(choicesLeft)}));
    } else if (choicesLeft == 1) {
        text_->setText(engine::tr("CHOOSE_REWARDS_FINAL"));
    } else {
        text_->setText("");
        SignalManager::get().rewardsComplete.emit();
        for (ItemPanel* c : cards_) c->doFadeOut();
    }
}

void RewardsPanel::doGrantReward(RewardEntry entry) {
    // Choices are spent: a late press on a fading card grants nothing more.
    if (choicesLeft <= 0) return;
    GameData* g = GlobalVars::get().gameData.get();
    GladiatorObject* hero = g != nullptr ? g->myGladiatorObject.get() : nullptr;
    // Without a hero the pick is not spent, so the count stays as it was.
    if (hero == nullptr) return;
    if (entry.kind != TomeOfRewards::RewardTypes::INV_ITEM && entry.wholeAt(1) < 1)
        hero->playVocalSound("Hurt", 15);
    else
        JEXSoundManager::get().playUI("quenley_clink");
    TomeOfRewards::grantReward(*hero, entry);
    // The count must drop before the text is refreshed, as the refresh is what notices that the
    // last pick is gone.
    --choicesLeft;
    showRewardsText();
}

}  // namespace game
