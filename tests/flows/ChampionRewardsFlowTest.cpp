// A beaten champion's rewards: what the rules offer (gold, stars and a statistic point by the
// champion's level and the build; the champion's items thinned), what the choice panel keeps,
// and a choice granted through a reward card that shows what it gives.

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SignalManager.h"
#include "game/menus/ChampionDefeatedScene.h"
#include "game/panels/ItemPanel.h"
#include "game/panels/RewardsPanel.h"
#include "game/tomes/TomeOfCharacterClasses.h"
#include "game/tomes/TomeOfRewards.h"

#include "support/CampaignFixture.h"
#include "support/GameWorld.h"

#include "engine/core/Translation.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::ChampionDefeatedScene;
using game::GlobalVars;
using game::RewardEntry;
using RT = game::TomeOfRewards::RewardTypes;

// Checks a beaten champion's rewards in two stages. championRewards() turns the champion's level,
// items and the build flags into an offer, thinned items first and three bonus entries last;
// RewardsPanel then puts the first five entries on cards and grants two of them. The fixture gives
// the champion level 20 and an empty item list, so each test adds just the items it needs. The
// last tests check the quantity rule and the chapter texts on their own.
RewardEntry item(std::int64_t id, std::int64_t qty) {
    // The values are read back counting from 1: wholeAt(1) is the item's id and wholeAt(4) its
    // quantity.
    return RewardEntry{std::string(RT::INV_ITEM), {id, std::int64_t{0}, std::int64_t{0}, qty}};
}

constexpr std::int64_t SHANK = 10000;
constexpr std::int64_t DAGGER = 10001;
constexpr std::int64_t CLOTH_HELMET = 1001;  // common
constexpr std::int64_t HIDE_HELMET = 1004;   // uncommon
constexpr std::int64_t IRON_HELMET = 1008;   // rare
constexpr std::int64_t SMALL_POTION = 11001;
constexpr std::int64_t MEDIUM_POTION = 11002;

struct ChampionRewardsFlow : ::testing::Test {
    harness::GameWorld world;
    // Shares ownership with the game data's enemy, so a change made here is a change to that same
    // gladiator.
    std::shared_ptr<game::GladiatorObject> champion;

    void SetUp() override {
        game::GameData& g = harness::startCampaignDay(world);
        g.setupNewGladiatorObject(false, false, false);
        champion = g.enemyGladiatorObject;
        // The expected amounts are worked out for this level, 500 + 500 x 20 = 10500 gold for one,
        // so changing it means changing them.
        champion->characterLevel = 20;
        // Removes the items the new gladiator may have come with, so that an offer holds just the
        // bonus entries unless a test adds more.
        champion->rewardsArray.clear();
    }
    // The kinds and amounts of the bonus entries at the end of an offer.
    static std::vector<std::string> kinds(const std::vector<RewardEntry>& offer) {
        // Lists one kind for each entry in the order of the offer, items included; the caller cuts
        // off the last three itself.
        std::vector<std::string> out;
        for (const RewardEntry& e : offer) out.push_back(e.kind);
        return out;
    }
    // Gives the first entry of that kind, or null. The pointer leads into the caller's vector, so
    // the offer must be kept in a variable while it is used.
    static const RewardEntry* find(const std::vector<RewardEntry>& offer, std::string_view kind) {
        for (const RewardEntry& e : offer)
            if (e.kind == kind) return &e;
        return nullptr;
    }
};

TEST_F(ChampionRewardsFlow, GoldStarsAndAStatisticPointFollowTheChampionsLevelAndTheBuild) {
    struct Row {
        bool mobile;
        bool partner;
        std::int64_t stars;
        const char* why;
    };
    const Row rows[] = {
        {false, false, 20, "desktop: as many stars as the champion's level"},
        {true, false, 3, "mobile: ceil(0.1 x 20) + 1"},
        {true, true, 9, "the partner edition on mobile: three times that"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        // The flags are, in order, automaton player, mobile build and partner edition. Stars alone
        // change with the build: 20 on desktop, 3 on mobile, 9 on mobile with the partner.
        const auto offer = ChampionDefeatedScene::championRewards(*champion, {false, r.mobile, r.partner});
        ASSERT_EQ(offer.size(), 3u) << "no items: the three bonus entries";
        ASSERT_NE(find(offer, RT::GOLD), nullptr);
        EXPECT_EQ(find(offer, RT::GOLD)->wholeAt(1), 10500) << "500 + 500 x 20, on every build";
        ASSERT_NE(find(offer, RT::STARS), nullptr);
        EXPECT_EQ(find(offer, RT::STARS)->wholeAt(1), r.stars);
        const RewardEntry* stat = find(offer, RT::STAT);
        ASSERT_NE(stat, nullptr);
        EXPECT_EQ(stat->wholeAt(1), 1);
        // The statistic's name is in the second value, after the amount, and it is the beaten
        // champion's best one.
        EXPECT_EQ(stat->textAt(2), game::TomeOfCharacterClasses::getGladiatorBestStat(*champion));
    }
}

TEST_F(ChampionRewardsFlow, TheChampionsItemsAreThinnedEntryByEntry) {
    struct Row {
        std::vector<RewardEntry> items;
        bool automaton;
        std::vector<RewardEntry> kept;
        const char* why;
    };
    const std::vector<Row> rows = {
        {{item(SHANK, 3), item(CLOTH_HELMET, 1), item(SMALL_POTION, 4), item(MEDIUM_POTION, 2)},
         false,
         {item(SHANK, 1), item(SMALL_POTION, 4)},
         "a weapon one piece, no common helmet, only the first potion"},
        {{item(SMALL_POTION, 2), item(MEDIUM_POTION, 3), item(DAGGER, 1)},
         false,
         {item(SMALL_POTION, 2), item(DAGGER, 1)},
         "two potions in a row: removing one never skips the next entry"},
        {{item(HIDE_HELMET, 2), item(IRON_HELMET, 1), item(DAGGER, 2)},
         true,
         {item(DAGGER, 1)},
         "an automaton player is offered no armour, common or not"},
        {{item(HIDE_HELMET, 2), item(IRON_HELMET, 1)},
         false,
         {item(HIDE_HELMET, 1), item(IRON_HELMET, 1)},
         "armour above common stays, one piece"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        champion->rewardsArray = r.items;
        const auto offer = ChampionDefeatedScene::championRewards(*champion, {r.automaton, false, false});
        // The three bonus entries are added whatever was thinned away, so the first row, with two
        // of its four items kept, offers five.
        ASSERT_EQ(offer.size(), r.kept.size() + 3);
        // The items are compared by position, so thinning must also keep their order.
        for (std::size_t i = 0; i < r.kept.size(); ++i) {
            SCOPED_TRACE("entry " + std::to_string(i));
            EXPECT_EQ(offer[i].wholeAt(1), r.kept[i].wholeAt(1));
            EXPECT_EQ(offer[i].wholeAt(4), r.kept[i].wholeAt(4));
        }
        const std::vector<std::string> all = kinds(offer);
        std::vector<std::string> bonus(all.end() - 3, all.end());
        // The bonus entries come in random order, so they are sorted before the comparison, and
        // the expected list has to stand in sorted order as well.
        std::sort(bonus.begin(), bonus.end());
        EXPECT_EQ(bonus, (std::vector<std::string>{std::string(RT::GOLD), std::string(RT::STARS), std::string(RT::STAT)}))
            << "the bonus entries come last";
    }
}

TEST_F(ChampionRewardsFlow, ThePanelOffersFiveAndGrantsTwoChoicesThenFinishes) {
    champion->rewardsArray = {item(SHANK, 1), item(DAGGER, 1), item(HIDE_HELMET, 1), item(SMALL_POTION, 4)};
    const auto offer = ChampionDefeatedScene::championRewards(*champion, {});
    // The four items all survive, being one piece each, above common or the first potion, and the
    // three bonus entries make seven.
    ASSERT_EQ(offer.size(), 7u);
    // The scene tree takes ownership of the panel; the plain pointer is for use while the tree
    // keeps it.
    game::RewardsPanel* panel = world.tree().getRoot().addChild(std::make_unique<game::RewardsPanel>());
    int completions = 0;
    game::SignalManager::get().rewardsComplete.connect(panel->tracker(), [&completions] { ++completions; });
    panel->setupRewards(offer, 0.5);
    ASSERT_EQ(panel->entries.size(), 5u) << "four items and the first bonus entry of the random order";
    // The fifth card takes whichever bonus entry came first in the random order, so it is compared
    // with the offer and not with a fixed kind.
    EXPECT_EQ(panel->entries[4].kind, offer[4].kind);
    EXPECT_EQ(panel->choicesLeft, 2);
    // The cards get two seconds to appear before they are read and pressed.
    world.advanceSeconds(2.0);
    EXPECT_EQ(panel->rewardText()->getText(), engine::format(engine::tr("CHOOSE_REWARDS"), {"2"}));
    // The potion's card shows the pieces the choice gives: ceil(4 x 0.35).
    game::ItemPanel* potion = panel->card(4);
    // Cards are numbered from 1, so card 4 shows entries[3], the potion stored with a quantity of
    // 4.
    ASSERT_NE(potion->invItem, nullptr);
    EXPECT_EQ(potion->invItem->itemCurrentQty, 2);
    EXPECT_EQ(game::TomeOfRewards::grantedQuantity(4), 2);
    game::GladiatorObject& hero = *GlobalVars::get().gameData->myGladiatorObject;
    // Adds up the potion over all stacks and skips empty places, because a granted potion may join
    // a stack or start a new one.
    auto potions = [&hero] {
        std::int64_t n = 0;
        for (const auto& i : hero.getMyInventory())
            if (i && i->ID == SMALL_POTION) n += i->itemCurrentQty;
        return n;
    };
    // The hero may already own potions, so the grant is measured as a difference.
    const std::int64_t before = potions();
    potion->mainButton()->pressButton();
    EXPECT_EQ(potions(), before + 2) << "the card told the truth";
    // With one choice spent, the text changes to the one for the last choice.
    EXPECT_EQ(panel->rewardText()->getText(), engine::tr("CHOOSE_REWARDS_FINAL"));
    panel->card(1)->mainButton()->pressButton();
    EXPECT_EQ(panel->choicesLeft, 0);
    EXPECT_EQ(completions, 1);
    // With no choices left a press must do nothing: the count must not fall below zero and the
    // completion signal must not be sent a second time.
    panel->card(2)->mainButton()->pressButton();
    EXPECT_EQ(panel->choicesLeft, 0) << "no third choice";
    EXPECT_EQ(completions, 1);
}

TEST_F(ChampionRewardsFlow, AChampionWithoutItemsOffersTheThreeBonusEntriesToChooseTwo) {
    game::RewardsPanel* panel = world.tree().getRoot().addChild(std::make_unique<game::RewardsPanel>());
    // SetUp emptied the champion's items, so the offer is the three bonus entries alone and two
    // can still be chosen.
    panel->setupRewards(ChampionDefeatedScene::championRewards(*champion, {}), 0);
    EXPECT_EQ(panel->entries.size(), 3u);
    EXPECT_EQ(panel->choicesLeft, 2);
    world.advanceSeconds(2.0);
    // The panel still has its five cards; those without an entry hide their content.
    EXPECT_FALSE(panel->card(4)->content()->isVisible());
    EXPECT_FALSE(panel->card(5)->content()->isVisible());
}

TEST(ChampionRewardQuantities, AnItemRewardGivesThirtyFivePerCentOfItsStoredQuantityRoundedUp) {
    struct Row {
        std::int64_t stored;
        std::int64_t given;
    };
    // 1 gives 0.35 and 2 gives 0.7, both rounded up to 1, so a reward is never empty; 6 gives 2.1
    // and so 3. 20 gives exactly 7, which the rounding must not push to 8.
    for (const Row& r : {Row{1, 1}, Row{2, 1}, Row{4, 2}, Row{6, 3}, Row{20, 7}}) {
        SCOPED_TRACE(r.stored);
        EXPECT_EQ(game::TomeOfRewards::grantedQuantity(r.stored), r.given);
    }
}

TEST(ChampionChapterTexts, TheClosingTextJoinsTheSpareOrSlayTextAndTheChaptersEnd) {
    harness::GameWorld world;
    EXPECT_EQ(ChampionDefeatedScene::chapterText(3, true), engine::tr("CHAPTER_SPARE_3") + engine::tr("CHAPTER_COMPLETE_3"));
    EXPECT_EQ(ChampionDefeatedScene::chapterText(3, false), engine::tr("CHAPTER_SLAY_3") + engine::tr("CHAPTER_COMPLETE_3"));
    // Chapter 24 has no spare or slay text, so its closing text is the chapter's end alone, even
    // with the spare flag set.
    EXPECT_EQ(ChampionDefeatedScene::chapterText(24, true), engine::tr("CHAPTER_COMPLETE_24")) << "the last champion";
    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE(n);
        // A text equal to its own key counts as untranslated, so each key is compared with what it
        // translates to.
        for (std::string key : {"CHAPTER_COMPLETE_", "CHAPTER_TITLE_", "CHAPTER_DESC_"})
            EXPECT_NE(engine::tr(key + std::to_string(n)), key + std::to_string(n));
        // The spare and slay texts are looked for in chapters 1 to 23 only.
        if (n == 24) continue;
        for (std::string key : {"CHAPTER_SPARE_", "CHAPTER_SLAY_"})
            EXPECT_NE(engine::tr(key + std::to_string(n)), key + std::to_string(n));
    }
}

}  // namespace
