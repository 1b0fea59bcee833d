/*
 * Checks which answer a confirmation box sends and how the global flag
 * jexConfirmationPromptShowing follows the boxes on screen. The fixture opens a plain screen to
 * ask from and collects the three answer signals in one list, so a wrong, missing or doubled
 * answer shows in a single comparison. The flag must come down however the last box goes, by a
 * button or by being freed with its screen.
 */
#include "game/globals/GlobalVars.h"
#include "game/globals/SignalManager.h"
#include "game/framework/BaseScene.h"
#include "game/framework/JEXConfirmationBox.h"

#include "support/GameWorld.h"

#include "engine/core/SceneTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::GlobalVars;
using game::JEXConfirmationBox;
using game::SignalManager;

struct BoxFixture : ::testing::Test {
    harness::GameWorld game;
    game::BaseScene* scene = nullptr;
    std::vector<std::string> answers;

    BoxFixture() {
        scene = static_cast<game::BaseScene*>(
            game.tree().changeScene(std::make_unique<game::BaseScene>("AskingScene"), "AskingScene"));
        auto& s = SignalManager::get();
        s.confirmYes.connect([this] { answers.push_back("yes"); });
        s.confirmNo.connect([this] { answers.push_back("no"); });
        s.confirmPrompt.connect([this] { answers.push_back("prompt"); });
        game.stepFrames(1);
    }
};

TEST_F(BoxFixture, EachButtonSendsItsOneAnswerAndTheBoxGoes) {
    struct Case {
        bool prompt;
        const char* button;
        const char* answer;
    };
    const Case cases[] = {
        {false, "ButtonYes", "yes"},
        {false, "ButtonNo", "no"},
        {true, "ButtonYes", "prompt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.prompt ? " on a prompt box" : ""));
        answers.clear();
        JEXConfirmationBox* box = scene->doJEXConfirmationBox("Head", "Body", "OK", "Cancel", c.prompt);
        EXPECT_TRUE(GlobalVars::get().jexConfirmationPromptShowing);
        game.pressButton(c.button);
        // The second press comes before any frame has run, while the answered box is still waiting
        // for deletion, and must add no answer.
        game.pressButton(c.button);
        EXPECT_EQ(answers, (std::vector<std::string>{c.answer})) << "one box sends one answer";
        EXPECT_FALSE(GlobalVars::get().jexConfirmationPromptShowing);
        // The pointer is still good here because deletion is only queued; it must not be used once
        // the frames below have run.
        EXPECT_TRUE(box->isQueuedForDeletion());
        game.stepFrames(20);
    }
}

TEST_F(BoxFixture, PromptBoxShowsOneButtonMovedRight) {
    JEXConfirmationBox* two = scene->doJEXConfirmationBox("H", "M", "Yes", "No", false);
    // Kept as a number because this box is closed before the prompt box is made for comparison.
    const float twoButtonX = two->getButtonYes()->getPosition().x;
    game.pressButton("ButtonNo");
    game.stepFrames(20);
    JEXConfirmationBox* prompt = scene->doJEXConfirmationBox("H", "M", "OK", "", true);
    EXPECT_FLOAT_EQ(prompt->getButtonYes()->getPosition().x, twoButtonX + JEXConfirmationBox::PROMPT_SHIFT);
    EXPECT_FALSE(prompt->getButtonNo()->isVisible());
    EXPECT_EQ(prompt->getButtonYes()->getText(), "OK");
}

TEST_F(BoxFixture, BoxFreedWithItsScreenDoesNotLeaveEscapeDead) {
    scene->doJEXConfirmationBox("H", "M", "Yes", "No");
    ASSERT_TRUE(GlobalVars::get().jexConfirmationPromptShowing);
    // Replaces the screen without any button being pressed, so the flag has to be cleared by the
    // box's removal and not by an answer.
    game.tree().changeScene(std::make_unique<game::BaseScene>("NextScene"), "NextScene");
    EXPECT_FALSE(GlobalVars::get().jexConfirmationPromptShowing);
    EXPECT_TRUE(answers.empty()) << "a freed box answers nothing";
}

TEST_F(BoxFixture, FreeingOneOfTwoOpenBoxesKeepsTheFlagForTheOther) {
    JEXConfirmationBox* first = scene->doJEXConfirmationBox("H", "M", "Yes", "No");
    scene->doJEXConfirmationBox("H2", "M2", "Yes", "No");
    // removeChild hands back ownership and reset frees the box at once, without the deletion
    // queue. Simply setting the flag to false at that point would forget the second box.
    scene->removeChild(first).reset();
    EXPECT_TRUE(GlobalVars::get().jexConfirmationPromptShowing);
}

}  // namespace
