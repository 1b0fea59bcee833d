/*
 * Drives the talent panel inside a running scene and checks which talents it shows, what a learn
 * costs, and how a reset is done and undone. TalentHost prepares a gladiator in the global game
 * data, adds the panel to a holder scene and counts the talentAdded signal. The panel works on
 * that same record, so a test changes the record or the reset flag before adding the panel, then
 * reads the outcome from both sides: the panel's fields and labels, and the talent levels held by
 * the record. Simulated time is stepped by hand, because nothing moves between calls otherwise.
 */
#include "game/buttons/TalentTreeButton.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/TalentSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/framework/BaseScene.h"
#include "game/panels/TalentTreePanel.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfTalents.h"

#include "support/GameWorld.h"

#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

namespace {

using game::GlobalVars;
using game::TalentTreePanel;
using T = game::TomeOfTalents;

// Owns the world, the holder scene and the signal hook for one test. The hook's lambda captures
// this, so a host has to stay where it was built while the connection lives. Members are destroyed
// in reverse order, so the connection goes before the counter it writes to and before the world.
struct TalentHost {
    harness::GameWorld game;
    game::BaseScene* screen = nullptr;
    int talentAddedCount = 0;
    engine::ScopedConnection added;

    // The order matters: the record must exist before species, class and level are set on it, and
    // the statistics are recalculated after those three so that they reflect them. A test that
    // wants another species or level passes it here; talents are added to the record afterwards.
    explicit TalentHost(std::int64_t species = game::TomeOfSpecies::SPECIES_HUMAN, std::int64_t level = 1) {
        GlobalVars::get().bindSettings(&game::SettingsData::get());
        screen = static_cast<game::BaseScene*>(
            game.tree().changeScene(std::make_unique<game::BaseScene>("Holder"), "Holder"));
        // GlobalVars is shared by the tests in this process, so game data may already be there
        // from an earlier one. The gladiator setup below runs either way.
        if (!GlobalVars::get().gameData) GlobalVars::get().createNewGameData();
        GlobalVars::get().gameData->setupNewGladiatorObject(true);
        game::GladiatorObject& g = record();
        g.setCharacterSpecies(species);
        // An automaton is given no class; the panel opens on its robotics tree instead.
        if (species != game::TomeOfSpecies::SPECIES_AUTOMATON) g.setCharacterClass("WARRIOR", "FIGHTER");
        g.characterLevel = level;
        g.updateGladiatorStats();
        // Connected last, so signals sent while the record is being prepared are not counted.
        added = game::SignalManager::get().talentAdded.connect([this] { ++talentAddedCount; });
        game.stepFrames(1);
    }
    game::GladiatorObject& record() { return *GlobalVars::get().gameData->myGladiatorObject; }
    // The mode is set before the panel joins the scene, because the panel has already worked out
    // its points when this returns: a level-up panel comes back with pointsToSpend at 1. The scene
    // owns the panel; the returned pointer only borrows it.
    TalentTreePanel* add(bool levelUp) {
        auto made = std::make_unique<TalentTreePanel>();
        made->isLevelUp = levelUp;
        TalentTreePanel* panel = screen->addChild(std::move(made));
        game.stepFrames(1);
        return panel;
    }
    bool press(std::string_view name) {
        // Each press comes 0.3 seconds of game time after whatever went before. A test that calls
        // a panel method directly after a press has to advance the clock itself.
        game.advanceSeconds(0.3);
        return game.pressButton(name);
    }
    // Gives the level held in the record's ORIGINAL_ARRAY, with 0 for a talent that is not held.
    // It reads the record and not the panel, so it shows what was really stored.
    std::int64_t own(int id) { return record().myTalents->checkForTalent(id, game::TalentSystem::ORIGINAL_ARRAY); }
};

// A talent goes into the first tier whose requirement is at least its own and which still has a
// free slot. One needing 5 points skips tier 1 (0) and fits tier 2 (8); when the four slots there
// are taken it moves on to tier 3 (16).
TEST(TalentTreePanel, TalentsLandInTheEarliestTierTheirRequirementAllows) {
    TalentHost host;
    TalentTreePanel* panel = host.add(true);
    panel->setTalentTree("arcane", false);
    // The arcane tree asks 0, 5, 10 and 15 points; the tiers ask 0, 8, 16, 24 and 32.
    struct Slot {
        int tier, slot;
        std::int64_t id;
        const char* why;
    };
    const Slot slots[] = {
        {1, 1, T::SORCEROUS_BLOOD, "the first talent of the tree"},
        {1, 5, T::LIGHTNING_MASTERY, "tier 1 takes the five that need nothing"},
        {2, 1, T::POISON_MASTERY, "a talent needing 5 points never lands in tier 1"},
        {2, 4, T::ARCANE_TENDRILS, "tier 2 has four slots"},
        {3, 1, T::FEAR_OF_WIZARDS, "the fifth 5-point talent finds tier 2 full and goes to tier 3"},
        {3, 3, T::SECRETS_OF_THE_MAGI, "10-point talents fit tier 3 (16)"},
        {4, 1, T::BHAARGLES_APPRENTICE, "and spill into tier 4"},
        {5, 1, T::INTENSIFY, "the last two in tier 5"},
        {5, 2, T::BLOOD_MAGIC, "the tree's last talent"},
    };
    for (const Slot& s : slots) {
        SCOPED_TRACE(s.why);
        game::TalentTreeButton* b = panel->getTalentButton(s.tier, s.slot);
        // The assertion stops the test on a missing button before it is used below; the one on
        // has_value does the same for the empty talent.
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isVisible());
        ASSERT_TRUE(b->talent.has_value());
        EXPECT_EQ(b->talent->ID, s.id);
    }
    // The opacity of the requirement number tells whether a tier is open: exactly 1 when open,
    // less when closed. This gladiator has no points in the tree, so tier 2 is closed.
    EXPECT_EQ(panel->getReqLabel(1)->getFontColor().a, 1.0f) << "tier 1 is open";
    EXPECT_LT(panel->getReqLabel(2)->getFontColor().a, 1.0f) << "tier 2 asks 8 points";
    const engine::Color closed = panel->getReqLabel(2)->getFontColor();
    // The three channels add up to 3 at most, so more than 1.5 means they are brighter than half
    // on average.
    EXPECT_GT(closed.r + closed.g + closed.b, 1.5f) << "a closed tier's number stays readable on the dark panel";

    // The robotics tree has thirteen talents: its last slots stay hidden.
    panel->setTalentTree("robotics", false);
    // The same button held Blood Magic a moment ago, so this also proves that changing trees hides
    // slots the new tree does not fill.
    EXPECT_FALSE(panel->getTalentButton(5, 2)->isVisible());
}

TEST(TalentTreePanel, LevelUpSpendsItsSinglePointOnce) {
    TalentHost host;
    TalentTreePanel* panel = host.add(true);
    EXPECT_EQ(panel->pointsToSpend, 1);
    // Opens the tree selector, whose school buttons must be visible before one is pressed.
    panel->selectNewTalentTree();
    EXPECT_TRUE(panel->getTreeSelector()->isVisible());
    ASSERT_TRUE(host.press("ButtonWarfareTree"));
    EXPECT_EQ(panel->currentTree, "warfare");
    ASSERT_TRUE(host.press("TalentButton1_1"));
    EXPECT_TRUE(panel->getLearnButton()->isVisible());
    EXPECT_EQ(panel->getLevelLine()->getText(), engine::tr("NOT_YET_LEARNED"));
    // An unlearned talent has no current level to describe, but its text still announces what the
    // first level would bring.
    EXPECT_NE(panel->getDescription()->getText().find(engine::tr("NEXT") + ": "), std::string::npos);
    ASSERT_TRUE(host.press("ButtonLearnTalent"));
    EXPECT_EQ(host.own(T::SWORD_MASTERY), 1);
    EXPECT_EQ(panel->pointsToSpend, 0);
    EXPECT_EQ(host.talentAddedCount, 1);
    EXPECT_FALSE(panel->getLearnButton()->isVisible()) << "nothing left to spend";
    // Goes past the press by the same interval as press(), so the refusal below is about the
    // missing points and not about a quick second click.
    host.game.advanceSeconds(0.3);
    panel->addTalent(T::SWORD_MASTERY);
    EXPECT_EQ(host.own(T::SWORD_MASTERY), 1) << "a learn with no points changes nothing";
    // A refused learn must not send the signal either, since listeners take it as the end of the
    // level-up.
    EXPECT_EQ(host.talentAddedCount, 1);
}

TEST(TalentTreePanel, RequirementsShowUntilTheTreeHasThePoints) {
    TalentHost host(game::TomeOfSpecies::SPECIES_HUMAN, 20);
    // 5 + 2 = 7 points in warfare: one short of the 8 that tier 2 asks, and three short of the 10
    // that Dual Mastery asks. Both limits are tested from just this record.
    for (int id : {T::SWORD_MASTERY, T::AXE_MASTERY}) host.record().myTalents->addTalent(id, id == T::SWORD_MASTERY ? 5 : 2);
    TalentTreePanel* panel = host.add(true);
    panel->setTalentTree("warfare", false);
    EXPECT_EQ(panel->treePoints, 7);
    EXPECT_LT(panel->getReqLabel(2)->getFontColor().a, 1.0f);
    const game::TalentRow* needsTen = T::getTalent(T::DUAL_MASTERY);
    ASSERT_NE(needsTen, nullptr);
    panel->showTalent(*needsTen);
    EXPECT_EQ(panel->getLevelLine()->getText(), engine::format(engine::tr("POINTS_REQUIRED"), {"10"}));
    EXPECT_FALSE(panel->getLearnButton()->isVisible());
    // A talent at its maximum: MAX_LEVEL, no NEXT block, no learning.
    panel->showTalent(*T::getTalent(T::SWORD_MASTERY));
    EXPECT_NE(panel->getDescription()->getText().find(engine::tr("MAX_LEVEL") + " 5 : "), std::string::npos);
    EXPECT_EQ(panel->getDescription()->getText().find(engine::tr("NEXT")), std::string::npos);
    EXPECT_FALSE(panel->getLearnButton()->isVisible());
    // A talent part way up: its level, then what the next level brings.
    panel->showTalent(*T::getTalent(T::AXE_MASTERY));
    const std::string partWay = panel->getDescription()->getText();
    // The word is written out in English here, so this check depends on the English locale being
    // active.
    EXPECT_NE(partWay.find("Level 2 : "), std::string::npos) << partWay;
    EXPECT_NE(partWay.find(engine::tr("NEXT") + ": "), std::string::npos) << partWay;
    // One more point in the tree opens tier 2.
    panel->showTalent(*T::getTalent(T::CLUB_MASTERY));
    // The single level-up point takes the tree from 7 to 8, and the tier's number must change
    // without the tree being chosen again.
    panel->addTalent(T::CLUB_MASTERY);
    EXPECT_EQ(panel->treePoints, 8);
    EXPECT_EQ(panel->getReqLabel(2)->getFontColor().a, 1.0f);
}

TEST(TalentTreePanel, ResetHandsOutEveryPointAndKeepsAWayBack) {
    TalentHost host(game::TomeOfSpecies::SPECIES_HUMAN, 10);
    host.record().myTalents->addTalent(T::FIRE_MASTERY, 3);
    // The flag has to be raised before the panel is added: the panel reads it on entering the
    // scene, clears it and switches itself to reset mode, although isLevelUp is false.
    GlobalVars::get().gameData->forceResetTalents = true;
    TalentTreePanel* panel = host.add(false);
    EXPECT_TRUE(panel->isResetTalentsPanel);
    EXPECT_FALSE(GlobalVars::get().gameData->forceResetTalents) << "the request is consumed";
    EXPECT_EQ(host.own(T::FIRE_MASTERY), 0) << "the old talents are cleared";
    // A level 10 gladiator gets 9 points back, one for each level after the first. The 3 levels
    // put in above do not change that figure.
    EXPECT_EQ(panel->pointsToSpend, 9);
    panel->selectCurrentTree();
    panel->showPanel();
    EXPECT_TRUE(panel->getKeepButton()->isVisible()) << "reset mode always has a way out";
    // Five learns take the points from 9 to 4, which leaves some unspent on purpose for the reset
    // that follows.
    for (int i = 0; i < 5; ++i) {
        panel->showTalent(*T::getTalent(T::SORCEROUS_BLOOD));
        ASSERT_TRUE(host.press("ButtonLearnTalent"));
    }
    EXPECT_EQ(panel->pointsToSpend, 4);
    ASSERT_TRUE(host.press("ButtonResetTalents"));
    EXPECT_EQ(panel->pointsToSpend, 9);
    EXPECT_EQ(host.own(T::SORCEROUS_BLOOD), 0);
    // Going back restores what was held before the reset, nothing more and nothing less.
    ASSERT_TRUE(host.press("ButtonKeepTalents"));
    // The talents kept for the way back must be those from before the first reset. The second
    // reset, pressed with five levels of Sorcerous Blood held, must not replace them.
    EXPECT_EQ(host.own(T::FIRE_MASTERY), 3);
    // The count is 1 after five learns and the way back: a learn that leaves points to spend sends
    // no signal here, and going back sends one.
    EXPECT_EQ(host.talentAddedCount, 1);
    EXPECT_EQ(panel->pointsToSpend, 0);
}

TEST(TalentTreePanel, AnAutomatonWhoseTreeCannotTakeThePointsIsNotStuck) {
    // Thirteen robotics talents of five levels take 65 points; a level-70 automaton has 69.
    TalentHost host(game::TomeOfSpecies::SPECIES_AUTOMATON, 70);
    GlobalVars::get().gameData->forceResetTalents = true;
    TalentTreePanel* panel = host.add(false);
    EXPECT_EQ(panel->pointsToSpend, 69);
    EXPECT_EQ(panel->currentTree, "robotics");
    EXPECT_TRUE(panel->getSchoolButton("robotics")->isVisible());
    EXPECT_FALSE(panel->getSchoolButton("arcane")->isVisible()) << "automatons see only their tree";
    // 69 points against 65 open levels leaves 4 that can never be spent. Waiting for zero points
    // would hold the player here for good, hence the warning and the keep button.
    EXPECT_EQ(panel->openTalentLevels(), 65);
    EXPECT_TRUE(panel->getWarning()->isVisible());
    EXPECT_TRUE(panel->getKeepButton()->isVisible());
    ASSERT_TRUE(host.press("ButtonKeepTalents"));
    EXPECT_EQ(host.talentAddedCount, 1) << "the sheet is told it may leave";
    panel->resetTalents();
    EXPECT_EQ(panel->currentTree, "robotics") << "RESET brings an automaton back to robotics";
}

TEST(TalentTreePanel, TheViewStartsOnTheOwnedSpecialTalents) {
    TalentHost host(game::TomeOfSpecies::SPECIES_UNDEAD);
    int selected = 0;
    // Connected before the panel is added, because the panel chooses its first tree while it
    // enters the scene.
    engine::ScopedConnection c = game::SignalManager::get().talentTreeSelected.connect([&] { ++selected; });
    // Sounds from building the host are dropped, so the check below covers the panel's opening
    // alone.
    host.game.clearSounds();
    TalentTreePanel* panel = host.add(false);
    EXPECT_EQ(panel->currentTree, "special");
    EXPECT_GE(selected, 1) << "a tree shown by another screen still announces itself";
    EXPECT_FALSE(host.game.playedSound("button_")) << "but plays no sound";
    // An empty list would let the loop below pass without checking a thing.
    ASSERT_FALSE(panel->talentsShown.empty());
    for (const auto& row : panel->talentsShown) EXPECT_GT(host.record().myTalents->checkForTalent(row.ID), 0);
    // The special tree is shown without tier requirements, so even tier 1 has no number.
    EXPECT_FALSE(panel->getReqLabel(1)->isVisible());
    EXPECT_EQ(panel->getTalentButton(1, 1)->getLevelLabel()->getText(), "1");
}

}  // namespace
