// The species and class pages' explanations: one line and one icon slot per bonus, in order.

#include "game/buttons/JEXButton.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/Skill.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/SelectClassPanel.h"
#include "game/panels/SelectSpeciesPanel.h"
#include "game/panels/SkillTalentIcon.h"
#include "game/tomes/TomeOfCharacterClasses.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfTalents.h"

#include "support/GameWorld.h"

#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game {
namespace {

// Opens a creation page on fresh game data and compares what it shows with the tomes' own tables.
// The member world_ is built before the constructor body runs, so the world already exists when
// the game data is created.
class CreationPages : public ::testing::Test {
protected:
    CreationPages() {
        GlobalVars::get().createNewGameData();
        // The new gladiator is set up through the game data, so that has to be created first.
        GlobalVars::get().gameData->setupNewGladiatorObject(true);
    }
    // The tree owns the page; the returned pointer is only borrowed. One frame passes before the
    // caller uses it.
    template <typename Panel>
    Panel* add() {
        auto* panel = world_.tree().getRoot().addChild(std::make_unique<Panel>());
        world_.stepFrames(1);
        return panel;
    }
    // Slots are numbered from 1, so the loop includes the last number.
    static int shownSlots(const auto* panel, int slots) {
        int shown = 0;
        for (int n = 1; n <= slots; ++n) shown += panel->getIconSlot(n)->isVisible() ? 1 : 0;
        return shown;
    }
    static bool marked(const JEXButton* b) { return b->getHighlight() != nullptr && b->getHighlight()->isVisible(); }
    // Builds only the opening tag and the text, enough for a search to tell a red name from a
    // plain one.
    static std::string red(const std::string& text) { return "[color=" + GlobalVars::get().redHex + "]" + text; }

    harness::GameWorld world_;
};

TEST_F(CreationPages, EverySpeciesExplainsItsBonusTraitsAndSkill) {
    auto* page = add<SelectSpeciesPanel>();
    // Species ids and button numbers both start at 1 and match, so sn serves for the button, the
    // bonus lookup and the mark.
    for (int sn = 1; sn <= SelectSpeciesPanel::SPECIES_BUTTONS; ++sn) {
        SCOPED_TRACE("species " + std::to_string(sn));
        page->getSpeciesNum("Button" + std::to_string(sn), 0);
        const auto bonuses = TomeOfSpecies::get().getCharacterSpeciesBonuses(sn);
        const std::string text = page->getAboutText()->getText();
        // Counts the lines the page should give, by the same rules: unknown talents and SURRENDER
        // are left out.
        int lines = 1;  // the species itself
        for (int id : bonuses.talents) {
            const TalentRow* row = TomeOfTalents::getTalent(id);
            if (row == nullptr) continue;
            ++lines;
            // A drawback is named in red.
            EXPECT_EQ(text.find(red(engine::tr(row->talentName))) != std::string::npos, !row->isVirtue)
                << row->talentName;
        }
        for (int id : bonuses.skills) {
            if (id == TomeOfSkills::SURRENDER) continue;
            ++lines;
            EXPECT_NE(text.find(engine::tr(TomeOfSkills::getSkillByID(id)->skillName)), std::string::npos);
        }
        // A species can have more lines than there are slots, so the expected number is capped at
        // ICON_SLOTS.
        EXPECT_EQ(shownSlots(page, SelectSpeciesPanel::ICON_SLOTS), std::min(lines, SelectSpeciesPanel::ICON_SLOTS));
        // The automaton is the one species expected to have no statistic bonus, so its text must
        // lack the "+2 " that the others carry.
        const bool automaton = sn == TomeOfSpecies::SPECIES_AUTOMATON;
        EXPECT_EQ(text.find("+2 ") != std::string::npos, !automaton) << "the bonus statistic, twice the amount";
        // Checks every button and not just the picked one, so a mark left over from the previous
        // species fails.
        for (int n = 1; n <= SelectSpeciesPanel::SPECIES_BUTTONS; ++n)
            EXPECT_EQ(marked(page->getSpeciesButton(n)), n == sn) << "only the pick is marked";
    }
}

TEST_F(CreationPages, EveryClassFillsSixSlotsAndLeavesSurrenderOut) {
    auto* page = add<SelectClassPanel>();
    // Class numbers start at 0, unlike the species ids. One page serves all six classes, so each
    // choice also has to clear what the last one showed.
    for (int classNum = 0; classNum < 6; ++classNum) {
        const std::string key = TomeOfCharacterClasses::getCharacterClassNameByNum(classNum);
        SCOPED_TRACE(key);
        // The subclass is set before selectClass, which builds the text and the icons.
        page->selectedSubClassNum = 1;
        page->selectClass(classNum);
        const std::string text = page->getAboutText()->getText();
        // Class icon, subclass talent, two class talents, two skills; SURRENDER takes slot 7's
        // number but shows nothing.
        EXPECT_EQ(shownSlots(page, SelectClassPanel::ICON_SLOTS), 6);
        EXPECT_FALSE(page->getIconSlot(7)->isVisible());
        EXPECT_EQ(text.find(engine::tr(TomeOfSkills::getSkillByID(TomeOfSkills::SURRENDER)->skillName)),
                  std::string::npos);
        EXPECT_NE(text.find("+2 "), std::string::npos);
        EXPECT_TRUE(marked(page->getClassButton(key)));
    }
}

}  // namespace
}  // namespace game
