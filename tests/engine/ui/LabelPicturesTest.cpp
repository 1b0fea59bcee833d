/*
 * Draws one long-lived label and a new one after each of a series of changes, and compares the
 * draw commands they record. The long-lived label may reuse pictures from earlier frames; the new
 * one, which has had the label's changes replayed on it, has none of its own to reuse. Equal
 * commands therefore show that reuse left no outdated picture or colour behind.
 */
#include "engine/render/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Label.h"

#include "../render/RenderTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Label;

// The commands a label records, each written out with the picture's id: what the frame's
// comparison and drawing go by.
std::string recorded(engine::Renderer& renderer, Label& label) {
    // Recording has to be on before the frame begins and is ended after the commands are read, so
    // each call returns one label's commands alone.
    renderer.beginRecording();
    renderer.beginFrame();
    engine::Canvas canvas(&renderer, 0);
    label.draw(canvas);
    std::string out;
    for (const engine::DrawCommand& c : renderer.recorded()) {
        if (c.kind != engine::DrawCommand::Kind::QUAD) continue;
        // Id and version together name the picture: the same text drawn from another texture still
        // gives a different string.
        out += std::to_string(c.id) + "/" + std::to_string(c.version) + " " + std::to_string(c.rgba);
        for (const float f : {c.src[2], c.src[3], c.origin[0], c.origin[1]}) out += " " + std::to_string(f);
        out += "; ";
    }
    (void)renderer.endRecording();
    return out;
}

// A label that keeps its lines' pictures from frame to frame draws what a label never drawn
// before draws in its place: the same pictures, from the fonts in force, after every change.
TEST(LabelPictures, AKeptLabelDrawsWhatANewOneDraws) {
    render_test::Headless stage;
    ASSERT_TRUE(stage.ok);
    struct Step {
        std::function<void(Label&)> change;
        const char* why;
        bool ofTheLabel = true;  // made again on the new label
    };
    // The first line "Gold 120" has 8 characters, so 3 stops inside it and 11 reaches the second
    // line; -1 lifts the limit.
    const Step steps[] = {
        {[](Label&) {}, "drawn first"},
        {[](Label&) {}, "drawn again unchanged"},
        {[](Label& l) { l.setText("Gold 120\nHealth 7"); }, "another text, two lines"},
        {[](Label& l) { l.setVisibleCharacters(3); }, "typed in part: a shorter first line"},
        {[](Label& l) { l.setVisibleCharacters(11); }, "typed on into the second line"},
        {[](Label& l) { l.setVisibleCharacters(0); }, "nothing typed yet"},
        {[](Label& l) { l.setVisibleCharacters(-1); }, "all shown again"},
        {[](Label& l) { l.setOutlineSize(2); }, "an outline ring comes"},
        {[](Label& l) { l.setOutlineColor({0.2f, 0.1f, 0, 1}); }, "the ring's colour"},
        {[](Label& l) { l.setFontColor({1, 0.8f, 0.1f, 1}); }, "the fill's colour"},
        {[](Label& l) { l.setFontSize(24); }, "a larger size"},
        {[](Label& l) { l.setText("Gold 125\nHealth 7"); }, "one line changes, the other stays"},
        {[](Label&) { engine::Fonts::reset(); }, "new fonts: their own pictures", false},
        {[](Label& l) { l.setOutlineSize(0); }, "the ring goes"},
        {[](Label& l) { l.setUppercase(true); }, "shown in capitals"},
        {[](Label& l) { l.setText(""); }, "no text"},
        {[](Label& l) { l.setText("Back"); }, "a text again"},
    };
    Label kept("kept", "Gold 100");
    auto settings = [](Label& l) { l.setSize({240, 80}); };
    settings(kept);
    std::vector<std::function<void(Label&)>> done;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.why);
        step.change(kept);
        // Resetting the fonts is not replayed: it acts on the shared fonts, and doing it again for
        // each new label would replace them once more after the kept label's change.
        if (step.ofTheLabel) done.push_back(step.change);
        Label fresh("fresh", "Gold 100");
        settings(fresh);
        for (const auto& change : done) change(fresh);
        // The new label draws first, so the kept one has to arrive at the same pictures rather
        // than set the standard itself.
        const std::string want = recorded(stage.renderer, fresh);
        EXPECT_EQ(recorded(stage.renderer, kept), want);
        EXPECT_EQ(recorded(stage.renderer, kept), want) << "and the frame after";
    }
}

}  // namespace
