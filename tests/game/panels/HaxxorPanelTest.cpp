// The developer panel's key chord: how many checks open and close it in an editor run and in a
// player's run, the rest after each opening, the override chord, and the end of a player's run
// that opens it.

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/TalentSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/panels/HaxxorPanel.h"

#include "support/CampaignFixture.h"
#include "support/GameWorld.h"

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/platform/Input.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/OptionButton.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using game::GlobalVars;
using game::HaxxorPanel;

// The fixture keeps one panel in the world's tree and drives its key check by hand, one call per
// frame, so the counts below are exact. The tree owns the panel, and `panel` is a borrowed pointer
// that `attach` replaces.
struct Chord : ::testing::Test {
    harness::GameWorld world;
    HaxxorPanel* panel = nullptr;

    // Both global flags are written before the panel joins the tree, so the panel starts with them
    // in place. An earlier panel is taken out and destroyed first, which lets a loop call this
    // once per case with all counters starting afresh.
    void attach(bool editorRun, bool zenMasterAtStart = false) {
        GlobalVars::get().editorRun = editorRun;
        GlobalVars::get().zenMaster = zenMasterAtStart;
        if (panel != nullptr) world.tree().getRoot().removeChild(panel).reset();
        panel = world.tree().getRoot().addChild(std::make_unique<HaxxorPanel>());
    }
    // Frames of the check with the open-close chord held or not; the frame it toggled at.
    int hold(int frames, bool held = true, bool overrideHeld = false) {
        // Frames count from 1, so the 0 returned at the end can't be mistaken for a toggle. The
        // loop stops at the toggle: `hold(200)` that returns 99 has made 99 checks, not 200.
        for (int f = 1; f <= frames; ++f) {
            const bool was = panel->showing;
            panel->chordCheck(held, overrideHeld);
            if (panel->showing != was) return f;
        }
        return 0;
    }
};

TEST_F(Chord, EditorRunHoldsAddUp) {
    // The frame number is relative to the last hold of a case. For 50 held, 40 released and 30
    // held the panel opens on frame 30 of the third hold, because 50 + 30 = 80 and the release
    // neither adds nor clears.
    struct Case {
        bool zenMasterAtStart;
        std::vector<std::pair<int, bool>> holds;  // frames, held
        int opensOnFrameOfLastHold;              // 0: not open after the holds
        const char* why;
    };
    const Case cases[] = {
        {false, {{79, true}}, 0, "79 held frames are not enough"},
        {false, {{80, true}}, 80, "80 held frames open it"},
        {false, {{50, true}, {40, false}, {30, true}}, 30, "50, a release, and 30 more: holds add up"},
        {true, {{8, true}}, 8, "with the developer flag set at start-up, 8 frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        attach(true, c.zenMasterAtStart);
        int toggled = 0;
        // Every hold overwrites `toggled`. If the panel opened too early, in the second hold for
        // instance, the last hold would return something other than 30 and the case would fail.
        for (const auto& [frames, held] : c.holds) toggled = hold(frames, held);
        EXPECT_EQ(toggled, c.opensOnFrameOfLastHold);
        EXPECT_EQ(panel->showing, c.opensOnFrameOfLastHold != 0);
        if (panel->showing) {
            EXPECT_TRUE(GlobalVars::get().zenMaster) << "opening sets the developer flag";
            EXPECT_EQ(panel->reply(), "Welcome, welcome!");
        }
    }
}

TEST_F(Chord, AfterOpeningTheCheckRestsNineteenFramesThenEightyClose) {
    attach(true);
    // This must stop the test on failure, since the count below starts from the moment of opening.
    ASSERT_EQ(hold(80), 80);
    // The chord stays held throughout: 19 calls are skipped, then 80 are counted, so the panel
    // closes on call 99 of the 200 allowed.
    EXPECT_EQ(hold(200), 19 + 80) << "rest, then 80 counted frames";
    EXPECT_FALSE(panel->showing);
    EXPECT_TRUE(GlobalVars::get().zenMaster) << "closing leaves the developer flag set";
}

TEST_F(Chord, APlayersRunChecksEveryTwentiethFrameAndEndsWhenOpened) {
    attach(false);
    engine::LogCapture log;
    // In a player's run one call in twenty is a check, so 4000 calls make 200 checks. That is as
    // many as the override needs, yet the chord alone toggles nothing.
    EXPECT_EQ(hold(20 * 200), 0) << "without the override the chord does nothing";
    world.clearSounds();
    // The override released at one check starts its count again.
    hold(20 * 199, false, true);
    // These 20 calls contain one check, and it finds the override released. That alone puts the
    // 199 checks counted so far back to 0.
    hold(20, false, false);
    EXPECT_EQ(panel->odCounter, 0);
    // Another 199 checks leave the count one short of 200. Had the release not cleared it, the
    // override would have come on during this hold.
    hold(20 * 199, false, true);
    EXPECT_FALSE(panel->overdrive);
    EXPECT_FALSE(world.playedSound("Raaah"));
    hold(20, false, true);
    EXPECT_TRUE(panel->overdrive) << "200 consecutive checks";
    EXPECT_TRUE(world.playedSound("Raaah"));
    EXPECT_FALSE(world.tree().quitRequested());
    // Here the chord is held and the override is not, so `overdrive` must stay on by itself once
    // reached. 79 checks are one short of the 80 that open the panel, and the next 20 calls bring
    // the last one.
    hold(20 * 79);
    EXPECT_FALSE(world.tree().quitRequested());
    hold(20);
    EXPECT_TRUE(log.contains(HaxxorPanel::RELEASE_LINE));
    EXPECT_TRUE(world.tree().quitRequested()) << "opening in a player's run ends the program";
    // Unlike an opening in an editor run, this one leaves the developer flag alone.
    EXPECT_FALSE(GlobalVars::get().zenMaster);
}

TEST_F(Chord, TheKeysHeldOpenIt) {
    // This test goes through the real input state instead of `chordCheck`, so it covers how the
    // panel reads the two keys during a frame.
    attach(true);
    engine::InputEvent swipe;
    for (std::int32_t key : {HaxxorPanel::KEY_LCTRL, HaxxorPanel::KEY_CHORD}) {
        engine::InputEvent e;
        e.type = engine::InputEventType::KEY;
        e.key = key;
        e.pressed = true;
        (void)engine::Input::get().update(e, 0, swipe);
    }
    world.stepFrames(HaxxorPanel::OPEN_HOLD);
    EXPECT_TRUE(panel->showing);
    // The input object is shared by the whole process. Without the reset both keys would still
    // count as held in the next test.
    engine::Input::reset();
}

TEST_F(Chord, CommandsActOnTheTarget) {
    // The campaign day comes before the panel, because the commands change the current game and
    // its gladiator.
    game::GameData& g = harness::startCampaignDay(world);
    attach(true);
    hold(80);
    // A null `field` marks a button that takes no typed text. `reply` is the full text the panel
    // must show, so wording and numbers are both checked.
    struct Case {
        const char* button;
        const char* field;
        const char* typed;
        std::string reply;
        const char* why;
    };
    const Case cases[] = {
        {"ButtonAddGold", "GoldText", "500", "You are granted 500 gold", "typed gold"},
        {"ButtonAgility", "AgilityText", "7", "Adding 7 to ButtonAgility", "a stat by its own field"},
        {"ButtonChangeChapter", "ChangeChapterText", "0", "Chapter set to 1", "below 1 becomes 1"},
        {"ButtonChangeChapter", "ChangeChapterText", "26", "Chapter set to 25", "above the last chapter"},
        {"ButtonSetDay", "SetHoursText", "", "Day set to 1. Hour set to ", "the typed texts"},
        {"ButtonAllStats", nullptr, nullptr, "Adding 100 to ButtonCharisma", "the last stat's reply"},
        {"ButtonWinFight", nullptr, nullptr, "You are not in battle right now.", "no battle here"},
    };
    // The gold is read before the rows run, so the check after the loop measures the 500 typed and
    // doesn't depend on what the campaign starts with.
    const std::int64_t gold = g.myGladiatorObject->gold;
    // The rows share one game and run in order. Chapter 0 becomes 1 and then 26 becomes 25, which
    // is why the chapter checked afterwards is 25.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.field != nullptr) panel->getField(c.field)->setText(c.typed);
        panel->onButtonPressed(nullptr, c.button, {});
        EXPECT_EQ(panel->reply(), c.reply);
    }
    EXPECT_EQ(g.myGladiatorObject->gold, gold + 500);
    EXPECT_EQ(g.currentChapter, 25);
    // This button flips a stored flag, so the test compares with the value found here instead of
    // assuming one. The second press restores it.
    const bool before = GlobalVars::get().settings().completedGameOnce;
    panel->onButtonPressed(nullptr, "ButtonXanfar", {});
    EXPECT_NE(GlobalVars::get().settings().completedGameOnce, before);
    panel->onButtonPressed(nullptr, "ButtonXanfar", {});
    EXPECT_EQ(GlobalVars::get().settings().completedGameOnce, before) << "twice leaves it as it was";
}

TEST_F(Chord, PickListsGiveAndRefuse) {
    game::GameData& g = harness::startCampaignDay(world);
    attach(true);
    hold(80);
    game::GladiatorObject& hero = *g.myGladiatorObject;
    // Nothing picked yet.
    for (const auto& [button, reply] : {std::pair{"ButtonAddItem", "Select an item first."},
                                        std::pair{"ButtonAddSkill", "Select a skill first."},
                                        std::pair{"ButtonAddTalent", "Select a talent first."}}) {
        SCOPED_TRACE(button);
        panel->onButtonPressed(nullptr, button, {});
        EXPECT_EQ(panel->reply(), reply);
    }
    engine::OptionButton* items = panel->getPickList("OptionButtonItems");
    // Rows 0 and 1 are both read below, so the list needs at least two.
    ASSERT_GT(items->getItemCount(), 1);
    EXPECT_EQ(items->getItem(0)->text, "-----------") << "the dashes sort first";
    for (int i = 1; i < items->getItemCount(); ++i)
        ASSERT_LE(items->getItem(i - 1)->text, items->getItem(i)->text) << "sorted by text";
    panel->onItemPicked(0);
    panel->onButtonPressed(nullptr, "ButtonAddItem", {});
    EXPECT_EQ(panel->reply(), "Select an item first.") << "the dashes name no item";
    // A pick is reported by row, but the item is granted by the id stored in that row. The reply
    // and the inventory lookup must both use the id, not the row number 1.
    const int item = items->getItem(1)->id;
    panel->onItemPicked(1);
    panel->onButtonPressed(nullptr, "ButtonAddItem", {});
    EXPECT_EQ(panel->reply(), "Added item : " + std::to_string(item));
    EXPECT_NE(hero.myInventory->getInventoryItemByID(item), nullptr);

    engine::OptionButton* talents = panel->getPickList("OptionButtonTalents");
    ASSERT_GT(talents->getItemCount(), 0);
    const int talent = talents->getItem(0)->id;
    panel->onTalentPicked(0);
    panel->onButtonPressed(nullptr, "ButtonAddTalent", {});
    EXPECT_EQ(panel->reply(), "Added talent : " + std::to_string(talent) + " at lev 1");
    EXPECT_GE(hero.myTalents->checkForTalent(talent), 1) << "it counts at once";

    engine::OptionButton* limbs = panel->getPickList("OptionButtonLimbs");
    ASSERT_EQ(limbs->getItemCount(), 6);
    EXPECT_EQ(limbs->getItem(5)->text, "Front Leg");
    panel->onLimbPicked(5);
    // The limb number is one above its row: row 5, the last of six, gives 6.
    EXPECT_EQ(panel->limbLoseID, 6);
    world.clearSounds();
    panel->onButtonPressed(nullptr, "ButtonHeroLoseLimb", {});
    EXPECT_EQ(panel->reply(), "You can only do this while in battle.");
    EXPECT_TRUE(world.playedSound("button_error"));
    // The sounds are cleared again so that the error sound of the limb refusal can't pass for that
    // of the warp refusal.
    world.clearSounds();
    // A warp acts on the pick itself, with no button press after it, so the refusal is already in
    // the reply.
    panel->onWarpPicked(0);
    EXPECT_EQ(panel->reply(), "You can only do this from the Overworld Scene.");
    EXPECT_TRUE(world.playedSound("button_error"));
    EXPECT_TRUE(panel->showing) << "refusals leave the panel open";

    EXPECT_EQ(panel->getPickList("ArenaLocations")->getItem(0)->text, "ARENA_ULTRATUS_ARENA") << "keys as they stand";
    EXPECT_EQ(panel->getPickList("WarpLocations")->getItem(0)->text, "THE_BADLANDS");
    EXPECT_EQ(panel->getPickList("LocalChampionFights")->getItemCount(), 27);
    panel->onArenaPicked(7);
    EXPECT_EQ(panel->reply(), "Cannot find arena 7");
}

}  // namespace
