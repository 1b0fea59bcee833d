/*
 * Pins the signal types of the game-wide hub at compile time, then checks at run time how the hub
 * drives tooltips and confirmations. The static assertions stop the build when a signal named in
 * them changes its argument list. Each test calls reset() before it takes the hub with get(), so
 * listeners and tooltips from an earlier test cannot disturb its counts. Two of the tooltip tests
 * record what toggleToolTip emits and compare the records in order.
 */
#include "game/globals/SignalManager.h"

#include "engine/core/Node.h"
#include "engine/ui/Control.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace game {
namespace {

// One toggleToolTip emission as a listener received it. The texts are held by value, so they
// outlast the callback; the node argument is not kept.
struct ToolTipSeen {
    bool show;
    std::string header, main;
};

// Every game-wide event by name with the values it carries: screens, the battle and the
// campaign connect to these, so a renamed event or a changed argument list fails here first.
template <typename Member, typename... Args>
constexpr bool carries = std::is_same_v<Member, engine::Signal<Args...>>;

using Json = engine::Json;
using Item = std::shared_ptr<InventoryItem>;
using Id = std::int64_t;
using S = SignalManager;
// The whole signal type is compared, so a near match such as int for std::int64_t fails the build.
// With nothing after the member, the signal must carry no arguments.
static_assert(carries<decltype(S::sceneIsReady)> && carries<decltype(S::confirmYes)> &&
              carries<decltype(S::confirmNo)> && carries<decltype(S::confirmPrompt)>);
// Both texts are std::string, so swapping them would still pass here; the first test below tells
// header from main text by value.
static_assert(carries<decltype(S::toggleToolTip), bool, engine::Node*, std::string, std::string>);
static_assert(carries<decltype(S::toggleHideHelmet)> && carries<decltype(S::doZoom), bool> &&
              carries<decltype(S::doShowMainButtons), bool>);
// Ids are pinned at 64 bits: narrowing one to int stops the build here.
static_assert(carries<decltype(S::loadGladiator), Id, bool> && carries<decltype(S::convertGladiator), Id> &&
              carries<decltype(S::deleteGladiator), Id>);
static_assert(carries<decltype(S::projectileHitSomething), Gladiator*, bool, bool, Item>);
static_assert(carries<decltype(S::statusEffectChanged)> &&
              carries<decltype(S::armourWasDestroyed), std::string, Item, const GladiatorObject*> &&
              carries<decltype(S::d20DiceRolled), std::string> && carries<decltype(S::doBattleOver)> &&
              carries<decltype(S::doBattleResume)> && carries<decltype(S::rewardGranted), RewardEntry> &&
              carries<decltype(S::rewardsComplete)>);
static_assert(carries<decltype(S::statUpgraded), std::string> &&
              carries<decltype(S::statUpgradeComplete), std::string> &&
              carries<decltype(S::coreStatSelected), bool> && carries<decltype(S::talentTreeSelected)> &&
              carries<decltype(S::talentAdded)> && carries<decltype(S::skillDraggingStarted), BattleButton*> &&
              carries<decltype(S::skillDraggingStopped), BattleButton*> &&
              carries<decltype(S::automatonSelected)> && carries<decltype(S::miscStatChanged)>);
static_assert(carries<decltype(S::daysRemainingComplete)> && carries<decltype(S::doRest), bool> &&
              carries<decltype(S::doReturnToBattleCaravan)> && carries<decltype(S::timeUpdated)>);
// Four of these five carry a Json; challengeCancelled carries nothing, so its listeners must know
// from elsewhere which challenge ended.
static_assert(carries<decltype(S::challengedByGladiator), Json> && carries<decltype(S::challengeAccepted), Json> &&
              carries<decltype(S::challengeDeclined), Json> && carries<decltype(S::challengeCancelled)> &&
              carries<decltype(S::challengeGladiator), Json>);
static_assert(carries<decltype(S::doArriveAtLocation), std::string> && carries<decltype(S::doAdventureComplete)>);
static_assert(carries<decltype(S::randomNumberReturned), double> && carries<decltype(S::showDebugInfo), std::string> &&
              carries<decltype(S::doTravelToLocation), std::string> &&
              carries<decltype(S::doLeaveLocation), bool, bool> &&
              carries<decltype(S::showDoomsdayMessage), std::string> &&
              carries<decltype(S::hideDoomsdayMessage), std::string> &&
              carries<decltype(S::leaderboardsReceived), Json> &&
              carries<decltype(S::playerIconImageURLReceived), std::string>);

TEST(SignalManagerTest, TooltipRegisteredTwiceCarriesTheSecondTexts) {
    SignalManager::reset();
    auto& hub = SignalManager::get();
    std::vector<ToolTipSeen> seen;
    // The listener refers to the local vector, so the hub must not emit this signal to it once the
    // test has returned.
    hub.toggleToolTip.connect([&](bool show, engine::Node*, std::string h, std::string m) {
        seen.push_back({show, std::move(h), std::move(m)});
    });
    engine::Node control("Button");
    hub.register_tooltip(&control, "Old", "old text");
    hub.register_tooltip(&control, "New", "new text");
    // The test plays the pointer itself: true for entering, false for leaving. Two calls must give
    // two records, both with the second header.
    hub.onToolTipPointer(&control, true);
    hub.onToolTipPointer(&control, false);
    // ASSERT rather than EXPECT, because the lines below index seen[0] and seen[1].
    ASSERT_EQ(seen.size(), 2u) << "one pair of hooks";
    EXPECT_TRUE(seen[0].show);
    EXPECT_EQ(seen[0].header, "New");
    EXPECT_EQ(seen[0].main, "new text");
    EXPECT_FALSE(seen[1].show);
    EXPECT_EQ(seen[1].header, "New");

    hub.removeToolTip(&control);
    hub.removeToolTip(&control);  // twice is harmless
    hub.onToolTipPointer(&control, true);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(SignalManagerTest, ControlsPointerSignalsDriveTheTooltip) {
    SignalManager::reset();
    auto& hub = SignalManager::get();
    std::vector<ToolTipSeen> seen;
    hub.toggleToolTip.connect([&](bool show, engine::Node*, std::string h, std::string m) {
        seen.push_back({show, std::move(h), std::move(m)});
    });
    engine::Control control("Icon");
    hub.register_tooltip(&control, "A", "a");
    hub.register_tooltip(&control, "B", "b");
    // Here the control's own signals reach the hub. Had the first registration's hooks stayed
    // connected, entering and leaving would each be announced twice, giving four records instead
    // of two.
    control.mouseEnter();
    control.mouseExit();
    ASSERT_EQ(seen.size(), 2u) << "the first registration's hooks are gone";
    EXPECT_TRUE(seen[0].show);
    EXPECT_EQ(seen[0].header, "B");
    EXPECT_FALSE(seen[1].show);
    hub.removeToolTip(&control);
    control.mouseEnter();
    EXPECT_EQ(seen.size(), 2u);
}

TEST(SignalManagerTest, DeadControlsLoseTheirTooltip) {
    SignalManager::reset();
    auto& hub = SignalManager::get();
    auto control = std::make_unique<engine::Node>("Button");
    engine::Node* raw = control.get();
    hub.register_tooltip(raw, "H", "M");
    // Shows that the entry existed, so the later false comes from the node's death.
    EXPECT_TRUE(hub.hasToolTip(raw));
    control.reset();
    // The pointer dangles by now and serves only as a value to look up; hasToolTip must not
    // dereference it.
    EXPECT_FALSE(hub.hasToolTip(raw));
}

TEST(SignalManagerTest, ConfirmationReachesEveryListenerInOrder) {
    SignalManager::reset();
    auto& hub = SignalManager::get();
    std::vector<int> order;
    hub.confirmYes.connect([&] { order.push_back(1); });
    hub.confirmYes.connect([&] { order.push_back(2); });
    hub.confirmYes.emit();
    // Comparing whole vectors checks both the number of calls and their order, which must be the
    // order of connecting.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    SignalManager::reset();
    // The hub is fetched again, since `hub` was taken before the reset. A listener that survived
    // would push a third entry.
    SignalManager::get().confirmYes.emit();
    EXPECT_EQ(order.size(), 2u) << "a fresh hub has no listeners";
}

}  // namespace
}  // namespace game
