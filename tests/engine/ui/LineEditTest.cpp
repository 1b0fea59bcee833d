/*
 * Sends key and text events through the shared Gui to a line edit in a scene tree and checks the
 * text that results. Events reach the edit through keyboard focus, so grabFocus has to come before
 * typing; with nothing focused, the dispatch of Enter returns false. Editing counts whole UTF-8
 * characters, whatever their length in bytes.
 */
#include "engine/core/SceneTree.h"
#include "engine/platform/Keys.h"
#include "engine/ui/Gui.h"
#include "engine/ui/LineEdit.h"

#include <gtest/gtest.h>

namespace {

// One input: key matters when isKey is set, text otherwise, and the one not needed is left 0 or
// empty.
struct Step {
    bool isKey;
    std::int32_t key;
    const char* text;
};

TEST(LineEdit, TypesUtf8AndEditsByCharacter) {
    struct Case {
        std::vector<Step> steps;
        int maxLength;
        std::string expected;
        const char* why;
    };
    // A maxLength of 0 sets no limit. With 4, three two-byte letters and an x fit, 7 bytes in all.
    // Two steps left in "abc" put the caret after the a, hence "aXbc".
    const Case cases[] = {
        {{{false, 0, "Ca"}, {false, 0, "\xC3\xA9"}, {false, 0, "sar"}}, 0, "Ca\xC3\xA9sar", "typed text, two-byte letter"},
        {{{false, 0, "Ca\xC3\xA9"}, {true, engine::KEY_BACKSPACE, ""}}, 0, "Ca", "backspace removes the whole letter"},
        {{{false, 0, "abc"}, {true, engine::KEY_LEFT, ""}, {true, engine::KEY_LEFT, ""}, {false, 0, "X"}}, 0, "aXbc",
         "typing at the caret"},
        {{{false, 0, "abc"}, {true, engine::KEY_HOME, ""}, {true, engine::KEY_DELETE, ""}}, 0, "bc", "delete after the caret"},
        {{{false, 0, "\xC3\xA9\xC3\xA9\xC3\xA9xyz"}}, 4, "\xC3\xA9\xC3\xA9\xC3\xA9x", "the limit counts letters, not bytes"},
        {{{false, 0, "a\nb\tc"}}, 0, "abc", "control characters are dropped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Each pass builds a new tree, so focus held by the edit of the previous pass must not
        // carry over.
        engine::Gui::reset();
        engine::SceneTree tree;
        auto* edit = tree.getRoot().createChild<engine::LineEdit>("Name");
        edit->setMaxLength(c.maxLength);
        edit->grabFocus();
        int changes = 0;
        edit->textChanged.connect([&](const std::string&) { ++changes; });
        for (const Step& s : c.steps) {
            engine::InputEvent e;
            e.type = s.isKey ? engine::InputEventType::KEY : engine::InputEventType::TEXT;
            e.key = s.key;
            e.pressed = true;
            e.text = s.text;
            engine::Gui::get().dispatch(tree.getRoot(), e);
        }
        EXPECT_EQ(edit->getText(), c.expected);
        EXPECT_GT(changes, 0);
    }
}

TEST(LineEdit, EnterSubmitsOnlyWithFocus) {
    engine::Gui::reset();
    engine::SceneTree tree;
    auto* edit = tree.getRoot().createChild<engine::LineEdit>("Chat");
    edit->setText("hello");
    std::string submitted;
    edit->textSubmitted.connect([&](const std::string& t) { submitted = t; });
    engine::InputEvent enter;
    enter.type = engine::InputEventType::KEY;
    enter.key = engine::KEY_ENTER;
    enter.pressed = true;
    // The same event is sent twice, so focus is the one thing that differs between being ignored
    // and being submitted.
    EXPECT_FALSE(engine::Gui::get().dispatch(tree.getRoot(), enter)) << "nothing has focus";
    edit->grabFocus();
    EXPECT_TRUE(engine::Gui::get().dispatch(tree.getRoot(), enter));
    EXPECT_EQ(submitted, "hello");
}

}  // namespace
