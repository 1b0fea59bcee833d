/*
 * Writes fight messages into two stacked lines that take turns, each with its own entrance
 * animation. doFightLog finds the fighter's name, has logLine wrap it in markup, fills the line
 * that gLog points to, plays that line's animation and then moves gLog to the other line. The
 * constructor must name lines and animations exactly as doFightLog puts them together, from
 * "Action", the number and "Appear".
 */
#include "game/panels/FightLog.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GlobalVars.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>

namespace game {

FightLog::FightLog() : engine::Control("FightLog") {
    setMouseFilter(engine::MouseFilter::IGNORE);
    // Two lines of 24 with a gap of 4 make 52, so the second line starts at 28.
    setSize({WIDTH, 2 * LINE_HEIGHT + 4});
    player_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
    for (int i = 0; i < 2; ++i) {
        const std::string name = "Action" + std::to_string(i + 1);
        auto* line = createChild<engine::RichTextLabel>(name);
        line->setRect({{0, i * (LINE_HEIGHT + 4)}, {WIDTH, LINE_HEIGHT}});
        line->setFontStyle({17, true, 2});
        line->setDefaultColor({1, 1, 1, 1});
        line->setMouseFilter(engine::MouseFilter::IGNORE);
        lines_[i] = line;
        // The new line slides in from the left (from the right it would pass under the camera
        // button beside it) and lights up.
        auto appear = std::make_shared<engine::Animation>(0.35);
        // The slide takes 0.35 seconds, but the line is fully lit after 0.25.
        appear->track(name, "position:x").add(0, -40.0f).add(0.35, 0.0f);
        appear->track(name, "modulate:a").add(0, 0.0f).add(0.25, 1.0f);
        player_->addAnimation(name + "Appear", std::move(appear));
    }
}

FightLog::~FightLog() = default;

void FightLog::setupFightLog(Gladiator* /*g1*/, Gladiator* /*g2*/) {}

// Only the name is escaped. The message goes in as markup, so a caller that puts outside text into
// it must escape that text first.
std::string FightLog::logLine(std::string_view characterName, std::string_view message) {
    // A name is shown as written: an online opponent's comes from the other machine.
    return "[right][color=" + GlobalVars::get().lightBlueHex + "]" + engine::escapeRichText(characterName) + ": [/color] " +
           std::string(message) + "[/right]";
}

engine::RichTextLabel* FightLog::getLine(int index) const {
    return index == 1 || index == 2 ? lines_[index - 1] : nullptr;
}

void FightLog::doFightLog(std::string_view message, const Gladiator* whichGladiator) {
    const std::string name = whichGladiator != nullptr && whichGladiator->myGladiatorObject
                                 ? whichGladiator->myGladiatorObject->characterName
                                 : std::string();
    // getLine gives null for anything but 1 or 2 and the result is used unchecked, so code that
    // sets the public gLog must keep to those two. A missing fighter or record just leaves the
    // name empty.
    engine::RichTextLabel* line = getLine(gLog);
    line->clear();
    line->setText(logLine(name, message));
    // One player serves both lines, so a slide still running is stopped before the new one starts.
    player_->stop(true);
    player_->play("Action" + std::to_string(gLog) + "Appear");
    player_->seek(0, true);
    gLog = gLog == 1 ? 2 : 1;
}

}  // namespace game
