/*
 * Opens a drop-down list on a bare scene and checks how far a dragging finger may move it and when
 * its items can be picked again. The fixture fills the list and opens the popup; the tests then
 * push touch events through the scene tree and read back the popup's top edge and the number of
 * disabled items. Items come back only some time after the lift, so game time has to be advanced
 * before they are checked.
 */
#include "game/framework/BaseScene.h"
#include "game/panels/ScrollOptionButtonItems.h"

#include "support/GameWorld.h"

#include "engine/core/InputEvent.h"
#include "engine/core/SceneTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::ScrollOptionButtonItems;

constexpr engine::Vec2 BUTTON_AT{100, 50};
constexpr float BUTTON_HEIGHT = 40;

struct DropDownFixture {
    harness::GameWorld game;
    ScrollOptionButtonItems* list = nullptr;

    // One frame runs before the button's signal and one after it, so the popup has been through a
    // frame by the time a test reads its position.
    explicit DropDownFixture(int items) {
        auto* screen = game.tree().changeScene(std::make_unique<game::BaseScene>("Holder"), "Holder");
        list = screen->createChild<ScrollOptionButtonItems>();
        list->setRect({BUTTON_AT, {200, BUTTON_HEIGHT}});
        for (int i = 0; i < items; ++i) list->addItem("Item " + std::to_string(i));
        game.stepFrames(1);
        list->pressed.emit();
        game.stepFrames(1);
    }
    [[nodiscard]] float top() const { return list->getPopup()->getGlobalPosition().y; }
    // The movement travels in relative while the position stays fixed, so a drag is measured by dy
    // alone.
    void touch(bool pressed, bool drag, float dy = 0) {
        engine::InputEvent e;
        e.type = engine::InputEventType::TOUCH;
        e.position = {150, 300};
        e.relative = {0, dy};
        e.pressed = pressed;
        e.drag = drag;
        game.tree().pushInput(e);
    }
    [[nodiscard]] int disabledCount() const {
        int n = 0;
        for (int i = 0; i < list->getItemCount(); ++i) n += list->getItem(i)->disabled ? 1 : 0;
        return n;
    }
};

TEST(ScrollOptionButtonItems, DragsStayWithinTheScreen) {
    const float start = BUTTON_AT.y + BUTTON_HEIGHT;
    const float itemHeight = engine::OptionButton::itemHeight();
    struct Case {
        int items;
        std::vector<float> drags;
        float expectedTop;
        const char* why;
    };
    // The highest the list may be pushed: 40 items whose bottom edge lies exactly on the screen's
    // height of 720.
    const float tallest = 720 - 40 * itemHeight;
    // The list starts at 50 + 40 = 90. In the fourth row it moves to -10, and 30 back would give
    // 20, so it is held at 0.
    const Case cases[] = {
        {10, {-100}, start, "a list shorter than the screen ignores drags"},
        {40, {-100}, start - 100, "a taller one follows the finger"},
        {40, {-100, -30}, start - 130, "drags add up"},
        {40, {-100, 30}, 0, "a list that started lower still stops with its top at the screen's top"},
        {40, {-5000}, tallest, "its bottom never rises above the screen's bottom"},
        {40, {5000}, 0, "its top never goes below the screen's top"},
        {40, {-5000, 10}, tallest + 10, "back from the end at once"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        DropDownFixture f(c.items);
        ASSERT_NE(f.list->getPopup(), nullptr);
        for (float dy : c.drags) f.touch(true, true, dy);
        EXPECT_FLOAT_EQ(f.top(), c.expectedTop);
        EXPECT_EQ(f.disabledCount(), c.items > 20 ? c.items : 0) << "only a scrolling drag disables";
    }
}

TEST(ScrollOptionButtonItems, ItemsComeBackATenthOfASecondAfterTheLift) {
    DropDownFixture f(40);
    // Disabled by hand before the drag, so the return has to restore the earlier state and not
    // simply enable everything.
    f.list->setItemDisabled(3, true);
    f.touch(true, true, -50);
    EXPECT_EQ(f.disabledCount(), 40) << "the drag selects nothing";
    f.touch(false, false);
    EXPECT_EQ(f.disabledCount(), 40) << "the lift itself selects nothing either";
    f.game.advanceSeconds(0.05);
    EXPECT_EQ(f.disabledCount(), 40);
    f.game.advanceSeconds(0.1);
    EXPECT_EQ(f.disabledCount(), 1) << "all back but the one disabled before the drag";
    EXPECT_TRUE(f.list->getItem(3)->disabled);
}

TEST(ScrollOptionButtonItems, ALiftAfterTheListClosedStillReenables) {
    DropDownFixture f(40);
    f.touch(true, true, -50);
    // The popup closes between drag and lift; were the lift ignored then, the items would stay
    // disabled.
    f.list->closePopup();
    f.touch(false, false);
    f.game.advanceSeconds(0.2);
    EXPECT_EQ(f.disabledCount(), 0);
}

}  // namespace
