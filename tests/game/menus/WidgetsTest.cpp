/*
 * Checks a tooltip, a dialogue box and the saving of a game scene through what a player would
 * notice: sizes, text, sounds and toasts. Each test acts inside a GameWorld, by a signal, an input
 * event or a direct call, and steps time where the result needs it. Options come from the shared
 * SettingsData, so a test sets those it depends on before it triggers the behaviour.
 */
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/menus/GameScene.h"
#include "game/framework/Transition.h"
#include "game/panels/Dialogue.h"
#include "game/misc/NotificationPopup.h"
#include "game/misc/Tooltip.h"
#include "game/tomes/GameModes.h"

#include "support/GameWorld.h"

#include "engine/core/SceneTree.h"
#include "engine/ui/Label.h"
#include "engine/ui/NinePatchRect.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using game::SettingsData;

// Searches by type and name from the root. The tree owns the result, so the pointer is good only
// while that world lives.
game::Tooltip* tooltipOf(harness::GameWorld& world) {
    return world.tree().getRoot().findChild<game::Tooltip>("Tooltip");
}

TEST(TooltipWidget, TallParchmentOnlyForLongTextsWithExtraInfo) {
    struct Case {
        // One character as UTF-8, which may take several bytes. The text repeats it length times,
        // so length counts characters: 80 three-byte letters make 240 bytes but stay below the
        // limit of 200.
        std::string_view letter;
        std::size_t length;
        bool extraInfo;
        float height;
        // Top plus height gives the bottom edge: -470 + 540 = 70 and -148 + 217 = 69. The bottom
        // thus stays almost in place while the extra height goes upward.
        float top;
        const char* why;
    };
    const Case cases[] = {
        {"x", 201, true, 540, -470, "long text with extra information"},
        {"x", 201, false, 217, -148, "long text without it"},
        {"x", 200, true, 217, -148, "exactly 200 characters is not long"},
        {"\xC3\xA9", 150, true, 217, -148, "150 accented letters are 300 bytes but only 150 characters"},
        {"\xC3\xA9", 200, true, 217, -148, "200 accented letters are not long either"},
        {"\xC3\xA9", 201, true, 540, -470, "201 accented letters are long"},
        {"\xE5\xBC\xBA", 80, true, 217, -148, "three-byte letters count once each"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        harness::GameWorld world;
        SettingsData::get().extraHitChanceInfo = c.extraInfo;
        game::Tooltip* tip = tooltipOf(world);
        ASSERT_NE(tip, nullptr);
        std::string text;
        for (std::size_t i = 0; i < c.length; ++i) text += c.letter;
        game::SignalManager::get().toggleToolTip.emit(true, nullptr, "Header", text);
        EXPECT_TRUE(tip->showing);
        EXPECT_FLOAT_EQ(tip->getParchment()->getSize().y, c.height);
        EXPECT_FLOAT_EQ(tip->getParchment()->getPosition().y, c.top) << "it grows upward";
        // The size and position above are relative to the parent; only the global rectangle can
        // show whether the parchment fits the 1280 by 720 stage.
        const engine::Rect2 onStage = tip->getParchment()->getGlobalRect();
        EXPECT_GE(onStage.position.x, 0.0f);
        EXPECT_GE(onStage.position.y, 0.0f);
        EXPECT_LE(onStage.position.x + onStage.size.x, 1280.0f) << "the whole parchment is on the stage";
        EXPECT_LE(onStage.position.y + onStage.size.y, 720.0f) << "none of it runs off the bottom";
    }
}

TEST(TooltipWidget, AnyLeftClickHidesIt) {
    harness::GameWorld world;
    game::Tooltip* tip = tooltipOf(world);
    game::SignalManager::get().toggleToolTip.emit(true, nullptr, "H", "M");
    // The event carries no position, so hiding cannot depend on where the click lands.
    engine::InputEvent click;
    click.type = engine::InputEventType::MOUSE_BUTTON;
    click.button = 1;
    click.pressed = true;
    world.tree().pushInput(click);
    EXPECT_FALSE(tip->showing);
    EXPECT_FALSE(tip->isVisible());
}

// Builds the least that a dialogue needs: a bubble node with a label under it. The tests pass the
// label's parent to start_dialogue and read the text from the label. The tree owns all three
// nodes, so the pointers here only borrow them.
struct DialogueFixture : ::testing::Test {
    harness::GameWorld world;
    game::Dialogue* dialogue = nullptr;
    engine::Label* label = nullptr;
    DialogueFixture() {
        auto* bubble = world.tree().getRoot().createChild<engine::Node>("Bubble");
        label = bubble->createChild<engine::Label>("Label");
        dialogue = world.tree().getRoot().createChild<game::Dialogue>();
        game::GlobalVars::get().bindSettings(&SettingsData::get());
    }
};

TEST_F(DialogueFixture, TypesOneCharacterAFrameAndEndsOnTheLastLine) {
    SettingsData::get().doChatBlipSounds = true;
    dialogue->start_dialogue({"Hi", "", "Bye"}, label->getParent());
    // Two frames for two letters, at one letter a frame.
    world.stepFrames(2);
    EXPECT_EQ(label->getText(), "Hi");
    EXPECT_TRUE(world.playedSound("Dialog1"));
    EXPECT_TRUE(world.playedSound("Dialog2")) << "the line's last character";
    world.advanceSeconds(1.1);
    EXPECT_EQ(label->getText(), "Hi") << "an empty line leaves the text as it was";
    // The empty line takes its own pause of about a second, so "Bye" starts only after two pauses;
    // 1.1 + 1.2 = 2.3 seconds covers both, and four more frames are ample for three letters.
    world.advanceSeconds(1.2);
    world.stepFrames(4);
    EXPECT_EQ(label->getText(), "Bye");
    world.advanceSeconds(3);
    EXPECT_EQ(label->getText(), "Bye") << "the last line stays";
    EXPECT_FALSE(dialogue->isTyping());
    EXPECT_FALSE(dialogue->isReading());
}

TEST_F(DialogueFixture, InstantDialogueShowsWholeLinesWithoutBlips) {
    SettingsData::get().instantDialogue = true;
    SettingsData::get().doChatBlipSounds = true;
    dialogue->start_dialogue({"First line", "Second"}, label->getParent());
    world.stepFrames(1);
    EXPECT_EQ(label->getText(), "First line");
    // 0.9 seconds falls short of the pause and the further 0.3 brings it to 1.2, so the change of
    // line is caught between the two checks.
    world.advanceSeconds(0.9);
    EXPECT_EQ(label->getText(), "First line") << "it stays about a second";
    world.advanceSeconds(0.3);
    EXPECT_EQ(label->getText(), "Second");
    EXPECT_FALSE(world.playedSound("Dialog"));
}

// Separates a skipped save from a failed one. Skipping counts as success and stays silent, whereas
// a write that was attempted and failed returns false and raises a toast. All rows turn automatic
// saving off, so the manual call and the multiplayer mode show what overrides that setting.
TEST(GameSceneSave, FailedWritesReportFalseWithAnErrorToast) {
    struct Case {
        std::string_view mode;
        bool noAutoSave;
        bool manual;
        bool expected;
        bool toast;
        const char* why;
    };
    // Without a player record the save layer writes nothing: that is a failure to report.
    const Case cases[] = {
        {game::GameModes::gameModes::SOLO_CORVALON3, true, false, true, false, "automatic saving off: skipped"},
        {game::GameModes::gameModes::SOLO_CORVALON3, true, true, false, true, "manual save that could not write"},
        {game::GameModes::gameModes::MULTIPLAYER, true, false, false, true, "multiplayer always writes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        harness::GameWorld world;
        game::GlobalVars::get().bindSettings(&SettingsData::get());
        SettingsData::get().noAutoSave = c.noAutoSave;
        game::GameModes::get().setGameMode(c.mode);
        // changeScene returns a more general pointer; the cast holds because the scene handed over
        // was created as a GameScene in the same statement.
        auto* scene = static_cast<game::GameScene*>(
            world.tree().changeScene(std::make_unique<game::GameScene>("SaveScene"), "SaveScene"));
        auto task = c.manual ? scene->doManualSaveGladiator() : scene->doSaveGladiator();
        world.stepFrames(5);
        // The save finishes over frames, so its result is read only once the task is done.
        ASSERT_TRUE(task.done());
        EXPECT_EQ(*task.result(), c.expected);
        game::NotificationPopup* toast = game::Transition::get().notificationPopup.get();
        EXPECT_EQ(toast != nullptr, c.toast);
        // The skipped row has no toast, so its error flag can be read only in the other rows.
        if (toast != nullptr) {
            EXPECT_TRUE(toast->isError);
        }
    }
}

}  // namespace
