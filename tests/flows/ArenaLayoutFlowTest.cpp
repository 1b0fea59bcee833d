// The arena's own buttons are laid out clear of the fighters' panels: the exit and fight-selector
// buttons show while both name plates and portraits are still on screen.

#include "game/battle/ArenaScene.h"
#include "game/globals/GameData.h"
#include "game/panels/CharacterMiniPanel.h"

#include "support/ArenaFlowFixture.h"
#include "support/GameWorld.h"

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/NinePatchRect.h"
#include "engine/ui/TextureRect.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool overlaps(const engine::Rect2& a, const engine::Rect2& b) {
    const engine::Rect2 both = a.intersection(b);
    return both.size.x > 0 && both.size.y > 0;
}

TEST(ArenaLayout, TheExitAndFightSelectorButtonsStayClearOfTheFighterPanels) {
    harness::GameWorld world;
    game::GameData& g = harness::startCampaignDay(world);
    auto* arena = harness::openTrainingArena(world, g);
    ASSERT_NE(arena, nullptr);
    world.advanceSeconds(1.0);
    for (const char* buttonName : {"ButtonExit", "ButtonFightSelector"}) {
        auto* button = dynamic_cast<engine::Control*>(arena->uiNode(buttonName));
        ASSERT_NE(button, nullptr) << buttonName;
        const engine::Rect2 buttonRect = button->getGlobalRect();
        for (const char* panelName : {"CharacterMiniPanel", "EnemyCharacterMiniPanel"}) {
            SCOPED_TRACE(std::string(buttonName) + " against " + panelName);
            auto* panel = dynamic_cast<game::CharacterMiniPanel*>(arena->uiNode(panelName));
            ASSERT_NE(panel, nullptr);
            const engine::Control* parts[] = {panel->getHeaderBox(), panel->getNameText(), panel->getTitleText(),
                                              panel->getPortraitForeground()};
            for (const engine::Control* part : parts) {
                ASSERT_NE(part, nullptr);
                EXPECT_FALSE(overlaps(buttonRect, part->getGlobalRect())) << part->getName();
            }
        }
    }
    // In a training battle the exit button is the way out, shown from the start.
    EXPECT_TRUE(arena->uiNode("ButtonExit")->isVisible());
}

}  // namespace
