/*
 * Collects coloured lines in text_ while placing matching icons in a fixed row, with next_ as the
 * count of slots used so far. begin resets both, the add methods extend them, and finish hands the
 * gathered text to the label. Icons appear as they are set, but the text changes only at finish,
 * so a page has to end with that call.
 */
#include "game/panels/SkillTalentAbout.h"

#include "game/characters/Skill.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/PanelKit.h"
#include "game/panels/SkillTalentIcon.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfTalents.h"

#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/ui/RichTextLabel.h"

namespace game {

namespace {
constexpr std::string_view GOLD = "#ffd47e";
}

// Creates the whole row up front and hidden; later calls only fill and reveal slots. With the
// default step of 74, the third icon sits 148 to the right of the first. Mouse input is ignored
// throughout, since this is display only.
SkillTalentAbout::SkillTalentAbout(std::string name, int slots, const Layout& layout) : engine::Control(std::move(name)) {
    setMouseFilter(engine::MouseFilter::IGNORE);
    about_ = createChild<engine::RichTextLabel>("AboutText");
    about_->setRect(layout.text);
    about_->setFontSize(layout.fontSize);
    about_->setDefaultColor(PanelKit::TEXT);
    about_->setMouseFilter(engine::MouseFilter::IGNORE);
    iconRow_ = createChild<engine::Control>("IconRow");
    iconRow_->setMouseFilter(engine::MouseFilter::IGNORE);
    for (int i = 0; i < slots; ++i) {
        auto icon = std::make_unique<SkillTalentIcon>("SkillTalentIcon" + std::to_string(i + 1));
        icon->setPosition({layout.firstIcon.x + layout.iconStep * static_cast<float>(i), layout.firstIcon.y});
        icon->setScale({layout.iconScale, layout.iconScale});
        icon->hide();
        icons_.push_back(iconRow_->addChild(std::move(icon)));
    }
}

// The colour is inserted as given, so it has to bring its own "#", as GOLD does.
std::string SkillTalentAbout::coloured(std::string_view hex, const std::string& text) {
    return "[color=" + std::string(hex) + "]" + text + "[/color]";
}

// The plus sign is fixed, so amounts are expected not to be negative: -2 would read "+-2". The
// statistic is put in upper case to form its translation key, and the translation is then lowered.
std::string SkillTalentAbout::bonusText(int amount, std::string_view stat) {
    return coloured(GOLD, "+" + std::to_string(amount) + " " + engine::lowerText(engine::tr("BONUS")) + " " +
                              engine::lowerText(engine::tr(engine::utf8::asciiUpper(stat))));
}

void SkillTalentAbout::begin(std::string text) {
    for (SkillTalentIcon* icon : icons_) icon->hide();
    next_ = 0;
    text_ = std::move(text);
}

// The counter advances even when the row is full. An entry past the last slot therefore loses its
// picture while its text line remains.
void SkillTalentAbout::setSlotIcon(std::string_view path, bool isVirtue, bool isSkill) {
    const std::size_t slot = next_++;
    if (slot >= icons_.size()) return;
    icons_[slot]->setIcon(path, isVirtue, isSkill);
    icons_[slot]->show();
}

bool SkillTalentAbout::addTalent(int id, std::string_view prefix, bool redDrawbacks) {
    const TalentRow* row = TomeOfTalents::getTalent(id);
    // Leaves before the text or the counter is touched, so the next entry takes this slot.
    if (row == nullptr) return false;
    const GlobalVars& gv = GlobalVars::get();
    // Red needs both the caller's request and a talent that is not a virtue; otherwise the name is
    // light blue.
    const std::string_view colour = redDrawbacks && !row->isVirtue ? std::string_view(gv.redHex) : std::string_view(gv.lightBlueHex);
    const auto info = TomeOfTalents::getTalentInfo(*row, true, 1);
    text_ += std::string(prefix) + coloured(colour, engine::tr(row->talentName)) + " : " + info.texts[0] + "\n";
    setSlotIcon("graphics/ui/icons/talents/" + row->fileName + ".png", row->isVirtue);
    return true;
}

void SkillTalentAbout::addSkill(int id, bool skillStyle) {
    if (id == TomeOfSkills::SURRENDER) {
        ++next_;
        return;
    }
    SkillPtr skill = TomeOfSkills::getSkillByID(id);
    if (!skill) {
        // Unlike an unknown talent, an unknown skill still uses up its slot, so the icons after it
        // keep their positions.
        ++next_;
        return;
    }
    text_ += coloured(GlobalVars::get().yellowHex, engine::tr(skill->skillName)) + " : " +
             TomeOfSkills::getSkillInfo(*skill, true) + "\n";
    setSlotIcon("graphics/ui/icons/talents/" + skill->fileName + ".png", true, skillStyle);
}

void SkillTalentAbout::finish() {
    about_->setText(text_);
    about_->show();
    show();
}

// Switches the row as a whole and leaves the state of the single icons alone, so showing it again
// brings back the same ones.
void SkillTalentAbout::setIconsVisible(bool visible) { iconRow_->setVisible(visible); }

// Callers count from 1 and the vector from 0: slot 1 is icons_[0], and in a row of six, 0 and 7
// both give null.
SkillTalentIcon* SkillTalentAbout::getIconSlot(int n) const {
    if (n < 1 || static_cast<std::size_t>(n) > icons_.size()) return nullptr;
    return icons_[static_cast<std::size_t>(n - 1)];
}

}  // namespace game
