#pragma once

// What the species and class pages write under a choice: coloured lines in a rich text and a
// row of framed icons, one per line, each line taking the next icon slot. The slots are named
// "SkillTalentIcon1" onwards and belong to the "SkillTalentIcon" group.
//
//   about->begin(heading);
//   about->setSlotIcon(speciesIcon);          // slot 1
//   about->addTalent(id, " ", true);          // the next slots, in order
//   about->addSkill(id, true);
//   about->finish();

#include "engine/ui/Control.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class RichTextLabel;
}

namespace game {

class SkillTalentIcon;

class SkillTalentAbout : public engine::Control {
public:
    struct Layout {
        engine::Rect2 text;        // the rich text, in the parent's units
        engine::Vec2 firstIcon;    // the top left of slot 1
        float iconStep = 74;       // from one slot to the next
        float iconScale = 1.0f;
        int fontSize = 15;
    };

    SkillTalentAbout(std::string name, int slots, const Layout& layout);

    // The text "[color=#hex]text[/color]".
    [[nodiscard]] static std::string coloured(std::string_view hex, const std::string& text);
    // "+2 bonus strength" in gold, the statistic named by its translated key.
    [[nodiscard]] static std::string bonusText(int amount, std::string_view stat);

    // Hides every slot and starts the text; the next slot is slot 1.
    void begin(std::string text);
    void addText(const std::string& text) { text_ += text; }
    // Shows a picture in the next slot and moves on.
    void setSlotIcon(std::string_view path, bool isVirtue = true, bool isSkill = false);
    // A talent line: the prefix, the name (light blue; a drawback in red when marked), " : " and
    // its first-level effect. An unknown talent writes nothing and takes no slot.
    bool addTalent(int id, std::string_view prefix, bool redDrawbacks);
    // A skill line in yellow. SURRENDER takes its slot number but shows nothing; skillStyle
    // draws the golden glow instead of the plain virtue frame.
    void addSkill(int id, bool skillStyle);
    // Puts the text up and shows the box.
    void finish();
    void setIconsVisible(bool visible);

    [[nodiscard]] engine::RichTextLabel* getText() const { return about_; }
    [[nodiscard]] engine::Control* getIconRow() const { return iconRow_; }
    // Slot n from 1; nullptr outside the row.
    [[nodiscard]] SkillTalentIcon* getIconSlot(int n) const;
    [[nodiscard]] const std::string& getPendingText() const { return text_; }

private:
    engine::RichTextLabel* about_ = nullptr;
    engine::Control* iconRow_ = nullptr;
    std::vector<SkillTalentIcon*> icons_;
    std::size_t next_ = 0;
    std::string text_;
};

}  // namespace game
