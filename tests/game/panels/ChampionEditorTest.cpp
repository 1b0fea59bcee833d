// The champion editor's rules: the steppers' item ids, the armour set the level chooses, the
// random rewards' quantity, and the editor's edits of the record as a developer makes them.

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/SkillSystem.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/CreateChampionPanel.h"
#include "game/tomes/TomeOfChampions.h"
#include "game/tomes/TomeOfSpecies.h"

#include "support/CampaignFixture.h"
#include "support/GameWorld.h"

#include "engine/core/SceneTree.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/OptionButton.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using game::CreateChampionPanel;
using game::GlobalVars;

// Weapon ids lie in blocks with gaps between them, so adding the step is not enough at a block's
// end: 10020 plus 1 would give 10021, and the stepper has to land on 10101 instead. The rule is a
// static function of id and step, so no world or panel is set up.
TEST(ChampionEditorRules, WeaponStepperIds) {
    struct Case {
        int from, step, to;
        const char* why;
    };
    // Each upward jump starts from the last id of its block, where an off-by-one would show. The
    // two downward rows expect plain subtraction, so a step down can land on an id that the upward
    // path skips, such as 10100.
    const Case cases[] = {
        {10000, 1, 10001, "the first sword"},
        {10019, 1, 10020, "within the swords"},
        {10020, 1, 10101, "past the last sword to the first axe"},
        {10110, 1, 10201, "past the axes to the polearms"},
        {10210, 1, 10301, "past the polearms to the clubs"},
        {10310, 1, 10401, "past the clubs to the bows"},
        {10410, 1, 10501, "past the bows to the guns"},
        {10509, 1, 10606, "past the guns to the sonic weapon"},
        {10606, 1, 10000, "past the last weapon back to the start"},
        {10000, -1, 9999, "stepping back knows no jumps"},
        {10101, -1, 10100, "nor back across a block"},
    };
    for (const Case& c : cases) {
        // Adds the row's reason to a failure message. EXPECT_EQ does not stop the loop, so one run
        // can report several wrong rows.
        SCOPED_TRACE(c.why);
        EXPECT_EQ(CreateChampionPanel::nextWeaponID(c.from, c.step), c.to);
    }
}

// Two separate rules with different ranges: the stepper wraps within 1 to 24, with 0 as the state
// before the first press, while the level picks a set from 0 to 25 and is clamped, not wrapped.
TEST(ChampionEditorRules, ArmourSetsStepAndFollowTheLevel) {
    struct Step {
        int from, step, to;
        const char* why;
    };
    for (const Step& c : {Step{0, 1, 1, "a first press to the right gives set 1"},
                          Step{0, -1, 24, "a first press to the left gives set 24"},
                          Step{24, 1, 1, "right at set 24 wraps to 1"}, Step{1, -1, 24, "left at set 1 wraps to 24"},
                          Step{5, 1, 6, "one set a press"}}) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(CreateChampionPanel::stepArmourSet(c.from, c.step), c.to);
    }
    struct Level {
        std::int64_t level;
        int set;
        const char* why;
    };
    // The set is half the level, rounded with halves away from zero, less one, then clamped. Level
    // 3 gives 1.5, then 2, then set 1; level 51 gives 25.5, then 26, then set 25; level 80 would
    // give 39 and stops at 25; level -4 would give -3 and stops at 0.
    for (const Level& c : {Level{1, 0, "half of 1 rounds to 1, less one"}, Level{2, 0, "level 2"},
                           Level{3, 1, "1.5 rounds away from zero"}, Level{10, 4, "level 10"},
                           Level{50, 24, "level 50"}, Level{51, 25, "25.5 rounds up, less one"},
                           Level{80, 25, "held at 25"}, Level{-4, 0, "held at 0"}}) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(CreateChampionPanel::armourSetForLevel(c.level), c.set);
    }
    // The levels sit on both sides of multiples of 7: 14 / 7 is exactly 2, so 2 + 2 = 4, while 15
    // / 7 rounds up to 3 and gives 5. Plain integer division would give 2 for level 1, where 3 is
    // expected.
    for (const auto& [level, qty] : std::initializer_list<std::pair<std::int64_t, std::int64_t>>{
             {7, 3}, {13, 4}, {14, 4}, {15, 5}, {1, 3}}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(CreateChampionPanel::randomRewardQuantity(level), qty) << "2 plus the level by 7, rounded up";
    }
}

// Gives each test a fresh world with a started campaign day, a human hero and an open editor
// panel. Tests call the panel's handlers directly and then read the hero's record, the panel's
// fields or the sounds the world recorded.
struct ChampionEditor : ::testing::Test {
    harness::GameWorld world;
    // Both pointers are borrowed: the scene tree owns the panel, and the game data is the object
    // that GlobalVars holds. They are null until SetUp has run.
    game::GameData* g = nullptr;
    CreateChampionPanel* panel = nullptr;

    void SetUp() override {
        GlobalVars& gv = GlobalVars::get();
        // GlobalVars is shared by the whole test program, so these three flags outlast the fixture
        // unless TearDown switches them off again.
        gv.editorRun = true;
        gv.zenMaster = true;
        gv.CREATE_BOSS_MODE = true;
        // Has to come before any use of hero(), which dereferences g.
        g = &harness::startCampaignDay(world);
        // An automaton takes no armour.
        hero().setCharacterSpecies(game::TomeOfSpecies::SPECIES_HUMAN);
        // The panel joins the tree only once the campaign and the hero's species are settled, and
        // two frames pass before a test body touches it.
        panel = world.tree().getRoot().addChild(std::make_unique<CreateChampionPanel>());
        world.stepFrames(2);
    }
    void TearDown() override {
        GlobalVars& gv = GlobalVars::get();
        gv.zenMaster = false;
        gv.CREATE_BOSS_MODE = false;
        gv.editorRun = false;
    }
    game::GladiatorObject& hero() { return *g->myGladiatorObject; }
    bool carries(std::int64_t id) { return hero().myInventory->getInventoryItemByID(id) != nullptr; }
    // Imitates a user's typing: the text is set and textChanged is emitted by hand, so the panel's
    // listeners run with the new text. A failed ASSERT_NE leaves only this helper, not the calling
    // test, so the test goes on after a misspelt field name.
    void type(std::string_view field, const std::string& text) {
        engine::LineEdit* f = panel->getField(field);
        ASSERT_NE(f, nullptr) << field;
        f->setText(text);
        f->textChanged.emit(text);
    }
    // Returns the entries' ids in display order, so a heading entry comes first with id 0. The
    // list must exist, as its pointer is used unchecked.
    std::vector<int> ids(std::string_view list) {
        std::vector<int> out;
        engine::OptionButton* l = panel->getList(list);
        for (int i = 0; i < l->getItemCount(); ++i) out.push_back(l->getItem(i)->id);
        return out;
    }
};

TEST_F(ChampionEditor, TheHelmetStepperAddsItsSetsAndRefusesOnesAboveTheLevel) {
    // High enough that the level check refuses none of the sets tried in this half. A helmet's
    // item id is 1000 plus its set number, so set 24 is item 1024.
    hero().characterLevel = 99;
    panel->changeArmour(1, "helmet");
    EXPECT_TRUE(carries(1001)) << "one press to the right adds item 1001";
    panel->changeArmour(-1, "helmet");
    EXPECT_TRUE(carries(1024)) << "left from set 1 wraps to 24";
    panel->changeArmour(1, "helmet");
    EXPECT_EQ(panel->armourSetNums[0], 1) << "right at set 24 gives set 1";

    // Item 1024 was carried a moment ago, so the inventory is emptied first; otherwise the check
    // that nothing was added could find the old helmet.
    hero().myInventory->clearInventory();
    hero().characterLevel = 1;
    world.clearSounds();
    // The stepper stands at set 1, so this press wraps to 24, which level 1 may not wear. The
    // refusal blocks the item but not the counter.
    panel->changeArmour(-1, "helmet");
    EXPECT_TRUE(world.playedSound(CreateChampionPanel::ERROR_SOUND));
    EXPECT_FALSE(carries(1024)) << "above the level: nothing added";
    EXPECT_EQ(panel->armourSetNums[0], 24) << "the set moved all the same";
    hero().characterLevel = 99;
    // Goes from 24 to 23. Had the refused press left the counter at 1, this one would give 1024
    // instead.
    panel->changeArmour(-1, "helmet");
    EXPECT_TRUE(carries(1023)) << "the next press goes on from the moved set";
}

TEST_F(ChampionEditor, EditsReachTheRecord) {
    struct Case {
        std::string alignment;
        std::int64_t value;
    };
    // Alignment is clamped to -1000 to 1000, and text that is no number reads as 0. The in-range
    // -40 shows that small negative values pass through unchanged.
    for (const Case& c : {Case{"5000", 1000}, Case{"-2000", -1000}, Case{"abc", 0}, Case{"-40", -40}}) {
        SCOPED_TRACE(c.alignment);
        type("AlignmentValue", c.alignment);
        EXPECT_EQ(hero().alignmentValue, c.value);
    }

    // Both rows hold a box named SNum, so each box is looked up through its own row and not from
    // the panel.
    engine::Node* left = panel->findChild("specialLowerLegLeftNum");
    engine::Node* right = panel->findChild("specialLowerLegRightNum");
    ASSERT_TRUE(left && right);
    // Only the text is set, with no signal: updateSpecialBodyParts reads the boxes when it is
    // called. The values 7 and 3 differ so that swapped rows would fail.
    left->findChild<engine::LineEdit>("SNum")->setText("7");
    right->findChild<engine::LineEdit>("SNum")->setText("3");
    panel->updateSpecialBodyParts();
    EXPECT_EQ(hero().specialLowerLegLeftNum, 7);
    EXPECT_EQ(hero().specialLowerLegRightNum, 3) << "each row reaches its own field";
    panel->clearSpecialBodyParts();
    EXPECT_EQ(hero().specialLowerLegLeftNum, 0);
    EXPECT_EQ(hero().specialLowerLegRightNum, 0);

    // Copies of the record taken before the edit. They can be compared exactly, even the doubles,
    // because the values are expected to be left alone.
    const double height = hero().characterHeight;
    const double weight = hero().characterWeight;
    const std::string season = hero().customSeason;
    const std::int64_t voice = hero().voiceSet;
    type("CustomWeight", "0");
    // A usable height next to a weight of 0: the height must not be applied on its own.
    type("CustomHeight", "180");
    type("SeasonalName", "NORMAL");
    type("CustomVoiceName", "0");
    panel->onSetCustomBits();
    EXPECT_EQ(hero().characterHeight, height) << "weight 0 leaves height and weight";
    EXPECT_EQ(hero().characterWeight, weight);
    EXPECT_EQ(hero().customSeason, season);
    EXPECT_EQ(hero().voiceSet, voice);

    // The level buttons also choose the armour set again by the level rule: level 1 gives set 0,
    // and level 10 gives 5 less one, so 4.
    hero().characterLevel = 2;
    panel->doSubtractLevel();
    EXPECT_EQ(hero().characterLevel, 1);
    EXPECT_EQ(panel->armourNum, 0);
    hero().characterLevel = 9;
    panel->doAddLevel();
    EXPECT_EQ(hero().characterLevel, 10);
    EXPECT_EQ(panel->armourNum, 4);
}

TEST_F(ChampionEditor, TheItemListFiltersByKindAndLevel) {
    hero().characterLevel = 5;
    // The range reaches downwards from the hero's level: level 5 with range 2 lists items of level
    // 3 to 5 and none above.
    type("LevRange", "2");
    panel->setupItemOptions();
    const std::vector<int> listed = ids("OptionButtonItems");
    // The heading is always there, so more than one entry is needed; with the heading alone the
    // loop below would check nothing.
    ASSERT_GT(listed.size(), 1u);
    EXPECT_EQ(listed.front(), 0) << "the heading entry";
    for (std::size_t i = 1; i < listed.size(); ++i) {
        const game::ItemRow* row = g->itemData.find(listed[i]);
        ASSERT_NE(row, nullptr);
        EXPECT_GE(row->itemLevel, 3);
        EXPECT_LE(row->itemLevel, 5);
    }
    type("LevRange", "");
    panel->setupItemOptions();
    for (int id : ids("OptionButtonItems")) {
        if (id != 0) {
            EXPECT_EQ(g->itemData.find(id)->itemLevel, 5) << "an empty range: the level only";
        }
    }

    // Widens the range again before the kind filters are tried, so that there are lower-level
    // helmets to find.
    type("LevRange", "5");
    panel->onCategorySelected(2);  // "armour"
    const auto subs = panel->getList("OptionButtonSubCat");
    // The subcategory is looked up by its shown text, so the test does not depend on its place in
    // the list. The -1 lets the assertion below stop the test before a bad index reaches the
    // panel.
    int helmet = -1;
    for (int i = 0; i < subs->getItemCount(); ++i)
        if (subs->getItem(i)->text == "HELMET") helmet = i;
    ASSERT_GE(helmet, 0);
    panel->onSubCategorySelected(helmet);
    std::vector<int> helmets = ids("OptionButtonItems");
    ASSERT_GT(helmets.size(), 1u);
    for (int id : helmets) {
        if (id != 0) {
            EXPECT_EQ(g->itemData.find(id)->itemArmourType, "helmet");
        }
    }
    panel->onSubCategorySelected(0);  // "ALL"
    EXPECT_GT(ids("OptionButtonItems").size(), helmets.size()) << "every armour row again";
    panel->onCategorySelected(0);
    EXPECT_EQ(ids("OptionButtonItems"), std::vector<int>{0}) << "the heading entry matches no row";
}

TEST_F(ChampionEditor, RewardsAndSkills) {
    hero().rewardsArray.clear();
    // Leaves the item list with only its heading, so the reward's id comes from the typed field.
    panel->onCategorySelected(0);
    type("AddRemoveItemLabel", "1001");
    type("Qty", "1");
    panel->addReward();
    ASSERT_EQ(hero().rewardsArray.size(), 1u);
    EXPECT_EQ(hero().rewardsArray[0].wholeAt(1), 1001);
    EXPECT_EQ(hero().rewardsArray[0].size(), 5u) << "kind, id, prefix, suffix, quantity";
    // The sound log is emptied so that the error sound checked below can only come from the
    // refused empty id.
    world.clearSounds();
    type("AddRemoveItemLabel", "");
    panel->addReward();
    EXPECT_TRUE(world.playedSound(CreateChampionPanel::ERROR_SOUND));
    type("AddRemoveItemLabel", "777777");
    panel->addReward();
    // Covers both refusals: neither the empty id nor the unknown one may add a second entry.
    EXPECT_EQ(hero().rewardsArray.size(), 1u) << "an id that names no item is refused";

    EXPECT_EQ(panel->getList("OptionButtonSkills")->getItemCount(), 0) << "empty until a tree is chosen";
    hero().characterLevel = 12;
    panel->onSkillTreeSelected(1);  // "arcane"
    engine::OptionButton* skills = panel->getList("OptionButtonSkills");
    ASSERT_GT(skills->getItemCount(), 0);
    for (int i = 0; i < skills->getItemCount(); ++i) {
        const auto row = hero().mySkills->retrieveSkillFromData(skills->getItem(i)->id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->talentTree, "arcane");
    }
    // The first argument picks the preference slot, here the primary one, and the second is an
    // index into the tree list. The onCategorySelected calls that follow serve only to make the
    // panel refresh.
    panel->onPreferredTreeSelected(1, 3);  // "survival" first
    panel->onCategorySelected(1);
    EXPECT_EQ(panel->primarySkill, "survival") << "a first tree other than the first entry stays";
    // Index 0 is stored at once but does not survive a refresh, after which the three preferences
    // read warfare, arcane and survival.
    panel->onPreferredTreeSelected(1, 0);  // "adventure", the first entry
    EXPECT_EQ(panel->primarySkill, "adventure");
    panel->onCategorySelected(1);
    EXPECT_EQ(panel->primarySkill, "warfare") << "the next refresh takes the first entry for none";
    EXPECT_EQ(panel->secondarySkill, "arcane");
    EXPECT_EQ(panel->tertiarySkill, "survival");
}

TEST_F(ChampionEditor, PhotoModeAndTheChampionButtons) {
    panel->selectedChampion = game::TomeOfChampions::championIDCount;
    panel->doChangeChampion(1);
    EXPECT_EQ(panel->selectedChampion, 25);
    EXPECT_TRUE(panel->photoModeShowing) << "the champion buttons always switch photo mode on";
    // Changing the champion must keep the same GameData object, or pointers such as g would
    // dangle.
    EXPECT_EQ(GlobalVars::get().gameData.get(), g);
    // Stepping down from the first champion stays there, unlike the armour sets and the
    // animations, which wrap.
    panel->selectedChampion = 1;
    panel->doChangeChampion(-1);
    EXPECT_EQ(panel->selectedChampion, 1);

    // The wrap checks below rest on this count: indexes run from 0 to 189, so one past 189 is 0
    // and one before 0 is 189.
    ASSERT_EQ(panel->totalAnims, 190);
    panel->animNum = 189;
    panel->doNextAnim();
    EXPECT_EQ(panel->animNum, 0);
    panel->doPrevAnim();
    EXPECT_EQ(panel->animNum, 189);
    EXPECT_EQ(panel->animName, panel->animationList().back());

    game::Gladiator* photo = panel->getPhotoGladiator();
    photo->setScale({1, 1});
    // Ten zoom steps add up rounding errors in the float scale, hence the tolerance in the checks.
    for (int i = 0; i < 10; ++i) panel->doPhotoZoom(-1);
    EXPECT_NEAR(photo->getScale().x, 0.5f, 1e-4);
    EXPECT_NEAR(photo->getScale().y, 0.5f, 1e-4);
    photo->setScale({2, 2});
    // A copy taken before the move, so the check measures the distance, 20 units for one step,
    // wherever the photo stood.
    const engine::Vec2 at = photo->getPosition();
    panel->doPhotoMove(1, 0);
    EXPECT_NEAR(photo->getPosition().x - at.x, 20.0f, 1e-4);
}

}  // namespace
